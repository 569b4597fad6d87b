#include "tests/TestServidor.h"
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"
#include "maintenance/CopiaSeguridad.h"
#include "titles/AltaTitulo.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;

// A catalogue shared on a Firebird server: the test runs a server of its own on
// 127.0.0.1 (skipped when the server is not installed), two clients write to
// one catalogue at once, and backups and restores go through the server.
class TestServidor : public QObject
{
    Q_OBJECT

    test::ServidorPrueba m_servidor;

    static QString programa(const char *nombre) { return QString::fromUtf8(TOMEO_BUILD_DIR "/") + QString::fromLatin1(nombre); }

    // A new catalogue on the server with the two authors the clients use.
    void crearCatalogo(const QString &ruta, int libros = 0)
    {
        QString error;
        QVERIFY2(createCatalogueFile(ruta, test::defaultUser(), test::defaultPassword(), &error), qPrintable(error));
        Catalogue cat;
        QVERIFY2(cat.abrir(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
        cat.crearModulos();
        for (const QString &n : {QStringLiteral("Borges"), QStringLiteral("Cortázar")}) {
            DatosAutor a;
            a.nombre = n;
            QVERIFY(altaAutor(cat, a).grabado());
        }
        for (int i = 0; i < libros; ++i) {
            DatosLibro d;
            d.titulo = QStringLiteral("Libro %1").arg(i);
            d.autores = {QStringLiteral("Borges")};
            grabarLibro(cat, d);
        }
    }

    static QMap<int, QString> titulos(Connection &c)
    {
        QMap<int, QString> r;
        ReadScope rs(c);
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NUMTIT, NOMTIT FROM TITULOS"));
        while (q.next())
            r.insert(q.value(0).toInt(), q.value(1).toString());
        return r;
    }

private slots:
    void initTestCase()
    {
        if (test::ServidorPrueba::binario().isEmpty())
            QSKIP("the Firebird server (firebird3.0-server) is not installed");
        QString error;
        QVERIFY2(m_servidor.arrancar(&error), qPrintable(error));
    }

    void cleanupTestCase() { m_servidor.parar(); }

    // The names a catalogue may be given: a file here, or a file on a server
    // with or without its port.
    void nombresDeCatalogo_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<bool>("remoto");
        QTest::newRow("server") << "biblioteca:/datos/TOMEO.GDB" << true;
        QTest::newRow("server and port") << "127.0.0.1/3051:/datos/TOMEO.GDB" << true;
        QTest::newRow("server and port, Windows path") << "casa/3050:C:\\Datos\\TOMEO.GDB" << true;
        QTest::newRow("local file") << "/home/ana/TOMEO.GDB" << false;
        QTest::newRow("local file with a colon") << "/home/ana/a:b/TOMEO.GDB" << false;
        QTest::newRow("relative folder with a colon") << "datos/a:b.GDB" << false;
        QTest::newRow("Windows drive") << "C:\\Datos\\TOMEO.GDB" << false;
    }
    void nombresDeCatalogo()
    {
        QFETCH(QString, ruta);
        QFETCH(bool, remoto);
        QCOMPARE(esCatalogoRemoto(ruta), remoto);
    }

    // The retry around a write operation: a conflict runs the whole operation
    // again and is counted; after the last try the user reads the plain notice;
    // other failures, and conflicts inside a larger operation, are not retried.
    void reintentos()
    {
        test::CatalogoPrueba cp(false);
        QVERIFY2(cp.ok(), qPrintable(cp.error()));
        Connection &c = cp.c();
        const QString conflicto = QStringLiteral("deadlock - update conflicts with concurrent update - concurrent transaction number is 7");

        int veces = 0;
        qint64 antes = conflictosReintentados();
        QCOMPARE(reintentarSiConflicto(c, [&] {
                     if (++veces < 3)
                         throw DatabaseError(conflicto);
                     return 42;
                 }),
                 42);
        QCOMPARE(veces, 3);
        QCOMPARE(conflictosReintentados() - antes, qint64(2));

        veces = 0;
        antes = conflictosReintentados();
        try {
            reintentarSiConflicto(c, [&] {
                ++veces;
                throw DatabaseError(conflicto);
            });
            QFAIL("the conflict must reach the caller in the end");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.fallo(), Fallo::Conflicto);
            QCOMPARE(explicarFallo(e.fallo()), QStringLiteral("Otro usuario está modificando el catálogo; inténtelo de nuevo."));
        }
        QCOMPARE(veces, kIntentosConflicto);
        QCOMPARE(conflictosReintentados() - antes, qint64(kIntentosConflicto - 1));

        veces = 0;
        QVERIFY_THROWS_EXCEPTION(DatabaseError, reintentarSiConflicto(c, [&] {
                                     ++veces;
                                     throw DatabaseError(QStringLiteral("Column unknown"));
                                 }));
        QCOMPARE(veces, 1);

        veces = 0;
        {
            Operation op(c);
            QVERIFY_THROWS_EXCEPTION(DatabaseError, reintentarSiConflicto(c, [&] {
                                         ++veces;
                                         throw DatabaseError(conflicto);
                                     }));
        }
        QCOMPARE(veces, 1);
    }

