#pragma once
// Changing the data of a book already in the catalogue: its title, editorial,
// language, origin, location, year and number of edition, pages, ISBN, price,
// date of entry and authors. One save is one operation: every count moves from
// the old element to the new one, the previous values go to the row's ANT
// columns, the last action is written and, for a container, the changes reach
// the titles it holds. A contained title only changes its own name; the rest
// is its container's.
//
// The subject, collection, classification and group of a title are assigned
// elsewhere; the reading record and notes have their own windows.
#include "titles/AltaTitulo.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace tomeo {

class Catalogue;

// The book as the catalogue holds it now: what the window starts with and what
// a save is compared with ("changed" means different from these, exactly).
struct TituloAModificar
{
    int numTit = 0;          // 0: the book is not in the catalogue
    int numVol = 0;
    bool contenedor = false; // ISCONTE
    bool contenido = false;  // ISTITSEC: only the title can change
    QString titulo;          // NOMTIT
    QString contenedorDe;    // contained title: NOMCONTE
    int numContenidos = 0;   // container: the titles found in it
    QStringList autores;     // the filled author slots, in slot order
    QString editorial, procedencia, ubicacion;
    QString idiomaCas;       // NOMIDIOMACAS, or empty
    QString idioma;          // the language's name in the interface language's column
    QString isbn;
    int anoEdicion = 0, numEdicion = 0, numPaginas = 0;
    double precio = 0;
    QDate fechaAlta;         // invalid when no date is stored
};

TituloAModificar leerTituloAModificar(Catalogue &cat, int numTit);

// What the window holds when "Guardar cambios" is pressed.
struct CambiosTitulo
{
    QString titulo;      // as typed; normalised here
    QString editorial;   // NOMEDITOR, or empty
    QString idiomaCas;   // the language by its Castilian name, or empty
    QString procedencia, ubicacion;
    QString isbn;
    int anoEdicion = 0, numEdicion = 0, numPaginas = 0;
    double precio = 0;   // 0: no price
    QDate fechaAlta;     // invalid (or on/before 1901-01-02): no date
    // Only with "Modificar" chosen in the authors' group: the new authors in
    // order (one for a container; one to fifteen otherwise).
    bool cambiarAutores = false;
    QStringList autores;
};

// The changes as the window should start them: every value of the book.
CambiosTitulo cambiosIniciales(const TituloAModificar &t);

// Saves the changes of book `numTit` as one operation, with the closing
// recomputations of what changed; sets the catalogue-changed flag. Returns
// false when nothing differed (then nothing is written). The window asks about
// a repeated title (tituloExistente) before calling.
//
// Throws std::invalid_argument for what the window should have refused (the
// book gone, an empty title, a date after today, a year after this one, no
// author, more than fifteen, one repeated, an author, editorial, language,
// origin or location that does not exist, several authors for a container);
// DatabaseError when the catalogue fails. Nothing of a failed save stays.
bool modificarTitulo(Catalogue &cat, int numTit, const CambiosTitulo &cambios);

// Another title (not `numTit`) already called `titulo` once normalised: its
// NUMTIT, or 0. The whole table is searched.
int otroTituloIgual(Catalogue &cat, int numTit, const QString &titulo);

} // namespace tomeo
