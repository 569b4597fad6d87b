// Refusals of the core reach the user in the interface language: every reason
// has its English text, a refusal raised in one language reads in the language
// in use when it is shown, and tomeo-cli tells them in its --lang, the engine's
// own words only with --verbose.
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Rechazos.h"
#include "languages/Idioma.h"
#include "maintenance/CopiaSeguridad.h"
#include "titles/AltaTitulo.h"
#include "titles/BorrarTitulo.h"
#include "titles/ModificarTitulo.h"
#include "titles/Parrafos.h"

#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <csignal>
#include <unistd.h>
#include <QRegularExpression>
#include <QtTest>
#include <functional>

using namespace tomeo;

// aplicarTextosIdioma changes which language every later texto() call answers in. The tests switch
// it freely, and cleanup sets it back.
class TestRechazos : public QObject
{
    Q_OBJECT

    static QString cli() { return QString::fromUtf8(TOMEO_BUILD_DIR "/tomeo-cli"); }

private slots:
    // Runs after every test, so a test that fails while English is applied does not leave English
    // in place for the next test.
    void cleanup() { aplicarTextosIdioma(IdiomaCas); }

    // Each reason has an English text of its own, with the same places for its names.
    void cadaMotivoEnIngles()
    {
        aplicarTextosIdioma(IdiomaIng);
        // Matches a place such as %1 or %2 in a reason's text.
        static const QRegularExpression lugar(QStringLiteral("%\\d"));
        // Walks every Motivo from 0 to kNumMotivos - 1, which relies on the enum values running
        // consecutively from 0.
        for (int i = 0; i < kNumMotivos; ++i) {
            const auto m = static_cast<Motivo>(i);
            // fuenteMotivo gives the Castilian source text, and textoMotivo gives the text in the
            // applied language, here English.
            const QString cas = fuenteMotivo(m), ing = textoMotivo(m);
            QVERIFY2(!ing.isEmpty() && ing != cas, qPrintable(QStringLiteral("no English for: ") + cas));
            QStringList a, b;
            for (auto it = lugar.globalMatch(cas); it.hasNext();)
                a << it.next().captured();
            for (auto it = lugar.globalMatch(ing); it.hasNext();)
                b << it.next().captured();
            // The lists are sorted so the English text may use its places in another order, as
            // long as it uses the same ones. For example, "%2 de %1" and "%1 of %2" both give [%1,
            // %2]. A place repeated in one text must be repeated in the other.
            a.sort();
            b.sort();
            QCOMPARE(b, a);
        }
    }

