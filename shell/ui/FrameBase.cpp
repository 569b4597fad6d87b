/*
 * Builds the vertical toolbars of the environments. FrameBase lays out a column of auto-raised
 * text buttons. A click on one runs the action registered under its object name, then refreshes
 * the frame and calls the main window's refresh hook. Hovering a button sends its tooltip to the
 * information panel. Each base tooltip is kept in m_tipBase and rebuilt whenever the current name
 * changes. TFrameElemento builds the buttons of one ElementKind from the kind's abbreviation and a
 * static text table, and recomputes their enabled state when the kind's list or summary dataset
 * resets, moves or updates.
 */
#include "shell/ui/FrameBase.h"
#include "kit/Dialogs.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tomeo {

FrameBase::FrameBase(Entorno e, QWidget *parent) : QFrame(parent), m_entorno(e)
{
    // m_col is protected so subclasses can add their own rows and labels to the same column that
    // nuevoBoton fills.
    m_col = new QVBoxLayout(this);
    m_col->setContentsMargins(4, 4, 4, 4);
    m_col->setSpacing(2);
}

QToolButton *FrameBase::boton(const QString &objectName) const { return findChild<QToolButton *>(objectName); }

QToolButton *FrameBase::nuevoBoton(const QString &objectName)
{
    // The button is a child of the frame, so boton() can find it later by object name and it is
    // destroyed with the frame.
    auto *b = new QToolButton(this);
    b->setObjectName(objectName);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setAutoRaise(true);
    // The frame filters the button's events so that Enter and Leave reach eventFilter, which
    // drives the information panel.
    b->installEventFilter(this);
    // The action is looked up by name only at click time, so an action inserted into acciones
    // after the button was built still runs.
    connect(b, &QToolButton::clicked, this, [this, objectName] { pulsar(objectName); });
    m_col->addWidget(b);
    return b;
}

// The stretch keeps the buttons packed at the top. It must come after the last button, or later
// buttons would sit below it.
void FrameBase::terminarColumna() { m_col->addStretch(1); }

void FrameBase::setTextos(QToolButton *b, const QString &caption, const QString &tooltip)
{
    b->setText(caption);
    // insert replaces any earlier base tooltip, so calling retexto again on a language change does
    // not pile up texts.
    m_tipBase.insert(b, tooltip);
    aplicarTooltip(b);
}

void FrameBase::aplicarTooltip(QToolButton *b)
{
    QString tip = m_tipBase.value(b);
    // Only tips ending in a colon (after trimming) get the name. For example, base "Editar notas
    // del tema:" with name "Historia" becomes "Editar notas del tema: Historia". "Eliminar de
    // Tomeo el tema: " already ends in a space, so no second space is added. With an empty name
    // the base tip is used unchanged.
    if (!m_nombreActual.isEmpty() && tip.trimmed().endsWith(QLatin1Char(':')))
        tip += (tip.endsWith(QLatin1Char(' ')) ? QString() : QStringLiteral(" ")) + m_nombreActual;
    b->setToolTip(tip);
}

void FrameBase::setNombreActual(const QString &nombre)
{
    // The name is trimmed first, so a blank name removes the appended part from every button's
    // tooltip.
    m_nombreActual = nombre.trimmed();
    for (auto it = m_tipBase.cbegin(); it != m_tipBase.cend(); ++it)
        aplicarTooltip(it.key());
}

void FrameBase::pulsar(const QString &objectName)
{
    // A name with no registered action yields an empty function, so nothing runs, but the
    // refreshes below still happen.
    if (const auto f = acciones.value(objectName))
        f();
    // The refresh comes after the action so the enabled state and the panels reflect whatever the
    // action changed.
    refrescar();
    if (enlaces.refrescarPaneles)
        enlaces.refrescarPaneles();
}

void FrameBase::changeEvent(QEvent *e)
{
    // Texts are rebuilt from the translation sources before the base class handles the event.
    if (e->type() == QEvent::LanguageChange)
        retexto();
    QFrame::changeEvent(e);
}

bool FrameBase::eventFilter(QObject *o, QEvent *e)
{
    // This only acts when the setInfo hook is set. Enter shows the trimmed tooltip, or the caption
    // when the tooltip is empty; Leave clears the line. The base filter's result is returned, so
    // the events still reach the button.
    if (enlaces.setInfo && (e->type() == QEvent::Enter || e->type() == QEvent::Leave)) {
        if (auto *b = qobject_cast<QToolButton *>(o)) {
            if (e->type() == QEvent::Enter)
                enlaces.setInfo(b->toolTip().isEmpty() ? b->text() : b->toolTip().trimmed());
            else
                enlaces.setInfo(QString());
        }
    }
    return QFrame::eventFilter(o, e);
}

