// Every window of the program on a 1366×768 screen, in both interface languages:
// it fits the screen's available area, a dialog opens centred on its parent, and
// the texts of the main window and the title-entry window are not cut.
#include "tests/TestSupport.h"
#include "authors/ui/U_AltasMinimas.h"
#include "authors/ui/U_DeleteReferencia.h"
#include "authors/ui/U_ModifReferencia.h"
#include "authors/ui/U_DeleteAutEdi.h"
#include "authors/ui/U_BiblioAut.h"
#include "authors/ui/U_DeleteBiblioAut.h"
#include "authors/ui/U_ModifBiblioAut.h"
#include "authors/ui/U_NewLibAutoresBio.h"
#include "authors/ui/U_ModifAutEdi.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ui/U_Ajustes.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "kit/Skins.h"
#include "kit/U_Ayuda.h"
#include "kit/U_ElementosRepVac.h"
#include "kit/VentanaBase.h"
#include "languages/Idioma.h"
#include "maintenance/ui/U_Borrados.h"
#include "maintenance/ui/U_DoctorTomeo.h"
#include "maintenance/ui/U_LastCont.h"
#include "shell/ui/U_Info.h"
#include "shell/ui/U_InitialWin.h"
#include "shell/ui/U_Main.h"
#include "shell/ui/U_Splash.h"
#include "statistics/ui/U_ProgressActGen.h"
#include "titles/ui/U_AddTitLib.h"
#include "titles/ui/U_DeleteTit.h"
#include "titles/ui/U_EditSeg.h"
#include "exchange/ui/U_Exportar.h"
#include "exchange/ui/U_Importar.h"
#include "titles/ui/U_EditarNotas.h"
#include "titles/ui/U_ModifTit.h"
#include "maintenance/ui/U_Backup.h"
#include "classification/ui/U_AddElemLib.h"
#include "classification/ui/U_AsignarElem.h"
#include "classification/ui/U_DeleteTemColCla.h"
#include "classification/ui/U_ModifTemColCla.h"
#include "titles/ui/U_MostrarTitRep.h"
#include "titles/ui/U_TitSecRepetido.h"
#include "titles/ui/U_VerAntologias.h"
#include "titles/ui/U_AddNewParraf.h"
#include "titles/ui/U_DelParrafo.h"
#include "titles/ui/U_ModifPar.h"
#include "titles/ui/U_VerParrafos.h"
#include "reports/ListadosLibros.h"
#include "reports/ui/ImprimirElementos.h"
#include "reports/ui/U_ImprimirBiblioAut.h"
#include "reports/ui/U_PrintParrafos.h"
#include "reports/ui/U_ImprimirLibros.h"
#include "statistics/ui/U_PrintGlobales.h"
#include "statistics/ui/U_FullInfoAut.h"
#include "statistics/ui/U_FullInfoEdi.h"
#include "statistics/ui/U_FullInfoLib.h"
#include "reports/ui/U_VistaPrevia.h"
#include "search/ui/U_BusAvaElem.h"
#include "search/ui/U_BusAvaLib.h"
#include "search/ui/U_ShowBusAva.h"
#include "search/ui/U_BuscarISBN.h"
#include "search/ui/U_BuscarString.h"
#include "search/ui/U_SeeListAuthors.h"
#include "search/ui/U_SelectTitInAut.h"
#include "notebook/ui/U_AgendaTomeo.h"
#include "notebook/ui/U_ModifAllInAgend.h"
#include "notebook/ui/U_NewInAgend.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <functional>

using namespace tomeo;

