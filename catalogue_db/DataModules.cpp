/*
 * Creates a data module's datasets, opens them, and wires the datasets of one element kind
 * together. `table` and `query` build each `Dataset` as a child of the module, index it by name,
 * and queue it either in `m_order` (opened by `openAll`) or in `m_deferred` (left closed).
 * `wireElementHooks` installs after-scroll lambdas that keep `currentName` in step with the
 * element list and call `reloadTitlesOf`, which rebinds and reopens the titles lists.
 * `defaultsClassifier` and `setFlagWords` fill the fields of a row being inserted.
 */
#include "catalogue_db/DataModules.h"
#include "catalogue_db/Helpers.h"

namespace tomeo {

DataModuleBase::DataModuleBase(Connection &c, const QString &name, QObject *parent) : QObject(parent), m_c(c)
{
    setObjectName(name);
}

Dataset *DataModuleBase::table(const QString &name, const QString &tableName, const QStringList &sort)
{
    // The module is the dataset's QObject parent, so the dataset is deleted with it.
    auto *ds = new Dataset(m_c, name, this);
    ds->setTable(tableName, sort);
    // `openAll` walks `m_order` in this order. A repeated name replaces the hash entry, but both
    // datasets stay in the list.
    m_order << ds;
    m_byName.insert(name, ds);
    return ds;
}

Dataset *DataModuleBase::query(const QString &name, const QString &sql, bool openAtStart)
{
    auto *ds = new Dataset(m_c, name, this);
    ds->setSql({sql});
    if (openAtStart)
        m_order << ds;
    else
        m_deferred << ds;
    // A deferred query is never in `m_order`, so `openAll` skips it, but `dataset(name)` still
    // finds it.
    m_byName.insert(name, ds);
    return ds;
}

void DataModuleBase::openAll()
{
    // The lists wait for their final text (their environment gives it): opening
    // them reads nothing and runs no after-scroll hook.
    for (Dataset *ds : std::as_const(m_order))
        if (!ds->isActive()) {
            // Datasets built by `query` have no table name and open unread. Table datasets go
            // through `open`, which also postpones the read until rows are first looked at.
            if (ds->tableName().isEmpty())
                ds->openUnread();
            else
                ds->open();
        }
}

void setFlagWords(Dataset &ds, const QString &base, bool yes)
{
    // The chosen word list must hold at least seven entries, one for each suffix in `kSufijos`.
    const auto &words = yes ? palabrasSi() : palabrasNo();
    for (int i = 0; i < 7; ++i)
        ds.fieldByName(base + QLatin1String(kSufijos[i])).setAsString(words[i]);
}

} // namespace tomeo

namespace tomeo {

void defaultsClassifier(Dataset &ds, ElementDatasets &e)
{
    const KindInfo &ki = kindInfo(e.kind);
    // `takeNumber` dereferences `e.gen` and `e.freed`, so both must be set before a row is
    // inserted.
    ds.fieldByName(ki.numberColumn).setAsInteger(takeNumber(e.kind, *e.gen, *e.freed));
    ds.fieldByName(QStringLiteral("NUMEROTOTTIT")).setAsInteger(0);
    ds.fieldByName(ki.nameColumn).setAsString(QString());
    ds.fieldByName(QStringLiteral("F_ALTA")).setAsDateTime(hoy());
    ds.fieldByName(QStringLiteral("F_ALTAANT")).setAsString(QString());
    ds.fieldByName(QStringLiteral("F_UCONT")).setAsDateTime(hoy());
    ds.fieldByName(QStringLiteral("NOTAS")).setAsString(QString());
}

void wireElementHooks(ElementDatasets &e, std::function<void(ElementKind, const QString &)> onElement,
                      std::function<void(ElementKind)> onTitle)
{
    // The lambdas capture the address of `e`, so the `ElementDatasets` must outlive both datasets'
    // hooks.
    ElementDatasets *pe = &e;
    e.query->afterScroll = [pe, onElement](Dataset &ds) {
        const KindInfo &k = kindInfo(pe->kind);
        // An empty list leaves `currentName` empty, and `reloadTitlesOf` then binds its
        // placeholder name.
        pe->currentName = ds.recordCount() > 0 ? ds.fieldByName(k.nameColumn).asString() : QString();
        onElement(pe->element, pe->currentName);
        // The summary dataset is opened on demand and put on its first row before its counter is
        // read.
        if (!pe->gen->isActive())
            pe->gen->open();
        pe->gen->first();
        // When the kind's total counter is 0 or less, the titles list is not rebuilt and keeps its
        // previous contents.
        if (pe->gen->fieldByName(k.totalCounter).asInteger() > 0)
            reloadTitlesOf(*pe, pe->currentName);
    };
    e.titles->afterScroll = [pe, onTitle](Dataset &) { onTitle(pe->element); };
}

void reloadTitlesOf(ElementDatasets &e, const QString &name)
{
    // An empty name still runs the query, with `kNombreImposible` bound in place of a real name.
    const QString value = name.isEmpty() ? kNombreImposible : name;
    const QStringList lines = sqlTitulosDeElemento(e.element);
    const QString param = paramTitulosDeElemento(e.element);
    // The print copy may be null and is then skipped.
    for (Dataset *ds : {e.titles, e.titlesPrint}) {
        if (!ds)
            continue;
        // `titles` is always reopened. The print copy gets the new SQL and parameter, but is
        // reopened only if it was open already; otherwise it opens with them later.
        const bool wasOpen = ds->isActive();
        ds->close();
        ds->setSql(lines);
        ds->setParam(param, value);
        if (ds == e.titles || wasOpen)
            ds->open();
    }
}

} // namespace tomeo
