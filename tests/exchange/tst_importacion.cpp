// The import operation: what the preview says, the duplicates it skips, that
// the whole file is one transaction (a failure at any statement or a cancel
// leaves every row as it was) and that the statistics audit stays clean.
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "exchange/FormatoCsv.h"
#include "exchange/ImportComun.h"
#include "exchange/Importacion.h"
#include "authors/ModifAutEdi.h"
#include "classification/AltaElementos.h"
#include "classification/Asignaciones.h"
#include "languages/Idioma.h"
#include "statistics/Estadisticas.h"
#include "titles/AltaTitulo.h"
#include "titles/BorrarTitulo.h"
#include "titles/Seguimiento.h"
#include "Generator.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;

namespace {

// Header row of the program's CSV export, with 22 columns ending in CRLF. Rows built on it may
// stop early: "Ficciones,Borges" gives only the first two fields, and the tests expect the reader
// to accept such rows.
const QByteArray kCab = "title,authors,editorial,language,year,edition,pages,isbn,price,date added,read,rating,started,"
                        "finished,subject,collection,classification,group,origin,location,notes,contained\r\n";

// Reads CSV bytes from memory rather than from a file. The buffer lives only until this returns,
// so ImportadorCsv::leer must take everything it needs from it before the result is handed back.
LecturaImportacion leer(const QByteArray &bytes)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    ImportadorCsv imp;
    return imp.leer(b);
}

// Ficciones by Borges (ISBN 0-306-40615-2) is in the catalogue before each import.
const QByteArray kArchivo = kCab
    + QByteArray("Nuevo,Borges;Ana Pérez,Cátedra,Latín,,,,,,,yes,2,,,Cuentos,,,,Regalo,Salón,,\r\n"
                 "Mismo ISBN,Otro,,,,,,978-0-306-40615-7\r\n"                       // duplicate: the same ISBN in 13 digits
                 "Ficciones,Borges\r\n"                                             // duplicate: title and first author
                 "Control,Eva,,,,,,9780306406158\r\n"                               // wrong check digit: a warning
                 "Sin autor,\r\n"                                                   // rejected
                 "Antología,Eva,,,,,,,,,,,,,,,,,,,,\r\n"
                 "Poema uno,,,,,,,,,,yes,0,,,Poesía,,,,,,,yes\r\n"
                 "Poema dos,,,,,,,,,,,,,,,,,,,,,yes\r\n"
                 "Nuevo,Borges\r\n");                                               // duplicate: earlier in the file

// Writes the whole catalogue as CSV into an in-memory buffer and returns the bytes. In the
// round-trip test it is called after setIdiomaActual, so each export is made under whichever
// interface language is set at that moment.
QByteArray exportar(Catalogue &cat)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    exportarCatalogo(cat, b, QStringLiteral("csv"));
    return b.data();
}

// Runs a one-value query and returns it as an int. A NULL or non-numeric result reads as 0 through
// QVariant::toInt.
int cuenta(test::CatalogoPrueba &db, const char *sql) { return db.scalar(QString::fromUtf8(sql)).toInt(); }

// Everything an entry can carry: freed numbers to take, existing and new names
// of every kind, three authors, a volume whose titles have their own reading
// records and elements, ratings, dates, prices and notes.
const QByteArray kCompleto = kCab
    + QByteArray("Uno,Borges;Ana Pérez;Luis Gil,Cátedra,Latín,1990,2,300,0-19-852663-6,12.5,2019-05-04,yes,2,2020-01-01,"
                 "2020-02-01,Cuentos,Clásicos,Narrativa,Club,Regalo,Salón,\"Notas, con comas\",\r\n"
                 "Dos,Ana Pérez,Alianza,Inglés,,,,,,,no,,2021-03-03,,Cuentos,,,,Regalo,,,\r\n"
                 "Tres,Eva,,,,,,,,,yes,7,,,,,,,,Desván,,\r\n"
                 "Obras,Eva,Alianza,Latín,2001,,,,20,,,,,,Ensayo,,,,,,Tomo,\r\n"
                 "Poema uno,,,,,,,,,,yes,0,,,Poesía,,,Club,,,uno,yes\r\n"
                 "Poema dos,,,,,,,,,,,,2022-01-01,,,Clásicos,,,,,,yes\r\n"
                 "Cuatro,Borges,,,,,,,,,yes,,,,,,,,,,,\r\n");

