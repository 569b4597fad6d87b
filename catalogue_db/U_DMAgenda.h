#pragma once
#include "catalogue_db/DataModules.h"

namespace tomeo {

// The notebook's four lists.
class TDMAgenda : public DataModuleBase
{
    Q_OBJECT
public:
    explicit TDMAgenda(Connection &c, QObject *parent = nullptr);
    Dataset *T_LIBAGENDA, *T_AUTAGENDA, *T_TEMAGENDA, *T_PERAGENDA;
    Dataset *Q_LIBAGENDA, *Q_AUTAGENDA, *Q_TEMAGENDA, *Q_PERAGENDA;
};

} // namespace tomeo
