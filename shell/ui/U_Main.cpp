#include "shell/ui/U_Main.h"
#include "catalogue_db/Rechazos.h"
#include "shell/ui/RegistroVentanas.h"

#include "kit/Dialogs.h"
#include "kit/VentanaBase.h"
#include <QApplication>
#include "shell/Session.h"
#include "shell/ui/PanelLibreria.h"
#include "shell/ui/PanelLibros.h"
#include "shell/ui/U_Info.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "catalogue_db/Numbering.h"
#include "catalogue_db/ui/U_Ajustes.h"
#include "languages/Idioma.h"
#include "statistics/Estadisticas.h"
#include "maintenance/ui/U_Backup.h"
#include "maintenance/ui/U_Borrados.h"
#include "maintenance/ui/U_DoctorTomeo.h"
#include "notebook/ui/U_AgendaTomeo.h"
#include "titles/ui/U_VerAntologias.h"
#include "classification/ui/U_AsignarElem.h"
#include "search/ui/U_SeeListAuthors.h"
#include "search/ui/U_SelectTitInAut.h"
#include "search/ui/U_ShowBusAva.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QDir>
#include <QTimer>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace tomeo {

namespace {

int ik(ElementKind k) { return static_cast<int>(k); }

// Where each strip button starts, in per cent of the window width from its right
// edge: backup, checker, settings, notebook, history, info, about, help, exit;
// with the environment bar on the left, and on the right.
constexpr int kPartesIzquierda[9] = {64, 57, 50, 43, 36, 29, 22, 15, 7};
constexpr int kPartesDerecha[9] = {42, 49, 56, 63, 70, 77, 84, 91, 99};

// Milliseconds between the first show and the work it leaves for idle time.
constexpr int kEsperaOcio = 200;

ListaAjustes listaDe(ElementKind k)
{
    switch (k) {
    case ElementKind::Tema: return ListaTem;
    case ElementKind::Coleccion: return ListaCol;
    case ElementKind::Clasificacion: return ListaCla;
    case ElementKind::Grupo: return ListaGru;
    case ElementKind::Autor: return ListaAut;
    case ElementKind::Editorial: return ListaEdi;
    }
    return ListaLib;
}

} // namespace