namespace {

// One row per kind of the untranslated source texts: two captions and the tooltips. tipDatos is
// null for kinds that have no Datos completos button.
struct TextosElemento
{
    ElementKind kind;
    const char *buscar, *nuevo, *tipBuscar, *tipNuevo, *tipBusAva, *tipModif, *tipImprimir, *tipNotas, *tipUltimo, *tipDel,
        *tipDatos;
};

// QT_TRANSLATE_NOOP only marks these strings for extraction under the context
// tomeo::TFrameElemento and stores the source text. trE translates them each time retexto runs,
// which is what lets a language change take effect.
const TextosElemento kTextos[] = {
    {ElementKind::Tema,
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Buscar tema"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Nuevo tema"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Buscar un tema por su nombre"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Añadir nuevo tema a la lista de temas de Tomeo"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Búsqueda avanzada de temas por diferentes criterios"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Modificar algunos datos del tema:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Imprimir listado de temas o datos del tema:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Editar notas del tema:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Ultimo contacto, últimas acciones realizadas sobre un tema"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Eliminar de Tomeo el tema: "),
     nullptr},
    {ElementKind::Coleccion,
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Buscar colección"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Nueva colección"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Buscar una colección por su nombre"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Añadir nueva colección a la lista de colecciones de Tomeo"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Búsqueda avanzada de colecciones por diferentes criterios"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Modificar algunos datos de la colección:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Imprimir listado de colecciones o datos de la colección:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Editar notas de la colección:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Ultimo contacto, últimas acciones realizadas sobre una colección"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Eliminar de Tomeo la colección: "),
     nullptr},
    {ElementKind::Clasificacion,
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Buscar clasificación"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Nueva clasificación"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Buscar una clasificación por su nombre"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Añadir nueva clasificación a la lista de clasificaciones de Tomeo"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Búsqueda avanzada de clasificaciones por diferentes criterios"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Modificar algunos datos de la clasificación:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Imprimir listado de clasificaciones o datos de la clasificación:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Editar notas de la clasificación:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Ultimo contacto, últimas acciones realizadas sobre una clasificación"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Eliminar de Tomeo la clasificación: "),
     nullptr},
    {ElementKind::Grupo,
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Buscar grupo"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Nuevo grupo"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Buscar un grupo por su nombre"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Añadir nuevo grupo a la lista de grupos de Tomeo"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Búsqueda avanzada de grupos por diferentes criterios"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Modificar algunos datos del grupo:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Imprimir listado de grupos o datos del grupo:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Editar notas del grupo:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Ultimo contacto, últimas acciones realizadas sobre un grupo"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Eliminar de Tomeo el grupo: "),
     nullptr},
    {ElementKind::Autor,
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Buscar autor"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Nuevo autor"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Buscar un autor por su nombre"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Añadir nuevo autor a la lista de autores de Tomeo"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Búsqueda avanzada de autores por diferentes criterios"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Modificar algunos datos del autor:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Imprimir listado de autores o datos del autor:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Editar notas del autor:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Ultimo contacto, últimas acciones realizadas sobre un autor"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Eliminar de Tomeo el autor: "),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Datos completos. Todos los datos asociados al autor")},
    {ElementKind::Editorial,
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Buscar editorial"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Nueva editorial"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Buscar una editorial por su nombre"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Añadir nueva editorial a la lista de editoriales de Tomeo"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Búsqueda avanzada de editoriales por diferentes criterios"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Modificar algunos datos de la editorial:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Imprimir listado de editoriales o datos de la editorial:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Editar notas de la editorial:"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Ultimo contacto, últimas acciones realizadas sobre una editorial"),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Eliminar de Tomeo la editorial: "),
     QT_TRANSLATE_NOOP("tomeo::TFrameElemento", "Datos completos. Todos los datos asociados a la editorial")},
};

// This is a linear search over the table. A kind that is not in the table falls back to the first
// row.
const TextosElemento &textos(ElementKind k)
{
    for (const TextosElemento &t : kTextos)
        if (t.kind == k)
            return t;
    return kTextos[0];
}

// A null entry, such as tipDatos for the subject kinds, becomes an empty string instead of being
// passed to translate.
QString trE(const char *s) { return s ? QCoreApplication::translate("tomeo::TFrameElemento", s) : QString(); }

