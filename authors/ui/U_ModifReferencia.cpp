/*
 * Implements the rename windows for languages, countries, origins and locations. The constructor
 * checks the kind and picks its object name, help pages and field name. Through protegido it then
 * reads the current name in the interface language, the column width and whether any row uses the
 * element. retexto fills in the kind's texts. modificar calls modificarReferencia; it accepts on a
 * save or no change, closes when the element has gone, or restores the old name after a refusal.
 * crearModifReferencia picks the subclass for the kind; modificarListaReferencia runs it modally
 * and returns nombreNuevo().
 */
#include "authors/ui/U_ModifReferencia.h"

#include "authors/ListasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "kit/Avisos.h"
#include "kit/Botones.h"
#include "kit/CampoTexto.h"
#include "languages/Idioma.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

namespace tomeo {

namespace {

// Adds a centred, word-wrapped label to lay, bold when destacada; used for the note and the three
// progress lines.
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

TF_ModifReferencia::TF_ModifReferencia(TipoElemento tipo, Catalogue &cat, const QString &clave, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_tipo(tipo), m_clave(clave)
{
    // Kinds that esListaReferencia rejects throw here, before any widget is built.
    if (!esListaReferencia(tipo))
        throw std::invalid_argument("not a language, country, origin or location");
    // The locations field name; the switch replaces it for the other three kinds.
    const char *edit = "DBEdit_NomUbi";
    switch (tipo) {
    case TipoElemento::Idiomas:
        setObjectName(QStringLiteral("TF_ModifIdiomas"));
        setAyuda(QStringLiteral("Control de Idiomas.htm"), QStringLiteral("Control of languages.htm"));
        edit = "DBEdit_NomIdioma";
        break;
    case TipoElemento::Paises:
        setObjectName(QStringLiteral("TF_ModifPais"));
        setAyuda(QString::fromUtf8("Control de países.htm"), QStringLiteral("Control of countries.htm"));
        edit = "DBEdit_NomPais";
        break;
    case TipoElemento::Procedencias:
        setObjectName(QStringLiteral("TF_ModifProUbi"));
        setAyuda(QStringLiteral("Control de procedencias.htm"), QStringLiteral("Control of origins.htm"));
        edit = "DBEdit_NomPro";
        break;
    // Any kind that passed the check and is not one of the three above gets the locations
    // settings.
    default:
        setObjectName(QStringLiteral("TF_ModifProUbi"));
        setAyuda(QStringLiteral("Control de ubicaciones.htm"), QStringLiteral("Control of locations.htm"));
        break;
    }
    // The width stays 25 if the reads fail. If nombreReferencia fails first, m_actual stays empty,
    // which disables Modificar below; m_conUsos then stays false.
    int ancho = 25;
    protegido([&] {
        m_actual = nombreReferencia(cat, tipo, clave, idiomaActual());
        ancho = anchoNombreReferencia(cat, tipo);
        // True only when the counters report EnUso; this decides whether modificar shows the
        // progress panel.
        m_conUsos = contadoresReferencia(cat, tipo, clave).estado == EstadoReferencia::EnUso;
    });

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(18, 14, 18, 12);
    auto *form = new QFormLayout;
    Label_Nombre = new QLabel(this);
    Label_Nombre->setObjectName(QStringLiteral("Label_Nombre"));
    DBEdit_Nombre = new QLineEdit(this);
    DBEdit_Nombre->setObjectName(QLatin1String(edit));
    limitarCampo(DBEdit_Nombre, ancho);
    DBEdit_Nombre->setMinimumWidth(300);
    DBEdit_Nombre->setText(m_actual);
    Label_Nombre->setBuddy(DBEdit_Nombre);
    form->addRow(Label_Nombre, DBEdit_Nombre);
    lay->addLayout(form);
    Label_Nota = linea(this, lay, "Label_Nota");
    // The note about a language's book count is shown only for languages.
    Label_Nota->setVisible(tipo == TipoElemento::Idiomas);

    Panel_Progreso = new QWidget(this);
    Panel_Progreso->setObjectName(QStringLiteral("Panel_Progreso"));
    auto *lp = new QVBoxLayout(Panel_Progreso);
    lp->setContentsMargins(0, 0, 0, 0);
    Label_Progreso = linea(Panel_Progreso, lp, "Label_Progreso", true);
    Label_Espere = linea(Panel_Progreso, lp, "Label_Espere");
    Label_Duracion = linea(Panel_Progreso, lp, "Label_Duracion");
    lay->addWidget(Panel_Progreso);
    Panel_Progreso->hide();

    BB_Modificar = botonVentana(this, "BB_Modificar", true);
    BB_Salir = botonVentana(this, "BB_Salir");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    lay->addLayout(filaBotones({BB_Ayuda}, {BB_Modificar, BB_Salir}));
    connect(BB_Modificar, &QPushButton::clicked, this, &TF_ModifReferencia::modificar);
    connect(BB_Salir, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);
    // Gone meanwhile: nothing to rename.
    BB_Modificar->setEnabled(!m_actual.isEmpty());
    setMinimumWidth(460);
    listo();
    adjustSize();
}

// The conditional throws while the base's arguments are evaluated, so a kind other than origins or
// locations never reaches the base constructor.
TF_ModifProUbi::TF_ModifProUbi(TipoElemento tipo, Catalogue &cat, const QString &clave, QWidget *parent)
    : TF_ModifReferencia(tipo == TipoElemento::Procedencias || tipo == TipoElemento::Ubicaciones
                             ? tipo
                             : throw std::invalid_argument("not an origin or location"),
                         cat, clave, parent)
{
}

void TF_ModifReferencia::retexto()
{
    switch (m_tipo) {
    case TipoElemento::Idiomas:
        // Only the languages title names the element, using the name read at construction.
        setWindowTitle(tr("Modificar nombre del Idioma: ") + m_actual);
        Label_Nombre->setText(tr("Nuevo nombre del idioma:"));
        Label_Espere->setText(tr("Espere por favor, Tomeo está actualizando datos de idioma..."));
        break;
    case TipoElemento::Paises:
        setWindowTitle(tr("Modificar nombre de país"));
        Label_Nombre->setText(tr("Nuevo nombre del país:"));
        Label_Espere->setText(tr("Espere por favor, Tomeo está actualizando datos de país..."));
        break;
    case TipoElemento::Procedencias:
        setWindowTitle(tr("Modificar nombre de procedencia"));
        Label_Nombre->setText(tr("Nuevo nombre de la procedencia:"));
        Label_Espere->setText(tr("Espere por favor, Tomeo está actualizando datos de procedencia..."));
        break;
    default:
        setWindowTitle(tr("Modificar nombre de ubicación"));
        Label_Nombre->setText(tr("Nuevo nombre de la ubicación:"));
        Label_Espere->setText(tr("Espere por favor, Tomeo está actualizando datos de ubicación..."));
        break;
    }
    // The note text is set for every kind, though only languages show it.
    Label_Nota->setText(tr("No se pueden modificar algunos datos de un idioma: El número de libros que tiene el idioma es "
                           "asignado internamente por Tomeo."));
    Label_Progreso->setText(tr("Modificando..."));
    Label_Duracion->setText(tr("La duración de este proceso dependerá del volúmen de su biblioteca"));
    BB_Modificar->setText(tr("Modificar"));
    BB_Salir->setText(tr("Salir sin cambios"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_ModifReferencia::modificar()
{
    // There is nothing to rename when the current name could not be read.
    if (m_actual.isEmpty())
        return;
    // The panel shows only when rows name the element. processEvents paints it before the blocking
    // walk over them without taking user input.
    Panel_Progreso->setVisible(m_conUsos);
    if (m_conUsos)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ResultadoReferencia r;
    // ido records std::invalid_argument from the rename, which counts as the element having left
    // the catalogue. It is caught inside the lambda so protegido still returns true.
    bool ido = false;
    const bool ok = protegido(
        [&] {
            try {
                r = modificarReferencia(m_cat, m_tipo, m_clave, DBEdit_Nombre->text(), idiomaActual());
            } catch (const std::invalid_argument &) {
                ido = true;
            }
        },
        tr("La operación no se ha realizado; el catálogo queda como estaba."));
    Panel_Progreso->hide();
    // protegido failed and showed its message; the window stays open with focus on the name.
    if (!ok)
        return DBEdit_Nombre->setFocus();
    if (ido) {
        ui::information(this, windowTitle(), tr("El elemento ya no está en el catálogo."));
        return reject();
    }
    // Hecho keeps the returned name for nombreNuevo. SinCambios closes with m_nuevo empty, so the
    // caller sees no change. Any other state shows the kind's notice and puts back the current
    // name.
    switch (r.estado) {
    case EstadoReferencia::Hecho:
        m_nuevo = r.nombre;
        accept();
        break;
    case EstadoReferencia::SinCambios: accept(); break;
    default:
        avisoElemento(this, m_tipo, r.situacion(), r.nombre);
        DBEdit_Nombre->setText(m_actual);
        DBEdit_Nombre->setFocus();
        break;
    }
}

// Languages and countries get their own class; every other kind goes to TF_ModifProUbi, which
// throws unless it is an origin or location. The caller owns the returned window.
TF_ModifReferencia *crearModifReferencia(TipoElemento tipo, Catalogue &cat, const QString &clave, QWidget *parent)
{
    switch (tipo) {
    case TipoElemento::Idiomas: return new TF_ModifIdiomas(cat, clave, parent);
    case TipoElemento::Paises: return new TF_ModifPais(cat, clave, parent);
    default: return new TF_ModifProUbi(tipo, cat, clave, parent);
    }
}

QString modificarListaReferencia(QWidget *parent, Catalogue &cat, TipoElemento tipo, const QString &clave)
{
    // The unique_ptr deletes the window on return, after nombreNuevo has been read.
    std::unique_ptr<TF_ModifReferencia> w(crearModifReferencia(tipo, cat, clave, parent));
    w->ejecutar();
    return w->nombreNuevo();
}

} // namespace tomeo
