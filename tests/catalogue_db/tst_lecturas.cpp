// The look-ups windows read the catalogue through: the names of a reference list
// in its order and with its keys, in either interface language, and one row by
// its number, each in one statement and in the transaction of the moment.

#include "tests/TestSupport.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Lecturas.h"
#include "languages/Idioma.h"

#include <QtTest>

#include <memory>
#include <stdexcept>

using namespace tomeo;

// Registering TipoElemento as a metatype lets it be a QTest data column, which
// addColumn<TipoElemento> and QFETCH in nombres need.
Q_DECLARE_METATYPE(tomeo::TipoElemento)

namespace {

// "name|key" per item, as compact expectations.
QStringList plano(const QList<std::pair<QString, QString>> &l)
{
    QStringList r;
    // The list's order is kept, so comparing the flattened list also checks the order the look-up
    // returned.
    for (const auto &[nombre, clave] : l)
        r << nombre + QLatin1Char('|') + clave;
    return r;
}

// Builds a PAISES insert that puts the Castilian name in every language column except English, so
// only the Castilian and English orders can differ; the author and publisher counts start at zero.
QString pais(const QString &cas, const QString &ing)
{
    return QStringLiteral("INSERT INTO PAISES (NOMPAISCAS, NOMPAISCAT, NOMPAISING, NOMPAISFRA, NOMPAISALE, NOMPAISITA, "
                          "NOMPAISPOR, NUMTOTAUT, N_PORCTOTAUT, NUMTOTEDI, N_PORCTOTEDI) "
                          "VALUES ('%1', '%1', '%2', '%1', '%1', '%1', '%1', 0, 0, 0, 0)")
        .arg(cas, ing);
}

// Same pattern as pais for IDIOMAS: only the English column gets its own name, and the volume
// count starts at zero.
QString idioma(const QString &cas, const QString &ing)
{
    return QStringLiteral("INSERT INTO IDIOMAS (NOMIDIOMACAS, NOMIDIOMACAT, NOMIDIOMAING, NOMIDIOMAFRA, NOMIDIOMAALE, "
                          "NOMIDIOMAITA, NOMIDIOMAPOR, NUMTOTVOL, N_PORCTOTVOL) "
                          "VALUES ('%1', '%1', '%2', '%1', '%1', '%1', '%1', 0, 0)")
        .arg(cas, ing);
}

// Title 125 sets only the columns the tests read or the insert needs; ANOEDI is not listed, so it
// stays NULL, which filaDeTitulo checks.
const char *const kTitulo =
    "INSERT INTO TITULOS (NUMTIT, NUMVOL, NOMTIT, NOMCONTE, ISCONTE, ISTITSEC, NUMSUBTIT, NOMAUTOR1, NUMAUTORES, "
    "NUMPARRAFOS, GRUPO, TEMA, COLECCION, CLASIFICACION, HASTEM, HASCOL, HASCLA, HASGRU, "
    "HASPARRAFCAS, HASPARRAFCAT, HASPARRAFING, HASPARRAFFRA, HASPARRAFALE, HASPARRAFITA, HASPARRAFPOR, "
    "LEIDOCAS, LEIDOCAT, LEIDOING, LEIDOFRA, LEIDOALE, LEIDOITA, LEIDOPOR, "
    "HASNOTASCAS, HASNOTASCAT, HASNOTASING, HASNOTASFRA, HASNOTASALE, HASNOTASITA, HASNOTASPOR) "
    "VALUES (125, 1, 'Ficciones', '', 'No', 'No', 0, 'Borges, Jorge Luis', 1, 0, '', '', '', '', 'No', 'No', 'No', 'No', "
    "'No','No','No','Non','Nein','No','No', 'No','No','No','Non','Nein','No','No', 'No','No','No','Non','Nein','No','No')";

} // namespace

