/*
 * Qt Test suite that drives the main window against a fresh test catalogue for each test. init
 * seeds four titles, two subjects and the summary counters that the panels read. Each test then
 * calls abrir to show the window and works through its widgets, datasets and direct SQL. Dialogs
 * opened by buttons are handled by callbacks registered with alAbrirVentana before the click.
 * Message boxes are recorded and answered through the ui test helpers. Because the counters in
 * LIBGEN, TEMGEN and the other summary tables are written by hand, a test that adds or removes
 * rows also updates the counters it relies on.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/U_DMTemColCla.h"
#include "classification/ui/U_AddElemLib.h"
#include "classification/ui/U_AsignarElem.h"
#include "kit/NotasConContador.h"
#include "kit/RadioGroup.h"
#include "titles/ui/U_EditSeg.h"
#include "titles/ui/U_EditarNotas.h"
#include "titles/ui/U_ModifTit.h"
#include "maintenance/ui/U_Backup.h"
#include <QLineEdit>
#include <QDir>
#include <QPlainTextEdit>
#include <QRadioButton>
#include "classification/AltaElementos.h"
#include <QTableWidget>
#include <QLineEdit>
#include "authors/AltasReferencia.h"
#include "titles/AltaTitulo.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/DatasetModel.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "kit/Dialogs.h"
#include "shell/ui/PanelLibreria.h"
#include "shell/ui/PanelLibros.h"
#include "shell/ui/U_Main.h"
#include "languages/Idioma.h"

#include <QAction>
#include <QButtonGroup>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QToolBox>
#include <QtTest>

using namespace tomeo;

namespace {

// Describes one TITULOS row for sqlTitulo; each field feeds one or more columns of the generated
// INSERT.
struct Titulo
{
    // Written to both NUMVOL and NUMTIT, so every title built from this struct is its own volume.
    int num;
    QString nombre;
    // The count goes to NUMAUTORES and each name to NOMAUTOR1, NOMAUTOR2 and so on, numbered from
    // 1.
    QStringList autores;
    QString tema;       // empty: none
    // Copied into the LEIDO flag of every suffix in kSufijos, so a read title is read in every
    // language column.
    bool leido = false;
    QString editorial;
    bool conte = false;    // a container holding numSubtit titles
    // Written to NUMSUBTIT as given; only the container rows in these tests set it.
    int numSubtit = 0;
    QString nomConte;      // set: a contained title
};

// Builds the column list and the value list side by side, so position n of vals must always belong
// to column n of cols. For example, a title with authors {"Ana", "Berta"} appends NOMAUTOR1 and
// NOMAUTOR2 and writes 2 to NUMAUTORES.
QString sqlTitulo(const Titulo &t)
{
    // GRUPO, COLECCION and CLASIFICACION are always written empty and HASCOL, HASCLA and HASGRU
    // "No", so no title built here has a collection, classification or group.
    QStringList cols{"NUMVOL", "NUMTIT", "NOMTIT", "NOMCONTE", "ISCONTE", "ISTITSEC", "GRUPO", "TEMA", "COLECCION",
                     "CLASIFICACION", "HASTEM", "HASCOL", "HASCLA", "HASGRU", "NUMAUTORES", "NUMSUBTIT", "EDITORIAL", "F_ALTA"};
    // Turns a string into an SQL literal by doubling each single quote, so O'Neil becomes
    // 'O''Neil'. The copy is needed because replace changes the string in place and s is a const
    // reference.
    auto q = [](const QString &s) { return QStringLiteral("'%1'").arg(QString(s).replace("'", "''")); };
    // ISTITSEC and HASTEM are derived from other fields: a non-empty nomConte gives ISTITSEC 'Si',
    // and an empty tema gives HASTEM 'No'.
    QStringList vals{QString::number(t.num), QString::number(t.num), q(t.nombre), q(t.nomConte), q(t.conte ? "Si" : "No"),
                     q(t.nomConte.isEmpty() ? "No" : "Si"),
                     q(QString()), q(t.tema), q(QString()), q(QString()), q(t.tema.isEmpty() ? "No" : "Si"),
                     q("No"), q("No"), q("No"), QString::number(t.autores.size()), QString::number(t.numSubtit), q(t.editorial),
                     "'2020-01-01'"};
    // Adds one NOMAUTORn column per author after the fixed columns.
    for (int i = 0; i < t.autores.size(); ++i) {
        cols << QStringLiteral("NOMAUTOR%1").arg(i + 1);
        vals << q(t.autores[i]);
    }
    // Three flags per language suffix. Paragraph and notes flags always start as "No"; init sets
    // them later for title 4 only.
    for (const char *s : kSufijos) {
        cols << QStringLiteral("HASPARRAF%1").arg(s) << QStringLiteral("LEIDO%1").arg(s) << QStringLiteral("HASNOTAS%1").arg(s);
        vals << q("No") << q(t.leido ? "Si" : "No") << q("No");
    }
    // The two joined lists become one statement, and each test runs it through m_db->exec.
    return QStringLiteral("INSERT INTO TITULOS (%1) VALUES (%2)").arg(cols.join(", "), vals.join(", "));
}

} // namespace

// Each test slot gets its own catalogue from init and loses it in cleanup, so the slots do not
// depend on each other's data.
class TestMain : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Non-owning pointer into the catalogue held by m_db. It is valid only while m_db lives.
    Catalogue *m_cat = nullptr;
    // Created per test by abrir. Tests that write data first call abrir afterwards, so the window
    // reads that data when it opens.
    std::unique_ptr<TF_Main> m_w;

    // The dataset behind the books list; tests locate and move on it and then check the books
    // panel.
    Dataset &titulos() { return *m_cat->DM_TitAnd_PUIP->Q_TITULOS; }
    // Prepares the catalogue modules and then builds the window on that catalogue. Waiting for
    // exposure gives the window a real geometry and focus, which the layout and keyboard checks
    // need.
    void abrir()
    {
        m_cat->crearModulos();
        m_w = std::make_unique<TF_Main>(*m_cat);
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    }

private slots:
    // Turns on test mode once for the whole run. Message boxes are then recorded for
    // ui::shownMessages and answered through ui::setNextAnswer instead of waiting for a user.
    void initTestCase() { ui::setTestMode(true); }
    // Runs before every test and every data row, rebuilding the catalogue from scratch.
    void init()
    {
        // Clears the recorded messages, so each test sees only the messages it caused.
        ui::clearShownMessages();
        // Sets Spanish as both the current language and the interface texts. The expected strings
        // are Spanish until a test switches languages.
        setIdiomaActual(IdiomaCas);
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>(false);
        // Stops the test with the catalogue's own error text if it could not be created.
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
        // Turns the opening help off and sets the start option to 0, so the window opens on the
        // books environment that environmentsAndTitles expects first.
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        // The settings dataset does not see direct SQL until it is refreshed, and the window reads
        // its options from that dataset.
        m_cat->DMMain->T_SETTINGS->refresh();
        // Four titles: 1 and 2 have the subject Novela, 1 and 3 are read, and titles 3 and 4 have
        // three and four authors for the author-line tests.
        const QList<Titulo> libros = {
            {1, "Cien años de soledad", {"García Márquez"}, "Novela", true, "Sudamericana", false, 0, QString()},
            {2, "El Quijote", {"Cervantes"}, "Novela", false, "Cátedra", false, 0, QString()},
            {3, "Tres autores", {"Ana", "Berta", "Carla"}, QString(), true, QString(), false, 0, QString()},
            {4, "Cuatro autores", {"Ana", "Berta", "Carla", "Dora"}, QString(), false, QString(), false, 0, QString()},
        };
        for (const Titulo &t : libros)
            m_db->exec(sqlTitulo(t));
        // Novela's NUMEROTOTTIT of 2 matches the two seeded titles with that subject; Ensayo has
        // no titles, which goToSubjectAndBack relies on.
        m_db->exec("INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA, F_ALTA) VALUES (1, 2, 'Novela', '2020-01-01')");
        m_db->exec("INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA, F_ALTA) VALUES (2, 0, 'Ensayo', '2020-01-01')");
        // Keeps the subject counters in line with the two rows just inserted; the Temas caption
        // and the library totals read them.
        m_db->exec("UPDATE TEMGEN SET N_TEMAS = 2, N_NUMLASTTEM = 2");
        // One title with notes and paragraphs, so every filter has something to show.
        m_db->exec("UPDATE TITULOS SET NOTAS = 'Nota', NUMPARRAFOS = 1, HASNOTASCAS = 'Si', HASNOTASCAT = 'Si', "
                   "HASNOTASING = 'Yes', HASNOTASFRA = 'Oui', HASNOTASALE = 'Ja', HASNOTASITA = 'Si', HASNOTASPOR = 'Sim', "
                   "HASPARRAFCAS = 'Si', HASPARRAFCAT = 'Si', HASPARRAFING = 'Yes', HASPARRAFFRA = 'Oui', HASPARRAFALE = 'Ja', "
                   "HASPARRAFITA = 'Si', HASPARRAFPOR = 'Sim' WHERE NUMTIT = 4");
        // Counters that match the seed: 4 volumes and titles, 2 read and 2 unread, and 1 with
        // notes and 1 with paragraphs (title 4). The filter buttons and their counts depend on
        // these values.
        m_db->exec("UPDATE LIBGEN SET N_VOLUMENES = 4, N_TOTTIT = 4, N_LIBROSLEIDOS = 2, N_LIBROSNOLEIDOS = 2, "
                   "N_LIBROSWITHNOTAS = 1, N_TITULOSWITHPAR = 1");
    }
    // Destroys the window before the catalogue, because the window was built on the catalogue that
    // m_db owns. Resetting the Spanish texts stops an English-switching test from changing the
    // next test's strings.
    void cleanup()
    {
        m_w.reset();
        m_db.reset();
        aplicarTextosIdioma(IdiomaCas);
    }

    // Every bar item opens its panel and names the environment in the window title.
    void environmentsAndTitles_data()
    {
        // Environment index, matching the toolbox item order and the Entorno values.
        QTest::addColumn<int>("entorno");
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("ing");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("ayuda");
        // Each row holds the Spanish name, the English name and the toolbox item text, which
        // carries a leading space.
        const char *const rows[][4] = {{"Libros", "Books", " Libros"}, {"Librería", "Library", " Librería"},
                                       {"Temas", "Subjects", " Temas"}, {"Colecciones", "Collections", " Colecciones"},
                                       {"Clasificaciones", "Classifications", " Clasificaciones"},
                                       {"Grupos", "Groups", " Grupos"}, {"Autores", "Authors", " Autores"},
                                       {"Editoriales", "Editorials", " Editoriales"}};
        // Help page names, indexed by environment in the same order as rows.
        const char *const ayudas[] = {"Books", "Library", "Subjects", "Collections", "Classificactions", "Groups", "Authors", "Editorials"};
        // One data row per toolbox item, all eight; each row is named by its English name.
        for (int i = 0; i < 8; ++i)
            QTest::newRow(rows[i][1]) << i << QString::fromUtf8(rows[i][0]) << QString(rows[i][1]) << QString::fromUtf8(rows[i][2])
                                      << QString(ayudas[i]);
    }
    // Opens each environment through the toolbox, then checks the title, the panel index, the
    // cleared information line, the English texts and the help page.
    void environmentsAndTitles()
    {
        QFETCH(int, entorno);
        QFETCH(QString, cas);
        QFETCH(QString, ing);
        QFETCH(QString, item);
        QFETCH(QString, ayuda);
        abrir();
        QStringList paginas;
        // Replaces the help opener with a collector, so the test sees the page name without
        // opening any help.
        m_w->abrirAyuda = [&](const QString &p) { paginas << p; };
        QCOMPARE(m_w->windowTitle(), QString("Tomeo  ->  Libros"));
        QCOMPARE(m_w->ToolBox_Entornos->count(), 8);
        QCOMPARE(m_w->ToolBox_Entornos->itemText(entorno), item);
        // Setting the toolbox index to its current value emits no change, so for index 0 another
        // environment is opened first and the switch below really opens the books.
        if (entorno == 0)
            m_w->abrirEntorno(Entorno::Grupos); // the books item is open already
        // Sets information text, so the check after the switch shows that opening cleared it.
        m_w->setInfo("algo");
        m_w->ToolBox_Entornos->setCurrentIndex(entorno);
        QCOMPARE(int(m_w->entornoActual()), entorno);
        QCOMPARE(m_w->Stack_Paneles->currentIndex(), entorno);
        QCOMPARE(m_w->windowTitle(), QString("Tomeo  ->  ") + cas);
        QCOMPARE(m_w->info(), QString()); // opening clears the information line
        // Switching texts alone must retitle both the window and the toolbox item, without
        // reopening anything.
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(m_w->windowTitle(), QString("Tomeo  ->  ") + ing);
        QCOMPARE(m_w->ToolBox_Entornos->itemText(entorno), QLatin1Char(' ') + ing);
        m_w->sSB_Ayuda->trigger(); // the help page of the environment, in the interface language
        QCOMPARE(paginas, QStringList{ayuda});
        // Back to the books through the public interface.
        m_w->abrirEntorno(Entorno::Libros);
        QCOMPARE(m_w->ToolBox_Entornos->currentIndex(), 0);
        QCOMPARE(m_w->windowTitle(), QString("Tomeo  ->  Books"));
    }

    // Captions count the summary rows with a full stop between thousands.
    void captionsGroupThousands_data()
    {
        // Counter values written to LIBGEN and TEMGEN; the captions show these numbers, not the
        // number of rows.
        QTest::addColumn<int>("vol");
        QTest::addColumn<int>("tit");
        QTest::addColumn<int>("temas");
        QTest::addColumn<QString>("libros");
        QTest::addColumn<QString>("caption");
        QTest::newRow("small") << 4 << 7 << 2 << "Libros (4) - Títulos (7)" << "Temas (2)";
        // Thousands take a full stop: 1234 shows as "1.234" and 123456 as "123.456".
        QTest::newRow("thousands") << 1234 << 123456 << 1500 << "Libros (1.234) - Títulos (123.456)" << "Temas (1.500)";
        QTest::newRow("zero") << 0 << 0 << 0 << "Libros (0) - Títulos (0)" << "Temas (0)";
    }
    // Captions come from the summary counters. With 4 seeded rows but N_TOTTIT set to 7, the
    // caption still says "Títulos (7)". refrescarPaneles is what makes the window read the changed
    // counters.
    void captionsGroupThousands()
    {
        QFETCH(int, vol);
        QFETCH(int, tit);
        QFETCH(int, temas);
        QFETCH(QString, libros);
        QFETCH(QString, caption);
        abrir();
        m_db->exec(QStringLiteral("UPDATE LIBGEN SET N_VOLUMENES = %1, N_TOTTIT = %2").arg(vol).arg(tit));
        m_db->exec(QStringLiteral("UPDATE TEMGEN SET N_TEMAS = %1").arg(temas));
        m_w->refrescarPaneles();
        QCOMPARE(m_w->PanelLib->Label_CaptionLib->text(), libros);
        // Paneles is indexed by ElementKind, so this is the subject panel's caption.
        QCOMPARE(m_w->Paneles[int(ElementKind::Tema)]->caption->text(), caption);
        // In English only the fixed words are checked, not the number format.
        aplicarTextosIdioma(IdiomaIng);
        QVERIFY(m_w->PanelLib->Label_CaptionLib->text().startsWith("Books ("));
        QVERIFY(m_w->PanelLib->Label_CaptionLib->text().contains(" - Titles ("));
    }

    // F5 reads every open list again: a subject written by someone else (here
    // straight into the catalogue) shows in the list without any operation here.
    void refrescarConF5()
    {
        abrir();
        m_w->abrirEntorno(Entorno::Temas);
        // The subject list dataset that the Temas environment shows.
        Dataset &temas = *m_cat->DMTemColCla->Tem.query;
        const int antes = temas.recordCount();
        m_db->exec("INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA, F_ALTA) VALUES (3, 0, 'Viajes', '2020-01-01')");
        // The dataset keeps the rows it read, so an insert from outside does not show until a
        // refresh.
        QCOMPARE(temas.recordCount(), antes);
        // F5 is sent to the main window itself, not to a grid.
        QTest::keyClick(m_w.get(), Qt::Key_F5);
        QCOMPARE(temas.recordCount(), antes + 1);
    }

    // The grid follows the dataset's current row and moving the grid moves the dataset.
    void gridFollowsDataset()
    {
        abrir();
        Dataset &q = titulos();
        // The four rows seeded by init.
        QCOMPARE(q.recordCount(), 4);
        // moveTo takes a zero-based row, and the grid's current row follows it.
        q.moveTo(2);
        QCOMPARE(m_w->PanelLib->DBGrid_Lib->currentIndex().row(), 2);
        // Moves the grid instead. In the order the window starts in, row 1 holds "Cuatro autores",
        // the second of the four names alphabetically.
        m_w->PanelLib->DBGrid_Lib->setCurrentIndex(m_w->PanelLib->DBGrid_Lib->model()->index(1, 2));
        QCOMPARE(q.recNo(), 1);
        QCOMPARE(q.fieldByName("NOMTIT").asString(), QString("Cuatro autores"));
        // The author line follows the grid move, joining all four names with ", ".
        QCOMPARE(m_w->PanelLib->Label_AutoresLib->text(), QString("Ana, Berta, Carla, Dora"));
        // Moving stays cheap: no list is read again on a move.
        QElapsedTimer t;
        t.start();
        // Cycles through rows 0 to 3 two hundred times. One second is a loose limit that a reread
        // of the list on each move would exceed.
        for (int i = 0; i < 200; ++i)
            q.moveTo(i % 4);
        QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
    }

    // One move in a large books list refreshes the panels without reading any list again.
    void moveCostOnLargeCatalogue()
    {
        // Builds the per-suffix flag columns and their "No" values, matching what sqlTitulo writes
        // for every title.
        QString flags;
        QString cols;
        for (const char *s : kSufijos) {
            cols += QStringLiteral(", HASPARRAF%1, LEIDO%1, HASNOTAS%1").arg(s);
            flags += QStringLiteral(", 'No', 'No', 'No'");
        }
        // A server-side loop inserts titles numbered 10 to 99999, which is 99,990 rows. Starting
        // at 10 keeps them clear of the seeded numbers 1 to 4.
        m_db->exec(QStringLiteral(
                       "EXECUTE BLOCK AS DECLARE i INTEGER = 10; BEGIN WHILE (i < 100000) DO BEGIN "
                       "INSERT INTO TITULOS (NUMVOL, NUMTIT, NOMTIT, NOMCONTE, ISCONTE, ISTITSEC, GRUPO, TEMA, COLECCION, "
                       "CLASIFICACION, HASTEM, HASCOL, HASCLA, HASGRU, NUMAUTORES, NUMSUBTIT, NOMAUTOR1, F_ALTA%1) VALUES "
                       "(:i, :i, 'Libro ' || :i, '', 'No', 'No', '', '', '', '', 'No', 'No', 'No', 'No', 1, 0, 'Autor', "
                       "'2020-01-01'%2); i = i + 1; END END")
                       .arg(cols, flags));
        abrir();
        Dataset &q = titulos();
        // About 99,994 rows in all, so more than 99,000 proves the loop ran.
        QVERIFY(q.recordCount() > 99000);
        q.moveTo(50000); // the first read of a page is not what is measured
        QElapsedTimer t;
        t.start();
        // i % 200 with i below 100 gives offsets 0 to 99, so the moves visit rows 50000 to 50099
        // once each.
        for (int i = 0; i < 100; ++i)
            q.moveTo(50000 + i % 200);
        // Elapsed nanoseconds divided by 1e6 gives milliseconds, and dividing by 100 moves gives
        // the mean per move.
        const double ms = t.nsecsElapsed() / 1e6 / 100;
        qInfo("%.3f ms per move", ms);
        QVERIFY2(ms < 5.0, qPrintable(QStringLiteral("%1 ms per move").arg(ms)));
        // After the timed moves the grid must still sit on the dataset's current row.
        QCOMPARE(m_w->PanelLib->DBGrid_Lib->currentIndex().row(), q.recNo());
    }

    // The author line joins the first NUMAUTORES names; the list button needs four.
    void authorListButtonFromFourAuthors()
    {
        abrir();
        Dataset &q = titulos();
        // locate moves the current row, and the books panel updates from it.
        QVERIFY(q.locate("NOMTIT", "Tres autores"));
        QCOMPARE(m_w->PanelLib->Label_AutoresLib->text(), QString("Ana, Berta, Carla"));
        // With three authors the list button stays disabled; the fourth author enables it.
        QVERIFY(!m_w->PanelLib->sBB_ListAut_Tit->isEnabled());
        QVERIFY(q.locate("NOMTIT", "Cuatro autores"));
        QCOMPARE(m_w->PanelLib->Label_AutoresLib->text(), QString("Ana, Berta, Carla, Dora"));
        QVERIFY(m_w->PanelLib->sBB_ListAut_Tit->isEnabled());
        int listados = 0;
        // Registers a callback for the next window with this object name. The callback records how
        // many names the list shows and closes the window with accept.
        alAbrirVentana("TF_SeeListAuthors", [&](QDialog *d) {
            listados = d->findChild<QListWidget *>("sListBox1")->count();
            d->accept();
        });
        QTest::mouseClick(m_w->PanelLib->sBB_ListAut_Tit, Qt::LeftButton);
        QCOMPARE(listados, 4);
        // Opening the list must not raise any message box.
        QVERIFY(ui::shownMessages().isEmpty());
    }

    // Read filter on, its panel texts, the restore question refused then accepted.
    void readFilterAndRestore()
    {
        abrir();
        Dataset &q = titulos();
        QVERIFY(q.locate("NOMTIT", "Tres autores"));
        // Opening the books again while already on them must keep the located title.
        m_w->abrirEntorno(Entorno::Libros);
        auto *nuevo = m_w->findChild<QWidget *>("sSBTitNew");
        QVERIFY(nuevo && nuevo->isEnabled());
        // BtnFiltros[0] is the read filter; the filter label texts below confirm this.
        QTest::mouseClick(m_w->PanelLib->BtnFiltros[0], Qt::LeftButton);
        QCOMPARE(m_w->listas()->filtroLibros(), FiltroLibros::Leidos);
        QVERIFY(!nuevo->isEnabled()); // the books toolbar follows the list's mode
        // Titles 1 and 3 are the read ones.
        QCOMPARE(q.recordCount(), 2);
        QCOMPARE(q.fieldByName("NOMTIT").asString(), QString("Tres autores")); // kept on its title
        QVERIFY(!m_w->PanelLib->Panel_Filtro->isHidden());
        QCOMPARE(m_w->PanelLib->Label_FiltroActivo->text(), QString::fromUtf8("Títulos leídos está activado."));
        QCOMPARE(m_w->PanelLib->Label_FiltroCuenta->text(), QString::fromUtf8("Han sido encontrados 2 títulos marcados como leídos."));
        // While a filter is active, every filter button is disabled and only restore is enabled.
        for (QPushButton *b : m_w->PanelLib->BtnFiltros)
            QVERIFY(!b->isEnabled());
        QVERIFY(m_w->PanelLib->sRestaurarListTit->isEnabled());
        // The order choice rebuilds the filtered list, not the general one.
        QTest::mouseClick(m_w->PanelLib->sRadioGGridTit->button(0), Qt::LeftButton);
        QCOMPARE(q.recordCount(), 2);
        // The last SQL line keeps the filter's conditions, so reordering does not fall back to the
        // general list.
        QCOMPARE(q.sql().last(), QString("Select * From TITULOS Where LeidoCas = 'Si' and IsConte = 'No' Order By NUMTIT"));
        QCOMPARE(q.fieldByName("NOMTIT").asString(), QString("Tres autores"));

        // Hovering the restore button describes it in the information panel; leaving restores the line.
        m_w->setInfo("antes");
        // Enter and leave events are sent directly, so hovering needs no real mouse.
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_w->PanelLib->sRestaurarListTit, &enter);
        QCOMPARE(m_w->info(), QString::fromUtf8(" Desactivar la lista de títulos leídos y restaurar la lista general de títulos."));
        QCoreApplication::sendEvent(m_w->PanelLib->sRestaurarListTit, &leave);
        QCOMPARE(m_w->info(), QString("antes"));

        // The next question is answered No. The recorded message is the box title and text joined
        // by "|".
        ui::setNextAnswer(false);
        QTest::mouseClick(m_w->PanelLib->sRestaurarListTit, Qt::LeftButton);
        QCOMPARE(ui::shownMessages(), QStringList{QString::fromUtf8(
                     "Tomeo|¿Desactivar listado de títulos leídos?\n\nQuedará restaurada la lista general de libros")});
        // After the refusal the filter and its two rows remain.
        QCOMPARE(m_w->listas()->filtroLibros(), FiltroLibros::Leidos);
        QCOMPARE(q.recordCount(), 2);

        // This time the answer is Yes, so the general list comes back on the same title and the
        // filter controls reset.
        ui::setNextAnswer(true);
        QTest::mouseClick(m_w->PanelLib->sRestaurarListTit, Qt::LeftButton);
        QVERIFY(m_w->listas()->listaGeneral());
        QVERIFY(nuevo->isEnabled());
        QCOMPARE(q.recordCount(), 4);
        QCOMPARE(q.fieldByName("NOMTIT").asString(), QString("Tres autores"));
        QVERIFY(m_w->PanelLib->Panel_Filtro->isHidden());
        QVERIFY(!m_w->PanelLib->sRestaurarListTit->isEnabled());
        for (QPushButton *b : m_w->PanelLib->BtnFiltros)
            QVERIFY(b->isEnabled());
    }

    // The four filters' panel lines, in both languages.
    void filterTexts_data()
    {
        // Index into BtnFiltros.
        QTest::addColumn<int>("filtro");
        // Expected rows: 2 read and 2 unread from titles 1 to 4, and 1 each with notes and with
        // paragraphs, all from title 4.
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("cas1");
        QTest::addColumn<QString>("cas2");
        QTest::addColumn<QString>("ing1");
        QTest::addColumn<QString>("ing2");
        // The Spanish and English count lines are split around the number; filterTexts joins them.
        QTest::newRow("read") << 0 << 2 << "Títulos leídos está activado." << "títulos marcados como leídos."
                              << "Read titles is already active." << "titles marked like read.";
        QTest::newRow("not read") << 1 << 2 << "Títulos no leidos está activado." << "títulos sin marca de leídos."
                                  << "Not read titles is already active." << "titles without mark of read.";
        QTest::newRow("notes") << 2 << 1 << "Títulos con notas está activado." << "títulos con anotaciones."
                               << "Titles with notes is already active." << "titles with annotations.";
        QTest::newRow("paragraphs") << 3 << 1 << "Títulos con párrafos está activado." << "títulos con párrafos."
                                    << "Titles with paragraphs is already active." << "titles with paragraphs.";
    }
    // Applies one filter, then checks its two panel lines in Spanish and again after switching to
    // English.
    void filterTexts()
    {
        QFETCH(int, filtro);
        QFETCH(int, n);
        QFETCH(QString, cas1);
        QFETCH(QString, cas2);
        QFETCH(QString, ing1);
        QFETCH(QString, ing2);
        abrir();
        QTest::mouseClick(m_w->PanelLib->BtnFiltros[filtro], Qt::LeftButton);
        QCOMPARE(titulos().recordCount(), n);
        QCOMPARE(m_w->PanelLib->Label_FiltroActivo->text(), cas1);
        // The count line is the fixed start, the number, a space and the row's ending; for "read"
        // it says "Han sido encontrados 2 títulos marcados como leídos.".
        QCOMPARE(m_w->PanelLib->Label_FiltroCuenta->text(), QString::fromUtf8("Han sido encontrados %1 ").arg(n) + cas2);
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(m_w->PanelLib->Label_FiltroActivo->text(), ing1);
        // Only the notes row also checks the restore button's English hover text.
        if (filtro == 2) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(m_w->PanelLib->sRestaurarListTit, &enter);
            QCOMPARE(m_w->info(), QString(" Disable the list of titles that have text in NOTES and restore the general list of titles."));
        }
        QCOMPARE(m_w->PanelLib->Label_FiltroCuenta->text(), QString("Have been found %1 ").arg(n) + ing2);
    }

    // From a book to its subject, then from the subject's title back to the book.
    void goToSubjectAndBack()
    {
        abrir();
        Dataset &q = titulos();
        QVERIFY(q.locate("NOMTIT", "Tres autores"));
        // IrALib is indexed by ElementKind; "Tres autores" has no subject, so its subject button
        // is disabled.
        QVERIFY(!m_w->PanelLib->IrALib[int(ElementKind::Tema)]->isEnabled()); // no subject
        QVERIFY(q.locate("NOMTIT", "El Quijote"));
        QPushButton *ir = m_w->PanelLib->IrALib[int(ElementKind::Tema)];
        QVERIFY(ir->isEnabled());
        // Clicking opens Temas with Novela, the subject of El Quijote, as the current subject and
        // El Quijote as its current title.
        QTest::mouseClick(ir, Qt::LeftButton);
        QCOMPARE(m_w->entornoActual(), Entorno::Temas);
        QCOMPARE(m_w->windowTitle(), QString("Tomeo  ->  Temas"));
        Dataset &tem = *m_cat->DMTemColCla->Q_TEMAS;
        QCOMPARE(tem.fieldByName("NOMTEMA").asString(), QString("Novela"));
        Dataset &tt = *m_cat->DMTemColCla->Q_TEMASTITULOS;
        // Novela's title list holds titles 1 and 2.
        QCOMPARE(tt.recordCount(), 2);
        QCOMPARE(tt.fieldByName("NOMTIT").asString(), QString("El Quijote"));
        const PanelElemento &p = *m_w->Paneles[int(ElementKind::Tema)];
        // Both grids of the element panel must follow their datasets' current rows.
        QCOMPARE(p.gridTitulos->currentIndex().row(), tt.recNo());
        QCOMPARE(p.grid->currentIndex().row(), tem.recNo());
        QCOMPARE(p.linea->text(), QString::fromUtf8("El tema tiene 2 títulos asignados"));
        QCOMPARE(p.titNombre->text(), QString("El Quijote"));
        QVERIFY(p.irTitulo->isEnabled());

        // Move the title in the subject, then back to the books list on that title.
        QVERIFY(tt.locate("NOMTIT", "Cien años de soledad"));
        QTest::mouseClick(p.irTitulo, Qt::LeftButton);
        QCOMPARE(m_w->entornoActual(), Entorno::Libros);
        QCOMPARE(q.fieldByName("NUMTIT").asInteger(), 1);
        QCOMPARE(m_w->PanelLib->DBGrid_Lib->currentIndex().row(), q.recNo());

        // A subject with no titles disables its go-to buttons.
        m_w->abrirEntorno(Entorno::Temas);
        QVERIFY(tem.locate("NOMTEMA", "Ensayo"));
        QCOMPARE(p.linea->text(), QString::fromUtf8("El tema tiene 0 títulos asignados"));
        QVERIFY(!p.irTitulo->isEnabled());
    }

    // The order choice rebuilds the books list and stays on the current title.
    void orderChoiceKeepsTitle()
    {
        abrir();
        Dataset &q = titulos();
        QVERIFY(q.locate("NOMTIT", "El Quijote"));
        // button(0) orders by number. El Quijote, number 2, is then at zero-based row 1.
        QTest::mouseClick(m_w->PanelLib->sRadioGGridTit->button(0), Qt::LeftButton);
        // With no filter the last SQL line holds only the ordering.
        QCOMPARE(q.sql().last(), QString("Order By NUMTIT"));
        QCOMPARE(q.fieldByName("NOMTIT").asString(), QString("El Quijote"));
        QCOMPARE(q.recNo(), 1);
        QCOMPARE(m_w->PanelLib->DBGrid_Lib->currentIndex().row(), 1);
    }

    // The library pages: titles by page, stored totals, and the reference lists' choices.
    void libraryPages()
    {
        abrir();
        // 2500 shows as "2.500" after the refresh.
        m_db->exec("UPDATE LIBGEN SET N_VOLUMENES = 2500");
        m_w->refrescarPaneles();
        m_w->abrirEntorno(Entorno::Libreria);
        m_w->mostrarPaginaLibreria(0);
        QCOMPARE(m_w->PanelBib->Label_TituloLibreria->text(), QString::fromUtf8("Gestión y mantenimiento de los datos de librería"));
        QCOMPARE(m_w->PanelBib->TotalesLib[0]->text(), QString("2.500"));
        // TotalesLib[1] shows the subject counter, 2 from init.
        QCOMPARE(m_w->PanelBib->TotalesLib[1]->text(), QString("2")); // N_TEMAS
        // Ratings: the order choice needs rated books; by number of titles, ties keep the fixed order.
        QVERIFY(!m_w->PanelBib->RadioGOrdCalifGlobales->button(1)->isEnabled());
        QCOMPARE(m_w->PanelBib->FilasCalif[0][0]->text(), QString("Obra maestra"));
        // Six rated books. Regular has 1234, and Bueno and Malo have 3 each; only Regular and
        // Bueno get percentages, so Malo shows 0.
        m_db->exec("UPDATE LIBGEN SET N_LIBROSWITHCALIF = 6, N_BUENO = 3, N_MALO = 3, N_REGULAR = 1234, "
                   "N_PORCREGULAR = 0.004, N_PORCBUENO = 50");
        m_w->refrescarPaneles();
        QVERIFY(m_w->PanelBib->RadioGOrdCalifGlobales->button(1)->isEnabled());
        QTest::mouseClick(m_w->PanelBib->RadioGOrdCalifGlobales->button(1), Qt::LeftButton);
        QStringList filas;
        for (const auto &f : m_w->PanelBib->FilasCalif)
            filas << f[0]->text() + "=" + f[1]->text() + "=" + f[2]->text();
        // By count: Regular 1234 comes first, the tie between Bueno and Malo keeps the fixed
        // order, and Obra maestra with 0 comes last.
        QCOMPARE(filas.mid(0, 4), (QStringList{"Regular=1.234=0.004 %", "Bueno=3=50 %", "Malo=3=0 %", "Obra maestra=0=0 %"}));
        // Back to the fixed order, where Bueno is the third row.
        QTest::mouseClick(m_w->PanelBib->RadioGOrdCalifGlobales->button(0), Qt::LeftButton);
        QCOMPARE(m_w->PanelBib->FilasCalif[2][0]->text(), QString("Bueno"));
        // Both the current language and the texts are switched, and the panels refreshed, before
        // the rating names are checked in English.
        aplicarTextosIdioma(IdiomaIng);
        setIdiomaActual(IdiomaIng);
        m_w->refrescarPaneles();
        QCOMPARE(m_w->PanelBib->FilasCalif[0][0]->text(), QString("Masterpiece"));
        // Spanish again, for the Spanish page titles checked next.
        setIdiomaActual(IdiomaCas);
        aplicarTextosIdioma(IdiomaCas);
        // Page 3 is the languages page; its grid's parent is the stacked page.
        m_w->mostrarPaginaLibreria(3);
        QCOMPARE(m_w->PanelBib->Stack_Libreria->currentWidget(), m_w->PanelBib->DBGrid_Idiomas->parentWidget());
        QCOMPARE(m_w->PanelBib->Label_TituloLibreria->text(), QString::fromUtf8("Gestión y mantenimiento de idiomas"));
        QVERIFY(m_w->PanelBib->sRadioGMostrarIdiomas->button(1)->isChecked()); // start values: all, by volumes
        QVERIFY(m_w->PanelBib->sRadioGOrdIdiomas->button(1)->isChecked());
        // Ordering by name changes the languages dataset's SQL to order by the Spanish name
        // column.
        QTest::mouseClick(m_w->PanelBib->sRadioGOrdIdiomas->button(0), Qt::LeftButton);
        QCOMPARE(m_cat->DM_TitAnd_PUIP->Q_IDIOMAS->sql(), QStringList{"Select * From IDIOMAS Order By NomIdiomaCas"});
        m_w->mostrarPaginaLibreria(2);
        // The second show option keeps countries with authors, and the third order option sorts by
        // editorial count, descending.
        QTest::mouseClick(m_w->PanelBib->sRadioGMostrarPaises->button(1), Qt::LeftButton);
        QTest::mouseClick(m_w->PanelBib->sRadioGOrdPaises->button(2), Qt::LeftButton);
        QCOMPARE(m_cat->DM_TitAnd_PUIP->Q_PAISES->sql(),
                 QStringList{"Select * From PAISES Where NumTotAut <> 0 Order By NumTotEdi Desc"});
        // In English the page title, the column header and the field behind the first country
        // column all switch.
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(m_w->PanelBib->Label_TituloLibreria->text(), QString("Management and maintenance of countries"));
        QCOMPARE(m_w->PanelBib->DBGrid_Paises->model()->headerData(0, Qt::Horizontal).toString(), QString("Country"));
        auto *paises = qobject_cast<DatasetModel *>(m_w->PanelBib->DBGrid_Paises->model());
        QCOMPARE(paises->columns().first().field, QString("NOMPAISING"));
        QCOMPARE(m_w->windowTitle(), QString("Tomeo  ->  Library"));
    }

    // Authors and editorials show their web and e-mail addresses as links, disabled when empty.
    void authorLinks()
    {
        // The rows are written before abrir, so the window reads them when it opens. Ana has only
        // an e-mail and Berta only a web address.
        m_db->exec("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR, EMAILAUTOR, WEBAUTOR) VALUES (1, 0, 0, 'Ana', 'ana@example.org', '')");
        m_db->exec("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR, EMAILAUTOR, WEBAUTOR) VALUES (2, 0, 0, 'Berta', '', 'www.example.org')");
        m_db->exec("UPDATE AUTGEN SET N_AUTORES = 2");
        abrir();
        m_w->abrirEntorno(Entorno::Autores);
        const PanelElemento &p = *m_w->Paneles[int(ElementKind::Autor)];
        Dataset &q = *m_cat->DMTomeo->Q_AUTORES;
        QVERIFY(q.locate("NOMAUTOR", "Ana"));
        QVERIFY(p.email->text().contains("mailto:ana@example.org"));
        QVERIFY(p.email->isEnabled());
        // An empty address disables its link.
        QVERIFY(!p.web->isEnabled());
        QCOMPARE(p.linea->text(), QString::fromUtf8("El autor tiene 0 títulos en la biblioteca"));
        QVERIFY(q.locate("NOMAUTOR", "Berta"));
        QVERIFY(!p.email->isEnabled());
        QVERIFY(p.web->isEnabled());
        QVERIFY(p.web->text().contains("www.example.org"));
        // The caption reads the AUTGEN counter set to 2 above.
        QCOMPARE(p.caption->text(), QString("Autores (2)"));
    }

    // The information line of the books list: anthologies and contained titles.
    void bookInformationLine_data()
    {
        // Title to locate; the expected lines are empty for a plain title.
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("ing");
        QTest::addColumn<bool>("irTema");
        QTest::addColumn<bool>("irEditorial");
        // A container with 5 titles: its subject button is disabled but its editorial button is
        // enabled.
        QTest::newRow("container") << "Obras completas" << QString::fromUtf8("El libro Obras completas es una antología, contiene 5 títulos")
                                   << "The book Obras completas is an anthology, contains 5 titles" << false << true;
        // A contained title: the opposite, with subject enabled and editorial disabled.
        QTest::newRow("contained") << "Un cuento" << QString::fromUtf8("El título Un cuento está contenido en: Obras completas")
                                   << "The title Un cuento is contained in: Obras completas" << true << false;
        QTest::newRow("plain") << "El Quijote" << QString() << QString() << true << true;
    }
    // Adds a container and a title contained in it, then checks the books panel's information line
    // and go-to buttons for each row's title.
    void bookInformationLine()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, cas);
        QFETCH(QString, ing);
        QFETCH(bool, irTema);
        QFETCH(bool, irEditorial);
        // Numbers 10 and 11 keep clear of the seeded 1 to 4. Both rows are written before abrir,
        // so the list includes them.
        const Titulo conte{10, "Obras completas", {"Borges"}, "Novela", false, "Emecé", true, 5, QString()};
        const Titulo cuento{11, "Un cuento", {"Borges"}, "Novela", false, "Emecé", false, 0, "Obras completas"};
        m_db->exec(sqlTitulo(conte));
        m_db->exec(sqlTitulo(cuento));
        abrir();
        QVERIFY(titulos().locate("NOMTIT", titulo));
        QCOMPARE(m_w->PanelLib->Label_InfoLib->text(), cas);
        // A container's subject and a contained title's editorial cannot be reached from here.
        QCOMPARE(m_w->PanelLib->IrALib[int(ElementKind::Tema)]->isEnabled(), irTema);
        QCOMPARE(m_w->PanelLib->IrALib[int(ElementKind::Editorial)]->isEnabled(), irEditorial);
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(m_w->PanelLib->Label_InfoLib->text(), ing);
    }

    // From a subject's title to its editorial, locating the editorial and the title there.
    void goToFromElementPanel()
    {
        // The editorials' names match the EDITORIAL text of titles 1 and 2, which is what the
        // go-to button looks up.
        m_db->exec("INSERT INTO EDITORIALES (NUMEDITOR, NUMEROTOTTIT, NOMEDITOR) VALUES (1, 1, 'Sudamericana')");
        m_db->exec("INSERT INTO EDITORIALES (NUMEDITOR, NUMEROTOTTIT, NOMEDITOR) VALUES (2, 1, 'Cátedra')");
        m_db->exec("UPDATE EDIGEN SET N_EDITORIALES = 2");
        abrir();
        m_w->abrirEntorno(Entorno::Temas);
        Dataset &tem = *m_cat->DMTemColCla->Q_TEMAS;
        QVERIFY(tem.locate("NOMTEMA", "Novela"));
        QVERIFY(m_cat->DMTemColCla->Q_TEMASTITULOS->locate("NOMTIT", "Cien años de soledad"));
        const PanelElemento &p = *m_w->Paneles[int(ElementKind::Tema)];
        // The panel shows the current title's authors, here from title 1.
        QCOMPARE(p.titAutores->text(), QString::fromUtf8("García Márquez"));
        // The element panel has no go-to button for its own kind.
        QVERIFY(p.irA[int(ElementKind::Tema)] == nullptr); // no button to the panel's own kind
        // The seeded titles have no collection, so that button is disabled.
        QVERIFY(!p.irA[int(ElementKind::Coleccion)]->isEnabled());
        QPushButton *ir = p.irA[int(ElementKind::Editorial)];
        QVERIFY(ir->isEnabled());
        // The click opens the editorials environment, with the editorial and the title both
        // located there.
        QTest::mouseClick(ir, Qt::LeftButton);
        QCOMPARE(m_w->entornoActual(), Entorno::Editoriales);
        QCOMPARE(m_cat->DMTomeo->Q_EDITORIALES->fieldByName("NOMEDITOR").asString(), QString("Sudamericana"));
        QCOMPARE(m_cat->DMTomeo->Q_EDITORIALESTITULOS->fieldByName("NOMTIT").asString(), QString::fromUtf8("Cien años de soledad"));
        QCOMPARE(m_w->Paneles[int(ElementKind::Editorial)]->linea->text(), QString::fromUtf8("La editorial tiene 1 libros en la biblioteca"));
        aplicarTextosIdioma(IdiomaIng);
        // The editorial line is translated with its count in brackets.
        QCOMPARE(m_w->Paneles[int(ElementKind::Editorial)]->linea->text(), QString("The publishing house has (1) books in the library"));
    }

    // A committed operation refreshes what it changed: the captions at once, and
    // the element lists it touched once no window of the operation is open.
    void announcedChangesRefreshTheLists()
    {
        // Sets the last title number to the four seeded titles, so the title saved below gets a
        // number after them.
        m_db->exec("UPDATE LIBGEN SET N_NUMLASTTIT = 4");
        abrir();
        m_w->abrirEntorno(Entorno::Autores);
        Dataset &aut = *m_cat->DMTomeo->Q_AUTORES;
        const int antes = aut.recordCount();
        DatosAutor a;
        a.nombre = QStringLiteral("Rosalía de Castro");
        // A committed author updates the caption at once, with no refresh call.
        QVERIFY(altaAutor(*m_cat, a).grabado());
        QCOMPARE(m_w->Paneles[int(ElementKind::Autor)]->caption->text(), QStringLiteral("Autores (%1)").arg(antes + 1));
        // Returns the new author's title count, or -1 if the list does not hold the author.
        const auto titulosDe = [&aut] {
            return aut.locate("NOMAUTOR", QStringLiteral("Rosalía de Castro")) ? aut.fieldByName("NUMEROTOTTIT").asInteger() : -1;
        };
        QCOMPARE(titulosDe(), 0);

        // A modal dialog stands in for an operation window; QTRY_VERIFY waits until it is the
        // active modal widget.
        QDialog modal(m_w.get());
        modal.setModal(true);
        modal.show();
        QTRY_VERIFY(QApplication::activeModalWidget() == &modal);
        DatosLibro d;
        d.titulo = QStringLiteral("Follas novas");
        d.autores = {QStringLiteral("Rosalía de Castro")};
        // Saves a book for the new author while the modal is open.
        grabarLibro(*m_cat, d);
        QCOMPARE(titulosDe(), 0); // not reread while the window of the operation is open
        modal.close();
        // Only after the window closes does the refresh reread the author list, and the count
        // becomes 1.
        m_w->refrescarPaneles(); // what the toolbars do after their window
        QCOMPARE(titulosDe(), 1);
    }

    // The settings choose the start environment, the visible columns, the side of the bar and the information panel.
    void settingsShapeTheWindow_data()
    {
        // Start environment index, written to TOMEOINIOPTIONS.
        QTest::addColumn<int>("inicio");
        // Books column option: 0 shows all three, 1 number and title, 2 date and title, 3 the
        // title only.
        QTest::addColumn<int>("colLib");
        QTest::addColumn<int>("colTem");
        // 0 puts the toolbox left of the panels; 1 puts it on the other side.
        QTest::addColumn<int>("alineacion");
        QTest::addColumn<QString>("info");
        // One character per column, '1' for visible, in the order named here.
        QTest::addColumn<QString>("libVisibles");  // NUMTIT, F_ALTA, NOMTIT
        QTest::addColumn<QString>("temVisibles");  // number, F_ALTA, name, NUMEROTOTTIT
        QTest::newRow("defaults") << 0 << 0 << 0 << 0 << "S" << "111" << "1111";
        QTest::newRow("authors, number and title") << 6 << 1 << 1 << 1 << "N" << "101" << "0111";
        QTest::newRow("library, date and title") << 1 << 2 << 2 << 0 << "S" << "011" << "1011";
        QTest::newRow("editorials, title only") << 7 << 3 << 3 << 1 << "S" << "001" << "0011";
        // Subject option 4 leaves only the name column visible, giving "0010".
        QTest::newRow("name only") << 2 << 3 << 4 << 0 << "N" << "001" << "0010";
    }
    // Writes the settings before abrir and refreshes the settings dataset, so the new window is
    // built with them.
    void settingsShapeTheWindow()
    {
        QFETCH(int, inicio);
        QFETCH(int, colLib);
        QFETCH(int, colTem);
        QFETCH(int, alineacion);
        QFETCH(QString, info);
        QFETCH(QString, libVisibles);
        QFETCH(QString, temVisibles);
        m_db->exec(QStringLiteral("UPDATE SETTINGS SET TOMEOINIOPTIONS = %1, ITEMINDEXCOLLIB = %2, ITEMINDEXCOLTEM = %3, "
                                  "ITEMINDEXALIGFRAME = %4, SHOWADDITIONALINFO = '%5'")
                       .arg(inicio).arg(colLib).arg(colTem).arg(alineacion).arg(info));
        m_cat->DMMain->T_SETTINGS->refresh();
        abrir();
        QCOMPARE(int(m_w->entornoActual()), inicio);
        QCOMPARE(m_w->ToolBox_Entornos->currentIndex(), inicio);
        // Builds visibility strings from the grids' hidden columns to compare against the data
        // row.
        QString lib, tem;
        for (int c = 0; c < 3; ++c)
            lib += m_w->PanelLib->DBGrid_Lib->isColumnHidden(c) ? '0' : '1';
        for (int c = 0; c < 4; ++c)
            tem += m_w->Paneles[int(ElementKind::Tema)]->grid->isColumnHidden(c) ? '0' : '1';
        QCOMPARE(lib, libVisibles);
        QCOMPARE(tem, temVisibles);
        // The side is found by comparing the horizontal centres of the toolbox and the panel
        // stack.
        const bool izquierda = m_w->ToolBox_Entornos->geometry().center().x() < m_w->Stack_Paneles->geometry().center().x();
        QCOMPARE(izquierda, alineacion == 0);
        // SHOWADDITIONALINFO 'S' shows the status bar, and 'N' hides it.
        QCOMPARE(m_w->statusBar()->isVisible(), info == "S");
    }

    // The first screen of 0, 1 and 300 titles comes from the list's count and
    // its first page in the list order (the other environments read nothing);
    // Ctrl+End reaches the last title while the rest of the keys is on its way,
    // and the list keeps it when they arrive. An environment shown reads its list.
    void firstScreenAndEndBeforeTheKeys_data()
    {
        QTest::addColumn<int>("cuantos");
        QTest::newRow("empty") << 0;
        QTest::newRow("one title") << 1;
        QTest::newRow("300 titles") << 300;
    }
    void firstScreenAndEndBeforeTheKeys()
    {
        QFETCH(int, cuantos);
        // These two settings are process-wide, so a destructor puts them back even when a failed
        // check returns early.
        struct Restaurar
        {
            ~Restaurar()
            {
                Dataset::holdBackgroundKeys(false);
                ListasEntorno::setFilasListaLarga(1024);
            }
        } restaurar;
        // Removes the seeded titles so only the generated ones remain.
        m_db->exec("DELETE FROM TITULOS");
        // By title the list runs against the numbers: the first title is the last number.
        for (int i = 1; i <= cuantos; ++i)
            m_db->exec(sqlTitulo({i, QString::fromUtf8("Título %1").arg(cuantos + 1 - i, 3, 10, QLatin1Char('0')), {"Autor"},
                                  QString(), false, QString(), false, 0, QString()}));
        // Counters that match the generated rows, all unread.
        m_db->exec(QStringLiteral("UPDATE LIBGEN SET N_VOLUMENES = %1, N_TOTTIT = %1, N_LIBROSLEIDOS = 0, N_LIBROSNOLEIDOS = %1, "
                                  "N_LIBROSWITHNOTAS = 0, N_TITULOSWITHPAR = 0").arg(cuantos));
        // The books list is ordered by title. The subject order puts Ensayo before Novela, which
        // the last check relies on.
        m_db->exec("UPDATE SETTINGS SET ITEMINDEXORDLIB = 2, ITEMINDEXORDTEM = 1");
        m_cat->DMMain->T_SETTINGS->refresh();
        ListasEntorno::setFilasListaLarga(100); // 300 titles open by parts: 256 keys first
        // Holds the background key loading after the first part, so the test can act before the
        // remaining keys arrive.
        Dataset::holdBackgroundKeys(true);
        abrir();

        Dataset &q = titulos();
        QTableView *grid = m_w->PanelLib->DBGrid_Lib;
        QCOMPARE(m_w->PanelLib->Label_NumLib->text(), QStringLiteral("En la lista: %1").arg(cuantos));
        QCOMPARE(grid->model()->rowCount(), cuantos);
        // Only lists below 256 rows have all their keys at once.
        QCOMPARE(q.keysComplete(), cuantos < 256);
        // The subject list is not read during start-up; it waits until its environment is shown.
        QVERIFY(m_w->listas()->elementoEnEspera(ElementKind::Tema));
        QVERIFY(m_cat->DMTemColCla->Q_TEMAS->unread());
        if (cuantos == 0) {
            // An empty list has no current row.
            QCOMPARE(q.recNo(), -1);
        } else {
            // The first row is "Título 001", which belongs to the highest number.
            QCOMPARE(q.recNo(), 0);
            QCOMPARE(grid->model()->index(0, 2).data().toString(), QString::fromUtf8("Título 001"));
            QCOMPARE(q.fieldByName("NUMTIT").asInteger(), cuantos);
            QCOMPARE(m_w->PanelLib->DatosLib[1]->text(), QString("Autor"));
        }

        grid->setFocus();
        // Ctrl+End must reach the last row even while keys are held. For an empty list, cuantos -
        // 1 is -1, the same "no row".
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(q.recNo(), cuantos - 1);
        QCOMPARE(q.keysComplete(), cuantos < 256);
        if (cuantos > 0) {
            // The last row's name is the padded count, so "Título 300" for 300 titles, and it is
            // title number 1.
            const QString ultimo = QString::fromUtf8("Título %1").arg(cuantos, 3, 10, QLatin1Char('0'));
            QCOMPARE(grid->currentIndex().row(), cuantos - 1);
            QCOMPARE(grid->model()->index(cuantos - 1, 2).data().toString(), ultimo);
            QCOMPARE(q.fieldByName("NOMTIT").asString(), ultimo);
            QCOMPARE(q.fieldByName("NUMTIT").asInteger(), 1);
            QCOMPARE(m_w->PanelLib->DatosLib[1]->text(), QString("Autor"));
        }

        // Releases the held keys; QTRY_VERIFY waits until they are all loaded.
        Dataset::holdBackgroundKeys(false);
        QTRY_VERIFY(q.keysComplete());
        // The arrival of the remaining keys must not move the current row or change the row count.
        QCOMPARE(q.recNo(), cuantos - 1);
        QCOMPARE(grid->model()->rowCount(), cuantos);

        // Showing Temas reads its waiting list, which holds the two seeded subjects.
        m_w->abrirEntorno(Entorno::Temas);
        QVERIFY(!m_w->listas()->elementoEnEspera(ElementKind::Tema));
        QCOMPARE(m_w->Paneles[int(ElementKind::Tema)]->grid->model()->rowCount(), 2);
        QCOMPARE(m_w->Paneles[int(ElementKind::Tema)]->nombre->text(), QString("Ensayo"));
    }

    // Buttons whose windows come later say so in the interface language.
    // The strip's backup button opens the backup window on the catalogue in use.
    void backupFromTheStrip()
    {
        abrir();
        QString catalogo;
        // The callback reads the catalogue path that the backup window offers, then closes it with
        // reject.
        alAbrirVentana(QStringLiteral("F_Backup"), [&catalogo](QDialog *d) {
            catalogo = qobject_cast<TF_Backup *>(d)->sFilenameEditCopy->text();
            d->reject();
        });
        m_w->findChild<QAction *>(QStringLiteral("sSB_Backup"))->trigger();
        // The path is compared in the platform's native separator form.
        QCOMPARE(catalogo, QDir::toNativeSeparators(m_db->path()));
        QVERIFY(ui::shownMessages().isEmpty());
    }

    // A filter is offered only when its count has titles; none on an empty catalogue.
    void filtersFollowCounts()
    {
        // With no titles counted as having notes, only the notes filter, index 2, is disabled.
        m_db->exec("UPDATE LIBGEN SET N_LIBROSWITHNOTAS = 0");
        abrir();
        QVERIFY(m_w->PanelLib->BtnFiltros[0]->isEnabled());
        QVERIFY(m_w->PanelLib->BtnFiltros[1]->isEnabled());
        QVERIFY(!m_w->PanelLib->BtnFiltros[2]->isEnabled());
        QVERIFY(m_w->PanelLib->BtnFiltros[3]->isEnabled());
        // The window is destroyed and rebuilt so the new counters are read when it opens.
        m_w.reset();
        // With no volumes every filter is disabled, even though the other counters are still
        // non-zero, and so is the order choice.
        m_db->exec("UPDATE LIBGEN SET N_VOLUMENES = 0");
        abrir();
        for (QPushButton *b : m_w->PanelLib->BtnFiltros)
            QVERIFY(!b->isEnabled());
        QVERIFY(!m_w->PanelLib->sRadioGGridTit->button(0)->isEnabled());
    }

    // "Nuevo" of the four element toolbars: the kind's adding window, then the
    // list on the last element saved there and the caption counting it.
    void newElementFromItsToolbar_data()
    {
        // Passed as int and cast back to ElementKind in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        // Subjects start with two rows, so two more give 4; the other kinds start empty and end
        // with 2.
        QTest::newRow("subjects") << int(ElementKind::Tema) << "Temas (4)";
        QTest::newRow("collections") << int(ElementKind::Coleccion) << "Colecciones (2)";
        QTest::newRow("classifications") << int(ElementKind::Clasificacion) << "Clasificaciones (2)";
        QTest::newRow("groups") << int(ElementKind::Grupo) << "Grupos (2)";
    }
    void newElementFromItsToolbar()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        const ElementKind k = static_cast<ElementKind>(kind);
        // The descriptor supplies the kind's environment, abbreviation, name column, table and
        // title column used below.
        const DescriptorElemento &d = descriptor(k);
        abrir();
        m_w->abrirEntorno(static_cast<Entorno>(d.entorno));
        // The adding window's name is built from the kind's abbreviation. The callback saves two
        // names in turn, then closes the window.
        alAbrirVentana(QStringLiteral("TF_Add%1Lib").arg(QLatin1String(d.abrev)), [](QDialog *dlg) {
            auto *w = qobject_cast<TF_AddElemLib *>(dlg);
            QVERIFY(w);
            for (const char *n : {"Zoología", "Arte"}) {
                w->Edit_Nombre->setText(QString::fromUtf8(n));
                w->SB_Grabar->click();
            }
            w->BB_Terminar->click();
        });
        // The toolbar button name is also built from the abbreviation.
        auto *b = m_w->findChild<QAbstractButton *>(QStringLiteral("sSB%1New").arg(QLatin1String(d.abrev)));
        QVERIFY(b && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        Dataset &q = *datosElemento(*m_cat, k).query;
        // After the window closes, the list stands on "Arte", the last element saved.
        QCOMPARE(q.fieldByName(QLatin1String(d.columnaNombre)).asString(), QString("Arte"));
        QCOMPARE(m_w->Paneles[kind]->caption->text(), caption);
        QVERIFY(ui::shownMessages().isEmpty());
    }

    // "Asignar ..." of the books toolbar, then "Quitar título" of the element's
    // panel: the windows, their notices and the rows, for the four kinds.
    void assignAndRemoveThroughTheWindows_data()
    {
        // ElementKind value for the row.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("asignado");
        QTest::addColumn<QString>("eliminado");
        // The notice line that names the element kind after assigning and after removing.
        QTest::newRow("subjects") << int(ElementKind::Tema) << "Ha sido asignado al tema:" << "Ha sido eliminado del tema:";
        QTest::newRow("collections") << int(ElementKind::Coleccion) << QString::fromUtf8("Ha sido asignado a la colección:")
                                     << QString::fromUtf8("Ha sido eliminado de la colección:");
        QTest::newRow("classifications") << int(ElementKind::Clasificacion) << QString::fromUtf8("Ha sido asignado a la clasificación:")
                                         << QString::fromUtf8("Ha sido eliminado de la clasificación:");
        QTest::newRow("groups") << int(ElementKind::Grupo) << "Ha sido asignado al grupo:" << "Ha sido eliminado del grupo:";
    }
    void assignAndRemoveThroughTheWindows()
    {
        QFETCH(int, kind);
        QFETCH(QString, asignado);
        QFETCH(QString, eliminado);
        const ElementKind k = static_cast<ElementKind>(kind);
        const DescriptorElemento &d = descriptor(k);
        abrir();
        // Subjects already hold Ensayo from init; for the other kinds it is added first.
        if (k != ElementKind::Tema)
            QVERIFY(altaElemento(*m_cat, tipoDe(k), {QStringLiteral("Ensayo"), {}, {}}).grabado());
        const QString ab = QLatin1String(d.abrev);
        // Collection notices name the book and the other kinds name the title.
        const QString elTitulo = k == ElementKind::Coleccion ? QString("El libro:") : QString::fromUtf8("El título:");
        // Reads the kind's column on title 3 straight from the database.
        auto enTitulo = [&] { return m_db->scalar(QStringLiteral("SELECT %1 FROM TITULOS WHERE NUMTIT = 3").arg(QLatin1String(d.enTitulo))).toString(); };
        // Reads Ensayo's title counter from the kind's table, using the kind's name column.
        auto cuenta = [&] {
            return m_db->scalar(QStringLiteral("SELECT NUMEROTOTTIT FROM %1 WHERE %2 = 'Ensayo'").arg(QLatin1String(d.tabla), QLatin1String(d.columnaNombre))).toInt();
        };

        m_w->abrirEntorno(Entorno::Libros);
        QVERIFY(titulos().locate("NUMTIT", 3)); // "Tres autores": no element of any kind
        // The refresh makes the toolbar enable its buttons for the current title.
        m_w->refrescarPaneles();
        auto *asignar = m_w->findChild<QAbstractButton *>(QStringLiteral("sSBTitAsg") + ab);
        QVERIFY(asignar && asignar->isEnabled());
        // The callback picks the one row named exactly "Ensayo" and accepts.
        alAbrirVentana(QStringLiteral("TF_Asignar") + ab, [](QDialog *dlg) {
            auto *w = qobject_cast<TF_AsignarElem *>(dlg);
            const auto hallados = w->DBGrid_Elementos->findItems(QStringLiteral("Ensayo"), Qt::MatchExactly);
            QCOMPARE(hallados.size(), 1);
            w->DBGrid_Elementos->setCurrentItem(hallados.first());
            w->BB_Aceptar->click();
        });
        QTest::mouseClick(asignar, Qt::LeftButton);
        // A single notice: the box title, then lines for the title, its name, the assignment and
        // the element.
        QCOMPARE(ui::shownMessages(), QStringList{QString::fromUtf8("Asignación completada|") + elTitulo + "\nTres autores\n" + asignado + "\nEnsayo"});
        QCOMPARE(enTitulo(), QString("Ensayo"));
        QCOMPARE(cuenta(), 1);
        QCOMPARE(titulos().fieldByName("NUMTIT").asInteger(), 3); // the books list stays on the title
        m_w->refrescarPaneles();
        // A title with an element of this kind can no longer be assigned one.
        QVERIFY(!asignar->isEnabled()); // it has one now

        ui::clearShownMessages();
        m_w->abrirEntorno(static_cast<Entorno>(d.entorno));
        // query is the element list and titles is the current element's title list.
        ElementDatasets &e = datosElemento(*m_cat, k);
        QCOMPARE(e.query->fieldByName(QLatin1String(d.columnaNombre)).asString(), QString("Ensayo"));
        QVERIFY(e.titles->locate("NUMTIT", 3));
        m_w->refrescarPaneles();
        QPushButton *quitar = m_w->Paneles[kind]->quitarTitulo;
        QVERIFY(quitar && quitar->isEnabled());
        QCOMPARE(quitar->objectName(), QStringLiteral("sBtn%1QuitarTit").arg(ab));
        // The first removal is refused with No.
        alAbrirVentana(QStringLiteral("TF_Quitar") + ab, [](QDialog *dlg) { qobject_cast<TF_QuitarElem *>(dlg)->BB_No->click(); });
        QTest::mouseClick(quitar, Qt::LeftButton);
        QCOMPARE(enTitulo(), QString("Ensayo")); // "No" changes nothing
        // The second checks the window's labels and confirms with Yes.
        alAbrirVentana(QStringLiteral("TF_Quitar") + ab, [](QDialog *dlg) {
            auto *w = qobject_cast<TF_QuitarElem *>(dlg);
            QCOMPARE(w->Label_Titulo->text(), QString("Tres autores"));
            QCOMPARE(w->Label_Elemento->text(), QString("Ensayo"));
            w->BB_Si->click();
        });
        QTest::mouseClick(quitar, Qt::LeftButton);
        QCOMPARE(enTitulo(), QString());
        QCOMPARE(cuenta(), 0);
        QCOMPARE(ui::shownMessages().size(), 1);
        // startsWith is used because the notice goes on after the element's name.
        QVERIFY2(ui::shownMessages().first().startsWith(QString::fromUtf8("Eliminación completada|") + elTitulo + "\nTres autores\n" + eliminado + "\nEnsayo\n"),
                 qPrintable(ui::shownMessages().first()));
        // The element list stays on Ensayo after the removal.
        QCOMPARE(e.query->fieldByName(QLatin1String(d.columnaNombre)).asString(), QString("Ensayo"));
    }

    // "Seguimiento" on the current title and "Editar notas" on the current subject.
    void pursuitAndNotesThroughTheToolbars()
    {
        abrir();
        m_w->abrirEntorno(Entorno::Libros);
        QVERIFY(titulos().locate("NUMTIT", 3));
        m_w->refrescarPaneles();
        // Title 3 is located and the panels refreshed, so the follow-up button is enabled.
        auto *segui = m_w->findChild<QAbstractButton *>(QStringLiteral("sSBTitSegui"));
        QVERIFY(segui && segui->isEnabled());
        alAbrirVentana(QStringLiteral("TF_EditSeg"), [](QDialog *dlg) {
            auto *w = qobject_cast<TF_EditSeg *>(dlg);
            // The second button of each group sets read and the rating that is stored as
            // "Excelente", as the SQL check below shows.
            w->RadioG_Leido->button(1)->click();
            w->RadioG_Calif->button(1)->click();
            w->DBMemo1->memo()->setPlainText(QStringLiteral("Releer"));
            w->BB_Aceptar->click();
        });
        QTest::mouseClick(segui, Qt::LeftButton);
        QCOMPARE(m_db->scalar("SELECT NOMCALIFCAS || '/' || LEIDOCAS || '/' || NOTAS FROM TITULOS WHERE NUMTIT = 3").toString(),
                 QString("Excelente/Si/Releer"));
        // The rating also raises its counter in LIBGEN.
        QCOMPARE(m_db->scalar("SELECT N_EXCELENTE FROM LIBGEN").toInt(), 1);
        QCOMPARE(titulos().fieldByName("NUMTIT").asInteger(), 3); // the books list stays on the title

        m_w->abrirEntorno(Entorno::Temas);
        ElementDatasets &e = datosElemento(*m_cat, ElementKind::Tema);
        QVERIFY(e.query->locate("NOMTEMA", "Ensayo"));
        m_w->refrescarPaneles();
        // The notes button of the subject toolbar works on the current subject, Ensayo.
        auto *notas = m_w->findChild<QAbstractButton *>(QStringLiteral("sSBTemEditarNotas"));
        QVERIFY(notas && notas->isEnabled());
        alAbrirVentana(QStringLiteral("TF_EditarNotas"), [](QDialog *dlg) {
            auto *w = qobject_cast<TF_EditarNotas *>(dlg);
            QCOMPARE(w->DBText_Nombre->text(), QString("Ensayo"));
            w->DBMemo1->memo()->setPlainText(QStringLiteral("rima"));
            w->BB_Guardar->click();
        });
        QTest::mouseClick(notas, Qt::LeftButton);
        QCOMPARE(m_db->scalar("SELECT NOTAS FROM TEMAS WHERE NOMTEMA = 'Ensayo'").toString(), QString("rima"));
        QCOMPARE(e.query->fieldByName("NOMTEMA").asString(), QString("Ensayo"));
    }

    // "Modificación" on the books toolbar: the current title in its window; once
    // saved, the books list shows the new name and stays on the title.
    void modifyThroughTheToolbar()
    {
        abrir();
        m_w->abrirEntorno(Entorno::Libros);
        QVERIFY(titulos().locate("NUMTIT", 3));
        m_w->refrescarPaneles();
        auto *modif = m_w->findChild<QAbstractButton *>(QStringLiteral("sSBTitModif"));
        QVERIFY(modif && modif->isEnabled());
        int abierta = 0;
        alAbrirVentana(QStringLiteral("TF_ModifTit"), [&abierta](QDialog *dlg) {
            auto *w = qobject_cast<TF_ModifTit *>(dlg);
            // Records which title the window opened on, so the test can check it was the current
            // one.
            abierta = w->libro().numTit;
            w->DBEdit_Titulo->setText(QStringLiteral("Tres autoras"));
            w->BB_Modificar->click();
        });
        QTest::mouseClick(modif, Qt::LeftButton);
        QCOMPARE(abierta, 3);
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
        // The previous name is kept in NOMTITANT next to the new one.
        QCOMPARE(m_db->scalar("SELECT NOMTIT || '/' || NOMTITANT FROM TITULOS WHERE NUMTIT = 3").toString(),
                 QString("Tres autoras/Tres autores"));
        QCOMPARE(titulos().fieldByName("NUMTIT").asInteger(), 3);
        QCOMPARE(titulos().fieldByName("NOMTIT").asString(), QString("Tres autoras"));

        // Left without changes: nothing is written.
        alAbrirVentana(QStringLiteral("TF_ModifTit"), [](QDialog *dlg) { qobject_cast<TF_ModifTit *>(dlg)->BB_Cancelar->click(); });
        QTest::mouseClick(modif, Qt::LeftButton);
        QCOMPARE(m_db->scalar("SELECT NOMTIT FROM TITULOS WHERE NUMTIT = 3").toString(), QString("Tres autoras"));
        QCOMPARE(titulos().fieldByName("NUMTIT").asInteger(), 3);
    }

    // The buttons whose windows exist open them: the repair button the checker,
    // the books toolbar the title entry and the anthologies.
    void windowsOpen()
    {
        // Makes the lowest-numbered title a container and counts one container, so the anthologies
        // button is enabled below.
        m_db->exec("UPDATE TITULOS SET ISCONTE = 'Si', NUMSUBTIT = 0 WHERE NUMTIT = (SELECT MIN(NUMTIT) FROM TITULOS)");
        m_db->exec("UPDATE LIBGEN SET N_CONTENEDOR = 1");
        abrir();
        // The zero-delay timer runs once the modal window's own event loop is going. It records
        // the window's object name and closes it, which lets the blocking trigger or click return.
        auto cerrarModal = [this](QString *abierta) {
            QTimer::singleShot(0, this, [abierta] {
                if (QWidget *w = QApplication::activeModalWidget()) {
                    *abierta = w->objectName();
                    w->close();
                }
            });
        };
        QString abierta;
        cerrarModal(&abierta);
        // The repair action opens its checker window.
        m_w->findChild<QAction *>("sSB_Reparar")->trigger();
        QCOMPARE(abierta, QString("F_DoctorTomeo"));

        m_w->abrirEntorno(Entorno::Libros);
        // Each button gets its own timer before the click, and its window name is checked after.
        for (const char *boton : {"sSBTitNew", "sSBTitVerAnt"}) {
            auto *b = m_w->findChild<QAbstractButton *>(boton);
            QVERIFY2(b && b->isEnabled(), boton);
            abierta.clear();
            cerrarModal(&abierta);
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(abierta, QString(QLatin1String(boton) == QLatin1String("sSBTitNew") ? "F_AddTitLib" : "F_VerAntologias"));
        }
        QVERIFY(ui::shownMessages().isEmpty());
    }

    // "Eliminar" on the books toolbar: a contained title gets the notice and
    // stays; a volume is deleted through its window and leaves the books list.
    void deleteThroughTheToolbar()
    {
        // The rows above were written by hand: new numbers start after them.
        m_db->exec("UPDATE LIBGEN SET N_NUMLASTTIT = (SELECT MAX(NUMTIT) FROM TITULOS)");
        // The author is added first, so the book's author name refers to an existing author.
        abrir();
        DatosAutor a;
        a.nombre = QStringLiteral("Borges");
        QVERIFY(altaAutor(*m_cat, a).grabado());
        DatosLibro d;
        d.titulo = QStringLiteral("Obras");
        d.autores = {"Borges"};
        // Saves a volume with two contained titles. Here the returned volume number is followed by
        // its titles, so volumen + 1 is a contained title.
        const int volumen = grabarVolumen(*m_cat, d, {{"Aleph", {}}, {"Funes", {}}});
        const int filas = m_db->scalar("SELECT COUNT(*) FROM TITULOS").toInt();
        m_w->abrirEntorno(Entorno::Libros);
        // Rebuilds the books list so the three new rows are in it.
        m_w->listas()->reconstruirLibrosTrasEdicion();
        auto *borrar = m_w->findChild<QAbstractButton *>("sSBTitDel");
        QVERIFY(borrar);

        // A contained title cannot be deleted on its own: one notice is shown and no row is
        // removed.
        QVERIFY(titulos().locate("NUMTIT", volumen + 1));
        m_w->refrescarPaneles();
        QVERIFY(borrar->isEnabled());
        ui::clearShownMessages();
        QTest::mouseClick(borrar, Qt::LeftButton);
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY2(ui::shownMessages().first().contains(QString::fromUtf8("Sólo puede ser eliminado el volúmen que lo contiene")),
                 qPrintable(ui::shownMessages().first()));
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM TITULOS").toInt(), filas);

        QVERIFY(titulos().locate("NUMTIT", volumen));
        m_w->refrescarPaneles();
        ui::clearShownMessages();
        // Deleting the volume is confirmed with BB_Si in its window.
        alAbrirVentana(QStringLiteral("TF_DeleteTit"), [](QDialog *dlg) { dlg->findChild<QPushButton *>("BB_Si")->click(); });
        QTest::mouseClick(borrar, Qt::LeftButton);
        // The volume goes together with its two contained titles, three rows in all, and one row
        // is recorded in LIBBORRADOS.
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM TITULOS").toInt(), filas - 3);
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM LIBBORRADOS").toInt(), 1);
        QVERIFY(!titulos().locate("NUMTIT", volumen));
        QVERIFY(ui::shownMessages().isEmpty());
    }
};

// Creates the application object and runs every private slot, with each _data slot feeding its
// test's rows.
QTEST_MAIN(TestMain)
#include "tst_main.moc"
