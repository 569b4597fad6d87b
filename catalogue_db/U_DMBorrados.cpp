#include "catalogue_db/U_DMBorrados.h"

namespace tomeo {

QStringList TDMBorrados::tablas()
{
    return {"LIBBORRADOS", "PARBORRADOS", "TEMBORRADOS", "COLBORRADOS", "CLABORRADOS", "GRUBORRADOS", "AUTBORRADOS",
            "EDIBORRADOS", "BIOBORRADOS", "PROBORRADOS", "UBIBORRADOS", "IDIBORRADOS", "PAIBORRADOS"};
}

TDMBorrados::TDMBorrados(Connection &c, QObject *parent) : DataModuleBase(c, QStringLiteral("DMBorrados"), parent)
{
    for (const QString &t : tablas()) {
        table(QStringLiteral("T_") + t, t);
        query(QStringLiteral("Q_") + t, QStringLiteral("Select * From %1 Order By F_Eliminacion;").arg(t));
    }
}

} // namespace tomeo
