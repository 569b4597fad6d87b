/*
 * Builds and runs the window that changes the name and date of entry of one subject, collection,
 * classification or group, then refreshes the books list. The constructor reads the element, fills
 * a name field limited to the naming columns' width and a date field, and leaves Modificar off
 * until an edit. habilitar re-evaluates that button on every change. BB_ModificarClick refuses
 * future dates, runs modificarElemento with the waiting panel shown, and then accepts, restores
 * the stored name after a rejection notice, or rejects when the element has gone.
 * abrirModificarElemento reads pulsado() and resultado() after the window closes, then rebuilds
 * the list or runs the active search again.
 */
#include "classification/ui/U_ModifTemColCla.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "classification/AltaElementos.h"
#include "kit/Avisos.h"
#include "kit/Botones.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "search/BusquedaAvanzada.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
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
    const char *titulo, *cabecera, *rotulo, *info, *espere;
    const char *ayudaCas, *ayudaIng;
};

// Per-kind texts and help pages, marked under "tomeo::TF_ModifTemColCla" so trV can translate them
// when retexto runs.
const Ventana kVentanas[] = {
    {TipoElemento::Temas, QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "Modificar datos del tema: "), QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", " Modificar datos de tema "),
     QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "Tema:"),
     QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "No se pueden modificar algunos datos de un tema: Número de tema, número de libros que tiene el "
                            "tema, fecha de último contacto etc., son asignados internamente por Tomeo."),
     QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "Espere por favor, Tomeo está modificando datos de tema..."), "Modificar tema.htm",
     "Modify data of subject.htm"},
    {TipoElemento::Colecciones, QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "Modificar datos de la colección: "),
     QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", " Modificar datos de colección "), QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "Colección:"),
     QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "No se pueden modificar algunos datos de una colección: Número de colección, número de libros, "
                            "fecha de último contacto etc., son asignados internamente por Tomeo."),
     QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "Espere por favor, Tomeo está modificando datos de colección..."), "Modificar colección.htm",
     "Modify data of collection.htm"},
    {TipoElemento::Clasificaciones, QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "Modificar datos de la clasificación: "),
     QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", " Modificar datos de clasificación "), QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "Clasificación:"),
     QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "No se pueden modificar algunos datos de una clasificación: Número de clasificación, número de "
                            "libros, fecha de último contacto etc., son asignados internamente por Tomeo."),
     QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "Espere por favor, Tomeo está modificando datos de clasificación..."),
     "Modificar clasificación.htm", "Modify data of classification.htm"},
    {TipoElemento::Grupos, QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "Modificar datos del grupo: "), QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", " Modificar datos de grupo "),
     QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "Grupo:"),
     QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "No se pueden modificar algunos datos de un grupo: Número de grupo, número de libros que tiene el "
                            "grupo, fecha de último contacto etc., son asignados internamente por Tomeo."),
     QT_TRANSLATE_NOOP("tomeo::TF_ModifTemColCla", "Espere por favor, Tomeo está modificando datos de grupo..."), "Modificar grupo.htm",
     "Modify data of group.htm"},
};

// Same lookup as the deleting window: any kind outside the four throws invalid_argument.
const Ventana &ventana(TipoElemento t)
{
    for (const Ventana &v : kVentanas)
        if (v.tipo == t)
            return v;
    throw std::invalid_argument("not a subject, collection, classification or group");
}

QString trV(const char *s) { return QCoreApplication::translate("tomeo::TF_ModifTemColCla", s); }

// Appends the kind's abbreviation to a control's base name, giving names such as the DBEdit_NomTem
// listed in the header.
QByteArray nombreControl(const char *base, TipoElemento t) { return QByteArray(base) + descriptor(t).abrev; }

// A date not later than this one is no date of entry.
const QDate kSinFecha(1901, 1, 2);

} // namespace

