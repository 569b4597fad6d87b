// Our own CSV: what the reader makes of awkward files (a table of cases), the
// writer's quoting, and the exact round trip export -> import into a new
// catalogue -> export.
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "exchange/ExportGoodreads.h"
#include "exchange/FormatoBibtex.h"
#include "exchange/FormatoCsv.h"
#include "exchange/Formatos.h"
#include "exchange/ImportBibtex.h"
#include "exchange/Importacion.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Helpers.h"
#include "classification/AltaElementos.h"
#include "classification/Asignaciones.h"
#include "statistics/Auditoria.h"
#include "titles/AltaTitulo.h"
#include "titles/ModificarTitulo.h"
#include "titles/Seguimiento.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtTest>

using namespace tomeo;

namespace {

// The header line of the program's CSV: 22 columns ending in CRLF, with "contained" last, at index
// 21. Most test files are this header with rows appended, and escritura checks that the writer
// emits exactly this line first.
const QByteArray kCab = "title,authors,editorial,language,year,edition,pages,isbn,price,date added,read,rating,started,"
                        "finished,subject,collection,classification,group,origin,location,notes,contained\r\n";

// Wraps the bytes in a read-only in-memory buffer and runs the CSV reader over them.
// noEsNuestroCsv shows that a foreign header or empty input throws std::runtime_error instead of
// returning rows.
LecturaImportacion leer(const QByteArray &bytes)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    ImportadorCsv imp;
    return imp.leer(b);
}

// Exports the whole catalogue into memory in the named format and returns the bytes. The tests use
// "csv", "goodreads" and "bibtex".
QByteArray exportar(Catalogue &cat, const QString &formato = QStringLiteral("csv"))
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    exportarCatalogo(cat, b, formato);
    return b.data();
}

// Like leer, but the reader is picked by format name through importadorPara, so the BibTeX and
// goodreads readers can be tested the same way.
LecturaImportacion leerComo(const QString &formato, const QByteArray &bytes)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    return importadorPara(formato)->leer(b);
}


// Texts that break writers: quotes, ';' and commas, braces, TeX's specials,
// spreadsheet formulas, apostrophes before them, accents; line breaks and
// tabs only where a notes field keeps them.
QString hostil(QRandomGenerator &r, int maximo, bool notas = false)
{
    // letras mixes accented letters, spaces, quotes and punctuation. piezas holds whole
    // formula-like strings and separator runs, each added as a single unit.
    static const QString letras = QString::fromUtf8("abcñáéíóúüçÁÉÑ ABXYZ'\".,;:¿?¡!-()=+@\\{}%&$#_~^");
    static const QStringList piezas = {QStringLiteral("=HYPERLINK(\"http://x\";\"y\")"), QStringLiteral("=1+1"),
                                       QStringLiteral("+1"), QStringLiteral("-1"), QStringLiteral("@SUM(A1)"),
                                       QStringLiteral("'"), QStringLiteral("''="), QStringLiteral(";;"),
                                       QStringLiteral("; "), QStringLiteral("\"\""), QStringLiteral(","),
                                       QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("\\")};
    QString s;
    // The target length n runs from 1 to maximo. Because a piece is appended whole, the result can
    // be longer than n: with n = 3, one "=HYPERLINK(…)" piece ends the loop well past 3.
    const int n = 1 + int(r.bounded(maximo));
    while (s.size() < n) {
        // Only when notas is set do about 1 in 12 additions become a line break or a tab.
        // Otherwise about a third of the additions are pieces and the rest are single letters.
        if (notas && r.bounded(12) == 0)
            s += r.bounded(2) ? QLatin1Char('\n') : QLatin1Char('\t');
        else if (r.bounded(3) == 0)
            s += piezas.at(int(r.bounded(piezas.size())));
        else
            s += letras.at(int(r.bounded(letras.size())));
    }
    return s;
}

// The cells of a CSV file, as a strict RFC 4180 reader finds them.
QList<QStringList> celdas(const QByteArray &csv)
{
    // partirCsv is the program's own field splitter. The rows it returns include the header row,
    // which celdasHostiles therefore checks as well.
    const RegistrosCsv r = partirCsv(QString::fromUtf8(csv));
    return r.filas;
}

