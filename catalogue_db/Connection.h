#pragma once
#include <functional>
#include "catalogue_db/Fallos.h"
#include "catalogue_db/TiposElemento.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <stdexcept>

namespace tomeo {

class Dataset;

// User and password the catalogue is opened with. They live in the program's
// settings file (never in the code that opens the file); the defaults below are
// those of a catalogue as delivered.
struct ConnectionSettings
{
    QString user;
    QString password;
    static ConnectionSettings defaults();
    // Reads the [Connection] group of the settings file, falling back to the defaults.
    static ConnectionSettings load();
};

// Every failure of the data layer reaches callers as this exception. The
// message is the engine's (or the layer's) own text, for the details and the
// logs; fallo() says what it means for the user (see explicarFallo).
class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const QString &message)
        : DatabaseError(clasificarFallo(message), message) {}
    DatabaseError(Fallo fallo, const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message), m_fallo(fallo) {}
    QString message() const { return m_message; }
    Fallo fallo() const { return m_fallo; }

private:
    QString m_message;
    Fallo m_fallo = Fallo::Otro;
};

enum class ColumnType { Text, Integer, Float, DateTime, Memo, Other };

struct ColumnInfo
{
    QString name;
    ColumnType type = ColumnType::Other;
    int width = 0; // characters, for text columns
    bool required = false;
};

// What one committed operation changed: the kinds of element it touched and,
// per kind, the numbers of the rows when it knew them.
class CambiosCatalogo
{
public:
    // A number of 0 says the row is not known (or the kind has no numbers).
    void anadir(TipoElemento t, int numero = 0);
    bool vacio() const;
    bool contiene(TipoElemento t) const;
    QList<TipoElemento> tipos() const;
    // The numbers of the kind's changed rows, in order; empty when some change of
    // the kind came without its number, so any row of it may have changed.
    QList<int> numeros(TipoElemento t) const;

private:
    struct PorTipo
    {
        bool cambiado = false;
        bool sinNumero = false;
        QSet<int> numeros;
    };
    std::array<PorTipo, kNumTiposElemento> m_tipos{};
};

// The one connection to the catalogue, shared by every dataset.
class Connection : public QObject
{
    Q_OBJECT
public:
    explicit Connection(QObject *parent = nullptr);
    ~Connection() override;

    // `catalogue` is a local file (opened by the embedded engine) or host:path.
    bool open(const QString &catalogue, const ConnectionSettings &settings, QString *error);
    void close();
    bool isOpen() const;
    // The catalogue's file is replaced while the program runs (a restore): every
    // dataset is closed and the connection with them, `cambiar` runs with the
    // file free, then the same catalogue is opened again with the same settings
    // and the datasets that were open are opened again on it. When `cambiar`
    // throws, or what it leaves does not open, `deshacer` runs (when given and
    // `cambiar` had finished), the previous catalogue is opened again and the
    // failure is passed on (a DatabaseError for a file that does not open).
    void reabrirTras(const std::function<void()> &cambiar, const std::function<void()> &deshacer);
    // Another catalogue takes the place of the one open, as above: the datasets
    // that were open are opened again on `otro`, with the same settings. When it
    // does not open, the previous catalogue is opened again and the failure is
    // passed on (a DatabaseError).
    void abrirOtro(const QString &otro);
    QSqlDatabase db() const;
    QString catalogue() const { return m_catalogue; }
    const ConnectionSettings &ajustes() const { return m_ajustes; }
    // The catalogue can be read but not changed: the database is marked
    // read-only, or the file could not be opened for writing (then a read-only
    // copy of it is what is open). The engine refuses every write.
    bool soloLectura() const { return m_soloLectura; }
    // The schema version of a catalogue made by a newer version of the program
    // (0 when it is not newer): such a catalogue is open read-only, a local
    // file as a read-only copy (the engine refuses every write), one on a
    // server with every operation refused as it starts.
    int versionPosterior() const { return m_versionPosterior; }

    // Columns of a table, in their stored order, read once from the system tables.
    const QList<ColumnInfo> &columns(const QString &table);
    const ColumnInfo *column(const QString &table, const QString &name);

    // Transactions. A user operation runs inside one (see Operation); reads made
    // outside any operation run in short transactions of their own (see ReadScope).
    bool inTransaction() const { return m_depth > 0; }
    void begin();
    void commit();
    void rollback();
    // Ends a read transaction of its own (ReadScope): nothing was written, so a
    // failure to end it loses nothing and is not reported.
    void terminarLectura();
    // Leaves one level of nesting without committing: the outermost level rolls back.
    // Returns true when the transaction was rolled back.
    bool abandon();

    // Datasets register themselves so that a rolled-back operation can reread them.
    void registerDataset(Dataset *ds);
    void unregisterDataset(Dataset *ds);
    void refreshAllDatasets();

    // Number of queries sent to the server since the connection opened (for tests and benchmarks).
    qint64 queryCount() const { return m_queries; }
    // Called before every statement is sent. Under failure injection it throws
    // the engine error the statement would have met.
    void countQuery()
    {
        ++m_queries;
        comprobarFallo();
    }

    // Failure injection, for tests: the `n`th statement or commit from now fails
    // as an engine error would (once); 0 disarms it.
    void fallarEnPaso(int n) { m_fallarEn = n; }
    // While set, every operation's transaction first claims this summary row
    // (an UPDATE of it onto itself), so that two clients of a shared catalogue
    // take turns at once instead of meeting halfway through their work.
    void setReclamoAlEmpezar(const QString &sql) { m_reclamo = sql; }
    QString reclamoAlEmpezar() const { return m_reclamo; }
    bool falloPendiente() const { return m_fallarEn > 0; }

