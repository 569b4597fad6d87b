#pragma once
// An author's bibliography: the titles the author wrote, whether or not the
// library holds them (AUTBIBLIOGRAFIA, one row per title). Adding, changing
// and deleting a title is one operation each, which also sets the author's
// NUMEROTOTBIO to the rows the author has once the change is written (never a
// count remembered by a window), writes the last action into AUXGEN and the
// author's row, and sets the catalogue-changed flag. A deletion leaves a row
// in the history (BIOBORRADOS) and raises its counter.
//
// Titles are normalised (NormalizarNombre) and cut to the column before they
// are looked up, so what is checked is exactly what would be saved. A title is
// repeated when another row of the same author holds exactly it (letter case
// and accents count); the same title may stand under two authors.
//
// Errors: a refused title is a result (EstadoAlta), not an exception; a
// database failure throws DatabaseError, and std::invalid_argument is thrown
// when the author or the title is no longer in the catalogue. Nothing of a
// failed or refused operation stays in the catalogue.
#include "authors/AltasReferencia.h"

#include <QString>
#include <QStringList>

namespace tomeo {

class Catalogue;

struct BibliografiaAutor
{
    int numAutor = 0;   // 0: the author is not in the catalogue
    QString autor;      // NOMAUTOR
    int guardado = 0;   // NUMEROTOTBIO as stored
    QStringList titulos; // the rows, by title
};

// The author's bibliography as the catalogue holds it now.
BibliografiaAutor leerBibliografia(Catalogue &cat, int numAutor);

// The longest title a bibliography row can hold.
int anchoTituloBibliografia(Catalogue &cat);

struct ResultadoBibliografia
{
    EstadoAlta estado = EstadoAlta::Vacio;
    QString titulo; // the normalised title: the one saved, or the one refused as repeated
    int total = 0;  // the author's bibliography titles once saved
    bool grabado() const { return estado == EstadoAlta::Grabado; }
    // Code of the refusal notice: "R", "V", or empty when saved.
    QString codigoAviso() const;
};

// Kind key of the refusal notices of a bibliography title.
inline constexpr const char *kAvisoBibliografia = "LibrosBiblioAutor";

// Adds the typed title to the bibliography of author `numAutor`.
ResultadoBibliografia anadirTituloBibliografia(Catalogue &cat, int numAutor, const QString &tecleado);

// Replaces the title `anterior` of author `numAutor` by the typed one; refused
// as adding refuses (a title left as it was is not a repeat of itself).
ResultadoBibliografia modificarTituloBibliografia(Catalogue &cat, int numAutor, const QString &anterior,
                                                  const QString &tecleado);

// Deletes the title `titulo` of author `numAutor`, into the history as
// "title (author)". Returns the author's bibliography titles left.
int borrarTituloBibliografia(Catalogue &cat, int numAutor, const QString &titulo);

} // namespace tomeo
