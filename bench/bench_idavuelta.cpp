// The program's own CSV export of a generated catalogue imported into a new
// one: every title goes in, every language of the generator among them, and
// the new catalogue audits clean. Once with the export in Castilian, once in
// English (the language column follows the interface language).
//   bench_idavuelta [--titles N]   (default 10000)
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"
#include "exchange/FormatoCsv.h"
#include "exchange/Importacion.h"
#include "languages/Idioma.h"
#include "statistics/Auditoria.h"
#include "Generator.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

using namespace tomeo;

namespace {

double segundos(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e9; }

// Runs the query and returns the first column of its first row as an int, or -1 when no row comes
// back; used only with COUNT queries, so -1 marks a query that returned nothing.
int contar(Connection &c, const QString &sql)
{
    QSqlQuery q = ejecutarSql(c, sql);
    return q.next() ? q.value(0).toInt() : -1;
}

// With crear set, a new catalogue file is made at path with the default user and password before
// it is opened; any failure prints the path and the error to stderr. crearModulos runs only after
// a successful open.
bool abrir(Catalogue &cat, const QString &path, bool crear)
{
    const ConnectionSettings cs = ConnectionSettings::defaults();
    QString err;
    if ((crear && !createCatalogueFile(path, cs.user, cs.password, &err)) || !cat.abrir(path, cs, &err)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(err));
        return false;
    }
    cat.crearModulos();
    return true;
}

// The generator favours a few languages: one book in every fortieth of the
// catalogue takes each of them in turn, so that all forty are exported.
void todosLosIdiomas(Connection &c)
{
    // Seven name columns per language, read in the same order as the first seven placeholders of
    // the UPDATE below.
    QList<QVariantList> idiomas;
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMIDIOMACAS, NOMIDIOMACAT, NOMIDIOMAING, NOMIDIOMAFRA, NOMIDIOMAALE, "
                                                "NOMIDIOMAITA, NOMIDIOMAPOR FROM IDIOMAS"));
    while (q.next()) {
        QVariantList f;
        for (int i = 0; i < 7; ++i)
            f << q.value(i);
        idiomas << f;
    }
    QList<int> libros;
    // Only titles whose ISTITSEC is not 'Si' take a language, in ascending NUMTIT order.
    q = ejecutarSql(c, QStringLiteral("SELECT NUMTIT FROM TITULOS WHERE ISTITSEC <> 'Si' ORDER BY NUMTIT"));
    while (q.next())
        libros << q.value(0).toInt();
    // With no languages, or fewer such titles than languages, the catalogue stays as generated;
    // this also keeps the step below at one or more.
    if (idiomas.isEmpty() || libros.size() < idiomas.size())
        return;
    // Every UPDATE runs inside a single enOperacion call.
    enOperacion(c, [&] {
        for (int i = 0; i < idiomas.size(); ++i) {
            QVariantList v = idiomas[i];
            // The step is an integer division, so the last index stays in range: 10,000 titles and
            // 40 languages give a step of 250 and indices 0, 250, …, 9,750. The title's NUMTIT
            // fills the eighth placeholder.
            v << libros[i * (libros.size() / idiomas.size())];
            ejecutarSql(c, QStringLiteral("UPDATE TITULOS SET NOMIDIOMACAS = ?, NOMIDIOMACAT = ?, NOMIDIOMAING = ?, NOMIDIOMAFRA = ?, "
                                          "NOMIDIOMAALE = ?, NOMIDIOMAITA = ?, NOMIDIOMAPOR = ? WHERE NUMTIT = ?"),
                        v);
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int titulos = 10000;
    const QStringList args = app.arguments();
    if (const qsizetype i = args.indexOf(QStringLiteral("--titles")); i >= 0 && i + 1 < args.size())
        titulos = args.at(i + 1).toInt();
    QTemporaryDir dir;
    const QString origen = dir.filePath(QStringLiteral("generado.gdb"));
    QString error;
    if (!bench::generateCatalogue(origen, titulos, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    Catalogue cat;
    if (!abrir(cat, origen, false))
        return 1;
    todosLosIdiomas(cat.conexion());
    // Counts distinct non-empty Castilian names; the same query runs on the source and on each
    // import, so the two figures compare directly.
    const QString conIdiomaSql = QStringLiteral("SELECT COUNT(DISTINCT NOMIDIOMACAS) FROM TITULOS WHERE NOMIDIOMACAS <> ''");
    const int total = contar(cat.conexion(), QStringLiteral("SELECT COUNT(*) FROM TITULOS"));
    const int idiomas = contar(cat.conexion(), conIdiomaSql);
    std::printf("generated: %d titles, %d languages among them\n", total, idiomas);
    bool bien = true;
    // Two rounds, Castilian then English; the interface language is set before the export, so it
    // takes effect on that round's CSV.
    for (const int idioma : {int(IdiomaCas), int(IdiomaIng)}) {
        setIdiomaActual(idioma);
        QElapsedTimer t;
        t.start();
        // The export stays in memory; it is never written to disk.
        QBuffer csv;
        csv.open(QIODevice::WriteOnly);
        exportarCatalogo(cat, csv, QStringLiteral("csv"));
        const double exportado = segundos(t);
        Catalogue nuevo;
        // The language number is part of the file name, so the two rounds make two separate
        // catalogues.
        const QString destino = dir.filePath(QStringLiteral("importado-%1.gdb").arg(idioma));
        if (!abrir(nuevo, destino, true))
            return 1;
        t.restart();
        // A second buffer reads the first one's bytes, starting from the beginning.
        QBuffer entrada(&csv.buffer());
        entrada.open(QIODevice::ReadOnly);
        ImportadorCsv lector;
        const VistaPrevia v = prepararImportacion(nuevo, lector.leer(entrada));
        const double preparado = segundos(t);
        t.restart();
        try {
            importar(nuevo, v, true);
        } catch (const std::exception &e) {
            std::printf("%s export: import failed: %s\n", idioma == IdiomaIng ? "English" : "Castilian", e.what());
            bien = false;
            // A failed import marks the run as failed and skips the counts and audit for that
            // round.
            continue;
        }
        const double importado = segundos(t);
        const int titulosNuevos = contar(nuevo.conexion(), QStringLiteral("SELECT COUNT(*) FROM TITULOS"));
        const int idiomasNuevos = contar(nuevo.conexion(), conIdiomaSql);
        const int incumplimientos = int(auditarCatalogo(nuevo.conexion()).size());
        std::printf("%s export: %.2f s; preview %.2f s (%d rejected, %d new languages); import %.2f s: "
                    "%d of %d titles, %d languages, audit %s\n",
                    idioma == IdiomaIng ? "English" : "Castilian", exportado, preparado, int(v.rechazadas.size()),
                    int(v.idiomasNuevos.size()), importado, titulosNuevos, total, idiomasNuevos,
                    incumplimientos == 0 ? "clean" : "NOT CLEAN");
        // A round passes only with the same number of titles, the same number of distinct
        // languages, an audit with no findings and no rejected rows in the preview.
        bien = bien && titulosNuevos == total && idiomasNuevos == idiomas && incumplimientos == 0 && v.rechazadas.isEmpty();
    }
    // The interface language is put back to Castilian after the English round.
    setIdiomaActual(IdiomaCas);
    std::printf("%s\n", bien ? "round trip: every title, every language, audit clean" : "round trip: FAILED");
    return bien ? 0 : 1;
}
