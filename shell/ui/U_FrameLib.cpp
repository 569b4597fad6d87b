/*
 * Builds the books toolbar and keeps its buttons enabled to match the catalogue. refrescar gathers
 * several things into an EstadoLibros: the counts in T_LIBGEN, the current row of Q_TITULOS in
 * DM_TitAnd_PUIP, the list's filter and search state, and the subject, collection, classification
 * and group counts. It turns that state into a HabLibros through habilitacionLibros and enables
 * each button from it. The constructor links refrescar to row, reset and update signals of those
 * datasets, so the toolbar follows the catalogue with no other calls. Deleting first checks
 * whether the title is secondary, and only then hands off to the action stored under borrarTitulo.
 */
#include "shell/ui/U_FrameLib.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/ListasEntorno.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace tomeo {

namespace {
// True when the value, read as text with surrounding spaces removed, equals "Si" in any case. So "
// si " and "SI" count, while null, empty or "S" do not.
bool esSi(const QVariant &v) { return v.toString().trimmed().compare(QLatin1String("Si"), Qt::CaseInsensitive) == 0; }
} // namespace

TFrameLib::TFrameLib(Catalogue &cat, QWidget *parent) : FrameBase(Entorno::Libros, parent), m_cat(cat)
{
    setObjectName(QStringLiteral("TFrameLib"));
    sSBTitBuscar = nuevoBoton(QStringLiteral("sSBTitBuscar"));
    sSBTitBuscarISBN = nuevoBoton(QStringLiteral("sSBTitBuscarISBN"));
    sSBTitBusAva = nuevoBoton(QStringLiteral("sSBTitBusAva"));
    sSBTitNew = nuevoBoton(QStringLiteral("sSBTitNew"));
    sSBTitAsgTem = nuevoBoton(QStringLiteral("sSBTitAsgTem"));
    sSBTitAsgCol = nuevoBoton(QStringLiteral("sSBTitAsgCol"));
    sSBTitAsgCla = nuevoBoton(QStringLiteral("sSBTitAsgCla"));
    sSBTitAsgGru = nuevoBoton(QStringLiteral("sSBTitAsgGru"));
    sSBTitSegui = nuevoBoton(QStringLiteral("sSBTitSegui"));
    sSBTitModif = nuevoBoton(QStringLiteral("sSBTitModif"));
    sSBTitImprimir = nuevoBoton(QStringLiteral("sSBTitImprimir"));
    sSBTitImportar = nuevoBoton(QStringLiteral("sSBTitImportar"));
    sSBTitExportar = nuevoBoton(QStringLiteral("sSBTitExportar"));
    sSBTitVerPar = nuevoBoton(QStringLiteral("sSBTitVerPar"));
    sSBTitVerAnt = nuevoBoton(QStringLiteral("sSBTitVerAnt"));
    sSBTitUltimoCont = nuevoBoton(QStringLiteral("sSBTitUltimoCont"));
    sSBTitDatosCompletos = nuevoBoton(QStringLiteral("sSBTitDatosCompletos"));
    sSBTitDel = nuevoBoton(QStringLiteral("sSBTitDel"));

    // The paragraphs of the current title and the number of anthologies, beside their buttons.
    const auto contador = [this](QToolButton *b, const QString &name) {
        // Takes button b out of the column and puts it in a new row with a right-aligned count
        // label. That row is then appended to the column. The label is parented to the frame,
        // which owns it.
        auto *l = new QLabel(this);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(28);
        auto *fila = new QHBoxLayout;
        fila->setContentsMargins(0, 0, 0, 0);
        // removeWidget only takes b out of the layout; b stays a child of the frame and is placed
        // again in the row.
        m_col->removeWidget(b);
        fila->addWidget(b, 1);
        fila->addWidget(l);
        // Inserting at count() appends, so the row lands after everything already in the column.
        // That is why the three later buttons are moved below the rows afterwards.
        m_col->insertLayout(m_col->count(), fila);
        return l;
    };
    // Trace: the sSBTitVerPar row goes to the end, then the sSBTitVerAnt row after it. UltimoCont,
    // DatosCompletos and Del, made earlier, now sit above both rows until the loop below moves
    // them down.
    Label_NumParrafos = contador(sSBTitVerPar, QStringLiteral("Label_NumParrafos"));
    Label_NumContenedor = contador(sSBTitVerAnt, QStringLiteral("Label_NumContenedor"));
    // Keep the buttons in their order: move the two rows back after their neighbours.
    for (QToolButton *b : {sSBTitUltimoCont, sSBTitDatosCompletos, sSBTitDel}) {
        m_col->removeWidget(b);
        m_col->addWidget(b);
    }
    terminarColumna();

    // The delete button runs sSBTitDelClick, which may stop before the deletion window opens.
    acciones.insert(QStringLiteral("sSBTitDel"), [this] { sSBTitDelClick(); });

    auto *dm = m_cat.DM_TitAnd_PUIP;
    // DM_TitAnd_PUIP may be null. Then no signal is connected, and refrescar returns at once, so
    // the buttons keep their enabled states as created.
    if (dm) {
        // A move in Q_TITULOS, a reset of either dataset, or an update of the counts row each
        // rerun the full refrescar.
        connect(dm->Q_TITULOS, &Dataset::currentRowChanged, this, [this] { refrescar(); });
        connect(dm->Q_TITULOS, &Dataset::modelReset, this, [this] { refrescar(); });
        connect(dm->T_LIBGEN, &Dataset::modelReset, this, [this] { refrescar(); });
        connect(dm->T_LIBGEN, &Dataset::rowUpdated, this, [this] { refrescar(); });
    }
    retexto();
    // Run once here so the enabled states and count labels are right before any signal arrives.
    refrescar();
}