    // Refusals raised by real operations, raised in Castilian and read in each language.
    void rechazosDeOperaciones()
    {
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        Catalogue &cat = db.cat();
        // Borges's books provide a real title number for the paragraph case.
        const QList<int> borges = test::librosDeBorges(cat);
        DatosLibro volumen;
        volumen.titulo = QStringLiteral("Obras");
        volumen.autores = {QStringLiteral("Borges")};
        // Builds a volume holding two titles, Uno and Dos. The number of Uno is then looked up so
        // the contained-title case deletes a title that sits inside a volume.
        const int obras = grabarVolumen(cat, volumen, {{QStringLiteral("Uno"), {}}, {QStringLiteral("Dos"), {}}});
        const int contenido = db.scalar(QStringLiteral("SELECT NUMTIT FROM TITULOS WHERE NOMTIT = 'Uno'")).toInt();
        QVERIFY(obras > 0 && contenido > 0);

        // Each case has a name that a failure reports, an operation that must throw, and the
        // expected Castilian and English texts. An @ in those texts is replaced with the catalogue
        // path before comparing.
        struct Caso
        {
            const char *nombre;
            std::function<void()> operacion;
            const char *cas, *ing;
        };
        const QList<Caso> casos = {
            {"title gone", [&] {
                 CambiosTitulo c;
                 c.titulo = QStringLiteral("Otro");
                 // Title number 9999 is used as one that the test catalogue does not hold.
                 modificarTitulo(cat, 9999, c);
             },
             "El título ya no está en el catálogo.", "The title is no longer in the catalogue."},
            {"contained title", [&] { borrarTitulo(cat, contenido); },
             "Un título contenido en un volumen sólo se borra con su volumen.",
             "A title contained in a volume is only deleted with its volume."},
            {"author not there", [&] {
                 DatosLibro d;
                 d.titulo = QStringLiteral("Rayuela");
                 d.autores = {QStringLiteral("Cortázar")};
                 grabarLibro(cat, d);
             },
             "El autor «Cortázar» no está en el catálogo.", "The author “Cortázar” is not in the catalogue."},
            {"empty paragraph", [&] {
                 DatosParrafo d;
                 d.descripcion = QStringLiteral("x");
                 // The text is only blanks; the expected refusal shows that spaces alone count as
                 // empty.
                 d.texto = QStringLiteral("  ");
                 anadirParrafo(cat, borges.value(0), d);
             },
             "El texto de un párrafo no puede quedar vacío.", "The text of a paragraph cannot be empty."},
            {"no backup", [&] { restaurarEnArchivo(db.path() + QStringLiteral(".nada"), db.path() + QStringLiteral(".nuevo"),
                                                   ConnectionSettings::defaults()); },
             "No hay ningún archivo de copia en @.nada.", "There is no backup file at @.nada."},
        };
        for (const Caso &c : casos) {
            // A dump of the catalogue taken before the operation; the refusal must leave it
            // unchanged.
            const QStringList antes = test::volcadoCatalogo(db.c());
            // The refusal is raised in Castilian, so the English check below shows that the text
            // is built when it is read, not when it is thrown.
            aplicarTextosIdioma(IdiomaCas);
            std::function<QString()> texto;
            try {
                c.operacion();
                // Reached only if the operation threw nothing; the test then fails under the
                // case's name.
                QFAIL(c.nombre);
            } catch (const OperacionRechazada &r) {
                // Each exception is captured by value, so its text can be asked for again after
                // the language changes. Exceptions of any other type are not caught here and end
                // the test.
                texto = [r] { return r.texto(); };
            } catch (const ErrorCopia &e) {
                texto = [e] { return e.texto(); };
            }
            QCOMPARE(texto(), QString::fromUtf8(c.cas).replace(QLatin1Char('@'), db.path()));
            aplicarTextosIdioma(IdiomaIng);
            QCOMPARE(texto(), QString::fromUtf8(c.ing).replace(QLatin1Char('@'), db.path()));
            // Nothing of a refused operation may stay in the catalogue.
            QCOMPARE(test::volcadoCatalogo(db.c()), antes);
        }
    }

