/*
 * Builds and runs the catalogue's main window. It has a toolbar strip of actions, an environment
 * bar (a QToolBox) whose pages pick panels in a QStackedWidget, and an information line in the
 * status bar. The stack holds Books, Library and then the six element kinds. The constructor only
 * builds widgets and reads the saved size. The first show (showEvent then FormShow) loads the
 * settings into m_ajustes, creates the ListasEntorno lists, and binds each grid to its dataset
 * through a DatasetModel. It then computes the startup statistics and opens the starting
 * environment. Most refresh methods return at once while m_listas is null, so anything that reads
 * the lists must run after cargarListaLibros. Scroll signals from the data modules drive the
 * detail refreshes, a LanguageChange re-applies every text through retexto, and the first close
 * records the session end and destroys DMTomeo.
 */
#include "U_Main.h"

#include <functional>
#include "Dialogs.h"
#include "Habilitacion.h"
#include "Session.h"
#include "U_Info.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/DatasetModel.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "catalogue_db/Numbering.h"
#include "catalogue_db/U_Ajustes.h"
#include "languages/Idioma.h"
#include "statistics/Estadisticas.h"
#include "statistics/PanelesEstadisticas.h"
#include "maintenance/U_DoctorTomeo.h"
#include "titles/U_VerAntologias.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QResizeEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace tomeo {

