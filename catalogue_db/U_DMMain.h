#pragma once
#include "catalogue_db/DataModules.h"

namespace tomeo {

// The connection and the two one-row tables of settings and session data.
class TDMMain : public DataModuleBase
{
    Q_OBJECT
public:
    explicit TDMMain(QObject *parent = nullptr);
    ~TDMMain() override;
    // Connects to the catalogue and opens AUXGEN, then SETTINGS.
    bool conectar(const QString &catalogue, const ConnectionSettings &settings, QString *error);

    Connection DataBTomeo;
    Dataset *T_AUXGEN = nullptr;
    Dataset *T_SETTINGS = nullptr;
};

} // namespace tomeo
