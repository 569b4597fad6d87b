#pragma once
#include "catalogue_db/Connection.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

class QSqlQuery;
class QThread;

namespace tomeo {

class Dataset;

// A column of the current row of a dataset, read and written by name.
class Field
{
public:
    Field(Dataset *ds, QString name) : m_ds(ds), m_name(std::move(name)) {}
    QString name() const { return m_name; }
    QVariant value() const;
    bool isNull() const;
    QString asString() const;     // dates as dd/MM/yyyy; null as empty text
    int asInteger() const;        // null as 0
    double asFloat() const;       // null as 0
    QDateTime asDateTime() const; // null as an invalid date-time
    void setValue(const QVariant &v);
    void setAsString(const QString &s); // the empty text on a date or number column sets null
    void setAsInteger(int v);
    void setAsFloat(double v);
    void setAsDateTime(const QDateTime &v);
    void clear();

private:
    Dataset *m_ds;
    QString m_name;
};

// A named set of rows of one table or query, walked with a current row and edited
// through it. Table datasets read a whole table in a given order (optionally only
// the rows of a master's current row); query datasets run an SQL text built line
// by line, with named parameters (":cTema").
//
// How rows are read: when the rows come from one table with a numeric key
// (titles and the six element kinds), opening reads only the keys, in list order,
// and whole rows are read 256 at a time when something looks at them. Other
// datasets (small tables, one-row tables, free SQL) read all their rows at open.
// Every read runs in a short transaction of its own unless an operation is running.
//
// A list shown in a grid can read less: its pages read only the grid's columns
// (setPageFields), the current row reading the rest when asked; and a long list
// can open from its count and its first page (setBackgroundKeys), the rest of its
// keys arriving from a second connection while the window is already in use.
class Dataset : public QObject
{
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    Dataset(Connection &c, const QString &name, QObject *parent = nullptr);
    ~Dataset() override;

    Connection &connection() const { return m_c; }
    QString name() const { return objectName(); }

    // Table dataset set-up.
    void setTable(const QString &table, const QStringList &sortFields = {});
    void setMasterLink(Dataset *master, const QString &masterField, const QString &detailField);
    QString tableName() const { return m_table; }

    // Query dataset set-up. Close before changing the text.
    void clearSql();
    void addSql(const QString &line);
    void setSql(const QStringList &lines);
    QStringList sql() const { return m_sqlLines; }
    QString sqlText() const { return m_sqlLines.join(QLatin1Char('\n')); }
    void setParam(const QString &name, const QVariant &value); // by name, case-insensitive, colon optional
    QVariant param(const QString &name) const;

    void open();
    // Opens without reading anything and without running the after-scroll hook:
    // the rows are read when first looked at, the hook runs on the next move,
    // open or refresh. Grids wait for the list's next reset to show it.
    void openUnread();
    void close();
    bool isActive() const { return m_state != State::Inactive; }
    void refresh();
    // Opened by openUnread and not read since.
    bool unread() const { return m_pending && m_unread; }

    void first();
    void next();
    void prior();
    void last();
    void moveTo(int row);
    bool eof() const { ensureLoaded(); return m_eof; }
    bool bof() const { ensureLoaded(); return m_bof; }
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    int recNo() const { ensureLoaded(); return m_pos; } // 0-based; -1 when empty
    bool locate(const QString &field, const QVariant &value);
    // The key of the first row, in list order, among the rows of this list (of
    // its view, when a key filter narrows it) that also meet `condition` (an SQL
    // condition on the list's table whose values come as "?" in `values`); -1
    // when no row does. The catalogue answers it through its indexes: nothing of
    // the list is read. Keyed lists only.
    qint64 firstKeyWhere(const QString &condition, const QVariantList &values) const;
    // Moves to the row of `key`; false, staying put, when the list does not hold
    // it. A list still waiting for the rest of its keys finds one it holds at
    // once, and waits for the rest only for a key further down.
    bool locateKey(qint64 key);

    void edit();
    void insert(); // a new row before the current one
    void append(); // a new row after the last one
    void post();
    void cancel();
    void remove(); // deletes the current row; the next row becomes current
    State state() const { return m_state; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }

    Field fieldByName(const QString &name) { return Field(this, name); }
    bool hasField(const QString &name) const;
    QStringList fieldNames() const { ensureLoaded(); return m_fields; }
    QVariant value(const QString &field) const;
    void setValue(const QString &field, const QVariant &value);
    QVariant valueAt(int row, const QString &field) const; // does not move the current row
    ColumnType fieldType(const QString &field) const;

    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disabled > 0; }

    std::function<void(Dataset &)> afterInsert;
    std::function<void(Dataset &)> afterScroll;
    // When set and false, the after-scroll hook is idle: opening does not read
    // rows just to call it.
    std::function<bool()> afterScrollActive;

    // For tests and benchmarks: rows held in memory now.
    int cachedRows() const;
    bool isKeyed() const { ensureLoaded(); return m_keyed; }

    // The columns the pages of a keyed list read (the key always comes too); the
    // others are read for the current row when asked for, and for any other row
    // by reading its page whole. Adds to the columns given before; none: whole rows.
    void addPageFields(const QStringList &fields);
    // A keyed list of `fromRows` rows or more opens from its count and its first
    // page in list order; the rest of its keys is read by a second connection in
    // the background and taken in when it arrives (or at once when something needs
    // the whole list: a locate, a save, a deletion). Until then rows further down
    // are read by their position in the list. -1 (the default): every key at open.
    void setBackgroundKeys(int fromRows) { m_backgroundFrom = fromRows; }
    // False while the list waits for the rest of its keys.
    bool keysComplete() const { ensureLoaded(); return !m_partial; }
    // Reads the rest of the keys now, waiting for the background read if one runs.
    void completeKeys();
    // For tests: while held, finished background reads wait to be taken in.
    static void holdBackgroundKeys(bool hold);

