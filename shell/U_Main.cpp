#include "U_Main.h"
#include "Dialogs.h"
#include "Session.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/U_Ajustes.h"
#include "U_Info.h"
#include "catalogue_db/DatasetModel.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "languages/Idioma.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace tomeo {

TF_Main::TF_Main(Catalogue &cat, QWidget *parent) : QMainWindow(parent), m_cat(cat)
{
    setObjectName("F_Main");
    Dataset &set = *m_cat.DMMain->T_SETTINGS;
    set.first();
    const int w = set.fieldByName("FORMMAINWIDTH").asInteger();
    const int h = set.fieldByName("FORMMAINHEIGHT").asInteger();
    resize(w > 0 ? w : 1100, h > 0 ? h : 760);

    auto *central = new QWidget(this);
    auto *lay = new QVBoxLayout(central);
    Label_NumLib = new QLabel(central);
    DBGrid_Lib = new QTableView(central);
    DBGrid_Lib->setObjectName("DBGrid_Lib");
    DBGrid_Lib->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Lib->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid_Lib->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Lib->verticalHeader()->setDefaultSectionSize(22);
    DBGrid_Lib->verticalHeader()->hide();
    DBGrid_Lib->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(Label_NumLib);
    lay->addWidget(DBGrid_Lib);
    setCentralWidget(central);
    statusBar();

    ToolBar_Main = addToolBar(QString());
    ToolBar_Main->setObjectName("ToolBar_Main");
    sSB_Ajustes = ToolBar_Main->addAction(QString());
    sSB_Ajustes->setObjectName("sSB_Ajustes");
    connect(sSB_Ajustes, &QAction::triggered, this, &TF_Main::sSB_AjustesClick);
    sSB_Info = ToolBar_Main->addAction(QString());
    sSB_Info->setObjectName("sSB_Info");
    connect(sSB_Info, &QAction::triggered, this, [this] {
        TF_Info w(this);
        w.exec();
    });
    sSB_About = ToolBar_Main->addAction(QString());
    sSB_About->setObjectName("sSB_About");
    connect(sSB_About, &QAction::triggered, this, [this] {
        TF_AboutTomeo w(*m_cat.DMMain, this);
        w.exec();
    });
    sSB_Ayuda = ToolBar_Main->addAction(QString());
    sSB_Ayuda->setObjectName("sSB_Ayuda");
    connect(sSB_Ayuda, &QAction::triggered, this, [this] {
        if (abrirAyuda)
            abrirAyuda(tr("Libros"));
    });
    sSB_Salir = ToolBar_Main->addAction(QString());
    sSB_Salir->setObjectName("sSB_Salir");
    connect(sSB_Salir, &QAction::triggered, this, &QWidget::close);
    actualizarTitulo();
    retexto();
}

TF_Main::~TF_Main() = default;

