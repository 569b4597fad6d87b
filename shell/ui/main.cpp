#include "shell/ui/Startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    tomeo::bloquearSenalesDeFin();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tomeo"));
    QApplication::setOrganizationName(QStringLiteral("Tomeo"));
    return tomeo::ejecutarTomeo(app, tomeo::leerOpciones(app));
}