Entorno entornoDe(ElementKind k)
{
    switch (k) {
    case ElementKind::Tema: return Entorno::Temas;
    case ElementKind::Coleccion: return Entorno::Colecciones;
    case ElementKind::Clasificacion: return Entorno::Clasificaciones;
    case ElementKind::Grupo: return Entorno::Grupos;
    case ElementKind::Autor: return Entorno::Autores;
    case ElementKind::Editorial: return Entorno::Editoriales;
    }
    // This is reached only for a value outside the enumerators listed in the switch.
    return Entorno::Temas;
}

} // namespace

TFrameElemento::TFrameElemento(ElementKind kind, Catalogue &cat, QWidget *parent)
    : FrameBase(entornoDe(kind), parent), m_cat(cat), m_kind(kind)
{
    // Object names are built from the kind's abbreviation. With an abbreviation X, the frame is
    // "TFrameX" and its buttons are "sSBXBuscar", "sSBXNew" and so on, which is what acciones and
    // boton() are keyed by.
    const QString ab = QString::fromLatin1(descriptor(kind).abrev);
    setObjectName(QStringLiteral("TFrame") + ab);
    const auto nombre = [&ab](const char *resto) { return QStringLiteral("sSB") + ab + QLatin1String(resto); };
    sSBBuscar = nuevoBoton(nombre("Buscar"));
    sSBNew = nuevoBoton(nombre("New"));
    sSBBusAva = nuevoBoton(nombre("BusAva"));
    sSBModif = nuevoBoton(nombre("Modif"));
    sSBImprimir = nuevoBoton(nombre("Imprimir"));
    sSBEditarNotas = nuevoBoton(nombre("EditarNotas"));
    sSBUltimoCont = nuevoBoton(nombre("UltimoCont"));
    // The Biblio button is still made by nuevoBoton so that it gets the hover filter and the click
    // wiring. It is then taken out of the column and put in a row beside the count label. The row
    // is added straight away, so it keeps the button's place in the order.
    if (kind == ElementKind::Autor) {
        sSBBiblio = nuevoBoton(nombre("Biblio"));
        Label_NumBio = new QLabel(this);
        Label_NumBio->setObjectName(QStringLiteral("Label_NumBio"));
        Label_NumBio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label_NumBio->setMinimumWidth(28);
        m_col->removeWidget(sSBBiblio);
        auto *fila = new QHBoxLayout;
        fila->setContentsMargins(0, 0, 0, 0);
        fila->addWidget(sSBBiblio, 1);
        fila->addWidget(Label_NumBio);
        m_col->addLayout(fila);
    }
    // Only authors and editorials get Datos completos. For other kinds the pointer stays null, and
    // retexto and refrescar check it.
    if (kind == ElementKind::Autor || kind == ElementKind::Editorial)
        sSBDatosCompletos = nuevoBoton(nombre("DatosCompletos"));
    // Del goes last, just before the stretch.
    sSBDel = nuevoBoton(nombre("Del"));
    terminarColumna();

    // Only Del gets an action here. It wraps the refusal check and then runs whatever is
    // registered as "borrarElemento".
    acciones.insert(sSBDel->objectName(), [this] { sSBDelClick(); });

    // These connections are made only if the datasets exist at construction. Without them the
    // buttons refresh only through clicks.
    if (Dataset *q = lista()) {
        connect(q, &Dataset::currentRowChanged, this, [this] { refrescar(); });
        connect(q, &Dataset::modelReset, this, [this] { refrescar(); });
    }
    if (Dataset *g = resumen()) {
        connect(g, &Dataset::modelReset, this, [this] { refrescar(); });
        connect(g, &Dataset::rowUpdated, this, [this] { refrescar(); });
    }
    // retexto must fill m_tipBase before refrescar calls setNombreActual, which rebuilds tooltips
    // from it.
    retexto();
    refrescar();
}

QString TFrameElemento::codigoAviso() const { return QString::fromLatin1(descriptor(m_kind).claveAviso); }

// Authors and editorials come from DMTomeo; the other kinds come from DMTemColCla's entry for the
// kind. The result is null when that module is absent.
Dataset *TFrameElemento::lista() const
{
    if (m_kind == ElementKind::Autor)
        return m_cat.DMTomeo ? m_cat.DMTomeo->Q_AUTORES : nullptr;
    if (m_kind == ElementKind::Editorial)
        return m_cat.DMTomeo ? m_cat.DMTomeo->Q_EDITORIALES : nullptr;
    return m_cat.DMTemColCla ? m_cat.DMTemColCla->of(m_kind).query : nullptr;
}

