// The search by first letters and the ISBN search on a large catalogue, beside
// Firebird running the same look-up alone.
//
//   bench_textsearch [--titles N] [--from PATH]
//
// --from copies an existing catalogue into a temporary folder (the file given is
// never written); without it a catalogue of N titles is generated. Opening the
// copy gives it the indexes it lacks (timed apart, once).
//
// first_letters: typing the first three letters of a title, one keystroke at a
// time, each moving the books list (in name order) through the program's
// look-up and the list's positioning, and reading the name the window shows;
// the median of several titles spread over the list. firebird_first_letters:
// the same three statements (same predicate and order, the grid's columns) run
// with plain QtSql. The ISBN search likewise. The list is measured with all its
// keys read, as it is once the window is in use; first_letters_partial_list is
// one keystroke landing past the first keys of a list still reading them.
// Figures go to stdout, one "name: value unit" per line.
#include "bench/Generator.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/ListasEntorno.h"
#include "search/BusquedaTexto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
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

// Waits, taking the events in, until the list has all its keys.
void esperarClaves(Dataset &q)
{
    QElapsedTimer espera;
    espera.start();
    while (!q.keysComplete() && espera.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Firebird alone: one statement per keystroke, in a transaction of its own as
// the program's reads are, fetching the row.
double firebird(Connection &c, const QString &sql, const QVariantList &values)
{
    QElapsedTimer t;
    t.start();
    {
        ReadScope rs(c);
        QSqlQuery q(c.db());
        q.setForwardOnly(true);
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (!q.exec() || !q.next())
            fprintf(stderr, "firebird: no row for %s\n", qPrintable(values.value(0).toString()));
    }
    return ms(t);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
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
    Catalogue cat;
    QElapsedTimer abrir;
    abrir.start();
    if (!cat.abrir(path, ConnectionSettings::defaults(), &err)) {
        fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }
    const double apertura = ms(abrir);
    cat.crearModulos();
    Connection &c = cat.conexion();

    // Titles spread over the list: their first three letters typed in small
    // letters, and their ISBNs.
    int filas = 0;
    QStringList prefijos, isbns;
    {
        ReadScope rs(c);
        QSqlQuery n = ejecutarSql(c, QStringLiteral("SELECT COUNT(*) FROM TITULOS"));
        if (n.next())
            filas = n.value(0).toInt();
        for (int parte = 1; parte <= 9; ++parte) {
            // The first title from there that begins with a letter, as names typed in the program do.
            const int desde = qMax(1, filas * parte / 10);
            QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMTIT, ISBN FROM TITULOS ORDER BY NOMTIT ROWS %1 TO %2")
                                             .arg(desde)
                                             .arg(desde + 50));
            while (q.next()) {
                const QString nombre = q.value(0).toString();
                if (nombre.isEmpty() || !nombre.at(0).isLetter())
                    continue;
                prefijos << nombre.left(3).toLower();
                if (!q.value(1).toString().isEmpty())
                    isbns << q.value(1).toString();
                break;
            }
        }
    }
    if (prefijos.isEmpty() || isbns.isEmpty()) {
        fprintf(stderr, "the catalogue has no titles, or none with an ISBN\n");
        return 1;
    }

    ListasEntorno listas(cat);
    listas.iniciarOrdenLibros(2); // by title, as the search puts it
    Dataset &libros = *cat.DM_TitAnd_PUIP->Q_TITULOS;

    // A list still reading its keys: a keystroke that lands past them.
    listas.cargarInicio();
    const bool parcial = !libros.keysComplete();
    QElapsedTimer t;
    t.start();
    situarPorPrimerasLetras(libros, TipoElemento::Libros, prefijos.last());
    const double enParcial = ms(t);

    // Then as the list is while the window is in use: every key read.
    listas.reconstruirLibrosTrasEdicion();
    esperarClaves(libros);
    const QString sqlLetras = QStringLiteral("SELECT FIRST 1 NUMTIT, F_ALTA, NOMTIT FROM TITULOS WHERE UPPER(NOMTIT) "
                                             "STARTING WITH UPPER(CAST(? AS VARCHAR(60))) AND NOMTIT >= CAST(? AS VARCHAR(60)) "
                                             "ORDER BY NOMTIT");
    const QString sqlIsbn = QStringLiteral("SELECT FIRST 1 NUMTIT, F_ALTA, NOMTIT FROM TITULOS WHERE ISBN = ? AND "
                                           "CHAR_LENGTH(ISBN) = ? ORDER BY NOMTIT");
    // Warm the engine's cache and the list's key index.
    auto motorLetras = [&](const QString &tecleado) {
        const QString clave = clavePrimerasLetras(tecleado);
        return firebird(c, sqlLetras, {clave, cotaPrimerasLetras(clave)});
    };
    for (const QString &p : prefijos) {
        situarPorPrimerasLetras(libros, TipoElemento::Libros, p);
        motorLetras(p);
    }

    std::vector<double> programa, motor, pulsaciones, isbnPrograma, isbnMotor;
    int fallos = 0;
    auto pasadaPrograma = [&] {
        for (const QString &p : prefijos) {
            double total = 0;
            for (int n = 1; n <= 3; ++n) {
                const QString tecleado = p.left(n);
                t.restart();
                const bool ok = situarPorPrimerasLetras(libros, TipoElemento::Libros, tecleado);
                const QString mostrado = libros.fieldByName("NOMTIT").asString(); // what the window shows
                const double d = ms(t);
                if (!ok || !mostrado.startsWith(clavePrimerasLetras(tecleado), Qt::CaseInsensitive)) {
                    ++fallos;
                    fprintf(stderr, "typed \"%s\": landed on \"%s\"\n", qPrintable(tecleado), qPrintable(mostrado));
                }
                pulsaciones.push_back(d);
                total += d;
            }
            programa.push_back(total);
        }
        for (const QString &i : isbns) {
            t.restart();
            if (!situarPorIsbn(libros, i)) {
                ++fallos;
                fprintf(stderr, "ISBN %s not found\n", qPrintable(i));
            }
            isbnPrograma.push_back(ms(t));
        }
    };
    auto pasadaMotor = [&] {
        for (const QString &p : prefijos) {
            double total = 0;
            for (int n = 1; n <= 3; ++n)
                total += motorLetras(p.left(n));
            motor.push_back(total);
        }
        for (const QString &i : isbns)
            isbnMotor.push_back(firebird(c, sqlIsbn, {i, int(i.size())}));
    };
    // Each first in turn, so neither finds the other's pages in the cache more often.
    for (int ronda = 0; ronda < 6; ++ronda) {
        if (ronda % 2 == 0) {
            pasadaPrograma();
            pasadaMotor();
        } else {
            pasadaMotor();
            pasadaPrograma();
        }
    }
    const double p = median(programa), m = median(motor), ip = median(isbnPrograma), im = median(isbnMotor);
    out << "titles: " << filas << "\n";
    out << "open_with_index_upgrade: " << QString::number(apertura, 'f', 1) << " ms\n";
    out << "first_letters_partial_list: " << QString::number(enParcial, 'f', 1) << " ms"
        << (parcial ? "" : " (the list was not partial)") << "\n";
    out << "first_letters: " << QString::number(p, 'f', 2) << " ms\n";
    out << "firebird_first_letters: " << QString::number(m, 'f', 2) << " ms\n";
    out << "ratio first_letters: " << QString::number(m > 0 ? p / m : 0, 'f', 2) << " (goal <= 1.5)\n";
    out << "first_letters_keystroke_median: " << QString::number(median(pulsaciones), 'f', 2) << " ms (goal < 30)\n";
    out << "isbn_search: " << QString::number(ip, 'f', 2) << " ms\n";
    out << "firebird_isbn_search: " << QString::number(im, 'f', 2) << " ms\n";
    out << "ratio isbn_search: " << QString::number(im > 0 ? ip / im : 0, 'f', 2) << " (goal <= 1.5)\n";
    out << "wrong_landings: " << fallos << "\n";
    return fallos == 0 ? 0 : 1;
}
