// Importing a generated CSV into an empty catalogue through the import
// operation, beside what the engine itself takes to insert the same rows with
// prepared statements in one transaction followed by the general update; and
// exporting that catalogue to CSV beside the raw select of the same columns;
// and the import window on the main window beside the command line's import
// of the same 10,000-row file (each into an empty catalogue, same run; the
// command line's measured before and after the window's).
//   BENCH_IMPORT_DETALLE=1 prints the window's preview, import and list times.
//   bench_import [--rows N]   (default 100000)
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/ListasEntorno.h"
#include "exchange/FormatoCsv.h"
#include "exchange/Formatos.h"
#include "exchange/Importacion.h"
#include "exchange/ui/U_Importar.h"
#include "kit/Dialogs.h"
#include "shell/ui/PanelLibros.h"
#include "shell/ui/U_Main.h"
#include "exchange/Isbn.h"
#include "statistics/Estadisticas.h"

#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QTableView>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

using namespace tomeo;

namespace {

double segundos(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e9; }

// One generated book; calificacion is -1 for an unread book.
struct Fila
{
    QString titulo, autor, editorial, idioma, isbn, tema;
    int ano, paginas;
    bool leido;
    int calificacion;
};

// Deterministic rows. For n = 100,000: authors cycle through 5,000 names (i % (n/20)), publishers
// 200, themes 40, languages 4, years 1950 to 2019, pages 100 to 599, and every third row is read,
// with a rating of i % 8 (0 to 7). qMax keeps the author modulus at 1 when n is below 20.
QList<Fila> generar(int n)
{
    static const char *const idiomas[] = {"Español", "Inglés", "Francés", "Alemán"};
    QList<Fila> r;
    r.reserve(n);
    for (int i = 0; i < n; ++i) {
        Fila f;
        f.titulo = QStringLiteral("Libro número %1").arg(i + 1);
        f.autor = QStringLiteral("Autor %1").arg(i % qMax(1, n / 20));
        f.editorial = QStringLiteral("Editorial %1").arg(i % 200);
        f.idioma = QString::fromUtf8(idiomas[i % 4]);
        // Pads 100000000 + i to nine digits with '0'; the ISBN-10 check digit computed from those
        // nine is then appended.
        const QString nueve = QStringLiteral("%1").arg(100000000 + i, 9, 10, QLatin1Char('0'));
        f.isbn = nueve + isbn::digitoControl10(nueve);
        f.tema = QStringLiteral("Tema %1").arg(i % 40);
        f.ano = 1950 + i % 70;
        f.paginas = 100 + i % 500;
        f.leido = i % 3 == 0;
        f.calificacion = f.leido ? i % 8 : -1;
        r.append(f);
    }
    return r;
}

// Each row becomes a LibroImportado with a single author and an entry date of 2020-01-01 (the date
// insertarDirecto writes too), and escribirCsv writes the rows into a memory buffer whose bytes
// are returned.
QByteArray csv(const QList<Fila> &filas)
{
    QList<LibroImportado> libros;
    for (const Fila &f : filas) {
        LibroImportado l;
        l.titulo = f.titulo;
        l.autores = {f.autor};
        l.editorial = f.editorial;
        l.idioma = f.idioma;
        l.isbn = f.isbn;
        l.tema = f.tema;
        l.anoEdicion = f.ano;
        l.numPaginas = f.paginas;
        l.leido = f.leido;
        l.calificacion = f.calificacion;
        l.fechaAlta = QDate(2020, 1, 1);
        libros.append(l);
    }
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    escribirCsv(b, libros);
    return b.data();
}

// Always creates a fresh catalogue file at path before opening it; any failure prints the error to
// stderr and returns false.
bool abrir(Catalogue &cat, const QString &path)
{
    const ConnectionSettings cs = ConnectionSettings::defaults();
    QString err;
    if (!createCatalogueFile(path, cs.user, cs.password, &err) || !cat.abrir(path, cs, &err)) {
        fprintf(stderr, "%s\n", qPrintable(err));
        return false;
    }
    cat.crearModulos();
    return true;
}

// Binds the values by position in list order; a failed exec throws DatabaseError with the driver's
// text.
void ejecutar(QSqlQuery &q, const QVariantList &v)
{
    for (int i = 0; i < v.size(); ++i)
        q.bindValue(i, v[i]);
    if (!q.exec())
        throw DatabaseError(q.lastError().text());
}

// A forward-only prepared query on the catalogue's connection; a failed prepare throws
// DatabaseError.
QSqlQuery preparar(Connection &c, const QString &sql)
{
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DatabaseError(q.lastError().text());
    return q;
}

// The engine's own time: the same rows, prepared statements, one transaction.
void insertarDirecto(Catalogue &cat, const QList<Fila> &filas)
{
    // Every insert runs within this Operation until the commit below; ActualizacionGeneral runs
    // after the commit and is part of the timed work.
    Connection &c = cat.conexion();
    Operation op(c);
    QHash<QString, int> autores, editoriales, temas;
    QSet<QString> idiomas;
    QSqlQuery qa = preparar(c, QStringLiteral("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR) VALUES (?, 0, 0, ?)"));
    QSqlQuery qe = preparar(c, QStringLiteral("INSERT INTO EDITORIALES (NUMEDITOR, NUMEROTOTTIT, NOMEDITOR) VALUES (?, 0, ?)"));
    QSqlQuery qm = preparar(c, QStringLiteral("INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA) VALUES (?, 0, ?)"));
    QSqlQuery qi = preparar(c, QStringLiteral("INSERT INTO IDIOMAS (NOMIDIOMACAS, NOMIDIOMACAT, NOMIDIOMAING, NOMIDIOMAFRA, "
                                              "NOMIDIOMAALE, NOMIDIOMAITA, NOMIDIOMAPOR, NUMTOTVOL, N_PORCTOTVOL) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)"));
    // 24 fixed columns plus three per language for seven languages: 45 in all, matching the 24 +
    // 21 values built for each row below.
    QStringList cols{"NUMVOL", "NUMTIT", "NOMTIT", "NOMCONTE", "ISCONTE", "ISTITSEC", "GRUPO", "TEMA", "COLECCION",
                     "CLASIFICACION", "HASTEM", "HASCOL", "HASCLA", "HASGRU", "NUMAUTORES", "NOMAUTOR1", "EDITORIAL",
                     "NOMIDIOMACAS", "NOMIDIOMAING", "ISBN", "ANOEDI", "NUMPAGINAS", "F_ALTA", "ITEMINDEXCALIF"};
    for (const char *s : {"CAS", "CAT", "ING", "FRA", "ALE", "ITA", "POR"})
        cols << QStringLiteral("HASPARRAF%1").arg(QLatin1String(s)) << QStringLiteral("LEIDO%1").arg(QLatin1String(s))
             << QStringLiteral("HASNOTAS%1").arg(QLatin1String(s));
    const QStringList marcas(cols.size(), QStringLiteral("?"));
    QSqlQuery qt = preparar(c, QStringLiteral("INSERT INTO TITULOS (%1) VALUES (%2)").arg(cols.join(','), marcas.join(',')));
    int num = 0;
    for (const Fila &f : filas) {
        if (!autores.contains(f.autor)) {
            // Ids follow first-seen order: the key is inserted first, so the hash size is already
            // the new id. For the first author the size is 1, so NUMAUTOR is 1.
            autores.insert(f.autor, int(autores.size()) + 1);
            ejecutar(qa, {int(autores.size()), f.autor});
        }
        if (!editoriales.contains(f.editorial)) {
            editoriales.insert(f.editorial, int(editoriales.size()) + 1);
            ejecutar(qe, {int(editoriales.size()), f.editorial});
        }
        if (!temas.contains(f.tema)) {
            temas.insert(f.tema, int(temas.size()) + 1);
            ejecutar(qm, {int(temas.size()), f.tema});
        }
        if (!idiomas.contains(f.idioma)) {
            idiomas.insert(f.idioma);
            // Each language name fills all seven language columns.
            ejecutar(qi, QVariantList(7, f.idioma));
        }
        ++num;
        // NUMVOL and NUMTIT both take the running number; the total columns of the other tables
        // were inserted as 0.
        QVariantList v{num, num, f.titulo, QString(), "No", "No", QString(), f.tema, QString(), QString(), "Si", "No", "No",
                       "No", 1, f.autor, f.editorial, f.idioma, f.idioma, f.isbn, f.ano, f.paginas,
                       QDateTime(QDate(2020, 1, 1), QTime(0, 0)), f.leido ? f.calificacion : 8};
        // Per language, HASPARRAF and HASNOTAS are "No", and LEIDO is "Si" for a read book.
        for (int s = 0; s < 7; ++s)
            v << "No" << (f.leido ? "Si" : "No") << "No";
        ejecutar(qt, v);
    }
    op.commit();
    ActualizacionGeneral(cat);
}

// What `tomeo-cli import` does with a file: read, preview, import.
double importarComoCli(const QString &archivo, const QString &catalogo)
{
    // The timer starts after the catalogue is created, so only reading, preview and import are
    // timed.
    Catalogue cat;
    if (!abrir(cat, catalogo))
        throw std::runtime_error("cannot create the catalogue");
    QElapsedTimer t;
    t.start();
    const VistaPrevia v = prepararImportacion(cat, leerArchivoImportacion(archivo, QString()));
    // Detail figures go to stderr, so stdout keeps one figure per line.
    if (qEnvironmentVariableIsSet("BENCH_IMPORT_DETALLE"))
        fprintf(stderr, "command line preview: %.2f s\n", segundos(t));
    importar(cat, v);
    return segundos(t);
}

// What the main window's "Importar…" does: the window reads and previews the
// file, imports it, and the books list is rebuilt and painted.
double importarComoVentana(const QString &archivo, const QString &catalogo)
{
    // The window is shown and events are processed until its first showing, plus one more pass,
    // before timing starts, so its own startup is not counted.
    Catalogue cat;
    if (!abrir(cat, catalogo))
        throw std::runtime_error("cannot create the catalogue");
    TF_Main w(cat);
    w.resize(1200, 800);
    w.show();
    while (!w.primeraVezMostrada())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QElapsedTimer t;
    t.start();
    const bool detalle = qEnvironmentVariableIsSet("BENCH_IMPORT_DETALLE");
    {
        TF_Importar imp(cat, &w);
        imp.show();
        imp.Edit_Archivo->setText(archivo);
        imp.leer();
        QCoreApplication::processEvents();
        if (detalle)
            fprintf(stderr, "window preview: %.2f s\n", segundos(t));
        imp.importarArchivo();
        // An import that leaves importado() false stops the run with an exception.
        if (!imp.importado())
            throw std::runtime_error("the window imported nothing");
        if (detalle)
            fprintf(stderr, "window import: %.2f s\n", segundos(t));
    }
    w.listas()->reconstruirLibrosTrasEdicion();
    QCoreApplication::processEvents();
    // Grabbing the books grid forces it to paint, so the painting is inside the measured time.
    w.PanelLib->DBGrid_Lib->grab();
    if (detalle)
        fprintf(stderr, "list rebuilt: %.2f s\n", segundos(t));
    return segundos(t);
}

} // namespace

