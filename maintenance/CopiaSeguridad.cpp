#include "maintenance/CopiaSeguridad.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Esquema.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/SalidaSegura.h"
#include "statistics/Auditoria.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlQuery>
#include "catalogue_db/EstadoFirebird.h"

#include <ibase.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <dirent.h>
#include <sys/stat.h>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tomeo {

namespace {

QString textoEstado(const ISC_STATUS *status) { return textoEstadoFirebird(status, QStringLiteral(" - ")); }


QString errnoTexto() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The engine's host and its file path: "host:path" on a server, the local path
// (made absolute) for the embedded engine.
std::pair<QByteArray, QByteArray> hostYRuta(const QString &catalogo)
{
    if (esCatalogoRemoto(catalogo)) {
        const int colon = int(catalogo.indexOf(QLatin1Char(':')));
        return {catalogo.left(colon).toUtf8(), catalogo.mid(colon + 1).toUtf8()};
    }
    return {QByteArray(), QFileInfo(catalogo).absoluteFilePath().toUtf8()};
}

// One attachment to the engine's service manager, detached on every path out.
class Servicio
{
public:
    Servicio(const QByteArray &host, const ConnectionSettings &ajustes)
    {
        QByteArray spb;
        spb.append(char(isc_spb_version));
        spb.append(char(isc_spb_current_version));
        auto anadir = [&spb](char tag, const QByteArray &v) {
            spb.append(tag);
            spb.append(char(v.size()));
            spb.append(v);
        };
        anadir(char(isc_spb_user_name), ajustes.user.toUtf8());
        anadir(char(isc_spb_password), ajustes.password.toUtf8());
        const QByteArray nombre = host.isEmpty() ? QByteArray("service_mgr") : host + ":service_mgr";
        if (isc_service_attach(m_st, 0, nombre.constData(), &m_svc, static_cast<unsigned short>(spb.size()), spb.constData()))
            throw ErrorCopia(textoEstado(m_st));
    }
    ~Servicio()
    {
        if (m_svc) {
            esperarFin();
            ISC_STATUS_ARRAY st;
            isc_service_detach(st, &m_svc);
        }
    }

    // A service that failed goes on winding down on a thread of the engine's
    // after it said so: it is let end (its last lines read, so it never waits
    // on them) before the attachment goes, else the engine can be unloaded
    // under it when the program ends.
    void esperarFin()
    {
        const char pedir[] = {char(isc_info_svc_running), char(isc_info_svc_line)};
        char buf[4096];
        for (int i = 0; i < 600; ++i) { // a minute at most
            ISC_STATUS_ARRAY st;
            if (isc_service_query(st, &m_svc, nullptr, 0, nullptr, sizeof pedir, pedir, sizeof buf, buf))
                return; // nothing runs there any more
            bool enMarcha = false, linea = false;
            const char *p = buf;
            const char *const limite = buf + sizeof buf;
            while (p < limite && *p != char(isc_info_end)) {
                const char item = *p++;
                if (item == char(isc_info_svc_running)) {
                    enMarcha = isc_vax_integer(p, 4) != 0;
                    p += 4;
                } else if (item == char(isc_info_svc_line)) {
                    const int largo = int(isc_vax_integer(p, 2));
                    p += 2 + largo;
                    linea = largo > 0;
                } else {
                    break;
                }
            }
            if (!enMarcha && !linea)
                return;
            if (!linea)
                ::usleep(100000);
        }
    }
    Servicio(const Servicio &) = delete;
    Servicio &operator=(const Servicio &) = delete;