namespace {

// The screen size main gives the offscreen platform and initTestCase checks before any window is
// made.
constexpr QSize kPantalla(1366, 768);

// The room windows must fit in is the primary screen's available geometry.
QRect zona() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Failure text with the window's name, frame position and size, and the room's size, so the
// message shows by how much a window overflows.
QString medidas(const QWidget *w)
{
    const QRect f = w->frameGeometry();
    return QStringLiteral("%1 at %2,%3 size %4x%5 on %6x%7")
        .arg(w->objectName())
        .arg(f.x())
        .arg(f.y())
        .arg(f.width())
        .arg(f.height())
        .arg(zona().width())
        .arg(zona().height());
}

// A title whose author slots are all taken by long names, and elements with long names.
QString sqlTitulo(int num, const QString &nombre, const QStringList &autores, const QString &clasificacion)
{
    // Makes an SQL literal, doubling each single quote: l'auteur becomes 'l''auteur'.
    auto q = [](const QString &s) { return QStringLiteral("'%1'").arg(QString(s).replace("'", "''")); };
    // cols and vals are parallel lists, so each column's value must sit at the same position.
    QStringList cols{"NUMVOL", "NUMTIT", "NOMTIT", "NOMCONTE", "ISCONTE", "ISTITSEC", "GRUPO", "TEMA", "COLECCION",
                     "CLASIFICACION", "HASTEM", "HASCOL", "HASCLA", "HASGRU", "NUMAUTORES", "NUMSUBTIT", "EDITORIAL", "F_ALTA"};
    QStringList vals{QString::number(num), QString::number(num), q(nombre), q(QString()), q("No"), q("No"), q(QString()),
                     q(QString()), q(QString()), q(clasificacion), q("No"), q("No"), q(clasificacion.isEmpty() ? "No" : "Si"),
                     q("No"), QString::number(autores.size()), "0", q(QString()), "'2020-01-01'"};
    // One NOMAUTOR column per author, numbered from 1, so fifteen authors fill NOMAUTOR1 to
    // NOMAUTOR15.
    for (int i = 0; i < autores.size(); ++i) {
        cols << QStringLiteral("NOMAUTOR%1").arg(i + 1);
        vals << q(autores[i]);
    }
    // Three flag columns for each suffix in kSufijos, all set to 'No'.
    for (const char *s : kSufijos) {
        cols << QStringLiteral("HASPARRAF%1").arg(s) << QStringLiteral("LEIDO%1").arg(s) << QStringLiteral("HASNOTAS%1").arg(s);
        vals << q("No") << q("No") << q("No");
    }
    return QStringLiteral("INSERT INTO TITULOS (%1) VALUES (%2)").arg(cols.join(", "), vals.join(", "));
}

// Whether a text is on show whole: it fits the room its widget gives it, or the
// widget shows it elided and holds it whole in its tooltip.
bool entero(const QWidget *w, const QString &texto, int espacio, QString *porque)
{
    // & marks a mnemonic and is not drawn, so it is removed before measuring: "&Aceptar" is
    // measured as "Aceptar".
    QString limpio = texto;
    limpio.remove(QLatin1Char('&'));
    const int ancho = w->fontMetrics().horizontalAdvance(limpio);
    // Blank text, or text whose width fits the given room, counts as whole.
    if (limpio.trimmed().isEmpty() || ancho <= espacio)
        return true;
    // Otherwise the tooltip must hold the text. The ellipsis character is removed in place from
    // limpio first, and the result is trimmed.
    if (!w->toolTip().isEmpty() && w->toolTip().contains(limpio.remove(QChar(0x2026)).trimmed()))
        return true;
    *porque = QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(w->objectName(), texto).arg(ancho).arg(espacio);
    return false;
}

// Every cut text among the visible widgets of a window.
QStringList textosCortados(QWidget *ventana)
{
    QStringList cortados;
    QString porque;
    for (QWidget *w : ventana->findChildren<QWidget *>()) {
        // isVisibleTo judges visibility against the window, so widgets on a hidden page are
        // skipped. Zero-width widgets are skipped too.
        if (!w->isVisibleTo(ventana) || w->width() <= 0)
            continue;
        if (auto *l = qobject_cast<QLabel *>(w)) {
            // Rich text is skipped, since its drawn width cannot be taken from the plain string.
            if (l->text().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
                continue;
            // A wrapping label is cut when its lines at its width need more than one pixel over
            // its height, unless its tooltip holds the text.
            if (l->wordWrap()) {
                // Wrapped within its column: all its lines within its height.
                if (l->heightForWidth(l->width()) > l->height() + 1 && !l->toolTip().contains(l->text()))
                    cortados << QStringLiteral("%1 \"%2\" wraps to %3 px high, has %4")
                                    .arg(l->objectName(), l->text())
                                    .arg(l->heightForWidth(l->width()))
                                    .arg(l->height());
                continue;
            }
            // Room for a one-line label is its contents width less the margin on both sides and a
            // positive indent. An indent of -1 counts as 0 through qMax.
            const int espacio = l->contentsRect().width() - 2 * l->margin() - qMax(0, l->indent());
            // Each line of a multi-line label is measured on its own against the same room.
            for (const QString &linea : l->text().split(QLatin1Char('\n')))
                if (!entero(l, linea, espacio, &porque))
                    cortados << porque;
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            // The heading needs its text and the frame's indent on both sides.
            if (!entero(g, g->title(), g->width() - 2 * g->style()->pixelMetric(QStyle::PM_LayoutLeftMargin), &porque))
                cortados << porque;
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            // Buttons that belong to a tab bar are skipped.
            if (qobject_cast<QTabBar *>(b->parentWidget()))
                continue;
            // Any other button starts with its whole width as room.
            int espacio = b->width();
            if (qobject_cast<QRadioButton *>(b) || qobject_cast<QCheckBox *>(b)) {
                QStyleOptionButton o;
                o.initFrom(b);
                o.text = b->text();
                // For radio buttons and check boxes, the style's contents rectangle leaves out the
                // indicator, so only the caption's room is compared.
                espacio = b->style()->subElementRect(qobject_cast<QRadioButton *>(b) ? QStyle::SE_RadioButtonContents
                                                                                     : QStyle::SE_CheckBoxContents,
                                                     &o, b)
                              .width();
            } else if (auto *tb = qobject_cast<QToolButton *>(b)) {
                // A tool button has its width less 6 pixels of room. Icon-only ones show no
                // caption to cut.
                espacio = tb->width() - 6;
                if (tb->toolButtonStyle() == Qt::ToolButtonIconOnly)
                    continue;
            } else {
                QStyleOptionButton o;
                o.initFrom(b);
                o.text = b->text();
                // The plain style draws a push button's text a little inside its
                // contents; a skin's sheet draws it across the contents, padding
                // apart.
                espacio = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width() -
                          (qApp->styleSheet().isEmpty() ? 4 : 0);
            }
            if (!entero(b, b->text(), espacio, &porque))
                cortados << porque;
        } else if (auto *h = qobject_cast<QHeaderView *>(w)) {
            // Only horizontal headers with a model have column titles to check.
            if (h->orientation() != Qt::Horizontal || !h->model())
                continue;
            for (int i = 0; i < h->count(); ++i) {
                if (h->isSectionHidden(i))
                    continue;
                const QString t = h->model()->headerData(i, Qt::Horizontal).toString();
                // A section at least as wide as its size hint shows its title whole.
                if (h->sectionSize(i) >= h->sectionSizeHint(i))
                    continue;
                // The heading shows its whole text when the mouse rests on it.
                QToolTip::hideText();
                // The point is the section's middle in viewport coordinates, halfway down the
                // header.
                const QPoint p(h->sectionViewportPosition(i) + h->sectionSize(i) / 2, h->height() / 2);
                QHelpEvent e(QEvent::ToolTip, p, h->viewport()->mapToGlobal(p));
                // A tooltip event sent to the viewport makes the header show its tooltip if it has
                // one. A missing or different tooltip counts as cut.
                QCoreApplication::sendEvent(h->viewport(), &e);
                if (QToolTip::text() != t)
                    cortados << QStringLiteral("%1 column %2 \"%3\" needs %4 px, has %5 and no tooltip")
                                    .arg(h->parentWidget()->objectName())
                                    .arg(i)
                                    .arg(t)
                                    .arg(h->sectionSizeHint(i))
                                    .arg(h->sectionSize(i));
            }
        }
    }
    // Hides the last tooltip so that no check or test that follows sees it.
    QToolTip::hideText();
    return cortados;
}

// Every visible child of a window shorter than it needs: squeezed by its layout,
// a group of choices or a field is unreadable and its clicks are lost. Radio
// buttons, check boxes and labels with text need their whole size hint; a label
// that wraps, the height of its lines at its width.
QStringList aplastados(QWidget *ventana)
{
    QStringList r;
    for (QWidget *w : ventana->findChildren<QWidget *>()) {
        // Child windows and widgets hidden within this window are left out.
        if (w->isWindow() || !w->isVisibleTo(ventana))
            continue;
        // The parts of a spin box, line edit, combo box or list are sized by it.
        const QWidget *padre = w->parentWidget();
        // Headers, scroll bars and the inner parts of spin boxes, line edits and combo boxes are
        // skipped, since their owner sets their height.
        if (qobject_cast<QHeaderView *>(w) || qobject_cast<QScrollBar *>(w) || qobject_cast<const QAbstractSpinBox *>(padre) ||
            qobject_cast<const QLineEdit *>(padre) || qobject_cast<const QComboBox *>(padre))
            continue;
        const auto *l = qobject_cast<QLabel *>(w);
        // By default a widget needs the height of its minimum size hint.
        int necesita = w->minimumSizeHint().height();
        if (l && !l->text().isEmpty()) {
            // A value cut on purpose shows whole in its tooltip.
            if (l->wordWrap() && l->toolTip().contains(l->text()))
                continue;
            // A wrapping label needs the height of its lines at its current width, and any other
            // label with text needs its full size hint.
            necesita = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        }
        else if (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w))
            necesita = w->sizeHint().height();
        // The class name goes into the message, since many children have no object name.
        if (w->height() < necesita)
            r << QStringLiteral("%1 (%2) is %3 px high, needs %4")
                     .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                     .arg(w->height())
                     .arg(necesita);
    }
    return r;
}

// The strip buttons of the main window whose caption is cut, and the environment
// toolbars that need scrolling to reach a button.
QStringList principalRecortada(QWidget *principal)
{
    QStringList r;
    // The strip's tool buttons take their caption from a default action, so a caption that differs
    // from the action's text has been shortened.
    if (QWidget *strip = principal->findChild<QWidget *>(QStringLiteral("Panel_Strip")))
        for (QToolButton *b : strip->findChildren<QToolButton *>())
            if (b->defaultAction() && b->text() != b->defaultAction()->text())
                r << QStringLiteral("strip button %1 shows \"%2\" for \"%3\"").arg(b->objectName(), b->text(), b->defaultAction()->text());
    // Each visible scroll area in ToolBox_Entornos must have nothing to scroll. A vertical maximum
    // above 0 means some buttons lie out of view.
    if (QWidget *barra = principal->findChild<QWidget *>(QStringLiteral("ToolBox_Entornos")))
        for (QScrollArea *a : barra->findChildren<QScrollArea *>())
            if (a->isVisibleTo(principal) && a->verticalScrollBar()->maximum() > 0)
                r << QStringLiteral("environment toolbar %1 scrolls by %2 px")
                         .arg(a->widget() ? a->widget()->objectName() : QString())
                         .arg(a->verticalScrollBar()->maximum());
    return r;
}

// With TOMEO_CAPTURAS set to a folder, what a window shows is saved there as a
// PNG, for looking at.
void capturar(QWidget *w, const QString &nombre)
{
    const QString carpeta = qEnvironmentVariable("TOMEO_CAPTURAS");
    // An unset or empty variable saves nothing. Spaces in the name become underscores, so "alta
    // autor es" is saved as alta_autor_es.png.
    if (!carpeta.isEmpty())
        w->grab().save(carpeta + QLatin1Char('/') + QString(nombre).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".png"));
}

