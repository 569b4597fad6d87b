#pragma once
// Export to BibTeX or BibLaTeX: one @book entry per book (a volume's contained
// titles go in its note), authors joined by "and", the characters TeX treats
// as commands escaped, the capitals of a title after its first letter kept in
// braces ({T}he {A}rt of {C}omputer {P}rogramming): the conventions bibtex,
// biber, JabRef and Tellico read. The page count is "pages" for BibTeX (what
// its styles and most readers know) and "pagetotal" for BibLaTeX. Written in
// UTF-8 (biber and bibtex8 read it as it is).
#include "exchange/Registro.h"

namespace tomeo {

// A text with TeX's special characters escaped.
QString escaparBibtex(const QString &texto);

// The citation key of a book: first author's first word, year, and a letter
// when the same key came before ("borges1944", "borges1944b").
void escribirBibtex(QIODevice &salida, const QList<LibroImportado> &libros, bool biblatex = false);

// A title's value: escaped, each run of capitals after the first character in
// braces so that a style's change of case leaves it.
QString tituloBibtex(const QString &titulo);

} // namespace tomeo
