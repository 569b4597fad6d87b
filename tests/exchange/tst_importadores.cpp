// The readers of Goodreads, LibraryThing, Tellico (.tc and CSV) and BibTeX
// files, against small files written for them (the Tellico .tc ones made by
// Tellico itself, see datos/hacer_tellico.sh; the CSV one in the layout of
// Tellico's CSV exporter, its book fields' titles; referencias.bib in the
// layout of JabRef's and Zotero's exports): every field of every book read,
// the rows rejected and why, the warnings, format detection and files that
// cannot be read at all.
#include "exchange/Formatos.h"
#include "exchange/ImportBibtex.h"
#include "exchange/ImportComun.h"
#include "exchange/ImportGoodreads.h"
#include "exchange/ImportLibraryThing.h"
#include "exchange/ImportTellico.h"
#include "exchange/ImportTellicoCsv.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtTest>

#include <stdexcept>

using namespace tomeo;

Q_DECLARE_METATYPE(tomeo::LibroImportado)

struct Rechazo
{
    int linea;
    QString motivo;
};
Q_DECLARE_METATYPE(Rechazo)

namespace {

// Maps a format name to its reader: Goodreads and LibraryThing are built directly, "tellico-csv"
// and "bibtex" go through importadorPara, and any other string, "tellico" included, falls through
// to crearImportadorTellico, so a misspelt format name quietly tests the Tellico reader.
std::unique_ptr<Importador> importador(const QString &formato)
{
    if (formato == QLatin1String("goodreads"))
        return crearImportadorGoodreads();
    if (formato == QLatin1String("librarything"))
        return crearImportadorLibraryThing();
    if (formato == QLatin1String("tellico-csv") || formato == QLatin1String("bibtex"))
        return importadorPara(formato);
    return crearImportadorTellico();
}

// Reads bytes held in memory rather than a fixture file. datos is taken by value so that the
// QBuffer below points at a copy that lives in this frame until leer has returned.
LecturaImportacion leerBytes(const QString &formato, QByteArray datos)
{
    // QBuffer only holds a pointer to the QByteArray, so the array must outlive every read; the
    // parameter does.
    QBuffer b(&datos);
    // The readers are handed a device that is already open, as leer below does with its QFile.
    b.open(QIODevice::ReadOnly);
    // The reader is a temporary that is destroyed once leer returns; only the LecturaImportacion
    // result leaves this function.
    return importador(formato)->leer(b);
}

// Builds an expected notes text: each piece is decoded as UTF-8 and the pieces are joined with
// '\n', so {"a", "b"} gives "a\nb" and a single piece gives itself with no line break.
QString nota(std::initializer_list<const char *> lineas)
{
    QStringList l;
    for (const char *s : lineas)
        l << QString::fromUtf8(s);
    return l.join(u'\n');
}

// Builds an expected book from its line, title and authors only. Every other field keeps its
// default, so comparar also checks that the reader left those fields untouched.
LibroImportado libro(int linea, const char *titulo, QStringList autores)
{
    LibroImportado l;
    l.linea = linea;
    l.titulo = QString::fromUtf8(titulo);
    l.autores = autores;
    return l;
}

} // namespace

// Data-driven QtTest cases: each *_data slot fills rows, and the slot of the same name fetches
// them and checks what the readers return against them.
class TstImportadores : public QObject
{
    Q_OBJECT

    QString ruta(const QString &archivo)
    {
        // TOMEO_SOURCE_DIR is pasted in by string-literal concatenation, so the fixtures are read
        // from the source tree and not from the build directory.
        const QString r = QStringLiteral(TOMEO_SOURCE_DIR "/tests/exchange/datos/") + archivo;
        // qFatal stops the whole run: a missing fixture is a broken setup, not a failed case.
        if (!QFileInfo::exists(r))
            qFatal("missing fixture %s", qPrintable(archivo));
        return r;
    }

    // Whole raw file, for the tests that feed a reader bytes they have altered, or for the
    // detectors that look only at the first bytes.
    QByteArray contenido(const QString &archivo)
    {
        QFile f(ruta(archivo));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot open %s", qPrintable(archivo));
        return f.readAll();
    }

    // Reads a fixture straight from a QFile, so the readers are also exercised on a real file
    // device and not only on a QBuffer.
    LecturaImportacion leer(const QString &formato, const QString &archivo)
    {
        QFile f(ruta(archivo));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot open %s", qPrintable(archivo));
        return importador(formato)->leer(f);
    }