// A window that asks to be bigger than any screen, to see the kit shrink it.
class VentanaGrande : public VentanaBase
{
public:
    // Asks for 2400 by 1500, more than the 1366 by 768 screen. The resize comes after listo(), so
    // it is the last size asked for before showing.
    explicit VentanaGrande(QWidget *parent = nullptr) : VentanaBase(parent)
    {
        setObjectName(QStringLiteral("F_Grande"));
        new QLabel(QStringLiteral("Grande"), this);
        listo();
        resize(2400, 1500);
    }
};

} // namespace

class TestAjusteALaPantalla : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // The main window shared by every test. The dialogs of the table are made over it as their
    // parent.
    std::unique_ptr<TF_Main> m_main;

    Catalogue &cat() { return m_db->cat(); }

    // Shows a window and checks its frame lies inside the screen's available area
    // and, for a dialog of the main window, that it is centred on it.
    void comprobarVentana(QWidget *w, bool centrada)
    {
        // Waits until the window is exposed, so its frame geometry is final before it is measured.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The frame geometry, with its decorations, must lie inside the screen's available area.
        QVERIFY2(zona().contains(w->frameGeometry()), qPrintable(medidas(w)));
        const QStringList a = aplastados(w);
        QVERIFY2(a.isEmpty(), qPrintable(medidas(w) + QStringLiteral(": ") + a.join(QStringLiteral("; "))));
        if (centrada) {
            // Compares the centres of the geometries without frames, allowing 1 pixel each way for
            // rounding when the two sizes differ by an odd number.
            const QPoint d = w->geometry().center() - m_main->geometry().center();
            QVERIFY2(qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1,
                     qPrintable(medidas(w) + QStringLiteral(", off its parent's centre by %1,%2").arg(d.x()).arg(d.y())));
        }
    }

