// Catalogues made by earlier versions of the program. datos/catalogo-esquema0.fbk
// is a backup of a catalogue made by the program before schema versions were
// recorded (tomeo-cli init, then tomeo-cli import of catalogo-esquema0.csv beside
// it: five books, seven titles, a volume with two contained titles, authors,
// editorials, subjects, collections, classifications, groups, origins,
// locations); every later version that changes the schema adds its own.
#include "tests/TestServidor.h"
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Esquema.h"
#include "maintenance/CopiaSeguridad.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;

namespace {

const QString kFixture = QStringLiteral(TOMEO_SOURCE_DIR "/tests/catalogue_db/datos/catalogo-esquema0.fbk");

// The user indexes of a catalogue: "TABLE (COLUMNS)" or "TABLE COMPUTED BY (...)" by
// name; the engine's own names (primary keys) by what they index.
QMap<QString, QString> indices(Connection &c)
{
    QMap<QString, QString> r;
    ReadScope rs(c);
    QMap<QString, QStringList> segmentos;
    QSqlQuery s = ejecutarSql(c, QStringLiteral("SELECT TRIM(RDB$INDEX_NAME), TRIM(RDB$FIELD_NAME) FROM RDB$INDEX_SEGMENTS "
                                                "ORDER BY RDB$INDEX_NAME, RDB$FIELD_POSITION"));
    while (s.next())
        segmentos[s.value(0).toString()] << s.value(1).toString();
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT TRIM(RDB$INDEX_NAME), TRIM(RDB$RELATION_NAME), COALESCE(RDB$INDEX_TYPE, 0), "
                                                "COALESCE(RDB$UNIQUE_FLAG, 0), RDB$EXPRESSION_SOURCE FROM RDB$INDICES "
                                                "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    while (q.next()) {
        const QString nombre = q.value(0).toString();
        QString def = q.value(1).toString() + (q.value(2).toInt() ? QStringLiteral(" DESC") : QString())
                      + (q.value(3).toInt() ? QStringLiteral(" UNIQUE") : QString());
        if (!q.value(4).isNull())
            def += QStringLiteral(" COMPUTED BY ") + q.value(4).toString().toUpper().remove(QLatin1Char(' '));
        else
            def += QStringLiteral(" (") + segmentos.value(nombre).join(QLatin1Char(',')) + QLatin1Char(')');
        r.insert(nombre.startsWith(QLatin1String("RDB$")) ? def : nombre, def);
    }
    return r;
}

// The indexes the steps make, by the version that brings them.
QMap<QString, int> indicesDePasos()
{
    QMap<QString, int> r;
    static const QRegularExpression re(QStringLiteral("INDEX\\s+(\\w+)\\s"));
    for (const PasoEsquema &p : pasosEsquema())
        for (const QString &s : p.sentencias) {
            const auto m = re.match(s);
            if (m.hasMatch())
                r.insert(m.captured(1), p.version);
        }
    return r;
}

QStringList copiasEn(const QString &carpeta)
{
    return QDir(carpeta).entryList({QStringLiteral("*.before-upgrade-*")}, QDir::Files);
}

void ejecutar(Connection &c, const QString &sql)
{
    QString error;
    if (!runOperation(c, [&] { ejecutarSql(c, sql); }, &error))
        QFAIL(qPrintable(error));
}

} // namespace