    // Starts the action and passes on its lines until the service says it has
    // ended; a failure it reports on the way throws.
    // Returns whether a line containing `final` was among them.
    bool ejecutar(const QByteArray &peticion, const LineaCopia &log, const QString &final)
    {
        bool visto = false;
        if (isc_service_start(m_st, &m_svc, nullptr, static_cast<unsigned short>(peticion.size()), peticion.constData()))
            throw ErrorCopia(textoEstado(m_st));
        // Asking whether the service waits for input too: a restore from a cut
        // backup asks for "the next volume" and would wait for ever.
        const char pedir[] = {char(isc_info_svc_stdin), char(isc_info_svc_line)};
        char buf[16384];
        QString ultima;
        for (bool fin = false; !fin;) {
            if (isc_service_query(m_st, &m_svc, nullptr, 0, nullptr, sizeof pedir, pedir, sizeof buf, buf))
                throw ErrorCopia(textoEstado(m_st) + (ultima.isEmpty() ? QString() : QStringLiteral(" (") + ultima + QLatin1Char(')')));
            const char *p = buf;
            const char *const limite = buf + sizeof buf;
            while (p < limite && *p != char(isc_info_end)) {
                const char item = *p++;
                if (item == char(isc_info_svc_stdin)) {
                    if (isc_vax_integer(p, 4) > 0)
                        throw ErrorCopia(Motivo::CopiaIncompleta, {}, ultima);
                    p += 4;
                } else if (item == char(isc_info_svc_line)) {
                    const int largo = int(isc_vax_integer(p, 2));
                    p += 2;
                    if (largo == 0) {
                        fin = true; // the end of the output
                        continue;
                    }
                    ultima = QString::fromUtf8(p, largo);
                    p += largo;
                    if (ultima.contains(final))
                        visto = true;
                    if (log)
                        log(ultima);
                } else if (item == char(isc_info_truncated) || item == char(isc_info_svc_timeout)) {
                    break; // ask again
                } else {
                    throw ErrorCopia(QStringLiteral("unexpected answer of the service (%1)").arg(int(item)));
                }
            }
        }
        return visto;
    }

private:
    ISC_STATUS_ARRAY m_st{};
    isc_svc_handle m_svc = 0;
};

// A request item with a two-byte length, as the services want names.
void anadirTexto(QByteArray &b, char tag, const QByteArray &v)
{
    b.append(tag);
    const auto n = static_cast<quint16>(v.size());
    b.append(char(n & 0xff));
    b.append(char(n >> 8));
    b.append(v);
}

void anadirEntero(QByteArray &b, char tag, quint32 v)
{
    b.append(tag);
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

// The file's data and its folder's entry reach the disk before we go on.
void sincronizar(const QString &ruta)
{
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void renombrar(const QString &de, const QString &a)
{
    if (std::rename(QFile::encodeName(de).constData(), QFile::encodeName(a).constData()) != 0)
        throw ErrorCopia(Motivo::NoSeRenombra, {de, a}, errnoTexto());
    sincronizar(QFileInfo(a).absolutePath());
}

// The embedded engine asks its questions on the program's own terminal (a cut
// backup makes it ask for the next volume): with no terminal to read, it gives
// up at once instead of waiting. Neither program reads its standard input.
void sinEntradaDeTerminal()
{
    const int nulo = ::open("/dev/null", O_RDONLY);
    if (nulo >= 0) {
        ::dup2(nulo, STDIN_FILENO);
        ::close(nulo);
    }
}

// The embedded engine's backup and restore speak to the program's own standard
// output when they would ask the user something (a cut backup: "Press return
// to reopen that file…", then "ERROR: Backup incomplete"). What they say
// reaches us through the service anyway, so while one runs in this process
// that output goes nowhere; what the program itself wrote before is flushed
// first, and the engine's words are flushed away before the output comes back.
class SalidaDelMotorCallada
{
public:
    SalidaDelMotorCallada()
    {
        QMutexLocker l(&s_mutex);
        if (s_activas++ > 0)
            return;
        std::fflush(stdout);
        s_guardada = ::dup(STDOUT_FILENO);
        const int nulo = ::open("/dev/null", O_WRONLY);
        if (s_guardada >= 0 && nulo >= 0)
            ::dup2(nulo, STDOUT_FILENO);
        if (nulo >= 0)
            ::close(nulo);
    }
    ~SalidaDelMotorCallada()
    {
        QMutexLocker l(&s_mutex);
        if (--s_activas > 0)
            return;
        std::fflush(stdout);
        if (s_guardada >= 0) {
            ::dup2(s_guardada, STDOUT_FILENO);
            ::close(s_guardada);
            s_guardada = -1;
        }
    }
    SalidaDelMotorCallada(const SalidaDelMotorCallada &) = delete;
    SalidaDelMotorCallada &operator=(const SalidaDelMotorCallada &) = delete;

private:
    static inline QMutex s_mutex;
    static inline int s_activas = 0;
    static inline int s_guardada = -1;
};

std::atomic<int> g_fallarEn{0};

// A step of a backup, a restore or a compaction where a test may make it fail
// (fallarCopiaEnPaso), as the system or the engine would there.
void paso(const char *que)
{
    if (g_fallarEn.load() > 0 && --g_fallarEn == 0)
        throw ErrorCopia(QStringLiteral("Injected failure: ") + QLatin1String(que));
}

QString marca(const QDateTime &t) { return t.toString(QStringLiteral("yyyyMMdd-HHmmss")); }

// The engine's backup service writes `archivo` (a path as the engine sees it).
void copiarConServicio(const QByteArray &host, const QByteArray &ruta, const QString &archivo,
                       const ConnectionSettings &ajustes, const LineaCopia &log)
{
    QByteArray pet;
    pet.append(char(isc_action_svc_backup));
    anadirTexto(pet, char(isc_spb_dbname), ruta);
    anadirTexto(pet, char(isc_spb_bkp_file), archivo.toUtf8());
    pet.append(char(isc_spb_verbose));
    anadirEntero(pet, char(isc_spb_options), isc_spb_bkp_ignore_limbo | isc_spb_bkp_non_transportable);
    std::optional<SalidaDelMotorCallada> callada;
    if (host.isEmpty())
        callada.emplace();
    Servicio s(host, ajustes);
    // The engine ends a whole backup with this line; without it the file is not trusted.
    if (!s.ejecutar(pet, log, QStringLiteral("closing file, committing, and finishing")))
        throw ErrorCopia(Motivo::CopiaNoTerminada, {});
    paso("backup written");
}

// An output of a backup or a restore is checked as every output is (SalidaSegura).
void comprobarDestino(const QString &ruta, bool reemplazar)
{
    try {
        comprobarSalida(ruta, reemplazar);
    } catch (const OperacionRechazada &e) {
        throw ErrorCopia(e.motivo(), e.argumentos());
    }
}

// What a restore may put its catalogue in the place of: nothing, or a
// catalogue nobody in this program has open. Any other file stays.
void comprobarDestinoRestauracion(const QString &destino)
{
    const EstadoSalida e = examinarSalida(destino);
    if (e == EstadoSalida::Existe)
        throw ErrorCopia(Motivo::NoEsCatalogoTomeo, {destino});
    if (e != EstadoSalida::Libre && e != EstadoSalida::BaseDatos)
        throw ErrorCopia(rechazoSalida(e, destino).motivo(), {destino});
}

void escribirAuxgen(Catalogue &cat, const QStringList &columnas, const QVariantList &valores)
{
    QStringList sets;
    for (const QString &c : columnas)
        sets << c + QStringLiteral(" = ?");
    enOperacion(cat.conexion(), [&] {
        ejecutarSql(cat.conexion(), QStringLiteral("UPDATE AUXGEN SET %1").arg(sets.join(QStringLiteral(", "))), valores);
    });
    if (cat.DMMain && cat.DMMain->T_AUXGEN && cat.DMMain->T_AUXGEN->isActive())
        cat.DMMain->T_AUXGEN->refresh();
}

} // namespace

void fallarCopiaEnPaso(int n) { g_fallarEn = n; }
bool falloCopiaPendiente() { return g_fallarEn.load() > 0; }

ErrorCopia::ErrorCopia(const QString &detalle) : std::runtime_error(detalle.toStdString()), m_detalle(detalle) {}

ErrorCopia::ErrorCopia(Motivo motivo, const QStringList &args, const QString &detalle)
    : std::runtime_error(fuenteMotivo(motivo, args).toStdString()), m_tieneMotivo(true), m_motivo(motivo), m_args(args),
      m_detalle(detalle)
{
}

QString ErrorCopia::texto() const
{
    return m_tieneMotivo ? textoMotivo(m_motivo, m_args) : explicarFallo(clasificarFallo(m_detalle));
}

QString ErrorCopia::mensaje() const
{
    if (!m_tieneMotivo)
        return m_detalle;
    const QString r = fuenteMotivo(m_motivo, m_args);
    return m_detalle.isEmpty() ? r : r + QStringLiteral(" (") + m_detalle + QLatin1Char(')');
}

QString nombreCopia(const QDate &dia)
{
    return QStringLiteral("TomeoBackup") + dia.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".gdk");
}

QString fechaHoraCopia(const QDateTime &t)
{
    const QLocale l;
    return l.toString(t.date(), QLocale::ShortFormat) + QStringLiteral("   ") + l.toString(t.time(), QLocale::LongFormat);
}

namespace {
QStringList quitarRestosDe(const QString &catalogo, const QString &carpetaCopias, bool compactaciones);
}

QString hacerCopia(const QString &catalogo, const QString &carpeta, const ConnectionSettings &ajustes, const QDate &dia,
                   const LineaCopia &log)
{
    const QString dir = carpeta.trimmed();
    if (dir.isEmpty())
        throw ErrorCopia(Motivo::CopiaSinCarpeta, {});
    const auto [host, ruta] = hostYRuta(catalogo);
    // A server writes the backup on its own disk. When this machine sees that
    // folder too (the server runs here, or the folder is shared) the backup is
    // checked and renamed here as a local one; otherwise only the server can
    // see it, and it is written straight under its name.
    const bool aqui = host.isEmpty() || QDir(dir).exists();
    if (host.isEmpty()) {
        QDir d(dir);
        if (!d.exists() && !QDir().mkdir(dir))
            throw ErrorCopia(Motivo::CarpetaNoCreada, {dir});
    }
    if (host.isEmpty())
        quitarRestos(catalogo, dir);
    const QString final = QDir(dir).filePath(nombreCopia(dia));
    // The day's earlier backup is replaced; never a catalogue that happens to bear its name.
    if (aqui)
        comprobarDestino(final, true);
    // Written aside first: a failure must not cost the day's earlier backup.
    const QString temporal = aqui ? final + QStringLiteral(".part") : final;
    if (aqui)
        QFile::remove(temporal);
    try {
        copiarConServicio(host, ruta, QDir(dir).absoluteFilePath(QFileInfo(temporal).fileName()), ajustes, log);
    } catch (...) {
        if (aqui)
            QFile::remove(temporal);
        throw;
    }
    if (aqui) {
        if (QFileInfo(temporal).size() <= 0) {
            QFile::remove(temporal);
            throw ErrorCopia(Motivo::CopiaVacia, {temporal});
        }
        sincronizar(temporal);
        try {
            comprobarDestino(final, true);
        } catch (...) {
            QFile::remove(temporal);
            throw;
        }
        renombrar(temporal, final);
    }
    return final;
}

void restaurarEnArchivo(const QString &copia, const QString &nuevo, const ConnectionSettings &ajustes,
                        const LineaCopia &log)
{
    const auto [host, ruta] = hostYRuta(nuevo);
    if (host.isEmpty()) {
        if (!QFileInfo(copia).isFile() || QFileInfo(copia).size() <= 0)
            throw ErrorCopia(Motivo::NoHayCopia, {copia});
        if (QFileInfo::exists(nuevo))
            throw ErrorCopia(Motivo::YaExiste, {nuevo});
    }
    QByteArray pet;
    pet.append(char(isc_action_svc_restore));
    anadirTexto(pet, char(isc_spb_bkp_file), host.isEmpty() ? QFileInfo(copia).absoluteFilePath().toUtf8() : copia.toUtf8());
    anadirTexto(pet, char(isc_spb_dbname), ruta);
    pet.append(char(isc_spb_verbose));
    anadirEntero(pet, char(isc_spb_options), isc_spb_res_create | isc_spb_res_use_all_space);
    std::optional<SalidaDelMotorCallada> callada;
    if (host.isEmpty()) {
        sinEntradaDeTerminal();
        callada.emplace();
    }
    try {
        Servicio s(host, ajustes);
        // A restore from a cut backup ends early, after asking for "the next
        // volume", without an error: only a restore that reached its last step
        // is trusted.
        if (!s.ejecutar(pet, log, QStringLiteral("finishing, closing, and going home")))
            throw ErrorCopia(Motivo::CopiaIncompleta, {}, QStringLiteral("the engine did not finish the restore"));
        paso("restored file written");
    } catch (...) {
        if (host.isEmpty())
            QFile::remove(nuevo);
        throw;
    }
    if (host.isEmpty()) {
        if (QFileInfo(nuevo).size() <= 0) {
            QFile::remove(nuevo);
            throw ErrorCopia(Motivo::RestauracionVacia, {nuevo});
        }
        sincronizar(nuevo);
    }
}

QStringList validarRestaurado(const QString &ruta, const ConnectionSettings &ajustes)
{
    paso("restored file checked");
    Connection c;
    QString error;
    if (!c.open(ruta, ajustes, &error))
        throw ErrorCopia(error);
    QStringList r;
    try {
        // A file of another program opens but has not our tables.
        try {
            ReadScope rs(c);
            QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT COUNT(*) FROM LIBGEN"));
            if (!q.next() || q.value(0).toInt() != 1)
                throw ErrorCopia(Motivo::NoEsCatalogoTomeo, {ruta});
        } catch (const DatabaseError &e) {
            // Without that table it is some other program's database.
            c.close();
            throw ErrorCopia(Motivo::NoEsCatalogoTomeo, {ruta}, e.message());
        }
        for (const Incumplimiento &i : auditarCatalogo(c))
            r << textoIncumplimiento(i);
    } catch (const DatabaseError &e) {
        c.close();
        throw ErrorCopia(QStringLiteral("%1: %2").arg(ruta, e.message()));
    }
    c.close();
    return r;
}

static int conexionesAjenas(const QString &ruta, const ConnectionSettings &ajustes)
{
    Connection c;
    QString error;
    if (!c.open(ruta, ajustes, &error))
        return 0;
    int n = 0;
    try {
        ReadScope rs(c);
        // The server shares the file between its clients: only it knows who else is there.
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> "
                                                    "CURRENT_CONNECTION AND COALESCE(MON$SYSTEM_FLAG, 0) = 0"));
        if (q.next())
            n = q.value(0).toInt();
    } catch (const DatabaseError &) {
        n = 0;
    }
    c.close();
    return n;
}