private slots:
    void initTestCase()
    {
        ui::setTestMode(true);
        // Fails early if main did not get the 1366 by 768 screen, since every fit check depends on
        // it.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), kPantalla);
        m_db = std::make_unique<test::CatalogoPrueba>(false);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // Sets the help flag to 'N' and both option columns to 0 before any window reads SETTINGS.
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        QStringList autores;
        for (int i = 1; i <= 15; ++i)
            autores << QStringLiteral("Autora Número %1 de Apellidos Compuestos").arg(i);
        // One title with fifteen long author names and a long classification, so windows are
        // checked with long texts in place.
        m_db->exec(sqlTitulo(1, QStringLiteral("Obras reunidas de quince autoras con un título muy largo"),
                             autores, QStringLiteral("Clasificación de las ciencias sociales")));
        // The classification row and the CLAGEN and LIBGEN counters are set to match that single
        // title.
        m_db->exec("INSERT INTO CLASIFICACIONES (NUMCLA, NUMEROTOTTIT, NOMCLA, F_ALTA) VALUES (1, 1, "
                   "'Clasificación de las ciencias sociales', '2020-01-01')");
        m_db->exec("UPDATE CLAGEN SET N_CLASIFICACIONES = 1");
        m_db->exec("UPDATE LIBGEN SET N_VOLUMENES = 1, N_TOTTIT = 1, N_LIBROSNOLEIDOS = 1");
        // Rereads SETTINGS, which was changed by plain SQL behind the data module.
        cat().DMMain->T_SETTINGS->refresh();
        // The modules are created before TF_Main is made over the catalogue.
        cat().crearModulos();
        m_main = std::make_unique<TF_Main>(cat());
        // A no-op in place of the backup hook, so no backup window opens during the tests.
        m_main->abrirBackup = [] {};
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }
    void init()
    {
        ui::clearShownMessages();
        // Every test starts in Castilian, since several rows leave the interface in English.
        aplicarTextosIdioma(IdiomaCas);
        // The main window at the size it is delivered at, in the middle of the screen.
        m_main->resize(m_main->minimumSize());
        // Moves by the gap between the room's centre and the frame's centre, adding pos() to get
        // the new top-left. With the centre at 683,384, the frame's centre at 600,400 and pos
        // 50,66, the window goes to 133,50.
        m_main->move(zona().center() - m_main->frameGeometry().center() + m_main->pos());
        // A short wait lets the resize and the move take effect before the test measures.
        QTest::qWait(20);
    }
    void cleanupTestCase()
    {
        // The main window goes before the catalogue it was built over. The interface is left in
        // Castilian.
        m_main.reset();
        m_db.reset();
        aplicarTextosIdioma(IdiomaCas);
    }

