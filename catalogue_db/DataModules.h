#pragma once
#include "catalogue_db/Dataset.h"

#include <QHash>
#include <QList>
#include <QObject>

namespace tomeo {

// Common ground of the six data modules: they own their datasets, open them in
// the order they were declared, and find them by name.
class DataModuleBase : public QObject
{
    Q_OBJECT
public:
    DataModuleBase(Connection &c, const QString &name, QObject *parent = nullptr);
    Connection &connection() const { return m_c; }

    // Opens every dataset not yet open, in declaration order (print copies wait
    // until a report asks for them). Nothing is read: tables read their rows when
    // first looked at, and lists (queries) also wait to run their after-scroll
    // hooks until they are given their final text or moved in.
    void openAll();
    Dataset *dataset(const QString &name) const { return m_byName.value(name); }
    QList<Dataset *> datasets() const { return m_order; }

protected:
    Dataset *table(const QString &name, const QString &table, const QStringList &sort = {});
    Dataset *query(const QString &name, const QString &sql, bool openAtStart = true);

    Connection &m_c;

private:
    QList<Dataset *> m_order;
    QList<Dataset *> m_deferred;
    QHash<QString, Dataset *> m_byName;
};

// Insert defaults shared by several modules.
void setFlagWords(Dataset &ds, const QString &base, bool yes);

} // namespace tomeo

#include "catalogue_db/ListSql.h"
#include "catalogue_db/Numbering.h"

#include <functional>

namespace tomeo {

// The datasets of one element kind (subjects, collections, classifications,
// groups, authors, editorials), as the modules declare them.
struct ElementDatasets
{
    TipoElemento kind;
    ElementKind element;
    Dataset *gen = nullptr;          // T_TEMGEN: the kind's summary row
    Dataset *table = nullptr;        // T_TEMAS: by name then number
    Dataset *query = nullptr;        // Q_TEMAS: the environment's list
    Dataset *freed = nullptr;        // T_TEMNUMBORRADOS
    Dataset *searchTexts = nullptr;  // T_TEMBUSAVATEXTOANT
    Dataset *titles = nullptr;       // Q_TEMASTITULOS: titles of the current element
    Dataset *queryPrint = nullptr;   // Q_TEMASPRINT
    Dataset *titlesPrint = nullptr;  // Q_TEMASTITULOSPRINT
    QString currentName;             // name of the element under the list's cursor
};

// Numbers and defaults of a new subject, collection, classification or group.
void defaultsClassifier(Dataset &ds, ElementDatasets &e);

// Wires an element kind's after-scroll chain: moving in the element list remembers
// the element's name, tells `onElement`, and (when the kind has any element)
// reloads the titles of that element; moving in the titles list tells `onTitle`.
void wireElementHooks(ElementDatasets &e, std::function<void(ElementKind, const QString &)> onElement,
                      std::function<void(ElementKind)> onTitle);

// Rebuilds the titles-of-element list (and its print copy) for `name`; an empty
// name selects no title.
void reloadTitlesOf(ElementDatasets &e, const QString &name);

} // namespace tomeo
