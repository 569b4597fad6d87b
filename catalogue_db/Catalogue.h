#pragma once
#include "catalogue_db/U_DMAgenda.h"
#include "catalogue_db/U_DMBorrados.h"
#include "catalogue_db/U_DMMain.h"
#include "catalogue_db/U_DMTemColCla.h"
#include "catalogue_db/U_DMTitAndPUIP.h"
#include "catalogue_db/U_DataModule.h"
#include "catalogue_db/Esquema.h"

#include <QObject>
#include <memory>

namespace tomeo {

// The six data modules, created in the order the program's start needs them.
class Catalogue : public QObject
{
    Q_OBJECT
public:
    explicit Catalogue(QObject *parent = nullptr);
    ~Catalogue() override;

    // Connects, upgrades a catalogue of an earlier version (see Esquema.h; a
    // failed upgrade leaves it closed, with the reason in `error`) and opens
    // AUXGEN and SETTINGS.
    bool abrir(const QString &catalogue, const ConnectionSettings &settings, QString *error);
    // Creates TDM_TitAnd_PUIP, TDMTomeo, TDMTemColCla, TDMBorrados, TDMAgenda and opens their datasets.
    void crearModulos();
    // TDMTomeo goes first when the main window closes.
    void destruirDMTomeo();

    Connection &conexion() { return DMMain->DataBTomeo; }
    // What the last abrir found and did to the catalogue's schema.
    const ActualizacionEsquema &actualizacion() const { return m_actualizacion; }

    // The dataset of a kind's one-row summary table (T_LIBGEN, T_TEMGEN ...);
    // null when the kind has none or its data module is not there.
    Dataset *resumen(TipoElemento t) const;

    TDMMain *DMMain = nullptr;
    TDM_TitAnd_PUIP *DM_TitAnd_PUIP = nullptr;
    TDMTomeo *DMTomeo = nullptr;
    TDMTemColCla *DMTemColCla = nullptr;
    TDMBorrados *DMBorrados = nullptr;
    TDMAgenda *DMAgenda = nullptr;

private:
    ActualizacionEsquema m_actualizacion;

signals:
    // An operation committed: what it changed (see anunciarCambio).
    void cambiosConfirmados(const tomeo::CambiosCatalogo &cambios);
};

} // namespace tomeo
