#pragma once
// The notebook: four free lists (books wanted, authors, subjects, personal
// annotations) that refer to nothing in the catalogue. Each write is one
// operation that keeps the list's LIBGEN counter in step and raises the
// catalogue-changed flag.
//
// The rows carry no key of their own (NUMERO stays empty), and two rows may
// share a name, so a row is named by its whole content as read from the list
// (FilaLeidaAgenda): a change or a deletion touches that one row, never
// another of the same name.
#include "catalogue_db/ListSql.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tomeo {

class Catalogue;
class Dataset;

// The longest comment (books, authors, subjects) and the longest notes.
inline constexpr int kMaxComentAgenda = 150;
inline constexpr int kMaxNotasAgenda = 255;
int maxTextoAgenda(ListaAgenda l);

inline constexpr ListaAgenda kListasAgenda[] = {ListaAgenda::Libros, ListaAgenda::Autores, ListaAgenda::Temas,
                                                ListaAgenda::Personal};

// Table, name column, text column (COMENT or NOTAS), LIBGEN counter and
// SETTINGS order column of a list.
QString tablaAgenda(ListaAgenda l);
QString columnaNombreAgenda(ListaAgenda l);
QString columnaTextoAgenda(ListaAgenda l);
QString contadorAgendaColumna(ListaAgenda l);
QString ordenAgendaColumna(ListaAgenda l);
// Every column of the list's table, in a fixed order.
QStringList columnasAgenda(ListaAgenda l);

// What the user typed. `autor`, `editorial` and `tema` count only where the list
// has them; `texto` is the comment or the notes.
struct DatosAgenda
{
    QString nombre, autor, editorial, tema, texto;
    QDate fecha; // invalid: today
};

// A row as the list shows it: every column's value, in columnasAgenda() order.
struct FilaLeidaAgenda
{
    QVariantList valores;
    bool vacia() const { return valores.isEmpty(); }
};
// The current row of a list dataset (Q_LIBAGENDA …); empty when it has none.
FilaLeidaAgenda filaActualAgenda(ListaAgenda l, Dataset &lista);

// Why typed data cannot be saved.
enum class FalloAgenda {
    Ninguno,
    NombreVacio,   // code V
    NotasVacias,   // code V, personal annotations (wins over an empty description)
    FechaFutura,   // "La fecha límite es el día de hoy"
    NombreRepetido // code R, when modifying
};
// The texts normalised with NormalizarNombre and cut to their columns.
DatosAgenda normalizarAgenda(ListaAgenda l, const DatosAgenda &d);
// Checks normalised data (as adding and modifying check it, names aside).
FalloAgenda comprobarAgenda(ListaAgenda l, const DatosAgenda &d, const QDate &hoy);
// The kind the element message window is shown with ("LibrosAge", "AutorAge" …).
QString tipoMensajeAgenda(ListaAgenda l, FalloAgenda f);

// The list's counter (LIBGEN), 0 when unset.
int contadorAgenda(Catalogue &cat, ListaAgenda l);
// Whether a row of the list has exactly this name (the whole table).
bool nombreEnAgenda(Catalogue &cat, ListaAgenda l, const QString &nombre);

// Adds a row (normalised; F_ALTA the date given, today when invalid). Refuses
// (returns the reason, writing nothing) as comprobarAgenda does.
FalloAgenda anadirAgenda(Catalogue &cat, ListaAgenda l, const DatosAgenda &d);
// Rewrites the row `fila`. A new name already held by another row is refused.
// Returns Ninguno when written; `encontrada` false when the row is gone
// (nothing written).
FalloAgenda modificarAgenda(Catalogue &cat, ListaAgenda l, const FilaLeidaAgenda &fila, const DatosAgenda &d,
                            bool *encontrada = nullptr);
// Deletes the row `fila`: true when it was there (counter one down, never below 0).
bool borrarAgenda(Catalogue &cat, ListaAgenda l, const FilaLeidaAgenda &fila);
// Deletes every row of the list; the counter becomes 0.
void borrarTodoAgenda(Catalogue &cat, ListaAgenda l);

// The list's order item as stored in SETTINGS (0 when unset or out of range).
int leerOrdenAgenda(Catalogue &cat, ListaAgenda l);
void guardarOrdenAgenda(Catalogue &cat, ListaAgenda l, int orden);

} // namespace tomeo
