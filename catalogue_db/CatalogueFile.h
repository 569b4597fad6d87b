#pragma once
#include <QString>

namespace tomeo {

// Creates a new, empty catalogue file at `path` (a local file, or host:path on a
// Firebird server) holding every table, index and fixed row the program expects.
// Fails (returns false, with a message in `error`) when the file already exists.
bool createCatalogueFile(const QString &path, const QString &user, const QString &password,
                         QString *error);

// The schema script, split into single statements (no trailing semicolons).
QStringList schemaStatements();

} // namespace tomeo