namespace {

// Paneles, IrALib and irA are indexed both by ik(k) and by position in this array (tituloActual,
// refrescarLibro, the has[] tables), so this order has to match the numbering of ElementKind.
constexpr ElementKind kKinds[] = {ElementKind::Tema, ElementKind::Coleccion, ElementKind::Clasificacion,
                                  ElementKind::Grupo, ElementKind::Autor, ElementKind::Editorial};

// Ordinal of a kind, used as the index into every per-kind array in this window.
int ik(ElementKind k) { return static_cast<int>(k); }

// Entorno has Libros at 0 and Librería at 1, followed by the kinds in kKinds order, so kind k is
// environment ik(k)+2. The help arrays and the stack pages follow the same order, so Autor maps to
// index 6.
Entorno entornoDe(ElementKind k) { return static_cast<Entorno>(ik(k) + 2); }
// The settings lists put the books list before the six kinds, so a kind's column and order options
// sit one past its ordinal.
ListaAjustes listaDe(ElementKind k) { return static_cast<ListaAjustes>(ik(k) + 1); }

// Column of TITULOS naming the title's element of a kind (authors: the first one).
QString columnaElemento(ElementKind k)
{
    // Indexed by ik(k), so the entries follow kKinds; an author maps to NOMAUTOR1.
    static const char *const cols[] = {"TEMA", "COLECCION", "CLASIFICACION", "GRUPO", "NOMAUTOR1", "EDITORIAL"};
    return QString::fromLatin1(cols[ik(k)]);
}

// Every grid in the window is read-only and selects one whole row at a time. enlazarGrid depends
// on this, because it maps the grid's current row to the dataset's record number and back.
QTableView *nuevoGrid(const QString &name, QWidget *parent)
{
    auto *g = new QTableView(parent);
    g->setObjectName(name);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Fixed 22-pixel rows with no row header; the last column takes the spare width.
    g->verticalHeader()->setDefaultSectionSize(22);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Value labels can be selected with the mouse so their text can be copied.
QLabel *nuevaEtiqueta(const QString &name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QPushButton *nuevoBoton(const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    return b;
}

// The first NUMAUTORES names of the current title.
QStringList autoresDe(Dataset &ds)
{
    // No current record (recNo < 0) gives an empty list, which callers read as "no authors".
    QStringList r;
    if (ds.recNo() < 0)
        return r;
    // The count is clamped to 0-15, so a bad NUMAUTORES never asks for NOMAUTOR0 or a column past
    // NOMAUTOR15. For example, 3 reads NOMAUTOR1 to NOMAUTOR3, and -2 reads none.
    const int n = qBound(0, ds.fieldByName("NUMAUTORES").asInteger(), 15);
    for (int i = 1; i <= n; ++i)
        r << ds.fieldByName(QStringLiteral("NOMAUTOR%1").arg(i)).asString();
    return r;
}

QString fechaTexto(Dataset &ds, const char *field)
{
    // An invalid date and the catalogue's empty-date marker (esFechaVacia) both show as an empty
    // text, so a blank field never prints a placeholder date.
    const QDateTime d = ds.fieldByName(field).asDateTime();
    return !d.isValid() || esFechaVacia(d) ? QString() : d.toString(QStringLiteral("dd/MM/yyyy"));
}

// A row of radio buttons numbered from 0.
QButtonGroup *filaRadios(const QString &name, int n, QWidget *parent, QBoxLayout *lay)
{
    // The group takes ids 0..n-1, matching the order indexes passed on to ListasEntorno. Each
    // button is named after the group plus its id, and the trailing stretch keeps the row to the
    // left.
    auto *g = new QButtonGroup(parent);
    g->setObjectName(name);
    auto *row = new QHBoxLayout;
    for (int i = 0; i < n; ++i) {
        auto *r = new QRadioButton(parent);
        r->setObjectName(name + QString::number(i));
        g->addButton(r, i);
        row->addWidget(r);
    }
    row->addStretch(1);
    lay->addLayout(row);
    return g;
}

// A percentage rendered by the pattern its value calls for now.
QString textoPorcentajeActual(double p) { return formatearPatron(p, FormatoPorcentaje(p)); }

// Texts go to ids 0..size-1 in order. An id with no button is skipped, and buttons beyond the list
// keep their text.
void textosRadios(QButtonGroup *g, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        if (QAbstractButton *b = g->button(i))
            b->setText(texts[i]);
}

// Ids with no button, such as -1, are ignored, so an unknown stored order just leaves the group
// unchecked.
void marcar(QButtonGroup *g, int id)
{
    if (QAbstractButton *b = g->button(id))
        b->setChecked(true);
}

} // namespace

// Only widgets are built here. The lists, models and datasets that fill them come at the first
// show, and every slot connected here that reads m_listas checks it for null first.
TF_Main::TF_Main(Catalogue &cat, QWidget *parent) : QMainWindow(parent), m_cat(cat)
{
    setObjectName("F_Main");
    Dataset &set = *m_cat.DMMain->T_SETTINGS;
    // The settings live in the first row of T_SETTINGS; a stored size of zero or less falls back
    // to 1100 x 760.
    set.first();
    const int w = set.fieldByName("FORMMAINWIDTH").asInteger();
    const int h = set.fieldByName("FORMMAINHEIGHT").asInteger();
    resize(w > 0 ? w : 1100, h > 0 ? h : 760);

    // Toolbar strip.
    ToolBar_Main = addToolBar(QString());
    ToolBar_Main->setObjectName("ToolBar_Main");
    ToolBar_Main->setMovable(false);
    // Actions are owned by the window and named, so colocarBotones can give each strip button its
    // action's name plus "_Btn".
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
    connect(sSB_Salir, &QAction::triggered, this, &QWidget::close);
    // The help topic follows the current environment: m_entorno indexes arrays laid out in Entorno
    // order. When no abrirAyuda callback is set, the action does nothing.
    connect(sSB_Ayuda, &QAction::triggered, this, [this] {
        static const char *const cas[] = {"Libros", "Librería", "Temas", "Colecciones", "Clasificaciones", "Grupos", "Autores", "Editoriales"};
        static const char *const ing[] = {"Books", "Library", "Subjects", "Collections", "Classificactions", "Groups", "Authors", "Editorials"};
        const int i = static_cast<int>(m_entorno);
        if (abrirAyuda)
            abrirAyuda(QString::fromUtf8(idiomaActual() == IdiomaIng ? ing[i] : cas[i]));
    });
    connect(sSB_About, &QAction::triggered, this, [this] {
        TF_AboutTomeo w(*m_cat.DMMain, this);
        w.exec();
    });
    connect(sSB_Ajustes, &QAction::triggered, this, &TF_Main::sSB_AjustesClick);
    // These three actions only show the "not available" message.
    for (QAction *a : {sSB_Backup, sSB_Borrados, sSB_Agenda})
        connect(a, &QAction::triggered, this, &TF_Main::noDisponible);
    // After the checker window closes, every panel is refreshed so the figures reflect whatever it
    // changed in the catalogue.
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
    // Stretch 1 lets the information label take the whole status bar; its text is set through
    // setInfo.
    statusBar()->addWidget(Label_Info, 1);
    statusBar()->setFixedHeight(27);

    // Environment bar and main area.
    m_central = new QWidget(this);
    auto *lay = new QHBoxLayout(m_central);
    lay->setContentsMargins(4, 4, 4, 4);
    // The environment bar has a fixed width; aplicarAjustesVentana can move it to either side of
    // the panels.
    ToolBox_Entornos = new QToolBox(m_central);
    ToolBox_Entornos->setObjectName("ToolBox_Entornos");
    ToolBox_Entornos->setFixedWidth(190);
    Stack_Paneles = new QStackedWidget(m_central);
    Stack_Paneles->setObjectName("Stack_Paneles");
    lay->addWidget(ToolBox_Entornos);
    lay->addWidget(Stack_Paneles, 1);
    setCentralWidget(m_central);

    // One empty page per environment. Its frame is created on first opening by abrirEntorno, which
    // adds it to the layout made here and keeps the page in m_marcos.
    for (int i = 0; i < kNumEntornos; ++i) {
        auto *item = new QWidget(ToolBox_Entornos);
        item->setObjectName(QStringLiteral("Item_Entorno%1").arg(i));
        auto *il = new QVBoxLayout(item);
        il->setContentsMargins(0, 0, 0, 0);
        m_marcos[i] = item;
        ToolBox_Entornos->addItem(item, QString());
    }
    // The stack pages must follow Entorno order (Libros 0, Librería 1, the kinds 2-7) because
    // abrirEntorno uses one index for both the toolbox and the stack.
    Stack_Paneles->addWidget(construirPanelLibros());
    Stack_Paneles->addWidget(construirPanelLibreria());
    for (ElementKind k : kKinds) {
        PanelElemento &p = Paneles[ik(k)];
        p.kind = k;
        Stack_Paneles->addWidget(construirPanelElemento(p));
    }
    // abrirEntorno sets the toolbox index itself. m_abriendo keeps that change from re-entering
    // abrirEntorno through this signal and repeating the work.
    connect(ToolBox_Entornos, &QToolBox::currentChanged, this, [this](int i) {
        if (!m_abriendo && i >= 0)
            abrirEntorno(static_cast<Entorno>(i));
    });

    // Builds the strip, sets the window title and fills every text; the lists' figures arrive
    // later, at the first show.
    colocarBotones();
    actualizarTitulo();
    retexto();
}

TF_Main::~TF_Main() = default;

// ---------------------------------------------------------------------------
// Building the panels

QWidget *TF_Main::construirPanelLibros()
{
    auto *page = new QWidget(this);
    page->setObjectName("Panel_Libros");
    auto *v = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    Label_CaptionLib = nuevaEtiqueta("Label_CaptionLib", page);
    Label_NumLib = nuevaEtiqueta("Label_NumLib", page);
    top->addWidget(Label_CaptionLib, 1);
    top->addWidget(Label_NumLib);
    v->addLayout(top);

    auto *radios = new QHBoxLayout;
    // Button ids are the order indexes passed straight to setOrdenLibros.
    sRadioGGridTit = new QButtonGroup(page);
    sRadioGGridTit->setObjectName("sRadioGGridTit");
    for (int i = 0; i < kOrdenesLibros; ++i) {
        auto *r = new QRadioButton(page);
        r->setObjectName(QStringLiteral("sRadioGGridTit%1").arg(i));
        sRadioGGridTit->addButton(r, i);
        radios->addWidget(r);
    }
    radios->addStretch(1);
    v->addLayout(radios);
    connect(sRadioGGridTit, &QButtonGroup::idClicked, this, [this](int id) {
        if (!m_listas)
            return;
        Dataset &q = *m_cat.DM_TitAnd_PUIP->Q_TITULOS;
        // The current title's NUMTIT is kept across the reorder and located again afterwards, so
        // the user stays on the same book. With no current record there is nothing to locate.
        const QVariant num = q.recNo() >= 0 ? q.value("NUMTIT") : QVariant();
        m_listas->setOrdenLibros(id);
        if (num.isValid())
            q.locate("NUMTIT", num);
        DBGrid_Lib->setFocus();
    });

    auto *mid = new QHBoxLayout;
    DBGrid_Lib = nuevoGrid("DBGrid_Lib", page);
    mid->addWidget(DBGrid_Lib, 3);

    auto *datos = new QWidget(page);
    datos->setObjectName("Panel_DatosLib");
    auto *form = new QFormLayout(datos);
    // Each value label gets an empty caption label in the form. retextoLibros finds these captions
    // through labelForField. The index order must match both the textos array in refrescarLibro
    // and the datos array in retextoLibros.
    for (int i = 0; i < int(DatosLib.size()); ++i) {
        DatosLib[i] = nuevaEtiqueta(QStringLiteral("DBText_Lib%1").arg(i), datos);
        DatosLib[i]->setWordWrap(true);
        form->addRow(new QLabel(datos), DatosLib[i]);
    }
    // Index 1 is the authors entry in that order.
    Label_AutoresLib = DatosLib[1];
    auto *botones = new QGridLayout;
    // The six go-to buttons fill two rows of three by ordinal: ik 0-2 in row 0, ik 3-5 in row 1.
    // For example, ik 4 sits at row 1, column 1. The list and anthology buttons below span rows 2
    // and 3.
    static const char *const ir[] = {"sBB_IrTemLib", "sBB_IrColLib", "sBB_IrClaLib", "sBB_IrGruLib", "sBB_IrAutLib", "sBB_IrEdiLib"};
    for (ElementKind k : kKinds) {
        auto *b = nuevoBoton(QString::fromLatin1(ir[ik(k)]), datos);
        IrALib[ik(k)] = b;
        botones->addWidget(b, ik(k) / 3, ik(k) % 3);
        connect(b, &QPushButton::clicked, this, [this, k] { irAElemento(k); });
    }
    sBB_ListAut_Tit = nuevoBoton("sBB_ListAut_Tit", datos);
    SB_LibTit_VerAnt = nuevoBoton("SB_LibTit_VerAnt", datos);
    connect(SB_LibTit_VerAnt, &QPushButton::clicked, this, [this] {
        abrirAntologias(this, m_cat, m_listas);
        enfocarLibros();
    });
    connect(sBB_ListAut_Tit, &QPushButton::clicked, this, &TF_Main::noDisponible);
    botones->addWidget(sBB_ListAut_Tit, 2, 0, 1, 3);
    botones->addWidget(SB_LibTit_VerAnt, 3, 0, 1, 3);
    form->addRow(botones);
    mid->addWidget(datos, 2);
    v->addLayout(mid, 1);

    Label_InfoLib = nuevaEtiqueta("Label_InfoLib", page);
    Image_TitSec = new QLabel(page);
    Image_TitSec->setObjectName("Image_TitSec");
    // The secondary-title mark stays hidden until refrescarLibro finds a title with ISTITSEC set.
    Image_TitSec->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(16, 16));
    Image_TitSec->hide();
    {
        auto *fila = new QHBoxLayout;
        fila->addWidget(Image_TitSec);
        fila->addWidget(Label_InfoLib, 1);
        v->addLayout(fila);
    }

    auto *filtros = new QHBoxLayout;
    static const char *const fn[] = {"sBtnTitLeidos", "sBtnTitNoLeidos", "sBtnTitConNotas", "sBtnTitConPar"};
    // fn and ff run in step: button i sets filter ff[i], and refrescarFiltro enables BtnFiltros[i]
    // from the matching habilitacionLibros flag.
    static const FiltroLibros ff[] = {FiltroLibros::Leidos, FiltroLibros::NoLeidos, FiltroLibros::ConNotas, FiltroLibros::ConParrafos};
    for (int i = 0; i < 4; ++i) {
        BtnFiltros[i] = nuevoBoton(QString::fromLatin1(fn[i]), page);
        filtros->addWidget(BtnFiltros[i]);
        const FiltroLibros f = ff[i];
        connect(BtnFiltros[i], &QPushButton::clicked, this, [this, f] { setFiltroLibros(f); });
    }
    sRestaurarListTit = nuevoBoton("sRestaurarListTit", page);
    // Restoring only makes sense once a filter or search is active; refrescarFiltro turns it on
    // then.
    sRestaurarListTit->setEnabled(false);
    connect(sRestaurarListTit, &QPushButton::clicked, this, &TF_Main::sRestaurarListTitClick);
    filtros->addWidget(sRestaurarListTit);
    filtros->addStretch(1);
    v->addLayout(filtros);
    // The event filter puts each button's m_descripciones text in the information line while the
    // mouse is over it.
    for (QPushButton *b : BtnFiltros)
        b->installEventFilter(this);
    sRestaurarListTit->installEventFilter(this);

    Panel_Filtro = new QWidget(page);
    Panel_Filtro->setObjectName("Panel_Filtro");
    auto *fv = new QVBoxLayout(Panel_Filtro);
    Label_FiltroActivo = nuevaEtiqueta("Label_FiltroActivo", Panel_Filtro);
    Label_FiltroCuenta = nuevaEtiqueta("Label_FiltroCuenta", Panel_Filtro);
    fv->addWidget(Label_FiltroActivo);
    fv->addWidget(Label_FiltroCuenta);
    // Hidden while the general list is shown; refrescarFiltro shows it with the active mode and
    // its count.
    Panel_Filtro->hide();
    v->addWidget(Panel_Filtro);
    return page;
}

QWidget *TF_Main::construirPanelElemento(PanelElemento &p)
{
    static const char *const abbr[] = {"Tem", "Col", "Cla", "Gru", "Aut", "Edi"};
    static const char *const plural[] = {"Temas", "Colecciones", "Clasificaciones", "Grupos", "Autores", "Editoriales"};
    const QString a = QString::fromLatin1(abbr[ik(p.kind)]);
    const QString pl = QString::fromLatin1(plural[ik(p.kind)]);
    p.page = new QWidget(this);
    // Object names come from the kind's plural and abbreviation, for example Panel_Autores and
    // sRadioGGridAut.
    p.page->setObjectName(QStringLiteral("Panel_") + pl);
    auto *v = new QVBoxLayout(p.page);
    p.caption = nuevaEtiqueta(QStringLiteral("Label_Caption") + a, p.page);
    v->addWidget(p.caption);
    auto *radios = new QHBoxLayout;
    p.orden = new QButtonGroup(p.page);
    p.orden->setObjectName(QStringLiteral("sRadioGGrid") + a);
    for (int i = 0; i < kOrdenesElemento; ++i) {
        auto *r = new QRadioButton(p.page);
        r->setObjectName(QStringLiteral("sRadioGGrid%1%2").arg(a).arg(i));
        p.orden->addButton(r, i);
        radios->addWidget(r);
    }
    radios->addStretch(1);
    v->addLayout(radios);
    const ElementKind k = p.kind;
    // The button id is the order index for this kind, and focus goes back to the kind's grid.
    connect(p.orden, &QButtonGroup::idClicked, this, [this, k](int id) {
        if (!m_listas)
            return;
        m_listas->setOrdenElemento(k, id);
        Paneles[ik(k)].grid->setFocus();
    });

    // Two toggles enlarge either grid over the detail area and back.
    auto *toggles = new QHBoxLayout;
    p.ampliar = new QToolButton(p.page);
    p.ampliar->setObjectName(QStringLiteral("SB_AmpliarGrid") + a);
    p.ampliarTitulos = new QToolButton(p.page);
    p.ampliarTitulos->setObjectName(QStringLiteral("SB_AmpliarGridTit") + a);
    for (QToolButton *b : {p.ampliar, p.ampliarTitulos}) {
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    }
    toggles->addWidget(p.ampliar);
    toggles->addStretch(3);
    toggles->addWidget(p.ampliarTitulos);
    toggles->addStretch(2);
    v->addLayout(toggles);
    // ampliarGrid receives 1 for the element grid or 2 for the titles grid; unchecking either
    // passes 0, which restores the normal layout.
    connect(p.ampliar, &QToolButton::toggled, this, [this, k](bool on) { ampliarGrid(Paneles[ik(k)], on ? 1 : 0); });
    connect(p.ampliarTitulos, &QToolButton::toggled, this, [this, k](bool on) { ampliarGrid(Paneles[ik(k)], on ? 2 : 0); });

    auto *grids = new QHBoxLayout;
    p.grid = nuevoGrid(QStringLiteral("DBGrid_") + pl, p.page);
    p.gridTitulos = nuevoGrid(QStringLiteral("DBGrid_%1Titulos").arg(pl), p.page);
    grids->addWidget(p.grid, 3);
    grids->addWidget(p.gridTitulos, 2);
    v->addLayout(grids, 1);
    p.linea = nuevaEtiqueta(QStringLiteral("Label_Linea") + a, p.page);
    v->addWidget(p.linea);

    p.detalle = new QWidget(p.page);
    p.detalle->setObjectName(QStringLiteral("Panel_Detalle") + a);
    auto *det = new QGridLayout(p.detalle);
    det->setContentsMargins(0, 0, 0, 0);
    // Twelve detail labels in a 6-row grid: entry i goes to row i % 6, with its caption in column
    // (i / 6) * 2 and its value next to it. For example, i = 7 (titEditorial) is row 1, columns 2
    // and 3. retextoElemento finds the captions by these same positions.
    QLabel **labels[] = {&p.nombre, &p.fecha, &p.notas, &p.titNombre, &p.titNumAutores, &p.titAutores,
                         &p.titConte, &p.titEditorial, &p.titTema, &p.titColeccion, &p.titClasificacion, &p.titGrupo};
    int i = 0;
    for (QLabel **l : labels) {
        *l = nuevaEtiqueta(QStringLiteral("DBText_%1%2").arg(a).arg(i), p.detalle);
        det->addWidget(new QLabel(p.detalle), i % 6, (i / 6) * 2);
        det->addWidget(*l, i % 6, (i / 6) * 2 + 1);
        ++i;
    }
    v->addWidget(p.detalle);

    auto *bot = new QHBoxLayout;
    p.irTitulo = nuevoBoton(QStringLiteral("sBB_IrTit") + a, p.page);
    connect(p.irTitulo, &QPushButton::clicked, this, &TF_Main::irATitulo);
    bot->addWidget(p.irTitulo);
    // Go-to buttons for the other five kinds, named target-then-own, as in sBB_IrAutTem. irA for
    // the panel's own kind stays null, and the refresh and retext code skip null entries.
    for (ElementKind o : kKinds) {
        if (o == k)
            continue;
        auto *b = nuevoBoton(QStringLiteral("sBB_Ir%1%2").arg(QString::fromLatin1(abbr[ik(o)]), a), p.page);
        p.irA[ik(o)] = b;
        bot->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, o] { irAElemento(o); });
    }
    // Only authors and publishers get web and email links. For other kinds p.web stays null, which
    // refrescarElemento checks.
    if (k == ElementKind::Autor || k == ElementKind::Editorial) {
        p.web = nuevaEtiqueta(QStringLiteral("LinkLabel_Web") + a, p.page);
        p.email = nuevaEtiqueta(QStringLiteral("LinkLabel_Email") + a, p.page);
        for (QLabel *l : {p.web, p.email}) {
            l->setTextFormat(Qt::RichText);
            l->setTextInteractionFlags(Qt::TextBrowserInteraction);
            l->setOpenExternalLinks(true);
            v->addWidget(l);
        }
    }
    p.listaAutores = nuevoBoton(QStringLiteral("sBB_ListAut_") + a, p.page);
    connect(p.listaAutores, &QPushButton::clicked, this, &TF_Main::noDisponible);
    bot->addWidget(p.listaAutores);
    bot->addStretch(1);
    v->addLayout(bot);
    return p.page;
}

