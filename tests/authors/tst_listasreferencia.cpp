/*
 * Qt Test case for renaming and deleting the elements of the language, country, origin and
 * location lists, and for the names taken from the system's ISO lists. init builds a fresh
 * catalogue in Castilian with two decoy rows inserted by raw SQL. It adds two elements per list,
 * one used by an author, an editorial and a title and one left free. The data-driven tests call
 * modificarReferencia, borrarReferencia and contadoresReferencia. They check the outcome with
 * COUNT queries, whole-catalogue dumps, the catalogue-changed flag and a clean audit. codigosIso
 * is skipped when the system's ISO code files are missing.
 */
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "authors/CodigosIso.h"
#include "authors/ListasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "languages/Idioma.h"
#include "titles/AltaTitulo.h"

#include <QFile>
#include <QtTest>
#include <stdexcept>

using namespace tomeo;

// Renaming and deleting languages, countries, origins and locations: the rename
// carried into titles, authors and editorials, the row found by its Castilian
// name, deletions refused while a row still names the element, the history,
// and the real names of the system's ISO lists.
class TestListasReferencia : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Points into m_db and is valid only between init and cleanup.
    Catalogue *m_cat = nullptr;

    // Raw SQL committed as its own operation, for setups the program's operations would not
    // produce.
    void exec(const QString &sql) { m_db->exec(sql); }
    QVariant q1(const QString &sql) { return m_db->scalar(sql); }
    // An empty result or a failed query reads as 0.
    int n(const QString &sql) { return q1(sql).toInt(); }
    QString auditoria() { return test::textoAuditoria(m_db->c()); }

    // A language and a country whose Castilian names are another row's Catalan
    // ones: that other row, saved first, must never be the one acted on.
    void señuelos()
    {
        // All seven names and zeroed counters are given explicitly. NOMIDIOMACAT holds 'Gallego',
        // the Castilian name of a real element added later.
        exec("INSERT INTO IDIOMAS (NOMIDIOMACAS, NOMIDIOMACAT, NOMIDIOMAING, NOMIDIOMAFRA, NOMIDIOMAALE, NOMIDIOMAITA, "
             "NOMIDIOMAPOR, NUMTOTVOL, N_PORCTOTVOL) VALUES ('Galego', 'Gallego', 'Galician', 'Galicien', 'Galicisch', "
             "'Galiziano', 'Galego', 0, 0)");
        // A new language with no books moves both IDIGEN totals, so the audit stays clean with the
        // decoy present.
        exec("UPDATE IDIGEN SET N_TOTIDI = N_TOTIDI + 1, N_TOTIDIWITHOUTBOOKS = N_TOTIDIWITHOUTBOOKS + 1");
        // NOMPAISCAT holds 'Chile', the Castilian name of the country used below.
        exec("INSERT INTO PAISES (NOMPAISCAS, NOMPAISCAT, NOMPAISING, NOMPAISFRA, NOMPAISALE, NOMPAISITA, NOMPAISPOR, "
             "NUMTOTAUT, N_PORCTOTAUT, NUMTOTEDI, N_PORCTOTEDI) VALUES ('Andorra la Vella', 'Chile', 'Andorra la Vella', "
             "'Andorre-la-Vieille', 'Andorra la Vella', 'Andorra la Vella', 'Andorra-a-Velha', 0, 0, 0, 0)");
        // Keeps PAISGEN's total in step with the inserted row.
        exec("UPDATE PAISGEN SET N_TOTPAISES = N_TOTPAISES + 1");
    }

