// The quick filter box above the books grid on a large catalogue: the index
// read in the background, then 50 words (from the catalogue's titles and
// authors) typed into the box of the main window one keystroke at a time, each
// timed from the key press to the grid painted with the narrowed list (its first
// page read, the book panel refreshed, the queued events done); Esc empties the
// box after each word.
//
//   bench_filtro [--titles N] [--from PATH]
//
// --from copies an existing catalogue into a temporary folder (the file given is
// never written); without it a catalogue of N titles is generated. Figures go
// to stdout, one "name: value unit" per line; with BENCH_FILTRO_DETALLE set,
// every keystroke's text, rows found and time go to stderr.
#include "bench/Generator.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/ListasEntorno.h"
#include "kit/CampoFiltro.h"
#include "kit/Dialogs.h"
#include "search/FiltroRapido.h"
#include "shell/ui/PanelLibros.h"
#include "shell/ui/U_Main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTableView>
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

// The longest word of a text, of four letters or more.
QString palabraDe(const QString &texto)
{
    static const QRegularExpression letras(QStringLiteral("\\p{L}{4,}"));
    QString mejor;
    for (auto it = letras.globalMatch(texto); it.hasNext();) {
        const QString w = it.next().captured();
        if (w.size() > mejor.size())
            mejor = w;
    }
    return mejor;
}

// 25 words from titles and 25 from authors, spread over the catalogue.
QStringList palabras(Connection &c)
{
    QStringList r;
    ReadScope rs(c);
    for (const char *sql : {"SELECT NOMTIT FROM TITULOS WHERE MOD(NUMTIT, 997) = 1 ORDER BY NUMTIT",
                            "SELECT NOMAUTOR FROM AUTORES WHERE MOD(NUMAUTOR, 97) = 1 ORDER BY NUMAUTOR"}) {
        QSqlQuery q = ejecutarSql(c, QString::fromLatin1(sql));
        int n = 0;
        while (n < 25 && q.next()) {
            const QString w = palabraDe(q.value(0).toString());
            if (w.isEmpty() || r.contains(w))
                continue;
            r << w;
            ++n;
        }
    }
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int titles = 100000;
    QString from;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--titles")
            titles = args[i + 1].toInt();
        if (args[i] == "--from")
            from = args[i + 1];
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
    Connection &c = cat.conexion();
    const QStringList escribir = palabras(c);

    // The index alone, read as the program reads it at start.
    double construccion = 0;
    int filas = 0;
    {
        IndiceFiltro indice(c, TipoElemento::Libros);
        QElapsedTimer t;
        t.start();
        indice.construir();
        indice.esperar();
        construccion = ms(t);
        filas = indice.filas();
    }

    TF_Main w(cat);
    w.resize(1200, 800);
    w.show();
    while (!w.primeraVezMostrada())
        QCoreApplication::processEvents();
    Dataset &libros = *cat.DM_TitAnd_PUIP->Q_TITULOS;
    libros.completeKeys();
    w.PanelLib->filtroRapido()->indice().esperar();
    QCoreApplication::processEvents();

    CampoFiltro *caja = w.PanelLib->Filtro_Lib;
    QTableView *grid = w.PanelLib->DBGrid_Lib;
    caja->setFocus();
    auto tecla = [&](int key, const QString &texto) {
        QElapsedTimer t;
        t.start();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, texto);
        QCoreApplication::sendEvent(caja, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, texto);
        QCoreApplication::sendEvent(caja, &release);
        QCoreApplication::processEvents();
        grid->grab(); // the visible rows painted: the page they are on read
        return ms(t);
    };
    std::vector<double> pulsaciones, vaciados;
    std::vector<double> hallados;
    for (const QString &palabra : escribir) {
        for (const QChar ch : palabra) {
            pulsaciones.push_back(tecla(0, QString(ch)));
            if (qEnvironmentVariableIsSet("BENCH_FILTRO_DETALLE"))
                std::fprintf(stderr, "%s -> %d rows: %.1f ms\n", qPrintable(caja->text()), libros.recordCount(), pulsaciones.back());
        }
        hallados.push_back(libros.recordCount());
        vaciados.push_back(tecla(Qt::Key_Escape, QString()));
        if (libros.recordCount() != libros.unfilteredCount()) {
            std::fprintf(stderr, "Esc left the list narrowed\n");
            return 1;
        }
    }

    // The books list rebuilt (as after an editing window) with the box empty and with
    // a word in it: the view reads the whole key list at once to narrow it.
    auto reconstruir = [&] {
        QElapsedTimer t;
        t.start();
        w.listas()->reconstruirLibrosTrasEdicion();
        QCoreApplication::processEvents();
        grid->grab();
        return ms(t);
    };
    std::vector<double> sinFiltro, conFiltro;
    for (int i = 0; i < 3; ++i) {
        sinFiltro.push_back(reconstruir());
        caja->setText(escribir.value(i));
        conFiltro.push_back(reconstruir());
        caja->clear();
    }

    // The index alone: each prefix looked for in every row (no narrowing by the last search).
    std::vector<double> barridos;
    for (const QString &palabra : escribir)
        for (int n = 1; n <= palabra.size(); ++n) {
            QElapsedTimer t;
            t.start();
            w.PanelLib->filtroRapido()->indice().buscar(palabrasFiltro(palabra.left(n)));
            barridos.push_back(ms(t));
        }

    std::printf("titles: %d count\n", filas);
    std::printf("filter_words: %lld count\n", static_cast<long long>(escribir.size()));
    std::printf("filter_keystrokes: %lld count\n", static_cast<long long>(pulsaciones.size()));
    std::printf("filter_rows_found_median: %.0f count\n", mediana(hallados));
    std::printf("filter_index_build: %.0f ms\n", construccion);
    std::printf("filter_keystroke_median: %.1f ms\n", mediana(pulsaciones));
    std::printf("filter_keystroke_max: %.1f ms\n",
                pulsaciones.empty() ? 0 : *std::max_element(pulsaciones.begin(), pulsaciones.end()));
    std::printf("filter_clear_median: %.1f ms\n", mediana(vaciados));
    std::printf("list_rebuild_plain_median: %.0f ms\n", mediana(sinFiltro));
    std::printf("list_rebuild_filtered_median: %.0f ms\n", mediana(conFiltro));
    std::printf("filter_scan_median: %.1f ms\n", mediana(barridos));
    std::printf("filter_scan_max: %.1f ms\n", barridos.empty() ? 0 : *std::max_element(barridos.begin(), barridos.end()));
    return 0;
}
