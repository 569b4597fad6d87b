/*
 * Keeps the catalogue's list datasets in step with the order, filter, show and search choices the
 * windows make, and opens them from ListSql's texts. Every rebuild goes through applyText, which
 * closes a dataset, replaces its lines and binds its parameters. A print twin gets the same text
 * but is reopened only if it was open. At start-up most lists only take their text (text-only
 * mode, openUnread) and are marked pending; asegurarElemento and asegurarLibreria read them in
 * full when first needed. Books and notebook lists are always read in full.
 */
#include "catalogue_db/ListasEntorno.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"

namespace tomeo {

namespace {
void applyText(Dataset &ds, const QStringList &lines, const QHash<QString, QVariant> &params)
{
    // Closed before its lines change, so the dataset is never left open while its SQL is replaced.
    ds.close();
    ds.clearSql();
    for (const QString &line : lines)
        ds.addSql(line);
    // Parameters are bound after the whole text is set; an empty map binds none.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        ds.setParam(it.key(), it.value());
}

bool esLineaOrden(const QString &line)
{
    // Case-insensitive and after trimming, so "  order by NOMTIT" also counts as an order line.
    return line.trimmed().startsWith(QLatin1String("Order By"), Qt::CaseInsensitive);
}
} // namespace

void rebuildList(Dataset &q, Dataset *printTwin, const QStringList &lines, const QHash<QString, QVariant> &params)
{
    applyText(q, lines, params);
    q.open();
    if (printTwin) {
        // Checked before applyText closes the twin. A twin that was not open stays closed but
        // carries the new text.
        const bool wasOpen = printTwin->isActive();
        applyText(*printTwin, lines, params);
        if (wasOpen)
            printTwin->open();
    }
}

namespace {
// Copied into each ListasEntorno when it is built, so a later setFilasListaLarga does not reach an
// existing one.
int g_filasListaLarga = 1024;
} // namespace

void ListasEntorno::setFilasListaLarga(int filas) { g_filasListaLarga = filas; }

ListasEntorno::ListasEntorno(Catalogue &cat, QObject *parent) : QObject(parent), m_cat(cat)
{
    // Long lists open from their count and first page; the rest of their keys
    // arrives while the window is already in use.
    const int kListaLarga = m_filasListaLarga = g_filasListaLarga;
    m_cat.DM_TitAnd_PUIP->Q_TITULOS->setBackgroundKeys(kListaLarga);
    m_cat.DM_TitAnd_PUIP->Q_ANTOLOGIAS->setBackgroundKeys(kListaLarga);
    for (ElementKind k : {ElementKind::Tema, ElementKind::Coleccion, ElementKind::Clasificacion, ElementKind::Grupo,
                          ElementKind::Autor, ElementKind::Editorial}) {
        elemento(k).query->setBackgroundKeys(kListaLarga);
        elemento(k).titles->setBackgroundKeys(kListaLarga);
    }
}

ElementDatasets &ListasEntorno::elemento(ElementKind k)
{
    switch (k) {
    case ElementKind::Autor: return m_cat.DMTomeo->Aut;
    case ElementKind::Editorial: return m_cat.DMTomeo->Edi;
    // Authors and editorials live in DMTomeo; the other four kinds come from DMTemColCla.
    default: return m_cat.DMTemColCla->of(k);
    }
}

void ListasEntorno::cargarTodas()
{
    // After cargarInicio every element and library list is pending, so each asegurar call here
    // reads its list in full. The anthologies, opened text-only at start, are rebuilt again
    // outside text-only mode.
    cargarInicio();
    for (ElementKind k : {ElementKind::Tema, ElementKind::Coleccion, ElementKind::Clasificacion, ElementKind::Grupo,
                          ElementKind::Autor, ElementKind::Editorial})
        asegurarElemento(k);
    reconstruirAntologias();
    asegurarLibreria();
}

void ListasEntorno::cargarInicio()
{
    // Books are read in full at once; everything in the lambda only takes its text.
    reconstruirLibros(false);
    soloTexto([this] {
        for (ElementKind k : {ElementKind::Tema, ElementKind::Coleccion, ElementKind::Clasificacion, ElementKind::Grupo,
                              ElementKind::Autor, ElementKind::Editorial})
            reconstruirElemento(k);
        reconstruirAntologias();
        reconstruirProcedencias();
        reconstruirUbicaciones();
        reconstruirIdiomas();
        reconstruirPaises();
    });
    // Set after the text-only pass, because reconstruirElemento clears the pending flag only
    // outside that mode.
    m_elementoEnEspera.fill(true);
    m_libreriaEnEspera = true;
}

void ListasEntorno::asegurarElemento(ElementKind k)
{
    // Outside text-only mode reconstruirElemento clears the flag, so a second call does nothing.
    if (m_elementoEnEspera[idx(k)])
        reconstruirElemento(k);
}

void ListasEntorno::asegurarLibreria()
{
    if (!m_libreriaEnEspera)
        return;
    reconstruirProcedencias();
    reconstruirUbicaciones();
    reconstruirIdiomas();
    reconstruirPaises();
    // Cleared only after all four lists are rebuilt; if one throws, the next call tries all four
    // again.
    m_libreriaEnEspera = false;
}

void ListasEntorno::abrirLista(Dataset &q, Dataset *printTwin, const QStringList &lines, const QHash<QString, QVariant> &params)
{
    if (!m_soloTexto) {
        rebuildList(q, printTwin, lines, params);
        return;
    }
    applyText(q, lines, params);
    // The same sequence as rebuildList, with openUnread in place of open.
    q.openUnread();
    if (printTwin) {
        const bool wasOpen = printTwin->isActive();
        applyText(*printTwin, lines, params);
        if (wasOpen)
            printTwin->openUnread();
    }
}

void ListasEntorno::soloTexto(const std::function<void()> &f)
{
    // The previous value is restored both on return and on an exception, so a nested call leaves
    // an outer text-only pass in force.
    const bool antes = std::exchange(m_soloTexto, true);
    try {
        f();
    } catch (...) {
        m_soloTexto = antes;
        throw;
    }
    m_soloTexto = antes;
}

// --- Books ---

QStringList ListasEntorno::sqlLibrosActual() const
{
    // A search replaces the text only under the general filter. Its own order lines were stripped
    // when it was set, and the order line chosen now is added here.
    if (m_filtro == FiltroLibros::General && m_busquedaActiva)
        return QStringList(m_busqueda) << lineaOrdenLibros(m_ordenLibros);
    return sqlLibros(m_filtro, m_ordenLibros);
}

void ListasEntorno::reconstruirLibros(bool mantenerTitulo)
{
    auto *dm = m_cat.DM_TitAnd_PUIP;
    Dataset &q = *dm->Q_TITULOS;
    QVariant numTit;
    // recNo() >= 0 means a row is current; its NUMTIT is kept so that row can be found again after
    // the reopen.
    if (mantenerTitulo && q.isActive() && q.recNo() >= 0)
        numTit = q.value(QStringLiteral("NUMTIT"));
    const bool busqueda = m_filtro == FiltroLibros::General && m_busquedaActiva;
    // A search is read whole in one query: opened from its count and first page
    // in the list's order, the engine would walk the whole table by that order
    // looking for the few rows a narrow search finds.
    q.setBackgroundKeys(busqueda ? -1 : m_filasListaLarga);
    rebuildList(q, dm->Q_TITULOSPRINT, sqlLibrosActual(), busqueda ? m_paramsBusqueda : QHash<QString, QVariant>{});
    // Skipped when no row was kept or the new list is empty.
    if (!numTit.isNull() && !q.isEmpty())
        q.locate(QStringLiteral("NUMTIT"), numTit);
    emit librosReconstruidos();
}

void ListasEntorno::setOrdenLibros(int orden)
{
    // An unset choice (-1) becomes 0, by number.
    m_ordenLibros = eleccionResuelta(orden);
    reconstruirLibros(true);
}

void ListasEntorno::setFiltroLibros(FiltroLibros filtro)
{
    // Choosing any filter ends the search.
    m_filtro = filtro;
    m_busquedaActiva = false;
    m_busqueda.clear();
    m_paramsBusqueda.clear();
    reconstruirLibros(true);
}

void ListasEntorno::setBusquedaLibros(const QStringList &lineas, const QHash<QString, QVariant> &params)
{
    m_filtro = FiltroLibros::General;
    m_busquedaActiva = true;
    m_busqueda = lineas;
    // Lines ending in "Order By NOMTIT" lose that line, and sqlLibrosActual later adds the order
    // currently chosen.
    while (!m_busqueda.isEmpty() && esLineaOrden(m_busqueda.last()))
        m_busqueda.removeLast();
    m_paramsBusqueda = params;
    // The current row is not looked for in the search's result.
    reconstruirLibros(false);
}

void ListasEntorno::reconstruirLibrosTrasEdicion()
{
    reconstruirLibros(true);
}

// --- Element environments ---

void ListasEntorno::setOrdenElemento(ElementKind k, int orden)
{
    // An unset choice becomes 0, by number.
    m_ordenElemento[idx(k)] = eleccionResuelta(orden);
    // A list nobody has seen yet only takes the new text.
    if (m_elementoEnEspera[idx(k)])
        soloTexto([&] { reconstruirElemento(k); });
    else
        reconstruirElemento(k);
}

void ListasEntorno::reconstruirElemento(ElementKind k)
{
    ElementDatasets &e = elemento(k);
    // Before the reading: its after-scroll hook already finds the list shown.
    if (!m_soloTexto)
        m_elementoEnEspera[idx(k)] = false;
    const BusquedaElemento &b = m_busquedaElemento[idx(k)];
    e.query->setBackgroundKeys(b.activa ? -1 : m_filasListaLarga); // a search is read whole, as the books' is
    // In text-only mode only the text changes; otherwise the list is read.
    abrirLista(*e.query, e.queryPrint, sqlElementoActual(k), b.activa ? b.params : QHash<QString, QVariant>{});
}

QStringList ListasEntorno::sqlElementoActual(ElementKind k) const
{
    const BusquedaElemento &b = m_busquedaElemento[idx(k)];
    if (b.activa)
        return QStringList(b.lineas) << lineaOrdenElemento(k, m_ordenElemento[idx(k)]);
    return sqlElemento(k, m_ordenElemento[idx(k)]);
}

void ListasEntorno::setBusquedaElemento(ElementKind k, const QStringList &lineas, const QHash<QString, QVariant> &params)
{
    BusquedaElemento &b = m_busquedaElemento[idx(k)];
    // A copy of the previous search, put back if the new one fails.
    const BusquedaElemento antes = b;
    b.activa = true;
    b.lineas = lineas;
    while (!b.lineas.isEmpty() && esLineaOrden(b.lineas.last()))
        b.lineas.removeLast();
    b.params = params;
    try {
        reconstruirElemento(k);
    } catch (...) {
        // The list keeps what it showed.
        b = antes;
        // A failure of this second rebuild is swallowed, so the error rethrown is the first one.
        try {
            reconstruirElemento(k);
        } catch (...) {
        }
        throw;
    }
}

void ListasEntorno::restaurarElemento(ElementKind k)
{
    // The kind's search goes back to a default-constructed state, and the list is rebuilt from it.
    m_busquedaElemento[idx(k)] = BusquedaElemento{};
    reconstruirElemento(k);
}

// --- Anthologies ---

void ListasEntorno::reconstruirAntologias()
{
    auto *dm = m_cat.DM_TitAnd_PUIP;
    abrirLista(*dm->Q_ANTOLOGIAS, dm->Q_ANTOLOGIASPRINT, sqlAntologias());
}

// --- Library environment ---

void ListasEntorno::setOrdenProcedencias(int orden)
{
    m_ordenProcedencias = eleccionResuelta(orden);
    reconstruirProcedencias();
}

void ListasEntorno::setOrdenUbicaciones(int orden)
{
    m_ordenUbicaciones = eleccionResuelta(orden);
    reconstruirUbicaciones();
}

void ListasEntorno::setOrdenIdiomas(int orden)
{
    m_ordenIdiomas = eleccionResuelta(orden);
    m_mostrarIdiomas = eleccionResuelta(m_mostrarIdiomas);
    reconstruirIdiomas();
}

void ListasEntorno::setMostrarIdiomas(int mostrar)
{
    m_mostrarIdiomas = eleccionResuelta(mostrar);
    // An order never chosen becomes 1 (by number of volumes) when the show choice is made, unlike
    // every other unset choice.
    m_ordenIdiomas = eleccionResuelta(m_ordenIdiomas, 1);
    reconstruirIdiomas();
}

void ListasEntorno::setOrdenPaises(int orden)
{
    m_ordenPaises = eleccionResuelta(orden);
    m_mostrarPaises = eleccionResuelta(m_mostrarPaises);
    reconstruirPaises();
}

void ListasEntorno::setMostrarPaises(int mostrar)
{
    m_mostrarPaises = eleccionResuelta(mostrar);
    m_ordenPaises = eleccionResuelta(m_ordenPaises);
    reconstruirPaises();
}

void ListasEntorno::reconstruirProcedencias()
{
    m_ordenProcedencias = eleccionResuelta(m_ordenProcedencias);
    abrirLista(*m_cat.DM_TitAnd_PUIP->Q_PROCEDENCIA, nullptr, sqlProcedencias(m_ordenProcedencias));
}

void ListasEntorno::reconstruirUbicaciones()
{
    m_ordenUbicaciones = eleccionResuelta(m_ordenUbicaciones);
    abrirLista(*m_cat.DM_TitAnd_PUIP->Q_UBICACION, nullptr, sqlUbicaciones(m_ordenUbicaciones));
}

void ListasEntorno::reconstruirIdiomas()
{
    m_mostrarIdiomas = eleccionResuelta(m_mostrarIdiomas);
    // The same default of 1 applies when rebuilding, as at start-up.
    m_ordenIdiomas = eleccionResuelta(m_ordenIdiomas, 1);
    abrirLista(*m_cat.DM_TitAnd_PUIP->Q_IDIOMAS, nullptr, sqlIdiomas(m_mostrarIdiomas, m_ordenIdiomas, idiomaActual()));
}

void ListasEntorno::reconstruirPaises()
{
    m_mostrarPaises = eleccionResuelta(m_mostrarPaises);
    m_ordenPaises = eleccionResuelta(m_ordenPaises);
    abrirLista(*m_cat.DM_TitAnd_PUIP->Q_PAISES, nullptr, sqlPaises(m_mostrarPaises, m_ordenPaises, idiomaActual()));
}

void ListasEntorno::trasCambioDeIdioma()
{
    auto listas = [this] {
        reconstruirIdiomas();
        reconstruirPaises();
    };
    // Language and country names sort by the interface language, so both lists are rebuilt. While
    // the library lists are pending, they only take the new text.
    if (m_libreriaEnEspera)
        soloTexto(listas);
    else
        listas();
}

// --- Notebook ---

void ListasEntorno::setOrdenAgenda(ListaAgenda l, int orden)
{
    // The enum's value indexes the stored order.
    m_ordenAgenda[static_cast<int>(l)] = eleccionResuelta(orden);
    reconstruirAgenda(l);
}

void ListasEntorno::reconstruirAgenda(ListaAgenda l)
{
    auto *dm = m_cat.DMAgenda;
    Dataset *q = nullptr;
    switch (l) {
    case ListaAgenda::Libros: q = dm->Q_LIBAGENDA; break;
    case ListaAgenda::Autores: q = dm->Q_AUTAGENDA; break;
    case ListaAgenda::Temas: q = dm->Q_TEMAGENDA; break;
    case ListaAgenda::Personal: q = dm->Q_PERAGENDA; break;
    }
    // Goes through rebuildList rather than abrirLista, so notebook lists are read in full even
    // during a text-only pass.
    rebuildList(*q, nullptr, sqlAgenda(l, m_ordenAgenda[static_cast<int>(l)]));
}

} // namespace tomeo
