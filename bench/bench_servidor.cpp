// One client on a catalogue shared through a Firebird server, against the same
// client on a catalogue of its own (the embedded engine): the same sequence of
// operations (books entered, changed and deleted) on a new catalogue each, side
// by side. The server is one of the bench's own, on 127.0.0.1.
//   bench_servidor [--ops N]
#include "tests/TestServidor.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"
#include "titles/AltaTitulo.h"
#include "titles/BorrarTitulo.h"
#include "titles/ModificarTitulo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

using namespace tomeo;

namespace {

// Result of one run: ms is the wall time of the operation loop alone, consultas the statements
// counted in that loop, and a non-empty error means the run stopped and the figures stay zero.
struct Resultado
{
    double ms = 0;
    qint64 consultas = 0;
    QString error;
};

// The sequence: mostly entries, then changes and deletions of books entered
// before, chosen by a fixed seed so both runs do exactly the same.
Resultado ejecutar(const QString &ruta, int ops)
{
    Resultado r;
    const ConnectionSettings cs = ConnectionSettings::defaults();
    // Each run gets a new catalogue file, so the embedded and the server run both start from an
    // empty catalogue.
    if (!createCatalogueFile(ruta, cs.user, cs.password, &r.error))
        return r;
    Catalogue cat;
    if (!cat.abrir(ruta, cs, &r.error))
        return r;
    try {
        cat.crearModulos();
        // The two authors are entered before the clock starts, so their cost is outside both the
        // time and the statement count.
        const QStringList autores{QStringLiteral("Borges"), QStringLiteral("Cortázar")};
        for (const QString &n : autores) {
            DatosAutor a;
            a.nombre = n;
            altaAutor(cat, a);
        }
        // The fixed seed 7 makes both runs draw the same kinds and the same books, so their
        // figures compare like with like.
        QRandomGenerator azar(7);
        QList<int> vivos;
        // The statement count is taken as a difference, so only the loop's statements are counted.
        const qint64 antes = cat.conexion().queryCount();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < ops; ++i) {
            // Until five books exist every step is an entry; after that bounded(10) gives 0–5 for
            // an entry, 6–8 for a change and 9 for a deletion, about 6, 3 and 1 in 10, and vivos
            // is never empty when a book is picked.
            const int tipo = vivos.size() < 5 ? 0 : int(azar.bounded(10));
            if (tipo < 6) {
                DatosLibro d;
                d.titulo = QStringLiteral("Libro %1").arg(i);
                d.autores = {autores.at(i % 2)};
                // Every third book (i = 0, 3, 6, …) gets price 0, the others 12.5.
                d.precio = i % 3 ? 12.5 : 0.0;
                vivos << grabarLibro(cat, d);
            } else if (tipo < 9) {
                const int num = vivos.at(int(azar.bounded(int(vivos.size()))));
                CambiosTitulo c = cambiosIniciales(leerTituloAModificar(cat, num));
                c.titulo = QStringLiteral("Libro %1 bis").arg(i);
                // The price flips between 0 and 20, so each change alters a value.
                c.precio = c.precio > 0 ? 0.0 : 20.0;
                modificarTitulo(cat, num, c);
            } else {
                // takeAt drops the deleted number from vivos, so no later change or deletion picks
                // it.
                borrarTitulo(cat, vivos.takeAt(int(azar.bounded(int(vivos.size())))));
            }
        }
        r.ms = t.nsecsElapsed() / 1e6;
        r.consultas = cat.conexion().queryCount() - antes;
    } catch (const DatabaseError &e) {
        r.error = e.message();
    } catch (const std::exception &e) {
        r.error = QString::fromLocal8Bit(e.what());
    }
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A trailing --ops with no value after it is ignored and 1000 is kept.
    int ops = 1000;
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--ops"))
            ops = args[i + 1].toInt();
    QTextStream out(stdout);
    if (test::ServidorPrueba::binario().isEmpty()) {
        std::fprintf(stderr, "bench_servidor: the Firebird server (firebird3.0-server) is not installed\n");
        return 1;
    }
    test::ServidorPrueba servidor;
    QString error;
    if (!servidor.arrancar(&error)) {
        std::fprintf(stderr, "bench_servidor: %s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir dir;
    // Same operation count, same seed: the embedded run uses a file in the temporary folder, the
    // server run a path the bench's server serves.
    const Resultado local = ejecutar(dir.filePath(QStringLiteral("TOMEO.GDB")), ops);
    const Resultado remoto = ejecutar(servidor.ruta(QStringLiteral("TOMEO.GDB")), ops);
    for (const Resultado *r : {&local, &remoto})
        if (!r->error.isEmpty()) {
            std::fprintf(stderr, "bench_servidor: %s\n", qPrintable(r->error));
            return 1;
        }
    out << "operations: " << ops << " (entries, changes and deletions of books, one client)\n";
    out << QStringLiteral("embedded: %1 ms total, %2 ms per operation, %3 statements\n")
               .arg(local.ms, 0, 'f', 0).arg(local.ms / ops, 0, 'f', 2).arg(local.consultas);
    out << QStringLiteral("server 127.0.0.1: %1 ms total, %2 ms per operation, %3 statements\n")
               .arg(remoto.ms, 0, 'f', 0).arg(remoto.ms / ops, 0, 'f', 2).arg(remoto.consultas);
    out << QStringLiteral("conflicts retried: %1\n").arg(conflictosReintentados());
    out << QStringLiteral("ratio server_over_embedded: %1 (goal <= 2)\n").arg(remoto.ms / local.ms, 0, 'f', 2);
    return 0;
}
