#pragma once
#include "shell/ui/Frames.h"
#include "shell/ui/PanelElemento.h"
#include "catalogue_db/Ajustes.h"
#include "catalogue_db/ListSql.h"
#include "search/BusquedaAvanzada.h"

#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QButtonGroup;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QTimer;
class QToolBox;
class QTableView;
class QWidget;

namespace tomeo {

class Catalogue;
class CambiosCatalogo;
class ListasEntorno;
class PanelDatosGlobales;
class PanelEconomia;
class PanelIdiomas;
class PanelLibreria;
class PanelLibros;
class PanelPaises;

// The main window: a toolbar strip, the environment bar with one toolbar per
// environment, the eight environment panels and the information panel.
class TF_Main : public QMainWindow
{
    Q_OBJECT
public:
    explicit TF_Main(Catalogue &cat, QWidget *parent = nullptr);
    ~TF_Main() override;

    // Opens the backup window when the session ends (replaced by tests).
    std::function<void()> abrirBackup;
    // Opens the help on a page; called by the start-up help timer.
    std::function<void(const QString &page)> abrirAyuda;
    // Applies the skin after the settings changed it (set by the program's start).
    std::function<void()> aplicarSkin;
    // Chooses one of the current title's authors for the go-to-author button
    // when it has two or more (the author choice window); an empty answer
    // cancels. Without it the first author is taken.
    std::function<QString(const QStringList &autores)> elegirAutor;

    // Opens the settings window; applying it with changes calls ajustesAplicados().
    void sSB_AjustesClick();
    // Applies the settings to the running program and lays the window out again.
    void ajustesAplicados();
    const EstadoAplicado &estadoAjustes() const { return m_ajustes; }

    // --- What the environment toolbars use ---
    Entorno entornoActual() const { return m_entorno; }
    void abrirEntorno(Entorno e);
    ListasEntorno *listas() const { return m_listas; }
    // Puts a filter on the books list (General restores the general list without asking).
    void setFiltroLibros(FiltroLibros f);
    // Reads the summary rows again and refreshes captions and the current rows' panels.
    void refrescarPaneles();
    // Every open list and summary row read again (F5), keeping each list on its row.
    void refrescarCatalogo();
    // The catalogue's file was replaced under the open lists (a restore): every
    // list starts again on the new rows, without searches or filters.
    void catalogoSustituido();
    // The line of the information panel.
    void setInfo(const QString &text);
    QString info() const;
    // Shows one of the library panel's pages: 0 library data, 1 global data, 2 countries, 3 languages.
    void mostrarPaginaLibreria(int pagina);
    // After a window that changed titles: the books grid takes the focus and its
    // current row is shown again.
    void enfocarLibros();
    // Rows found by the active advanced search of an element kind; -1 when none is active.
    int resultadoBusquedaElemento(ElementKind k) const;

    // Go-to navigation from the current title of the current environment.
    void irAElemento(ElementKind k);
    // After an adding window: the kind's list rebuilt now and on the element
    // numbered `numero` (0: where it was).
    void situarElemento(ElementKind k, int numero);
    // The element panel's "Quitar título": the current title out of the current element.
    void quitarTituloDeElemento(ElementKind k);
    void irATitulo(); // from an element panel to the books list
    // The author-list button: every author of the environment's current title.
    void verAutoresDelTitulo(TipoElemento entorno);
    // The restore-list button: asks and, on Yes, restores the general list.
    void sRestaurarListTitClick();

    // --- Advanced searches ---
    // A search window ran its search on a list (the books or an element kind's):
    // the environment shows it as active until its general list is restored.
    void busquedaActivada(const EstadoBusqueda &e);
    // The search of a scope (TipoElemento::Libros or an element kind) as run last.
    const EstadoBusqueda &busqueda(TipoElemento ambito) const { return m_busquedas[static_cast<int>(ambito)]; }
    // The show buttons: the result window of the scope's active search.
    void sShowBusAvaClick(TipoElemento ambito);
    // An element panel's deactivate button: asks and, on Yes, restores the kind's general list.
    void sDesactivarBusAvaClick(ElementKind k);

    bool primeraVezMostrada() const { return m_shown; }

    QToolBar *ToolBar_Main = nullptr;
    QAction *sSB_Salir = nullptr, *sSB_Ayuda = nullptr, *sSB_About = nullptr, *sSB_Ajustes = nullptr;
    QAction *sSB_Backup = nullptr, *sSB_Reparar = nullptr, *sSB_Borrados = nullptr, *sSB_Agenda = nullptr;
    QAction *sSB_Info = nullptr, *sSB_Refrescar = nullptr;
    QToolBox *ToolBox_Entornos = nullptr;
    QStackedWidget *Stack_Paneles = nullptr;
    QLabel *Label_Info = nullptr;

    // The panels; their widgets are reached through them (PanelLib->DBGrid_Lib).
    PanelLibros *PanelLib = nullptr;
    PanelLibreria *PanelBib = nullptr;
    // Element panels, by ElementKind.
    std::array<PanelElemento *, 6> Paneles{};

signals:
    // The books list changed its mode (filter, search or general): toolbars follow it.
    void modoLibrosCambiado();
    // An element environment's search was switched on or off: its toolbar follows it.
    void busquedaElementoCambiada();
    void entornoCambiado(tomeo::Entorno e);

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void FormShow();
    void TimerAyudaTimer();
    void cargarListaLibros();
    void actualizarTitulo();
    void retexto();
    void retextoLibros(); // the books panel and every caption
    void aplicarAjustesVentana();
    void colocarBotones();
    void situarBotones();  // the strip buttons at their shares of the width
    int anchoParaBotones();
    void ajustarMinimo();
    void estadisticasDeInicio();
    void construirPaneles();
    void crearModelos();
    void prepararEntorno(Entorno e);
    void siguientePendiente();
    void aplicarColumnas();
    void refrescarCaptions();
    // An operation committed: the summary rows and panels of what it changed.
    void alCambiarCatalogo(const CambiosCatalogo &cambios);
    // The element lists an operation changed, rebuilt once no window of the
    // operation is open any more (a window saving one row after another would
    // otherwise rebuild them on every save).
    void reconstruirPendientes();
    Dataset *tituloActual(); // the current title of the current environment

    Catalogue &m_cat;
    ListasEntorno *m_listas = nullptr;
    bool m_shown = false;
    bool m_closed = false;
    bool m_abriendo = false;
    std::array<bool, 6> m_listaPendiente{}; // by ElementKind
    Entorno m_entorno = Entorno::Libros;
    std::array<QWidget *, kNumEntornos> m_marcos{}; // bar items; their toolbar frames come on first opening
    std::array<bool, kNumEntornos> m_marcoCreado{};
    std::array<bool, kNumEntornos> m_entornoListo{}; // its list and panel read (prepararEntorno)
    bool m_estadisticasPendientes = false;           // estadisticasDeInicio still to run
    QTimer *m_ocio = nullptr;                        // the idle steps after the first show
    bool m_ocioEnEspera = false;                     // an idle step waits for a modal window to close
    QWidget *m_central = nullptr;
    QString m_lineaPrevia;                     // the information line before the hover
    bool m_sobreBoton = false;
    EstadoAplicado m_ajustes;
    QWidget *m_strip = nullptr;                     // the toolbar strip's buttons are placed on it
    QList<QToolButton *> m_botonesStrip;
    std::array<EstadoBusqueda, 7> m_busquedas{}; // by TipoElemento: the books and the six element kinds
};

} // namespace tomeo