int main(int argc, char **argv)
{
    // Without a display platform set, Qt runs offscreen, so the window benchmark needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setTestMode(true); // no notices waiting for a click
    const QStringList args = app.arguments();
    int n = 100000;
    // A flag counts only if a value follows it; a value that is not a number gives 0 rows.
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--rows"))
            n = args[i + 1].toInt();
    // 100,000 rows give the label "100k"; a count that is not a multiple of 1,000, such as 12,345,
    // is used as it stands.
    const QString etiqueta = n % 1000 == 0 ? QStringLiteral("%1k").arg(n / 1000) : QString::number(n);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QList<Fila> filas = generar(n);
    const QString archivo = dir.filePath(QStringLiteral("libros.csv"));
    {
        QFile f(archivo);
        f.open(QIODevice::WriteOnly);
        f.write(csv(filas));
    }
    out << "rows: " << n << " rows" << Qt::endl;

    try {
        Catalogue directo;
        if (!abrir(directo, dir.filePath(QStringLiteral("directo.gdb"))))
            return 1;
        QElapsedTimer t;
        t.start();
        insertarDirecto(directo, filas);
        const double base = segundos(t);
        out << "firebird_insert_" << etiqueta << ": " << QString::number(base, 'f', 2) << " s" << Qt::endl;

        Catalogue cat;
        if (!abrir(cat, dir.filePath(QStringLiteral("importado.gdb"))))
            return 1;
        t.restart();
        QFile f(archivo);
        f.open(QIODevice::ReadOnly);
        ImportadorCsv imp;
        const VistaPrevia v = prepararImportacion(cat, imp.leer(f));
        const double vista = segundos(t);
        // Statements are counted only across importar; qMax keeps the division from being by zero
        // when no book is imported.
        const qint64 sentenciasAntes = cat.conexion().queryCount();
        const ResultadoImportacion r = importar(cat, v);
        // The timer was not restarted after the preview, so the import figure includes reading and
        // preview as well.
        const double importacion = segundos(t);
        out << "import_statements_per_book: "
            << QString::number(double(cat.conexion().queryCount() - sentenciasAntes) / qMax(1, r.libros), 'f', 1)
            << " statements" << Qt::endl;
        out << "preview_" << etiqueta << ": " << QString::number(vista, 'f', 2) << " s" << Qt::endl;
        out << "import_" << etiqueta << ": " << QString::number(importacion, 'f', 2) << " s (" << r.libros << " books)" << Qt::endl;
        out << "ratio import_" << etiqueta << ": " << QString::number(importacion / base, 'f', 2) << " (goal <= 3)" << Qt::endl;

        // Export beside the raw select of the same columns.
        t.restart();
        {
            Connection &c = cat.conexion();
            // All 40 columns are converted to text and their lengths summed, so every value is
            // actually fetched; the total is otherwise not used.
            ReadScope rs(c);
            QSqlQuery q = ejecutarSql(
                c, QStringLiteral("SELECT NUMTIT, NUMVOL, NOMTIT, NOMCONTE, ISCONTE, ISTITSEC, EDITORIAL, NOMIDIOMACAS, ANOEDI, "
                                  "NUMEDI, NUMPAGINAS, ISBN, PRECIO, F_ALTA, LEIDOCAS, ITEMINDEXCALIF, F_EMPEZADO, "
                                  "F_TERMINADO, TEMA, COLECCION, CLASIFICACION, GRUPO, PROCEDENCIA, UBICACION, NOTAS, "
                                  "NOMAUTOR1, NOMAUTOR2, NOMAUTOR3, NOMAUTOR4, NOMAUTOR5, NOMAUTOR6, NOMAUTOR7, NOMAUTOR8, "
                                  "NOMAUTOR9, NOMAUTOR10, NOMAUTOR11, NOMAUTOR12, NOMAUTOR13, NOMAUTOR14, NOMAUTOR15 "
                                  "FROM TITULOS ORDER BY NUMTIT"));
            qint64 total = 0;
            while (q.next())
                for (int i = 0; i < 40; ++i)
                    total += q.value(i).toString().size();
            Q_UNUSED(total);
        }
        const double select = segundos(t);
        t.restart();
        QFile salida(dir.filePath(QStringLiteral("salida.csv")));
        salida.open(QIODevice::WriteOnly);
        exportarCatalogo(cat, salida, QStringLiteral("csv"));
        salida.close();
        const double exportacion = segundos(t);
        out << "select_" << etiqueta << ": " << QString::number(select, 'f', 2) << " s" << Qt::endl;
        out << "export_" << etiqueta << ": " << QString::number(exportacion, 'f', 2) << " s" << Qt::endl;
        out << "ratio export_" << etiqueta << ": " << QString::number(exportacion / select, 'f', 2) << " (goal <= 1.5)" << Qt::endl;

        // The window's import beside the command line's, the same 10,000-row file.
        const QString diezMil = dir.filePath(QStringLiteral("libros10k.csv"));
        {
            QFile f10(diezMil);
            f10.open(QIODevice::WriteOnly);
            // This file always has 10,000 rows, whatever --rows says.
            f10.write(csv(generar(10000)));
        }
        // The command line's before and after the window's, the mean taken:
        // a busy machine then weighs on both sides alike.
        const double cli1 = importarComoCli(diezMil, dir.filePath(QStringLiteral("cli10k.gdb")));
        const double ventana = importarComoVentana(diezMil, dir.filePath(QStringLiteral("ventana10k.gdb")));
        const double cli2 = importarComoCli(diezMil, dir.filePath(QStringLiteral("cli10k_2.gdb")));
        const double cli = (cli1 + cli2) / 2;
        out << "cli_import_10k: " << QString::number(cli, 'f', 2) << " s (" << QString::number(cli1, 'f', 2) << " before, "
            << QString::number(cli2, 'f', 2) << " after)" << Qt::endl;
        out << "gui_import_10k: " << QString::number(ventana, 'f', 2) << " s" << Qt::endl;
        out << "ratio gui_import_10k: " << QString::number(ventana / cli, 'f', 2) << " (goal <= 1.5)" << Qt::endl;
    } catch (const std::exception &e) {
        fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
