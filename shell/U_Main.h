#pragma once
#include "catalogue_db/Ajustes.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QLabel;
class QToolBar;
class QTableView;

namespace tomeo {

class Catalogue;
class DatasetModel;
class ListasEntorno;

// The main window. For now it shows the book list; the environments, their
// toolbars and panels build on it.
class TF_Main : public QMainWindow
{
    Q_OBJECT
public:
    explicit TF_Main(Catalogue &cat, QWidget *parent = nullptr);
    ~TF_Main() override;

    // Opens the backup window when the session ends (replaced by tests).
    std::function<void()> abrirBackup;
    // Opens the help on a page; called by the start-up help timer.
    std::function<void(const QString &page)> abrirAyuda;

    // Applies the skin after the settings changed it (set by the program's start).
    std::function<void()> aplicarSkin;

    // Opens the settings window; applying it with changes calls ajustesAplicados().
    void sSB_AjustesClick();
    // Applies the settings to the running program and lays the window out again.
    void ajustesAplicados();
    const EstadoAplicado &estadoAjustes() const { return m_ajustes; }

    QToolBar *ToolBar_Main = nullptr;
    QAction *sSB_Ajustes = nullptr;
    QAction *sSB_Info = nullptr;
    QAction *sSB_About = nullptr;
    QAction *sSB_Ayuda = nullptr;
    QAction *sSB_Salir = nullptr;
    QTableView *DBGrid_Lib = nullptr;
    QLabel *Label_NumLib = nullptr;
    bool primeraVezMostrada() const { return m_shown; }
    ListasEntorno *listas() const { return m_listas; }

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void FormShow();
    void TimerAyudaTimer();
    void cargarListaLibros();
    void actualizarTitulo();
    void retexto();
    void aplicarAjustesVentana();

    Catalogue &m_cat;
    DatasetModel *m_modelLib = nullptr;
    ListasEntorno *m_listas = nullptr;
    bool m_shown = false;
    bool m_closed = false;
    EstadoAplicado m_ajustes;
};

} // namespace tomeo