bool catalogoEnUso(const QString &ruta, const ConnectionSettings &ajustes)
{
    if (esCatalogoRemoto(ruta))
        return conexionesAjenas(ruta, ajustes) > 0;
    if (!QFileInfo::exists(ruta))
        return false;
    Connection c;
    QString error;
    if (c.open(ruta, ajustes, &error)) {
        c.close();
        return false;
    }
    return clasificarFallo(error) == Fallo::EnUso;
}

namespace {
// A local file that nobody may write, by its permissions or for us.
bool archivoSoloLectura(const QString &ruta)
{
    const QFileInfo fi(ruta);
    if (esCatalogoRemoto(ruta) || !fi.isFile())
        return false;
    constexpr auto escritura = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
    return !(fi.permissions() & escritura) || !fi.isWritable();
}
} // namespace

bool catalogoSoloLectura(const QString &ruta, const ConnectionSettings &ajustes)
{
    if (archivoSoloLectura(ruta))
        return true;
    if (!esCatalogoRemoto(ruta) && !QFileInfo(ruta).isFile())
        return false;
    Connection c;
    QString error;
    if (!c.open(ruta, ajustes, &error))
        return false; // not one to read: the other checks tell why
    const bool si = c.soloLectura();
    c.close();
    return si;
}

QString rutaTemporalRestauracion(const QString &destino, const QDateTime &ahora)
{
    return destino + QStringLiteral(".restoring-") + marca(ahora);
}