    // A failing QCOMPARE returns only from comparar, not from its caller, so callers have to check
    // QTest::currentTestFailed afterwards. Fields are compared one by one so that a failure names
    // the field that differs.
    static void comparar(const LibroImportado &a, const LibroImportado &e)
    {
        QCOMPARE(a.linea, e.linea);
        QCOMPARE(a.titulo, e.titulo);
        QCOMPARE(a.autores, e.autores);
        QCOMPARE(a.editorial, e.editorial);
        QCOMPARE(a.idioma, e.idioma);
        QCOMPARE(a.anoEdicion, e.anoEdicion);
        QCOMPARE(a.numEdicion, e.numEdicion);
        QCOMPARE(a.numPaginas, e.numPaginas);
        QCOMPARE(a.isbn, e.isbn);
        QCOMPARE(a.precio, e.precio);
        QCOMPARE(a.fechaAlta, e.fechaAlta);
        QCOMPARE(a.leido, e.leido);
        QCOMPARE(a.calificacion, e.calificacion);
        QCOMPARE(a.empezado, e.empezado);
        QCOMPARE(a.terminado, e.terminado);
        QCOMPARE(a.notasLectura, e.notasLectura);
        QCOMPARE(a.tema, e.tema);
        QCOMPARE(a.procedencia, e.procedencia);
        QCOMPARE(a.notas, e.notas);
        // No expected book passed here sets these five, so the reader must leave them empty. The
        // one book that has contents, the collection in bibtex(), is checked by hand instead.
        QVERIFY(a.coleccion.isEmpty() && a.clasificacion.isEmpty() && a.grupo.isEmpty()
                && a.ubicacion.isEmpty() && a.contenidos.isEmpty());
    }

private slots:
    // Every book read from each file, field by field, in file order.
    void libros_data()
    {
        // One row per fixture file; esperados lists every book accepted, in file order, with the
        // source line on which each one starts.
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QList<LibroImportado>>("esperados");

        {
            QList<LibroImportado> e;
            // Comma inside a quoted title, ="..." ISBNs (13 preferred), 5 stars, read.
            auto l = libro(2, "The Hunger Games (The Hunger Games, #1)", {"Collins, Suzanne"});
            l.isbn = "9780439023481";
            // Five stars give grade 0 under calificacionDeEstrellas (see estrellas).
            l.calificacion = 0;
            l.editorial = "Scholastic Press";
            l.numPaginas = 374;
            l.anoEdicion = 2008;
            l.fechaAlta = QDate(2019, 12, 24);
            l.leido = true;
            l.terminado = QDate(2020, 5, 1);
            l.notasLectura = "Great book\nLoved it";
            // Columns with no field of their own end up in the notes as "Title: value" lines, in
            // the order given here; empty columns leave no line.
            l.notas = nota({"Book Id: 2767052", "Average Rating: 4.33", "Binding: Hardcover",
                            "Original Publication Year: 2008", "Read Count: 1", "Owned Copies: 0"});
            e << l;
            // Doubled quotes and accents; ="" ISBNs are no ISBN; to-read is not read.
            l = libro(3, "El \"Quijote\", edición anotada", {"de Cervantes, Miguel"});
            // Three stars give grade 2.
            l.calificacion = 2;
            l.editorial = QString::fromUtf8("Cátedra");
            l.numPaginas = 1376;
            l.anoEdicion = 2005;
            l.fechaAlta = QDate(2021, 1, 2);
            // The private notes are the user's words, as written; the to-read shelf is kept.
            l.notasLectura = QString::fromUtf8("Ejemplar de mi abuelo");
            l.notas = nota({"Book Id: 1", "Average Rating: 4.00", "Binding: Paperback",
                            "Original Publication Year: 1605", "Bookshelves: clásicos",
                            "Read Count: 0", "Owned Copies: 1", "Exclusive Shelf: to-read"});
            e << l;
            // Three authors, the additional ones turned surname first; unquoted ="...".
            l = libro(4, "Good Omens", {"Pratchett, Terry", "Gaiman, Neil", "Briggs, Stephen"});
            l.isbn = "0060853980";
            // Four stars give grade 1.
            l.calificacion = 1;
            l.editorial = "William Morrow";
            l.numPaginas = 491;
            l.anoEdicion = 2006;
            l.fechaAlta = QDate(2022, 3, 4);
            l.notas = nota({"Book Id: 12345", "Average Rating: 4.25", "Binding: Paperback",
                            "Original Publication Year: 1990", "Read Count: 0", "Owned Copies: 1",
                            "Exclusive Shelf: currently-reading"});
            e << l;
            // A review with a line break inside quotes (CRLF file); 2 stars.
            l = libro(5, "Dune", {"Herbert, Frank"});
            // Two stars give grade 4.
            l.calificacion = 4;
            l.editorial = "Ace";
            l.anoEdicion = 1990;
            l.fechaAlta = QDate(2018, 1, 1);
            l.leido = true;
            l.terminado = QDate(2018, 7, 9);
            l.notasLectura = QString::fromUtf8("Primera línea\nsegunda línea, con coma");
            l.notas = nota({"Book Id: 555", "Average Rating: 4.27", "Binding: Mass Market Paperback",
                            "Original Publication Year: 1965", "Read Count: 1", "Owned Copies: 0"});
            e << l;
            // Latin-1 bytes read as Latin-1; 1 star; a date that is no date kept in notes.
            l = libro(9, "Canción de cuna", {"Martínez Sierra, Gregorio"});
            // One star gives grade 6.
            l.calificacion = 6;
            l.editorial = "Austral";
            l.anoEdicion = 1950;
            l.fechaAlta = QDate(2020, 2, 2);
            l.leido = true;
            l.notas = nota({"Date Read: 2020/13/45", "Book Id: 200", "Average Rating: 3.5",
                            "Read Count: 1", "Owned Copies: 1"});
            e << l;
            // A shelf of the user's own; a page count that is not a number; hyphens in the ISBN.
            l = libro(11, "Sin estantería", {"Pérez, Ana"});
            l.isbn = "9788437604947";
            l.fechaAlta = QDate(2023, 5, 6);
            l.notas = nota({"Number of Pages: unas 200", "Book Id: 300", "Read Count: 0",
                            "Owned Copies: 0", "Exclusive Shelf: abandonados"});
            e << l;
            // The line after an unclosed quote is read again.
            l = libro(13, "Después de la comilla", {"Cernuda, Luis"});
            l.calificacion = 1;
            l.editorial = QString::fromUtf8("Cátedra");
            l.anoEdicion = 1936;
            l.fechaAlta = QDate(2023, 1, 1);
            l.notas = nota({"Book Id: 400", "Average Rating: 4.1", "Read Count: 0", "Owned Copies: 0",
                            "Exclusive Shelf: to-read"});
            e << l;
            // Author l-f as given; the additional authors surname first where the
            // surname is certain (particles, initials), as written where it is not.
            l = libro(14, "One Hundred Years of Solitude",
                      {QString::fromUtf8("García Márquez, Gabriel"), "Rabassa, Gregory", "Martin Luther King Jr.",
                       "van Beethoven, Ludwig", "Tolkien, J. R. R."});
            l.calificacion = 1;
            l.editorial = "Harper";
            l.numPaginas = 417;
            l.anoEdicion = 2006;
            l.fechaAlta = QDate(2024, 2, 3);
            // The review and the private notes share notasLectura, joined by a line break.
            l.notasLectura = QString::fromUtf8("Mi reseña\nde dos líneas\nPrestado a Luis");
            l.notas = nota({"Book Id: 500", "Average Rating: 4.11", "Binding: Paperback",
                            "Original Publication Year: 1967", "Bookshelves: favoritos", "Read Count: 0",
                            "Owned Copies: 1", "Exclusive Shelf: currently-reading"});
            e << l;
            QTest::newRow("goodreads") << "goodreads" << "goodreads.csv" << e;
        }
        {
            QList<LibroImportado> e;
            // Secondary authors split at "|", ISBN-13 taken from ISBNs, half star up.
            auto l = libro(2, "Rayuela", {"Cortázar, Julio", "Rabassa, Gregory", "Barnes, Julian"});
            l.isbn = "9788420471839";
            // 4.5 stars are read like 5 and give grade 0: half stars go up.
            l.calificacion = 0;
            l.editorial = "Alfaguara";
            l.anoEdicion = 2004;
            l.numPaginas = 635;
            l.idioma = "Spanish";
            l.fechaAlta = QDate(2006, 8, 9);
            l.empezado = QDate(2007, 4, 16);
            l.terminado = QDate(2007, 5, 8);
            l.leido = true;
            l.notasLectura = "Obra maestra";
            // The purchase source goes to procedencia and not to the notes.
            l.procedencia = "Casa del Libro";
            l.notas = nota({"Publication: Alfaguara (2004), Edición: 1, Tapa blanda",
                            "Languages: Spanish, English", "Book Id: 5498194",
                            "Secondary Author Roles: Translator|Introduction", "Media: Book",
                            "Height: 7.24 inches", "Tags: novela, read", "Collections: Your library",
                            "Copies: 1"});
            e << l;
            // Quotes and a comma in an unquoted TSV title; no ISBN; a year with a prefix.
            l = libro(3, "The \"Best\" Book, again", {"Smith, Jane"});
            l.editorial = "Penguin";
            l.anoEdicion = 1999;
            l.fechaAlta = QDate(2010, 1, 2);
            l.notas = nota({"Date: c1999", "Book Id: 2", "Collections: To read", "Copies: 1"});
            e << l;
            l = libro(6, "Crónica", {"García, Ana"});
            l.calificacion = 4;
            l.notas = nota({"Book Id: 5", "Collections: Your library", "Copies: 1"});
            e << l;
            // "Read but unowned" is read; pages in roman numerals stay in notes.
            l = libro(7, "Leído prestado", {"Marías, Javier"});
            l.calificacion = 6;
            l.leido = true;
            // Unlike Goodreads, LibraryThing's comment is kept with its column title as prefix.
            l.notasLectura = QString::fromUtf8("Comment: Me lo dejó Pedro");
            // The page count in roman numerals gives no numPaginas; the text stays in the notes.
            l.notas = nota({"Page Count: xii, 300", "Book Id: 6", "Collections: Read but unowned"});
            e << l;
            QTest::newRow("librarything tsv") << "librarything" << "librarything.tsv" << e;
        }
        {
            QList<LibroImportado> e;
            // In the JSON export, entry 2 is rejected for having no title (see rechazosYAvisos),
            // hence 1 and then 3.
            auto l = libro(1, "Good Omens", {"Pratchett, Terry", "Gaiman, Neil", "Briggs, Stephen"});
            l.isbn = "9780060853983";
            l.calificacion = 1;
            l.editorial = "William Morrow";
            l.anoEdicion = 2006;
            l.numPaginas = 491;
            l.idioma = "English";
            l.fechaAlta = QDate(2022, 3, 4);
            l.empezado = QDate(2022, 3, 5);
            l.notasLectura = "Muy divertida\ncomment: Firmado";
            l.procedencia = "Feria del libro";
            l.notas = nota({"publication: William Morrow (2006), Paperback, 491 pages",
                            "roles: Briggs, Stephen (Illustrator)", "books_id: 101",
                            "collections: Currently reading", "format: Paperback",
                            "tags: humor, fantasy"});
            e << l;
            // Not an ISBN: passed on as written, for the import to report.
            l = libro(3, "Niebla", {"Unamuno, Miguel de"});
            // The reader does not check the ISBN; it passes the text on unchanged.
            l.isbn = "B00ASIN12";
            l.calificacion = 0;
            l.idioma = "Spanish";
            l.leido = true;
            l.terminado = QDate(2019, 8, 1);
            l.notas = nota({"books_id: 103", "collections: Your library"});
            e << l;
            QTest::newRow("librarything json") << "librarything" << "librarything.json" << e;
        }
        // One list shared by two rows: the zipped .tc file and the bare XML must give the very
        // same books.
        QList<LibroImportado> tellico;
        {
            // Two surnames or two given names cannot be told: kept as Tellico wrote it.
            auto l = libro(1, "Cien años de soledad", {QString::fromUtf8("Gabriel García Márquez")});
            l.editorial = "Sudamericana";
            l.isbn = "843760494X";
            l.anoEdicion = 1967;
            l.numPaginas = 471;
            l.idioma = "Spanish";
            l.tema = "Novela";
            l.calificacion = 0;
            l.leido = true;
            l.fechaAlta = QDate(2026, 12, 13);
            // Tellico fields with no place of their own become "Title: value" note lines, the
            // quotes inside Comments kept as written.
            l.notas = nota({"Binding: Hardback", "Edition: Primera edición",
                            "Keywords: realismo mágico", "Comments: Regalo de \"Ana\", dedicado"});
            tellico << l;
            // Here the authors are already in "surname, name" form and are kept as given.
            l = libro(2, "Good Omens", {"Pratchett, Terry", "Gaiman, Neil"});
            l.editorial = "Gollancz";
            l.isbn = "9780575048006";
            l.anoEdicion = 1990;
            l.idioma = "English";
            l.calificacion = 2;
            l.fechaAlta = QDate(2026, 12, 13);
            l.notas = "Loaned: true";
            tellico << l;
            // Entry 4 of this file has no title and is rejected, so the list stops at 3.
            l = libro(3, "Libro sin ISBN", {"Desconocido, Autor"});
            l.anoEdicion = 2001;
            l.fechaAlta = QDate(2026, 12, 13);
            tellico << l;
        }
        QTest::newRow("tellico libros") << "tellico" << "tellico_libros.tc" << tellico;
        QTest::newRow("tellico xml") << "tellico" << "tellico_libros.xml" << tellico;
        {
            QList<LibroImportado> e;
            auto l = libro(1, "The Art of Computer Programming", {"Knuth, Donald E."});
            l.editorial = "Addison-Wesley";
            // The bibliography collection's edition field is read into numEdicion.
            l.numEdicion = 3;
            l.numPaginas = 672;
            l.anoEdicion = 1997;
            l.isbn = "0201896834";
            l.fechaAlta = QDate(2026, 12, 13);
            // The Tellico reader puts the BibTeX entry type and key of each entry in the notes.
            l.notas = nota({"Entry Type: book", "Bibtex Key: knuth1997"});
            e << l;
            l = libro(2, "Design Patterns: Elements of Reusable Object-Oriented Software",
                      {"Gamma, Erich", "Helm, Richard", "Johnson, Ralph", "Vlissides, John"});
            l.editorial = "Addison-Wesley";
            l.anoEdicion = 1994;
            l.isbn = "9780201633610";
            l.fechaAlta = QDate(2026, 12, 13);
            l.notas = nota({"Entry Type: book", "Bibtex Key: gamma1994"});
            e << l;
            l = libro(3, "Fortunata y Jacinta", {"Pérez Galdós, Benito"});
            l.editorial = QString::fromUtf8("Cátedra");
            l.anoEdicion = 2010;
            l.fechaAlta = QDate(2026, 12, 13);
            l.notas = nota({"Entry Type: book", "Bibtex Key: sinisbn"});
            e << l;
            QTest::newRow("tellico bibliografia") << "tellico" << "tellico_bibliografia.tc" << e;
            // The same file read by our BibTeX reader.
            e[0].notas = "key: knuth1997";
            e[1].notas = "key: gamma1994";
            e[2].notas = "key: sinisbn";
            for (LibroImportado &b : e)
                b.fechaAlta = QDate();
            e[0].linea = 1;
            e[1].linea = 10;
            e[2].linea = 17;
            QTest::newRow("bibtex") << "bibtex" << "tellico_bibliografia.bib" << e;
        }
        {
            // Multi-line quoted values, "; " between several values, the
            // user's Comments first in the notes, the rest by column title.
            QList<LibroImportado> e;
            auto l = libro(2, "Rayuela", {QString::fromUtf8("Cortázar, Julio")});
            l.editorial = "Sudamericana";
            l.isbn = "843760494X";
            l.anoEdicion = 1963;
            l.numPaginas = 600;
            l.idioma = "Spanish";
            l.tema = "Novela";
            l.calificacion = 0;
            l.leido = true;
            l.fechaAlta = QDate(2026, 12, 13);
            // The user's Comments come first with no title; the other leftover columns follow as
            // "Title: value".
            l.notas = nota({"Regalo de \"Ana\", dedicado", "Binding: Hardback", "Purchase Date: 2019-03-02",
                            "Edition: Primera edición", "Keywords: juego; París", "Condition: Used", "Signed: true",
                            "Plot Summary: Un libro que se lee en dos órdenes.\nTablero de dirección al principio."});
            e << l;
            l = libro(4, "Good Omens", {"Pratchett, Terry", "Gaiman, Neil"});
            l.editorial = "Gollancz";
            l.isbn = "9780575048006";
            l.anoEdicion = 1990;
            // A plain numeric price column reads straight into precio.
            l.precio = 12.5;
            l.idioma = "English";
            l.tema = "Fantasy";
            l.calificacion = 2;
            l.fechaAlta = QDate(2026, 12, 13);
            l.notas = nota({"Subtitle: The Nice and Accurate Prophecies of Agnes Nutter", "Binding: Paperback",
                            "Language: English; Spanish", "Genre: Fantasy; Humor", "Series: Discworld", "Loaned: true"});
            e << l;
            l = libro(5, "Libro sin ISBN", {"Desconocido, Autor"});
            l.anoEdicion = 2001;
            l.fechaAlta = QDate(2026, 12, 13);
            // The page count that is not a number stays in the notes under its column title.
            l.notas = "Pages: unas 200";
            e << l;
            QTest::newRow("tellico csv") << "tellico-csv" << "tellico_libros.csv" << e;
        }
    }

