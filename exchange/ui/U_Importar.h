#pragma once
// "Importar…": a file of books in (our CSV, Goodreads, LibraryThing, Tellico's
// .tc or CSV, BibTeX).
// The file is read and previewed first (books, new names, rejected rows,
// warnings, duplicates); only "Importar" writes, the whole file as one
// operation, with a progress bar whose Cancel leaves nothing.
#include "exchange/Importacion.h"
#include "kit/VentanaBase.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace tomeo {

class Catalogue;

class TF_Importar : public VentanaBase
{
    Q_OBJECT
public:
    explicit TF_Importar(Catalogue &cat, QWidget *parent = nullptr);

    bool importado() const { return m_importado; }
    const std::optional<VistaPrevia> &vista() const { return m_vista; }

    QLabel *Label_Archivo = nullptr, *Label_Formato = nullptr, *Label_Vista = nullptr;
    QLineEdit *Edit_Archivo = nullptr;
    QPushButton *BB_Examinar = nullptr, *BB_Leer = nullptr;
    QComboBox *Combo_Formato = nullptr; // 0: recognise from the file; then the formats
    QPlainTextEdit *Memo_Vista = nullptr;
    QCheckBox *Check_Duplicados = nullptr;
    QProgressBar *Progreso = nullptr;
    QPushButton *BB_Importar = nullptr, *BB_Cancelar = nullptr, *BB_Ayuda = nullptr;

public slots:
    void examinar();
    void leer();
    void importarArchivo();
    void cancelar();

protected:
    void retexto() override;
    void reject() override;

private:
    void mostrarVista();

    Catalogue &m_cat;
    QStringList m_formatos;
    std::optional<VistaPrevia> m_vista;
    QString m_formatoLeido;
    bool m_importando = false;
    bool m_cancelar = false;
    bool m_importado = false;
};

// Opens the window modally; true when a file went in.
bool abrirImportar(QWidget *parent, Catalogue &cat);

} // namespace tomeo
