#pragma once
// Export in the layout of Goodreads' "library export" CSV, the file other
// reading services take in: the same 24 columns, a header line, UTF-8.
#include "exchange/Registro.h"

namespace tomeo {

// 0 masterpiece → 5 stars, 1 → 4, 2 and 3 → 3, 4 → 2, 5 and 6 → 1, none or
// 7 (indifferent) → 0: the inverse of the import's star-to-grade rule, the
// grades between two stars taken to the nearer one.
int estrellasDeCalificacion(int calificacion);

// Throws std::runtime_error when the device refuses the writing.
void escribirGoodreads(QIODevice &salida, const QList<LibroImportado> &libros);

} // namespace tomeo