// The books of a preview entered one by one through the program's own
// operations, as a user would type them, with the figures recomputed at the end.
void entrarAMano(Catalogue &cat, const VistaPrevia &v)
{
    // The order of this array pairs each class with the name at the same index in propios and
    // suyos below: theme, collection, classification, group.
    const TipoElemento clases[4] = {TipoElemento::Temas, TipoElemento::Colecciones, TipoElemento::Clasificaciones,
                                    TipoElemento::Grupos};
    // Adds the named element, then reads its number back by name through the class's descriptor
    // columns. An empty name, or a name the lookup does not find, returns 0, and the callers take
    // 0 to mean that nothing is assigned.
    auto elemento = [&](int i, const QString &nombre) -> int {
        if (nombre.isEmpty())
            return 0;
        altaElemento(cat, clases[i], DatosElemento{nombre, {}, {}});
        const DescriptorElemento &d = descriptor(clases[i]);
        QSqlQuery q = ejecutarSql(cat.conexion(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                                      .arg(QLatin1String(d.columnaNumero), QLatin1String(d.tabla),
                                                           QLatin1String(d.columnaNombre)),
                                  {nombre});
        return q.next() ? q.value(0).toInt() : 0;
    };
    // Adds the language under its real names, then returns the name column that columnaIdioma
    // picks for the current interface language. The lookup matches either the Castilian or the
    // English name; an empty name gives an empty string.
    auto idioma = [&](const QString &nombre) {
        if (nombre.isEmpty())
            return QString();
        altaIdioma(cat, nombre, NombresAlta::Reales);
        QSqlQuery q = ejecutarSql(cat.conexion(), QStringLiteral("SELECT %1 FROM IDIOMAS WHERE NOMIDIOMACAS = ? OR NOMIDIOMAING = ?")
                                                      .arg(columnaIdioma(QStringLiteral("NOMIDIOMA"), idiomaActual())),
                                  {nombre, nombre});
        return q.next() ? q.value(0).toString() : QString();
    };
    // Reading data is written only when there is something to keep. A title that is not read, has
    // a negative rating and has no start date gets no record.
    auto seguir = [&](int numTit, bool leido, int calificacion, const QDate &empezado, const QDate &terminado,
                      const QString &notas) {
        if (!leido && calificacion < 0 && !empezado.isValid())
            return;
        DatosSeguimiento s;
        s.leido = leido;
        // A negative rating means the file gave none, so the catalogue's no-rating value is stored
        // instead.
        s.calificacion = calificacion >= 0 ? calificacion : kSinCalificacion;
        s.empezado = empezado;
        s.terminado = terminado;
        s.notas = notas.trimmed();
        grabarSeguimiento(cat, numTit, s);
    };
    // The loop's writes run between iniciarEntradaTitulos here and cerrarEntradaTitulos below.
    iniciarEntradaTitulos(cat);
    for (const LibroImportado &l : v.libros) {
        DatosLibro d;
        d.titulo = l.titulo;
        // Each author is added before the book names it, and d.autores keeps the names as the
        // preview gives them.
        for (const QString &a : l.autores) {
            altaAutor(cat, DatosAutor{a, {}, {}, {}, 0, 0, {}, {}});
            d.autores << a;
        }
        // A publisher is added only when the file names one. The book still takes l.editorial,
        // which may be empty.
        if (!l.editorial.isEmpty()) {
            DatosEditorial e;
            e.nombre = l.editorial;
            altaEditorial(cat, e);
        }
        d.editorial = l.editorial;
        d.idioma = idioma(l.idioma);
        if (!l.procedencia.isEmpty())
            altaProcedencia(cat, l.procedencia);
        if (!l.ubicacion.isEmpty())
            altaUbicacion(cat, l.ubicacion);
        d.procedencia = l.procedencia;
        d.ubicacion = l.ubicacion;
        d.isbn = l.isbn;
        d.anoEdicion = l.anoEdicion;
        d.numEdicion = l.numEdicion;
        d.numPaginas = l.numPaginas;
        d.precio = l.precio;
        // The file's date is used when it is valid. An empty date is kept when altaVacia is set.
        // Only a missing date without that flag becomes today, so a blank "date added" field
        // differs from an absent one.
        d.fechaAlta = l.fechaAlta.isValid() || l.altaVacia ? l.fechaAlta : QDate::currentDate();
        d.notas = l.notas;
        const QString propios[4] = {l.tema, l.coleccion, l.clasificacion, l.grupo};
        // A book with no contained titles is written as a single title with its own elements and
        // reading record. Otherwise it is written as a volume.
        if (l.contenidos.isEmpty()) {
            const int num = grabarLibro(cat, d);
            for (int i = 0; i < 4; ++i)
                if (const int e = elemento(i, propios[i]))
                    asignarTitulo(cat, clases[i], num, e);
            seguir(num, l.leido, l.calificacion, l.empezado, l.terminado, l.notas);
            continue;
        }
        QList<TituloContenido> cs;
        for (const auto &ct : l.contenidos)
            cs.append({ct.titulo, ct.notas});
        // The code takes the k-th contained title to be number vol + 1 + k. The assignments and
        // reading records below rely on the contained titles following the volume's number in
        // order.
        const int vol = grabarVolumen(cat, d, cs);
        for (int i = 0; i < 4; ++i)
            if (const int e = elemento(i, propios[i]))
                asignarTitulo(cat, clases[i], vol, e);
        // Each contained title carries its own four elements and its own reading data, separate
        // from the volume's.
        for (int k = 0; k < l.contenidos.size(); ++k) {
            const auto &ct = l.contenidos[k];
            const QString suyos[4] = {ct.tema, ct.coleccion, ct.clasificacion, ct.grupo};
            for (int i = 0; i < 4; ++i)
                if (const int e = elemento(i, suyos[i]))
                    asignarTitulo(cat, clases[i], vol + 1 + k, e);
            seguir(vol + 1 + k, ct.leido, ct.calificacion, ct.empezado, ct.terminado, ct.notas);
        }
    }
    cerrarEntradaTitulos(cat);
    // The library, country, author, publisher and element figures are recomputed once, after every
    // book is in. The element figures are redone for each of the four classes in the array, so the
    // hand-made catalogue carries the same derived columns the import writes.
    RecalcularPorcentajesLibreria(cat);
    RecalcularDatosPaises(cat);
    RecalcularDatosAutores(cat);
    RecalcularDatosEditoriales(cat);
    for (TipoElemento t : clases)
        RecalcularDatosElementos(cat, t);
    cerrarEntradaTitulos(cat);
}

// Every row of every table but AUXGEN, without the last-action columns: which
// step of an entry wrote a row last is not part of what the row holds.
QStringList filas(Connection &c)
{
    // Lists the user tables from Firebird's RDB$RELATIONS. System flag 0 excludes system tables,
    // and a null view BLR excludes views.
    QStringList tablas, r;
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                                "WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL"));
    while (q.next())
        tablas << q.value(0).toString();
    // AUXGEN is left out of the comparison.
    tablas.removeAll(QStringLiteral("AUXGEN"));
    for (const QString &t : std::as_const(tablas)) {
        // Each row becomes "TABLE|col=value|...", with NULL shown as <null> so that it differs
        // from an empty string.
        QSqlQuery f = ejecutarSql(c, QStringLiteral("SELECT * FROM ") + t);
        while (f.next()) {
            QStringList v;
            for (int i = 0; i < f.record().count(); ++i) {
                const QString col = f.record().fieldName(i);
                // F_UCONT and the LABELLASTCONT… and LASTCONT… columns are skipped, so the two
                // catalogues compare equal even when different steps wrote their rows last.
                if (col == QLatin1String("F_UCONT") || col.startsWith(QLatin1String("LABELLASTCONT"))
                    || col.startsWith(QLatin1String("LASTCONT")))
                    continue;
                v << col + QLatin1Char('=') + (f.value(i).isNull() ? QStringLiteral("<null>") : f.value(i).toString());
            }
            r << t + QLatin1Char('|') + v.join(QLatin1Char('|'));
        }
    }
    // Sorting makes the result independent of the order rows come back in, so two catalogues
    // compare equal as sets of rows.
    r.sort();
    return r;
}

} // namespace

