#pragma once
#include "catalogue_db/TiposElemento.h"

#include <QString>
#include <QStringList>

namespace tomeo {

// Name that no element carries: an element with an empty name lists no titles.
inline const QString kNombreImposible = QStringLiteral("???X1234567890x???");


// The three lines of the titles-of-element list and the name of its parameter.
QStringList sqlTitulosDeElemento(ElementKind k);
QString paramTitulosDeElemento(ElementKind k);

// ---------------------------------------------------------------------------
// Order, filter and show choices.
//
// A choice that has never been made (a radio group with no item checked) is
// kSinElegir. Before a list's text is chosen an unset choice takes the list's
// first item; the one exception is the languages' order when the show handler
// finds it unset, which takes item 1 (by number of volumes).
inline constexpr int kSinElegir = -1;
inline constexpr int eleccionResuelta(int eleccion, int siSinElegir = 0)
{
    return eleccion < 0 ? siSinElegir : eleccion;
}

// The texts below take resolved choices; a choice outside a list's items reads
// as the list's first item.

// Books list (Q_TITULOS). Orders: 0 by number, 1 by date of entry, 2 by title.
enum class FiltroLibros { General, Leidos, NoLeidos, ConNotas, ConParrafos };
inline constexpr int kOrdenesLibros = 3;
QString lineaOrdenLibros(int orden); // "Order By NUMTIT" / "Order By F_ALTA" / "Order By NOMTIT"
// The general list is two lines (select, order); every filter is one line.
QStringList sqlLibros(FiltroLibros filtro, int orden);

// Element lists (Q_TEMAS, Q_COLECCIONES, Q_CLASIFICACIONES, Q_GRUPOS, Q_AUTORES,
// Q_EDITORIALES). Orders: 0 by number, 1 by name, 2 by date of entry, 3 by
// number of titles, highest first.
inline constexpr int kOrdenesElemento = 4;
QStringList sqlElemento(ElementKind k, int orden);
// The order line alone ("Order By NUMTEMA" ...), for a list built from other lines.
QString lineaOrdenElemento(ElementKind k, int orden);

// Containers (Q_ANTOLOGIAS) and the titles of the selected container
// (Q_SUBTITULOS, parameter paramSubtitulos() = the container's title).
QStringList sqlAntologias();
QStringList sqlSubtitulos();
QString paramSubtitulos();
QString paramVolumenSubtitulos(); // the container's NUMVOL

// Library lists. Origins and locations: 0 by name, 1 by number of books.
inline constexpr int kOrdenesProcedencias = 2;
QStringList sqlProcedencias(int orden);
QStringList sqlUbicaciones(int orden);

// Languages: show 0 with volumes, 1 all, 2 without volumes; order 0 by name in
// the interface language, 1 by number of volumes. `idioma` is an interface
// language code: English sorts by NomIdiomaIng, any other by NomIdiomaCas.
inline constexpr int kMostrarIdiomas = 3;
inline constexpr int kOrdenesIdiomas = 2;
QStringList sqlIdiomas(int mostrar, int orden, int idioma);

// Countries: show 0 all, 1 with authors, 2 with editorials, 3 with both; order
// 0 by name in the interface language, 1 by authors, 2 by editorials.
inline constexpr int kMostrarPaises = 4;
inline constexpr int kOrdenesPaises = 3;
QStringList sqlPaises(int mostrar, int orden, int idioma);

// Notebook lists (Q_LIBAGENDA, Q_AUTAGENDA, Q_TEMAGENDA, Q_PERAGENDA).
enum class ListaAgenda { Libros, Autores, Temas, Personal };
int ordenesAgenda(ListaAgenda l); // 3, 3, 2, 2
QStringList sqlAgenda(ListaAgenda l, int orden);

} // namespace tomeo
