// Renaming a much-used author and a much-used editorial on a large catalogue,
// beside the engine's own time for the UPDATE statements that rewrite the
// title rows naming them.
//
//   bench_renombrar [--titles N] [--from PATH] [--named M]
//
// --from copies an existing catalogue into a temporary folder (the file given is
// never written); without it a catalogue of N titles is generated. Before the
// timing, M titles (5,000 by default) are made to name one author, in every one
// of the fifteen author huecos in turn, and one editorial. Each round renames
// the element with the program's operation (timed), and runs the bare UPDATE
// statements of the same rename in a transaction of their own (timed with
// their commit). Figures go to stdout, one "name: value unit" per line.
#include "bench/Generator.h"
#include "authors/ModifAutEdi.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/DataModules.h"
#include "catalogue_db/TiposElemento.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace tomeo;

namespace {
double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Elemento
{
    TipoElemento tipo;
    const char *tabla, *numero, *nombre;
    QStringList columnas; // of TITULOS
};

// Makes `named` titles name the element: authors in slot 1, 2, … 15 in turn.
void nombrarEn(Connection &c, const Elemento &e, const QString &nombre, int named)
{
    c.begin();
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT FIRST %1 NUMTIT FROM TITULOS ORDER BY NUMTIT").arg(named));
    QList<int> nums;
    while (q.next())
        nums << q.value(0).toInt();
    for (int i = 0; i < nums.size(); ++i)
        ejecutarSql(c, QStringLiteral("UPDATE TITULOS SET %1 = ? WHERE NUMTIT = ?").arg(e.columnas.at(i % e.columnas.size())),
                    {nombre, nums.at(i)});
    c.commit();
}

// The engine's own time for the rows: one UPDATE a column, committed.
double actualizacionesDesnudas(Connection &c, const Elemento &e, const QString &de, const QString &a)
{
    QElapsedTimer t;
    t.start();
    c.begin();
    for (const QString &col : e.columnas)
        ejecutarSql(c, QStringLiteral("UPDATE TITULOS SET %1 = ? WHERE %1 = ?").arg(col), {a, de});
    c.commit();
    return ms(t);
}

double renombrar(Catalogue &cat, const Elemento &e, int numero, const QString &nuevo)
{
    CambiosAutEdi cambios = cambiosAutEdi(leerAutEdi(cat, e.tipo, numero));
    cambios.nombre = nuevo;
    QElapsedTimer t;
    t.start();
    const ResultadoModifAutEdi r = modificarAutEdi(cat, e.tipo, numero, cambios);
    const double d = ms(t);
    if (!r.renombrado()) {
        fprintf(stderr, "the rename to %s was not saved\n", qPrintable(nuevo));
        exit(1);
    }
    return d;
}

// Each round renames there and back with bare statements, then with the
// operation: both leave the same old row versions for the engine to collect.
// Returns the program's and the engine's medians.
std::pair<double, double> medir(Catalogue &cat, const Elemento &e, int numero, const QString &nombre)
{
    std::vector<double> op, desnudo;
    const QString otro = nombre + QStringLiteral(" (renombrado)");
    for (int i = 0; i < 4; ++i) {
        desnudo.push_back(actualizacionesDesnudas(cat.conexion(), e, nombre, otro));
        desnudo.push_back(actualizacionesDesnudas(cat.conexion(), e, otro, nombre));
        op.push_back(renombrar(cat, e, numero, otro));
        op.push_back(renombrar(cat, e, numero, nombre));
    }
    return {median(op), median(desnudo)};
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int titles = 100000, named = 5000;
    QString from;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--titles")
            titles = args[i + 1].toInt();
        if (args[i] == "--from")
            from = args[i + 1];
        if (args[i] == "--named")
            named = args[i + 1].toInt();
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

    QStringList huecos;
    for (int i = 1; i <= 15; ++i)
        huecos << QStringLiteral("NOMAUTOR%1").arg(i);
    const Elemento autor{TipoElemento::Autores, "AUTORES", "NUMAUTOR", "NOMAUTOR", huecos};
    const Elemento editorial{TipoElemento::Editoriales, "EDITORIALES", "NUMEDITOR", "NOMEDITOR", {QStringLiteral("EDITORIAL")}};

    int filas = 0;
    {
        ReadScope rs(c);
        QSqlQuery n = ejecutarSql(c, QStringLiteral("SELECT COUNT(*) FROM TITULOS"));
        if (n.next())
            filas = n.value(0).toInt();
    }
    for (const Elemento *e : {&autor, &editorial}) {
        int numero = 0;
        QString nombre;
        {
            ReadScope rs(c);
            QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT FIRST 1 %1, %2 FROM %3 ORDER BY %1")
                                             .arg(QLatin1String(e->numero), QLatin1String(e->nombre), QLatin1String(e->tabla)));
            if (q.next()) {
                numero = q.value(0).toInt();
                nombre = q.value(1).toString();
            }
        }
        if (numero == 0) {
            fprintf(stderr, "the catalogue has no %s\n", e->tabla);
            return 1;
        }
        nombrarEn(c, *e, nombre, named);
        const auto [op, desnudo] = medir(cat, *e, numero, nombre);
        const char *clave = e->tipo == TipoElemento::Autores ? "rename_author" : "rename_editorial";
        out << clave << ": " << QString::number(op, 'f', 1) << " ms\n";
        out << clave << "_bare_updates: " << QString::number(desnudo, 'f', 1) << " ms\n";
        out << "ratio " << clave << ": " << QString::number(desnudo > 0 ? op / desnudo : 0, 'f', 2) << " (goal <= 2)\n";
    }
    out << "titles: " << filas << "\n";
    out << "titles_named: " << named << "\n";
    return 0;
}
