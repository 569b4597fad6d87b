#pragma once
#include <QString>

namespace tomeo::bench {

// Creates a new catalogue file at `path` and fills it with a realistic, made-up
// library of `titles` TITULOS rows: volumes with one title and containers with
// 2-6 contained titles, about 12,000 authors, 1,500 editorials, 300 subjects,
// 200 collections, 100 classifications, 50 groups, 40 languages, 60 countries,
// 20 origins and 30 locations, with every stored counter (element title counts,
// last numbers and totals of the summary rows) matching the rows written.
// The same `titles` always gives the same catalogue. Progress goes to stderr.
// Fails when the file already exists; a file left half-filled is removed.
bool generateCatalogue(const QString &path, int titles, QString *error);

} // namespace tomeo::bench
