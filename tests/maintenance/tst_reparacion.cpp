// The checker's repair: a last-number counter below the greatest number in use
// is raised (never lowered), reported once and in scanning order; a clean
// catalogue comes out as it went in; a failure part-way leaves nothing behind;
// tomeo-cli check --repair prints the changes, then audits as check does.

#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "maintenance/Reparacion.h"
#include "statistics/Estadisticas.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tomeo;

namespace {

const char *const kTitulo =
    "INSERT INTO TITULOS (NUMTIT, NUMVOL, NOMTIT, NOMCONTE, ISCONTE, ISTITSEC, NUMSUBTIT, NOMAUTOR1, NUMAUTORES, "
    "NUMPARRAFOS, GRUPO, TEMA, COLECCION, CLASIFICACION, HASTEM, HASCOL, HASCLA, HASGRU, "
    "HASPARRAFCAS, HASPARRAFCAT, HASPARRAFING, HASPARRAFFRA, HASPARRAFALE, HASPARRAFITA, HASPARRAFPOR, "
    "LEIDOCAS, LEIDOCAT, LEIDOING, LEIDOFRA, LEIDOALE, LEIDOITA, LEIDOPOR, "
    "HASNOTASCAS, HASNOTASCAT, HASNOTASING, HASNOTASFRA, HASNOTASALE, HASNOTASITA, HASNOTASPOR) "
    "VALUES (125, 1, 'Ficciones', 'Ficciones', 'No', 'No', 0, 'Jorge Luis Borges', 1, 0, '', '', '', '', 'No', 'No', "
    "'No', 'No', 'No','No','No','Non','Nein','No','No', 'No','No','No','Non','Nein','No','No', "
    "'No','No','No','Non','Nein','No','No')";

// Every row of the summary tables and of the numbered kinds' tables, as text:
// whatever the repair may touch.
QString foto(Connection &c)
{
    QStringList tablas;
    for (const auto &d : kTiposElemento) {
        if (d.resumen)
            tablas << QString::fromLatin1(d.resumen);
        if (d.columnaNumero)
            tablas << QString::fromLatin1(d.tabla);
    }
    QStringList r;
    ReadScope rs(c);
    for (const QString &t : tablas) {
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT * FROM ") + t);
        while (q.next()) {
            QStringList fila;
            for (int i = 0; i < q.record().count(); ++i)
                fila << q.record().fieldName(i) + QLatin1Char('=') + q.value(i).toString();
            r << t + QLatin1String(": ") + fila.join(QLatin1Char(' '));
        }
    }
    return r.join(QLatin1Char('\n'));
}

QStringList lineas(const ResultadoReparacion &r)
{
    QStringList l;
    for (const auto &c : r.cambios)
        l << textoReparacion(c);
    return l;
}

} // namespace

class TestReparacion : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    Catalogue &cat() { return m_db->cat(); }

    // One volume numbered 125, one author numbered 7 and one language, with their counts.
    void llenar()
    {
        m_db->exec(kTitulo);
        m_db->exec("UPDATE LIBGEN SET N_VOLUMENES = 1, N_TITULOS = 1, N_TOTTIT = 1, N_NUMLASTTIT = 125");
        m_db->exec("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR) VALUES (7, 1, 0, 'Jorge Luis Borges')");
        m_db->exec("UPDATE AUTGEN SET N_AUTORES = 1, N_NUMLASTAUT = 7");
        m_db->exec("INSERT INTO IDIOMAS (NOMIDIOMACAS, NOMIDIOMACAT, NOMIDIOMAING, NOMIDIOMAFRA, NOMIDIOMAALE, "
                   "NOMIDIOMAITA, NOMIDIOMAPOR, NUMTOTVOL, N_PORCTOTVOL) "
                   "VALUES ('Español', 'Espanyol', 'Spanish', 'Espagnol', 'Spanisch', 'Spagnolo', 'Espanhol', 0, 0)");
        m_db->exec("UPDATE IDIGEN SET N_TOTIDI = 1");
        m_db->c().refreshAllDatasets();
    }