void TF_Main::actualizarTitulo()
{
    setWindowTitle(tr("Tomeo  ->  Libros"));
}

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
    static constexpr std::pair<ListaAjustes, ElementKind> elementos[] = {
        {ListaTem, ElementKind::Tema}, {ListaCol, ElementKind::Coleccion}, {ListaCla, ElementKind::Clasificacion},
        {ListaGru, ElementKind::Grupo}, {ListaAut, ElementKind::Autor}, {ListaEdi, ElementKind::Editorial}};
    if (!m_listas) {
        // First show: every environment list, in the orders of the settings.
        m_listas = new ListasEntorno(m_cat, this);
        m_listas->iniciarOrdenLibros(m_ajustes.ordenes[ListaLib]);
        for (const auto &[lista, kind] : elementos)
            m_listas->iniciarOrdenElemento(kind, m_ajustes.ordenes[lista]);
        m_listas->cargarTodas();
    } else {
        // After the settings window: the order choices take the stored orders again.
        if (m_listas->ordenLibros() != m_ajustes.ordenes[ListaLib])
            m_listas->setOrdenLibros(m_ajustes.ordenes[ListaLib]);
        for (const auto &[lista, kind] : elementos)
            if (m_listas->ordenElemento(kind) != m_ajustes.ordenes[lista])
                m_listas->setOrdenElemento(kind, m_ajustes.ordenes[lista]);
        if (m_ajustes.idiomaCambiado)
            m_listas->trasCambioDeIdioma();
    }
    Dataset &q = *m_cat.DM_TitAnd_PUIP->Q_TITULOS;
    if (!m_modelLib) {
        m_modelLib = new DatasetModel(&q, this);
        m_modelLib->setColumns({{"NUMTIT", QString(), {}, Qt::AlignRight | Qt::AlignVCenter},
                                {"F_ALTA", QString(), {}, Qt::AlignLeft | Qt::AlignVCenter},
                                {"NOMTIT", QString(), {}, Qt::AlignLeft | Qt::AlignVCenter}});
        DBGrid_Lib->setModel(m_modelLib);
        DBGrid_Lib->setColumnWidth(0, 80);
        DBGrid_Lib->setColumnWidth(1, 90);
        connect(DBGrid_Lib->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [&q](const QModelIndex &cur) {
                    if (cur.isValid() && cur.row() != q.recNo())
                        q.moveTo(cur.row());
                });
    }
    retexto();
}

void TF_Main::retexto()
{
    actualizarTitulo();
    if (sSB_Ajustes) {
        sSB_Ajustes->setText(tr("Ajustes"));
        sSB_Ajustes->setToolTip(tr("Ajustes, mantenimiento de las opciones de la aplicación"));
        sSB_Info->setText(tr("Quick Info"));
        sSB_Info->setToolTip(tr("Quick Info"));
        sSB_About->setText(tr("Acerca de"));
        sSB_About->setToolTip(tr("Acerca de Tomeo"));
        sSB_Ayuda->setText(tr("Ayuda"));
        sSB_Ayuda->setToolTip(tr("Ayuda, acceso a la ayuda general de Tomeo"));
        sSB_Salir->setText(tr("Salir"));
        sSB_Salir->setToolTip(tr("Salir de Tomeo"));
    }
    if (m_modelLib) {
        m_modelLib->setColumnTitle(0, tr("Número"));
        m_modelLib->setColumnTitle(1, tr("Fecha"));
        m_modelLib->setColumnTitle(2, tr("Título"));
        Label_NumLib->setText(tr("Libros: %1").arg(FormatearMiles(m_cat.DM_TitAnd_PUIP->Q_TITULOS->recordCount())));
    }
}

void TF_Main::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        retexto();
    QMainWindow::changeEvent(e);
}

void TF_Main::FormShow()
{
    try {
        aplicarAjustes(*m_cat.DMMain, m_ajustes);
    } catch (const DatabaseError &e) {
        ui::critical(this, QStringLiteral("Tomeo"), e.message());
    }
    actualizarTitulo();
    cargarListaLibros();
    m_cat.DM_TitAnd_PUIP->mainShown = true;
    aplicarAjustesVentana();

    try {
        registrarInicioSesion(*m_cat.DMMain);
    } catch (const DatabaseError &e) {
        ui::critical(this, QStringLiteral("Tomeo"), e.message());
    }
    QTimer::singleShot(500, this, [this] { TimerAyudaTimer(); });
}

void TF_Main::aplicarAjustesVentana()
{
    const bool info = m_ajustes.infoPanel;
    statusBar()->setVisible(info);
    setMinimumSize(1030, info ? 747 : 720);
    if (QScreen *s = screen())
        setMaximumSize(s->size());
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
    try {
        aplicarAjustes(*m_cat.DMMain, m_ajustes);
    } catch (const DatabaseError &e) {
        ui::critical(this, QStringLiteral("Tomeo"), e.message());
        return;
    }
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