private slots:
    // Runs once before all tests; init and cleanup set the language again around each one.
    void initTestCase() { setIdiomaActual(IdiomaCas); }

    // A library where each list has one element in use (with a title, an author
    // and an editorial) and one free one, beside the decoys.
    void init()
    {
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
        // Set before the decoys and the adds so every name entered is taken as Castilian.
        setIdiomaActual(IdiomaCas);
        // Decoys go in before the real elements, so they are saved first.
        señuelos();
        // The first of each pair becomes the used element below, and the second stays free.
        for (const char *s : {"Gallego", "Vasco"})
            QVERIFY(altaIdioma(*m_cat, QString::fromUtf8(s)).grabado());
        for (const char *s : {"Chile", "Perú"})
            QVERIFY(altaPais(*m_cat, QString::fromUtf8(s)).grabado());
        for (const char *s : {"Regalo", "Compra"})
            QVERIFY(altaProcedencia(*m_cat, QString::fromUtf8(s)).grabado());
        for (const char *s : {"Salón", "Sótano"})
            QVERIFY(altaUbicacion(*m_cat, QString::fromUtf8(s)).grabado());
        DatosAutor a;
        a.nombre = QStringLiteral("Neruda");
        a.pais = QStringLiteral("Chile");
        // Neruda and Zig-Zag both use Chile, so that country counts one author and one editorial.
        QVERIFY(altaAutor(*m_cat, a).grabado());
        DatosEditorial e;
        e.nombre = QStringLiteral("Zig-Zag");
        e.pais = QStringLiteral("Chile");
        QVERIFY(altaEditorial(*m_cat, e).grabado());
        DatosLibro l;
        l.titulo = QStringLiteral("Canto general");
        l.autores = {QStringLiteral("Neruda")};
        l.editorial = QStringLiteral("Zig-Zag");
        l.idioma = QStringLiteral("Gallego");
        l.procedencia = QStringLiteral("Regalo");
        l.ubicacion = QString::fromUtf8("Salón");
        // The title uses Gallego, Regalo and Salón, one book each. Vasco, Perú, Compra and Sótano
        // stay unused.
        QVERIFY(grabarLibro(*m_cat, l) > 0);
        // The catalogue must start consistent, so any finding later belongs to the operation under
        // test.
        QCOMPARE(auditoria(), QString());
        setCatalogoCambiado(false);
    }
    void cleanup()
    {
        m_db.reset();
        // Some renombrar rows switch to English, so the language is restored for the next test.
        setIdiomaActual(IdiomaCas);
    }

    // A rename changes the element's row and every row naming it, in the column
    // of the interface language only; the decoy sharing the old name in another
    // column stays as it was.
    void renombrar_data()
    {
        QTest::addColumn<TipoElemento>("tipo");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QStringList>("comprobar"); // each counts 1 when the rename went through
        // The add put the same name in every column, so the English column still says 'Gallego'
        // after a Castilian rename. "  galaico" becomes "Galaico", the decoy keeps its names and
        // the book count stays 1.
        QTest::newRow("idioma") << TipoElemento::Idiomas << int(IdiomaCas) << "Gallego" << "  galaico" << "Galaico"
                                << QStringList{"SELECT COUNT(*) FROM IDIOMAS WHERE NOMIDIOMACAS = 'Galaico' AND NOMIDIOMAING = 'Gallego'",
                                               "SELECT COUNT(*) FROM TITULOS WHERE NOMIDIOMACAS = 'Galaico' AND NOMIDIOMAING = 'Gallego'",
                                               "SELECT COUNT(*) FROM IDIOMAS WHERE NOMIDIOMACAS = 'Galego' AND NOMIDIOMACAT = 'Gallego'",
                                               "SELECT COUNT(*) FROM IDIOMAS WHERE NOMIDIOMACAS = 'Galaico' AND NUMTOTVOL = 1"};
        // The key stays the Castilian "Gallego" and only the English column changes. The decoy's
        // English name 'Galician' is untouched.
        QTest::newRow("idioma en inglés") << TipoElemento::Idiomas << int(IdiomaIng) << "Gallego" << "Galician (Spain)" << "Galician (Spain)"
                                          << QStringList{"SELECT COUNT(*) FROM IDIOMAS WHERE NOMIDIOMACAS = 'Gallego' AND NOMIDIOMAING = 'Galician (Spain)'",
                                                         "SELECT COUNT(*) FROM TITULOS WHERE NOMIDIOMACAS = 'Gallego' AND NOMIDIOMAING = 'Galician (Spain)'",
                                                         "SELECT COUNT(*) FROM IDIOMAS WHERE NOMIDIOMACAS = 'Galego' AND NOMIDIOMAING = 'Galician'"};
        // Lower-case "república" is capitalised. The element keeps its one author and one
        // editorial in the counters.
        QTest::newRow("pais") << TipoElemento::Paises << int(IdiomaCas) << "Chile" << "república de Chile" << "República de Chile"
                              << QStringList{"SELECT COUNT(*) FROM PAISES WHERE NOMPAISCAS = 'República de Chile' AND NUMTOTAUT = 1 AND NUMTOTEDI = 1",
                                             "SELECT COUNT(*) FROM AUTORES WHERE PAISCAS = 'República de Chile' AND PAISING = 'Chile'",
                                             "SELECT COUNT(*) FROM EDITORIALES WHERE PAISCAS = 'República de Chile' AND PAISING = 'Chile'",
                                             "SELECT COUNT(*) FROM PAISES WHERE NOMPAISCAS = 'Andorra la Vella' AND NOMPAISCAT = 'Chile'"};
        QTest::newRow("pais en inglés") << TipoElemento::Paises << int(IdiomaIng) << "Chile" << "Republic of Chile" << "Republic of Chile"
                                        << QStringList{"SELECT COUNT(*) FROM PAISES WHERE NOMPAISCAS = 'Chile' AND NOMPAISING = 'Republic of Chile'",
                                                       "SELECT COUNT(*) FROM AUTORES WHERE PAISCAS = 'Chile' AND PAISING = 'Republic of Chile'",
                                                       "SELECT COUNT(*) FROM EDITORIALES WHERE PAISCAS = 'Chile' AND PAISING = 'Republic of Chile'"};
        // The title row follows the new origin name, and the counter of one book moves with the
        // element.
        QTest::newRow("procedencia") << TipoElemento::Procedencias << int(IdiomaCas) << "Regalo" << "regalo de boda" << "Regalo de boda"
                                     << QStringList{"SELECT COUNT(*) FROM PROCEDLIB WHERE PROCEDENCIA = 'Regalo de boda' AND NUMLIBROS = 1",
                                                    "SELECT COUNT(*) FROM TITULOS WHERE PROCEDENCIA = 'Regalo de boda'"};
        QTest::newRow("ubicacion") << TipoElemento::Ubicaciones << int(IdiomaCas) << "Salón" << "Estantería" << "Estantería"
                                   << QStringList{"SELECT COUNT(*) FROM UBICLIB WHERE UBICACION = 'Estantería' AND NUMLIBROS = 1",
                                                  "SELECT COUNT(*) FROM TITULOS WHERE UBICACION = 'Estantería'"};
    }
    void renombrar()
    {
        QFETCH(TipoElemento, tipo);
        QFETCH(int, idioma);
        QFETCH(QString, clave);
        QFETCH(QString, tecleado);
        QFETCH(QString, nombre);
        QFETCH(QStringList, comprobar);
        // The row's language is both the interface language and the one passed in, which decides
        // the column written.
        setIdiomaActual(idioma);
        const ResultadoReferencia r = modificarReferencia(*m_cat, tipo, clave, tecleado, idioma);
        QCOMPARE(int(r.estado), int(EstadoReferencia::Hecho));
        QCOMPARE(r.nombre, nombre);
        // Each query must find exactly one row, so one wrong column fails with the query shown.
        for (const QString &sql : comprobar)
            QVERIFY2(n(sql) == 1, qPrintable(sql));
        QVERIFY(catalogoCambiado());
        QCOMPARE(auditoria(), QString());
    }

    // Refused and idle renames write nothing and leave the flag alone.
    void renombrarSinEscribir_data()
    {
        QTest::addColumn<TipoElemento>("tipo");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<int>("estado");
        // "vasco" normalises to "Vasco", another element of the list.
        QTest::newRow("idioma repetido") << TipoElemento::Idiomas << "Gallego" << "vasco" << int(EstadoReferencia::Repetido);
        // " gallego" normalises to the element's own name, so there is nothing to change.
        QTest::newRow("idioma igual") << TipoElemento::Idiomas << "Gallego" << " gallego" << int(EstadoReferencia::SinCambios);
        QTest::newRow("pais repetido") << TipoElemento::Paises << "Chile" << "Perú" << int(EstadoReferencia::Repetido);
        // Only spaces and punctuation remain, so the name is empty.
        QTest::newRow("pais vacio") << TipoElemento::Paises << "Chile" << " ¿? " << int(EstadoReferencia::Vacio);
        QTest::newRow("procedencia repetida") << TipoElemento::Procedencias << "Regalo" << "compra" << int(EstadoReferencia::Repetido);
        QTest::newRow("ubicacion vacia") << TipoElemento::Ubicaciones << "Salón" << "" << int(EstadoReferencia::Vacio);
    }
    void renombrarSinEscribir()
    {
        QFETCH(TipoElemento, tipo);
        QFETCH(QString, clave);
        QFETCH(QString, tecleado);
        QFETCH(int, estado);
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        // The dump taken before must equal the one after, proving nothing was written.
        QCOMPARE(int(modificarReferencia(*m_cat, tipo, clave, tecleado, IdiomaCas).estado), estado);
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
        QVERIFY(!catalogoCambiado());
        // An element gone meanwhile is not renamed either.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, modificarReferencia(*m_cat, tipo, "Atlántida", "Otra", IdiomaCas));
    }

    // Deleting a free element: the Castilian-named row goes (the decoy stays), the
    // history keeps its names, the counters follow.
    void borrar_data()
    {
        QTest::addColumn<TipoElemento>("tipo");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QStringList>("comprobar");
        // comprobar holds pairs of query and expected text. Before the delete IDIGEN had 3
        // languages: Galego and Vasco without books, Gallego with one. After it the counts are 2
        // total, 1 without books and 1 with books, which gives "2/1/1".
        QTest::newRow("idioma") << TipoElemento::Idiomas << "Vasco"
                                << QStringList{"SELECT COUNT(*) FROM IDIOMAS WHERE NOMIDIOMACAS = 'Vasco'", "0",
                                               "SELECT COUNT(*) FROM IDIBORRADOS WHERE NOMIDICAS = 'Vasco' AND NOMIDIPOR = 'Vasco' "
                                               "AND F_ELIMINACION IS NOT NULL", "1",
                                               "SELECT N_NUMIDIBORRADOS FROM LIBGEN", "1",
                                               "SELECT N_TOTIDI || '/' || N_TOTIDIWITHOUTBOOKS || '/' || N_TOTIDIWITHBOOKS FROM IDIGEN", "2/1/1",
                                               "SELECT COUNT(*) FROM IDIOMAS", "2"};
        // The history keeps the English name too, which was the same text as the Castilian one.
        // PAISGEN's total drops from 3 to 2: the decoy and Chile.
        QTest::newRow("pais") << TipoElemento::Paises << "Perú"
                              << QStringList{"SELECT COUNT(*) FROM PAISES WHERE NOMPAISCAS = 'Perú'", "0",
                                             "SELECT COUNT(*) FROM PAIBORRADOS WHERE NOMPAICAS = 'Perú' AND NOMPAIING = 'Perú'", "1",
                                             "SELECT N_NUMPAIBORRADOS FROM LIBGEN", "1",
                                             "SELECT N_TOTPAISES FROM PAISGEN", "2"};
        // Regalo is the one origin left. LIBGEN then reads 1 deleted and 1 remaining, giving
        // "1/1".
        QTest::newRow("procedencia") << TipoElemento::Procedencias << "Compra"
                                     << QStringList{"SELECT COUNT(*) FROM PROCEDLIB", "1",
                                                    "SELECT COUNT(*) FROM PROBORRADOS WHERE NOMPRO = 'Compra'", "1",
                                                    "SELECT N_NUMPROBORRADOS || '/' || N_PROCEDENCIAS FROM LIBGEN", "1/1"};
        // Sótano goes into the history; Salón remains, so LIBGEN reads "1/1".
        QTest::newRow("ubicacion") << TipoElemento::Ubicaciones << "Sótano"
                                   << QStringList{"SELECT COUNT(*) FROM UBICLIB", "1",
                                                  "SELECT COUNT(*) FROM UBIBORRADOS WHERE NOMUBI = 'Sótano'", "1",
                                                  "SELECT N_NUMUBIBORRADOS || '/' || N_UBICACIONES FROM LIBGEN", "1/1"};
        // The decoys' Catalan names are the Castilian ones of elements in use.
        QTest::newRow("idioma señuelo") << TipoElemento::Idiomas << "Galego"
                                        << QStringList{"SELECT COUNT(*) FROM IDIOMAS WHERE NOMIDIOMACAS = 'Gallego'", "1",
                                                       "SELECT COUNT(*) FROM IDIBORRADOS WHERE NOMIDICAS = 'Galego' AND NOMIDICAT = 'Gallego'", "1"};
        // Deleting the decoy by its Castilian name must leave the real Chile row, while the
        // history keeps the decoy's Catalan 'Chile'.
        QTest::newRow("pais señuelo") << TipoElemento::Paises << "Andorra la Vella"
                                      << QStringList{"SELECT COUNT(*) FROM PAISES WHERE NOMPAISCAS = 'Chile'", "1",
                                                     "SELECT COUNT(*) FROM PAIBORRADOS WHERE NOMPAICAT = 'Chile'", "1"};
    }
    void borrar()
    {
        QFETCH(TipoElemento, tipo);
        QFETCH(QString, clave);
        QFETCH(QStringList, comprobar);
        const ResultadoReferencia r = borrarReferencia(*m_cat, tipo, clave);
        QVERIFY(r.hecho());
        // Steps through query and expected-text pairs. Compared as text, counts and concatenated
        // values are checked the same way.
        for (int i = 0; i + 1 < comprobar.size(); i += 2)
            QCOMPARE(q1(comprobar[i]).toString(), comprobar[i + 1]);
        QVERIFY(catalogoCambiado());
        QCOMPARE(auditoria(), QString());
    }

    // An element still named by a title, an author or an editorial is kept, even
    // when its stored counter says nobody uses it; the counts found come back.
    void borrarEnUso_data()
    {
        QTest::addColumn<TipoElemento>("tipo");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("contador");
        // Columns are books, authors and editorials, counted from the rows that name the element.
        QTest::addColumn<QList<int>>("cuentas"); // books, authors, editorials
        // The stored counter is zeroed, yet one title still names Gallego, so the delete must find
        // 1 book.
        QTest::newRow("idioma") << TipoElemento::Idiomas << "Gallego" << "UPDATE IDIOMAS SET NUMTOTVOL = 0" << QList<int>{1, 0, 0};
        // Both stored counters are zeroed while one author and one editorial still name Chile.
        QTest::newRow("pais") << TipoElemento::Paises << "Chile" << "UPDATE PAISES SET NUMTOTAUT = 0, NUMTOTEDI = 0" << QList<int>{0, 1, 1};
        QTest::newRow("procedencia") << TipoElemento::Procedencias << "Regalo" << "UPDATE PROCEDLIB SET NUMLIBROS = 0" << QList<int>{1, 0, 0};
        QTest::newRow("ubicacion") << TipoElemento::Ubicaciones << "Salón" << "UPDATE UBICLIB SET NUMLIBROS = 0" << QList<int>{1, 0, 0};
    }
    void borrarEnUso()
    {
        QFETCH(TipoElemento, tipo);
        QFETCH(QString, clave);
        QFETCH(QString, contador);
        QFETCH(QList<int>, cuentas);
        // Sets the stored counter wrong before anything else runs.
        exec(contador);
        // contadoresReferencia must report Hecho for the element before the delete is tried.
        QCOMPARE(int(contadoresReferencia(*m_cat, tipo, clave).estado), int(EstadoReferencia::Hecho));
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        const ResultadoReferencia r = borrarReferencia(*m_cat, tipo, clave);
        // The refusal reports EnUso, and situacion gives Borrado.
        QCOMPARE(int(r.estado), int(EstadoReferencia::EnUso));
        QCOMPARE(int(r.situacion()), int(Situacion::Borrado));
        QCOMPARE((QList<int>{r.libros, r.autores, r.editoriales}), cuentas);
        // The dump comparison proves nothing was written, not even the stored counter.
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
        QVERIFY(!catalogoCambiado());
    }

    // The .mo reader against the system's own files, and the seven real names.
    void codigosIso()
    {
        // The system's own iso-codes data; both lists must be present or the test is skipped.
        const CodigosIso &iso = CodigosIso::sistema();
        if (!iso.disponible(CodigosIso::Lista::Idiomas) || !iso.disponible(CodigosIso::Lista::Paises))
            QSKIP("the iso-codes package is not installed");
        // The Spanish translation catalogue of ISO 3166-1, read straight from the system's locale
        // folder.
        const QString mo = CodigosIso::carpetaLocaleSistema() + QStringLiteral("/es/LC_MESSAGES/iso_3166-1.mo");
        QCOMPARE(leerCatalogoMo(mo).value(QStringLiteral("Spain")), QString::fromUtf8("España"));
        // A JSON file is not a .mo catalogue, so reading it yields an empty map and no exception.
        QVERIFY(leerCatalogoMo(CodigosIso::carpetaJsonSistema() + QStringLiteral("/iso_3166-1.json")).isEmpty());

        // Builds the seven names in the order Castilian, Catalan, English, French, German, Italian
        // and Portuguese, as the expected values show.
        auto siete = [](const char *a, const char *b, const char *c, const char *d, const char *e, const char *f, const char *g) {
            return SieteNombres{QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QString::fromUtf8(d),
                                QString::fromUtf8(e), QString::fromUtf8(f), QString::fromUtf8(g)};
        };
        const SieteNombres aleman = siete("Alemán", "Alemany", "German", "Allemand", "Deutsch", "Tedesco", "Alemão");
        // Found by any of its names, whatever the case and accents.
        for (const char *s : {"alemán", "German", "DEUTSCH", "aleman"})
            QCOMPARE(sieteNombresDe(CodigosIso::Lista::Idiomas, QString::fromUtf8(s)), aleman);
        QCOMPARE(sieteNombresDe(CodigosIso::Lista::Paises, QStringLiteral("Alemania")),
                 siete("Alemania", "Alemanya", "Germany", "Allemagne", "Deutschland", "Germania", "Alemanha"));
        // A name in no ISO list comes back unchanged in all seven places.
        QCOMPARE(sieteNombresDe(CodigosIso::Lista::Idiomas, QString::fromUtf8("Élfico")),
                 siete("Élfico", "Élfico", "Élfico", "Élfico", "Élfico", "Élfico", "Élfico"));
        // The index follows the same order: 0 gives Castilian names and 2 English ones.
        QVERIFY(iso.nombres(CodigosIso::Lista::Paises, 0).contains(QString::fromUtf8("España")));
        QVERIFY(iso.nombres(CodigosIso::Lista::Idiomas, 2).contains(QStringLiteral("German")));

        // The add with real names: seven columns, and a repeat by another of its names.
        const ResultadoAlta r = altaIdioma(*m_cat, QStringLiteral("alemán"), NombresAlta::Reales);
        QVERIFY(r.grabado());
        QCOMPARE(r.nombre, QString::fromUtf8("Alemán"));
        QCOMPARE(q1("SELECT NOMIDIOMACAT || '|' || NOMIDIOMAING || '|' || NOMIDIOMAFRA || '|' || NOMIDIOMAPOR FROM IDIOMAS "
                    "WHERE NOMIDIOMACAS = 'Alemán'").toString(),
                 QString::fromUtf8("Alemany|German|Allemand|Alemão"));
        // "german" matches Alemán through its English name, so it counts as a repeat.
        QCOMPARE(int(altaIdioma(*m_cat, QStringLiteral("german"), NombresAlta::Reales).estado), int(EstadoAlta::Repetido));
        // A country in no ISO list is still added, with the capitalised name in every column.
        QVERIFY(altaPais(*m_cat, QStringLiteral("narnia"), NombresAlta::Reales).grabado());
        QCOMPARE(n("SELECT COUNT(*) FROM PAISES WHERE NOMPAISCAS = 'Narnia' AND NOMPAISFRA = 'Narnia' AND NOMPAISPOR = 'Narnia'"), 1);
        QCOMPARE(auditoria(), QString());
    }
};

// Generates main without a GUI application, since no widgets are used.
QTEST_GUILESS_MAIN(TestListasReferencia)
#include "tst_listasreferencia.moc"
