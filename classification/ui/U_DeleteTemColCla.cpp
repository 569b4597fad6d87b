/*
 * Builds and runs the window that asks before deleting one subject, collection, classification or
 * group, then deletes it. The kind picks a row of kVentanas for the caption, heading, question,
 * waiting text and help pages, and retexto looks that row up again to set the texts. The
 * constructor lays out the question, a hidden progress panel and the Ayuda/Si/No buttons.
 * BB_SiClick shows the panel and runs borrarElemento under protegido. It accepts when the result
 * says the element was deleted; otherwise it rejects, after a notice when titles still name it.
 * abrirBorrarElemento runs the window and returns borrado().
 */
#include "classification/ui/U_DeleteTemColCla.h"
#include "catalogue_db/Catalogue.h"
#include "classification/ModifElementos.h"
#include "kit/Avisos.h"
#include "kit/Botones.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

namespace {

// What differs between the four kinds' windows.
struct Ventana
{
    TipoElemento tipo;
    const char *titulo, *cabecera, *pregunta, *espere;
    const char *ayudaCas, *ayudaIng;
};

// Every text is marked under the context "tomeo::TF_DeleteTemColCla", so trV can translate it at
// display time. The last two strings are the Spanish and English help pages passed to setAyuda.
const Ventana kVentanas[] = {
    {TipoElemento::Temas, QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", "Eliminar tema: "),
     QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", "Eliminar tema"),
     QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", "Está seguro de querer eliminar el tema"),
     QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", "Espere por favor, Tomeo está modificando datos de tema..."),
     "Eliminar tema.htm", "Eliminate subject.htm"},
    {TipoElemento::Colecciones, QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", "Eliminar colección: "),
     QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", " Eliminar colección "),
     QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", "Está seguro de querer eliminar la colección"),
     QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", "Espere por favor, Tomeo está modificando datos de colección..."),
     "Eliminar colección.htm", "Eliminate collection.htm"},
    {TipoElemento::Clasificaciones, QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", "Eliminar clasificación: "),
     QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", " Eliminar clasificación "),
     QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", "Está seguro de querer eliminar la clasificación"),
     QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", "Espere por favor, Tomeo está modificando datos de clasificación..."),
     "Eliminar clasificación.htm", "Eliminate classification.htm"},
    {TipoElemento::Grupos, QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", "Eliminar grupo: "),
     QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", " Eliminar grupo "),
     QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", "Está seguro de querer eliminar el grupo"),
     QT_TRANSLATE_NOOP("tomeo::TF_DeleteTemColCla", "Espere por favor, Tomeo está modificando datos de grupo..."),
     "Eliminar grupo.htm", "Eliminate group.htm"},
};

// Linear search over the four rows. Any other kind throws invalid_argument, so the constructor
// cannot build a window for it.
const Ventana &ventana(TipoElemento t)
{
    for (const Ventana &v : kVentanas)
        if (v.tipo == t)
            return v;
    throw std::invalid_argument("not a subject, collection, classification or group");
}

// Uses the same context as the QT_TRANSLATE_NOOP marks in kVentanas; a different context would
// leave these texts untranslated.
QString trV(const char *s) { return QCoreApplication::translate("tomeo::TF_DeleteTemColCla", s); }

// Appends a centred, word-wrapped label to lay; destacada makes its font bold.
QLabel *linea(QWidget *parent, QVBoxLayout *lay, const char *name, bool destacada = false)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    if (destacada) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    lay->addWidget(l);
    return l;
}

} // namespace

