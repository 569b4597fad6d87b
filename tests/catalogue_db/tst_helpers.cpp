/*
 * Table-driven Qt tests for the catalogue's small text and value helpers: normalising a typed name
 * before it is saved, grouping thousands, cutting text to a width counted in characters, the
 * paired yes and no words, and the empty-date rule. Each _data slot adds named rows, and its twin
 * fetches them and compares a single helper call with the expected value, so a new case only needs
 * a new row. The rows pin exact edge behaviour, such as which marks are stripped and which
 * survive.
 */
#include "catalogue_db/Helpers.h"

#include <QtTest>

using namespace tomeo;

class TestHelpers : public QObject
{
    Q_OBJECT
private slots:
    void normalizar_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        // Leading inverted marks and dots are stripped and the trailing question mark stays. The
        // first remaining letter is then capitalised.
        QTest::newRow("inverted question and dots") << QString::fromUtf8("¿...el libro?") << QString("El libro?");
        // Leading spaces go, and ñ becomes Ñ rather than losing its tilde, unlike the accented
        // vowels below.
        QTest::newRow("leading spaces, n tilde kept") << QString::fromUtf8("  ñandú") << QString::fromUtf8("Ñandú");
        QTest::newRow("capital N tilde kept") << QString::fromUtf8("Ñu") << QString::fromUtf8("Ñu");
        QTest::newRow("accented first vowel") << QString::fromUtf8("éxodo") << QString("Exodo");
        QTest::newRow("accented capital vowel") << QString::fromUtf8("Ábaco") << QString("Abaco");
        // Only the first letter loses its accent; later accents are kept.
        QTest::newRow("only the first letter changes") << QString::fromUtf8("úlcera ártica") << QString::fromUtf8("Ulcera ártica");
        // A name made only of punctuation normalises to an empty string.
        QTest::newRow("only punctuation") << QString("!?;:-()") << QString();
        QTest::newRow("empty") << QString() << QString();
        // | and ~ are not among the stripped leading marks.
        QTest::newRow("vertical bar not stripped") << QString("|abc") << QString("|abc");
        QTest::newRow("tilde not stripped") << QString("~abc") << QString("~abc");
        QTest::newRow("digits stay") << QString("1984") << QString("1984");
        QTest::newRow("inverted exclamation") << QString::fromUtf8("¡hola!") << QString("Hola!");
        // The ordinal indicator is stripped like punctuation.
        QTest::newRow("ordinal indicator") << QString::fromUtf8("ªa") << QString("A");
        QTest::newRow("trailing spaces trimmed") << QString("  hola mundo  ") << QString("Hola mundo");
        // A tab is not stripped as punctuation but is trimmed as whitespace, and the letter after
        // it is not capitalised.
        QTest::newRow("tab is not punctuation but is trimmed") << QString("\tabc") << QString("abc");
        // ü and « are neither stripped nor capitalised.
        QTest::newRow("umlaut untouched") << QString::fromUtf8("über") << QString::fromUtf8("über");
        QTest::newRow("guillemet untouched") << QString::fromUtf8("«hola»") << QString::fromUtf8("«hola»");
    }
    void normalizar()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QCOMPARE(NormalizarNombre(typed), saved);
    }

    void miles_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << qint64(0) << "0";
        QTest::newRow("999") << qint64(999) << "999";
        // Four to six digits are grouped with a dot every three digits from the right.
        QTest::newRow("1000") << qint64(1000) << "1.000";
        QTest::newRow("1234") << qint64(1234) << "1.234";
        QTest::newRow("12345") << qint64(12345) << "12.345";
        QTest::newRow("123456") << qint64(123456) << "123.456";
        // Seven or more digits are returned without grouping.
        QTest::newRow("seven digits as they are") << qint64(1234567) << "1234567";
    }
    void miles()
    {
        QFETCH(qint64, n);
        QFETCH(QString, shown);
        QCOMPARE(FormatearMiles(n), shown);
    }

    // Widths count characters as the UTF8 columns do: a character outside the
    // Basic Multilingual Plane is one, and is never split in two.
    void cortarAncho_data()
    {
        // One code point made of two UTF-16 units, which counts as width 1.
        const QString cara = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, two UTF-16 units
        const QString acento = QString(QChar(0x0301));                 // combining acute
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<QString>("cortado");
        QTest::newRow("shorter") << QString("abc") << 5 << QString("abc");
        QTest::newRow("plain cut") << QString("abcdef") << 3 << QString("abc");
        QTest::newRow("emoji, exact width") << cara.repeated(3) << 3 << cara.repeated(3);
        QTest::newRow("emoji, over the width") << cara.repeated(4) << 3 << cara.repeated(3);
        // a, b and the emoji fill a width of 3, so the pair stays whole and c is dropped.
        QTest::newRow("cut falls inside a pair") << "ab" + cara + "c" << 3 << "ab" + cara;
        // Eleven UTF-16 units but six characters. Width 4 keeps a and three emoji, seven units.
        QTest::newRow("odd unit count") << "a" + cara.repeated(5) << 4 << "a" + cara.repeated(3);
        QTest::newRow("mixed, exact width") << "Z" + cara + "y" + cara << 4 << "Z" + cara + "y" + cara;
        // The combining mark counts as a character of its own, so at width 1 it is dropped from
        // its e.
        QTest::newRow("combining mark counts alone") << "e" + acento + "x" << 2 << "e" + acento;
        QTest::newRow("combining mark left out") << "e" + acento + "x" << 1 << QString("e");
        QTest::newRow("zero width") << QString("abc") << 0 << QString();
    }
    void cortarAncho()
    {
        QFETCH(QString, texto);
        QFETCH(int, ancho);
        QFETCH(QString, cortado);
        const QString r = tomeo::cortarAncho(texto, ancho);
        QCOMPARE(r, cortado);
        // Whatever the input, the result never ends on a lone high surrogate and never has more
        // code points than the width.
        QVERIFY(r.isEmpty() || !r.back().isHighSurrogate());
        QVERIFY(r.toUcs4().size() <= ancho);
    }

    void flagWordsFitAndDiffer()
    {
        // Both word lists are read at seven indexes. Each word fits in four characters and differs
        // from its pair at the same index.
        for (int i = 0; i < 7; ++i) {
            QVERIFY(palabrasSi()[i].size() <= 4);
            QVERIFY(palabrasNo()[i].size() <= 4);
            QVERIFY(palabrasSi()[i] != palabrasNo()[i]);
        }
        QCOMPARE(palabrasSi()[2], QString("Yes"));
        QCOMPARE(palabrasNo()[6], QString::fromUtf8("Não"));
    }

    void emptyDate()
    {
        // The first of January 1901, any earlier date and a null date all count as empty; the day
        // after does not.
        QVERIFY(esFechaVacia(QDate(1901, 1, 1)));
        QVERIFY(esFechaVacia(QDate(1850, 5, 5)));
        QVERIFY(esFechaVacia(QDate()));
        QVERIFY(!esFechaVacia(QDate(1901, 1, 2)));
    }
};

QTEST_GUILESS_MAIN(TestHelpers)
#include "tst_helpers.moc"
