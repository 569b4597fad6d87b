/*
 * Tests the change announcements that Catalogue sends through its cambiosConfirmados signal. Marks
 * are made with anunciarCambio inside an operation and sent as one CambiosCatalogo when the
 * outermost operation commits. abrir builds a fresh catalogue and connects a recorder that appends
 * every announcement to m_oidos. The tests then drive commits, failures, nested operations, a
 * throwing listener and the book, author and reference write operations, and compare the kinds and
 * row numbers recorded.
 */
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "titles/AltaTitulo.h"

#include <QtTest>

using namespace tomeo;

// The type must be registered as a metatype so that QList<TipoElemento> can serve as a data column
// in QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(tomeo::TipoElemento)

// The catalogue announces what an operation changed once the operation commits,
// and never what a rolled-back operation would have changed.
class TestAnuncios : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Every CambiosCatalogo received from the signal, in the order it arrived.
    QList<CambiosCatalogo> m_oidos;

    Connection &c() { return m_db->c(); }
    // Plain SQL run this way marks nothing. Only anunciarCambio produces announcements.
    void exec(const QString &sql) { ejecutarSql(c(), sql); }

    void abrir(bool modulos)
    {
        // Only the write-operation test asks for the modules. The other tests drive bare
        // operations and pass false.
        m_db = std::make_unique<test::CatalogoPrueba>(modulos);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // Cleared so that only this catalogue's announcements are counted.
        m_oidos.clear();
        // The recorder lambda captures this, and the connection is dropped when cleanup destroys
        // the catalogue.
        connect(&m_db->cat(), &Catalogue::cambiosConfirmados, this, [this](const CambiosCatalogo &cc) { m_oidos << cc; });
    }