// Each private slot is a QtTest case run in declaration order. Most start from nuevo(), a
// catalogue with one known book, then compare previews, imported rows and audit output against
// expected values.
class TestImportacion : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::CatalogoPrueba> nuevo()
    {
        // A catalogue that failed to open is returned as it is, so the caller's QVERIFY2 reports
        // db->error() rather than failing inside the seeding.
        auto db = std::make_unique<test::CatalogoPrueba>();
        if (!db->ok())
            return db;
        DatosAutor a;
        a.nombre = QStringLiteral("Borges");
        altaAutor(db->cat(), a);
        DatosLibro d;
        d.titulo = QStringLiteral("Ficciones");
        d.autores = {QStringLiteral("Borges")};
        d.isbn = QStringLiteral("0-306-40615-2");
        grabarLibro(db->cat(), d);
        return db;
    }

private slots:
    // The import writes what entering the same books by hand writes: the same
    // rows, numbers (freed ones first) and counts, with the figures recomputed.
    void comoEntrarAMano()
    {
        // Two catalogues built the same way, so every difference in their rows comes from how the
        // books went in.
        std::unique_ptr<test::CatalogoPrueba> dbs[2] = {nuevo(), nuevo()};
        for (auto &db : dbs) {
            QVERIFY2(db->ok(), qPrintable(db->error()));
            DatosLibro d;
            d.titulo = QStringLiteral("Borrado");
            d.autores = {QStringLiteral("Borges")};
            // Deleting a title and an author right after adding them leaves a freed title number
            // and a freed author number in both catalogues. Both paths must reuse these in the
            // same way.
            borrarTitulo(db->cat(), grabarLibro(db->cat(), d)); // leaves a freed number
            DatosAutor a;
            a.nombre = QStringLiteral("Ido");
            borrarAutEdi(db->cat(), TipoElemento::Autores, altaAutor(db->cat(), a).numero);
        }
        // The preview must reject nothing and find no duplicates, so entering its books by hand
        // covers exactly what importar writes.
        const VistaPrevia v = prepararImportacion(dbs[0]->cat(), leer(kCompleto));
        QCOMPARE(v.rechazadas.size(), 0);
        QCOMPARE(v.duplicados.size(), 0);
        entrarAMano(dbs[0]->cat(), v);
        // The import makes its own preview on the second catalogue. Since both catalogues hold the
        // same rows, that preview matches the one entered by hand.
        importar(dbs[1]->cat(), prepararImportacion(dbs[1]->cat(), leer(kCompleto)));
        // An empty audit text means the recomputed statistics agree with the rows.
        QCOMPARE(test::textoAuditoria(dbs[1]->c()), QString());
        const QStringList aMano = filas(dbs[0]->c()), importado = filas(dbs[1]->c());
        QStringList soloAMano, soloImportado;
        // Differences are gathered in both directions, so the failure message shows the rows only
        // the hand entry wrote and the rows only the import wrote.
        for (const QString &f : aMano)
            if (!importado.contains(f))
                soloAMano << f;
        for (const QString &f : importado)
            if (!aMano.contains(f))
                soloImportado << f;
        QVERIFY2(soloAMano.isEmpty() && soloImportado.isEmpty(),
                 qPrintable(QStringLiteral("by hand:\n%1\nimported:\n%2").arg(soloAMano.join('\n'), soloImportado.join('\n'))));
    }

    void vistaPrevia()
    {
        auto db = nuevo();
        QVERIFY2(db->ok(), qPrintable(db->error()));
        // A dump taken before and after the preview proves that prepararImportacion writes
        // nothing.
        const QStringList antes = test::volcadoCatalogo(db->c());
        const VistaPrevia v = prepararImportacion(db->cat(), leer(kArchivo));
        QCOMPARE(test::volcadoCatalogo(db->c()), antes); // the preview writes nothing
        QCOMPARE(v.libros.size(), 6);
        QCOMPARE(v.rechazadas.size(), 1);
        QCOMPARE(v.rechazadas[0].linea, 6);
        QCOMPARE(v.duplicados.size(), 3);
        QCOMPARE(v.duplicados[0].linea, 3);
        QCOMPARE(v.duplicados[1].linea, 4);
        QCOMPARE(v.duplicados[2].linea, 10);
        // With false the duplicates are left out, giving 6 − 3 = 3 books to import.
        QCOMPARE(v.aImportar(false), 3);
        QCOMPARE(v.avisos.size(), 1);
        // The only warning is the bad ISBN check digit on "Control"; that row is still imported.
        QVERIFY(v.avisos[0].contains(QStringLiteral("9780306406158")));
        QCOMPARE(v.autoresNuevos, (QStringList{QString::fromUtf8("Ana Pérez"), "Otro", "Eva"}));
        QCOMPARE(v.editorialesNuevas, QStringList{QString::fromUtf8("Cátedra")});
        QCOMPARE(v.idiomasNuevos, QStringList{QString::fromUtf8("Latín")});
        QCOMPARE(v.procedenciasNuevas, QStringList{"Regalo"});
        QCOMPARE(v.temasNuevos, (QStringList{"Cuentos", QString::fromUtf8("Poesía")}));
    }

    // A language named by any of its seven names, without case or accents, by
    // an ISO 639 code or by its name in itself is found; another is added in
    // the same operation, shown in the preview as the catalogue will show it.
    void idiomas()
    {
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        // Named as the generator names it (an add would fold the first accent).
        altaIdioma(db.cat(), QStringLiteral("Arabe"));
        db.exec(QString::fromUtf8("UPDATE IDIOMAS SET NOMIDIOMACAS = 'Árabe', NOMIDIOMACAT = 'Àrab', NOMIDIOMAING = 'Arabic', "
                                  "NOMIDIOMAFRA = 'Arabe', NOMIDIOMAALE = 'Arabisch', NOMIDIOMAITA = 'Arabo', NOMIDIOMAPOR = 'Árabe'"));
        // (language in the file, the Castilian name of the row the book gets)
        const QList<std::pair<const char *, const char *>> casos = {
            {"Árabe", "Árabe"}, {"árabe", "Árabe"}, {"ARABE", "Árabe"}, {"Arabic", "Árabe"}, {"ar", "Árabe"},
            {"ara", "Árabe"}, {"Français", "Francés"}, {"fre", "Francés"}, {"fra", "Francés"}, {"fr", "Francés"},
            {"French", "Francés"}, {"Deutsch", "Alemán"}, {"ger", "Alemán"}, {"Русский", "Ruso"},
            {"Spanish", "Español"}, {"Élfico", "Elfico"}};
        QByteArray csv = kCab;
        int n = 0;
        // Each case becomes "Libro n,Autor,,<language>", with the language in the fourth column
        // and n counting from 1.
        for (const auto &[idioma, fila] : casos)
            csv += QStringLiteral("Libro %1,Autor,,%2\r\n").arg(++n).arg(QString::fromUtf8(idioma)).toUtf8();
        const VistaPrevia v = prepararImportacion(db.cat(), leer(csv));
        QCOMPARE(v.rechazadas.size(), 0);
        // Français, fre, fra, fr and French all resolve to one new language, Francés. New
        // languages appear once each, in order of first use and under their Castilian names.
        QCOMPARE(v.idiomasNuevos, (QStringList{QString::fromUtf8("Francés"), QString::fromUtf8("Alemán"), "Ruso",
                                                QString::fromUtf8("Español"), "Elfico"}));
        const ResultadoImportacion r = importar(db.cat(), v);
        // Every case becomes a book, including those that needed a new language.
        QCOMPARE(r.libros, int(casos.size()));
        QCOMPARE(test::textoAuditoria(db.c()), QString());
        n = 0;
        for (const auto &[idioma, fila] : casos)
            QCOMPARE(db.scalar(QStringLiteral("SELECT NOMIDIOMACAS FROM TITULOS WHERE NOMTIT = 'Libro %1'").arg(++n)).toString()
                         + QStringLiteral(" <- ") + QString::fromUtf8(idioma),
                     QString::fromUtf8(fila) + QStringLiteral(" <- ") + QString::fromUtf8(idioma));
        QCOMPARE(cuenta(db, "SELECT COUNT(*) FROM IDIOMAS"), 6);
        // A language added by the import gets all seven names, not only the one written in the
        // file: here the German column is filled for French.
        QCOMPARE(db.scalar("SELECT NOMIDIOMAALE FROM IDIOMAS WHERE NOMIDIOMACAS = 'Francés'").toString(),
                 QString::fromUtf8("Französisch"));
        // Six of the sixteen cases name Arabic, and the language's book count reflects all six.
        QCOMPARE(cuenta(db, "SELECT NUMTOTVOL FROM IDIOMAS WHERE NOMIDIOMACAS = 'Árabe'"), 6);

        // In English the preview names a new language as the English catalogue shows it.
        setIdiomaActual(IdiomaIng);
        const VistaPrevia en = prepararImportacion(db.cat(), leer(kCab + QByteArray("Otro,Autor,,Italiano\r\n")));
        setIdiomaActual(IdiomaCas);
        QCOMPARE(en.idiomasNuevos, QStringList{"Italian"});
    }

    // The same person written in another order, case or accents is the author
    // already there (or the one the file gave first); names whose surname
    // cannot be told are kept as written and listed.
    void autores()
    {
        auto db = nuevo();
        QVERIFY2(db->ok(), qPrintable(db->error()));
        DatosAutor a;
        a.nombre = QString::fromUtf8("García Márquez, Gabriel");
        // García Márquez is stored in "surname, name" form. The file then writes him in other
        // orders and cases, and the test expects each of these to be found as this existing
        // author.
        altaAutor(db->cat(), a);
        const QByteArray csv = kCab + QByteArray("Uno,Gabriel García Márquez\r\n"
                                                 "Dos,\"GARCIA MARQUEZ, gabriel\"\r\n"
                                                 "Tres,Adolfo Bioy Casares;borges\r\n"
                                                 "Cuatro,\"Bioy Casares, Adolfo\"\r\n"
                                                 "Cinco,\"García Márquez, Gabriel;Gabriel García Márquez\"\r\n");
        const VistaPrevia v = prepararImportacion(db->cat(), leer(csv));
        // "Adolfo Bioy Casares" is new and its surname cannot be told, so it is kept as written.
        // The later "Bioy Casares, Adolfo" on Cuatro matches this first spelling from the file
        // instead of adding a second author.
        QCOMPARE(v.autoresNuevos, QStringList{"Adolfo Bioy Casares"});
        QCOMPARE(v.autoresComoEscritos, QStringList{"Adolfo Bioy Casares"});
        const QString ggm = QString::fromUtf8("García Márquez, Gabriel");
        // The pairs map a name as written in the file to the catalogue author it is matched to.
        // The name Uno and Cinco both write ("Gabriel García Márquez") is listed once.
        QCOMPARE(v.autoresEncontrados,
                 (QList<QPair<QString, QString>>{{QString::fromUtf8("Gabriel García Márquez"), ggm},
                                                 {"GARCIA MARQUEZ, gabriel", ggm},
                                                 {"Borges", "Borges"},
                                                 {ggm, ggm}}));
        const QString texto = lineasVistaPrevia(v, false).join(u'\n');
        QVERIFY2(texto.contains(QString::fromUtf8("Autores que ya están en el catálogo (4): García Márquez, Gabriel "
                                                  "(escrito «Gabriel García Márquez»)")), qPrintable(texto));
        QVERIFY2(texto.contains(QString::fromUtf8("sin saber cuál es el apellido (1): Adolfo Bioy Casares")), qPrintable(texto));
        importar(db->cat(), v);
        QCOMPARE(test::textoAuditoria(db->c()), QString());
        // Borges, García Márquez and Bioy Casares make three authors, so no spelling in the file
        // added a fourth.
        QCOMPARE(cuenta(*db, "SELECT COUNT(*) FROM AUTORES"), 3);
        // Uno, Dos and Cinco all count toward García Márquez. Cinco names him twice, but that
        // counts once, and the NUMAUTORES check below expects 1.
        QCOMPARE(cuenta(*db, "SELECT NUMEROTOTTIT FROM AUTORES WHERE NOMAUTOR = 'García Márquez, Gabriel'"), 3);
        QCOMPARE(db->scalar("SELECT NOMAUTOR1 FROM TITULOS WHERE NOMTIT = 'Cuatro'").toString(),
                 QStringLiteral("Adolfo Bioy Casares"));
        QCOMPARE(db->scalar("SELECT NOMAUTOR2 FROM TITULOS WHERE NOMTIT = 'Tres'").toString(), QStringLiteral("Borges"));
        QCOMPARE(cuenta(*db, "SELECT NUMAUTORES FROM TITULOS WHERE NOMTIT = 'Cinco'"), 1);
    }

    // The user's words go first in the notes, the other program's bookkeeping
    // last; the tail of a title too long, a rating of a book not read and what
    // does not fit are never dropped: what does not fit is listed by row and
    // written to a report beside the catalogue.
    void nadaSePierde()
    {
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        // The reading is built directly rather than parsed from CSV, so the fields that must not
        // be lost can be set exactly.
        LecturaImportacion lectura;
        LibroImportado l;
        l.linea = 7;
        l.titulo = QStringLiteral("Un título bastante largo que no cabe entero en la columna del catálogo, y sigue");
        l.autores = {QStringLiteral("Ana")};
        l.calificacion = 1; // four stars on a book not read
        // "Mi reseña. " is 11 characters; ten copies give 110, and trimming the final space gives
        // 109.
        const QString resena = QString(QStringLiteral("Mi reseña. ")).repeated(10).trimmed(); // 109 characters
        l.notasLectura = resena;
        // Eight annotations from the other program, added after the review, compete for the space
        // left in the 255-character notes.
        for (int i = 0; i < 8; ++i)
            importacion::anotar(l.notas, QStringLiteral("Columna %1").arg(i), QStringLiteral("valor de la otra aplicación"));
        lectura.libros << l;
        const VistaPrevia v = prepararImportacion(db.cat(), lectura);
        QCOMPARE(v.libros.size(), 1);
        const QString notas = v.libros[0].notas;
        // The order is the user's review, then the title's tail, then the moved rating, then the
        // bookkeeping. left(60) of the title ends at "columna de", so the rest, "l catálogo, y
        // sigue", follows an ellipsis.
        QVERIFY2(notas.startsWith(resena + QStringLiteral("\nresto del título: …l catálogo, y sigue\n"
                                                          "calificación sin leer: Excelente\nColumna 0: ")),
                 qPrintable(notas));
        QVERIFY(notas.size() <= 255);
        // The rating on a book not read moves into the notes as text, and the book itself is left
        // with no rating (-1).
        QCOMPARE(v.libros[0].calificacion, -1);
        // Only "Columna 0" fits within 255 characters. Columns 1 to 7 are kept as one leftover
        // entry tagged with the row's line, 7.
        QCOMPARE(v.sobrantes.size(), 1);
        QCOMPARE(v.sobrantes[0].linea, 7);
        QVERIFY2(v.sobrantes[0].texto.startsWith(QStringLiteral("Columna 1: ")), qPrintable(v.sobrantes[0].texto));
        QVERIFY(v.sobrantes[0].texto.endsWith(QStringLiteral("Columna 7: valor de la otra aplicación")));
        QVERIFY2(lineasVistaPrevia(v, false).join(u'\n').contains(QStringLiteral("  Línea 7: ")), "listed by row");

        const ResultadoImportacion r = importar(db.cat(), v);
        QCOMPARE(test::textoAuditoria(db.c()), QString());
        // The notes stored are exactly those the preview showed, so the preview is a true picture
        // of what gets written.
        QCOMPARE(db.scalar("SELECT NOTAS FROM TITULOS").toString(), notas);
        // The stored title is the first 60 characters of the title, trimmed; the rest went into
        // the notes.
        QCOMPARE(db.scalar("SELECT NOMTIT FROM TITULOS").toString(), l.titulo.left(60).trimmed());
        QVERIFY2(!r.informe.isEmpty(), qPrintable(r.errorInforme));
        // The report is written in the same directory as the catalogue file. If no report path is
        // returned, errorInforme says why.
        QCOMPARE(QFileInfo(r.informe).absolutePath(), QFileInfo(db.path()).absolutePath());
        QFile f(r.informe);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString informe = QString::fromUtf8(f.readAll());
        QVERIFY2(informe.contains(v.sobrantes[0].texto) && informe.contains(QStringLiteral("Línea 7")), qPrintable(informe));
    }

    // Title and first author compare folded (case and accents), as the filter box does.
    void duplicadosPlegados()
    {
        auto db = nuevo();
        QVERIFY2(db->ok(), qPrintable(db->error()));
        DatosAutor a;
        a.nombre = QString::fromUtf8("Sábato, Ernesto");
        altaAutor(db->cat(), a);
        DatosLibro d;
        d.titulo = QString::fromUtf8("El Túnel");
        d.autores = {a.nombre};
        grabarLibro(db->cat(), d);
        // Rows 2 and 3 match the stored "El Túnel" under folded title and author in either name
        // order. Row 4 matches the seeded "Ficciones". Row 6 is not a duplicate of row 5: its
        // titles fold alike, but its first author "Sábato" is not matched to "Ernesto Sábato".
        const VistaPrevia v = prepararImportacion(
            db->cat(), leer(kCab + QByteArray("el túnel,Ernesto Sábato\r\nEL TUNEL,\"sabato, ernesto\"\r\nficciones,BORGES\r\n"
                                              "Sobre héroes,Ernesto Sábato\r\nsobre heroes,Sábato\r\n")));
        QCOMPARE(v.duplicados.size(), 3);
        QCOMPARE(v.duplicados[0].linea, 2);
        QCOMPARE(v.duplicados[1].linea, 3);
        QCOMPARE(v.duplicados[2].linea, 4);
    }

    // The program's own export of a generated catalogue, every language of the
    // generator among its books, imported into a new catalogue: every title
    // goes in with its language, and it audits clean (also exported in English).
    void idaYVueltaGenerado()
    {
        QTemporaryDir dir;
        const QString origen = dir.filePath(QStringLiteral("generado.gdb"));
        QString error;
        // Builds a generated catalogue in a temporary directory that is removed when the test
        // ends.
        QVERIFY2(bench::generateCatalogue(origen, 300, &error), qPrintable(error));
        Catalogue cat;
        QVERIFY2(cat.abrir(origen, ConnectionSettings::defaults(), &error), qPrintable(error));
        cat.crearModulos();
        // Each of the generator's languages on some book (the generator favours a few).
        QList<QStringList> idiomas;
        {
            QSqlQuery q = ejecutarSql(cat.conexion(), QStringLiteral("SELECT NOMIDIOMACAS, NOMIDIOMACAT, NOMIDIOMAING, NOMIDIOMAFRA, "
                                                                     "NOMIDIOMAALE, NOMIDIOMAITA, NOMIDIOMAPOR FROM IDIOMAS"));
            while (q.next()) {
                QStringList f;
                for (int i = 0; i < 7; ++i)
                    f << q.value(i).toString();
                idiomas << f;
            }
        }
        // Each of the 40 languages is read with all seven of its names, in IDIOMAS column order,
        // so each one can be written whole onto a book.
        QCOMPARE(idiomas.size(), 40);
        QList<int> libros;
        {
            // Only titles that are not secondary are chosen, since a contained title is not a book
            // of its own.
            QSqlQuery q = ejecutarSql(cat.conexion(), QStringLiteral("SELECT NUMTIT FROM TITULOS WHERE ISTITSEC <> 'Si' ORDER BY NUMTIT"));
            while (q.next())
                libros << q.value(0).toInt();
        }
        QVERIFY(libros.size() > 80);
        // Books are spread evenly: with a stride of libros.size() / 80, 200 books give a stride of
        // 2. Book i gets language i % 40, so each of the 40 languages lands on two books.
        enOperacion(cat.conexion(), [&] {
            for (int i = 0; i < 80; ++i) {
                QVariantList v = QVariantList(idiomas[i % 40].cbegin(), idiomas[i % 40].cend());
                v << libros[i * (libros.size() / 80)];
                ejecutarSql(cat.conexion(), QStringLiteral("UPDATE TITULOS SET NOMIDIOMACAS = ?, NOMIDIOMACAT = ?, NOMIDIOMAING = ?, "
                                                           "NOMIDIOMAFRA = ?, NOMIDIOMAALE = ?, NOMIDIOMAITA = ?, NOMIDIOMAPOR = ? "
                                                           "WHERE NUMTIT = ?"), v);
            }
        });
        QSqlQuery cuantos = ejecutarSql(cat.conexion(), QStringLiteral("SELECT COUNT(*) FROM TITULOS"));
        QVERIFY(cuantos.next());
        const int titulos = cuantos.value(0).toInt();
        cuantos = ejecutarSql(cat.conexion(), QStringLiteral("SELECT COUNT(*) FROM TITULOS WHERE NOMIDIOMACAS <> ''"));
        QVERIFY(cuantos.next());
        const int conIdioma = cuantos.value(0).toInt();
        // The same catalogue is exported once under the Castilian interface and once under the
        // English one, and each export goes into a fresh empty catalogue.
        for (const int idioma : {int(IdiomaCas), int(IdiomaIng)}) {
            setIdiomaActual(idioma);
            const QByteArray csv = exportar(cat);
            test::CatalogoPrueba b;
            QVERIFY2(b.ok(), qPrintable(b.error()));
            const VistaPrevia v = prepararImportacion(b.cat(), leer(csv));
            QCOMPARE(v.rechazadas.size(), 0);
            // Duplicates are imported too, so every exported title comes back and the title count
            // must match the original.
            importar(b.cat(), v, true);
            // Castilian is restored before the comparisons, so a failing one does not leave
            // English set for later tests.
            setIdiomaActual(IdiomaCas);
            QCOMPARE(b.scalar("SELECT COUNT(*) FROM TITULOS").toInt(), titulos);
            QCOMPARE(test::textoAuditoria(b.c()), QString());
            // All 40 languages must survive the round trip among the books, and the number of
            // titles with a language must not change.
            QCOMPARE(b.scalar("SELECT COUNT(DISTINCT NOMIDIOMACAS) FROM TITULOS WHERE ISTITSEC <> 'Si' AND NOMIDIOMACAS <> ''").toInt(), 40);
            QCOMPARE(b.scalar("SELECT COUNT(*) FROM TITULOS WHERE NOMIDIOMACAS <> ''").toInt(), conIdioma);
        }
    }

    void importaSinDuplicados()
    {
        auto db = nuevo();
        QVERIFY2(db->ok(), qPrintable(db->error()));
        // The changed flag is cleared first, so the check below shows the import itself set it.
        setCatalogoCambiado(false);
        QList<int> avance;
        // The callback receives (done, total) per book imported and returns true to go on.
        const ResultadoImportacion r = importar(db->cat(), prepararImportacion(db->cat(), leer(kArchivo)), false,
                                                [&](int hechos, int total) {
                                                    avance << hechos << total;
                                                    return true;
                                                });
        QVERIFY(!r.cancelado);
        // Nuevo, Control and Antología are imported; the two poems add titles, not books, making 5
        // titles.
        QCOMPARE(r.libros, 3);
        QCOMPARE(r.titulos, 5);
        // Progress arrives as 1/3, 2/3 and 3/3, one call per book; the contained titles do not
        // report separately.
        QCOMPARE(avance, (QList<int>{1, 3, 2, 3, 3, 3}));
        QVERIFY(catalogoCambiado());
        QCOMPARE(test::textoAuditoria(db->c()), QString());
        // The seeded Ficciones plus the 5 imported titles make 6.
        QCOMPARE(cuenta(*db, "SELECT COUNT(*) FROM TITULOS"), 6);
        QCOMPARE(cuenta(*db, "SELECT COUNT(*) FROM TITULOS WHERE NOMTIT = 'Nuevo'"), 1);
        QCOMPARE(cuenta(*db, "SELECT COUNT(*) FROM TITULOS WHERE NOMTIT = 'Ficciones'"), 1);
        QCOMPARE(cuenta(*db, "SELECT NUMAUTORES FROM TITULOS WHERE NOMTIT = 'Nuevo'"), 2);
        QCOMPARE(cuenta(*db, "SELECT ITEMINDEXCALIF FROM TITULOS WHERE NOMTIT = 'Nuevo'"), 2);
        // The "yes" in the read column is stored as "Si", and the rating 2 from the file is kept
        // as index 2.
        QCOMPARE(db->scalar("SELECT LEIDOCAS FROM TITULOS WHERE NOMTIT = 'Nuevo'").toString(), QStringLiteral("Si"));
        QCOMPARE(db->scalar("SELECT TEMA FROM TITULOS WHERE NOMTIT = 'Nuevo'").toString(), QStringLiteral("Cuentos"));
        // Borges counts Ficciones and Nuevo. The duplicate rows naming him were skipped, so they
        // add nothing.
        QCOMPARE(cuenta(*db, "SELECT NUMEROTOTTIT FROM AUTORES WHERE NOMAUTOR = 'Borges'"), 2);
        // The two poems are stored as secondary titles of Antología.
        QCOMPARE(cuenta(*db, "SELECT COUNT(*) FROM TITULOS WHERE ISTITSEC = 'Si'"), 2);
        // The ISBN with the wrong check digit is stored as written; it only produced a warning.
        QCOMPARE(db->scalar("SELECT ISBN FROM TITULOS WHERE NOMTIT = 'Control'").toString(), QStringLiteral("9780306406158"));
    }

    void conDuplicados()
    {
        auto db = nuevo();
        QVERIFY2(db->ok(), qPrintable(db->error()));
        // With true the three duplicates go in as well, giving 6 books. Ficciones and Nuevo each
        // end up twice.
        const ResultadoImportacion r = importar(db->cat(), prepararImportacion(db->cat(), leer(kArchivo)), true);
        QCOMPARE(r.libros, 6);
        QCOMPARE(cuenta(*db, "SELECT COUNT(*) FROM TITULOS WHERE NOMTIT = 'Ficciones'"), 2);
        QCOMPARE(cuenta(*db, "SELECT COUNT(*) FROM TITULOS WHERE NOMTIT = 'Nuevo'"), 2);
        QCOMPARE(test::textoAuditoria(db->c()), QString());
    }

    void cancelarNoDejaNada()
    {
        auto db = nuevo();
        QVERIFY2(db->ok(), qPrintable(db->error()));
        setCatalogoCambiado(false);
        const QStringList antes = test::volcadoCatalogo(db->c());
        const ResultadoImportacion r = importar(db->cat(), prepararImportacion(db->cat(), leer(kArchivo)), false,
                                                [](int hechos, int) { return hechos < 2; });
        QVERIFY(r.cancelado);
        QCOMPARE(r.libros, 0);
        // No transaction may be left open after the cancel.
        QVERIFY(!db->c().inTransaction());
        QCOMPARE(test::volcadoCatalogo(db->c()), antes);
        // A cancelled import must not mark the catalogue changed.
        QVERIFY(!catalogoCambiado());
        QCOMPARE(test::textoAuditoria(db->c()), QString());
    }

    // A failure at any statement of the file, first to last: reported, and
    // nothing of the books before it stays.
    void unaTransaccion()
    {
        auto db = nuevo();
        QVERIFY2(db->ok(), qPrintable(db->error()));
        Connection &c = db->c();
        // One preview serves every attempt. That holds only because each failed attempt leaves the
        // catalogue exactly as before.
        const VistaPrevia v = prepararImportacion(db->cat(), leer(kArchivo));
        const QStringList antes = test::volcadoCatalogo(c);
        int paso = 1;
        // Each pass arms a failure at statement paso, imports, and checks the rollback. When a
        // pass ends with the failure never reached, the import has finished under it and the sweep
        // is over. The 20000 bound stops the loop if that never happens.
        for (;; paso += 7) { // every seventh statement: the file takes several hundred
            QVERIFY(paso < 20000);
            c.fallarEnPaso(paso);
            bool fallo = false;
            try {
                importar(db->cat(), v);
            } catch (const DatabaseError &e) {
                fallo = true;
                QVERIFY2(e.message().contains(QStringLiteral("Injected failure")), qPrintable(e.message()));
            }
            // falloPendiente still true means the armed statement number was never reached. For
            // example, with paso = 1 the very first statement fails and the failure is consumed.
            const bool alcanzado = !c.falloPendiente();
            // The failure is disarmed before any checks, so the dump and audit queries run without
            // an injected error.
            c.fallarEnPaso(0);
            if (!alcanzado) {
                // An import the failure never reached must not throw.
                QVERIFY(!fallo);
                break;
            }
            QVERIFY2(fallo, qPrintable(QStringLiteral("step %1 swallowed").arg(paso)));
            QVERIFY(!c.inTransaction());
            QVERIFY2(test::volcadoCatalogo(c) == antes, qPrintable(QStringLiteral("step %1 left rows").arg(paso)));
        }
        // Reaching past statement 50 shows that the sweep went through many statements of the
        // import before it ended.
        QVERIFY(paso > 50);
        QCOMPARE(test::textoAuditoria(c), QString());
        // The last pass imported with nothing failing, so the catalogue now holds the seeded book
        // plus the 5 imported titles.
        QCOMPARE(cuenta(*db, "SELECT COUNT(*) FROM TITULOS"), 6);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication with no GUI and runs each private slot of
// TestImportacion as a test.
QTEST_GUILESS_MAIN(TestImportacion)
#include "tst_importacion.moc"
