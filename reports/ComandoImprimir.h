#pragma once
// The listings printed from the command line (tomeo-cli print-books,
// print-statistics).
#include <QStringList>

class QTextStream;

namespace tomeo {

// `tomeo-cli print-books PATH --pdf OUT [--order N] [--lang es|en]`, given the
// whole argument list: the general list of books into a PDF, as the program
// prints it. Returns the exit code (0 written; 1 the PDF cannot be written, and
// no file is left; 2 the catalogue cannot be read), or -1 when the arguments
// are wrong. Needs a QGuiApplication (fonts).
int comandoImprimirLibros(const QStringList &args, QTextStream &out, QTextStream &err);

// `tomeo-cli print-statistics PATH --pdf OUT [--lang es|en]`: the four
// statistics reports, one after the other, into one PDF. Exit codes as above.
int comandoImprimirEstadisticas(const QStringList &args, QTextStream &out, QTextStream &err);

// `tomeo-cli print-list PATH KIND --pdf OUT [--order N] [--lang es|en]` (the
// whole list of a kind: subjects, collections, classifications, groups,
// authors or editorials), `print-element PATH KIND NUMBER --pdf OUT`,
// `print-bibliography PATH AUTHOR --pdf OUT` and `print-paragraphs PATH TITLE
// --pdf OUT` (by number). Exit codes as above.
int comandoImprimirOtros(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace tomeo
