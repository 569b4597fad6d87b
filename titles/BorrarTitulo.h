#pragma once
// Deleting a book: a single title, or a container with every title it holds and
// their paragraphs, in one operation. The book leaves every count it was part
// of, one row goes to the deletion history, its numbers go to the freed-number
// table and the statistics are recomputed. A contained title is never deleted
// by itself: only its container can be.
//
// The titles of a container are the rows sharing its NUMVOL whose NOMCONTE is
// its title and ISTITSEC is 'Si'; the same rows are counted and deleted.
#include <QList>
#include <QString>
#include <QStringList>

namespace tomeo {

class Catalogue;

// What the confirmation window shows of the book to delete.
struct TituloABorrar
{
    int numTit = 0;
    QString titulo;        // NOMTIT, trimmed
    bool contenedor = false;
    bool contenido = false; // a contained title: its deletion is refused
    QString contenedorDe;   // contained title: NOMCONTE
    QString autor1;         // NOMAUTOR1, trimmed
    int numParrafos = 0;
    QStringList contenidos; // container: the titles it holds, in NUMTIT order
};

// The book as the catalogue holds it now; numTit 0 when it is not there.
TituloABorrar leerTituloABorrar(Catalogue &cat, int numTit);

struct ResultadoBorrado
{
    QString titulo;     // the deleted book (the container's title for a volume)
    QList<int> numeros; // NUMTIT of every row deleted, container first
};

// Deletes the book `numTit` and everything that counted it, then recomputes the
// statistics, in one operation; sets the catalogue-changed flag. Throws
// std::invalid_argument when the book is no longer there or is a contained
// title, DatabaseError when the catalogue fails (nothing of it stays).
ResultadoBorrado borrarTitulo(Catalogue &cat, int numTit);

// The AUTORS text of the history row: the first slot, then every further
// non-empty one after ", ".
QString textoAutoresBorrado(const QStringList &huecos);

} // namespace tomeo