    // A catalogue on the server is made, opened and checked by the program and
    // by tomeo-cli through "127.0.0.1/PORT:path".
    void abrirEnServidor()
    {
        const QString ruta = m_servidor.ruta(QStringLiteral("abrir.fdb"));
        crearCatalogo(ruta, 3);
        if (QTest::currentTestFailed())
            return;
        Connection c;
        QString error;
        QVERIFY2(c.open(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
        QVERIFY(!c.soloLectura());
        {
            ReadScope rs(c);
            QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT MON$REMOTE_PROTOCOL FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"));
            QVERIFY(q.next());
            QVERIFY2(q.value(0).toString().startsWith(QLatin1String("TCP")), "the catalogue is opened through the server");
        }
        QCOMPARE(titulos(c).size(), 3);
        QCOMPARE(test::textoAuditoria(c), QString());
        c.close();

        QProcess cli;
        cli.start(programa("tomeo-cli"), {QStringLiteral("check"), ruta});
        QVERIFY(cli.waitForFinished(60000));
        QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
        QVERIFY(cli.readAllStandardOutput().contains("catalogue consistent"));
    }

    // Two clients enter, change and delete books at once on one catalogue for a
    // while. Every operation each reports as done is in the catalogue, nothing
    // else is, the counters agree with the rows, and the conflicts between them
    // were retried (and counted) instead of reaching the user.
    void dosClientes()
    {
        const QString ruta = m_servidor.ruta(QStringLiteral("compartido.fdb"));
        crearCatalogo(ruta);
        if (QTest::currentTestFailed())
            return;
        const int segundos = 10;
        QProcess clientes[2];
        for (int i = 0; i < 2; ++i) {
            clientes[i].setProcessChannelMode(QProcess::SeparateChannels);
            clientes[i].start(programa("tomeo-cliente"), {ruta, QString::number(i + 1), QString::number(segundos)});
        }
        QMap<int, QString> esperados;
        qint64 conflictos = 0;
        int operaciones = 0, abandonadas = 0;
        for (QProcess &p : clientes) {
            QVERIFY(p.waitForFinished((segundos + 40) * 1000));
            const QString err = QString::fromUtf8(p.readAllStandardError());
            QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(err));
            const QStringList lineas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QVERIFY(!lineas.isEmpty() && lineas.first() == QLatin1String("abierto"));
            QVERIFY2(lineas.last().startsWith(QLatin1String("conflictos ")), qPrintable(lineas.last()));
            conflictos += lineas.last().mid(11).toLongLong();
            // This client's books as they stand at its end (a number freed by
            // one client may be taken again by the other, so each is replayed alone).
            QMap<int, QString> suyos;
            int propias = 0;
            for (const QString &l : lineas) {
                const QString verbo = l.section(QLatin1Char(' '), 0, 0);
                const int num = l.section(QLatin1Char(' '), 1, 1).toInt();
                const QString titulo = l.section(QLatin1Char(' '), 2);
                if (verbo == QLatin1String("alta")) {
                    QVERIFY2(!suyos.contains(num), qPrintable(QStringLiteral("number %1 given twice").arg(num)));
                    suyos.insert(num, titulo);
                } else if (verbo == QLatin1String("modif")) {
                    QVERIFY(suyos.contains(num));
                    suyos[num] = titulo;
                } else if (verbo == QLatin1String("borrado")) {
                    QVERIFY(suyos.remove(num) == 1);
                } else if (verbo == QLatin1String("fallo")) {
                    // Given up after the last retry and told: allowed, but only for a conflict.
                    QVERIFY2(clasificarFallo(l) == Fallo::Conflicto, qPrintable(l));
                    if (abandonadas == 0)
                        qInfo("first given up: %s", qPrintable(l.left(300)));
                    ++abandonadas;
                    continue;
                } else {
                    continue;
                }
                ++propias;
            }
            // On a loaded machine a client may get little done; it must get something.
            QVERIFY2(propias > 0, qPrintable(QStringLiteral("each client got some work done (%1, %2 given up)").arg(propias).arg(abandonadas)));
            for (auto it = suyos.cbegin(); it != suyos.cend(); ++it) {
                QVERIFY2(!esperados.contains(it.key()), qPrintable(QStringLiteral("number %1 held by two books").arg(it.key())));
                esperados.insert(it.key(), it.value());
            }
            operaciones += propias;
        }
        Connection c;
        QString error;
        QVERIFY2(c.open(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
        QCOMPARE(titulos(c), esperados);
        QCOMPARE(test::textoAuditoria(c), QString());
        qInfo("two clients: %d operations done, %lld conflicts retried, %d given up after %d tries", operaciones,
              conflictos, abandonadas, kIntentosReclamo);
        QVERIFY2(conflictos > 0, "two clients writing the same summary rows must have met");
    }

    // Backups and restores of a catalogue on the server go through the server's
    // services; a restore over a catalogue someone has open is refused and
    // leaves it as it was.
    void copiaYRestauracion()
    {
        const QString ruta = m_servidor.ruta(QStringLiteral("copias.fdb"));
        crearCatalogo(ruta, 4);
        if (QTest::currentTestFailed())
            return;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copia = hacerCopia(ruta, dir.path(), ConnectionSettings::defaults(), QDate(2026, 3, 7));
        QCOMPARE(QFileInfo(copia).fileName(), QStringLiteral("TomeoBackup07032026.gdk"));
        QVERIFY(QFileInfo(copia).size() > 0);
        QVERIFY(!QFileInfo::exists(copia + QStringLiteral(".part")));

        // More books after the backup: the restore must bring the four back.
        {
            Catalogue cat;
            QString error;
            QVERIFY2(cat.abrir(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
            cat.crearModulos();
            DatosLibro d;
            d.titulo = QStringLiteral("Posterior");
            d.autores = {QStringLiteral("Cortázar")};
            grabarLibro(cat, d);

            // Open here: refused, through the library and through tomeo-cli.
            QVERIFY(catalogoEnUso(ruta, ConnectionSettings::defaults()));
            try {
                restaurarCatalogo(copia, ruta, ConnectionSettings::defaults());
                QFAIL("a restore over a catalogue in use must be refused");
            } catch (const ErrorCopia &e) {
                QVERIFY2(e.tieneMotivo() && e.motivo() == Motivo::AbiertoEnServidor, qPrintable(e.mensaje()));
            }
            QProcess cli;
            cli.start(programa("tomeo-cli"), {QStringLiteral("restore"), copia, ruta});
            QVERIFY(cli.waitForFinished(60000));
            QCOMPARE(cli.exitCode(), 3);
            QVERIFY(cli.readAllStandardError().contains("open in another program"));
            QCOMPARE(titulos(cat.conexion()).size(), 5);
        }
        QVERIFY(!catalogoEnUso(ruta, ConnectionSettings::defaults()));
        const QStringList restos = QDir(m_servidor.carpeta()).entryList({QStringLiteral("copias.fdb.restoring*")});
        QVERIFY2(restos.isEmpty(), qPrintable(restos.join(QLatin1Char(' '))));

        // Nobody there: restored, the previous file kept beside it.
        const Restauracion r = restaurarCatalogo(copia, ruta, ConnectionSettings::defaults());
        QVERIFY(r.auditoria.isEmpty());
        QVERIFY(QFileInfo::exists(r.anterior));
        Connection c;
        QString error;
        QVERIFY2(c.open(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
        QCOMPARE(titulos(c).size(), 4);
        QCOMPARE(test::textoAuditoria(c), QString());
    }
};

QTEST_GUILESS_MAIN(TestServidor)
#include "tst_servidor.moc"
