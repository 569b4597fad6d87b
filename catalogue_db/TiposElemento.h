#pragma once
// One table describing every kind of element the catalogue keeps: where its rows
// live, how titles refer to it, its counters, its history table, the key of its
// refusal notices and its help topics. Windows and operations that serve several
// kinds (add, modify, delete, assign, search, print) read what differs from here
// instead of switching on the kind.
#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace tomeo {

enum class TipoElemento : int {
    Libros,
    Temas,
    Colecciones,
    Clasificaciones,
    Grupos,
    Autores,
    Editoriales,
    Idiomas,
    Paises,
    Procedencias,
    Ubicaciones,
};
inline constexpr int kNumTiposElemento = 11;

// The six kinds with an environment and a list of their own besides the books.
enum class ElementKind { Tema, Coleccion, Clasificacion, Grupo, Autor, Editorial };

// The situations of a refused element operation (the notice window's panels).
enum class Situacion { Repetido, Vacio, Borrado, TitSec };

struct DescriptorElemento
{
    TipoElemento tipo;
    const char *abrev;          // Lib, Tem, Col, Cla, Gru, Aut, Edi, Idi, Pai, Pro, Ubi
    const char *tabla;          // TITULOS, TEMAS ...
    const char *columnaNumero;  // NUMTIT, NUMTEMA ...; null when the rows have no number
    const char *columnaNombre;  // NOMTIT, NOMTEMA ...; multilingual lists: the base, suffixed per language
    bool multilingue;           // languages and countries: NOMIDIOMA<L>, NOMPAIS<L>
    const char *columnaTitulos; // the row's count of titles (NUMEROTOTTIT ...); null when none
    const char *enTitulo;       // TITULOS column naming the element (authors: NOMAUTOR1..15); null when none
    int columnasEnTitulo;       // 15 for authors, 1 otherwise, 0 when titles do not name it
    const char *flagTitulo;     // HASTEM, HASCOL, HASCLA, HASGRU; null otherwise
    const char *resumen;        // the one-row summary table: LIBGEN, TEMGEN ...; null when none
    const char *contadorTotal;  // N_TITULOS, N_TEMAS ...
    const char *contadorUltimo; // N_NUMLASTTIT ...; null when the kind is not numbered
    const char *tablaLibres;    // freed numbers: ASIGNNUMTITBORRADOS ...
    const char *columnaLibres;  // NUMTITBORRADO ...
    const char *historial;      // deletion history: LIBBORRADOS, TEMBORRADOS ...
    const char *claveAviso;     // kind key of the notice window: "Libros", "Temas" ...
    const char *parametroTitulos; // parameter of the titles-of-element list: "cTema" ...; null when none
    int entorno;                // index of its environment in the environment bar; -1 when it has none
    const char *ayudaCas, *ayudaIng; // help page of its environment (or of its list), without ".htm"
};