QString sustituirCatalogo(const QString &nuevo, const QString &destino, const QDateTime &ahora)
{
    QString guardado;
    if (QFileInfo::exists(destino)) {
        guardado = destino + QStringLiteral(".before-restore-") + marca(ahora);
        for (int i = 2; QFileInfo::exists(guardado); ++i)
            guardado = destino + QStringLiteral(".before-restore-") + marca(ahora) + QStringLiteral("-%1").arg(i);
        paso("previous catalogue kept");
        // A second name for the old file: the catalogue's name never goes missing.
        if (::link(QFile::encodeName(destino).constData(), QFile::encodeName(guardado).constData()) != 0) {
            // A file system without hard links: a whole copy, then the rename.
            if (!QFile::copy(destino, guardado))
                throw ErrorCopia(Motivo::NoSeGuardaAnterior, {destino, guardado}, errnoTexto());
            sincronizar(guardado);
        }
        sincronizar(QFileInfo(guardado).absolutePath());
    }
    try {
        paso("restored file renamed");
        renombrar(nuevo, destino);
    } catch (...) {
        if (!guardado.isEmpty())
            QFile::remove(guardado);
        throw;
    }
    return guardado;
}

void deshacerSustitucion(const QString &guardado, const QString &destino)
{
    if (!guardado.isEmpty())
        renombrar(guardado, destino);
}

