/*
 * Tests renaming, editing and deleting authors and editorials against a fresh test catalogue built
 * for every test function. init fills the catalogue with two countries, eight authors, two
 * editorials, a seven-author book, a one-author book and a volume with two contained titles. It
 * then checks that the audit is empty and clears the changed flag. Each test drives the library
 * through read, change-set, modify or delete calls, then checks the rows with raw SQL, a full dump
 * or the audit text. cleanup drops the catalogue, so no rows carry over from one test to the next.
 */
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "authors/ModifAutEdi.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "languages/Idioma.h"
#include "search/BusquedaAvanzada.h"
#include "titles/AltaTitulo.h"

#include <QtTest>
#include <stdexcept>

using namespace tomeo;

// Changing and deleting authors and editorials: a rename reaches every title
// and slot that names the element, refusals write nothing, a deletion trusts
// the titles rather than the counters, and the audit stays clean after each.
class TestModifAutEdi : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Borrowed from m_db and valid only until cleanup resets it; the three numbers are the title
    // numbers init gets back for the two books and the volume.
    Catalogue *m_cat = nullptr;
    int m_varios = 0, m_solo = 0, m_volumen = 0;

    // Runs a query and takes its first value; the helpers below only convert it, and a NULL result
    // becomes 0 or an empty string.
    QVariant q1(const QString &sql) { return m_db->scalar(sql); }
    int n(const QString &sql) { return q1(sql).toInt(); }
    QString s(const QString &sql) { return q1(sql).toString(); }
    // The tests treat an empty audit text as "no inconsistency found" and compare it against
    // QString() after every write.
    QString auditoria() { return test::textoAuditoria(m_db->c()); }

    // Uses the element type's descriptor for the table and column names, so one query shape serves
    // both authors and editorials; a name with no row gives 0 through n().
    int numero(TipoElemento t, const QString &nombre)
    {
        const DescriptorElemento &d = descriptor(t);
        return n(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'")
                     .arg(QLatin1String(d.columnaNumero), QLatin1String(d.tabla), QLatin1String(d.columnaNombre), nombre));
    }

    // Reads the stored values and turns them into a change set, then replaces only the name, so
    // every other field is written back exactly as it was read.
    ResultadoModifAutEdi renombrar(TipoElemento t, const QString &de, const QString &a)
    {
        const int num = numero(t, de);
        CambiosAutEdi c = cambiosAutEdi(leerAutEdi(*m_cat, t, num));
        c.nombre = a;
        return modificarAutEdi(*m_cat, t, num, c);
    }

    // Writes the Castilian name into every language column except English, with all counts at
    // zero; the Castilian name goes through fromUtf8 because it may carry accents such as the ñ in
    // España.
    void pais(const char *cas, const char *ing)
    {
        m_db->exec(QStringLiteral("INSERT INTO PAISES (NOMPAISCAS, NOMPAISCAT, NOMPAISING, NOMPAISFRA, NOMPAISALE, NOMPAISITA, "
                                  "NOMPAISPOR, NUMTOTAUT, N_PORCTOTAUT, NUMTOTEDI, N_PORCTOTEDI) "
                                  "VALUES ('%1', '%1', '%2', '%1', '%1', '%1', '%1', 0, 0, 0, 0)")
                       .arg(QString::fromUtf8(cas), QLatin1String(ing)));
    }