TF_ModifTemColCla::TF_ModifTemColCla(TipoElemento tipo, Catalogue &cat, int numero, QWidget *parent)
    : VentanaBase(parent), m_tipo(tipo), m_cat(cat)
{
    const Ventana &v = ventana(tipo);
    setObjectName(QStringLiteral("TF_ModifTemColCla"));
    setAyuda(QString::fromUtf8(v.ayudaCas), QString::fromUtf8(v.ayudaIng));
    // The read runs under protegido, so a failure is reported and the window is still built. The
    // numero > 0 checks below then decide whether the fields can be edited.
    protegido([&] { m_elemento = leerElementoAModificar(cat, tipo, numero); });

    auto *col = new QVBoxLayout(this);
    Label_Cabecera = new QLabel(this);
    Label_Cabecera->setObjectName(QStringLiteral("Label_Cabecera"));
    QFont negrita = Label_Cabecera->font();
    negrita.setBold(true);
    Label_Cabecera->setFont(negrita);
    col->addWidget(Label_Cabecera);
    Label_Elemento = new QLabel(m_elemento.nombre, this);
    Label_Elemento->setObjectName(QStringLiteral("Label_Elemento"));
    Label_Elemento->setFont(negrita);
    Label_Elemento->setAlignment(Qt::AlignCenter);
    col->addWidget(Label_Elemento);
    Label_Info = new QLabel(this);
    Label_Info->setObjectName(QStringLiteral("Label_Info"));
    Label_Info->setWordWrap(true);
    col->addWidget(Label_Info);

    auto *grid = new QGridLayout;
    col->addLayout(grid);
    Label_Nombre = new QLabel(this);
    DBEdit_Nom = new QLineEdit(this);
    DBEdit_Nom->setObjectName(QString::fromLatin1(nombreControl("DBEdit_Nom", tipo)));
    // The field holds what every column naming the element holds (groups: 30).
    int ancho = 45;
    // Keeps 45 when anchoNombreElemento fails. Otherwise the field accepts no more characters than
    // the kind's naming columns hold.
    protegido([&] { ancho = anchoNombreElemento(cat, tipo); });
    limitarCampo(DBEdit_Nom, ancho);
    DBEdit_Nom->setText(m_elemento.nombre);
    DBEdit_Nom->setMinimumWidth(360);
    Label_Nombre->setBuddy(DBEdit_Nom);
    grid->addWidget(Label_Nombre, 0, 0);
    grid->addWidget(DBEdit_Nom, 0, 1);
    Label_Fecha = new QLabel(this);
    DateEdit_Entrada = new QDateEdit(this);
    DateEdit_Entrada->setObjectName(QString::fromLatin1(nombreControl("DateEdit_Entrada", tipo)));
    DateEdit_Entrada->setCalendarPopup(true);
    DateEdit_Entrada->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The picker cannot go before 1 January 1900.
    DateEdit_Entrada->setMinimumDate(QDate(1900, 1, 1));
    // An element without a date shows the empty date.
    DateEdit_Entrada->setDate(m_elemento.fechaAlta.isValid() ? m_elemento.fechaAlta : fechaVacia());
    Label_Fecha->setBuddy(DateEdit_Entrada);
    grid->addWidget(Label_Fecha, 1, 0);
    grid->addWidget(DateEdit_Entrada, 1, 1, Qt::AlignLeft);

    Panel_Progreso = new QWidget(this);
    Panel_Progreso->setObjectName(QStringLiteral("Panel_Progreso"));
    auto *lp = new QVBoxLayout(Panel_Progreso);
    lp->setContentsMargins(0, 0, 0, 0);
    Label_Espere = new QLabel(Panel_Progreso);
    Label_Modificando = new QLabel(Panel_Progreso);
    Label_Duracion = new QLabel(Panel_Progreso);
    Label_Duracion->setWordWrap(true);
    Gauge = new QProgressBar(Panel_Progreso);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    // A 0 to 0 range shows a busy bar while the modification runs.
    Gauge->setRange(0, 0);
    // Each pointer is cast to QWidget* so the braced list has a single element type for the loop.
    for (QWidget *w : {static_cast<QWidget *>(Label_Espere), static_cast<QWidget *>(Label_Modificando),
                       static_cast<QWidget *>(Label_Duracion), static_cast<QWidget *>(Gauge)})
        lp->addWidget(w);
    col->addWidget(Panel_Progreso);
    Panel_Progreso->hide();

    // Each button's object name carries the kind's abbreviation, as the header lists
    // (BB_ModificarTem ...).
    BB_Modificar = botonVentana(this, nombreControl("BB_Modificar", tipo).constData());
    BB_Cancelar = botonVentana(this, nombreControl("BB_Cancelar", tipo).constData());
    BB_Ayuda = botonVentana(this, nombreControl("BB_Ayuda", tipo).constData());
    col->addLayout(filaBotones({BB_Ayuda}, {BB_Modificar, BB_Cancelar}));

    // Any edit of the name or the date calls habilitar, which enables Modificar whenever an
    // element is loaded and the name is not empty.
    connect(DBEdit_Nom, &QLineEdit::textChanged, this, &TF_ModifTemColCla::habilitar);
    connect(DateEdit_Entrada, &QDateEdit::dateChanged, this, &TF_ModifTemColCla::habilitar);
    // Return in the name field submits only when Modificar is enabled, so an empty name or an
    // unloaded element is never sent.
    connect(DBEdit_Nom, &QLineEdit::returnPressed, this, [this] {
        if (BB_Modificar->isEnabled())
            BB_ModificarClick();
    });
    connect(BB_Modificar, &QPushButton::clicked, this, &TF_ModifTemColCla::BB_ModificarClick);
    connect(BB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);

    // Nothing to save until something changes; an element gone meanwhile offers nothing.
    BB_Modificar->setEnabled(false);
    // An element that could not be read (numero 0 or below) leaves both fields disabled, so
    // nothing can enable Modificar.
    DBEdit_Nom->setEnabled(m_elemento.numero > 0);
    DateEdit_Entrada->setEnabled(m_elemento.numero > 0);
    DBEdit_Nom->setFocus();
    listo();
}

