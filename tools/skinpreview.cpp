// Renders the preview picture of every skin from its real style sheet, so the
// pictures shown in the settings window always match the looks they stand for.
//
//   QT_QPA_PLATFORM=offscreen tomeo-skinpreview <Skins folder> <Imagenes folder> [<sheets folder>]
//
// Writes one PNG per skin under its preview name and "Ninguno.jpg" for the plain
// look; given a third folder, also the sheet built for each skin, to read or
// compare. Exits with 1 when a sheet cannot be built or parsed, or a file cannot
// be saved.

#include "kit/Skins.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Builds one page for the side tool box: a column of full-width, text-only tool buttons, one per
// label, pushed to the top by a trailing stretch. The page has no parent until the caller's
// QToolBox takes it in addItem.
QWidget *paginaEntorno(const QStringList &botones)
{
    auto *w = new QWidget;
    auto *lay = new QVBoxLayout(w);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->setSpacing(2);
    for (const QString &b : botones) {
        auto *t = new QToolButton(w);
        t->setText(b);
        t->setToolButtonStyle(Qt::ToolButtonTextOnly);
        t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        lay->addWidget(t);
    }
    lay->addStretch();
    return w;
}

// Returns a three-column table over seven fixed rows, with both model and view owned by parent. It
// shows alternating rows, a selected row and the header's sort arrow, so the sheet's looks for
// each appear.
QTableView *tablaLibros(QWidget *parent)
{
    auto *model = new QStandardItemModel(0, 3, parent);
    model->setHorizontalHeaderLabels({QStringLiteral("Nº"), QStringLiteral("Fecha"), QStringLiteral("Título")});
    const struct { const char *num, *fecha, *titulo; } filas[] = {
        {"1", "12/03/2008", "Cien años de soledad"},
        {"2", "14/03/2008", "La colmena"},
        {"3", "02/04/2008", "El señor de los anillos"},
        {"4", "19/05/2008", "Niebla"},
        {"5", "07/06/2008", "Ensayo sobre la ceguera"},
        {"6", "21/06/2008", "Pedro Páramo"},
        {"7", "30/07/2008", "Crónica de una muerte anunciada"},
    };
    for (const auto &f : filas) {
        // The literals hold accented text, so each cell is decoded from UTF-8; the number column
        // is right-aligned.
        QList<QStandardItem *> row{new QStandardItem(QString::fromUtf8(f.num)), new QStandardItem(QString::fromUtf8(f.fecha)),
                                   new QStandardItem(QString::fromUtf8(f.titulo))};
        row[0]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model->appendRow(row);
    }
    auto *view = new QTableView(parent);
    view->setModel(model);
    view->setAlternatingRowColors(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(20);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setSortIndicatorShown(true);
    view->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    view->setColumnWidth(0, 34);
    view->setColumnWidth(1, 78);
    // Selects the third row so the selection colour shows.
    view->selectRow(2);
    return view;
}

// Pairs the sample window with the one widget drawn in its hover look; bajoPuntero lives inside
// win and is not owned separately.
struct Muestra
{
    std::unique_ptr<QMainWindow> win;
    QWidget *bajoPuntero = nullptr; // shown in its hover look
};

// A small main window with one of every kind of control the program uses.
Muestra ventanaMuestra()
{
    // The window holds checked, disabled, default and normal states of its controls, so every part
    // of a sheet is exercised.
    auto win = std::make_unique<QMainWindow>();
    win->setWindowTitle(QStringLiteral("Tomeo"));

    auto *menu = win->menuBar();
    for (const char *m : {"Archivo", "Edición", "Entornos", "Herramientas", "Ayuda"})
        menu->addMenu(QString::fromUtf8(m));

    auto *tb = win->addToolBar(QStringLiteral("Libros"));
    tb->setMovable(false);
    tb->setIconSize(QSize(16, 16));
    tb->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle *st = win->style();
    tb->addAction(st->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Nuevo"));
    QAction *modificar = tb->addAction(st->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Modificar"));
    tb->addAction(st->standardIcon(QStyle::SP_TrashIcon), QStringLiteral("Borrar"));
    tb->addSeparator();
    QAction *buscar = tb->addAction(st->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral("Buscar"));
    // Buscar checked and Imprimir disabled give the toolbar's checked and disabled looks.
    buscar->setCheckable(true);
    buscar->setChecked(true);
    QAction *imprimir = tb->addAction(st->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Imprimir"));
    imprimir->setEnabled(false);

    auto *central = new QWidget;
    auto *h = new QHBoxLayout(central);
    h->setContentsMargins(6, 6, 6, 6);
    h->setSpacing(6);

    auto *bar = new QToolBox;
    bar->setFixedWidth(136);
    bar->addItem(paginaEntorno({QStringLiteral("Libros"), QStringLiteral("Librería"), QStringLiteral("Búsqueda")}), QStringLiteral("Libros"));
    bar->addItem(paginaEntorno({QStringLiteral("Autores")}), QStringLiteral("Autores"));
    bar->addItem(paginaEntorno({QStringLiteral("Editoriales")}), QStringLiteral("Editoriales"));
    bar->addItem(paginaEntorno({QStringLiteral("Temas")}), QStringLiteral("Temas"));
    h->addWidget(bar);

    auto *derecha = new QVBoxLayout;
    derecha->setSpacing(6);
    auto *tabs = new QTabWidget;
    auto *pagLibros = new QWidget;
    auto *pl = new QVBoxLayout(pagLibros);
    pl->setContentsMargins(4, 4, 4, 4);
    pl->addWidget(tablaLibros(pagLibros));
    tabs->addTab(pagLibros, QStringLiteral("Libros"));
    tabs->addTab(new QWidget, QStringLiteral("Temas"));
    tabs->addTab(new QWidget, QStringLiteral("Colecciones"));
    // The third tab is disabled to show the disabled tab look.
    tabs->setTabEnabled(2, false);
    derecha->addWidget(tabs, 1);

    auto *abajo = new QHBoxLayout;
    auto *grupo = new QGroupBox(QStringLiteral("Orden de la lista"));
    auto *g = new QGridLayout(grupo);
    g->setVerticalSpacing(3);
    auto *r1 = new QRadioButton(QStringLiteral("Por número"));
    auto *r2 = new QRadioButton(QStringLiteral("Por título"));
    r2->setChecked(true);
    auto *c1 = new QCheckBox(QStringLiteral("Mostrar fecha"));
    c1->setChecked(true);
    auto *c2 = new QCheckBox(QStringLiteral("Sólo leídos"));
    g->addWidget(r1, 0, 0);
    g->addWidget(r2, 1, 0);
    g->addWidget(c1, 0, 1);
    g->addWidget(c2, 1, 1);
    abajo->addWidget(grupo, 1);

    auto *campos = new QGridLayout;
    campos->setVerticalSpacing(4);
    campos->setHorizontalSpacing(4);
    auto *edit = new QLineEdit(QStringLiteral("García Márquez"));
    // The cursor goes to the start so the beginning of the text stays visible.
    edit->setCursorPosition(0);
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("Español"), QStringLiteral("English")});
    auto *fecha = new QDateEdit(QDate(2008, 3, 12));
    fecha->setCalendarPopup(true);
    fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto *paginas = new QSpinBox;
    paginas->setRange(0, 9999);
    paginas->setValue(417);
    campos->addWidget(new QLabel(QStringLiteral("Autor:")), 0, 0);
    campos->addWidget(edit, 0, 1, 1, 3);
    campos->addWidget(combo, 1, 0, 1, 2);
    campos->addWidget(fecha, 1, 2);
    campos->addWidget(paginas, 1, 3);
    abajo->addLayout(campos, 1);
    derecha->addLayout(abajo);

    auto *fila = new QHBoxLayout;
    auto *progreso = new QProgressBar;
    progreso->setValue(65);
    fila->addWidget(progreso, 1);
    auto *aplicar = new QPushButton(QStringLiteral("Aplicar"));
    // One default, one normal and one disabled push button.
    aplicar->setDefault(true);
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"));
    auto *ayuda = new QPushButton(QStringLiteral("Ayuda"));
    ayuda->setEnabled(false);
    fila->addWidget(aplicar);
    fila->addWidget(cancelar);
    fila->addWidget(ayuda);
    derecha->addLayout(fila);
    h->addLayout(derecha, 1);
    win->setCentralWidget(central);

    win->statusBar()->addWidget(new QLabel(QStringLiteral("Libros: 1.234")));
    win->statusBar()->addWidget(new QLabel(QStringLiteral("Autores: 567")));
    win->statusBar()->addPermanentWidget(new QLabel(QStringLiteral("Ordenado por título")));

    // The fixed 600×430 size gives every preview the same dimensions.
    win->resize(600, 430);
    // The button the toolbar made for Modificar is the one drawn as hovered.
    QWidget *hover = tb->widgetForAction(modificar);
    return {std::move(win), hover};
}

bool guardar(const QString &ruta)
{
    // A fresh window is built for each picture, so it is styled by the sheet in effect at that
    // moment, and it is destroyed when m goes out of scope.
    Muestra m = ventanaMuestra();
    m.win->show();
    // processEvents lets the window show, polish and lay out before the grab.
    QApplication::processEvents();
    // Wherever the virtual pointer happens to be, the picture shows it resting on one button only.
    for (QWidget *w : m.win->findChildren<QWidget *>())
        w->setAttribute(Qt::WA_UnderMouse, w == m.bajoPuntero);
    const QImage img = m.win->grab().toImage();
    // The extension decides the format without regard to case, e.g. "x.JPG" is saved as JPEG at
    // quality 92; anything else is PNG at the default quality (-1).
    const bool jpeg = ruta.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
    // False when the grab gave a null image or the save failed.
    return !img.isNull() && img.save(ruta, jpeg ? "JPG" : "PNG", jpeg ? 92 : -1);
}

// Raised by mensajes and folded into the exit status at the end of main.
int hojasMalas = 0; // parse errors and palette faults reported while the sheets were built and applied

// The offscreen platform remarks on every window it cannot size from hints, and
// Qt on the missing runtime folder of a build machine; neither matters here.
void mensajes(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (msg.contains(QLatin1String("propagateSizeHints")) || msg.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    // Messages containing "Could not parse" or starting with "Skins:" are counted; the message is
    // still printed below.
    if (msg.contains(QLatin1String("Could not parse")) || msg.startsWith(QLatin1String("Skins:")))
        ++hojasMalas; // a broken sheet or palette fails the build instead of shipping a half-styled look
    // Debug and info messages print bare; warnings and worse get the program prefix.
    QTextStream(stderr) << (type == QtDebugMsg || type == QtInfoMsg ? "" : "tomeo-skinpreview: ") << msg << "\n";
}

} // namespace

int main(int argc, char **argv)
{
    // Installed before QApplication exists, so messages raised while it is built also pass through
    // the filter.
    qInstallMessageHandler(mensajes);
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QApplication::arguments();
    // Takes two or three folders; any other count is a usage error with status 2.
    if (args.size() != 3 && args.size() != 4) {
        err << "usage: tomeo-skinpreview <Skins folder> <output folder> [<sheets folder>]\n";
        return 2;
    }
    const QString salida = args.at(2);
    const QString hojas = args.size() == 4 ? args.at(3) : QString();
    // An empty sheets folder means none was given and is skipped; mkpath succeeds on folders that
    // already exist.
    for (const QString &dir : {salida, hojas}) {
        if (!dir.isEmpty() && !QDir().mkpath(dir)) {
            err << "cannot create " << dir << "\n";
            return 1;
        }
    }
    // One font for the pictures, whatever the desktop of the build machine says.
    app.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    tomeo::SkinManager skins;
    skins.setFolder(args.at(1));
    int fallos = 0;
    // For each skin in the table: apply its sheet, save the picture, then optionally write the
    // sheet. A skin whose sheet cannot be applied gets neither picture nor sheet file, and counts
    // as a failure.
    for (const tomeo::SkinInfo &s : tomeo::skinTable()) {
        const QString ruta = salida + QLatin1Char('/') + QString::fromLatin1(s.preview);
        if (!skins.apply(s.index)) {
            err << "cannot build the sheet of " << s.name << " from " << skins.folder() << "\n";
            ++fallos;
            continue;
        }
        if (!guardar(ruta)) {
            err << "cannot write " << ruta << "\n";
            ++fallos;
        }
        if (!hojas.isEmpty()) {
            // Writes whatever style sheet the application holds after apply, under the skin's file
            // name, replacing any earlier file.
            QFile f(hojas + QLatin1Char('/') + tomeo::skinFileName(s.index));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(qApp->styleSheet().toUtf8()) < 0) {
                err << "cannot write " << f.fileName() << "\n";
                ++fallos;
            }
        }
    }
    // With skins turned off, the same window is saved once more as the plain look's preview.
    skins.setActive(false);
    const QString ruta = salida + QLatin1Char('/') + tomeo::previewSinSkin();
    if (!guardar(ruta)) {
        err << "cannot write " << ruta << "\n";
        ++fallos;
    }
    if (hojasMalas)
        err << hojasMalas << " style sheet parse errors\n";
    // Exits 1 when any file failed or any sheet message was counted, otherwise 0.
    return fallos || hojasMalas ? 1 : 0;
}