private:
    // The windows of the table, each made over the main window by its row name.
    QMap<QString, std::function<QWidget *()>> ventanas()
    {
        QWidget *p = m_main.get();
        // Each entry is a factory: nothing is built until a test calls it, and the caller owns the
        // window it returns.
        return {
            {"entrada", [this, p]() -> QWidget * { return new TF_AddTitLib(cat(), m_main->listas(), p); }},
            {"antologias", [this, p]() -> QWidget * { return new TF_VerAntologias(cat(), m_main->listas(), p); }},
            {"titulo repetido", [this, p]() -> QWidget * { return new TF_MostrarTitRep(leerTituloRepetido(cat(), 1), p); }},
            {"titulo contenido repetido",
             [this, p]() -> QWidget * { return new TF_TitSecRepetido(QStringLiteral("Un título contenido dos veces"), p); }},
            {"alta autor", [this, p]() -> QWidget * { return crearVentanaAlta(TipoElemento::Autores, cat(), p); }},
            {"alta editorial", [this, p]() -> QWidget * { return crearVentanaAlta(TipoElemento::Editoriales, cat(), p); }},
            {"alta idioma", [this, p]() -> QWidget * { return crearVentanaAlta(TipoElemento::Idiomas, cat(), p); }},
            {"alta pais", [this, p]() -> QWidget * { return crearVentanaAlta(TipoElemento::Paises, cat(), p); }},
            {"alta procedencia", [this, p]() -> QWidget * { return crearVentanaAlta(TipoElemento::Procedencias, cat(), p); }},
            {"alta ubicacion", [this, p]() -> QWidget * { return crearVentanaAlta(TipoElemento::Ubicaciones, cat(), p); }},
            {"modificar idioma", [this, p]() -> QWidget * { return crearModifReferencia(TipoElemento::Idiomas, cat(), QStringLiteral("Castellano"), p); }},
            {"modificar pais", [this, p]() -> QWidget * { return crearModifReferencia(TipoElemento::Paises, cat(), QString::fromUtf8("España"), p); }},
            {"modificar procedencia", [this, p]() -> QWidget * { return crearModifReferencia(TipoElemento::Procedencias, cat(), QStringLiteral("Regalo"), p); }},
            {"borrar idioma", [this, p]() -> QWidget * { return crearDeleteReferencia(TipoElemento::Idiomas, cat(), QStringLiteral("Castellano"), p); }},
            {"borrar pais", [this, p]() -> QWidget * { return crearDeleteReferencia(TipoElemento::Paises, cat(), QString::fromUtf8("España"), p); }},
            {"borrar ubicacion", [this, p]() -> QWidget * { return crearDeleteReferencia(TipoElemento::Ubicaciones, cat(), QString::fromUtf8("Salón"), p); }},
            {"alta tema", [this, p]() -> QWidget * { return new TF_AddTemLib(cat(), p); }},
            {"alta grupo", [this, p]() -> QWidget * { return new TF_AddGruLib(cat(), p); }},
            {"asignar coleccion", [this, p]() -> QWidget * { return new TF_AsignarElem(TipoElemento::Colecciones, cat(), 1, p); }},
            {"quitar clasificacion", [this, p]() -> QWidget * { return new TF_QuitarElem(TipoElemento::Clasificaciones, cat(), 1, 1, p); }},
            {"borrar titulo", [this, p]() -> QWidget * { return new TF_DeleteTit(cat(), 1, p); }},
            {"modificar clasificacion",
             [this, p]() -> QWidget * { return new TF_ModifTemColCla(TipoElemento::Clasificaciones, cat(), 1, p); }},
            {"borrar coleccion",
             [this, p]() -> QWidget * {
                 // Long element names and titles are passed so that fields and columns are checked
                 // with long texts.
                 return new TF_DeleteTemColCla(TipoElemento::Colecciones, cat(), 1, QStringLiteral("Colección de clásicos universales"), p);
             }},
            {"seguimiento", [this, p]() -> QWidget * { return new TF_EditSeg(cat(), 1, p); }},
            {"importar", [this, p]() -> QWidget * { return new TF_Importar(cat(), p); }},
            {"exportar", [this, p]() -> QWidget * { return new TF_Exportar(cat(), p); }},
            {"parrafos", [this, p]() -> QWidget * { return new TF_VerParrafos(cat(), 1, p); }},
            {"nuevo parrafo",
             [this, p]() -> QWidget * { return new TF_AddNewParraf(cat(), 1, QStringLiteral("Un título de libro bastante largo para la ventana"), p); }},
            {"modificar parrafo",
             [this, p]() -> QWidget * {
                 return new TF_ModifPar(cat(), QStringLiteral("Un título de libro bastante largo para la ventana"),
                                        {1, 12, QDate(2026, 1, 2), 1234, QStringLiteral("Una descripción de párrafo que ocupa los sesenta y cinco"),
                                         QStringLiteral("Texto")},
                                        p);
             }},
            {"borrar parrafo",
             [this, p]() -> QWidget * {
                 return new TF_DelParrafo(cat(), QStringLiteral("Un título de libro bastante largo para la ventana"),
                                          {1, 12, QDate(2026, 1, 2), 1234, QStringLiteral("Una descripción de párrafo que ocupa los sesenta y cinco"),
                                           QStringLiteral("Texto")},
                                          p);
             }},
            {"modificar titulo", [this, p]() -> QWidget * { return new TF_ModifTit(cat(), 1, p); }},
            {"buscar titulo", [this, p]() -> QWidget * { return new TF_BuscarString(cat(), TipoElemento::Libros, {}, p); }},
            {"buscar clasificacion",
             [this, p]() -> QWidget * { return new TF_BuscarString(cat(), TipoElemento::Clasificaciones, {}, p); }},
            {"buscar isbn", [this, p]() -> QWidget * { return new TF_BuscarISBN(cat(), m_main->listas(), p); }},
            {"elegir autor",
             [this, p]() -> QWidget * {
                 // The same fifteen authors as the title in the catalogue.
                 AutoresDeTitulo a;
                 for (int i = 1; i <= 15; ++i)
                     a.nombres << QStringLiteral("Autora Número %1 de Apellidos Compuestos").arg(i);
                 return new TF_SelectTitInAut(a, p);
             }},
            {"lista de autores",
             [this, p]() -> QWidget * {
                 AutoresDeTitulo a;
                 a.titulo = QStringLiteral("Obras reunidas de quince autoras con un título muy largo");
                 for (int i = 1; i <= 15; ++i)
                     a.nombres << QStringLiteral("Autora Número %1 de Apellidos Compuestos").arg(i);
                 // numAutores is set to match the fifteen names.
                 a.numAutores = 15;
                 return new TF_SeeListAuthors(a, p);
             }},
            {"notas clasificacion",
             [this, p]() -> QWidget * {
                 return new TF_EditarNotas(cat(), TipoElemento::Clasificaciones, QStringLiteral("Clasificación de las ciencias sociales"), p);
             }},
            {"copias", [this, p]() -> QWidget * { return new TF_Backup(cat(), p); }},
            {"ajustes", [this, p]() -> QWidget * { return new TF_Ajustes(*cat().DMMain, p); }},
            {"doctor", [this, p]() -> QWidget * { return new TF_DoctorTomeo(cat(), p); }},
            {"historial borrados", [this, p]() -> QWidget * { return new TF_Borrados(cat(), p); }},
            {"ultimo contacto libro",
             [this, p]() -> QWidget * { return new TF_LastCont(cat(), TipoElemento::Libros, cat().DM_TitAnd_PUIP->Q_TITULOS, p); }},
            {"ultimo contacto clasificacion",
             [this, p]() -> QWidget * {
                 return new TF_LastCont(cat(), TipoElemento::Clasificaciones,
                                        cat().DMTemColCla->of(ElementKind::Clasificacion).query, p);
             }},
            {"ultimo contacto editorial",
             [this, p]() -> QWidget * { return new TF_LastCont(cat(), TipoElemento::Editoriales, cat().DMTomeo->Edi.query, p); }},
            {"actualizacion general", [this, p]() -> QWidget * { return new TF_ProgressActGen(cat(), p); }},
            {"info", [this, p]() -> QWidget * { return new TF_Info(p); }},
            {"acerca de", [this, p]() -> QWidget * { return new TF_AboutTomeo(*cat().DMMain, p); }},
            {"inicial", [this, p]() -> QWidget * { return new TF_InitialWin(*cat().DMMain, p); }},
            {"aviso repetido", [this, p]() -> QWidget * { return new TF_ElementosRepVac({"Clasificaciones", "Una clasificación", "R", 0, 0, {}}, p); }},
            {"aviso vacio", [this, p]() -> QWidget * { return new TF_ElementosRepVac({"Autores", QString(), "V", 0, 0, {}}, p); }},
            {"aviso borrado", [this, p]() -> QWidget * { return new TF_ElementosRepVac({"Paises", "España", "D", 3, 2, {}}, p); }},
            {"aviso titulo contenido",
             [this, p]() -> QWidget * {
                 // One warning window for each kind the row names give.
                 return new TF_ElementosRepVac({"Libros", "Un título contenido", "TitSec", 0, 0, "Obras completas (Autora)"}, p);
             }},
            {"presentacion", []() -> QWidget * { return new TF_Splash; }},
            {"ayuda", []() -> QWidget * { return new TF_Ayuda; }},
            {"imprimir libros",
             [this, p]() -> QWidget * { return new TF_ImprimirLibros(cat(), prepararImpresionLibros(cat(), m_main->listas(), false), p); }},
            {"imprimir globales", [this, p]() -> QWidget * { return new TF_PrintGlobales(cat(), p); }},
            {"imprimir bibliografia", [this, p]() -> QWidget * { return new TF_ImprimirBiblioAut(cat(), 1, p); }},
            {"imprimir parrafos", [this, p]() -> QWidget * { return new TF_PrintParrafos(cat(), 1, 1, p); }},
            {"imprimir temas",
             [this, p]() -> QWidget * { return new TF_ImprimirTCC(cat(), prepararImpresionElementos(cat(), m_main->listas(), ElementKind::Tema), p); }},
            {"imprimir autores",
             [this, p]() -> QWidget * {
                 return new TF_ImprimirAutEdi(cat(), prepararImpresionElementos(cat(), m_main->listas(), ElementKind::Autor), p);
             }},
            {"datos completos libro",
             [this, p]() -> QWidget * { return new TF_FullInfoLib(cat(), cat().DM_TitAnd_PUIP->Q_TITULOS, p); }},
            {"datos completos autor", [this, p]() -> QWidget * { return new TF_FullInfoAut(cat(), cat().DMTomeo->Aut.query, p); }},
            {"datos completos editorial",
             [this, p]() -> QWidget * { return new TF_FullInfoEdi(cat(), cat().DMTomeo->Edi.query, p); }},
            {"vista previa",
             [this, p]() -> QWidget * {
                 // The preview is given a report built from the general list made with 0.
                 return new TF_VistaPrevia(TF_ReportLibros(cat().conexion()).QRepTit(impresionListaGeneral(cat().conexion(), 0)), p);
             }},
            {"agenda", [this, p]() -> QWidget * { return new TF_AgendaTomeo(cat(), p); }},
            {"agenda nuevo libro", [this, p]() -> QWidget * { return new TF_NewInAgend(cat(), ListaAgenda::Libros, p); }},
            {"modificar autor", [this, p]() -> QWidget * { return new TF_ModifAutEdi(cat(), TipoElemento::Autores, 1, p); }},
            {"modificar editorial", [this, p]() -> QWidget * { return new TF_ModifAutEdi(cat(), TipoElemento::Editoriales, 1, p); }},
            {"borrar autor", [this, p]() -> QWidget * { return new TF_DeleteAutEdi(cat(), TipoElemento::Autores, 1, p); }},
            {"bibliografia", [this, p]() -> QWidget * { return new TF_BiblioAut(cat(), 1, p); }},
            {"bibliografia nuevo",
             [this, p]() -> QWidget * { return new TF_NewLibAutoresBio(cat(), 1, QStringLiteral("Autora Número 1 de Apellidos Compuestos"), p); }},
            {"bibliografia modificar",
             [this, p]() -> QWidget * {
                 return new TF_ModifBiblioAut(cat(), 1, QStringLiteral("Autora Número 1 de Apellidos Compuestos"),
                                              QStringLiteral("Un título de la bibliografía tan largo como cabe en su columna"), p);
             }},
            {"bibliografia borrar",
             [this, p]() -> QWidget * {
                 return new TF_DeleteBiblioAut(cat(), 1, QStringLiteral("Autora Número 1 de Apellidos Compuestos"),
                                               QStringLiteral("Un título de la bibliografía tan largo como cabe en su columna"), p);
             }},
            {"agenda modificar libro",
             [this, p]() -> QWidget * {
                 FilaLeidaAgenda f;
                 f.valores = {QVariant(), QStringLiteral("Un título de libro deseado bastante largo"), QDateTime(QDate(2026, 1, 2), QTime()),
                              QStringLiteral("Comentario"), QStringLiteral("Autor"), QStringLiteral("Editorial"), QStringLiteral("Tema")};
                 return new TF_ModifAllInAgend(cat(), ListaAgenda::Libros, f, p);
             }},
            {"busqueda avanzada libros", [this, p]() -> QWidget * { return new TF_BusAvaLib(cat(), m_main->listas(), p); }},
            {"busqueda avanzada autores",
             [this, p]() -> QWidget * { return new TF_BusAvaElem(ElementKind::Autor, cat(), m_main->listas(), p); }},
            {"resultado busqueda",
             [this, p]() -> QWidget * {
                 EstadoBusqueda e;
                 e.criterio = 3;
                 e.texto = QStringLiteral("Obra maestra");
                 e.incluir1 = 1;
                 e.autor = QStringLiteral("Autora Número 1 de Apellidos Compuestos");
                 return new TF_ShowBusAva(e, 1234, 12, p);
             }},
        };
    }

    // Every window the table below opens, by its row name.
    static QStringList nombresVentanas()
    {
        // Must hold every key of ventanas() plus principal, which is checked in place.
        // cadaVentanaCabe fails for a key missing here.
        return {"principal", "entrada", "antologias", "titulo repetido", "titulo contenido repetido",
                                   "alta autor", "alta editorial", "alta idioma", "alta pais", "alta procedencia",
                                   "alta ubicacion", "modificar idioma", "modificar pais", "modificar procedencia", "borrar idioma",
                                   "borrar pais", "borrar ubicacion", "ajustes", "doctor", "actualizacion general", "info", "acerca de",
                                   "inicial", "aviso repetido", "aviso vacio", "aviso borrado", "aviso titulo contenido",
                                   "presentacion", "ayuda", "modificar titulo", "imprimir libros", "imprimir globales", "imprimir temas", "imprimir autores", "imprimir bibliografia", "imprimir parrafos", "vista previa", "buscar titulo", "buscar clasificacion",
                                   "buscar isbn", "elegir autor", "lista de autores", "busqueda avanzada libros",
                                   "busqueda avanzada autores", "resultado busqueda", "historial borrados",
                                   "ultimo contacto libro", "ultimo contacto clasificacion", "ultimo contacto editorial",
                "datos completos libro", "datos completos autor", "datos completos editorial",
                "alta tema", "alta grupo", "asignar coleccion", "quitar clasificacion", "borrar titulo", "seguimiento",
                "parrafos", "nuevo parrafo", "modificar parrafo", "borrar parrafo",
                "notas clasificacion", "modificar clasificacion", "borrar coleccion", "copias", "agenda", "agenda nuevo libro", "agenda modificar libro",
                "modificar autor", "modificar editorial", "borrar autor",
                "bibliografia", "bibliografia nuevo", "bibliografia modificar", "bibliografia borrar",
                "importar", "exportar"};
    }

