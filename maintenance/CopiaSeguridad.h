#pragma once
// Backups and restores of a catalogue through the engine's own backup and
// restore services, done so that no step can cost the user his catalogue:
//
// - a backup is written under a temporary name beside its final one and takes
//   that name only once the service has reported success and the file is not
//   empty; the names carry a zero-padded day and month;
// - a restore never writes over a catalogue: it restores into a new file in the
//   destination folder, opens that file and audits it, and only then puts it in
//   place with one atomic rename, keeping the catalogue it replaces under a
//   dated name beside it. At every moment the catalogue's name holds either the
//   old file or the new one, whole.
//
// The service's own lines go to the caller's log as they come. Every failure
// throws ErrorCopia: the reason when it is one of the program's own, and what
// happened in the engine's or the system's words; nothing of a failed step is
// left under the final names.
#include "catalogue_db/Connection.h"
#include "catalogue_db/Rechazos.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace tomeo {

class Catalogue;

class ErrorCopia : public std::runtime_error
{
public:
    // A failure told only in the engine's or the system's words.
    explicit ErrorCopia(const QString &detalle);
    // A reason of the program's own, with those words when there are any.
    ErrorCopia(Motivo motivo, const QStringList &args, const QString &detalle = {});
    // What the user reads, in the interface language applied now: the reason,
    // or what the engine's failure means (explicarFallo).
    QString texto() const;
    // The engine's or the system's own words, for "Details" (may be empty).
    QString detalle() const { return m_detalle; }
    bool tieneMotivo() const { return m_tieneMotivo; }
    Motivo motivo() const { return m_motivo; }
    // Both, the reason in Castilian: for logs.
    QString mensaje() const;

private:
    bool m_tieneMotivo = false;
    Motivo m_motivo = Motivo::CopiaNoTerminada;
    QStringList m_args;
    QString m_detalle;
};

using LineaCopia = std::function<void(const QString &linea)>;

// "TomeoBackupDDMMYYYY.gdk": 1 November and 11 January never share a name.
QString nombreCopia(const QDate &dia);

// Backs up `catalogo` (a local path, or host:path on a server) into `carpeta`,
// created (one level) when missing, under the day's name; a backup of the same
// day is replaced only once the new one is whole. Returns the backup's path.
QString hacerCopia(const QString &catalogo, const QString &carpeta, const ConnectionSettings &ajustes,
                   const QDate &dia, const LineaCopia &log = {});

// Restores `copia` into the new file `nuevo` (which must not exist). The file is
// removed again when the service fails.
void restaurarEnArchivo(const QString &copia, const QString &nuevo, const ConnectionSettings &ajustes,
                        const LineaCopia &log = {});

// Opens a restored file and audits it: throws when it cannot be opened as a
// catalogue; returns the audit's findings (empty: consistent).
QStringList validarRestaurado(const QString &ruta, const ConnectionSettings &ajustes);

// True when another program holds `ruta` open (the engine refuses us), so it
// must not be replaced. On a server, where clients share the file: when any
// other connection is attached to it.
bool catalogoEnUso(const QString &ruta, const ConnectionSettings &ajustes);

// True when `ruta` is a catalogue kept read-only: the database is marked so, or
// its file has no write permission for anybody (0444, which the system may
// not enforce for its administrator). A restore brings back a catalogue that
// can be changed, so it replaces one of these only when asked to.
bool catalogoSoloLectura(const QString &ruta, const ConnectionSettings &ajustes);

// Puts `nuevo` in the place of `destino` with one rename. When `destino` exists
// it is kept first as "<destino>.before-restore-YYYYMMDD-HHMMSS" (a second name
// of the same file, so nothing is copied and nothing is ever missing); returns
// that path, or an empty text when there was nothing to keep.
QString sustituirCatalogo(const QString &nuevo, const QString &destino, const QDateTime &ahora);

// Undoes sustituirCatalogo: the kept file takes the catalogue's name again.
void deshacerSustitucion(const QString &guardado, const QString &destino);

struct Restauracion
{
    QString destino;          // the catalogue restored
    QString anterior;         // where the replaced catalogue was kept, or empty
    QStringList auditoria;    // what the audit of the restored file found
};

// The whole restore of a catalogue nobody has open: restore beside it,
// validate, swap. `destino` is the catalogue file's path (TOMEO.GDB). Throws
// ErrorCopia, with the catalogue left as it was, when any step fails or when
// another program holds the catalogue open; a read-only catalogue (see
// catalogoSoloLectura) is refused unless `aunqueSoloLectura`. A catalogue on a server
// ("host/port:path") is restored beside it by the server's restore service and
// audited there; the swap needs nobody else connected to it and its folder
// visible from this machine, else the restore is refused.
Restauracion restaurarCatalogo(const QString &copia, const QString &destino, const ConnectionSettings &ajustes,
                               const LineaCopia &log = {}, bool aunqueSoloLectura = false);