namespace {

// The file of a server catalogue as this machine sees it: its path when the
// server runs here (or the folder is shared), else empty.
QString rutaVisibleAqui(const QString &catalogo)
{
    const QString ruta = QString::fromUtf8(hostYRuta(catalogo).second);
    return QFileInfo::exists(ruta) ? ruta : QString();
}

// Removes a restored file that is not to be used: through the engine on a
// server (nothing else there may touch its files), as a file here.
void quitarRestaurado(const QString &ruta, const ConnectionSettings &ajustes)
{
    if (!esCatalogoRemoto(ruta)) {
        QFile::remove(ruta);
        return;
    }
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    for (const auto &[tag, v] : {std::pair{char(isc_dpb_user_name), ajustes.user.toUtf8()},
                                 std::pair{char(isc_dpb_password), ajustes.password.toUtf8()}}) {
        dpb.append(tag);
        dpb.append(char(v.size()));
        dpb.append(v);
    }
    const QByteArray nombre = ruta.toUtf8();
    ISC_STATUS_ARRAY st;
    isc_db_handle dbh = 0;
    if (!isc_attach_database(st, 0, nombre.constData(), &dbh, static_cast<short>(dpb.size()), dpb.constData()))
        if (isc_drop_database(st, &dbh))
            isc_detach_database(st, &dbh);
}

// The restore of a catalogue on a server: restored beside it by the server's
// restore service and audited there; put in its place only when nobody else
// has it open and this machine can rename the server's files.
Restauracion restaurarEnServidor(const QString &copia, const QString &destino, const ConnectionSettings &ajustes,
                                 const LineaCopia &log, bool aunqueSoloLectura)
{
    if (!aunqueSoloLectura && catalogoSoloLectura(destino, ajustes))
        throw ErrorCopia(Motivo::RestaurarSobreSoloLectura, {destino});
    auto refusarSiAbierto = [&] {
        const int otros = conexionesAjenas(destino, ajustes);
        if (otros > 0)
            throw ErrorCopia(Motivo::AbiertoEnServidor, {destino, QString::number(otros)});
    };
    refusarSiAbierto();
    const QString local = rutaVisibleAqui(destino);
    if (!local.isEmpty() && !QFileInfo(local).isFile())
        throw ErrorCopia(Motivo::NoEsCatalogoTomeo, {destino});
    Restauracion r;
    r.destino = destino;
    const QString temporal = rutaTemporalRestauracion(destino, QDateTime::currentDateTime());
    restaurarEnArchivo(copia, temporal, ajustes, log);
    try {
        r.auditoria = validarRestaurado(temporal, ajustes);
        const QString localTemporal = rutaVisibleAqui(temporal);
        if (local.isEmpty() || localTemporal.isEmpty())
            throw ErrorCopia(Motivo::ServidorInaccesible, {destino});
        refusarSiAbierto();
        r.anterior = sustituirCatalogo(localTemporal, local, QDateTime::currentDateTime());
    } catch (...) {
        quitarRestaurado(temporal, ajustes);
        throw;
    }
    return r;
}

} // namespace

