#pragma once
// Changing and deleting an author or an editorial. Titles name them instead of
// numbering them, so a rename is carried into every title row holding the old
// name (each of the fifteen author slots on its own, or the editorial column),
// into the names the summary row keeps, whatever the stored counters say; and a
// deletion looks at the titles themselves, refusing while one still names the
// element. Each change is one operation, with the recomputations it needs, and
// sets the catalogue-changed flag.
//
// Countries are known by their Castilian name (PAISCAS / NOMPAISCAS).
//
// Errors: a refused name or deletion is a result, not an exception; a database
// failure throws DatabaseError and std::invalid_argument is thrown for inputs a
// window should not have let through (not an author or editorial, the element
// gone, an unknown country, a date of entry after today). Nothing of a failed
// operation stays in the catalogue.
#include "authors/AltasReferencia.h"

#include <QDate>
#include <QString>

namespace tomeo {

class Catalogue;
struct EstadoBusqueda;

// The author or editorial as the catalogue holds it now.
struct AutEdi
{
    int numero = 0; // 0: not in the catalogue
    QString nombre;
    int titulos = 0;      // NUMEROTOTTIT
    int bibliografia = 0; // authors: NUMEROTOTBIO
    QString paisCas;      // its country's key; empty when none
    QString pais;         // the country's name in the interface language
    QDate fechaAlta;      // invalid when none is stored
    QString apCorreos, email, web;
    int anoNacimiento = 0, anoFallecimiento = 0;    // authors
    QString ciudad, direccion, telefono, codPostal; // editorials
};

AutEdi leerAutEdi(Catalogue &cat, TipoElemento tipo, int numero);

// What the modify window holds when "Modificar" is pressed.
struct CambiosAutEdi
{
    QString nombre;  // as typed; normalised here
    QString paisCas; // empty: no country
    QDate fechaAlta; // invalid or the empty date: none
    QString apCorreos, email, web;
    int anoNacimiento = 0, anoFallecimiento = 0;
    QString ciudad, direccion, telefono, codPostal; // the city is normalised here
};

// Every value of the element, as the window starts.
CambiosAutEdi cambiosAutEdi(const AutEdi &a);

struct ResultadoModifAutEdi
{
    EstadoAlta estado = EstadoAlta::Vacio;
    QString nombre;    // the normalised name: the one saved, or the one refused as repeated
    QString anterior;  // the name before
    int titulos = 0;   // title rows whose name was rewritten
    bool grabado() const { return estado == EstadoAlta::Grabado; }
    bool renombrado() const { return grabado() && nombre != anterior; }
    Situacion situacion() const { return estado == EstadoAlta::Repetido ? Situacion::Repetido : Situacion::Vacio; }
};

// Saves the changes of the element `numero`: the previous values into the ANT
// columns, the new ones, the last action, a rename into the titles and the
// summary row, the country counts moved; then the recomputations of the kind
// (and of the countries when the country changed). A name held exactly by
// another row of the whole table is refused; a change of letter case is a rename.
ResultadoModifAutEdi modificarAutEdi(Catalogue &cat, TipoElemento tipo, int numero, const CambiosAutEdi &cambios);

// Rows of TITULOS (contained titles and containers too) naming the element.
int titulosQueNombran(Catalogue &cat, TipoElemento tipo, const QString &nombre);

struct ResultadoBorradoAutEdi
{
    bool borrado = false;
    QString nombre;
    int titulos = 0;      // refused: the title rows still naming it
    int bibliografia = 0; // bibliography titles moved to the history
};

// Deletes the element `numero` unless a title still names it: its bibliography
// goes to BIOBORRADOS, one row to its deletion history, its number to the freed
// numbers and its country's count down by one; then the recomputations.
ResultadoBorradoAutEdi borrarAutEdi(Catalogue &cat, TipoElemento tipo, int numero);


} // namespace tomeo
