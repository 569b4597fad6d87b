#pragma once
// Look-ups the windows need from the catalogue, so that no window writes SQL:
// the names of a reference list and one numbered row. Each runs one statement
// inside the operation already running, or in a short read transaction of its own.
#include "catalogue_db/TiposElemento.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <utility>

namespace tomeo {

class Connection;

// The names of a kind's list in the order of the names, trimmed, empty ones left
// out; each with its key. Languages and countries show the name in the interface
// language `idioma` and are keyed by the Castilian name, which finds the same row
// whatever language is on show; the other lists are keyed by the name itself.
QList<std::pair<QString, QString>> nombresDeLista(Connection &c, TipoElemento tipo, int idioma);

// The row of a numbered kind (titles, subjects ... editorials) whose number is
// `numero`, column name to value; only `columnas` when given, else every column.
// Empty when no row has that number. A kind without numbers is a caller's mistake
// (std::invalid_argument); a failed read throws DatabaseError.
QVariantMap filaPorNumero(Connection &c, TipoElemento tipo, int numero, const QStringList &columnas = {});

// One text of the one-row table AUXGEN (the backup window's folders and
// dates ...), trimmed; empty when the row has none. `columna` must be one of
// its columns (std::invalid_argument otherwise).
QString textoAuxgen(Connection &c, const char *columna);

} // namespace tomeo