class TestEsquema : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_hoy;   // the fixture as the program made it (every index there)
    QString m_antes; // the same without the indexes the steps make, as earlier builds left it
    QStringList m_filas;
    QMap<QString, QString> m_indicesNuevo; // those of a catalogue made new

    QString trabajo(const QString &plantilla, const QString &nombre)
    {
        const QString ruta = m_dir.filePath(nombre);
        QFile::remove(ruta);
        for (const QString &c : copiasEn(m_dir.path()))
            QFile::remove(m_dir.filePath(c));
        if (!QFile::copy(plantilla, ruta))
            return {};
        QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
        return ruta;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        prestarAyudasActualizacion();
        m_hoy = m_dir.filePath(QStringLiteral("hoy.fdb"));
        restaurarEnArchivo(kFixture, m_hoy, ConnectionSettings::defaults());
        Connection c;
        QString error;
        QVERIFY2(c.open(m_hoy, ConnectionSettings::defaults(), &error), qPrintable(error));
        QCOMPARE(versionEsquema(c), 0);
        m_filas = test::volcadoCatalogo(c);
        QVERIFY(m_filas.size() > 50);
        c.close();

        m_antes = m_dir.filePath(QStringLiteral("antes.fdb"));
        QVERIFY(QFile::copy(m_hoy, m_antes));
        QVERIFY2(c.open(m_antes, ConnectionSettings::defaults(), &error), qPrintable(error));
        for (const QString &i : indicesDePasos().keys())
            ejecutar(c, QStringLiteral("DROP INDEX ") + i);
        c.close();

        test::TempCatalogue nuevo;
        QVERIFY2(nuevo.ok(), qPrintable(nuevo.error()));
        QVERIFY2(c.open(nuevo.path(), ConnectionSettings::defaults(), &error), qPrintable(error));
        QCOMPARE(versionEsquema(c), kVersionEsquema);
        m_indicesNuevo = indices(c);
        c.close();
    }

    // Opened by the program, a catalogue of each earlier build is upgraded: the
    // schema of a new one, every row as it was, the audit clean, the backup made
    // beside it gone again; opening it once more changes nothing.
    void seActualizaAlAbrir_data()
    {
        QTest::addColumn<bool>("sinIndices");
        QTest::newRow("as made") << false;
        QTest::newRow("without the later indexes") << true;
    }
    void seActualizaAlAbrir()
    {
        QFETCH(bool, sinIndices);
        const QString ruta = trabajo(sinIndices ? m_antes : m_hoy, QStringLiteral("abrir.fdb"));
        QVERIFY(!ruta.isEmpty());
        for (int vez = 0; vez < 2; ++vez) {
            Catalogue cat;
            QString error;
            QVERIFY2(cat.abrir(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
            const ActualizacionEsquema &r = cat.actualizacion();
            QVERIFY2(r.ok(), qPrintable(r.error));
            QCOMPARE(r.desde, vez == 0 ? 0 : kVersionEsquema);
            QCOMPARE(r.hasta, kVersionEsquema);
            QCOMPARE(r.copia.isEmpty(), vez == 1);
            QVERIFY(!r.copiaGuardada);
            QVERIFY2(r.auditoria.isEmpty(), qPrintable(r.auditoria.join(QLatin1Char('\n'))));
            QCOMPARE(copiasEn(m_dir.path()), QStringList());
            QCOMPARE(versionEsquema(cat.conexion()), kVersionEsquema);
            QCOMPARE(indices(cat.conexion()), m_indicesNuevo);
            QCOMPARE(test::volcadoCatalogo(cat.conexion()), m_filas);
            cat.crearModulos();
            QCOMPARE(test::textoAuditoria(cat.conexion()), QString());
            QVERIFY(!cat.conexion().soloLectura());
        }
    }

    // The upgrade failed at each of its statements in turn (and at each commit):
    // the catalogue is as the last whole step left it (each step is one
    // transaction), its rows untouched, and the backup of the file as it was
    // stays whenever any step was done; opened again, it is upgraded.
    void fallaEnCadaSentencia_data() { seActualizaAlAbrir_data(); }
    void fallaEnCadaSentencia()
    {
        QFETCH(bool, sinIndices);
        const QString plantilla = sinIndices ? m_antes : m_hoy;
        const QMap<QString, int> dePasos = indicesDePasos();
        QMap<QString, QString> indicesAntes;
        {
            Connection c;
            QString error;
            QVERIFY2(c.open(plantilla, ConnectionSettings::defaults(), &error), qPrintable(error));
            indicesAntes = indices(c);
        }
        int paso = 1;
        QList<int> versiones;
        for (;; ++paso) {
            QVERIFY(paso < 200);
            const QString ruta = trabajo(plantilla, QStringLiteral("fallos.fdb"));
            const QString donde = QStringLiteral("failure at %1").arg(paso);
            Connection c;
            QString error;
            QVERIFY2(c.open(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
            c.fallarEnPaso(paso);
            const ActualizacionEsquema r = actualizarEsquema(c);
            const bool alcanzado = !c.falloPendiente();
            c.fallarEnPaso(0);
            if (!alcanzado) {
                QVERIFY2(r.ok() && r.hasta == kVersionEsquema && !r.copiaGuardada, qPrintable(donde + r.error));
                break;
            }
            QVERIFY(!c.inTransaction());
            if (r.ok()) {
                // It failed in the audit after the steps: upgraded, the backup kept.
                QVERIFY2(!r.auditada && r.hasta == kVersionEsquema && r.copiaGuardada, qPrintable(donde));
            } else {
                QVERIFY2(r.hasta >= r.desde && r.hasta < kVersionEsquema, qPrintable(donde));
            }
            versiones << r.hasta;
            QCOMPARE(versionEsquema(c), r.hasta);
            // Each index a step makes is there once its step is done, and as before otherwise.
            QMap<QString, QString> esperados = indicesAntes;
            for (auto it = dePasos.cbegin(); it != dePasos.cend(); ++it)
                if (it.value() <= r.hasta)
                    esperados.insert(it.key(), m_indicesNuevo.value(it.key()));
            QVERIFY2(indices(c) == esperados, qPrintable(donde));
            QVERIFY2(test::volcadoCatalogo(c) == m_filas, qPrintable(donde));
            QCOMPARE(test::textoAuditoria(c), QString());
            // The backup is the file as it was before the first step.
            const QStringList copias = copiasEn(m_dir.path());
            if (r.hasta == r.desde) {
                QVERIFY2(copias.isEmpty(), qPrintable(donde + copias.join(QLatin1Char(' '))));
            } else {
                QCOMPARE(copias.size(), 1);
                QCOMPARE(QDir(m_dir.path()).filePath(copias.first()), r.copia);
                c.close();
                QVERIFY2(c.open(r.copia, ConnectionSettings::defaults(), &error), qPrintable(donde + error));
                QCOMPARE(versionEsquema(c), r.desde);
                QVERIFY2(indices(c) == indicesAntes, qPrintable(donde));
                QVERIFY2(test::volcadoCatalogo(c) == m_filas, qPrintable(donde));
            }
            c.close();
            // Opened again, the rest is done.
            Catalogue cat;
            QVERIFY2(cat.abrir(ruta, ConnectionSettings::defaults(), &error), qPrintable(donde + error));
            QCOMPARE(versionEsquema(cat.conexion()), kVersionEsquema);
            QVERIFY2(indices(cat.conexion()) == m_indicesNuevo, qPrintable(donde));
            QVERIFY2(test::volcadoCatalogo(cat.conexion()) == m_filas, qPrintable(donde));
            // The audit's own statements are the audit's tests' business: past the steps, done.
            if (r.ok())
                break;
        }
        // Every statement of every step was failed, the version read and the audit too.
        QVERIFY2(paso > 2 + pasosEsquema().size() * 2, qPrintable(QString::number(paso)));
        for (int v = 0; v <= kVersionEsquema; ++v)
            QVERIFY2(versiones.contains(v), qPrintable(QString::number(v)));
        qInfo("%d injected failures", paso);
    }

    // A catalogue of a newer version opens read-only with the reason: nothing of
    // the program can write it, and the file stays as it was.
    void posteriorSoloLectura()
    {
        const QString ruta = trabajo(m_hoy, QStringLiteral("posterior.fdb"));
        {
            Connection c;
            QString error;
            QVERIFY2(c.open(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
            ejecutar(c, sentenciaVersion(kVersionEsquema + 1));
        }
        {
            Catalogue cat;
            QString error;
            QVERIFY2(cat.abrir(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
            Connection &c = cat.conexion();
            QVERIFY(c.soloLectura());
            QCOMPARE(c.versionPosterior(), kVersionEsquema + 1);
            QVERIFY(!cat.actualizacion().hecha());
            QCOMPARE(test::volcadoCatalogo(c), m_filas);
            QString fallo;
            QVERIFY(!runOperation(c, [&] { ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET N_TITULOS = 99")); }, &fallo));
            QCOMPARE(clasificarFallo(fallo), Fallo::SoloLectura);
            QCOMPARE(copiasEn(m_dir.path()), QStringList());
        }
        Connection c;
        QString error;
        QVERIFY2(c.open(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
        QCOMPARE(versionEsquema(c), kVersionEsquema + 1);
        QCOMPARE(test::volcadoCatalogo(c), m_filas);
        QCOMPARE(indices(c), m_indicesNuevo);
    }

    // On a server: the backup is made by the server's backup service beside the
    // file (and stays: only the server may remove its files); a newer catalogue
    // there is refused every operation.
    void enServidor()
    {
        if (test::ServidorPrueba::binario().isEmpty())
            QSKIP("the Firebird server (firebird3.0-server) is not installed");
        test::ServidorPrueba servidor;
        QString error;
        QVERIFY2(servidor.arrancar(&error), qPrintable(error));
        const QString local = QDir(servidor.carpeta()).filePath(QStringLiteral("servidor.fdb"));
        QVERIFY(QFile::copy(m_antes, local));
        QFile::setPermissions(local, QFile::ReadOwner | QFile::WriteOwner);
        const QString ruta = servidor.ruta(QStringLiteral("servidor.fdb"));
        {
            Catalogue cat;
            QVERIFY2(cat.abrir(ruta, ConnectionSettings::defaults(), &error), qPrintable(error + servidor.registro()));
            const ActualizacionEsquema &r = cat.actualizacion();
            QVERIFY2(r.ok(), qPrintable(r.error));
            QCOMPARE(r.hasta, kVersionEsquema);
            QVERIFY(r.copiaGuardada);
            QVERIFY2(r.auditoria.isEmpty(), qPrintable(r.auditoria.join(QLatin1Char('\n'))));
            const QStringList copias = copiasEn(servidor.carpeta());
            QCOMPARE(copias.size(), 1);
            QVERIFY2(copias.first().endsWith(QLatin1String(".gdk")) && r.copia.endsWith(copias.first()), qPrintable(r.copia));
            QCOMPARE(indices(cat.conexion()), m_indicesNuevo);
            QCOMPARE(test::volcadoCatalogo(cat.conexion()), m_filas);
            ejecutar(cat.conexion(), sentenciaVersion(kVersionEsquema + 1));
        }
        // The backup is the catalogue as it was.
        const QString restaurada = m_dir.filePath(QStringLiteral("de-servidor.fdb"));
        restaurarEnArchivo(QDir(servidor.carpeta()).filePath(copiasEn(servidor.carpeta()).first()), restaurada,
                           ConnectionSettings::defaults());
        {
            Connection c;
            QVERIFY2(c.open(restaurada, ConnectionSettings::defaults(), &error), qPrintable(error));
            QCOMPARE(versionEsquema(c), 0);
            QCOMPARE(test::volcadoCatalogo(c), m_filas);
        }
        Catalogue cat;
        QVERIFY2(cat.abrir(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
        Connection &c = cat.conexion();
        QVERIFY(c.soloLectura());
        QCOMPARE(c.versionPosterior(), kVersionEsquema + 1);
        QString fallo;
        QVERIFY(!runOperation(c, [&] { ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET N_TITULOS = 99")); }, &fallo));
        QCOMPARE(clasificarFallo(fallo), Fallo::SoloLectura);
        QCOMPARE(test::volcadoCatalogo(c), m_filas);
    }

    // tomeo-cli upgrade does what opening does; check tells the version.
    void lineaDeOrdenes()
    {
        QTemporaryDir config; // settings of this run only: the default credentials
        QVERIFY(config.isValid());
        auto correr = [&config](const QStringList &args, QString *salida) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
            p.setProcessEnvironment(env);
            p.start(QString::fromUtf8(TOMEO_BUILD_DIR "/tomeo-cli"), args + QStringList{QStringLiteral("--lang"), QStringLiteral("en")});
            if (!p.waitForFinished(120000))
                return -1;
            *salida = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };
        const QString ruta = trabajo(m_antes, QStringLiteral("cli.fdb"));
        QString s;
        QCOMPARE(correr({QStringLiteral("check"), ruta}, &s), 0);
        QVERIFY2(s.startsWith(QStringLiteral("schema version 0, older than this program's %1").arg(kVersionEsquema)), qPrintable(s));
        QCOMPARE(correr({QStringLiteral("upgrade"), ruta}, &s), 0);
        QVERIFY2(s.startsWith(QStringLiteral("Upgraded %1 from schema version 0 to %2\n").arg(ruta).arg(kVersionEsquema)), qPrintable(s));
        QVERIFY2(s.contains(QStringLiteral(" removed: the upgraded catalogue audits clean")), qPrintable(s));
        QCOMPARE(copiasEn(m_dir.path()), QStringList());
        QCOMPARE(correr({QStringLiteral("check"), ruta}, &s), 0);
        QCOMPARE(s, QStringLiteral("schema version %1\ncatalogue consistent\n").arg(kVersionEsquema));
        QCOMPARE(correr({QStringLiteral("upgrade"), ruta}, &s), 0);
        QCOMPARE(s, QStringLiteral("schema version %1: nothing to upgrade\n").arg(kVersionEsquema));
        {
            Connection c;
            QString error;
            QVERIFY2(c.open(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
            QCOMPARE(indices(c), m_indicesNuevo);
            QCOMPARE(test::volcadoCatalogo(c), m_filas);
            ejecutar(c, sentenciaVersion(kVersionEsquema + 1));
        }
        QCOMPARE(correr({QStringLiteral("upgrade"), ruta}, &s), 3);
        QVERIFY2(s.contains(QStringLiteral("was made by a newer version of the program")), qPrintable(s));
        QCOMPARE(correr({QStringLiteral("check"), ruta}, &s), 0);
        QVERIFY2(s.startsWith(QStringLiteral("schema version %1, newer").arg(kVersionEsquema + 1)), qPrintable(s));
    }
};

QTEST_MAIN(TestEsquema)
#include "tst_esquema.moc"
