// Entering one book on a large catalogue: the save of a book with one author and
// the closing of the entry window (its recomputations, the lists rebuilt and the
// general update), side by side with the general update alone.
//   bench_alta [--titles N] [--keep PATH]
#include "bench/Generator.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/ListasEntorno.h"
#include "statistics/Estadisticas.h"
#include "titles/AltaTitulo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tomeo;

namespace {
// Converts the timer's nanoseconds to milliseconds: 2,500,000 ns gives 2.5.
double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }
// Takes its vector by value, so sorting leaves the caller's samples in order; with an even count
// it returns the upper middle value, e.g. {4,1,3,2} sorts to {1,2,3,4} and gives 3, and an empty
// vector gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
// Returns the first column of the query's first row as text, or an empty string when the query
// yields no row, reading inside a ReadScope on the catalogue's connection.
QString primero(Catalogue &cat, const char *sql)
{
    ReadScope rs(cat.conexion());
    QSqlQuery q(cat.conexion().db());
    q.exec(QLatin1String(sql));
    return q.next() ? q.value(0).toString() : QString();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int titles = 100000;
    QString keep;
    // Scans every position for a flag followed by a value, so a flag left as the last argument is
    // ignored, and a non-numeric --titles count becomes 0.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--titles")
            titles = args[i + 1].toInt();
        if (args[i] == "--keep")
            keep = args[i + 1];
    }
    // Without --keep the catalogue lives in the temporary folder and disappears at exit; with
    // --keep an existing file is reused as it stands and only a missing one is generated.
    QTemporaryDir dir;
    const QString path = keep.isEmpty() ? dir.filePath("TOMEO.GDB") : keep;
    QTextStream out(stdout);
    if (!QFileInfo::exists(path)) {
        QElapsedTimer g;
        g.start();
        QString err;
        if (!bench::generateCatalogue(path, titles, &err)) {
            fprintf(stderr, "%s\n", qPrintable(err));
            return 1;
        }
        out << "generate: " << QString::number(ms(g) / 1000, 'f', 1) << " s\n";
    }
    Catalogue cat;
    QString err;
    if (!cat.abrir(path, ConnectionSettings::defaults(), &err)) {
        fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }
    cat.crearModulos();
    ListasEntorno listas(cat);
    listas.cargarTodas();
    cat.DM_TitAnd_PUIP->Q_TITULOS->recordCount(); // the books list as the main window shows it

    DatosLibro d;
    // Each field takes the first row of its table, so every round saves the same author,
    // editorial, language, origin and location.
    d.autores = {primero(cat, "SELECT FIRST 1 NOMAUTOR FROM AUTORES")};
    d.editorial = primero(cat, "SELECT FIRST 1 NOMEDITOR FROM EDITORIALES");
    d.idioma = primero(cat, "SELECT FIRST 1 NOMIDIOMACAS FROM IDIOMAS");
    d.procedencia = primero(cat, "SELECT FIRST 1 PROCEDENCIA FROM PROCEDLIB");
    d.ubicacion = primero(cat, "SELECT FIRST 1 UBICACION FROM UBICLIB");
    d.precio = 12.5;
    d.anoEdicion = 2001;
    d.notas = QStringLiteral("Benchmark");

    ActualizacionGeneral(cat); // warm the engine's cache
    std::vector<double> general, guardar, soloGrabar, cerrar, total;
    // Three rounds, so each reported median is the middle value of three samples.
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        ActualizacionGeneral(cat);
        general.push_back(ms(t));

        // A new title each round, since every round saves one more book and the catalogue grows by
        // one title per round.
        d.titulo = QStringLiteral("Libro de prueba %1").arg(i + 1);
        t.restart();
        // soloGrabar stops at the save itself, while guardar reads the same timer after the books
        // list is rebuilt, so it includes both.
        const int numtit = grabarLibro(cat, d);
        soloGrabar.push_back(ms(t));
        listas.reconstruirLibrosTrasEdicion();
        guardar.push_back(ms(t));

        QElapsedTimer c;
        c.start();
        // What closing the entry window does after a save, then the general update.
        runOperation(cat.conexion(), [&] {
            RecalcularDatosIdiomas(cat);
            RecalcularProcedencias(cat);
            RecalcularUbicaciones(cat);
        });
        listas.reconstruirIdiomas();
        // (the books list is current since the save)
        cat.DM_TitAnd_PUIP->Q_TITULOS->locate("NUMTIT", numtit);
        ActualizacionGeneral(cat);
        listas.reconstruirElemento(ElementKind::Autor);
        listas.reconstruirElemento(ElementKind::Editorial);
        cerrar.push_back(ms(c));
        // The round's total is save plus close; the general update timed at the round's start is
        // not part of it.
        total.push_back(guardar.back() + cerrar.back());
    }
    const double g = median(general), s = median(guardar), c = median(cerrar), tt = median(total);
    out << "titles: " << titles << " count\n";
    out << "general_update: " << QString::number(g, 'f', 1) << " ms\n";
    out << "save_book_kind0: " << QString::number(s, 'f', 1) << " ms\n";
    out << "save_operation_only: " << QString::number(median(soloGrabar), 'f', 1) << " ms\n";
    out << "close_entry_window: " << QString::number(c, 'f', 1) << " ms\n";
    out << "save_and_close: " << QString::number(tt, 'f', 1) << " ms\n";
    // Divides the median total by the median general update, e.g. 300 ms over 120 ms prints 2.50.
    out << "ratio save_and_close: " << QString::number(tt / g, 'f', 2) << " (goal <= 3)\n";
    return 0;
}
