#pragma once
// Renaming and deleting languages, countries, origins and locations. Titles,
// authors and editorials keep these names themselves, so a rename is carried
// into every row that holds the old one, and a deletion is refused while a row
// still names the element, whatever the stored counters say.
//
// A language or country is found by its Castilian name (its key: the column the
// titles, authors and editorials are counted by); an origin or location by its
// one name. Each operation is one transaction that ends with the statistics of
// its list recomputed and sets the catalogue-changed flag when it commits.
//
// Errors: a refused name or deletion is a result; DatabaseError when the
// catalogue fails and std::invalid_argument when the element is no longer
// there. Either way nothing stays written.
#include "catalogue_db/TiposElemento.h"

#include <QString>

namespace tomeo {

class Catalogue;

enum class EstadoReferencia {
    Hecho,
    SinCambios, // the new name is the one it had: nothing written
    Repetido,   // another element has that name (notice "R")
    Vacio,      // nothing left after normalising (notice "V")
    EnUso,      // deletion refused: rows still name it (notice "D")
};

struct ResultadoReferencia
{
    EstadoReferencia estado = EstadoReferencia::Vacio;
    QString nombre;     // the normalised new name, the refused one, or the deleted one
    int libros = 0;     // EnUso: titles naming it (languages, origins, locations)
    int autores = 0;    // EnUso of a country: its authors
    int editoriales = 0; //                   and its editorials
    bool hecho() const { return estado == EstadoReferencia::Hecho; }
    Situacion situacion() const;
};

// Only languages, countries, origins and locations; another kind throws std::invalid_argument.
bool esListaReferencia(TipoElemento tipo);

// The name of the element whose key is `clave`, in the column of the interface
// language `idioma` (languages and countries); empty when it is not there.
QString nombreReferencia(Catalogue &cat, TipoElemento tipo, const QString &clave, int idioma);

// What the stored counters say of the element: its books (languages, origins,
// locations) or its authors and editorials (countries).
ResultadoReferencia contadoresReferencia(Catalogue &cat, TipoElemento tipo, const QString &clave);

// The longest name the kind can hold.
int anchoNombreReferencia(Catalogue &cat, TipoElemento tipo);

// Renames the element `clave`. Languages and countries change only the column
// of the interface language `idioma` (CAS or ING), in their own row and in the
// rows that name them (titles; authors and editorials); the repeated check
// looks at that column of the whole table.
ResultadoReferencia modificarReferencia(Catalogue &cat, TipoElemento tipo, const QString &clave, const QString &tecleado,
                                        int idioma);

// Deletes the element `clave`: a row of the deletion history with its names and
// today, the history counter of LIBGEN + 1, IDIGEN / PAISGEN totals - 1, then
// the recomputation of the list. Refused (EnUso, with the counts found) while a
// title (languages, origins, locations) or an author or editorial (countries)
// names it.
ResultadoReferencia borrarReferencia(Catalogue &cat, TipoElemento tipo, const QString &clave);

} // namespace tomeo
