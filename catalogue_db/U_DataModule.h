/*
 * Data module for authors, editorials and ratings: Aut and Edi bundle each element's datasets for
 * shared code, while the two signals relay list-cursor moves that the constructor wires through
 * both bundles.
 */
#pragma once
#include "catalogue_db/DataModules.h"

namespace tomeo {

// Authors, editorials and ratings.
class TDMTomeo : public DataModuleBase
{
    Q_OBJECT
public:
    explicit TDMTomeo(Connection &c, QObject *parent = nullptr);

    ElementDatasets Aut, Edi;

    Dataset *T_AUTGEN, *T_AUTORES, *Q_AUTORES, *T_AUTNUMBORRADOS, *T_AUTBUSAVATEXTOANT, *T_AUTBIBLIOGRAFIA;
    Dataset *T_EDIGEN, *T_EDITORIALES, *Q_EDITORIALES, *T_EDINUMBORRADOS, *T_EDIBUSAVATEXTOANT;
    Dataset *T_CALIFICACIONES;
    Dataset *Q_AUTORESTITULOS, *Q_EDITORIALESTITULOS;
    Dataset *Q_AUTORESPRINT, *Q_AUTORESTITULOSPRINT, *Q_EDITORIALESPRINT, *Q_EDITORIALESTITULOSPRINT;

signals:
    void elementScrolled(tomeo::ElementKind kind, const QString &name);
    void elementTitleScrolled(tomeo::ElementKind kind);
};

} // namespace tomeo
