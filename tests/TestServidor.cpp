/*
 * Runs a private Firebird server for the tests. arrancar picks a free loopback port and builds a
 * temporary root that links the installed server's support files beside its own firebird.conf. It
 * then has isql-fb create a security database with the catalogue's user, launches the server
 * binary with FIREBIRD pointing at that root, and polls the port until a connection succeeds.
 * parar runs at the start of arrancar, on every failure path and in the destructor; it stops the
 * process and drops the folder, which empties carpeta() and zeroes the port. registro joins the
 * server's log file with its captured standard error for failure messages.
 */
#include "tests/TestServidor.h"
#include "catalogue_db/Connection.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <csignal>
#include <unistd.h>

namespace tomeo::test {

namespace {

// Where the Debian packages put the server's messages, plugins and character sets.
const char *const kRaiz = "/usr/lib/x86_64-linux-gnu/firebird/3.0";

// A port nobody listens on now: the system picks it for a socket bound to port 0.
int puertoLibre()
{
    // The system assigns a port to a loopback socket bound to port 0, and getsockname reads it
    // back. The result is 0 when socket, bind or getsockname fails, and arrancar reports that as
    // no free port. The socket is closed before returning, so the port is only known to be free at
    // that moment.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    // getsockname needs the buffer's size on input and writes the real length back.
    socklen_t n = sizeof a;
    int puerto = 0;
    if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &n) == 0)
        puerto = ntohs(a.sin_port);
    ::close(s);
    return puerto;
}

bool aceptaConexiones(int puerto)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port goes to network byte order and is narrowed to 16 bits first.
    a.sin_port = htons(static_cast<uint16_t>(puerto));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

// Truncate makes a rewritten file hold only the new text. The result is true only if the file
// opened and every byte was written. Empty text gives a zero-length file, which is how
// databases.conf is made.
bool escribir(const QString &ruta, const QByteArray &texto)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(texto) == texto.size();
}

} // namespace

// Stopping here is what makes the server and its folder go with the object.
ServidorPrueba::~ServidorPrueba() { parar(); }

// Checks the two fixed paths in order and returns the first executable one. Empty means neither
// exists, and arrancar then fails before touching anything.
QString ServidorPrueba::binario()
{
    for (const char *p : {"/usr/sbin/firebird", "/usr/lib/x86_64-linux-gnu/firebird/3.0/bin/firebird"})
        if (QFileInfo(QString::fromLatin1(p)).isExecutable())
            return QString::fromLatin1(p);
    return {};
}

// Empty before arrancar and after parar, since only m_dir gives it a base.
QString ServidorPrueba::carpeta() const { return m_dir ? m_dir->filePath(QStringLiteral("datos")) : QString(); }

QString ServidorPrueba::ruta(const QString &fichero) const
{
    return QStringLiteral("127.0.0.1/%1:%2").arg(m_puerto).arg(QDir(carpeta()).filePath(fichero));
}

QString ServidorPrueba::registro() const
{
    // With no folder the QFile has an empty name, so open fails and only standard error, if any,
    // is returned.
    QFile f(m_dir ? m_dir->filePath(QStringLiteral("firebird.log")) : QString());
    QString r = f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    if (m_proceso)
        r += QString::fromLocal8Bit(m_proceso->readAllStandardError());
    return r;
}

// False both with no process object and while it is still starting or has ended.
bool ServidorPrueba::enMarcha() const { return m_proceso && m_proceso->state() == QProcess::Running; }

