/*
 * Qt Test case for an author's bibliography operations. init builds a fresh catalogue for each
 * test with two authors, one of them holding one title. It checks the audit and clears the
 * catalogue-changed flag so each test sees only its own writes; cleanup drops the catalogue.
 * Checks read columns straight back with SQL through scalar, and whole-catalogue dumps taken
 * before and after prove that refusals and injected failures write nothing. fallosNoDejanNada has
 * the connection fail at each statement in turn.
 */
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "authors/Bibliografia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "languages/Idioma.h"

#include <QLocale>
#include <QtTest>
#include <stdexcept>

using namespace tomeo;

// An author's bibliography: adding, changing and deleting a title keep the
// author's count equal to its rows (whatever it said before), write the last
// action and the history, refuse repeated and empty titles without writing,
// and leave the audit clean.
class TestBibliografia : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Points into m_db and is valid only between init and cleanup.
    Catalogue *m_cat = nullptr;
    // Author numbers from altaAutor, set in init.
    int m_cortazar = 0, m_borges = 0;

    QVariant q1(const QString &sql) { return m_db->scalar(sql); }
    // An empty result or a failed query reads as 0.
    int n(const QString &sql) { return q1(sql).toInt(); }
    QString s(const QString &sql) { return q1(sql).toString(); }
    QString auditoria() { return test::textoAuditoria(m_db->c()); }
    // The stored count, which the tests compare against the real rows.
    int bio(int autor) { return n(QStringLiteral("SELECT NUMEROTOTBIO FROM AUTORES WHERE NUMAUTOR = %1").arg(autor)); }
    // The column name is spliced into the SQL as it stands.
    QString deAutor(const char *col, int autor)
    {
        return s(QStringLiteral("SELECT %1 FROM AUTORES WHERE NUMAUTOR = %2").arg(QLatin1String(col)).arg(autor));
    }

