/*
 * Implements a cursor over a table or SQL text that reads rows lazily and keeps two storage modes.
 * When the source is a single known table with a numeric key, the list holds only keys (plus
 * optional "page" columns for grids) and fetches whole rows by pages or blocks into a bounded
 * cache; any other source holds all rows in `m_rows`. Opening only marks rows pending, and `load`
 * runs on the first look; a long keyed list reads its first keys and a count, and a worker thread
 * on a cloned connection reads the rest, which `takeKeys` merges later. Edits go through a buffer
 * (`edit`/`insert`, `setValue`, then `post` or `cancel`) that is written with SQL and mirrored
 * into the keys, cache and model signals. A key filter narrows `m_keys` while keeping the whole
 * list in `m_allKeys`, and `disableControls` postpones the model signals.
 */
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace tomeo {

namespace {
// Rows per page for page reads and for the first-keys read. A row belongs to page row / kPage: row
// 600 is page 2, covering rows 512 to 767.
constexpr int kPage = 256;
// At most 4096 whole rows are cached. When the next read would pass this, the cache is emptied
// whole; no single entries are evicted.
constexpr int kMaxCachedRows = 16 * kPage;
// Returned by `keyAt` and used in the current-row searches to mean "no key known".
constexpr qint64 kNoKey = std::numeric_limits<qint64>::min();

// The text without its last ORDER BY outside brackets and quotes: what a count needs.
QString withoutOrder(const QString &rest)
{
    // Quote state and bracket depth keep an ORDER BY inside a literal or subquery from being cut;
    // the last top-level match wins. For " WHERE A IN (SELECT X FROM T ORDER BY X) ORDER BY B" the
    // cut falls before the final ORDER BY.
    int depth = 0;
    bool quote = false;
    qsizetype cut = -1;
    static const QRegularExpression orderBy(QStringLiteral("order\\s+by\\b"), QRegularExpression::CaseInsensitiveOption);
    // A doubled quote toggles twice and leaves the state unchanged. The preceding-character test
    // keeps words that merely end in "order" from matching.
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QChar ch = rest.at(i);
        if (ch == QLatin1Char('\''))
            quote = !quote;
        else if (quote)
            continue;
        else if (ch == QLatin1Char('('))
            ++depth;
        else if (ch == QLatin1Char(')'))
            --depth;
        else if (depth == 0 && (ch == QLatin1Char('o') || ch == QLatin1Char('O')) &&
                 (i == 0 || !rest.at(i - 1).isLetterOrNumber()) &&
                 orderBy.match(rest, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption).hasMatch())
            cut = i;
    }
    // With no top-level ORDER BY the text comes back unchanged.
    return cut < 0 ? rest : rest.left(cut);
}

// Datasets whose background key read ended while reads were held. QPointer lets a dataset deleted
// in the meantime be skipped on replay.
QList<QPointer<Dataset>> &keyReadsWaiting()
{
    static QList<QPointer<Dataset>> waiting;
    return waiting;
}
// One flag for the whole process, shared by every dataset and connection.
bool g_holdKeyReads = false;

// Tables whose rows carry a unique numeric key: their lists read keys first.
QString keyColumnOf(const QString &table)
{
    static const QHash<QString, QString> keys = {
        {QStringLiteral("TITULOS"), QStringLiteral("NUMTIT")},
        {QStringLiteral("TEMAS"), QStringLiteral("NUMTEMA")},
        {QStringLiteral("COLECCIONES"), QStringLiteral("NUMCOL")},
        {QStringLiteral("CLASIFICACIONES"), QStringLiteral("NUMCLA")},
        {QStringLiteral("GRU"), QStringLiteral("NUMGRU")},
        {QStringLiteral("AUTORES"), QStringLiteral("NUMAUTOR")},
        {QStringLiteral("EDITORIALES"), QStringLiteral("NUMEDITOR")},
    };
    // Matched on the uppercased table name. Any other table gives an empty key, which makes its
    // lists unkeyed and fully read.
    return keys.value(table.toUpper());
}

QString normParam(const QString &name)
{
    // ":name", " name" and "NAME" all map to the same entry, which matches the uppercased lookup
    // in `positional`.
    QString n = name.trimmed();
    if (n.startsWith(QLatin1Char(':')))
        n.remove(0, 1);
    return n.toUpper();
}

[[noreturn]] void fail(const QSqlQuery &q, const QString &what)
{
    throw DatabaseError(QStringLiteral("%1: %2").arg(what, q.lastError().text()));
}

void execOrThrow(QSqlQuery &q, const QString &sql, const QVariantList &values, Connection &c)
{
    // Every result is walked once from start to end, so a forward-only cursor is enough.
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        fail(q, sql.left(300));
    for (const QVariant &v : values)
        q.addBindValue(v);
    // The count is taken before `exec`, so failing statements are counted too.
    c.countQuery();
    if (!q.exec())
        fail(q, sql.left(300));
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    // Two nulls are equal whatever their types, a null never equals a non-null, and otherwise
    // QVariant equality decides.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}
} // namespace

// ---------------------------------------------------------------- Field

QVariant Field::value() const { return m_ds->value(m_name); }
bool Field::isNull() const { return value().isNull(); }

QString Field::asString() const
{
    // Dates come out as dd/MM/yyyy, the first format `convertIn` parses, so the text can be set
    // back through `setAsString`.
    const QVariant v = value();
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Byte arrays are decoded as UTF-8.
    if (v.metaType().id() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

// A null or non-numeric value gives 0.
int Field::asInteger() const { return value().toInt(); }
double Field::asFloat() const { return value().toDouble(); }
QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    // A plain date becomes a date-time at midnight.
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}
// Every setter goes through `Dataset::setValue`, which throws outside edit or insert and converts
// by column type.
void Field::setValue(const QVariant &v) { m_ds->setValue(m_name, v); }
void Field::setAsString(const QString &s) { m_ds->setValue(m_name, s); }
void Field::setAsInteger(int v) { m_ds->setValue(m_name, v); }
void Field::setAsFloat(double v) { m_ds->setValue(m_name, v); }
void Field::setAsDateTime(const QDateTime &v) { m_ds->setValue(m_name, v); }
void Field::clear() { m_ds->setValue(m_name, QVariant()); }

// ---------------------------------------------------------------- Dataset

Dataset::Dataset(Connection &c, const QString &name, QObject *parent) : QObject(parent), m_c(c)
{
    setObjectName(name);
    // The destructor unregisters the dataset from the connection.
    m_c.registerDataset(this);
}

// Result of one background key read, shared with the worker through a `shared_ptr`. The worker
// fills it, and the owner reads it only after the thread has finished. Comparing the pointer with
// `m_keyRead` tells a stale read from the current one.
struct Dataset::KeyRead
{
    QVector<qint64> keys;
    QVector<Row> rows; // the page columns, when the list has them
    QString error;
};

Dataset::~Dataset()
{
    // Waits for any running worker, whose finished handler refers to this object, before it goes
    // away.
    stopKeyRead();
    m_c.unregisterDataset(this);
}

void Dataset::addPageFields(const QStringList &fields)
{
    bool added = false;
    for (const QString &f : fields) {
        // Names are kept uppercase, and repeated names are ignored.
        if (!m_pageFields.contains(f.toUpper())) {
            m_pageFields << f.toUpper();
            added = true;
        }
    }
    if (!added)
        return;
    // Page rows read before lack the new columns.
    m_pageRows.clear();
    // The page column indexes must be rebuilt before the next read brings the new columns.
    setupPageColumns();
}

void Dataset::setupPageColumns()
{
    // `m_pageCols` lists the field indexes read along with the keys, key first. `m_pagePos` maps a
    // field index to its place in a page row, or to -1.
    m_pageCols.clear();
    m_pagePos.fill(-1, m_fields.size());
    // With no key field, or no columns asked for, there are no page columns and every read fetches
    // whole rows.
    if (m_keyField < 0 || m_pageFields.isEmpty())
        return;
    // The key always sits in column 0, which `load`, `completeKeys` and the worker rely on.
    // Example: key at field 0 and page field at field 3 give `m_pageCols` [0, 3], with
    // `m_pagePos[0]` = 0 and `m_pagePos[3]` = 1.
    m_pageCols << m_keyField;
    for (const QString &f : std::as_const(m_pageFields))
        if (const int i = m_fieldIdx.value(f, -1); i >= 0 && !m_pageCols.contains(i))
            m_pageCols << i;
    for (int i = 0; i < m_pageCols.size(); ++i)
        m_pagePos[m_pageCols.at(i)] = i;
}

Dataset::Row Dataset::pageRow(const Row &whole) const
{
    // Projects a whole row onto the page columns, in their order.
    Row r(m_pageCols.size());
    for (int i = 0; i < m_pageCols.size(); ++i)
        r[i] = whole.at(m_pageCols.at(i));
    return r;
}

void Dataset::holdBackgroundKeys(bool hold)
{
    // While held, finished reads queue in `keyReadsWaiting` instead of replacing keys. On release
    // the list is emptied first and then replayed in order, so replays that queue again do not
    // disturb the loop.
    g_holdKeyReads = hold;
    if (hold)
        return;
    const QList<QPointer<Dataset>> waiting = std::exchange(keyReadsWaiting(), {});
    for (const QPointer<Dataset> &ds : waiting)
        if (ds)
            ds->keyReadFinished();
}

void Dataset::setTable(const QString &table, const QStringList &sortFields)
{
    // The new table takes effect only on the next open.
    m_table = table.toUpper();
    m_sortFields = sortFields;
}

void Dataset::setMasterLink(Dataset *master, const QString &masterField, const QString &detailField)
{
    // Every connection from the old master to this dataset is dropped.
    if (m_master)
        disconnect(m_master, nullptr, this, nullptr);
    m_master = master;
    m_masterField = masterField.toUpper();
    m_detailField = detailField.toUpper();
    if (!master)
        return;
    // The detail reopens from scratch, running its own after-scroll hook, when the master moves or
    // resets. A closed detail, or one with an edit in progress, does not follow.
    auto follow = [this]() {
        if (isActive() && !isEditing())
            doOpen(true, {}, 0);
    };
    connect(master, &Dataset::currentRowChanged, this, follow);
    connect(master, &Dataset::modelReset, this, follow);
}

void Dataset::clearSql() { m_sqlLines.clear(); }
void Dataset::addSql(const QString &line) { m_sqlLines << line; }
void Dataset::setSql(const QStringList &lines) { m_sqlLines = lines; }
void Dataset::setParam(const QString &name, const QVariant &value) { m_params.insert(normParam(name), value); }
QVariant Dataset::param(const QString &name) const { return m_params.value(normParam(name)); }

Dataset::Source Dataset::source() const
{
    Source s;
    // Example: a table with sort field B and a master on detail field D gives "SELECT * FROM T
    // WHERE D = :MASTER__LINK ORDER BY B", and `positional` later binds the master's value.
    if (!m_table.isEmpty()) {
        s.table = m_table;
        QString rest;
        if (m_master)
            rest += QStringLiteral(" WHERE %1 = :MASTER__LINK").arg(m_detailField);
        if (!m_sortFields.isEmpty())
            rest += QStringLiteral(" ORDER BY ") + m_sortFields.join(QStringLiteral(", "));
        s.rest = rest;
        s.fullSql = QStringLiteral("SELECT * FROM ") + m_table + rest;
    } else {
        QString text = sqlText().trimmed();
        // Trailing semicolons are dropped so that clauses appended later (ROWS, the count) stay
        // valid.
        while (text.endsWith(QLatin1Char(';')))
            text.chop(1);
        s.fullSql = text;
        // Only the text "SELECT * FROM name …" is treated as one table, and `rest` keeps
        // everything after the name so other select lists can be placed in front of it. Any other
        // SQL has no table, and so no key.
        static const QRegularExpression re(QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+([A-Za-z_][A-Za-z0-9_$]*)(\\s.*)?$"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
        const auto m = re.match(text);
        if (m.hasMatch()) {
            s.table = m.captured(1).toUpper();
            s.rest = m.captured(2);
        }
    }
    // The key stays empty unless the table is one of those in `keyColumnOf`.
    s.key = keyColumnOf(s.table);
    return s;
}

// Turns ":name" placeholders into "?" (outside quoted text) and lists their values.
QString Dataset::positional(const QString &sql, QVariantList *values) const
{
    QString out;
    out.reserve(sql.size());
    bool inQuote = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar ch = sql.at(i);
        // Quotes toggle as in `withoutOrder`, and placeholders inside literals are copied as they
        // stand.
        if (ch == QLatin1Char('\'')) {
            inQuote = !inQuote;
            out += ch;
            continue;
        }
        // The character after the colon must be a letter or underscore, so "12:30" outside quotes
        // is left alone.
        if (!inQuote && ch == QLatin1Char(':') && i + 1 < sql.size() &&
            (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))) {
            qsizetype j = i + 1;
            while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_')))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1).toUpper();
            // Without a master the link binds null. An unknown parameter name also binds a null
            // QVariant.
            if (name == QLatin1String("MASTER__LINK"))
                values->append(m_master ? m_master->value(m_masterField) : QVariant());
            else
                values->append(m_params.value(name));
            out += QLatin1Char('?');
            // Set to j - 1 because the loop adds one. Example: "A = :x AND B = 'a:b'" becomes "A =
            // ? AND B = 'a:b'", with the value of X listed.
            i = j - 1;
            continue;
        }
        out += ch;
    }
    return out;
}

void Dataset::setupFields(const QString &table, const QStringList &fromQuery)
{
    m_fields.clear();
    m_fieldIdx.clear();
    m_types.clear();
    m_widths.clear();
    // Table fields take their types and widths from the connection. Fields of free SQL get type
    // Other and width 0, so `convertIn` passes their values through unchanged.
    if (!table.isEmpty()) {
        for (const ColumnInfo &ci : m_c.columns(table)) {
            m_fieldIdx.insert(ci.name, m_fields.size());
            m_fields << ci.name;
            m_types << ci.type;
            m_widths << ci.width;
        }
    } else {
        for (const QString &f : fromQuery) {
            m_fieldIdx.insert(f.toUpper(), m_fields.size());
            m_fields << f.toUpper();
            m_types << ColumnType::Other;
            m_widths << 0;
        }
    }
}

void Dataset::open()
{
    // Does nothing on an open dataset; `refresh` rereads one.
    if (isActive())
        return;
    doOpen(true, {}, 0);
}

void Dataset::openUnread()
{
    // Throws before any state changes.
    if (source().fullSql.isEmpty())
        throw DatabaseError(QStringLiteral("%1: no SQL text to open").arg(objectName()));
    forgetRows();
    m_state = State::Browse;
    m_buffer.clear();
    m_pending = true;
    // Unlike `doOpen`, no hook fires here, and the first `load` also queues a model reset for the
    // grids.
    m_unread = true;
    if (m_disabled > 0)
        m_pendingReset = true;
    else
        emit modelReset();
}

void Dataset::doOpen(bool fireScroll, const QVariant &keepKey, int keepPos)
{
    if (source().fullSql.isEmpty())
        throw DatabaseError(QStringLiteral("%1: no SQL text to open").arg(objectName()));
    forgetRows();
    m_state = State::Browse;
    m_buffer.clear();
    m_pending = true;
    // A normal open announces itself with its own reset below, so no queued reset is needed.
    m_unread = false;
    // Rows are read when someone first looks at them, so a list opened at start
    // and rebuilt before anyone saw it costs nothing. Inside an operation, and
    // when a reread must find its row again, they are read at once.
    if (m_c.inTransaction() || keepKey.isValid() || keepPos > 0)
        load(keepKey, keepPos);
    // While controls are disabled the reset waits for `enableControls`.
    if (m_disabled > 0)
        m_pendingReset = true;
    else
        emit modelReset();
    // With rows still pending, `scrolled` emits no `currentRowChanged` unless a hook forces the
    // read.
    if (fireScroll)
        scrolled();
}

void Dataset::forgetRows()
{
    // `stopKeyRead` waits for a running worker, so its result cannot arrive after the lists are
    // cleared.
    stopKeyRead();
    m_keys.clear();
    m_allKeys.clear();
    m_rows.clear();
    m_cache.clear();
    m_pageRows.clear();
    m_loosePages.clear();
    m_partial = false;
    m_count = 0;
    m_keyIndex.clear();
    m_keyIndexValid = false;
    m_pos = -1;
    // Empty state: no current row, with both bof and eof set.
    m_eof = m_bof = true;
}

void Dataset::ensureLoaded() const
{
    // Const accessors trigger the read through a const_cast.
    if (m_pending)
        const_cast<Dataset *>(this)->load({}, 0);
}

void Dataset::load(const QVariant &keepKey, int keepPos)
{
    // Cleared first, because `load` itself calls `recordCount`, which would otherwise load again.
    m_pending = false;
    // Read by someone else than a reopening: the grids waiting for the list
    // (see openUnread) take it after the reader is done.
    if (std::exchange(m_unread, false))
        QMetaObject::invokeMethod(this, [this] {
            // The queued reset obeys `disableControls` like every other reset.
            if (m_disabled > 0)
                m_pendingReset = true;
            else
                emit modelReset();
        }, Qt::QueuedConnection);
    const Source s = source();
    QVector<qint64> keys;
    QVector<Row> rows;
    bool keyed = false;
    bool partial = false;
    int count = 0;
    QHash<qint64, Row> pageRows;
    QString rowTable;
    stopKeyRead();
    const bool inOperation = m_c.inTransaction(); // asked before the read's own transaction
    {
        // `ReadScope` spans every read of this load. The operation check above must run before it.
        ReadScope rs(m_c);
        // A query over one table reads that table's columns; free SQL keeps its own.
        const bool oneTable = !s.table.isEmpty() && !m_c.columns(s.table).isEmpty();
        // The keyed path needs both a table the connection knows and a key column for it.
        if (oneTable && !s.key.isEmpty()) {
            keyed = true;
            rowTable = s.table;
            setupFields(s.table, {});
            m_keyField = m_fieldIdx.value(s.key, -1);
            m_keyColumn = s.key;
            setupPageColumns();
            // With the grid's columns the key list brings them along: scrolling then reads nothing.
            QVariantList vals;
            // Example: key NUMTIT with page field TITULO and rest " ORDER BY TITULO" gives "SELECT
            // NUMTIT, TITULO FROM TITULOS ORDER BY TITULO".
            const QString sql = positional(QStringLiteral("SELECT %1 FROM %2%3").arg(m_pageCols.isEmpty() ? s.key : pageColumns(), s.table, s.rest), &vals);
            // A long list opens from its first keys and its count; the rest comes later.
            // A narrowed view needs every key to narrow.
            const bool byParts = m_backgroundFrom >= 0 && !keepKey.isValid() && !inOperation && !m_keyFilter;
            // `m_backgroundFrom` is rounded up to whole pages, with at least one page: 300 gives
            // 512, and 0 gives 256.
            const int limit = std::max(kPage, (m_backgroundFrom + kPage - 1) / kPage * kPage);
            QSqlQuery q(m_c.db());
            // The ROWS clause limits the first read to rows 1 through `limit`.
            execOrThrow(q, byParts ? sql + QStringLiteral(" ROWS 1 TO %1").arg(limit) : sql, vals, m_c);
            const int n = int(m_pageCols.size());
            while (q.next()) {
                const qint64 key = q.value(0).toLongLong();
                keys.append(key);
                if (n > 0) {
                    Row r(n);
                    for (int i = 0; i < n; ++i)
                        r[i] = q.value(i);
                    pageRows.insert(key, std::move(r));
                }
            }
            // Only a first read that filled the whole limit can have more rows. If the count is
            // not above the limit, the list counts as complete.
            if (byParts && keys.size() == limit) {
                QVariantList countVals;
                QSqlQuery c(m_c.db());
                // The count drops the ORDER BY but keeps the filter and its parameters.
                execOrThrow(c, positional(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(s.table, withoutOrder(s.rest)), &countVals),
                            countVals, m_c);
                const int n = c.next() ? c.value(0).toInt() : 0;
                if (n > limit) {
                    partial = true;
                    count = n;
                    // The text and values are kept for the background read, the positional page
                    // reads and `completeKeys`.
                    m_keysSql = sql;
                    m_keysValues = vals;
                }
            }
        } else {
            QVariantList vals;
            const QString sql = positional(s.fullSql, &vals);
            QSqlQuery q(m_c.db());
            execOrThrow(q, sql, vals, m_c);
            const QSqlRecord rec = q.record();
            QStringList names;
            for (int i = 0; i < rec.count(); ++i)
                names << rec.fieldName(i);
            // A "SELECT *" of a known table without a key still takes the table's columns and
            // types, so edits convert values. Other SQL uses the returned names with type Other.
            if (oneTable) {
                rowTable = s.table;
                setupFields(s.table, {});
            } else {
                setupFields({}, names);
            }
            // Maps each result column to a field index. Result columns with no matching field are
            // skipped.
            QVector<int> map(rec.count(), -1);
            for (int i = 0; i < rec.count(); ++i)
                map[i] = m_fieldIdx.value(names.at(i).toUpper(), -1);
            while (q.next()) {
                Row r(m_fields.size());
                for (int i = 0; i < map.size(); ++i)
                    if (map[i] >= 0)
                        r[map[i]] = q.value(i);
                rows.append(std::move(r));
            }
        }
    }

    m_keyed = keyed;
    m_rowTable = rowTable;
    m_keyColumn = keyed ? s.key : QString();
    m_keyField = keyed ? fieldIndex(s.key) : -1;
    m_keys = std::move(keys);
    m_rows = std::move(rows);
    m_cache.clear();
    m_loosePages.clear();
    m_partial = partial;
    m_count = count;
    m_keyIndex.clear();
    m_keyIndexValid = false;
    m_pageRows = std::move(pageRows);
    // A key filter rules out reading by parts, so narrowing here always sees every key.
    narrowKeys();
    if (partial)
        startKeyRead(m_keysSql, m_keysValues);

    // For a partial list this is the counted size, so positions can lie past the keys read so far.
    const int n = recordCount();
    int pos = n > 0 ? 0 : -1;
    // The earlier key is looked up in the key index. If it is gone, the old position is clamped:
    // position 10 in a list that shrank to 5 rows becomes 4.
    if (keyed && keepKey.isValid()) {
        buildKeyIndex();
        pos = m_keyIndex.value(keepKey.toLongLong(), -1);
        if (pos < 0)
            pos = n > 0 ? std::clamp(keepPos, 0, n - 1) : -1;
    } else if (keepPos > 0 && n > 0) {
        pos = std::min(keepPos, n - 1);
    }
    m_pos = pos;
    // bof stays set even when a kept position is past row 0.
    m_bof = true;
    m_eof = n == 0;
}

void Dataset::close()
{
    if (!isActive())
        return;
    forgetRows();
    m_state = State::Inactive;
    // Cleared so that a closed dataset never loads.
    m_pending = false;
    m_unread = false;
    if (m_disabled > 0)
        m_pendingReset = true;
    else
        emit modelReset();
}

void Dataset::refresh()
{
    if (!isActive())
        return;
    if (m_pending) { // nothing read yet: it will read the catalogue as it is
        doOpen(true, {}, 0);
        return;
    }
    // A pending edit is discarded, not posted.
    if (isEditing())
        cancel();
    QVariant key;
    // Key and position are passed on, which makes `doOpen` read at once and land on the same row.
    if (m_keyed && m_pos >= 0)
        if (const qint64 k = keyAt(m_pos); k != kNoKey)
            key = k;
    doOpen(true, key, m_pos);
}

int Dataset::recordCount() const
{
    if (!isActive())
        return 0;
    ensureLoaded();
    // A partial list reports the counted total while its keys are still arriving.
    if (!m_keyed)
        return int(m_rows.size());
    return m_partial ? m_count : int(m_keys.size());
}

// Counts cached whole rows when keyed, and all rows otherwise.
int Dataset::cachedRows() const { ensureLoaded(); return m_keyed ? int(m_cache.size()) : int(m_rows.size()); }

void Dataset::buildKeyIndex() const
{
    // The index needs every key, so a partial list first takes or reads the rest.
    if (m_partial)
        const_cast<Dataset *>(this)->completeKeys();
    if (m_keyIndexValid)
        return;
    m_keyIndex.clear();
    m_keyIndex.reserve(m_keys.size());
    // If a key repeats, its later position wins.
    for (int i = 0; i < m_keys.size(); ++i)
        m_keyIndex.insert(m_keys.at(i), i);
    m_keyIndexValid = true;
}

QString Dataset::pageColumns() const
{
    QStringList cols;
    for (const int i : m_pageCols)
        cols << m_fields.at(i);
    return cols.join(QStringLiteral(", "));
}

// Puts the rows of a page query in the cache (whole rows) or among the page
// rows; gives their keys in the order read.
QVector<qint64> Dataset::storeRows(QSqlQuery &q, bool whole) const
{
    // The key column is found by name in the result. A whole row also refreshes its page row, so
    // the two stay consistent.
    QVector<qint64> keys;
    const QSqlRecord rec = q.record();
    QVector<int> map(rec.count(), -1);
    int keyCol = -1;
    for (int i = 0; i < rec.count(); ++i) {
        map[i] = m_fieldIdx.value(rec.fieldName(i).toUpper(), -1);
        if (map[i] == m_keyField)
            keyCol = i;
    }
    while (q.next()) {
        const qint64 key = q.value(keyCol).toLongLong();
        keys.append(key);
        if (whole) {
            Row r(m_fields.size());
            for (int i = 0; i < map.size(); ++i)
                if (map[i] >= 0)
                    r[map[i]] = q.value(i);
            if (!m_pageCols.isEmpty())
                m_pageRows.insert(key, pageRow(r));
            m_cache.insert(key, std::move(r));
        } else {
            Row r(m_pageCols.size());
            for (int i = 0; i < map.size(); ++i)
                if (map[i] >= 0 && m_pagePos.value(map[i], -1) >= 0)
                    r[m_pagePos.at(map[i])] = q.value(i);
            m_pageRows.insert(key, std::move(r));
        }
    }
    return keys;
}

void Dataset::fetchPage(int row, bool whole) const
{
    // Without page columns every read is a whole-row read.
    whole = whole || m_pageCols.isEmpty();
    // Example: row 600 with 700 rows reads the rows of page 2 from 512 up to 700.
    const int page = row / kPage;
    const int start = page * kPage;
    const int end = std::min<int>(start + kPage, recordCount());
    if (start >= end)
        return;
    // The cache is emptied before a page that would push it past the limit.
    if (whole && m_cache.size() + kPage > kMaxCachedRows)
        m_cache.clear(); // keep memory flat on long lists
    const QString cols = whole ? QStringLiteral("*") : pageColumns();
    QVector<qint64> keys;
    // Keys come from the keys read so far, from a loose page read earlier, or from a read by
    // position below.
    if (start < m_keys.size()) {
        keys = m_keys.mid(start, end - start);
    } else if (auto it = m_loosePages.constFind(page); it != m_loosePages.constEnd()) {
        keys = *it;
    } else {
        // Past the keys read so far: the page by its position in the list.
        ReadScope rs(m_c);
        QSqlQuery q(m_c.db());
        QString sql = m_keysSql; // "SELECT <key and page columns> FROM ..."
        // For whole rows the select list up to " FROM " becomes "SELECT *".
        if (whole)
            sql.replace(0, sql.indexOf(QLatin1String(" FROM ")), QStringLiteral("SELECT *"));
        // Positions are 1-based here: page 2 reads ROWS 513 TO 768.
        execOrThrow(q, sql + QStringLiteral(" ROWS %1 TO %2").arg(start + 1).arg(end), m_keysValues, m_c);
        // The page's keys are kept by page number, which lets `keyAt` and `locateKey` find them
        // without the full list.
        m_loosePages.insert(page, storeRows(q, whole));
        return;
    }
    // The keys are our own integers, written into the text: a statement with 256
    // parameters costs more to prepare than to run.
    QString in;
    in.reserve((end - start) * 8);
    for (int i = 0; i < keys.size(); ++i) {
        if (i > 0)
            in += QLatin1Char(',');
        in += QString::number(keys.at(i));
    }
    ReadScope rs(m_c);
    QSqlQuery q(m_c.db());
    // Rows come back in table order and `storeRows` files them by key. A key deleted elsewhere
    // simply gets no entry.
    execOrThrow(q, QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4)").arg(cols, m_rowTable, m_keyColumn, in), {}, m_c);
    storeRows(q, whole);
}

// The current row whole, with the few rows around it that the arrow keys reach next.
void Dataset::fetchCurrent() const
{
    // The block is aligned to 32 rows: position 70 reads rows 64 to 95.
    constexpr int kBlock = 32;
    const int start = m_pos / kBlock * kBlock;
    const int end = std::min(start + kBlock, recordCount());
    if (m_cache.size() + kBlock > kMaxCachedRows)
        m_cache.clear(); // keep memory flat on long lists
    QString in;
    for (int i = start; i < end; ++i) {
        const qint64 key = keyAt(i);
        // Keys already cached or unknown are skipped; if none remain, no statement runs.
        if (key == kNoKey || m_cache.contains(key))
            continue;
        if (!in.isEmpty())
            in += QLatin1Char(',');
        in += QString::number(key);
    }
    if (in.isEmpty())
        return;
    ReadScope rs(m_c);
    QSqlQuery q(m_c.db());
    execOrThrow(q, QStringLiteral("SELECT * FROM %1 WHERE %2 IN (%3)").arg(m_rowTable, m_keyColumn, in), {}, m_c);
    storeRows(q, true);
}

qint64 Dataset::keyAt(int row) const
{
    // A negative row has no key.
    if (row < 0)
        return kNoKey;
    if (row < m_keys.size())
        return m_keys.at(row);
    // Rows past the keys read exist only in a partial list, and only below the count.
    if (!m_partial || row >= m_count)
        return kNoKey;
    auto it = m_loosePages.constFind(row / kPage);
    if (it == m_loosePages.constEnd()) {
        // Only keys and page columns are read here, not whole rows.
        fetchPage(row, false);
        it = m_loosePages.constFind(row / kPage);
        if (it == m_loosePages.constEnd())
            return kNoKey;
    }
    const int i = row % kPage;
    // A page shorter than expected, for example after deletions since the count, gives no key.
    return i < it->size() ? it->at(i) : kNoKey;
}

const Dataset::Row *Dataset::rowAt(int row, int field) const
{
    // The field is not used for the lookup; every path returns the whole row.
    Q_UNUSED(field);
    ensureLoaded();
    if (row < 0 || row >= recordCount())
        return nullptr;
    if (!m_keyed)
        return &m_rows.at(row);
    const qint64 key = keyAt(row);
    if (key == kNoKey)
        return nullptr;
    auto it = m_cache.constFind(key);
    if (it == m_cache.constEnd()) {
        // The current row alone when the grid reads pages of its own columns;
        // any other row with its page.
        if (row == m_pos && !m_pageCols.isEmpty())
            fetchCurrent();
        else
            fetchPage(row, true);
        it = m_cache.constFind(key);
        if (it == m_cache.constEnd())
            return nullptr; // deleted by someone else since the list was read
    }
    return &*it;
}

// One column of one row: a page column from the page rows, any other from the whole row.
QVariant Dataset::cell(int row, int field) const
{
    // A page column is answered from the page rows, so a grid showing only those columns never
    // triggers "SELECT *".
    if (m_keyed && field >= 0 && m_pagePos.value(field, -1) >= 0 && row >= 0 && row < recordCount()) {
        const qint64 key = keyAt(row);
        if (key == kNoKey)
            return {};
        auto it = m_pageRows.constFind(key);
        if (it == m_pageRows.constEnd()) {
            fetchPage(row, false);
            it = m_pageRows.constFind(key);
            if (it == m_pageRows.constEnd())
                return {};
        }
        return it->at(m_pagePos.at(field));
    }
    const Row *r = rowAt(row, field);
    return r ? r->at(field) : QVariant();
}

int Dataset::fieldIndex(const QString &name) const
{
    // The fields are known only after the read, so a field lookup loads pending rows.
    ensureLoaded();
    return m_fieldIdx.value(name.toUpper(), -1);
}

int Dataset::fieldIndexOrThrow(const QString &name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DatabaseError(QStringLiteral("%1: field '%2' not found").arg(objectName(), name));
    return i;
}

bool Dataset::hasField(const QString &name) const { return fieldIndex(name) >= 0; }

ColumnType Dataset::fieldType(const QString &field) const
{
    const int i = fieldIndex(field);
    // An unknown field reports type Other.
    return i < 0 ? ColumnType::Other : m_types.at(i);
}

QVariant Dataset::value(const QString &field) const
{
    const int i = fieldIndexOrThrow(field);
    // During edit or insert the value comes from the buffer.
    if (isEditing())
        return m_buffer.at(i);
    return cell(m_pos, i);
}

QVariant Dataset::valueAt(int row, const QString &field) const
{
    const int i = fieldIndex(field);
    if (i < 0)
        return {};
    // Only an edit shows its buffer at the current row. A row being inserted is not in the list
    // yet, so row m_pos is still the existing row.
    if (isEditing() && row == m_pos && m_state == State::Edit)
        return m_buffer.at(i);
    return cell(row, i);
}

QVariant Dataset::convertIn(int idx, const QVariant &v) const
{
    const ColumnType t = m_types.at(idx);
    // Empty text counts as null for numbers and dates.
    const bool emptyText = v.metaType().id() == QMetaType::QString && v.toString().isEmpty();
    switch (t) {
    case ColumnType::Text: {
        // Nulls keep their type as a typed null QVariant.
        if (v.isNull())
            return QVariant(QMetaType(QMetaType::QString));
        QString s = v.toString();
        if (s.isNull())
            s = QLatin1String(""); // the empty text, not NULL
        const int w = m_widths.at(idx);
        if (w > 0 && s.size() > w)
            s = cortarAncho(s, w); // the width counts characters, not UTF-16 units
        return s;
    }
    case ColumnType::Integer:
        if (v.isNull() || emptyText)
            return QVariant(QMetaType(QMetaType::Int));
        return v.toInt();
    case ColumnType::Float:
        if (v.isNull() || emptyText)
            return QVariant(QMetaType(QMetaType::Double));
        return v.toDouble();
    case ColumnType::DateTime: {
        if (v.isNull() || emptyText)
            return QVariant(QMetaType(QMetaType::QDateTime));
        if (v.metaType().id() == QMetaType::QDate)
            return QDateTime(v.toDate(), QTime(0, 0));
        if (v.metaType().id() == QMetaType::QString) {
            // dd/MM/yyyy is tried first, then ISO. Text matching neither throws.
            QDateTime d = QDateTime::fromString(v.toString(), QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid())
                d = QDateTime::fromString(v.toString(), Qt::ISODate);
            if (!d.isValid())
                throw DatabaseError(QStringLiteral("'%1' is not a valid date").arg(v.toString()));
            return d;
        }
        return v.toDateTime();
    }
    case ColumnType::Memo:
        if (v.isNull())
            return QVariant(QMetaType(QMetaType::QString));
        return v.toString();
    default:
        // Type Other passes values through unchanged.
        return v;
    }
}

void Dataset::setValue(const QString &field, const QVariant &value)
{
    if (!isEditing())
        throw DatabaseError(QStringLiteral("%1: not in edit or insert mode").arg(objectName()));
    const int i = fieldIndexOrThrow(field);
    // The buffer holds values already converted to the column type.
    m_buffer[i] = convertIn(i, value);
}

void Dataset::scrolled()
{
    // The hook runs only when it is set and `afterScrollActive`, if set, allows it. Rows are then
    // loaded first because the hook reads them.
    const bool hook = afterScroll && (!afterScrollActive || afterScrollActive());
    if (hook)
        ensureLoaded(); // the hook looks at the row
    // Rows not read yet have no current row to announce; readers load them.
    if (m_disabled == 0 && !m_pending)
        emit currentRowChanged(m_pos);
    // The hook runs after `currentRowChanged`, so views have moved before it looks.
    if (hook)
        afterScroll(*this);
}

void Dataset::checkBrowse()
{
    // Any move first posts a pending edit. If the post throws, the cursor does not move.
    if (!isActive())
        throw DatabaseError(QStringLiteral("%1: dataset closed").arg(objectName()));
    ensureLoaded();
    if (isEditing())
        post();
}

void Dataset::first()
{
    checkBrowse();
    m_bof = true;
    // On an empty list bof and eof are both set and no hook runs.
    m_eof = recordCount() == 0;
    if (recordCount() > 0) {
        m_pos = 0;
        scrolled();
    }
}

void Dataset::last()
{
    checkBrowse();
    m_eof = true;
    m_bof = recordCount() == 0;
    if (recordCount() > 0) {
        m_pos = recordCount() - 1;
        scrolled();
    }
}

void Dataset::next()
{
    checkBrowse();
    // At the last row only eof is set; the position stays and no hook runs.
    if (m_pos + 1 < recordCount()) {
        ++m_pos;
        m_bof = false;
        m_eof = false;
        scrolled();
    } else {
        m_eof = true;
    }
}

void Dataset::prior()
{
    checkBrowse();
    if (m_pos > 0) {
        --m_pos;
        m_eof = false;
        m_bof = false;
        scrolled();
    } else {
        m_bof = true;
    }
}

void Dataset::moveTo(int row)
{
    checkBrowse();
    // Out of range or the same row: nothing happens, and no hook runs.
    if (row < 0 || row >= recordCount() || row == m_pos)
        return;
    m_pos = row;
    m_bof = m_eof = false;
    scrolled();
}

bool Dataset::locate(const QString &field, const QVariant &value)
{
    checkBrowse();
    const int fi = fieldIndexOrThrow(field);
    int found = -1;
    // On a keyed list the key field is looked up in the index. Any other field is asked of the
    // table, and the keys found are mapped to list positions; the smallest position wins.
    if (m_keyed) {
        buildKeyIndex();
        if (fi == m_keyField) {
            bool ok = false;
            const qint64 k = value.toLongLong(&ok);
            // A value that is not numeric finds nothing.
            found = ok ? m_keyIndex.value(k, -1) : -1;
        } else {
            // Ask the table which keys hold the value; the first of them in list order wins.
            QVariantList vals;
            QString sql;
            if (value.isNull()) {
                sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 IS NULL").arg(m_keyColumn, m_rowTable, m_fields.at(fi));
            } else {
                sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(m_keyColumn, m_rowTable, m_fields.at(fi));
                vals << convertIn(fi, value);
            }
            ReadScope rs(m_c);
            QSqlQuery q(m_c.db());
            execOrThrow(q, sql, vals, m_c);
            while (q.next()) {
                // The query lacks the list's own filter, so keys outside the list are ignored.
                const int idx = m_keyIndex.value(q.value(0).toLongLong(), -1);
                if (idx >= 0 && (found < 0 || idx < found))
                    found = idx;
            }
            // The database ignores trailing spaces when comparing; the match must be exact.
            if (found >= 0 && m_types.at(fi) == ColumnType::Text && !value.isNull()) {
                const Row *r = rowAt(found, fi);
                if (!r || r->at(fi).toString() != value.toString()) {
                    found = -1;
                    // A fallback scan in list order, which may read whole pages through `rowAt`.
                    for (int i = 0; i < m_keys.size(); ++i) {
                        const Row *rr = rowAt(i, fi);
                        if (rr && rr->at(fi).toString() == value.toString()) {
                            found = i;
                            break;
                        }
                    }
                }
            }
        }
    } else {
        // Unkeyed lists are scanned in order. Text is compared exactly as strings; other values by
        // value or by their string form, so the integer 5 matches "5".
        const QVariant want = m_types.at(fi) == ColumnType::Other ? value : convertIn(fi, value);
        for (int i = 0; i < m_rows.size(); ++i) {
            const QVariant &v = m_rows.at(i).at(fi);
            if (m_types.at(fi) == ColumnType::Text || v.metaType().id() == QMetaType::QString) {
                if (!v.isNull() && !value.isNull() && v.toString() == value.toString()) {
                    found = i;
                    break;
                }
            } else if (sameValue(v, want) || (!v.isNull() && !want.isNull() && v.toString() == want.toString())) {
                found = i;
                break;
            }
        }
    }
    if (found < 0)
        return false;
    m_bof = m_eof = false;
    // The hook fires even when the row found is already current.
    if (found != m_pos) {
        m_pos = found;
        scrolled();
    } else {
        scrolled();
    }
    return true;
}

qint64 Dataset::firstKeyWhere(const QString &condition, const QVariantList &values) const
{
    // An inactive dataset gives -1, the same answer as "none found".
    if (!isActive())
        return -1;
    const Source s = source();
    if (s.table.isEmpty() || s.key.isEmpty() || m_c.columns(s.table).isEmpty())
        throw DatabaseError(QStringLiteral("%1: not a list of numbered rows").arg(objectName()));
    // The list's own text with the condition added to its filter, in its own order.
    const QString body = withoutOrder(s.rest);
    // The tail that `withoutOrder` cut off, which is the list's ORDER BY, if any.
    const QString order = s.rest.mid(body.size());
    static const QRegularExpression where(QStringLiteral("^\\s*where\\b"), QRegularExpression::CaseInsensitiveOption);
    // Example: rest " WHERE A = :P ORDER BY B" and condition "C > ?" give "SELECT FIRST 1 K FROM T
    // WHERE (A = ?) AND (C > ?) ORDER BY B".
    const auto m = where.match(body);
    // A view (setKeyFilter) shows some rows only: the first of them in list order
    // is among the rows read until one is shown.
    const bool vista = m_keyFilter && m_keyed;
    // Under a view, FIRST 1 is dropped so that rows are read until the filter accepts one.
    const QString primera = vista ? QString() : QStringLiteral("FIRST 1 ");
    QVariantList vals;
    QString sql;
    if (body.trimmed().isEmpty()) {
        sql = QStringLiteral("SELECT %1%2 FROM %3 WHERE (%4)").arg(primera, s.key, s.table, condition);
    } else if (m.hasMatch()) {
        sql = QStringLiteral("SELECT %1%2 FROM %3 WHERE (%4) AND (%5)")
                  .arg(primera, s.key, s.table, positional(body.mid(m.capturedEnd()), &vals), condition);
    } else {
        // Anything else than a plain filter: the list as a derived table.
        sql = QStringLiteral("SELECT %1%2 FROM (SELECT * FROM %3%4) L WHERE (%5)")
                  .arg(primera, s.key, s.table, positional(body, &vals), condition);
    }
    // Bound values follow the placeholders from left to right: the list's filter, then the
    // condition, then the ORDER BY.
    vals += values;
    sql += positional(order, &vals);
    ReadScope rs(m_c);
    QSqlQuery q(m_c.db());
    execOrThrow(q, sql, vals, m_c);
    while (q.next()) {
        const qint64 key = q.value(0).toLongLong();
        if (!vista || m_keyFilter(key))
            return key;
    }
    return -1;
}

bool Dataset::locateKey(qint64 key)
{
    checkBrowse();
    if (!m_keyed)
        return false;
    int found = -1;
    // The keys read so far and the loose pages are searched first. Only a miss builds the full
    // index, which waits for every key.
    if (m_partial) {
        // Among the first keys and the pages read by their place, without waiting.
        found = int(m_keys.indexOf(key));
        for (auto it = m_loosePages.cbegin(); found < 0 && it != m_loosePages.cend(); ++it)
            if (const qsizetype i = it->indexOf(key); i >= 0)
                found = it.key() * kPage + int(i);
    }
    if (found < 0) {
        buildKeyIndex();
        found = m_keyIndex.value(key, -1);
    }
    if (found < 0)
        return false;
    m_bof = m_eof = false;
    m_pos = found;
    scrolled();
    return true;
}

void Dataset::edit()
{
    if (!isActive())
        throw DatabaseError(QStringLiteral("%1: dataset closed").arg(objectName()));
    // The current row is copied into both the original and the buffer. `writeRow` compares them to
    // find the changes and the old key.
    ensureLoaded();
    if (isEditing())
        return;
    // Free SQL has no row table and cannot be edited.
    if (m_rowTable.isEmpty())
        throw DatabaseError(QStringLiteral("%1: read-only dataset").arg(objectName()));
    const Row *r = rowAt(m_pos);
    if (!r)
        throw DatabaseError(QStringLiteral("%1: no current row to edit").arg(objectName()));
    m_original = *r;
    m_buffer = *r;
    m_state = State::Edit;
}

void Dataset::insert()
{
    if (!isActive())
        throw DatabaseError(QStringLiteral("%1: dataset closed").arg(objectName()));
    // Any pending edit is posted before the new row starts.
    checkBrowse();
    if (m_rowTable.isEmpty())
        throw DatabaseError(QStringLiteral("%1: read-only dataset").arg(objectName()));
    // The buffer starts with a typed null for each column.
    m_buffer = Row(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i)
        m_buffer[i] = convertIn(i, QVariant());
    m_original.clear();
    // The new row goes at the current position, or at 0 on an empty list. `append` moves it to the
    // end.
    m_insertPos = m_pos < 0 ? 0 : m_pos;
    m_state = State::Insert;
    // A detail row takes the master's link value first, and then `afterInsert` can fill in its
    // defaults.
    if (m_master && !m_detailField.isEmpty())
        setValue(m_detailField, m_master->value(m_masterField));
    if (afterInsert)
        afterInsert(*this);
}

void Dataset::append()
{
    insert();
    m_insertPos = recordCount();
}

QString Dataset::whereAll(const Row &r, QVariantList *values) const
{
    QStringList parts;
    for (int i = 0; i < m_fields.size(); ++i) {
        // Memo columns are left out of the match.
        if (m_types.at(i) == ColumnType::Memo)
            continue;
        // Null columns use IS NULL, since = does not match null in SQL.
        if (r.at(i).isNull()) {
            parts << QStringLiteral("%1 IS NULL").arg(m_fields.at(i));
        } else {
            parts << QStringLiteral("%1 = ?").arg(m_fields.at(i));
            values->append(r.at(i));
        }
    }
    return parts.join(QStringLiteral(" AND "));
}

void Dataset::writeRow(bool inserting)
{
    QSqlQuery q(m_c.db());
    QVariantList vals;
    QString sql;
    if (inserting) {
        QStringList cols, marks;
        for (int i = 0; i < m_fields.size(); ++i) {
            // Null fields are left out of the column list.
            if (m_buffer.at(i).isNull())
                continue;
            cols << m_fields.at(i);
            marks << QStringLiteral("?");
            vals << m_buffer.at(i);
        }
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_rowTable, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    } else {
        QStringList sets;
        for (int i = 0; i < m_fields.size(); ++i) {
            // A field counts as unchanged only if both its value and its type are equal.
            if (sameValue(m_buffer.at(i), m_original.at(i)) && m_buffer.at(i).metaType() == m_original.at(i).metaType())
                continue;
            sets << QStringLiteral("%1 = ?").arg(m_fields.at(i));
            vals << m_buffer.at(i);
        }
        // No changes: no statement runs.
        if (sets.isEmpty())
            return;
        if (m_keyed) {
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(m_rowTable, sets.join(QLatin1Char(',')), m_keyColumn);
            vals << m_original.at(m_keyField);
        } else {
            // An unkeyed row is found by all its original non-memo values, and ROWS 1 limits the
            // update to one matching row.
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 ROWS 1").arg(m_rowTable, sets.join(QLatin1Char(',')), whereAll(m_original, &vals));
        }
    }
    ReadScope rs(m_c); // a post outside an operation is an operation of its own
    execOrThrow(q, sql, vals, m_c);
    // An update that touched no row throws, and the dataset stays in edit state.
    if (!inserting && q.numRowsAffected() == 0)
        throw DatabaseError(QStringLiteral("%1: the row being saved is no longer in the catalogue").arg(objectName()));
}

void Dataset::post()
{
    if (!isEditing())
        return;
    const bool inserting = m_state == State::Insert;
    completeKeys(); // the saved row takes its place in the whole list
    if (inserting) {
        for (int i = 0; i < m_fields.size(); ++i) {
            // Required columns are checked against the connection's column info before writing. A
            // failure throws and leaves the insert pending.
            if (m_buffer.at(i).isNull() && m_rowTable.size()) {
                const ColumnInfo *ci = m_c.column(m_rowTable, m_fields.at(i));
                if (ci && ci->required)
                    throw DatabaseError(QStringLiteral("%1: field '%2' must have a value").arg(objectName(), m_fields.at(i)));
            }
        }
    }
    writeRow(inserting);
    m_state = State::Browse;
    if (inserting) {
        // Clamped to the list: `append` sets the insert position to the count.
        const int at = std::clamp(m_insertPos, 0, recordCount());
        if (m_disabled == 0)
            emit rowAboutToBeInserted(at);
        if (m_keyed) {
            const qint64 key = m_buffer.at(m_keyField).toLongLong();
            m_keys.insert(at, key);
            if (m_keyFilter) {
                // In the whole list before the row shown after it.
                const qsizetype next = at + 1 < m_keys.size() ? m_allKeys.indexOf(m_keys.at(at + 1)) : -1;
                m_allKeys.insert(next < 0 ? m_allKeys.size() : next, key);
            }
            // The key is taken from the buffer, so it must be set before posting. The new row is
            // cached so that showing it needs no read.
            m_cache.insert(key, m_buffer);
            if (!m_pageCols.isEmpty())
                m_pageRows.insert(key, pageRow(m_buffer));
            m_keyIndexValid = false;
        } else {
            m_rows.insert(at, m_buffer);
        }
        m_pos = at;
        m_eof = m_bof = false;
        if (m_disabled == 0)
            emit rowInserted(at);
    } else {
        // The cache and page row move to the new key. A changed key is replaced in place, so the
        // row keeps its position.
        if (m_keyed) {
            const qint64 oldKey = m_original.at(m_keyField).toLongLong();
            const qint64 newKey = m_buffer.at(m_keyField).toLongLong();
            m_cache.remove(oldKey);
            m_pageRows.remove(oldKey);
            m_cache.insert(newKey, m_buffer);
            if (!m_pageCols.isEmpty())
                m_pageRows.insert(newKey, pageRow(m_buffer));
            if (oldKey != newKey) {
                m_keys[m_pos] = newKey;
                if (const qsizetype i = m_allKeys.indexOf(oldKey); i >= 0)
                    m_allKeys[i] = newKey;
                m_keyIndexValid = false;
            }
        } else {
            m_rows[m_pos] = m_buffer;
        }
        if (m_disabled == 0)
            emit rowUpdated(m_pos);
    }
    m_buffer.clear();
    m_original.clear();
}

void Dataset::cancel()
{
    if (!isEditing())
        return;
    // Abandoning an insert reruns the hook on the current row; abandoning an edit runs no hook.
    const bool inserting = m_state == State::Insert;
    m_state = State::Browse;
    m_buffer.clear();
    m_original.clear();
    if (inserting)
        scrolled();
}

void Dataset::remove()
{
    ensureLoaded();
    // During an insert, removing only abandons the new row.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_state == State::Edit)
        cancel();
    if (!isActive() || m_pos < 0)
        throw DatabaseError(QStringLiteral("%1: no current row to delete").arg(objectName()));
    if (m_rowTable.isEmpty())
        throw DatabaseError(QStringLiteral("%1: read-only dataset").arg(objectName()));
    completeKeys(); // the row leaves the whole list
    // `rowAt` may read the row from the database before the delete.
    const Row *r = rowAt(m_pos, m_keyed ? m_keyField : -1);
    if (!r)
        throw DatabaseError(QStringLiteral("%1: no current row to delete").arg(objectName()));
    QVariantList vals;
    QString sql;
    if (m_keyed) {
        sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_rowTable, m_keyColumn);
        vals << r->at(m_keyField);
    } else {
        sql = QStringLiteral("DELETE FROM %1 WHERE %2 ROWS 1").arg(m_rowTable, whereAll(*r, &vals));
    }
    {
        ReadScope rs(m_c);
        QSqlQuery q(m_c.db());
        execOrThrow(q, sql, vals, m_c);
    }
    // The about-to and done signals bracket the list change, as model removal signals do.
    const int at = m_pos;
    if (m_disabled == 0)
        emit rowAboutToBeRemoved(at);
    if (m_keyed) {
        m_cache.remove(m_keys.at(at));
        m_pageRows.remove(m_keys.at(at));
        m_allKeys.removeOne(m_keys.at(at));
        m_keys.remove(at);
        m_keyIndexValid = false;
    } else {
        m_rows.remove(at);
    }
    const int n = recordCount();
    // Removing the last row moves the cursor back: with 3 rows, removing position 2 leaves
    // position 1, with eof set.
    if (m_pos >= n)
        m_pos = n - 1;
    m_eof = n == 0 || at >= n;
    if (m_disabled == 0)
        emit rowRemoved(at);
    // The hook always runs on the new current row, or on no row.
    scrolled();
}