QWidget *TF_Main::construirPanelLibreria()
{
    auto *page = new QWidget(this);
    page->setObjectName("Panel_Libreria");
    auto *v = new QVBoxLayout(page);
    // Stack_Libreria pages in order of addition: 0 the tabbed library data, 1 the global data, 2
    // countries, 3 languages. mostrarPaginaLibreria and retextoLibreria rely on these numbers.
    Label_TituloLibreria = nuevaEtiqueta("Label_TituloLibreria", page);
    v->addWidget(Label_TituloLibreria);
    Stack_Libreria = new QStackedWidget(page);
    Stack_Libreria->setObjectName("Stack_Libreria");
    v->addWidget(Stack_Libreria, 1);

    // Library data: totals, economy, origins, locations.
    auto *tabs = new QTabWidget(Stack_Libreria);
    tabs->setObjectName("PageControl_Libreria");
    auto *tot = new QWidget(tabs);
    auto *form = new QFormLayout(tot);
    // The order of the totals labels must match the totales table in refrescarLibreria and the tot
    // captions in retextoLibreria.
    for (int i = 0; i < int(TotalesLib.size()); ++i) {
        TotalesLib[i] = nuevaEtiqueta(QStringLiteral("Label_TotLib%1").arg(i), tot);
        form->addRow(new QLabel(tot), TotalesLib[i]);
    }
    tabs->addTab(tot, QString());
    auto *eco = new QWidget(tabs);
    auto *ev = new QVBoxLayout(eco);
    // Id 0 keeps the fixed rating order and id 1 orders by number of titles. The 8 x 3 grid holds
    // the name, count and percentage of each rating row.
    RadioGOrdCalifGlobales = filaRadios(QStringLiteral("RadioGOrdCalifGlobales"), 2, eco, ev);
    auto *califs = new QGridLayout;
    for (int i = 0; i < 8; ++i)
        for (int c = 0; c < 3; ++c) {
            FilasCalif[i][c] = nuevaEtiqueta(QStringLiteral("Label_Calif%1_%2").arg(i).arg(c), eco);
            califs->addWidget(FilasCalif[i][c], i, c);
        }
    ev->addLayout(califs);
    PanelEco = new PanelEconomia(m_cat, eco);
    PanelEco->setObjectName("PanelEconomia");
    ev->addWidget(PanelEco, 1);
    tabs->addTab(eco, QString());
    connect(RadioGOrdCalifGlobales, &QButtonGroup::idClicked, this, [this] { refrescarLibreria(); });
    // Builds one list tab with its order radios, grid and Add/Modify/Delete buttons. The button
    // prefix comes from the grid name ("...Procedencias" gives sSBPro). `cambiar` is a pointer to
    // a ListasEntorno member, called through ->* with the clicked id.
    auto lista = [this, tabs](QTableView *&grid, QButtonGroup *&orden, const char *gname, const char *oname,
                              auto cambiar) {
        auto *w = new QWidget(tabs);
        auto *l = new QVBoxLayout(w);
        orden = filaRadios(QString::fromLatin1(oname), kOrdenesProcedencias, w, l);
        grid = nuevoGrid(QString::fromLatin1(gname), w);
        l->addWidget(grid, 1);
        auto *botones = new QHBoxLayout;
        const QString pre = QString::fromLatin1(gname).endsWith(QLatin1String("Procedencias")) ? QStringLiteral("sSBPro")
                                                                                              : QStringLiteral("sSBUbi");
        for (const char *suf : {"Add", "Modif", "Del"}) {
            QPushButton *b = nuevoBoton(pre + QLatin1String(suf), w);
            botones->addWidget(b);
            // Their windows come with the reference lists' own editing.
            connect(b, &QPushButton::clicked, this, &TF_Main::noDisponible);
        }
        botones->addStretch(1);
        l->addLayout(botones);
        tabs->addTab(w, QString());
        connect(orden, &QButtonGroup::idClicked, this, [this, cambiar](int id) {
            if (m_listas)
                (m_listas->*cambiar)(id);
        });
    };
    lista(DBGrid_Procedencias, sRadioGOrdProc, "DBGrid_Procedencias", "sRadioGOrdProc", &ListasEntorno::setOrdenProcedencias);
    lista(DBGrid_Ubicaciones, sRadioGOrdUbic, "DBGrid_Ubicaciones", "sRadioGOrdUbic", &ListasEntorno::setOrdenUbicaciones);
    // The buttons were made inside the lambda, so they are fetched back by object name. This
    // depends on each of the six names being unique under the window.
    sSBProAdd = findChild<QPushButton *>("sSBProAdd");
    sSBProModif = findChild<QPushButton *>("sSBProModif");
    sSBProDel = findChild<QPushButton *>("sSBProDel");
    sSBUbiAdd = findChild<QPushButton *>("sSBUbiAdd");
    sSBUbiModif = findChild<QPushButton *>("sSBUbiModif");
    sSBUbiDel = findChild<QPushButton *>("sSBUbiDel");
    Stack_Libreria->addWidget(tabs);

    // Global data: one button per environment, each showing its statistics.
    PanelGlobales = new PanelDatosGlobales(m_cat, Stack_Libreria);
    PanelGlobales->setObjectName("PanelDatosGlobales");
    Stack_Libreria->addWidget(PanelGlobales);

    // Countries and languages, each with its order and show choices.
    auto referencia = [this](QTableView *&grid, QButtonGroup *&orden, QButtonGroup *&mostrar, const char *gname,
                             const char *oname, const char *mname, int nOrden, int nMostrar,
                             std::function<void(ListasEntorno &, int)> cambiarOrden,
                             std::function<void(ListasEntorno &, int)> cambiarMostrar) {
        auto *w = new QWidget(Stack_Libreria);
        auto *l = new QVBoxLayout(w);
        mostrar = filaRadios(QString::fromLatin1(mname), nMostrar, w, l);
        orden = filaRadios(QString::fromLatin1(oname), nOrden, w, l);
        grid = nuevoGrid(QString::fromLatin1(gname), w);
        auto *fila = new QHBoxLayout;
        fila->addWidget(grid, 1);
        PanelCifras *cifras = QString::fromLatin1(gname).endsWith(QLatin1String("Paises"))
                                  ? static_cast<PanelCifras *>(PanelPai = new PanelPaises(m_cat, w))
                                  : static_cast<PanelCifras *>(PanelIdi = new PanelIdiomas(m_cat, w));
        fila->addWidget(cifras, 1);
        l->addLayout(fila, 1);
        Stack_Libreria->addWidget(w);
        connect(orden, &QButtonGroup::idClicked, this, [this, cambiarOrden](int id) {
            if (m_listas)
                cambiarOrden(*m_listas, id);
        });
        connect(mostrar, &QButtonGroup::idClicked, this, [this, cambiarMostrar](int id) {
            if (m_listas)
                cambiarMostrar(*m_listas, id);
        });
    };
    referencia(DBGrid_Paises, sRadioGOrdPaises, sRadioGMostrarPaises, "DBGrid_Paises", "sRadioGOrdPaises",
               "sRadioGMostrarPaises", kOrdenesPaises, kMostrarPaises, &ListasEntorno::setOrdenPaises,
               &ListasEntorno::setMostrarPaises);
    referencia(DBGrid_Idiomas, sRadioGOrdIdiomas, sRadioGMostrarIdiomas, "DBGrid_Idiomas", "sRadioGOrdIdiomas",
               "sRadioGMostrarIdiomas", kOrdenesIdiomas, kMostrarIdiomas, &ListasEntorno::setOrdenIdiomas,
               &ListasEntorno::setMostrarIdiomas);
    return page;
}

void TF_Main::enlazarGrid(QTableView *g, DatasetModel *m, Dataset *ds)
{
    // Syncs grid and dataset both ways. The grid-to-dataset direction moves only when the rows
    // differ, which stops the two directions from ping-ponging.
    g->setModel(m);
    // The grid moves the dataset; the dataset's moves (and rebuilds) move the grid.
    connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [ds](const QModelIndex &cur) {
        if (cur.isValid() && cur.row() != ds->recNo())
            ds->moveTo(cur.row());
    });
    // Dataset-to-grid direction. A negative record clears the selection. A row past the model's
    // rowCount (model not rebuilt yet) leaves the selection alone. A row that is already current
    // causes no reselect or scroll.
    auto seguir = [g, ds] {
        QItemSelectionModel *sm = g->selectionModel();
        const int r = ds->recNo();
        if (r < 0 || r >= g->model()->rowCount()) {
            if (r < 0)
                sm->clear();
            return;
        }
        if (sm->currentIndex().row() == r)
            return;
        const QModelIndex idx = g->model()->index(r, 0);
        sm->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        g->scrollTo(idx);
    };
    connect(ds, &Dataset::currentRowChanged, g, seguir);
    // Also re-run after a model reset, so a rebuilt list selects the dataset's current row again.
    // The grid is the context object, so both connections end with it.
    connect(m, &QAbstractItemModel::modelReset, g, seguir);
}

// A list column shown with the display pattern of its statistic.
std::function<QString(const QVariant &)> TF_Main::patron(const char *tabla, const char *columna)
{
    // The pattern is looked up once, when the column is defined. Each value is formatted as a
    // double, and a null value shows empty.
    const QString p = patronEstadistica(QLatin1String(tabla), QLatin1String(columna));
    return [p](const QVariant &v) { return v.isNull() ? QString() : formatearPatron(v.toDouble(), p); };
}