    // tomeo-cli: the refusal in its language; the engine's words only with --verbose.
    void lineaDeConsola_data()
    {
        // args holds the command line, linea the expected start of standard error, and motor
        // whether the engine's own text must follow it.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("linea");
        QTest::addColumn<bool>("motor");
        // A path that cannot exist, used by the check rows.
        const QString nada = QStringLiteral("/nonexistent/TOMEO.GDB");
        // The @ is replaced by a real temporary catalogue, which the refused restore must leave as
        // it was. The two restore rows put --lang after and before the command, so both orders are
        // tried.
        QTest::newRow("restore es") << QStringList{"restore", "/nonexistent/copia.gdk", "@", "--lang", "es"}
                                    << QString::fromUtf8("tomeo-cli: no se ha restaurado la copia; @ queda como estaba: "
                                                         "No hay ningún archivo de copia en /nonexistent/copia.gdk.")
                                    << false;
        QTest::newRow("restore en") << QStringList{"--lang", "en", "restore", "/nonexistent/copia.gdk", "@"}
                                    << QString("tomeo-cli: restore failed, @ left as it was: "
                                               "There is no backup file at /nonexistent/copia.gdk.")
                                    << false;
        QTest::newRow("check es") << QStringList{"check", nada, "--lang", "es"}
                                  << QString::fromUtf8("tomeo-cli: %1: No se encuentra el archivo del catálogo.").arg(nada)
                                  << false;
        QTest::newRow("check en verbose") << QStringList{"check", nada, "--lang", "en", "--verbose"}
                                          << QString("tomeo-cli: %1: The catalogue file cannot be found.").arg(nada)
                                          << true;
    }
    void lineaDeConsola()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, linea);
        QFETCH(bool, motor);
        test::TempCatalogue destino;
        QVERIFY2(destino.ok(), qPrintable(destino.error()));
        // replaceInStrings changes @ in every argument. A destination catalogue is made for every
        // row, even for the check rows, which never name it.
        args.replaceInStrings(QStringLiteral("@"), destino.path());
        linea.replace(QLatin1Char('@'), destino.path());
        QProcess p;
        p.start(cli(), args);
        // Waits up to 60 seconds; a refused command must then exit with a non-zero code.
        QVERIFY(p.waitForFinished(60000));
        QVERIFY(p.exitCode() != 0);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.startsWith(linea), qPrintable(err));
        // The engine's text names the file it could not open.
        const bool conMotor = err.count(QStringLiteral("nonexistent")) > (linea.count(QStringLiteral("nonexistent")));
        QCOMPARE(conMotor, motor);
    }

    // Ctrl-C in an import: the engine stops the operation; tomeo-cli says it was
    // interrupted (not a server out of reach, not the engine's SQL), exit 1,
    // and nothing of the import stays.
    void importacionInterrumpida()
    {
        test::TempCatalogue f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        QTemporaryDir dir;
        QFile csv(dir.filePath("libros.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("title,authors,notes\r\n");
        // The import gets 60000 rows, each with 100 characters of notes, so it is still writing
        // when the signal arrives. i % 997 gives 997 author names shared among the rows, and each
        // line ends in CRLF.
        for (int i = 0; i < 60000; ++i)
            csv.write(QStringLiteral("Libro %1,Autor %2,%3\r\n").arg(i).arg(i % 997).arg(QString(100, 'n')).toUtf8());
        csv.close();
        QProcess p;
        p.start(cli(), {QStringLiteral("import"), f.path(), csv.fileName(), QStringLiteral("--lang"), QStringLiteral("en")});
        QVERIFY(p.waitForStarted());
        // Once it has the catalogue open (the engine then answers Ctrl-C).
        const QByteArray catalogo = QFileInfo(f.path()).canonicalFilePath().toUtf8();
        // True once the process holds a descriptor on the catalogue file. Each entry of
        // /proc/<pid>/fd is a link, and its target is compared with the canonical path of the
        // catalogue.
        auto abierto = [&] {
            const QDir fds(QStringLiteral("/proc/%1/fd").arg(p.processId()));
            for (const QString &e : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
                char destino[4096];
                // readlink adds no terminating zero, so only the first n bytes of destino are
                // compared.
                const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(e)).constData(), destino, sizeof destino);
                if (n > 0 && QByteArray(destino, int(n)) == catalogo)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(abierto(), 60000);
        // Once the preview is out, the books are being written.
        QByteArray salida;
        // Output is added up across polls, because each readAllStandardOutput call returns only
        // what arrived since the previous call.
        QTRY_VERIFY_WITH_TIMEOUT((salida += p.readAllStandardOutput()).contains("Books to be imported"), 120000);
        // Waits another 1.5 seconds so the books are being written when the signal is sent.
        QTest::qWait(1500);
        QVERIFY(p.state() == QProcess::Running);
        ::kill(pid_t(p.processId()), SIGINT);
        QVERIFY(p.waitForFinished(120000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        // A normal exit with code 1 means tomeo-cli handled the signal, instead of being ended by
        // it.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        // The message must say the import was interrupted, and must not show a server error or the
        // engine's INSERT statement.
        QVERIFY2(err.contains("interrupted") && !err.contains("server") && !err.contains("INSERT"), qPrintable(err));
        Connection c;
        QString error;
        // The catalogue is reopened on a fresh connection after the process has ended. Zero titles
        // shows that the import left nothing behind.
        QVERIFY(c.open(f.path(), ConnectionSettings::defaults(), &error));
        QSqlQuery q(c.db());
        QVERIFY(q.exec("SELECT COUNT(*) FROM TITULOS") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }
};

QTEST_MAIN(TestRechazos)
#include "tst_rechazos.moc"
