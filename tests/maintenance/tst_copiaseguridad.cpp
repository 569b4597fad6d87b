#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/DataModules.h"
#include "catalogue_db/Dataset.h"
#include "maintenance/CopiaSeguridad.h"
#include "titles/AltaTitulo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

using namespace tomeo;

// Backups and restores: a round trip gives the same rows; a backup never costs
// the day's earlier one; a restore from a bad file, one that fails half-way or
// one killed at any moment leaves a whole, consistent catalogue in place.
class TestCopiaSeguridad : public QObject
{
    Q_OBJECT

    static QString cli() { return QString::fromUtf8(TOMEO_BUILD_DIR "/tomeo-cli"); }

    // The rows of a closed catalogue file.
    static QStringList volcado(const QString &ruta)
    {
        Connection c;
        QString error;
        if (!c.open(ruta, ConnectionSettings::defaults(), &error))
            return {QStringLiteral("cannot open: ") + error};
        return test::volcadoCatalogo(c);
    }
    static QString auditoria(const QString &ruta)
    {
        Connection c;
        QString error;
        if (!c.open(ruta, ConnectionSettings::defaults(), &error))
            return QStringLiteral("cannot open: ") + error;
        return test::textoAuditoria(c);
    }

    // A catalogue with `libros` books of one author.
    static void llenar(const QString &ruta, int libros)
    {
        Catalogue cat;
        QString error;
        QVERIFY2(cat.abrir(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
        cat.crearModulos();
        DatosAutor a;
        a.nombre = QStringLiteral("Borges");
        altaAutor(cat, a);
        for (int i = 0; i < libros; ++i) {
            DatosLibro d;
            d.titulo = QStringLiteral("Libro %1").arg(i);
            d.autores = {QStringLiteral("Borges")};
            grabarLibro(cat, d);
        }
    }

    static QStringList restosDe(const QString &carpeta)
    {
        return QDir(carpeta).entryList({QStringLiteral("*.restoring-*"), QStringLiteral("*.part")}, QDir::Files);
    }

private slots:
    void nombres_data()
    {
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("5 March") << QDate(2009, 3, 5) << "TomeoBackup05032009.gdk";
        QTest::newRow("1 November") << QDate(2009, 11, 1) << "TomeoBackup01112009.gdk";
        QTest::newRow("11 January") << QDate(2009, 1, 11) << "TomeoBackup11012009.gdk";
        QTest::newRow("15 November") << QDate(2009, 11, 15) << "TomeoBackup15112009.gdk";
    }
    void nombres()
    {
        QFETCH(QDate, dia);
        QFETCH(QString, nombre);
        QCOMPARE(nombreCopia(dia), nombre);
    }

    // Backed up while open, restored into a new folder: the same rows; restored
    // over a catalogue: the old one kept beside it, whole.
    void idaYVuelta()
    {
        test::TempCatalogue f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        llenar(f.path(), 3);
        QTemporaryDir dir;
        QStringList lineas;
        QString copia;
        {
            // The program keeps its catalogue open while it backs it up.
            Catalogue abierto;
            QString error;
            QVERIFY(abierto.abrir(f.path(), ConnectionSettings::defaults(), &error));
            copia = hacerCopia(f.path(), dir.filePath("copias"), ConnectionSettings::defaults(), QDate(2009, 11, 1),
                               [&](const QString &l) { lineas << l; });
        }
        QCOMPARE(copia, QDir(dir.filePath("copias")).filePath("TomeoBackup01112009.gdk"));
        QVERIFY(QFileInfo(copia).size() > 0);
        QVERIFY(!lineas.isEmpty());
        QVERIFY(restosDe(dir.filePath("copias")).isEmpty());
        const QStringList original = volcado(f.path());

        QVERIFY(QDir().mkpath(dir.filePath("nuevo")));
        const QString nuevo = dir.filePath("nuevo/TOMEO.GDB");
        Restauracion r = restaurarCatalogo(copia, nuevo, ConnectionSettings::defaults());
        QVERIFY(r.anterior.isEmpty());
        QVERIFY2(r.auditoria.isEmpty(), qPrintable(r.auditoria.join('\n')));
        QCOMPARE(volcado(nuevo), original);

        // Over a catalogue with other rows: it is kept, whole, under a dated name.
        test::TempCatalogue otro;
        llenar(otro.path(), 1);
        const QStringList antes = volcado(otro.path());
        r = restaurarCatalogo(copia, otro.path(), ConnectionSettings::defaults());
        QVERIFY(r.anterior.startsWith(otro.path() + ".before-restore-"));
        QCOMPARE(volcado(otro.path()), original);
        QCOMPARE(volcado(r.anterior), antes);
        QVERIFY(restosDe(otro.folder()).isEmpty());
    }

    // The day's backup is replaced only by a whole one: a backup that fails
    // (an unreadable catalogue, a folder that cannot be made) leaves it.
    void copiaFallidaNoPisaLaAnterior()
    {
        test::TempCatalogue f;
        llenar(f.path(), 1);
        QTemporaryDir dir;
        const QString copia = hacerCopia(f.path(), dir.path(), ConnectionSettings::defaults(), QDate(2020, 2, 3));
        const qint64 tamano = QFileInfo(copia).size();
        QVERIFY_THROWS_EXCEPTION(ErrorCopia, hacerCopia(dir.filePath("no-existe.gdb"), dir.path(),
                                                       ConnectionSettings::defaults(), QDate(2020, 2, 3)));
        QCOMPARE(QFileInfo(copia).size(), tamano);
        QVERIFY(restosDe(dir.path()).isEmpty());
        QVERIFY_THROWS_EXCEPTION(ErrorCopia, hacerCopia(f.path(), dir.filePath("a/b/c"), ConnectionSettings::defaults(),
                                                       QDate(2020, 2, 3)));
        QVERIFY(!QFileInfo::exists(dir.filePath("a")));
    }

    // Bad backups, a restore that fails after the service (a file that is not
    // one of our catalogues), a catalogue another program holds: the catalogue
    // stays as it was and nothing is left beside it.
    void restauracionesFallidas_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("truncated backup") << 0;
        QTest::newRow("random bytes") << 1;
        QTest::newRow("backup of another program's database") << 2;
        QTest::newRow("catalogue open in another program") << 3;
    }
    void restauracionesFallidas()
    {
        QFETCH(int, caso);
        test::TempCatalogue f;
        llenar(f.path(), 2);
        QTemporaryDir dir;
        QString copia = hacerCopia(f.path(), dir.path(), ConnectionSettings::defaults(), QDate(2021, 1, 1));
        QFile c(copia);
        QProcess otro;
        switch (caso) {
        case 0: {
            QVERIFY(c.open(QIODevice::ReadWrite));
            c.resize(c.size() / 2);
            c.close();
            break;
        }
        case 1: {
            QVERIFY(c.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QByteArray basura(200000, '\0');
            for (char &b : basura)
                b = char(QRandomGenerator::global()->bounded(256));
            c.write(basura);
            c.close();
            break;
        }
        case 2: {
            const QString ajena = dir.filePath("ajena.fdb");
            QString error;
            QVERIFY(createCatalogueFile(ajena, test::defaultUser(), test::defaultPassword(), &error));
            {
                Connection k;
                QVERIFY(k.open(ajena, ConnectionSettings::defaults(), &error));
                k.begin();
                QSqlQuery q(k.db());
                QVERIFY(q.exec("DELETE FROM LIBGEN"));
                k.commit();
            }
            copia = hacerCopia(ajena, dir.filePath("ajena"), ConnectionSettings::defaults(), QDate(2021, 1, 1));
            break;
        }
        case 3:
            otro.start(QString::fromUtf8(TOMEO_BUILD_DIR "/tomeo-azar"), {f.path(), QStringLiteral("1")});
            QVERIFY(otro.waitForReadyRead(30000));
            break;
        }
        const QStringList antes = caso == 3 ? QStringList() : volcado(f.path());
        QProcess p;
        p.start(cli(), {QStringLiteral("restore"), copia, f.path()});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), caso == 3 ? 3 : 1);
        QVERIFY(p.readAllStandardError().contains("as it was") || caso == 3);
        if (caso == 3) {
            otro.kill();
            otro.waitForFinished();
        } else {
            QCOMPARE(volcado(f.path()), antes);
        }
        QCOMPARE(auditoria(f.path()), QString());
        QVERIFY(restosDe(f.folder()).isEmpty());
        QVERIFY(QDir(f.folder()).entryList({"*.before-restore-*"}, QDir::Files).isEmpty());
    }

