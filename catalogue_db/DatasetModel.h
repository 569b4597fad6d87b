#pragma once
#include "catalogue_db/Dataset.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <functional>

namespace tomeo {

// Shows a dataset's rows in a view: one view column per chosen field. Reading a
// cell never moves the dataset's current row and never starts an edit; rows are
// read from the dataset as the view scrolls to them.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Column
    {
        QString field;
        QString title;
        std::function<QString(const QVariant &)> format; // optional display text
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    explicit DatasetModel(Dataset *ds, QObject *parent = nullptr);
    Dataset *dataset() const { return m_ds; }

    void setColumns(const QList<Column> &columns);
    QList<Column> columns() const { return m_columns; }
    void setColumnTitle(int column, const QString &title);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void onReset();
    QPointer<Dataset> m_ds;
    QList<Column> m_columns;
    int m_rows = 0;
};

} // namespace tomeo
