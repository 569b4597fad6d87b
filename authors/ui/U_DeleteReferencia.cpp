/*
 * Confirmation windows for deleting a language, country, origin or location. TF_DeleteReferencia
 * does all the work, switching on its kind for the object name, help pages and texts; the three
 * subclasses only fix or check that kind. borrarListaReferencia first reads the stored counters
 * and the name and refuses an element in use with the element notice; otherwise it builds the
 * window through crearDeleteReferencia and runs it. borrar checks the result of borrarReferencia
 * again, so a use that appears after the window opened is refused in the same way.
 */
#include "authors/ui/U_DeleteReferencia.h"

#include "authors/ListasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "kit/Avisos.h"
#include "kit/Botones.h"
#include "kit/U_ElementosRepVac.h"
#include "languages/Idioma.h"
#include "statistics/Estadisticas.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

namespace tomeo {

namespace {

QLabel *linea(QWidget *parent, QVBoxLayout *lay, const char *name, bool destacada = false)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    if (destacada) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    lay->addWidget(l);
    return l;
}

} // namespace

TF_DeleteReferencia::TF_DeleteReferencia(TipoElemento tipo, Catalogue &cat, const QString &clave, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_tipo(tipo), m_clave(clave)
{
    // Thrown before any widget is built, so an unsupported kind leaves nothing half made.
    if (!esListaReferencia(tipo))
        throw std::invalid_argument("not a language, country, origin or location");
    switch (tipo) {
    case TipoElemento::Idiomas:
        setObjectName(QStringLiteral("TF_DeleteIdioma"));
        setAyuda(QStringLiteral("Control de Idiomas.htm"), QStringLiteral("Control of languages.htm"));
        break;
    case TipoElemento::Paises:
        setObjectName(QStringLiteral("TF_DeletePais"));
        setAyuda(QString::fromUtf8("Control de países.htm"), QStringLiteral("Control of countries.htm"));
        break;
    case TipoElemento::Procedencias:
        setObjectName(QStringLiteral("TF_DeleteProcUbi"));
        setAyuda(QStringLiteral("Control de procedencias.htm"), QStringLiteral("Control of origins.htm"));
        break;
    // Any accepted kind that is not one of the three above gets the location name and help pages.
    default:
        setObjectName(QStringLiteral("TF_DeleteProcUbi"));
        setAyuda(QStringLiteral("Control de ubicaciones.htm"), QStringLiteral("Control of locations.htm"));
        break;
    }
    // If the read fails or finds no name, m_nombre stays empty. That later disables "Si" and makes
    // borrar return at once.
    protegido([&] { m_nombre = nombreReferencia(cat, tipo, clave, idiomaActual()); });

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(18, 14, 18, 12);
    lay->setSpacing(8);
    Label_Pregunta = linea(this, lay, "Label_Pregunta");
    Label_Nombre = linea(this, lay, "Label_Nombre", true);
    // A plain-text label shows the stored name literally.
    Label_Nombre->setText(m_nombre);

    Panel_Progreso = new QWidget(this);
    Panel_Progreso->setObjectName(QStringLiteral("Panel_Progreso"));
    auto *lp = new QVBoxLayout(Panel_Progreso);
    lp->setContentsMargins(0, 0, 0, 0);
    Label_Progreso = linea(Panel_Progreso, lp, "Label_Progreso", true);
    Label_Espere = linea(Panel_Progreso, lp, "Label_Espere");
    Label_Duracion = linea(Panel_Progreso, lp, "Label_Duracion");
    lay->addWidget(Panel_Progreso);
    Panel_Progreso->hide();

    BB_Si = botonVentana(this, "BB_Si");
    BB_No = botonVentana(this, "BB_No", true);
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    lay->addLayout(filaBotones({BB_Ayuda}, {BB_Si, BB_No}));
    connect(BB_Si, &QPushButton::clicked, this, &TF_DeleteReferencia::borrar);
    connect(BB_No, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);
    // Gone meanwhile: only "No" is left.
    BB_Si->setEnabled(!m_nombre.isEmpty());
    setMinimumWidth(420);
    listo();
    adjustSize();
}

// The kind is checked inside the initializer with a throw expression, so the base constructor
// never runs for a wrong kind. For example, passing Idiomas here throws "not an origin or
// location".
TF_DeleteProcUbi::TF_DeleteProcUbi(TipoElemento tipo, Catalogue &cat, const QString &clave, QWidget *parent)
    : TF_DeleteReferencia(tipo == TipoElemento::Procedencias || tipo == TipoElemento::Ubicaciones
                              ? tipo
                              : throw std::invalid_argument("not an origin or location"),
                          cat, clave, parent)
{
}

void TF_DeleteReferencia::retexto()
{
    // The same four-way split as the constructor, so each kind's title and texts match its help
    // pages.
    switch (m_tipo) {
    case TipoElemento::Idiomas:
        setWindowTitle(tr("Tomeo - Eliminar idioma"));
        Label_Pregunta->setText(tr("Está seguro de querer eliminar el idioma:"));
        Label_Espere->setText(tr("Espere por favor, Tomeo está actualizando datos de idioma..."));
        break;
    case TipoElemento::Paises:
        setWindowTitle(tr("Tomeo - Eliminar país"));
        Label_Pregunta->setText(tr("Está seguro de querer eliminar el país:"));
        Label_Espere->setText(tr("Espere por favor, Tomeo está actualizando datos de país..."));
        break;
    case TipoElemento::Procedencias:
        setWindowTitle(tr("Tomeo - Eliminar procedencia"));
        Label_Pregunta->setText(tr("Está seguro de querer eliminar la procedencia:"));
        Label_Espere->setText(tr("Espere por favor, Tomeo está actualizando datos de procedencia..."));
        break;
    default:
        setWindowTitle(tr("Tomeo - Eliminar ubicación"));
        Label_Pregunta->setText(tr("Está seguro de querer eliminar la ubicación:"));
        Label_Espere->setText(tr("Espere por favor, Tomeo está actualizando datos de ubicación..."));
        break;
    }
    Label_Progreso->setText(tr("Eliminando..."));
    Label_Duracion->setText(tr("La duración de este proceso dependerá del volúmen de su biblioteca"));
    BB_Si->setText(tr("Si"));
    BB_No->setText(tr("No"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_DeleteReferencia::borrar()
{
    // Ignores a repeat click after success, and ignores any click on an element whose name could
    // not be read.
    if (m_borrado || m_nombre.isEmpty())
        return;
    Panel_Progreso->show();
    BB_Si->setEnabled(false);
    BB_No->setEnabled(false);
    // The progress panel is painted before the blocking deletion, while user input is kept out.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ResultadoReferencia r;
    bool ido = false;
    const bool ok = protegido(
        [&] {
            try {
                // invalid_argument here means the element is no longer stored. It is caught inside
                // the lambda so protegido treats the call as completed.
                r = borrarReferencia(m_cat, m_tipo, m_clave);
            } catch (const std::invalid_argument &) {
                ido = true;
            }
        },
        tr("La operación no se ha realizado; el catálogo queda como estaba."));
    Panel_Progreso->hide();
    BB_No->setEnabled(true);
    // After a reported failure the window stays open and "Si" can be pressed again.
    if (!ok) {
        BB_Si->setEnabled(true);
        return;
    }
    if (ido) {
        ui::information(this, windowTitle(), tr("El elemento ya no está en el catálogo."));
        // The element is already gone: after the notice the window closes rejected, and borrado
        // stays false.
        return reject();
    }
    // The catalogue refused because something still names the element. The notice is the same one
    // borrarListaReferencia shows before opening the window.
    if (r.estado == EstadoReferencia::EnUso) {
        avisoReferenciaEnUso(this, m_tipo, r, m_nombre);
        return reject();
    }
    m_borrado = true;
    // Only a deleted country reapplies the statistics formats. If that step fails, the result of
    // protegido is ignored and the window is still accepted.
    if (m_tipo == TipoElemento::Paises)
        protegido([&] { AplicarFormatosEstadisticas(m_cat); });
    accept();
}

void avisoReferenciaEnUso(QWidget *parent, TipoElemento tipo, const ResultadoReferencia &r, const QString &nombre)
{
    DatosAvisoElemento d;
    // Fills the notice data. A country reports its author count, and every other kind reports its
    // book count. The editorial count is always passed; for example, a country used by 3 authors
    // gives cuenta 3.
    d.tipo = QString::fromLatin1(descriptor(tipo).claveAviso);
    d.nombre = nombre;
    d.situacion = QString::fromLatin1(claveSituacion(Situacion::Borrado));
    d.cuenta = tipo == TipoElemento::Paises ? r.autores : r.libros;
    d.cuentaEditoriales = r.editoriales;
    MostrarElementoNoPermitido(parent, d);
}

TF_DeleteReferencia *crearDeleteReferencia(TipoElemento tipo, Catalogue &cat, const QString &clave, QWidget *parent)
{
    // The subclass is chosen so the window carries that kind's object name. Any kind other than
    // languages and countries goes to TF_DeleteProcUbi, which throws unless it is an origin or
    // location.
    switch (tipo) {
    case TipoElemento::Idiomas: return new TF_DeleteIdioma(cat, clave, parent);
    case TipoElemento::Paises: return new TF_DeletePais(cat, clave, parent);
    default: return new TF_DeleteProcUbi(tipo, cat, clave, parent);
    }
}

bool borrarListaReferencia(QWidget *parent, Catalogue &cat, TipoElemento tipo, const QString &clave)
{
    ResultadoReferencia cuentas;
    QString nombre;
    // If reading the counters or the name fails, the function returns false without opening any
    // window.
    if (!ui::protegido(parent, QStringLiteral("Tomeo"), [&] {
            cuentas = contadoresReferencia(cat, tipo, clave);
            nombre = nombreReferencia(cat, tipo, clave, idiomaActual());
        }))
        return false;
    // A refusal here comes from the stored counters, before the user is asked anything.
    if (cuentas.estado == EstadoReferencia::EnUso) {
        avisoReferenciaEnUso(parent, tipo, cuentas, nombre);
        return false;
    }
    // The window was created with new, so unique_ptr deletes it when the function returns or
    // throws, even though it also has a Qt parent.
    std::unique_ptr<TF_DeleteReferencia> w(crearDeleteReferencia(tipo, cat, clave, parent));
    w->ejecutar();
    return w->borrado();
}

} // namespace tomeo
