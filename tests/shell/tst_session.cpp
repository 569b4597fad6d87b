/*
 * Checks the session bookkeeping against a scratch catalogue. It covers start-of-session counting
 * in AUXGEN, the reminder offered at close together with the saved window size, the choices stored
 * by the initial window, the single-instance lock file, and opening a catalogue that is not there.
 * init builds a fresh test::CatalogoPrueba for every test and cleanup drops it, so no test sees
 * another's writes. aux reads one AUXGEN column through that catalogue. setBackupOption writes
 * SHOWBACKUPFORM before a test calls the close path.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "shell/Session.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;

class TestSession : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Points into m_db's catalogue. It is set again by init after each new m_db, and it outlives
    // m_db between cleanup and the next init.
    Catalogue *m_cat = nullptr;

    // The column text is joined straight into the query, so col must be a column name of AUXGEN.
    QVariant aux(const QString &col) { return m_db->scalar("SELECT " + col + " FROM AUXGEN"); }
    void setBackupOption(int v)
    {
        // The edit, the field change and the post run as one operation on the catalogue's
        // connection, so the option is stored before the test goes on.
        runOperation(m_cat->conexion(), [&] {
            m_cat->DMMain->T_SETTINGS->edit();
            m_cat->DMMain->T_SETTINGS->fieldByName("SHOWBACKUPFORM").setAsInteger(v);
            m_cat->DMMain->T_SETTINGS->post();
        });
    }

private slots:
    void init()
    {
        // Each test gets its own scratch catalogue. QVERIFY2 stops the test with the catalogue's
        // own error text if it could not be made.
        m_db = std::make_unique<test::CatalogoPrueba>(false);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
    }
    void cleanup() { m_db.reset(); }

    // The first session stamps the first and last use alike; later ones only count.
    void sessionCounting()
    {
        const QDateTime t1(QDate(2026, 3, 1), QTime(10, 0, 0));
        // The first session sets ISPRIMERA and SESIONNUM to 1 and stamps both FECHAPRIMERA and
        // FECHAULTIMA with t1.
        registrarInicioSesion(*m_cat->DMMain, t1);
        QCOMPARE(aux("ISPRIMERA").toInt(), 1);
        QCOMPARE(aux("SESIONNUM").toInt(), 1);
        QCOMPARE(aux("FECHAPRIMERA").toDateTime(), t1);
        QCOMPARE(aux("FECHAULTIMA").toDateTime(), t1);
        const QDateTime t2 = t1.addDays(3);
        // Three days later the counter goes to 2, while both stamps still read t1, as the checks
        // below require.
        registrarInicioSesion(*m_cat->DMMain, t2);
        QCOMPARE(aux("SESIONNUM").toInt(), 2);
        QCOMPARE(aux("FECHAPRIMERA").toDateTime(), t1);
        QCOMPARE(aux("FECHAULTIMA").toDateTime(), t1);
    }

    // The backup reminder at close, by option and by whether the catalogue changed.
    void closingOffersBackup_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("offers");
        QTest::addColumn<bool>("stampsChange");
        // Rows give the option (named always, on changes and never for 0, 1 and 2), whether the
        // catalogue changed, how many times the reminder is expected and whether
        // DATEMODIFYCOPYBACKUP is restamped. For option 0 with a change, the reminder still counts
        // once.
        QTest::newRow("always, unchanged") << 0 << false << 1 << false;
        QTest::newRow("always, changed: once, not twice") << 0 << true << 1 << true;
        QTest::newRow("on changes, unchanged") << 1 << false << 0 << false;
        QTest::newRow("on changes, changed") << 1 << true << 1 << true;
        // With option 2 nothing is offered, yet a change is still stamped.
        QTest::newRow("never, changed") << 2 << true << 0 << true;
    }
    void closingOffersBackup()
    {
        QFETCH(int, option);
        QFETCH(bool, changed);
        QFETCH(int, offers);
        QFETCH(bool, stampsChange);
        setBackupOption(option);
        // Read before the close, so that rows without a stamp can prove the value was left as it
        // was.
        const QString before = aux("DATEMODIFYCOPYBACKUP").toString();
        int offered = 0;
        const QDateTime end(QDate(2026, 5, 4), QTime(18, 30, 0));
        // The callback only counts its calls in place of the backup window. 1234 and 800 are the
        // window width and height, read back from SETTINGS below.
        registrarFinSesion(*m_cat->DMMain, changed, 1234, 800, [&] { ++offered; }, end);
        QCOMPARE(offered, offers);
        QCOMPARE(aux("FECHAULTIMA").toDateTime(), end);
        const QString after = aux("DATEMODIFYCOPYBACKUP").toString();
        if (stampsChange) {
            const QLocale loc = QLocale::system();
            // The stamp is the system locale's short date, three spaces, then its short time. The
            // expected text is built the same way, so the test does not depend on the machine's
            // locale.
            QCOMPARE(after, loc.toString(end.date(), QLocale::ShortFormat) + "   " + loc.toString(end.time(), QLocale::ShortFormat));
        } else {
            QCOMPARE(after, before);
        }
        // Width and height are saved whatever the option and the change flag.
        QCOMPARE(m_db->scalar("SELECT FORMMAINWIDTH FROM SETTINGS").toInt(), 1234);
        QCOMPARE(m_db->scalar("SELECT FORMMAINHEIGHT FROM SETTINGS").toInt(), 800);
    }

    // The language window stores the language and help choice; "do not show again" only ever clears.
    void initialWindowStores()
    {
        // The call with (true, false, false) must leave language option 2, help 'N' and the
        // initial window still 'S'. The later call with (false, true, true) must leave 0, 'S' and
        // 'N'.
        guardarVentanaInicial(*m_cat->DMMain, true, false, false);
        auto &set = *m_cat->DMMain->T_SETTINGS;
        // refresh rereads SETTINGS, so the fields show what guardarVentanaInicial stored.
        set.refresh();
        QCOMPARE(set.fieldByName("TOMEOIDIOMAOPTIONS").asInteger(), 2);
        QCOMPARE(set.fieldByName("SHOWINITIALHELP").asString(), QString("N"));
        QCOMPARE(set.fieldByName("SHOWINITIALWIN").asString(), QString("S"));
        guardarVentanaInicial(*m_cat->DMMain, false, true, true);
        QCOMPARE(set.fieldByName("TOMEOIDIOMAOPTIONS").asInteger(), 0);
        QCOMPARE(set.fieldByName("SHOWINITIALHELP").asString(), QString("S"));
        QCOMPARE(set.fieldByName("SHOWINITIALWIN").asString(), QString("N"));
    }

    // A second copy finds the first; once the first ends, a new copy starts.
    void singleInstance()
    {
        // A temporary folder gives every run its own lock path, and the folder is removed when the
        // test ends.
        QTemporaryDir dir;
        const QString lock = dir.filePath("tomeo.lock");
        {
            // While first is alive it holds the lock, so second, on the same path, must report
            // YaEnMarcha.
            InstanciaUnica first(lock);
            QCOMPARE(first.resultado(), InstanciaUnica::Resultado::Primera);
            InstanciaUnica second(lock);
            QCOMPARE(second.resultado(), InstanciaUnica::Resultado::YaEnMarcha);
        }
        // Both holders were destroyed at the end of the inner scope, so the lock is free and a new
        // holder is Primera again.
        InstanciaUnica again(lock);
        QCOMPARE(again.resultado(), InstanciaUnica::Resultado::Primera);
        // A lock path inside folders that do not exist gives Error rather than either of the other
        // results.
        InstanciaUnica nowhere(dir.filePath("no/such/folder/tomeo.lock"));
        QCOMPARE(nowhere.resultado(), InstanciaUnica::Resultado::Error);
    }

    // A missing catalogue is reported by the connection and nothing is created.
    void missingCatalogue()
    {
        QTemporaryDir dir;
        Catalogue other;
        QString err;
        // abrir returns false for a path whose file does not exist and fills err.
        QVERIFY(!other.abrir(dir.filePath("Data/TOMEO.GDB"), ConnectionSettings::defaults(), &err));
        QVERIFY(!err.isEmpty());
        // A failed open must not leave a new database file behind.
        QVERIFY(!QFile::exists(dir.filePath("Data/TOMEO.GDB")));
    }
};

// A GUI-less main is enough, since no widget is made.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
