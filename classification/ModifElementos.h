#pragma once
// Modifying and deleting subjects, collections, classifications and groups.
//
// Titles name their element, so a rename rewrites every title row holding the
// old name (contained titles too), whatever the element's count of titles
// says, and the kind's summary row where it names the element. A deletion
// first looks for titles that still name the element and is refused when there
// are any, whatever the stored count says. Each is one operation; a refused one
// writes nothing.
//
// Errors: refusals are results; a kind that is not one of the four, an element
// that is no longer there or a date of entry after today throw
// std::invalid_argument; a database failure throws DatabaseError. Nothing of a
// failed operation stays.
#include "catalogue_db/TiposElemento.h"

#include <QDate>
#include <QString>

namespace tomeo {

class Catalogue;
struct EstadoBusqueda;

// The element as the modifying window opens on it.
struct ElementoAModificar
{
    int numero = 0;   // 0: not in the catalogue
    QString nombre;
    QDate fechaAlta;  // invalid when unset
    int titulos = 0;  // NUMEROTOTTIT as stored
};
ElementoAModificar leerElementoAModificar(Catalogue &cat, TipoElemento t, int numero);

enum class EstadoModificacion {
    Grabado,    // renamed and/or its date changed
    SinCambios, // the same name and date: nothing written
    Repetido,   // another element has the name (notice "R")
    Vacio,      // nothing left of the name after normalising (notice "V")
};

struct ResultadoModificacion
{
    EstadoModificacion estado = EstadoModificacion::SinCambios;
    QString nombre;        // the normalised name: saved, or refused as repeated
    QString anterior;      // the name before
    bool renombrado = false;
    bool fechaCambiada = false;
    int titulosRenombrados = 0; // title rows that took the new name
    bool grabado() const { return estado == EstadoModificacion::Grabado; }
    bool rechazado() const { return estado == EstadoModificacion::Repetido || estado == EstadoModificacion::Vacio; }
    Situacion situacion() const { return estado == EstadoModificacion::Repetido ? Situacion::Repetido : Situacion::Vacio; }
};

// The name (as typed: normalised and cut to the narrowest column that stores
// it) and the date of entry of element `numero`. A date not later than
// 02/01/1901 leaves the element without one; an invalid date keeps the stored
// one. The previous name and date go to the ANT columns, the last action to
// AUXGEN and the row; a changed date recomputes the kind's statistics. Sets
// the catalogue-changed flag when something was written.
ResultadoModificacion modificarElemento(Catalogue &cat, TipoElemento t, int numero, const QString &nombre,
                                        const QDate &fechaAlta);


struct ResultadoBorradoElemento
{
    bool borrado = false;
    QString nombre;
    int titulos = 0; // refused: the titles that still name it
};

// Deletes element `numero` when no title names it: a history row, LIBGEN's
// count of deletions of the kind, its number freed for the next one, and the
// kind's statistics. Sets the catalogue-changed flag when it deleted.
ResultadoBorradoElemento borrarElemento(Catalogue &cat, TipoElemento t, int numero);

} // namespace tomeo
