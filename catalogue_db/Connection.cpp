/*
 * Implements the single catalogue connection. It covers opening, with fallbacks to a private
 * read-only copy, closing, swapping the file under open datasets, a column cache, and nested
 * transactions counted in m_depth. Only the outermost begin and commit reach the engine; ReadScope
 * and Operation wrap them. The header's reintentarSiConflicto retries whole operations using
 * reclamarResumen and notarConflicto from here. Changes reported through anunciar gather in
 * m_cambios, are emitted once after the outermost commit, and are dropped on rollback or close.
 * Statements sent by ejecutarSql and columns pass through countQuery, so the query counter and
 * test failure injection see them.
 */
#include "catalogue_db/Connection.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Esquema.h"
#include "catalogue_db/Rechazos.h"
#include "catalogue_db/SalidaSegura.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QAtomicInt>
#include <QRandomGenerator>
#include <QThread>
#include <atomic>
#include <QtDebug>
#include <algorithm>
#include <utility>

namespace tomeo {

ConnectionSettings ConnectionSettings::defaults()
{
    return {QStringLiteral("SYSDBA"), QStringLiteral("quintobar")};
}

ConnectionSettings ConnectionSettings::load()
{
    ConnectionSettings s = defaults();
    // The INI file is stored per user under organisation and application "Tomeo". Each missing key
    // keeps the value from defaults().
    QSettings ini(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tomeo"), QStringLiteral("Tomeo"));
    s.user = ini.value(QStringLiteral("Connection/User"), s.user).toString();
    s.password = ini.value(QStringLiteral("Connection/Password"), s.password).toString();
    return s;
}

void CambiosCatalogo::anadir(TipoElemento t, int numero)
{
    PorTipo &p = m_tipos[static_cast<std::size_t>(t)];
    p.cambiado = true;
    // Any change without a number marks the whole kind as possibly changed everywhere; numeros()
    // then returns an empty list.
    if (numero > 0)
        p.numeros.insert(numero);
    else
        p.sinNumero = true;
}

bool CambiosCatalogo::vacio() const
{
    return std::none_of(m_tipos.begin(), m_tipos.end(), [](const PorTipo &p) { return p.cambiado; });
}

bool CambiosCatalogo::contiene(TipoElemento t) const { return m_tipos[static_cast<std::size_t>(t)].cambiado; }

QList<TipoElemento> CambiosCatalogo::tipos() const
{
    QList<TipoElemento> r;
    // The kinds come out in kTiposElemento order, not in the order they were added.
    for (const auto &d : kTiposElemento)
        if (contiene(d.tipo))
            r << d.tipo;
    return r;
}

QList<int> CambiosCatalogo::numeros(TipoElemento t) const
{
    const PorTipo &p = m_tipos[static_cast<std::size_t>(t)];
    // An empty result here means "any row", not "no rows"; contiene tells the two apart.
    if (p.sinNumero)
        return {};
    QList<int> r(p.numeros.begin(), p.numeros.end());
    std::sort(r.begin(), r.end());
    return r;
}

Connection::Connection(QObject *parent) : QObject(parent)
{
    // Each Connection gets its own QSqlDatabase name (tomeo-0, tomeo-1, ...), so several instances
    // never share a Qt connection entry.
    static QAtomicInt counter;
    m_name = QStringLiteral("tomeo-%1").arg(counter.fetchAndAddRelaxed(1));
}

Connection::~Connection() { close(); }

bool Connection::open(const QString &catalogue, const ConnectionSettings &settings, QString *error)
{
    // close() first frees the named Qt connection and any earlier copy, so abrirBase can add it
    // again.
    close();
    QString err;
    if (!abrirBase(catalogue, settings, &err)) {
        // The engine opens a local file only when it may write it (unless the
        // database itself is marked read-only): a file the user may only read
        // is opened as a read-only copy instead of not at all.
        if (clasificarFallo(err) == Fallo::SoloLectura && !esCatalogoRemoto(catalogue)
            && QFileInfo(catalogue).isFile() && QFileInfo(catalogue).isReadable())
            return abrirCopiaDeLectura(catalogue, settings, err, error);
        if (error)
            *error = err;
        return false;
    }
    // A catalogue a newer program made may hold what this one would spoil: it
    // is only read. A local file is opened as a read-only copy, so the engine
    // itself refuses every write.
    const int version = versionEsquema(db());
    if (version > kVersionEsquema && !esCatalogoRemoto(catalogue)) {
        close();
        const QString motivo = fuenteMotivo(Motivo::CatalogoPosterior, {catalogue, QString::number(version),
                                                                        QString::number(kVersionEsquema)});
        if (!abrirCopiaDeLectura(catalogue, settings, motivo, error))
            return false;
        m_ajustes = settings;
        m_versionPosterior = version;
        return true;
    }
    m_catalogue = catalogue;
    m_ajustes = settings;
    anotarAbierto();
    QSqlQuery q(db());
    m_soloLectura = q.exec(QStringLiteral("SELECT MON$READ_ONLY FROM MON$DATABASE")) && q.next() && q.value(0).toInt() == 1;
    // Only a remote catalogue can reach this point with a newer version. A local one returned
    // above as a copy. Operation's constructor refuses writes to it.
    if (version > kVersionEsquema) {
        m_versionPosterior = version;
        m_soloLectura = true;
    }
    return true;
}

bool Connection::abrirBase(const QString &path, const ConnectionSettings &settings, QString *error)
{
    // addDatabase with a name already in use replaces that entry; open() and abrirCopiaDeLectura
    // call close() first.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_name);
    db.setDatabaseName(path);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (db.open())
        return true;
    *error = db.lastError().text();
    // The local handle is dropped before removeDatabase, because Qt removes a connection cleanly
    // only when no QSqlDatabase copy of it is still alive.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
    return false;
}

bool Connection::abrirCopiaDeLectura(const QString &catalogue, const ConnectionSettings &settings,
                                     const QString &motivo, QString *error)
{
    // Whatever stops the copy, the user is told why the file itself could not be opened.
    auto fallar = [&](const QString &m) {
        if (error)
            *error = motivo + QLatin1Char('\n') + m;
        return false;
    };
    // While held in `dir`, the temporary directory is removed on every early return. Only when the
    // copy opens does m_copia keep it.
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        return fallar(dir->errorString());
    const QString copia = dir->filePath(QStringLiteral("catalogo.fdb"));
    QFile origen(catalogue);
    if (!origen.copy(copia))
        return fallar(origen.errorString());
    // The owner needs write access to the copy so that marcarSoloLectura can attach and set the
    // flag; after that the engine refuses writes by itself.
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
    QString err;
    if (!marcarSoloLectura(copia, settings.user, settings.password, true, &err) || !abrirBase(copia, settings, &err))
        return fallar(err);
    m_copia = std::move(dir);
    // m_catalogue names the user's file, not the copy, so reopening and the list of open
    // catalogues use the real path.
    m_catalogue = catalogue;
    m_soloLectura = true;
    anotarAbierto();
    return true;
}

void Connection::anotarAbierto()
{
    // No output of this process may be written over it (SalidaSegura).
    if (!esCatalogoRemoto(m_catalogue)) {
        m_anotado = m_catalogue;
        anotarCatalogoAbierto(m_anotado);
    }
}

void Connection::close()
{
    // The open-catalogue entry is dropped first, even when the Qt connection is already gone.
    if (!m_anotado.isEmpty()) {
        olvidarCatalogoAbierto(m_anotado);
        m_anotado.clear();
    }
    if (!QSqlDatabase::contains(m_name)) {
        m_copia.reset();
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen()) {
            // An unfinished operation is rolled back; its pending announcements are cleared with
            // m_cambios below.
            if (m_depth > 0)
                db.rollback();
            db.close();
        }
    }
    m_depth = 0;
    m_cambios = {};
    m_columns.clear();
    m_soloLectura = false;
    m_versionPosterior = 0;
    QSqlDatabase::removeDatabase(m_name);
    m_copia.reset();
}

void Connection::reabrirTras(const std::function<void()> &cambiar, const std::function<void()> &deshacer)
{
    reabrir(m_catalogue, cambiar, deshacer);
}

void Connection::abrirOtro(const QString &otro) { reabrir(otro, {}, {}); }

void Connection::reabrir(const QString &destino, const std::function<void()> &cambiar, const std::function<void()> &deshacer)
{
    // The datasets and the transaction cannot be suspended together, so a swap is refused while an
    // operation runs.
    if (inTransaction())
        throw DatabaseError(QStringLiteral("the catalogue cannot be replaced in the middle of an operation"));
    // The previous catalogue and settings are copied first, because close() and open() overwrite
    // the members.
    const QString catalogo = m_catalogue;
    const ConnectionSettings ajustes = m_ajustes;
    QList<Dataset *> abiertos;
    for (Dataset *d : std::as_const(m_datasets))
        if (d->isActive())
            abiertos << d;
    for (Dataset *d : std::as_const(abiertos))
        d->close();
    close();
    // volver reopens the previous catalogue and its datasets if it can. Its error is ignored,
    // because the caller receives the original failure.
    auto volver = [&] {
        QString e;
        if (open(catalogo, ajustes, &e))
            for (Dataset *d : std::as_const(abiertos))
                d->open();
    };
    try {
        if (cambiar)
            cambiar();
    } catch (...) {
        // When `cambiar` throws, `deshacer` is not run: the file is assumed untouched.
        volver();
        throw;
    }
    QString error;
    if (!open(destino, ajustes, &error)) {
        if (deshacer) {
            try {
                deshacer();
            } catch (...) {
                // The previous file could not take its name back; it is still
                // kept under its own name, which the caller reports.
            }
        }
        volver();
        throw DatabaseError(error);
    }
    try {
        for (Dataset *d : std::as_const(abiertos))
            d->open();
    } catch (...) {
        // When the same catalogue was reopened there is nothing better to go back to, so the
        // dataset's failure is passed on as it stands.
        if (destino == catalogo)
            throw;
        // Another file that is no catalogue of ours: back to the previous one.
        for (Dataset *d : std::as_const(abiertos))
            d->close();
        close();
        volver();
        throw;
    }
}

bool Connection::isOpen() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase Connection::db() const { return QSqlDatabase::database(m_name, false); }

const QList<ColumnInfo> &Connection::columns(const QString &table)
{
    // Table names are cached in upper case, as the system tables store them, so "libgen" and
    // "LIBGEN" share one entry.
    const QString key = table.toUpper();
    auto it = m_columns.find(key);
    if (it != m_columns.end())
        return *it;
    QList<ColumnInfo> cols;
    {
        // ReadScope joins a running operation, or opens a short read transaction of its own.
        ReadScope rs(*this);
        QSqlQuery q(db());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral(
            "SELECT TRIM(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, f.RDB$FIELD_SUB_TYPE, "
            "COALESCE(f.RDB$CHARACTER_LENGTH, 0), COALESCE(rf.RDB$NULL_FLAG, 0) "
            "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
            "WHERE rf.RDB$RELATION_NAME = ? ORDER BY rf.RDB$FIELD_POSITION"));
        q.addBindValue(key);
        countQuery();
        if (!q.exec())
            throw DatabaseError(q.lastError().text());
        while (q.next()) {
            ColumnInfo c;
            c.name = q.value(0).toString();
            const int t = q.value(1).toInt();
            // The numbers are the engine's RDB$FIELD_TYPE codes; unlisted types become Other.
            switch (t) {
            case 37: case 14: c.type = ColumnType::Text; break;        // VARCHAR, CHAR
            case 7: case 8: case 16: c.type = ColumnType::Integer; break; // SMALLINT, INTEGER, BIGINT
            case 10: case 27: c.type = ColumnType::Float; break;        // FLOAT, DOUBLE
            case 35: case 12: c.type = ColumnType::DateTime; break;     // TIMESTAMP, DATE
            case 261: c.type = ColumnType::Memo; break;                 // BLOB
            default: c.type = ColumnType::Other; break;
            }
            c.width = q.value(3).toInt();
            c.required = q.value(4).toInt() != 0;
            cols.append(c);
        }
    }
    // Unknown tables are not cached, so a later call queries the system tables again.
    if (cols.isEmpty())
        throw DatabaseError(QStringLiteral("Table unknown: %1").arg(table));
    return *m_columns.insert(key, cols);
}