ElementDatasets &TF_Main::eds(ElementKind k)
{
    // Authors and publishers come from DMTomeo; the other four kinds come from DMTemColCla.
    if (k == ElementKind::Autor)
        return m_cat.DMTomeo->Aut;
    if (k == ElementKind::Editorial)
        return m_cat.DMTomeo->Edi;
    return m_cat.DMTemColCla->of(k);
}

// Runs once, from cargarListaLibros, after m_listas exists (it connects to librosReconstruidos)
// and before cargarTodas, so the first loads already reach the grids.
void TF_Main::crearModelos()
{
    const auto der = Qt::AlignRight | Qt::AlignVCenter;
    const auto izq = Qt::AlignLeft | Qt::AlignVCenter;
    Dataset &q = *m_cat.DM_TitAnd_PUIP->Q_TITULOS;
    m_modelLib = new DatasetModel(&q, this);
    m_modelLib->setColumns({{"NUMTIT", QString(), {}, der}, {"F_ALTA", QString(), {}, izq}, {"NOMTIT", QString(), {}, izq}});
    enlazarGrid(DBGrid_Lib, m_modelLib, &q);
    DBGrid_Lib->setColumnWidth(0, 80);
    DBGrid_Lib->setColumnWidth(1, 90);
    connect(m_cat.DM_TitAnd_PUIP, &TDM_TitAnd_PUIP::titleScrolled, this, &TF_Main::refrescarLibro);
    // A rebuilt book list can change the filter state and the counts shown, so both are redone.
    connect(m_listas, &ListasEntorno::librosReconstruidos, this, [this] {
        refrescarFiltro();
        retextoLibros();
    });

    for (ElementKind k : kKinds) {
        PanelElemento &p = Paneles[ik(k)];
        ElementDatasets &e = eds(k);
        const KindInfo &ki = kindInfo(e.kind);
        // Element grid columns: number, date added, name, number of titles. The titles grid shows
        // only NOMTIT.
        p.model = new DatasetModel(e.query, this);
        p.model->setColumns({{ki.numberColumn, QString(), {}, der}, {"F_ALTA", QString(), {}, izq},
                             {ki.nameColumn, QString(), {}, izq}, {"NUMEROTOTTIT", QString(), {}, der}});
        enlazarGrid(p.grid, p.model, e.query);
        p.grid->setColumnWidth(0, 70);
        p.grid->setColumnWidth(1, 90);
        // The name takes the room left; the count of titles stays in sight.
        p.grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
        p.grid->setColumnWidth(3, 70);
        p.modelTitulos = new DatasetModel(e.titles, this);
        p.modelTitulos->setColumns({{"NOMTIT", QString(), {}, izq}});
        enlazarGrid(p.gridTitulos, p.modelTitulos, e.titles);
    }
    // The string carried by elementScrolled is not used; the element's row is read from its
    // dataset.
    auto alElemento = [this](ElementKind k, const QString &) { refrescarElemento(k); };
    auto alTitulo = [this](ElementKind k) { refrescarTituloElemento(k); };
    connect(m_cat.DMTemColCla, &TDMTemColCla::elementScrolled, this, alElemento);
    connect(m_cat.DMTomeo, &TDMTomeo::elementScrolled, this, alElemento);
    connect(m_cat.DMTemColCla, &TDMTemColCla::elementTitleScrolled, this, alTitulo);
    connect(m_cat.DMTomeo, &TDMTomeo::elementTitleScrolled, this, alTitulo);

    // Library lists.
    TDM_TitAnd_PUIP &dm = *m_cat.DM_TitAnd_PUIP;
    auto *mp = new DatasetModel(dm.Q_PROCEDENCIA, this);
    mp->setColumns({{"PROCEDENCIA", QString(), {}, izq}, {"NUMLIBROS", QString(), patron("PROCEDLIB", "NUMLIBROS"), der},
                    {"N_PORCNUMLIBROS", QString(), patron("PROCEDLIB", "N_PORCNUMLIBROS"), der}});
    enlazarGrid(DBGrid_Procedencias, mp, dm.Q_PROCEDENCIA);
    auto *mu = new DatasetModel(dm.Q_UBICACION, this);
    mu->setColumns({{"UBICACION", QString(), {}, izq}, {"NUMLIBROS", QString(), patron("UBICLIB", "NUMLIBROS"), der},
                    {"N_PORCNUMLIBROS", QString(), patron("UBICLIB", "N_PORCNUMLIBROS"), der}});
    enlazarGrid(DBGrid_Ubicaciones, mu, dm.Q_UBICACION);
    auto *mpa = new DatasetModel(dm.Q_PAISES, this);
    enlazarGrid(DBGrid_Paises, mpa, dm.Q_PAISES);
    auto *mi = new DatasetModel(dm.Q_IDIOMAS, this);
    enlazarGrid(DBGrid_Idiomas, mi, dm.Q_IDIOMAS);
}

// Columns of the books and element grids by the settings' column options.
void TF_Main::aplicarColumnas()
{
    // Rows are the stored column options 0-3, and columns are number, date and title. The title is
    // always shown. For example, option 2 hides only the number. Options outside the range are
    // clamped.
    static const bool libros[4][3] = {{true, true, true}, {true, false, true}, {false, true, true}, {false, false, true}};
    const int ol = qBound(0, m_ajustes.columnas[ListaLib], 3);
    for (int c = 0; c < 3; ++c)
        DBGrid_Lib->setColumnHidden(c, !libros[ol][c]);
    // Element options 0-4 over number, date, name and title count. The name is always shown, and
    // option 4 shows the name alone.
    static const bool elem[5][4] = {{true, true, true, true}, {false, true, true, true}, {true, false, true, true},
                                    {false, false, true, true}, {false, false, true, false}};
    for (ElementKind k : kKinds) {
        const int o = qBound(0, m_ajustes.columnas[listaDe(k)], 4);
        for (int c = 0; c < 4; ++c)
            Paneles[ik(k)].grid->setColumnHidden(c, !elem[o][c]);
    }
    // Language-dependent columns of the library grids.
    const int idi = idiomaActual();
    // The country and language grids are redefined here because their name column depends on the
    // interface language. retexto calls this again once the models exist.
    if (auto *m = qobject_cast<DatasetModel *>(DBGrid_Paises->model()))
        m->setColumns({{columnaIdioma("NOMPAIS", idi), tr("País"), {}, Qt::AlignLeft | Qt::AlignVCenter},
                       {"NUMTOTAUT", tr("Autores"), patron("PAISES", "NUMTOTAUT"), Qt::AlignRight | Qt::AlignVCenter},
                       {"N_PORCTOTAUT", "%", patron("PAISES", "N_PORCTOTAUT"), Qt::AlignRight | Qt::AlignVCenter},
                       {"NUMTOTEDI", tr("Editoriales"), patron("PAISES", "NUMTOTEDI"), Qt::AlignRight | Qt::AlignVCenter},
                       {"N_PORCTOTEDI", "%", patron("PAISES", "N_PORCTOTEDI"), Qt::AlignRight | Qt::AlignVCenter}});
    if (auto *m = qobject_cast<DatasetModel *>(DBGrid_Idiomas->model()))
        m->setColumns({{columnaIdioma("NOMIDIOMA", idi), tr("Idioma"), {}, Qt::AlignLeft | Qt::AlignVCenter},
                       {"NUMTOTVOL", tr("Volúmenes"), patron("IDIOMAS", "NUMTOTVOL"), Qt::AlignRight | Qt::AlignVCenter},
                       {"N_PORCTOTVOL", "%", patron("IDIOMAS", "N_PORCTOTVOL"), Qt::AlignRight | Qt::AlignVCenter}});
}

// ---------------------------------------------------------------------------
// Environments

void TF_Main::abrirEntorno(Entorno e)
{
    // Indexes outside the environment range are ignored.
    const int i = static_cast<int>(e);
    if (i < 0 || i >= kNumEntornos)
        return;
    // Guards the toolbox's currentChanged slot against re-entering this method.
    m_abriendo = true;
    ToolBox_Entornos->setCurrentIndex(i);
    m_abriendo = false;
    // The frame is created on first opening only. The flag is set even when crearFrameEntorno
    // returns null, so a failed frame is not retried.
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
    // Focus goes to the books grid or to the kind's grid (Paneles index i-2). The library page
    // takes no focus.
    if (e == Entorno::Libros)
        DBGrid_Lib->setFocus();
    else if (e != Entorno::Libreria)
        Paneles[i - 2].grid->setFocus();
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
}

void TF_Main::setInfo(const QString &text) { Label_Info->setText(text); }
QString TF_Main::info() const { return Label_Info->text(); }

// Clamped to the four library pages, so 7 opens the languages page.
void TF_Main::mostrarPaginaLibreria(int pagina)
{
    Stack_Libreria->setCurrentIndex(qBound(0, pagina, 3));
    retextoLibreria();
}

void TF_Main::enfocarLibros()
{
    if (m_entorno == Entorno::Libros)
        DBGrid_Lib->setFocus();
    refrescarPaneles();
}

// Always -1.
int TF_Main::resultadoBusquedaElemento(ElementKind) const
{
    return -1; // the element environments have no advanced search yet
}

void TF_Main::noDisponible()
{
    ui::information(this, QStringLiteral("Tomeo"), tr("Esta función todavía no está disponible."));
}

// ---------------------------------------------------------------------------
// Refreshing

void TF_Main::refrescarPaneles()
{
    // Refreshes the totals tables first (T_LIBGEN and every open kind's gen table), so the
    // captions, details, filters and library figures below read fresh counts.
    if (!m_listas)
        return;
    m_cat.DM_TitAnd_PUIP->T_LIBGEN->refresh();
    for (ElementKind k : kKinds)
        if (eds(k).gen->isActive())
            eds(k).gen->refresh();
    refrescarCaptions();
    refrescarLibro();
    for (ElementKind k : kKinds) {
        refrescarElemento(k);
        refrescarTituloElemento(k);
    }
    refrescarFiltro();
    refrescarLibreria();
    habilitarListasLibreria();
}

void TF_Main::refrescarCaptions()
{
    if (!m_listas)
        return;
    Dataset &lib = *m_cat.DM_TitAnd_PUIP->T_LIBGEN;
    // The totals are read from the first row of T_LIBGEN.
    lib.first();
    Label_CaptionLib->setText(tr("Libros (%1) - Títulos (%2)")
                                  .arg(FormatearMiles(lib.fieldByName("N_VOLUMENES").asInteger()),
                                       FormatearMiles(lib.fieldByName("N_TOTTIT").asInteger())));
    // The caption shows the catalogue totals, and this label shows the rows in the current list,
    // which is smaller while a filter or search is active.
    Label_NumLib->setText(tr("Libros: %1").arg(FormatearMiles(m_cat.DM_TitAnd_PUIP->Q_TITULOS->recordCount())));
    for (ElementKind k : kKinds) {
        ElementDatasets &e = eds(k);
        // A closed totals table is opened here because its caption needs the counter.
        if (!e.gen->isActive())
            e.gen->open();
        e.gen->first();
        const QString n = FormatearMiles(e.gen->fieldByName(kindInfo(e.kind).totalCounter).asInteger());
        QString t;
        switch (k) {
        case ElementKind::Tema: t = tr("Temas (%1)"); break;
        case ElementKind::Coleccion: t = tr("Colecciones (%1)"); break;
        case ElementKind::Clasificacion: t = tr("Clasificaciones (%1)"); break;
        case ElementKind::Grupo: t = tr("Grupos (%1)"); break;
        case ElementKind::Autor: t = tr("Autores (%1)"); break;
        case ElementKind::Editorial: t = tr("Editoriales (%1)"); break;
        }
        Paneles[ik(k)].caption->setText(t.arg(n));
    }
}

