/*
 * Reads the schema version a catalogue records in its database description, and raises it. The
 * upgrade first reads the version, then backs up the catalogue (copied beside a local file, or
 * sent to a server helper), then runs each later step in its own operation together with the
 * statement that records its version. An audit at the end decides whether the backup is removed.
 * The helpers live in one function-local static that fijarAyudasActualizacion sets and
 * actualizarEsquema takes as its default. A step's index statements are skipped when the index
 * already exists, so a version 0 catalogue that already has some indexes still upgrades.
 */
#include "catalogue_db/Esquema.h"
#include "catalogue_db/Instalacion.h"
#include "catalogue_db/CatalogueFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tomeo {

namespace {

// The description a catalogue carries, with the version of the program that
// last wrote it; anything else there (or nothing) is version 0.
const QString kPrefijoVersion = QStringLiteral("Tomeo catalogue, schema ");

QString textoVersion(int version)
{
    return kPrefijoVersion + QString::number(version) + QStringLiteral(", written by Tomeo ") + versionPrograma();
}

int versionDeTexto(const QString &descripcion)
{
    // Matches the form textoVersion writes; the "written by" suffix is optional, so the prefix
    // followed by "2" alone still reads as 2. Any other text, including an empty description,
    // gives 0.
    static const QRegularExpression re(QStringLiteral("^Tomeo catalogue, schema (\\d+)(?:, written by Tomeo [0-9.]+)?$"));
    const auto m = re.match(descripcion.trimmed());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

AyudasActualizacion &ayudas()
{
    static AyudasActualizacion a;
    return a;
}

// The index a statement makes, when it makes one.
QString indiceDe(const QString &sentencia)
{
    // Captures the index name from a CREATE INDEX with an optional UNIQUE and direction word,
    // upper-cased for comparison with RDB$INDEX_NAME. For example, "create index ix_a on t (x)"
    // gives "IX_A". Statements that create no index give an empty name and always run.
    static const QRegularExpression re(
        QStringLiteral("^CREATE\\s+(?:UNIQUE\\s+)?(?:(?:ASC|ASCENDING|DESC|DESCENDING)\\s+)?INDEX\\s+(\\w+)\\s"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sentencia);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

void sincronizar(const QString &ruta)
{
    // fsync runs on a read-only descriptor. It is used both for the copied file and for its
    // directory, so that the rename also reaches the disk. A path that cannot be opened is passed
    // over silently.
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file copied beside itself, under a temporary name until it is whole.
void copiarArchivo(const QString &origen, const QString &destino)
{
    const QString parte = destino + QStringLiteral(".part");
    QFile f(origen);
    // An existing destination is refused rather than overwritten. The copy goes to the ".part"
    // name first, so an interrupted copy never carries the final name.
    if (QFileInfo::exists(destino) || !f.copy(parte))
        throw DatabaseError(Fallo::Otro, QStringLiteral("The catalogue could not be copied to %1: %2")
                                             .arg(parte, QFileInfo::exists(destino) ? QStringLiteral("it exists") : f.errorString()));
    sincronizar(parte);
    // If the rename fails, the part file is removed and the system's reason is reported in the
    // error.
    if (std::rename(QFile::encodeName(parte).constData(), QFile::encodeName(destino).constData()) != 0) {
        const QString motivo = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(parte);
        throw DatabaseError(Fallo::Otro, QStringLiteral("%1 could not be renamed %2: %3").arg(parte, destino, motivo));
    }
    sincronizar(QFileInfo(destino).absolutePath());
}

// The file's path as the server sees it ("host/port:path" -> "path").
QString rutaEnServidor(const QString &catalogo) { return catalogo.mid(catalogo.indexOf(QLatin1Char(':')) + 1); }

QString marca(const QDateTime &t) { return t.toString(QStringLiteral("yyyyMMdd-HHmmss")); }

} // namespace

const QList<PasoEsquema> &pasosEsquema()
{
    // The indexes that catalogues made before versions were recorded got when
    // opened, one at a time: a catalogue of version 0 may have them or not.
    static const QList<PasoEsquema> pasos = {
        {1, {QStringLiteral("CREATE INDEX IX_TITULOS_ISCONTE_NOMTIT ON TITULOS (ISCONTE, NOMTIT)")}},
        {2,
         {QStringLiteral("CREATE INDEX IX_TITULOS_NOMTIT_MAYUS ON TITULOS COMPUTED BY (UPPER(NOMTIT))"),
          QStringLiteral("CREATE INDEX IX_TEMAS_NOMTEMA_MAYUS ON TEMAS COMPUTED BY (UPPER(NOMTEMA))"),
          QStringLiteral("CREATE INDEX IX_COLECCIONES_NOMCOL_MAYUS ON COLECCIONES COMPUTED BY (UPPER(NOMCOL))"),
          QStringLiteral("CREATE INDEX IX_CLASIF_NOMCLA_MAYUS ON CLASIFICACIONES COMPUTED BY (UPPER(NOMCLA))"),
          QStringLiteral("CREATE INDEX IX_GRU_NOMGRU_MAYUS ON GRU COMPUTED BY (UPPER(NOMGRU))"),
          QStringLiteral("CREATE INDEX IX_AUTORES_NOMAUTOR_MAYUS ON AUTORES COMPUTED BY (UPPER(NOMAUTOR))"),
          QStringLiteral("CREATE INDEX IX_EDITORIALES_NOMEDITOR_MAYUS ON EDITORIALES COMPUTED BY (UPPER(NOMEDITOR))")}},
    };
    static_assert(kVersionEsquema == 2, "a new version needs its step here");
    return pasos;
}

int versionEsquema(QSqlDatabase db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT RDB$DESCRIPTION FROM RDB$DATABASE")) || !q.next())
        return 0;
    const QVariant v = q.value(0);
    // The description may arrive as raw bytes; they are decoded as UTF-8 before parsing.
    return versionDeTexto(v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString());
}

int versionEsquema(Connection &c)
{
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT RDB$DESCRIPTION FROM RDB$DATABASE"));
    if (!q.next())
        return 0;
    const QVariant v = q.value(0);
    return versionDeTexto(v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString());
}

QString sentenciaVersion(int version)
{
    return QStringLiteral("COMMENT ON DATABASE IS '%1'").arg(textoVersion(version));
}

void fijarAyudasActualizacion(const AyudasActualizacion &a) { ayudas() = a; }
const AyudasActualizacion &ayudasActualizacion() { return ayudas(); }

QString rutaCopiaActualizacion(const QString &catalogo, int desde, const QDateTime &ahora)
{
    return catalogo + QStringLiteral(".before-upgrade-v%1-%2").arg(desde).arg(marca(ahora));
}

ActualizacionEsquema actualizarEsquema(Connection &c, const AyudasActualizacion &a)
{
    ActualizacionEsquema r;
    try {
        r.desde = r.hasta = versionEsquema(c);
    } catch (const DatabaseError &e) {
        r.error = e.message();
        return r;
    }
    // When the version is current or newer, or the connection is read-only, the function returns
    // with desde equal to hasta and no error, so ok() is true and hecha() is false.
    if (r.desde >= kVersionEsquema || c.soloLectura())
        return r;
    // The upgrade opens its own operations and may reopen a local connection, so it refuses to run
    // inside a transaction.
    if (c.inTransaction()) {
        r.error = QStringLiteral("the catalogue cannot be upgraded in the middle of an operation");
        return r;
    }

    // 1. The backup beside the file.
    const QString catalogo = c.catalogue();
    const QDateTime ahora = QDateTime::currentDateTime();
    const bool remoto = esCatalogoRemoto(catalogo);
    try {
        if (remoto) {
            if (!a.copiarEnServidor)
                throw DatabaseError(Fallo::Otro, QStringLiteral("no backup service to back the catalogue up before its upgrade"));
            // The server path is the part after the first colon, with the backup name and ".gdk"
            // added.
            const QString destino = rutaCopiaActualizacion(rutaEnServidor(catalogo), r.desde, ahora) + QStringLiteral(".gdk");
            try {
                r.copia = a.copiarEnServidor(catalogo, c.ajustes(), destino);
            } catch (const DatabaseError &) {
                throw;
            } catch (const std::exception &e) {
                throw DatabaseError(Fallo::Otro, QString::fromUtf8(e.what()));
            }
        } else {
            // The engine keeps pages of an open file to itself: the copy is made
            // with the file closed.
            const QString destino = rutaCopiaActualizacion(QFileInfo(catalogo).absoluteFilePath(), r.desde, ahora);
            c.reabrirTras([&] { copiarArchivo(catalogo, destino); }, {});
            r.copia = destino;
        }
    } catch (const DatabaseError &e) {
        r.error = e.message();
        return r;
    }

    // 2. The steps, each one operation.
    for (const PasoEsquema &paso : pasosEsquema()) {
        // Steps at or below the version reached are skipped. For example, a catalogue found at
        // version 1 runs only the step for version 2.
        if (paso.version <= r.hasta)
            continue;
        try {
            Operation op(c);
            for (const QString &s : paso.sentencias) {
                const QString indice = indiceDe(s);
                if (!indice.isEmpty()) {
                    // Creating an index that already exists would fail the whole step, so its name
                    // is looked up first.
                    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"), {indice});
                    if (q.next() && q.value(0).toInt() > 0)
                        continue;
                }
                ejecutarSql(c, s);
            }
            // The new version is recorded inside the same operation as the step's statements, so a
            // failed step leaves the previous version recorded.
            ejecutarSql(c, sentenciaVersion(paso.version));
            op.commit();
        } catch (const DatabaseError &e) {
            r.error = e.message();
            // Later steps are not tried, and hasta stays at the last committed step.
            break;
        }
        r.hasta = paso.version;
    }

    // 3. The backup goes when it is not needed: nothing was changed, or the
    // upgraded catalogue audits clean. One on a server stays (only the server
    // may remove its files).
    bool quitar = false;
    if (!r.ok()) {
        // On failure the backup is removed only when no step was committed. For example, if the
        // first step fails on a version 0 catalogue, hasta stays 0 and the backup goes.
        quitar = !r.hecha();
    } else if (a.auditar) {
        try {
            r.auditoria = a.auditar(c);
            r.auditada = true;
        } catch (const DatabaseError &e) {
            r.auditoria << e.message();
        }
        // If the audit throws, auditada stays false and the error is listed among the findings, so
        // the backup stays.
        quitar = r.auditada && r.auditoria.isEmpty();
    }
    // Backups on a server are always kept. If the local file cannot be removed, copiaGuardada is
    // set back to true so callers report it as still there.
    r.copiaGuardada = remoto || !quitar;
    if (!r.copiaGuardada && !QFile::remove(r.copia))
        r.copiaGuardada = true;
    return r;
}

} // namespace tomeo
