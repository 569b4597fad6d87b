// The engine's failures as a user meets them: each told in plain words with
// what to do, read-only catalogues opened for reading, and a full disk that
// fails an operation without losing anything.
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Fallos.h"
#include "languages/Idioma.h"
#include "statistics/Auditoria.h"
#include "tests/TestSupport.h"
#include "titles/AltaTitulo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace tomeo;

// Registers Fallo with Qt's meta-type system, so that QTest::addColumn<Fallo> and QFETCH can carry
// it as a data column in clasificacion_data.
Q_DECLARE_METATYPE(tomeo::Fallo)

namespace {

// Returns the SHA-256 of the whole file, or an empty array when the file cannot be opened. The
// read-only tests compare two of these digests to show that not one byte on disk changed.
QByteArray huella(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

// What opening `path` as the program does says, classified.
Fallo falloAlAbrir(const QString &path, QString *texto)
{
    // Opens the file through Catalogue::abrir with default settings, the same way the program
    // does. A successful open returns Otro, which no case in fallosReales expects, so an open that
    // should have failed fails the comparison. A failed open's text goes into texto and is
    // classified through DatabaseError, so texto must not be null.
    Catalogue cat;
    if (cat.abrir(path, ConnectionSettings::defaults(), texto))
        return Fallo::Otro;
    return DatabaseError(*texto).fallo();
}

// Each scenario expects an empty string from this after a refused or failed write.
QString auditoria(Connection &c) { return test::textoAuditoria(c); }

// The author is registered before the book that lists it, and the book takes the author's name as
// its title. Any DatabaseError from altaAutor or grabarLibro is not caught here; soloLectura
// relies on that to see the refusal.
int grabarAutorYLibro(Catalogue &cat, const QString &nombre, const QString &notas = {})
{
    DatosAutor a;
    a.nombre = nombre;
    altaAutor(cat, a);
    DatosLibro d;
    d.titulo = nombre;
    d.autores = {nombre};
    d.notas = notas;
    return grabarLibro(cat, d);
}

} // namespace

// A Qt Test case run by QTEST_GUILESS_MAIN. Each private slot is one test, and a slot with a _data
// twin runs once for each row that twin adds.
class TestFallos : public QObject
{
    Q_OBJECT

private slots:
    // The engine's texts users meet (as the engine words them through Qt's
    // driver), each to its kind; every kind has its own explanation in both languages.
    void clasificacion_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<Fallo>("fallo");
        // Adds one named row. The texts go through fromUtf8, so they are written here exactly as
        // the driver hands them over.
        auto fila = [](const char *nombre, const char *texto, Fallo f) { QTest::newRow(nombre) << QString::fromUtf8(texto) << f; };
        fila("missing", "I/O error during \"open\" operation for file \"/x/a.fdb\" - Error while trying to open file - No such file or directory Error opening database", Fallo::NoExiste);
        fila("not a database", "file /x/a.fdb is not a valid database Error opening database", Fallo::NoEsCatalogo);
        // A path ending in a slash reaches the engine as a directory. That counts as not a
        // catalogue, not as missing.
        fila("directory", "I/O error during \"read\" operation for file \"/x/\" - Error while trying to read from file - Is a directory Error opening database", Fallo::NoEsCatalogo);
        // An unknown table met while preparing a statement also means not a catalogue. This is how
        // the database of another program in fallosReales fails.
        fila("no tables", "Dynamic SQL Error - SQL error code = -204 - Table unknown - LIBGEN - At line 1, column 15 Could not prepare statement", Fallo::NoEsCatalogo);
        fila("newer engine", "unsupported on-disk structure for file /x/a.fdb; found 13.0, support 12.0 Error opening database", Fallo::NoEsCatalogo);
        fila("truncated", "I/O error during \"read\" operation for file \"/x/a.fdb\" - File size is less than expected Error opening database", Fallo::Danado);
        fila("corrupt", "database file appears corrupt (/x/a.fdb) - wrong page type - page 12 is of wrong type (expected data, found index B-tree)", Fallo::Danado);
        fila("checksum", "database file appears corrupt (/x/a.fdb) - checksum error on database page 7", Fallo::Danado);
        fila("permission", "I/O error during \"open\" operation for file \"/x/a.fdb\" - Error while trying to open file - Permission denied Error opening database", Fallo::SinPermiso);
        // This row and the next are the two read-only forms that soloLectura_data runs: a file
        // without write permission and a database marked read-only. Both must give SoloLectura.
        fila("read-only file", "no permission for read-write access to database /x/a.fdb Error opening database", Fallo::SoloLectura);
        fila("read-only database", "attempted update on read-only database Unable to execute query", Fallo::SoloLectura);
        fila("in use", "I/O error during \"lock\" operation for file \"/x/a.fdb\" - Database already opened with engine instance, incompatible with current Error opening database", Fallo::EnUso);
        fila("server down", "Unable to complete network request to host \"127.0.0.1\". - Failed to establish a connection. - Connection refused Error opening database", Fallo::ServidorInalcanzable);
        fila("connection lost", "Error reading data from the connection. Unable to execute query", Fallo::ServidorInalcanzable);
        fila("password", "Your user name and password are not defined. Ask your database administrator to set up a Firebird login. Error opening database", Fallo::ClaveIncorrecta);
        fila("update conflict", "deadlock - update conflicts with concurrent update - concurrent transaction number is 42 Unable to execute query", Fallo::Conflicto);
        fila("lock conflict", "lock conflict on no wait transaction - deadlock Unable to execute query", Fallo::Conflicto);
        // The classifier must also map this message about a saved row that is no longer in the
        // catalogue to Conflicto.
        fila("row changed by another client", "T_LIBGEN: the row being saved is no longer in the catalogue", Fallo::Conflicto);
        fila("disk full", "I/O error during \"write\" operation for file \"/x/a.fdb\" - Error while trying to write to file - No space left on device Unable to commit transaction", Fallo::DiscoLleno);
        // File too large is what a write meets under the file-size limit that discoLleno sets when
        // it cannot mount. It must read as DiscoLleno, like a full device.
        fila("file limit", "I/O error during \"write\" operation for file \"/x/a.fdb\" - Error while trying to write to file - File too large Unable to execute query", Fallo::DiscoLleno);
        // Any text the classifier does not recognise falls to Otro.
        fila("other", "arithmetic exception, numeric overflow, or string truncation", Fallo::Otro);
    }
    void clasificacion()
    {
        QFETCH(QString, texto);
        QFETCH(Fallo, fallo);
        // The free function and the kind DatabaseError carries must agree, because falloAlAbrir
        // and the catch blocks read the kind only through DatabaseError::fallo.
        QCOMPARE(clasificarFallo(texto), fallo);
        QCOMPARE(DatabaseError(texto).fallo(), fallo);
    }

