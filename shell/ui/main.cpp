#include "shell/ui/Startup.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Instalacion.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    tomeo::bloquearSenalesDeFin();
    // --help and --version print and end: they need no display.
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if ((a == "--help" || a == "-h" || a == "--version" || a == "-v") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int r = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Tomeo"));
        QApplication::setOrganizationName(QStringLiteral("Tomeo"));
        QApplication::setApplicationVersion(tomeo::versionPrograma());
        // The menu entry's name, which desktops match the windows with.
        QGuiApplication::setDesktopFileName(QStringLiteral("net.tomeo.Tomeo"));
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/tomeo/icono.svg")));
        r = tomeo::ejecutarTomeo(app, tomeo::leerOpciones(app));
    }
    // Every connection is closed when it returns (see terminarPrograma).
    tomeo::terminarPrograma(r);
}
