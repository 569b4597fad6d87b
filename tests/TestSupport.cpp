/*
 * Helpers shared by the test programs. They provide throw-away catalogue files and a catalogue
 * opened on one, with shortcuts to read a single value or run a single committed statement. Other
 * helpers turn every user-table row into sorted text so two moments can be compared, list audit
 * findings as text, enter two sample books, and run gfix on a closed file. medirReposo counts the
 * paint events and the CPU time the process spends during a timed wait.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "authors/AltasReferencia.h"
#include "statistics/Auditoria.h"
#include "titles/AltaTitulo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QTest>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QSqlQuery>

#include <ctime>

namespace tomeo::test {

// Read from ConnectionSettings on each call.
QString defaultUser() { return ConnectionSettings::defaults().user; }
QString defaultPassword() { return ConnectionSettings::defaults().password; }

TempCatalogue::TempCatalogue()
{
    // The path is built even when the folder is invalid. In that case && skips createCatalogueFile
    // and m_ok stays false.
    m_path = m_dir.filePath(QStringLiteral("TOMEO.GDB"));
    m_ok = m_dir.isValid() && createCatalogueFile(m_path, defaultUser(), defaultPassword(), &m_error);
}

// Each step that fails leaves m_ok false with m_error set and stops. m_cat is created in the
// initializer whatever happens, so cat() always has an object.
CatalogoPrueba::CatalogoPrueba(bool modulos) : m_cat(std::make_unique<Catalogue>())
{
    if (!m_file.ok()) {
        m_error = m_file.error();
        return;
    }
    if (!m_cat->abrir(m_file.path(), ConnectionSettings::defaults(), &m_error))
        return;
    try {
        // crearModulos reports failure by throwing DatabaseError, which is turned into m_error
        // here.
        if (modulos)
            m_cat->crearModulos();
    } catch (const DatabaseError &e) {
        m_error = e.message();
        return;
    }
    m_ok = true;
}

// The catalogue is released first, before the member destructors remove the temporary file's
// folder.
CatalogoPrueba::~CatalogoPrueba() { m_cat.reset(); }

Connection &CatalogoPrueba::c() { return m_cat->conexion(); }

// Only the first column of the first row is returned. A failed statement or an empty result gives
// an invalid QVariant, which the tests' toInt and toString read as 0 and empty.
QVariant CatalogoPrueba::scalar(const QString &sql)
{
    ReadScope rs(c());
    QSqlQuery q(c().db());
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0);
}

// commit runs only after the statement succeeded. The exception carries the engine's message and,
// on a new line, the SQL.
void CatalogoPrueba::exec(const QString &sql)
{
    Operation op(c());
    QSqlQuery q(c().db());
    if (!q.exec(sql))
        throw DatabaseError(q.lastError().text() + QLatin1Char('\n') + sql);
    op.commit();
}

// Table names are read in their own scope first: user tables only (system flag 0) and no views.
// Each row then becomes "TABLE|v1|v2", with NULL written as "<null>"; a row of AUXGEN holding 1
// and NULL gives "AUXGEN|1|<null>". The final sort makes the result independent of the order the
// engine returns tables and rows in.
QStringList volcadoCatalogo(Connection &c)
{
    QStringList tablas;
    {
        ReadScope rs(c);
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                                    "WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL"));
        while (q.next())
            tablas << q.value(0).toString();
    }
    QStringList filas;
    ReadScope rs(c);
    for (const QString &t : std::as_const(tablas)) {
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT * FROM ") + t);
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < q.record().count(); ++i)
                v << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            filas << t + QLatin1Char('|') + v.join(QLatin1Char('|'));
        }
    }
    filas.sort();
    return filas;
}

// Findings joined by newlines, one per Incumplimiento, so no findings give an empty text.
QString textoAuditoria(Connection &c)
{
    QStringList l;
    for (const Incumplimiento &i : auditarCatalogo(c))
        l << textoIncumplimiento(i);
    return l.join(QLatin1Char('\n'));
}

// The author must exist before grabarLibro names it. The same DatosLibro is reused with only the
// title changed, and the book numbers come back in entry order.
QList<int> librosDeBorges(Catalogue &cat)
{
    DatosAutor a;
    a.nombre = QStringLiteral("Borges");
    altaAutor(cat, a);
    DatosLibro d;
    d.autores = {QStringLiteral("Borges")};
    QList<int> r;
    for (const char *t : {"Ficciones", "El Aleph"}) {
        d.titulo = QString::fromUtf8(t);
        r << grabarLibro(cat, d);
    }
    return r;
}

// Without gfix the result is empty, the same as a pass, so callers must read ejecutada to tell a
// skip from a clean file. gfix gets up to 120 seconds.
QString validacionMotor(const QString &path, bool *ejecutada)
{
    const QString gfix = QStandardPaths::findExecutable(QStringLiteral("gfix"));
    if (ejecutada)
        *ejecutada = !gfix.isEmpty();
    if (gfix.isEmpty())
        return {};
    QProcess g;
    g.start(gfix, {QStringLiteral("-v"), QStringLiteral("-n"), QStringLiteral("-full"), QStringLiteral("-user"),
                   defaultUser(), QStringLiteral("-password"), defaultPassword(), path});
    if (!g.waitForFinished(120000))
        return QStringLiteral("gfix did not finish");
    const QString salida = QString::fromUtf8(g.readAllStandardOutput() + g.readAllStandardError());
    // gfix exits 0 whatever it finds: its output is the verdict.
    if (g.exitStatus() != QProcess::NormalExit || g.exitCode() != 0)
        return salida.isEmpty() ? QStringLiteral("gfix failed") : salida;
    // Every non-empty trimmed line must be either the summary heading or a count line such as
    // "Number of record level warnings : 2". Any other line sends back the whole output as the
    // verdict.
    static const QRegularExpression aviso(QStringLiteral("^Number of [A-Za-z ]+ warnings\\s*: \\d+$"));
    for (const QString &l : salida.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString linea = l.trimmed();
        if (linea != QLatin1String("Summary of validation errors") && !aviso.match(linea).hasMatch())
            return salida;
    }
    // An accepted output is still logged, squeezed onto one line.
    if (!salida.trimmed().isEmpty())
        qInfo("gfix: %s", qPrintable(salida.simplified()));
    return {};
}

namespace {
// CPU time of the whole process in milliseconds: 2 s and 500000 ns give 2000 + 0.5 = 2000.5.
double cpuProceso()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Counts each Paint event reaching any object and records its object name, or its class name when
// unnamed, once each. Returning false lets every event through to its receiver.
class ContadorPinturas : public QObject
{
public:
    Reposo r;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++r.pinturas;
            const QString n = o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
            if (!r.pintados.contains(n))
                r.pintados << n;
        }
        return false;
    }
};
} // namespace

// The filter sits on the application, so events for every object pass through it. qWait keeps
// processing events for ms milliseconds. The filter is removed before c is destroyed.
Reposo medirReposo(int ms)
{
    ContadorPinturas c;
    QCoreApplication::instance()->installEventFilter(&c);
    const double antes = cpuProceso();
    QTest::qWait(ms);
    c.r.cpuMs = cpuProceso() - antes;
    QCoreApplication::instance()->removeEventFilter(&c);
    return c.r;
}

} // namespace tomeo::test