    void libros()
    {
        // The row's format name, its fixture and the books expected from it.
        QFETCH(QString, formato);
        QFETCH(QString, archivo);
        QFETCH(QList<LibroImportado>, esperados);
        // One read of the file; the count and then each book are checked against it.
        const LecturaImportacion l = leer(formato, archivo);
        // The count is checked first, so that the indexing into l.libros below stays in range.
        QCOMPARE(l.libros.size(), esperados.size());
        for (qsizetype i = 0; i < esperados.size(); ++i) {
            comparar(l.libros[i], esperados[i]);
            // Adds to the failing field, reported inside comparar, which book it was, by index and
            // source line.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("book %1 (line %2)").arg(i).arg(esperados[i].linea)));
        }
    }

    // Rows that are not taken, with the reason, and warnings on rows that are.
    void rechazosYAvisos_data()
    {
        // Each Rechazo pairs a source line with the exact reason text, and avisos is the exact
        // list of warnings, in order.
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QList<Rechazo>>("rechazos");
        QTest::addColumn<QStringList>("avisos");

        QTest::newRow("goodreads")
            << "goodreads" << "goodreads.csv"
            << QList<Rechazo>{{7, "La fila tiene 3 campos y la cabecera 24"},
                              {8, "Sin título"},
                              {10, "Texto tras las comillas de cierre de un campo"},
                              {12, "Comillas sin cerrar: la fila no se puede leer"}}
            << QStringList{"Línea 9: el texto no es UTF-8; se ha leído como Latin-1",
                           "Línea 9: \"2020/13/45\" no se entiende en Date Read; se guarda en las notas",
                           "Línea 11: \"unas 200\" no se entiende en Number of Pages; se guarda en las notas"};
        QTest::newRow("librarything tsv")
            << "librarything" << "librarything.tsv"
            << QList<Rechazo>{{4, "Sin título"}, {5, "La fila tiene 5 campos y la cabecera 49"}}
            << QStringList{"Línea 6: el texto no es UTF-8; se ha leído como Latin-1"};
        // The JSON reader's rejection is numbered 2, matching the gap in the JSON books in
        // libros_data.
        QTest::newRow("librarything json") << "librarything" << "librarything.json"
                                           << QList<Rechazo>{{2, "Sin título"}} << QStringList{};
        QTest::newRow("tellico") << "tellico" << "tellico_libros.tc"
                                 << QList<Rechazo>{{4, "Sin título"}} << QStringList{};
        QTest::newRow("tellico bibliografia") << "tellico" << "tellico_bibliografia.tc"
                                              << QList<Rechazo>{} << QStringList{};
        QTest::newRow("tellico csv") << "tellico-csv" << "tellico_libros.csv"
                                     << QList<Rechazo>{{6, "Sin título"}} << QStringList{};
        // This row uses referencias.bib, the file bibtex() reads, not the Tellico bibliography
        // export.
        QTest::newRow("bibtex") << "bibtex" << "referencias.bib"
                                << QList<Rechazo>{{61, "Llaves o comillas sin cerrar: la entrada no se puede leer"},
                                                  {65, "Sin título"}}
                                << QStringList{"Línea 54: \"18xx\" no se entiende en year; se guarda en las notas"};
    }