    void explicacionesEnAmbasLenguas()
    {
        // The kinds to check are listed by hand, so a new kind is only checked once it is added
        // here.
        const QList<Fallo> todos{Fallo::Otro, Fallo::NoExiste, Fallo::NoEsCatalogo, Fallo::Danado, Fallo::SinPermiso, Fallo::SoloLectura,
                                 Fallo::EnUso, Fallo::ServidorInalcanzable, Fallo::ClaveIncorrecta, Fallo::Conflicto, Fallo::DiscoLleno};
        // The texts are gathered into sets, so two kinds sharing a text would shrink a set below
        // the list's size.
        QSet<QString> cas, ing;
        for (Fallo f : todos)
            cas.insert(explicarFallo(f));
        // Switches to IdiomaIng and then back to IdiomaCas, so the tests that run after this one
        // get IdiomaCas texts.
        aplicarTextosIdioma(IdiomaIng);
        for (Fallo f : todos)
            ing.insert(explicarFallo(f));
        aplicarTextosIdioma(IdiomaCas);
        QCOMPARE(cas.size(), todos.size());
        QCOMPARE(ing.size(), todos.size());
        QVERIFY(!cas.intersects(ing)); // every text has its English
        for (const QString &t : std::as_const(ing)) // no engine words reach the user
            QVERIFY2(!t.contains(QLatin1String("SQL")) && !t.contains(QLatin1String("database")), qPrintable(t));
    }

    // The failures this machine can make for real, met as the program opens a catalogue.
    void fallosReales()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString texto;

        // A missing file inside an existing directory gives NoExiste.
        QCOMPARE(falloAlAbrir(dir.filePath(QStringLiteral("nada.fdb")), &texto), Fallo::NoExiste);
        // The directory itself, named with a trailing slash, gives NoEsCatalogo and not NoExiste.
        QCOMPARE(falloAlAbrir(dir.path() + QLatin1Char('/'), &texto), Fallo::NoEsCatalogo);