TF_Main::TF_Main(Catalogue &cat, QWidget *parent) : QMainWindow(parent), m_cat(cat)
{
    setObjectName("F_Main");
    registrarVentanas();
    elegirAutor = [this](const QStringList &autores) {
        AutoresDeTitulo a;
        a.nombres = autores;
        a.numAutores = int(autores.size());
        return elegirAutorDeTitulo(this, a);
    };
    Dataset &set = *m_cat.DMMain->T_SETTINGS;
    set.first();
    const int w = set.fieldByName("FORMMAINWIDTH").asInteger();
    const int h = set.fieldByName("FORMMAINHEIGHT").asInteger();
    resize(w > 0 ? w : 1100, h > 0 ? h : 760);

    // Toolbar strip.
    ToolBar_Main = addToolBar(QString());
    ToolBar_Main->setObjectName("ToolBar_Main");
    ToolBar_Main->setMovable(false);
    auto accion = [this](const char *name) {
        auto *a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    sSB_Salir = accion("sSB_Salir");
    sSB_Ayuda = accion("sSB_Ayuda");
    sSB_About = accion("sSB_About");
    sSB_Ajustes = accion("sSB_Ajustes");
    sSB_Backup = accion("sSB_Backup");
    sSB_Reparar = accion("sSB_Reparar");
    sSB_Borrados = accion("sSB_Borrados");
    sSB_Agenda = accion("sSB_Agenda");
    sSB_Info = accion("sSB_Info");
    // F5: what another client of a shared catalogue changed shows now, not only
    // after the next operation.
    sSB_Refrescar = accion("sSB_Refrescar");
    sSB_Refrescar->setShortcut(QKeySequence::Refresh);
    sSB_Refrescar->setShortcutContext(Qt::ApplicationShortcut);
    addAction(sSB_Refrescar);
    connect(sSB_Refrescar, &QAction::triggered, this, &TF_Main::refrescarCatalogo);
    connect(sSB_Salir, &QAction::triggered, this, &QWidget::close);
    connect(sSB_Ayuda, &QAction::triggered, this, [this] {
        if (!abrirAyuda)
            return;
        // The library environment is no kind of element: its page is its own.
        const auto t = tipoDeEntorno(static_cast<int>(m_entorno));
        abrirAyuda(t ? ayudaElemento(*t, idiomaActual())
                     : idiomaActual() == IdiomaIng ? QStringLiteral("Library") : QString::fromUtf8("Librería"));
    });
    connect(sSB_About, &QAction::triggered, this, [this] {
        TF_AboutTomeo w(*m_cat.DMMain, this);
        w.exec();
    });
    connect(sSB_Ajustes, &QAction::triggered, this, &TF_Main::sSB_AjustesClick);
    connect(sSB_Backup, &QAction::triggered, this, [this] {
        tomeo::abrirBackup(this, m_cat, [this] { catalogoSustituido(); });
        refrescarPaneles();
    });
    connect(sSB_Borrados, &QAction::triggered, this, [this] {
        abrirBorrados(this, m_cat);
        refrescarPaneles();
    });
    connect(sSB_Agenda, &QAction::triggered, this, [this] {
        abrirAgenda(this, m_cat);
        refrescarPaneles();
    });
    connect(sSB_Reparar, &QAction::triggered, this, [this] {
        abrirDoctorTomeo(this, m_cat);
        refrescarPaneles();
    });
    connect(sSB_Info, &QAction::triggered, this, [this] {
        TF_Info w(this);
        w.exec();
    });

    // Information panel.
    Label_Info = new QLabel(this);
    Label_Info->setObjectName("Label_Info");
    statusBar()->addWidget(Label_Info, 1);
    statusBar()->setFixedHeight(27);

    // Environment bar and main area.
    m_central = new QWidget(this);
    auto *lay = new QHBoxLayout(m_central);
    lay->setContentsMargins(4, 4, 4, 4);
    ToolBox_Entornos = new QToolBox(m_central);
    ToolBox_Entornos->setObjectName("ToolBox_Entornos");
    ToolBox_Entornos->setFixedWidth(190);
    Stack_Paneles = new QStackedWidget(m_central);
    Stack_Paneles->setObjectName("Stack_Paneles");
    lay->addWidget(ToolBox_Entornos);
    lay->addWidget(Stack_Paneles, 1);
    setCentralWidget(m_central);

    for (int i = 0; i < kNumEntornos; ++i) {
        auto *item = new QWidget(ToolBox_Entornos);
        item->setObjectName(QStringLiteral("Item_Entorno%1").arg(i));
        auto *il = new QVBoxLayout(item);
        il->setContentsMargins(0, 0, 0, 0);
        m_marcos[i] = item;
        ToolBox_Entornos->addItem(item, QString());
    }
    construirPaneles();
    connect(ToolBox_Entornos, &QToolBox::currentChanged, this, [this](int i) {
        if (!m_abriendo && i >= 0)
            abrirEntorno(static_cast<Entorno>(i));
    });

    // What an operation changed reaches the captions and panels without the
    // windows asking for it.
    connect(&m_cat, &Catalogue::cambiosConfirmados, this, &TF_Main::alCambiarCatalogo);

    colocarBotones();
    actualizarTitulo();
    retexto();
}

TF_Main::~TF_Main() = default;

// ---------------------------------------------------------------------------
// The panels and what ties them to the window

void TF_Main::construirPaneles()
{
    PanelLib = new PanelLibros(m_cat, Stack_Paneles);
    PanelBib = new PanelLibreria(m_cat, Stack_Paneles);
    Stack_Paneles->addWidget(PanelLib);
    Stack_Paneles->addWidget(PanelBib);
    for (ElementKind k : kElementosPanel) {
        auto *p = new PanelElemento(m_cat, k, Stack_Paneles);
        Paneles[ik(k)] = p;
        Stack_Paneles->addWidget(p);
        connect(p->irTitulo, &QPushButton::clicked, this, &TF_Main::irATitulo);
        for (ElementKind o : kElementosPanel)
            if (QPushButton *b = p->irA[ik(o)])
                connect(b, &QPushButton::clicked, this, [this, o] { irAElemento(o); });
        connect(p->listaAutores, &QPushButton::clicked, this, [this, k] { verAutoresDelTitulo(tipoDe(k)); });
        if (p->quitarTitulo)
            connect(p->quitarTitulo, &QPushButton::clicked, this, [this, k] { quitarTituloDeElemento(k); });
        connect(p->sShowBusAva, &QPushButton::clicked, this, [this, k] { sShowBusAvaClick(tipoDe(k)); });
        connect(p->sDesactivarBusAva, &QPushButton::clicked, this, [this, k] { sDesactivarBusAvaClick(k); });
    }

    for (ElementKind k : kElementosPanel)
        connect(PanelLib->IrALib[ik(k)], &QPushButton::clicked, this, [this, k] { irAElemento(k); });
    connect(PanelLib->SB_LibTit_VerAnt, &QPushButton::clicked, this, [this] {
        abrirAntologias(this, m_cat, m_listas);
        enfocarLibros();
    });
    // The paragraphs of the current title, as the books toolbar opens them.
    connect(PanelLib->SB_LibTit_VerPar, &QPushButton::clicked, this, [this] {
        if (auto *b = findChild<QToolButton *>(QStringLiteral("sSBTitVerPar")); b && b->isEnabled())
            b->click();
    });
    connect(PanelLib->sBB_ListAut_Tit, &QPushButton::clicked, this, [this] { verAutoresDelTitulo(TipoElemento::Libros); });
    for (int i = 0; i < int(PanelLib->BtnFiltros.size()); ++i) {
        const FiltroLibros f = PanelLibros::kFiltros[i];
        connect(PanelLib->BtnFiltros[i], &QPushButton::clicked, this, [this, f] { setFiltroLibros(f); });
    }
    connect(PanelLib->sRestaurarListTit, &QPushButton::clicked, this, &TF_Main::sRestaurarListTitClick);
    connect(PanelLib->sShowBusAvaTit, &QPushButton::clicked, this, [this] { sShowBusAvaClick(TipoElemento::Libros); });
    // Hovered, they describe themselves in the information panel.
    for (QPushButton *b : PanelLib->BtnFiltros)
        b->installEventFilter(this);
    PanelLib->sRestaurarListTit->installEventFilter(this);


}

// The element grids bind to lists that read nothing until their environment is
// prepared; the library panel binds then (its figures are read when it shows).
void TF_Main::crearModelos()
{
    PanelLib->enlazar(m_listas);
    connect(m_listas, &ListasEntorno::librosReconstruidos, this, [this] {
        PanelLib->refrescarFiltro();
        retextoLibros();
    });
    for (PanelElemento *p : Paneles)
        p->enlazar(m_listas);
    auto alElemento = [this](ElementKind k, const QString &) { Paneles[ik(k)]->refrescar(); };
    auto alTitulo = [this](ElementKind k) { Paneles[ik(k)]->refrescarTitulo(); };
    connect(m_cat.DMTemColCla, &TDMTemColCla::elementScrolled, this, alElemento);
    connect(m_cat.DMTomeo, &TDMTomeo::elementScrolled, this, alElemento);
    connect(m_cat.DMTemColCla, &TDMTemColCla::elementTitleScrolled, this, alTitulo);
    connect(m_cat.DMTomeo, &TDMTomeo::elementTitleScrolled, this, alTitulo);
}

// What an environment shows is read the first time it is shown, or before when
// the program is idle: its list, its panel's grids and, for the library and the
// element kinds, the start-up recomputations their figures come from.
void TF_Main::prepararEntorno(Entorno e)
{
    const int i = static_cast<int>(e);
    if (!m_listas || m_closed || i < 0 || i >= kNumEntornos || m_entornoListo[i])
        return;
    m_entornoListo[i] = true;
    if (m_estadisticasPendientes)
        estadisticasDeInicio();
    if (e == Entorno::Libreria) {
        ui::protegido(this, QStringLiteral("Tomeo"), [&] { m_listas->asegurarLibreria(); });
        PanelBib->enlazar(m_listas);
        PanelBib->aplicarColumnas();
        PanelBib->retexto();
        PanelBib->habilitarListas();
        return;
    }
    if (i < 2)
        return;
    const ElementKind k = kElementosPanel[i - 2];
    ui::protegido(this, QStringLiteral("Tomeo"), [&] { m_listas->asegurarElemento(k); });
    Paneles[ik(k)]->refrescar();
    Paneles[ik(k)]->refrescarTitulo();
}

// One piece of the work the first show left, when nothing else waits; the
// rest follows on the next idle moment.
void TF_Main::siguientePendiente()
{
    if (m_closed || !m_listas)
        return;
    // Not in the middle of the windows of an operation: the step waits, without
    // polling, for this window to be active again.
    if (QApplication::activeModalWidget()) {
        m_ocioEnEspera = true;
        return;
    }
    if (m_cat.conexion().inTransaction()) {
        m_ocio->start(250);
        return;
    }
    if (m_estadisticasPendientes) {
        estadisticasDeInicio();
    } else {
        for (int i = 0; i < kNumEntornos; ++i)
            if (!m_entornoListo[i]) {
                prepararEntorno(static_cast<Entorno>(i));
                break;
            }
    }
    if (std::find(m_entornoListo.begin(), m_entornoListo.end(), false) != m_entornoListo.end())
        m_ocio->start(0);
}

// Columns of the books and element grids by the settings' column options; the
// library grids name theirs in the interface language.
void TF_Main::aplicarColumnas()
{
    PanelLib->aplicarColumnas(m_ajustes.columnas[ListaLib]);
    for (ElementKind k : kElementosPanel)
        Paneles[ik(k)]->aplicarColumnas(m_ajustes.columnas[listaDe(k)]);
    PanelBib->aplicarColumnas();
}

// ---------------------------------------------------------------------------
// Environments

void TF_Main::abrirEntorno(Entorno e)
{
    const int i = static_cast<int>(e);
    if (i < 0 || i >= kNumEntornos)
        return;
    prepararEntorno(e);
    m_abriendo = true;
    ToolBox_Entornos->setCurrentIndex(i);
    m_abriendo = false;
    if (!m_marcoCreado[i]) {
        m_marcoCreado[i] = true;
        QWidget *f = crearFrameEntorno(e, *this, m_cat, m_marcos[i]);
        if (f)
            m_marcos[i]->layout()->addWidget(f);
    }
    m_entorno = e;
    actualizarTitulo();
    setInfo(QString());
    Stack_Paneles->setCurrentIndex(i);
    if (e == Entorno::Libros)
        PanelLib->DBGrid_Lib->setFocus();
    else if (const auto t = tipoDeEntorno(i); t && elementKindDe(*t))
        Paneles[ik(*elementKindDe(*t))]->grid->setFocus();
    refrescarCaptions();
    emit entornoCambiado(e);
}

void TF_Main::actualizarTitulo()
{
    switch (m_entorno) {
    case Entorno::Libros: setWindowTitle(tr("Tomeo  ->  Libros")); break;
    case Entorno::Libreria: setWindowTitle(tr("Tomeo  ->  Librería")); break;
    case Entorno::Temas: setWindowTitle(tr("Tomeo  ->  Temas")); break;
    case Entorno::Colecciones: setWindowTitle(tr("Tomeo  ->  Colecciones")); break;
    case Entorno::Clasificaciones: setWindowTitle(tr("Tomeo  ->  Clasificaciones")); break;
    case Entorno::Grupos: setWindowTitle(tr("Tomeo  ->  Grupos")); break;
    case Entorno::Autores: setWindowTitle(tr("Tomeo  ->  Autores")); break;
    case Entorno::Editoriales: setWindowTitle(tr("Tomeo  ->  Editoriales")); break;
    }
    if (m_cat.conexion().soloLectura())
        setWindowTitle(windowTitle() + QStringLiteral("  ") + tr("[solo lectura]"));
}

void TF_Main::setInfo(const QString &text) { Label_Info->setText(text); }
QString TF_Main::info() const { return Label_Info->text(); }

void TF_Main::mostrarPaginaLibreria(int pagina)
{
    prepararEntorno(Entorno::Libreria);
    PanelBib->mostrarPagina(pagina);
}

void TF_Main::enfocarLibros()
{
    if (m_entorno == Entorno::Libros)
        PanelLib->DBGrid_Lib->setFocus();
    refrescarPaneles();
}

int TF_Main::resultadoBusquedaElemento(ElementKind k) const
{
    if (!m_listas || !m_listas->busquedaElementoActiva(k))
        return -1;
    return datosElemento(m_cat, k).query->unfilteredCount(); // the quick filter's view aside
}

void TF_Main::catalogoSustituido()
{
    ui::protegido(this, QStringLiteral("Tomeo"), [&] {
        m_listas->restaurarListaLibros();
        for (const ElementKind k : {ElementKind::Tema, ElementKind::Coleccion, ElementKind::Clasificacion, ElementKind::Grupo,
                                    ElementKind::Autor, ElementKind::Editorial})
            if (m_listas->busquedaElementoActiva(k))
                m_listas->restaurarElemento(k);
        m_listas->cargarTodas();
    });
    emit modoLibrosCambiado();
    refrescarPaneles();
}


void TF_Main::refrescarCatalogo()
{
    ui::protegido(this, QStringLiteral("Tomeo"), [&] { m_cat.conexion().refreshAllDatasets(); });
    refrescarPaneles();
}

void TF_Main::refrescarPaneles()
{
    if (!m_listas)
        return;
    reconstruirPendientes();
    m_cat.DM_TitAnd_PUIP->T_LIBGEN->refresh();
    for (ElementKind k : kElementosPanel)
        if (Dataset *gen = datosElemento(m_cat, k).gen; gen->isActive())
            gen->refresh();
    refrescarCaptions();
    PanelLib->refrescar();
    for (PanelElemento *p : Paneles) {
        p->refrescar();
        p->refrescarTitulo();
    }
    PanelLib->refrescarFiltro();
    PanelBib->refrescar();
    PanelBib->habilitarListas();
}

void TF_Main::alCambiarCatalogo(const CambiosCatalogo &cambios)
{
    if (!m_listas || m_closed) // before the first show, or the data modules are going
        return;
    // The summary rows that count the changed kinds; origins and locations are counted in LIBGEN.
    QSet<Dataset *> resumenes;
    for (TipoElemento t : cambios.tipos())
        if (Dataset *d = m_cat.resumen(descriptor(t).resumen ? t : TipoElemento::Libros))
            resumenes.insert(d);
    for (Dataset *d : std::as_const(resumenes))
        if (d->isActive())
            d->refresh();
    refrescarCaptions();
    // The current book's buttons and the filters follow the counts of every kind.
    PanelLib->refrescar();
    PanelLib->refrescarFiltro();
    for (ElementKind k : kElementosPanel)
        if (cambios.contiene(tipoDe(k))) {
            Paneles[ik(k)]->refrescar();
            Paneles[ik(k)]->refrescarTitulo();
        }
    PanelBib->refrescar();
    PanelBib->habilitarListas();
    for (ElementKind k : kElementosPanel)
        if (cambios.contiene(tipoDe(k)))
            m_listaPendiente[ik(k)] = true;
    if (!QApplication::activeModalWidget())
        reconstruirPendientes();
}

void TF_Main::reconstruirPendientes()
{
    if (!m_listas || m_closed)
        return;
    // A list still waiting to be shown is read as it is then.
    for (ElementKind k : kElementosPanel)
        if (std::exchange(m_listaPendiente[ik(k)], false) && !m_listas->elementoEnEspera(k)) {
            ui::protegido(this, QStringLiteral("Tomeo"), [&] { m_listas->reconstruirElemento(k); });
        }
}

void TF_Main::refrescarCaptions()
{
    if (!m_listas)
        return;
    PanelLib->refrescarCaption();
    for (PanelElemento *p : Paneles)
        p->refrescarCaption();
}

// ---------------------------------------------------------------------------
// Navigation and filters

Dataset *TF_Main::tituloActual()
{
    if (m_entorno == Entorno::Libros)
        return m_cat.DM_TitAnd_PUIP->Q_TITULOS;
    const int i = static_cast<int>(m_entorno) - 2;
    if (i < 0)
        return nullptr;
    return datosElemento(m_cat, kElementosPanel[i]).titles;
}

void TF_Main::irAElemento(ElementKind k)
{
    Dataset *t = tituloActual();
    if (!t || t->recNo() < 0)
        return;
    QString nombre = t->fieldByName(columnaEnTitulo(tipoDe(k))).asString();
    // The title by its number: two titles may share a name.
    const QVariant numTit = t->value("NUMTIT");
    if (k == ElementKind::Autor) {
        const QStringList autores = autoresDe(*t);
        if (autores.size() >= 2 && elegirAutor) {
            nombre = elegirAutor(autores);
            if (nombre.isEmpty())
                return;
        }
    }
    abrirEntorno(static_cast<Entorno>(descriptor(k).entorno));
    Paneles[ik(k)]->gridTitulos->setFocus();
    ElementDatasets &e = datosElemento(m_cat, k);
    if (Paneles[ik(k)]->situar(kindInfo(e.kind).nameColumn, nombre))
        e.titles->locate("NUMTIT", numTit);
}

void TF_Main::situarElemento(ElementKind k, int numero)
{
    reconstruirPendientes();
    if (numero <= 0)
        return;
    ElementDatasets &e = datosElemento(m_cat, k);
    ui::protegido(this, QStringLiteral("Tomeo"), [&] {
        m_listas->asegurarElemento(k);
        Paneles[ik(k)]->situar(kindInfo(e.kind).numberColumn, numero);
    });
}

void TF_Main::quitarTituloDeElemento(ElementKind k)
{
    ElementDatasets &e = datosElemento(m_cat, k);
    if (!e.query->isActive() || e.query->recNo() < 0 || !e.titles->isActive() || e.titles->recNo() < 0)
        return;
    const int numElem = e.query->fieldByName(kindInfo(e.kind).numberColumn).asInteger();
    const int numTit = e.titles->fieldByName("NUMTIT").asInteger();
    if (quitarTituloDe(this, m_cat, tipoDe(k), numTit, numElem)) {
        situarElemento(k, numElem);
        // The books list in its mode again, on the title taken out.
        ui::protegido(this, QStringLiteral("Tomeo"), [&] {
            m_listas->reconstruirLibrosTrasEdicion();
            m_cat.DM_TitAnd_PUIP->Q_TITULOS->locate("NUMTIT", numTit);
        });
    } else
        Paneles[ik(k)]->gridTitulos->setFocus();
    refrescarPaneles();
}

void TF_Main::verAutoresDelTitulo(TipoElemento entorno)
{
    AutoresDeTitulo a;
    if (!ui::protegido(this, QStringLiteral("Tomeo"), [&] {
            if (Dataset *t = titulosDeEntorno(m_cat, entorno); t && t->isActive())
                a = autoresDeTitulo(*t);
        }))
        return;
    verListaAutores(this, a);
}

void TF_Main::irATitulo()
{
    Dataset *t = tituloActual();
    if (!t || t->recNo() < 0 || m_entorno == Entorno::Libros)
        return;
    const QVariant num = t->value("NUMTIT");
    abrirEntorno(Entorno::Libros);
    PanelLib->situar(num);
}

void TF_Main::setFiltroLibros(FiltroLibros f)
{
    if (!m_listas)
        return;
    m_listas->setFiltroLibros(f);
    PanelLib->refrescarFiltro();
    retextoLibros();
    emit modoLibrosCambiado();
}

void TF_Main::sRestaurarListTitClick()
{
    if (!m_listas || m_listas->listaGeneral())
        return;
    QString pregunta;
    if (m_listas->busquedaActiva()) {
        pregunta = tr("¿Desactivar búsqueda avanzada de libros?") + QStringLiteral("\n\n") +
                   tr("Se perderá la búsqueda avanzada actual y") + QLatin1Char('\n') +
                   tr("quedará restaurada la lista general de libros");
    } else {
        switch (m_listas->filtroLibros()) {
        case FiltroLibros::Leidos: pregunta = tr("¿Desactivar listado de títulos leídos?"); break;
        case FiltroLibros::NoLeidos: pregunta = tr("¿Desactivar listado de títulos NO leídos?"); break;
        case FiltroLibros::ConNotas: pregunta = tr("¿Desactivar listado de títulos con notas?"); break;
        default: pregunta = tr("¿Desactivar listado de títulos con párrafos?"); break;
        }
        pregunta += QStringLiteral("\n\n") + tr("Quedará restaurada la lista general de libros");
    }
    if (!ui::question(this, QStringLiteral("Tomeo"), pregunta))
        return;
    Dataset &q = *m_cat.DM_TitAnd_PUIP->Q_TITULOS;
    const QVariant num = q.recNo() >= 0 ? q.value("NUMTIT") : QVariant();
    m_listas->restaurarListaLibros();
    if (num.isValid())
        q.locate("NUMTIT", num);
    PanelLib->refrescarFiltro();
    retextoLibros();
    emit modoLibrosCambiado();
}

void TF_Main::busquedaActivada(const EstadoBusqueda &e)
{
    if (!m_listas)
        return;
    m_busquedas[static_cast<int>(e.ambito)] = e;
    if (e.ambito == TipoElemento::Libros) {
        PanelLib->refrescarFiltro();
        retextoLibros();
        emit modoLibrosCambiado();
        enfocarLibros();
        return;
    }
    if (const auto k = elementKindDe(e.ambito)) {
        PanelElemento *p = Paneles[ik(*k)];
        p->refrescar();
        p->refrescarTitulo();
        p->grid->setFocus();
        emit busquedaElementoCambiada();
    }
}

void TF_Main::sShowBusAvaClick(TipoElemento ambito)
{
    if (!m_listas)
        return;
    const auto k = elementKindDe(ambito);
    const bool activa = k ? m_listas->busquedaElementoActiva(*k) : m_listas->busquedaActiva();
    if (!activa)
        return;
    Dataset *lista = k ? datosElemento(m_cat, *k).query : m_cat.DM_TitAnd_PUIP->Q_TITULOS;
    mostrarResultadoBusqueda(this, m_cat, busqueda(ambito), lista->unfilteredCount());
}

void TF_Main::sDesactivarBusAvaClick(ElementKind k)
{
    if (!m_listas || !m_listas->busquedaElementoActiva(k))
        return;
    static const char *const preguntas[][2] = {
        {QT_TR_NOOP("¿Desactivar búsqueda avanzada de temas?"), QT_TR_NOOP("quedará restaurada la lista general de temas")},
        {QT_TR_NOOP("¿Desactivar búsqueda avanzada de colecciones?"), QT_TR_NOOP("quedará restaurada la lista general de colecciones")},
        {QT_TR_NOOP("¿Desactivar búsqueda avanzada de clasificaciones?"),
         QT_TR_NOOP("quedará restaurada la lista general de clasificaciones")},
        {QT_TR_NOOP("¿Desactivar búsqueda avanzada de grupos?"), QT_TR_NOOP("quedará restaurada la lista general de grupos")},
        {QT_TR_NOOP("¿Desactivar búsqueda avanzada de autores?"), QT_TR_NOOP("quedará restaurada la lista general de autores")},
        {QT_TR_NOOP("¿Desactivar búsqueda avanzada de editoriales?"), QT_TR_NOOP("quedará restaurada la lista general de editoriales")},
    };
    const QString pregunta = tr(preguntas[ik(k)][0]) + QStringLiteral("\n\n") + tr("Se perderá la búsqueda avanzada actual y")
                             + QLatin1Char('\n') + tr(preguntas[ik(k)][1]);
    if (!ui::question(this, QStringLiteral("Tomeo"), pregunta))
        return;
    // The element that was current in the result stays current in the general list.
    ElementDatasets &e = datosElemento(m_cat, k);
    const QString columna = kindInfo(e.kind).nameColumn;
    const QVariant nombre = e.query->recNo() >= 0 ? e.query->value(columna) : QVariant();
    ui::protegido(this, QStringLiteral("Tomeo"), [&] {
        m_listas->restaurarElemento(k);
        if (nombre.isValid())
            Paneles[ik(k)]->situar(columna, nombre);
    });
    PanelElemento *p = Paneles[ik(k)];
    p->refrescar();
    p->refrescarTitulo();
    p->refrescarCaption();
    p->grid->setFocus();
    emit busquedaElementoCambiada();
}

// ---------------------------------------------------------------------------
// Lists, settings and texts

void TF_Main::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TF_Main::cargarListaLibros()
{
    if (!m_listas) {
        // First show: every environment list, in the orders of the settings.
        m_listas = new ListasEntorno(m_cat, this);
        m_listas->iniciarOrdenLibros(m_ajustes.ordenes[ListaLib]);
        for (ElementKind k : kElementosPanel)
            m_listas->iniciarOrdenElemento(k, m_ajustes.ordenes[listaDe(k)]);
        // The lists take their final text first, so each is read once: the books
        // list now, the others when their environment is prepared.
        m_listas->cargarInicio();
        crearModelos();
        m_entornoListo[static_cast<int>(Entorno::Libros)] = true;
    } else {
        // After the settings window: the order choices take the stored orders again.
        if (m_listas->ordenLibros() != m_ajustes.ordenes[ListaLib])
            m_listas->setOrdenLibros(m_ajustes.ordenes[ListaLib]);
        for (ElementKind k : kElementosPanel)
            if (m_listas->ordenElemento(k) != m_ajustes.ordenes[listaDe(k)])
                m_listas->setOrdenElemento(k, m_ajustes.ordenes[listaDe(k)]);
        if (m_ajustes.idiomaCambiado)
            m_listas->trasCambioDeIdioma();
    }
    if (auto *b = PanelLib->sRadioGGridTit->button(m_listas->ordenLibros()))
        b->setChecked(true);
    for (ElementKind k : kElementosPanel)
        if (auto *b = Paneles[ik(k)]->orden->button(m_listas->ordenElemento(k)))
            b->setChecked(true);
    aplicarColumnas();
    retexto();
}

void TF_Main::retextoLibros()
{
    PanelLib->retexto();
    refrescarCaptions();
}

void TF_Main::retexto()
{
    actualizarTitulo();
    sSB_Salir->setText(tr("Salir"));
    sSB_Salir->setToolTip(tr("Salir de Tomeo"));
    sSB_Ayuda->setText(tr("Ayuda"));
    sSB_Ayuda->setToolTip(tr("Ayuda, acceso a la ayuda general de Tomeo"));
    sSB_About->setText(tr("Acerca de"));
    sSB_About->setToolTip(tr("Acerca de Tomeo"));
    sSB_Ajustes->setText(tr("Ajustes"));
    sSB_Ajustes->setToolTip(tr("Ajustes, mantenimiento de las opciones de la aplicación"));
    sSB_Backup->setText(tr("Copias"));
    sSB_Backup->setToolTip(tr("Copias de seguridad"));
    sSB_Reparar->setText(tr("Rastreador"));
    sSB_Reparar->setToolTip(tr("Rastreador de Tomeo"));
    sSB_Borrados->setText(tr("Borrados"));
    sSB_Borrados->setToolTip(tr("Ultimo contacto (Elementos borrados)"));
    sSB_Agenda->setText(tr("Agenda"));
    sSB_Agenda->setToolTip(tr("Agenda Tomeo"));
    sSB_Refrescar->setText(tr("Actualizar las listas"));
    sSB_Info->setText(tr("Quick Info"));
    sSB_Info->setToolTip(tr("Quick Info"));
    const QString items[] = {tr(" Libros"), tr(" Librería"), tr(" Temas"), tr(" Colecciones"),
                             tr(" Clasificaciones"), tr(" Grupos"), tr(" Autores"), tr(" Editoriales")};
    for (int i = 0; i < kNumEntornos; ++i)
        ToolBox_Entornos->setItemText(i, items[i]);
    if (m_listas)
        aplicarColumnas(); // the country and language names follow the interface language
    retextoLibros();
    for (PanelElemento *p : Paneles)
        p->retexto();
    PanelBib->retexto();
    situarBotones(); // the captions' widths changed
    if (m_shown)
        ajustarMinimo();
}

// Hovering a panel button shows its description in the information panel;
// leaving it puts the previous line back.
bool TF_Main::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Enter && statusBar()->isVisible()) {
        const auto it = PanelLib->descripciones().constFind(o);
        if (it != PanelLib->descripciones().constEnd()) {
            if (!m_sobreBoton)
                m_lineaPrevia = info();
            m_sobreBoton = true;
            setInfo(*it);
        }
    } else if (e->type() == QEvent::Leave && m_sobreBoton) {
        m_sobreBoton = false;
        setInfo(m_lineaPrevia);
    }
    return QMainWindow::eventFilter(o, e);
}