void TF_Main::refrescarLibro()
{
    Dataset &q = *m_cat.DM_TitAnd_PUIP->Q_TITULOS;
    const bool hay = q.recNo() >= 0;
    const int idi = idiomaActual();
    // Every field reads as empty when there is no current title.
    auto f = [&](const QString &name) { return hay ? q.fieldByName(name).asString() : QString(); };
    const QStringList autores = autoresDe(q);
    // HASPARRAF, NOMIDIOMA, LEIDO and NOMCALIF are read from their column for the interface
    // language.
    const QString paraf = f(columnaIdioma("HASPARRAF", idi));
    // One text per DatosLib label, in its index order: 0 ISBN, 1 authors, ..., 15 rating.
    const QString textos[] = {f("ISBN"), autores.join(QStringLiteral(", ")), f("EDITORIAL"), f("PROCEDENCIA"),
                              f("UBICACION"), f(columnaIdioma("NOMIDIOMA", idi)), f("TEMA"), f("COLECCION"),
                              f("CLASIFICACION"), f("GRUPO"), paraf, hay ? QString::number(q.fieldByName("NUMPARRAFOS").asInteger()) : QString(),
                              f(columnaIdioma("LEIDO", idi)), hay ? fechaTexto(q, "F_EMPEZADO") : QString(),
                              hay ? fechaTexto(q, "F_TERMINADO") : QString(), f(columnaIdioma("NOMCALIF", idi))};
    for (int i = 0; i < int(DatosLib.size()); ++i)
        DatosLib[i]->setText(textos[i]);
    // The rating label, the last one, carries the title's NOTAS as its tooltip.
    DatosLib[15]->setToolTip(f("NOTAS"));
    // The authors list is for titles with four or more authors: three authors leaves it disabled.
    sBB_ListAut_Tit->setEnabled(hay && q.fieldByName("NUMAUTORES").asInteger() >= 4);
    {
        Dataset &lib = *m_cat.DM_TitAnd_PUIP->T_LIBGEN;
        lib.first();
        // The anthology viewer is enabled only when the totals row reports at least one container
        // book.
        SB_LibTit_VerAnt->setEnabled(lib.recordCount() > 0 && lib.fieldByName("N_CONTENEDOR").asInteger() > 0);
    }

    const QString titulo = f("NOMTIT");
    const bool conte = f("ISCONTE") == QLatin1String("Si");
    const bool sec = f("ISTITSEC") == QLatin1String("Si");
    // An anthology's message takes precedence; a secondary title names its container; any other
    // title clears the line.
    if (conte)
        Label_InfoLib->setText(tr("El libro %1 es una antología, contiene %2 títulos").arg(titulo).arg(q.fieldByName("NUMSUBTIT").asInteger()));
    else if (sec)
        Label_InfoLib->setText(tr("El título %1 está contenido en: %2").arg(titulo, f("NOMCONTE")));
    else
        Label_InfoLib->clear();
    Image_TitSec->setVisible(sec);

    // Go-to buttons by what the book carries.
    const int subtit = hay ? q.fieldByName("NUMSUBTIT").asInteger() : 0;
    // A kind counts as present when its totals table is open, has a row, and its total counter is
    // above 0.
    auto existe = [this](ElementKind k) {
        ElementDatasets &e = eds(k);
        return e.gen->isActive() && e.gen->recordCount() > 0 && e.gen->value(kindInfo(e.kind).totalCounter).toInt() > 0;
    };
    static const char *const has[] = {"HASTEM", "HASCOL", "HASCLA", "HASGRU"};
    // The first four go-to buttons need a current book, an existing kind, and the book's HAS flag
    // set to "Si". Theme and classification (i 0 and 2) also need a book with no subtitles
    // (NUMSUBTIT <= 0); collection and group need a book that is not a secondary title.
    for (int i = 0; i < 4; ++i) {
        const ElementKind k = kKinds[i];
        const bool asignable = hay && existe(k) && ((i == 0 || i == 2) ? subtit <= 0 : !sec);
        IrALib[i]->setEnabled(asignable && f(QString::fromLatin1(has[i])) == QLatin1String("Si"));
    }
    // Authors go by the first author's name; the publisher also needs a book that is not a
    // secondary title.
    IrALib[ik(ElementKind::Autor)]->setEnabled(hay && !autores.isEmpty() && !autores.first().isEmpty());
    IrALib[ik(ElementKind::Editorial)]->setEnabled(hay && !f("EDITORIAL").isEmpty() && !sec);
}

void TF_Main::refrescarElemento(ElementKind k)
{
    if (!m_listas)
        return;
    PanelElemento &p = Paneles[ik(k)];
    ElementDatasets &e = eds(k);
    Dataset &q = *e.query;
    const bool hay = q.recNo() >= 0;
    // Number of titles assigned to the element, 0 with no current row.
    const int n = hay ? q.fieldByName("NUMEROTOTTIT").asInteger() : 0;
    p.nombre->setText(hay ? q.fieldByName(kindInfo(e.kind).nameColumn).asString() : QString());
    p.fecha->setText(hay ? fechaTexto(q, "F_UCONT") : QString());
    // Only kinds whose query has a NOTAS column show notes.
    p.notas->setText(hay && q.hasField("NOTAS") ? q.fieldByName("NOTAS").asString() : QString());
    QString t;
    switch (k) {
    case ElementKind::Tema: t = tr("El tema tiene %1 títulos asignados"); break;
    case ElementKind::Coleccion: t = tr("La colección tiene %1 libros asignados"); break;
    case ElementKind::Clasificacion: t = tr("La clasificación tiene %1 títulos asignados"); break;
    case ElementKind::Grupo: t = tr("El grupo tiene %1 títulos asignados"); break;
    case ElementKind::Autor: t = tr("El autor tiene %1 títulos en la biblioteca"); break;
    case ElementKind::Editorial: t = tr("La editorial tiene %1 libros en la biblioteca"); break;
    }
    p.linea->setText(hay ? t.arg(n) : QString());
    if (p.web) {
        const bool aut = k == ElementKind::Autor;
        const QString web = hay ? q.fieldByName(aut ? "WEBAUTOR" : "WEBEDITOR").asString().trimmed() : QString();
        const QString mail = hay ? q.fieldByName(aut ? "EMAILAUTOR" : "EMAILEDITOR").asString().trimmed() : QString();
        const QString url = web.contains(QLatin1String("://")) ? web : QStringLiteral("http://") + web;
        p.web->setText(web.isEmpty() ? QString() : QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), web.toHtmlEscaped()));
        p.email->setText(mail.isEmpty() ? QString()
                                        : QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(mail.toHtmlEscaped()));
        p.web->setEnabled(!web.isEmpty());
        p.email->setEnabled(!mail.isEmpty());
    }
    // With no titles, the titles panel is cleared here (hay is false there when n is 0), so it
    // does not keep the previous element's title.
    if (n == 0)
        refrescarTituloElemento(k);
}

void TF_Main::refrescarTituloElemento(ElementKind k)
{
    PanelElemento &p = Paneles[ik(k)];
    ElementDatasets &e = eds(k);
    Dataset &t = *e.titles;
    const int n = e.query->recNo() >= 0 ? e.query->fieldByName("NUMEROTOTTIT").asInteger() : 0;
    // Title details show only when the element has titles and the titles dataset is open and on a
    // row.
    const bool hay = n > 0 && t.isActive() && t.recNo() >= 0;
    auto f = [&](const char *name) { return hay ? t.fieldByName(name).asString() : QString(); };
    const QStringList autores = hay ? autoresDe(t) : QStringList();
    p.titNombre->setText(f("NOMTIT"));
    p.titNumAutores->setText(hay ? QString::number(autores.size()) : QString());
    p.titAutores->setText(autores.join(QStringLiteral(", ")));
    p.titConte->setText(f("NOMCONTE"));
    p.titEditorial->setText(f("EDITORIAL"));
    p.titTema->setText(f("TEMA"));
    p.titColeccion->setText(f("COLECCION"));
    p.titClasificacion->setText(f("CLASIFICACION"));
    p.titGrupo->setText(f("GRUPO"));
    p.listaAutores->setEnabled(hay && autores.size() >= 4);
    p.irTitulo->setEnabled(hay);
    static const char *const has[] = {"HASTEM", "HASCOL", "HASCLA", "HASGRU"};
    // True for the first four kinds (theme, collection, classification, group), by ordinal.
    const bool clasificador = ik(k) < 4;
    for (ElementKind o : kKinds) {
        QPushButton *b = p.irA[ik(o)];
        if (!b)
            continue;
        bool on = false;
        // The first four targets need the title's HAS flag to be "Si", and the publisher needs a
        // non-empty EDITORIAL. The author target is always on in those four kinds' panels, but in
        // the publisher panel it needs the title to have authors. The button for the panel's own
        // kind is null and skipped.
        if (hay) {
            if (ik(o) < 4)
                on = f(has[ik(o)]) == QLatin1String("Si");
            else if (o == ElementKind::Editorial)
                on = !f("EDITORIAL").isEmpty();
            else
                on = clasificador || !autores.isEmpty();
        }
        b->setEnabled(on);
    }
}

