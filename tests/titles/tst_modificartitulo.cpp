/*
 * Exercises modificarTitulo on books, volumes and their contained titles against a fresh test
 * catalogue with four authors and two of each editorial, language, origin and location. Every
 * change goes through modificar, which reads the title with leerTituloAModificar, turns it into a
 * CambiosTitulo with cambiosIniciales, lets a lambda edit it and saves it, returning whether
 * anything was written. The tests then read TITULOS columns, the counters of the lookup tables and
 * the LIBGEN and AUTGEN summaries, and most of them end with an audit that must report nothing.
 * The global changed flag and the current language are reset around the tests, so each check sees
 * only what that test did.
 */
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "languages/Idioma.h"
#include "maintenance/Historial.h"
#include "titles/AltaTitulo.h"
#include "titles/ModificarTitulo.h"

#include <QtTest>
#include <functional>
#include <stdexcept>

using namespace tomeo;

// Changing a book: every count moves from the old element to the new one, the
// previous values are kept, a container's titles follow it, and the audit is
// clean after each save.
class TestModificarTitulo : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Points into the catalogue owned by m_db and is valid only between init and cleanup.
    Catalogue *m_cat = nullptr;

    // Returns the raw QVariant, so a test can check a NULL column with isNull before any
    // conversion.
    QVariant v(const QString &sql) { return m_db->scalar(sql); }
    int n(const QString &sql) { return v(sql).toInt(); }
    int lib(const char *col) { return n(QStringLiteral("SELECT %1 FROM LIBGEN").arg(QLatin1String(col))); }
    double libR(const char *col) { return v(QStringLiteral("SELECT %1 FROM LIBGEN").arg(QLatin1String(col))).toDouble(); }
    int aut(const char *col) { return n(QStringLiteral("SELECT %1 FROM AUTGEN").arg(QLatin1String(col))); }
    // Reads one column of one title by number; the column name is pasted into the SQL, the number
    // goes in as %2.
    QVariant tit(int num, const char *col)
    {
        return v(QStringLiteral("SELECT %1 FROM TITULOS WHERE NUMTIT = %2").arg(QLatin1String(col)).arg(num));
    }
    // Reads the counter of the named row; the multi-argument arg places contador at %1, tabla at
    // %2, columna at %3 and the name at %4.
    int cuenta(const char *tabla, const char *contador, const char *columna, const QString &nombre)
    {
        return n(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'")
                     .arg(QLatin1String(contador), QLatin1String(tabla), QLatin1String(columna), nombre));
    }
    int autor(const QString &a) { return cuenta("AUTORES", "NUMEROTOTTIT", "NOMAUTOR", a); }
    int editorial(const QString &e) { return cuenta("EDITORIALES", "NUMEROTOTTIT", "NOMEDITOR", e); }

    void auditoriaLimpia()
    {
        // The audit text is empty when there is no breach; otherwise the failure message carries
        // the whole text.
        const QString a = test::textoAuditoria(m_cat->conexion());
        QVERIFY2(a.isEmpty(), qPrintable(a));
    }

    // An empty mas is skipped, so a book needs only a title and authors; the number grabarLibro
    // returns identifies it in every later query.
    int libro(const QString &titulo, const QStringList &autores, const std::function<void(DatosLibro &)> &mas = {})
    {
        DatosLibro d;
        d.titulo = titulo;
        d.autores = autores;
        if (mas)
            mas(d);
        return grabarLibro(*m_cat, d);
    }

    bool modificar(int num, const std::function<void(CambiosTitulo &)> &cambiar)
    {
        // Starting from the title's current values means every field the lambda leaves alone is
        // sent unchanged, so a test changes only what it names.
        CambiosTitulo c = cambiosIniciales(leerTituloAModificar(*m_cat, num));
        cambiar(c);
        return modificarTitulo(*m_cat, num, c);
    }

