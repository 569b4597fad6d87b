/*
 * Tests how leerNumero reads typed decimal text and how escribirNumero writes numbers, using the
 * Castilian and English locales that localeIdioma returns. leer_data turns each table row into two
 * test rows, one per language, so every input is tried under both decimal separators. leer calls
 * leerNumero with a maximum chosen from the number of decimals and compares the resulting state,
 * and compares the value only when the state is Valido. escribirYLeer checks the written form, and
 * checks that reading the written text back gives the same number.
 */
#include "catalogue_db/Numeros.h"
#include "languages/Idioma.h"

#include <QtTest>

using namespace tomeo;
using Estado = LecturaNumero::Estado;

// Registers Estado with Qt's meta-type system so it can serve as a data column and as a QFETCH
// target.
Q_DECLARE_METATYPE(LecturaNumero::Estado)

class TestNumeros : public QObject
{
    Q_OBJECT
private slots:
    // What a typed text is read as, in each interface language: the language's
    // decimal separator and the point are taken; anything that could only be
    // guessed is refused.
    void leer_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<Estado>("estado");
        QTest::addColumn<double>("valor");
        // The largest two-decimal value that leer allows; the row "99999999,99" must read in
        // Castilian as exactly this number.
        const double m = 99999999.99;
        // Each row holds a text and its decimals, then the expected state and value in Castilian
        // (cas, vCas) and in English (ing, vIng).
        struct Fila { const char *texto; int decimales; Estado cas; double vCas; Estado ing; double vIng; };
        const Fila filas[] = {
            {"", 2, Estado::Vacio, 0, Estado::Vacio, 0},
            {"   ", 2, Estado::Vacio, 0, Estado::Vacio, 0},
            {"12", 2, Estado::Valido, 12, Estado::Valido, 12},
            {"12,5", 2, Estado::Valido, 12.5, Estado::NoEsNumero, 0},
            {"7,25", 2, Estado::Valido, 7.25, Estado::NoEsNumero, 0},
            {"12.5", 2, Estado::Valido, 12.5, Estado::Valido, 12.5},
            {" 7.25 ", 2, Estado::Valido, 7.25, Estado::Valido, 7.25},
            {"12,", 2, Estado::Valido, 12, Estado::NoEsNumero, 0},
            {",5", 2, Estado::Valido, 0.5, Estado::NoEsNumero, 0},
            {".5", 2, Estado::Valido, 0.5, Estado::Valido, 0.5},
            {"12,5,3", 2, Estado::NoEsNumero, 0, Estado::NoEsNumero, 0},
            {"12.5.3", 2, Estado::NoEsNumero, 0, Estado::NoEsNumero, 0},
            {"1.234,5", 2, Estado::NoEsNumero, 0, Estado::NoEsNumero, 0},
            {"1,234.5", 2, Estado::NoEsNumero, 0, Estado::NoEsNumero, 0},
            {"1.234", 2, Estado::Decimales, 0, Estado::Decimales, 0},
            {"1,234", 2, Estado::Decimales, 0, Estado::NoEsNumero, 0},
            {"12,555", 2, Estado::Decimales, 0, Estado::NoEsNumero, 0},
            {"-3", 2, Estado::NoEsNumero, 0, Estado::NoEsNumero, 0},
            {"12 €", 2, Estado::NoEsNumero, 0, Estado::NoEsNumero, 0},
            {"1 234", 2, Estado::NoEsNumero, 0, Estado::NoEsNumero, 0},
            {",", 2, Estado::NoEsNumero, 0, Estado::NoEsNumero, 0},
            {"abc", 2, Estado::NoEsNumero, 0, Estado::NoEsNumero, 0},
            {"99999999,99", 2, Estado::Valido, m, Estado::NoEsNumero, 0},
            {"100000000", 2, Estado::Grande, 0, Estado::Grande, 0},
            // Whole numbers take no separator at all.
            {"1200", 0, Estado::Valido, 1200, Estado::Valido, 1200},
            {"1.200", 0, Estado::NoEsNumero, 0, Estado::NoEsNumero, 0},
            {"1,200", 0, Estado::NoEsNumero, 0, Estado::NoEsNumero, 0},
            {"12,", 0, Estado::Valido, 12, Estado::NoEsNumero, 0},
        };
        for (const Fila &f : filas) {
            const QString t = QString::fromUtf8(f.texto);
            // The row name carries the language, the text and the decimals, so a failure names its
            // case, for example "ing '12,5' 2".
            QTest::addRow("cas '%s' %d", f.texto, f.decimales) << int(IdiomaCas) << t << f.decimales << f.cas << f.vCas;
            QTest::addRow("ing '%s' %d", f.texto, f.decimales) << int(IdiomaIng) << t << f.decimales << f.ing << f.vIng;
        }
    }
    void leer()
    {
        QFETCH(int, idioma);
        QFETCH(QString, texto);
        QFETCH(int, decimales);
        QFETCH(Estado, estado);
        QFETCH(double, valor);
        // The maximum follows the decimals: 999999 for whole numbers and 99999999.99 otherwise. So
        // "100000000" with two decimals is over the maximum and expects Grande in both languages.
        const double maximo = decimales == 0 ? 999999 : 99999999.99;
        const LecturaNumero l = leerNumero(texto, decimales, maximo, localeIdioma(idioma));
        QCOMPARE(l.estado, estado);
        // Rows in any other state are checked by their state alone, whatever value they list.
        if (estado == Estado::Valido)
            QCOMPARE(l.valor, valor);
    }

    // Shown in the language's notation, without thousands separators, and read back the same.
    void escribirYLeer()
    {
        const QLocale cas = localeIdioma(IdiomaCas), ing = localeIdioma(IdiomaIng);
        // The decimals are padded: 12.5 with two decimals is written "12,50". The 1234567.25 cases
        // show that no thousands separator is added.
        QCOMPARE(escribirNumero(12.5, 2, cas), QStringLiteral("12,50"));
        QCOMPARE(escribirNumero(12.5, 2, ing), QStringLiteral("12.50"));
        QCOMPARE(escribirNumero(1234567.25, 2, cas), QStringLiteral("1234567,25"));
        QCOMPARE(escribirNumero(1234567.25, 2, ing), QStringLiteral("1234567.25"));
        QCOMPARE(escribirNumero(1200, 0, cas), QStringLiteral("1200"));
        // Round trip: each value is written with two decimals in each locale and must read back as
        // Valido and equal to the original, up to the maximum of 99999999.99.
        for (double v : {0.0, 0.5, 7.25, 12.5, 1234.99, 99999999.99})
            for (const QLocale &l : {cas, ing}) {
                const LecturaNumero r = leerNumero(escribirNumero(v, 2, l), 2, 99999999.99, l);
                QCOMPARE(r.estado, Estado::Valido);
                QCOMPARE(r.valor, v);
            }
        // Any other language code is Castilian.
        QCOMPARE(localeIdioma(IdiomaFra).decimalPoint(), QStringLiteral(","));
    }
};

// Runs without a GUI application object; the tests use only QLocale and strings.
QTEST_GUILESS_MAIN(TestNumeros)
#include "tst_numeros.moc"