void TFrameLib::retexto()
{
    setTextos(sSBTitBuscar, tr("Buscar título"), tr("Buscar un libro por su título"));
    setTextos(sSBTitBuscarISBN, tr("Buscar I.S.B.N."), tr(" Buscar un libro por su I.S.B.N."));
    setTextos(sSBTitBusAva, tr("Búsqueda avanzada"), QString());
    setTextos(sSBTitNew, tr("Nuevo libro"), tr("Añadir nuevo libro a la lista de libros de Tomeo"));
    setTextos(sSBTitAsgTem, tr("Asignar tema"), tr(" Asigna a un tema el título: "));
    setTextos(sSBTitAsgCol, tr("Asignar colección"), tr(" Asigna a una colección el título: "));
    setTextos(sSBTitAsgCla, tr("Asignar clasificación"), tr(" Asigna a una clasificación el título: "));
    setTextos(sSBTitAsgGru, tr("Asignar grupo"), tr(" Asigna a un grupo el título: "));
    setTextos(sSBTitSegui, tr("Seguimiento"), tr(" Editar Seguimiento (Notas, calificación, etc) del título: "));
    setTextos(sSBTitModif, tr("Modificación"), tr(" Modificar algunos datos del título: "));
    setTextos(sSBTitImprimir, tr("Imprimir"), tr(" Imprimir listado de libros o datos del libro seleccionado."));
    setTextos(sSBTitImportar, tr("Importar…"), tr(" Importar libros de un archivo (CSV de Tomeo, Goodreads, LibraryThing, Tellico)"));
    setTextos(sSBTitExportar, tr("Exportar…"), tr(" Exportar todos los libros a un archivo CSV o BibTeX"));
    setTextos(sSBTitVerPar, tr("Ver párrafos"), tr(" Abre la ventana de vista y control de párrafos"));
    setTextos(sSBTitVerAnt, tr("Ver antologías"), tr(" Abre la ventana de vista y control de antologías"));
    setTextos(sSBTitUltimoCont, tr("Ultimo contacto"), tr("Ultimo contacto, últimas acciones realizadas sobre un libro"));
    setTextos(sSBTitDatosCompletos, tr("Datos completos"), tr("Datos completos. Todos los datos asociados al libro"));
    setTextos(sSBTitDel, tr("Eliminar"), tr("Eliminar de Tomeo el libro: "));
}

