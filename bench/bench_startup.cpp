// Start-up of the main window on a large catalogue, and moving in the books grid.
//   bench_startup [--titles N] [--keep PATH]
// startup_first_screen runs from opening the catalogue to the books grid's first
// paint; what the window leaves for idle time comes after it.
// Prints one figure a line; "raw" figures are Firebird running the same list
// queries with plain QtSql, fetching the columns the grids show.
#include "bench/Generator.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "kit/Dialogs.h"
#include "shell/ui/PanelLibros.h"
#include "shell/ui/U_Main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace tomeo;

namespace {
double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The lists the main window loads at its first show, as Firebird alone runs them.
double rawLists(const QString &path)
{
    Connection c;
    QString err;
    if (!c.open(path, ConnectionSettings::defaults(), &err))
        return -1;
    const QStringList sqls = {
        "SELECT NUMTIT, F_ALTA, NOMTIT FROM TITULOS ORDER BY NOMTIT",
        "SELECT NUMTEMA, F_ALTA, NOMTEMA, NUMEROTOTTIT FROM TEMAS ORDER BY NOMTEMA",
        "SELECT NUMCOL, F_ALTA, NOMCOL, NUMEROTOTTIT FROM COLECCIONES ORDER BY NOMCOL",
        "SELECT NUMCLA, F_ALTA, NOMCLA, NUMEROTOTTIT FROM CLASIFICACIONES ORDER BY NOMCLA",
        "SELECT NUMGRU, F_ALTA, NOMGRU, NUMEROTOTTIT FROM GRU ORDER BY NOMGRU",
        "SELECT NUMAUTOR, F_ALTA, NOMAUTOR, NUMEROTOTTIT FROM AUTORES ORDER BY NOMAUTOR",
        "SELECT NUMEDITOR, F_ALTA, NOMEDITOR, NUMEROTOTTIT FROM EDITORIALES ORDER BY NOMEDITOR",
        "SELECT NOMTIT FROM TITULOS WHERE ISCONTE = 'Si' ORDER BY NOMTIT",
        "SELECT PROCEDENCIA, NUMLIBROS, N_PORCNUMLIBROS FROM PROCEDLIB ORDER BY NUMLIBROS DESC",
        "SELECT UBICACION, NUMLIBROS, N_PORCNUMLIBROS FROM UBICLIB ORDER BY NUMLIBROS DESC",
        "SELECT NOMIDIOMACAS, NUMTOTVOL, N_PORCTOTVOL FROM IDIOMAS ORDER BY NUMTOTVOL DESC",
        "SELECT NOMPAISCAS, NUMTOTAUT, N_PORCTOTAUT, NUMTOTEDI, N_PORCTOTEDI FROM PAISES ORDER BY NOMPAISCAS",
    };
    QElapsedTimer t;
    t.start();
    c.begin();
    for (const QString &s : sqls) {
        QSqlQuery q(c.db());
        q.setForwardOnly(true);
        q.exec(s);
        while (q.next()) {
        }
    }
    c.commit();
    return ms(t);
}

// What the first screen of the books list needs, as Firebird alone does it:
// attach the catalogue, count the list and read its first page in list order.
double rawFirstScreen(const QString &path, const QString &orderColumn)
{
    QElapsedTimer t;
    t.start();
    {
        Connection c;
        QString err;
        if (!c.open(path, ConnectionSettings::defaults(), &err))
            return -1;
        c.begin();
        {
            QSqlQuery q(c.db());
            q.setForwardOnly(true);
            q.exec("SELECT COUNT(*) FROM TITULOS");
            q.next();
            QSqlQuery p(c.db());
            p.setForwardOnly(true);
            p.exec("SELECT NUMTIT, F_ALTA, NOMTIT FROM TITULOS ORDER BY " + orderColumn + " ROWS 1 TO 256");
            while (p.next()) {
            }
        }
        c.commit();
    }
    return ms(t);
}

// The column the books list is sorted by in the catalogue's settings.
QString ordenLibros(const QString &path)
{
    Connection c;
    QString err;
    if (!c.open(path, ConnectionSettings::defaults(), &err))
        return QStringLiteral("NOMTIT");
    QSqlQuery q(c.db());
    q.exec("SELECT * FROM SETTINGS");
    if (!q.next())
        return QStringLiteral("NOMTIT");
    for (int i = 0; i < q.record().count(); ++i)
        if (q.record().fieldName(i).toUpper() == QLatin1String("ITEMINDEXORDLIB"))
            return QStringList{"NUMTIT", "F_ALTA", "NOMTIT"}.value(q.value(i).toInt(), "NOMTIT");
    return QStringLiteral("NOMTIT");
}

struct PintadoFiltro : QObject
{
    bool pintado = false;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            pintado = true;
        return QObject::eventFilter(o, e);
    }
};

