/*
 * Adapts a Dataset to Qt's table model, with one view column per chosen field and cells read
 * through valueAt, so reading a cell never moves the current row. The dataset's signals drive the
 * model: modelReset recounts inside a model reset, single-row insertions and removals are wrapped
 * in the matching begin and end calls with the count re-read between them, and an updated row
 * repaints every column. setColumns also passes the grid's fields to the dataset as its page
 * fields.
 */
#include "catalogue_db/DatasetModel.h"

namespace tomeo {

namespace {
// A list opened unread is shown from its next reset: binding a grid reads nothing.
int filasDe(const Dataset *ds) { return ds && !ds->unread() ? ds->recordCount() : 0; }
} // namespace

DatasetModel::DatasetModel(Dataset *ds, QObject *parent) : QAbstractTableModel(parent), m_ds(ds)
{
    // The count is cached so that rowCount never makes the dataset read. A dataset opened unread
    // counts as empty until its next reset.
    m_rows = filasDe(ds);
    connect(ds, &Dataset::modelReset, this, &DatasetModel::onReset);
    connect(ds, &Dataset::rowUpdated, this, [this](int row) {
        if (row >= 0 && row < m_rows && !m_columns.isEmpty())
            emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
    });
    connect(ds, &Dataset::rowAboutToBeInserted, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(ds, &Dataset::rowInserted, this, [this](int) {
        // The count is read after the dataset has added the row, between the begin call fired by
        // the about-to signal and endInsertRows, so the view sees the new count only once the
        // insertion is announced as done.
        m_rows = m_ds->recordCount();
        endInsertRows();
    });
    connect(ds, &Dataset::rowAboutToBeRemoved, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(ds, &Dataset::rowRemoved, this, [this](int) {
        m_rows = m_ds->recordCount();
        endRemoveRows();
    });
}

void DatasetModel::onReset()
{
    beginResetModel();
    m_rows = filasDe(m_ds);
    endResetModel();
}

void DatasetModel::setColumns(const QList<Column> &columns)
{
    beginResetModel();
    m_columns = columns;
    // The dataset's pages read what the grid shows; the current row reads the rest.
    if (m_ds) {
        QStringList fields;
        for (const Column &c : columns)
            fields << c.field;
        // addPageFields adds to the fields given before, so changing the grid's columns widens
        // what the pages read and never narrows it.
        m_ds->addPageFields(fields);
    }
    m_rows = filasDe(m_ds);
    endResetModel();
}

void DatasetModel::setColumnTitle(int column, const QString &title)
{
    if (column < 0 || column >= m_columns.size())
        return;
    m_columns[column].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int DatasetModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }
int DatasetModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_ds || index.row() >= m_rows || index.column() >= m_columns.size())
        return {};
    const Column &c = m_columns.at(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(c.alignment);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    QVariant v;
    try {
        // valueAt may read a page of the catalogue. A DatabaseError there shows as an empty cell
        // instead of leaving data().
        v = m_ds->valueAt(index.row(), c.field);
    } catch (const DatabaseError &) {
        return {};
    }
    if (role == Qt::EditRole)
        return v;
    if (c.format)
        return c.format(v);
    if (v.isNull())
        return QString();
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns.at(section).title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace tomeo