void TFrameLib::refrescar()
{
    auto *dm = m_cat.DM_TitAnd_PUIP;
    // Without the titles module nothing is read: estado() and habilitacion() keep their previous
    // values, which are the default-built ones before a first refresh.
    if (!dm)
        return;
    Dataset *gen = dm->T_LIBGEN;
    Dataset *q = dm->Q_TITULOS;
    // Fields not set below keep EstadoLibros's defaults. That covers the title flags when no book
    // is current, the list flags when enlaces.listas is missing or gives null, and the four
    // element counts without DMTemColCla.
    EstadoLibros e;
    // valorActual gives the named field of the dataset's current row as a QVariant. toInt turns
    // anything unreadable into 0.
    e.volumenes = valorActual(gen, QStringLiteral("N_VOLUMENES")).toInt();
    e.contenedores = valorActual(gen, QStringLiteral("N_CONTENEDOR")).toInt();
    e.leidos = valorActual(gen, QStringLiteral("N_LIBROSLEIDOS")).toInt();
    e.noLeidos = valorActual(gen, QStringLiteral("N_LIBROSNOLEIDOS")).toInt();
    e.conParrafos = valorActual(gen, QStringLiteral("N_TITULOSWITHPAR")).toInt();
    e.conNotas = valorActual(gen, QStringLiteral("N_LIBROSWITHNOTAS")).toInt();
    e.conCalificacion = valorActual(gen, QStringLiteral("N_LIBROSWITHCALIF")).toInt();
    // enlaces.listas is optional and may itself return null. The list counts as narrowed by a
    // filter other than FiltroLibros::General, or by an active search.
    if (ListasEntorno *l = enlaces.listas ? enlaces.listas() : nullptr) {
        e.filtroActivo = l->filtroLibros() != FiltroLibros::General;
        e.busquedaActiva = l->busquedaActiva();
    }
    // A current book needs the query to exist, be open and hold at least one row.
    e.hayLibro = q && q->isActive() && !q->isEmpty();
    if (e.hayLibro) {
        // A title counts as a container when ISCONTE is "Si" or it has at least one subtitle. For
        // example, ISCONTE "No" with NUMSUBTIT 2 is still a container.
        e.esContenedor = esSi(valorActual(q, QStringLiteral("ISCONTE"))) || valorActual(q, QStringLiteral("NUMSUBTIT")).toInt() > 0;
        e.esTitSec = esSi(valorActual(q, QStringLiteral("ISTITSEC")));
        e.hasTem = esSi(valorActual(q, QStringLiteral("HASTEM")));
        e.hasCol = esSi(valorActual(q, QStringLiteral("HASCOL")));
        e.hasCla = esSi(valorActual(q, QStringLiteral("HASCLA")));
        e.hasGru = esSi(valorActual(q, QStringLiteral("HASGRU")));
    }
    if (auto *tc = m_cat.DMTemColCla) {
        e.temas = valorActual(tc->T_TEMGEN, QStringLiteral("N_TEMAS")).toInt();
        e.colecciones = valorActual(tc->T_COLGEN, QStringLiteral("N_COLECCIONES")).toInt();
        e.clasificaciones = valorActual(tc->T_CLAGEN, QStringLiteral("N_CLASIFICACIONES")).toInt();
        e.grupos = valorActual(tc->T_GRUGEN, QStringLiteral("N_GRU")).toInt();
    }
    // Both results are stored before the buttons are set, so estado() and habilitacion() always
    // match what the toolbar shows after a refresh.
    m_estado = e;
    m_hab = habilitacionLibros(e);
    const HabLibros &h = m_hab;
    sSBTitBuscar->setEnabled(h.buscar);
    sSBTitBuscarISBN->setEnabled(h.buscarIsbn);
    sSBTitBusAva->setEnabled(h.busAva);
    sSBTitNew->setEnabled(h.nuevo);
    sSBTitAsgTem->setEnabled(h.asgTem);
    sSBTitAsgCol->setEnabled(h.asgCol);
    sSBTitAsgCla->setEnabled(h.asgCla);
    sSBTitAsgGru->setEnabled(h.asgGru);
    sSBTitSegui->setEnabled(h.segui);
    sSBTitModif->setEnabled(h.modif);
    sSBTitImprimir->setEnabled(h.imprimir);
    sSBTitVerPar->setEnabled(h.verPar);
    sSBTitVerAnt->setEnabled(h.verAnt);
    sSBTitUltimoCont->setEnabled(h.ultimoCont);
    sSBTitDatosCompletos->setEnabled(h.datosCompletos);
    sSBTitDel->setEnabled(h.eliminar);
    // Importing goes with entering books; exporting needs a book to export.
    sSBTitImportar->setEnabled(h.nuevo);
    sSBTitExportar->setEnabled(e.volumenes > 0);

    // The paragraph count of the current title; the label is blank when no book is current.
    Label_NumParrafos->setText(e.hayLibro ? QString::number(valorActual(q, QStringLiteral("NUMPARRAFOS")).toInt()) : QString());
    // Shown even with no current book, so an empty catalogue reads 0.
    Label_NumContenedor->setText(QString::number(e.contenedores));
    // The current title's name, or empty when no book is current.
    setNombreActual(e.hayLibro ? valorActual(q, QStringLiteral("NOMTIT")).toString() : QString());
}

void TFrameLib::sSBTitDelClick()
{
    Dataset *q = m_cat.DM_TitAnd_PUIP ? m_cat.DM_TitAnd_PUIP->Q_TITULOS : nullptr;
    // Same current-row test as refrescar: no module, a closed query or no rows leaves nothing to
    // delete.
    if (!q || !q->isActive() || q->isEmpty())
        return;
    // decisionBorrarTitulo rules on the ISTITSEC flag. When it refuses a secondary title, the user
    // is told the title and its container, and nothing is deleted.
    if (decisionBorrarTitulo(esSi(valorActual(q, QStringLiteral("ISTITSEC")))) == DecisionBorrado::RechazoTitSec) {
        // The container and its first author are trimmed and joined. For example, " Cuentos " and
        // "Varios " give "Cuentos (Varios)".
        const QString contenedor = valorActual(q, QStringLiteral("NOMCONTE")).toString().trimmed() + QStringLiteral(" (")
                                   + valorActual(q, QStringLiteral("NOMAUTOR1")).toString().trimmed() + QStringLiteral(")");
        avisoElemento(this, TipoElemento::Libros, Situacion::TitSec, valorActual(q, QStringLiteral("NOMTIT")).toString(), 0,
                      contenedor);
        return;
    }
    // The deletion window: a single title, or a container with its titles.
    if (const auto f = acciones.value(QStringLiteral("borrarTitulo")))
        f();
}

} // namespace tomeo
