// The look-ups that move a list to the element the user names: by the first
// letters of a name (capitals and small letters alike, in list order, within
// the active filter or view, on a list still reading its keys) and by a
// complete ISBN.
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "search/BusquedaTexto.h"

#include <QtTest>

using namespace tomeo;

namespace {

QString q(const QString &s) { return QStringLiteral("'%1'").arg(QString(s).replace("'", "''")); }

// A title row with what the catalogue requires; read or not; its ISBN and authors.
QString sqlTitulo(int num, const QString &nombre, bool leido = false, const QString &isbn = QString(),
                  const QStringList &autores = {})
{
    QStringList cols{"NUMVOL", "NUMTIT", "NOMTIT", "NOMCONTE", "ISCONTE", "ISTITSEC", "GRUPO", "TEMA", "COLECCION",
                     "CLASIFICACION", "HASTEM", "HASCOL", "HASCLA", "HASGRU", "NUMAUTORES", "ISBN", "F_ALTA"};
    QStringList vals{QString::number(num), QString::number(num), q(nombre), q(""), q("No"), q("No"), q(""), q(""), q(""),
                     q(""), q("No"), q("No"), q("No"), q("No"), QString::number(autores.size()), q(isbn), "'2020-01-01'"};
    for (int i = 0; i < autores.size(); ++i) {
        cols << QStringLiteral("NOMAUTOR%1").arg(i + 1);
        vals << q(autores[i]);
    }
    for (const char *s : kSufijos) {
        cols << QStringLiteral("HASPARRAF%1").arg(s) << QStringLiteral("LEIDO%1").arg(s) << QStringLiteral("HASNOTAS%1").arg(s);
        vals << q("No") << q(leido ? "Si" : "No") << q("No");
    }
    return QStringLiteral("INSERT INTO TITULOS (%1) VALUES (%2)").arg(cols.join(", "), vals.join(", "));
}

// Titles whose names differ in the case of their later letters, in
// wildcards, quotes and backslashes.
const QStringList kNombres = {
    "Memorias de Adriano",     // 1
    "MEMORIAS del subsuelo",   // 2: before 1 in list order (capitals sort first)
    "Mendel el de los libros", // 3
    "50% de descuento",        // 4
    "500 días",                // 5
    "A_b",                     // 6
    "Axb",                     // 7
    "O'Brien y el mar",        // 8
    "C:\\Rutas",               // 9
    "cien sonetos",            // 10: a small first letter, as an old catalogue may hold
    "Zoo",                     // 11
};

} // namespace

class TestBusquedaTexto : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    std::unique_ptr<ListasEntorno> m_listas;

    Catalogue &cat() { return m_db->cat(); }
    Dataset &libros() { return *cat().DM_TitAnd_PUIP->Q_TITULOS; }
    QString nombreActual() { return libros().fieldByName("NOMTIT").asString(); }

    void nuevoCatalogo()
    {
        m_listas.reset();
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }
    void listas(int ordenLibros = 2)
    {
        m_listas = std::make_unique<ListasEntorno>(cat());
        m_listas->iniciarOrdenLibros(ordenLibros);
        m_listas->iniciarOrdenElemento(ElementKind::Autor, 1);
        m_listas->cargarTodas();
    }

