/*
 * Declares the modal paragraph editor. The constructor takes the catalogue, the title to show and
 * the paragraph, the widget pointers are public, and guardado reports after the run whether
 * BB_GuardarClick wrote the change.
 */
#pragma once
// The page, description and text of one paragraph of a title.
#include "kit/VentanaBase.h"
#include "titles/Parrafos.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace tomeo {

class Catalogue;
class TCampoNumero;

class TF_ModifPar : public VentanaBase
{
    Q_OBJECT
public:
    TF_ModifPar(Catalogue &cat, const QString &titulo, const Parrafo &parrafo, QWidget *parent = nullptr);

    bool guardado() const { return m_guardado; }

    QLabel *Label_Cabecera = nullptr, *DBText_Titulo = nullptr;
    QLabel *Label_Numero = nullptr, *DBText_Numero = nullptr, *Label_Alta = nullptr, *DBText_Alta = nullptr;
    QLabel *Label_Pagina = nullptr, *Label_Descripcion = nullptr, *Label_Texto = nullptr;
    TCampoNumero *DBEdit_Pagina = nullptr;
    QLineEdit *DBEdit_Descripcion = nullptr;
    QTextEdit *DBMemo_Texto = nullptr;
    QPushButton *BB_Guardar = nullptr, *BB_Cancelar = nullptr, *BB_Ayuda = nullptr;

public slots:
    void BB_GuardarClick();

protected:
    void retexto() override;

private:
    Catalogue &m_cat;
    // Held by value, so the window does not depend on the caller's paragraph outliving it.
    Parrafo m_parrafo;
    bool m_guardado = false;
};

} // namespace tomeo
