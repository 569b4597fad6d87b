#pragma once
#include "catalogue_db/ListSql.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>

namespace tomeo {

class Catalogue;
class Dataset;
struct ElementDatasets;

// Gives a list a new text: closes it, clears its SQL, adds the lines, sets the
// parameters and opens it (which fires its after-scroll hook). The print twin, if
// any, gets the same text and parameters; it is reopened only when it was open,
// since print copies are opened when a report asks for them.
void rebuildList(Dataset &q, Dataset *printTwin, const QStringList &lines, const QHash<QString, QVariant> &params = {});

// The order, filter and show choices of the main window's environments and the
// rebuilding of their lists through the catalogue's data modules.
//
// The books list shows the general list, one filter, or the active advanced
// search; at most one of the last two is active. Changing an order rebuilds the
// list by what is active, in the new order.
class ListasEntorno : public QObject
{
    Q_OBJECT
public:
    explicit ListasEntorno(Catalogue &cat, QObject *parent = nullptr);

    // Start values read from the settings; they do not rebuild anything.
    void iniciarOrdenLibros(int orden) { m_ordenLibros = eleccionResuelta(orden); }
    void iniciarOrdenElemento(ElementKind k, int orden) { m_ordenElemento[idx(k)] = eleccionResuelta(orden); }
    void iniciarOrdenAgenda(ListaAgenda l, int orden) { m_ordenAgenda[static_cast<int>(l)] = eleccionResuelta(orden); }

    // Loads the books list and every other environment list.
    void cargarTodas();
    // The main window's first show: the books list is read now; every other list
    // takes its final text without reading anything and waits: an element list
    // until asegurarElemento, the library's lists until asegurarLibreria, the
    // anthologies until their window rebuilds them. A list rebuilt meanwhile
    // (an order, an edition) is read then and waits no more.
    void cargarInicio();
    bool elementoEnEspera(ElementKind k) const { return m_elementoEnEspera[idx(k)]; }
    void asegurarElemento(ElementKind k);
    bool libreriaEnEspera() const { return m_libreriaEnEspera; }
    void asegurarLibreria();
    // For tests: lists of this many rows or more open from their count and first
    // page (1,024 by default); lists made afterwards take it.
    static void setFilasListaLarga(int filas);

    // --- Books ---
    int ordenLibros() const { return m_ordenLibros; }
    FiltroLibros filtroLibros() const { return m_filtro; }
    bool busquedaActiva() const { return m_busquedaActiva; }
    // General list, no filter and no search.
    bool listaGeneral() const { return m_filtro == FiltroLibros::General && !m_busquedaActiva; }
    QStringList lineasBusqueda() const { return m_busqueda; }
    QHash<QString, QVariant> parametrosBusqueda() const { return m_paramsBusqueda; }

    // New order: the list is rebuilt by what is active and kept on its title.
    void setOrdenLibros(int orden);
    // A filter replaces any active search; General restores the general list.
    // The list is kept on its title when that title is still in it.
    void setFiltroLibros(FiltroLibros filtro);
    // Runs an advanced search and keeps it active until the general list is
    // restored. `lineas` are the search's lines without the order line (a final
    // "Order By ..." line is dropped): the list's order line is added each time
    // the search is run, so an order change keeps the search.
    void setBusquedaLibros(const QStringList &lineas, const QHash<QString, QVariant> &params);
    // Drops the filter or search and rebuilds the general list on the same title.
    void restaurarListaLibros() { setFiltroLibros(FiltroLibros::General); }
    // The text the books list is built from now (filter, search or general).
    QStringList sqlLibrosActual() const;
    // After an editing window closes: by the active filter, else by the active
    // search (rerun with its criterion), else the general list; on the same title.
    void reconstruirLibrosTrasEdicion();

    // --- Element environments ---
    int ordenElemento(ElementKind k) const { return m_ordenElemento[idx(k)]; }
    void setOrdenElemento(ElementKind k, int orden);
    // After an element is added, modified or deleted: its list in its current
    // order, or its active search run again.
    void reconstruirElemento(ElementKind k);
    // An element list shows its general list or an advanced search, kept as the
    // books search is (the order line is the list's own, so an order change keeps
    // the search) until restaurarElemento gives back the general list.
    bool busquedaElementoActiva(ElementKind k) const { return m_busquedaElemento[idx(k)].activa; }
    void setBusquedaElemento(ElementKind k, const QStringList &lineas, const QHash<QString, QVariant> &params);
    void restaurarElemento(ElementKind k);
    QStringList sqlElementoActual(ElementKind k) const;

    // --- Anthologies ---
    void reconstruirAntologias();

    // --- Library environment ---
    int ordenProcedencias() const { return m_ordenProcedencias; }
    int ordenUbicaciones() const { return m_ordenUbicaciones; }
    int ordenIdiomas() const { return m_ordenIdiomas; }
    int mostrarIdiomas() const { return m_mostrarIdiomas; }
    int ordenPaises() const { return m_ordenPaises; }
    int mostrarPaises() const { return m_mostrarPaises; }

    void setOrdenProcedencias(int orden);
    void setOrdenUbicaciones(int orden);
    void setOrdenIdiomas(int orden);  // an unset show becomes 0
    void setMostrarIdiomas(int mostrar); // an unset order becomes 1
    void setOrdenPaises(int orden);
    void setMostrarPaises(int mostrar);
    void reconstruirProcedencias();
    void reconstruirUbicaciones();
    void reconstruirIdiomas(); // in the interface language of the moment
    void reconstruirPaises();
    // After the interface language changes: the lists sorted by a name column.
    void trasCambioDeIdioma();

    // --- Notebook ---
    int ordenAgenda(ListaAgenda l) const { return m_ordenAgenda[static_cast<int>(l)]; }
    void setOrdenAgenda(ListaAgenda l, int orden);
    void reconstruirAgenda(ListaAgenda l);

signals:
    // The books list was rebuilt (its caption and toolbar follow the row count).
    void librosReconstruidos();

private:
    static int idx(ElementKind k) { return static_cast<int>(k); }
    ElementDatasets &elemento(ElementKind k);
    void reconstruirLibros(bool mantenerTitulo);
    // Rebuilds a list, or only gives it its text while m_soloTexto.
    void abrirLista(Dataset &q, Dataset *printTwin, const QStringList &lines, const QHash<QString, QVariant> &params = {});
    void soloTexto(const std::function<void()> &f);

    Catalogue &m_cat;
    int m_ordenLibros = 0;
    FiltroLibros m_filtro = FiltroLibros::General;
    bool m_busquedaActiva = false;
    QStringList m_busqueda;
    QHash<QString, QVariant> m_paramsBusqueda;
    std::array<int, 6> m_ordenElemento{0, 0, 0, 0, 0, 0};
    struct BusquedaElemento
    {
        bool activa = false;
        QStringList lineas;
        QHash<QString, QVariant> params;
    };
    std::array<BusquedaElemento, 6> m_busquedaElemento{};
    int m_filasListaLarga = 1024; // lists of this many rows open from their count and first page
    int m_ordenProcedencias = 1;
    int m_ordenUbicaciones = 1;
    int m_ordenIdiomas = 1;
    int m_mostrarIdiomas = 1;
    int m_ordenPaises = 0;
    int m_mostrarPaises = 0;
    std::array<int, 4> m_ordenAgenda{0, 0, 0, 0};
    std::array<bool, 6> m_elementoEnEspera{};
    bool m_libreriaEnEspera = false;
    bool m_soloTexto = false;
};

} // namespace tomeo