void TF_ModifTemColCla::retexto()
{
    const Ventana &v = ventana(m_tipo);
    // Builds a title such as "Modificar datos del tema: 12 - Novela" from the kind's text, the
    // element's number and its stored name.
    setWindowTitle(trV(v.titulo) + QString::number(m_elemento.numero) + QStringLiteral(" - ") + m_elemento.nombre);
    Label_Cabecera->setText(trV(v.cabecera));
    Label_Info->setText(trV(v.info));
    Label_Nombre->setText(trV(v.rotulo));
    Label_Fecha->setText(tr("Fecha de alta:"));
    Label_Espere->setText(trV(v.espere));
    Label_Modificando->setText(tr("Modificando..."));
    Label_Duracion->setText(tr("La duración de este proceso dependerá del volúmen de su biblioteca"));
    BB_Modificar->setText(tr("Modificar"));
    BB_Cancelar->setText(tr("Salir sin cambios"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_ModifTemColCla::habilitar()
{
    // Only checks that the name is non-empty and an element is loaded. It does not compare the
    // name with the stored one.
    BB_Modificar->setEnabled(m_elemento.numero > 0 && !DBEdit_Nom->text().isEmpty());
}

// Resets the date field after a refused date. A stored date of 1901-01-02 or later comes back; an
// invalid one or, say, 1900-06-01 becomes today.
void TF_ModifTemColCla::fechaGuardadaOHoy()
{
    const QDate f = m_elemento.fechaAlta;
    DateEdit_Entrada->setDate(f.isValid() && f >= kSinFecha ? f : QDate::currentDate());
}

// Refuses to act without a loaded element, the same condition that kept the fields disabled.
void TF_ModifTemColCla::BB_ModificarClick()
{
    if (m_elemento.numero <= 0)
        return;
    // Set before any check, so even a press refused for its date counts. abrirModificarElemento
    // then refreshes the list.
    m_pulsado = true;
    // A future date writes nothing: a notice, the date reset, and focus back on the field.
    if (DateEdit_Entrada->date() > QDate::currentDate()) {
        ui::information(this, tr("Fecha no válida"), tr("La fecha límite es el día de hoy"));
        fechaGuardadaOHoy();
        DateEdit_Entrada->setFocus();
        return;
    }
    Panel_Progreso->show();
    BB_Modificar->setEnabled(false);
    BB_Cancelar->setEnabled(false);
    // Paints the progress panel before the blocking call, while keeping user input out.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    bool gone = false;
    const bool ok = protegido(
        [&] {
            try {
                m_resultado = modificarElemento(m_cat, m_tipo, m_elemento.numero, DBEdit_Nom->text(), DateEdit_Entrada->date());
            } catch (const std::invalid_argument &) {
                gone = true; // deleted meanwhile: nothing was written
            }
        },
        tr("La operación no se ha realizado; el catálogo queda como estaba."));
    Panel_Progreso->hide();
    BB_Cancelar->setEnabled(true);
    // The element was deleted meanwhile: the window closes without writing, and m_pulsado still
    // makes the caller refresh the list.
    if (gone) {
        reject();
        return;
    }
    // protegido reported a failure: the window stays open, and Modificar follows the current name
    // again.
    if (!ok) {
        habilitar();
        return;
    }
    // The change was refused for the situation the result gives. setText puts back the stored
    // name, and its textChanged re-enables Modificar through habilitar, so the button is turned
    // off after it.
    if (m_resultado.rechazado()) {
        avisoElemento(this, m_tipo, m_resultado.situacion(), m_resultado.nombre);
        DBEdit_Nom->setText(m_elemento.nombre);
        BB_Modificar->setEnabled(false);
        DBEdit_Nom->setFocus();
        return;
    }
    // Shows the name as modificarElemento returned it before closing with accept.
    DBEdit_Nom->setText(m_resultado.nombre);
    accept();
}

std::optional<EstadoBusqueda> abrirModificarElemento(QWidget *parent, Catalogue &cat, ListasEntorno *listas, TipoElemento tipo,
                                                     int numero, const EstadoBusqueda *busquedaLibros)
{
    // Remembers the current title's NUMTIT before the window opens, so the same title can be found
    // again after the list is rebuilt. It is left invalid when no titles dataset is open or none
    // is current.
    Dataset *libros = cat.DM_TitAnd_PUIP ? cat.DM_TitAnd_PUIP->Q_TITULOS : nullptr;
    const QVariant numTit = libros && libros->isActive() && libros->recNo() >= 0 ? libros->value("NUMTIT") : QVariant();
    bool pulsado = false;
    ResultadoModificacion r;
    {
        // The window lives in its own block and is destroyed before the list is rebuilt; pulsado
        // and the result are copied out first.
        TF_ModifTemColCla w(tipo, cat, numero, parent);
        w.ejecutar();
        pulsado = w.pulsado();
        r = w.resultado();
    }
    // Nothing is refreshed when Modificar was never pressed or no lists were given.
    if (!pulsado || !listas)
        return std::nullopt;
    std::optional<EstadoBusqueda> nueva;
    ui::protegido(parent, QStringLiteral("Tomeo"), [&] {
        EstadoBusqueda e = busquedaLibros ? *busquedaLibros : EstadoBusqueda{};
        // The search is rewritten only when the element was renamed, a search is active, its state
        // was passed in, and renombrarEnBusqueda reports that the state named the old name.
        if (r.renombrado && listas->busquedaActiva() && busquedaLibros && renombrarEnBusqueda(e, tipo, r.anterior, r.nombre)) {
            const ConsultaBusqueda q = construirBusqueda(e, QDate::currentDate());
            // A search that no longer builds a valid query is not applied. nueva stays empty and
            // the list is rebuilt instead.
            if (q.valida()) {
                listas->setBusquedaLibros(q.lineas, q.params);
                nueva = e;
            }
        }
        if (!nueva)
            listas->reconstruirLibrosTrasEdicion();
        // Moves the titles dataset back to the remembered title, when there was one.
        if (numTit.isValid())
            libros->locate(QStringLiteral("NUMTIT"), numTit);
    });
    // Holds the search state only when it was run again with the new name; otherwise nullopt.
    return nueva;
}

} // namespace tomeo
