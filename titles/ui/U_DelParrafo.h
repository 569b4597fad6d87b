/*
 * Declares the deletion question for one paragraph. It keeps its own copy of the Parrafo and of
 * the title text, and reports through borrado() whether the deletion went through.
 */
#pragma once
// The question before one paragraph of a title is deleted, with its data.
#include "kit/VentanaBase.h"
#include "titles/Parrafos.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace tomeo {

class Catalogue;

class TF_DelParrafo : public VentanaBase
{
    Q_OBJECT
public:
    TF_DelParrafo(Catalogue &cat, const QString &titulo, const Parrafo &parrafo, QWidget *parent = nullptr);

    // False unless "Si" deleted the paragraph; a refusal or a failure leaves it false.
    bool borrado() const { return m_borrado; }

    QLabel *Label_Cabecera = nullptr, *Label_Pregunta = nullptr, *DBText_Descripcion = nullptr, *DBText_Titulo = nullptr;
    QLabel *Label_Numero = nullptr, *DBText_Numero = nullptr, *Label_Alta = nullptr, *DBText_Alta = nullptr;
    QLabel *Label_Pagina = nullptr, *DBText_Pagina = nullptr, *Label_Texto = nullptr;
    QTextEdit *DBMemo_Texto = nullptr;
    QPushButton *BB_No = nullptr, *BB_Si = nullptr, *BB_Ayuda = nullptr;

public slots:
    void BB_SiClick();

protected:
    void retexto() override;
    void showEvent(QShowEvent *e) override;

private:
    Catalogue &m_cat;
    QString m_titulo;
    // Held by value, so the paragraph that is shown and deleted is the one passed in at
    // construction.
    Parrafo m_parrafo;
    bool m_borrado = false;
};

} // namespace tomeo
