#pragma once
// Looking back at the catalogue: the deletion history (one table per kind of
// deleted row, each with its counter in LIBGEN) and the last contact of a book
// or an element (the last action written into its row, and the previous value
// of each of its data kept in the row's ANT columns).
//
// The deleting operations write the history; the modifying and assigning ones
// write the ANT and last-action columns. Here they are only read, and a history
// list is cleared.
//
// The texts of these tables are the Castilian originals; the windows translate
// them (contexts tomeo::TF_Borrados and tomeo::TF_LastCont).
#include "catalogue_db/TiposElemento.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>

namespace tomeo {

class Catalogue;
class Dataset;

// The thirteen history lists, in the order the window offers them.
enum class Historial : int {
    Libros,
    Parrafos,
    Temas,
    Colecciones,
    Clasificaciones,
    Grupos,
    Autores,
    Bibliografia,
    Editoriales,
    Procedencias,
    Ubicaciones,
    Idiomas,
    Paises,
};
inline constexpr int kNumHistoriales = 13;

// A value of the current history row shown beside the grid.
struct DetalleHistorial
{
    const char *etiqueta = nullptr; // null: no more details
    const char *columna = nullptr;
};

struct DescriptorHistorial
{
    Historial historial;
    const char *abrev;         // names the window's controls: sBtnCleanLib, DBGrid_Lib ...
    const char *tabla;         // LIBBORRADOS ...
    const char *columnaNombre; // NOMTITULO ...; languages and countries: the base of the per-language columns
    bool multilingue;          // IDIBORRADOS, PAIBORRADOS: NOMIDI<L>, NOMPAI<L>
    bool conAlta;              // the grid shows the deleted row's F_ALTA
    bool femenino;             // "eliminadas", " Borrada"
    const char *contador;      // LIBGEN's count of the list's rows
    std::array<DetalleHistorial, 3> detalle;
    const char *enlace;        // the link label: "Libros"
    const char *tituloNombre;  // heading of the name column: " Título"
    const char *cabecera;      // the panel heading, before the count: "Relación de libros eliminados de Tomeo ("
    const char *limpiar;       // the clear button: "Limpiar libros borrados"
    const char *pregunta;      // the clearing question
};

inline constexpr std::array<DescriptorHistorial, kNumHistoriales> kHistoriales = {{
    {Historial::Libros, "Lib", "LIBBORRADOS", "NOMTITULO", false, true, false, "N_NUMTITBORRADOS",
     {{{QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Autor/es"), "AUTORS"},
       {QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Editorial"), "EDITORIAL"},
       {}}},
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Libros"), QT_TRANSLATE_NOOP("tomeo::TF_Borrados", " Título"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Relación de libros eliminados de Tomeo ("),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Limpiar libros borrados"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "¿Seguro que desea limpiar la lista de libros borrados?")},
    {Historial::Parrafos, "Par", "PARBORRADOS", "DESCRIPCION", false, false, false, "N_NUMPARBORRADOS",
     {{{QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Título del libro"), "NOMTITULO"},
       {QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Párrafo insertado el:"), "F_ALTA"},
       {QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Página"), "PAGINA"}}},
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Párrafos"), QT_TRANSLATE_NOOP("tomeo::TF_Borrados", " Descripción"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Relación de párrafos eliminados de Tomeo ("),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Limpiar párrafos borrados"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "¿Seguro que desea limpiar la lista de párrafos borrados?")},
    {Historial::Temas, "Tem", "TEMBORRADOS", "NOMTEMA", false, true, false, "N_NUMTEMBORRADOS", {},
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Temas"), QT_TRANSLATE_NOOP("tomeo::TF_Borrados", " Tema"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Relación de temas eliminados de Tomeo ("),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Limpiar temas borrados"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "¿Seguro que desea limpiar la lista de temas borrados?")},
    {Historial::Colecciones, "Col", "COLBORRADOS", "NOMCOL", false, true, true, "N_NUMCOLBORRADOS", {},
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Colecciones"), QT_TRANSLATE_NOOP("tomeo::TF_Borrados", " Colección"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Relación de colecciones eliminadas de Tomeo ("),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Limpiar colecciones borradas"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "¿Seguro que desea limpiar la lista de colecciones borradas?")},
    {Historial::Clasificaciones, "Cla", "CLABORRADOS", "NOMCLA", false, true, true, "N_NUMCLABORRADOS", {},
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Clasificaciones"), QT_TRANSLATE_NOOP("tomeo::TF_Borrados", " Clasificación"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Relación de clasificaciones eliminadas de Tomeo ("),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Limpiar clasificaciones borradas"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "¿Seguro que desea limpiar la lista de clasificaciones borradas?")},
    {Historial::Grupos, "Gru", "GRUBORRADOS", "NOMGRU", false, true, false, "N_NUMGRUBORRADOS", {},
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Grupos"), QT_TRANSLATE_NOOP("tomeo::TF_Borrados", " Grupo"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Relación de grupos eliminados de Tomeo ("),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Limpiar grupos borrados"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "¿Seguro que desea limpiar la lista de grupos borrados?")},
    {Historial::Autores, "Aut", "AUTBORRADOS", "NOMAUT", false, true, false, "N_NUMAUTBORRADOS", {},
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Autores"), QT_TRANSLATE_NOOP("tomeo::TF_Borrados", " Autor"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Relación de autores eliminados de Tomeo ("),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Limpiar autores borrados"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "¿Seguro que desea limpiar la lista de autores borrados?")},
    {Historial::Bibliografia, "Bio", "BIOBORRADOS", "NOMTITAUT", false, false, false, "N_NUMBIOBORRADOS", {},
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Bibliografía"), QT_TRANSLATE_NOOP("tomeo::TF_Borrados", " Título/Autor"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Relación de títulos en bibliografía de autor eliminados de Tomeo ("),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Limpiar títulos borrados"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "¿Seguro que desea limpiar la lista de títulos en bibliografía de autor borrados?")},
    {Historial::Editoriales, "Edi", "EDIBORRADOS", "NOMEDI", false, true, true, "N_NUMEDIBORRADOS", {},
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Editoriales"), QT_TRANSLATE_NOOP("tomeo::TF_Borrados", " Editorial"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Relación de editoriales eliminadas de Tomeo ("),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Limpiar editoriales borradas"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "¿Seguro que desea limpiar la lista de editoriales borradas?")},
    {Historial::Procedencias, "Pro", "PROBORRADOS", "NOMPRO", false, false, true, "N_NUMPROBORRADOS", {},
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Procedencias"), QT_TRANSLATE_NOOP("tomeo::TF_Borrados", " Procedencia"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Relación de procedencias eliminadas de Tomeo ("),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Limpiar procedencias borradas"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "¿Seguro que desea limpiar la lista de procedencias borradas?")},
    {Historial::Ubicaciones, "Ubi", "UBIBORRADOS", "NOMUBI", false, false, true, "N_NUMUBIBORRADOS", {},
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Ubicaciones"), QT_TRANSLATE_NOOP("tomeo::TF_Borrados", " Ubicación"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Relación de ubicaciones eliminadas de Tomeo ("),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Limpiar ubicaciones borradas"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "¿Seguro que desea limpiar la lista de ubicaciones borradas?")},
    {Historial::Idiomas, "Idi", "IDIBORRADOS", "NOMIDI", true, false, false, "N_NUMIDIBORRADOS", {},
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Idiomas"), QT_TRANSLATE_NOOP("tomeo::TF_Borrados", " Idioma"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Relación de idiomas eliminados de Tomeo ("),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Limpiar idiomas borrados"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "¿Seguro que desea limpiar la lista de idiomas borrados?")},
    {Historial::Paises, "Pai", "PAIBORRADOS", "NOMPAI", true, false, false, "N_NUMPAIBORRADOS", {},
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Países"), QT_TRANSLATE_NOOP("tomeo::TF_Borrados", " País"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Relación de países eliminados de Tomeo ("),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "Limpiar países borrados"),
     QT_TRANSLATE_NOOP("tomeo::TF_Borrados", "¿Seguro que desea limpiar la lista de países borrados?")},
}};

consteval bool historialesEnOrden()
{
    for (std::size_t i = 0; i < kHistoriales.size(); ++i)
        if (static_cast<std::size_t>(kHistoriales[i].historial) != i)
            return false;
    return true;
}
static_assert(historialesEnOrden(), "kHistoriales must be in the order of Historial");

constexpr const DescriptorHistorial &descriptorHistorial(Historial h)
{
    return kHistoriales[static_cast<std::size_t>(h)];
}

// The column shown as a row's name in the interface language `idioma`.
QString columnaNombreHistorial(Historial h, int idioma);

// The list's counter as LIBGEN holds it (0 when there is none).
int contadorHistorial(Catalogue &cat, Historial h);

// The list, oldest deletion first, closed and read again; null when the data
// module of the history is not there.
Dataset *listaHistorial(Catalogue &cat, Historial h);

// Clears a list as one operation: every row of its table goes and its counter
// becomes 0, whatever it said before; sets the catalogue-changed flag.
// DatabaseError when the catalogue fails (then the list stays as it was).
void limpiarHistorial(Catalogue &cat, Historial h);

// ------------------------------------------------------------ last contact

// One value of the element, before the last change and now.
struct ValorContacto
{
    const char *etiqueta = nullptr; // Castilian caption (context tomeo::TF_LastCont)
    QString anterior, actual;       // as shown; empty when there is none
    bool cambiado = false;          // a previous value that differs from the present one
};

struct UltimoContacto
{
    int numero = 0;       // 0: the element is no longer in the catalogue
    QString nombre;       // NOMTIT, NOMTEMA ...
    QDate fecha;          // F_UCONT; invalid when none
    QString accion;       // LABELLASTCONT<L>
    QString descripcion;  // LASTCONT<L>
    QList<ValorContacto> valores;
};

// Books and the six element kinds have a last contact; the reference lists do not.
bool tieneUltimoContacto(TipoElemento t);

// The captions of a kind's values, in the order leerUltimoContacto gives them.
QList<const char *> etiquetasContacto(TipoElemento t);

// The last contact of the book or element numbered `numero`, its per-language
// values in the columns of the interface language `idioma` (CAS or ING).
// Titles: the present authors are every slot up to the first empty one, the
// previous ones the first six ANT slots; they count as changed when any slot
// differs from its ANT twin.
UltimoContacto leerUltimoContacto(Catalogue &cat, TipoElemento t, int numero, int idioma);

} // namespace tomeo
