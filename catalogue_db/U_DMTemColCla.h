#pragma once
#include "catalogue_db/DataModules.h"

namespace tomeo {

// Subjects, collections, classifications and groups.
class TDMTemColCla : public DataModuleBase
{
    Q_OBJECT
public:
    explicit TDMTemColCla(Connection &c, QObject *parent = nullptr);

    ElementDatasets Tem, Col, Cla, Gru;

    Dataset *T_TEMGEN, *T_TEMAS, *Q_TEMAS, *T_TEMNUMBORRADOS, *T_TEMBUSAVATEXTOANT, *Q_TEMASTITULOS, *Q_TEMASPRINT, *Q_TEMASTITULOSPRINT;
    Dataset *T_COLGEN, *T_COLECCIONES, *Q_COLECCIONES, *T_COLNUMBORRADOS, *T_COLBUSAVATEXTOANT, *Q_COLECCIONESTITULOS, *Q_COLECCIONESPRINT, *Q_COLECCIONESTITULOSPRINT;
    Dataset *T_CLAGEN, *T_CLASIFICACIONES, *Q_CLASIFICACIONES, *T_CLANUMBORRADOS, *T_CLABUSAVATEXTOANT, *Q_CLASIFICACIONESTITULOS, *Q_CLASIFICACIONESPRINT, *Q_CLASIFICACIONESTITULOSPRINT;
    Dataset *T_GRUGEN, *T_GRUPOS, *Q_GRUPOS, *T_GRUNUMBORRADOS, *T_GRUBUSAVATEXTOANT, *Q_GRUPOSTITULOS, *Q_GRUPOSPRINT, *Q_GRUPOSTITULOSPRINT;

    ElementDatasets &of(ElementKind k);

signals:
    // The element under a list's cursor changed: the main window refreshes its panel.
    void elementScrolled(tomeo::ElementKind kind, const QString &name);
    // The title under a titles-of-element list's cursor changed.
    void elementTitleScrolled(tomeo::ElementKind kind);

private:
    void declare(ElementDatasets &e, const QString &abbr, const QString &plural, const QString &table,
                 const QString &gen, const QString &freedTable, const QString &freedCol, const QString &titlesWhere);
};

} // namespace tomeo