private slots:
    void init() { setIdiomaActual(IdiomaCas); }
    void cleanup() { m_db.reset(); }

    // One announcement per commit, carrying every kind marked and the numbers
    // when every mark of the kind named its row.
    void commitAnnouncesOnce()
    {
        abrir(false);
        // enOperacion commits when the lambda returns, so the single announcement appears only
        // after this call.
        enOperacion(c(), [&] {
            exec("UPDATE LIBGEN SET N_VOLUMENES = 3");
            anunciarCambio(c(), TipoElemento::Libros, 7);
            anunciarCambio(c(), TipoElemento::Libros, 3);
            // Libros is marked with 7, 3 and 7 again. The announcement lists the numbers once
            // each, as {3, 7}.
            anunciarCambio(c(), TipoElemento::Libros, 7);
            // A mark without a number leaves the kind in the announcement with an empty number
            // list.
            anunciarCambio(c(), TipoElemento::Autores);
            anunciarCambio(c(), TipoElemento::Editoriales, 2);
            anunciarCambio(c(), TipoElemento::Editoriales);
            QVERIFY(m_oidos.isEmpty()); // nothing before the commit
        });
        QCOMPARE(m_oidos.size(), 1);
        const CambiosCatalogo &cc = m_oidos.first();
        // Each kind appears once, however many times it was marked.
        QCOMPARE(cc.tipos(), (QList<TipoElemento>{TipoElemento::Libros, TipoElemento::Autores, TipoElemento::Editoriales}));
        QCOMPARE(cc.numeros(TipoElemento::Libros), (QList<int>{3, 7}));
        QVERIFY(cc.numeros(TipoElemento::Autores).isEmpty());
        QVERIFY(cc.numeros(TipoElemento::Editoriales).isEmpty()); // one mark without its row: any row
        QVERIFY(!cc.contiene(TipoElemento::Temas));

        // Operations that mark nothing (reads, statistics) announce nothing; the next one only its own.
        enOperacion(c(), [&] { exec("UPDATE LIBGEN SET N_VOLUMENES = 4"); });
        { ReadScope rs(c()); }
        // Still one: neither the unmarked write nor the read added an announcement.
        QCOMPARE(m_oidos.size(), 1);
        enOperacion(c(), [&] { anunciarCambio(c(), TipoElemento::Temas, 1); });
        QCOMPARE(m_oidos.size(), 2);
        QCOMPARE(m_oidos.last().tipos(), QList<TipoElemento>{TipoElemento::Temas});
    }

    // A failed operation announces nothing, however deep the mark was made, and
    // its marks do not leak into the next operation.
    void failureAnnouncesNothing_data()
    {
        QTest::addColumn<bool>("anidada");
        QTest::newRow("flat") << false;
        QTest::newRow("mark in a nested level") << true;
    }
    void failureAnnouncesNothing()
    {
        QFETCH(bool, anidada);
        abrir(false);
        QString error;
        // runOperation reports the failure through its return value and the error text, instead of
        // throwing to the test.
        const bool ok = runOperation(c(), [&] {
            exec("UPDATE LIBGEN SET N_VOLUMENES = 9");
            auto marcar = [&] { anunciarCambio(c(), TipoElemento::Libros, 1); };
            if (anidada)
                enOperacion(c(), [&] {
                    Operation dentro(c());
                    marcar();
                    dentro.commit();
                });
            else
                marcar();
            // This statement fails, which rolls back the whole operation along with every mark
            // made in it.
            exec("UPDATE NO_SUCH_TABLE SET X = 1");
        }, &error);
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QVERIFY(m_oidos.isEmpty());

        // The next operation announces only Grupos, so no mark from the failed operation carried
        // over.
        enOperacion(c(), [&] { anunciarCambio(c(), TipoElemento::Grupos); });
        QCOMPARE(m_oidos.size(), 1);
        QCOMPARE(m_oidos.first().tipos(), QList<TipoElemento>{TipoElemento::Grupos});
    }

    // Nested operations are one: the inner commits announce nothing, the outer
    // commit announces the marks of every level together.
    void nestedAnnounceAtOuterCommit()
    {
        abrir(false);
        // The outer operation is opened by hand, so nothing commits until fuera.commit() below.
        Operation fuera(c());
        anunciarCambio(c(), TipoElemento::Idiomas);
        enOperacion(c(), [&] { anunciarCambio(c(), TipoElemento::Paises); });
        {
            Operation dentro(c());
            anunciarCambio(c(), TipoElemento::Ubicaciones);
            dentro.commit();
        }
        // Both inner commits have run, but nothing is announced while the outer operation is still
        // open.
        QVERIFY(m_oidos.isEmpty());
        fuera.commit();
        QCOMPARE(m_oidos.size(), 1);
        QCOMPARE(m_oidos.first().tipos(),
                 (QList<TipoElemento>{TipoElemento::Idiomas, TipoElemento::Paises, TipoElemento::Ubicaciones}));
    }

    // A listener that fails to reread does not turn the committed operation into a failure.
    void failingListenerKeepsCommit()
    {
        abrir(false);
        // A second listener, connected after the recorder, throws from inside the signal.
        connect(&m_db->cat(), &Catalogue::cambiosConfirmados, this, [] { throw DatabaseError("reread failed"); });
        QString error;
        // QtTest fails the test unless this exact warning is logged, so the thrown error must be
        // reported as a warning rather than passed on.
        QTest::ignoreMessage(QtWarningMsg, "Tomeo: reread failed");
        QVERIFY(runOperation(c(), [&] {
            exec("UPDATE LIBGEN SET N_VOLUMENES = 5");
            anunciarCambio(c(), TipoElemento::Libros, 5);
        }, &error));
        QVERIFY(error.isEmpty());
        // The recorder, connected first, still received the announcement, and the row update
        // stayed committed.
        QCOMPARE(m_oidos.size(), 1);
        QCOMPARE(m_db->scalar("SELECT N_VOLUMENES FROM LIBGEN").toInt(), 5);
    }

    // The write operations name what they touched; a refused add announces nothing.
    void writeOperationsMarkWhatTheyTouch_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QList<TipoElemento>>("tipos");
        // Numbers expected for the books and authors kinds. An empty list means no numbered mark,
        // or a mark naming no row.
        QTest::addColumn<QList<int>>("libros");  // numbers announced for the books
        QTest::addColumn<QList<int>>("autores"); // numbers announced for the authors
        using T = TipoElemento;
        QTest::newRow("book, bare") << 0 << QList<T>{T::Libros, T::Autores} << QList<int>{1} << QList<int>{};
        QTest::newRow("book, every reference")
            << 1 << QList<T>{T::Libros, T::Autores, T::Editoriales, T::Idiomas, T::Procedencias, T::Ubicaciones}
            << QList<int>{1} << QList<int>{};
        // A volume holding a book and two contained titles creates titles 1, 2 and 3 in the empty
        // catalogue.
        QTest::newRow("volume of two titles") << 2 << QList<T>{T::Libros, T::Autores, T::Editoriales}
                                              << QList<int>{1, 2, 3} << QList<int>{};
        // Borges already holds author number 1 and N_NUMLASTAUT is 1, so the new author gets 2.
        QTest::newRow("author with a country") << 3 << QList<T>{T::Autores, T::Paises} << QList<int>{} << QList<int>{2};
        QTest::newRow("origin") << 4 << QList<T>{T::Procedencias} << QList<int>{} << QList<int>{};
        QTest::newRow("language") << 5 << QList<T>{T::Idiomas} << QList<int>{} << QList<int>{};
        QTest::newRow("repeated author") << 6 << QList<T>{} << QList<int>{} << QList<int>{};
    }
    void writeOperationsMarkWhatTheyTouch()
    {
        QFETCH(int, caso);
        QFETCH(QList<TipoElemento>, tipos);
        QFETCH(QList<int>, libros);
        QFETCH(QList<int>, autores);
        abrir(true);
        // The reference rows and their counters are seeded so that the book cases can name an
        // existing author, editorial, language, origin and location.
        m_db->exec("INSERT INTO AUTORES (NUMAUTOR, NOMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, F_ALTA) VALUES (1, 'Borges', 0, 0, '2020-01-01')");
        m_db->exec("UPDATE AUTGEN SET N_AUTORES = 1, N_NUMLASTAUT = 1");
        m_db->exec("INSERT INTO EDITORIALES (NUMEDITOR, NOMEDITOR, NUMEROTOTTIT, F_ALTA) VALUES (1, 'Emecé', 0, '2020-01-01')");
        m_db->exec("UPDATE EDIGEN SET N_EDITORIALES = 1, N_NUMLASTEDI = 1");
        m_db->exec("INSERT INTO IDIOMAS (NOMIDIOMACAS, NOMIDIOMACAT, NOMIDIOMAING, NOMIDIOMAFRA, NOMIDIOMAALE, NOMIDIOMAITA, "
                   "NOMIDIOMAPOR, NUMTOTVOL, N_PORCTOTVOL) VALUES ('Castellano', 'Castellà', 'Spanish', 'Espagnol', 'Spanisch', "
                   "'Spagnolo', 'Espanhol', 0, 0)");
        m_db->exec("INSERT INTO PROCEDLIB (PROCEDENCIA, NUMLIBROS, N_PORCNUMLIBROS) VALUES ('Regalo', 0, 0)");
        m_db->exec("INSERT INTO UBICLIB (UBICACION, NUMLIBROS, N_PORCNUMLIBROS) VALUES ('Salón', 0, 0)");
        m_db->exec("INSERT INTO PAISES (NOMPAISCAS, NOMPAISCAT, NOMPAISING, NOMPAISFRA, NOMPAISALE, NOMPAISITA, NOMPAISPOR, "
                   "NUMTOTAUT, N_PORCTOTAUT, NUMTOTEDI, N_PORCTOTEDI) VALUES ('Argentina', 'Argentina', 'Argentina', 'Argentine', "
                   "'Argentinien', 'Argentina', 'Argentina', 0, 0, 0, 0)");
        QVERIFY(m_oidos.isEmpty()); // plain statements mark nothing

        Catalogue &cat = m_db->cat();
        DatosLibro d;
        d.titulo = "Ficciones";
        d.autores = {"Borges"};
        switch (caso) {
        case 0: grabarLibro(cat, d); break;
        case 1:
            d.editorial = "Emecé";
            d.idioma = "Castellano";
            d.procedencia = "Regalo";
            d.ubicacion = "Salón";
            grabarLibro(cat, d);
            break;
        case 2:
            d.editorial = "Emecé";
            grabarVolumen(cat, d, {{"El Aleph", QString()}, {"El Sur", QString()}});
            break;
        case 3: {
            DatosAutor a;
            a.nombre = "Cortázar";
            a.pais = "Argentina";
            QVERIFY(altaAutor(cat, a).grabado());
            break;
        }
        case 4: QVERIFY(altaProcedencia(cat, "Compra").grabado()); break;
        case 5: QVERIFY(altaIdioma(cat, "Gallego").grabado()); break;
        case 6: {
            DatosAutor a;
            a.nombre = "Borges";
            // Borges already exists, so the add is refused and nothing is written.
            QVERIFY(!altaAutor(cat, a).grabado());
            break;
        }
        }
        // Refused cases must leave m_oidos empty, not send an empty announcement.
        if (tipos.isEmpty()) {
            QVERIFY(m_oidos.isEmpty());
            return;
        }
        QCOMPARE(m_oidos.size(), 1);
        QCOMPARE(m_oidos.first().tipos(), tipos);
        QCOMPARE(m_oidos.first().numeros(TipoElemento::Libros), libros);
        QCOMPARE(m_oidos.first().numeros(TipoElemento::Autores), autores);
    }
};

QTEST_MAIN(TestAnuncios)
#include "tst_anuncios.moc"
