#pragma once
// The stored statistics of the catalogue: the recomputations that rewrite the
// derived values of the summary rows (LIBGEN, AUTGEN, EDIGEN, TEMGEN, COLGEN,
// CLAGEN, GRUGEN, IDIGEN, PAISGEN) and the per-row percentages of languages,
// countries, origins and locations, plus the display patterns of those values.
//
// Each recomputation reads the stored counters it needs, makes one pass over its
// table and writes its summary row through the open summary dataset, so whatever
// shows that dataset shows the new values. When called outside an operation each
// runs as one of its own; inside an operation it is part of it.
#include "catalogue_db/Numbering.h"

#include <QLocale>
#include <QString>
#include <array>
#include <functional>

namespace tomeo {

class Catalogue;

// Progress of the scans. The window that starts a long scan installs a sink for
// the duration (AvanceScope); every scan reports the rows it has passed, in
// batches, so the sum of the reports equals the rows scanned.
using AvanceEscaneo = std::function<void(int filas)>;
class AvanceScope
{
public:
    explicit AvanceScope(AvanceEscaneo sink);
    ~AvanceScope();
    AvanceScope(const AvanceScope &) = delete;
    AvanceScope &operator=(const AvanceScope &) = delete;

private:
    AvanceEscaneo m_prev;
};

// The greatest number (NUMTIT, NUMTEMA, NUMAUTOR, ...) met by the last scan of a
// numbered table; reset to 0 when such a scan starts. The consistency checker
// reads it right after each scan.
int ultimoNumeroEncontrado();

void RecalcularPorcentajesLibreria(Catalogue &cat);
void RecalcularDatosTitulos(Catalogue &cat);
void RecalcularDatosAutores(Catalogue &cat);
void RecalcularDatosEditoriales(Catalogue &cat);
// Subjects, collections, classifications or groups (kind Tema … Grupo).
void RecalcularDatosElementos(Catalogue &cat, TipoElemento kind);
void RecalcularDatosIdiomas(Catalogue &cat);
void RecalcularDatosPaises(Catalogue &cat);
// Both return the number of rows (origins / locations) found.
int RecalcularProcedencias(Catalogue &cat);
int RecalcularUbicaciones(Catalogue &cat);

// The cheapest and dearest priced volume (number, title, price and share of the
// total price), kept by every operation that writes a price, inside it, once the
// rows and N_PRECIOTOTAL are written: volume `numTit` went from `antes` to
// `despues` (a new volume from 0, a deleted one to 0); `numTit` 0 when many
// volumes changed at once (an import): both places are searched. TITULOS is searched
// again only when the volume that held a place loses it, or the place names a
// row that no longer has its price; with no priced volume both places are empty.
void ActualizarPreciosExtremos(Catalogue &cat, int numTit, double antes, double despues);

// The three long scans of the general update (titles, authors, editorials),
// then the author and editorial lists reread in their current orders and the
// library percentages. Runs as one operation.
void ActualizacionGeneral(Catalogue &cat);
// Rows the general update will scan (N_TOTTIT + N_AUTORES + N_EDITORIALES),
// the maximum of its progress bar.
int filasActualizacionGeneral(Catalogue &cat);

// ---------------------------------------------------------------------------
// Display

// The pattern of a percentage, chosen by its magnitude: "##0", "##0.##",
// "##0.###" … "##0.######", or the empty pattern (default rendering).
QString FormatoPorcentaje(double p);

// Renders a number by a pattern in the usual notation (# optional digit, 0
// required digit, ',' grouping, '.' decimal point), with the locale's separators.
// The empty pattern gives the default rendering of the number.
QString formatearPatron(double v, const QString &pattern, const QLocale &locale = QLocale());

// The display pattern of a statistic column (table and column names in any case).
// Fixed patterns come from the column; the percentage columns of the summary rows
// get the pattern AplicarFormatosEstadisticas chose for them last (empty before).
QString patronEstadistica(const QString &table, const QString &column);
// Shortcut: the stored value of a summary column rendered with its pattern.
QString textoEstadistica(Catalogue &cat, const QString &table, const QString &column,
                         const QLocale &locale = QLocale());

// Fixes the pattern of every percentage column of the summary rows from its
// current value (the pattern then stays until the next call).
void AplicarFormatosEstadisticas(Catalogue &cat);

// Order of the eight rating rows by number of titles: element i of the result is
// the rating (0 masterpiece … 7 indifferent) shown in slot i. Largest count
// first; equal counts keep the fixed rating order.
std::array<int, 8> OrdenarCalificaciones(const std::array<int, 8> &cuentas);

// The stored percentage of `count` over `base`: the product count × 100 taken in
// 32-bit integer arithmetic, the division in extended floating point.
double porcentaje(int count, int base);

} // namespace tomeo
