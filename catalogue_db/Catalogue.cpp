#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"

#include <QDir>
#include <initializer_list>

namespace tomeo {

Catalogue::Catalogue(QObject *parent) : QObject(parent)
{
    DMMain = new TDMMain(this);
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
    delete DMMain;
}

bool Catalogue::abrir(const QString &catalogue, const ConnectionSettings &settings, QString *error)
{
    if (!DMMain->conectar(catalogue, settings, error))
        return false;
    // A file of an earlier version lacks the newer indexes: made once, here. The
    // program works without them, only slower, so a failure does not stop it.
    QString fallo;
    if (!asegurarIndices(conexion(), &fallo))
        qWarning("Tomeo: the catalogue's indexes could not be completed: %s", qPrintable(fallo));
    return true;
}

void Catalogue::crearModulos()
{
    Connection &c = conexion();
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
    DMTomeo = nullptr;
}

Dataset *Catalogue::resumen(TipoElemento t) const
{
    const char *tabla = descriptor(t).resumen;
    if (!tabla)
        return nullptr;
    const QString nombre = QStringLiteral("T_") + QLatin1String(tabla);
    for (const DataModuleBase *dm : std::initializer_list<const DataModuleBase *>{DM_TitAnd_PUIP, DMTemColCla, DMTomeo})
        if (dm)
            if (Dataset *d = dm->dataset(nombre))
                return d;
    return nullptr;
}

} // namespace tomeo
