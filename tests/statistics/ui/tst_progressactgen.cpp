/*
 * Tests the window that runs the general update of the catalogue's derived counters. init builds a
 * fresh test catalogue for each test, with three titles, two authors and one editorial, and stored
 * counters whose derived values are stale (the total price is 999). Each test creates the window
 * and waits for sButton1 to become enabled, which marks the end of the scans. The tests check that
 * nothing runs before the window is shown, that the recomputed values land in LIBGEN, EDIGEN and
 * AUTGEN, that the bar tracks the scanned rows, that the window cannot be closed mid-run, that the
 * modal entry point works, and that a failure rolls everything back.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "languages/Idioma.h"
#include "statistics/Estadisticas.h"
#include "statistics/ui/U_ProgressActGen.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include "kit/Dialogs.h"
#include <QtTest>

using namespace tomeo;

namespace {

// Builds the INSERT for one TITULOS row from two lists kept in the same order, so column i always
// pairs with value i. nombre and editorial go inside single quotes as given, so they must contain
// no quote. For example, sqlTitulo(1, "Uno", 10, "Alfaguara") sets NUMVOL and NUMTIT to 1 and
// PRECIO to 10.
QString sqlTitulo(int num, const QString &nombre, double precio, const QString &editorial)
{
    QStringList cols{"NUMVOL", "NUMTIT", "NOMTIT", "NOMCONTE", "ISCONTE", "ISTITSEC", "GRUPO", "TEMA", "COLECCION",
                     "CLASIFICACION", "HASTEM", "HASCOL", "HASCLA", "HASGRU", "NUMAUTORES", "NUMSUBTIT", "EDITORIAL",
                     "F_ALTA", "PRECIO", "NOMAUTOR1"};
    QStringList vals{QString::number(num), QString::number(num), QStringLiteral("'%1'").arg(nombre), "''", "'No'", "'No'",
                     "''", "''", "''", "''", "'No'", "'No'", "'No'", "'No'", "1", "0",
                     QStringLiteral("'%1'").arg(editorial), "'2020-01-01'", QString::number(precio), "'Autor'"};
    // Each suffix in kSufijos adds three columns and three 'No' values, so the two lists stay the
    // same length.
    for (const char *s : kSufijos) {
        cols << QStringLiteral("HASPARRAF%1").arg(s) << QStringLiteral("LEIDO%1").arg(s) << QStringLiteral("HASNOTAS%1").arg(s);
        vals << "'No'" << "'No'" << "'No'";
    }
    return QStringLiteral("INSERT INTO TITULOS (%1) VALUES (%2)").arg(cols.join(", "), vals.join(", "));
}

} // namespace

class TestProgressActGen : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    // Valid only between init and cleanup, while m_db holds a catalogue.
    Catalogue &cat() { return m_db->cat(); }

    // Waits for the window's scans to end (the button is its sign).
    static bool esperarFin(TF_ProgressActGen &w)
    {
        // qWaitFor keeps the event loop running, so the window can do its work, and gives up after
        // 20000 ms; a false result fails the calling QVERIFY instead of hanging the run.
        return QTest::qWaitFor([&] { return w.sButton1->isEnabled(); }, 20000);
    }

private slots:
    void init()
    {
        // Every test starts from the Castilian texts, whatever language the previous test left in
        // effect.
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // Prices 10, 30 and 0 sum to the 40 the update must write; the third title has no
        // editorial.
        m_db->exec(sqlTitulo(1, "Uno", 10, "Alfaguara"));
        m_db->exec(sqlTitulo(2, "Dos", 30, "Alfaguara"));
        m_db->exec(sqlTitulo(3, "Tres", 0, ""));
        // Author 2 has no titles, so the update must count one author without titles.
        m_db->exec("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR, F_ALTA) VALUES (1, 3, 0, 'Autor', '2020-01-01')");
        m_db->exec("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR, F_ALTA) VALUES (2, 0, 0, 'Otro', '2021-01-01')");
        m_db->exec("INSERT INTO EDITORIALES (NUMEDITOR, NUMEROTOTTIT, NOMEDITOR, F_ALTA) VALUES (1, 2, 'Alfaguara', '2020-01-01')");
        // Counters as the editing windows keep them; derived values stale.
        m_db->exec("UPDATE LIBGEN SET N_VOLUMENES = 3, N_TITULOS = 3, N_TOTTIT = 3, N_PRECIOTOTAL = 999, "
                   "N_VOLCONPRECIOASIGNADO = 0");
        m_db->exec("UPDATE AUTGEN SET N_AUTORES = 2, N_TITULOSWITHONEAUT = 3");
        m_db->exec("UPDATE EDIGEN SET N_EDITORIALES = 1");
        // The in-memory datasets are refreshed so they see the stale values just written; the
        // failure test later reads T_LIBGEN's field directly.
        for (Dataset *d : {cat().DM_TitAnd_PUIP->T_LIBGEN, cat().DMTomeo->T_AUTGEN, cat().DMTomeo->T_EDIGEN})
            d->refresh();
    }

    void cleanup()
    {
        // Dropping the catalogue after each test keeps the next init's rows from piling onto this
        // test's rows.
        m_db.reset();
        aplicarTextosIdioma(IdiomaCas);
    }

    // Nothing runs before the window is shown; once activated it runs the update,
    // fills the bar, turns its line green and lets the user close it.
    void runsTheUpdate_data()
    {
        // One row per language; each column holds a text the window must show in that language.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("espera");
        QTest::addColumn<QString>("hecho");
        QTest::newRow("castilian") << int(IdiomaCas) << " Proceso de actualización" << "Cerrar"
                                   << "Por favor, espere mientras Tomeo actualiza los datos..."
                                   << "La base de datos de Tomeo ha sido actualizada.";
        QTest::newRow("english") << int(IdiomaIng) << " Updating process" << "Close"
                                 << "Please, wait while Tomeo is updating data..."
                                 << "The data base of Tomeo has been updated.";
    }
    void runsTheUpdate()
    {
        QFETCH(int, idioma);
        QFETCH(QString, titulo);
        QFETCH(QString, boton);
        QFETCH(QString, espera);
        QFETCH(QString, hecho);
        aplicarTextosIdioma(idioma);
        // Constructed but not shown; the test checks the texts before any scan can begin.
        TF_ProgressActGen w(cat());
        QCOMPARE(w.windowTitle(), titulo);
        QCOMPARE(w.sButton1->text(), boton);
        QCOMPARE(w.Pnl_Literal->text(), espera);
        QVERIFY(!w.sButton1->isEnabled());
        // A short spin of the event loop shows that construction alone starts nothing: the state
        // stays Esperando and the stale 999 is still stored.
        QTest::qWait(50);
        QCOMPARE(w.estado(), TF_ProgressActGen::Estado::Esperando);
        QCOMPARE(m_db->scalar("SELECT N_PRECIOTOTAL FROM LIBGEN").toDouble(), 999.0);

        w.show();
        QVERIFY(esperarFin(w));
        QCOMPARE(w.estado(), TF_ProgressActGen::Estado::Hecho);
        QCOMPARE(w.Pnl_Literal->text(), hecho);
        QVERIFY(w.Pnl_Literal->styleSheet().contains("#008000"));
        // One bar step per scanned row: 3 titles + 2 authors + 1 editorial = 6.
        QCOMPARE(w.GaugeTotal->maximum(), 3 + 2 + 1);
        QCOMPARE(w.GaugeTotal->value(), w.GaugeTotal->maximum());
        // 10 + 30 + 0 = 40 replaces the stale 999.
        QCOMPARE(m_db->scalar("SELECT N_PRECIOTOTAL FROM LIBGEN").toDouble(), 40.0);
        // Only Alfaguara has titles, and only author 2 ("Otro") has none.
        QCOMPARE(m_db->scalar("SELECT N_EDITORIALESWITHTIT FROM EDIGEN").toInt(), 1);
        QCOMPARE(m_db->scalar("SELECT N_AUTORESWITHOUTTIT FROM AUTGEN").toInt(), 1);

        // The line keeps its meaning when the language changes afterwards.
        aplicarTextosIdioma(idioma == IdiomaCas ? IdiomaIng : IdiomaCas);
        QVERIFY(w.Pnl_Literal->text() != hecho);
        QVERIFY(!w.Pnl_Literal->text().contains("...")); // not the waiting line
        // The enabled button closes the window with Accepted.
        QTest::mouseClick(w.sButton1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    // The scans report their rows while they run: the bar moves before the end,
    // and meanwhile the window cannot be closed (Escape or the window's close).
    void barFollowsTheScans()
    {
        TF_ProgressActGen w(cat());
        QList<int> vistos;
        bool cerradaDurante = false;
        // Runs on every bar change. It records each value, and while the state is still Trabajando
        // it tries both reject and close. cerradaDurante stays true once the window has been
        // hidden even once mid-run.
        connect(w.GaugeTotal, &QProgressBar::valueChanged, this, [&](int v) {
            vistos << v;
            if (w.estado() == TF_ProgressActGen::Estado::Trabajando) {
                w.reject();
                w.close();
                cerradaDurante = cerradaDurante || !w.isVisible();
            }
        });
        w.show();
        QVERIFY(esperarFin(w));
        QVERIFY(!cerradaDurante);
        QVERIFY(w.isVisible());
        // Three or more distinct values show the progress is reported during the scans, not only
        // at the end; the sorted order shows the bar never moves back, and it ends at 6.
        QVERIFY2(vistos.size() >= 3, qPrintable(QString::number(vistos.size())));
        QVERIFY(std::is_sorted(vistos.begin(), vistos.end()));
        QCOMPARE(vistos.last(), 6);
    }

    // Shown modally, the window runs the update by itself and returns when its
    // button closes it.
    void modal()
    {
        bool visto = false;
        // mostrarActualizacionGeneral blocks in its own event loop, so this timer polls the active
        // modal widget every 20 ms and clicks its button once it is enabled.
        QTimer sondeo;
        connect(&sondeo, &QTimer::timeout, this, [&] {
            auto *w = qobject_cast<TF_ProgressActGen *>(QApplication::activeModalWidget());
            if (w && w->sButton1->isEnabled()) {
                visto = true;
                QTest::mouseClick(w->sButton1, Qt::LeftButton);
            }
        });
        sondeo.start(20);
        // After 30 s the guard ends any dialog still open with Rejected, so a stuck update cannot
        // hang the run; visto then stays false and the test fails.
        QTimer guardia;
        guardia.setSingleShot(true);
        connect(&guardia, &QTimer::timeout, this, [] {
            if (auto *w = qobject_cast<TF_ProgressActGen *>(QApplication::activeModalWidget()))
                w->done(QDialog::Rejected);
        });
        guardia.start(30000);
        // Returns only after the dialog has been closed.
        mostrarActualizacionGeneral(nullptr, cat());
        QVERIFY(visto);
        QCOMPARE(m_db->scalar("SELECT N_PRECIOTOTAL FROM LIBGEN").toDouble(), 40.0);
    }

    // A failure of the data layer is shown in red in plain words (the
    // engine's text and SQL only under "Details" of the box), nothing of the
    // update stays, and the window can be closed.
    void failureShownAndRolledBack()
    {
        // The trigger raises an exception on any update of PAISGEN, so the general update fails
        // partway through.
        m_db->exec("CREATE EXCEPTION E_PRUEBA_FALLO 'Fallo provocado'");
        m_db->exec("CREATE TRIGGER T_PRUEBA_FALLO FOR PAISGEN BEFORE UPDATE AS BEGIN EXCEPTION E_PRUEBA_FALLO; END");
        // With test mode on, the message box the failure raises can be read back through
        // ui::shownMessages.
        ui::setTestMode(true);
        ui::clearShownMessages();
        TF_ProgressActGen w(cat());
        w.show();
        QVERIFY(esperarFin(w));
        ui::setTestMode(false);
        QCOMPARE(w.estado(), TF_ProgressActGen::Estado::Fallido);
        QVERIFY(w.Pnl_Literal->styleSheet().contains("#ff0000"));
        QVERIFY2(w.Pnl_Literal->text().contains(explicarFallo(Fallo::Otro)), qPrintable(w.Pnl_Literal->text()));
        // No raw engine text, SQL keyword or the word "exception" may reach the window's line.
        for (const char *crudo : {"Fallo provocado", "UPDATE", "exception"})
            QVERIFY2(!w.Pnl_Literal->text().contains(QLatin1String(crudo)), qPrintable(w.Pnl_Literal->text()));
        QCOMPARE(ui::shownMessages().size(), 1);
        const QString caja = ui::shownMessages().first();
        // In the box, the engine's text comes after the "--" marker, the part the test's own
        // comment places under Details.
        QVERIFY2(caja.indexOf("--") < caja.indexOf("Fallo provocado"), qPrintable(caja));
        QVERIFY(!w.Pnl_Literal->text().contains("actualizada"));
        // Both the stored row and the in-memory dataset still hold 999, so the partial work was
        // rolled back and the dataset was not left with uncommitted values.
        QCOMPARE(m_db->scalar("SELECT N_PRECIOTOTAL FROM LIBGEN").toDouble(), 999.0);
        QCOMPARE(cat().DM_TitAnd_PUIP->T_LIBGEN->fieldByName("N_PRECIOTOTAL").asFloat(), 999.0);
        QTest::mouseClick(w.sButton1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestProgressActGen)
#include "tst_progressactgen.moc"
