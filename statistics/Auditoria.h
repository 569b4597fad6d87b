#pragma once
// Audit of the catalogue: every redundant value the editing operations keep in
// step (element and reference counters, the counts of the summary rows, the
// per-title counts and flags, record numbers and unique names) is recomputed
// from the rows and compared with what is stored, and the rules each row keeps
// are checked (one container per title and volume, container names only on
// contained titles, prices only on volumes, rating names only with a rating,
// languages and editorials of the lists, paragraphs of existing titles, no
// NULL counter or flag). Nothing is written.
//
// Only what the editing operations keep is checked: of the values the statistics
// recomputations derive, the cheapest and dearest volume and the per-row shares
// of languages, origins, locations and countries, which every operation leaves
// right; the others (summary percentages, most/fewest, read/unread ...) are left
// alone, since they may lag behind between two recomputations.
#include <QList>
#include <QString>

namespace tomeo {

class Connection;

// One broken invariant at one place.
struct Incumplimiento
{
    QString invariante; // the stored value that disagrees, as TABLE.COLUMN ("TEMAS.NUMEROTOTTIT")
    QString detalle;    // where: the row or the set of rows ("NUMTEMA 3 'Historia'")
    QString esperado;   // what the rows say it should hold
    QString guardado;   // what the catalogue holds
};

// Runs every check in one read transaction with set-based queries. An empty list
// means the catalogue is consistent. Throws DatabaseError when a read fails.
QList<Incumplimiento> auditarCatalogo(Connection &c);

// "invariant: detail: expected X, stored Y"
QString textoIncumplimiento(const Incumplimiento &i);

} // namespace tomeo
