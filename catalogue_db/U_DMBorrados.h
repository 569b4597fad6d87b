#pragma once
#include "catalogue_db/DataModules.h"

namespace tomeo {

// The deletion history: one table and one dated list per kind of deleted row.
class TDMBorrados : public DataModuleBase
{
    Q_OBJECT
public:
    explicit TDMBorrados(Connection &c, QObject *parent = nullptr);
    static QStringList tablas();
    Dataset *tabla(const QString &table) const { return dataset(QStringLiteral("T_") + table); }
    Dataset *lista(const QString &table) const { return dataset(QStringLiteral("Q_") + table); }
};

} // namespace tomeo
