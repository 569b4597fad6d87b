/*
 * Writes session bookkeeping into the catalogue and guards against a second running copy. The
 * start and end of a session, and the first-window choices, each edit the first row of T_AUXGEN or
 * T_SETTINGS inside an Operation that is committed at the end. InstanciaUnica takes a lock file at
 * construction and reports whether it was the first holder; the lock is held for as long as the
 * object lives.
 */
#include "shell/Session.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/U_DMMain.h"

#include <QDir>
#include <QLocale>
#include <QLockFile>
#include <QStandardPaths>

namespace tomeo {

void registrarInicioSesion(TDMMain &dm, const QDateTime &now)
{
    Operation op(dm.DataBTomeo);
    Dataset &aux = *dm.T_AUXGEN;
    aux.first();
    aux.edit();
    // Only the first run stamps the first and last dates; the session counter grows on every call.
    if (aux.fieldByName("ISPRIMERA").asInteger() == 0) {
        aux.fieldByName("FECHAPRIMERA").setAsDateTime(now);
        aux.fieldByName("FECHAULTIMA").setAsDateTime(now);
        aux.fieldByName("ISPRIMERA").setAsInteger(1);
    }
    aux.fieldByName("SESIONNUM").setAsInteger(aux.fieldByName("SESIONNUM").asInteger() + 1);
    aux.post();
    op.commit();
}

void registrarFinSesion(TDMMain &dm, bool catalogoCambiado, int width, int height,
                        const std::function<void()> &abrirBackup, const QDateTime &now)
{
    Dataset &aux = *dm.T_AUXGEN;
    Dataset &set = *dm.T_SETTINGS;
    set.first();
    const int showBackup = set.fieldByName("SHOWBACKUPFORM").asInteger();
    // SHOWBACKUPFORM 0 offers the backup every time and 1 only after changes; any other value, or
    // no callback, never offers it.
    const bool ofrecer = abrirBackup && (showBackup == 0 || (showBackup == 1 && catalogoCambiado));
    const auto horaFin = [&] {
        aux.first();
        aux.edit();
        aux.fieldByName("FECHAULTIMA").setAsDateTime(now);
        aux.post();
    };
    // The backup window comes between two operations: the end time is in the
    // catalogue it copies, and no transaction stays open while it runs.
    if (ofrecer) {
        Operation op(dm.DataBTomeo);
        horaFin();
        op.commit();
        abrirBackup();
    }
    Operation op(dm.DataBTomeo);
    if (!ofrecer)
        horaFin();
    if (catalogoCambiado) {
        const QLocale loc = QLocale::system();
        aux.first();
        aux.edit();
        // Stored as text: the short date, three spaces and the short time, in the system locale.
        aux.fieldByName("DATEMODIFYCOPYBACKUP")
            .setAsString(loc.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("   ") +
                         loc.toString(now.time(), QLocale::ShortFormat));
        aux.post();
    }
    set.first();
    set.edit();
    set.fieldByName("FORMMAINWIDTH").setAsInteger(width);
    set.fieldByName("FORMMAINHEIGHT").setAsInteger(height);
    set.post();
    op.commit();
}

struct InstanciaUnica::Impl
{
    explicit Impl(const QString &p) : lock(p) {}
    QLockFile lock;
};

QString InstanciaUnica::rutaPorDefecto()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // With no runtime directory, the lock falls back to the temporary directory.
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("tomeo-instance.lock"));
}

InstanciaUnica::InstanciaUnica(const QString &lockPath)
    : d(new Impl(lockPath.isEmpty() ? rutaPorDefecto() : lockPath))
{
    d->lock.setStaleLockTime(0); // a lock left by a crashed run is recognised by its process id
    // Does not wait: another process holding the lock gives YaEnMarcha, and any other failure
    // gives Error.
    if (d->lock.tryLock(0))
        m_res = Resultado::Primera;
    else if (d->lock.error() == QLockFile::LockFailedError)
        m_res = Resultado::YaEnMarcha;
    else
        m_res = Resultado::Error;
}

InstanciaUnica::~InstanciaUnica() { delete d; }

} // namespace tomeo

namespace tomeo {
void guardarVentanaInicial(TDMMain &dm, bool ingles, bool mostrarAyuda, bool noVolverAMostrar)
{
    Operation op(dm.DataBTomeo);
    Dataset &set = *dm.T_SETTINGS;
    set.first();
    set.edit();
    // English is stored as 2, anything else as 0.
    set.fieldByName("TOMEOIDIOMAOPTIONS").setAsInteger(ingles ? 2 : 0);
    set.fieldByName("SHOWINITIALHELP").setAsString(mostrarAyuda ? "S" : "N");
    // If the box is unchecked, the stored choice is left as it was.
    if (noVolverAMostrar)
        set.fieldByName("SHOWINITIALWIN").setAsString("N");
    set.post();
    op.commit();
}
} // namespace tomeo