bool ServidorPrueba::arrancar(QString *error)
{
    // Stores the message only when the caller passed a pointer. It then calls parar so a failed
    // start leaves no process, folder or port behind, and it returns false so each failure is a
    // single return.
    auto fallar = [&](const QString &m) {
        if (error)
            *error = m;
        parar();
        return false;
    };
    // A second arrancar replaces the running server instead of leaving it running under a lost
    // folder.
    parar();
    const QString servidor = binario();
    if (servidor.isEmpty())
        return fallar(QStringLiteral("the Firebird server is not installed"));
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    if (isql.isEmpty())
        return fallar(QStringLiteral("isql-fb is not installed"));
    // A new temporary folder on each start; resetting m_dir removes it with everything inside.
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        return fallar(m_dir->errorString());
    const QDir d(m_dir->path());
    // datos receives the catalogues, and bloqueos receives the lock files through FIREBIRD_LOCK
    // below.
    d.mkpath(QStringLiteral("datos"));
    d.mkpath(QStringLiteral("bloqueos"));
    // The installed server's own files, under the private root: only the
    // configuration and the security database are ours.
    for (const char *f : {"firebird.msg", "intl", "plugins", "UDF", "lib", "plugins.conf", "fbtrace.conf"}) {
        // Entries missing from kRaiz are skipped silently. The rest become symbolic links into the
        // installed tree, not copies.
        const QString origen = QDir(QString::fromLatin1(kRaiz)).filePath(QString::fromLatin1(f));
        if (QFileInfo::exists(origen))
            QFile::link(origen, d.filePath(QString::fromLatin1(f)));
    }
    m_puerto = puertoLibre();
    if (m_puerto <= 0)
        return fallar(QStringLiteral("no free port on 127.0.0.1"));
    const QString seguridad = d.filePath(QStringLiteral("security3.fdb"));
    const QByteArray conf = QStringLiteral("RemoteServicePort = %1\n"
                                           "RemoteBindAddress = 127.0.0.1\n"
                                           "SecurityDatabase = %2\n"
                                           "ServerMode = Super\n"
                                           "GuardianOption = 0\n")
                                .arg(m_puerto)
                                .arg(seguridad)
                                .toUtf8();
    // databases.conf is written empty so the private root has its own file, with no entries.
    if (!escribir(d.filePath(QStringLiteral("firebird.conf")), conf)
        || !escribir(d.filePath(QStringLiteral("databases.conf")), QByteArray()))
        return fallar(QStringLiteral("the server's configuration could not be written"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // FIREBIRD makes both isql-fb and the server read the private root; FIREBIRD_LOCK moves their
    // lock files into bloqueos.
    env.insert(QStringLiteral("FIREBIRD"), d.path());
    env.insert(QStringLiteral("FIREBIRD_LOCK"), d.filePath(QStringLiteral("bloqueos")));
    // Credentials in the caller's environment must not reach isql-fb or the server; isql-fb takes
    // its user from -user instead.
    env.remove(QStringLiteral("ISC_USER"));
    env.remove(QStringLiteral("ISC_PASSWORD"));

    // The security database, made by the embedded engine under the private
    // configuration, with the user the catalogue is opened with.
    const ConnectionSettings cs = ConnectionSettings::defaults();
    // Wraps text in single quotes and doubles any quote inside, so O'Hara becomes 'O''Hara'.
    auto citado = [](QString s) { return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\''); };
    // The file path and the password go in as quoted literals. The user name is inserted as it
    // stands.
    const QByteArray guion = QStringLiteral("CREATE DATABASE %1;\nCREATE USER %2 PASSWORD %3;\nCOMMIT;\n")
                                 .arg(citado(seguridad), cs.user, citado(cs.password))
                                 .toUtf8();
    const QString guionRuta = d.filePath(QStringLiteral("seguridad.sql"));
    if (!escribir(guionRuta, guion))
        return fallar(QStringLiteral("the security script could not be written"));
    QProcess crear;
    crear.setProcessEnvironment(env);
    crear.setProcessChannelMode(QProcess::MergedChannels);
    // -q keeps isql-fb quiet and -i reads the script; no server is running yet when this runs.
    crear.start(isql, {QStringLiteral("-q"), QStringLiteral("-user"), cs.user, QStringLiteral("-i"), guionRuta});
    // Waits up to 30 seconds. A timeout, a nonzero exit or no file at the security path all fail,
    // with isql-fb's merged output in the message.
    if (!crear.waitForFinished(30000) || crear.exitCode() != 0 || !QFileInfo::exists(seguridad))
        return fallar(QStringLiteral("the security database could not be made: ") + QString::fromLocal8Bit(crear.readAll()));

    m_proceso = std::make_unique<QProcess>();
    m_proceso->setProcessEnvironment(env);
    m_proceso->setWorkingDirectory(d.path());
    // Standard output is discarded, while standard error stays buffered for registro.
    m_proceso->setStandardOutputFile(QProcess::nullDevice());
    // A test that dies without cleaning up must not leave its server behind.
    m_proceso->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // No arguments are given: the server finds its configuration through FIREBIRD in the
    // environment.
    m_proceso->start(servidor, {});
    if (!m_proceso->waitForStarted(10000))
        return fallar(QStringLiteral("the server did not start: ") + m_proceso->errorString());
    // Polls every 50 ms for up to 20 seconds. Each round first checks that the process still runs,
    // so an early exit reports the log at once instead of waiting out the deadline.
    for (QDeadlineTimer plazo(20000); !plazo.hasExpired(); QThread::msleep(50)) {
        if (m_proceso->state() != QProcess::Running)
            return fallar(QStringLiteral("the server ended at once: ") + registro());
        if (aceptaConexiones(m_puerto))
            return true;
    }
    // The deadline passed with the process alive but the port refusing connections.
    return fallar(QStringLiteral("the server did not listen on port %1: %2").arg(m_puerto).arg(registro()));
}

// Can be called any number of times: with nothing started it only zeroes the port.
void ServidorPrueba::parar()
{
    if (m_proceso) {
        if (m_proceso->state() != QProcess::NotRunning) {
            // terminate sends SIGTERM and allows 15 seconds. Only then does kill send SIGKILL,
            // with 5 seconds more.
            m_proceso->terminate();
            if (!m_proceso->waitForFinished(15000)) {
                m_proceso->kill();
                m_proceso->waitForFinished(5000);
            }
        }
        // The process object is dropped only after the waits above.
        m_proceso.reset();
    }
    // Removing the folder deletes the catalogues, the security database and the configuration
    // together.
    m_dir.reset();
    m_puerto = 0;
}

} // namespace tomeo::test