void TF_Main::refrescarFiltro()
{
    if (!m_listas)
        return;
    const FiltroLibros f = m_listas->filtroLibros();
    const bool general = m_listas->listaGeneral();
    // A filter is offered only when some title would pass it.
    EstadoLibros e;
    // With no totals row the counts stay at their initial values, and habilitacionLibros decides
    // from those.
    Dataset &lib = *m_cat.DM_TitAnd_PUIP->T_LIBGEN;
    lib.first();
    if (lib.recordCount() > 0) {
        e.volumenes = lib.fieldByName("N_VOLUMENES").asInteger();
        e.leidos = lib.fieldByName("N_LIBROSLEIDOS").asInteger();
        e.noLeidos = lib.fieldByName("N_LIBROSNOLEIDOS").asInteger();
        e.conNotas = lib.fieldByName("N_LIBROSWITHNOTAS").asInteger();
        e.conParrafos = lib.fieldByName("N_TITULOSWITHPAR").asInteger();
    }
    const HabLibros h = habilitacionLibros(e);
    const bool porFiltro[4] = {h.filtroLeidos, h.filtroNoLeidos, h.filtroConNotas, h.filtroConParrafos};
    // Filters can be picked only from the general list, so one filter never stacks on another or
    // on a search.
    for (int i = 0; i < 4; ++i)
        BtnFiltros[i]->setEnabled(general && porFiltro[i]);
    for (QAbstractButton *b : sRadioGGridTit->buttons())
        b->setEnabled(h.orden);
    sRestaurarListTit->setEnabled(!general);
    Panel_Filtro->setVisible(!general);
    // Back on the general list the restore button has no description, so hovering it leaves the
    // information line unchanged.
    if (general) {
        m_descripciones.remove(sRestaurarListTit);
        return;
    }
    // An active search takes precedence over the filter when describing the restore button.
    if (m_listas->busquedaActiva())
        m_descripciones[sRestaurarListTit] = tr(" Desactivar la búsqueda avanzada y restaurar la lista general de títulos.");
    else if (f == FiltroLibros::Leidos)
        m_descripciones[sRestaurarListTit] = tr(" Desactivar la lista de títulos leídos y restaurar la lista general de títulos.");
    else if (f == FiltroLibros::NoLeidos)
        m_descripciones[sRestaurarListTit] = tr(" Desactivar la lista de títulos no leídos y restaurar la lista general de títulos.");
    else if (f == FiltroLibros::ConNotas)
        m_descripciones[sRestaurarListTit] = tr(" Desactivar la lista de títulos que tienen texto en NOTAS y restaurar la lista general de títulos.");
    else
        m_descripciones[sRestaurarListTit] = tr(" Desactivar la lista de títulos con párrafos y restaurar la lista general de títulos.");
    // Count of titles in the filtered or searched list.
    const QString n = FormatearMiles(m_cat.DM_TitAnd_PUIP->Q_TITULOS->recordCount());
    QString activo, cola;
    if (m_listas->busquedaActiva()) {
        activo = tr("Búsqueda avanzada de libros está activada.");
        cola = tr("títulos en la búsqueda.");
    } else {
        switch (f) {
        case FiltroLibros::Leidos:
            activo = tr("Títulos leídos está activado.");
            cola = tr("títulos marcados como leídos.");
            break;
        case FiltroLibros::NoLeidos:
            activo = tr("Títulos no leidos está activado.");
            cola = tr("títulos sin marca de leídos.");
            break;
        case FiltroLibros::ConNotas:
            activo = tr("Títulos con notas está activado.");
            cola = tr("títulos con anotaciones.");
            break;
        case FiltroLibros::ConParrafos:
            activo = tr("Títulos con párrafos está activado.");
            cola = tr("títulos con párrafos.");
            break;
        case FiltroLibros::General: break;
        }
    }
    Label_FiltroActivo->setText(activo);
    // For example, twelve read titles give "Han sido encontrados 12 títulos marcados como
    // leídos.", using FormatearMiles for the number.
    Label_FiltroCuenta->setText(tr("Han sido encontrados ") + n + QLatin1Char(' ') + cola);
}

void TF_Main::refrescarLibreria()
{
    if (!m_listas)
        return;
    // The economy, countries and languages panels and the global data panel redraw their own
    // figures.
    for (PanelCifras *p : std::initializer_list<PanelCifras *>{PanelEco, PanelPai, PanelIdi})
        p->refrescar();
    PanelGlobales->refrescar();
    // Each totals label reads one counter from a totals table; the order matches TotalesLib.
    static const std::pair<const char *, const char *> totales[] = {
        {"LIBGEN", "N_VOLUMENES"}, {"TEMGEN", "N_TEMAS"}, {"COLGEN", "N_COLECCIONES"}, {"CLAGEN", "N_CLASIFICACIONES"},
        {"GRUGEN", "N_GRU"}, {"AUTGEN", "N_AUTORES"}, {"EDIGEN", "N_EDITORIALES"}, {"LIBGEN", "N_PROCEDENCIAS"},
        {"LIBGEN", "N_UBICACIONES"}, {"IDIGEN", "N_TOTIDI"}, {"PAISGEN", "N_TOTPAISES"}};
    // Looks for the dataset named "T_" plus the table in the three data modules, in this order,
    // and takes the first one found.
    auto gen = [this](const char *table) -> Dataset * {
        const QString n = QStringLiteral("T_") + QLatin1String(table);
        for (DataModuleBase *dm : std::initializer_list<DataModuleBase *>{m_cat.DM_TitAnd_PUIP, m_cat.DMTemColCla, m_cat.DMTomeo})
            if (Dataset *d = dm->dataset(n))
                return d;
        return nullptr;
    };
    for (int i = 0; i < int(TotalesLib.size()); ++i) {
        Dataset *d = gen(totales[i].first);
        QString v;
        // A missing, closed or empty table, or one without the field, leaves the label empty.
        if (d && d->isActive() && d->recordCount() > 0 && d->hasField(QLatin1String(totales[i].second))) {
            d->first();
            v = FormatearMiles(d->fieldByName(QLatin1String(totales[i].second)).asInteger());
        }
        TotalesLib[i]->setText(v);
    }

    // Ratings: fixed order, or by number of titles (largest first, ties in the fixed order).
    static const char *const cuentas[] = {"N_OBRAMAESTRA", "N_EXCELENTE", "N_BUENO", "N_INTERESANTE",
                                          "N_REGULAR", "N_MEDIOCRE", "N_MALO", "N_INDIFERENTE"};
    // Rating names as the catalogue keeps them, in the interface language.
    std::array<QString, 8> nombres;
    if (Dataset *cal = m_cat.DMTomeo->T_CALIFICACIONES; cal && cal->isActive()) {
        const QString col = columnaIdioma(QStringLiteral("NOMCAL"), idiomaActual());
        for (int row = 0; row < cal->recordCount(); ++row) {
            // Names are placed by NUMCALIFICACION; numbers outside 0-7 are ignored, and a rating
            // with no row keeps an empty name.
            const int num = cal->valueAt(row, QStringLiteral("NUMCALIFICACION")).toInt();
            if (num >= 0 && num < 8)
                nombres[num] = cal->valueAt(row, col).toString();
        }
    }
    Dataset &lib = *m_cat.DM_TitAnd_PUIP->T_LIBGEN;
    lib.first();
    const bool hayLib = lib.recordCount() > 0;
    // The order choice is enabled only when at least one book is rated. Id 0 is checked the first
    // time, so checkedId is never -1 below.
    const bool conCalif = hayLib && lib.fieldByName("N_LIBROSWITHCALIF").asInteger() >= 1;
    for (QAbstractButton *b : RadioGOrdCalifGlobales->buttons())
        b->setEnabled(conCalif);
    if (!RadioGOrdCalifGlobales->checkedButton())
        marcar(RadioGOrdCalifGlobales, 0);
    std::array<int, 8> orden{0, 1, 2, 3, 4, 5, 6, 7};
    std::array<int, 8> n{};
    for (int i = 0; i < 8; ++i)
        n[i] = hayLib ? lib.fieldByName(QLatin1String(cuentas[i])).asInteger() : 0;
    // Reorders only when sorting by count is both possible and chosen. Otherwise orden stays 0-7,
    // the fixed order.
    if (conCalif && RadioGOrdCalifGlobales->checkedId() == 1)
        orden = OrdenarCalificaciones(n);
    for (int fila = 0; fila < 8; ++fila) {
        // Row fila shows rating r = orden[fila]: its name, its count and its percentage.
        const int r = orden[fila];
        FilasCalif[fila][0]->setText(nombres[r]);
        FilasCalif[fila][1]->setText(FormatearMiles(n[r]));
        // The percentage column is derived from the count column: "N_OBRAMAESTRA" gives
        // "N_PORCOBRAMAESTRA".
        const QString porc = QStringLiteral("N_PORC") + QLatin1String(cuentas[r]).mid(2);
        FilasCalif[fila][2]->setText(hayLib ? textoPorcentajeActual(lib.fieldByName(porc).asFloat()) + QStringLiteral(" %") : QString());
    }
}

// ---------------------------------------------------------------------------
// Navigation and filters

Dataset *TF_Main::tituloActual()
{
    // Books use their title list. The library environment (index 1, so i = -1) has none. Element
    // environments use their kind's titles dataset.
    if (m_entorno == Entorno::Libros)
        return m_cat.DM_TitAnd_PUIP->Q_TITULOS;
    const int i = static_cast<int>(m_entorno) - 2;
    if (i < 0)
        return nullptr;
    return eds(kKinds[i]).titles;
}

void TF_Main::irAElemento(ElementKind k)
{
    Dataset *t = tituloActual();
    if (!t || t->recNo() < 0)
        return;
    // The element's name is read from the title's own column; for authors this is the first
    // author.
    QString nombre = t->fieldByName(columnaElemento(k)).asString();
    const QString titulo = t->fieldByName("NOMTIT").asString();
    if (k == ElementKind::Autor) {
        const QStringList autores = autoresDe(*t);
        // With two or more authors and an elegirAutor callback, the user picks one. An empty
        // choice cancels before anything changes. With one author, or no callback, the first
        // author is used.
        if (autores.size() >= 2 && elegirAutor) {
            nombre = elegirAutor(autores);
            if (nombre.isEmpty())
                return;
        }
    }
    abrirEntorno(entornoDe(k));
    PanelElemento &p = Paneles[ik(k)];
    p.gridTitulos->setFocus();
    ElementDatasets &e = eds(k);
    // The title is looked for only within the element once that element is found.
    if (e.query->locate(kindInfo(e.kind).nameColumn, nombre))
        e.titles->locate("NOMTIT", titulo);
}

void TF_Main::irATitulo()
{
    Dataset *t = tituloActual();
    if (!t || t->recNo() < 0 || m_entorno == Entorno::Libros)
        return;
    // The number is read before switching, while the element's title list is still current.
    const QVariant num = t->value("NUMTIT");
    abrirEntorno(Entorno::Libros);
    m_cat.DM_TitAnd_PUIP->Q_TITULOS->locate("NUMTIT", num);
}

void TF_Main::setFiltroLibros(FiltroLibros f)
{
    // All three steps need the lists, which exist only after the first show.
    if (!m_listas)
        return;
    m_listas->setFiltroLibros(f);
    refrescarFiltro();
    retextoLibros();
    emit modoLibrosCambiado();
}

void TF_Main::sRestaurarListTitClick()
{
    // Only an active filter or search is restored.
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
    // Nothing changes if the user declines.
    if (!ui::question(this, QStringLiteral("Tomeo"), pregunta))
        return;
    Dataset &q = *m_cat.DM_TitAnd_PUIP->Q_TITULOS;
    // The current book is kept across the restore and located again in the general list.
    const QVariant num = q.recNo() >= 0 ? q.value("NUMTIT") : QVariant();
    m_listas->restaurarListaLibros();
    if (num.isValid())
        q.locate("NUMTIT", num);
    refrescarFiltro();
    retextoLibros();
    emit modoLibrosCambiado();
}

// ---------------------------------------------------------------------------
// Lists, settings and texts