    void rechazosYAvisos()
    {
        QFETCH(QString, formato);
        QFETCH(QString, archivo);
        QFETCH(QList<Rechazo>, rechazos);
        QFETCH(QStringList, avisos);
        const LecturaImportacion l = leer(formato, archivo);
        // The count comes first, so the indexing of rechazadas below stays in range.
        QCOMPARE(l.rechazadas.size(), rechazos.size());
        for (qsizetype i = 0; i < rechazos.size(); ++i) {
            QCOMPARE(l.rechazadas[i].linea, rechazos[i].linea);
            QCOMPARE(l.rechazadas[i].motivo, rechazos[i].motivo);
        }
        // Exact list comparison: the wording, the count and the order of the warnings all have to
        // match.
        QCOMPARE(l.avisos, avisos);
    }

    // A UTF-16 export (with its mark, CRLF) reads as the UTF-8 one.
    void libraryThingUtf16()
    {
        // Builds, from the UTF-8 TSV fixture, a UTF-16 version of the same text.
        const QByteArray utf8 = contenido("librarything.tsv");
        // Latin-1 line excluded: UTF-16 has no such thing.
        QString texto;
        // Every line gets a fresh decoder, so an error on one line does not carry over to the
        // next. Lines that fail as UTF-8 (the Latin-1 row) are dropped, and each kept line ends in
        // CRLF.
        for (const QByteArray &linea : utf8.split('\n')) {
            QStringDecoder d(QStringDecoder::Utf8);
            const QString s = d(linea);
            if (!d.hasError())
                texto += s + QStringLiteral("\r\n");
        }
        // FF FE is the UTF-16 little-endian byte order mark. Each UTF-16 code unit is then written
        // low byte first, so 'á' (U+00E1) becomes E1 00.
        QByteArray utf16("\xFF\xFE", 2);
        for (const QChar c : texto) {
            utf16 += char(c.unicode() & 0xFF);
            utf16 += char(c.unicode() >> 8);
        }
        const LecturaImportacion a = leerBytes("librarything", utf16);
        const LecturaImportacion b = leer("librarything", "librarything.tsv");
        // Exactly the dropped Latin-1 line is missing. No warnings are expected because nothing
        // has to fall back to Latin-1.
        QCOMPARE(a.libros.size(), b.libros.size() - 1);
        QVERIFY(a.avisos.isEmpty());
        for (const LibroImportado &l : a.libros) {
            // Books are matched by title rather than by position, since removing a line shifts the
            // line numbers of every book after it.
            auto igual = std::find_if(b.libros.begin(), b.libros.end(),
                                      [&](const LibroImportado &o) { return o.titulo == l.titulo; });
            QVERIFY(igual != b.libros.end());
            LibroImportado esperado = *igual;
            esperado.linea = l.linea; // the Latin-1 line is gone
            comparar(l, esperado);
        }
    }

