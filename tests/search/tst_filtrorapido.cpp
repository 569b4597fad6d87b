#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/ListasEntorno.h"
#include "languages/Idioma.h"
#include "search/FiltroRapido.h"
#include "titles/AltaTitulo.h"
#include "titles/BorrarTitulo.h"
#include "titles/ModificarTitulo.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace tomeo;

namespace {

// Bare titles numbered from `first`, named "T<number>", straight into the table
// (the key view needs many rows, not consistent counters).
void titulosSueltos(Connection &c, int first, int n)
{
    Operation op(c);
    QSqlQuery q(c.db());
    q.prepare("INSERT INTO TITULOS (NUMTIT, NUMVOL, NOMTIT, NOMCONTE, ISCONTE, ISTITSEC, GRUPO, TEMA, COLECCION, CLASIFICACION, "
              "HASTEM, HASCOL, HASCLA, HASGRU, HASPARRAFCAS, HASPARRAFCAT, HASPARRAFING, HASPARRAFFRA, HASPARRAFALE, HASPARRAFITA, HASPARRAFPOR, "
              "LEIDOCAS, LEIDOCAT, LEIDOING, LEIDOFRA, LEIDOALE, LEIDOITA, LEIDOPOR, "
              "HASNOTASCAS, HASNOTASCAT, HASNOTASING, HASNOTASFRA, HASNOTASALE, HASNOTASITA, HASNOTASPOR, F_ALTA) "
              "VALUES (?, ?, ?, '', 'No', 'No', '', '', '', '', 'No', 'No', 'No', 'No', 'No','No','No','Non','Nein','No','Não', "
              "'No','No','No','Non','Nein','No','Não', 'No','No','No','Non','Nein','No','Não', '2020-01-01')");
    for (int i = 0; i < n; ++i) {
        q.bindValue(0, first + i);
        q.bindValue(1, first + i);
        q.bindValue(2, QStringLiteral("T%1").arg(first + i, 6, 10, QLatin1Char('0')));
        if (!q.exec())
            QFAIL(qPrintable(q.lastError().text()));
    }
    op.commit();
}

QStringList columna(Dataset &ds, const char *campo)
{
    QStringList r;
    for (int i = 0; i < ds.recordCount(); ++i)
        r << ds.valueAt(i, campo).toString();
    return r;
}

} // namespace

// The quick filter: folding, the index and its freshness after each operation,
// and the key view of a list it narrows.
class TestFiltroRapido : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    Catalogue *m_cat = nullptr;

    int libro(const QString &titulo, const QStringList &autores, const QString &editorial = {}, const QString &isbn = {})
    {
        DatosLibro d;
        d.titulo = titulo;
        d.autores = autores;
        d.editorial = editorial;
        d.isbn = isbn;
        return grabarLibro(*m_cat, d);
    }

    // The catalogue's books list by title, with its quick filter's index read.
    std::unique_ptr<Dataset> listaPorTitulo(const QString &where = {})
    {
        auto ds = std::make_unique<Dataset>(m_cat->conexion(), "Q_PRUEBA");
        ds->setSql({QStringLiteral("Select * From TITULOS %1 Order By NOMTIT").arg(where)});
        ds->open();
        return ds;
    }

