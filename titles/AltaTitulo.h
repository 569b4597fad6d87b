#pragma once
// Entering new books: the three ways a book is registered (one title with one
// author, one title with several authors, one volume holding several titles by
// one author), each saved as one operation that writes the title rows and keeps
// every stored counter in step. The entry window gathers the inputs and calls
// these; nothing is written while the user types.
#include "catalogue_db/AltasComunes.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace tomeo {

class Catalogue;
class Connection;

// What the user typed or chose for a book (kinds 0 and 1) or for a volume (kind 2).
struct DatosLibro
{
    QString titulo;       // as typed; normalised here
    QStringList autores;  // NOMAUTOR of each chosen author, in the order chosen (kind 0 and 2: one)
    QString editorial;    // NOMEDITOR, or empty
    QString idioma;       // the language's name in the interface-language column, or empty
    QString procedencia;  // PROCEDENCIA, or empty
    QString ubicacion;    // UBICACION, or empty
    QString isbn;         // as typed (trimmed here)
    int anoEdicion = 0;
    int numEdicion = 0;
    int numPaginas = 0;
    double precio = 0;
    QDate fechaAlta;      // empty, or on/before 1901-01-01: not given
    QString notas;
};

struct TituloContenido
{
    QString titulo; // as typed; normalised here
    QString notas;
};

// The most authors a title can carry.
constexpr int kMaxAutores = 15;

// The largest numbers the entry windows take; imports hold files to them too.
constexpr int kMaxAnoEdicion = 9999;
constexpr int kMaxNumeroLibro = 999999; // edition, pages
constexpr double kMaxPrecio = 99999999.99;

// Kind 0 (one author) or kind 1 (two to fifteen authors): writes the title and
// every counter in one operation. Returns the new NUMTIT. Throws DatabaseError
// (nothing of it stays) or std::invalid_argument for inputs the window should
// have refused (empty title, no author, more than fifteen authors, a date after
// today).
int grabarLibro(Catalogue &cat, const DatosLibro &libro);

// Kind 2: the container row and one row per contained title, one volume, in one
// operation. Returns the container's NUMTIT. Throws as grabarLibro, and also for
// fewer than two contained titles or a contained title repeated in the volume.
int grabarVolumen(Catalogue &cat, const DatosLibro &volumen, const QList<TituloContenido> &contenidos);

// An import enters many books with statements of its own and writes the same
// rows as the two above: the texts and the check it shares with them.
altas::UltimaAccion ultimaAccionEntradaLibro(int autores);
altas::UltimaAccion ultimaAccionEntradaVolumen(int titulos);
altas::UltimaAccion ultimaAccionEntradaContenido(const QString &volumen);
// The last action of an author or editorial whose book (or volume) is entered.
altas::UltimaAccion ultimaAccionLibroDeElemento(const QString &titulo, bool volumen);
// AUXGEN's last action after an entry.
void anotarEntradaEnAuxgen(Catalogue &cat, const altas::UltimaAccion &u);
// The seven names of the language known by `nombre` in the interface-language
// column; throws std::invalid_argument when there is none.
QStringList nombresIdioma(Connection &c, const QString &nombre);
// The title as it would be saved; throws std::invalid_argument when nothing is left.
QString tituloComprobado(Catalogue &cat, const QString &titulo);

// The window writes AUXGEN's heading pair "Ultima acción: entrada en Tomeo" on opening.
void iniciarEntradaTitulos(Catalogue &cat);

// Closing the window after something was saved: languages, and with volumes in
// the catalogue origins and locations, get their per-row figures again. One
// operation; throws DatabaseError.
void cerrarEntradaTitulos(Catalogue &cat);

// Checks of the entry window -----------------------------------------------

// Year of edition: Valido silently; Futuro is refused; Antiguo (more than 50
// years back) needs the user's confirmation. A year of 0 (not typed) is Valido.
enum class ComprobacionAno { Valido, Futuro, Antiguo };
ComprobacionAno comprobarAnoEdicion(int ano, int anoActual);

// ISBN keystroke filter: digits, '-', 'X' pass; 'x' becomes 'X'; anything else
// gives a null QChar (dropped).
QChar filtrarCaracterIsbn(QChar c);
QString filtrarIsbn(const QString &typed);

// The longest title that can be saved (the narrower of NOMTIT and NOMCONTE).
int anchoTitulo(Catalogue &cat);

// True when a title with exactly this NOMTIT (after normalising) exists: the
// repeated-title window must ask. Returns the NUMTIT of the first such row, or 0.
int tituloExistente(Catalogue &cat, const QString &titulo);

} // namespace tomeo