Restauracion restaurarCatalogo(const QString &copia, const QString &destino, const ConnectionSettings &ajustes,
                               const LineaCopia &log, bool aunqueSoloLectura)
{
    if (esCatalogoRemoto(destino))
        return restaurarEnServidor(copia, destino, ajustes, log, aunqueSoloLectura);
    Restauracion r;
    r.destino = QFileInfo(destino).absoluteFilePath();
    quitarRestosDe(r.destino, {}, false); // a compaction's backup may be the one restored
    auto comprobar = [&] {
        comprobarDestinoRestauracion(r.destino);
        if (catalogoEnUso(r.destino, ajustes))
            throw ErrorCopia(Motivo::AbiertoEnOtroPrograma, {r.destino});
        if (!aunqueSoloLectura && catalogoSoloLectura(r.destino, ajustes))
            throw ErrorCopia(Motivo::RestaurarSobreSoloLectura, {r.destino});
    };
    comprobar();
    const QString temporal = rutaTemporalRestauracion(r.destino, QDateTime::currentDateTime());
    restaurarEnArchivo(copia, temporal, ajustes, log);
    try {
        r.auditoria = validarRestaurado(temporal, ajustes);
        comprobar();
        r.anterior = sustituirCatalogo(temporal, r.destino, QDateTime::currentDateTime());
    } catch (...) {
        QFile::remove(temporal);
        throw;
    }
    return r;
}

RestauracionPreparada prepararRestauracion(const QString &copia, const QString &destino, const ConnectionSettings &ajustes,
                                           const LineaCopia &log)
{
    RestauracionPreparada p;
    quitarRestosDe(QFileInfo(destino).absoluteFilePath(), {}, false);
    p.temporal = rutaTemporalRestauracion(QFileInfo(destino).absoluteFilePath(), QDateTime::currentDateTime());
    restaurarEnArchivo(copia, p.temporal, ajustes, log);
    try {
        p.auditoria = validarRestaurado(p.temporal, ajustes);
    } catch (...) {
        QFile::remove(p.temporal);
        throw;
    }
    return p;
}

namespace {
void comprobarRestaurable(Connection &c)
{
    if (esCatalogoRemoto(c.catalogue()))
        throw ErrorCopia(Motivo::CatalogoEnServidor, {c.catalogue()});
    if (c.soloLectura() || archivoSoloLectura(c.catalogue()))
        throw ErrorCopia(Motivo::CatalogoSoloLectura, {c.catalogue()});
}
} // namespace

Restauracion completarRestauracionAbierta(Catalogue &cat, const RestauracionPreparada &p)
{
    Connection &c = cat.conexion();
    Restauracion r;
    r.destino = QFileInfo(c.catalogue()).absoluteFilePath();
    r.auditoria = p.auditoria;
    try {
        comprobarRestaurable(c);
        c.reabrirTras([&] { r.anterior = sustituirCatalogo(p.temporal, r.destino, QDateTime::currentDateTime()); },
                      [&] { deshacerSustitucion(r.anterior, r.destino); });
    } catch (const DatabaseError &e) {
        QFile::remove(p.temporal);
        throw ErrorCopia(e.message());
    } catch (...) {
        QFile::remove(p.temporal);
        throw;
    }
    // Every row may differ now: whoever keeps something of the old catalogue
    // (an index, a cache) takes it all again.
    for (int t = 0; t < kNumTiposElemento; ++t)
        c.anunciar(static_cast<TipoElemento>(t));
    return r;
}

