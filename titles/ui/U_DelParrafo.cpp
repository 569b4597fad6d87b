/*
 * Shows one paragraph of a title read-only (title, description, number, date of entry, page, text)
 * and asks whether to delete it. The constructor fills the data labels once from the Parrafo
 * passed in, and retexto supplies the captions. "Si" runs borrarParrafo inside protegido. Only a
 * completed deletion sets the flag that the caller reads through borrado() after the dialog
 * closes.
 */
#include "titles/ui/U_DelParrafo.h"
#include "catalogue_db/Catalogue.h"
#include "kit/Botones.h"
#include "kit/Dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

namespace {

// Bold data label that shows its text as plain text, so a title or description containing markup
// is displayed literally rather than rendered.
QLabel *dato(QWidget *parent, const char *nombre, const QString &texto)
{
    auto *l = new QLabel(texto, parent);
    l->setObjectName(QLatin1String(nombre));
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

TF_DelParrafo::TF_DelParrafo(Catalogue &cat, const QString &titulo, const Parrafo &parrafo, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_titulo(titulo), m_parrafo(parrafo)
{
    setObjectName(QStringLiteral("TF_DelParrafo"));
    setAyuda(QStringLiteral("Borrar párrafo.htm"), QStringLiteral("Delete paragraph.htm"));

    auto *col = new QVBoxLayout(this);
    Label_Cabecera = new QLabel(this);
    Label_Cabecera->setObjectName(QStringLiteral("Label_Cabecera"));
    QFont fc = Label_Cabecera->font();
    fc.setBold(true);
    // The heading is 20% larger than the default font: a 10 pt font becomes 12 pt.
    fc.setPointSizeF(fc.pointSizeF() * 1.2);
    Label_Cabecera->setFont(fc);
    DBText_Titulo = dato(this, "DBText_Titulo", titulo);
    Label_Pregunta = new QLabel(this);
    Label_Pregunta->setObjectName(QStringLiteral("Label_Pregunta"));
    DBText_Descripcion = dato(this, "DBText_Descripcion", parrafo.descripcion);
    DBText_Descripcion->setWordWrap(true);
    col->addWidget(Label_Cabecera);
    col->addWidget(DBText_Titulo);
    col->addWidget(Label_Pregunta);
    col->addWidget(DBText_Descripcion);

    auto *datos = new QGridLayout;
    Label_Numero = new QLabel(this);
    Label_Alta = new QLabel(this);
    Label_Pagina = new QLabel(this);
    DBText_Numero = dato(this, "DBText_Numero", QString::number(parrafo.numero));
    // An invalid (unset) date of entry leaves the label empty rather than printing an invalid
    // date.
    DBText_Alta = dato(this, "DBText_Alta", parrafo.alta.isValid() ? parrafo.alta.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    // A page of 0 or less means none is recorded, so the label stays empty.
    DBText_Pagina = dato(this, "DBText_Pagina", parrafo.pagina > 0 ? QString::number(parrafo.pagina) : QString());
    datos->addWidget(Label_Numero, 0, 0);
    datos->addWidget(DBText_Numero, 0, 1);
    datos->addWidget(Label_Alta, 0, 2);
    datos->addWidget(DBText_Alta, 0, 3);
    datos->addWidget(Label_Pagina, 0, 4);
    datos->addWidget(DBText_Pagina, 0, 5);
    // The empty seventh column takes the spare width, keeping the three caption/value pairs packed
    // to the left.
    datos->setColumnStretch(6, 1);
    col->addLayout(datos);

    Label_Texto = new QLabel(this);
    DBMemo_Texto = new QTextEdit(this);
    DBMemo_Texto->setObjectName(QStringLiteral("DBMemo_Texto"));
    // The paragraph text is only shown: read-only and without rich text, so it cannot be edited
    // from the deletion question.
    DBMemo_Texto->setReadOnly(true);
    DBMemo_Texto->setAcceptRichText(false);
    DBMemo_Texto->setPlainText(parrafo.texto);
    col->addWidget(Label_Texto);
    col->addWidget(DBMemo_Texto, 1);

    BB_No = botonVentana(this, "BB_No", true);
    BB_Si = botonVentana(this, "BB_Si");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({}, {BB_No, BB_Si, BB_Ayuda}));
    connect(BB_No, &QPushButton::clicked, this, &QDialog::reject);
    connect(BB_Si, &QPushButton::clicked, this, &TF_DelParrafo::BB_SiClick);
    conectarAyuda(BB_Ayuda);
    listo();
    resize(520, 380);
}

void TF_DelParrafo::retexto()
{
    setWindowTitle(tr(" Eliminar párrafo de:  ") + m_titulo);
    Label_Cabecera->setText(tr("Eliminar párrafo"));
    Label_Pregunta->setText(tr("Está seguro de eliminar el párrafo:"));
    Label_Numero->setText(tr("Número:"));
    Label_Alta->setText(tr("Fecha de alta:"));
    Label_Pagina->setText(tr("Página:"));
    Label_Texto->setText(tr("Texto:"));
    BB_No->setText(tr("No"));
    BB_Si->setText(tr("Si"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_DelParrafo::showEvent(QShowEvent *e)
{
    VentanaBase::showEvent(e);
    // "No" answers unless the user chooses otherwise.
    BB_No->setFocus();
}

void TF_DelParrafo::BB_SiClick()
{
    // An invalid_argument from borrarParrafo is taken to mean the paragraph no longer exists. It
    // is caught inside the protected call, so protegido does not treat it as a failure.
    bool rechazo = false;
    const bool hecho = protegido([&] {
        try {
            borrarParrafo(m_cat, m_parrafo);
        } catch (const std::invalid_argument &) {
            rechazo = true;
        }
    });
    // When protegido returns false, the window stays open and nothing is marked as deleted.
    if (!hecho)
        return;
    if (rechazo) {
        ui::warning(this, windowTitle(), tr("El párrafo ya no está en el catálogo. No se ha cambiado nada."));
        // Rejecting leaves m_borrado false, so the caller sees that no deletion happened.
        reject();
        return;
    }
    // Set before accept so that the caller can read it through borrado() once the dialog has
    // closed.
    m_borrado = true;
    accept();
}

} // namespace tomeo
