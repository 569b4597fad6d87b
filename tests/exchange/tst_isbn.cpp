// ISBN check digits and the 10/13 conversion against known numbers, and the
// ISBN search finding a book whatever form is typed.
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "exchange/Isbn.h"
#include "search/BusquedaTexto.h"
#include "titles/AltaTitulo.h"
#include "authors/AltasReferencia.h"

#include <QtTest>

using namespace tomeo;

class TestIsbn : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the raw input, the status comprobar must report, the form normalizar returns
    // (digits and a capital X only) and the form of the other length. A row with a wrong check
    // digit still normalizes and converts, so its other form carries the correct check digit.
    void comprobar_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("otra"); // the other form, empty when it has none
        using E = isbn::Estado;
        QTest::newRow("10 hyphens") << "0-306-40615-2" << int(E::Valido) << "0306406152" << "9780306406157";
        QTest::newRow("13 hyphens") << "978-0-306-40615-7" << int(E::Valido) << "9780306406157" << "0306406152";
        QTest::newRow("10 X check") << "0-8044-2957-X" << int(E::Valido) << "080442957X" << "9780804429573";
        QTest::newRow("10 small x spaces") << "0 9752298 0 x" << int(E::Valido) << "097522980X" << "9780975229804";
        // The 10-digit check digit for 843760494 works out to ten, which is written as X, so a10
        // must produce a letter here.
        QTest::newRow("13 to 10 with X") << "978-84-376-0494-7" << int(E::Valido) << "9788437604947" << "843760494X";
        QTest::newRow("Goodreads plain") << "0439023483" << int(E::Valido) << "0439023483" << "9780439023481";
        QTest::newRow("979 has no 10") << "979-10-90636-07-1" << int(E::Valido) << "9791090636071" << "";
        QTest::newRow("label") << "ISBN 978-0-14-044913-6" << int(E::Valido) << "9780140449136" << "0140449132";
        QTest::newRow("10 wrong check") << "84-376-0494-7" << int(E::ControlMal) << "8437604947" << "9788437604947";
        QTest::newRow("13 wrong check") << "978-0-306-40615-8" << int(E::ControlMal) << "9780306406158" << "0306406152";
        QTest::newRow("short") << "12345" << int(E::Malformado) << "12345" << "";
        QTest::newRow("X inside") << "03X6406152" << int(E::Malformado) << "03X6406152" << "";
        // X stands only as the last character of a 10-digit form; in a 13-digit form it makes the
        // whole input malformed.
        QTest::newRow("X in 13") << "978030640615X" << int(E::Malformado) << "978030640615X" << "";
        // Only a hyphen and spaces: nothing remains after normalizing, so the status is Vacio and
        // both forms are empty.
        QTest::newRow("empty") << " - " << int(E::Vacio) << "" << "";
    }
    void comprobar()
    {
        QFETCH(QString, texto);
        QFETCH(int, estado);
        QFETCH(QString, normal);
        QFETCH(QString, otra);
        QCOMPARE(int(isbn::comprobar(texto)), estado);
        QCOMPARE(isbn::normalizar(texto), normal);
        // A 10-character normal form is converted to 13 and anything else to 10; for malformed
        // input the conversion must give an empty string.
        const QString convertida = normal.size() == 10 ? isbn::a13(texto) : isbn::a10(texto);
        QCOMPARE(convertida, otra);
        // The converted form is always right, and converts back to the same number.
        if (!otra.isEmpty()) {
            QVERIFY(isbn::valido(otra));
            const QString vuelta = otra.size() == 10 ? isbn::a13(otra) : isbn::a10(otra);
            // The last character is left out because normal keeps a wrong check digit as typed.
            // For example, 8437604947 converts to 9788437604947 and back to 843760494X, and these
            // match on the first nine digits.
            QCOMPARE(vuelta.left(vuelta.size() - 1), normal.left(normal.size() - 1));
        }
    }

    // Stored as typed on entry (hyphens or not, 10 or 13); found by any form.
    void busquedaEnCualquierForma()
    {
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        DatosAutor a;
        a.nombre = QStringLiteral("Borges");
        altaAutor(db.cat(), a);
        DatosLibro d;
        d.autores = {QStringLiteral("Borges")};
        d.titulo = QStringLiteral("Con guiones");
        d.isbn = QStringLiteral("0-306-40615-2");
        const int conGuiones = grabarLibro(db.cat(), d);
        d.titulo = QStringLiteral("Trece");
        d.isbn = QStringLiteral("9780439023481");
        const int trece = grabarLibro(db.cat(), d);
        d.titulo = QStringLiteral("Sin ISBN");
        d.isbn.clear();
        // A book with no ISBN is stored so that the empty and hyphen-only searches below show they
        // do not match a blank ISBN.
        grabarLibro(db.cat(), d);

        Connection &c = db.c();
        for (const char *f : {"0-306-40615-2", "0306406152", "9780306406157", "978-0-306-40615-7", "978 0 306 40615 7"})
            QCOMPARE(tituloConIsbn(c, QString::fromLatin1(f)), conGuiones);
        for (const char *f : {"9780439023481", "0439023483", "0-439-02348-3", "978-0-439-02348-1"})
            QCOMPARE(tituloConIsbn(c, QString::fromLatin1(f)), trece);
        // A valid ISBN held by no book gives 0, the same answer as an empty query.
        QCOMPARE(tituloConIsbn(c, QStringLiteral("0-14-044913-2")), 0);
        QCOMPARE(tituloConIsbn(c, QStringLiteral("-")), 0);
        QCOMPARE(tituloConIsbn(c, QString()), 0);
    }
};

QTEST_GUILESS_MAIN(TestIsbn)
#include "tst_isbn.moc"
