#pragma once
#include <QString>

class QTableView;
class QWidget;

namespace tomeo {

class Dataset;
class DatasetModel;

// A read-only grid of whole rows, one selected at a time, as every list of the
// program shows its rows.
QTableView *nuevoGrid(const QString &objectName, QWidget *parent);

// Binds a grid to a dataset through its model: moving in the grid moves the
// dataset, and the dataset's moves and rebuilds move the grid. A catalogue error
// while moving is shown in a message box over the grid's window, which stays usable.
void enlazarGrid(QTableView *grid, DatasetModel *model, Dataset *ds);

} // namespace tomeo
