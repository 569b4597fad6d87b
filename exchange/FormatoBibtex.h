#pragma once
// Export to BibTeX: one @book entry per book (a volume's contained titles go
// in its note), authors joined by "and", the characters TeX treats as commands
// escaped. Written in UTF-8 (biber and bibtex8 read it as it is).
#include "exchange/Registro.h"

namespace tomeo {

// A text with TeX's special characters escaped.
QString escaparBibtex(const QString &texto);

// The citation key of a book: first author's first word, year, and a letter
// when the same key came before ("borges1944", "borges1944b").
void escribirBibtex(QIODevice &salida, const QList<LibroImportado> &libros);

} // namespace tomeo
