// tomeo-cliente PATH SEED SECONDS: one of several clients of a shared
// catalogue. For SECONDS it enters, changes and deletes books of its own
// through the program's operations, as fast as it can, then ends. Each
// operation that returns is printed at once ("alta NUMTIT TITLE", "modif NUMTIT
// TITLE", "borrado NUMTIT"); one the program gave up on is printed as "fallo
// TEXT". At the end "conflictos N" says how many times an operation was run
// again after a conflict with another client. The titles carry the seed: the
// books of two clients never share a name.
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "titles/AltaTitulo.h"
#include "titles/BorrarTitulo.h"
#include "titles/ModificarTitulo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QRandomGenerator>

#include <cstdio>
#include <stdexcept>

using namespace tomeo;

namespace {

void decir(const QString &linea)
{
    std::printf("%s\n", linea.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok1 = false, ok2 = false;
    const quint32 seed = args.size() == 4 ? args.at(2).toUInt(&ok1) : 0;
    const int segundos = args.size() == 4 ? args.at(3).toInt(&ok2) : 0;
    if (!ok1 || !ok2) {
        std::fprintf(stderr, "usage: tomeo-cliente PATH SEED SECONDS\n");
        return 2;
    }
    Catalogue cat;
    QString error;
    if (!cat.abrir(args.at(1), ConnectionSettings::defaults(), &error)) {
        std::fprintf(stderr, "tomeo-cliente: %s\n", error.toUtf8().constData());
        return 2;
    }
    const QStringList autores{QStringLiteral("Borges"), QStringLiteral("Cortázar")};
    try {
        cat.crearModulos();
        decir(QStringLiteral("abierto"));
        QRandomGenerator r(seed);
        QMap<int, QString> mios; // the books of this client that stand now
        QElapsedTimer reloj;
        reloj.start();
        for (quint64 n = 1; reloj.elapsed() < segundos * 1000LL; ++n) {
            const int tipo = mios.size() < 3 ? 0 : int(r.bounded(10));
            const QString nombre = QStringLiteral("Libro %1 %2").arg(seed).arg(n);
            try {
                if (tipo <= 4) {
                    DatosLibro d;
                    d.titulo = nombre;
                    d.autores = r.bounded(2) ? autores : QStringList{autores.at(int(r.bounded(2)))};
                    d.precio = r.bounded(2) ? int(r.bounded(5000)) / 100.0 : 0.0;
                    d.numPaginas = int(r.bounded(600));
                    const int num = grabarLibro(cat, d);
                    mios.insert(num, nombre);
                    decir(QStringLiteral("alta %1 %2").arg(num).arg(nombre));
                } else {
                    const int num = mios.keys().at(int(r.bounded(int(mios.size()))));
                    if (tipo <= 7) {
                        CambiosTitulo c = cambiosIniciales(leerTituloAModificar(cat, num));
                        c.titulo = nombre + QStringLiteral(" bis");
                        c.precio = r.bounded(2) ? int(r.bounded(5000)) / 100.0 : 0.0;
                        c.cambiarAutores = true;
                        c.autores = QStringList{autores.at(int(r.bounded(2)))};
                        modificarTitulo(cat, num, c);
                        mios[num] = c.titulo;
                        decir(QStringLiteral("modif %1 %2").arg(num).arg(c.titulo));
                    } else {
                        borrarTitulo(cat, num);
                        mios.remove(num);
                        decir(QStringLiteral("borrado %1").arg(num));
                    }
                }
            } catch (const DatabaseError &e) {
                // Given up on, and said so: nothing of it stays.
                decir(QStringLiteral("fallo %1").arg(QString(e.message()).replace(QLatin1Char('\n'), QLatin1Char(' '))));
            }
        }
    } catch (const DatabaseError &e) {
        std::fprintf(stderr, "tomeo-cliente: %s\n", e.message().toUtf8().constData());
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "tomeo-cliente: %s\n", e.what());
        return 1;
    }
    decir(QStringLiteral("conflictos %1").arg(conflictosReintentados()));
    return 0;
}
