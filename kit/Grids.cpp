#include "kit/Grids.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/DatasetModel.h"
#include "kit/Dialogs.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace tomeo {

QTableView *nuevoGrid(const QString &objectName, QWidget *parent)
{
    auto *g = new QTableView(parent);
    g->setObjectName(objectName);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(qMax(22, g->fontMetrics().height() + 6));
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void enlazarGrid(QTableView *g, DatasetModel *m, Dataset *ds)
{
    g->setModel(m);
    QObject::connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, g, [g, ds](const QModelIndex &cur) {
        if (!cur.isValid() || cur.row() == ds->recNo())
            return;
        ui::protegido(g->window(), g->window()->windowTitle(), [&] { ds->moveTo(cur.row()); });
    });
    auto seguir = [g, ds] {
        QItemSelectionModel *sm = g->selectionModel();
        const int r = ds->isActive() ? ds->recNo() : -1;
        if (r < 0 || r >= g->model()->rowCount()) {
            if (r < 0)
                sm->clear();
            return;
        }
        if (sm->currentIndex().row() == r)
            return;
        const QModelIndex idx = g->model()->index(r, 0);
        sm->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        g->scrollTo(idx);
    };
    QObject::connect(ds, &Dataset::currentRowChanged, g, seguir);
    QObject::connect(m, &QAbstractItemModel::modelReset, g, seguir);
}

} // namespace tomeo
