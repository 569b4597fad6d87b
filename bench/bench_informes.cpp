// The general list of books printed to PDF over a large catalogue and over
// 10,000 of its titles with the same definition, and the first page of the
// preview beside the engine's own time for the list query (executed and every
// row fetched; the time of its first 65 rows, about a page, is shown too).
//
//   bench_informes [--titles N] [--from PATH]
//
// --from copies an existing catalogue into a temporary folder (the file given is
// never written); without it a catalogue of N titles is generated. The 10,000
// titles are the first 10,000 by number (a list of the same kind, by a bound
// parameter). Each PDF is made in a child process of its own that has only
// opened the catalogue; its memory is the growth of the peak resident set
// (VmHWM, reset through /proc/self/clear_refs) over the resident set (VmRSS)
// just before the render, and its time the render's. The same PDF made again
// in that process gives the marginal growth, once fonts and the engine's
// caches are in place (pdf_rss_again_*). Figures go to stdout, one
// "name: value unit" per line.
#include "bench/Generator.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/ListSql.h"
#include "reports/FuentesInforme.h"
#include "reports/ListadosLibros.h"
#include "reports/ui/U_VistaPrevia.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tomeo;

namespace {

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A line of /proc/self/status, in kB.
qint64 estado(const char *campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(campo))
            return l.mid(qstrlen(campo)).trimmed().split(' ').first().toLongLong();
    return -1;
}

void reiniciarPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The general list in order 0, or its first `filas` titles by number.
ImpresionLibros lista(Connection &c, qint64 filas)
{
    ImpresionLibros d = impresionListaGeneral(c, 0);
    if (filas > 0) {
        ReadScope rs(c);
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NUMTIT FROM TITULOS ORDER BY NUMTIT ROWS %1 TO %1").arg(filas));
        const int hasta = q.next() ? q.value(0).toInt() : 0;
        d.lineas = {QStringLiteral("Select * From TITULOS Where NUMTIT <= :nHasta"), lineaOrdenLibros(0)};
        d.parametros = {{QStringLiteral("nHasta"), hasta}};
        d.filas = FuenteConsulta(c, d.lineas, d.parametros).contar();
        d.paginas = paginasEstimadas(d.filas);
    }
    return d;
}