// A strict BibTeX reader: entries "@type{key," then "name = {value}," fields,
// braces counted as BibTeX counts them (a backslash does not hide one). Gives
// the keys, or an empty list and `error` at the first fault.
QStringList entradasBibtex(const QString &t, QString *error)
{
    // i is the scan position shared with both lambdas. fallo records the position and up to 60
    // characters from it, then returns the empty list that callers treat as failure.
    QStringList claves;
    qsizetype i = 0;
    auto fallo = [&](const QString &que) {
        *error = QStringLiteral("%1 at %2: %3").arg(que).arg(i).arg(t.mid(i, 60));
        return QStringList();
    };
    auto blancos = [&] {
        while (i < t.size() && t[i].isSpace())
            ++i;
    };
    while (true) {
        blancos();
        if (i >= t.size())
            return claves;
        if (t[i] != QLatin1Char('@'))
            return fallo(QStringLiteral("expected @"));
        // The key runs from the first '{' after the '@' up to the next ','. If either is missing,
        // the entry has no key.
        const qsizetype abre = t.indexOf(QLatin1Char('{'), i);
        const qsizetype coma = t.indexOf(QLatin1Char(','), abre);
        if (abre < 0 || coma < 0)
            return fallo(QStringLiteral("no key"));
        const QString clave = t.mid(abre + 1, coma - abre - 1);
        // Every character of the key must be an ASCII letter or digit.
        for (QChar c : clave)
            if (!(c.unicode() < 128 && c.isLetterOrNumber()))
                return fallo(QStringLiteral("bad key"));
        claves << clave;
        i = coma + 1;
        // After the key, the loop reads fields until a '}' closes the entry and control goes back
        // to look for the next '@'.
        while (true) {
            blancos();
            if (i < t.size() && t[i] == QLatin1Char('}')) {
                ++i;
                break;
            }
            const qsizetype igual = t.indexOf(QLatin1Char('='), i);
            if (igual < 0)
                return fallo(QStringLiteral("no field"));
            // The text between the field start and '=' is trimmed and must then be letters only.
            for (QChar c : t.mid(i, igual - i).trimmed())
                if (!c.isLetter())
                    return fallo(QStringLiteral("bad field name"));
            i = igual + 1;
            blancos();
            if (i >= t.size() || t[i] != QLatin1Char('{'))
                return fallo(QStringLiteral("expected {"));
            // The value must start with '{', and nesting is counted until it returns to 0. For
            // example, "{a{b}c}" goes 1,1,2,1,1,0 and stops after the last brace. A backslash does
            // not hide a brace: "{a\{b}" is still at level 1 at the end and fails.
            int nivel = 0;
            do {
                if (t[i] == QLatin1Char('{'))
                    ++nivel;
                else if (t[i] == QLatin1Char('}'))
                    --nivel;
                else if (t[i] == QLatin1Char('@') && nivel == 0)
                    return fallo(QStringLiteral("@ outside braces"));
                ++i;
            } while (i < t.size() && nivel > 0);
            if (nivel != 0)
                return fallo(QStringLiteral("braces never closed"));
            // After a value, ',' moves on to the next field. A '}' is left in place so that the
            // top of the loop closes the entry.
            blancos();
            if (i < t.size() && t[i] == QLatin1Char(','))
                ++i;
            else if (!(i < t.size() && t[i] == QLatin1Char('}')))
                return fallo(QStringLiteral("expected , or }"));
        }
    }
}
} // namespace