    // Detection from the first bytes: each reader says yes to its files only.
    void deteccion_data()
    {
        // An empty formato means no detector may accept the file, as with a zip that holds no
        // Tellico XML.
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("formato");
        QTest::newRow("goodreads") << "goodreads.csv" << "goodreads";
        QTest::newRow("librarything tsv") << "librarything.tsv" << "librarything";
        QTest::newRow("librarything json") << "librarything.json" << "librarything";
        QTest::newRow("tellico zip") << "tellico_libros.tc" << "tellico";
        QTest::newRow("tellico bibliografia") << "tellico_bibliografia.tc" << "tellico";
        QTest::newRow("tellico xml") << "tellico_libros.xml" << "tellico";
        QTest::newRow("zip de otra cosa") << "tellico_sin_xml.tc" << "";
        QTest::newRow("bibtex") << "tellico_bibliografia.bib" << "bibtex";
        QTest::newRow("bibtex of a reference manager") << "referencias.bib" << "bibtex";
        QTest::newRow("tellico csv") << "tellico_libros.csv" << "tellico-csv";
    }

    void deteccion()
    {
        QFETCH(QString, archivo);
        QFETCH(QString, formato);
        // The three binary or header detectors get only 64 bytes. Each QCOMPARE requires a
        // detector to be true for its own format and false for every other one.
        const QByteArray inicio = contenido(archivo).left(64);
        QCOMPARE(pareceGoodreads(inicio), formato == QLatin1String("goodreads"));
        QCOMPARE(pareceLibraryThing(inicio), formato == QLatin1String("librarything"));
        QCOMPARE(pareceTellico(inicio), formato == QLatin1String("tellico"));
        // BibTeX and Tellico CSV are given up to 8192 bytes, because what marks them can come
        // later than the first line.
        const QByteArray mas = contenido(archivo).left(8192);
        QCOMPARE(pareceBibtex(mas), formato == QLatin1String("bibtex"));
        QCOMPARE(pareceTellicoCsv(mas), formato == QLatin1String("tellico-csv"));
        // detectarFormato, given the bytes and the file name, must name these two formats.
        if (formato == QLatin1String("bibtex") || formato == QLatin1String("tellico-csv"))
            QCOMPARE(detectarFormato(mas, archivo), formato);
    }