private slots:
    // Every window, in each language, fits the screen; each dialog opens centred
    // on the main window.
    void cadaVentanaCabe_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("ventana");
        const QStringList ventanas = nombresVentanas();
        for (int idioma : {IdiomaCas, IdiomaIng})
            for (const QString &v : ventanas)
                QTest::newRow(qPrintable(v + (idioma == IdiomaIng ? " en" : " es"))) << idioma << v;
    }
    void cadaVentanaCabe()
    {
        QFETCH(int, idioma);
        QFETCH(QString, ventana);
        aplicarTextosIdioma(idioma);
        // The main window has no factory: it is checked where it is.
        if (ventana == "principal") {
            // The main window at the size it opens at the first time, in every environment.
            m_main->resize(1100, 760);
            // Centred on the room in the same way as in init.
            m_main->move(zona().center() - m_main->frameGeometry().center() + m_main->pos());
            // Each environment from 0 to kNumEntornos - 1 is opened and checked in turn.
            for (int e = 0; e < kNumEntornos; ++e) {
                m_main->abrirEntorno(static_cast<Entorno>(e));
                QTest::qWait(10);
                comprobarVentana(m_main.get(), false);
            }
            // Library pages 1 to 3 of the Libreria environment.
            for (int pag = 1; pag < 4; ++pag) {
                m_main->abrirEntorno(Entorno::Libreria);
                m_main->mostrarPaginaLibreria(pag);
                comprobarVentana(m_main.get(), false);
            }
            return;
        }
        const QMap<QString, std::function<QWidget *()>> abrir = ventanas();
        // A window in the table but not among the rows would never be checked.
        for (const QString &k : abrir.keys())
            QVERIFY2(nombresVentanas().contains(k), qPrintable(k + QStringLiteral(" is missing from nombresVentanas()")));
        QVERIFY(abrir.contains(ventana));
        // The unique_ptr deletes the window at the end of the row, and Qt removes it from the main
        // window's children.
        std::unique_ptr<QWidget> w(abrir.value(ventana)());
        // Centring on the main window is only checked for VentanaBase windows.
        comprobarVentana(w.get(), qobject_cast<VentanaBase *>(w.get()) != nullptr);
        // The data tag names the picture when TOMEO_CAPTURAS is set.
        capturar(w.get(), QTest::currentDataTag());
        w->hide();
    }

    // The title-entry window keeps inside the screen in each kind and after
    // every switch from one kind to another, in both languages; a switch never
    // leaves it taller than the tallest kind needs.
    void entradaEnCadaTipo_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QList<int>>("tipos");
        // All six orders of kinds 0, 1 and 2, plus a longer back-and-forth order. Row names count
        // kinds from 1, so {2, 0, 1} becomes "3-1-2 es".
        const QList<QList<int>> ordenes{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}, {2, 0, 2, 1, 0}};
        for (int idioma : {IdiomaCas, IdiomaIng})
            for (const QList<int> &o : ordenes) {
                QStringList n;
                for (int t : o)
                    n << QString::number(t + 1);
                QTest::newRow(qPrintable(n.join(QStringLiteral("-")) + (idioma == IdiomaIng ? " en" : " es"))) << idioma << o;
            }
    }
    void entradaEnCadaTipo()
    {
        QFETCH(int, idioma);
        QFETCH(QList<int>, tipos);
        aplicarTextosIdioma(idioma);
        // Passes nullptr for the lists and the main window as parent.
        TF_AddTitLib w(cat(), nullptr, m_main.get());
        comprobarVentana(&w, true);
        // inicial is the height at opening, and maximo the tallest minimum size hint among the
        // three panels before any switch.
        const int inicial = w.height();
        int maximo = 0;
        for (int k = 0; k < 3; ++k)
            maximo = qMax(maximo, w.paneles[k].panel->minimumSizeHint().height());
        for (int t : tipos) {
            w.RadioG_TipoLibro->button(t)->click();
            QTest::qWait(10);
            QCOMPARE(w.tipo(), t);
            QVERIFY2(zona().contains(w.frameGeometry()), qPrintable(medidas(&w) + QStringLiteral(" in kind %1").arg(t + 1)));
            // After a switch the height may not exceed the larger of the opening height and the
            // current minimum hint: opening at 600 with a hint of 640 allows 640.
            QVERIFY2(w.height() <= qMax(inicial, w.minimumSizeHint().height()),
                     qPrintable(QStringLiteral("kind %1: grew from %2 to %3 px").arg(t + 1).arg(inicial).arg(w.height())));
            // A panel's hint must not grow beyond what the tallest panel needed at the start.
            QVERIFY(w.paneles[t].panel->minimumSizeHint().height() <= maximo);
        }
        // The language switched with a kind on show keeps it inside too.
        aplicarTextosIdioma(idioma == IdiomaIng ? IdiomaCas : IdiomaIng);
        QTest::qWait(10);
        QVERIFY2(zona().contains(w.frameGeometry()), qPrintable(medidas(&w)));
        // reject closes the dialog before it is destroyed.
        w.reject();
    }

    // A window bigger than the screen is shrunk to it; without a parent it opens
    // centred on the screen; opened again, it stays where the user left it.
    void ventanaGrandeSeEncoge()
    {
        VentanaGrande sola;
        sola.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sola));
        QVERIFY2(zona().contains(sola.frameGeometry()), qPrintable(medidas(&sola)));
        // Shrunk to nearly the whole room: within 20 pixels of its width and 40 of its height.
        QVERIFY(sola.width() >= zona().width() - 20 && sola.height() >= zona().height() - 40);

        VentanaGrande hija(m_main.get());
        hija.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hija));
        QVERIFY2(zona().contains(hija.frameGeometry()), qPrintable(medidas(&hija)));
        // Hidden, resized and moved by hand, then shown again: its position must be kept, not
        // centred again.
        hija.hide();
        hija.resize(400, 300);
        hija.move(zona().topLeft() + QPoint(10, 10));
        hija.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hija));
        QCOMPARE(hija.pos(), zona().topLeft() + QPoint(10, 10));
    }

    // The texts of the main window at the size it is delivered at, and of the
    // title-entry window in each kind, fit or are elided with the whole text in a tooltip.
    void textosEnteros_data()
    {
        QTest::addColumn<int>("idioma");
        // The int cast makes the value's type match the int column, as QTest requires.
        QTest::newRow("es") << int(IdiomaCas);
        QTest::newRow("en") << int(IdiomaIng);
    }
    void textosEnteros()
    {
        QFETCH(int, idioma);
        aplicarTextosIdioma(idioma);
        // Gives the windows time to lay out again after the language change.
        QTest::qWait(20);
        QStringList cortados;
        for (int e = 0; e < kNumEntornos; ++e) {
            m_main->abrirEntorno(static_cast<Entorno>(e));
            QTest::qWait(20);
            // Each environment adds both its cut texts and its strip and toolbar checks, with the
            // environment number as prefix.
            for (const QString &c : textosCortados(m_main.get()) + principalRecortada(m_main.get()))
                cortados << QStringLiteral("environment %1: ").arg(e) + c;
        }
        for (int pag = 1; pag < 4; ++pag) {
            m_main->mostrarPaginaLibreria(pag);
            QTest::qWait(20);
            for (const QString &c : textosCortados(m_main.get()))
                cortados << QStringLiteral("library page %1: ").arg(pag) + c;
        }
        // Back to page 0, so the main window is left as the tests expect it.
        m_main->mostrarPaginaLibreria(0);
        TF_AddTitLib w(cat(), nullptr, m_main.get());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The three kinds are chosen through their radio buttons, as a user would.
        for (int k = 0; k < 3; ++k) {
            w.RadioG_TipoLibro->button(k)->click();
            QTest::qWait(10);
            for (const QString &c : textosCortados(&w))
                cortados << QStringLiteral("entry kind %1: ").arg(k + 1) + c;
        }
        w.reject();
        // Widgets shared between environments report the same cut more than once, so each message
        // is kept once.
        cortados.removeDuplicates();
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
    }

    // Every window of the table, once open and left alone, rests: no paint and
    // next to no CPU time. The text cursor's blink is the platform's, not the
    // program's: it is switched off here.
    void cadaVentanaEnReposo_data() { cadaVentanaCabe_data(); }
    // Uses the same rows as cadaVentanaCabe, one per window and language.
    void cadaVentanaEnReposo()
    {
        QFETCH(int, idioma);
        QFETCH(QString, ventana);
        aplicarTextosIdioma(idioma);
        QApplication::setCursorFlashTime(0);
        auto enReposo = [](const QString &que) {
            // Waits 200 ms to settle, then measures 400 ms. 40 ms of CPU in 400 is 10 percent.
            QTest::qWait(200);
            const test::Reposo r = test::medirReposo(400);
            QVERIFY2(r.pinturas == 0, qPrintable(QStringLiteral("%1: %2 paints of %3")
                                                     .arg(que)
                                                     .arg(r.pinturas)
                                                     .arg(r.pintados.join(QStringLiteral(", ")))));
            QVERIFY2(r.cpuMs < 40, qPrintable(QStringLiteral("%1: %2 ms of CPU").arg(que).arg(r.cpuMs)));
        };
        if (ventana == "principal") {
            for (int e = 0; e < kNumEntornos; ++e) {
                m_main->abrirEntorno(static_cast<Entorno>(e));
                enReposo(QStringLiteral("environment %1").arg(e));
            }
            return;
        }
        // The row name picks the factory, and the window it returns is owned here.
        std::unique_ptr<QWidget> w(ventanas().value(ventana)());
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        enReposo(ventana);
        w->hide();
    }

    // The main window at its smallest, in every skin and both languages: no
    // caption cut, no child squashed, no toolbar to scroll.
    void principalEnCadaSkin_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<int>("skin");
        for (int idioma : {IdiomaCas, IdiomaIng})
            for (int k = 0; k < kNumSkins; ++k)
                QTest::newRow(qPrintable(skinName(k) + (idioma == IdiomaIng ? " en" : " es"))) << idioma << k;
    }
    void principalEnCadaSkin()
    {
        QFETCH(int, idioma);
        QFETCH(int, skin);
        SkinManager skins;
        // The same build folder as the skins test.
        skins.setFolder(QStringLiteral(TOMEO_BUILD_DIR "/Skins/"));
        // The hook applies this row's skin and fails the test if apply returns false. It captures
        // skins and skin by reference, so it is cleared before they go out of scope.
        m_main->aplicarSkin = [&] { QVERIFY(skins.apply(skin)); };
        aplicarTextosIdioma(idioma);
        // Runs with the hook in place, so the skin is on before the window is sized.
        m_main->ajustesAplicados();
        // Resized to its minimum after the skin is on, since a sheet can change the sizes widgets
        // ask for.
        m_main->resize(m_main->minimumSize());
        QTest::qWait(20);
        QStringList cortados;
        for (int e = 0; e < kNumEntornos; ++e) {
            m_main->abrirEntorno(static_cast<Entorno>(e));
            QTest::qWait(10);
            for (const QString &c : textosCortados(m_main.get()) + principalRecortada(m_main.get()) + aplastados(m_main.get()))
                cortados << QStringLiteral("environment %1: ").arg(e) + c;
            capturar(m_main.get(), QStringLiteral("%1 %2").arg(QTest::currentDataTag()).arg(e));
        }
        m_main->abrirEntorno(Entorno::Libros);
        // Skins off and the hook cleared, so later rows and tests start unstyled.
        skins.setActive(false);
        m_main->aplicarSkin = {};
        cortados.removeDuplicates();
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
        QVERIFY2(zona().contains(m_main->frameGeometry()), qPrintable(medidas(m_main.get())));
    }
};

// The offscreen screen is made 1366×768 before the application starts.
int main(int argc, char **argv)
{
    // The folder and the file last until main returns, which covers the application's start-up.
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("pantalla.json")));
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    // The offscreen platform's screen file: one screen at the origin sized kPantalla, at 96 dpi
    // and device pixel ratio 1.
    f.write(QStringLiteral(R"({"screens":[{"name":"P","x":0,"y":0,"width":%1,"height":%2,"dpi":96,"dpr":1}]})")
                .arg(kPantalla.width())
                .arg(kPantalla.height())
                .toUtf8());
    f.close();
    // Only an offscreen platform chosen beforehand gets this file. On any other platform, the size
    // check in initTestCase decides.
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + f.fileName()).toLocal8Bit());
    // The application is made after the variable is set, because the platform plugin reads it at
    // construction.
    QApplication app(argc, argv);
    TestAjusteALaPantalla t;
    // qExec gets the arguments, so test function names and options given on the command line still
    // apply.
    return QTest::qExec(&t, argc, argv);
}
#include "tst_ajustealapantalla.moc"
