// tomeo-cli: command-line companion of the program.
//   tomeo-cli init PATH    creates a new, empty catalogue file
//   tomeo-cli check PATH   audits the stored counters, flags, numbers and names
//                          of a catalogue; exit 0 when consistent, 1 when
//                          something is broken, 2 when it cannot be read
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"
#include "statistics/Auditoria.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

int verificar(const QString &path, QTextStream &out, QTextStream &err)
{
    tomeo::Connection c;
    QString error;
    if (!c.open(path, tomeo::ConnectionSettings::load(), &error)) {
        err << "tomeo-cli: " << path << ": " << error << Qt::endl;
        return 2;
    }
    QList<tomeo::Incumplimiento> rotos;
    try {
        rotos = tomeo::auditarCatalogo(c);
    } catch (const tomeo::DatabaseError &e) {
        err << "tomeo-cli: " << path << ": " << e.message() << Qt::endl;
        return 2;
    }
    for (const auto &i : rotos)
        out << tomeo::textoIncumplimiento(i) << '\n';
    if (rotos.isEmpty())
        out << "catalogue consistent" << Qt::endl;
    else
        out << rotos.size() << " invariants broken" << Qt::endl;
    return rotos.isEmpty() ? 0 : 1;
}

} // namespace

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
    if (args.size() == 3 && args.at(1) == QLatin1String("check"))
        return verificar(args.at(2), out, err);
    err << "usage: tomeo-cli init PATH\n"
           "       tomeo-cli check PATH"
        << Qt::endl;
    return 2;
}
