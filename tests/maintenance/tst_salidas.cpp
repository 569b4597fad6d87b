// No output of tomeo-cli can cost the user a file: every command that writes
// a file refuses the catalogue it reads (by any name), any other Firebird
// database and, without --force, any other existing file; the file refused is
// left byte for byte as it was. A write that fails or is killed half-way
// leaves no file behind.
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/SalidaSegura.h"
#include "exchange/Formatos.h"
#include "exchange/Importacion.h"
#include "maintenance/CopiaSeguridad.h"
#include "titles/AltaTitulo.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using namespace tomeo;

namespace {

QString cli() { return QString::fromUtf8(TOMEO_BUILD_DIR "/tomeo-cli"); }

QStringList volcado(const QString &ruta)
{
    Connection c;
    QString error;
    if (!c.open(ruta, ConnectionSettings::defaults(), &error))
        return {QStringLiteral("cannot open: ") + error};
    return test::volcadoCatalogo(c);
}

QByteArray huella(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return "missing";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

struct Resultado
{
    int rc = -1;
    QString err;
};

Resultado correr(const QStringList &args)
{
    QProcess p;
    p.start(cli(), args + QStringList{QStringLiteral("--lang"), QStringLiteral("en")});
    p.waitForFinished(120000);
    Resultado r;
    r.rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -100 - p.exitCode();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The command that writes OUT, for each kind of output.
QStringList orden(const QString &tipo, const QString &cat, const QString &out)
{
    if (tipo == QLatin1String("csv") || tipo == QLatin1String("bibtex") || tipo == QLatin1String("biblatex")
        || tipo == QLatin1String("goodreads"))
        return {QStringLiteral("export"), cat, out, QStringLiteral("--format"), tipo};
    if (tipo == QLatin1String("print-list"))
        return {tipo, cat, QStringLiteral("subjects"), QStringLiteral("--pdf"), out};
    return {tipo, cat, QStringLiteral("--pdf"), out};
}

const QStringList kTipos = {QStringLiteral("csv"), QStringLiteral("bibtex"), QStringLiteral("biblatex"),
                            QStringLiteral("goodreads"), QStringLiteral("print-books"),
                            QStringLiteral("print-statistics"), QStringLiteral("print-list")};

} // namespace

class TestSalidas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(cli()), "tomeo-cli is not built");
    }

    // The header of a Firebird database is recognised whatever its name; a
    // backup of one, a text file or an empty file are not databases.
    void cabeceraFirebird()
    {
        test::TempCatalogue f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        QVERIFY(esBaseFirebird(f.path()));
        QTemporaryDir dir;
        const QString copia = hacerCopia(f.path(), dir.path(), ConnectionSettings::defaults(), QDate(2020, 1, 2));
        QVERIFY(!esBaseFirebird(copia));
        QFile t(dir.filePath("t.csv"));
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("title,authors\r\n");
        t.close();
        QVERIFY(!esBaseFirebird(t.fileName()));
        QFile v(dir.filePath("vacio"));
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.close();
        QVERIFY(!esBaseFirebird(v.fileName()));
        QVERIFY(!esBaseFirebird(dir.filePath("no-existe")));
    }

    // Every kind of output onto the catalogue it reads, a hard and a symbolic
    // link to it, another catalogue and another file: refused (rc 1, a plain
    // sentence, the file untouched); --force replaces only the other file.
    void salidasRehusadas()
    {
        test::TempCatalogue f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        const QDir dir(f.folder());
        // Any Firebird database: a copy of an empty catalogue, under a name of its own.
        const QString otroCatalogo = dir.filePath("OTRO.GDB");
        QVERIFY(QFile::copy(f.path(), otroCatalogo));
        {
            Catalogue cat;
            QString error;
            QVERIFY(cat.abrir(f.path(), ConnectionSettings::defaults(), &error));
            cat.crearModulos();
            test::librosDeBorges(cat);
        }
        const QStringList filas = volcado(f.path()), filasOtro = volcado(otroCatalogo);
        const QString enlaceDuro = dir.filePath("copia.csv"), enlace = dir.filePath("enlace.pdf");
        QCOMPARE(::link(QFile::encodeName(f.path()).constData(), QFile::encodeName(enlaceDuro).constData()), 0);
        QVERIFY(QFile::link(f.path(), enlace));
        const QString notas = dir.filePath("notas.txt");
        struct Caso
        {
            const char *nombre;
            QString destino;
            bool forzar;
            const char *dice; // what the refusal says; empty: written
        };
        const QList<Caso> casos = {
            {"the catalogue", f.path(), false, "is the catalogue that is open"},
            {"the catalogue --force", f.path(), true, "is the catalogue that is open"},
            {"a hard link to it", enlaceDuro, true, "is the catalogue that is open"},
            {"a symbolic link to it", enlace, true, "is the catalogue that is open"},
            {"another catalogue", otroCatalogo, true, "is a database"},
            {"another file", notas, false, "already exists. Add --force to replace it."},
            {"another file --force", notas, true, nullptr},
        };
        for (const QString &tipo : kTipos) {
            for (const Caso &c : casos) {
                const QString que = tipo + QStringLiteral(" onto ") + QLatin1String(c.nombre);
                QFile n(notas);
                QVERIFY(n.open(QIODevice::WriteOnly | QIODevice::Truncate));
                n.write("notes the user keeps\n");
                n.close();
                const QByteArray antes = huella(c.destino);
                QStringList args = orden(tipo, f.path(), c.destino);
                if (c.forzar)
                    args << QStringLiteral("--force");
                const Resultado r = correr(args);
                if (!c.dice) {
                    QVERIFY2(r.rc == 0, qPrintable(que + QStringLiteral(": ") + r.err));
                    QVERIFY2(huella(c.destino) != antes, qPrintable(que));
                } else {
                    QVERIFY2(r.rc == 1, qPrintable(que + QStringLiteral(": rc %1: %2").arg(r.rc).arg(r.err)));
                    QVERIFY2(r.err.contains(QLatin1String(c.dice)), qPrintable(que + QStringLiteral(": ") + r.err));
                    if (c.destino == notas)
                        QCOMPARE(huella(c.destino), antes);
                }
                // Nothing of the refused or the written file is left beside it.
                QStringList quedan = dir.entryList(QDir::Files | QDir::System | QDir::Hidden);
                for (const QString &x : {f.path(), otroCatalogo, enlaceDuro, enlace, notas})
                    quedan.removeAll(QFileInfo(x).fileName());
                QVERIFY2(quedan.isEmpty(), qPrintable(que + QStringLiteral(": ") + quedan.join(' ')));
            }
            QVERIFY2(volcado(f.path()) == filas, qPrintable(tipo));
            QVERIFY2(volcado(otroCatalogo) == filasOtro, qPrintable(tipo));
            QVERIFY(QFileInfo(enlace).isSymLink());
        }
        QCOMPARE(correr({QStringLiteral("check"), f.path()}).rc, 0);
    }

    // A backup never takes the name of a catalogue (a file bearing the day's
    // backup name that is a database, or a link to the catalogue); a restore
    // never replaces a file that is not a catalogue.
    void copiasRehusadas_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("backup onto a hard link to the catalogue") << 0;
        QTest::newRow("backup onto another catalogue") << 1;
        QTest::newRow("restore onto a text file") << 2;
        QTest::newRow("backup of a catalogue named as the day's backup, into its own folder") << 3;
    }
    void copiasRehusadas()
    {
        QFETCH(int, caso);
        test::TempCatalogue f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        QTemporaryDir dir;
        const QString delDia = dir.filePath(nombreCopia(QDate::currentDate()));
        QString vigilado;
        Resultado r;
        if (caso == 0) {
            QCOMPARE(::link(QFile::encodeName(f.path()).constData(), QFile::encodeName(delDia).constData()), 0);
            vigilado = delDia;
        } else if (caso == 1) {
            QString error;
            QVERIFY(createCatalogueFile(delDia, test::defaultUser(), test::defaultPassword(), &error));
            vigilado = delDia;
        } else if (caso == 2) {
            vigilado = dir.filePath("notas.txt");
            QFile n(vigilado);
            QVERIFY(n.open(QIODevice::WriteOnly));
            n.write("notes\n");
        } else {
            QVERIFY(QFile::copy(f.path(), delDia));
            vigilado = delDia;
        }
        const QByteArray antes = caso == 2 ? huella(vigilado) : QByteArray();
        const QStringList antesCatalogo = volcado(f.path()), antesVigilado = caso == 2 ? QStringList() : volcado(vigilado);
        if (caso == 3) {
            r = correr({QStringLiteral("backup"), delDia, dir.path()});
        } else if (caso < 2) {
            r = correr({QStringLiteral("backup"), f.path(), dir.path()});
        } else {
            const QString copia = hacerCopia(f.path(), dir.filePath("copias"), ConnectionSettings::defaults(), QDate(2020, 1, 2));
            r = correr({QStringLiteral("restore"), copia, vigilado});
        }
        QVERIFY2(r.rc == 1, qPrintable(QStringLiteral("rc %1: %2").arg(r.rc).arg(r.err)));
        QVERIFY2(r.err.contains(caso == 2 ? "is not a Tomeo catalogue" : "is a database"),
                 qPrintable(r.err));
        if (caso == 2)
            QCOMPARE(huella(vigilado), antes);
        else
            QCOMPARE(volcado(vigilado), antesVigilado);
        QCOMPARE(volcado(f.path()), antesCatalogo);
        QVERIFY(QDir(dir.path()).entryList({"*.part", "*.restoring-*", "*.before-restore-*"}, QDir::Files).isEmpty());
    }

    // An export that fails half-way (the file may not grow past a few
    // kilobytes, as on a full disk) or is killed at any moment leaves no file:
    // only the whole export ever takes the name.
    void exportacionInterrumpida()
    {
        test::TempCatalogue f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        {
            // Enough books that the export takes a while.
            Catalogue cat;
            QString error;
            QVERIFY(cat.abrir(f.path(), ConnectionSettings::defaults(), &error));
            cat.crearModulos();
            QTemporaryDir d;
            QFile csv(d.filePath("libros.csv"));
            QVERIFY(csv.open(QIODevice::WriteOnly));
            csv.write("title,authors,notes\r\n");
            for (int i = 0; i < 5000; ++i)
                csv.write(QStringLiteral("Libro %1,Autor %2,%3\r\n").arg(i).arg(i % 97).arg(QString(240, QLatin1Char('n'))).toUtf8());
            csv.close();
            importar(cat, prepararImportacion(cat, leerArchivoImportacion(csv.fileName(), QString())), false);
        }
        QTemporaryDir dir;
        const QString out = dir.filePath("libros.csv");
        // A disk that fills up: no file may grow past 1 MB (bash's ulimit
        // counts in KB); the engine's own files stay within it, the export does not.
        QProcess lleno;
        lleno.start(QStringLiteral("/bin/bash"),
                    {QStringLiteral("-c"), QStringLiteral("ulimit -f 1024; trap '' XFSZ; exec \"$0\" \"$@\""), cli(),
                     QStringLiteral("export"), f.path(), out, QStringLiteral("--format"), QStringLiteral("csv"),
                     QStringLiteral("--lang"), QStringLiteral("en")});
        QVERIFY(lleno.waitForFinished(120000));
        const QString err = QString::fromUtf8(lleno.readAllStandardError());
        QCOMPARE(lleno.exitStatus(), QProcess::NormalExit);
        QVERIFY2(lleno.exitCode() == 1, qPrintable(err));
        QVERIFY2(err.contains("Could not write") && !err.contains("Unknown error"), qPrintable(err));
        QVERIFY2(QDir(dir.path()).isEmpty(), qPrintable(QDir(dir.path()).entryList().join(' ')));

        // Killed at any moment: no file, or the whole one.
        QVERIFY(correr({QStringLiteral("export"), f.path(), out, QStringLiteral("--format"), QStringLiteral("csv")}).rc == 0);
        const QByteArray entero = huella(out);
        QVERIFY(QFile::remove(out));
        QRandomGenerator azar(31);
        for (int i = 0; i < 8; ++i) {
            QProcess p;
            p.start(cli(), {QStringLiteral("export"), f.path(), out, QStringLiteral("--format"), QStringLiteral("csv")});
            QVERIFY(p.waitForStarted());
            QTest::qWait(int(azar.bounded(1500)));
            if (p.state() == QProcess::Running && p.processId() > 0)
                ::kill(pid_t(p.processId()), SIGKILL);
            p.waitForFinished();
            const QStringList quedan = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
            QVERIFY2(quedan.isEmpty() || (quedan == QStringList{QStringLiteral("libros.csv")} && huella(out) == entero),
                     qPrintable(quedan.join(' ')));
            QFile::remove(out);
        }
    }
};

QTEST_GUILESS_MAIN(TestSalidas)
#include "tst_salidas.moc"