void TF_Main::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange && sSB_Salir)
        retexto();
    // Back from the windows of an operation: the lists it changed are rebuilt.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !QApplication::activeModalWidget()) {
        reconstruirPendientes();
        if (m_ocioEnEspera && m_ocio) {
            m_ocioEnEspera = false;
            m_ocio->start(kEsperaOcio);
        }
    }
    QMainWindow::changeEvent(e);
}

void TF_Main::FormShow()
{
    ui::protegido(this, QStringLiteral("Tomeo"), [&] { aplicarAjustes(*m_cat.DMMain, m_ajustes); });
    cargarListaLibros();
    // Its figures are shown by the library and element panels: done when one
    // is first prepared, or when idle.
    m_estadisticasPendientes = true;
    m_cat.DM_TitAnd_PUIP->mainShown = true;
    aplicarAjustesVentana();
    abrirEntorno(static_cast<Entorno>(qBound(0, m_ajustes.inicio, kNumEntornos - 1)));
    refrescarPaneles();

    if (m_cat.conexion().soloLectura()) {
        // Nothing can be recorded (not even the session): say so once, in the
        // interface language the settings chose.
        actualizarTitulo();
        const QString ruta = QDir::toNativeSeparators(m_cat.conexion().catalogue());
        const int version = m_cat.conexion().versionPosterior();
        ui::information(this, QStringLiteral("Tomeo"),
                        version > 0 ? textoMotivo(Motivo::CatalogoPosterior,
                                                  {ruta, QString::number(version), QString::number(kVersionEsquema)})
                                    : tr("El catálogo %1 es de solo lectura. Se ha abierto para consulta: puede verlo y buscar en él, pero no guardar cambios.")
                                          .arg(ruta));
    } else {
        ui::protegido(this, QStringLiteral("Tomeo"), [&] { registrarInicioSesion(*m_cat.DMMain); });
        // An upgrade whose catalogue did not audit clean keeps the file as it was before.
        const ActualizacionEsquema &act = m_cat.actualizacion();
        if (act.hecha() && act.copiaGuardada)
            ui::information(this, QStringLiteral("Tomeo"),
                            textoMotivo(Motivo::CopiaActualizacion, {QDir::toNativeSeparators(act.copia)}));
    }
    QTimer::singleShot(500, this, [this] { TimerAyudaTimer(); });
    // The rest once the first screen is painted and in use.
    m_ocio = new QTimer(this);
    m_ocio->setSingleShot(true);
    connect(m_ocio, &QTimer::timeout, this, &TF_Main::siguientePendiente);
    m_ocio->start(kEsperaOcio);
}

