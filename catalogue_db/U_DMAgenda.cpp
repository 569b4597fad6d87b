#include "catalogue_db/U_DMAgenda.h"
#include "catalogue_db/Helpers.h"

namespace tomeo {

TDMAgenda::TDMAgenda(Connection &c, QObject *parent) : DataModuleBase(c, QStringLiteral("DMAgenda"), parent)
{
    T_LIBAGENDA = table("T_LIBAGENDA", "LIBAGENDA", {"NOMTITULO"});
    T_AUTAGENDA = table("T_AUTAGENDA", "AUTAGENDA", {"NOMAUTOR"});
    T_TEMAGENDA = table("T_TEMAGENDA", "TEMAGENDA", {"NOMTEMA"});
    T_PERAGENDA = table("T_PERAGENDA", "PERAGENDA", {"NOMASUNTO"});
    Q_LIBAGENDA = query("Q_LIBAGENDA", "Select * From LIBAGENDA;");
    Q_AUTAGENDA = query("Q_AUTAGENDA", "Select * From AUTAGENDA;");
    Q_TEMAGENDA = query("Q_TEMAGENDA", "Select * From TEMAGENDA;");
    Q_PERAGENDA = query("Q_PERAGENDA", "Select * From PERAGENDA;");
    for (Dataset *ds : {T_LIBAGENDA, T_AUTAGENDA, T_TEMAGENDA, T_PERAGENDA})
        ds->afterInsert = [](Dataset &d) { d.fieldByName("F_ALTA").setAsDateTime(hoy()); };
}

} // namespace tomeo
