// Opening the books list of a large catalogue: the dataset layer against the
// engine's own time for the same rows, and the memory the list holds.
//
//   bench_catalogue [--titles N] [--keep PATH]
//
// Figures go to stdout, one "name: value unit" per line; progress to stderr.

#include "bench/Generator.h"

#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/DatasetModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <vector>

using namespace tomeo;

namespace {

constexpr int kRepeats = 3;
constexpr int kScreenRows = 40;

struct Order
{
    const char *column; // as the list's order line names it
    const char *tag;    // as the figures name it
};
const Order kOrders[] = {{"NUMTIT", "numtit"}, {"F_ALTA", "f_alta"}, {"NOMTIT", "nomtit"}};

double msSince(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Resident memory of this process, in MB.
double rssMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void figure(const char *name, double value, const char *unit, int decimals = 1)
{
    std::printf("%s: %.*f %s\n", name, decimals, value, unit);
    std::fflush(stdout);
}

void openBooksList(Dataset &q, const char *orderColumn)
{
    q.clearSql();
    q.addSql(QStringLiteral("Select * From TITULOS"));
    q.addSql(QStringLiteral("Order By ") + QLatin1String(orderColumn));
    q.open();
}

struct DatasetTimes
{
    double totalMs = 0;  // open, first screen and locate
    double locateMs = 0; // the locate and the read of the located title
};

// What the books environment does when its list is rebuilt and then placed on
// a title: open the list, paint the first screen of the grid, go to the title.
DatasetTimes datasetRun(Connection &c, const Order &order, int target)
{
    DatasetTimes r;
    qint64 sink = 0;
    QElapsedTimer t;
    t.start();
    Dataset q(c, QStringLiteral("Q_TITULOS"));
    openBooksList(q, order.column);
    const int rows = std::min(kScreenRows, q.recordCount());
    for (int row = 0; row < rows; ++row) {
        sink += q.valueAt(row, QStringLiteral("NUMTIT")).toInt();
        sink += q.valueAt(row, QStringLiteral("F_ALTA")).toDateTime().date().day();
        sink += q.valueAt(row, QStringLiteral("NOMTIT")).toString().size();
    }
    const double beforeLocate = msSince(t);
    if (!q.locate(QStringLiteral("NUMTIT"), target))
        throw DatabaseError(QStringLiteral("title %1 not found in the books list").arg(target));
    const QString name = q.fieldByName(QStringLiteral("NOMTIT")).asString();
    r.totalMs = msSince(t);
    r.locateMs = r.totalMs - beforeLocate;
    if (name.isEmpty() || sink == 0)
        throw DatabaseError(QStringLiteral("the books list gave empty values"));
    return r;
}

// The engine's time for the rows the books grid shows, in the same order,
// every row fetched through a plain forward-only query.
double rawRun(Connection &c, const Order &order, int expectedRows)
{
    QElapsedTimer t;
    t.start();
    c.begin();
    int rows = 0;
    qint64 sink = 0;
    {
        QSqlQuery q(c.db());
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT NUMTIT, F_ALTA, NOMTIT FROM TITULOS ORDER BY ") +
                    QLatin1String(order.column)))
            throw DatabaseError(q.lastError().text());
        while (q.next()) {
            sink += q.value(0).toInt();
            sink += q.value(1).toDateTime().date().day();
            sink += q.value(2).toString().size();
            ++rows;
        }
    }
    c.commit();
    const double ms = msSince(t);
    if (rows != expectedRows || sink == 0)
        throw DatabaseError(QStringLiteral("raw list read %1 rows, expected %2").arg(rows).arg(expectedRows));
    return ms;
}

// The whole books list by title read page by page as its grid does: a model
// showing number, date and title, every row's cells asked for in turn.
double scrollRun(Connection &c, int expectedRows)
{
    QElapsedTimer t;
    t.start();
    Dataset q(c, QStringLiteral("Q_TITULOS"));
    DatasetModel m(&q);
    m.setColumns({{QStringLiteral("NUMTIT"), QString(), {}, {}},
                  {QStringLiteral("F_ALTA"), QString(), {}, {}},
                  {QStringLiteral("NOMTIT"), QString(), {}, {}}});
    openBooksList(q, "NOMTIT");
    qint64 sink = 0;
    const int rows = m.rowCount();
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < 3; ++col)
            sink += m.data(m.index(row, col)).toString().size();
    const double ms = msSince(t);
    if (rows != expectedRows || sink == 0)
        throw DatabaseError(QStringLiteral("the books list gave %1 rows, expected %2").arg(rows).arg(expectedRows));
    return ms;
}

int scalar(Connection &c, const QString &sql)
{
    ReadScope rs(c);
    QSqlQuery q(c.db());
    if (!q.exec(sql) || !q.next())
        throw DatabaseError(q.lastError().text());
    return q.value(0).toInt();
}

