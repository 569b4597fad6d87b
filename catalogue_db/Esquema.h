#pragma once
// Schema versions. A catalogue records the version of its schema in the
// database's own description (COMMENT ON DATABASE, read back from
// RDB$DATABASE): a DDL statement, so each upgrade step writes its new version
// in the same transaction as its changes, which a table of our own could not
// do (the engine does not let a transaction write into a table it created),
// and the engine's backup and restore keep it. A catalogue without it was made
// before versions were recorded: version 0.
//
// Opening a catalogue of an older version upgrades it by the ordered steps
// below, each one transaction (all of it or nothing), after a backup of the
// file beside it; the backup goes once the upgraded catalogue audits clean,
// else it stays for the user. A catalogue of a newer version than this
// program's opens read-only (see Connection::versionPosterior).
#include "catalogue_db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace tomeo {

// The schema this program writes and reads. Every change to the schema (a
// table, a column, an index, a default) adds a step below and raises it; the
// catalogue made new records it after the schema script (sentenciaVersion).
inline constexpr int kVersionEsquema = 2;

// The statement that records `version` in the catalogue.
QString sentenciaVersion(int version);

struct PasoEsquema
{
    int version = 0;        // the catalogue's version once the step is done
    QStringList sentencias; // DDL; an index that is already there is not made again
};
// The steps, in order of version (1, 2 ...).
const QList<PasoEsquema> &pasosEsquema();

// The version a catalogue records (0: none). Reads outside any operation.
int versionEsquema(QSqlDatabase db);
int versionEsquema(Connection &c);

// What the upgrade borrows from the parts of the program above this folder:
// the audit (statistics) and the backup of a catalogue on a server, which only
// the server's backup service can make beside the file (maintenance).
struct AyudasActualizacion
{
    // The audit's findings as text (empty: consistent); throws DatabaseError.
    std::function<QStringList(Connection &c)> auditar;
    // Backs `catalogo` (host:path) up into `destino`, a path on the server;
    // returns what the user reads as its place. Throws std::exception.
    std::function<QString(const QString &catalogo, const ConnectionSettings &ajustes, const QString &destino)>
        copiarEnServidor;
};
// Set once at the program's start (and by tests); without them a local
// catalogue is still upgraded, its backup kept, and one on a server is not.
void fijarAyudasActualizacion(const AyudasActualizacion &ayudas);
const AyudasActualizacion &ayudasActualizacion();

struct ActualizacionEsquema
{
    int desde = 0;           // the version found
    int hasta = 0;           // the version the catalogue has now
    QString copia;           // the backup made before the first step (empty: none)
    bool copiaGuardada = false; // the backup stays (on failure, or the audit found something)
    QStringList auditoria;   // what the audit of the upgraded catalogue found
    bool auditada = false;
    QString error;           // the engine's (or the system's) words when a step or the backup failed
    bool ok() const { return error.isEmpty(); }
    bool hecha() const { return hasta > desde; }
};

// Upgrades the catalogue `c` has open to kVersionEsquema. Nothing is done when
// it is current, newer, or read-only. A failed step leaves the catalogue as the
// step before left it (every step before it stands: each is whole), the backup
// kept when any step was done. Must run outside any operation; a local
// catalogue is closed for the moment of its backup and opened again, so no
// dataset may be open on it.
ActualizacionEsquema actualizarEsquema(Connection &c, const AyudasActualizacion &ayudas = ayudasActualizacion());

// The backup's name beside the catalogue: "<catalogue>.before-upgrade-v<desde>-<stamp>".
QString rutaCopiaActualizacion(const QString &catalogo, int desde, const QDateTime &ahora);

} // namespace tomeo