class TestFormatoCsv : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a raw file, the expected numbers of books, rejected rows and warnings, and
    // then what the first book must hold.
    void lectura_data()
    {
        QTest::addColumn<QByteArray>("archivo");
        QTest::addColumn<int>("libros");
        QTest::addColumn<int>("rechazadas");
        QTest::addColumn<int>("avisos");
        QTest::addColumn<QString>("titulo");  // of the first book
        QTest::addColumn<QStringList>("autores");
        QTest::addColumn<QString>("isbn");
        QTest::addColumn<QString>("notas");

        // A doubled quote inside a quoted field becomes one quote, and the comma inside the quotes
        // stays in the title.
        QTest::newRow("quotes and commas") << kCab + "\"El \"\"buen\"\" lector, tomo 1\",Ana\r\n" << 1 << 0 << 0
                                           << "El \"buen\" lector, tomo 1" << QStringList{"Ana"} << "" << "";
        QTest::newRow("accents") << kCab + "Cien años de soledad,\"García Márquez, Gabriel\",,,1967\r\n" << 1 << 0 << 0
                                 << QString::fromUtf8("Cien años de soledad") << QStringList{QString::fromUtf8("García Márquez, Gabriel")}
                                 << "" << "";
        // The byte-order mark is skipped, a file ending its lines with LF alone is accepted, and a
        // short row leaves its ISBN empty.
        QTest::newRow("missing ISBN, LF ends, BOM") << "\xEF\xBB\xBF" + QByteArray(kCab).replace("\r\n", "\n") + "Sin,Ana,,,,,,\n"
                                                    << 1 << 0 << 0 << "Sin" << QStringList{"Ana"} << "" << "";
        QTest::newRow("ISBN as typed, hyphens kept") << kCab + "Con,Ana,,,,,,978-0-306-40615-7\r\n" << 1 << 0 << 0 << "Con"
                                                     << QStringList{"Ana"} << "978-0-306-40615-7" << "";
        // "ISBN 978 0 306 40615 7" loses its label and spaces, while the hyphenated form in the
        // row above is kept as typed.
        QTest::newRow("ISBN with a label normalised") << kCab + "Con,Ana,,,,,,ISBN 978 0 306 40615 7\r\n" << 1 << 0 << 0
                                                      << "Con" << QStringList{"Ana"} << "9780306406157" << "";
        // In authors, ";;" stands for a literal ';' and a single ';' separates names. Traced:
        // "Smith;; John" gives "Smith; John", "Eva;;" gives "Eva;", and the ';' after it separates
        // "Ana".
        QTest::newRow("';' in a name written twice") << kCab + "T,\"Smith;; John;Eva;;;Ana\"\r\n" << 1 << 0 << 0 << "T"
                                                     << QStringList{"Smith; John", "Eva;", "Ana"} << "" << "";
        // The row with text after a closing quote is rejected as a whole, while the good row
        // before it is kept.
        QTest::newRow("text after a closing quote") << kCab + "Bien,Ana\r\n\"Libro sin cerrar,Autor\"Ana\",Eva\r\n" << 1 << 1
                                                    << 0 << "Bien" << QStringList{"Ana"} << "" << "";
        // One leading apostrophe in front of a formula start is taken off: "'=T" reads as "=T",
        // "'-12" as "-12", and "'''+n" as "''+n" because only the first apostrophe goes.
        QTest::newRow("formula apostrophe taken off") << kCab + "'=T,'@Ana,,,,,,'-12,,,,,,,,,,,,,'''+n,\r\n" << 1 << 0 << 0
                                                      << "=T" << QStringList{"@Ana"} << "-12" << "''+n";
        // In "'Tis" the apostrophe is followed by a letter, so it is kept. In "'=" it is followed
        // by '=', so it goes.
        QTest::newRow("a title's own apostrophe kept") << kCab + "'Tis,Ana,,,,,,,,,,,,,,,,,,,'=,\r\n" << 1 << 0 << 0
                                                       << "'Tis" << QStringList{"Ana"} << "" << "=";
        QTest::newRow("three authors") << kCab + "Tres,\"Ana; Luis ;Eva\"\r\n" << 1 << 0 << 0 << "Tres"
                                       << QStringList{"Ana", "Luis", "Eva"} << "" << "";
        // Rows with "yes" in the last column attach to the book before them. "Vol" with its two
        // contents plus "Suelto" make 2 books.
        QTest::newRow("anthology") << kCab + "Vol,Ana,,,,,,,,,,,,,,,,,,,,\r\nUno,,,,,,,,,,yes,1,,,,,,,,,n1,yes\r\n"
                                              "Dos,,,,,,,,,,no,,,,,,,,,,,yes\r\nSuelto,Luis\r\n"
                                   << 2 << 0 << 0 << "Vol" << QStringList{"Ana"} << "" << "";
        // Only the row with an extra field is rejected; the rows on either side of it are still
        // read.
        QTest::newRow("too many fields") << kCab + "Bien,Ana\r\nMal,Ana,,,,,,,,,,,,,,,,,,,,,,extra\r\nOtro,Luis\r\n"
                                         << 2 << 1 << 0 << "Bien" << QStringList{"Ana"} << "" << "";
        // With a quote never closed, only "Bien" comes through as a book and one rejection is
        // reported, so "Otro,Luis" is not counted as a book.
        QTest::newRow("quote never closed") << kCab + "Bien,Ana\r\n\"Abierto,Ana\r\nOtro,Luis\r\n" << 1 << 1 << 0 << "Bien"
                                            << QStringList{"Ana"} << "" << "";
        // A row without a title (",Ana") and a row without an author ("Solo") are each rejected.
        QTest::newRow("no title, no author") << kCab + "Bien,Eva\r\n,Ana\r\nSolo\r\n" << 1 << 2 << 0 << "Bien"
                                             << QStringList{"Eva"} << "" << "";
        // A contained row with no book before it has nothing to attach to, so it is rejected and
        // no book results.
        QTest::newRow("contained without volume") << kCab + "Uno,,,,,,,,,,,,,,,,,,,,,yes\r\n" << 0 << 1 << 0 << "" << QStringList{}
                                                  << "" << "";
        // Bytes that are not valid UTF-8 are read as Latin-1, and that produces one warning.
        QTest::newRow("Latin-1 file") << kCab + "Cien a\xf1" "os,Garc\xed" "a\r\n" << 1 << 0 << 1 << QString::fromUtf8("Cien años")
                                      << QStringList{QString::fromUtf8("García")} << "" << "";
        // A header that names only some columns is accepted. The unknown "shelf" column and the
        // year that does not parse are appended to the notes as "name: value" lines, with one
        // warning.
        QTest::newRow("unknown column and bad year kept in notes")
            << QByteArray("title,authors,year,shelf,notes\r\nT,Ana,MCMLX,fav,mine\r\n") << 1 << 0 << 1 << "T"
            << QStringList{"Ana"} << "" << "mine\nshelf: fav\nyear: MCMLX";
        // A quoted CRLF inside the notes becomes "\n", and the row after it is read as a separate
        // book.
        QTest::newRow("line break in notes") << kCab + "T,Ana,,,,,,,,,,,,,,,,,,,\"a\r\nb\"\r\nU,Eva\r\n" << 2 << 0 << 0 << "T"
                                             << QStringList{"Ana"} << "" << "a\nb";
    }
    void lectura()
    {
        QFETCH(QByteArray, archivo);
        QFETCH(int, libros);
        QFETCH(int, rechazadas);
        QFETCH(int, avisos);
        QFETCH(QString, titulo);
        QFETCH(QStringList, autores);
        QFETCH(QString, isbn);
        QFETCH(QString, notas);
        const LecturaImportacion r = leer(archivo);
        QCOMPARE(r.libros.size(), libros);
        QCOMPARE(r.rechazadas.size(), rechazadas);
        QCOMPARE(r.avisos.size(), avisos);
        for (const FilaRechazada &f : r.rechazadas) {
            QVERIFY(f.linea >= 2);
            QVERIFY(!f.motivo.isEmpty());
        }
        if (libros == 0)
            return;
        const LibroImportado &l = r.libros.first();
        QCOMPARE(l.titulo, titulo);
        QCOMPARE(l.autores, autores);
        QCOMPARE(l.isbn, isbn);
        QCOMPARE(l.notas, notas);
        QCOMPARE(l.linea, 2);
    }

    // Contained items keep their own read flag, rating, dates, subject and notes. linea counts
    // lines of the file: header 1, Vol 2, Uno 3, Dos 4, so "Suelto" is at 5.
    void antologia()
    {
        const LecturaImportacion r = leer(kCab + "Vol,Ana,,,,,,,,,,,,,,,,,,,,\r\nUno,,,,,,,,,,yes,1,2020-01-02,2020-02-03,Poesía,,,,,,n1,yes\r\n"
                                                 "Dos,,,,,,,,,,no,,,,,,,,,,,yes\r\nSuelto,Luis\r\n");
        QCOMPARE(r.libros[0].contenidos.size(), 2);
        const auto &uno = r.libros[0].contenidos[0];
        QCOMPARE(uno.titulo, QStringLiteral("Uno"));
        QVERIFY(uno.leido);
        QCOMPARE(uno.calificacion, 1);
        QCOMPARE(uno.empezado, QDate(2020, 1, 2));
        QCOMPARE(uno.tema, QString::fromUtf8("Poesía"));
        QCOMPARE(uno.notas, QStringLiteral("n1"));
        QCOMPARE(r.libros[1].contenidos.size(), 0);
        QCOMPARE(r.libros[1].linea, 5);
    }

    void noEsNuestroCsv()
    {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, leer("Book Id,Title,Author\r\n1,T,A\r\n"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, leer(""));
    }

    // The expected row shows the writer's rules: quotes are doubled, authors are joined by ';', an
    // unread book is written as "no", and notes holding a line break are quoted with the LF kept
    // inside while the record ends in CRLF. Splitting on '\n' leaves the '\r' in lineas[0], which
    // is why adding '\n' back gives exactly kCab.
    void escritura()
    {
        LibroImportado l;
        l.titulo = QStringLiteral("Dice \"hola\", luego");
        l.autores = {QStringLiteral("Ana"), QStringLiteral("Luis")};
        l.precio = 12.5;
        l.notas = QStringLiteral("dos\nlíneas");
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        escribirCsv(b, {l});
        const QList<QByteArray> lineas = b.data().split('\n');
        QCOMPARE(lineas[0] + '\n', kCab);
        QCOMPARE(QString::fromUtf8(b.data().mid(kCab.size())),
                 QString::fromUtf8("\"Dice \"\"hola\"\", luego\",Ana;Luis,,,,,,,12.5,,no,,,,,,,,,,\"dos\nlíneas\",\r\n"));
        // And it reads back as it was.
        const LecturaImportacion r = leer(b.data());
        QCOMPARE(r.libros.size(), 1);
        QCOMPARE(r.libros[0].titulo, l.titulo);
        QCOMPARE(r.libros[0].autores, l.autores);
        QCOMPARE(r.libros[0].precio, 12.5);
        QCOMPARE(r.libros[0].notas, l.notas);
    }

    // Two identical books show how keys are made: the first author's surname in lower case plus
    // the year, with "b" added for the second. %, & and _ get a backslash, and braces become
    // \textbraceleft{} and \textbraceright{}. The last field has no comma and is followed by the
    // closing brace.
    void bibtex()
    {
        LibroImportado l;
        l.titulo = QStringLiteral("50% & más_{x}");
        l.autores = {QStringLiteral("Borges, Jorge Luis"), QStringLiteral("Bioy Casares, Adolfo"), QStringLiteral("Ocampo, Silvina")};
        l.anoEdicion = 1940;
        l.isbn = QStringLiteral("0306406152");
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        escribirBibtex(b, {l, l});
        const QString t = QString::fromUtf8(b.data());
        QVERIFY2(t.startsWith(QStringLiteral("@book{borges1940,\n")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("@book{borges1940b,\n")));
        QVERIFY(t.contains(QStringLiteral("author = {Borges, Jorge Luis and Bioy Casares, Adolfo and Ocampo, Silvina},")));
        QVERIFY(t.contains(QString::fromUtf8("title = {50\\% \\& más\\_\\textbraceleft{}x\\textbraceright{}},")));
        QVERIFY(t.contains(QStringLiteral("year = {1940},")));
        QVERIFY(t.contains(QStringLiteral("isbn = {0306406152}\n}")));
    }

    // Whatever the texts, no cell starts as a formula, a ';' in a name stays
    // in the name, and every value reads back as it was.
    void celdasHostiles()
    {
        // The generator is seeded with a fixed value, so a failing round reproduces.
        QRandomGenerator r(31);
        for (int vuelta = 0; vuelta < 200; ++vuelta) {
            LibroImportado l;
            l.titulo = hostil(r, 30);
            l.autores = {hostil(r, 20), hostil(r, 20)};
            l.editorial = hostil(r, 20);
            l.idioma = hostil(r, 10);
            // An ISBN starting with '-' puts the formula guard to work on that column too.
            l.isbn = QStringLiteral("-978-0");
            l.tema = hostil(r, 10);
            l.procedencia = hostil(r, 10);
            l.notas = hostil(r, 60, true);
            // Values are trimmed first, so the round trip is only asserted for trimmed text.
            for (QString *t : {&l.titulo, &l.editorial, &l.idioma, &l.tema, &l.procedencia, &l.notas})
                *t = t->trimmed();
            for (QString &a : l.autores)
                a = NormalizarNombre(a); // as stored: never beginning with ';'
            // Names that normalise to nothing are dropped. A book left without a title or an
            // author is skipped, since the reader rejects such rows.
            l.autores.removeAll(QString());
            if (l.titulo.isEmpty() || l.autores.isEmpty())
                continue;
            QBuffer b;
            b.open(QIODevice::WriteOnly);
            escribirCsv(b, {l});
            // Every cell of the written file, header included, is checked: none may start with a
            // formula character, a tab or a CR.
            for (const QStringList &fila : celdas(b.data()))
                for (const QString &c : fila)
                    QVERIFY2(!(c.startsWith(QLatin1Char('=')) || c.startsWith(QLatin1Char('+')) || c.startsWith(QLatin1Char('-'))
                               || c.startsWith(QLatin1Char('@')) || c.startsWith(QLatin1Char('\t')) || c.startsWith(QLatin1Char('\r'))),
                             qPrintable(c));
            const LecturaImportacion leido = leer(b.data());
            QCOMPARE(leido.rechazadas.size(), 0);
            QCOMPARE(leido.libros.size(), 1);
            const LibroImportado &x = leido.libros.first();
            QCOMPARE(x.titulo, l.titulo);
            QCOMPARE(x.autores, l.autores);
            QCOMPARE(x.editorial, l.editorial);
            QCOMPARE(x.idioma, l.idioma);
            QCOMPARE(x.isbn, l.isbn);
            QCOMPARE(x.tema, l.tema);
            QCOMPARE(x.procedencia, l.procedencia);
            QCOMPARE(x.notas, l.notas);
        }
    }

    // Every export parses as BibTeX, whatever braces, backslashes or
    // specials the texts hold; the book after a hostile one is still there.
    void bibtexHostil_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("lone {") << QStringLiteral("Un { solo");
        QTest::newRow("lone }") << QStringLiteral("Un } solo");
        QTest::newRow("} before {") << QStringLiteral("}{");
        QTest::newRow("backslash at the end") << QStringLiteral("fin\\");
        QTest::newRow("backslash before a brace") << QStringLiteral("a\\{b");
        QTest::newRow("at sign and specials") << QStringLiteral("@book{x, % & $ # _ ~ ^");
        QTest::newRow("quotes and line breaks") << QStringLiteral("\"dice\"\nsegunda");
    }
    // The same hostile text goes into the title, the editorial, the notes, an author and two
    // contents. The "zoe" key of the following book shows the hostile entry did not swallow it.
    // Titles are compared with simplified() because line breaks and runs of spaces read back as
    // single spaces.
    void bibtexHostil()
    {
        QFETCH(QString, texto);
        LibroImportado l;
        l.titulo = l.editorial = l.notas = texto;
        l.autores = {texto, QStringLiteral("Ana")};
        LibroImportado::Contenido c;
        c.titulo = texto;
        l.contenidos = {c, c};
        LibroImportado despues;
        despues.titulo = QStringLiteral("Después");
        despues.autores = {QStringLiteral("Zoe")};
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        escribirBibtex(b, {l, despues});
        QString error;
        const QStringList claves = entradasBibtex(QString::fromUtf8(b.data()), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error + QLatin1Char('\n') + QString::fromUtf8(b.data())));
        QCOMPARE(claves.size(), 2);
        QCOMPARE(claves.last(), QStringLiteral("zoe"));
        // A reader that knows TeX gets the text back: nothing escaped is left
        // in it (\&, \textbraceleft{}), no brace that only kept a capital.
        const LecturaImportacion leida = leerComo(QStringLiteral("bibtex"), b.data());
        QCOMPARE(leida.libros.size(), 2);
        QCOMPARE(leida.libros[0].titulo, texto.simplified());
        QCOMPARE(leida.libros[0].editorial, texto.simplified());
        QCOMPARE(leida.libros[1].titulo, QString::fromUtf8("Después"));
    }

    // What the usual readers expect: the title in single braces with its
    // capitals after the first letter braced one run each (bibtex's styles
    // change the case of the rest; Tellico drops braces around capitals),
    // the page count in "pages" for BibTeX and in "pagetotal" for BibLaTeX.
    void bibtexConvenciones_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("campo");
        QTest::newRow("no capital but the first") << "Rayuela" << "title = {Rayuela},";
        QTest::newRow("capitals of words") << "The Art of Computer Programming" << "title = {The {A}rt of {C}omputer {P}rogramming},";
        QTest::newRow("acronym first") << "NASA y la Luna" << "title = {{NASA} y la {L}una},";
        QTest::newRow("opening question mark") << "¿Quién mató a Palomino Molero?" << "title = {¿{Q}uién mató a {P}alomino {M}olero?},";
        QTest::newRow("TeX ligatures typed") << "Uno -- dos ''tres'' ¿y?`" << "title = {Uno -{}- dos '{}'tres'{}' ¿y?{}`},";
        QTest::newRow("accented capital") << "Historia de Ávila & Cía." << "title = {Historia de {Á}vila \\& {C}ía.},";
    }
    // Each title is written both as BibTeX and as BibLaTeX. The field must appear on its own line,
    // indented by two spaces, and only the page field proper to each dialect may appear. Reading
    // back must give the exact original title, the pages and the authors.
    void bibtexConvenciones()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, campo);
        LibroImportado l;
        l.titulo = titulo;
        l.autores = {QStringLiteral("Vargas Llosa, Mario")};
        l.numPaginas = 212;
        for (const bool biblatex : {false, true}) {
            QBuffer b;
            b.open(QIODevice::WriteOnly);
            escribirBibtex(b, {l}, biblatex);
            const QString t = QString::fromUtf8(b.data());
            QVERIFY2(t.contains(QStringLiteral("  ") + campo + QLatin1Char('\n')), qPrintable(t));
            QVERIFY2(t.contains(biblatex ? QStringLiteral("pagetotal = {212}") : QStringLiteral("pages = {212}")), qPrintable(t));
            QVERIFY(!t.contains(biblatex ? QStringLiteral("pages =") : QStringLiteral("pagetotal")));
            QString error;
            QCOMPARE(entradasBibtex(t, &error).size(), 1);
            const LecturaImportacion leida = leerComo(QStringLiteral("bibtex"), b.data());
            QCOMPARE(leida.libros.value(0).titulo, titulo);
            QCOMPARE(leida.libros.value(0).numPaginas, 212);
            QCOMPARE(leida.libros.value(0).autores, l.autores);
        }
    }

    // A catalogue made by the program's own operations with hostile names
    // (quotes, ';', commas, formulas, braces, accents; line breaks in notes),
    // books without a date of entry, ISBNs typed with hyphens, volumes,
    // reading records and elements: exported, imported into a new catalogue
    // (duplicates too) and exported again, byte for byte; and the BibTeX
    // export of it parses.
    void idaYVueltaHostil()
    {
        test::CatalogoPrueba a;
        QVERIFY2(a.ok(), qPrintable(a.error()));
        Catalogue &cat = a.cat();
        // The generator is seeded with a fixed value so that the whole catalogue, and any failure,
        // is the same on every run.
        QRandomGenerator r(20261214);
        QStringList autores, editoriales, idiomas, procedencias, ubicaciones;
        // Only names the catalogue actually recorded are kept, in the form it stored them
        // (res.nombre), so later books refer to existing entries.
        auto guardar = [](QStringList &l, const ResultadoAlta &res) {
            if (res.grabado())
                l << res.nombre;
        };
        for (int i = 0; i < 10; ++i) {
            DatosAutor d;
            d.nombre = hostil(r, 30);
            guardar(autores, altaAutor(cat, d));
        }
        for (int i = 0; i < 3; ++i) {
            DatosEditorial e;
            e.nombre = hostil(r, 30);
            guardar(editoriales, altaEditorial(cat, e));
            guardar(idiomas, altaIdioma(cat, hostil(r, 20)));
            guardar(procedencias, altaProcedencia(cat, hostil(r, 30)));
            guardar(ubicaciones, altaUbicacion(cat, hostil(r, 30)));
        }
        const TipoElemento clases[4] = {TipoElemento::Temas, TipoElemento::Colecciones, TipoElemento::Clasificaciones,
                                        TipoElemento::Grupos};
        // Eight elements, two of each kind, chosen by i % 4.
        for (int i = 0; i < 8; ++i)
            altaElemento(cat, clases[i % 4], {hostil(r, 20), {}, {}});
        // Books take up to four distinct authors, so at least five must have been recorded.
        QVERIFY(autores.size() >= 5);
        // Returns an empty string when the list is empty or in about a third of the calls, and
        // otherwise a random member.
        auto alguno = [&r](const QStringList &l) { return l.isEmpty() || r.bounded(3) == 0 ? QString() : l.at(int(r.bounded(l.size()))); };
        int grabados = 0;
        for (int i = 0; i < 70; ++i) {
            DatosLibro d;
            d.titulo = hostil(r, 40);
            d.editorial = alguno(editoriales);
            d.idioma = alguno(idiomas);
            d.procedencia = alguno(procedencias);
            d.ubicacion = alguno(ubicaciones);
            // About a third of the ISBNs are empty. The rest are either a hyphenated "978-84-…-X"
            // or a number after a leading '-'.
            d.isbn = r.bounded(3) == 0 ? QString() : r.bounded(2) ? QStringLiteral("978-84-%1-X").arg(r.bounded(99999)) : QStringLiteral("-%1").arg(r.bounded(999));
            d.anoEdicion = int(r.bounded(2026));
            d.numEdicion = int(r.bounded(5));
            d.numPaginas = int(r.bounded(2000));
            // About a third of the prices are 0. The rest are whole cents below 100000.00.
            d.precio = r.bounded(3) == 0 ? 0.0 : int(r.bounded(10000000)) / 100.0;
            d.notas = r.bounded(2) ? hostil(r, 200, true) : QString();
            // About half the books get an entry date. The rest keep none, which the check of more
            // than 5 NULL F_ALTA rows relies on.
            if (r.bounded(2))
                d.fechaAlta = QDate(1950 + int(r.bounded(70)), 1 + int(r.bounded(12)), 1 + int(r.bounded(28)));
            try {
                // About a third of the books become volumes with one author and 2 to 4 contained
                // titles. The rest get 1 to 4 distinct authors, drawn with takeAt so that none
                // repeats.
                if (r.bounded(3) == 0) {
                    d.autores = {autores.at(int(r.bounded(autores.size())))};
                    QList<TituloContenido> c;
                    for (int k = 0; k < 2 + int(r.bounded(3)); ++k)
                        c.append({hostil(r, 30), r.bounded(2) ? hostil(r, 80, true) : QString()});
                    grabarVolumen(cat, d, c);
                } else {
                    QStringList quedan = autores;
                    for (int k = 1 + int(r.bounded(4)); k > 0 && !quedan.isEmpty(); --k)
                        d.autores << quedan.takeAt(int(r.bounded(quedan.size())));
                    grabarLibro(cat, d);
                }
                ++grabados;
            } catch (const std::invalid_argument &) {
                // a title of punctuation only, or repeated contained titles
            }
        }
        // Enough of the 70 attempts must succeed for the round trip to cover many books.
        QVERIFY(grabados > 40);
        const int titulos = a.scalar("SELECT COUNT(*) FROM TITULOS").toInt();
        // Sixty passes over random titles: odd passes write a reading record, and even passes give
        // the title the first element of a random kind if it has none of that kind yet.
        for (int i = 0; i < 60; ++i) {
            // FIRST 1 SKIP n picks the title at offset n in NUMTIT order.
            const int numTit = a.scalar(QStringLiteral("SELECT FIRST 1 SKIP %1 NUMTIT FROM TITULOS ORDER BY NUMTIT")
                                            .arg(r.bounded(titulos))).toInt();
            if (i % 2) {
                DatosSeguimiento s;
                s.leido = r.bounded(3) != 0;
                // The rating covers 0 to kSinCalificacion inclusive. The finished date is kept no
                // later than today.
                s.calificacion = int(r.bounded(kSinCalificacion + 1));
                if (r.bounded(2)) {
                    s.empezado = QDate::currentDate().addDays(-int(r.bounded(400)));
                    s.terminado = qMin(s.empezado.addDays(int(r.bounded(40))), QDate::currentDate());
                }
                s.notas = r.bounded(2) ? hostil(r, 100, true) : QString();
                grabarSeguimiento(cat, numTit, s);
            } else {
                const TipoElemento t = clases[r.bounded(4)];
                const DescriptorElemento &de = descriptor(t);
                const int numElem = a.scalar(QStringLiteral("SELECT FIRST 1 %1 FROM %2 ORDER BY %1")
                                                 .arg(QLatin1String(de.columnaNumero), QLatin1String(de.tabla))).toInt();
                if (numElem > 0 && a.scalar(QStringLiteral("SELECT %1 FROM TITULOS WHERE NUMTIT = %2")
                                                .arg(QLatin1String(de.enTitulo)).arg(numTit)).toString().isEmpty())
                    asignarTitulo(cat, t, numTit, numElem);
            }
        }
        QVERIFY(a.scalar("SELECT COUNT(*) FROM TITULOS WHERE F_ALTA IS NULL").toInt() > 5);
        // The catalogue must be consistent before it is exported, so any difference later comes
        // from the export and import.
        QCOMPARE(test::textoAuditoria(a.c()), QString());

        const QByteArray primera = exportar(cat);
        test::CatalogoPrueba b;
        QVERIFY2(b.ok(), qPrintable(b.error()));
        const VistaPrevia v = prepararImportacion(b.cat(), leer(primera));
        QCOMPARE(v.rechazadas.size(), 0);
        importar(b.cat(), v, true);
        QCOMPARE(test::textoAuditoria(b.c()), QString());
        const QByteArray segunda = exportar(b.cat());
        // On a mismatch, the first differing line is reported instead of both whole files, and
        // then the line counts are compared.
        if (segunda != primera) {
            const QList<QByteArray> x = primera.split('\n'), y = segunda.split('\n');
            for (int i = 0; i < qMin(x.size(), y.size()); ++i)
                QVERIFY2(x[i] == y[i], qPrintable(QStringLiteral("line %1:\n%2\n%3").arg(i + 1).arg(QString::fromUtf8(x[i]), QString::fromUtf8(y[i]))));
            QCOMPARE(y.size(), x.size());
        }

        QBuffer bib;
        bib.open(QIODevice::WriteOnly);
        exportarCatalogo(cat, bib, QStringLiteral("bibtex"));
        QString error;
        const QStringList claves = entradasBibtex(QString::fromUtf8(bib.data()), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // There is one entry per title with ISTITSEC = 'No'. Contained titles therefore have no
        // entry of their own.
        QCOMPARE(claves.size(), a.scalar("SELECT COUNT(*) FROM TITULOS WHERE ISTITSEC = 'No'").toInt());
        // Our BibTeX reader takes the export back: every title and editorial
        // as it is in the catalogue.
        const QList<LibroImportado> libros = librosDelCatalogo(cat.conexion());
        const LecturaImportacion leida = leerComo(QStringLiteral("bibtex"), bib.data());
        QCOMPARE(leida.rechazadas.size(), 0);
        QCOMPARE(leida.libros.size(), libros.size());
        for (qsizetype i = 0; i < libros.size(); ++i) {
            QCOMPARE(leida.libros[i].titulo, libros[i].titulo.simplified());
            QCOMPARE(leida.libros[i].editorial, libros[i].editorial.simplified());
            QCOMPARE(leida.libros[i].anoEdicion, libros[i].anoEdicion);
        }
    }

    // Goodreads' layout: the catalogue exported, imported by the Goodreads
    // reader into a new catalogue and exported again gives the same bytes.
    // What Goodreads has no column for travels in Private Notes, which the
    // reader takes back as the notes: it comes back as notes, not as fields.
    void goodreadsIdaYVuelta()
    {
        // Seven books: the first one, "Sin leer", four rated books, and "Poemas reunidos", which
        // holds "Primero" and "Segundo". With the header line that makes the 8 rows checked below.
        const QByteArray archivo = kCab
            + QByteArray("\"El \"\"buen\"\" lector, tomo 1\",\"Pérez, Ana;Gil, Luis;Sanz, Eva\",Alfaguara,Español,1999,2,320,"
                         "978-0-306-40615-7,12.5,2020-03-04,yes,0,2020-04-01,2020-04-20,Novela,Clásicos,Ficción,Favoritos,"
                         "Regalo,Salón,\"dos\nlíneas, \"\"citadas\"\"\",\r\n"
                         "Sin leer,\"Gil, Luis\",,,,,,0439023483,,2021-01-01,no,,,,,,,,,,,\r\n"
                         "Excelente,\"Gil, Luis\",,,,,,,,2021-01-02,yes,1,,2021-05-06,,,,,,,,\r\n"
                         "Interesante,\"Gil, Luis\",,,,,,,,2021-01-03,yes,3,,,,,,,,,,\r\n"
                         "Mediocre,\"Gil, Luis\",,,,,,,,2021-01-04,yes,5,,,,,,,,,,\r\n"
                         "Indiferente,\"Gil, Luis\",,,,,,,,2021-01-05,yes,7,,,,,,,,,,\r\n"
                         "Poemas reunidos,\"Sanz, Eva\",Alfaguara,,2001,,,,,2021-02-02,,,,,Poesía,,,,,,vol,\r\n"
                         "Primero,,,,,,,,,,yes,3,2021-03-01,2021-03-02,Poesía,,,,,,uno,yes\r\n"
                         "Segundo,,,,,,,,,,no,,,,,Clásicos,,,,,,yes\r\n");
        test::CatalogoPrueba a;
        QVERIFY2(a.ok(), qPrintable(a.error()));
        const VistaPrevia va = prepararImportacion(a.cat(), leer(archivo));
        QCOMPARE(va.rechazadas.size(), 0);
        QCOMPARE(va.avisos, QStringList());
        QCOMPARE(importar(a.cat(), va).libros, 7);
        const QByteArray primera = exportar(a.cat(), QStringLiteral("goodreads"));

        const QList<QStringList> filas = celdas(primera);
        QCOMPARE(filas.size(), 8);
        QCOMPARE(filas[0].join(u','),
                 QStringLiteral("Book Id,Title,Author,Author l-f,Additional Authors,ISBN,ISBN13,My Rating,Average Rating,"
                                "Publisher,Binding,Number of Pages,Year Published,Original Publication Year,Date Read,"
                                "Date Added,Bookshelves,Bookshelves with positions,Exclusive Shelf,My Review,Spoiler,"
                                "Private Notes,Read Count,Owned Copies"));
        const QStringList &l = filas[1];
        // The layout has 24 columns. The first author goes as "first last" and as "last, first",
        // and the others are joined with ", ".
        QCOMPARE(l.size(), 24);
        QCOMPARE(l[1], QStringLiteral("El \"buen\" lector, tomo 1"));
        QCOMPARE(l[2], QString::fromUtf8("Ana Pérez"));
        QCOMPARE(l[3], QString::fromUtf8("Pérez, Ana"));
        QCOMPARE(l[4], QStringLiteral("Luis Gil, Eva Sanz"));
        // Both ISBN forms are written as ="…" cells. From the typed 978-0-306-40615-7 come
        // "0306406152" and "9780306406157".
        QCOMPARE(l[5], QStringLiteral("=\"0306406152\""));
        QCOMPARE(l[6], QStringLiteral("=\"9780306406157\""));
        QCOMPARE(l[7], QStringLiteral("5"));
        QCOMPARE(l[9], QStringLiteral("Alfaguara"));
        QCOMPARE(l[11], QStringLiteral("320"));
        QCOMPARE(l[12], QStringLiteral("1999"));
        QCOMPARE(l[14], QStringLiteral("2020/04/20"));
        QCOMPARE(l[15], QStringLiteral("2020/03/04"));
        QCOMPARE(l[18], QStringLiteral("read"));
        // Private Notes holds the book's own notes and then one "label: value" line for each value
        // with no column of its own. The price is written with two decimals.
        QCOMPARE(l[21], QString::fromUtf8("dos\nlíneas, \"citadas\"\nIdioma: Español\nEdición: 2\nPrecio: 12.50\nTema: Novela\n"
                                          "Colección: Clásicos\nClasificación: Ficción\nGrupo: Favoritos\n"
                                          "Procedencia: Regalo\nUbicación: Salón\nEmpezado: 2020/04/01"));
        QCOMPARE(filas[2][5], QStringLiteral("=\"0439023483\""));
        // A book with only a ten-digit ISBN still gets an ISBN13 cell, holding ="".
        QCOMPARE(filas[2][6], QStringLiteral("=\"\""));
        QCOMPARE(filas[2][18], QStringLiteral("to-read"));
        // Stars: the inverse of the import's rule, the grades between two
        // stars told in the notes.
        QCOMPARE(filas[3][7], QStringLiteral("4"));
        QCOMPARE(filas[4][7], QStringLiteral("3"));
        QCOMPARE(filas[4][21], QString::fromUtf8("Calificación: Interesante"));
        QCOMPARE(filas[5][7], QStringLiteral("1"));
        QCOMPARE(filas[6][7], QStringLiteral("0"));
        QCOMPARE(filas[6][21], QString::fromUtf8("Calificación: Indiferente"));
        // A volume's contents are listed at the end of its notes.
        QVERIFY(filas[7][21].endsWith(QString::fromUtf8("Contiene: Primero; Segundo")));

        test::CatalogoPrueba b;
        QVERIFY2(b.ok(), qPrintable(b.error()));
        const VistaPrevia vb = prepararImportacion(b.cat(), leerComo(QStringLiteral("goodreads"), primera));
        QCOMPARE(vb.rechazadas.size(), 0);
        QCOMPARE(importar(b.cat(), vb).libros, 7);
        QCOMPARE(test::textoAuditoria(b.c()), QString());
        // "Excelente" keeps rating index 1 after going through the stars and back.
        QCOMPARE(b.scalar("SELECT ITEMINDEXCALIF FROM TITULOS WHERE NOMTIT = 'Excelente'").toInt(), 1);
        QCOMPARE(QString::fromUtf8(exportar(b.cat(), QStringLiteral("goodreads"))), QString::fromUtf8(primera));
    }

    // A file in the writer's own form goes in and comes out byte for byte, and
    // again through a second catalogue.
    void idaYVuelta()
    {
        // The file is already in the writer's own form (ISBN without hyphens, authors joined by
        // ';' without spaces), so the export must equal it byte for byte. It makes 3 books, the
        // last one holding two contents.
        const QByteArray archivo = kCab
            + QByteArray("\"El \"\"buen\"\" lector, tomo 1\",Ana Pérez;Luis Gil;Eva Sanz,Alfaguara,Español,1999,2,320,"
                         "9780306406157,12.5,2020-03-04,yes,0,2020-04-01,2020-04-20,Novela,Clásicos,Ficción,Favoritos,"
                         "Regalo,Salón,\"dos\nlíneas\",\r\n"
                         "Sin ISBN,Luis Gil,,,,,,,,2021-01-01,no,,,,,,,,,,,\r\n"
                         "Poemas reunidos,Eva Sanz,Alfaguara,,2001,,,,20,2021-02-02,,,,,Poesía,,,,,,vol,\r\n"
                         "Primero,,,,,,,,,,yes,3,2021-03-01,2021-03-02,Poesía,,,,,,uno,yes\r\n"
                         "Segundo,,,,,,,,,,no,,,,,Clásicos,,,,,,yes\r\n");
        test::CatalogoPrueba a;
        QVERIFY2(a.ok(), qPrintable(a.error()));
        const VistaPrevia v = prepararImportacion(a.cat(), leer(archivo));
        QCOMPARE(v.rechazadas.size(), 0);
        QCOMPARE(v.avisos, QStringList());
        QCOMPARE(importar(a.cat(), v).libros, 3);
        QCOMPARE(test::textoAuditoria(a.c()), QString());
        const QByteArray primera = exportar(a.cat());
        QCOMPARE(QString::fromUtf8(primera), QString::fromUtf8(archivo));

        test::CatalogoPrueba b;
        QVERIFY2(b.ok(), qPrintable(b.error()));
        // The second catalogue imports the preview without checking it, and both the consistency
        // check and a byte-equal export must still pass.
        importar(b.cat(), prepararImportacion(b.cat(), leer(primera)));
        QCOMPARE(test::textoAuditoria(b.c()), QString());
        QCOMPARE(QString::fromUtf8(exportar(b.cat())), QString::fromUtf8(primera));
    }
};

// Nothing here opens a window, so the test runs without a GUI application, unlike the windows test
// above.
QTEST_GUILESS_MAIN(TestFormatoCsv)
#include "tst_formatocsv.moc"
