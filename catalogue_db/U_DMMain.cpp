#include "catalogue_db/U_DMMain.h"

namespace tomeo {

TDMMain::TDMMain(QObject *parent) : DataModuleBase(DataBTomeo, QStringLiteral("DMMain"), parent)
{
    T_AUXGEN = table(QStringLiteral("T_AUXGEN"), QStringLiteral("AUXGEN"));
    T_SETTINGS = table(QStringLiteral("T_SETTINGS"), QStringLiteral("SETTINGS"));
}

TDMMain::~TDMMain()
{
    // The datasets are children, destroyed after the members: let them go while
    // the connection they registered with is still alive.
    qDeleteAll(findChildren<Dataset *>(Qt::FindDirectChildrenOnly));
}

bool TDMMain::conectar(const QString &catalogue, const ConnectionSettings &settings, QString *error)
{
    if (!DataBTomeo.isOpen() && !DataBTomeo.open(catalogue, settings, error))
        return false;
    try {
        T_AUXGEN->open();
        T_SETTINGS->open();
        if (T_AUXGEN->isEmpty() || T_SETTINGS->isEmpty())
            throw DatabaseError(QStringLiteral("The catalogue has no settings rows: it is not a Tomeo catalogue or it is damaged."));
    } catch (const DatabaseError &e) {
        if (error)
            *error = e.message();
        return false;
    }
    return true;
}

} // namespace tomeo
