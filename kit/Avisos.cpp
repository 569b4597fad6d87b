/*
 * Two window helpers: one packs an element refusal into DatosAvisoElemento for
 * MostrarElementoNoPermitido, the other reads one field of a dataset's current row.
 */
#include "kit/Avisos.h"
#include "catalogue_db/Dataset.h"
#include "kit/Dialogs.h"
#include "kit/U_ElementosRepVac.h"

#include <QCoreApplication>

namespace tomeo {

void avisoElemento(QWidget *parent, TipoElemento tipo, Situacion situacion, const QString &name, int cuenta,
                   const QString &contenedor)
{
    DatosAvisoElemento d;
    d.tipo = QString::fromLatin1(descriptor(tipo).claveAviso);
    d.nombre = name;
    d.situacion = QString::fromLatin1(claveSituacion(situacion));
    d.cuenta = cuenta;
    d.contenedor = contenedor;
    MostrarElementoNoPermitido(parent, d);
}


QVariant valorActual(Dataset *ds, const QString &field)
{
    if (!ds || !ds->isActive() || ds->isEmpty() || !ds->hasField(field))
        return {};
    // A negative recNo reads the first row; the checks above already ensure the dataset has rows.
    const int row = ds->recNo() < 0 ? 0 : ds->recNo();
    return ds->valueAt(row, field);
}

} // namespace tomeo
