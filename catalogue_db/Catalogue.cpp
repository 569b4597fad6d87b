/*
 * Owns the catalogue's data modules and how it is opened. Construction creates the main module and
 * relays the connection's commit signal. abrir opens the connection, upgrades the schema and then
 * connects the main module. crearModulos builds each remaining module once and opens all its
 * datasets. resumen finds a kind's summary dataset across three of those modules.
 */
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Rechazos.h"

#include <QDir>
#include <initializer_list>

namespace tomeo {

Catalogue::Catalogue(QObject *parent) : QObject(parent)
{
    DMMain = new TDMMain(this);
    // Signal-to-signal connection, so listeners of the catalogue hear commits without holding the
    // connection.
    connect(&conexion(), &Connection::cambiosConfirmados, this, &Catalogue::cambiosConfirmados);
}

Catalogue::~Catalogue()
{
    // Datasets go before the connection they read through.
    delete DMAgenda;
    delete DMBorrados;
    delete DMTemColCla;
    delete DMTomeo;
    delete DM_TitAnd_PUIP;
    // DMMain goes last; deleting a module that was never created is a no-op, since its pointer is
    // null.
    delete DMMain;
}

bool Catalogue::abrir(const QString &catalogue, const ConnectionSettings &settings, QString *error)
{
    // Clears the previous upgrade result, so a failed open does not report an earlier one.
    m_actualizacion = {};
    Connection &c = conexion();
    // An already-open connection is reused without passing it catalogue or settings, but the
    // upgrade still runs on it.
    if (!c.isOpen() && !c.open(catalogue, settings, error))
        return false;
    // A catalogue of an earlier version is brought up to this one before anything reads it.
    m_actualizacion = actualizarEsquema(c);
    if (!m_actualizacion.ok()) {
        if (error) {
            *error = fuenteMotivo(Motivo::ActualizacionFallida, {catalogue}) + QLatin1Char('\n') + m_actualizacion.error;
            if (m_actualizacion.copiaGuardada)
                *error += QLatin1Char('\n') + fuenteMotivo(Motivo::CopiaActualizacion, {m_actualizacion.copia});
        }
        // On a failed upgrade the connection is closed, so nothing reads the catalogue. The copy's
        // location is added to the error only when a copy was saved.
        c.close();
        return false;
    }
    if (m_actualizacion.copiaGuardada)
        qWarning("Tomeo: %s", qPrintable(fuenteMotivo(Motivo::CopiaActualizacion, {m_actualizacion.copia})));
    return DMMain->conectar(catalogue, settings, error);
}

void Catalogue::crearModulos()
{
    Connection &c = conexion();
    // Each module is built only when its pointer is null, so after destruirDMTomeo a further call
    // recreates DMTomeo alone.
    if (!DM_TitAnd_PUIP) {
        DM_TitAnd_PUIP = new TDM_TitAnd_PUIP(c, this);
        DM_TitAnd_PUIP->openAll();
    }
    if (!DMTomeo) {
        DMTomeo = new TDMTomeo(c, this);
        DMTomeo->openAll();
    }
    if (!DMTemColCla) {
        DMTemColCla = new TDMTemColCla(c, this);
        DMTemColCla->openAll();
    }
    if (!DMBorrados) {
        DMBorrados = new TDMBorrados(c, this);
        DMBorrados->openAll();
    }
    if (!DMAgenda) {
        DMAgenda = new TDMAgenda(c, this);
        DMAgenda->openAll();
    }
}

void Catalogue::destruirDMTomeo()
{
    delete DMTomeo;
    // Nulling the pointer lets crearModulos rebuild the module and keeps the destructor from
    // deleting it twice.
    DMTomeo = nullptr;
}

Dataset *Catalogue::resumen(TipoElemento t) const
{
    const char *tabla = descriptor(t).resumen;
    if (!tabla)
        return nullptr;
    // The dataset is named "T_" plus the summary table. DM_TitAnd_PUIP, DMTemColCla and DMTomeo
    // are searched in that order, modules not yet created are skipped, and the first match wins.
    const QString nombre = QStringLiteral("T_") + QLatin1String(tabla);
    for (const DataModuleBase *dm : std::initializer_list<const DataModuleBase *>{DM_TitAnd_PUIP, DMTemColCla, DMTomeo})
        if (dm)
            if (Dataset *d = dm->dataset(nombre))
                return d;
    return nullptr;
}

} // namespace tomeo
