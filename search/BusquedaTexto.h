#pragma once
// Moving a list of the main window to the element the user names, without
// changing what the list holds: by the first letters of a name, by a complete
// ISBN; and the authors of the current title of a titles list.
#include "catalogue_db/TiposElemento.h"

#include <QString>
#include <QStringList>

namespace tomeo {

class Catalogue;
class Connection;
class Dataset;

// The list of an environment searched by first letters: the books list or an
// element list (Q_TITULOS, Q_TEMAS ... Q_EDITORIALES); null for other kinds.
Dataset *listaDeEntorno(Catalogue &cat, TipoElemento tipo);
// The titles list of an environment: Q_TITULOS for the books, the titles of the
// current element (Q_TEMASTITULOS ...) for the six kinds of element.
Dataset *titulosDeEntorno(Catalogue &cat, TipoElemento tipo);

// The key typed text is searched with: trimmed at both ends, then normalised
// as names are when saved (NormalizarNombre).
QString clavePrimerasLetras(const QString &texto);
// The lowest name that can begin with `clave` in capitals or small letters, as
// the catalogue sorts names: the key's leading run of ASCII in capitals (empty
// when the key begins past ASCII).
QString cotaPrimerasLetras(const QString &clave);

// Moves the list of the kind's environment (ordered by its name column) to the
// first row, in list order, whose name begins with the key of `texto`, capitals
// and small letters alike. Only the rows the list holds count (a filter or an
// advanced search keeps its own). The catalogue finds the row through the index
// on the names in capitals; the list reads none of its keys for it unless the
// row lies past those it has. False, the cursor where it was, when the key is
// empty or no row of the list begins with it.
bool situarPorPrimerasLetras(Dataset &lista, TipoElemento tipo, const QString &texto);

// Moves a titles list to the first row, in list order, whose ISBN is exactly
// `isbn` (capitals and hyphens as stored); failing that, when `isbn` is a
// whole ISBN, to the first whose ISBN is the same number in any form: 10 or
// 13 digits, with or without hyphens or spaces. False, the cursor where it was, when the list holds none.
bool situarPorIsbn(Dataset &titulos, const QString &isbn);
// The number of a title of the whole catalogue whose ISBN is `isbn`, exactly
// or failing that in any form as above (the lowest number when several); 0 when none.
int tituloConIsbn(Connection &c, const QString &isbn);

// "Title (Author 1, Author 2)": the title, then its first author and every
// other author slot that is not empty, in slot order.
QString descripcionTitulo(Dataset &titulos); // the current row
QString descripcionTitulo(Connection &c, int numTit);

// The authors of the current title of a titles list.
struct AutoresDeTitulo
{
    int numTit = 0;
    QString titulo;     // NOMTIT
    int numAutores = 0; // NUMAUTORES as stored
    QStringList nombres; // the first NUMAUTORES author slots, in slot order (at most 15)
};
AutoresDeTitulo autoresDeTitulo(Dataset &titulos);

} // namespace tomeo