Restauracion restaurarCatalogoAbierto(Catalogue &cat, const QString &copia, const LineaCopia &log)
{
    Connection &c = cat.conexion();
    comprobarRestaurable(c);
    return completarRestauracionAbierta(cat, prepararRestauracion(copia, c.catalogue(), c.ajustes(), log));
}

void abrirCatalogoRestaurado(Catalogue &cat, const QString &ruta)
{
    Connection &c = cat.conexion();
    c.abrirOtro(ruta);
    for (int t = 0; t < kNumTiposElemento; ++t)
        c.anunciar(static_cast<TipoElemento>(t));
}

namespace {

// True when a process of this machine holds `ruta` open (its descriptors, as
// /proc shows them, name the same device and inode).
bool abiertoPorAlguien(const QString &ruta)
{
    struct stat st{};
    if (::stat(QFile::encodeName(ruta).constData(), &st) != 0)
        return false;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return true; // cannot tell: it stays
    bool abierto = false;
    while (dirent *p = ::readdir(proc)) {
        if (abierto)
            break;
        if (p->d_name[0] < '0' || p->d_name[0] > '9')
            continue;
        const QByteArray fds = QByteArray("/proc/") + p->d_name + "/fd";
        DIR *d = ::opendir(fds.constData());
        if (!d)
            continue;
        while (dirent *f = ::readdir(d)) {
            if (f->d_name[0] == '.')
                continue;
            struct stat o{};
            if (::stat((fds + '/' + f->d_name).constData(), &o) == 0 && o.st_dev == st.st_dev && o.st_ino == st.st_ino) {
                abierto = true;
                break;
            }
        }
        ::closedir(d);
    }
    ::closedir(proc);
    return abierto;
}

QString rutaCopiaCompactar(const QString &catalogo, const QDateTime &ahora)
{
    return catalogo + QStringLiteral(".compacting-") + marca(ahora) + QStringLiteral(".gdk");
}

qint64 tamano(const QString &ruta) { return QFileInfo(ruta).size(); }

// A compaction ends: its backup goes, and the old catalogue too when the
// restored one audited clean.
Compactacion terminarCompactacion(const QString &copia, qint64 antes, const Restauracion &r)
{
    QFile::remove(copia);
    Compactacion c;
    c.antes = antes;
    c.auditoria = r.auditoria;
    c.anterior = r.anterior;
    if (c.auditoria.isEmpty() && !c.anterior.isEmpty() && QFile::remove(c.anterior))
        c.anterior.clear();
    c.despues = tamano(r.destino);
    return c;
}

} // namespace

QStringList quitarRestos(const QString &catalogo, const QString &carpetaCopias)
{
    return quitarRestosDe(catalogo, carpetaCopias, true);
}

namespace {
QStringList quitarRestosDe(const QString &catalogo, const QString &carpetaCopias, bool compactaciones)
{
    QStringList quitados;
    if (catalogo.isEmpty() || esCatalogoRemoto(catalogo))
        return quitados;
    const QFileInfo fi(catalogo);
    const QString nombre = QRegularExpression::escape(fi.fileName());
    const QRegularExpression restaurando(QStringLiteral("^%1\\.restoring-\\d{8}-\\d{6}$").arg(nombre));
    const QRegularExpression compactando(QStringLiteral("^%1\\.compacting-\\d{8}-\\d{6}\\.gdk$").arg(nombre));
    const QRegularExpression parcial(QStringLiteral("^TomeoBackup\\d{8}\\.gdk\\.part$"));
    auto quitar = [&](const QDir &dir, const QRegularExpression &forma, bool base) {
        for (const QFileInfo &e : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
            if (e.isSymLink() || !forma.match(e.fileName()).hasMatch())
                continue;
            // A restore's file is a database from its first moment.
            if (base && e.size() > 0 && !esBaseFirebird(e.filePath()))
                continue;
            if (esCatalogoAbierto(e.filePath()) || abiertoPorAlguien(e.filePath()))
                continue;
            if (QFile::remove(e.filePath()))
                quitados << e.filePath();
        }
    };
    quitar(fi.absoluteDir(), restaurando, true);
    if (compactaciones)
        quitar(fi.absoluteDir(), compactando, false);
    if (!carpetaCopias.trimmed().isEmpty() && QDir(carpetaCopias.trimmed()).exists())
        quitar(QDir(carpetaCopias.trimmed()), parcial, false);
    return quitados;
}
} // namespace

