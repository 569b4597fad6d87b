#pragma once
#include <QString>
#include <QVariant>

#include "catalogue_db/TiposElemento.h"

class QWidget;

namespace tomeo {

class Dataset;

// Shows why an element operation was refused: a repeated name, an empty one, a
// deletion refused (`cuenta` titles) or a contained title (`contenedor` is the
// container line), in the notice window of the kind.
void avisoElemento(QWidget *parent, TipoElemento tipo, Situacion situacion, const QString &name, int cuenta = 0,
                   const QString &contenedor = {});

// Reads a column of a dataset's current row; an empty, closed or unknown one reads as null.
QVariant valorActual(Dataset *ds, const QString &field);

} // namespace tomeo
