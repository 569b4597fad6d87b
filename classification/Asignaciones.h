#pragma once
// Assigning a title to a subject, collection, classification or group, and
// taking it out again. The link is the element's name in the title's column
// (TEMA, COLECCION, CLASIFICACION, GRUPO) with its flag; the element counts its
// titles and LIBGEN counts the titles that have one. Each is one operation with
// its last-action texts, the library's percentages and the kind's statistics.
//
// A title belongs to one element of a kind: assigning a title that already has
// one takes it out of that one first, in the same operation, so no element
// counts a title it no longer has.
//
// Errors: a title or element that is no longer there, or a removal from an
// element the title does not name, throws std::invalid_argument; a database
// failure DatabaseError. Nothing of a failed operation stays.
#include "catalogue_db/TiposElemento.h"

#include <QList>
#include <QString>

namespace tomeo {

class Catalogue;

struct ResultadoAsignacion
{
    QString titulo;   // NOMTIT of the title
    QString elemento; // the element's name
    QString anterior; // assign: the element the title had before (taken out), or empty
    bool cambio = true; // false when the title already had this element: nothing written
};

// The kind's elements in the order of their names, each with its number and
// how many titles it counts: the choice of the assigning window.
struct ElementoAsignable
{
    int numero = 0;
    QString nombre;
    int titulos = 0;
};
QList<ElementoAsignable> elementosAsignables(Catalogue &cat, TipoElemento tipo);
// The name of title `numTit` and of element `numero` of the kind; empty when the row is gone.
QString nombreTitulo(Catalogue &cat, int numTit);
QString nombreElemento(Catalogue &cat, TipoElemento tipo, int numero);

ResultadoAsignacion asignarTitulo(Catalogue &cat, TipoElemento tipo, int numTit, int numElemento);
ResultadoAsignacion quitarTitulo(Catalogue &cat, TipoElemento tipo, int numTit, int numElemento);

} // namespace tomeo