// The strip's buttons sit at fixed shares of the window width, measured from the
// right edge; the order is mirrored when the environment bar is on the right.
void TF_Main::colocarBotones()
{
    if (!m_strip) {
        m_strip = new QWidget(ToolBar_Main);
        m_strip->setObjectName("Panel_Strip");
        m_strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        for (QAction *a : {sSB_Backup, sSB_Reparar, sSB_Ajustes, sSB_Agenda, sSB_Borrados, sSB_Info, sSB_About,
                           sSB_Ayuda, sSB_Salir}) {
            auto *b = new QToolButton(m_strip);
            b->setObjectName(a->objectName() + QStringLiteral("_Btn"));
            b->setDefaultAction(a);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            b->setAutoRaise(true);
            m_botonesStrip << b;
        }
        m_strip->setFixedHeight(m_botonesStrip.first()->sizeHint().height() + 4);
        ToolBar_Main->addWidget(m_strip);
    }
    situarBotones();
}

void TF_Main::situarBotones()
{
    if (!m_strip)
        return;
    const int w = width();
    const int x0 = m_strip->mapTo(this, QPoint(0, 0)).x();
    const bool barraDerecha = m_ajustes.alineacion == 1;
    QList<int> xs;
    for (int i = 0; i < m_botonesStrip.size(); ++i) {
        const int p = barraDerecha ? kPartesDerecha[i] : kPartesIzquierda[i];
        xs << qMax(0, w - w * p / 100 - x0);
    }
    for (int i = 0; i < m_botonesStrip.size(); ++i) {
        QToolButton *b = m_botonesStrip[i];
        // The room up to the next button to the right (or the strip's end).
        int siguiente = m_strip->width();
        for (int j = 0; j < xs.size(); ++j)
            if (xs[j] > xs[i] && xs[j] < siguiente)
                siguiente = xs[j];
        const int hueco = qMax(24, siguiente - xs[i] - 2);
        const QString texto = b->defaultAction()->text();
        b->setText(texto);
        if (b->sizeHint().width() > hueco)
            b->setText(b->fontMetrics().elidedText(texto, Qt::ElideRight, hueco - (b->sizeHint().width() - b->fontMetrics().horizontalAdvance(texto))));
        const int bw = qMin(b->sizeHint().width(), hueco);
        b->setGeometry(qMin(xs[i], qMax(0, m_strip->width() - bw)), 2, bw, b->sizeHint().height());
    }
}

