#include "shell/ui/Startup.h"
#include "catalogue_db/CatalogueFile.h"

#include <QApplication>

int main(int argc, char **argv)
{
    tomeo::bloquearSenalesDeFin();
    int r = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Tomeo"));
        QApplication::setOrganizationName(QStringLiteral("Tomeo"));
        r = tomeo::ejecutarTomeo(app, tomeo::leerOpciones(app));
    }
    // Every connection is closed when it returns (see terminarPrograma).
    tomeo::terminarPrograma(r);
}
