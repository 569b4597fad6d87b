#pragma once
// The bibliography of the author selected in the main window: its titles, how
// many, and the windows that add, change and delete one and print them. The
// list is read again from the catalogue after every change.
#include "kit/VentanaBase.h"

#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace tomeo {

class Catalogue;

class TF_BiblioAut : public VentanaBase
{
    Q_OBJECT
public:
    TF_BiblioAut(Catalogue &cat, int numAutor, QWidget *parent = nullptr);

    // True once something was written from here.
    bool cambiado() const { return m_cambiado; }
    QString autor() const { return m_autor; }
    QStringList titulos() const { return m_titulos; }
    // The title selected in the grid; empty when none.
    QString tituloActual() const;
    // Selects the row holding `titulo` (the first when it is not there).
    void situar(const QString &titulo);

    QLabel *Label_Cabecera = nullptr, *Label_Autor = nullptr, *Label_Cuenta = nullptr;
    QTableView *DBGrid_BiblioAut = nullptr;
    QPushButton *sB_NewLibBiblioAut = nullptr, *sBtnModifBiblioAut = nullptr, *sBtnDeleteBiblioAut = nullptr,
                *sBtnPrintBiblioAut = nullptr, *sBtnAyudaBiblioAut = nullptr, *sBtnCerrarBiblioAut = nullptr;

protected:
    void retexto() override;

private:
    // Reads the author's titles again, keeping `titulo` selected.
    void recargar(const QString &titulo = {});
    void nuevoClick();
    void modificarClick();
    void eliminarClick();
    void imprimirClick();

    Catalogue &m_cat;
    int m_numAutor;
    QString m_autor;
    QStringList m_titulos;
    QStandardItemModel *m_modelo = nullptr;
    bool m_cambiado = false;
};

// Opens the window on author `numAutor`; true when something was written.
bool abrirBibliografia(QWidget *parent, Catalogue &cat, int numAutor);

} // namespace tomeo