// The narrowest width at which every strip button shows its whole caption at
// its share of the width (as situarBotones() places them), in the texts and
// look now in use.
int TF_Main::anchoParaBotones()
{
    if (!m_strip)
        return 0;
    const int *p = m_ajustes.alineacion == 1 ? kPartesDerecha : kPartesIzquierda;
    const int x0 = m_strip->mapTo(this, QPoint(0, 0)).x();
    // What the strip leaves free at the window's right edge.
    const int margen = qMax(0, width() - x0 - m_strip->width());
    // Each caption's width, measured whole (the button may show it cut now).
    QList<int> necesita;
    for (QToolButton *b : m_botonesStrip) {
        const QString visto = b->text();
        b->setText(b->defaultAction()->text());
        necesita << b->sizeHint().width();
        b->setText(visto);
    }
    auto caben = [&](int w) {
        const int finTira = w - x0 - margen;
        for (int i = 0; i < necesita.size(); ++i) {
            const int x = w - w * p[i] / 100 - x0;
            int siguiente = finTira;
            for (int j = 0; j < necesita.size(); ++j)
                if (p[j] < p[i])
                    siguiente = qMin(siguiente, w - w * p[j] / 100 - x0);
            if (siguiente - x - 2 < necesita[i])
                return false;
        }
        return true;
    };
    // The shares are rounded down one by one: a width is taken only when the
    // few pixels above it fit too.
    auto cabenDesde = [&](int w) {
        for (int d = 0; d < 8; ++d)
            if (!caben(w + d))
                return false;
        return true;
    };
    int w = 600;
    while (w < 4000 && !cabenDesde(w))
        ++w;
    return w;
}

