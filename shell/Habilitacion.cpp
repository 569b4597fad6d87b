/*
 * Turns the counts and state of an environment into the set of toolbar and panel controls that are
 * enabled, and decides whether a delete may open. The functions read only their arguments.
 */
#include "shell/Habilitacion.h"

namespace tomeo {

HabLibros habilitacionLibros(const EstadoLibros &e)
{
    HabLibros h;
    h.nuevo = true;
    if (e.volumenes > 0) {
        h.buscar = h.buscarIsbn = h.segui = h.modif = h.imprimir = true;
        h.ultimoCont = h.verPar = h.eliminar = h.datosCompletos = true;
        h.orden = true;
        h.busAva = !e.busquedaActiva;
        h.irAutor = true;
        h.verAnt = e.contenedores > 0;
        h.filtroLeidos = e.leidos > 0;
        h.filtroNoLeidos = e.noLeidos > 0;
        h.filtroConParrafos = e.conParrafos > 0;
        h.filtroConNotas = e.conNotas > 0;
        h.ordenCalificacion = e.conCalificacion > 0;
        if (e.hayLibro) {
            // An assign button needs a current book, at least one element of that kind and no
            // assignment yet; subjects and classifications are refused to containers, and
            // collections and groups to contained titles.
            h.asgTem = e.temas > 0 && !e.esContenedor && !e.hasTem;
            h.asgCol = e.colecciones > 0 && !e.esTitSec && !e.hasCol;
            h.asgCla = e.clasificaciones > 0 && !e.esContenedor && !e.hasCla;
            h.asgGru = e.grupos > 0 && !e.esTitSec && !e.hasGru;
        }
        if (e.esContenedor)
            h.verPar = false;
    }
    // Example: 10 volumes under a filter keep search, print and order enabled but lose new, edit
    // and delete.
    if (e.filtroActivo || e.busquedaActiva) {
        h.nuevo = h.busAva = h.modif = h.verAnt = h.verPar = h.eliminar = false;
        h.asgTem = h.asgCol = h.asgCla = h.asgGru = false;
        // While a filter or a search shows, only the restore button brings the others back.
        h.filtroLeidos = h.filtroNoLeidos = h.filtroConParrafos = h.filtroConNotas = false;
    }
    return h;
}

HabElemento habilitacionElemento(const EstadoElemento &e)
{
    HabElemento h;
    const bool hay = e.total > 0;
    h.nuevo = true;
    h.buscar = h.busAva = h.modif = h.imprimir = h.editarNotas = h.ultimoCont = h.eliminar = hay;
    h.extras = h.orden = h.irA = h.quitar = hay;
    if (e.busquedaActiva) {
        if (e.encontrados <= 0)
            h = HabElemento{};
        else
            h.nuevo = h.busAva = h.modif = h.eliminar = false;
    }
    return h;
}

DecisionBorrado decisionBorrarTitulo(bool esTitSec)
{
    return esTitSec ? DecisionBorrado::RechazoTitSec : DecisionBorrado::Abrir;
}

DecisionBorrado decisionBorrarElemento(int numeroTotTit)
{
    // Any linked title, even a single one, refuses the delete.
    return numeroTotTit >= 1 ? DecisionBorrado::RechazoConTitulos : DecisionBorrado::Abrir;
}

} // namespace tomeo
