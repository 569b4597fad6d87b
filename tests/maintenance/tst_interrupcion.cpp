#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "statistics/Auditoria.h"
#include "titles/AltaTitulo.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;

// A process killed in the middle of its writes (power cut, a crash, the user
// ending it) must leave a catalogue the engine finds sound, whose stored
// counters agree with its rows, and which holds every operation that returned.
class TestInterrupcion : public QObject
{
    Q_OBJECT

    static constexpr int kRondas = 40;

private slots:
    void procesoMatadoAMitadNoDanaElCatalogo()
    {
        QElapsedTimer reloj;
        reloj.start();
        test::TempCatalogue fichero;
        QVERIFY2(fichero.ok(), qPrintable(fichero.error()));
        {
            // A few rows for the books to name; closed before the first round, since
            // the embedded engine lets one process at a time hold the file.
            Catalogue cat;
            QString error;
            QVERIFY2(cat.abrir(fichero.path(), ConnectionSettings::defaults(), &error), qPrintable(error));
            cat.crearModulos();
            for (const char *n : {"Cervantes", "Quevedo", "Góngora"}) {
                DatosAutor a;
                a.nombre = QString::fromUtf8(n);
                QVERIFY(altaAutor(cat, a).grabado());
            }
            DatosEditorial e;
            e.nombre = QStringLiteral("Cátedra");
            QVERIFY(altaEditorial(cat, e).grabado());
            QVERIFY(altaProcedencia(cat, QStringLiteral("Librería de viejo")).grabado());
            DatosLibro d;
            d.titulo = QStringLiteral("Don Quijote");
            d.autores = {QStringLiteral("Cervantes")};
            d.editorial = QStringLiteral("Cátedra");
            grabarLibro(cat, d);
        }

        QTemporaryDir config; // settings of this run only: the default credentials
        QVERIFY(config.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());

        QRandomGenerator r(20261214);
        QList<QPair<QString, QString>> confirmados; // kind, name
        int rondasSinNada = 0;
        for (int ronda = 0; ronda < kRondas; ++ronda) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(QString::fromUtf8(TOMEO_BUILD_DIR "/tomeo-azar"),
                    {fichero.path(), QString::number(7000 + ronda)});
            QVERIFY2(p.waitForStarted(), qPrintable(p.errorString()));
            QByteArray salida;
            auto terminado = [&] {
                return QStringLiteral("round %1: tomeo-azar ended by itself (%2): %3")
                    .arg(ronda)
                    .arg(p.exitCode())
                    .arg(QString::fromUtf8(p.readAllStandardError()));
            };
            // Even rounds count the wait from the start, so some kills land while the
            // catalogue opens; odd ones from the first write, so they land in operations.
            if (ronda % 2) {
                while (!salida.startsWith("abierto\n")) {
                    if (!p.waitForReadyRead(30000))
                        QFAIL(qPrintable(terminado()));
                    salida += p.readAllStandardOutput();
                }
            }
            const int espera = 50 + int(r.bounded(351));
            // It only ends by itself when an operation fails.
            if (p.waitForFinished(espera))
                QFAIL(qPrintable(terminado()));
            p.kill();
            // The next round needs the file, which the engine holds until the process is gone.
            QVERIFY(p.waitForFinished(30000));
            salida += p.readAllStandardOutput();
            const QList<QByteArray> lineas = salida.split('\n');
            // The last piece has no newline: empty, or a line cut by the kill.
            const int antes = int(confirmados.size());
            for (int i = 0; i + 1 < lineas.size(); ++i) {
                const QString linea = QString::fromUtf8(lineas.at(i));
                if (i == 0 && linea == QLatin1String("abierto"))
                    continue;
                const QStringList partes = linea.split(QLatin1Char(' '));
                QVERIFY2(partes.size() >= 3 && partes.at(0) == QLatin1String("committed"), qPrintable(linea));
                confirmados.append({partes.at(1), partes.mid(2).join(QLatin1Char(' '))});
            }
            if (confirmados.size() == antes)
                ++rondasSinNada;
        }
        qInfo("%d rounds, %d operations committed, %d rounds killed before any, %.1f s",
              kRondas, int(confirmados.size()), rondasSinNada, reloj.elapsed() / 1000.0);
        // Otherwise every kill landed before the writes and nothing below means much.
        QVERIFY(!confirmados.isEmpty());