// This is the summary dataset whose current row holds the counters that refrescar reads.
Dataset *TFrameElemento::resumen() const
{
    if (m_kind == ElementKind::Autor)
        return m_cat.DMTomeo ? m_cat.DMTomeo->T_AUTGEN : nullptr;
    if (m_kind == ElementKind::Editorial)
        return m_cat.DMTomeo ? m_cat.DMTomeo->T_EDIGEN : nullptr;
    return m_cat.DMTemColCla ? m_cat.DMTemColCla->of(m_kind).gen : nullptr;
}

void TFrameElemento::retexto()
{
    const TextosElemento &t = textos(m_kind);
    setTextos(sSBBuscar, trE(t.buscar), trE(t.tipBuscar));
    setTextos(sSBNew, trE(t.nuevo), trE(t.tipNuevo));
    setTextos(sSBBusAva, tr("Búsqueda avanzada"), trE(t.tipBusAva));
    setTextos(sSBModif, tr("Modificar"), trE(t.tipModif));
    setTextos(sSBImprimir, tr("Imprimir"), trE(t.tipImprimir));
    setTextos(sSBEditarNotas, tr("Editar notas"), trE(t.tipNotas));
    setTextos(sSBUltimoCont, tr("Ultimo contacto"), trE(t.tipUltimo));
    setTextos(sSBDel, tr("Eliminar"), trE(t.tipDel));
    if (sSBBiblio)
        setTextos(sSBBiblio, tr("Bibliografía"), tr("Abre la ventana de vista y control de la bibliografía del autor:"));
    if (sSBDatosCompletos)
        setTextos(sSBDatosCompletos, tr("Datos completos"), trE(t.tipDatos));
}

void TFrameElemento::refrescar()
{
    Dataset *q = lista();
    EstadoElemento e;
    // The total is read from the summary column named by the kind's descriptor. A hook result of
    // -1 means no search is active. 0 means a search is active that found nothing, and encontrados
    // stays 0.
    e.total = valorActual(resumen(), QString::fromLatin1(descriptor(m_kind).contadorTotal)).toInt();
    if (enlaces.resultadoBusquedaElemento) {
        const int n = enlaces.resultadoBusquedaElemento(m_kind);
        e.busquedaActiva = n >= 0;
        e.encontrados = n;
    }
    // The result is kept in m_hab so habilitacion() can report the state that was last applied.
    m_hab = habilitacionElemento(e);
    const HabElemento &h = m_hab;
    sSBBuscar->setEnabled(h.buscar);
    sSBNew->setEnabled(h.nuevo);
    sSBBusAva->setEnabled(h.busAva);
    sSBModif->setEnabled(h.modif);
    sSBImprimir->setEnabled(h.imprimir);
    sSBEditarNotas->setEnabled(h.editarNotas);
    sSBUltimoCont->setEnabled(h.ultimoCont);
    sSBDel->setEnabled(h.eliminar);
    // Bibliografía and Datos completos share the extras flag.
    if (sSBBiblio)
        sSBBiblio->setEnabled(h.extras);
    if (sSBDatosCompletos)
        sSBDatosCompletos->setEnabled(h.extras);
    // The label is empty when there is no list or the list has no rows. Otherwise it shows
    // NUMEROTOTBIO of the current row.
    if (Label_NumBio)
        Label_NumBio->setText(q && !q->isEmpty() ? QString::number(valorActual(q, QStringLiteral("NUMEROTOTBIO")).toInt()) : QString());
    // The current element's name is appended to the tooltips that end in a colon.
    setNombreActual(valorActual(q, QString::fromLatin1(descriptor(m_kind).columnaNombre)).toString());
}

void TFrameElemento::sSBDelClick()
{
    Dataset *q = lista();
    // With no list, an inactive one or an empty one there is nothing to delete, so the method
    // returns without any notice.
    if (!q || !q->isActive() || q->isEmpty())
        return;
    const int titulos = valorActual(q, QStringLiteral("NUMEROTOTTIT")).toInt();
    // The current element's title count decides the case. On a refusal a notice with the element's
    // name and count is shown and nothing is deleted. Otherwise the "borrarElemento" action runs
    // if one is registered. Either way, pulsar refreshes afterwards.
    if (decisionBorrarElemento(titulos) == DecisionBorrado::RechazoConTitulos) {
        avisoElemento(this, tipoDe(m_kind), Situacion::Borrado,
                      valorActual(q, QString::fromLatin1(descriptor(m_kind).columnaNombre)).toString(), titulos);
        return;
    }
    if (const auto f = acciones.value(QStringLiteral("borrarElemento")))
        f();
}

} // namespace tomeo