private slots:
    // Language and changed flag are set through free functions, so they are reset here before any
    // catalogue work begins.
    void init()
    {
        setIdiomaActual(IdiomaCas);
        setCatalogoCambiado(false);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
        pais("España", "Spain");
        pais("Francia", "France");
        // The country rows were inserted directly, so the summary total is set by hand to match
        // them, and the catalogue's own PAISES table is refreshed to see them.
        m_db->exec("UPDATE PAISGEN SET N_TOTPAISES = 2");
        m_cat->DM_TitAnd_PUIP->T_PAISES->refresh();
        QStringList siete;
        for (int i = 1; i <= 7; ++i) {
            DatosAutor a;
            a.nombre = QStringLiteral("Autor %1").arg(i);
            // Only "Autor 7" gets a country, which gives datosYPais a count to move between
            // countries.
            a.pais = i == 7 ? QString::fromUtf8("España") : QString();
            QVERIFY(altaAutor(*m_cat, a).grabado());
            siete << a.nombre;
        }
        DatosAutor a;
        a.nombre = QStringLiteral("Juan perez");
        QVERIFY(altaAutor(*m_cat, a).grabado());
        for (const char *e : {"Sudamericana", "Cátedra"}) {
            DatosEditorial d;
            d.nombre = QString::fromUtf8(e);
            d.pais = QStringLiteral("Francia");
            QVERIFY(altaEditorial(*m_cat, d).grabado());
        }
        DatosLibro d;
        d.titulo = QStringLiteral("Siete voces");
        // The `d` record is reused: its editorial stays "Sudamericana" for all three saves, so
        // five title rows name it (two books, the volume and its two titles).
        d.autores = siete; // "Autor 7" in the seventh slot
        d.editorial = QStringLiteral("Sudamericana");
        m_varios = grabarLibro(*m_cat, d);
        d.titulo = QStringLiteral("Solo");
        d.autores = {QStringLiteral("Autor 7")};
        m_solo = grabarLibro(*m_cat, d);
        d.titulo = QStringLiteral("Obras");
        d.autores = {QStringLiteral("Juan perez")};
        // The volume is a title row of its own plus one row for each contained title, all with
        // "Juan perez" in the first slot: three rows in total.
        m_volumen = grabarVolumen(*m_cat, d, {{QStringLiteral("Uno"), {}}, {QStringLiteral("Dos"), {}}});
        // Everything the fixture wrote must already pass the audit. The changed flag is cleared
        // afterwards, so the tests only see flag changes made by the call under test.
        QCOMPARE(auditoria(), QString());
        setCatalogoCambiado(false);
    }
    void cleanup() { m_db.reset(); }

    // The seventh author of one title and the first of another: each slot on its own.
    void renombrarLlegaACadaHueco()
    {
        m_db->exec("UPDATE AUTGEN SET C_AUTORMASRECIENTE = 'Autor 7'");
        // The new name shows the normalisation: leading spaces and the "¿" are dropped and the
        // first letter is capitalised, so "  ¿autor siete" is stored as "Autor siete".
        const ResultadoModifAutEdi r = renombrar(TipoElemento::Autores, "Autor 7", "  ¿autor siete");
        QVERIFY(r.grabado());
        QVERIFY(r.renombrado());
        QCOMPARE(r.nombre, QString("Autor siete"));
        QCOMPARE(r.anterior, QString("Autor 7"));
        // Two titles: slot 7 of "Siete voces" and slot 1 of "Solo"; the next checks show the other
        // slots are left alone.
        QCOMPARE(r.titulos, 2);
        QCOMPARE(s(QStringLiteral("SELECT NOMAUTOR7 FROM TITULOS WHERE NUMTIT = %1").arg(m_varios)), QString("Autor siete"));
        QCOMPARE(s(QStringLiteral("SELECT NOMAUTOR1 FROM TITULOS WHERE NUMTIT = %1").arg(m_varios)), QString("Autor 1"));
        QCOMPARE(s(QStringLiteral("SELECT NOMAUTOR1 FROM TITULOS WHERE NUMTIT = %1").arg(m_solo)), QString("Autor siete"));
        QCOMPARE(n("SELECT COUNT(*) FROM TITULOS WHERE NOMAUTOR1 = 'Autor 7' OR NOMAUTOR7 = 'Autor 7'"), 0);
        QCOMPARE(s("SELECT NOMAUTORANT FROM AUTORES WHERE NOMAUTOR = 'Autor siete'"), QString("Autor 7"));
        QCOMPARE(n("SELECT NUMEROTOTTIT FROM AUTORES WHERE NOMAUTOR = 'Autor siete'"), 2);
        QCOMPARE(s("SELECT LABELLASTCONTCAS FROM AUTORES WHERE NOMAUTOR = 'Autor siete'"),
                 QString::fromUtf8("Ultima acción: Modificación de datos"));
        // Only the start of the English message is checked; the text that follows it is not
        // compared.
        QVERIFY(s("SELECT C_UCONTING FROM AUXGEN").startsWith("Modification of data. Changes have been made in the data of the author the "));
        QCOMPARE(n("SELECT COUNT(*) FROM AUTGEN WHERE C_AUTORMASRECIENTE = 'Autor 7' OR C_AUTORWITHMORETIT = 'Autor 7'"), 0);
        QVERIFY(catalogoCambiado());
        QCOMPARE(auditoria(), QString());
    }

    // A change of letter case is a rename; a contained title's author slot follows too.
    void soloMayusculasEsRenombrar()
    {
        // A different name that differs only by case must not be refused as a repeat of its own
        // row.
        const ResultadoModifAutEdi r = renombrar(TipoElemento::Autores, "Juan perez", "Juan Perez");
        QVERIFY(r.renombrado());
        // The volume row plus its two contained titles, all with the author in slot 1.
        QCOMPARE(r.titulos, 3); // the volume and its two titles
        QCOMPARE(n("SELECT COUNT(*) FROM TITULOS WHERE NOMAUTOR1 = 'Juan Perez'"), 3);
        QCOMPARE(n("SELECT COUNT(*) FROM TITULOS WHERE NOMAUTOR1 = 'Juan perez'"), 0);
        QCOMPARE(auditoria(), QString());
    }

    // Refusals (a name another row holds exactly, nothing left) write nothing.
    void rechazosNoEscriben_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("a");
        QTest::addColumn<int>("estado");
        // "Autor 2" already exists as written. " ¿¡ " loses all its characters during
        // normalisation, so nothing is left. "cátedra" becomes "Cátedra" after capitalisation,
        // which the other editorial already holds.
        QTest::newRow("author repeated") << int(TipoElemento::Autores) << "Autor 1" << "Autor 2" << int(EstadoAlta::Repetido);
        QTest::newRow("author empty") << int(TipoElemento::Autores) << "Autor 1" << " ¿¡ " << int(EstadoAlta::Vacio);
        QTest::newRow("editorial repeated") << int(TipoElemento::Editoriales) << "Sudamericana" << QString::fromUtf8("cátedra")
                                            << int(EstadoAlta::Repetido);
    }
    void rechazosNoEscriben()
    {
        QFETCH(int, tipo);
        QFETCH(QString, de);
        QFETCH(QString, a);
        QFETCH(int, estado);
        // A full dump taken before the call; comparing it afterwards proves that the refusal wrote
        // nothing anywhere.
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        const ResultadoModifAutEdi r = renombrar(static_cast<TipoElemento>(tipo), de, a);
        QCOMPARE(int(r.estado), estado);
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
        QVERIFY(!catalogoCambiado());
    }

    // An editorial's rename reaches every title that names it, its summary row too.
    void editorialRenombrada()
    {
        m_db->exec("UPDATE EDIGEN SET C_EDITORWITHMORETIT = 'Sudamericana', C_EDITORMASANTIGUO = 'Sudamericana'");
        const ResultadoModifAutEdi r = renombrar(TipoElemento::Editoriales, "Sudamericana", "Editorial Sudamericana");
        QVERIFY(r.grabado());
        // All five title rows from init share this editorial.
        QCOMPARE(r.titulos, 5); // two books, the volume and its titles
        QCOMPARE(n("SELECT COUNT(*) FROM TITULOS WHERE EDITORIAL = 'Editorial Sudamericana'"), 5);
        QCOMPARE(n("SELECT COUNT(*) FROM EDIGEN WHERE C_EDITORWITHMORETIT = 'Sudamericana' OR C_EDITORMASANTIGUO = 'Sudamericana'"), 0);
        QCOMPARE(s("SELECT NOMEDITORANT FROM EDITORIALES WHERE NOMEDITOR = 'Editorial Sudamericana'"), QString("Sudamericana"));
        QCOMPARE(auditoria(), QString());
    }

    // The other values, the date and the country: counts move by the Castilian
    // name, the previous values stay in the ANT columns.
    void datosYPais()
    {
        // Only Autor 7 has a country, so the country counts have something to move.
        const int num = numero(TipoElemento::Autores, "Autor 7");
        CambiosAutEdi c = cambiosAutEdi(leerAutEdi(*m_cat, TipoElemento::Autores, num));
        QCOMPARE(c.paisCas, QString::fromUtf8("España"));
        c.paisCas = QStringLiteral("Francia");
        c.anoNacimiento = 1899;
        c.web = QStringLiteral("  autor7.example ");
        c.fechaAlta = QDate(2001, 2, 3);
        QVERIFY(modificarAutEdi(*m_cat, TipoElemento::Autores, num, c).grabado());
        // Counts follow the Castilian name: after the change, Francia goes from 0 to 1 and España
        // from 1 to 0.
        QCOMPARE(n("SELECT NUMTOTAUT FROM PAISES WHERE NOMPAISCAS = 'Francia'"), 1);
        QCOMPARE(n(QString::fromUtf8("SELECT NUMTOTAUT FROM PAISES WHERE NOMPAISCAS = 'España'")), 0);
        // The English country name is taken from the PAISES row, the old Castilian name is kept in
        // PAISCASANT, and the web address is trimmed.
        QCOMPARE(s(QStringLiteral("SELECT PAISING || '/' || PAISCASANT || '/' || WEBAUTOR || '/' || ANONAC FROM AUTORES WHERE NUMAUTOR = %1").arg(num)),
                 QString::fromUtf8("France/España/autor7.example/1899"));
        QCOMPARE(leerAutEdi(*m_cat, TipoElemento::Autores, num).fechaAlta, QDate(2001, 2, 3));
        QCOMPARE(auditoria(), QString());

        // Cleared: the count goes down, never below 0, and the seven names go.
        m_db->exec("UPDATE PAISES SET NUMTOTAUT = 0");
        c = cambiosAutEdi(leerAutEdi(*m_cat, TipoElemento::Autores, num));
        c.paisCas.clear();
        c.fechaAlta = QDate();
        QVERIFY(modificarAutEdi(*m_cat, TipoElemento::Autores, num, c).grabado());
        QCOMPARE(n("SELECT MIN(NUMTOTAUT) FROM PAISES"), 0);
        QCOMPARE(s(QStringLiteral("SELECT COALESCE(PAISCAS, '') || COALESCE(PAISING, '') || COALESCE(PAISPOR, '') FROM AUTORES WHERE NUMAUTOR = %1").arg(num)),
                 QString());
        // An invalid QDate clears the stored date to NULL rather than writing an empty value.
        QVERIFY(q1(QStringLiteral("SELECT F_ALTA FROM AUTORES WHERE NUMAUTOR = %1").arg(num)).isNull());
        QCOMPARE(auditoria(), QString());

        // An editorial's city is normalised; its country count is its own.
        const int edi = numero(TipoElemento::Editoriales, QString::fromUtf8("Cátedra"));
        CambiosAutEdi e = cambiosAutEdi(leerAutEdi(*m_cat, TipoElemento::Editoriales, edi));
        // Editorial cities get the same normalisation as names: "  ¿madrid" is stored as "Madrid".
        e.ciudad = QStringLiteral("  ¿madrid");
        e.paisCas = QString::fromUtf8("España");
        QVERIFY(modificarAutEdi(*m_cat, TipoElemento::Editoriales, edi, e).grabado());
        QCOMPARE(s(QStringLiteral("SELECT CIUDAD FROM EDITORIALES WHERE NUMEDITOR = %1").arg(edi)), QString("Madrid"));
        // España had no editorials before, so its editorial count rises to exactly 1; the author
        // counts are kept separately.
        QCOMPARE(n(QString::fromUtf8("SELECT NUMTOTEDI FROM PAISES WHERE NOMPAISCAS = 'España'")), 1);
        QCOMPARE(auditoria(), QString());

        // A date after today, or a country that is not there, is the window's to refuse.
        e = cambiosAutEdi(leerAutEdi(*m_cat, TipoElemento::Editoriales, edi));
        // A date of tomorrow makes modificarAutEdi throw, so this check sits in the window, not in
        // the stored state.
        e.fechaAlta = QDate::currentDate().addDays(1);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, modificarAutEdi(*m_cat, TipoElemento::Editoriales, edi, e));
        // The date is reset first, so the second throw can only come from the unknown country.
        e.fechaAlta = QDate();
        e.paisCas = QStringLiteral("Atlántida");
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, modificarAutEdi(*m_cat, TipoElemento::Editoriales, edi, e));
        QCOMPARE(s(QStringLiteral("SELECT PAISCAS FROM EDITORIALES WHERE NUMEDITOR = %1").arg(edi)), QString::fromUtf8("España"));
    }

    // A title naming the element (a contained one too) stops the deletion, even
    // with a stored count of 0; nothing is written.
    void borrarRechazadoPorTitulos_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("ocultar"); // leaves only a contained title naming it
        QTest::addColumn<int>("titulos");
        // "Autor 3" is already in slot 3 of "Siete voces", and the update also puts it in slot 7
        // of the contained "Dos", giving 2 titles. For the editorial, only "Uno" names "Cátedra"
        // after the update, giving 1.
        QTest::newRow("author in slot 7") << int(TipoElemento::Autores) << "Autor 3"
                                          << "UPDATE TITULOS SET NOMAUTOR7 = 'Autor 3' WHERE NOMTIT = 'Dos'" << 2;
        QTest::newRow("editorial of a contained title") << int(TipoElemento::Editoriales) << QString::fromUtf8("Cátedra")
                                                        << QString::fromUtf8("UPDATE TITULOS SET EDITORIAL = 'Cátedra' WHERE NOMTIT = 'Uno'") << 1;
    }
    void borrarRechazadoPorTitulos()
    {
        QFETCH(int, tipo);
        QFETCH(QString, nombre);
        QFETCH(QString, ocultar);
        QFETCH(int, titulos);
        const TipoElemento t = static_cast<TipoElemento>(tipo);
        m_db->exec(ocultar);
        // With the stored title counter zeroed, the refusal can only come from counting the titles
        // themselves.
        m_db->exec(QStringLiteral("UPDATE %1 SET NUMEROTOTTIT = 0").arg(QLatin1String(descriptor(t).tabla)));
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        const ResultadoBorradoAutEdi r = borrarAutEdi(*m_cat, t, numero(t, nombre));
        QVERIFY(!r.borrado);
        QCOMPARE(r.titulos, titulos);
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
        QVERIFY(!catalogoCambiado());
    }

    // A deletion: the history row and its counter, the bibliography's rows, the
    // number freed for the next one, the country's count; the audit clean.
    void borrarDejaHistorialYNumero_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("historial");
        QTest::addColumn<QString>("contador");
        // Each row gives the history table to read and the LIBGEN counter that should record the
        // deletion.
        QTest::newRow("author") << int(TipoElemento::Autores) << "SELECT NOMAUT FROM AUTBORRADOS" << "N_NUMAUTBORRADOS";
        QTest::newRow("editorial") << int(TipoElemento::Editoriales) << "SELECT NOMEDI FROM EDIBORRADOS" << "N_NUMEDIBORRADOS";
    }
    void borrarDejaHistorialYNumero()
    {
        QFETCH(int, tipo);
        QFETCH(QString, historial);
        QFETCH(QString, contador);
        const TipoElemento t = static_cast<TipoElemento>(tipo);
        const bool autor = t == TipoElemento::Autores;
        const DescriptorElemento &d = descriptor(t);
        QString nombre;
        // A new element with a country and a registration date, so the deletion has a country
        // count to lower and a date to carry into the history row.
        if (autor) {
            DatosAutor a;
            a.nombre = QStringLiteral("Sin libros");
            a.pais = QStringLiteral("Francia");
            a.fechaAlta = QDate(2010, 5, 6);
            nombre = altaAutor(*m_cat, a).nombre;
        } else {
            DatosEditorial e;
            e.nombre = QStringLiteral("Sin libros");
            e.pais = QStringLiteral("Francia");
            e.fechaAlta = QDate(2010, 5, 6);
            nombre = altaEditorial(*m_cat, e).nombre;
        }
        const int num = numero(t, nombre);
        if (autor) {
            for (const char *b : {"Primero", "Segundo"})
                m_db->exec(QStringLiteral("INSERT INTO AUTBIBLIOGRAFIA (NUMAUTOR, NOMTIT) VALUES (%1, '%2')").arg(num).arg(QLatin1String(b)));
            m_db->exec(QStringLiteral("UPDATE AUTORES SET NUMEROTOTBIO = 2 WHERE NUMAUTOR = %1").arg(num));
        }
        const QString paisCount = QStringLiteral("SELECT %1 FROM PAISES WHERE NOMPAISCAS = 'Francia'")
                                      .arg(autor ? QStringLiteral("NUMTOTAUT") : QStringLiteral("NUMTOTEDI"));
        const int enPais = n(paisCount);
        // The country count and the summary total are captured before the deletion, so the checks
        // below can test for a drop of exactly one.
        const int total = n(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(d.contadorTotal), QLatin1String(d.resumen)));
        QCOMPARE(auditoria(), QString());

        const ResultadoBorradoAutEdi r = borrarAutEdi(*m_cat, t, num);
        QVERIFY(r.borrado);
        QCOMPARE(r.bibliografia, autor ? 2 : 0);
        QCOMPARE(s(historial), QString("Sin libros"));
        // The fixture deletes nothing, so this single deletion brings the LIBGEN counter to 1.
        QCOMPARE(n(QStringLiteral("SELECT %1 FROM LIBGEN").arg(contador)), 1);
        // The freed number is stored in the descriptor's free-numbers table, and the element's own
        // row is gone.
        QCOMPARE(n(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(QLatin1String(d.tablaLibres), QLatin1String(d.columnaLibres)).arg(num)), 1);
        QCOMPARE(n(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(QLatin1String(d.tabla), QLatin1String(d.columnaNumero)).arg(num)), 0);
        QCOMPARE(n(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(d.contadorTotal), QLatin1String(d.resumen))), total - 1);
        QCOMPARE(n(paisCount), enPais - 1);
        if (autor) {
            // Each bibliography row goes to the history with the author's name in parentheses
            // after the title, e.g. "Primero (Sin libros)".
            QCOMPARE(n("SELECT COUNT(*) FROM BIOBORRADOS WHERE NOMTITAUT IN ('Primero (Sin libros)', 'Segundo (Sin libros)')"), 2);
            QCOMPARE(n("SELECT N_NUMBIOBORRADOS FROM LIBGEN"), 2);
            QCOMPARE(n("SELECT COUNT(*) FROM AUTBIBLIOGRAFIA"), 0);
            QCOMPARE(q1("SELECT F_ALTA FROM AUTBORRADOS").toDate(), QDate(2010, 5, 6));
        }
        QVERIFY(catalogoCambiado());
        QCOMPARE(auditoria(), QString());

        // The next one added takes the freed number.
        ResultadoAlta otro;
        if (autor) {
            DatosAutor a;
            a.nombre = QStringLiteral("Otro");
            otro = altaAutor(*m_cat, a);
        } else {
            DatosEditorial e;
            e.nombre = QStringLiteral("Otra");
            otro = altaEditorial(*m_cat, e);
        }
        // The new element takes the freed number instead of a new one past the end.
        QCOMPARE(otro.numero, num);
        QCOMPARE(auditoria(), QString());
        // No element has number 999, so the deletion throws instead of returning a refusal.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, borrarAutEdi(*m_cat, t, 999));
    }

    // The books search run with the old name names the new one.
    void busquedaSigueAlRenombre()
    {
        // renombrarEnBusqueda returns whether it changed a field of the search state.
        EstadoBusqueda e;
        e.criterio = int(CriterioLibros::AutorEditorial);
        e.incluir1 = e.incluir2 = 1;
        e.autor = QStringLiteral("Autor 7");
        e.editorial = QStringLiteral("Sudamericana");
        QVERIFY(renombrarEnBusqueda(e, TipoElemento::Autores, "Autor 7", "Autor siete"));
        // The state's editorial is "Sudamericana", so the old name "Cátedra" does not match; the
        // call returns false and leaves the state as it is.
        QVERIFY(!renombrarEnBusqueda(e, TipoElemento::Editoriales, QString::fromUtf8("Cátedra"), "Otra"));
        QVERIFY(renombrarEnBusqueda(e, TipoElemento::Editoriales, "Sudamericana", "Sud"));
        QCOMPARE(e.autor + '/' + e.editorial, QString("Autor siete/Sud"));
    }
};

// QTEST_MAIN supplies main(), which runs each private slot with init before it and cleanup after
// it. The .moc include is needed because this Q_OBJECT class is declared inside the .cpp file.
QTEST_MAIN(TestModifAutEdi)
#include "tst_modifautedi.moc"