    // A view of part of a keyed list: only the rows whose key `keep` accepts are
    // shown, in list order, and the list is not read again (its whole key list is
    // taken first when still arriving). Counts, positions, moves and locate see
    // the rows shown. The view stays through reopenings and refreshes, their keys
    // narrowed the same way, until cleared. The current row stays when it is still
    // shown, else the first row becomes current. Lists without keys show whole.
    // `within`: `keep` accepts no row the view hides now (a narrower view), so
    // only the rows shown are asked.
    void setKeyFilter(std::function<bool(qint64)> keep, bool within = false);
    void clearKeyFilter();
    bool keyFiltered() const { return bool(m_keyFilter); }
    // The rows of the list without the view.
    int unfilteredCount() const;

signals:
    void modelReset();
    void rowUpdated(int row);
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void currentRowChanged(int row);
    // The rest of the keys arrived: the rows keep their positions unless the
    // list changed meanwhile (then modelReset came first).
    void keysCompleted();

private:
    using Row = QVector<QVariant>;

    struct Source
    {
        QString table;    // the one table the rows come from, or empty for free SQL
        QString key;      // numeric key column when rows are read on demand
        QString rest;     // what follows "From <table>" (where and order)
        QString fullSql;  // the text as given
    };

    Source source() const;
    void doOpen(bool fireScroll, const QVariant &keepKey, int keepPos);
    void load(const QVariant &keepKey, int keepPos);
    void ensureLoaded() const;
    void forgetRows();
    struct KeyRead; // a background read of the keys
    void fetchPage(int row, bool whole) const;
    void fetchCurrent() const;
    qint64 keyAt(int row) const;
    QString pageColumns() const;
    QVector<qint64> storeRows(QSqlQuery &q, bool whole) const;
    void setupPageColumns();
    Row pageRow(const Row &whole) const;
    QVariant cell(int row, int field) const;
    void startKeyRead(const QString &sql, const QVariantList &values);
    void stopKeyRead();
    void takeKeys(QVector<qint64> keys, QVector<Row> rows);
    void keyReadFinished();
    void narrowKeys();
    QVector<qint64> keysKept(const QVector<qint64> &keys) const;
    void showView(qint64 current);
    // The row at `row`, holding at least column `field` (-1: every column).
    const Row *rowAt(int row, int field = -1) const;
    Row *currentRowPtr();
    void setupFields(const QString &table, const QStringList &fromQuery);
    int fieldIndex(const QString &name) const;
    int fieldIndexOrThrow(const QString &name) const;
    void checkBrowse();
    void scrolled();
    void emitOrDefer(const std::function<void()> &f);
    QString positional(const QString &sql, QVariantList *values) const;
    void buildKeyIndex() const;
    QVariant convertIn(int idx, const QVariant &v) const;
    void writeRow(bool inserting);
    void removeRow();
    QString whereAll(const Row &r, QVariantList *values) const;

    Connection &m_c;
    QString m_table;
    QStringList m_sortFields;
    QPointer<Dataset> m_master;
    QString m_masterField, m_detailField;
    QStringList m_sqlLines;
    QHash<QString, QVariant> m_params;

    State m_state = State::Inactive;
    bool m_keyed = false;
    QString m_rowTable; // table the rows are written to; empty: read-only
    QString m_keyColumn;
    int m_keyField = -1;
    QStringList m_fields;
    QHash<QString, int> m_fieldIdx;
    QVector<ColumnType> m_types;
    QVector<int> m_widths;

    // keyed mode
    QVector<qint64> m_keys; // while the list is partial, only its first page
    mutable QHash<qint64, Row> m_cache;
    // The page columns of every row read so far, small enough to keep for the
    // whole list; values in m_pageCols order.
    mutable QHash<qint64, Row> m_pageRows;
    QStringList m_pageFields;
    QVector<int> m_pageCols; // field indexes of the page columns, the key first
    QVector<int> m_pagePos;  // by field index: its place in a page row, or -1
    int m_backgroundFrom = -1;
    bool m_partial = false; // the keys past the first page are still being read
    int m_count = 0;        // the list's rows while partial
    mutable QHash<int, QVector<qint64>> m_loosePages; // pages read by position while partial
    QString m_keysSql;      // positional text and values of the key list, for the partial reads
    QVariantList m_keysValues;
    std::shared_ptr<KeyRead> m_keyRead;
    QThread *m_keyThread = nullptr;
    std::function<bool(qint64)> m_keyFilter;
    QVector<qint64> m_allKeys; // the whole list while the key filter narrows m_keys
    mutable QHash<qint64, int> m_keyIndex;
    mutable bool m_keyIndexValid = false;
    // full mode
    QVector<Row> m_rows;

    bool m_pending = false; // opened, rows not read yet
    bool m_unread = false;  // opened by openUnread: its hook has not run
    int m_pos = -1;
    bool m_eof = true, m_bof = true;
    Row m_buffer; // the row being edited or inserted
    Row m_original;
    int m_insertPos = -1;
    int m_disabled = 0;
    bool m_pendingReset = false;
};

} // namespace tomeo