        // (a) The engine's own validation, read-only (-n), on the file with nobody
        // attached. gfix exits 0 whatever it finds: its output is the verdict. An
        // abrupt end leaves warnings the engine expects of one (orphan pages, the
        // hint bits of a pointer page behind its data page), which the next full
        // validation tidies; any error, or anything else it says, is damage.
        bool validada = false;
        const QString validacion = test::validacionMotor(fichero.path(), &validada);
        QVERIFY2(validacion.isEmpty(), qPrintable(validacion));

        Connection c;
        QString error;
        QVERIFY2(c.open(fichero.path(), ConnectionSettings::defaults(), &error), qPrintable(error));

        // (b) The counters agree with the rows.
        const QList<Incumplimiento> fallos = auditarCatalogo(c);
        QStringList textos;
        for (const Incumplimiento &f : fallos)
            textos << textoIncumplimiento(f);
        QVERIFY2(fallos.isEmpty(), qPrintable(textos.join(QLatin1Char('\n'))));

        // (c) Every operation that returned is there, once.
        const QHash<QString, QString> consultas{
            {QStringLiteral("autor"), QStringLiteral("SELECT COUNT(*) FROM AUTORES WHERE NOMAUTOR = ?")},
            {QStringLiteral("editorial"), QStringLiteral("SELECT COUNT(*) FROM EDITORIALES WHERE NOMEDITOR = ?")},
            {QStringLiteral("procedencia"), QStringLiteral("SELECT COUNT(*) FROM PROCEDLIB WHERE PROCEDENCIA = ?")},
            {QStringLiteral("tema"), QStringLiteral("SELECT COUNT(*) FROM TEMAS WHERE NOMTEMA = ?")},
            {QStringLiteral("grupo"), QStringLiteral("SELECT COUNT(*) FROM GRU WHERE NOMGRU = ?")},
            {QStringLiteral("libro"),
             QStringLiteral("SELECT COUNT(*) FROM TITULOS WHERE NOMTIT = ? AND NUMAUTORES = 1 AND ISCONTE = 'No'")},
            {QStringLiteral("libros"),
             QStringLiteral("SELECT COUNT(*) FROM TITULOS WHERE NOMTIT = ? AND NUMAUTORES >= 2 AND ISCONTE = 'No'")},
            // The container, counted once only when all its titles are there too.
            {QStringLiteral("volumen"),
             QStringLiteral("SELECT COUNT(*) FROM TITULOS T WHERE T.NOMTIT = ? AND T.ISCONTE = 'Si' AND T.NUMSUBTIT = "
                            "(SELECT COUNT(*) FROM TITULOS S WHERE S.NOMCONTE = T.NOMTIT AND S.NUMVOL = T.NUMVOL "
                            "AND S.ISTITSEC = 'Si')")},
        };
        ReadScope rs(c);
        QStringList perdidos;
        for (const auto &[tipo, nombre] : confirmados) {
            if (tipo == QLatin1String("actualizacion") || tipo == QLatin1String("compactacion"))
                continue; // rewrite derived values, or the same rows into a new file: nothing of their own to look for
            QVERIFY2(consultas.contains(tipo), qPrintable(tipo));
            QSqlQuery q(c.db());
            QVERIFY(q.prepare(consultas.value(tipo)));
            q.addBindValue(nombre);
            QVERIFY(q.exec() && q.next());
            if (q.value(0).toInt() != 1)
                perdidos << QStringLiteral("%1 '%2': %3 rows").arg(tipo, nombre).arg(q.value(0).toInt());
        }
        QVERIFY2(perdidos.isEmpty(), qPrintable(perdidos.join(QLatin1Char('\n'))));

        if (!validada)
            QSKIP("gfix not found: the engine's validation was not run");
    }
};

QTEST_MAIN(TestInterrupcion)
#include "tst_interrupcion.moc"
