// Changing a book (editorial, language and author) and deleting a volume of 10
// titles on a large catalogue, each with its recomputations, beside the general
// update of the same run.
//
//   bench_borrar [--titles N] [--from PATH]
//
// --from copies an existing catalogue into a temporary folder (the file given is
// never written); without it a catalogue of N titles is generated. Each round
// changes one book back and forth (timed), saves a fresh volume (not timed) and
// deletes it (timed). Figures go to stdout,
// one "name: value unit" per line.
#include "bench/Generator.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/DataModules.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/U_DMTitAndPUIP.h"
#include "statistics/Estadisticas.h"
#include "titles/AltaTitulo.h"
#include "titles/BorrarTitulo.h"
#include "titles/ModificarTitulo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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
    QString autor;
    int filas = 0, libro = 0;
    QStringList autores, editoriales, idiomas;
    {
        ReadScope rs(c);
        auto dos = [&](const QString &sql, QStringList &l) {
            QSqlQuery q = ejecutarSql(c, sql);
            while (q.next())
                l << q.value(0).toString();
        };
        dos(QStringLiteral("SELECT FIRST 2 NOMAUTOR FROM AUTORES ORDER BY NUMAUTOR DESC"), autores);
        dos(QStringLiteral("SELECT FIRST 2 NOMEDITOR FROM EDITORIALES ORDER BY NUMEDITOR"), editoriales);
        dos(QStringLiteral("SELECT FIRST 2 NOMIDIOMACAS FROM IDIOMAS ORDER BY NOMIDIOMACAS"), idiomas);
        QSqlQuery b = ejecutarSql(c, QStringLiteral("SELECT FIRST 1 NUMTIT FROM TITULOS WHERE ISCONTE = 'No' AND "
                                                    "ISTITSEC = 'No' AND NUMAUTORES = 1 ORDER BY NUMTIT DESC"));
        if (b.next())
            libro = b.value(0).toInt();
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT FIRST 1 NOMAUTOR FROM AUTORES ORDER BY NUMAUTOR"));
        if (q.next())
            autor = q.value(0).toString();
        QSqlQuery n = ejecutarSql(c, QStringLiteral("SELECT COUNT(*) FROM TITULOS"));
        if (n.next())
            filas = n.value(0).toInt();
    }
    if (autor.isEmpty() || autores.size() < 2 || editoriales.size() < 2 || idiomas.size() < 2 || libro == 0) {
        fprintf(stderr, "the catalogue lacks two authors, editorials or languages, or a book of one author\n");
        return 1;
    }
    ActualizacionGeneral(cat); // warm the engine's cache
    std::vector<double> gen, op, cierre, mod, modCierre;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        ActualizacionGeneral(cat);
        gen.push_back(ms(t));

        // The book goes to the other editorial, language and author each round.
        CambiosTitulo m = cambiosIniciales(leerTituloAModificar(cat, libro));
        m.editorial = editoriales.at(i % 2);
        m.idiomaCas = idiomas.at(i % 2);
        m.cambiarAutores = true;
        m.autores = {autores.at(i % 2)};
        if (m.editorial == leerTituloAModificar(cat, libro).editorial) {
            m.editorial = editoriales.at((i + 1) % 2);
            m.idiomaCas = idiomas.at((i + 1) % 2);
            m.autores = {autores.at((i + 1) % 2)};
        }
        t.restart();
        modificarTitulo(cat, libro, m);
        mod.push_back(ms(t));
        RecalcularPorcentajesLibreria(cat);
        if (Dataset *libros = cat.DM_TitAnd_PUIP->Q_TITULOS; libros && libros->isActive())
            libros->refresh();
        modCierre.push_back(ms(t));

        DatosLibro v;
        v.titulo = QStringLiteral("Volumen de prueba %1").arg(i);
        v.autores = {autor};
        v.precio = 10;
        QList<TituloContenido> contenidos;
        for (int k = 0; k < 10; ++k)
            contenidos.append({QStringLiteral("Contenido %1").arg(k), {}});
        const int num = grabarVolumen(cat, v, contenidos);

        t.restart();
        borrarTitulo(cat, num);
        op.push_back(ms(t));
        // What closing the window adds: the library's percentages and the books list reread.
        RecalcularPorcentajesLibreria(cat);
        if (Dataset *libros = cat.DM_TitAnd_PUIP->Q_TITULOS; libros && libros->isActive())
            libros->refresh();
        cierre.push_back(ms(t));
    }
    const double g = median(gen), o = median(op), d = median(cierre), mo = median(mod), mc = median(modCierre);
    out << "titles: " << filas << "\n";
    out << "general_update: " << QString::number(g, 'f', 1) << " ms\n";
    out << "modify_title: " << QString::number(mo, 'f', 1) << " ms\n";
    out << "modify_and_close: " << QString::number(mc, 'f', 1) << " ms\n";
    out << "delete_container_10: " << QString::number(o, 'f', 1) << " ms\n";
    out << "delete_and_close: " << QString::number(d, 'f', 1) << " ms\n";
    out << "ratio modify_and_close: " << QString::number(g > 0 ? mc / g : 0, 'f', 2) << " (goal <= 3)\n";
    out << "ratio delete_and_close: " << QString::number(g > 0 ? d / g : 0, 'f', 2) << " (goal <= 3)\n";
    return 0;
}