private slots:
    void init()
    {
        setIdiomaActual(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
        for (const char *a : {"García Márquez", "Cervantes", "Peña", "Çelik", "Borges"}) {
            DatosAutor d;
            d.nombre = QString::fromUtf8(a);
            QVERIFY(altaAutor(*m_cat, d).grabado());
        }
        for (const char *e : {"Cátedra", "Alianza"}) {
            DatosEditorial d;
            d.nombre = QString::fromUtf8(e);
            QVERIFY(altaEditorial(*m_cat, d).grabado());
        }
    }
    void cleanup() { m_db.reset(); }

    void plegado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("plegado");
        QTest::newRow("accents") << QString::fromUtf8("García Márquez") << "garcia marquez";
        QTest::newRow("capitals with accents") << QString::fromUtf8("ÁÉÍÓÚ Ü") << "aeiou u";
        QTest::newRow("eñe") << QString::fromUtf8("ESPAÑA, Peña") << "espana, pena";
        QTest::newRow("ce cedilla") << QString::fromUtf8("Çelik, Curaçao") << "celik, curacao";
        QTest::newRow("grave, circumflex, dieresis") << QString::fromUtf8("À la crème brûlée, naïve") << "a la creme brulee, naive";
        QTest::newRow("letters spelt out") << QString::fromUtf8("Straße Æsop Œuvre Søren Łódź") << "strasse aesop oeuvre soren lodz";
        QTest::newRow("composed by hand") << QString::fromUtf8("Gar\u0063\u0327i\u0301a") << "garcia";
        QTest::newRow("plain") << "Don QUIJOTE 1605" << "don quijote 1605";
        QTest::newRow("isbn") << "84-376-0494-X" << "84-376-0494-x";
    }
    void plegado()
    {
        QFETCH(QString, texto);
        QFETCH(QString, plegado);
        QCOMPARE(plegarTexto(texto), plegado);
    }

    void palabras()
    {
        QCOMPARE(palabrasFiltro(QString::fromUtf8("  García\tMÁRQUEZ  ")), (QStringList{"garcia", "marquez"}));
        QVERIFY(palabrasFiltro("   ").isEmpty());
    }

    // What the typed words find among a few books: every word in any field, in
    // any order, a field at a time; the list keeps its order.
    void coincidencias_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("titulos");
        QTest::newRow("author without accents") << "garcia marquez" << QStringList{"Cien años de soledad", "El otoño del patriarca"};
        QTest::newRow("words in another order") << "marquez GARCIA" << QStringList{"Cien años de soledad", "El otoño del patriarca"};
        QTest::newRow("title and author") << "otono garcia" << QStringList{"El otoño del patriarca"};
        QTest::newRow("a part of a word") << "patri" << QStringList{"El otoño del patriarca"};
        QTest::newRow("editorial") << "catedra" << QStringList{"Don Quijote", "El otoño del patriarca"};
        QTest::newRow("eñe typed") << QString::fromUtf8("peña") << QStringList{"Sin nombre"};
        QTest::newRow("eñe not typed") << "pena" << QStringList{"Sin nombre"};
        QTest::newRow("ce cedilla") << "celik" << QStringList{"Sin nombre"};
        QTest::newRow("second author") << "borges" << QStringList{"Sin nombre"};
        QTest::newRow("isbn with hyphens") << "84-376-0494" << QStringList{"Don Quijote"};
        QTest::newRow("isbn without hyphens") << "8437604947" << QStringList{"Don Quijote"};
        QTest::newRow("isbn in part") << "0494" << QStringList{"Don Quijote"};
        QTest::newRow("one word missing") << "quijote borges" << QStringList{};
        QTest::newRow("not across fields") << "quijotecervantes" << QStringList{};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }
    void coincidencias()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, titulos);
        libro("Don Quijote", {"Cervantes"}, QString::fromUtf8("Cátedra"), "84-376-0494-7");
        libro(QString::fromUtf8("Cien años de soledad"), {QString::fromUtf8("García Márquez")}, "Alianza");
        libro(QString::fromUtf8("El otoño del patriarca"), {QString::fromUtf8("García Márquez")}, QString::fromUtf8("Cátedra"));
        libro("Sin nombre", {QString::fromUtf8("Peña"), QString::fromUtf8("Çelik"), "Borges"});
        auto lista = listaPorTitulo();
        FiltroRapido f(*lista, TipoElemento::Libros);
        f.indice().construir();
        f.indice().esperar();
        QCOMPARE(f.indice().filas(), 4);
        f.setTexto(texto);
        QVERIFY(f.activo());
        QCOMPARE(columna(*lista, "NOMTIT"), titulos);
        QCOMPARE(lista->unfilteredCount(), 4);
        f.setTexto(QString());
        QVERIFY(!f.activo());
        QCOMPARE(lista->recordCount(), 4);
    }

    // Typed before the index is read, the text waits and applies when it arrives;
    // letters added narrow within the last rows found, letters taken away widen.
    void escrituraYEspera()
    {
        libro("Don Quijote", {"Cervantes"});
        libro("Ficciones", {"Borges"});
        libro("El Aleph", {"Borges"});
        auto lista = listaPorTitulo();
        FiltroRapido f(*lista, TipoElemento::Libros);
        QSignalSpy aplicado(&f, &FiltroRapido::aplicado);
        f.setTexto("b");
        QVERIFY(f.enEspera());
        QCOMPARE(lista->recordCount(), 3);
        QTRY_VERIFY(f.indice().listo());
        QVERIFY(!f.enEspera());
        QCOMPARE(columna(*lista, "NOMTIT"), (QStringList{"El Aleph", "Ficciones"}));
        for (const char *t : {"bo", "bor", "borg", "borges ale"})
            f.setTexto(t);
        QCOMPARE(columna(*lista, "NOMTIT"), (QStringList{"El Aleph"}));
        f.setTexto("borges ");
        QCOMPARE(columna(*lista, "NOMTIT"), (QStringList{"El Aleph", "Ficciones"}));
        f.setTexto("o");
        QCOMPARE(lista->recordCount(), 3);
        QVERIFY(aplicado.count() >= 6);
    }

    // Adding, changing and deleting a book reach the index through the
    // announcements of the operations; the list narrowed follows.
    void indiceAlDia()
    {
        const int quijote = libro("Don Quijote", {"Cervantes"});
        auto lista = listaPorTitulo();
        FiltroRapido f(*lista, TipoElemento::Libros);
        f.indice().construir();
        f.indice().esperar();
        f.setTexto("quijote");
        QCOMPARE(columna(*lista, "NOMTIT"), (QStringList{"Don Quijote"}));

        // Added: in the index at once, in the list once the list is read again.
        const int segunda = libro("Segunda parte del Quijote", {"Cervantes"}, QString::fromUtf8("Cátedra"), "84-1");
        QCOMPARE(f.indice().textoDe(segunda), QByteArray("segunda parte del quijote\ncervantes\ncatedra\n84-1\n841\n"));
        lista->refresh();
        QCOMPARE(columna(*lista, "NOMTIT"), (QStringList{"Don Quijote", "Segunda parte del Quijote"}));

        // Changed: the title and the authors; the list narrows without being read again.
        CambiosTitulo c = cambiosIniciales(leerTituloAModificar(*m_cat, segunda));
        c.titulo = "Novelas ejemplares";
        c.cambiarAutores = true;
        c.autores = {"Cervantes", QString::fromUtf8("Peña")};
        QVERIFY(modificarTitulo(*m_cat, segunda, c));
        QCOMPARE(f.indice().textoDe(segunda), QByteArray("novelas ejemplares\ncervantes\npena\ncatedra\n84-1\n841\n"));
        QCOMPARE(columna(*lista, "NOMTIT"), (QStringList{"Don Quijote"}));
        lista->refresh();
        f.setTexto("pena");
        QCOMPARE(columna(*lista, "NOMTIT"), (QStringList{"Novelas ejemplares"}));

        // Deleted: out of the index; the list read again lacks it.
        f.setTexto("cervantes");
        QCOMPARE(lista->recordCount(), 2);
        borrarTitulo(*m_cat, quijote);
        QVERIFY(f.indice().textoDe(quijote).isEmpty());
        QCOMPARE(f.indice().filas(), 1);
        QCOMPARE(columna(*lista, "NOMTIT"), (QStringList{"Novelas ejemplares"}));
        lista->refresh();
        QCOMPARE(columna(*lista, "NOMTIT"), (QStringList{"Novelas ejemplares"}));
    }

    // A change announced while the index is being read is read again after it.
    void cambioDuranteLaLectura()
    {
        libro("Don Quijote", {"Cervantes"});
        auto lista = listaPorTitulo();
        FiltroRapido f(*lista, TipoElemento::Libros);
        f.indice().construir();
        QCoreApplication::processEvents(); // the reading starts
        QVERIFY(f.indice().leyendo());
        const int nuevo = libro("Ficciones", {"Borges"});
        f.indice().esperar();
        QCOMPARE(f.indice().textoDe(nuevo), QByteArray("ficciones\nborges\n"));
        QCOMPARE(f.indice().filas(), 2);
    }

    // The view narrows the list's own filter: the read books holding the words,
    // and the general list again when the filter goes, the words still applying.
    void conElFiltroDeLeidos()
    {
        const int cien = libro(QString::fromUtf8("Cien años de soledad"), {QString::fromUtf8("García Márquez")});
        libro(QString::fromUtf8("El otoño del patriarca"), {QString::fromUtf8("García Márquez")});
        const int quijote = libro("Don Quijote", {"Cervantes"});
        m_db->exec(QStringLiteral("UPDATE TITULOS SET LEIDOCAS = 'Si' WHERE NUMTIT IN (%1, %2)").arg(cien).arg(quijote));
        ListasEntorno listas(*m_cat);
        listas.iniciarOrdenLibros(2);
        listas.cargarInicio();
        Dataset &q = *m_cat->DM_TitAnd_PUIP->Q_TITULOS;
        FiltroRapido f(q, TipoElemento::Libros);
        f.indice().construir();
        f.indice().esperar();
        listas.setFiltroLibros(FiltroLibros::Leidos);
        QCOMPARE(q.recordCount(), 2);
        f.setTexto("marquez");
        QCOMPARE(columna(q, "NOMTIT"), (QStringList{QString::fromUtf8("Cien años de soledad")}));
        QCOMPARE(q.unfilteredCount(), 2);
        QCOMPARE(listas.filtroLibros(), FiltroLibros::Leidos);
        listas.restaurarListaLibros();
        QCOMPARE(columna(q, "NOMTIT"),
                 (QStringList{QString::fromUtf8("Cien años de soledad"), QString::fromUtf8("El otoño del patriarca")}));
        QCOMPARE(q.unfilteredCount(), 3);
        f.setTexto(" ");
        QCOMPARE(q.recordCount(), 3);
    }

    // The key view of a dataset: counts, positions, moves, locate, the current
    // row, rows saved and deleted through it, reopening and clearing.
    void vistaDeClaves()
    {
        titulosSueltos(m_cat->conexion(), 1, 10);
        Dataset ds(m_cat->conexion(), "Q_VISTA");
        ds.setSql({"Select * From TITULOS Order By NUMTIT"});
        int ganchos = 0;
        ds.afterScroll = [&](Dataset &) { ++ganchos; };
        ds.open();
        ds.moveTo(3); // NUMTIT 4
        QSignalSpy resets(&ds, &Dataset::modelReset);
        ganchos = 0;

        auto pares = [](qint64 k) { return k % 2 == 0; };
        ds.setKeyFilter(pares);
        QVERIFY(ds.keyFiltered());
        QCOMPARE(resets.count(), 1);
        QCOMPARE(ds.recordCount(), 5);
        QCOMPARE(ds.unfilteredCount(), 10);
        QCOMPARE(columna(ds, "NUMTIT"), (QStringList{"2", "4", "6", "8", "10"}));
        QCOMPARE(ds.recNo(), 1); // still on 4
        QCOMPARE(ds.value("NOMTIT").toString(), QString("T000004"));
        QCOMPARE(ganchos, 0);    // the same row: nothing to show again

        // Locate finds only rows shown, by key and by any other field.
        QVERIFY(!ds.locate("NUMTIT", 3));
        QVERIFY(!ds.locate("NOMTIT", "T000007"));
        QVERIFY(ds.locate("NOMTIT", "T000008"));
        QCOMPARE(ds.recNo(), 3);
        ds.last();
        QCOMPARE(ds.value("NUMTIT").toInt(), 10);
        ds.first();
        ds.next();
        QCOMPARE(ds.value("NUMTIT").toInt(), 4);

        // Narrowed otherwise: the current row gone, the first becomes current.
        ganchos = 0;
        ds.setKeyFilter([](qint64 k) { return k % 3 == 0; });
        QCOMPARE(columna(ds, "NUMTIT"), (QStringList{"3", "6", "9"}));
        QCOMPARE(ds.recNo(), 0);
        QCOMPARE(ganchos, 1);
        // Narrower still, asked of the rows shown only; then wider again from the whole list.
        int preguntadas = 0;
        ds.setKeyFilter([&](qint64 k) { ++preguntadas; return k % 9 == 0; }, true);
        QCOMPARE(columna(ds, "NUMTIT"), (QStringList{"9"}));
        QCOMPARE(preguntadas, 3);
        QCOMPARE(ds.unfilteredCount(), 10);
        ds.setKeyFilter([](qint64 k) { return k % 3 == 0; });
        QCOMPARE(columna(ds, "NUMTIT"), (QStringList{"3", "6", "9"}));

        // Reopened: the new rows are narrowed the same way; the row kept.
        titulosSueltos(m_cat->conexion(), 11, 2);
        ds.locate("NUMTIT", 9);
        ds.refresh();
        QCOMPARE(columna(ds, "NUMTIT"), (QStringList{"3", "6", "9", "12"}));
        QCOMPARE(ds.value("NUMTIT").toInt(), 9);
        QCOMPARE(ds.unfilteredCount(), 12);
        ds.close();
        ds.open();
        QCOMPARE(ds.recordCount(), 4);

        // A row deleted through the view leaves the whole list too.
        ds.locate("NUMTIT", 6);
        ds.remove();
        QCOMPARE(columna(ds, "NUMTIT"), (QStringList{"3", "9", "12"}));
        QCOMPARE(ds.unfilteredCount(), 11);

        // Cleared: every row again, on the same row.
        ds.locate("NUMTIT", 12);
        ds.clearKeyFilter();
        QVERIFY(!ds.keyFiltered());
        QCOMPARE(ds.recordCount(), 11);
        QCOMPARE(ds.value("NUMTIT").toInt(), 12);
        QCOMPARE(ds.recNo(), 10);
        QVERIFY(ds.locate("NUMTIT", 1));

        // Nothing passing: an empty list with no current row.
        ds.setKeyFilter([](qint64) { return false; });
        QCOMPARE(ds.recordCount(), 0);
        QCOMPARE(ds.recNo(), -1);
        QVERIFY(ds.eof());
        ds.clearKeyFilter();
        QCOMPARE(ds.recNo(), 0);
    }

    // A list still receiving its keys takes them all before it narrows; a view
    // set on a closed list narrows it when it opens, wholly read at once.
    void vistaDeListaLarga()
    {
        struct Restaurar
        {
            ~Restaurar() { Dataset::holdBackgroundKeys(false); }
        } restaurar;
        titulosSueltos(m_cat->conexion(), 1, 600);
        Dataset ds(m_cat->conexion(), "Q_LARGA");
        ds.setSql({"Select * From TITULOS Order By NOMTIT Desc"});
        ds.setBackgroundKeys(100);
        Dataset::holdBackgroundKeys(true);
        ds.open();
        QCOMPARE(ds.recordCount(), 600);
        QVERIFY(!ds.keysComplete());
        ds.setKeyFilter([](qint64 k) { return k % 100 == 0; });
        QVERIFY(ds.keysComplete());
        QCOMPARE(columna(ds, "NUMTIT"), (QStringList{"600", "500", "400", "300", "200", "100"}));

        Dataset cerrado(m_cat->conexion(), "Q_CERRADA");
        cerrado.setSql({"Select * From TITULOS Order By NUMTIT"});
        cerrado.setBackgroundKeys(100);
        cerrado.setKeyFilter([](qint64 k) { return k > 595; });
        cerrado.open();
        QVERIFY(cerrado.keysComplete());
        QCOMPARE(columna(cerrado, "NUMTIT"), (QStringList{"596", "597", "598", "599", "600"}));
        QCOMPARE(cerrado.unfilteredCount(), 600);
    }

    // Element lists narrow by the element's name.
    void porNombreDeElemento()
    {
        Dataset ds(m_cat->conexion(), "Q_AUT");
        ds.setSql({"Select * From AUTORES Order By NOMAUTOR"});
        ds.open();
        FiltroRapido f(ds, TipoElemento::Autores);
        f.setTexto("GARCÍA");
        QTRY_VERIFY(!f.enEspera());
        QCOMPARE(columna(ds, "NOMAUTOR"), (QStringList{QString::fromUtf8("García Márquez")}));
        f.setTexto("e");
        QCOMPARE(columna(ds, "NOMAUTOR"),
                 (QStringList{"Borges", "Cervantes", QString::fromUtf8("García Márquez"), QString::fromUtf8("Peña"),
                              QString::fromUtf8("Çelik")}));
        // A new author reaches the index; the list read again shows it.
        DatosAutor d;
        d.nombre = QString::fromUtf8("Ñúñez");
        f.setTexto("nun");
        QVERIFY(altaAutor(*m_cat, d).grabado());
        QTRY_COMPARE(f.indice().filas(), 6);
        ds.refresh();
        QCOMPARE(columna(ds, "NOMAUTOR"), (QStringList{QString::fromUtf8("Ñúñez")}));
    }
};

QTEST_GUILESS_MAIN(TestFiltroRapido)
#include "tst_filtrorapido.moc"
