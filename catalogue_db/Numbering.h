#pragma once
#include "catalogue_db/TiposElemento.h"

#include <QString>

namespace tomeo {

class Dataset;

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

// The numbering columns of a numbered kind (titles, subjects ... editorials).
const KindInfo &kindInfo(TipoElemento k);

// The number a new row of the kind receives: the smallest freed number, whose
// row is deleted at once, or else the last-number counter plus one. `summary` is
// the kind's one-row summary dataset, `freed` its freed-number dataset (ascending).
int takeNumber(TipoElemento k, Dataset &summary, Dataset &freed);

// The volume number of a new title: one more than the number of volumes, unless
// a volume still present already uses that number (after deletions the count of
// volumes can fall below numbers in use); then the next number nobody uses.
int nextVolumeNumber(Dataset &libgen);

} // namespace tomeo
