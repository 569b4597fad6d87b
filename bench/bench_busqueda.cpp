// The advanced search of books on a large catalogue: each criterion run through
// the program as the main window runs it (the books list opened with the search,
// the grid's columns read for its first screen) beside the engine's own time for
// the same predicate selecting only the grid's columns, every row fetched. Letting
// go of the general list shown before (its rows held in memory) is timed apart.
//
//   bench_busqueda [--titles N] [--from PATH]
//
// --from copies an existing catalogue into a temporary folder (the file given is
// never written); without it a catalogue of N titles is generated. Figures go to
// stdout, one "name: value unit" per line.
#include "bench/Generator.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/DatasetModel.h"
#include "catalogue_db/ListasEntorno.h"
#include "search/BusquedaAvanzada.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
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

// The lines as the engine's own query: the grid's columns, "?" for each named
// parameter (outside quotes), in the list's order.
QString consultaDirecta(const ConsultaBusqueda &c, QVariantList *valores)
{
    QString sql = (c.lineas.mid(1) << lineaOrdenLibros(0)).join(QLatin1Char('\n'));
    sql.prepend(QStringLiteral("SELECT NUMTIT, F_ALTA, NOMTIT FROM TITULOS\n"));
    QHash<QString, QVariant> params;
    for (auto it = c.params.cbegin(); it != c.params.cend(); ++it)
        params.insert(it.key().toUpper(), it.value());
    QString out;
    bool comillas = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar ch = sql.at(i);
        if (ch == QLatin1Char('\''))
            comillas = !comillas;
        if (!comillas && ch == QLatin1Char(':') && i + 1 < sql.size() && sql.at(i + 1).isLetter()) {
            qsizetype j = i + 1;
            while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_')))
                ++j;
            valores->append(params.value(sql.mid(i + 1, j - i - 1).toUpper()));
            out += QLatin1Char('?');
            i = j - 1;
            continue;
        }
        out += ch;
    }
    return out;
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
    if (!cat.abrir(path, ConnectionSettings::defaults(), &err)) {
        fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }
    cat.crearModulos();
    Connection &c = cat.conexion();

    // Values to look for, taken from a title in the middle of the catalogue.
    QString palabra, autor, tema, procedencia, calificacion;
    int ano = 0, filas = 0;
    QDate desde;
    {
        ReadScope rs(c);
        QSqlQuery n = ejecutarSql(c, QStringLiteral("SELECT COUNT(*), MIN(F_ALTA) FROM TITULOS"));
        if (n.next()) {
            filas = n.value(0).toInt();
            desde = n.value(1).toDateTime().date();
        }
        QSqlQuery t = ejecutarSql(c, QStringLiteral("SELECT FIRST 1 NOMTIT, NOMAUTOR1, PROCEDENCIA, ANOEDI FROM TITULOS "
                                                    "WHERE ISTITSEC = 'No' AND NUMTIT >= ? ORDER BY NUMTIT"),
                                  {filas / 2});
        if (t.next()) {
            const QStringList palabras = t.value(0).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &p : palabras)
                if (p.size() >= 5) {
                    palabra = p;
                    break;
                }
            autor = t.value(1).toString();
            procedencia = t.value(2).toString();
            ano = t.value(3).toInt();
        }
        QSqlQuery s = ejecutarSql(c, QStringLiteral("SELECT FIRST 1 TEMA FROM TITULOS WHERE HASTEM = 'Si' AND NUMTIT >= ? ORDER BY NUMTIT"),
                                  {filas / 2});
        if (s.next())
            tema = s.value(0).toString();
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT FIRST 1 NOMCALIFCAS FROM TITULOS WHERE NOMCALIFCAS <> '' "
                                                    "AND ISCONTE = 'No' AND NUMTIT >= ? ORDER BY NUMTIT"),
                                  {filas / 2});
        if (q.next())
            calificacion = q.value(0).toString();
    }
    if (palabra.isEmpty() || autor.isEmpty() || tema.isEmpty() || procedencia.isEmpty() || !desde.isValid()) {
        fprintf(stderr, "the catalogue lacks a title with words, an author, a subject or an origin\n");
        return 1;
    }

    struct Caso
    {
        const char *nombre;
        EstadoBusqueda e;
    };
    std::vector<Caso> casos;
    auto caso = [&casos](const char *nombre, int criterio, auto &&rellenar) {
        EstadoBusqueda e;
        e.criterio = criterio;
        rellenar(e);
        casos.push_back({nombre, e});
    };
    caso("words", 0, [&](EstadoBusqueda &e) { e.texto = palabra; });
    caso("date", 1, [&](EstadoBusqueda &e) {
        e.incluir1 = 1;
        e.fecha1 = desde;
        e.fecha2 = desde.addDays(365);
    });
    caso("price", 2, [](EstadoBusqueda &e) {
        e.precio1 = 10;
        e.precio2 = 30;
    });
    caso("qualification", 3, [&](EstadoBusqueda &e) { e.texto = calificacion; });
    caso("author_editorial", 4, [&](EstadoBusqueda &e) {
        e.incluir1 = 1;
        e.autor = autor;
    });
    caso("subject_collection_classification", 5, [&](EstadoBusqueda &e) {
        e.incluir1 = 1;
        e.tema = tema;
    });
    caso("origin", 6, [&](EstadoBusqueda &e) { e.texto = procedencia; });
    caso("year_of_edition", 7, [&](EstadoBusqueda &e) { e.ano = ano; });

    // The books list as the main window has it: long lists open from their
    // count and first page, the grid reading its three columns.
    ListasEntorno listas(cat);
    listas.iniciarOrdenLibros(0);
    Dataset &libros = *cat.DM_TitAnd_PUIP->Q_TITULOS;
    DatasetModel modelo(&libros);
    modelo.setColumns({{"NUMTIT", QString(), {}, Qt::AlignRight}, {"F_ALTA", QString(), {}, Qt::AlignLeft},
                       {"NOMTIT", QString(), {}, Qt::AlignLeft}});
    listas.cargarInicio();
    const int pantalla = 40; // rows a first screen of the grid shows

    out << "titles: " << filas << "\n";
    for (Caso &k : casos) {
        const ConsultaBusqueda q = construirBusqueda(k.e, QDate::currentDate());
        if (!q.valida()) {
            fprintf(stderr, "%s: the search was refused\n", k.nombre);
            return 1;
        }
        QVariantList valores;
        const QString directa = consultaDirecta(q, &valores);
        std::vector<double> programa, motor, soltar;
        int encontrados = 0, leidos = 0;
        for (int i = 0; i < 6; ++i) {
            // The general list on screen is let go first (timed apart): what is
            // timed is the search, from its lines to the grid's first screen.
            QElapsedTimer t;
            t.start();
            libros.close();
            soltar.push_back(ms(t));
            t.restart();
            listas.setBusquedaLibros(q.lineas, q.params);
            for (int r = 0; r < std::min(pantalla, libros.recordCount()); ++r)
                modelo.data(modelo.index(r, 2));
            const double p = ms(t);
            encontrados = libros.recordCount();
            // Back to the general list, whose keys arrive before the next search
            // (the user reads the list meanwhile).
            listas.restaurarListaLibros();
            libros.completeKeys();

            t.restart();
            {
                ReadScope rs(c);
                QSqlQuery s(c.db());
                s.setForwardOnly(true);
                s.prepare(directa);
                for (const QVariant &v : std::as_const(valores))
                    s.addBindValue(v);
                if (!s.exec()) {
                    fprintf(stderr, "%s: %s\n", k.nombre, qPrintable(directa));
                    return 1;
                }
                leidos = 0;
                while (s.next())
                    ++leidos;
            }
            const double m = ms(t);
            if (i > 0) { // the first round warms the engine's cache
                programa.push_back(p);
                motor.push_back(m);
            }
        }
        if (encontrados != leidos) {
            fprintf(stderr, "%s: the list holds %d rows, the engine's query %d\n", k.nombre, encontrados, leidos);
            return 1;
        }
        const double p = median(programa), m = median(motor);
        out << "rows_" << k.nombre << ": " << encontrados << "\n";
        out << "advsearch_" << k.nombre << ": " << QString::number(p, 'f', 1) << " ms\n";
        out << "firebird_" << k.nombre << ": " << QString::number(m, 'f', 1) << " ms\n";
        out << "release_general_list_" << k.nombre << ": " << QString::number(median(soltar), 'f', 1) << " ms\n";
        out << "ratio advsearch_" << k.nombre << ": " << QString::number(m > 0 ? p / m : 0, 'f', 2) << " (goal <= 1.5)\n";
    }
    return 0;
}