    // Files that cannot be read at all are refused whole, with the reason.
    void archivosIlegibles_data()
    {
        // motivo is a piece of text that the exception message must contain, not the whole
        // message.
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QByteArray>("datos");
        QTest::addColumn<QString>("motivo");
        const QByteArray tc = contenido("tellico_libros.tc");
        const QByteArray xml = contenido("tellico_libros.xml");
        // Half of the zipped file, so the archive cannot be opened.
        QTest::newRow("tellico truncado") << "tellico" << tc.left(tc.size() / 2) << "zip";
        QTest::newRow("tellico sin xml") << "tellico" << contenido("tellico_sin_xml.tc") << "tellico.xml";
        QTest::newRow("tellico vacío") << "tellico" << QByteArray() << "vacío";
        QTest::newRow("tellico xml roto") << "tellico" << xml.left(xml.size() / 2) << "XML";
        QByteArray videos = xml;
        // Only the collection type attribute changes, so the refusal comes from the type alone,
        // and the message has to name it as "tipo 3".
        videos.replace("collection type=\"2\"", "collection type=\"3\"");
        QTest::newRow("tellico videos") << "tellico" << videos << "tipo 3";
        // Well-formed XML with no collection element in it.
        QTest::newRow("tellico sin colección")
            << "tellico" << QByteArray("<?xml version=\"1.0\"?><tellico/>") << "colección";
        // Unterminated JSON object.
        QTest::newRow("json roto") << "librarything" << QByteArray("{\"1\": {\"title\": \"x\"") << "JSON";
        // A Goodreads header with no Title column refuses the whole file, not row by row.
        QTest::newRow("goodreads sin Title")
            << "goodreads" << QByteArray("Book Id,Name,Author\n1,x,y\n") << "Title";
        QTest::newRow("goodreads vacío") << "goodreads" << QByteArray() << "vacío";
        QTest::newRow("librarything sin Title")
            << "librarything" << QByteArray("Book Id\tName\n1\tx\n") << "Title";
    }

    void archivosIlegibles()
    {
        QFETCH(QString, formato);
        QFETCH(QByteArray, datos);
        QFETCH(QString, motivo);
        // Every case must throw std::runtime_error; a reader that returns normally fails the case
        // through QFAIL.
        try {
            leerBytes(formato, datos);
            QFAIL("read a file that cannot be read");
        } catch (const std::runtime_error &e) {
            const QString texto = QString::fromUtf8(e.what());
            // The full message is printed on failure, so a change in wording shows at once.
            QVERIFY2(texto.contains(motivo), qPrintable(texto));
        }
    }

    // Names given first name first turned surname first where the surname is
    // certain; kept as written (and said) where it is not; the key that
    // matches the same person whatever the order, case and accents.
    void nombres()
    {
        // escrito is the input, guardado the name expected back, and dudoso whether the order is
        // uncertain and the name is left as written.
        struct Caso
        {
            const char *escrito, *guardado;
            bool dudoso;
        };
        // Cases run from plain two-word names, through surnames with particles and initials or
        // with suffixes, to names whose split is uncertain and a name with stray spaces, which is
        // only trimmed.
        const Caso casos[] = {
            {"Neil Gaiman", "Gaiman, Neil", false},
            {"Gabriel García Márquez", "Gabriel García Márquez", true},
            {"Adolfo Bioy Casares", "Adolfo Bioy Casares", true},
            {"Martin Luther King Jr.", "Martin Luther King Jr.", true},
            {"Martin Luther King, Jr.", "Martin Luther King, Jr.", true},
            {"John Smith Jr.", "Smith, John, Jr.", false},
            {"Stephen King, Jr.", "King, Stephen, Jr.", false},
            {"Henry Ford II", "Ford, Henry, II", false},
            {"Miguel de Cervantes Saavedra", "de Cervantes Saavedra, Miguel", false},
            {"Ludwig van Beethoven", "van Beethoven, Ludwig", false},
            {"Manuel da Silva dos Santos", "da Silva dos Santos, Manuel", false},
            {"Pedro Calderón de la Barca", "Pedro Calderón de la Barca", true},
            {"J. R. R. Tolkien", "Tolkien, J. R. R.", false},
            {"George R.R. Martin", "Martin, George R.R.", false},
            {"Ursula K. Le Guin", "Le Guin, Ursula K.", false},
            {"Tolkien, J. R. R.", "Tolkien, J. R. R.", false},
            {"  Homero ", "Homero", false},
        };
        // Four checks per case: apellidoPrimero's result, its out flag, ordenDudoso agreeing with
        // that flag, and claveAutor giving the same key for the input and the stored form.
        for (const Caso &c : casos) {
            bool dudoso = false;
            QCOMPARE(importacion::apellidoPrimero(QString::fromUtf8(c.escrito), &dudoso), QString::fromUtf8(c.guardado));
            QVERIFY2(dudoso == c.dudoso, c.escrito);
            QCOMPARE(importacion::ordenDudoso(QString::fromUtf8(c.escrito)), c.dudoso);
            QCOMPARE(importacion::claveAutor(QString::fromUtf8(c.escrito)), importacion::claveAutor(QString::fromUtf8(c.guardado)));
        }
        // Two names count as the same person when claveAutor gives them the same key.
        const auto misma = [](const char *a, const char *b) {
            return importacion::claveAutor(QString::fromUtf8(a)) == importacion::claveAutor(QString::fromUtf8(b));
        };
        // The key ignores case and accents, and "surname, name" against name-first order.
        QVERIFY(misma("García Márquez, Gabriel", "Gabriel GARCIA marquez"));
        QVERIFY(misma("Márquez, Gabriel García", "García Márquez, Gabriel"));
        QVERIFY(misma("J.R.R. Tolkien", "Tolkien, J. R. R."));
        QVERIFY(misma("King Jr., Martin Luther", "Martin Luther King, Jr."));
        // Names that differ by a letter must not share a key, and a semicolon is not read like a
        // space.
        QVERIFY(!misma("Ana María", "Ana Mario"));
        QVERIFY(!misma("Smith; John", "Smith John"));
    }

