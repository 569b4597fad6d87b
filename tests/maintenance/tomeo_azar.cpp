// tomeo-azar PATH SEED: opens the catalogue and writes at random, for ever,
// through the program's own operations, until it is killed. After each
// operation returns it prints "committed <kind> <name>" and flushes, so the
// test that kills it knows what must have survived. The names carry the seed
// and a counter: unique per seed. "abierto" says the catalogue is open and the
// writes start.
//   kinds: autor, editorial, procedencia, tema, grupo (their names), libro (one author),
//   libros (several), volumen (the container's title), actualizacion, compactacion
//   (the catalogue in use backed up and restored in its place, as "Compactar" does);
//   an import of a file of one book (its author written in capitals, its language
//   by an ISO code or its own name) is told as libro.
#include "authors/AltasReferencia.h"
#include "classification/AltaElementos.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "maintenance/CopiaSeguridad.h"
#include "statistics/Estadisticas.h"
#include "titles/AltaTitulo.h"
#include "exchange/FormatoCsv.h"
#include "exchange/Importacion.h"

#include <QBuffer>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStringList>

#include <cstdio>
#include <stdexcept>

using namespace tomeo;

namespace {

// The flush sends the line through the pipe at once; a line still in the buffer would be lost when
// the process is killed, and the test would miss a write that did commit.
void informar(const char *tipo, const QString &nombre)
{
    std::printf("committed %s %s\n", tipo, nombre.toUtf8().constData());
    std::fflush(stdout);
}

// Reads the first column of every row under a ReadScope. A failed query throws DatabaseError with
// the SQL as its text, which ends the run through main's catch.
QStringList leerNombres(Connection &c, const QString &sql)
{
    QStringList nombres;
    ReadScope rs(c);
    QSqlQuery q(c.db());
    if (!q.exec(sql))
        throw DatabaseError(sql);
    while (q.next())
        nombres << q.value(0).toString();
    return nombres;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool seedOk = false;
    // Exactly two arguments are needed; with any other count, or a seed that is not a number,
    // seedOk stays false and the program exits with 2.
    const quint32 seed = args.size() == 3 ? args.at(2).toUInt(&seedOk) : 0;
    if (!seedOk) {
        std::fprintf(stderr, "usage: tomeo-azar PATH SEED\n");
        return 2;
    }
    Catalogue cat;
    QString error;
    if (!cat.abrir(args.at(1), ConnectionSettings::defaults(), &error)) {
        std::fprintf(stderr, "tomeo-azar: %s\n", error.toUtf8().constData());
        return 2;
    }
    try {
        cat.crearModulos();
        Connection &c = cat.conexion();
        // Books name existing rows: the reference rows and those of earlier runs.
        QStringList autores = leerNombres(c, QStringLiteral("SELECT NOMAUTOR FROM AUTORES"));
        QStringList editoriales = leerNombres(c, QStringLiteral("SELECT NOMEDITOR FROM EDITORIALES"));
        QStringList procedencias = leerNombres(c, QStringLiteral("SELECT PROCEDENCIA FROM PROCEDLIB"));
        // Printed only after the name lists have been read, so a reader waiting for output knows
        // the writes are about to start.
        std::printf("abierto\n");
        std::fflush(stdout);
        // Seeded, so with the same seed and the same catalogue the run makes the same choices.
        QRandomGenerator r(seed);
        // Gives an empty string when the list is empty or on one draw in three; otherwise it gives
        // a random element.
        auto alguno = [&r](const QStringList &l) {
            return l.isEmpty() || r.bounded(3) == 0 ? QString() : l.at(int(r.bounded(int(l.size()))));
        };
        auto libroAzar = [&](const QString &titulo) {
            DatosLibro d;
            d.titulo = titulo;
            d.editorial = alguno(editoriales);
            d.procedencia = alguno(procedencias);
            // Years 1900–2019 and 0–899 pages. On half the draws the price is 0.00–99.99, taken in
            // whole cents.
            d.anoEdicion = 1900 + int(r.bounded(120));
            d.numPaginas = int(r.bounded(900));
            d.precio = r.bounded(2) ? int(r.bounded(10000)) / 100.0 : 0.0;
            if (r.bounded(2))
                d.notas = QStringLiteral("Notas de %1").arg(titulo);
            return d;
        };

        // Runs with no end; it stops only through an exception, after which main returns 1, or
        // when the process is killed.
        for (quint64 n = 1;; ++n) {
            // Seed 42 and round 7 give "42 7", so the names are "Autor 42 7" and so on, and no
            // name repeats within one seed.
            const QString sufijo = QStringLiteral("%1 %2").arg(seed).arg(n);
            // With fewer than two authors the kind is always an author, because "libros" needs
            // two. Of the 17 values: 0–2 author, 3 editorial, 4 tema/grupo or procedencia, 5–9
            // libro, 10–12 libros, 13–14 volumen, 15 import, 16 compaction or update.
            const int tipo = autores.size() < 2 ? 0 : int(r.bounded(17));
            if (tipo <= 2) {
                DatosAutor a;
                a.nombre = QStringLiteral("Autor ") + sufijo;
                const ResultadoAlta res = altaAutor(cat, a);
                // Only a name that was recorded is reported and becomes available to later books.
                if (res.grabado()) {
                    autores << res.nombre;
                    informar("autor", res.nombre);
                }
            } else if (tipo == 3) {
                DatosEditorial e;
                e.nombre = QStringLiteral("Editorial ") + sufijo;
                const ResultadoAlta res = altaEditorial(cat, e);
                if (res.grabado()) {
                    editoriales << res.nombre;
                    informar("editorial", res.nombre);
                }
            } else if (tipo == 4 && r.bounded(2)) {
                const bool tema = r.bounded(2);
                const ResultadoAlta res = altaElemento(cat, tema ? TipoElemento::Temas : TipoElemento::Grupos,
                                                       {(tema ? QStringLiteral("Tema ") : QStringLiteral("Grupo ")) + sufijo, {}, {}});
                if (res.grabado())
                    informar(tema ? "tema" : "grupo", res.nombre);
            } else if (tipo == 4) {
                const ResultadoAlta res = altaProcedencia(cat, QStringLiteral("Procedencia ") + sufijo);
                if (res.grabado()) {
                    procedencias << res.nombre;
                    informar("procedencia", res.nombre);
                }
            } else if (tipo <= 9) {
                DatosLibro d = libroAzar(QStringLiteral("Libro ") + sufijo);
                d.autores = {autores.at(int(r.bounded(int(autores.size()))))};
                grabarLibro(cat, d);
                informar("libro", d.titulo);
            } else if (tipo <= 12) {
                DatosLibro d = libroAzar(QStringLiteral("Libros ") + sufijo);
                QStringList quedan = autores;
                // k runs from 2 to min(kMaxAutores, number of authors). For example, if the min is
                // 3, bounded(2) gives 0 or 1, so k is 2 or 3. takeAt removes each author it picks,
                // so no author appears twice.
                const int k = 2 + int(r.bounded(qMin<int>(kMaxAutores, int(quedan.size())) - 1));
                for (int a = 0; a < k; ++a)
                    d.autores << quedan.takeAt(int(r.bounded(int(quedan.size()))));
                grabarLibro(cat, d);
                informar("libros", d.titulo);
            } else if (tipo <= 14) {
                DatosLibro d = libroAzar(QStringLiteral("Volumen ") + sufijo);
                d.autores = {autores.at(int(r.bounded(int(autores.size()))))};
                QList<TituloContenido> contenidos;
                // Two to five contained titles, each named with its position and the suffix.
                const int k = 2 + int(r.bounded(4));
                for (int i = 1; i <= k; ++i)
                    contenidos.append({QStringLiteral("Contenido %1 de %2").arg(i).arg(sufijo), QString()});
                grabarVolumen(cat, d, contenidos);
                informar("volumen", d.titulo);
            } else if (tipo == 15) {
                const QString titulo = QStringLiteral("Importado ") + sufijo;
                static const char *const idiomas[] = {"fr", "Deutsch", "ita", "Latín"};
                QBuffer b;
                // A CSV with a header and one record. The author is written in capitals, and the
                // language is given either as a code or as its own name.
                b.setData((QStringLiteral("title,authors,language\r\n\"%1\",\"%2\",%3\r\n")
                               .arg(titulo, autores.at(int(r.bounded(int(autores.size())))).toUpper(),
                                    QString::fromUtf8(idiomas[r.bounded(4)])))
                              .toUtf8());
                b.open(QIODevice::ReadOnly);
                ImportadorCsv lector;
                importar(cat, prepararImportacion(cat, lector.leer(b)));
                informar("libro", titulo);
            } else if (r.bounded(8) == 0) {
                // Only one draw in eight of kind 16 compacts; the other draws run the general
                // update.
                completarCompactacionAbierta(cat, prepararCompactacion(args.at(1), ConnectionSettings::defaults()));
                informar("compactacion", sufijo);
            } else {
                ActualizacionGeneral(cat);
                informar("actualizacion", sufijo);
            }
        }
    } catch (const DatabaseError &e) {
        std::fprintf(stderr, "tomeo-azar: %s\n", e.message().toUtf8().constData());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "tomeo-azar: %s\n", e.what());
    }
    return 1;
}
