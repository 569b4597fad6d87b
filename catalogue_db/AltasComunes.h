#pragma once
// What every adding operation does the same way, whatever it adds: the width a
// name must fit, the name as it would be saved, the look-up of a repeated name
// in the whole table, the date of entry, the last-action texts and the small
// dataset steps an add is made of. Each runs inside the caller's operation.
#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

namespace tomeo {

class Catalogue;
class Connection;
class Dataset;

namespace altas {

using Columna = std::pair<const char *, const char *>; // table, column

// Every place a name of the kind is written: the new name must fit all of them,
// or a later rename, count or deletion by name would miss the cut copy.
int anchoMinimo(Catalogue &cat, std::initializer_list<Columna> columnas);

// The name as it would be saved: normalised and cut to the column, by whole
// characters as the engine counts them.
QString nombreGuardable(const QString &tecleado, int ancho);

// True when a row holds exactly `nombre` in one of the columns. The engine
// ignores trailing blanks when it compares, so the match is confirmed here;
// letter case and accents count.
bool existe(Connection &c, const QString &tabla, const QStringList &columnas, const QString &nombre);

// The dataset open, reread and on its first row.
Dataset &fila(Dataset *d);
// The dataset open (as it is when already open).
Dataset &abierto(Dataset *d);
// Rereads the datasets that are open.
void releer(std::initializer_list<Dataset *> ds);
void sumar(Dataset &d, const char *col, int n);

// A date of entry not given (invalid, or the empty date) is none; a date after
// today throws std::invalid_argument.
QDate comprobarFecha(const QDate &f);
void ponerFechaAlta(Dataset &d, const QDate &f);

struct TextosAlta
{
    QString cas, ing; // the kind's description, before the date
};

// The last-action columns of a row: labels and texts in Castilian and English.
struct UltimaAccion
{
    QString labelCas, labelIng, cas, ing;
};

// The last action of a row added today.
UltimaAccion ultimaAccionAlta(const TextosAlta &t);
// The texts of a new author or editorial row.
TextosAlta textosAltaAutor();
TextosAlta textosAltaEditorial();

// AUXGEN keeps the last action; the new row carries a copy.
void ultimaAccion(Catalogue &cat, Dataset &fila, const TextosAlta &t);

} // namespace altas
} // namespace tomeo
