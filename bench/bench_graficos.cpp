// The library panel with its charts on a large catalogue, side by side with
// the same panel without them. Each round goes to the books environment, marks
// the charts stale (as after any change) and opens the library environment
// again, timed from the click to the window painted:
//   - without charts: the charts tab taken out of the panel;
//   - with charts: the panel as shipped, opening on its figures (the charts
//     wait until their tab is shown);
//   - charts tab: the panel left on its charts tab, timed until the charts are
//     read and drawn.
// Also the nine series read alone, and one chart saved as PNG and SVG.
//
//   bench_graficos [--titles N] [--from PATH] [--rounds R]
//
// --from copies an existing catalogue into a temporary folder (the file given is
// never written); without it a catalogue of N titles is generated. Figures go
// to stdout, one "name: value unit" per line, then the ratio.
#include "bench/Generator.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "kit/Dialogs.h"
#include "shell/ui/PanelLibreria.h"
#include "shell/ui/U_Main.h"
#include "statistics/SeriesGraficos.h"
#include "statistics/ui/PanelGraficos.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tomeo;

namespace {

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int titles = 100000, rondas = 5;
    QString from;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--titles")
            titles = args[i + 1].toInt();
        if (args[i] == "--from")
            from = args[i + 1];
        if (args[i] == "--rounds")
            rondas = std::max(1, args[i + 1].toInt());
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("TOMEO.GDB");
    QString err;
    if (!from.isEmpty()) {
        if (!QFile::copy(from, path)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(from));
            return 1;
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    } else if (!bench::generateCatalogue(path, titles, &err)) {
        std::fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }

    ui::setTestMode(true); // no notices or closing questions in a benchmark
    Catalogue cat;
    if (!cat.abrir(path, ConnectionSettings::defaults(), &err)) {
        std::fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }
    cat.crearModulos();

    // The nine series alone, as the charts tab reads them.
    std::vector<double> lecturas;
    for (int i = 0; i < rondas; ++i) {
        QElapsedTimer t;
        t.start();
        const auto v = SeriesGraficos(cat.conexion()).todas(false);
        lecturas.push_back(ms(t));
    }

    // Each series on its own.
    for (int g = 0; g < kNumGraficos; ++g) {
        QElapsedTimer t;
        t.start();
        const SerieGrafico s = SeriesGraficos(cat.conexion()).serie(static_cast<Grafico>(g));
        std::printf("series_%d: %.1f ms (%lld points)\n", g, ms(t), (long long)s.puntos.size());
    }

    TF_Main w(cat);
    w.resize(1366, 768);
    w.show();
    while (!w.primeraVezMostrada())
        QCoreApplication::processEvents();
    // The library environment's lists read once, as on its first opening.
    w.abrirEntorno(Entorno::Libreria);
    QCoreApplication::processEvents();

    PanelLibreria *panel = w.PanelBib;
    PanelGraficos *graficos = panel->PanelGraf;
    auto *tabs = qobject_cast<QTabWidget *>(panel->Stack_Libreria->widget(0));
    const QString etiqueta = tabs->tabText(tabs->indexOf(graficos));

    auto abrir = [&] {
        w.abrirEntorno(Entorno::Libros);
        QCoreApplication::processEvents();
        graficos->invalidar();
        QElapsedTimer t;
        t.start();
        w.abrirEntorno(Entorno::Libreria);
        w.mostrarPaginaLibreria(0);
        QCoreApplication::processEvents();
        w.grab();
        return ms(t);
    };

    std::vector<double> sin, con, pestana;
    int leidasCon = 0;
    for (int r = 0; r < rondas; ++r) {
        // Without: the tab out of the panel.
        tabs->removeTab(tabs->indexOf(graficos));
        graficos->hide();
        tabs->setCurrentIndex(0);
        sin.push_back(abrir());
        tabs->addTab(graficos, etiqueta);

        // With, opening on the figures.
        tabs->setCurrentIndex(0);
        const int antes = graficos->lecturas();
        con.push_back(abrir());
        leidasCon += graficos->lecturas() - antes;

        // With, left on the charts tab: read and drawn before the paint ends.
        tabs->setCurrentWidget(graficos);
        pestana.push_back(abrir());
        tabs->setCurrentIndex(0);
    }

    // One chart into files.
    const SerieGrafico s = SeriesGraficos(cat.conexion()).autores();
    QElapsedTimer t;
    t.start();
    guardarGraficoPng(s, ColoresGrafico(), QSize(800, 560), dir.filePath("a.png"));
    const double png = ms(t);
    t.restart();
    guardarGraficoSvg(s, ColoresGrafico(), QSize(800, 560), dir.filePath("a.svg"));
    const double svg = ms(t);

    const double a = mediana(sin), b = mediana(con), c = mediana(pestana);
    std::printf("rounds: %d\n", rondas);
    std::printf("series_read_alone: %.1f ms\n", mediana(lecturas));
    std::printf("library_panel_without_charts: %.1f ms\n", a);
    std::printf("library_panel_with_charts: %.1f ms (series read while opening: %d)\n", b, leidasCon);
    std::printf("library_panel_on_charts_tab: %.1f ms\n", c);
    std::printf("chart_png: %.1f ms\nchart_svg: %.1f ms\n", png, svg);
    std::printf("ratio library_panel_on_charts_tab: %.2f\n", a > 0 ? c / a : 0);
    std::printf("ratio library_panel_with_charts: %.2f (goal <= 1.5)\n", a > 0 ? b / a : 0);
    return 0;
}
