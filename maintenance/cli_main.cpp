// tomeo-cli: command-line companion of the program.
//   tomeo-cli init PATH   creates a new, empty catalogue file
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("init")) {
        const auto cs = tomeo::ConnectionSettings::load();
        QString error;
        if (!tomeo::createCatalogueFile(args.at(2), cs.user, cs.password, &error)) {
            err << "tomeo-cli: " << error << Qt::endl;
            return 1;
        }
        out << "Created " << args.at(2) << Qt::endl;
        return 0;
    }
    err << "usage: tomeo-cli init PATH" << Qt::endl;
    return 2;
}
