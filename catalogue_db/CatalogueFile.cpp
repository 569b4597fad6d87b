/*
 * Creates and marks catalogue files through the engine's client library directly, below the Qt SQL
 * driver. createCatalogueFile issues CREATE DATABASE and detaches. It then opens the new file
 * through Connection and runs the statements that schemaStatements splits out of the embedded
 * script, followed by the version statement. A local file that fails part way is removed.
 * marcarSoloLectura attaches once with a parameter block that sets the database's read-only flag,
 * then detaches. isRemote decides, for the functions here, whether a path is a local file or a
 * server's.
 */
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Esquema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "catalogue_db/EstadoFirebird.h"

#include <ibase.h>

#include <cstdio>
#include <unistd.h>

// Resources of a static library must be registered by hand.
static void initCatalogueResources() { Q_INIT_RESOURCE(catalogue_db); }

namespace tomeo {

namespace {
// Makes an SQL string literal by doubling each single quote, so a path like O'Brien.fdb becomes
// 'O''Brien.fdb'.
QString quoted(const QString &s)
{
    QString r = s;
    r.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

// A Windows drive letter ("C:\...") is a local path; anything else with a colon
// before the first slash names a server. The server may carry its port after a
// slash ("host/3050:path"), as the client library writes it.
bool isRemote(const QString &path)
{
    // A path with no colon, or one that starts with a colon, is local.
    const int colon = path.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    if (colon == 1 && path.at(0).isLetter())
        return false;
    // The part before the colon must hold no slash or backslash, apart from one optional slash
    // followed only by digits. "host/3050:db" is remote, while "dir/file:x" fails the pattern and
    // stays local.
    static const QRegularExpression servidor(QStringLiteral("^[^/\\\\]+(/\\d+)?$"));
    return servidor.match(path.left(colon)).hasMatch();
}

QString statusText(const ISC_STATUS *status) { return textoEstadoFirebird(status); }
} // namespace

QString textoEstadoFirebird(const ISC_STATUS *status, const QString &separador)
{
    QString msg;
    char buf[512];
    const ISC_STATUS *p = status;
    // fb_interpret writes one message per call and advances `p` through the status vector. It
    // returns 0 when no messages are left, so all of them are joined with `separador`.
    while (fb_interpret(buf, sizeof buf, &p)) {
        if (!msg.isEmpty())
            msg += separador;
        msg += QString::fromLocal8Bit(buf);
    }
    return msg;
}

bool esCatalogoRemoto(const QString &path) { return isRemote(path); }

void terminarPrograma(int codigo)
{
    // _exit skips atexit handlers and static destructors, buffered stdio included, so the streams
    // are flushed by hand first.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(codigo);
}

bool marcarSoloLectura(const QString &path, const QString &user, const QString &password, bool soloLectura,
                       QString *error)
{
    // The database parameter block: version, then tag, length, value for each item.
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    auto anadir = [&dpb](char tag, const QByteArray &v) {
        dpb.append(tag);
        dpb.append(char(v.size()));
        dpb.append(v);
    };
    anadir(char(isc_dpb_user_name), user.toUtf8());
    anadir(char(isc_dpb_password), password.toUtf8());
    // Each value's length is stored in a single byte, so this item is one byte long: 1 to set
    // read-only, 0 to clear it.
    anadir(char(isc_dpb_set_db_readonly), QByteArray(1, soloLectura ? 1 : 0));
    const QByteArray nombre = QFileInfo(path).absoluteFilePath().toLocal8Bit();
    ISC_STATUS_ARRAY status;
    isc_db_handle dbh = 0;
    // Attaching with this parameter block is what changes the flag; nothing else is done before
    // detaching.
    if (isc_attach_database(status, 0, nombre.constData(), &dbh, static_cast<short>(dpb.size()), dpb.constData())) {
        if (error)
            *error = statusText(status);
        return false;
    }
    isc_detach_database(status, &dbh);
    return true;
}

QStringList schemaStatements()
{
    initCatalogueResources();
    QFile f(QStringLiteral(":/catalogue_db/schema.sql"));
    // An empty list is returned when the resource cannot be read; createCatalogueFile treats that
    // as a failure.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    QString current;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        // Only whole-line comments are dropped; a "--" later in a line stays in the statement.
        if (line.isEmpty() || line.startsWith(QLatin1String("--")))
            continue;
        if (!current.isEmpty())
            current += QLatin1Char('\n');
        current += line;
        // A statement ends at a line whose last character is ';', and the semicolon is chopped
        // off. Lines before that are joined with newlines.
        if (line.endsWith(QLatin1Char(';'))) {
            current.chop(1);
            out << current;
            current.clear();
        }
    }
    // A last statement without a closing semicolon is still returned.
    if (!current.trimmed().isEmpty())
        out << current;
    return out;
}

bool createCatalogueFile(const QString &path, const QString &user, const QString &password, QString *error)
{
    auto fail = [&](const QString &m) {
        if (error)
            *error = m;
        return false;
    };
    if (!isRemote(path)) {
        if (QFileInfo::exists(path))
            return fail(QStringLiteral("The catalogue file already exists: %1").arg(path));
        QDir().mkpath(QFileInfo(path).absolutePath());
    }
    // The same absolute path is used for CREATE DATABASE, for the Connection that loads the schema
    // and for dropFile.
    const QString target = isRemote(path) ? path : QFileInfo(path).absoluteFilePath();
    const QByteArray sql = QStringLiteral("CREATE DATABASE %1 USER %2 PASSWORD %3 PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8")
                               .arg(quoted(target), quoted(user), quoted(password))
                               .toUtf8();
    ISC_STATUS_ARRAY status;
    isc_db_handle dbh = 0;
    isc_tr_handle trh = 0;
    // With null handles and dialect 3, this CREATE DATABASE creates the file and attaches it to
    // dbh, which is detached straight away.
    if (isc_dsql_execute_immediate(status, &dbh, &trh, 0, sql.constData(), 3, nullptr))
        return fail(statusText(status));
    isc_detach_database(status, &dbh);

    // A file that did not get its whole schema is no catalogue: remove it.
    auto dropFile = [&]() {
        if (isRemote(target))
            return;
        QFile::remove(target);
    };
    const QStringList stmts = schemaStatements();
    {
        // The block ends this Connection, and its close, before the function returns success.
        Connection c;
        if (!c.open(target, {user, password}, error)) {
            dropFile();
            return false;
        }
        if (stmts.isEmpty()) {
            c.close();
            dropFile();
            return fail(QStringLiteral("The schema script is missing from the program."));
        }
        // Each statement commits on its own: tables must exist before rows go into them.
        // The last records the schema's version.
        for (const QString &s : stmts + QStringList{sentenciaVersion(kVersionEsquema)}) {
            QSqlQuery q(c.db());
            if (!q.exec(s)) {
                const QString m = QStringLiteral("%1\n%2").arg(q.lastError().text(), s.left(200));
                // The query is released before the connection closes and the file is removed.
                q = QSqlQuery();
                c.close();
                dropFile();
                return fail(m);
            }
        }
    }
    return true;
}

} // namespace tomeo
