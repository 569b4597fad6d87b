#pragma once
// Adding authors, editorials and the reference lists (languages, countries,
// origins, locations). Each add is one operation: the new row with its number
// and defaults, every counter that follows it, the last-action texts (authors
// and editorials) and the statistics recomputations the add affects. A refused
// name writes nothing.
//
// Names are normalised (NormalizarNombre) and cut to the width of the narrowest
// column that stores them, as the adding windows' edits do, before they are
// looked up: what is checked is exactly what would be saved.
//
// Errors: a refused name is a result (EstadoAlta), not an exception; a database
// failure throws DatabaseError and std::invalid_argument is thrown for inputs a
// window should not have let through (an unknown country, a date of entry after
// today). In both cases nothing of the add stays in the catalogue.
#include <QDate>
#include "catalogue_db/TiposElemento.h"

#include <QString>

namespace tomeo {

class Catalogue;

enum class EstadoAlta {
    Grabado,  // saved
    Repetido, // an element with exactly this name exists (notice "R")
    Vacio,    // nothing left after normalising (notice "V")
};

struct ResultadoAlta
{
    EstadoAlta estado = EstadoAlta::Vacio;
    QString nombre; // the normalised name: the one saved, or the one refused as repeated
    int numero = 0; // NUMAUTOR / NUMEDITOR of the new row; 0 for the other kinds or when refused
    bool grabado() const { return estado == EstadoAlta::Grabado; }
    // Code of the refusal notice: "R", "V", or empty when saved.
    QString codigoAviso() const;
    Situacion situacion() const { return estado == EstadoAlta::Repetido ? Situacion::Repetido : Situacion::Vacio; }
};

// What the author window gathers. `pais` is the country's name in the column of
// the interface language (NOMPAISCAS in Castilian, NOMPAISING in English), or
// empty for none. A date of entry not given (invalid, or the empty date) is today.
struct DatosAutor
{
    QString nombre; // as typed
    QString pais;
    QString email, web;
    int anoNacimiento = 0, anoFallecimiento = 0;
    QDate fechaAlta;
    QString notas;
};

struct DatosEditorial
{
    QString nombre; // as typed
    QString pais;
    QString email, web;
    QString direccion, codPostal, ciudad, telefono;
    QDate fechaAlta;
    QString notas;
};

// Authors: AUTORES row (number from the freed numbers or N_NUMLASTAUT + 1), the
// chosen country's NUMTOTAUT + 1 and its seven names, AUXGEN's last action
// copied into the row, AUTGEN N_AUTORES + 1 and N_NUMLASTAUT + 1; then
// RecalcularPorcentajesLibreria, RecalcularDatosPaises, RecalcularDatosAutores.
ResultadoAlta altaAutor(Catalogue &cat, const DatosAutor &datos);
// Editorials alike: NUMTOTEDI, EDIGEN N_EDITORIALES and N_NUMLASTEDI;
// RecalcularPorcentajesLibreria, RecalcularDatosPaises, RecalcularDatosEditoriales.
ResultadoAlta altaEditorial(Catalogue &cat, const DatosEditorial &datos);

// What goes into the seven name columns of a new language or country: the
// typed name in all seven, or the real names when the system's ISO lists know
// the typed one (CodigosIso; the typed name in all seven otherwise).
enum class NombresAlta { Tecleado, Reales };

// Languages: the seven names; IDIGEN N_TOTIDI + 1, N_TOTIDIWITHOUTBOOKS + 1 and
// both percentages over the new total; then RecalcularDatosIdiomas. Repeated:
// the typed name (or the Castilian or English real one) in NOMIDIOMACAS or
// NOMIDIOMAING. The result's name is the one saved in the interface language's
// column.
ResultadoAlta altaIdioma(Catalogue &cat, const QString &nombre, NombresAlta nombres = NombresAlta::Tecleado);
// The seven names altaIdioma saves for `tecleado` (0 Cas … 6 Por); none when
// nothing is left of it.
QStringList nombresAltaIdioma(Catalogue &cat, const QString &tecleado, NombresAlta nombres = NombresAlta::Reales);
// Countries: the seven names; PAISGEN N_TOTPAISES + 1; then
// RecalcularDatosPaises. Repeated as languages, in NOMPAISCAS or NOMPAISING.
ResultadoAlta altaPais(Catalogue &cat, const QString &nombre, NombresAlta nombres = NombresAlta::Tecleado);
// Origins and locations: the row; then RecalcularProcedencias /
// RecalcularUbicaciones, which count the rows into LIBGEN N_PROCEDENCIAS /
// N_UBICACIONES and reread the lists.
ResultadoAlta altaProcedencia(Catalogue &cat, const QString &nombre);
ResultadoAlta altaUbicacion(Catalogue &cat, const QString &nombre);

// The longest name each kind can hold (the narrowest column that stores it).
int anchoNombreAutor(Catalogue &cat);
int anchoNombreEditorial(Catalogue &cat);
int anchoNombreIdioma(Catalogue &cat);
int anchoNombrePais(Catalogue &cat);
int anchoNombreProcedencia(Catalogue &cat);
int anchoNombreUbicacion(Catalogue &cat);

} // namespace tomeo
