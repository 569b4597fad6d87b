#pragma once
#include <QString>

namespace tomeo {

// Creates a new, empty catalogue file at `path` (a local file, or host:path on a
// Firebird server) holding every table, index and fixed row the program expects.
// Fails (returns false, with a message in `error`) when the file already exists.
bool createCatalogueFile(const QString &path, const QString &user, const QString &password,
                         QString *error);

// Marks the database in a local catalogue file read-only (or read-write again),
// as the engine's own tools do; nobody else may have it open meanwhile.
bool marcarSoloLectura(const QString &path, const QString &user, const QString &password, bool soloLectura,
                       QString *error);

// A catalogue named host:path lives on a server; anything else is a local file.
bool esCatalogoRemoto(const QString &path);

// Ends the program with `codigo` once every connection is closed, without
// unloading the engine's library: a backup or restore service that failed
// still winds down on a thread of the engine for a moment, and unloading the
// library under it kills the program with a signal. The catalogue is closed
// by then, so nothing of it is at stake; the standard streams are flushed.
[[noreturn]] void terminarPrograma(int codigo);

// The schema script, split into single statements (no trailing semicolons).
QStringList schemaStatements();

} // namespace tomeo
