// The statistics scans on a large catalogue: the general update (titles, authors,
// editorials) and the consistency checker's full pass, side by side with one
// aggregate SELECT computing the same titles figures in Firebird alone.
//   bench_estadisticas [--titles N] [--keep PATH]
#include "bench/Generator.h"
#include "catalogue_db/Catalogue.h"
#include "statistics/Estadisticas.h"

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
// Converts the timer's nanoseconds to milliseconds and keeps the fraction, so runs shorter than
// one millisecond still show a figure.
double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }
// Sorts a copy and takes the element at size/2: three samples {5, 2, 9} sort to {2, 5, 9} and give
// 5; with an even count the upper of the two middle values is taken; no samples give 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Every figure the titles scan produces, as one aggregate query.
const char *const kAgregado =
    "SELECT COUNT(*), MAX(NUMTIT), "
    "SUM(CASE WHEN PRECIO > 0 THEN PRECIO ELSE 0 END), SUM(CASE WHEN PRECIO > 0 THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN PRECIO = 0 AND ISTITSEC = 'No' THEN 1 ELSE 0 END), "
    "MIN(CASE WHEN PRECIO > 0 THEN PRECIO END), MAX(CASE WHEN PRECIO > 0 THEN PRECIO END), "
    "SUM(CASE WHEN PRECIO > 0 AND PRECIO > 20 THEN 1 ELSE 0 END), SUM(CASE WHEN PRECIO > 0 AND PRECIO < 20 THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN NUMPARRAFOS > 0 AND ISCONTE = 'No' THEN 1 ELSE 0 END), SUM(CASE WHEN NOTAS <> '' THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN NOMCALIFCAS <> '' AND ISCONTE = 'No' THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN LEIDOCAS = 'Si' AND ISCONTE = 'No' THEN 1 ELSE 0 END), SUM(CASE WHEN LEIDOCAS = 'No' AND ISCONTE = 'No' THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN NOMIDIOMACAS <> '' AND ISTITSEC = 'No' THEN 1 ELSE 0 END), SUM(CASE WHEN NOMIDIOMACAS = '' AND ISTITSEC = 'No' THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN EDITORIAL <> '' AND ISTITSEC = 'No' THEN 1 ELSE 0 END), SUM(CASE WHEN EDITORIAL = '' AND ISTITSEC = 'No' THEN 1 ELSE 0 END), "
    "MIN(CASE WHEN ISTITSEC = 'No' AND F_ALTA > '1901-01-01' THEN F_ALTA END), MAX(CASE WHEN ISTITSEC = 'No' AND F_ALTA > '1901-01-01' THEN F_ALTA END), "
    "MIN(CASE WHEN ANOEDI > 0 THEN ANOEDI END), MAX(ANOEDI) FROM TITULOS";

double agregado(Connection &c)
{
    QElapsedTimer t;
    t.start();
    // The query runs in its own transaction, so begin and commit are part of the measured time, as
    // they are in the program's scans.
    c.begin();
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    if (!q.exec(QLatin1String(kAgregado)))
        fprintf(stderr, "aggregate failed\n");
    // Fetching the single result row before commit makes the engine finish the whole aggregate
    // inside the timed span.
    q.next();
    c.commit();
    return ms(t);
}

// The checker's pass, in its order.
void pasoRastreador(Catalogue &cat)
{
    // Every recalculation below runs under this one Operation on the catalogue's connection, and
    // it is committed only after the last step.
    Operation op(cat.conexion());
    RecalcularDatosIdiomas(cat);
    RecalcularDatosPaises(cat);
    RecalcularDatosTitulos(cat);
    // The four element kinds are recalculated one after another, each with its own call.
    for (TipoElemento k : {TipoElemento::Temas, TipoElemento::Colecciones, TipoElemento::Clasificaciones, TipoElemento::Grupos})
        RecalcularDatosElementos(cat, k);
    RecalcularDatosAutores(cat);
    RecalcularDatosEditoriales(cat);
    RecalcularPorcentajesLibreria(cat);
    AplicarFormatosEstadisticas(cat);
    op.commit();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int titles = 100000;
    QString keep;
    // Each flag reads the argument after it, so a flag given last is ignored; a --titles value
    // that is not a number becomes 0.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--titles")
            titles = args[i + 1].toInt();
        if (args[i] == "--keep")
            keep = args[i + 1];
    }
    QTemporaryDir dir;
    // With --keep the file outlives the run, and a later run with the same path reuses it instead
    // of generating a new one.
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
        // Only printed when the catalogue was generated in this run, so a reused file shows no
        // generate figure.
        out << "generate: " << QString::number(ms(g) / 1000, 'f', 1) << " s\n";
    }
    Catalogue cat;
    QString err;
    if (!cat.abrir(path, ConnectionSettings::defaults(), &err)) {
        fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }
    cat.crearModulos();
    Connection &c = cat.conexion();
    // Both the aggregate and one general update run once unmeasured before the timed rounds.
    agregado(c); // warm the engine's cache
    ActualizacionGeneral(cat);
    std::vector<double> raw, gen, chk;
    long filas = 0;
    // Three rounds, each timing the aggregate, then the general update, then the checker's pass,
    // in that order.
    for (int i = 0; i < 3; ++i) {
        raw.push_back(agregado(c));
        QElapsedTimer t;
        t.start();
        {
            // Every count the update reports is added to filas over all three rounds: three rounds
            // of 100000 rows sum to 300000, printed below as 300000 / 3 = 100000.
            AvanceScope av([&filas](int n) { filas += n; });
            ActualizacionGeneral(cat);
        }
        gen.push_back(ms(t));
        t.restart();
        pasoRastreador(cat);
        chk.push_back(ms(t));
    }
    const double r = median(raw), g = median(gen), k = median(chk);
    // Echoes the --titles value, not a count read from the file, so a reused catalogue may hold a
    // different number of titles.
    out << "titles: " << titles << " count\n";
    out << "general_update_rows: " << filas / 3 << " rows\n";
    out << "raw_titles_aggregate: " << QString::number(r, 'f', 1) << " ms\n";
    out << "general_update: " << QString::number(g, 'f', 1) << " ms\n";
    out << "checker_scan: " << QString::number(k, 'f', 1) << " ms\n";
    // Both ratios divide the median time by the median of the raw aggregate.
    out << "ratio general_update: " << QString::number(g / r, 'f', 2) << " (goal <= 2)\n";
    out << "ratio checker_scan: " << QString::number(k / r, 'f', 2) << " (goal <= 2)\n";
    return 0;
}