// Child: one PDF of `filas` titles (0: all), twice; prints "rows ms kB kB-again pages".
int hijo(const QString &catalogo, qint64 filas, const QString &pdf)
{
    Connection c;
    QString error;
    if (!c.open(catalogo, ConnectionSettings::defaults(), &error)) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const ImpresionLibros d = lista(c, filas);
    const DefinicionInforme def = TF_ReportLibros(c).QRepTit(d);
    int paginas = 0;
    double tiempo = 0;
    qint64 crece[2] = {0, 0};
    for (int vez = 0; vez < 2; ++vez) {
        reiniciarPico();
        const qint64 antes = estado("VmRSS:");
        QElapsedTimer t;
        t.start();
        paginas = guardarInformePdf(def, pdf, &error, true);
        if (vez == 0)
            tiempo = ms(t);
        crece[vez] = estado("VmHWM:") - antes;
        if (paginas < 0) {
            fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    printf("%lld %.1f %lld %lld %d\n", static_cast<long long>(d.filas), tiempo, static_cast<long long>(crece[0]),
           static_cast<long long>(crece[1]), paginas);
    return 0;
}

struct Medida
{
    qint64 filas = 0;
    double ms = 0, mb = 0, mbOtraVez = 0;
    int paginas = 0;
    bool ok = false;
};

Medida medir(const QString &programa, const QString &catalogo, qint64 filas, const QString &pdf)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(programa, {QStringLiteral("--child"), catalogo, QString::number(filas), pdf});
    p.waitForFinished(-1);
    const QStringList v = QString::fromUtf8(p.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    Medida m;
    if (p.exitCode() != 0 || v.size() != 5)
        return m;
    m.filas = v[0].toLongLong();
    m.ms = v[1].toDouble();
    m.mb = v[2].toDouble() / 1024.0;
    m.mbOtraVez = v[3].toDouble() / 1024.0;
    m.paginas = v[4].toInt();
    m.ok = true;
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--child"))
        return hijo(args[2], args[3].toLongLong(), args[4]);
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
    QTextStream out(stdout);
    QString err;
    if (!from.isEmpty()) {
        if (!QFile::copy(from, path)) {
            fprintf(stderr, "cannot copy %s\n", qPrintable(from));
            return 1;
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    } else if (!bench::generateCatalogue(path, titles, &err)) {
        fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }

    const Medida m100 = medir(app.applicationFilePath(), path, 0, dir.filePath("todo.pdf"));
    const Medida m10 = medir(app.applicationFilePath(), path, 10000, dir.filePath("diez.pdf"));
    if (!m100.ok || !m10.ok) {
        fprintf(stderr, "a listing failed\n");
        return 1;
    }

    // The preview's first page beside the engine reading the whole list.
    Connection c;
    if (!c.open(path, ConnectionSettings::defaults(), &err)) {
        fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }
    const ImpresionLibros d = lista(c, 0);
    std::vector<double> fb, fbPagina, vista;
    for (int i = 0; i < 4; ++i) {
        QElapsedTimer t;
        t.start();
        {
            // As many rows as a page takes, for comparison.
            ReadScope rs(c);
            QSqlQuery q = ejecutarSql(c, sqlLibros(FiltroLibros::General, 0).join(QLatin1Char(' ')));
            for (int n = 0; n < 65 && q.next(); ++n) {
            }
        }
        const double fp = ms(t);
        t.restart();
        {
            ReadScope rs(c);
            QSqlQuery q = ejecutarSql(c, sqlLibros(FiltroLibros::General, 0).join(QLatin1Char(' ')));
            qint64 n = 0;
            while (q.next())
                ++n;
            if (n != d.filas)
                fprintf(stderr, "the list query gave %lld rows\n", static_cast<long long>(n));
        }
        const double f = ms(t);
        t.restart();
        TF_VistaPrevia v(TF_ReportLibros(c).QRepTit(d));
        v.show(); // page 1 is laid out and drawn on show
        const double p = ms(t);
        if (v.Image_Hoja->pixmap().isNull())
            fprintf(stderr, "the preview showed no page\n");
        v.close();
        if (i > 0) { // the first round warms the engine's cache and the fonts
            fb.push_back(f);
            fbPagina.push_back(fp);
            vista.push_back(p);
        }
    }
    const double f = median(fb), fp = median(fbPagina), p = median(vista);

    out << "titles: " << m100.filas << "\n";
    out << "pdf_pages_100k: " << m100.paginas << "\n";
    out << "pdf_time_100k: " << QString::number(m100.ms, 'f', 1) << " ms\n";
    out << "pdf_titles_10k: " << m10.filas << "\n";
    out << "pdf_pages_10k: " << m10.paginas << "\n";
    out << "pdf_time_10k: " << QString::number(m10.ms, 'f', 1) << " ms\n";
    out << "pdf_rss_100k: " << QString::number(m100.mb, 'f', 1) << " MB\n";
    out << "pdf_rss_10k: " << QString::number(m10.mb, 'f', 1) << " MB\n";
    out << "pdf_rss_again_100k: " << QString::number(m100.mbOtraVez, 'f', 2) << " MB\n";
    out << "pdf_rss_again_10k: " << QString::number(m10.mbOtraVez, 'f', 2) << " MB\n";
    out << "list_query_firebird: " << QString::number(f, 'f', 1) << " ms\n";
    out << "list_query_firebird_first_65_rows: " << QString::number(fp, 'f', 1) << " ms\n";
    out << "preview_first_page: " << QString::number(p, 'f', 1) << " ms\n";
    out << "ratio pdf_rss_100k_over_10k: " << QString::number(m10.mb > 0 ? m100.mb / m10.mb : 0, 'f', 2) << " (goal <= 1.3)\n";
    out << "ratio pdf_time_100k_over_10k: " << QString::number(m10.ms > 0 ? m100.ms / m10.ms : 0, 'f', 2) << " (goal <= 11)\n";
    out << "ratio preview_first_page: " << QString::number(f > 0 ? p / f : 0, 'f', 2) << " (goal <= 2)\n";
    out << "ratio preview_first_page_over_first_65_rows: " << QString::number(fp > 0 ? p / fp : 0, 'f', 2) << "\n";
    return 0;
}