    // A reference manager's BibTeX: @string macros and # joins, TeX accents,
    // names in every BibTeX form, BibLaTeX's date, pagetotal and langid, the
    // @incollection entries that a crossref puts in their volume (found in
    // any case), an @article as a book, an unclosed entry that does not take
    // the rest of the file with it.
    void bibtex()
    {
        // Four books are accepted from referencias.bib; its rejected entries and warning are
        // checked in rechazosYAvisos.
        const LecturaImportacion l = leer(QStringLiteral("bibtex"), QStringLiteral("referencias.bib"));
        QCOMPARE(l.libros.size(), 4);

        LibroImportado e = libro(7, "Il nome della rosa", {"Eco, Umberto"});
        e.editorial = "Bompiani";
        e.anoEdicion = 1980;
        e.numEdicion = 2;
        e.numPaginas = 503;
        e.isbn = "9788845208649";
        e.idioma = "Italian";
        e.tema = "novela";
        // A free note comes first, then fields with no place of their own, by BibTeX field name,
        // and the key last.
        e.notas = nota({"Ejemplar subrayado", "keywords: novela, misterio", "address: Milano", "key: eco1980"});
        comparar(l.libros[0], e);

        // The collection is checked field by field because it has contenidos, which comparar
        // requires to be empty.
        const LibroImportado &v = l.libros[1];
        QCOMPARE(v.linea, 21);
        QCOMPARE(v.titulo, QString::fromUtf8("Antología de la literatura fantástica"));
        QCOMPARE(v.autores, QStringList{"Borges, Jorge Luis"}); // its editor: the volume has no author
        QCOMPARE(v.editorial, QStringLiteral("Editorial Sudamericana"));
        QCOMPARE(v.anoEdicion, 1940);
        QCOMPARE(v.numPaginas, 250);
        QCOMPARE(v.idioma, QStringLiteral("Spanish"));
        QCOMPARE(v.notas, nota({"entrytype: collection", "key: ficcion1940"}));
        QCOMPARE(v.contenidos.size(), 2);
        QCOMPARE(v.contenidos[0].titulo, QString::fromUtf8("Tlön, Uqbar, Orbis Tertius"));
        // Each contained piece keeps its author, pages and key in its own notes; "--" in the
        // source becomes the en dash, as in tex().
        QCOMPARE(v.contenidos[0].notas, nota({"author: Borges, Jorge Luis", "pages: 12–40", "key: tlon"}));
        QCOMPARE(v.contenidos[1].titulo, QString::fromUtf8("La sombra de las alas — un cuento"));
        // Several authors are joined with "; ", and "and others" is kept as a separate author
        // line.
        QCOMPARE(v.contenidos[1].notas, nota({"author: García Márquez, Gabriel; Bioy Casares, Adolfo",
                                              "author: and others", "pages: 41–52", "key: sombra"}));

        // An @article is read as a book, with its journal, month, volume and entry type moved to
        // the notes.
        e = libro(45, "Ortografía de la lengua española", {QString::fromUtf8("Real Academia Española")});
        e.anoEdicion = 2010;
        e.notas = nota({"journal: Boletín de la RAE", "month: 10", "volume: 90", "entrytype: article", "key: rae2010"});
        comparar(l.libros[2], e);

        e = libro(54, "Cartas & Conversaciones, 50 %", {"van Beethoven, Ludwig", "King, Martin Luther, Jr."});
        e.editorial = "Alianza Editorial";
        e.notas = nota({"year: 18xx", "key: beethoven"});
        comparar(l.libros[3], e);
    }

    // TeX in a value as the text it prints.
    void tex_data()
    {
        QTest::addColumn<QString>("tex");
        QTest::addColumn<QString>("texto");
        // Each pair is TeX input and the text it prints. The accents work with or without braces,
        // \i is the dotless i, -- and --- give the en and em dashes, braces are stripped, a bare
        // \' gives the combining acute, and a backslash at the end is kept.
        const char *const casos[][2] = {
            {"{\\'e}", "é"}, {"\\'{e}", "é"}, {"\\'e", "é"}, {"\\\"{u}", "ü"}, {"\\~n", "ñ"}, {"\\c{c}", "ç"},
            {"\\c c", "ç"}, {"{\\ss}e", "ße"}, {"\\o", "ø"}, {"{\\aa}", "å"}, {"\\v{s}", "š"}, {"\\'\\i", "í"},
            {"{\\'\\i}", "í"}, {"\\^{\\i}", "î"}, {"{\\\"O}", "Ö"}, {"\\`A", "À"}, {"\\u{g}", "ğ"},
            {"\\& \\% \\$ \\# \\_", "& % $ # _"}, {"a--b a---b", "a–b a—b"}, {"a~b", "a b"},
            {"\\emph{x} \\textit{y}", "x y"}, {"{NASA} {T}he", "NASA The"}, {"``cita''", "“cita”"},
            {"\\textbackslash{}\\textbraceleft{}\\textbraceright{}\\textasciitilde{}\\textasciicircum{}", "\\{}~^"},
            {"\\'", "\u0301"}, {"fin\\", "fin\\"}};
        for (const auto &c : casos)
            QTest::newRow(c[0]) << QString::fromUtf8(c[0]) << QString::fromUtf8(c[1]);
    }
    void tex()
    {
        QFETCH(QString, tex);
        QFETCH(QString, texto);
        // textoDeTex is used here on its own, outside any BibTeX reading.
        QCOMPARE(textoDeTex(tex), texto);
    }