private slots:
    void init()
    {
        m_db = std::make_unique<test::CatalogoPrueba>(true);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }
    void cleanup() { m_db.reset(); }

    // What is below the greatest number is raised to it, reported once per
    // counter in scanning order and counted in its environment; a counter at or
    // above every number in use (numbers freed by deletions) is left alone.
    void contadores_data()
    {
        QTest::addColumn<QStringList>("preparar");
        QTest::addColumn<QStringList>("cambios");
        QTest::addColumn<QString>("leer");
        QTest::addColumn<int>("esperado");
        QTest::newRow("books counter below the greatest title")
            << QStringList{"UPDATE LIBGEN SET N_NUMLASTTIT = 120"}
            << QStringList{"LIBGEN.N_NUMLASTTIT: raised from 120 to 125"} << "SELECT N_NUMLASTTIT FROM LIBGEN" << 125;
        QTest::newRow("books counter above every title") << QStringList{"UPDATE LIBGEN SET N_NUMLASTTIT = 300"}
                                                       << QStringList{} << "SELECT N_NUMLASTTIT FROM LIBGEN" << 300;
        QTest::newRow("authors and subjects, in scanning order")
            << QStringList{"UPDATE AUTGEN SET N_NUMLASTAUT = 3",
                           "INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA) VALUES (9, 0, 'Cuentos')",
                           "UPDATE TEMGEN SET N_TEMAS = 1, N_NUMLASTTEM = 0"}
            << QStringList{"TEMGEN.N_NUMLASTTEM: raised from 0 to 9", "AUTGEN.N_NUMLASTAUT: raised from 3 to 7"}
            << "SELECT N_NUMLASTAUT FROM AUTGEN" << 7;
        QTest::newRow("books counter below a freed number")
            << QStringList{"INSERT INTO ASIGNNUMTITBORRADOS (NUMTITBORRADO) VALUES (130)",
                           "UPDATE LIBGEN SET N_NUMLASTTIT = 125"}
            << QStringList{"LIBGEN.N_NUMLASTTIT: raised from 125 to 130"} << "SELECT N_NUMLASTTIT FROM LIBGEN" << 130;
        QTest::newRow("subjects counter above a freed number")
            << QStringList{"INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA) VALUES (2, 0, 'Cuentos')",
                           "UPDATE TEMGEN SET N_TEMAS = 1, N_NUMLASTTEM = 4"}
            << QStringList{} << "SELECT N_NUMLASTTEM FROM TEMGEN" << 4;
        QTest::newRow("editorials counter at the greatest editorial")
            << QStringList{"INSERT INTO EDITORIALES (NUMEDITOR, NUMEROTOTTIT, NOMEDITOR) VALUES (5, 0, 'Alianza')",
                           "UPDATE EDIGEN SET N_EDITORIALES = 1, N_NUMLASTEDI = 5"}
            << QStringList{} << "SELECT N_NUMLASTEDI FROM EDIGEN" << 5;
    }
    void contadores()
    {
        QFETCH(QStringList, preparar);
        QFETCH(QStringList, cambios);
        QFETCH(QString, leer);
        QFETCH(int, esperado);
        llenar();
        for (const QString &sql : preparar)
            m_db->exec(sql);
        m_db->c().refreshAllDatasets();

        const ResultadoReparacion r = repararCatalogo(cat());
        QCOMPARE(lineas(r), cambios);
        QCOMPARE(m_db->scalar(leer).toInt(), esperado);
        std::array<int, kNumEntornosReparacion> porEntorno{};
        for (const ContadorReparado &c : r.cambios) {
            ++porEntorno[c.entorno];
            QVERIFY(c.contador.startsWith(QLatin1String(descriptor(kEntornosReparacion[c.entorno]).resumen)));
        }
        QCOMPARE(r.encontrados, porEntorno);
        QCOMPARE(r.reparados, porEntorno);
        // The summary datasets show what was written.
        if (!cambios.isEmpty() && cambios.first().startsWith("LIBGEN"))
            QCOMPARE(cat().DM_TitAnd_PUIP->T_LIBGEN->value("N_NUMLASTTIT").toInt(), esperado);
        QVERIFY(!m_db->c().inTransaction());

        // Nothing is left for a second run.
        QCOMPARE(lineas(repararCatalogo(cat())), QStringList{});
        QCOMPARE(m_db->scalar(leer).toInt(), esperado);
    }

    // A clean catalogue, new or with rows, comes out exactly as it went in once
    // its statistics are up to date.
    void catalogoLimpio()
    {
        QVERIFY(!hayVolumenes(cat()));
        const QString nuevo = foto(m_db->c());
        ResultadoReparacion r = repararCatalogo(cat());
        QCOMPARE(lineas(r), QStringList{});
        QCOMPARE(foto(m_db->c()), nuevo);

        llenar();
        QVERIFY(hayVolumenes(cat()));
        QCOMPARE(lineas(repararCatalogo(cat())), QStringList{}); // brings the statistics up to date
        const QString lleno = foto(m_db->c());
        r = repararCatalogo(cat());
        QCOMPARE(lineas(r), QStringList{});
        QCOMPARE(r.encontrados, (std::array<int, kNumEntornosReparacion>{}));
        QCOMPARE(foto(m_db->c()), lleno);
    }

    // The hooks see the environments in order, each with its rows; the rows the
    // scans pass add up to what filasReparacion announced (the languages scanned
    // first are not counted), and each environment's result is known when it ends.
    void seguimiento()
    {
        llenar();
        m_db->exec("UPDATE LIBGEN SET N_NUMLASTTIT = 120");
        m_db->c().refreshAllDatasets();
        const int total = filasReparacion(cat());
        QCOMPARE(total, 2); // one title, one author

        QStringList pasos;
        int filas = 0;
        SeguimientoReparacion seg;
        seg.alEmpezar = [&](int e, int n) { pasos << QStringLiteral("empieza %1: %2 rows").arg(e).arg(n); };
        seg.alTerminar = [&](int e, const ResultadoReparacion &r) {
            pasos << QStringLiteral("termina %1: %2 found, %3 so far").arg(e).arg(r.encontrados[e]).arg(r.cambios.size());
        };
        {
            const AvanceScope avance([&](int n) { filas += n; });
            repararCatalogo(cat(), seg);
        }
        QCOMPARE(filas, total);
        const QStringList esperados = {"empieza 0: 1 rows", "termina 0: 1 found, 1 so far", "empieza 1: 0 rows",
                                       "termina 1: 0 found, 1 so far", "empieza 2: 0 rows", "termina 2: 0 found, 1 so far",
                                       "empieza 3: 0 rows", "termina 3: 0 found, 1 so far", "empieza 4: 0 rows",
                                       "termina 4: 0 found, 1 so far", "empieza 5: 1 rows", "termina 5: 0 found, 1 so far",
                                       "empieza 6: 0 rows", "termina 6: 0 found, 1 so far"};
        QCOMPARE(pasos, esperados);
    }

    // A failure part-way (the authors counter refused after the books counter
    // was raised) undoes the whole repair, the open datasets included.
    void falloDejaTodoComoEstaba()
    {
        llenar();
        m_db->exec("UPDATE LIBGEN SET N_NUMLASTTIT = 120");
        m_db->exec("UPDATE AUTGEN SET N_NUMLASTAUT = 3");
        m_db->exec("CREATE EXCEPTION E_PRUEBA 'authors counter refused'");
        m_db->exec("CREATE TRIGGER T_PRUEBA FOR AUTGEN BEFORE UPDATE AS BEGIN "
                   "IF (NEW.N_NUMLASTAUT <> OLD.N_NUMLASTAUT) THEN EXCEPTION E_PRUEBA; END");
        m_db->c().refreshAllDatasets();
        const QString antes = foto(m_db->c());

        QString error;
        try {
            repararCatalogo(cat());
        } catch (const DatabaseError &e) {
            error = e.message();
        }
        QVERIFY2(error.contains("authors counter refused"), qPrintable(error));
        QVERIFY(!m_db->c().inTransaction());
        QCOMPARE(foto(m_db->c()), antes);
        QCOMPARE(cat().DM_TitAnd_PUIP->T_LIBGEN->value("N_NUMLASTTIT").toInt(), 120);
    }

    // tomeo-cli check --repair: one line per counter raised, then the audit's
    // lines and exit code, as check gives them.
    void lineaDeOrdenes()
    {
        QTemporaryDir config; // settings of this run only: the default credentials
        QVERIFY(config.isValid());
        auto reparar = [&config](const QString &fichero, QString *salida) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
            p.setProcessEnvironment(env);
            p.start(QString::fromUtf8(TOMEO_BUILD_DIR "/tomeo-cli"), {QStringLiteral("check"), QStringLiteral("--repair"), fichero});
            if (!p.waitForFinished(120000))
                return -1;
            *salida = QString::fromUtf8(p.readAllStandardOutput());
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };
        auto preparar = [](const QString &fichero, const QStringList &sentencias) {
            Connection c;
            QString error;
            if (!c.open(fichero, ConnectionSettings::defaults(), &error))
                return error;
            runOperation(
                c,
                [&] {
                    for (const QString &s : sentencias)
                        ejecutarSql(c, s);
                },
                &error);
            return error; // closed as it goes: the program opens the file after us
        };

        test::TempCatalogue reparable, roto;
        QVERIFY2(reparable.ok() && roto.ok(), qPrintable(reparable.error() + roto.error()));
        const QStringList contadoresBajos = {
            "INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR) VALUES (7, 0, 0, 'Anónimo')",
            "UPDATE AUTGEN SET N_AUTORES = 1, N_NUMLASTAUT = 3",
            "INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA) VALUES (2, 0, 'Cuentos')",
            "UPDATE TEMGEN SET N_TEMAS = 1, N_NUMLASTTEM = 0"};
        QCOMPARE(preparar(reparable.path(), contadoresBajos), QString());
        // Counts the editing operations keep are reported, never mended.
        QCOMPARE(preparar(roto.path(), contadoresBajos + QStringList{"UPDATE LIBGEN SET N_TITULOS = 1, N_VOLUMENES = 2"}),
                 QString());

        const QString reparados = QStringLiteral("TEMGEN.N_NUMLASTTEM: raised from 0 to 2\n"
                                                 "AUTGEN.N_NUMLASTAUT: raised from 3 to 7\n");
        QString salida;
        QCOMPARE(reparar(reparable.path(), &salida), 0);
        QCOMPARE(salida, reparados + QStringLiteral("catalogue consistent\n"));
        // Kept in the file: a second run has nothing to raise.
        QCOMPARE(reparar(reparable.path(), &salida), 0);
        QCOMPARE(salida, QStringLiteral("catalogue consistent\n"));

        QCOMPARE(reparar(roto.path(), &salida), 1);
        QCOMPARE(salida, reparados + QStringLiteral("LIBGEN.N_TITULOS: rows of TITULOS: expected 0, stored 1\n"
                                                    "LIBGEN.N_VOLUMENES: volumes (ISTITSEC 'No'): expected 0, stored 2\n"
                                                    "2 invariants broken\n"));

        QCOMPARE(reparar(reparable.folder() + QStringLiteral("/NOHAY.GDB"), &salida), 2);
        QCOMPARE(salida, QString());
    }
};

QTEST_GUILESS_MAIN(TestReparacion)
#include "tst_reparacion.moc"
