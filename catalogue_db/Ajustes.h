#pragma once
#include <QString>
#include <array>

namespace tomeo {

class TDMMain;

// The lists whose columns and order the settings choose, in the order of the
// SETTINGS columns (ITEMINDEXCOL<x>, ITEMINDEXORD<x>).
enum ListaAjustes : int { ListaLib = 0, ListaTem, ListaCol, ListaCla, ListaGru, ListaAut, ListaEdi, NumListasAjustes };

// Column suffix of a list in SETTINGS: "LIB", "TEM", "COL", "CLA", "GRU", "AUT", "EDI".
QString sufijoLista(int lista);

// Pages of the settings window that have a restore button: the general page and
// one per list.
enum PaginaAjustes : int {
    PaginaGeneral = 0,
    PaginaLib, PaginaTem, PaginaCol, PaginaCla, PaginaGru, PaginaAut, PaginaEdi,
    NumPaginasRestaurables
};
inline int listaDePagina(int pagina) { return pagina - PaginaLib; }
inline int paginaDeLista(int lista) { return lista + PaginaLib; }

inline constexpr int kNumSkinsAjustes = 24;

// Every option the settings window shows, as stored in SETTINGS (and
// AUXGEN.SPLASHINISHOW).
struct ValoresAjustes
{
    bool splashIniShow = true;      // AUXGEN.SPLASHINISHOW
    bool animationFrame = true;     // ANIMATIONFRAME
    bool showHintsOnIcon = true;    // SHOWHINTSONICON
    bool showAdditionalInfo = true; // SHOWADDITIONALINFO
    bool showInitialWin = true;     // SHOWINITIALWIN
    bool showInitialHelp = true;    // SHOWINITIALHELP
    bool showSkins = true;          // SHOWSKINS ("Desactivar apariencia" is its opposite)
    int alineacion = 0;             // ITEMINDEXALIGFRAME: 0 left, 1 right
    int inicio = 0;                 // TOMEOINIOPTIONS: environment opened at start
    int skin = 0;                   // TOMEOSKINOPTIONS: 0-23, -1 none chosen
    int idioma = 0;                 // TOMEOIDIOMAOPTIONS
    std::array<int, NumListasAjustes> columnas{0, 0, 0, 0, 0, 0, 0}; // ITEMINDEXCOL<x>
    std::array<int, NumListasAjustes> ordenes{2, 1, 1, 1, 1, 1, 1};  // ITEMINDEXORD<x>
    int backup = 1;                 // SHOWBACKUPFORM: 0 always, 1 when changed, 2 never

    bool operator==(const ValoresAjustes &) const = default;
};

// Restored default of a list's order: by title for books, by name for elements.
inline int ordenPredeterminado(int lista) { return lista == ListaLib ? 2 : 1; }

// Reads the options as stored (negative indexes as they are).
ValoresAjustes leerAjustes(TDMMain &dm);

// Writes what the settings window holds, as one operation: AUXGEN.SPLASHINISHOW
// first, then the SETTINGS row. Switched-off skins write SHOWSKINS "N" and forget
// the skin index (-1); otherwise SHOWSKINS "S" and the chosen skin, the first one
// when none is chosen. A language that is not available (other than 0 and 2) is
// replaced by `idiomaAlAbrir`, the language the window opened with (when
// negative, the language stored now). Returns the values as written.
ValoresAjustes guardarAjustes(TDMMain &dm, const ValoresAjustes &v, int idiomaAlAbrir = -1);

// Whether applying changed anything the program must re-apply: the splash,
// animation, tooltips, information panel, start environment, the column and order
// options, the backup reminder, the language, the bar alignment, skins on or off
// and the skin (switching skins back on to the index stored while they were off
// is a change too).
bool ajustesCambiados(const ValoresAjustes &antes, const ValoresAjustes &despues);

// Restore buttons. The general page covers the six general check boxes and the
// alignment; a list page its column option (0) and order option (2 books, 1 elements).
void restaurarPagina(ValoresAjustes &v, int pagina);
bool paginaDifiereDePredeterminados(const ValoresAjustes &v, int pagina);
bool algunaPaginaDifiere(const ValoresAjustes &v);
void restaurarTodo(ValoresAjustes &v);
// The same, writing the defaults into the catalogue at once (one operation).
// Return the values as stored afterwards.
ValoresAjustes restaurarPaginaEnCatalogo(TDMMain &dm, int pagina);
ValoresAjustes restaurarTodoEnCatalogo(TDMMain &dm);

// What applying the settings leaves for the main window, and what was applied
// last (so that the language and the bar are only switched when they change).
struct EstadoAplicado
{
    // Applied last; -1 before the first time.
    int idiomaAplicado = -1;
    int alineacionAplicada = -1;

    // Results of the last application.
    bool infoPanel = true;
    bool tooltips = true;
    int pausaTooltips = 150; // ms: 150 with tooltips, 1000 without
    bool animacion = true;
    int alineacion = 0;
    bool alineacionCambiada = false; // the bar must be laid out again
    bool idiomaCambiado = false;     // the interface texts were switched
    int inicio = 0;
    std::array<int, NumListasAjustes> columnas{0, 0, 0, 0, 0, 0, 0};
    std::array<int, NumListasAjustes> ordenes{2, 1, 1, 1, 1, 1, 1};
    int backup = 1;
};

// Reads the settings and applies what does not need the main window: repairs
// negative indexes (written back and posted before use), switches the interface
// texts when the stored language differs from the one applied last (a code other
// than 0 or 2 falls back to Castilian) and records the code applied in
// AUXGEN.NUMIDIOMA. Everything else is left in `estado` for the main window.
// Database failures surface as DatabaseError.
void aplicarAjustes(TDMMain &dm, EstadoAplicado &estado);

} // namespace tomeo
