#pragma once

namespace tomeo {

// What the books toolbar needs to know to enable its buttons: the LIBGEN
// counts, the active filter or search and the current book of the list.
struct EstadoLibros
{
    int volumenes = 0;     // LIBGEN.N_VOLUMENES
    int contenedores = 0;  // LIBGEN.N_CONTENEDOR
    int leidos = 0;        // LIBGEN.N_LIBROSLEIDOS
    int noLeidos = 0;      // LIBGEN.N_LIBROSNOLEIDOS
    int conParrafos = 0;   // LIBGEN.N_TITULOSWITHPAR
    int conNotas = 0;      // LIBGEN.N_LIBROSWITHNOTAS
    int conCalificacion = 0; // LIBGEN.N_LIBROSWITHCALIF
    bool filtroActivo = false;   // one of the four book filters
    bool busquedaActiva = false; // an advanced search of books
    // The current book of the list.
    bool hayLibro = false;
    bool esContenedor = false; // ISCONTE = "Si" or NUMSUBTIT > 0
    bool esTitSec = false;     // ISTITSEC = "Si"
    bool hasTem = false, hasCol = false, hasCla = false, hasGru = false;
    // Totals of the four classifying kinds.
    int temas = 0, colecciones = 0, clasificaciones = 0, grupos = 0;
};

struct HabLibros
{
    // Toolbar buttons.
    bool buscar = false, buscarIsbn = false, busAva = false, nuevo = false;
    bool asgTem = false, asgCol = false, asgCla = false, asgGru = false;
    bool segui = false, modif = false, imprimir = false, verPar = false, verAnt = false;
    bool ultimoCont = false, datosCompletos = false, eliminar = false;
    // Controls of the books panel that follow the same counts.
    bool orden = false; // order choice
    bool filtroLeidos = false, filtroNoLeidos = false, filtroConParrafos = false, filtroConNotas = false;
    bool irAutor = false;
    bool ordenCalificacion = false; // rating order of the library page
};

HabLibros habilitacionLibros(const EstadoLibros &e);

// An element environment (subjects, collections, classifications, groups,
// authors, editorials).
struct EstadoElemento
{
    int total = 0;              // N_TEMAS, N_COLECCIONES ...
    bool busquedaActiva = false; // an advanced search of the kind
    int encontrados = 0;        // rows found by that search
};

struct HabElemento
{
    bool buscar = false, nuevo = false, busAva = false, modif = false, imprimir = false;
    bool editarNotas = false, ultimoCont = false, eliminar = false;
    bool extras = false; // bibliography and complete data (authors, editorials)
    bool orden = false;  // order choice of the panel
    bool irA = false, quitar = false; // go-to and remove-title buttons of the panel
};

HabElemento habilitacionElemento(const EstadoElemento &e);

// Deleting from a toolbar: a contained title goes only with its volume, and an
// element that still has titles stays.
enum class DecisionBorrado { Abrir, RechazoTitSec, RechazoConTitulos };
DecisionBorrado decisionBorrarTitulo(bool esTitSec);
DecisionBorrado decisionBorrarElemento(int numeroTotTit);

} // namespace tomeo
