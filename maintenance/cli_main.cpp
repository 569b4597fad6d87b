// tomeo-cli: command-line companion of the program.
//   tomeo-cli init PATH    creates a new, empty catalogue file
//   tomeo-cli check PATH   audits the stored counters, flags, numbers and names
//                          of a catalogue; exit 0 when consistent, 1 when
//                          something is broken, 2 when it cannot be read
//   tomeo-cli check --repair PATH
//                          first repairs as the program's checker does (the
//                          statistics recomputed, a last-number counter below
//                          the greatest number in use raised), one line per
//                          counter raised, then audits as check does; exit 2
//                          also when the repair fails (then nothing of it stays)
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"
#include "maintenance/Reparacion.h"
#include "statistics/Auditoria.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

int auditar(tomeo::Connection &c, const QString &path, QTextStream &out, QTextStream &err)
{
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

int verificar(const QString &path, QTextStream &out, QTextStream &err)
{
    tomeo::Connection c;
    QString error;
    if (!c.open(path, tomeo::ConnectionSettings::load(), &error)) {
        err << "tomeo-cli: " << path << ": " << error << Qt::endl;
        return 2;
    }
    return auditar(c, path, out, err);
}

int reparar(const QString &path, QTextStream &out, QTextStream &err)
{
    // The repair works through the data modules, as the checker window does.
    tomeo::Catalogue cat;
    QString error;
    if (!cat.abrir(path, tomeo::ConnectionSettings::load(), &error)) {
        err << "tomeo-cli: " << path << ": " << error << Qt::endl;
        return 2;
    }
    try {
        cat.crearModulos();
        const tomeo::ResultadoReparacion r = tomeo::repararCatalogo(cat);
        for (const auto &cambio : r.cambios)
            out << tomeo::textoReparacion(cambio) << '\n';
    } catch (const tomeo::DatabaseError &e) {
        err << "tomeo-cli: " << path << ": " << e.message() << Qt::endl;
        return 2;
    }
    return auditar(cat.conexion(), path, out, err);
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
    if (args.size() == 4 && args.at(1) == QLatin1String("check") && args.at(2) == QLatin1String("--repair"))
        return reparar(args.at(3), out, err);
    err << "usage: tomeo-cli init PATH\n"
           "       tomeo-cli check [--repair] PATH"
        << Qt::endl;
    return 2;
}