struct StartFigures
{
    double start = 0, move = 0;
    double firstScreen = 0; // main window shown with the books grid's first rows painted
};

StartFigures startOnce(const QString &path, bool measureMoves)
{
    StartFigures f;
    QElapsedTimer t;
    t.start();
    Catalogue cat;
    QString err;
    if (!cat.abrir(path, ConnectionSettings::defaults(), &err)) {
        fprintf(stderr, "%s\n", qPrintable(err));
        return f;
    }
    cat.crearModulos();
    TF_Main w(cat);
    // The first screen is usable once the books grid has painted its rows.
    PintadoFiltro pintado;
    w.PanelLib->DBGrid_Lib->viewport()->installEventFilter(&pintado);
    w.show();
    while (!w.primeraVezMostrada())
        QCoreApplication::processEvents();
    QElapsedTimer espera;
    espera.start();
    while (!pintado.pintado && espera.elapsed() < 5000)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents(); // the paint itself
    f.firstScreen = ms(t);
    f.start = ms(t);
    if (measureMoves) {
        Dataset &q = *cat.DM_TitAnd_PUIP->Q_TITULOS;
        // Moving is measured once the start-up's idle work and the key list are in.
        espera.restart();
        while ((!q.keysComplete() || espera.elapsed() < 3000) && espera.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> any(0, q.recordCount() - 1);
        std::vector<double> moves;
        int row = 0;
        for (int i = 0; i < 400; ++i) {
            // Mostly the next row, as arrow keys do; now and then a jump.
            row = (i % 20 == 0) ? any(rng) : std::min(row + 1, q.recordCount() - 1);
            QElapsedTimer m;
            m.start();
            q.moveTo(row);
            QCoreApplication::processEvents();
            moves.push_back(ms(m));
        }
        f.move = median(moves);
    }
    ui::setTestMode(true); // the closing bookkeeping asks nothing of a benchmark
    w.close();
    return f;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    int titles = 100000;
    QString keep;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--titles")
            titles = args[i + 1].toInt();
        if (args[i] == "--keep")
            keep = args[i + 1];
    }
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
    // The start-up windows would stop the clock: a benchmark goes straight to the main window.
    {
        Connection c;
        QString err;
        c.open(path, ConnectionSettings::defaults(), &err);
        c.begin();
        QSqlQuery q(c.db());
        q.exec("UPDATE SETTINGS SET SHOWINITIALWIN = 'N', SHOWINITIALHELP = 'N', SHOWBACKUPFORM = 2");
        c.commit();
    }
    rawLists(path);   // warm the engine's cache
    startOnce(path, false);
    const QString orden = ordenLibros(path);
    rawFirstScreen(path, orden);
    std::vector<double> starts, raws, moves, firsts, rawFirsts;
    for (int i = 0; i < 5; ++i) {
        // Alternate which goes first so neither always meets a warmer cache.
        if (i % 2 == 0)
            rawFirsts.push_back(rawFirstScreen(path, orden));
        if (i < 3)
            raws.push_back(rawLists(path));
        const StartFigures f = startOnce(path, i == 0);
        starts.push_back(f.start);
        firsts.push_back(f.firstScreen);
        if (i == 0)
            moves.push_back(f.move);
        if (i % 2 == 1)
            rawFirsts.push_back(rawFirstScreen(path, orden));
    }
    const double s = median(starts), r = median(raws);
    const double fs = median(firsts), rfs = median(rawFirsts);
    out << "titles: " << titles << " count\n";
    out << "startup_main_window: " << QString::number(s, 'f', 1) << " ms\n";
    out << "raw_list_queries: " << QString::number(r, 'f', 1) << " ms\n";
    out << "books_row_move_median: " << QString::number(moves.front(), 'f', 3) << " ms\n";
    out << "ratio startup_main_window: " << QString::number(s / r, 'f', 2) << " (goal <= 2)\n";
    out << "ratio books_row_move_median: " << QString::number(moves.front(), 'f', 3) << " (goal <= 5)\n";
    out << "books_list_order: " << orden << "\n";
    out << "startup_first_screen: " << QString::number(fs, 'f', 1) << " ms\n";
    out << "raw_first_screen: " << QString::number(rfs, 'f', 1) << " ms\n";
    out << "ratio startup_first_screen: " << QString::number(fs / rfs, 'f', 2) << " (goal <= 3)\n";
    return 0;
}