    // A catalogue kept read-only (its file without write permission, or the
    // database marked so) is not replaced by a restore, which would bring back
    // one that can be changed, unless asked with --force; then as any restore.
    void restauracionSobreSoloLectura_data()
    {
        QTest::addColumn<bool>("deArchivo");
        QTest::newRow("file mode 0444") << true;
        QTest::newRow("database marked read-only") << false;
    }
    void restauracionSobreSoloLectura()
    {
        QFETCH(bool, deArchivo);
        test::TempCatalogue f;
        llenar(f.path(), 1);
        test::TempCatalogue g;
        llenar(g.path(), 3);
        QTemporaryDir dir;
        const QString copia = hacerCopia(g.path(), dir.path(), ConnectionSettings::defaults(), QDate(2022, 6, 7));
        QString error;
        if (deArchivo)
            QVERIFY(QFile::setPermissions(f.path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        else
            QVERIFY2(marcarSoloLectura(f.path(), test::defaultUser(), test::defaultPassword(), true, &error), qPrintable(error));
        QVERIFY(catalogoSoloLectura(f.path(), ConnectionSettings::defaults()));
        QVERIFY(!catalogoSoloLectura(g.path(), ConnectionSettings::defaults()));
        auto huella = [](const QString &ruta) {
            QFile x(ruta);
            return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray("missing");
        };
        const QByteArray antes = huella(f.path());
        QProcess p;
        p.start(cli(), {QStringLiteral("restore"), copia, f.path(), QStringLiteral("--lang"), QStringLiteral("en")});
        QVERIFY(p.waitForFinished(120000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(err.contains(QLatin1String("is a read-only catalogue")) && err.contains(QLatin1String("Add --force to replace it.")),
                 qPrintable(err));
        QVERIFY(huella(f.path()) == antes);
        QCOMPARE(QDir(f.folder()).entryList(QDir::Files), QStringList{QFileInfo(f.path()).fileName()});

        p.start(cli(), {QStringLiteral("restore"), copia, f.path(), QStringLiteral("--force")});
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        QCOMPARE(volcado(f.path()), volcado(g.path()));
        QCOMPARE(QDir(f.folder()).entryList({"*.before-restore-*"}, QDir::Files).size(), 1);
    }

    // The catalogue the program has open: a bad backup leaves it open and
    // working as it was; a good one puts the restored rows under its lists.
    void restaurarElAbierto()
    {
        test::TempCatalogue g;
        llenar(g.path(), 4);
        QTemporaryDir dir;
        const QString copia = hacerCopia(g.path(), dir.path(), ConnectionSettings::defaults(), QDate(2023, 3, 4));
        const QString mala = dir.filePath("mala.gdk");
        QVERIFY(QFile::copy(copia, mala));
        QVERIFY(QFile::resize(mala, QFileInfo(mala).size() * 2 / 3));

        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        Catalogue &cat = db.cat();
        Dataset *libros = cat.DM_TitAnd_PUIP->Q_TITULOS;
        libros->open();
        const int antes = libros->recordCount();
        const QStringList filas = test::volcadoCatalogo(cat.conexion());

        QVERIFY_THROWS_EXCEPTION(ErrorCopia, restaurarCatalogoAbierto(cat, mala));
        QVERIFY(cat.conexion().isOpen());
        QCOMPARE(test::volcadoCatalogo(cat.conexion()), filas);
        QVERIFY(restosDe(QFileInfo(db.path()).absolutePath()).isEmpty());

        const Restauracion r = restaurarCatalogoAbierto(cat, copia);
        QVERIFY(!r.anterior.isEmpty());
        QVERIFY(cat.conexion().isOpen());
        QVERIFY(libros->isActive());
        QCOMPARE(libros->recordCount(), 4);
        QVERIFY(antes != 4);
        QCOMPARE(test::volcadoCatalogo(cat.conexion()), volcado(g.path()));
        // And it keeps working: a book entered goes into the restored catalogue.
        DatosLibro d;
        d.titulo = QStringLiteral("Después");
        d.autores = {QStringLiteral("Borges")};
        grabarLibro(cat, d);
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM TITULOS").toInt(), 5);
        QCOMPARE(test::textoAuditoria(cat.conexion()), QString());
    }

    // Killed at any moment of a restore over a catalogue: the catalogue that
    // opens next is the old one or the new one, whole and consistent.
    void restauracionInterrumpida()
    {
        test::TempCatalogue f;
        llenar(f.path(), 1);
        test::TempCatalogue g;
        llenar(g.path(), 4);
        QTemporaryDir dir;
        const QString copia = hacerCopia(g.path(), dir.path(), ConnectionSettings::defaults(), QDate(2022, 6, 7));
        const QStringList viejo = volcado(f.path()), nuevo = volcado(g.path());
        // The old catalogue, kept aside to start each round from it.
        const QString guardado = dir.filePath("viejo.gdb");
        QVERIFY(QFile::copy(f.path(), guardado));
        QRandomGenerator r(1312);
        int viejos = 0, nuevos = 0;
        for (int i = 0; i < 20; ++i) {
            QProcess p;
            p.start(cli(), {QStringLiteral("restore"), copia, f.path()});
            QVERIFY(p.waitForStarted());
            QTest::qWait(int(r.bounded(1300)));
            // A restore that already ended has no process left (and pid 0 would mean our own group).
            if (p.state() == QProcess::Running && p.processId() > 0)
                ::kill(pid_t(p.processId()), SIGKILL);
            p.waitForFinished();
            const QStringList ahora = volcado(f.path());
            QVERIFY2(ahora == viejo || ahora == nuevo, qPrintable(ahora.mid(0, 3).join('\n')));
            (ahora == viejo ? viejos : nuevos) += 1;
            QCOMPARE(auditoria(f.path()), QString());
            for (const QString &resto : QDir(f.folder()).entryList({"*.restoring-*", "*.before-restore-*"}, QDir::Files))
                QFile::remove(QDir(f.folder()).filePath(resto));
            if (ahora == nuevo) {
                QVERIFY(QFile::remove(f.path()));
                QVERIFY(QFile::copy(guardado, f.path()));
            }
        }
        qInfo("%d rounds ended on the old catalogue, %d on the restored one", viejos, nuevos);
    }

    // A backup or a restore that fails ends tomeo-cli with its documented exit
    // code every time, never with a signal (the engine's threads end before
    // its library is unloaded). A cut backup makes the engine ask for "the next
    // volume": that question is never printed and never waited for (its input
    // stays open here), only our own sentence.
    void fallosSinSenal_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("backup of a catalogue that is not there") << 0;
        QTest::newRow("restore of a cut backup") << 1;
    }
    void fallosSinSenal()
    {
        QFETCH(int, caso);
        test::TempCatalogue f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        QTemporaryDir dir;
        QStringList args;
        if (caso == 0) {
            args = {QStringLiteral("backup"), dir.filePath("no-existe.gdb"), dir.filePath("copias")};
        } else {
            llenar(f.path(), 3);
            const QString copia = hacerCopia(f.path(), dir.path(), ConnectionSettings::defaults(), QDate(2021, 5, 6));
            QVERIFY(QFile::resize(copia, QFileInfo(copia).size() / 2));
            args = {QStringLiteral("restore"), copia, f.path()};
        }
        args << QStringLiteral("--lang") << QStringLiteral("en");
        const int rondas = caso == 0 ? 20 : 10;
        for (int i = 0; i < rondas; ++i) {
            QProcess p;
            p.start(cli(), args);
            QVERIFY(p.waitForStarted());
            if (!p.waitForFinished(60000)) {
                p.kill();
                p.waitForFinished();
                QFAIL(qPrintable(QStringLiteral("round %1 still waiting after a minute").arg(i)));
            }
            QVERIFY2(p.exitStatus() == QProcess::NormalExit,
                     qPrintable(QStringLiteral("round %1 ended by a signal").arg(i)));
            QCOMPARE(p.exitCode(), 1);
            const QString salida = QString::fromUtf8(p.readAllStandardOutput()), error = QString::fromUtf8(p.readAllStandardError());
            QVERIFY2(salida.isEmpty(), qPrintable(salida));
            QVERIFY2(error.startsWith(QLatin1String("tomeo-cli: ")) && error.count(QLatin1Char('\n')) == 1, qPrintable(error));
            if (caso == 1)
                QVERIFY2(error.contains(QLatin1String("The backup file is incomplete or damaged.")), qPrintable(error));
        }
        QVERIFY(restosDe(f.folder()).isEmpty());
    }

    // What restores and backups killed half-way leave (files of exactly our
    // names) goes with the next backup, restore or compaction, unless a
    // process still has it open; files of other names stay.
    void restosQuitados()
    {
        test::TempCatalogue f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        QTemporaryDir copias;
        const QDir d(f.folder());
        const QString restoring = d.filePath("TOMEO.GDB.restoring-20240102-030405");
        const QString compacting = d.filePath("TOMEO.GDB.compacting-20240102-030405.gdk");
        const QString parte = QDir(copias.path()).filePath("TomeoBackup01022024.gdk.part");
        const QString ajeno = d.filePath("TOMEO.GDB.restoring-mio");
        const QString abierto = d.filePath("TOMEO.GDB.restoring-20240102-030406");
        QString error;
        QVERIFY(createCatalogueFile(restoring, test::defaultUser(), test::defaultPassword(), &error));
        QVERIFY(createCatalogueFile(abierto, test::defaultUser(), test::defaultPassword(), &error));
        for (const QString &r : {compacting, parte, ajeno}) {
            QFile x(r);
            QVERIFY(x.open(QIODevice::WriteOnly));
            x.write("x");
        }
        QCOMPARE(QFileInfo(f.path()).fileName(), QStringLiteral("TOMEO.GDB"));
        // Another process holds one open.
        QProcess otro;
        otro.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec 3<\"$0\"; echo listo; exec sleep 60"), abierto});
        QVERIFY(otro.waitForReadyRead(10000));
        const QStringList quitados = quitarRestos(f.path(), copias.path());
        otro.kill();
        otro.waitForFinished();
        QCOMPARE(QSet<QString>(quitados.begin(), quitados.end()), (QSet<QString>{restoring, compacting, parte}));
        QVERIFY(QFileInfo::exists(ajeno));
        QVERIFY(QFileInfo::exists(abierto));
        QVERIFY(QFileInfo::exists(f.path()));
        // The next backup takes them too.
        QVERIFY(QFile::copy(ajeno, parte));
        hacerCopia(f.path(), copias.path(), ConnectionSettings::defaults(), QDate(2024, 2, 1));
        QVERIFY(!QFileInfo::exists(parte));
        QVERIFY(!QFileInfo::exists(abierto));
    }