const ColumnInfo *Connection::column(const QString &table, const QString &name)
{
    const auto &cols = columns(table);
    for (const auto &c : cols)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

void Connection::begin()
{
    // Only the step from 0 to 1 starts an engine transaction. If that fails, the depth returns to
    // 0 so inTransaction stays false.
    if (m_depth++ == 0) {
        if (!db().transaction()) {
            m_depth = 0;
            throw DatabaseError(db().lastError().text());
        }
    }
}

void Connection::commit()
{
    // A commit with no transaction running does nothing.
    if (m_depth <= 0)
        return;
    // For example, after begin, begin, commit, commit, the depth goes 1, 2, 1, 0, and only the
    // last commit reaches the engine.
    if (--m_depth == 0) {
        try {
            // Injected failures count a commit as one step, so tests can make the commit itself
            // fail.
            comprobarFallo();
        } catch (const DatabaseError &) {
            db().rollback();
            m_cambios = {};
            throw;
        }
        if (!db().commit()) {
            const QString err = db().lastError().text();
            db().rollback();
            m_cambios = {};
            throw DatabaseError(err);
        }
        // Listeners hear of the changes only after the engine has committed them.
        anunciarConfirmados();
    }
}

void Connection::terminarLectura()
{
    if (m_depth <= 0)
        return;
    // A read transaction that fails to commit is rolled back without reporting, because it wrote
    // nothing.
    if (--m_depth == 0 && !db().commit())
        db().rollback();
}

void Connection::rollback()
{
    if (m_depth <= 0)
        return;
    // A rollback drops every nested level at once, not just one.
    m_depth = 0;
    m_cambios = {};
    db().rollback();
}

bool Connection::abandon()
{
    // An inner level only steps out, leaving the outer operation to decide. Returns false.
    if (m_depth > 1) {
        --m_depth;
        return false;
    }
    rollback();
    return true;
}

void Connection::anunciar(TipoElemento t, int numero)
{
    m_cambios.anadir(t, numero);
    // Outside a transaction the write has already stood on its own, so it is announced now.
    if (m_depth == 0)
        anunciarConfirmados();
}

void Connection::anunciarConfirmados()
{
    if (m_cambios.vacio())
        return;
    // Taken before the emission: a listener may run operations of its own.
    const CambiosCatalogo cambios = std::exchange(m_cambios, {});
    try {
        emit cambiosConfirmados(cambios);
    } catch (const DatabaseError &e) {
        // The operation stands: a listener that cannot reread must not make it look failed.
        qWarning("Tomeo: %s", qPrintable(e.message()));
    }
}

void Connection::registerDataset(Dataset *ds) { m_datasets.append(ds); }
void Connection::unregisterDataset(Dataset *ds) { m_datasets.removeAll(ds); }

void Connection::refreshAllDatasets()
{
    // The loop works on a copy, because refresh or close may register or unregister datasets
    // during it.
    const auto list = m_datasets;
    for (Dataset *ds : list) {
        try {
            if (ds->isActive())
                ds->refresh();
        } catch (const DatabaseError &) {
            // A dataset that cannot be reread is left closed rather than showing stale rows.
            ds->close();
        }
    }
}

ReadScope::ReadScope(Connection &c) : m_c(c)
{
    // Inside an operation the reads share its transaction, and this scope ends nothing.
    if (!m_c.inTransaction()) {
        m_c.begin();
        m_own = true;
    }
}

ReadScope::~ReadScope()
{
    if (m_own)
        m_c.terminarLectura();
}

Operation::Operation(Connection &c) : m_c(c)
{
    const bool primera = !m_c.inTransaction();
    // On a server nothing stops a write to a catalogue of a newer version but
    // this (a local one is a read-only copy: the engine refuses the writes).
    if (primera && m_c.versionPosterior() > 0 && esCatalogoRemoto(m_c.catalogue()))
        throw DatabaseError(Fallo::SoloLectura, QStringLiteral("read-only database: the catalogue was made by a newer version of the program"));
    m_c.begin();
    // The claim of a retried operation on a shared catalogue (reads alone claim nothing).
    if (primera && !m_c.reclamoAlEmpezar().isEmpty()) {
        try {
            ejecutarSql(m_c, m_c.reclamoAlEmpezar());
        } catch (...) {
            // If the claim fails on the outermost level, that level is rolled back and the
            // datasets are reread before the error is passed on.
            if (m_c.abandon())
                m_c.refreshAllDatasets();
            throw;
        }
    }
}

Operation::~Operation()
{
    // This also runs when commit() threw after the depth was already 0. abandon then returns true
    // without an engine call, and the datasets are reread.
    if (!m_done && m_c.abandon())
        m_c.refreshAllDatasets();
}

void Operation::commit()
{
    m_c.commit();
    m_done = true;
}

namespace {
std::atomic<qint64> g_conflictos{0};
}

qint64 conflictosReintentados() { return g_conflictos.load(); }

bool detalle::reclamarResumen(Connection &c)
{
    // A local catalogue has one client, so nothing is claimed and notarConflicto uses the longer
    // pause.
    if (!esCatalogoRemoto(c.catalogue()))
        return false;
    c.setReclamoAlEmpezar(QStringLiteral("UPDATE LIBGEN SET N_NUMLASTTIT = N_NUMLASTTIT"));
    return true;
}

void detalle::notarConflicto(int intento, bool reclamado)
{
    ++g_conflictos;
    // A claimed row was let go by a commit the moment the conflict came: start
    // again soon, after a pause that differs between the clients so neither
    // one always comes second. Otherwise a short pause, longer each time, so
    // the other one's operation can end before this one starts again.
    if (reclamado)
        QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(0, 5 * std::min(intento, 6) + 1)));
    else
        QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(10, 60) * intento));
}

QSqlQuery ejecutarSql(Connection &c, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DatabaseError(q.lastError().text() + QLatin1Char('\n') + sql.left(300));
    for (const QVariant &v : values)
        q.addBindValue(v);
    // countQuery may throw an injected failure before the statement runs.
    c.countQuery();
    if (!q.exec())
        throw DatabaseError(q.lastError().text() + QLatin1Char('\n') + sql.left(300));
    return q;
}

void moverContador(Connection &c, const QString &tabla, const QString &columna, int delta)
{
    // There is no WHERE clause, so every row of `tabla` changes; it is meant for one-row tables. A
    // NULL counts as 0, so a value of 2 with a delta of -5 becomes 0. The table and column are
    // placed in the text, while the delta is bound twice.
    ejecutarSql(c, QStringLiteral("UPDATE %1 SET %2 = CASE WHEN COALESCE(%2, 0) + ? < 0 THEN 0 ELSE COALESCE(%2, 0) + ? END")
                       .arg(tabla, columna),
                {delta, delta});
}

} // namespace tomeo