void TF_Main::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // FormShow runs only on the first show; later shows, such as after restoring from minimised,
    // do not repeat it.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TF_Main::cargarListaLibros()
{
    // The orders are set before crearModelos and cargarTodas, so the first load already comes in
    // the stored orders and reaches the grids.
    if (!m_listas) {
        // First show: every environment list, in the orders of the settings.
        m_listas = new ListasEntorno(m_cat, this);
        m_listas->iniciarOrdenLibros(m_ajustes.ordenes[ListaLib]);
        for (ElementKind k : kKinds)
            m_listas->iniciarOrdenElemento(k, m_ajustes.ordenes[listaDe(k)]);
        crearModelos();
        m_listas->cargarTodas();
    } else {
        // After the settings window: the order choices take the stored orders again.
        if (m_listas->ordenLibros() != m_ajustes.ordenes[ListaLib])
            m_listas->setOrdenLibros(m_ajustes.ordenes[ListaLib]);
        for (ElementKind k : kKinds)
            if (m_listas->ordenElemento(k) != m_ajustes.ordenes[listaDe(k)])
                m_listas->setOrdenElemento(k, m_ajustes.ordenes[listaDe(k)]);
        if (m_ajustes.idiomaCambiado)
            m_listas->trasCambioDeIdioma();
    }
    // setChecked does not emit idClicked, so marking the radios here never triggers another
    // reorder.
    if (auto *b = sRadioGGridTit->button(m_listas->ordenLibros()))
        b->setChecked(true);
    for (ElementKind k : kKinds)
        if (auto *b = Paneles[ik(k)].orden->button(m_listas->ordenElemento(k)))
            b->setChecked(true);
    // Column visibility and every text follow the settings just loaded.
    aplicarColumnas();
    retexto();
}

void TF_Main::retextoLibros()
{
    // The model is null before the first show, so the column titles are set only once it exists.
    if (m_modelLib) {
        m_modelLib->setColumnTitle(0, tr("Número"));
        m_modelLib->setColumnTitle(1, tr("Fecha"));
        m_modelLib->setColumnTitle(2, tr("Título"));
    }
    // At least kOrdenesLibros texts are needed, one per button id.
    const QString radios[] = {tr("Por número"), tr("Por fecha de alta"), tr("Por título")};
    for (int i = 0; i < kOrdenesLibros; ++i)
        sRadioGGridTit->button(i)->setText(radios[i]);
    const QString datos[] = {tr("ISBN:"), tr("Autores:"), tr("Editorial:"), tr("Procedencia:"), tr("Ubicación:"),
                             tr("Idioma:"), tr("Tema:"), tr("Colección:"), tr("Clasificación:"), tr("Grupo:"),
                             tr("Con párrafos:"), tr("Párrafos:"), tr("Leído:"), tr("Empezado:"), tr("Terminado:"),
                             tr("Calificación:")};
    // Captions are found through labelForField, matching the layout built in construirPanelLibros.
    if (auto *form = qobject_cast<QFormLayout *>(DatosLib[0]->parentWidget()->layout()))
        for (int i = 0; i < int(DatosLib.size()); ++i)
            if (auto *l = qobject_cast<QLabel *>(form->labelForField(DatosLib[i])))
                l->setText(datos[i]);
    const QString ir[] = {tr("Ir a tema"), tr("Ir a colección"), tr("Ir a clasificación"), tr("Ir a grupo"),
                          tr("Ir a autor"), tr("Ir a editorial")};
    for (int i = 0; i < 6; ++i)
        IrALib[i]->setText(ir[i]);
    sBB_ListAut_Tit->setText(tr("Lista de autores"));
    SB_LibTit_VerAnt->setText(tr("Ver antologías"));
    BtnFiltros[0]->setText(tr("Leídos"));
    BtnFiltros[1]->setText(tr("No leídos"));
    BtnFiltros[2]->setText(tr("Con notas"));
    BtnFiltros[3]->setText(tr("Con párrafos"));
    sRestaurarListTit->setText(tr("Restaurar lista"));
    // Hover texts for the filter buttons; the restore button's text is set by refrescarFiltro
    // according to the mode.
    m_descripciones[BtnFiltros[0]] = tr(" Mostrar sólo los títulos marcados como leídos.");
    m_descripciones[BtnFiltros[1]] = tr(" Mostrar sólo los títulos sin marca de leídos.");
    m_descripciones[BtnFiltros[2]] = tr(" Mostrar sólo los títulos que tienen texto en NOTAS.");
    m_descripciones[BtnFiltros[3]] = tr(" Mostrar sólo los títulos con párrafos.");
    // Redraws the figures too, since their captions include translated words.
    refrescarCaptions();
    refrescarFiltro();
    if (m_listas)
        refrescarLibro();
}

void TF_Main::retextoElemento(PanelElemento &p)
{
    const QString radios[] = {tr("Por número"), tr("Por nombre"), tr("Por fecha de alta"), tr("Por número de títulos")};
    for (int i = 0; i < kOrdenesElemento; ++i)
        p.orden->button(i)->setText(radios[i]);
    if (p.model) {
        p.model->setColumnTitle(0, tr("Número"));
        p.model->setColumnTitle(1, tr("Fecha"));
        p.model->setColumnTitle(2, tr("Nombre"));
        p.model->setColumnTitle(3, tr("Títulos"));
        p.modelTitulos->setColumnTitle(0, tr("Título"));
    }
    const QString ir[] = {tr("Ir a tema"), tr("Ir a colección"), tr("Ir a clasificación"), tr("Ir a grupo"),
                          tr("Ir a autor"), tr("Ir a editorial")};
    // The panel's own kind has no button.
    for (int i = 0; i < 6; ++i)
        if (p.irA[i])
            p.irA[i]->setText(ir[i]);
    p.irTitulo->setText(tr("Ir a título"));
    p.listaAutores->setText(tr("Lista de autores"));
    p.ampliar->setToolTip(tr("Ampliar la lista"));
    p.ampliarTitulos->setToolTip(tr("Ampliar la lista de títulos"));
    const QString det[] = {tr("Nombre:"), tr("Último contacto:"), tr("Notas:"), tr("Título:"), tr("Nº de autores:"),
                           tr("Autores:"), tr("Contenido en:"), tr("Editorial:"), tr("Tema:"), tr("Colección:"),
                           tr("Clasificación:"), tr("Grupo:")};
    // Captions are found by the grid positions used in construirPanelElemento.
    if (auto *g = qobject_cast<QGridLayout *>(p.detalle->layout())) {
        for (int i = 0; i < 12; ++i)
            if (QLayoutItem *it = g->itemAtPosition(i % 6, (i / 6) * 2))
                if (auto *l = qobject_cast<QLabel *>(it->widget()))
                    l->setText(det[i]);
    }
    // Figures are redrawn only once the lists exist.
    if (m_listas) {
        refrescarElemento(p.kind);
        refrescarTituloElemento(p.kind);
    }
}

void TF_Main::retextoLibreria()
{
    // Page 0 of the library stack is the tab widget built first in construirPanelLibreria.
    auto *tabs = qobject_cast<QTabWidget *>(Stack_Libreria->widget(0));
    tabs->setTabText(0, tr(" Totales "));
    tabs->setTabText(1, tr(" Economía "));
    tabs->setTabText(2, tr(" Procedencias "));
    tabs->setTabText(3, tr(" Ubicaciones "));
    const QString tot[] = {tr("Libros:"), tr("Temas:"), tr("Colecciones:"), tr("Clasificaciones:"), tr("Grupos:"),
                           tr("Autores:"), tr("Editoriales:"), tr("Procedencias:"), tr("Ubicaciones:"), tr("Idiomas:"),
                           tr("Países:")};
    if (auto *form = qobject_cast<QFormLayout *>(TotalesLib[0]->parentWidget()->layout()))
        for (int i = 0; i < int(TotalesLib.size()); ++i)
            if (auto *l = qobject_cast<QLabel *>(form->labelForField(TotalesLib[i])))
                l->setText(tot[i]);
    // The heading follows the page shown: 0 library data, 1 global data, 2 countries, 3 languages.
    switch (Stack_Libreria->currentIndex()) {
    case 0: Label_TituloLibreria->setText(tr("Gestión y mantenimiento de los datos de librería")); break;
    case 1: Label_TituloLibreria->setText(tr("Datos globales de todos los entornos")); break;
    case 2: Label_TituloLibreria->setText(tr("Gestión y mantenimiento de países")); break;
    default: Label_TituloLibreria->setText(tr("Gestión y mantenimiento de idiomas")); break;
    }
    textosRadios(RadioGOrdCalifGlobales, {tr("Calificación     "), tr("Número de títulos")});
    textosRadios(sRadioGOrdProc, {tr("Por nombre"), tr("Por número de libros")});
    for (QPushButton *b : {sSBProAdd, sSBUbiAdd})
        b->setText(tr("Añadir"));
    for (QPushButton *b : {sSBProModif, sSBUbiModif})
        b->setText(tr("Modificar"));
    for (QPushButton *b : {sSBProDel, sSBUbiDel})
        b->setText(tr("Eliminar"));
    textosRadios(sRadioGOrdUbic, {tr("Por nombre"), tr("Por número de libros")});
    textosRadios(sRadioGOrdPaises, {tr("Por nombre"), tr("Por número de autores"), tr("Por número de editoriales")});
    textosRadios(sRadioGMostrarPaises, {tr("Todos"), tr("Con autores"), tr("Con editoriales"), tr("Con autores y editoriales")});
    textosRadios(sRadioGOrdIdiomas, {tr("Por nombre"), tr("Por número de volúmenes")});
    textosRadios(sRadioGMostrarIdiomas, {tr("Con volúmenes"), tr("Todos"), tr("Sin volúmenes")});
    // The radios are marked from the lists' current orders and show choices.
    if (m_listas) {
        marcar(sRadioGOrdProc, m_listas->ordenProcedencias());
        marcar(sRadioGOrdUbic, m_listas->ordenUbicaciones());
        marcar(sRadioGOrdPaises, m_listas->ordenPaises());
        marcar(sRadioGMostrarPaises, m_listas->mostrarPaises());
        marcar(sRadioGOrdIdiomas, m_listas->ordenIdiomas());
        marcar(sRadioGMostrarIdiomas, m_listas->mostrarIdiomas());
    }
    if (auto *m = qobject_cast<DatasetModel *>(DBGrid_Procedencias->model())) {
        m->setColumnTitle(0, tr("Procedencia"));
        m->setColumnTitle(1, tr("Libros"));
        m->setColumnTitle(2, QStringLiteral("%"));
    }
    if (auto *m = qobject_cast<DatasetModel *>(DBGrid_Ubicaciones->model())) {
        m->setColumnTitle(0, tr("Ubicación"));
        m->setColumnTitle(1, tr("Libros"));
        m->setColumnTitle(2, QStringLiteral("%"));
    }
    // Redraws the library figures, since the rating names are read in the interface language.
    refrescarLibreria();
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
    sSB_Info->setText(tr("Quick Info"));
    sSB_Info->setToolTip(tr("Quick Info"));
    const QString items[] = {tr(" Libros"), tr(" Librería"), tr(" Temas"), tr(" Colecciones"),
                             tr(" Clasificaciones"), tr(" Grupos"), tr(" Autores"), tr(" Editoriales")};
    for (int i = 0; i < kNumEntornos; ++i)
        ToolBox_Entornos->setItemText(i, items[i]);
    // m_modelLib marks that the models exist; before the first show there are no columns to
    // redefine.
    if (m_modelLib)
        aplicarColumnas(); // the country and language names follow the interface language
    retextoLibros();
    for (PanelElemento &p : Paneles)
        retextoElemento(p);
    retextoLibreria();
    // Translated captions change the buttons' widths, so the strip is laid out again.
    situarBotones(); // the captions' widths changed
}