        QFile basura(dir.filePath(QStringLiteral("basura.fdb")));
        QVERIFY(basura.open(QIODevice::WriteOnly));
        // Two MiB of the byte 'x' with no database structure must count as not a catalogue rather
        // than damaged.
        basura.write(QByteArray(2 * 1024 * 1024, 'x'));
        basura.close();
        QCOMPARE(falloAlAbrir(basura.fileName(), &texto), Fallo::NoEsCatalogo);

        // A valid catalogue. It is the source of the truncated copy and later the file held open
        // by the other process.
        test::TempCatalogue bueno;
        QVERIFY2(bueno.ok(), qPrintable(bueno.error()));
        {
            // The inner scope closes both files when it ends, so the truncated copy is complete on
            // disk before it is opened.
            QFile entero(bueno.path());
            QVERIFY(entero.open(QIODevice::ReadOnly));
            QFile cortado(dir.filePath(QStringLiteral("cortado.fdb")));
            QVERIFY(cortado.open(QIODevice::WriteOnly));
            cortado.write(entero.read(100000)); // a copy that stopped early
        }
        // Only the first 100000 bytes of a good catalogue are present, and that must be classified
        // as Danado.
        QCOMPARE(falloAlAbrir(dir.filePath(QStringLiteral("cortado.fdb")), &texto), Fallo::Danado);

        // A Firebird database of some other program.
        {
            const QString ajena = dir.filePath(QStringLiteral("ajena.fdb"));
            // Made with the program's own file creator, then AUXGEN is dropped. The result is a
            // working Firebird database that the open must still reject as not a catalogue.
            QVERIFY(createCatalogueFile(ajena, test::defaultUser(), test::defaultPassword(), &texto));
            // The connection goes out of scope before the same file is opened again below.
            Connection c;
            QVERIFY(c.open(ajena, ConnectionSettings::defaults(), &texto));
            QSqlQuery q(c.db());
            QVERIFY(q.exec(QStringLiteral("DROP TABLE AUXGEN")));
        }
        QCOMPARE(falloAlAbrir(dir.filePath(QStringLiteral("ajena.fdb")), &texto), Fallo::NoEsCatalogo);