private slots:
    void init()
    {
        setIdiomaActual(IdiomaCas);
        // catalogoCambiado is a global flag, so it is cleared before each test.
        setCatalogoCambiado(false);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
        for (const char *a : {"Cervantes", "Austen", "Borges", "Woolf"}) {
            DatosAutor d;
            d.nombre = QString::fromUtf8(a);
            QVERIFY(altaAutor(*m_cat, d).grabado());
        }
        for (const char *e : {"Cátedra", "Alianza"}) {
            DatosEditorial d;
            d.nombre = QString::fromUtf8(e);
            QVERIFY(altaEditorial(*m_cat, d).grabado());
        }
        for (const char *s : {"Castellano", "Inglés"})
            QVERIFY(altaIdioma(*m_cat, QString::fromUtf8(s)).grabado());
        for (const char *s : {"Regalo", "Compra"})
            QVERIFY(altaProcedencia(*m_cat, QString::fromUtf8(s)).grabado());
        for (const char *s : {"Salón", "Estudio"})
            QVERIFY(altaUbicacion(*m_cat, QString::fromUtf8(s)).grabado());
    }
    void cleanup()
    {
        m_db.reset();
        // The current language is set back to IdiomaCas after each test, the same value init sets.
        setIdiomaActual(IdiomaCas);
    }

    // A single-author book changed in every input at once.
    void todoALaVez()
    {
        // A second book priced 5 and entered in 2015 keeps the summaries non-trivial: the total
        // becomes 5 + 10 = 15 and the average over the two priced volumes 7.5.
        const int otro = libro("Otro", {"Woolf"}, [](DatosLibro &d) { d.precio = 5; d.fechaAlta = QDate(2015, 1, 1); });
        const int num = libro("Quijote", {"Cervantes"}, [](DatosLibro &d) {
            d.editorial = "Cátedra";
            d.idioma = "Castellano";
            d.procedencia = "Regalo";
            d.ubicacion = "Salón";
            d.anoEdicion = 1990;
            d.numEdicion = 2;
            d.numPaginas = 300;
            d.isbn = "84-376";
            d.fechaAlta = QDate(2020, 5, 6);
        });
        Q_UNUSED(otro);
        auditoriaLimpia();
        // Cleared after the setup, so the check after the save is about the modification alone.
        setCatalogoCambiado(false);
        QVERIFY(modificar(num, [](CambiosTitulo &c) {
            // Padded title; the stored name must equal NormalizarNombre of the text without its
            // outer spaces.
            c.titulo = "  don   quijote ";
            c.editorial = "Alianza";
            c.idiomaCas = "Inglés";
            c.procedencia = "Compra";
            c.ubicacion = "Estudio";
            c.anoEdicion = 2001;
            c.numEdicion = 3;
            c.numPaginas = 420;
            c.isbn = "0-14-044";
            c.precio = 10;
            c.fechaAlta = QDate(2010, 2, 3);
            // Authors are replaced only when cambiarAutores is set; without it the list is
            // ignored.
            c.cambiarAutores = true;
            c.autores = {"Austen", "Borges", "Woolf"};
        }));
        QVERIFY(catalogoCambiado());
        QCOMPARE(tit(num, "NOMTIT").toString(), NormalizarNombre("don   quijote"));
        QCOMPARE(tit(num, "EDITORIAL").toString(), QString("Alianza"));
        QCOMPARE(tit(num, "NOMIDIOMACAS").toString(), QString("Inglés"));
        QCOMPARE(tit(num, "PROCEDENCIA").toString(), QString("Compra"));
        QCOMPARE(tit(num, "UBICACION").toString(), QString("Estudio"));
        QCOMPARE(tit(num, "ANOEDI").toInt(), 2001);
        QCOMPARE(tit(num, "ISBN").toString(), QString("0-14-044"));
        QCOMPARE(tit(num, "PRECIO").toDouble(), 10.0);
        QCOMPARE(tit(num, "F_ALTA").toDate(), QDate(2010, 2, 3));
        // ANO follows the year of the new entry date.
        QCOMPARE(tit(num, "ANO").toInt(), 2010);
        QCOMPARE(tit(num, "NUMAUTORES").toInt(), 3);
        QCOMPARE(tit(num, "NOMAUTOR3").toString(), QString("Woolf"));
        // Counts moved.
        QCOMPARE(editorial("Cátedra"), 0);
        QCOMPARE(editorial("Alianza"), 1);
        QCOMPARE(cuenta("IDIOMAS", "NUMTOTVOL", "NOMIDIOMACAS", "Castellano"), 0);
        QCOMPARE(cuenta("IDIOMAS", "NUMTOTVOL", "NOMIDIOMACAS", "Inglés"), 1);
        QCOMPARE(cuenta("PROCEDLIB", "NUMLIBROS", "PROCEDENCIA", "Regalo"), 0);
        QCOMPARE(cuenta("UBICLIB", "NUMLIBROS", "UBICACION", "Estudio"), 1);
        QCOMPARE(autor("Cervantes"), 0);
        QCOMPARE(autor("Austen"), 1);
        // Woolf now counts "Otro" and this book, Austen only this one, and Cervantes is down to 0.
        QCOMPARE(autor("Woolf"), 2);
        QCOMPARE(aut("N_TITULOSWITHONEAUT"), 1);
        QCOMPARE(aut("N_TITULOSWITHTREEAUT"), 1);
        QCOMPARE(libR("N_PRECIOTOTAL"), 15.0);
        QCOMPARE(lib("N_VOLCONPRECIOASIGNADO"), 2);
        QCOMPARE(libR("N_VALORMEDPORVOL"), 7.5);
        // The earlier date of entry is the oldest now; the newer edition year the most recent.
        QCOMPARE(v("SELECT F_ALTATITMASANTIGUO FROM LIBGEN").toDate(), QDate(2010, 2, 3));
        QCOMPARE(v("SELECT C_TITMASANTIGUO FROM LIBGEN").toString(), NormalizarNombre("don   quijote"));
        QCOMPARE(lib("N_YEAREDICMASRECIENTE"), 2001);
        // Previous values and the last action.
        QCOMPARE(tit(num, "NOMTITANT").toString(), QString("Quijote"));
        QCOMPARE(tit(num, "EDITORIALANT").toString(), QString("Cátedra"));
        QCOMPARE(tit(num, "NOMIDIOMACASANT").toString(), QString("Castellano"));
        QCOMPARE(tit(num, "NOMIDIOMAINGANT").toString(), QString(""));
        QCOMPARE(tit(num, "ANOEDIANT").toInt(), 1990);
        QCOMPARE(tit(num, "NUMEDIANT").toInt(), 2);
        QCOMPARE(tit(num, "NUMPAGINASANT").toInt(), 300);
        QCOMPARE(tit(num, "PROCEDENCIAANT").toString(), QString("Regalo"));
        QCOMPARE(tit(num, "UBICACIONANT").toString(), QString("Salón"));
        // The book was entered without a price, so the previous price is 0.
        QCOMPARE(tit(num, "PRECIOANT").toDouble(), 0.0);
        QCOMPARE(tit(num, "F_ALTAANT").toDate(), QDate(2020, 5, 6));
        QCOMPARE(tit(num, "NOMAUTOR1ANT").toString(), QString("Cervantes"));
        // The last action is recorded in Spanish on the title and in AUXGEN, and its English text
        // starts with a fixed phrase.
        QCOMPARE(tit(num, "LABELLASTCONTCAS").toString(), QString::fromUtf8("Ultima acción: Modificaciones en el título"));
        QVERIFY(tit(num, "LASTCONTING").toString().startsWith("Changes were made in some data of the title the "));
        QCOMPARE(v("SELECT C_LABELUCONTCAS FROM AUXGEN").toString(), QString::fromUtf8("Ultima acción: Modificaciones en el título"));
        QCOMPARE(tit(num, "F_UCONT").toDate(), QDate::currentDate());
        auditoriaLimpia();

        // The same values again: nothing to write.
        setCatalogoCambiado(false);
        // Same values with cambiarAutores set: nothing is written and the flag stays false.
        QVERIFY(!modificar(num, [](CambiosTitulo &c) { c.cambiarAutores = true; }));
        QVERIFY(!catalogoCambiado());

        // Cleared lookups: the old counts drop, the columns are empty, no count below 0.
        m_db->exec("UPDATE EDITORIALES SET NUMEROTOTTIT = 0 WHERE NOMEDITOR = 'Alianza'");
        QVERIFY(modificar(num, [](CambiosTitulo &c) {
            c.editorial.clear();
            c.idiomaCas.clear();
            c.procedencia.clear();
        }));
        QCOMPARE(tit(num, "EDITORIAL").toString(), QString(""));
        QCOMPARE(editorial("Alianza"), 0);
        // Clearing the Spanish language name also empties the English one on the title.
        QCOMPARE(tit(num, "NOMIDIOMAING").toString(), QString(""));
        QCOMPARE(cuenta("IDIOMAS", "NUMTOTVOL", "NOMIDIOMACAS", "Inglés"), 0);
        QCOMPARE(cuenta("PROCEDLIB", "NUMLIBROS", "PROCEDENCIA", "Compra"), 0);
        QCOMPARE(tit(num, "EDITORIALANT").toString(), QString("Alianza"));
    }

    // The price cases of the library's figures.
    void precios_data()
    {
        QTest::addColumn<double>("antes");
        QTest::addColumn<double>("despues");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("conPrecio");
        QTest::addColumn<int>("sinPrecio");
        // Another book priced 4 is always there.
        QTest::newRow("0 to 10") << 0.0 << 10.0 << 14.0 << 2 << 0;
        QTest::newRow("10 to 0") << 10.0 << 0.0 << 4.0 << 1 << 1;
        QTest::newRow("10 to 12") << 10.0 << 12.0 << 16.0 << 2 << 0;
    }
    void precios()
    {
        QFETCH(double, antes);
        QFETCH(double, despues);
        QFETCH(double, total);
        QFETCH(int, conPrecio);
        QFETCH(int, sinPrecio);
        libro("Barato", {"Woolf"}, [](DatosLibro &d) { d.precio = 4; });
        const int num = libro("Libro", {"Borges"}, [&](DatosLibro &d) { d.precio = antes; });
        // The library's figures as the statistics leave them.
        m_db->exec(QStringLiteral("UPDATE LIBGEN SET N_VOLSINPRECIOASIGNADO = %1, N_PRECIOVOLMASBARATO = 4, "
                                  "N_PRECIOVOLMASCARO = %2, C_VOLMASBARATO = 'Barato'")
                       .arg(antes > 0 ? 0 : 1)
                       .arg(std::max(antes, 4.0)));
        QVERIFY(modificar(num, [&](CambiosTitulo &c) { c.precio = despues; }));
        QCOMPARE(libR("N_PRECIOTOTAL"), total);
        QCOMPARE(lib("N_VOLCONPRECIOASIGNADO"), conPrecio);
        QCOMPARE(lib("N_VOLSINPRECIOASIGNADO"), sinPrecio);
        // The average is the total over the priced volumes, for example 14 / 2 = 7.
        QCOMPARE(libR("N_VALORMEDPORVOL"), total / conPrecio);
        // A price taken away never becomes the cheapest; a dearer one becomes the dearest.
        QCOMPARE(v("SELECT C_VOLMASBARATO FROM LIBGEN").toString(), QString("Barato"));
        // Only when the new price beats the old dearest, as in 0 to 10 and 10 to 12, does the book
        // become the dearest; its share is then, for example, 12 × 100 / 16 = 75.
        if (despues > std::max(antes, 4.0)) {
            QCOMPARE(libR("N_PRECIOVOLMASCARO"), despues);
            QCOMPARE(lib("N_NUMTITVOLUMENMASCARO"), num);
            QCOMPARE(libR("N_PORCPRECIOVOLMASCARO"), despues * 100 / total);
        }
        // The previous price keeps what the book had before the save.
        QCOMPARE(tit(num, "PRECIOANT").toDouble(), antes);
        auditoriaLimpia();
    }

    // The cheapest and the dearest volume after each price a book takes (the
    // first at its entry), beside another book: the rows decide, at every step.
    void preciosExtremos_data()
    {
        QTest::addColumn<double>("otro"); // the other book's price
        QTest::addColumn<QList<double>>("precios");
        QTest::addColumn<QString>("barato"); // empty: no volume has a price
        QTest::addColumn<double>("precioBarato");
        QTest::addColumn<QString>("caro");
        QTest::addColumn<double>("precioCaro");
        // In the first row, after 20, 1 and then 25, "Otro" at 10 is the cheapest and "Libro" at
        // 25 the dearest, so the expected share is 25 × 100 / 35, about 71.43.
        QTest::newRow("the cheapest gets dearer: 20, 1, 25") << 10.0 << QList<double>{20, 1, 25} << QString("Otro") << 10.0 << QString("Libro") << 25.0;
        QTest::newRow("the dearest gets cheaper") << 10.0 << QList<double>{20, 5} << QString("Libro") << 5.0 << QString("Otro") << 10.0;
        QTest::newRow("the cheapest loses its price") << 10.0 << QList<double>{5, 0} << QString("Otro") << 10.0 << QString("Otro") << 10.0;
        QTest::newRow("cents below the cheapest") << 1.5 << QList<double>{3, 1.2} << QString("Libro") << 1.2 << QString("Otro") << 1.5;
        QTest::newRow("the first price of the library") << 0.0 << QList<double>{0, 7} << QString("Libro") << 7.0 << QString("Libro") << 7.0;
        // With both prices at 0 no volume is priced, so both names are empty and both prices are
        // 0.
        QTest::newRow("the only price taken away") << 0.0 << QList<double>{20, 0} << QString("") << 0.0 << QString("") << 0.0;
    }
    void preciosExtremos()
    {
        QFETCH(double, otro);
        QFETCH(QList<double>, precios);
        QFETCH(QString, barato);
        QFETCH(double, precioBarato);
        QFETCH(QString, caro);
        QFETCH(double, precioCaro);
        libro("Otro", {"Woolf"}, [&](DatosLibro &d) { d.precio = otro; });
        // The first price is given at entry; each later one is a separate save, with the audit
        // checked after every step.
        const int num = libro("Libro", {"Borges"}, [&](DatosLibro &d) { d.precio = precios.first(); });
        auditoriaLimpia();
        for (qsizetype i = 1; i < precios.size(); ++i) {
            QVERIFY(modificar(num, [&](CambiosTitulo &c) { c.precio = precios.at(i); }));
            auditoriaLimpia();
        }
        const double total = otro + precios.last();
        QCOMPARE(v("SELECT C_VOLMASBARATO FROM LIBGEN").toString(), barato);
        QCOMPARE(libR("N_PRECIOVOLMASBARATO"), precioBarato);
        QCOMPARE(v("SELECT C_VOLMASCARO FROM LIBGEN").toString(), caro);
        QCOMPARE(libR("N_PRECIOVOLMASCARO"), precioCaro);
        // The dearest share is taken over both books' final prices, and it is 0 when the total is
        // 0, so the empty case divides by nothing.
        QCOMPARE(libR("N_PORCPRECIOVOLMASCARO"), total > 0 ? precioCaro * 100 / total : 0.0);
    }

    // Last contact: the previous authors are those before the last change only
    // (3, then 1, then 2 authors: one previous author, no older names beyond it).
    void autoresAnteriores()
    {
        // Three authors at entry, then one, then two, so there are two changes whose previous
        // authors could mix.
        const int num = libro("Libro", {"Cervantes", "Austen", "Borges"});
        QVERIFY(modificar(num, [](CambiosTitulo &c) {
            c.cambiarAutores = true;
            c.autores = {"Woolf"};
        }));
        QVERIFY(modificar(num, [](CambiosTitulo &c) {
            c.cambiarAutores = true;
            c.autores = {"Woolf", "Borges"};
        }));
        QStringList anteriores;
        // Fifteen previous-author columns are read; only the first holds "Woolf", and the three
        // original names are gone.
        for (int i = 1; i <= 15; ++i)
            anteriores << v(QStringLiteral("SELECT NOMAUTOR%1ANT FROM TITULOS WHERE NUMTIT = %2").arg(i).arg(num)).toString();
        QCOMPARE(anteriores, QStringList{"Woolf"} + QStringList(14, QString("")));
        // The last-contact reader shows the previous authors as "Woolf" and the current ones
        // joined with ", ".
        const UltimoContacto u = leerUltimoContacto(*m_cat, TipoElemento::Libros, num, IdiomaCas);
        QVERIFY(!u.valores.isEmpty());
        QCOMPARE(u.valores.first().anterior, QString("Woolf"));
        QCOMPARE(u.valores.first().actual, QString("Woolf, Borges"));
        auditoriaLimpia();
    }

    // A container: its titles take the new name, author, editorial, language,
    // origin and date; the author's count moves by the titles found in it.
    void volumen()
    {
        DatosLibro d;
        d.titulo = "Obras";
        d.autores = {"Borges"};
        d.editorial = "Cátedra";
        d.idioma = "Castellano";
        const int num = grabarVolumen(*m_cat, d, {{"Uno", {}}, {"Dos", {}}, {"Tres", {}}});
        // A book named like a contained title is not part of the volume.
        const int suelto = libro("Uno", {"Borges"});
        QCOMPARE(autor("Borges"), 4);
        // Only the three titles inside the volume count as contained, not the standalone book
        // named "Uno".
        QCOMPARE(leerTituloAModificar(*m_cat, num).numContenidos, 3);
        QVERIFY(modificar(num, [](CambiosTitulo &c) {
            c.titulo = "Obras completas";
            c.editorial = "Alianza";
            c.idiomaCas = "Inglés";
            c.procedencia = "Regalo";
            c.fechaAlta = QDate(2019, 9, 9);
            c.cambiarAutores = true;
            c.autores = {"Woolf"};
        }));
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(tit(num + i, "NOMCONTE").toString(), QString("Obras completas"));
            QCOMPARE(tit(num + i, "NOMAUTOR1").toString(), QString("Woolf"));
            QCOMPARE(tit(num + i, "EDITORIAL").toString(), QString("Alianza"));
            QCOMPARE(tit(num + i, "NOMIDIOMACAS").toString(), QString("Inglés"));
            // A contained title's English language name follows the container's, whatever that is.
            QCOMPARE(tit(num + i, "NOMIDIOMAING").toString(), tit(num, "NOMIDIOMAING").toString());
            QCOMPARE(tit(num + i, "PROCEDENCIA").toString(), QString("Regalo"));
            QCOMPARE(tit(num + i, "F_ALTA").toDate(), QDate(2019, 9, 9));
        }
        // The standalone book is not touched: it has no container name and keeps Borges.
        QCOMPARE(tit(suelto, "NOMCONTE").toString(), QString(""));
        QCOMPARE(tit(suelto, "NOMAUTOR1").toString(), QString("Borges"));
        QCOMPARE(autor("Borges"), 1);
        QCOMPARE(autor("Woolf"), 3);
        QCOMPARE(editorial("Alianza"), 1);
        QCOMPARE(editorial("Cátedra"), 0);
        QCOMPARE(cuenta("PROCEDLIB", "NUMLIBROS", "PROCEDENCIA", "Regalo"), 1);
        QCOMPARE(aut("N_TITULOSWITHONEAUT"), 2);
        auditoriaLimpia();

        // A contained title: only its own name changes, whatever else is sent.
        QVERIFY(modificar(num + 2, [](CambiosTitulo &c) {
            c.titulo = "Dos bis";
            c.editorial = "Cátedra";
            c.cambiarAutores = true;
            c.autores = {"Austen"};
        }));
        QCOMPARE(tit(num + 2, "NOMTIT").toString(), QString("Dos bis"));
        QCOMPARE(tit(num + 2, "EDITORIAL").toString(), QString("Alianza"));
        QCOMPARE(tit(num + 2, "NOMAUTOR1").toString(), QString("Woolf"));
        QCOMPARE(autor("Austen"), 0);
        QCOMPARE(tit(num, "NOMTIT").toString(), QString("Obras completas"));
        auditoriaLimpia();
    }

    // The oldest entry moved later hands its place to the next one; an emptied
    // date leaves the row without one.
    void fechasExtremas()
    {
        const int viejo = libro("Viejo", {"Borges"}, [](DatosLibro &d) { d.fechaAlta = QDate(2001, 1, 1); });
        libro("Medio", {"Borges"}, [](DatosLibro &d) { d.fechaAlta = QDate(2005, 1, 1); });
        // Oldest and newest entries are set as the statistics would leave them before the changes.
        m_db->exec("UPDATE LIBGEN SET F_ALTATITMASANTIGUO = '2001-01-01', C_TITMASANTIGUO = 'Viejo', "
                   "F_ALTATITMASRECIENTE = '2005-01-01', C_TITMASRECIENTE = 'Medio'");
        // Moving "Viejo" to 2008 makes "Medio" the oldest and "Viejo" the most recent.
        QVERIFY(modificar(viejo, [](CambiosTitulo &c) { c.fechaAlta = QDate(2008, 1, 1); }));
        QCOMPARE(v("SELECT C_TITMASANTIGUO FROM LIBGEN").toString(), QString("Medio"));
        QCOMPARE(v("SELECT C_TITMASRECIENTE FROM LIBGEN").toString(), QString("Viejo"));
        QCOMPARE(v("SELECT F_ALTATITMASRECIENTE FROM LIBGEN").toDate(), QDate(2008, 1, 1));
        // An empty date stores NULL in both F_ALTA and ANO, keeps 2008 as the previous date, and
        // "Medio" becomes the most recent again.
        QVERIFY(modificar(viejo, [](CambiosTitulo &c) { c.fechaAlta = QDate(); }));
        QVERIFY(tit(viejo, "F_ALTA").isNull());
        QVERIFY(tit(viejo, "ANO").isNull());
        QCOMPARE(tit(viejo, "F_ALTAANT").toDate(), QDate(2008, 1, 1));
        QCOMPARE(v("SELECT C_TITMASRECIENTE FROM LIBGEN").toString(), QString("Medio"));
        // A rename reaches the summary names that held the old one.
        const int medio = n("SELECT NUMTIT FROM TITULOS WHERE NOMTIT = 'Medio'");
        QVERIFY(modificar(medio, [](CambiosTitulo &c) { c.titulo = "Mediano"; }));
        QCOMPARE(v("SELECT C_TITMASANTIGUO FROM LIBGEN").toString(), QString("Mediano"));
        // "No Modificar": the authors stay, whatever the list holds.
        QVERIFY(modificar(medio, [](CambiosTitulo &c) {
            c.autores = {"Austen"};
            c.numPaginas = 12;
        }));
        QCOMPARE(tit(medio, "NOMAUTOR1").toString(), QString("Borges"));
        QCOMPARE(autor("Austen"), 0);
        auditoriaLimpia();
    }

    // What the window should have refused is refused here too, and nothing of it stays.
    void rechazos_data()
    {
        QTest::addColumn<int>("caso");
        // Ten named cases; each row carries the index that picks its branch in rechazos.
        const char *nombres[] = {"empty title", "date after today", "year after this one", "sixteen authors",
                                 "author repeated", "unknown author", "unknown editorial", "unknown language",
                                 "volume with two authors", "book gone"};
        for (int i = 0; i < 10; ++i)
            QTest::newRow(nombres[i]) << i;
    }
    void rechazos()
    {
        QFETCH(int, caso);
        const int num = libro("Libro", {"Borges"});
        DatosLibro d;
        d.titulo = "Vol";
        d.autores = {"Borges"};
        const int vol = grabarVolumen(*m_cat, d, {{"A", {}}, {"B", {}}});
        // A dump of the whole catalogue before the refused save, compared after it to show that
        // nothing was written.
        const QStringList antes = test::volcadoCatalogo(m_cat->conexion());
        // Only case 8 targets the volume, since two authors are refused for a volume and not for a
        // book.
        int objetivo = caso == 8 ? vol : num;
        CambiosTitulo c = cambiosIniciales(leerTituloAModificar(*m_cat, objetivo));
        switch (caso) {
        case 0: c.titulo = "   "; break;
        case 1: c.fechaAlta = QDate::currentDate().addDays(1); break;
        case 2: c.anoEdicion = QDate::currentDate().year() + 1; break;
        case 3:
            c.cambiarAutores = true;
            // Sixteen authors, one more than the fifteen author columns.
            for (int i = 0; i < 16; ++i)
                c.autores << QStringLiteral("A%1").arg(i);
            break;
        case 4: c.cambiarAutores = true; c.autores = {"Austen", "Austen"}; break;
        case 5: c.cambiarAutores = true; c.autores = {"Nadie"}; break;
        case 6: c.editorial = "Ninguna"; break;
        case 7: c.idiomaCas = "Klingon"; break;
        case 8: c.cambiarAutores = true; c.autores = {"Austen", "Woolf"}; break;
        // The changes are built from an existing book, but the save targets number 9999, where no
        // title exists.
        case 9: objetivo = 9999; c.titulo = "Otro"; break;
        }
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, modificarTitulo(*m_cat, objetivo, c));
        QCOMPARE(test::volcadoCatalogo(m_cat->conexion()), antes);
    }

    // Another title of the same name is found in the whole table, never the book itself.
    void tituloRepetido()
    {
        const int a = libro("Ficciones", {"Borges"});
        const int b = libro("El Aleph", {"Borges"});
        // The book's own name never counts as a repeat; surrounding spaces are ignored, and a
        // shorter name does not match.
        QCOMPARE(otroTituloIgual(*m_cat, a, "Ficciones"), 0);
        QCOMPARE(otroTituloIgual(*m_cat, b, "  Ficciones "), a);
        QCOMPARE(otroTituloIgual(*m_cat, b, "Ficcion"), 0);
        QCOMPARE(otroTituloIgual(*m_cat, b, "Ficciones"), a);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestModificarTitulo)
#include "tst_modificartitulo.moc"