TF_DeleteTemColCla::TF_DeleteTemColCla(TipoElemento tipo, Catalogue &cat, int numero, const QString &nombre, QWidget *parent)
    : VentanaBase(parent), m_tipo(tipo), m_cat(cat), m_numero(numero), m_nombre(nombre.trimmed())
{
    const Ventana &v = ventana(tipo);
    setObjectName(QStringLiteral("TF_DeleteTemColCla"));
    setAyuda(QString::fromUtf8(v.ayudaCas), QString::fromUtf8(v.ayudaIng));

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(18, 14, 18, 12);
    lay->setSpacing(8);
    Label_Cabecera = linea(this, lay, "Label_Cabecera", true);
    Label_Pregunta = linea(this, lay, "Label_Pregunta");
    Label_Nombre = linea(this, lay, "Label_Nombre", true);
    Label_Nombre->setText(m_nombre);

    Panel_Progreso = new QWidget(this);
    Panel_Progreso->setObjectName(QStringLiteral("Panel_Progreso"));
    auto *lp = new QVBoxLayout(Panel_Progreso);
    lp->setContentsMargins(0, 0, 0, 0);
    Label_Actualizando = linea(Panel_Progreso, lp, "Label_Actualizando", true);
    Label_Espere = linea(Panel_Progreso, lp, "Label_Espere");
    Gauge = new QProgressBar(Panel_Progreso);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    // A range of 0 to 0 makes the bar a busy indicator, since the deletion reports no steps.
    Gauge->setRange(0, 0);
    lp->addWidget(Gauge);
    lay->addWidget(Panel_Progreso);
    Panel_Progreso->hide();

    BB_No = botonVentana(this, "BB_No", true);
    BB_Si = botonVentana(this, "BB_Si");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    lay->addLayout(filaBotones({BB_Ayuda}, {BB_Si, BB_No}));
    connect(BB_Si, &QPushButton::clicked, this, &TF_DeleteTemColCla::BB_SiClick);
    connect(BB_No, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);
    // With no element to delete (numero 0 or below), Si stays off and only No or Ayuda can be
    // used.
    BB_Si->setEnabled(numero > 0);
    setMinimumWidth(420);
    listo();
    adjustSize();
}

void TF_DeleteTemColCla::retexto()
{
    const Ventana &v = ventana(m_tipo);
    setWindowTitle(trV(v.titulo) + m_nombre);
    Label_Cabecera->setText(trV(v.cabecera));
    Label_Pregunta->setText(trV(v.pregunta));
    Label_Actualizando->setText(tr(" Actualizando... "));
    Label_Espere->setText(trV(v.espere));
    BB_Si->setText(tr("Si"));
    BB_No->setText(tr("No"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_DeleteTemColCla::BB_SiClick()
{
    // Ignores a second press after a deletion, and any press without an element.
    if (m_borrado || m_numero <= 0)
        return;
    Panel_Progreso->show();
    BB_Si->setEnabled(false);
    BB_No->setEnabled(false);
    // Lets the progress panel paint before the blocking deletion. User input is held back, so no
    // click reaches the disabled buttons meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ResultadoBorradoElemento r;
    bool gone = false;
    // ok is false when protegido reports a failure, shown with the message that the catalogue is
    // unchanged. An invalid_argument is caught inside, so it counts as success with gone set.
    const bool ok = protegido(
        [&] {
            try {
                r = borrarElemento(m_cat, m_tipo, m_numero);
            } catch (const std::invalid_argument &) {
                gone = true; // deleted meanwhile: nothing was written
            }
        },
        tr("La operación no se ha realizado; el catálogo queda como estaba."));
    Panel_Progreso->hide();
    BB_No->setEnabled(true);
    // After a failure the window stays open with Si enabled again, so the deletion can be retried.
    if (!ok) {
        BB_Si->setEnabled(true);
        return;
    }
    // Titles still name it (the list's count may say otherwise): it stays.
    if (!gone && !r.borrado)
        avisoElemento(this, m_tipo, Situacion::Borrado, r.nombre, r.titulos);
    m_borrado = r.borrado;
    if (m_borrado)
        accept();
    else
        reject();
}

bool abrirBorrarElemento(QWidget *parent, Catalogue &cat, TipoElemento tipo, int numero, const QString &nombre)
{
    TF_DeleteTemColCla w(tipo, cat, numero, nombre, parent);
    w.ejecutar();
    return w.borrado();
}

} // namespace tomeo