    // Compacting gives back the pages a large deletion left free, and the
    // catalogue keeps the same rows, audited clean, with nothing left beside it.
    void compactar()
    {
        test::TempCatalogue f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        llenar(f.path(), 5);
        {
            // Many rows written and deleted again (as an import stopped
            // half-way leaves them): their pages stay the file's.
            Connection c;
            QString error;
            QVERIFY(c.open(f.path(), ConnectionSettings::defaults(), &error));
            c.begin();
            QSqlQuery q(c.db());
            QVERIFY(q.exec("EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < 60000) DO BEGIN "
                           "INSERT INTO TITBUSAVATEXTOANT (NOMTEX) VALUES (LPAD(:i, 60, 'x')); i = i + 1; END END"));
            c.commit();
            c.begin();
            QVERIFY(q.exec("DELETE FROM TITBUSAVATEXTOANT"));
            c.commit();
            c.begin();
            QVERIFY(q.exec("SELECT COUNT(*) FROM TITBUSAVATEXTOANT")); // the engine collects the deleted rows
            c.commit();
        }
        const QStringList antes = volcado(f.path());
        const qint64 tamanoAntes = QFileInfo(f.path()).size();
        QProcess p;
        p.start(cli(), {QStringLiteral("compact"), f.path()});
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAllStandardError().constData());
        QVERIFY2(QFileInfo(f.path()).size() < tamanoAntes,
                 qPrintable(QStringLiteral("%1 -> %2").arg(tamanoAntes).arg(QFileInfo(f.path()).size())));
        QCOMPARE(volcado(f.path()), antes);
        QCOMPARE(auditoria(f.path()), QString());
        QStringList quedan = QDir(f.folder()).entryList(QDir::Files);
        QCOMPARE(quedan, QStringList{QFileInfo(f.path()).fileName()});
    }
};

QTEST_GUILESS_MAIN(TestCopiaSeguridad)
#include "tst_copiaseguridad.moc"