Compactacion compactarCatalogo(const QString &catalogo, const ConnectionSettings &ajustes, const LineaCopia &log)
{
    if (esCatalogoRemoto(catalogo))
        throw ErrorCopia(Motivo::CatalogoEnServidor, {catalogo});
    const QString ruta = QFileInfo(catalogo).absoluteFilePath();
    {
        // Only a catalogue of ours that nobody has open, and that may be written.
        Connection c;
        QString error;
        if (!QFileInfo(ruta).isFile())
            throw ErrorCopia(Motivo::NoHayCopia, {ruta});
        if (!c.open(ruta, ajustes, &error)) {
            if (clasificarFallo(error) == Fallo::EnUso)
                throw ErrorCopia(Motivo::AbiertoEnOtroPrograma, {ruta});
            throw ErrorCopia(error);
        }
        if (c.soloLectura() || archivoSoloLectura(ruta))
            throw ErrorCopia(Motivo::CatalogoSoloLectura, {ruta});
    }
    quitarRestos(ruta);
    const qint64 antes = tamano(ruta);
    const QString copia = rutaCopiaCompactar(ruta, QDateTime::currentDateTime());
    Restauracion r;
    try {
        copiarConServicio({}, ruta.toUtf8(), copia, ajustes, log);
        r = restaurarCatalogo(copia, ruta, ajustes, log);
    } catch (...) {
        QFile::remove(copia);
        throw;
    }
    return terminarCompactacion(copia, antes, r);
}

CompactacionPreparada prepararCompactacion(const QString &catalogo, const ConnectionSettings &ajustes, const LineaCopia &log)
{
    if (esCatalogoRemoto(catalogo))
        throw ErrorCopia(Motivo::CatalogoEnServidor, {catalogo});
    CompactacionPreparada p;
    const QString ruta = QFileInfo(catalogo).absoluteFilePath();
    quitarRestos(ruta);
    p.antes = tamano(ruta);
    p.copia = rutaCopiaCompactar(ruta, QDateTime::currentDateTime());
    try {
        copiarConServicio({}, ruta.toUtf8(), p.copia, ajustes, log);
        p.restauracion = prepararRestauracion(p.copia, ruta, ajustes, log);
    } catch (...) {
        QFile::remove(p.copia);
        throw;
    }
    return p;
}

Compactacion completarCompactacionAbierta(Catalogue &cat, const CompactacionPreparada &p)
{
    Restauracion r;
    try {
        r = completarRestauracionAbierta(cat, p.restauracion);
    } catch (...) {
        QFile::remove(p.copia);
        throw;
    }
    return terminarCompactacion(p.copia, p.antes, r);
}

void anotarCatalogoModificado(Catalogue &cat, const QDateTime &ahora)
{
    escribirAuxgen(cat, {QStringLiteral("DATEMODIFYCOPYBACKUP")}, {fechaHoraCopia(ahora)});
}

void anotarCopia(Catalogue &cat, const QString &copia, qint64 tamanoCatalogo, const QString &origen, const QString &carpeta,
                 const QDateTime &ahora)
{
    escribirAuxgen(cat,
                   {QStringLiteral("LASTCOPYBACKUP"), QStringLiteral("SIZECOPYBACKUP"), QStringLiteral("INIFILECOPYBACKUP"),
                    QStringLiteral("INIDIRCOPYBACKUP")},
                   {cortarAncho(copia + QStringLiteral("   ") + fechaHoraCopia(ahora), 255),
                    QString::number(tamanoCatalogo) + QStringLiteral(" Bytes"), cortarAncho(origen.trimmed(), 255),
                    cortarAncho(carpeta.trimmed(), 255)});
}

void anotarRestauracion(Catalogue &cat, const QString &restaurado, const QString &copia, const QString &carpeta,
                        const QDateTime &ahora)
{
    escribirAuxgen(cat,
                   {QStringLiteral("LASTRESTOREBACKUP"), QStringLiteral("INIFILERESTOREBACKUP"), QStringLiteral("INIDIRRESTOREBACKUP")},
                   {cortarAncho(restaurado + QStringLiteral("   ") + fechaHoraCopia(ahora), 255),
                    cortarAncho(copia.trimmed(), 255), cortarAncho(carpeta.trimmed(), 255)});
}

void prestarAyudasActualizacion()
{
    AyudasActualizacion a;
    a.auditar = [](Connection &c) {
        QStringList r;
        for (const Incumplimiento &i : auditarCatalogo(c))
            r << textoIncumplimiento(i);
        return r;
    };
    a.copiarEnServidor = [](const QString &catalogo, const ConnectionSettings &ajustes, const QString &destino) {
        const auto [host, ruta] = hostYRuta(catalogo);
        try {
            copiarConServicio(host, ruta, destino, ajustes, {});
        } catch (const ErrorCopia &e) {
            throw DatabaseError(Fallo::Otro, e.mensaje());
        }
        return QString::fromUtf8(host) + QLatin1Char(':') + destino;
    };
    fijarAyudasActualizacion(a);
}

} // namespace tomeo
