#include "catalogue_db/SalidaSegura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tomeo {

namespace {

QMutex g_mutex;
QHash<QString, int> &abiertos()
{
    static QHash<QString, int> h;
    return h;
}

QString clave(const QString &ruta) { return QFileInfo(ruta).absoluteFilePath(); }

// Device and inode of what `ruta` names (through symbolic links).
bool identidad(const QString &ruta, dev_t *dev, ino_t *ino)
{
    struct stat st{};
    if (::stat(QFile::encodeName(ruta).constData(), &st) != 0)
        return false;
    *dev = st.st_dev;
    *ino = st.st_ino;
    return true;
}

// The header page of a Firebird (or InterBase) database: the page type at
// byte 0, then, after the 16 bytes every page starts with, the page size and
// the on-disk structure's major version, with 0x8000 set by Firebird. Written
// in the machine's order, which is the order the engine reads them in.
constexpr unsigned char kPaginaCabecera = 1;
constexpr quint16 kMarcaFirebird = 0x8000;

quint16 palabra(const QByteArray &b, int en)
{
    quint16 v = 0;
    std::memcpy(&v, b.constData() + en, sizeof v);
    return v;
}

} // namespace

void anotarCatalogoAbierto(const QString &ruta)
{
    QMutexLocker l(&g_mutex);
    ++abiertos()[clave(ruta)];
}

void olvidarCatalogoAbierto(const QString &ruta)
{
    QMutexLocker l(&g_mutex);
    auto it = abiertos().find(clave(ruta));
    if (it != abiertos().end() && --it.value() <= 0)
        abiertos().erase(it);
}

bool mismoArchivo(const QString &a, const QString &b)
{
    dev_t da = 0, db = 0;
    ino_t ia = 0, ib = 0;
    return identidad(a, &da, &ia) && identidad(b, &db, &ib) && da == db && ia == ib;
}

bool esCatalogoAbierto(const QString &ruta)
{
    dev_t d = 0;
    ino_t i = 0;
    if (!identidad(ruta, &d, &i))
        return false;
    QStringList rutas;
    {
        QMutexLocker l(&g_mutex);
        rutas = abiertos().keys();
    }
    for (const QString &r : std::as_const(rutas)) {
        dev_t d2 = 0;
        ino_t i2 = 0;
        if (identidad(r, &d2, &i2) && d2 == d && i2 == i)
            return true;
    }
    return false;
}

bool esBaseFirebird(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray b = f.read(20);
    if (b.size() < 20 || static_cast<unsigned char>(b.at(0)) != kPaginaCabecera)
        return false;
    const quint16 pagina = palabra(b, 16);
    const quint16 ods = palabra(b, 18) & quint16(~kMarcaFirebird);
    // Pages of 1 to 64 KB; structures 8 (InterBase 4) to 15, room for the versions to come.
    const bool tamano = pagina >= 1024 && (pagina & (pagina - 1)) == 0;
    return (tamano || pagina == 0) && ods >= 8 && ods <= 15;
}

EstadoSalida examinarSalida(const QString &ruta)
{
    const QFileInfo fi(ruta);
    if (!fi.exists())
        return EstadoSalida::Libre;
    if (fi.isDir())
        return EstadoSalida::Carpeta;
    if (esCatalogoAbierto(ruta))
        return EstadoSalida::CatalogoAbierto;
    if (esBaseFirebird(ruta))
        return EstadoSalida::BaseDatos;
    return EstadoSalida::Existe;
}

OperacionRechazada rechazoSalida(EstadoSalida e, const QString &ruta)
{
    switch (e) {
    case EstadoSalida::CatalogoAbierto: return OperacionRechazada(Motivo::SalidaCatalogoAbierto, {ruta});
    case EstadoSalida::BaseDatos: return OperacionRechazada(Motivo::SalidaBaseDatos, {ruta});
    case EstadoSalida::Carpeta: return OperacionRechazada(Motivo::SalidaCarpeta, {ruta});
    case EstadoSalida::Existe:
    case EstadoSalida::Libre: break;
    }
    return OperacionRechazada(Motivo::YaExiste, {ruta});
}

QString textoRechazoSalidaConsola(const OperacionRechazada &e)
{
    if (e.motivo() != Motivo::YaExiste)
        return e.texto();
    return e.texto() + QLatin1Char(' ') + TextosConsola::tr("Añada --force para sustituirlo.");
}

void comprobarSalida(const QString &ruta, bool reemplazar)
{
    const EstadoSalida e = examinarSalida(ruta);
    if (e == EstadoSalida::Libre || (e == EstadoSalida::Existe && reemplazar))
        return;
    throw rechazoSalida(e, ruta);
}

ArchivoSalida::ArchivoSalida(const QString &ruta, bool reemplazar) : QSaveFile(ruta), m_ruta(ruta), m_reemplazar(reemplazar)
{
    // Never straight into the target: with no temporary file, no file.
    setDirectWriteFallback(false);
}

ArchivoSalida::~ArchivoSalida() = default;

bool ArchivoSalida::abrir()
{
    comprobarSalida(m_ruta, m_reemplazar);
    return open(QIODevice::WriteOnly);
}

bool ArchivoSalida::confirmar()
{
    try {
        comprobarSalida(m_ruta, m_reemplazar);
    } catch (...) {
        cancelWriting(); // the temporary file goes with this object
        throw;
    }
    return commit();
}

NombreSalida::NombreSalida(const QString &ruta, bool reemplazar) : m_ruta(ruta), m_reemplazar(reemplazar) {}

NombreSalida::~NombreSalida()
{
    if (!m_temporal.isEmpty())
        QFile::remove(m_temporal);
}

bool NombreSalida::abrir()
{
    comprobarSalida(m_ruta, m_reemplazar);
    const QFileInfo fi(m_ruta);
    const QString sufijo = fi.suffix();
    QTemporaryFile t(fi.absoluteDir().filePath(sufijo.isEmpty() ? fi.fileName() + QStringLiteral(".XXXXXX")
                                                                : fi.completeBaseName() + QStringLiteral(".XXXXXX.") + sufijo));
    t.setAutoRemove(false);
    if (!t.open()) {
        m_error = t.errorString();
        return false;
    }
    m_temporal = t.fileName();
    // The permissions a new file gets, or those of the file it replaces.
    if (fi.exists()) {
        t.setPermissions(fi.permissions());
    } else {
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        ::fchmod(t.handle(), 0666 & ~mascara);
    }
    t.close();
    return true;
}

bool NombreSalida::confirmar()
{
    try {
        comprobarSalida(m_ruta, m_reemplazar);
    } catch (...) {
        QFile::remove(m_temporal);
        m_temporal.clear();
        throw;
    }
    const int fd = ::open(QFile::encodeName(m_temporal).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    if (std::rename(QFile::encodeName(m_temporal).constData(), QFile::encodeName(m_ruta).constData()) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_temporal.clear();
    return true;
}

} // namespace tomeo
