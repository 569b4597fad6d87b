#include "shell/ui/Startup.h"
#include "catalogue_db/CatalogueFile.h"

#include <QApplication>

int main(int argc, char **argv)
{
    tomeo::bloquearSenalesDeFin();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tomeo"));
    QApplication::setOrganizationName(QStringLiteral("Tomeo"));
    const int r = tomeo::ejecutarTomeo(app, tomeo::leerOpciones(app));
    // The engine's threads end before its library is unloaded.
    tomeo::cerrarMotor();
    return r;
}
