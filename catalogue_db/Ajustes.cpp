/*
 * Reads, writes, restores and applies the program options kept in the first row of SETTINGS, plus
 * the splash flag kept in the first row of AUXGEN. Flags are stored as strings and indexes as
 * integers, and each list's column and order options sit in columns named by appending that list's
 * suffix. leerAjustes returns values exactly as stored, while guardarAjustes checks the skin and
 * language first. The restore functions compute page defaults in memory, and the catalogue
 * variants also write them. aplicarAjustes repairs negative indexes in the row as it reads them,
 * and fills EstadoAplicado for the main window.
 */
#include "catalogue_db/Ajustes.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/U_DMMain.h"
#include "languages/Idioma.h"

namespace tomeo {

namespace {

// The order must follow ListaAjustes, because the list index picks the suffix: ListaAut (5) gives
// "AUT", so colColumnas(5) is "ITEMINDEXCOLAUT" and colOrden(5) is "ITEMINDEXORDAUT".
const char *const kSufijosLista[NumListasAjustes] = {"LIB", "TEM", "COL", "CLA", "GRU", "AUT", "EDI"};

// Indexes kSufijosLista without a range check, so lista must lie in 0..NumListasAjustes-1.
QString colColumnas(int lista) { return QStringLiteral("ITEMINDEXCOL") + QLatin1String(kSufijosLista[lista]); }
QString colOrden(int lista) { return QStringLiteral("ITEMINDEXORD") + QLatin1String(kSufijosLista[lista]); }

// Only an exact "S" reads as true; any other value, including an empty one, reads as false.
bool esS(Dataset &ds, const char *col) { return ds.fieldByName(QLatin1String(col)).asString() == QLatin1String("S"); }

void escribirAjustes(Dataset &set, const ValoresAjustes &v)
{
    // first() comes before edit() so the edit lands on the first row, wherever earlier reads left
    // the cursor.
    set.first();
    set.edit();
    set.fieldByName("ANIMATIONFRAME").setAsString(flagSN(v.animationFrame));
    set.fieldByName("SHOWHINTSONICON").setAsString(flagSN(v.showHintsOnIcon));
    set.fieldByName("SHOWADDITIONALINFO").setAsString(flagSN(v.showAdditionalInfo));
    set.fieldByName("SHOWSKINS").setAsString(flagSN(v.showSkins));
    set.fieldByName("SHOWINITIALWIN").setAsString(flagSN(v.showInitialWin));
    set.fieldByName("SHOWINITIALHELP").setAsString(flagSN(v.showInitialHelp));
    set.fieldByName("TOMEOINIOPTIONS").setAsInteger(v.inicio);
    set.fieldByName("TOMEOSKINOPTIONS").setAsInteger(v.skin);
    set.fieldByName("TOMEOIDIOMAOPTIONS").setAsInteger(v.idioma);
    set.fieldByName("ITEMINDEXALIGFRAME").setAsInteger(v.alineacion);
    for (int l = 0; l < NumListasAjustes; ++l) {
        set.fieldByName(colColumnas(l)).setAsInteger(v.columnas[l]);
        set.fieldByName(colOrden(l)).setAsInteger(v.ordenes[l]);
    }
    set.fieldByName("SHOWBACKUPFORM").setAsInteger(v.backup);
    set.post();
}

// The splash flag lives in AUXGEN rather than SETTINGS, so it gets its own edit and post on
// AUXGEN's first row.
void escribirSplash(Dataset &aux, bool splash)
{
    aux.first();
    aux.edit();
    aux.fieldByName("SPLASHINISHOW").setAsString(flagSN(splash));
    aux.post();
}

// Reads an index; a negative one is replaced by `reparado`, written back and posted.
int leerIndice(Dataset &set, const QString &col, int reparado)
{
    const int v = set.fieldByName(col).asInteger();
    if (v >= 0)
        return v;
    // The repair is posted at once, so reading an index can write to the row: a stored
    // ITEMINDEXORDLIB of -1 read with reparado 2 is stored as 2 and returned as 2.
    set.edit();
    set.fieldByName(col).setAsInteger(reparado);
    set.post();
    return reparado;
}

} // namespace

QString sufijoLista(int lista)
{
    // A negative list, or one at NumListasAjustes or above, gives an empty string instead of
    // reading past the table.
    return lista >= 0 && lista < NumListasAjustes ? QString::fromLatin1(kSufijosLista[lista]) : QString();
}

ValoresAjustes leerAjustes(TDMMain &dm)
{
    ValoresAjustes v;
    Dataset &aux = *dm.T_AUXGEN;
    Dataset &set = *dm.T_SETTINGS;
    // Both datasets are put on their first row because every field read takes the current row.
    aux.first();
    set.first();
    v.splashIniShow = esS(aux, "SPLASHINISHOW");
    v.animationFrame = esS(set, "ANIMATIONFRAME");
    v.showHintsOnIcon = esS(set, "SHOWHINTSONICON");
    v.showAdditionalInfo = esS(set, "SHOWADDITIONALINFO");
    v.showInitialWin = esS(set, "SHOWINITIALWIN");
    v.showInitialHelp = esS(set, "SHOWINITIALHELP");
    // SHOWSKINS reads the other way round: anything but exactly "N" means skins are on, so an
    // empty column keeps them on.
    v.showSkins = set.fieldByName("SHOWSKINS").asString() != QLatin1String("N");
    v.alineacion = set.fieldByName("ITEMINDEXALIGFRAME").asInteger();
    v.inicio = set.fieldByName("TOMEOINIOPTIONS").asInteger();
    v.skin = set.fieldByName("TOMEOSKINOPTIONS").asInteger();
    v.idioma = set.fieldByName("TOMEOIDIOMAOPTIONS").asInteger();
    for (int l = 0; l < NumListasAjustes; ++l) {
        v.columnas[l] = set.fieldByName(colColumnas(l)).asInteger();
        v.ordenes[l] = set.fieldByName(colOrden(l)).asInteger();
    }
    v.backup = set.fieldByName("SHOWBACKUPFORM").asInteger();
    return v;
}

ValoresAjustes guardarAjustes(TDMMain &dm, const ValoresAjustes &elegidos, int idiomaAlAbrir)
{
    ValoresAjustes v = elegidos;
    // With skins on, an out-of-range index such as 30 or -1 becomes 0, since valid skins are
    // 0..23. With skins off, -1 is stored whatever was chosen.
    if (v.showSkins) {
        if (v.skin < 0 || v.skin >= kNumSkinsAjustes)
            v.skin = 0;
    } else {
        v.skin = -1;
    }
    // Only IdiomaCas and IdiomaIng are kept. Any other code takes idiomaAlAbrir, or, when that is
    // negative, the code SETTINGS holds at this moment.
    if (v.idioma != IdiomaCas && v.idioma != IdiomaIng) {
        if (idiomaAlAbrir < 0) {
            dm.T_SETTINGS->first();
            idiomaAlAbrir = dm.T_SETTINGS->fieldByName("TOMEOIDIOMAOPTIONS").asInteger();
        }
        v.idioma = idiomaAlAbrir;
    }
    // Both rows are written inside one enOperacion call, AUXGEN first. The value returned is this
    // normalised copy, not the caller's.
    enOperacion(dm.DataBTomeo, [&] {
        escribirSplash(*dm.T_AUXGEN, v.splashIniShow);
        escribirAjustes(*dm.T_SETTINGS, v);
    });
    return v;
}

bool ajustesCambiados(const ValoresAjustes &a, const ValoresAjustes &b)
{
    // showInitialWin and showInitialHelp are not compared, so changing only those two reports
    // nothing to re-apply.
    return a.splashIniShow != b.splashIniShow || a.animationFrame != b.animationFrame
        || a.showHintsOnIcon != b.showHintsOnIcon || a.showAdditionalInfo != b.showAdditionalInfo
        || a.inicio != b.inicio || a.columnas != b.columnas || a.ordenes != b.ordenes
        || a.backup != b.backup || a.idioma != b.idioma || a.alineacion != b.alineacion
        || a.showSkins != b.showSkins || a.skin != b.skin;
}

void restaurarPagina(ValoresAjustes &v, int pagina)
{
    // Pages outside 0..NumPaginasRestaurables-1 change nothing. No page resets showSkins, skin,
    // idioma, inicio or backup.
    if (pagina == PaginaGeneral) {
        v.animationFrame = v.showHintsOnIcon = v.showAdditionalInfo = true;
        v.splashIniShow = v.showInitialWin = v.showInitialHelp = true;
        v.alineacion = 0;
    } else if (pagina >= PaginaLib && pagina < NumPaginasRestaurables) {
        // PaginaAut (7) gives list 5, which resets to columns 0 and order 1; PaginaLib gives list
        // 0, which resets to order 2.
        const int l = listaDePagina(pagina);
        v.columnas[l] = 0;
        v.ordenes[l] = ordenPredeterminado(l);
    }
}

bool paginaDifiereDePredeterminados(const ValoresAjustes &v, int pagina)
{
    // The defaults are applied to a copy and compared with the defaulted ==, so only the fields
    // that page covers can make a difference.
    ValoresAjustes r = v;
    restaurarPagina(r, pagina);
    return !(r == v);
}

bool algunaPaginaDifiere(const ValoresAjustes &v)
{
    for (int p = 0; p < NumPaginasRestaurables; ++p)
        if (paginaDifiereDePredeterminados(v, p))
            return true;
    return false;
}

void restaurarTodo(ValoresAjustes &v)
{
    for (int p = 0; p < NumPaginasRestaurables; ++p)
        restaurarPagina(v, p);
}

namespace {
// Writes the defaults of the pages in `paginas` over what is stored.
ValoresAjustes restaurarEnCatalogo(TDMMain &dm, const QList<int> &paginas)
{
    // Starting from the stored values means pages not listed keep what is stored in the returned
    // copy, including any negative index, since leerAjustes does not repair.
    ValoresAjustes v = leerAjustes(dm);
    for (int p : paginas)
        restaurarPagina(v, p);
    enOperacion(dm.DataBTomeo, [&] {
        Dataset &set = *dm.T_SETTINGS;
        for (int p : paginas) {
            // The general page writes literal "S" values and alignment 0, which match what
            // restaurarPagina set in v. Each page gets its own first, edit and post.
            if (p == PaginaGeneral) {
                escribirSplash(*dm.T_AUXGEN, v.splashIniShow);
                set.first();
                set.edit();
                for (const char *c : {"ANIMATIONFRAME", "SHOWHINTSONICON", "SHOWADDITIONALINFO", "SHOWINITIALWIN", "SHOWINITIALHELP"})
                    set.fieldByName(QLatin1String(c)).setAsString(QStringLiteral("S"));
                set.fieldByName("ITEMINDEXALIGFRAME").setAsInteger(0);
                set.post();
            } else {
                const int l = listaDePagina(p);
                set.first();
                set.edit();
                set.fieldByName(colColumnas(l)).setAsInteger(v.columnas[l]);
                set.fieldByName(colOrden(l)).setAsInteger(v.ordenes[l]);
                set.post();
            }
        }
    });
    return v;
}
} // namespace

ValoresAjustes restaurarPaginaEnCatalogo(TDMMain &dm, int pagina)
{
    return restaurarEnCatalogo(dm, {pagina});
}

ValoresAjustes restaurarTodoEnCatalogo(TDMMain &dm)
{
    QList<int> todas;
    // Lists every page, the general page first, then each list page in order.
    for (int p = 0; p < NumPaginasRestaurables; ++p)
        todas << p;
    return restaurarEnCatalogo(dm, todas);
}

void aplicarAjustes(TDMMain &dm, EstadoAplicado &e)
{
    Dataset &set = *dm.T_SETTINGS;
    Dataset &aux = *dm.T_AUXGEN;
    enOperacion(dm.DataBTomeo, [&] {
        set.first();
        e.infoPanel = esS(set, "SHOWADDITIONALINFO");

        const int idioma = leerIndice(set, QStringLiteral("TOMEOIDIOMAOPTIONS"), 0);
        // idiomaAplicado starts at -1 and the repaired code is never negative, so the first call
        // always counts as a language change.
        e.idiomaCambiado = idioma != e.idiomaAplicado;
        if (e.idiomaCambiado) {
            // NUMIDIOMA receives the code actually applied, while idiomaAplicado keeps the stored
            // code. An unsupported stored code therefore does not switch the texts again on the
            // next call.
            const int aplicado = aplicarTextosIdioma(idioma);
            e.idiomaAplicado = idioma;
            aux.first();
            aux.edit();
            aux.fieldByName("NUMIDIOMA").setAsInteger(aplicado);
            aux.post();
        }

        e.animacion = esS(set, "ANIMATIONFRAME");
        e.tooltips = esS(set, "SHOWHINTSONICON");
        e.pausaTooltips = e.tooltips ? 150 : 1000;

        e.alineacion = leerIndice(set, QStringLiteral("ITEMINDEXALIGFRAME"), 0);
        // alineacionAplicada starts at -1, so the first call reports a change. It is updated on
        // every call, so the flag is true only on a call that sees a new value.
        e.alineacionCambiada = e.alineacion != e.alineacionAplicada;
        e.alineacionAplicada = e.alineacion;

        e.inicio = leerIndice(set, QStringLiteral("TOMEOINIOPTIONS"), 0);
        for (int l = 0; l < NumListasAjustes; ++l) {
            e.columnas[l] = leerIndice(set, colColumnas(l), 0);
            // A negative order is repaired to the list's default (2 for books, 1 otherwise), while
            // a negative column option is repaired to 0.
            e.ordenes[l] = leerIndice(set, colOrden(l), ordenPredeterminado(l));
        }
        e.backup = leerIndice(set, QStringLiteral("SHOWBACKUPFORM"), 0);
    });
}

} // namespace tomeo
