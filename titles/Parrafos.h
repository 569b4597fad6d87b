#pragma once
// The paragraphs of a title: passages of its text the user keeps, each with its
// page, a short description and the text itself. Adding, modifying and deleting
// one is one operation each, that keeps the title's count and flags
// (NUMPARRAFOS, HASPARRAF<L>, and their ANT values), the library's count of
// titles with paragraphs and its percentage, and writes the last action. A
// deletion also writes the deletion history and its counter.
//
// Paragraphs are told apart by their number within the title. A new one takes
// the greatest number of the title plus one, so no number in use is repeated
// (catalogues written by earlier versions may hold repeated numbers: the rows
// are then told apart by their description too, and only one is touched).
//
// The text is plain text, kept as typed; a text that is empty once normalised
// is refused.
//
// Errors: a title or paragraph that is no longer there, or an empty text,
// throws std::invalid_argument; a database failure DatabaseError. Nothing of a
// failed operation stays.
#include <QDate>
#include <QList>
#include <QString>

namespace tomeo {

class Catalogue;

// The width of TITULOSPARRAFOS.DESCRIPCION.
inline constexpr int kAnchoDescripcionParrafo = 65;

struct Parrafo
{
    int numTit = 0;
    int numero = 0;     // NUMPARRAFO
    QDate alta;         // F_ALTA; invalid when none is stored
    int pagina = 0;     // NUMPAGINA; 0 when none is stored
    QString descripcion;
    QString texto;
};

struct ParrafosDeTitulo
{
    int numTit = 0; // 0: the title is not in the catalogue
    QString titulo; // NOMTIT
    int numParrafos = 0; // NUMPARRAFOS as stored
    QList<Parrafo> parrafos; // by number
};

// The title with its paragraphs, as the catalogue holds them now.
ParrafosDeTitulo leerParrafos(Catalogue &cat, int numTit);

// What the user typed. A page of 0 stores none.
struct DatosParrafo
{
    int pagina = 0;
    QString descripcion;
    QString texto;
};

// True when the text would be refused: nothing left after NormalizarNombre.
bool textoParrafoVacio(const QString &texto);

// Adds a paragraph to title `numTit`; the description is normalised and cut to
// its column. Returns the new paragraph as stored. Sets the catalogue-changed flag.
Parrafo anadirParrafo(Catalogue &cat, int numTit, const DatosParrafo &datos);

// Replaces the page, description and text of paragraph `p` (found by its title,
// number and description as read). Sets the catalogue-changed flag.
void modificarParrafo(Catalogue &cat, const Parrafo &p, const DatosParrafo &datos);

// Deletes paragraph `p` (found as modificarParrafo finds it). Sets the
// catalogue-changed flag.
void borrarParrafo(Catalogue &cat, const Parrafo &p);

} // namespace tomeo