    // A change made by the running operation; it is announced once, when the
    // outermost level commits, and dropped when the operation rolls back.
    // Outside any operation the write already stands: it is announced at once.
    void anunciar(TipoElemento t, int numero = 0);

signals:
    // After a commit, what the operation changed (never empty).
    void cambiosConfirmados(const tomeo::CambiosCatalogo &cambios);

private:
    void anunciarConfirmados();
    void comprobarFallo()
    {
        if (m_fallarEn > 0 && --m_fallarEn == 0)
            throw DatabaseError(QStringLiteral("Injected failure"));
    }

    bool abrirBase(const QString &path, const ConnectionSettings &settings, QString *error);
    void reabrir(const QString &destino, const std::function<void()> &cambiar, const std::function<void()> &deshacer);
    bool abrirCopiaDeLectura(const QString &catalogue, const ConnectionSettings &settings, const QString &motivo,
                             QString *error);

    void anotarAbierto();

    QString m_name;
    QString m_catalogue;
    QString m_anotado; // the path this connection holds in the list of open catalogues
    ConnectionSettings m_ajustes; // what the catalogue was opened with, to open it again
    bool m_soloLectura = false;
    int m_versionPosterior = 0;
    std::unique_ptr<QTemporaryDir> m_copia; // holds the read-only copy while it is open
    int m_depth = 0;
    bool m_readOnlyTx = false;
    QHash<QString, QList<ColumnInfo>> m_columns;
    QList<Dataset *> m_datasets;
    qint64 m_queries = 0;
    int m_fallarEn = 0;
    QString m_reclamo;
    CambiosCatalogo m_cambios; // marked by the operation running now
    friend class ReadScope;
};

// Keeps a transaction open for the reads inside its scope when no operation is
// running, and commits it at the end so no snapshot outlives the read.
class ReadScope
{
public:
    explicit ReadScope(Connection &c);
    ~ReadScope();
    ReadScope(const ReadScope &) = delete;
    ReadScope &operator=(const ReadScope &) = delete;

private:
    Connection &m_c;
    bool m_own = false;
};

// One user operation: one transaction. Commit at the end of the work; if the
// object goes without commit() (an exception on the way), everything is rolled
// back and the open datasets are reread so the screen shows the catalogue as it is.
class Operation
{
public:
    explicit Operation(Connection &c);
    ~Operation();
    void commit();
    Operation(const Operation &) = delete;
    Operation &operator=(const Operation &) = delete;

private:
    Connection &m_c;
    bool m_done = false;
};

// Runs `work` inside the operation already running, or as one operation of its
// own. Failures reach the caller as DatabaseError (after the rollback).
template <typename F>
void enOperacion(Connection &c, F &&work)
{
    if (c.inTransaction()) {
        work();
        return;
    }
    Operation op(c);
    work();
    op.commit();
}

// How many times a write operation is tried when another client of a shared
// catalogue keeps changing the same rows (the summary rows every operation
// updates); after the last, the conflict reaches the user.
constexpr int kIntentosConflicto = 8;
// With the summary row claimed first a try that meets a conflict has done no
// work, and the other client's operation has just ended: many more tries.
constexpr int kIntentosReclamo = 40;

// Operations run again after a conflict since the program started (for tests
// and benchmarks).
qint64 conflictosReintentados();
namespace detalle {
void notarConflicto(int intento, bool reclamado);
bool reclamarResumen(Connection &c);
}

// Runs a whole write operation, `work`, again from its start when the engine
// reports an update conflict with another client: the failed try rolled back
// (its transaction and, through Operation, the datasets), so nothing of it
// stays. `work` must be the whole operation, its checks and reads included, so
// each try starts from what is committed now. Inside a larger operation the
// conflict is the caller's: it runs once.
template <typename F>
auto reintentarSiConflicto(Connection &c, F &&work) -> decltype(work())
{
    if (c.inTransaction())
        return work();
    // On a shared catalogue the operation claims LIBGEN first: a conflict then
    // comes before any work is done, and the other client waits its turn.
    const QString antes = c.reclamoAlEmpezar();
    const bool reclamado = detalle::reclamarResumen(c);
    struct Restaurar
    {
        Connection &c;
        QString sql;
        ~Restaurar() { c.setReclamoAlEmpezar(sql); }
    } restaurar{c, antes};
    for (int intento = 1;; ++intento) {
        try {
            return work();
        } catch (const DatabaseError &e) {
            if (e.fallo() != Fallo::Conflicto || intento >= (reclamado ? kIntentosReclamo : kIntentosConflicto)
                || c.inTransaction())
                throw;
        }
        detalle::notarConflicto(intento, reclamado);
    }
}

// Marks what a write operation changed, for the announcement after its commit.
inline void anunciarCambio(Connection &c, TipoElemento t, int numero = 0) { c.anunciar(t, numero); }

// Prepares and runs one statement with positional values, forward only.
// Throws DatabaseError naming the statement when it fails.
QSqlQuery ejecutarSql(Connection &c, const QString &sql, const QVariantList &values = {});

// Adds `delta` to a counter of a one-row summary table (LIBGEN ...); a count
// never goes below 0.
void moverContador(Connection &c, const QString &tabla, const QString &columna, int delta);

// Runs `work` as one operation. Returns false with the error text when it failed,
// in which case nothing of it stays in the catalogue.
template <typename F>
bool runOperation(Connection &c, F &&work, QString *error = nullptr)
{
    if (c.inTransaction()) { // part of a larger operation: its failure is the caller's
        work();
        return true;
    }
    try {
        Operation op(c);
        work();
        op.commit();
        return true;
    } catch (const DatabaseError &e) {
        if (error)
            *error = e.message();
        return false;
    }
}

} // namespace tomeo