// Hovering a panel button shows its description in the information panel;
// leaving it puts the previous line back.
bool TF_Main::eventFilter(QObject *o, QEvent *e)
{
    // Works only while the information line is visible. m_sobreBoton keeps m_lineaPrevia from
    // being overwritten with another description, so leaving restores the line from before the
    // first hover.
    if (e->type() == QEvent::Enter && statusBar()->isVisible()) {
        const auto it = m_descripciones.constFind(o);
        if (it != m_descripciones.constEnd()) {
            if (!m_sobreBoton)
                m_lineaPrevia = info();
            m_sobreBoton = true;
            setInfo(*it);
        }
    } else if (e->type() == QEvent::Leave && m_sobreBoton) {
        m_sobreBoton = false;
        setInfo(m_lineaPrevia);
    }
    // The event always passes on; the filter only mirrors text and consumes nothing.
    return QMainWindow::eventFilter(o, e);
}

void TF_Main::changeEvent(QEvent *e)
{
    // retexto needs the actions; a language change that arrives before they exist is skipped.
    if (e->type() == QEvent::LanguageChange && sSB_Salir)
        retexto();
    QMainWindow::changeEvent(e);
}

void TF_Main::FormShow()
{
    // A settings error is shown and startup continues with whatever m_ajustes holds.
    try {
        aplicarAjustes(*m_cat.DMMain, m_ajustes);
    } catch (const DatabaseError &e) {
        ui::critical(this, QStringLiteral("Tomeo"), e.message());
    }
    // The order matters. Lists and models come first, then the statistics and their formats, then
    // the window settings. The starting environment (clamped to 0-7) opens only once all of them
    // exist.
    cargarListaLibros();
    estadisticasDeInicio();
    // Set after the lists and statistics are ready.
    m_cat.DM_TitAnd_PUIP->mainShown = true;
    aplicarAjustesVentana();
    abrirEntorno(static_cast<Entorno>(qBound(0, m_ajustes.inicio, kNumEntornos - 1)));
    refrescarPaneles();

    try {
        registrarInicioSesion(*m_cat.DMMain);
    } catch (const DatabaseError &e) {
        ui::critical(this, QStringLiteral("Tomeo"), e.message());
    }
    // The initial help opens half a second later, once the window is on screen.
    QTimer::singleShot(500, this, [this] { TimerAyudaTimer(); });
}

// The strip's buttons sit at fixed shares of the window width, measured from the
// right edge; the order is mirrored when the environment bar is on the right.
void TF_Main::colocarBotones()
{
    // The strip and its nine buttons are built once, in this order, which the percentage tables in
    // situarBotones index. Later calls only lay them out again.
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
        // The strip is as high as a button plus 4 pixels.
        m_strip->setFixedHeight(m_botonesStrip.first()->sizeHint().height() + 4);
        ToolBar_Main->addWidget(m_strip);
    }
    situarBotones();
}

void TF_Main::situarBotones()
{
    if (!m_strip)
        return;
    // Backup, checker, settings, notebook, history, info, about, help, exit.
    static const int izquierda[9] = {64, 57, 50, 43, 36, 29, 22, 15, 7};
    static const int derecha[9] = {42, 49, 56, 63, 70, 77, 84, 91, 99};
    const int w = width();
    const int x0 = m_strip->mapTo(this, QPoint(0, 0)).x();
    // Alignment 1 puts the environment bar on the right.
    const bool barraDerecha = m_ajustes.alineacion == 1;
    QList<int> xs;
    for (int i = 0; i < m_botonesStrip.size(); ++i) {
        const int p = barraDerecha ? derecha[i] : izquierda[i];
        xs << qMax(0, w - w * p / 100 - x0);
    }
    for (int i = 0; i < m_botonesStrip.size(); ++i) {
        QToolButton *b = m_botonesStrip[i];
        // The room up to the next button to the right (or the strip's end).
        int siguiente = m_strip->width();
        for (int j = 0; j < xs.size(); ++j)
            if (xs[j] > xs[i] && xs[j] < siguiente)
                siguiente = xs[j];
        // At least 24 pixels. The full text is restored first so a wider window shows it again,
        // and it is elided only when the button would not fit.
        const int hueco = qMax(24, siguiente - xs[i] - 2);
        const QString texto = b->defaultAction()->text();
        b->setText(texto);
        if (b->sizeHint().width() > hueco)
            b->setText(b->fontMetrics().elidedText(texto, Qt::ElideRight, hueco - (b->sizeHint().width() - b->fontMetrics().horizontalAdvance(texto))));
        const int bw = qMin(b->sizeHint().width(), hueco);
        // The x position is pulled back so a button never runs past the strip's right end.
        b->setGeometry(qMin(xs[i], qMax(0, m_strip->width() - bw)), 2, bw, b->sizeHint().height());
    }
}

// The environment bar is as high as the window less the strip and the
// information panel.
void TF_Main::alturaBarra()
{
    // The window height less 125 pixels with the information line, or 95 without, and never below
    // 200. For example, 760 with the line gives 635.
    const int h = height() - (statusBar()->isVisible() ? 125 : 95);
    ToolBox_Entornos->setFixedHeight(qMax(200, h));
}

void TF_Main::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    alturaBarra();
    situarBotones();
}

void TF_Main::ampliarGrid(PanelElemento &p, int cual)
{
    // Signals are blocked so checking one toggle and unchecking the other does not re-enter this
    // method through toggled.
    const QSignalBlocker b1(p.ampliar), b2(p.ampliarTitulos);
    p.ampliar->setChecked(cual == 1);
    p.ampliarTitulos->setChecked(cual == 2);
    // 0 shows both grids with details, 1 shows the element grid alone, and 2 shows the titles grid
    // alone. The details and the summary line show only in 0.
    p.grid->setVisible(cual != 2);
    p.gridTitulos->setVisible(cual != 1);
    p.detalle->setVisible(cual == 0);
    p.linea->setVisible(cual == 0);
    for (QToolButton *t : {p.ampliar, p.ampliarTitulos})
        t->setIcon(style()->standardIcon(t->isChecked() ? QStyle::SP_TitleBarNormalButton : QStyle::SP_TitleBarMaxButton));
}

// At the first show: the figures of origins, locations and the element kinds,
// and the display patterns of the statistics.
void TF_Main::estadisticasDeInicio()
{
    QString error;
    // The recalculations run as one operation on the catalogue's connection; a failure is reported
    // and startup carries on.
    const bool ok = runOperation(m_cat.conexion(), [this] {
        RecalcularProcedencias(m_cat);
        RecalcularUbicaciones(m_cat);
        for (Kind k : {Kind::Tema, Kind::Coleccion, Kind::Clasificacion, Kind::Grupo})
            RecalcularDatosElementos(m_cat, k);
    }, &error);
    if (!ok)
        ui::critical(this, QStringLiteral("Tomeo"), error);
    // The display patterns are applied even after a failed recalculation.
    AplicarFormatosEstadisticas(m_cat);
    habilitarListasLibreria();
}

// Modify, delete and the order choice of origins and locations need a row.
void TF_Main::habilitarListasLibreria()
{
    Dataset &lib = *m_cat.DM_TitAnd_PUIP->T_LIBGEN;
    lib.first();
    // Both read the first row of T_LIBGEN; an empty table disables both lists' editing and
    // ordering.
    const bool pro = lib.recordCount() > 0 && lib.fieldByName("N_PROCEDENCIAS").asInteger() > 0;
    const bool ubi = lib.recordCount() > 0 && lib.fieldByName("N_UBICACIONES").asInteger() > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{sSBProModif, sSBProDel})
        w->setEnabled(pro);
    for (QAbstractButton *b : sRadioGOrdProc->buttons())
        b->setEnabled(pro);
    for (QWidget *w : std::initializer_list<QWidget *>{sSBUbiModif, sSBUbiDel})
        w->setEnabled(ubi);
    for (QAbstractButton *b : sRadioGOrdUbic->buttons())
        b->setEnabled(ubi);
}

void TF_Main::aplicarAjustesVentana()
{
    // The minimum size is 1030 x 747 with the information line or 1030 x 720 without, and the
    // maximum is the screen size.
    const bool info = m_ajustes.infoPanel;
    statusBar()->setVisible(info);
    setMinimumSize(1030, info ? 747 : 720);
    if (QScreen *s = screen())
        setMaximumSize(s->size());
    auto *lay = static_cast<QHBoxLayout *>(m_central->layout());
    // The bar is re-inserted at index 1 (right of the panels) for alignment 1, otherwise at index
    // 0, and kept top-aligned.
    lay->removeWidget(ToolBox_Entornos);
    lay->insertWidget(m_ajustes.alineacion == 1 ? 1 : 0, ToolBox_Entornos, 0, Qt::AlignTop);
    // Strip, bar height and columns all depend on the alignment, the information line or the
    // column options just applied.
    colocarBotones();
    alturaBarra();
    aplicarColumnas();
}

void TF_Main::sSB_AjustesClick()
{
    TF_Ajustes w(*m_cat.DMMain, this);
    // The settings window reuses the help callback and calls back here when changes are applied.
    w.abrirAyuda = abrirAyuda;
    w.alAplicarCambios = [this] { ajustesAplicados(); };
    w.exec();
}

void TF_Main::ajustesAplicados()
{
    try {
        // A settings error stops here, so nothing else is re-applied with incomplete settings.
        aplicarAjustes(*m_cat.DMMain, m_ajustes);
    } catch (const DatabaseError &e) {
        ui::critical(this, QStringLiteral("Tomeo"), e.message());
        return;
    }
    // The skin callback is optional; then come the lists' orders and language, and the window
    // layout.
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
    // The initial help opens only when SHOWINITIALHELP is "S" and a help callback is set; the
    // topic name follows the interface language.
    if (set.fieldByName("SHOWINITIALHELP").asString() != QLatin1String("S") || !abrirAyuda)
        return;
    abrirAyuda(idiomaActual() == IdiomaIng ? QStringLiteral("Introduction") : QString::fromUtf8("Introducción"));
}

void TF_Main::closeEvent(QCloseEvent *e)
{
    // m_closed makes the session end get recorded, and DMTomeo destroyed, only once, even if
    // closeEvent comes again. A database error is shown, and the window still closes.
    if (!m_closed) {
        m_closed = true;
        try {
            registrarFinSesion(*m_cat.DMMain, catalogoCambiado(), width(), height(), abrirBackup);
        } catch (const DatabaseError &err) {
            ui::critical(this, QStringLiteral("Tomeo"), err.message());
        }
        m_cat.destruirDMTomeo();
    }
    e->accept();
}

} // namespace tomeo