// The window's minimum: the program's own, widened so the strip's captions are
// never cut, and on a screen smaller than that (768 lines less a panel and the
// title bar) giving way to the room there is: the window must never run off
// the screen.
void TF_Main::ajustarMinimo()
{
    QSize minimo(qMax(1030, anchoParaBotones()), m_ajustes.infoPanel ? 747 : 720);
    if (QScreen *s = screen()) {
        const QRect libre = s->availableGeometry();
        const int marco = qMax(0, frameGeometry().height() - geometry().height());
        minimo = minimo.boundedTo(QSize(libre.width(), libre.height() - marco));
        setMaximumSize(s->size());
    }
    setMinimumSize(minimo);
    // Grown, it may run past the screen's edge: back inside.
    if (isVisible())
        colocarEnPantalla(this, false);
}

void TF_Main::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    situarBotones();
}

// At the first show: the figures of origins, locations and the element kinds,
// and the display patterns of the statistics.
void TF_Main::estadisticasDeInicio()
{
    m_estadisticasPendientes = false;
    QString error;
    // A catalogue that is only read keeps the figures it has.
    const bool ok = m_cat.conexion().soloLectura() || runOperation(m_cat.conexion(), [this] {
        RecalcularProcedencias(m_cat);
        RecalcularUbicaciones(m_cat);
        for (TipoElemento k : {TipoElemento::Temas, TipoElemento::Colecciones, TipoElemento::Clasificaciones, TipoElemento::Grupos})
            RecalcularDatosElementos(m_cat, k);
    }, &error);
    if (!ok)
        ui::errorCatalogo(this, QStringLiteral("Tomeo"), DatabaseError(error));
    AplicarFormatosEstadisticas(m_cat);
    PanelBib->habilitarListas();
    // Run after the first show: what is on screen follows the new figures.
    if (m_listas) {
        refrescarCaptions();
        PanelLib->refrescar();
    }
}

