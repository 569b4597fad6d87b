#include "catalogue_db/U_DMTemColCla.h"

namespace tomeo {

TDMTemColCla::TDMTemColCla(Connection &c, QObject *parent) : DataModuleBase(c, QStringLiteral("DMTemColCla"), parent)
{
    Tem.kind = TipoElemento::Temas; Tem.element = ElementKind::Tema;
    Col.kind = TipoElemento::Colecciones; Col.element = ElementKind::Coleccion;
    Cla.kind = TipoElemento::Clasificaciones; Cla.element = ElementKind::Clasificacion;
    Gru.kind = TipoElemento::Grupos; Gru.element = ElementKind::Grupo;
    declare(Tem, "TEM", "TEMAS", "TEMAS", "TEMGEN", "ASIGNNUMTEMBORRADOS", "NUMTEMBORRADO", "TEMA");
    declare(Col, "COL", "COLECCIONES", "COLECCIONES", "COLGEN", "ASIGNNUMCOLBORRADOS", "NUMCOLBORRADO", "COLECCION");
    declare(Cla, "CLA", "CLASIFICACIONES", "CLASIFICACIONES", "CLAGEN", "ASIGNNUMCLABORRADOS", "NUMCLABORRADO", "CLASIFICACION");
    declare(Gru, "GRU", "GRUPOS", "GRU", "GRUGEN", "ASIGNNUMGRUBORRADOS", "NUMGRUBORRADO", "GRUPO");

    T_TEMGEN = Tem.gen; T_TEMAS = Tem.table; Q_TEMAS = Tem.query; T_TEMNUMBORRADOS = Tem.freed;
    T_TEMBUSAVATEXTOANT = Tem.searchTexts; Q_TEMASTITULOS = Tem.titles; Q_TEMASPRINT = Tem.queryPrint; Q_TEMASTITULOSPRINT = Tem.titlesPrint;
    T_COLGEN = Col.gen; T_COLECCIONES = Col.table; Q_COLECCIONES = Col.query; T_COLNUMBORRADOS = Col.freed;
    T_COLBUSAVATEXTOANT = Col.searchTexts; Q_COLECCIONESTITULOS = Col.titles; Q_COLECCIONESPRINT = Col.queryPrint; Q_COLECCIONESTITULOSPRINT = Col.titlesPrint;
    T_CLAGEN = Cla.gen; T_CLASIFICACIONES = Cla.table; Q_CLASIFICACIONES = Cla.query; T_CLANUMBORRADOS = Cla.freed;
    T_CLABUSAVATEXTOANT = Cla.searchTexts; Q_CLASIFICACIONESTITULOS = Cla.titles; Q_CLASIFICACIONESPRINT = Cla.queryPrint; Q_CLASIFICACIONESTITULOSPRINT = Cla.titlesPrint;
    T_GRUGEN = Gru.gen; T_GRUPOS = Gru.table; Q_GRUPOS = Gru.query; T_GRUNUMBORRADOS = Gru.freed;
    T_GRUBUSAVATEXTOANT = Gru.searchTexts; Q_GRUPOSTITULOS = Gru.titles; Q_GRUPOSPRINT = Gru.queryPrint; Q_GRUPOSTITULOSPRINT = Gru.titlesPrint;
}

void TDMTemColCla::declare(ElementDatasets &e, const QString &abbr, const QString &plural, const QString &tableName,
                           const QString &gen, const QString &freedTable, const QString &freedCol, const QString &titlesWhere)
{
    const KindInfo &ki = kindInfo(e.kind);
    e.gen = table(QStringLiteral("T_") + gen, gen);
    e.table = table(QStringLiteral("T_") + plural, tableName, {ki.nameColumn, ki.numberColumn});
    e.query = query(QStringLiteral("Q_") + plural, QStringLiteral("Select * From %1;").arg(tableName));
    e.freed = table(QStringLiteral("T_%1NUMBORRADOS").arg(abbr), freedTable, {freedCol});
    e.searchTexts = table(QStringLiteral("T_%1BUSAVATEXTOANT").arg(abbr), QStringLiteral("%1BUSAVATEXTOANT").arg(abbr), {QStringLiteral("NOMTEX")});
    e.titles = query(QStringLiteral("Q_%1TITULOS").arg(plural), QStringLiteral("Select * From TITULOS Where (%1 <> '');").arg(titlesWhere));
    e.queryPrint = query(QStringLiteral("Q_%1PRINT").arg(plural), QStringLiteral("Select * From %1;").arg(tableName), false);
    e.titlesPrint = query(QStringLiteral("Q_%1TITULOSPRINT").arg(plural), QStringLiteral("Select * From TITULOS Where (%1 <> '');").arg(titlesWhere), false);

    ElementDatasets *pe = &e;
    e.table->afterInsert = [pe](Dataset &ds) { defaultsClassifier(ds, *pe); };
    wireElementHooks(e, [this](ElementKind k, const QString &n) { emit elementScrolled(k, n); },
                     [this](ElementKind k) { emit elementTitleScrolled(k); });
}

ElementDatasets &TDMTemColCla::of(ElementKind k)
{
    switch (k) {
    case ElementKind::Coleccion: return Col;
    case ElementKind::Clasificacion: return Cla;
    case ElementKind::Grupo: return Gru;
    default: return Tem;
    }
}

} // namespace tomeo
