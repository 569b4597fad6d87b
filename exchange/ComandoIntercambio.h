#pragma once
// Import and export from the command line (tomeo-cli import, export).
#include <QStringList>

class QTextStream;

namespace tomeo {

// `tomeo-cli import PATH FILE [--format csv|goodreads|librarything|tellico]
// [--dry-run] [--with-duplicates]`, given the whole argument list. Prints the
// preview (books, new names, refused rows, warnings, duplicates), then imports
// unless --dry-run. Returns 0 imported (or previewed); 1 the file cannot be
// read or the import failed (nothing of it stays); 2 the catalogue cannot be
// opened; -1 when the arguments are wrong.
int comandoImportar(const QStringList &args, QTextStream &out, QTextStream &err);

// `tomeo-cli export PATH OUT --format csv|bibtex`: 0 written; 1 OUT cannot be
// written (no file is left); 2 the catalogue cannot be opened; -1 wrong arguments.
int comandoExportar(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace tomeo
