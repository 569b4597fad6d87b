/*
 * A dialog for adding paragraphs, one after another, to the title whose number it was given. It
 * has a page field, a description field held to kAnchoDescripcionParrafo, and a plain-text memo.
 * Grabar checks the text and the page, calls anadirParrafo, counts the save, emits parrafoGrabado
 * and empties the form for the next paragraph. Cancelar only empties the form, and Salir accepts
 * the dialog. Grabar and Cancelar are enabled only while the memo holds some text.
 */
#include "titles/ui/U_AddNewParraf.h"
#include "catalogue_db/Catalogue.h"
#include "kit/Botones.h"
#include "kit/CampoNumero.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "kit/U_ElementosRepVac.h"
#include "titles/Parrafos.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

TF_AddNewParraf::TF_AddNewParraf(Catalogue &cat, int numTit, const QString &titulo, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_numTit(numTit), m_titulo(titulo)
{
    setObjectName(QStringLiteral("TF_AddNewParraf"));
    setAyuda(QStringLiteral("Nuevo párrafo.htm"), QStringLiteral("New paragraph.htm"));

    auto *col = new QVBoxLayout(this);
    Label_Cabecera = new QLabel(this);
    Label_Cabecera->setObjectName(QStringLiteral("Label_Cabecera"));
    DBText_Titulo = new QLabel(titulo, this);
    DBText_Titulo->setObjectName(QStringLiteral("DBText_Titulo"));
    DBText_Titulo->setTextFormat(Qt::PlainText);
    QFont negrita = DBText_Titulo->font();
    negrita.setBold(true);
    DBText_Titulo->setFont(negrita);
    col->addWidget(Label_Cabecera);
    col->addWidget(DBText_Titulo);

    auto *datos = new QGridLayout;
    Label_Pagina = new QLabel(this);
    Label_Descripcion = new QLabel(this);
    // The page field takes 0-999999; 0 stores no page.
    DBEdit_Pagina = new TCampoNumero(0, 999999, this);
    DBEdit_Pagina->setObjectName(QStringLiteral("DBEdit_Pagina"));
    DBEdit_Pagina->setMaximumWidth(90);
    Edit_Descripcion = new QLineEdit(this);
    Edit_Descripcion->setObjectName(QStringLiteral("Edit_Descripcion"));
    // Keeps the description within the column it is stored in.
    limitarCampo(Edit_Descripcion, kAnchoDescripcionParrafo);
    Label_Pagina->setBuddy(DBEdit_Pagina);
    Label_Descripcion->setBuddy(Edit_Descripcion);
    datos->addWidget(Label_Pagina, 0, 0);
    datos->addWidget(DBEdit_Pagina, 0, 1, Qt::AlignLeft);
    datos->addWidget(Label_Descripcion, 1, 0);
    datos->addWidget(Edit_Descripcion, 1, 1);
    datos->setColumnStretch(1, 1);
    col->addLayout(datos);

    Label_Texto = new QLabel(this);
    DBMemo_Texto = new QTextEdit(this);
    DBMemo_Texto->setObjectName(QStringLiteral("DBMemo_Texto"));
    // The passage is plain text: what is typed or pasted is kept as it reads.
    DBMemo_Texto->setAcceptRichText(false);
    Label_Texto->setBuddy(DBMemo_Texto);
    col->addWidget(Label_Texto);
    col->addWidget(DBMemo_Texto, 1);

    SB_GrabarParrafo = botonVentana(this, "SB_GrabarParrafo");
    SB_CancelarParrafo = botonVentana(this, "SB_CancelarParrafo");
    BB_Terminar = botonVentana(this, "BB_Terminar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({SB_GrabarParrafo, SB_CancelarParrafo}, {BB_Terminar, BB_Ayuda}));
    connect(SB_GrabarParrafo, &QPushButton::clicked, this, &TF_AddNewParraf::SB_GrabarParrafoClick);
    connect(SB_CancelarParrafo, &QPushButton::clicked, this, &TF_AddNewParraf::SB_CancelarParrafoClick);
    connect(BB_Terminar, &QPushButton::clicked, this, &QDialog::accept);
    connect(DBMemo_Texto, &QTextEdit::textChanged, this, &TF_AddNewParraf::reglaBotones);
    conectarAyuda(BB_Ayuda);
    listo();
    // Run once here so that both buttons start disabled with the memo empty.
    reglaBotones();
    resize(560, 440);
}

void TF_AddNewParraf::retexto()
{
    setWindowTitle(tr(" Añadir nuevo párrafo para:  ") + m_titulo);
    Label_Cabecera->setText(tr(" Añadir nuevo párrafo "));
    Label_Pagina->setText(tr("Página"));
    Label_Descripcion->setText(tr("Descripción"));
    Label_Texto->setText(tr("Texto"));
    SB_GrabarParrafo->setText(tr("Grabar"));
    SB_CancelarParrafo->setText(tr("Cancelar"));
    BB_Terminar->setText(tr("Salir"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_AddNewParraf::showEvent(QShowEvent *e)
{
    VentanaBase::showEvent(e);
    DBEdit_Pagina->setFocus();
}

void TF_AddNewParraf::reglaBotones()
{
    // Whitespace alone enables the buttons; that text is refused later, on save.
    const bool hayTexto = !DBMemo_Texto->toPlainText().isEmpty();
    SB_GrabarParrafo->setEnabled(hayTexto);
    SB_CancelarParrafo->setEnabled(hayTexto);
}

void TF_AddNewParraf::vaciar()
{
    DBEdit_Pagina->clear();
    Edit_Descripcion->clear();
    DBMemo_Texto->clear();
    DBEdit_Pagina->setFocus();
}

void TF_AddNewParraf::SB_GrabarParrafoClick()
{
    // Text that normalises to nothing is refused. Clearing the memo fires textChanged, which
    // disables the buttons again.
    if (textoParrafoVacio(DBMemo_Texto->toPlainText())) {
        MostrarElementoNoPermitido(this, QStringLiteral("LibrosParrafos"), QString(), QStringLiteral("V"));
        DBMemo_Texto->clear();
        DBMemo_Texto->setFocus();
        return;
    }
    // A page the field rejects stops the save. The window title is trimmed because its translated
    // text starts with a blank.
    if (!DBEdit_Pagina->comprobar(this, windowTitle().trimmed(), Label_Pagina->text()))
        return;
    DatosParrafo d;
    d.pagina = static_cast<int>(DBEdit_Pagina->value());
    d.descripcion = Edit_Descripcion->text();
    d.texto = DBMemo_Texto->toPlainText();
    Parrafo p;
    bool rechazo = false;
    // invalid_argument is caught inside the lambda, so protegido sees a normal return. Any other
    // failure makes hecho false and leaves the form as it was.
    const bool hecho = protegido([&] {
        try {
            p = anadirParrafo(m_cat, m_numTit, d);
        } catch (const std::invalid_argument &) {
            rechazo = true;
        }
    });
    if (!hecho)
        return;
    // The text was already checked above, so the refusal is reported as the title no longer being
    // there. The window closes, since no paragraph can be added to it.
    if (rechazo) {
        ui::warning(this, windowTitle(), tr("El título ya no está en el catálogo. No se ha grabado el párrafo."));
        reject();
        return;
    }
    // Each successful save raises the count and passes on the number the new paragraph was stored
    // with. The form is then emptied, and focus goes back to the page.
    ++m_grabados;
    emit parrafoGrabado(p.numero);
    vaciar();
}

void TF_AddNewParraf::SB_CancelarParrafoClick() { vaciar(); }

} // namespace tomeo