inline constexpr std::array<DescriptorElemento, kNumTiposElemento> kTiposElemento = {{
    {TipoElemento::Libros, "Lib", "TITULOS", "NUMTIT", "NOMTIT", false, nullptr, nullptr, 0, nullptr, "LIBGEN", "N_TITULOS",
     "N_NUMLASTTIT", "ASIGNNUMTITBORRADOS", "NUMTITBORRADO", "LIBBORRADOS", "Libros", nullptr, 0, "Libros", "Books"},
    {TipoElemento::Temas, "Tem", "TEMAS", "NUMTEMA", "NOMTEMA", false, "NUMEROTOTTIT", "TEMA", 1, "HASTEM", "TEMGEN", "N_TEMAS",
     "N_NUMLASTTEM", "ASIGNNUMTEMBORRADOS", "NUMTEMBORRADO", "TEMBORRADOS", "Temas", "cTema", 2, "Temas", "Subjects"},
    {TipoElemento::Colecciones, "Col", "COLECCIONES", "NUMCOL", "NOMCOL", false, "NUMEROTOTTIT", "COLECCION", 1, "HASCOL",
     "COLGEN", "N_COLECCIONES", "N_NUMLASTCOL", "ASIGNNUMCOLBORRADOS", "NUMCOLBORRADO", "COLBORRADOS", "Colecciones",
     "cColeccion", 3, "Colecciones", "Collections"},
    {TipoElemento::Clasificaciones, "Cla", "CLASIFICACIONES", "NUMCLA", "NOMCLA", false, "NUMEROTOTTIT", "CLASIFICACION", 1,
     "HASCLA", "CLAGEN", "N_CLASIFICACIONES", "N_NUMLASTCLA", "ASIGNNUMCLABORRADOS", "NUMCLABORRADO", "CLABORRADOS",
     "Clasificaciones", "cClasificacion", 4, "Clasificaciones", "Classificactions"},
    {TipoElemento::Grupos, "Gru", "GRU", "NUMGRU", "NOMGRU", false, "NUMEROTOTTIT", "GRUPO", 1, "HASGRU", "GRUGEN", "N_GRU",
     "N_NUMLASTGRU", "ASIGNNUMGRUBORRADOS", "NUMGRUBORRADO", "GRUBORRADOS", "Grupos", "cGrupo", 5, "Grupos", "Groups"},
    {TipoElemento::Autores, "Aut", "AUTORES", "NUMAUTOR", "NOMAUTOR", false, "NUMEROTOTTIT", "NOMAUTOR", 15, nullptr, "AUTGEN",
     "N_AUTORES", "N_NUMLASTAUT", "ASIGNNUMAUTBORRADOS", "NUMAUTBORRADO", "AUTBORRADOS", "Autores", "cAutor", 6,
     "Autores", "Authors"},
    {TipoElemento::Editoriales, "Edi", "EDITORIALES", "NUMEDITOR", "NOMEDITOR", false, "NUMEROTOTTIT", "EDITORIAL", 1, nullptr,
     "EDIGEN", "N_EDITORIALES", "N_NUMLASTEDI", "ASIGNNUMEDIBORRADOS", "NUMEDIBORRADO", "EDIBORRADOS", "Editoriales",
     "cEditorial", 7, "Editoriales", "Editorials"},
    {TipoElemento::Idiomas, "Idi", "IDIOMAS", nullptr, "NOMIDIOMA", true, "NUMTOTVOL", "NOMIDIOMA", 1, nullptr, "IDIGEN",
     nullptr, nullptr, nullptr, nullptr, "IDIBORRADOS", "Idiomas", nullptr, -1, "Control de Idiomas",
     "Control of languages"},
    {TipoElemento::Paises, "Pai", "PAISES", nullptr, "NOMPAIS", true, nullptr, nullptr, 0, nullptr, "PAISGEN", nullptr, nullptr,
     nullptr, nullptr, "PAIBORRADOS", "Paises", nullptr, -1, "Control de países", "Control of countries"},
    {TipoElemento::Procedencias, "Pro", "PROCEDLIB", nullptr, "PROCEDENCIA", false, "NUMLIBROS", "PROCEDENCIA", 1, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, "PROBORRADOS", "Procedencias", nullptr, -1, "Control de procedencias",
     "Control of origins"},
    {TipoElemento::Ubicaciones, "Ubi", "UBICLIB", nullptr, "UBICACION", false, "NUMLIBROS", "UBICACION", 1, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, "UBIBORRADOS", "Ubicaciones", nullptr, -1, "Control de ubicaciones",
     "Control of locations"},
}};

// The table is indexed by the enum: a row out of place does not compile.
consteval bool tablaEnOrden()
{
    for (std::size_t i = 0; i < kTiposElemento.size(); ++i)
        if (static_cast<std::size_t>(kTiposElemento[i].tipo) != i)
            return false;
    return true;
}
static_assert(tablaEnOrden(), "kTiposElemento must be in the order of TipoElemento");

constexpr const DescriptorElemento &descriptor(TipoElemento t) { return kTiposElemento[static_cast<std::size_t>(t)]; }

// The kind whose environment sits at `entorno` in the bar (books, subjects ... editorials);
// nothing for the library environment.
constexpr std::optional<TipoElemento> tipoDeEntorno(int entorno)
{
    for (const auto &d : kTiposElemento)
        if (d.entorno == entorno && entorno >= 0)
            return d.tipo;
    return std::nullopt;
}

// The key of the notice window ("R", "V", "D", "TitSec").
constexpr const char *claveSituacion(Situacion s)
{
    switch (s) {
    case Situacion::Repetido: return "R";
    case Situacion::Vacio: return "V";
    case Situacion::Borrado: return "D";
    case Situacion::TitSec: return "TitSec";
    }
    return "";
}

constexpr TipoElemento tipoDe(ElementKind k)
{
    switch (k) {
    case ElementKind::Tema: return TipoElemento::Temas;
    case ElementKind::Coleccion: return TipoElemento::Colecciones;
    case ElementKind::Clasificacion: return TipoElemento::Clasificaciones;
    case ElementKind::Grupo: return TipoElemento::Grupos;
    case ElementKind::Autor: return TipoElemento::Autores;
    case ElementKind::Editorial: return TipoElemento::Editoriales;
    }
    return TipoElemento::Temas;
}

constexpr std::optional<ElementKind> elementKindDe(TipoElemento t)
{
    switch (t) {
    case TipoElemento::Temas: return ElementKind::Tema;
    case TipoElemento::Colecciones: return ElementKind::Coleccion;
    case TipoElemento::Clasificaciones: return ElementKind::Clasificacion;
    case TipoElemento::Grupos: return ElementKind::Grupo;
    case TipoElemento::Autores: return ElementKind::Autor;
    case TipoElemento::Editoriales: return ElementKind::Editorial;
    default: return std::nullopt;
    }
}

constexpr const DescriptorElemento &descriptor(ElementKind k) { return descriptor(tipoDe(k)); }

// The TITULOS column naming a title's element of a kind (authors: the first slot).
QString columnaEnTitulo(TipoElemento t);

// Help page of the kind's environment in an interface language.
QString ayudaElemento(TipoElemento t, int idioma);

} // namespace tomeo