void TF_Main::aplicarAjustesVentana()
{
    statusBar()->setVisible(m_ajustes.infoPanel);
    auto *lay = static_cast<QHBoxLayout *>(m_central->layout());
    lay->removeWidget(ToolBox_Entornos);
    // As high as the window less the strip and the information panel: the
    // layout gives it all the room between them.
    lay->insertWidget(m_ajustes.alineacion == 1 ? 1 : 0, ToolBox_Entornos);
    colocarBotones();
    ajustarMinimo();
    aplicarColumnas();
}

void TF_Main::sSB_AjustesClick()
{
    TF_Ajustes w(*m_cat.DMMain, this);
    w.abrirAyuda = abrirAyuda;
    w.alAplicarCambios = [this] { ajustesAplicados(); };
    w.exec();
}

void TF_Main::ajustesAplicados()
{
    if (!ui::protegido(this, QStringLiteral("Tomeo"), [&] { aplicarAjustes(*m_cat.DMMain, m_ajustes); }))
        return;
    if (aplicarSkin)
        aplicarSkin();
    cargarListaLibros();
    aplicarAjustesVentana();
    updateGeometry();
}

void TF_Main::TimerAyudaTimer()
{
    Dataset &set = *m_cat.DMMain->T_SETTINGS;
    set.first();
    if (set.fieldByName("SHOWINITIALHELP").asString() != QLatin1String("S") || !abrirAyuda)
        return;
    abrirAyuda(idiomaActual() == IdiomaIng ? QStringLiteral("Introduction") : QString::fromUtf8("Introducción"));
}

void TF_Main::closeEvent(QCloseEvent *e)
{
    if (!m_closed) {
        m_closed = true;
        if (m_ocio)
            m_ocio->stop();
        if (!m_cat.conexion().soloLectura())
            ui::protegido(this, QStringLiteral("Tomeo"),
                          [&] { registrarFinSesion(*m_cat.DMMain, catalogoCambiado(), width(), height(), abrirBackup); });
        m_cat.destruirDMTomeo();
    }
    e->accept();
}

} // namespace tomeo