// A restore in two steps, for a window that runs the long one away from its
// thread: the backup restored beside `destino` and audited (no dataset is
// touched; the new file is removed again on failure) ...
struct RestauracionPreparada
{
    QString temporal;
    QStringList auditoria;
};
RestauracionPreparada prepararRestauracion(const QString &copia, const QString &destino, const ConnectionSettings &ajustes,
                                           const LineaCopia &log = {});
// ... then, on the datasets' thread, put in the place of the catalogue `cat`
// has open (see restaurarCatalogoAbierto).
Restauracion completarRestauracionAbierta(Catalogue &cat, const RestauracionPreparada &p);

// The same for the catalogue this program has open: restored beside it and
// validated while it stays open, then every list and the connection are closed
// for the swap and opened again on the restored catalogue. On any failure the
// catalogue in use is open again, as it was. The lists show the restored rows
// once their owners rebuild them (searches and filters are the caller's).
Restauracion restaurarCatalogoAbierto(Catalogue &cat, const QString &copia, const LineaCopia &log = {});

// Opens in the place of the catalogue `cat` has open another one (a backup
// restored elsewhere): every list and the connection go over to it, as after a
// restore of the catalogue in use. On failure the previous one is open again
// and a DatabaseError says why.
void abrirCatalogoRestaurado(Catalogue &cat, const QString &ruta);

// The file a restore writes first, in the destination's folder.
QString rutaTemporalRestauracion(const QString &destino, const QDateTime &ahora);

// Leftovers of backups, restores and compactions that ended half-way (the
// program was killed, the machine stopped): "<catalogue>.restoring-<stamp>",
// "<catalogue>.compacting-<stamp>.gdk" beside the catalogue and
// "TomeoBackup<date>.gdk.part" in `carpetaCopias`. Only names of that exact
// shape are taken, and only when no process of this machine has them open (a
// restore running elsewhere keeps its file). Returns the files removed.
QStringList quitarRestos(const QString &catalogo, const QString &carpetaCopias = {});

// Compacting: the catalogue backed up and restored in its place, so the pages
// left free (by an import that was stopped, by deletions) are given back to
// the disk. The restored file is audited before it takes the catalogue's name
// (the safe swap of a restore); the old file is removed afterwards only when
// the audit found nothing, else it is kept as a restore keeps it.
struct Compactacion
{
    qint64 antes = 0, despues = 0; // sizes in bytes
    QString anterior;              // where the old catalogue was kept, or empty
    QStringList auditoria;
};
// A catalogue nobody has open (ErrorCopia, AbiertoEnOtroPrograma, otherwise).
Compactacion compactarCatalogo(const QString &catalogo, const ConnectionSettings &ajustes, const LineaCopia &log = {});
// The catalogue this program has open, in two steps as its restore: the
// backup and the restore beside it, away from the datasets' thread ...
struct CompactacionPreparada
{
    QString copia;
    qint64 antes = 0;
    RestauracionPreparada restauracion;
};
CompactacionPreparada prepararCompactacion(const QString &catalogo, const ConnectionSettings &ajustes,
                                           const LineaCopia &log = {});
// ... then the swap on the datasets' thread.
Compactacion completarCompactacionAbierta(Catalogue &cat, const CompactacionPreparada &p);

// AUXGEN's bookkeeping, each one operation.
// At the start of a backup (and when the program ends) with the
// catalogue-changed flag set: DATEMODIFYCOPYBACKUP is now.
void anotarCatalogoModificado(Catalogue &cat, const QDateTime &ahora);
// After a backup: the backup's path and time, the catalogue's size, the boxes.
void anotarCopia(Catalogue &cat, const QString &copia, qint64 tamanoCatalogo, const QString &origen,
                 const QString &carpeta, const QDateTime &ahora);
// After a restore: the restored file and time, the boxes.
void anotarRestauracion(Catalogue &cat, const QString &restaurado, const QString &copia, const QString &carpeta,
                        const QDateTime &ahora);

// Failure injection, for tests: the `n`th step from now of a backup, a
// restore or a compaction (a file the engine wrote, the check of a restored
// file, the old catalogue kept, the new one renamed) fails once, as the system
// or the engine would fail there; 0 disarms it.
void fallarCopiaEnPaso(int n);
bool falloCopiaPendiente();
// Lends the upgrade of a catalogue of an earlier version (catalogue_db/Esquema.h)
// the audit and, for a catalogue on a server, the server's backup service.
void prestarAyudasActualizacion();

// "date   time" as AUXGEN keeps it (short date, long time of the locale).
QString fechaHoraCopia(const QDateTime &t);

} // namespace tomeo
