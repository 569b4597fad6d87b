/*
 * Builds a fresh test catalogue for every test, enters books and volumes through grabarLibro and
 * grabarVolumen, then deletes them with borrarTitulo. Each test checks the counters left behind in
 * LIBGEN, AUTGEN, the author and lookup tables, the single history row in LIBBORRADOS, and the
 * freed numbers queued in ASIGNNUMTITBORRADOS. init always sets the current language and creates
 * the same authors, editorial, language, origin, location and two elements of each of four kinds.
 * The small helpers read one value per SQL query, and auditoriaLimpia turns any breach the
 * catalogue audit reports into a failure. cleanup drops the database so no test sees another's
 * rows.
 */
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "classification/AltaElementos.h"
#include "classification/Asignaciones.h"
#include "statistics/Auditoria.h"
#include "titles/AltaTitulo.h"
#include "titles/BorrarTitulo.h"

#include <QtTest>
#include <stdexcept>

using namespace tomeo;

// Deleting a book or a volume, checked row by row and counter by counter, and
// the audit clean afterwards.
class TestBorrarTitulo : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Points into the catalogue owned by m_db, so it is only valid between init and cleanup; init
    // sets it again for every test.
    Catalogue *m_cat = nullptr;

    void exec(const QString &sql) { m_db->exec(sql); }
    // Every numeric check goes through here: the first value of the query is read through the test
    // database and converted to int.
    int n(const QString &sql) { return m_db->scalar(sql).toInt(); }
    int lib(const char *col) { return n(QStringLiteral("SELECT %1 FROM LIBGEN").arg(QLatin1String(col))); }
    int aut(const char *col) { return n(QStringLiteral("SELECT %1 FROM AUTGEN").arg(QLatin1String(col))); }
    // Reads the counter column of the row whose name column equals nombre; the multi-argument arg
    // fills %1 with the counter, %2 the table, %3 the name column and %4 the name.
    int cuenta(const QString &tabla, const QString &contador, const QString &columna, const QString &nombre)
    {
        return n(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'").arg(contador, tabla, columna, nombre));
    }
    int autor(const QString &a) { return cuenta("AUTORES", "NUMEROTOTTIT", "NOMAUTOR", a); }
    // Looks up the table and columns for the element kind through its descriptor and returns the
    // value of its number column for that name, which asignar then hands to asignarTitulo as the
    // element's number.
    int numElemento(TipoElemento t, const QString &nombre)
    {
        const DescriptorElemento &d = descriptor(t);
        return cuenta(QLatin1String(d.tabla), QLatin1String(d.columnaNumero), QLatin1String(d.columnaNombre), nombre);
    }

    // Collects every breach as text and joins them with newlines, so a failure lists all of them
    // at once, not just the first.
    void auditoriaLimpia()
    {
        QStringList lineas;
        for (const Incumplimiento &f : auditarCatalogo(m_cat->conexion()))
            lineas << textoIncumplimiento(f);
        QVERIFY2(lineas.isEmpty(), qPrintable(lineas.join('\n')));
    }

    // Rated as the reading record leaves it: the title's rating and both counts.
    void calificar(int numTit, int indice, const char *cuentaLibgen)
    {
        // Sets the rating index and fills all seven language names of the rating, so the title row
        // looks like a rated one.
        exec(QStringLiteral("UPDATE TITULOS SET ITEMINDEXCALIF = %1, NOMCALIFCAS = 'x', NOMCALIFCAT = 'x', NOMCALIFING = 'x', "
                            "NOMCALIFFRA = 'x', NOMCALIFALE = 'x', NOMCALIFITA = 'x', NOMCALIFPOR = 'x' WHERE NUMTIT = %2")
                 .arg(indice).arg(numTit));
        // The LIBGEN counter named by the caller and the rating's NUMTOTVOL both rise by one,
        // keeping the audit clean; for example, calificar(num, 2, "N_BUENO") adds one to N_BUENO
        // and one to rating 2's count, and both must be back at 0 after deletion.
        exec(QStringLiteral("UPDATE LIBGEN SET %1 = %1 + 1").arg(QLatin1String(cuentaLibgen)));
        exec(QStringLiteral("UPDATE CALIFICACIONES SET NUMTOTVOL = NUMTOTVOL + 1 WHERE NUMCALIFICACION = %1").arg(indice));
    }

    // Inserts paragraphs numbered 1 to cuantos and then stores the same count in NUMPARRAFOS, so
    // the rows and the title agree; cuantos 0 inserts nothing and stores 0.
    void parrafos(int numTit, int cuantos)
    {
        for (int i = 1; i <= cuantos; ++i)
            exec(QStringLiteral("INSERT INTO TITULOSPARRAFOS (NUMTIT, NUMPARRAFO, DESCRIPCION) VALUES (%1, %2, 'p')").arg(numTit).arg(i));
        exec(QStringLiteral("UPDATE TITULOS SET NUMPARRAFOS = %1 WHERE NUMTIT = %2").arg(cuantos).arg(numTit));
    }

    void asignar(TipoElemento t, int numTit, const QString &elemento)
    {
        asignarTitulo(*m_cat, t, numTit, numElemento(t, elemento));
    }

private slots:
    void init()
    {
        setIdiomaActual(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
        // Three authors are registered before any book, because the books below name them and
        // grabarLibro is given only their names.
        for (const char *a : {"Cervantes", "Austen", "Borges"}) {
            DatosAutor d;
            d.nombre = QString::fromUtf8(a);
            QVERIFY(altaAutor(*m_cat, d).grabado());
        }
        DatosEditorial e;
        e.nombre = QStringLiteral("Cátedra");
        QVERIFY(altaEditorial(*m_cat, e).grabado());
        QVERIFY(altaIdioma(*m_cat, QStringLiteral("Castellano")).grabado());
        QVERIFY(altaProcedencia(*m_cat, QStringLiteral("Regalo")).grabado());
        QVERIFY(altaUbicacion(*m_cat, QStringLiteral("Salón")).grabado());
        // Every one of the four kinds gets the elements "Uno" and "Dos", which asignar refers to
        // by name.
        for (const TipoElemento t : {TipoElemento::Temas, TipoElemento::Colecciones, TipoElemento::Clasificaciones,
                                     TipoElemento::Grupos})
            for (const char *nombre : {"Uno", "Dos"})
                QVERIFY(altaElemento(*m_cat, t, {QString::fromLatin1(nombre), {}, {}}).grabado());
    }
    void cleanup() { m_db.reset(); }

    // The shares over the volumes and the cheapest and dearest volume follow
    // each entry and each deletion, whatever the deleted book named: one
    // language's share agrees in its row and in the summary (3 of 8, then 3 of 7).
    void figurasTrasEntradasYBorrados()
    {
        auto real = [&](const QString &sql) { return m_db->scalar(sql).toDouble(); };
        auto comprobar = [&](int volumenes, const char *barato, double precioBarato, const char *caro, double precioCaro) {
            // Only the three books with i from 5 to 7 carry the language, origin and location, so
            // each share is 300 / volumes: 37.5 with 8 volumes, about 42.86 with 7 and 50 with 6.
            const double parte = 300.0 / volumenes;
            QCOMPARE(real("SELECT N_PORCTOTVOL FROM IDIOMAS WHERE NOMIDIOMACAS = 'Castellano'"), parte);
            QCOMPARE(real("SELECT N_PORCWITHMOREBOOKS FROM IDIGEN"), parte);
            QCOMPARE(real("SELECT N_PORCNUMLIBROS FROM PROCEDLIB WHERE PROCEDENCIA = 'Regalo'"), parte);
            QCOMPARE(real("SELECT N_PORCNUMLIBROS FROM UBICLIB WHERE UBICACION = 'Salón'"), parte);
            // Two books, "Libro 6" and "Libro 7", get the subject, so the subject share is 200 /
            // volumes, for example 25 with 8.
            QCOMPARE(real("SELECT N_PORCTEMASWITHMORETIT FROM TEMGEN"), 200.0 / volumenes);
            QCOMPARE(m_db->scalar("SELECT C_VOLMASBARATO FROM LIBGEN").toString(), QString::fromLatin1(barato));
            QCOMPARE(real("SELECT N_PRECIOVOLMASBARATO FROM LIBGEN"), precioBarato);
            QCOMPARE(m_db->scalar("SELECT C_VOLMASCARO FROM LIBGEN").toString(), QString::fromLatin1(caro));
            QCOMPARE(real("SELECT N_PRECIOVOLMASCARO FROM LIBGEN"), precioCaro);
            auditoriaLimpia();
        };
        QMap<QString, int> num;
        // Eight books: i 0 is "Barato" at 2, i 1 is "Caro" at 50, and every other one is "Libro i"
        // at 10; all have Borges, and only i 5 to 7 name the lookups.
        for (int i = 0; i < 8; ++i) {
            DatosLibro d;
            d.titulo = i == 0 ? QStringLiteral("Barato") : i == 1 ? QStringLiteral("Caro") : QStringLiteral("Libro %1").arg(i);
            d.autores = {QStringLiteral("Borges")};
            d.precio = i == 0 ? 2 : i == 1 ? 50 : 10;
            if (i >= 5) {
                d.idioma = QStringLiteral("Castellano");
                d.procedencia = QStringLiteral("Regalo");
                d.ubicacion = QStringLiteral("Salón");
            }
            num[d.titulo] = grabarLibro(*m_cat, d);
        }
        asignar(TipoElemento::Temas, num["Libro 6"], QStringLiteral("Uno"));
        asignar(TipoElemento::Temas, num["Libro 7"], QStringLiteral("Uno"));
        comprobar(8, "Barato", 2, "Caro", 50);
        // Closing the entry window changes nothing more.
        cerrarEntradaTitulos(*m_cat);
        comprobar(8, "Barato", 2, "Caro", 50);
        // Books that named none of them.
        borrarTitulo(*m_cat, num["Barato"]);
        // With "Barato" gone, six books share the lowest price of 10, and the cheapest is expected
        // to be "Libro 2", the first of them.
        comprobar(7, "Libro 2", 10, "Caro", 50);
        borrarTitulo(*m_cat, num["Caro"]);
        // With "Caro" also gone, every volume costs 10, so "Libro 2" is both the cheapest and the
        // dearest.
        comprobar(6, "Libro 2", 10, "Libro 2", 10);
    }

    void textoDeAutores_data()
    {
        // Three author slots are given; empty slots are skipped and the rest are joined with ", ",
        // so "A", "", "C" gives "A, C" and all empty gives "".
        QTest::addColumn<QStringList>("huecos");
        QTest::addColumn<QString>("texto");
        QTest::newRow("one") << QStringList{"A", "", ""} << "A";
        QTest::newRow("two") << QStringList{"A", "B", ""} << "A, B";
        QTest::newRow("gap") << QStringList{"A", "", "C"} << "A, C";
        QTest::newRow("none") << QStringList{"", "", ""} << "";
    }
    void textoDeAutores()
    {
        QFETCH(QStringList, huecos);
        QFETCH(QString, texto);
        QCOMPARE(textoAutoresBorrado(huecos), texto);
    }

    // A single title with every element: each count drops by one, the history
    // row is written and the number is the next new title's.
    void unTituloConTodo()
    {
        DatosLibro d;
        d.titulo = QStringLiteral("El libro");
        d.autores = {"Cervantes", "Austen"};
        d.editorial = QStringLiteral("Cátedra");
        d.idioma = QStringLiteral("Castellano");
        d.procedencia = QStringLiteral("Regalo");
        d.ubicacion = QStringLiteral("Salón");
        d.precio = 20;
        d.fechaAlta = QDate(2021, 3, 4);
        // "Otro", priced 5 and by Cervantes, stays after the deletion, which is why the total
        // price ends at 5, one volume keeps a price, Cervantes keeps 1 and one title has one
        // author.
        const int otro = grabarLibro(*m_cat, [] { DatosLibro o; o.titulo = "Otro"; o.autores = {"Cervantes"}; o.precio = 5; return o; }());
        const int num = grabarLibro(*m_cat, d);
        for (const TipoElemento t : {TipoElemento::Temas, TipoElemento::Colecciones, TipoElemento::Clasificaciones,
                                     TipoElemento::Grupos})
            asignar(t, num, QStringLiteral("Uno"));
        calificar(num, 2, "N_BUENO");
        parrafos(num, 3);
        auditoriaLimpia();
        // The subject's previous count is read before the deletion, so the later check shows the
        // deletion leaves it as it was.
        const int temAnt = n("SELECT NUMEROTOTTITANT FROM TEMAS WHERE NOMTEMA = 'Uno'");
        const int vol = lib("N_VOLUMENES"), tot = lib("N_TOTTIT"), tit = lib("N_TITULOS");

        // What the confirmation reads: a plain book is neither a container nor contained, and the
        // paragraph count comes from the three added above.
        const TituloABorrar t = leerTituloABorrar(*m_cat, num);
        QCOMPARE(t.titulo, QString("El libro"));
        QVERIFY(!t.contenedor && !t.contenido);
        QCOMPARE(t.numParrafos, 3);

        // For a plain book the list of deleted numbers holds only its own number.
        const ResultadoBorrado r = borrarTitulo(*m_cat, num);
        QCOMPARE(r.numeros, QList<int>{num});
        QVERIFY(catalogoCambiado());
        QCOMPARE(n(QStringLiteral("SELECT COUNT(*) FROM TITULOS WHERE NUMTIT = %1").arg(num)), 0);
        QCOMPARE(n(QStringLiteral("SELECT COUNT(*) FROM TITULOSPARRAFOS WHERE NUMTIT = %1").arg(num)), 0);
        QCOMPARE(lib("N_VOLUMENES"), vol - 1);
        QCOMPARE(lib("N_TOTTIT"), tot - 1);
        QCOMPARE(lib("N_TITULOS"), tit - 1);
        QCOMPARE(m_db->scalar("SELECT N_PRECIOTOTAL FROM LIBGEN").toDouble(), 5.0);
        QCOMPARE(lib("N_VOLCONPRECIOASIGNADO"), 1);
        QCOMPARE(lib("N_BUENO"), 0);
        QCOMPARE(n("SELECT NUMTOTVOL FROM CALIFICACIONES WHERE NUMCALIFICACION = 2"), 0);
        // The deleted book had two authors, so that summary drops to 0 while "Otro" keeps the
        // one-author count at 1.
        QCOMPARE(aut("N_TITULOSWITHTWOAUT"), 0);
        QCOMPARE(aut("N_TITULOSWITHONEAUT"), 1);
        QCOMPARE(autor("Cervantes"), 1);
        QCOMPARE(autor("Austen"), 0);
        QCOMPARE(cuenta("EDITORIALES", "NUMEROTOTTIT", "NOMEDITOR", "Cátedra"), 0);
        QCOMPARE(cuenta("IDIOMAS", "NUMTOTVOL", "NOMIDIOMACAS", "Castellano"), 0);
        QCOMPARE(cuenta("PROCEDLIB", "NUMLIBROS", "PROCEDENCIA", "Regalo"), 0);
        QCOMPARE(cuenta("UBICLIB", "NUMLIBROS", "UBICACION", "Salón"), 0);
        for (const char *t : {"TEMAS", "COLECCIONES", "CLASIFICACIONES", "GRUPOS"})
            QCOMPARE(n(QStringLiteral("SELECT SUM(NUMEROTOTTIT) FROM %1").arg(QLatin1String(t))), 0);
        for (const char *c : {"N_TITULOSWITHTEM", "N_TITULOSWITHCOL", "N_TITULOSWITHCLA", "N_TITULOSWITHGRU"})
            QCOMPARE(lib(c), 0);
        // A deletion keeps no previous counts.
        QCOMPARE(n("SELECT NUMEROTOTTITANT FROM TEMAS WHERE NOMTEMA = 'Uno'"), temAnt);

        // Exactly one history row, holding the title, the authors joined with ", ", the editorial,
        // the entry date and today's date as the deletion date.
        QCOMPARE(n("SELECT COUNT(*) FROM LIBBORRADOS"), 1);
        QCOMPARE(m_db->scalar("SELECT NOMTITULO FROM LIBBORRADOS").toString(), QString("El libro"));
        QCOMPARE(m_db->scalar("SELECT AUTORS FROM LIBBORRADOS").toString(), QString("Cervantes, Austen"));
        QCOMPARE(m_db->scalar("SELECT EDITORIAL FROM LIBBORRADOS").toString(), QString("Cátedra"));
        QCOMPARE(m_db->scalar("SELECT F_ALTA FROM LIBBORRADOS").toDate(), QDate(2021, 3, 4));
        QCOMPARE(m_db->scalar("SELECT F_ELIMINACION FROM LIBBORRADOS").toDate(), QDate::currentDate());
        QCOMPARE(lib("N_NUMTITBORRADOS"), 1);
        // The freed number waits in ASIGNNUMTITBORRADOS until a new title takes it.
        QCOMPARE(n("SELECT NUMTITBORRADO FROM ASIGNNUMTITBORRADOS"), num);
        auditoriaLimpia();

        // The next title takes the freed number, once.
        const int nuevo = grabarLibro(*m_cat, [] { DatosLibro o; o.titulo = "Nuevo"; o.autores = {"Borges"}; return o; }());
        QCOMPARE(nuevo, num);
        QCOMPARE(n("SELECT COUNT(*) FROM ASIGNNUMTITBORRADOS"), 0);
        QVERIFY(nuevo != otro);
        auditoriaLimpia();
    }

    // A volume of three titles: four rows go, the author loses three, one
    // history row; the subjects of its titles and its own collection are released.
    void unVolumen()
    {
        DatosLibro v;
        v.titulo = QStringLiteral("Obras");
        v.autores = {"Borges"};
        v.editorial = QStringLiteral("Cátedra");
        v.precio = 30;
        // A container with three contained titles; the test treats their numbers as num + 1 to num
        // + 3.
        const int num = grabarVolumen(*m_cat, v, {{"Uno", {}}, {"Dos", {}}, {"Tres", {}}});
        // A book named like a contained title is not part of the volume.
        const int vivo = grabarLibro(*m_cat, [] { DatosLibro o; o.titulo = "Uno"; o.autores = {"Borges"}; return o; }());
        // Elements go both to the container and to contained titles, so the deletion has to
        // release assignments on all four rows.
        asignar(TipoElemento::Colecciones, num, QStringLiteral("Uno"));
        asignar(TipoElemento::Temas, num + 1, QStringLiteral("Uno"));
        asignar(TipoElemento::Temas, num + 2, QStringLiteral("Dos"));
        asignar(TipoElemento::Clasificaciones, num + 3, QStringLiteral("Uno"));
        asignar(TipoElemento::Grupos, num, QStringLiteral("Dos"));
        asignar(TipoElemento::Grupos, num + 1, QStringLiteral("Dos"));
        calificar(num + 2, 0, "N_OBRAMAESTRA");
        parrafos(num + 3, 2);
        auditoriaLimpia();
        // The 4 includes the standalone "Uno" book by Borges, so after the deletion only its 1 is
        // left.
        QCOMPARE(autor("Borges"), 4);

        const TituloABorrar t = leerTituloABorrar(*m_cat, num);
        QVERIFY(t.contenedor);
        QCOMPARE(t.contenidos, (QStringList{"Uno", "Dos", "Tres"}));
        // A contained title is refused, and nothing goes.
        QVERIFY(leerTituloABorrar(*m_cat, num + 1).contenido);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, borrarTitulo(*m_cat, num + 1));
        QCOMPARE(n("SELECT COUNT(*) FROM TITULOS"), 5);

        const ResultadoBorrado r = borrarTitulo(*m_cat, num);
        QCOMPARE(r.titulo, QString("Obras"));
        QCOMPARE(r.numeros, (QList<int>{num, num + 1, num + 2, num + 3}));
        QCOMPARE(n("SELECT COUNT(*) FROM TITULOS"), 1);
        // The one row left is the standalone book named like a contained title.
        QCOMPARE(n("SELECT NUMTIT FROM TITULOS"), vivo);
        QCOMPARE(n("SELECT COUNT(*) FROM TITULOSPARRAFOS"), 0);
        QCOMPARE(lib("N_VOLUMENES"), 1);
        QCOMPARE(lib("N_TITULOS"), 1);
        QCOMPARE(lib("N_TOTTIT"), 1);
        QCOMPARE(lib("N_CONTENIDO"), 0);
        QCOMPARE(lib("N_CONTENEDOR"), 0);
        QCOMPARE(lib("N_OBRAMAESTRA"), 0);
        QCOMPARE(autor("Borges"), 1);
        QCOMPARE(aut("N_TITULOSWITHONEAUT"), 1);
        QCOMPARE(m_db->scalar("SELECT N_PRECIOTOTAL FROM LIBGEN").toDouble(), 0.0);
        for (const char *c : {"N_TITULOSWITHTEM", "N_TITULOSWITHCOL", "N_TITULOSWITHCLA", "N_TITULOSWITHGRU"})
            QCOMPARE(lib(c), 0);
        QCOMPARE(n("SELECT COUNT(*) FROM LIBBORRADOS"), 1);
        QCOMPARE(m_db->scalar("SELECT NOMTITULO FROM LIBBORRADOS").toString(), QString("Obras"));
        // The volume was entered without an entry date, so the history row keeps its F_ALTA empty.
        QVERIFY(m_db->scalar("SELECT F_ALTA FROM LIBBORRADOS").isNull());
        QCOMPARE(lib("N_NUMTITBORRADOS"), 1);
        // One history row and one deletion counted, but four numbers freed, one for each deleted
        // row.
        QCOMPARE(n("SELECT COUNT(*) FROM ASIGNNUMTITBORRADOS"), 4);
        auditoriaLimpia();

        // The freed numbers are taken one by one without colliding.
        for (int i = 0; i < 5; ++i)
            grabarLibro(*m_cat, [i] { DatosLibro o; o.titulo = QStringLiteral("N%1").arg(i); o.autores = {"Austen"}; return o; }());
        QCOMPARE(n("SELECT COUNT(*) FROM ASIGNNUMTITBORRADOS"), 0);
        QCOMPARE(n("SELECT COUNT(DISTINCT NUMTIT) FROM TITULOS"), 6);
        auditoriaLimpia();
    }

    // No title 99 exists: reading it gives number 0, deleting it throws std::invalid_argument, and
    // no history row is written.
    void yaNoEsta()
    {
        QCOMPARE(leerTituloABorrar(*m_cat, 99).numTit, 0);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, borrarTitulo(*m_cat, 99));
        QCOMPARE(n("SELECT COUNT(*) FROM LIBBORRADOS"), 0);
    }
};

QTEST_MAIN(TestBorrarTitulo)
#include "tst_borrartitulo.moc"