private slots:
    void initTestCase()
    {
        nuevoCatalogo();
        for (int i = 0; i < kNombres.size(); ++i)
            m_db->exec(sqlTitulo(i + 1, kNombres[i], i == 0, QString(), {"Autora"}));
        for (const auto &[num, nombre] : QList<std::pair<int, QString>>{{1, "Borges"}, {2, "bordes"}, {3, "Bioy"}, {4, "BORIS"}})
            m_db->exec(QStringLiteral("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR, F_ALTA) "
                                      "VALUES (%1, 0, 0, %2, '2020-01-01')").arg(num).arg(q(nombre)));
        listas();
    }
    void cleanupTestCase()
    {
        m_listas.reset();
        m_db.reset();
    }

    // What is typed, the name the list lands on (empty: none, the cursor stays).
    void primerasLetras_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        const int L = int(TipoElemento::Libros), A = int(TipoElemento::Autores);
        QTest::newRow("small letters, first in list order") << L << "mem" << "MEMORIAS del subsuelo";
        QTest::newRow("further letters narrow it") << L << "memorias de a" << "Memorias de Adriano";
        QTest::newRow("leading blanks and punctuation") << L << QString::fromUtf8("  ¿¡mend") << "Mendel el de los libros";
        QTest::newRow("small first letter stored") << L << "CIE" << "cien sonetos";
        QTest::newRow("percent matches itself") << L << "50%" << "50% de descuento";
        QTest::newRow("underscore matches itself") << L << "a_" << "A_b";
        QTest::newRow("quote") << L << "o'b" << "O'Brien y el mar";
        QTest::newRow("backslash") << L << "c:\\r" << "C:\\Rutas";
        QTest::newRow("no match") << L << "memorias dx" << "";
        QTest::newRow("sql in the text") << L << "'; DROP TABLE TITULOS;--" << "";
        QTest::newRow("only a wildcard") << L << "%" << "";
        QTest::newRow("blanks") << L << "   " << "";
        QTest::newRow("longer than the column") << L << QString(61, QLatin1Char('M')) << "";
        QTest::newRow("authors, three small letters") << A << "bor" << "BORIS";
        QTest::newRow("authors, case of later letters") << A << "bord" << "bordes";
        QTest::newRow("authors, no match") << A << "borx" << "";
    }
    void primerasLetras()
    {
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        const TipoElemento t = static_cast<TipoElemento>(tipo);
        Dataset &lista = *listaDeEntorno(cat(), t);
        const QString columna = QLatin1String(descriptor(t).columnaNombre);
        QVERIFY(lista.locate(columna, t == TipoElemento::Libros ? "Zoo" : "Bioy"));
        const int antes = lista.recNo();
        const bool encontrado = situarPorPrimerasLetras(lista, t, texto);
        QCOMPARE(encontrado, !esperado.isEmpty());
        if (encontrado)
            QCOMPARE(lista.fieldByName(columna).asString(), esperado);
        else
            QCOMPARE(lista.recNo(), antes);
        // Whatever was typed, the catalogue holds what it held.
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM TITULOS").toInt(), kNombres.size());
    }

    // Where the walk of the names starts: the key's leading ASCII in capitals.
    void cota()
    {
        QCOMPARE(cotaPrimerasLetras("Mem"), QString("MEM"));
        QCOMPARE(cotaPrimerasLetras(QString::fromUtf8("El ñu")), QString("EL "));
        QCOMPARE(cotaPrimerasLetras(QString::fromUtf8("Ñu")), QString());
        QCOMPARE(cotaPrimerasLetras("o'b\\"), QString("O'B\\"));
    }

    // With the read filter on, only the read titles are found; an order by
    // number is the list's order too.
    void dentroDelFiltro()
    {
        m_listas->setFiltroLibros(FiltroLibros::Leidos);
        QCOMPARE(libros().recordCount(), 1);
        QVERIFY(situarPorPrimerasLetras(libros(), TipoElemento::Libros, "mem"));
        QCOMPARE(nombreActual(), QString("Memorias de Adriano"));
        QVERIFY(!situarPorPrimerasLetras(libros(), TipoElemento::Libros, "men"));
        m_listas->setFiltroLibros(FiltroLibros::General);
        m_listas->setOrdenLibros(0);
        QVERIFY(situarPorPrimerasLetras(libros(), TipoElemento::Libros, "mem"));
        QCOMPARE(nombreActual(), QString("Memorias de Adriano")); // number 1 comes first
        m_listas->setOrdenLibros(2);
        // A view of the list that leaves the first match out: the next one shown.
        libros().setKeyFilter([](qint64 k) { return k != 2; });
        QVERIFY(situarPorPrimerasLetras(libros(), TipoElemento::Libros, "mem"));
        QCOMPARE(nombreActual(), QString("Memorias de Adriano"));
        libros().setKeyFilter([](qint64 k) { return k > 2; });
        QVERIFY(!situarPorPrimerasLetras(libros(), TipoElemento::Libros, "memorias"));
        libros().clearKeyFilter();
    }

    // The ISBN is found whole and exactly as stored; the description names the
    // first author and every other slot that holds a name.
    void isbn()
    {
        m_db->exec(sqlTitulo(20, "Con ISBN", false, "84-376-0494-X", {"Ana", "", "Carla"}));
        m_db->exec(sqlTitulo(21, "Blanco al final", true, "123-4 ", {"Dora"}));
        m_listas->setFiltroLibros(FiltroLibros::General);
        QVERIFY(libros().locate("NOMTIT", "Zoo"));
        for (const char *no : {"8437604940X", "84-376-0494", "123-4", "' OR ''='"}) {
            QVERIFY2(!situarPorIsbn(libros(), QString::fromLatin1(no)), no);
            QCOMPARE(nombreActual(), QString("Zoo"));
        }
        QVERIFY(situarPorIsbn(libros(), "84-376-0494-X"));
        QCOMPARE(nombreActual(), QString("Con ISBN"));
        QCOMPARE(descripcionTitulo(libros()), QString("Con ISBN (Ana, Carla)"));
        QVERIFY(situarPorIsbn(libros(), "123-4 "));
        // The same number in another form: small x, no hyphens, thirteen digits.
        for (const char *otra : {"84-376-0494-x", "843760494X", "978-84-376-0494-7"}) {
            QVERIFY(libros().locate("NOMTIT", "Zoo"));
            QVERIFY2(situarPorIsbn(libros(), QString::fromLatin1(otra)), otra);
            QCOMPARE(nombreActual(), QString("Con ISBN"));
        }

        // Outside the read list, but in the catalogue.
        m_listas->setFiltroLibros(FiltroLibros::Leidos);
        QVERIFY(!situarPorIsbn(libros(), "84-376-0494-X"));
        QCOMPARE(tituloConIsbn(cat().conexion(), "84-376-0494-X"), 20);
        QCOMPARE(tituloConIsbn(cat().conexion(), "84-376-0494"), 0);
        QCOMPARE(descripcionTitulo(cat().conexion(), 20), QString("Con ISBN (Ana, Carla)"));
        m_listas->setFiltroLibros(FiltroLibros::General);
        m_db->exec("DELETE FROM TITULOS WHERE NUMTIT >= 20");
        m_listas->reconstruirLibrosTrasEdicion();
    }

    // A long list opens from its first keys: a name among them is found without
    // reading the rest, one further down lands on its own row.
    void listaLeyendoSusClaves()
    {
        struct Restaurar
        {
            ~Restaurar()
            {
                Dataset::holdBackgroundKeys(false);
                ListasEntorno::setFilasListaLarga(1024);
            }
        } restaurar;
        nuevoCatalogo();
        const int n = 600;
        for (int i = 1; i <= n; ++i)
            m_db->exec(sqlTitulo(i, QStringLiteral("Título %1").arg(n + 1 - i, 3, 10, QLatin1Char('0'))));
        m_db->exec(sqlTitulo(n + 1, "título 5 en minúsculas"));
        ListasEntorno::setFilasListaLarga(100); // 256 keys first
        Dataset::holdBackgroundKeys(true);
        listas();
        QVERIFY(!libros().keysComplete());

        QVERIFY(situarPorPrimerasLetras(libros(), TipoElemento::Libros, QString::fromUtf8("título 1")));
        QCOMPARE(libros().recNo(), 99);
        QCOMPARE(nombreActual(), QString::fromUtf8("Título 100"));
        QVERIFY(!libros().keysComplete());

        QVERIFY(situarPorPrimerasLetras(libros(), TipoElemento::Libros, QString::fromUtf8("TÍTULO 55")));
        QCOMPARE(libros().recNo(), 549);
        QCOMPARE(nombreActual(), QString::fromUtf8("Título 550"));
        QCOMPARE(libros().valueAt(549, "NOMTIT").toString(), QString::fromUtf8("Título 550"));

        // Capitals sort before small letters: the last of the list.
        QVERIFY(situarPorPrimerasLetras(libros(), TipoElemento::Libros, QString::fromUtf8("título 5 e")));
        QCOMPARE(libros().recNo(), n);
        QCOMPARE(nombreActual(), QString::fromUtf8("título 5 en minúsculas"));
        Dataset::holdBackgroundKeys(false);
        QTRY_VERIFY(libros().keysComplete());
        QCOMPARE(libros().recNo(), n);
    }
};

QTEST_GUILESS_MAIN(TestBusquedaTexto)
#include "tst_busquedatexto.moc"