// Holds one catalogue for every test function: it is built in initTestCase and freed in
// cleanupTestCase, so rows persist between slots. Slots run in declaration order, so the empty
// locations row in nombres runs before dentroDeUnaOperacion, which leaves nothing behind because
// its operation is never committed.
class TestLecturas : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    // Forwards to the connection held by m_db; every look-up and every transaction check goes
    // through this one connection.
    Connection &c() { return m_db->c(); }

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<test::CatalogoPrueba>(false);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // A failing exec throws DatabaseError; turning it into QFAIL reports its message instead
        // of letting the exception escape the test.
        try {
            // Orders that differ between the two languages.
            m_db->exec(pais(QStringLiteral("España"), QStringLiteral("Spain")));
            m_db->exec(pais(QStringLiteral("Alemania"), QStringLiteral("Germany")));
            m_db->exec(pais(QStringLiteral("Argentina"), QStringLiteral("Argentina")));
            // A country row with no names at all; nombres must leave it out in both languages.
            m_db->exec("INSERT INTO PAISES (NUMTOTAUT, N_PORCTOTAUT, NUMTOTEDI, N_PORCTOTEDI) VALUES (0, 0, 0, 0)");
            m_db->exec(idioma(QStringLiteral("Inglés"), QStringLiteral("English")));
            m_db->exec(idioma(QStringLiteral("Español"), QStringLiteral("Spanish")));
            m_db->exec(idioma(QStringLiteral("Francés"), QStringLiteral("French")));
            m_db->exec("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR, PAISCAS) "
                       "VALUES (7, 1, 0, 'Borges, Jorge Luis', 'Argentina')");
            // Cortázar has no PAISCAS and number 2, and is inserted after Borges (7), so
            // filaEntera can show that the number, not the insertion place, picks the row.
            m_db->exec("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR) "
                       "VALUES (2, 0, 0, 'Cortázar, Julio')");
            m_db->exec("INSERT INTO PROCEDLIB (PROCEDENCIA, NUMLIBROS) VALUES ('Regalo', 0)");
            // Leading and trailing spaces here must come back trimmed as "Compra".
            m_db->exec("INSERT INTO PROCEDLIB (PROCEDENCIA, NUMLIBROS) VALUES (' Compra  ', 1)");
            // An empty origin and, on the next line, a NULL one; both must be left out of the
            // list.
            m_db->exec("INSERT INTO PROCEDLIB (PROCEDENCIA, NUMLIBROS) VALUES ('', 0)");
            m_db->exec("INSERT INTO PROCEDLIB (NUMLIBROS) VALUES (0)");
            m_db->exec(kTitulo);
        } catch (const DatabaseError &e) {
            QFAIL(qPrintable(e.message()));
        }
    }
    void cleanupTestCase() { m_db.reset(); }

    // Shown name and key per item, in the order of the names; empty names (and
    // rows without one) are left out.
    void nombres_data()
    {
        QTest::addColumn<TipoElemento>("tipo");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("esperados");
        // In Castilian, Alemania sorts before Argentina and the nameless country does not appear.
        QTest::newRow("countries, Castilian") << TipoElemento::Paises << int(IdiomaCas)
                                              << QStringList{"Alemania|Alemania", "Argentina|Argentina", "España|España"};
        // In English, Germany sorts after Argentina, yet each key stays the Castilian name, so
        // callers can use the key whatever the language.
        QTest::newRow("countries, English: keyed by the Castilian name")
            << TipoElemento::Paises << int(IdiomaIng)
            << QStringList{"Argentina|Argentina", "Germany|Alemania", "Spain|España"};
        QTest::newRow("languages, Castilian") << TipoElemento::Idiomas << int(IdiomaCas)
                                              << QStringList{"Español|Español", "Francés|Francés", "Inglés|Inglés"};
        // The English order, English < French < Spanish, is the reverse of the Castilian one,
        // while the keys stay Castilian.
        QTest::newRow("languages, English") << TipoElemento::Idiomas << int(IdiomaIng)
                                            << QStringList{"English|Inglés", "French|Francés", "Spanish|Español"};
        // Authors have a single name column, so IdiomaIng must give the same list as Castilian.
        QTest::newRow("authors, whatever the language")
            << TipoElemento::Autores << int(IdiomaIng)
            << QStringList{"Borges, Jorge Luis|Borges, Jorge Luis", "Cortázar, Julio|Cortázar, Julio"};
        QTest::newRow("origins: trimmed, empty ones left out")
            << TipoElemento::Procedencias << int(IdiomaCas) << QStringList{"Compra|Compra", "Regalo|Regalo"};
        QTest::newRow("locations: none") << TipoElemento::Ubicaciones << int(IdiomaCas) << QStringList{};
    }
    void nombres()
    {
        QFETCH(TipoElemento, tipo);
        QFETCH(int, idioma);
        QFETCH(QStringList, esperados);
        // Counting queries before and after proves that the look-up costs exactly one statement.
        const qint64 antes = c().queryCount();
        QCOMPARE(plano(nombresDeLista(c(), tipo, idioma)), esperados);
        QCOMPARE(c().queryCount() - antes, 1);
        // Outside an operation the look-up opens and ends its own read transaction.
        QVERIFY(!c().inTransaction()); // its read transaction ended with it
    }

    // Inside an operation the look-up sees what the operation has written, and
    // leaves the operation open.
    void dentroDeUnaOperacion()
    {
        {
            // Opens an operation on the connection; it is never committed, so the insert below is
            // discarded when op leaves the block.
            Operation op(c());
            ejecutarSql(c(), QStringLiteral("INSERT INTO UBICLIB (UBICACION, NUMLIBROS) VALUES (?, 0)"),
                        {QStringLiteral("Salón")});
            // The look-up runs inside the open operation, so it sees the uncommitted Salón row.
            QCOMPARE(plano(nombresDeLista(c(), TipoElemento::Ubicaciones, IdiomaCas)), QStringList{"Salón|Salón"});
            // The look-up must not end the caller's transaction; filaPorNumero is checked the same
            // way just below.
            QVERIFY(c().inTransaction());
            QCOMPARE(filaPorNumero(c(), TipoElemento::Libros, 125, {"NOMTIT"}).value("NOMTIT").toString(),
                     QStringLiteral("Ficciones"));
            QVERIFY(c().inTransaction());
        } // not committed
        // After the uncommitted operation is gone, Salón is no longer listed, so no later test
        // sees it.
        QCOMPARE(plano(nombresDeLista(c(), TipoElemento::Ubicaciones, IdiomaCas)), QStringList{});
    }

    void filaDeTitulo()
    {
        const qint64 antes = c().queryCount();
        const QVariantMap f = filaPorNumero(c(), TipoElemento::Libros, 125, {"NUMTIT", "NOMTIT", "NOMAUTOR1", "ANOEDI"});
        QCOMPARE(c().queryCount() - antes, 1);
        // QVariantMap keys come back sorted, so the expected list is alphabetical rather than in
        // the order requested.
        QCOMPARE(f.keys(), (QStringList{"ANOEDI", "NOMAUTOR1", "NOMTIT", "NUMTIT"}));
        QCOMPARE(f.value("NUMTIT").toInt(), 125);
        QCOMPARE(f.value("NOMTIT").toString(), QStringLiteral("Ficciones"));
        QCOMPARE(f.value("NOMAUTOR1").toString(), QStringLiteral("Borges, Jorge Luis"));
        // A requested column that was never set is still a key, with a null value, not a missing
        // entry.
        QVERIFY(f.contains("ANOEDI") && f.value("ANOEDI").isNull()); // present, though never set
        QVERIFY(!c().inTransaction());
    }

    // Without columns, the whole row; the number picks the row, not its place.
    void filaEntera()
    {
        const QVariantMap f = filaPorNumero(c(), TipoElemento::Autores, 2);
        // With no column list, the map has one entry per column of AUTORES.
        QCOMPARE(f.size(), c().columns(QStringLiteral("AUTORES")).size());
        QCOMPARE(f.value("NUMAUTOR").toInt(), 2);
        QCOMPARE(f.value("NOMAUTOR").toString(), QStringLiteral("Cortázar, Julio"));
        QCOMPARE(filaPorNumero(c(), TipoElemento::Autores, 7).value("PAISCAS").toString(), QStringLiteral("Argentina"));
    }

    void sinFila()
    {
        // No title 124 exists, so the result is an empty map rather than an error.
        QVERIFY(filaPorNumero(c(), TipoElemento::Libros, 124).isEmpty());
        // TEMAS has no rows in this catalogue.
        QVERIFY(filaPorNumero(c(), TipoElemento::Temas, 1, {"NOMTEMA"}).isEmpty());
    }

    void errores()
    {
        bool lanzado = false;
        try {
            // Countries have no number column, so asking for one by number throws
            // std::invalid_argument before any query.
            filaPorNumero(c(), TipoElemento::Paises, 1);
        } catch (const std::invalid_argument &) {
            lanzado = true;
        }
        QVERIFY2(lanzado, "countries have no numbers");

        lanzado = false;
        try {
            // An unknown column makes the statement fail; the DatabaseError message must contain
            // the column name.
            filaPorNumero(c(), TipoElemento::Libros, 125, {"NOHAY"});
        } catch (const DatabaseError &e) {
            lanzado = e.message().contains(QStringLiteral("NOHAY"));
        }
        QVERIFY2(lanzado, "an unknown column is a catalogue error naming the statement");
        // A failed look-up must not leave a transaction open.
        QVERIFY(!c().inTransaction());
    }
};

// Generates main() without a GUI application, since these tests only use the database.
QTEST_GUILESS_MAIN(TestLecturas)
#include "tst_lecturas.moc"
