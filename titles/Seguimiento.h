#pragma once
// The reading record of a title (read or not, its rating, the days its reading
// began and ended, its notes) and the notes of the other elements. Each save is
// one operation that keeps LIBGEN's read, unread, rated and annotated counts and
// the eight per-rating counts (with CALIFICACIONES.NUMTOTVOL) in step, keeps the
// previous values in the row's ANT columns and writes the last action.
//
// Errors: a title or element that is no longer there, dates the window should
// have refused, throw std::invalid_argument; a database failure DatabaseError.
// Nothing of a failed operation stays.
#include "catalogue_db/TiposElemento.h"

#include <QDate>
#include <array>
#include <QString>

namespace tomeo {

class Catalogue;

// Grade 8 is "no rating".
inline constexpr int kSinCalificacion = 8;
// The longest notes a row keeps.
inline constexpr int kMaxNotas = 255;

// LIBGEN's count of the titles rated with a grade (0-7).
const char *cuentaDeGrado(int grado);
// The seven names of a grade (0-7) as a title row keeps them.
std::array<QString, 7> nombresDeGrado(Catalogue &cat, int grado);

// The record as stored, for the window to open with.
struct EstadoSeguimiento
{
    QString titulo;     // NOMTIT
    bool contenedor = false;
    bool leido = false; // LEIDOCAS is "Si"
    int calificacion = kSinCalificacion;
    QDate empezado, terminado; // invalid when no date is stored
    QString notas;
};
EstadoSeguimiento leerSeguimiento(Catalogue &cat, int numTit);

// What the user chose. For a container only the notes count.
struct DatosSeguimiento
{
    bool leido = false;
    int calificacion = kSinCalificacion; // 0-7, or 8; ignored when not read
    QDate empezado, terminado;           // invalid: no date; the end date is dropped when not read
    QString notas;
};

// The date checks, all of them (the window tells each failure). The end date
// is checked against the beginning only when neither is after today.
struct ComprobacionFechas
{
    bool empezadoFuturo = false;
    bool terminadoFuturo = false;
    bool terminadoAntes = false;
    bool valida() const { return !empezadoFuturo && !terminadoFuturo && !terminadoAntes; }
};
ComprobacionFechas comprobarFechasSeguimiento(const QDate &empezado, const QDate &terminado, const QDate &hoy);

// Saves the record of title `numTit` as one operation. Returns false when
// nothing differed from the stored record (then nothing is written).
bool grabarSeguimiento(Catalogue &cat, int numTit, const DatosSeguimiento &datos);

// A title's rating goes from grade `antes` to grade `despues` (8: none): the
// old grade's counts one down (never below 0), the new one's one up, with their
// LIBGEN percentages over N_TOTTIT. Runs inside the caller's operation, or as
// one of its own; the title row itself is the caller's.
void cambiarCalificacion(Catalogue &cat, int antes, int despues);

// Notes of a subject, collection, classification, group, author or editorial,
// found by its exact name: NOTASANT keeps the notes it had, F_UCONT is today.
// Returns the element's number.
int grabarNotasElemento(Catalogue &cat, TipoElemento tipo, const QString &nombre, const QString &notas);
// The notes stored for that element (the row with exactly that name); empty
// when there is none.
QString notasElemento(Catalogue &cat, TipoElemento tipo, const QString &nombre);

} // namespace tomeo
