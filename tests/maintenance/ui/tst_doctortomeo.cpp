/*
 * Checks the error-scanning window TF_DoctorTomeo against a fresh test catalogue for each case,
 * which init builds and cleanup drops. Each case seeds rows with direct SQL, refreshes the
 * catalogue's datasets, builds the window, clicks Scan, and then compares the stored counters, the
 * found/repaired labels, the status texts and the button states. cuentas reads the labels as
 * "found/repaired" strings, and unaReparacion builds the list a single repair should produce.
 * Spanish texts are applied in both init and cleanup, so the case that switches to English leaves
 * nothing behind.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "languages/Idioma.h"
#include "maintenance/ui/U_DoctorTomeo.h"
#include "kit/Dialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace tomeo;

namespace {

// Builds one TITULOS row numbered `num`, with `nombre` in both name columns because %2 appears
// twice. `nombre` is placed between single quotes as it is, so it must contain no quote.
QString insertTitulo(int num, const QString &nombre)
{
    return QStringLiteral("INSERT INTO TITULOS (NUMTIT, NUMVOL, NOMTIT, NOMCONTE, ISCONTE, ISTITSEC, NUMSUBTIT, NOMAUTOR1, NUMAUTORES, "
                          "NUMPARRAFOS, GRUPO, TEMA, COLECCION, CLASIFICACION, HASTEM, HASCOL, HASCLA, HASGRU, "
                          "HASPARRAFCAS, HASPARRAFCAT, HASPARRAFING, HASPARRAFFRA, HASPARRAFALE, HASPARRAFITA, HASPARRAFPOR, "
                          "LEIDOCAS, LEIDOCAT, LEIDOING, LEIDOFRA, LEIDOALE, LEIDOITA, LEIDOPOR, "
                          "HASNOTASCAS, HASNOTASCAT, HASNOTASING, HASNOTASFRA, HASNOTASALE, HASNOTASITA, HASNOTASPOR) "
                          "VALUES (%1, 1, '%2', '%2', 'No', 'No', 0, 'Jorge Luis Borges', 1, 0, '', '', '', '', 'No', 'No', 'No', 'No', "
                          "'No','No','No','Non','Nein','No','No', 'No','No','No','Non','Nein','No','No', 'No','No','No','Non','Nein','No','No')")
        .arg(num)
        .arg(nombre);
}

// Gives NumEntornos + 1 strings, because the loop includes NumEntornos. The FilaTotal row is read
// like any other, so "1/1" anywhere means one found and one repaired.
QStringList cuentas(const TF_DoctorTomeo &w)
{
    QStringList l;
    for (int i = 0; i <= TF_DoctorTomeo::NumEntornos; ++i)
        l << QStringLiteral("%1/%2").arg(w.Label_Enc[i]->text(), w.Label_Rep[i]->text());
    return l;
}

// Found/repaired labels with one repair in `fila` (and in the totals); "0/0" elsewhere.
QStringList unaReparacion(int fila)
{
    // fila -1 leaves every entry at "0/0". unaReparacion(0), for example, sets entry 0 and entry
    // FilaTotal to "1/1".
    QStringList l(TF_DoctorTomeo::NumEntornos + 1, QStringLiteral("0/0"));
    if (fila >= 0)
        l[fila] = l[TF_DoctorTomeo::FilaTotal] = QStringLiteral("1/1");
    return l;
}

} // namespace

class TestDoctorTomeo : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    // Valid only between init and cleanup, since m_db is rebuilt for each case.
    Catalogue &cat() { return m_db->cat(); }

    // One volume numbered 125 and one author numbered 7, with their counts.
    void llenar()
    {
        // The counters written below agree with these rows: last title 125 and last author 7. A
        // scan of this data alone therefore has nothing to repair.
        m_db->exec(insertTitulo(125, "Ficciones"));
        m_db->exec("UPDATE LIBGEN SET N_VOLUMENES = 1, N_TITULOS = 1, N_TOTTIT = 1, N_NUMLASTTIT = 125");
        m_db->exec("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR) VALUES (7, 1, 0, 'Jorge Luis Borges')");
        m_db->exec("UPDATE AUTGEN SET N_AUTORES = 1, N_NUMLASTAUT = 7");
        // Every case refreshes the datasets after its direct SQL and before it builds the window.
        m_db->c().refreshAllDatasets();
    }

private slots:
    void init()
    {
        ui::setTestMode(true);
        // In test mode messages are recorded, not shown, and the scans compare this record with an
        // empty list, so it must start empty.
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        // One catalogue per case, because failureUndoesTheScan adds an exception and a trigger
        // that must not reach later cases.
        m_db = std::make_unique<test::CatalogoPrueba>(true);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }
    void cleanup()
    {
        m_db.reset();
        aplicarTextosIdioma(IdiomaCas);
    }

    // Without a volume there is nothing to scan; the list-following flag is off
    // while the window is open and back as it was after.
    void emptyCatalogueCannotBeScanned()
    {
        // Set to true first so the case can see the window clear it and then put it back.
        cat().DM_TitAnd_PUIP->mainShown = true;
        {
            // The inner scope destroys the window before the check after the block, so that check
            // sees the value the window leaves behind.
            TF_DoctorTomeo w(cat());
            QCOMPARE(w.objectName(), QString("F_DoctorTomeo"));
            QCOMPARE(w.windowTitle(), QString("Tomeo - Rastreador de Tomeo"));
            QCOMPARE(w.Label_Cabecera->text(), QString::fromUtf8("Rastreador para la búsqueda de errores en el sistema de Tomeo"));
            QVERIFY(!w.sBtnScan->isEnabled());
            QVERIFY(w.sBtnClose->isEnabled());
            QVERIFY(w.sBtnAyuda->isEnabled());
            QCOMPARE(w.Label_Status->text(), QString("Esperando..."));
            QCOMPARE(w.findChild<QGroupBox *>("GroupBox_Status")->title(), QString("Estado"));
            // With nothing scanned, every row including the total reads "0/0".
            QCOMPARE(cuentas(w), unaReparacion(-1));
            QCOMPARE(w.sGaugeProgTot->value(), 0);
            QVERIFY(!cat().DM_TitAnd_PUIP->mainShown);
        }
        QVERIFY(cat().DM_TitAnd_PUIP->mainShown);

        // Opened for real, Exit closes it and the flag is back.
        bool visto = false;
        // A zero-delay timer fires only once an event loop runs inside abrirDoctorTomeo. If no
        // modal window is active, visto stays false and the check after the call fails.
        QTimer::singleShot(0, this, [&] {
            auto *w = qobject_cast<TF_DoctorTomeo *>(QApplication::activeModalWidget());
            if (!w)
                return;
            visto = true;
            QVERIFY(!cat().DM_TitAnd_PUIP->mainShown);
            QTest::mouseClick(w->sBtnClose, Qt::LeftButton);
        });
        // Closes any modal window still open after 5 seconds, so a window that ignores the Exit
        // click cannot hang the run.
        QTimer::singleShot(5000, this, [] {
            if (QWidget *m = QApplication::activeModalWidget())
                m->close();
        });
        // The checks after this call rely on it returning only once the window has closed.
        abrirDoctorTomeo(nullptr, cat());
        QVERIFY(visto);
        QVERIFY(cat().DM_TitAnd_PUIP->mainShown);
    }

    // A last-number counter below the greatest number in use is raised to it and
    // counted once; one above every number is left alone. A second scan finds
    // nothing more and shows the same numbers.
    void lastNumberCounters_data()
    {
        // SQL statements separated by "; " that unsettle one counter.
        QTest::addColumn<QString>("preparar");
        QTest::addColumn<QString>("leer");
        // The counter's value after the scan.
        QTest::addColumn<int>("esperado");
        // The label row that should show "1/1", or -1 when nothing is to be repaired. Books are
        // row 0 and authors row 5.
        QTest::addColumn<int>("fila");
        // 120 is below title 125, so the scan raises the counter to 125 and counts one repair in
        // row 0.
        QTest::newRow("books counter below the greatest title") << "UPDATE LIBGEN SET N_NUMLASTTIT = 120"
                                                              << "SELECT N_NUMLASTTIT FROM LIBGEN" << 125 << 0;
        QTest::newRow("books counter above every title") << "UPDATE LIBGEN SET N_NUMLASTTIT = 300"
                                                       << "SELECT N_NUMLASTTIT FROM LIBGEN" << 300 << -1;
        QTest::newRow("authors counter below the greatest author") << "UPDATE AUTGEN SET N_NUMLASTAUT = 3"
                                                                 << "SELECT N_NUMLASTAUT FROM AUTGEN" << 7 << 5;
        // Subject 2 is the only one stored and the counter is 4, above it, so 4 is kept and
        // nothing is counted.
        QTest::newRow("subjects counter above a freed number") << "INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA) VALUES (2, 0, 'Cuentos'); UPDATE TEMGEN SET N_TEMAS = 1, N_NUMLASTTEM = 4"
                                                             << "SELECT N_NUMLASTTEM FROM TEMGEN" << 4 << -1;
    }
    void lastNumberCounters()
    {
        QFETCH(QString, preparar);
        QFETCH(QString, leer);
        QFETCH(int, esperado);
        QFETCH(int, fila);
        llenar();
        // Statements are split at "; ", so none of them may contain that sequence itself.
        for (const QString &sql : preparar.split(QStringLiteral("; ")))
            m_db->exec(sql);
        m_db->c().refreshAllDatasets();

        TF_DoctorTomeo w(cat());
        QVERIFY(w.sBtnScan->isEnabled());
        QTest::mouseClick(w.sBtnScan, Qt::LeftButton);
        QCOMPARE(ui::shownMessages(), QStringList{});
        QCOMPARE(m_db->scalar(leer).toInt(), esperado);
        QCOMPARE(cuentas(w), unaReparacion(fila));
        if (fila >= 0)
            QCOMPARE(w.encontrados(fila), 1);
        QCOMPARE(w.encontrados(TF_DoctorTomeo::FilaTotal), fila >= 0 ? 1 : 0);
        QCOMPARE(w.reparados(TF_DoctorTomeo::FilaTotal), fila >= 0 ? 1 : 0);
        QCOMPARE(w.Label_Status->text(), QString::fromUtf8("Proceso de análisis finalizado."));
        QCOMPARE(w.Label_Progreso->text(), QString());
        QCOMPARE(w.sGaugeProgPar->value(), 0);
        // Every stored row was scanned once: the total bar is full.
        QCOMPARE(w.sGaugeProgTot->value(), w.sGaugeProgTot->maximum());
        for (QPushButton *b : {w.sBtnScan, w.sBtnClose, w.sBtnAyuda})
            QVERIFY(b->isEnabled());
        // The anchored pattern checks only the wording and that a number follows, not the number's
        // value.
        QVERIFY2(w.Label_Auditoria->text().contains(QRegularExpression(QString::fromUtf8("^Invariantes incumplidos según la auditoría del catálogo: \\d+$"))),
                 qPrintable(w.Label_Auditoria->text()));

        // A second scan over the repaired data must neither change the counter again nor raise the
        // counts above 1/1.
        QTest::mouseClick(w.sBtnScan, Qt::LeftButton);
        QCOMPARE(m_db->scalar(leer).toInt(), esperado);
        QCOMPARE(cuentas(w), unaReparacion(fila));
        QCOMPARE(ui::shownMessages(), QStringList{});
    }

    // A failure of the data layer in the middle undoes the whole scan, is shown,
    // and leaves the buttons disabled and the counts as they were.
    void failureUndoesTheScan()
    {
        llenar();
        // Both counters are set below their greatest numbers, so the scan has two repairs to make.
        m_db->exec("UPDATE LIBGEN SET N_NUMLASTTIT = 120");
        m_db->exec("UPDATE AUTGEN SET N_NUMLASTAUT = 3");
        m_db->exec("CREATE EXCEPTION E_PRUEBA 'authors counter refused'");
        // The trigger refuses any change to the authors counter, so the authors repair fails
        // during the scan.
        m_db->exec("CREATE TRIGGER T_PRUEBA FOR AUTGEN BEFORE UPDATE AS BEGIN "
                   "IF (NEW.N_NUMLASTAUT <> OLD.N_NUMLASTAUT) THEN EXCEPTION E_PRUEBA; END");
        m_db->c().refreshAllDatasets();

        TF_DoctorTomeo w(cat());
        QTest::mouseClick(w.sBtnScan, Qt::LeftButton);
        // Exactly one message, carrying the exception's text.
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY2(ui::shownMessages().first().contains("authors counter refused"), qPrintable(ui::shownMessages().first()));
        // The books counter is still 120 both in the table and in the T_LIBGEN dataset, so nothing
        // written before the failure was kept.
        QCOMPARE(m_db->scalar("SELECT N_NUMLASTTIT FROM LIBGEN").toInt(), 120);
        QCOMPARE(cat().DM_TitAnd_PUIP->T_LIBGEN->value("N_NUMLASTTIT").toInt(), 120);
        QCOMPARE(cuentas(w), unaReparacion(-1));
        for (QPushButton *b : {w.sBtnScan, w.sBtnClose, w.sBtnAyuda})
            QVERIFY(!b->isEnabled());
        // The scan is no longer marked as running after the failure.
        QVERIFY(!w.enMarcha());
    }

    void inEnglish()
    {
        llenar();
        m_db->exec("UPDATE LIBGEN SET N_NUMLASTTIT = 120");
        m_db->c().refreshAllDatasets();
        // The language is applied before the window is built, so its texts are English from the
        // start.
        aplicarTextosIdioma(IdiomaIng);
        TF_DoctorTomeo w(cat());
        QCOMPARE(w.windowTitle(), QString("Tomeo - Dredge"));
        QCOMPARE(w.Label_Cabecera->text(), QString("Dredge for the search of errors in the system of Tomeo"));
        QCOMPARE(w.sBtnScan->text(), QString("Dredge Tomeo"));
        QCOMPARE(w.sBtnClose->text(), QString("Exit"));
        QCOMPARE(w.Label_Status->text(), QString("Waiting..."));
        QCOMPARE(w.findChild<QGroupBox *>("GroupBox_Status")->title(), QString("Status"));
        QCOMPARE(w.Label_Encontrados->text(), QString("Found"));
        QCOMPARE(w.Label_Entorno[4]->text(), QString("Groups"));
        QTest::mouseClick(w.sBtnScan, Qt::LeftButton);
        QCOMPARE(w.Label_Status->text(), QString("Process of analysis finished."));
        // The books counter at 120 is repaired in row 0, whatever the language.
        QCOMPARE(cuentas(w), unaReparacion(0));
        // The language switches on the open window.
        aplicarTextosIdioma(IdiomaCas);
        QCOMPARE(w.Label_Status->text(), QString::fromUtf8("Proceso de análisis finalizado."));
        QCOMPARE(w.Label_Reparados->text(), QString("Reparados"));
        QCOMPARE(w.findChild<QGroupBox *>("GroupBox_Status")->title(), QString("Estado"));
    }
};

QTEST_MAIN(TestDoctorTomeo)
#include "tst_doctortomeo.moc"