// ---------------------------------------------------------------- the rest of the keys

void Dataset::startKeyRead(const QString &sql, const QVariantList &values)
{
    stopKeyRead();
    auto read = std::make_shared<KeyRead>();
    m_keyRead = read;
    // The worker clones this connection. Naming the clone from the connection and the `KeyRead`
    // address keeps concurrent reads apart.
    const QString base = m_c.db().connectionName();
    const int n = int(m_pageCols.size());
    // After the first screen is painted: the timer waits for the events before it.
    QTimer::singleShot(0, this, [this, read, base, sql, values, n] {
        if (m_keyRead != read || !m_partial || m_keyThread)
            return; // reopened or completed meanwhile
        m_keyThread = QThread::create([read, base, sql, values, n] {
            const QString name = QStringLiteral("%1-keys-%2").arg(base).arg(quintptr(read.get()), 0, 16);
            {
                // The clone is opened, used and closed on the worker thread. It is removed only
                // after the inner block ends, when no handle to it remains.
                QSqlDatabase db = QSqlDatabase::cloneDatabase(base, name);
                if (!db.open()) {
                    read->error = db.lastError().text();
                } else {
                    QSqlQuery q(db);
                    q.setForwardOnly(true);
                    bool ok = q.prepare(sql);
                    for (const QVariant &v : values)
                        q.addBindValue(v);
                    ok = ok && q.exec();
                    if (!ok)
                        read->error = q.lastError().text();
                    while (ok && q.next()) {
                        // The key is read from column 0, as in `load`.
                        read->keys.append(q.value(0).toLongLong());
                        if (n > 0) {
                            Row r(n);
                            for (int i = 0; i < n; ++i)
                                r[i] = q.value(i);
                            read->rows.append(std::move(r));
                        }
                    }
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
        // The finished signal is handled in this object's thread. A read replaced meanwhile is
        // ignored.
        connect(m_keyThread, &QThread::finished, this, [this, read] {
            if (m_keyRead == read)
                keyReadFinished();
        });
        // Low priority keeps the worker behind the interface thread.
        m_keyThread->start(QThread::LowPriority);
    });
}

void Dataset::stopKeyRead()
{
    if (m_keyThread) {
        // Blocks until a running worker ends.
        m_keyThread->wait();
        delete m_keyThread;
        m_keyThread = nullptr;
    }
    m_keyRead.reset();
    // Also drops this dataset from the held queue.
    keyReadsWaiting().removeAll(QPointer<Dataset>(this));
}

void Dataset::keyReadFinished()
{
    // Nothing happens after a reopen or once the keys are complete.
    if (!m_keyRead || !m_partial)
        return;
    if (g_holdKeyReads) {
        if (!keyReadsWaiting().contains(QPointer<Dataset>(this)))
            keyReadsWaiting() << QPointer<Dataset>(this);
        return;
    }
    const std::shared_ptr<KeyRead> read = m_keyRead;
    // `stopKeyRead` joins the ended thread and resets `m_keyRead`; the local copy keeps the result
    // alive.
    stopKeyRead();
    if (read->error.isEmpty()) {
        takeKeys(std::move(read->keys), std::move(read->rows));
        return;
    }
    // The second connection failed: the list stays readable by position and
    // reads its keys here when it needs them.
}

void Dataset::completeKeys()
{
    ensureLoaded();
    if (!m_partial)
        return;
    // A running worker is waited for and its result used. Otherwise, or when it failed, the keys
    // are read here on the main connection.
    if (m_keyThread) {
        m_keyThread->wait();
        const std::shared_ptr<KeyRead> read = m_keyRead;
        stopKeyRead();
        if (read && read->error.isEmpty()) {
            takeKeys(std::move(read->keys), std::move(read->rows));
            return;
        }
    }
    stopKeyRead();
    QVector<qint64> keys;
    QVector<Row> rows;
    {
        ReadScope rs(m_c);
        QSqlQuery q(m_c.db());
        execOrThrow(q, m_keysSql, m_keysValues, m_c);
        const int n = int(m_pageCols.size());
        while (q.next()) {
            keys.append(q.value(0).toLongLong());
            if (n > 0) {
                Row r(n);
                for (int i = 0; i < n; ++i)
                    r[i] = q.value(i);
                rows.append(std::move(r));
            }
        }
    }
    takeKeys(std::move(keys), std::move(rows));
}

void Dataset::takeKeys(QVector<qint64> keys, QVector<Row> rows)
{
    // Rows of the page columns read by the same query as the keys.
    if (rows.size() == keys.size())
        for (int i = 0; i < keys.size(); ++i)
            m_pageRows.insert(keys.at(i), std::move(rows[i]));
    // The current row is found again by its key: its place may differ when rows
    // were added or removed meanwhile, or among rows that sort alike.
    qint64 current = kNoKey;
    // The current key comes from the keys read or from a loose page. Without one, the old position
    // is clamped.
    if (m_pos >= 0 && m_pos < m_keys.size())
        current = m_keys.at(m_pos);
    else if (auto it = m_loosePages.constFind(m_pos / kPage); m_pos >= 0 && it != m_loosePages.constEnd() && m_pos % kPage < it->size())
        current = it->at(m_pos % kPage);
    // Signals are sent only when the final size differs from the counted one or the cursor moved.
    const int before = m_count;
    m_keys = std::move(keys);
    narrowKeys();
    m_partial = false;
    m_count = 0;
    m_loosePages.clear();
    m_keyIndexValid = false;
    const int n = int(m_keys.size());
    int pos = m_pos;
    if (current != kNoKey) {
        buildKeyIndex();
        pos = m_keyIndex.value(current, -1);
    }
    if (pos < 0)
        pos = n > 0 ? std::clamp(m_pos, 0, n - 1) : -1;
    const bool moved = pos != m_pos;
    m_pos = pos;
    if (n == 0)
        m_eof = m_bof = true;
    if (n != before || moved) {
        if (m_disabled > 0) {
            m_pendingReset = true;
        } else {
            emit modelReset();
            emit currentRowChanged(m_pos);
        }
    }
    // Emitted on every completion, even while controls are disabled.
    emit keysCompleted();
}

// ---------------------------------------------------------------- the key filter

QVector<qint64> Dataset::keysKept(const QVector<qint64> &keys) const
{
    // Allocated at full size and then trimmed, keeping the list order.
    QVector<qint64> shown(keys.size());
    const qint64 *k = keys.constData();
    qint64 *out = shown.data();
    qsizetype kept = 0;
    for (qsizetype i = 0, n = keys.size(); i < n; ++i)
        if (m_keyFilter(k[i]))
            out[kept++] = k[i];
    shown.resize(kept);
    return shown;
}

void Dataset::narrowKeys()
{
    m_allKeys.clear();
    // `m_allKeys` is empty without a filter, and holds the whole list while one is set.
    if (!m_keyFilter || !m_keyed)
        return;
    QVector<qint64> shown = keysKept(m_keys);
    m_allKeys = std::exchange(m_keys, std::move(shown));
    m_keyIndexValid = false;
}

void Dataset::setKeyFilter(std::function<bool(qint64)> keep, bool within)
{
    if (!keep) {
        clearKeyFilter();
        return;
    }
    // A closed dataset just stores the filter, and the next load narrows with it.
    if (!isActive()) {
        m_keyFilter = std::move(keep); // narrows the list when it opens
        return;
    }
    checkBrowse();
    // Filtering needs every key, so a partial list is completed first.
    completeKeys();
    const qint64 current = m_keyed ? keyAt(m_pos) : kNoKey;
    // With `within`, the view already shown is narrowed further and `m_allKeys` keeps the whole
    // list.
    if (m_keyFilter && m_keyed && within) {
        m_keyFilter = std::move(keep);
        m_keys = keysKept(m_keys);
        m_keyIndexValid = false;
        showView(current);
        return;
    }
    // Otherwise the whole list comes back and is narrowed by the new filter.
    if (m_keyFilter && m_keyed)
        m_keys = std::exchange(m_allKeys, {});
    m_keyFilter = std::move(keep);
    if (!m_keyed)
        return;
    narrowKeys();
    showView(current);
}

void Dataset::clearKeyFilter()
{
    if (!m_keyFilter)
        return;
    if (!isActive() || m_pending || !m_keyed) {
        // Nothing narrowed (or read) yet.
        m_keyFilter = {};
        return;
    }
    checkBrowse();
    m_keyFilter = {};
    const qint64 current = keyAt(m_pos);
    m_keys = std::exchange(m_allKeys, {});
    m_keyIndexValid = false;
    showView(current);
}

int Dataset::unfilteredCount() const
{
    const int n = recordCount();
    // While filtered, the whole list's size comes from `m_allKeys`.
    return m_keyFilter && m_keyed && isActive() ? int(m_allKeys.size()) : n;
}

// The narrowed or widened list shown, on the row that was current when it is still there.
void Dataset::showView(qint64 current)
{
    const int n = int(m_keys.size());
    int pos = -1;
    // One pass over the keys: cheaper than the key index, which a locate builds when it needs it.
    if (current != kNoKey) {
        const qint64 *k = m_keys.constData();
        for (int i = 0; i < n; ++i)
            if (k[i] == current) {
                pos = i;
                break;
            }
    }
    const bool same = pos >= 0;
    // When the old row is no longer shown, the view lands on its first row, or on none, and the
    // hook runs.
    if (!same)
        pos = n > 0 ? 0 : -1;
    const bool moved = pos != m_pos;
    m_pos = pos;
    // bof and eof are set only for an empty view.
    m_bof = m_eof = n == 0;
    if (m_disabled > 0)
        m_pendingReset = true;
    else
        emit modelReset();
    if (!same)
        scrolled(); // another row, or none: the hook shows it
    else if (moved && m_disabled == 0)
        emit currentRowChanged(m_pos);
}

// Calls nest: each `disableControls` needs a matching `enableControls`.
void Dataset::disableControls() { ++m_disabled; }

void Dataset::enableControls()
{
    if (m_disabled == 0)
        return;
    if (--m_disabled == 0) {
        // The last enable always sends one reset and the current row, whether or not anything was
        // postponed.
        m_pendingReset = false;
        emit modelReset();
        emit currentRowChanged(m_pos);
    }
}

} // namespace tomeo