    // Braces never closed, nesting past the bound, a value past its bound and
    // macros that double themselves: each refused in plain words, the rest
    // of the file read.
    void bibtexHostil()
    {
        // 100 nested opening braces exceed the nesting bound, which the rejection names as 64. The
        // entry that follows is still read.
        LecturaImportacion l = leerBytes(QStringLiteral("bibtex"), "@book{a, title={" + QByteArray(100, '{') + "}}\n"
                                                                   "@book{b, title={Bien}}\n");
        QCOMPARE(l.rechazadas.size(), 1);
        QVERIFY(l.rechazadas[0].motivo.contains(QStringLiteral("64")));
        QCOMPARE(l.libros.size(), 1);
        QCOMPARE(l.libros[0].titulo, QStringLiteral("Bien"));

        // A title of 3 << 20 = 3,145,728 characters is cut to 1 << 20 = 1,048,576, and the book is
        // kept with one warning.
        l = leerBytes(QStringLiteral("bibtex"), "@book{a, title={" + QByteArray(3 << 20, 'x') + "}}\n");
        QCOMPARE(l.libros.size(), 1);
        QCOMPARE(l.libros[0].titulo.size(), 1 << 20);
        QCOMPARE(l.avisos.size(), 1);

        // Each macro is the previous one joined to itself, so l0 has 10 characters and l99 would
        // have 10·2^99: the reader must refuse by throwing rather than expanding it.
        QByteArray risa = "@string{l0 = {jajajajaja}}\n";
        for (int i = 1; i < 100; ++i)
            risa += "@string{l" + QByteArray::number(i) + " = l" + QByteArray::number(i - 1) + " # l" + QByteArray::number(i - 1) + "}\n";
        risa += "@book{a, title = l99}\n";
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, leerBytes(QStringLiteral("bibtex"), risa));
        // Text with no BibTeX entry in it throws as well.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, leerBytes(QStringLiteral("bibtex"), "no es BibTeX"));
    }

    // A Tellico price is text as typed: the whole number is read, whatever
    // currency surrounds it and whichever marks separate thousands and
    // decimals; text that is no number is told and kept in the notes. (The
    // range is checked later, for every format alike.)
    void preciosTellico_data()
    {
        QTest::addColumn<QString>("texto");
        // An unreadable row expects precio 0, one warning, and the typed text kept in the notes.
        QTest::addColumn<double>("precio"); // NaN: unreadable
        QTest::newRow("plain") << "12.50" << 12.5;
        QTest::newRow("dollars") << "$12.50" << 12.5;
        QTest::newRow("euros after, decimal comma") << QString::fromUtf8("12,50 €") << 12.5;
        QTest::newRow("thousands dot, decimal comma") << "EUR 1.234,56" << 1234.56;
        QTest::newRow("thousands comma, decimal dot") << "1,234.56 USD" << 1234.56;
        QTest::newRow("thousands space") << QString::fromUtf8("1 234,5 €") << 1234.5;
        QTest::newRow("exponent") << "1e308" << 1e308;
        QTest::newRow("exponent with a sign") << "2.5E+3" << 2500.0;
        // Beyond the range of a double the reader yields infinity and accepts it; only the literal
        // word "inf" is refused.
        QTest::newRow("beyond a double") << "1e999" << qInf();
        QTest::newRow("negative") << "-5" << -5.0;
        QTest::newRow("inf") << "inf" << qQNaN();
        QTest::newRow("words") << "gratis" << qQNaN();
        QTest::newRow("two numbers") << "12 o 13" << qQNaN();
    }
    void preciosTellico()
    {
        QFETCH(QString, texto);
        QFETCH(double, precio);
        // A minimal one-entry Tellico XML around the price. The text is HTML-escaped so that an &
        // or < in a price cannot break the XML.
        QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tellico xmlns=\"http://periapsis.org/tellico/\" "
                                     "syntaxVersion=\"11\"><collection type=\"2\" title=\"L\"><entry id=\"1\"><title>T</title>"
                                     "<authors><author>Ana</author></authors><pur_price>%1</pur_price></entry></collection></tellico>\n")
                          .arg(texto.toHtmlEscaped());
        // The XML is passed as bytes, not as a zipped .tc file.
        const LecturaImportacion l = leerBytes(QStringLiteral("tellico"), xml.toUtf8());
        QCOMPARE(l.libros.size(), 1);
        const LibroImportado &b = l.libros.first();
        if (qIsNaN(precio)) {
            QCOMPARE(b.precio, 0.0);
            QCOMPARE(l.avisos.size(), 1);
            QVERIFY2(b.notas.contains(texto), qPrintable(b.notas));
        } else {
            // QCOMPARE on doubles allows for rounding, so a 1234.56 parsed from text still
            // matches.
            QCOMPARE(b.precio, precio);
            QVERIFY2(l.avisos.isEmpty(), qPrintable(l.avisos.join('\n')));
        }
    }

    // The agreed star-to-grade rule, half stars included.
    void estrellas()
    {
        // Whole stars map 5→0, 4→1, 3→2, 2→4 and 1→6; a half star goes up to the next whole star's
        // grade, so 4.5→0 and 0.5→6; 0 stars gives -1.
        const QList<QPair<double, int>> casos = {{5, 0}, {4.5, 0}, {4, 1}, {3.5, 1}, {3, 2},
                                                 {2, 4}, {1.5, 4}, {1, 6}, {0.5, 6}, {0, -1}};
        for (const auto &[estrellas, grado] : casos)
            QCOMPARE(importacion::calificacionDeEstrellas(estrellas), grado);
    }
};

// A main without GUI classes, as no widget is used; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstImportadores)
#include "tst_importadores.moc"
