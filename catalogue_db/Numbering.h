#pragma once
#include "catalogue_db/TiposElemento.h"

#include <QString>

namespace tomeo {

class Dataset;

// The kinds of rows that receive a number of their own.
enum class Kind { Titulo, Tema, Coleccion, Clasificacion, Grupo, Autor, Editorial };

struct KindInfo
{
    QString table;         // TITULOS
    QString numberColumn;  // NUMTIT
    QString nameColumn;    // NOMTIT
    QString summaryTable;  // LIBGEN
    QString lastCounter;   // N_NUMLASTTIT
    QString totalCounter;  // N_TITULOS
    QString freedTable;    // ASIGNNUMTITBORRADOS
    QString freedColumn;   // NUMTITBORRADO
};

const KindInfo &kindInfo(Kind k);

// The numbered kinds in the table of element kinds.
constexpr TipoElemento tipoDe(Kind k)
{
    switch (k) {
    case Kind::Titulo: return TipoElemento::Libros;
    case Kind::Tema: return TipoElemento::Temas;
    case Kind::Coleccion: return TipoElemento::Colecciones;
    case Kind::Clasificacion: return TipoElemento::Clasificaciones;
    case Kind::Grupo: return TipoElemento::Grupos;
    case Kind::Autor: return TipoElemento::Autores;
    case Kind::Editorial: return TipoElemento::Editoriales;
    }
    return TipoElemento::Libros;
}

// The number a new row of the kind receives: the smallest freed number, whose
// row is deleted at once, or else the last-number counter plus one. `summary` is
// the kind's one-row summary dataset, `freed` its freed-number dataset (ascending).
int takeNumber(Kind k, Dataset &summary, Dataset &freed);

// The volume number of a new title: one more than the number of volumes, unless
// a volume still present already uses that number (after deletions the count of
// volumes can fall below numbers in use); then the next number nobody uses.
int nextVolumeNumber(Dataset &libgen);

} // namespace tomeo