int usage()
{
    std::fprintf(stderr, "usage: bench_catalogue [--titles N] [--keep PATH]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int titles = 100000;
    QString keep;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--titles") && i + 1 < args.size()) {
            bool ok = false;
            titles = args.at(++i).toInt(&ok);
            if (!ok || titles < 1)
                return usage();
        } else if (args.at(i) == QLatin1String("--keep") && i + 1 < args.size()) {
            keep = args.at(++i);
        } else {
            return usage();
        }
    }

    // Without --keep the catalogue lives in a temporary folder removed at the end.
    std::unique_ptr<QTemporaryDir> tmp;
    QString path;
    if (!keep.isEmpty()) {
        path = QFileInfo(keep).absoluteFilePath();
    } else {
        tmp = std::make_unique<QTemporaryDir>();
        if (!tmp->isValid()) {
            std::fprintf(stderr, "cannot create a temporary folder\n");
            return 1;
        }
        path = tmp->filePath(QStringLiteral("TOMEO.GDB"));
    }

    double generateSeconds = 0;
    if (QFileInfo::exists(path)) {
        std::fprintf(stderr, "reusing %s\n", qPrintable(path));
    } else {
        QElapsedTimer t;
        t.start();
        QString error;
        if (!bench::generateCatalogue(path, titles, &error)) {
            std::fprintf(stderr, "generating the catalogue failed: %s\n", qPrintable(error));
            return 1;
        }
        generateSeconds = t.elapsed() / 1000.0;
    }

    try {
        Connection c;
        QString error;
        if (!c.open(path, ConnectionSettings::defaults(), &error)) {
            std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(path), qPrintable(error));
            return 1;
        }
        const int rows = scalar(c, QStringLiteral("SELECT COUNT(*) FROM TITULOS"));
        if (rows < 8) {
            std::fprintf(stderr, "%s holds too few titles to measure\n", qPrintable(path));
            return 1;
        }
        const int target = scalar(c, QStringLiteral("SELECT MAX(NUMTIT) FROM TITULOS")) - 7;

        figure("generate", generateSeconds, "s");
        figure("titles", rows, "count", 0);
        figure("file_size", QFileInfo(path).size() / (1024.0 * 1024.0), "MB");

        // One unmeasured pass fills the engine's page cache and the column list.
        std::fprintf(stderr, "warming up\n");
        for (const Order &o : kOrders) {
            datasetRun(c, o, target);
            rawRun(c, o, rows);
        }

        std::vector<double> open[3], raw[3], locate;
        for (int rep = 0; rep < kRepeats; ++rep) {
            std::fprintf(stderr, "round %d of %d\n", rep + 1, kRepeats);
            for (int i = 0; i < 3; ++i) {
                // Alternate which of the two goes first so neither always meets a warmer cache.
                if (rep % 2 == 1)
                    raw[i].push_back(rawRun(c, kOrders[i], rows));
                const DatasetTimes d = datasetRun(c, kOrders[i], target);
                open[i].push_back(d.totalMs);
                locate.push_back(d.locateMs);
                if (rep % 2 == 0)
                    raw[i].push_back(rawRun(c, kOrders[i], rows));
            }
        }
        for (int i = 0; i < 3; ++i)
            figure(qPrintable(QStringLiteral("open_order_%1").arg(QLatin1String(kOrders[i].tag))), median(open[i]), "ms");
        figure("locate_numtit", median(locate), "ms");
        for (int i = 0; i < 3; ++i)
            figure(qPrintable(QStringLiteral("raw_order_%1").arg(QLatin1String(kOrders[i].tag))), median(raw[i]), "ms");
        for (int i = 0; i < 3; ++i) {
            const double ratio = median(open[i]) / std::max(median(raw[i]), 1e-6);
            std::printf("ratio open_order_%s: %.2f (goal <= 1.5)\n", kOrders[i].tag, ratio);
        }
        std::fflush(stdout);

        // The whole list read as the grid reads it, against the engine reading the
        // shown columns in the same order; then the memory such a list holds.
        std::vector<double> scroll, rawScroll;
        for (int rep = 0; rep < kRepeats; ++rep) {
            std::fprintf(stderr, "scroll %d of %d\n", rep + 1, kRepeats);
            if (rep % 2 == 1)
                rawScroll.push_back(rawRun(c, kOrders[2], rows));
            scroll.push_back(scrollRun(c, rows));
            if (rep % 2 == 0)
                rawScroll.push_back(rawRun(c, kOrders[2], rows));
        }
        figure("scroll_books_list", median(scroll), "ms");
        figure("raw_scroll_books_list", median(rawScroll), "ms");
        std::printf("ratio scroll_books_list: %.2f (goal <= 2)\n", median(scroll) / std::max(median(rawScroll), 1e-6));
        std::fflush(stdout);

        // Memory: the books list by title, as its grid shows it, scrolled from the first row to the last.
        malloc_trim(0);
        const double before = rssMb();
        double after = 0;
        {
            Dataset q(c, QStringLiteral("Q_TITULOS"));
            DatasetModel m(&q);
            m.setColumns({{QStringLiteral("NUMTIT"), QString(), {}, {}},
                          {QStringLiteral("F_ALTA"), QString(), {}, {}},
                          {QStringLiteral("NOMTIT"), QString(), {}, {}}});
            openBooksList(q, "NOMTIT");
            qint64 sink = 0;
            for (int row = 0; row < q.recordCount(); ++row)
                sink += m.data(m.index(row, 2)).toString().size();
            q.last();
            sink += q.fieldByName(QStringLiteral("NOTAS")).asString().size(); // the current row whole
            after = rssMb();
            if (sink == 0)
                throw DatabaseError(QStringLiteral("the books list gave empty titles"));
        }
        figure("rss_books_list", after - before, "MB");
        figure("rss_books_list_total", after, "MB");
        std::printf("ratio rss_books_list_total: %.1f (goal <= 200)\n", after);
        std::fflush(stdout);
    } catch (const DatabaseError &e) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