private slots:
    // The language is set before anything is entered because the texts written and compared below
    // are the Castilian ones.
    void init()
    {
        setIdiomaActual(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
        DatosAutor a;
        a.nombre = QString::fromUtf8("Cortázar");
        m_cortazar = altaAutor(*m_cat, a).numero;
        a.nombre = QStringLiteral("Borges");
        m_borges = altaAutor(*m_cat, a).numero;
        QVERIFY(m_cortazar > 0 && m_borges > 0);
        // m_cortazar starts with one title, so his count is 1 before each test.
        QVERIFY(anadirTituloBibliografia(*m_cat, m_cortazar, QStringLiteral("Final del juego")).grabado());
        QCOMPARE(auditoria(), QString());
        // Cleared last so a test's catalogoCambiado reflects only its own calls.
        setCatalogoCambiado(false);
    }
    void cleanup() { m_db.reset(); }

    // Add, change and delete one title, each leaving the count, the last
    // action, the flag and (deleting) the history as they should be.
    void anadirModificarBorrar()
    {
        // The written texts end with today's date in the locale's short format, so the
        // expectations build it the same way.
        const QString hoy = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        ResultadoBibliografia r = anadirTituloBibliografia(*m_cat, m_cortazar, QStringLiteral("¿rayuela?"));
        QVERIFY(r.grabado());
        QCOMPARE(r.titulo, QString("Rayuela?")); // only the leading punctuation goes
        // 2 = the title from init plus this one. The typed "¿rayuela?" became "Rayuela?": the
        // leading ¿ is dropped, the first letter is capitalised and the trailing ? is kept.
        QCOMPARE(r.total, 2);
        QCOMPARE(bio(m_cortazar), 2);
        QVERIFY(catalogoCambiado());
        // The heading and the English text go to the author row, and the Castilian text goes to
        // AUXGEN, each checked separately.
        QCOMPARE(deAutor("LABELLASTCONTCAS", m_cortazar), QString::fromUtf8("Ultima acción: Nuevo libro en bibiografía de autor"));
        QCOMPARE(deAutor("LASTCONTING", m_cortazar), QStringLiteral("New book in bibiography. Inserted the book Rayuela? the ") + hoy);
        QCOMPARE(s("SELECT C_UCONTCAS FROM AUXGEN"), QString::fromUtf8("Nuevo libro en bibliografía. Insertado el libro Rayuela? el ") + hoy);
        QCOMPARE(q1(QStringLiteral("SELECT F_UCONT FROM AUTORES WHERE NUMAUTOR = %1").arg(m_cortazar)).toDate(), QDate::currentDate());
        QCOMPARE(auditoria(), QString());

        // The same title under another author is no repeat.
        QVERIFY(anadirTituloBibliografia(*m_cat, m_borges, QStringLiteral("Rayuela?")).grabado());
        // m_borges had no titles, so the count goes from 0 to 1.
        QCOMPARE(bio(m_borges), 1);

        setCatalogoCambiado(false);
        // The leading spaces are trimmed and the first letter capitalised. A rename leaves the
        // count at 2.
        r = modificarTituloBibliografia(*m_cat, m_cortazar, QStringLiteral("Rayuela?"), QStringLiteral("  rayuela"));
        QVERIFY(r.grabado());
        QCOMPARE(r.titulo, QString("Rayuela"));
        QCOMPARE(leerBibliografia(*m_cat, m_cortazar).titulos, QStringList({"Final del juego", "Rayuela"}));
        QCOMPARE(bio(m_cortazar), 2);
        QVERIFY(catalogoCambiado());
        // AUXGEN's heading is narrower than the author's: cut there, whole in the row.
        QCOMPARE(deAutor("LABELLASTCONTING", m_cortazar), QStringLiteral("Last action: Modified the book title in bibiography of author"));
        QCOMPARE(s("SELECT C_LABELUCONTCAS FROM AUXGEN"),
                 QString::fromUtf8("Ultima acción: Modificado el título de libro en bibiografía de autor").left(60));
        QCOMPARE(deAutor("LASTCONTCAS", m_cortazar),
                 QString::fromUtf8("Modificado el título de libro en bibliografía. Cambiado el título del libro por: Rayuela. El ") + hoy);
        QCOMPARE(auditoria(), QString());

        setCatalogoCambiado(false);
        // The result is the number of titles left for the author.
        QCOMPARE(borrarTituloBibliografia(*m_cat, m_cortazar, QStringLiteral("Rayuela")), 1);
        QCOMPARE(bio(m_cortazar), 1);
        // The history names the title with its author in parentheses.
        QCOMPARE(n("SELECT COUNT(*) FROM BIOBORRADOS WHERE NOMTITAUT = 'Rayuela (Cortázar)'"), 1);
        QCOMPARE(q1("SELECT F_ELIMINACION FROM BIOBORRADOS").toDate(), QDate::currentDate());
        QCOMPARE(n("SELECT N_NUMBIOBORRADOS FROM LIBGEN"), 1);
        QCOMPARE(deAutor("LASTCONTCAS", m_cortazar), QString::fromUtf8("Eliminado libro en bibliografía. Borrado el libro Rayuela el ") + hoy);
        QVERIFY(catalogoCambiado());
        QCOMPARE(auditoria(), QString());

        // The last one: nothing left, the count at 0.
        QCOMPARE(borrarTituloBibliografia(*m_cat, m_cortazar, QStringLiteral("Final del juego")), 0);
        QCOMPARE(bio(m_cortazar), 0);
        // LIBGEN's deleted-title counter adds up across authors: 1 before, 2 now.
        QCOMPARE(n("SELECT N_NUMBIOBORRADOS FROM LIBGEN"), 2);
        QCOMPARE(auditoria(), QString());
    }

    // Repeated (exactly, within the author) and empty titles are refused when
    // adding and when changing, and nothing is written.
    void rechazosNoEscriben_data()
    {
        QTest::addColumn<QString>("anterior"); // empty: adding
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("titulo");
        // "  final del juego" is normalised to the title init entered, so it is refused as a
        // repeat. The result still reports the normalised form.
        QTest::newRow("add repeated") << QString() << "  final del juego" << int(EstadoAlta::Repetido) << "Final del juego";
        // Nothing but spaces and punctuation is left, so the title is empty.
        QTest::newRow("add empty") << QString() << QString::fromUtf8(" ¿¡... ") << int(EstadoAlta::Vacio) << QString();
        QTest::newRow("modify into another title") << "Los premios" << "Final del juego" << int(EstadoAlta::Repetido)
                                                   << "Final del juego";
        QTest::newRow("modify into nothing") << "Los premios" << "  ;;" << int(EstadoAlta::Vacio) << QString();
    }
    void rechazosNoEscriben()
    {
        QFETCH(QString, anterior);
        QFETCH(QString, tecleado);
        QFETCH(int, estado);
        QFETCH(QString, titulo);
        // Gives the modify rows a title to change. The add rows ignore it, but it is there before
        // the dump, so the comparison covers it either way.
        QVERIFY(anadirTituloBibliografia(*m_cat, m_cortazar, QStringLiteral("Los premios")).grabado());
        setCatalogoCambiado(false);
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        const ResultadoBibliografia r = anterior.isEmpty()
                                            ? anadirTituloBibliografia(*m_cat, m_cortazar, tecleado)
                                            : modificarTituloBibliografia(*m_cat, m_cortazar, anterior, tecleado);
        QCOMPARE(int(r.estado), estado);
        QCOMPARE(r.titulo, titulo);
        // The warning code is "R" for a repeat and "V" for an empty title.
        QCOMPARE(r.codigoAviso(), QString(estado == int(EstadoAlta::Repetido) ? "R" : "V"));
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
        QVERIFY(!catalogoCambiado());
    }

    // A letter case apart is another title; a title left as it was is saved.
    void mayusculasYSinCambio()
    {
        // Differs from the title in init only in letter case, so it is accepted as a second title.
        // Renaming it to itself is then saved, not refused.
        QVERIFY(anadirTituloBibliografia(*m_cat, m_cortazar, QStringLiteral("Final del Juego")).grabado());
        QVERIFY(modificarTituloBibliografia(*m_cat, m_cortazar, QStringLiteral("Final del Juego"), QStringLiteral("Final del Juego")).grabado());
        QCOMPARE(bio(m_cortazar), 2);
        QCOMPARE(auditoria(), QString());
    }

    // A wrong stored count is put right by the next change, whichever it is.
    void cuentaSaleDeLasFilas_data()
    {
        // operacion 0 adds, 1 modifies, 2 deletes. filas is the true row count afterwards from
        // init's single title: 1+1=2, 1, 1-1=0.
        QTest::addColumn<int>("operacion");
        QTest::addColumn<int>("filas");
        QTest::newRow("add") << 0 << 2;
        QTest::newRow("modify") << 1 << 1;
        QTest::newRow("delete") << 2 << 0;
    }
    void cuentaSaleDeLasFilas()
    {
        QFETCH(int, operacion);
        QFETCH(int, filas);
        // The stored count is forced to a wrong 7, so a correct result can only come from counting
        // rows.
        m_db->exec(QStringLiteral("UPDATE AUTORES SET NUMEROTOTBIO = 7 WHERE NUMAUTOR = %1").arg(m_cortazar));
        switch (operacion) {
        case 0: QCOMPARE(anadirTituloBibliografia(*m_cat, m_cortazar, QStringLiteral("Bestiario")).total, filas); break;
        case 1:
            QCOMPARE(modificarTituloBibliografia(*m_cat, m_cortazar, QStringLiteral("Final del juego"), QStringLiteral("Bestiario")).total,
                     filas);
            break;
        default: QCOMPARE(borrarTituloBibliografia(*m_cat, m_cortazar, QStringLiteral("Final del juego")), filas); break;
        }
        QCOMPARE(bio(m_cortazar), filas);
        // The value found before the change is kept in NUMEROTOTBIOANT.
        QCOMPARE(deAutor("NUMEROTOTBIOANT", m_cortazar), QString("7"));
        QCOMPARE(auditoria(), QString());
    }

    // A failure at any statement of an operation leaves every row as it was.
    void fallosNoDejanNada()
    {
        // Each operation needs the one before it to have succeeded: modify looks for Bestiario and
        // delete for Octaedro.
        const QList<std::function<void()>> ops{
            [&] { anadirTituloBibliografia(*m_cat, m_cortazar, QStringLiteral("Bestiario")); },
            [&] { modificarTituloBibliografia(*m_cat, m_cortazar, QStringLiteral("Bestiario"), QStringLiteral("Octaedro")); },
            [&] { borrarTituloBibliografia(*m_cat, m_cortazar, QStringLiteral("Octaedro")); },
        };
        Connection &c = m_db->c();
        for (int i = 0; i < ops.size(); ++i) {
            const QStringList antes = test::volcadoCatalogo(c);
            // Step numbers rise until the operation finishes without reaching the armed step. That
            // last run succeeds, which is what leaves the next operation its title.
            for (int paso = 1;; ++paso) {
                // Bounds the loop in case the failure never stops being reached.
                QVERIFY(paso < 200);
                // Arms a failure at statement number paso of whatever runs next; 0 disarms it.
                c.fallarEnPaso(paso);
                bool fallo = false;
                try {
                    ops[i]();
                } catch (const DatabaseError &) {
                    fallo = true;
                }
                // A failure still pending means the operation ran fewer statements than paso.
                const bool alcanzado = !c.falloPendiente();
                c.fallarEnPaso(0);
                if (!alcanzado)
                    break;
                // An injected failure must come out as DatabaseError, not be absorbed.
                QVERIFY2(fallo, qPrintable(QStringLiteral("operation %1, step %2: swallowed").arg(i).arg(paso)));
                QVERIFY2(test::volcadoCatalogo(c) == antes, qPrintable(QStringLiteral("operation %1, step %2").arg(i).arg(paso)));
            }
            QCOMPARE(auditoria(), QString());
        }
        // Add, rename and delete cancel out, leaving only the title from init.
        QCOMPARE(leerBibliografia(*m_cat, m_cortazar).titulos, QStringList({"Final del juego"}));
    }

    // An author or a title gone meanwhile is the window's to tell; nothing is written.
    void desaparecidos()
    {
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        // 999 is no author number here, and m_borges holds no "Final del juego", so all three
        // calls throw before writing.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, anadirTituloBibliografia(*m_cat, 999, QStringLiteral("Uno")));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 modificarTituloBibliografia(*m_cat, m_borges, QStringLiteral("Final del juego"), QStringLiteral("Otro")));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, borrarTituloBibliografia(*m_cat, m_borges, QStringLiteral("Final del juego")));
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
        // Reading a missing author does not throw; it reports author number 0.
        QCOMPARE(leerBibliografia(*m_cat, 999).numAutor, 0);
    }
};

// Generates main, creating the application object and running every private slot.
QTEST_MAIN(TestBibliografia)
#include "tst_bibliografia.moc"