        // Held by another copy of the program (another process of the embedded engine).
        QProcess otro;
        // tomeo-azar from the build directory holds the good catalogue open. Its first output is
        // taken as the sign that it has the file, with a 30-second limit.
        otro.start(QString::fromUtf8(TOMEO_BUILD_DIR "/tomeo-azar"), {bueno.path(), QStringLiteral("1")});
        QVERIFY(otro.waitForReadyRead(30000));
        QCOMPARE(falloAlAbrir(bueno.path(), &texto), Fallo::EnUso);
        // The process is killed, then waited for, so it does not outlive the test.
        otro.kill();
        otro.waitForFinished();
    }

    // A file the user may only read, and a database marked read-only: both open
    // for reading, every write is refused in plain words, and nothing changes.
    void soloLectura_data()
    {
        // True makes the file unwritable through its permissions; false marks the database
        // read-only through marcarSoloLectura.
        QTest::addColumn<bool>("deArchivo");
        QTest::newRow("file") << true;
        QTest::newRow("database") << false;
    }
    void soloLectura()
    {
        QFETCH(bool, deArchivo);
        test::TempCatalogue f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        {
            // The first session saves Antes while the file is still writable. It ends with its
            // scope, before the file is made read-only.
            Catalogue cat;
            QString error;
            QVERIFY2(cat.abrir(f.path(), ConnectionSettings::defaults(), &error), qPrintable(error));
            cat.crearModulos();
            QVERIFY(!cat.conexion().soloLectura());
            grabarAutorYLibro(cat, QStringLiteral("Antes"));
        }
        QString error;
        // Only the three read bits are set, which clears every write bit.
        if (deArchivo)
            QVERIFY(QFile::setPermissions(f.path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        else
            QVERIFY2(marcarSoloLectura(f.path(), test::defaultUser(), test::defaultPassword(), true, &error), qPrintable(error));
        // The digest is taken after the file is made read-only, so in the database case it already
        // includes the mark.
        const QByteArray antes = huella(f.path());

        {
            Catalogue cat;
            QVERIFY2(cat.abrir(f.path(), ConnectionSettings::defaults(), &error), qPrintable(error));
            cat.crearModulos();
            Connection &c = cat.conexion();
            // The same abrir call succeeds and reports soloLectura instead of failing, and
            // catalogue() still gives the path passed in.
            QVERIFY(c.soloLectura());
            QCOMPARE(c.catalogue(), f.path());
            const QStringList filas = test::volcadoCatalogo(c);
            QVERIFY(filas.join(QLatin1Char('\n')).contains(QLatin1String("Antes")));
            // The write must throw. Reaching QFAIL means it went through, and the exception must
            // carry SoloLectura so the user is shown the read-only explanation.
            try {
                grabarAutorYLibro(cat, QStringLiteral("Después"));
                QFAIL("a write went through on a read-only catalogue");
            } catch (const DatabaseError &e) {
                QCOMPARE(e.fallo(), Fallo::SoloLectura);
            }
            // The same dump as before the attempt and an empty audit show that the refused write
            // left nothing behind.
            QCOMPARE(test::volcadoCatalogo(c), filas);
            QCOMPARE(auditoria(c), QString());
        }
        if (deArchivo)
            QCOMPARE(huella(f.path()), antes);

        // The checker reads it as it is.
        QProcess cli;
        // tomeo-cli check must exit 0 and print "catalogue consistent", within 60 seconds. On a
        // nonzero exit the failure message shows its stderr.
        cli.start(QString::fromUtf8(TOMEO_BUILD_DIR "/tomeo-cli"), {QStringLiteral("check"), f.path()});
        QVERIFY(cli.waitForFinished(60000));
        QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
        QVERIFY(cli.readAllStandardOutput().contains("catalogue consistent"));
        if (deArchivo)
            QCOMPARE(huella(f.path()), antes);
    }

    // A catalogue on a file system that fills up: the operation that meets the
    // full disk fails as a whole and says so; once there is room again the
    // catalogue is whole, consistent, and takes the same operation.
    void discoLleno()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        test::TempCatalogue origen;
        QVERIFY2(origen.ok(), qPrintable(origen.error()));

        // A small file system of its own where the machine allows (root in a
        // container that may mount); otherwise a limit on the size of the files
        // this process writes, which the engine meets the same way.
        const QString punto = dir.filePath(QStringLiteral("fs"));
        // The mount point is created first. The 24 MiB tmpfs mount is tried only when
        // TOMEO_PRUEBA_SIN_MONTAR is unset, and montado is true only when the mount call returns
        // 0.
        QDir().mkpath(punto);
        // TOMEO_PRUEBA_SIN_MONTAR tries the other way on a machine that could mount.
        const bool montado = !qEnvironmentVariableIsSet("TOMEO_PRUEBA_SIN_MONTAR") && ::mount("tmpfs", punto.toLocal8Bit().constData(), "tmpfs", 0, "size=24m") == 0;
        // Detaches the mount however the test leaves, including an early return from a failed
        // check. MNT_DETACH lets the unmount go ahead even while something still holds the file
        // system.
        auto desmontar = qScopeGuard([&] {
            if (montado)
                ::umount2(punto.toLocal8Bit().constData(), MNT_DETACH);
        });
        // The catalogue is copied inside the mount point so that its growth meets the small file
        // system.
        const QString path = QDir(punto).filePath(QStringLiteral("TOMEO.GDB"));
        QVERIFY(QFile::copy(origen.path(), path));
        const QString relleno = QDir(punto).filePath(QStringLiteral("relleno"));
        // The copy's size is the file-size limit when there is no mount, so the first write that
        // makes the file any larger fails.
        const qint64 tamano = QFileInfo(path).size();

        // The previous limit is saved and restored by the guard on every exit path.
        struct rlimit limiteAntes {};
        ::getrlimit(RLIMIT_FSIZE, &limiteAntes);
        auto sinLimite = qScopeGuard([&] { ::setrlimit(RLIMIT_FSIZE, &limiteAntes); });
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process.
        // Ignoring it turns the overflow into a failed write with File too large, which the
        // classifier maps to DiscoLleno. The previous handler is restored on exit.
        const auto senalAntes = std::signal(SIGXFSZ, SIG_IGN);
        auto senal = qScopeGuard([&] { std::signal(SIGXFSZ, senalAntes); });

        QStringList grabados;
        QString fallido;
        {
            Catalogue cat;
            QString error;
            QVERIFY2(cat.abrir(path, ConnectionSettings::defaults(), &error), qPrintable(error));
            cat.crearModulos();
            // Writes 64 KiB blocks of zeros until a write comes up short or a flush fails, leaving
            // the tmpfs with no free space.
            if (montado) {
                // Not a byte free.
                QFile r(relleno);
                QVERIFY(r.open(QIODevice::WriteOnly));
                const QByteArray bloque(64 * 1024, '\0');
                while (r.write(bloque) == bloque.size() && r.flush())
                    ;
            } else {
                // Only the soft limit is lowered; the hard limit keeps its old value.
                const struct rlimit l {rlim_t(tamano), limiteAntes.rlim_max};
                QVERIFY(::setrlimit(RLIMIT_FSIZE, &l) == 0);
            }
            // Volumes of many titles with full notes, until the file must grow and cannot.
            Fallo fallo = Fallo::Otro;
            // At most 500 volumes, stopping at the first failure. fallo stays Otro only while
            // every save succeeds.
            for (int i = 0; i < 500 && fallo == Fallo::Otro; ++i) {
                const QString nombre = QStringLiteral("Volumen %1").arg(i);
                DatosLibro v;
                v.titulo = nombre;
                v.autores = {QStringLiteral("Autor")};
                QList<TituloContenido> contenidos;
                for (int j = 0; j < 40; ++j)
                    contenidos.append({QStringLiteral("%1 - %2").arg(nombre).arg(j), QString(255, QChar(u'a' + j % 26))});
                try {
                    if (i == 0) {
                        DatosAutor a;
                        a.nombre = QStringLiteral("Autor");
                        // The shared author is registered once, inside the try, so a failure there
                        // is caught and recorded like any other.
                        altaAutor(cat, a);
                    }
                    grabarVolumen(cat, v, contenidos);
                    grabados << nombre;
                } catch (const DatabaseError &e) {
                    fallo = e.fallo();
                    fallido = nombre;
                    // Logs how many volumes were saved before the engine's message.
                    qInfo("after %d volumes: %s", int(grabados.size()), qPrintable(e.message().simplified()));
                }
            }
            // The failure must be DiscoLleno, and at least one volume must have been saved, so the
            // error came from growth after saving had already worked.
            QCOMPARE(fallo, Fallo::DiscoLleno);
            QVERIFY(!grabados.isEmpty());
        }
        // Room again.
        ::setrlimit(RLIMIT_FSIZE, &limiteAntes);
        // Once the limit is restored, deleting the filler frees the space. Without a mount the
        // filler was never created, and remove just returns false.
        QFile::remove(relleno);

        // The engine's own validation must report nothing after the failed write.
        QCOMPARE(test::validacionMotor(path), QString());
        Catalogue cat;
        QString error;
        QVERIFY2(cat.abrir(path, ConnectionSettings::defaults(), &error), qPrintable(error));
        cat.crearModulos();
        Connection &c = cat.conexion();
        // Every volume that was saved is there whole, and nothing of the one that failed.
        auto contar = [&c](const QString &sql, const QString &valor) {
            // Runs a one-parameter count inside a ReadScope. It returns -1 when no row comes back,
            // so a missing result cannot pass for a count.
            ReadScope rs(c);
            QSqlQuery q = ejecutarSql(c, sql, {valor});
            return q.next() ? q.value(0).toInt() : -1;
        };
        const QString porContenedor = QStringLiteral("SELECT COUNT(*) FROM TITULOS WHERE NOMCONTE = ?");
        // Each saved volume still has exactly its 40 titles. The failed one has no titles under
        // its name and no title of its own.
        for (const QString &g : std::as_const(grabados))
            QCOMPARE(contar(porContenedor, g), 40);
        QCOMPARE(contar(porContenedor, fallido), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM TITULOS WHERE NOMTIT = ?"), fallido), 0);
        QCOMPARE(auditoria(c), QString());
        // And the same operation goes through now.
        DatosLibro v;
        v.titulo = fallido;
        v.autores = {QStringLiteral("Autor")};
        // The operation that failed is retried with two titles without notes, and must now succeed
        // and leave the audit empty.
        grabarVolumen(cat, v, {{QStringLiteral("Uno"), {}}, {QStringLiteral("Dos"), {}}});
        QCOMPARE(auditoria(c), QString());
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestFallos)
#include "tst_fallos.moc"
