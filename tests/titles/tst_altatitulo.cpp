/*
 * Qt test suite that builds a fresh catalogue for each test function, seeds it with reference
 * rows, then calls grabarLibro and grabarVolumen and checks the resulting TITULOS rows and the
 * counters in LIBGEN, AUTGEN and the reference tables. init creates the database through
 * test::CatalogoPrueba and runs referencias, and cleanup drops it, so every test starts from four
 * authors, one publisher, one language, one origin and one location, all with zero counts. Small
 * helpers read one value per query as text or integer. Rejected input is expected to throw
 * std::invalid_argument and leave every counter as it was. Other tests cover reuse of freed
 * numbers, null columns, cutting titles by whole characters and the standalone checking functions.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "titles/AltaTitulo.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <stdexcept>

using namespace tomeo;

// The saving operations of the title-entry window, checked row by row and
// counter by counter.
class TestAltaTitulo : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Points into the catalogue owned by m_db. It is set in init and must not be used after
    // cleanup resets m_db.
    Catalogue *m_cat = nullptr;

    void exec(const QString &sql) { m_db->exec(sql); }
    // q1 returns the single value of a query through m_db->scalar. n converts it with
    // QVariant::toInt, so a null or non-numeric result reads as 0.
    QVariant q1(const QString &sql) { return m_db->scalar(sql); }
    int n(const QString &sql) { return q1(sql).toInt(); }
    // lib and aut read one column of the single-row counter tables LIBGEN and AUTGEN. The column
    // name is pasted into the SQL as is, so it must be a plain column name.
    int lib(const char *col) { return n(QStringLiteral("SELECT %1 FROM LIBGEN").arg(QLatin1String(col))); }
    int aut(const char *col) { return n(QStringLiteral("SELECT %1 FROM AUTGEN").arg(QLatin1String(col))); }
    int titulos(const QString &nombre) { return n(QStringLiteral("SELECT NUMEROTOTTIT FROM AUTORES WHERE NOMAUTOR = '%1'").arg(nombre)); }

    // A few reference rows, as their adding windows would leave them.
    void referencias()
    {
        // Authors are numbered 1 to 4 in list order, so Cervantes is NUMAUTOR 1, which
        // unTituloUnAutor queries directly.
        int num = 0;
        for (const char *a : {"Cervantes", "Austen", "Borges", "Woolf"})
            exec(QStringLiteral("INSERT INTO AUTORES (NUMAUTOR, NOMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, F_ALTA) VALUES (%1, '%2', 0, 0, '2020-01-01')")
                     .arg(++num).arg(QLatin1String(a)));
        // The rows are inserted directly, so the general tables are set by hand to match them:
        // four authors with last number 4, then one publisher, one language, one origin and one
        // location.
        exec("UPDATE AUTGEN SET N_AUTORES = 4, N_NUMLASTAUT = 4");
        exec("INSERT INTO EDITORIALES (NUMEDITOR, NOMEDITOR, NUMEROTOTTIT, F_ALTA) VALUES (1, 'Cátedra', 0, '2020-01-01')");
        exec("UPDATE EDIGEN SET N_EDITORIALES = 1, N_NUMLASTEDI = 1");
        // The language row holds its name in seven languages. unTituloUnAutor checks that each
        // language column of a title is copied from its own column here.
        exec("INSERT INTO IDIOMAS (NOMIDIOMACAS, NOMIDIOMACAT, NOMIDIOMAING, NOMIDIOMAFRA, NOMIDIOMAALE, NOMIDIOMAITA, NOMIDIOMAPOR, "
             "NUMTOTVOL, N_PORCTOTVOL) VALUES ('Castellano', 'Castellà', 'Spanish', 'Espagnol', 'Spanisch', 'Spagnolo', 'Espanhol', 0, 0)");
        exec("UPDATE IDIGEN SET N_TOTIDI = 1");
        exec("INSERT INTO PROCEDLIB (PROCEDENCIA, NUMLIBROS, N_PORCNUMLIBROS) VALUES ('Regalo', 0, 0)");
        exec("INSERT INTO UBICLIB (UBICACION, NUMLIBROS, N_PORCNUMLIBROS) VALUES ('Salón', 0, 0)");
        exec("UPDATE LIBGEN SET N_PROCEDENCIAS = 1, N_UBICACIONES = 1");
    }

    // Builds minimal book data, a title plus an author list that defaults to Cervantes. Every
    // other field keeps the DatosLibro default, which the tests rely on as price 0 and no entry
    // date.
    DatosLibro libro(const QString &titulo, QStringList autores = {"Cervantes"})
    {
        DatosLibro d;
        d.titulo = titulo;
        d.autores = autores;
        return d;
    }

private slots:
    void init()
    {
        setIdiomaActual(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        // Stops the test with the database's error text if creation failed, before referencias
        // runs against it.
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
        referencias();
    }
    void cleanup() { m_db.reset(); }

    void unTituloUnAutor()
    {
        iniciarEntradaTitulos(*m_cat);
        // Leading punctuation is dropped and the first letter raised to a capital, while the
        // trailing '?' stays: "¿...el libro?" is stored as "El libro?".
        DatosLibro d = libro(QStringLiteral("¿...el libro?"));
        d.editorial = "Cátedra";
        d.idioma = "Castellano";
        d.procedencia = "Regalo";
        d.ubicacion = "Salón";
        // Surrounding spaces are trimmed, so " 978-84-X " is stored as "978-84-X".
        d.isbn = " 978-84-X ";
        d.anoEdicion = 1999;
        d.numEdicion = 2;
        d.numPaginas = 300;
        d.precio = 12.5;
        d.fechaAlta = QDate(2021, 3, 4);
        d.notas = "Primera lectura";
        // This is the first save into an empty TITULOS, so it takes number 1.
        const int numtit = grabarLibro(*m_cat, d);
        QCOMPARE(numtit, 1);
        const QString w = QStringLiteral(" FROM TITULOS WHERE NUMTIT = %1").arg(numtit);
        QCOMPARE(q1("SELECT NOMTIT" + w).toString(), QString("El libro?"));
        QCOMPARE(q1("SELECT NUMVOL" + w).toInt(), 1);
        QCOMPARE(q1("SELECT ISBN" + w).toString(), QString("978-84-X"));
        QCOMPARE(q1("SELECT NOMIDIOMACAT" + w).toString(), QString("Castellà")); // each column from its own language
        QCOMPARE(q1("SELECT NOMIDIOMAPOR" + w).toString(), QString("Espanhol"));
        QCOMPARE(q1("SELECT PRECIO" + w).toDouble(), 12.5);
        // The date is also split into DIA, MES and ANO without zero padding: 4 March 2021 reads as
        // 4/3/2021.
        QCOMPARE(q1("SELECT DIA || '/' || MES || '/' || ANO" + w).toString(), QString("4/3/2021"));
        // Flags are stored as words in each language: notes present reads 'Ja' in the German
        // column, and not read reads 'Non' in the French one.
        QCOMPARE(q1("SELECT HASNOTASALE" + w).toString(), QString("Ja"));
        QCOMPARE(q1("SELECT LEIDOFRA" + w).toString(), QString("Non"));
        QCOMPARE(q1("SELECT ITEMINDEXCALIF" + w).toInt(), 8);
        QCOMPARE(q1("SELECT LABELLASTCONTCAS" + w).toString(), QString("Ultima acción: entrada en Tomeo"));
        QVERIFY(q1("SELECT LASTCONTING" + w).toString().endsWith(". One title, one author."));
        QVERIFY(q1("SELECT C_UCONTCAS FROM AUXGEN").toString().startsWith("Entrada en Tomeo. Insertado en Tomeo el "));

        // One book of one title sets the volume, title, last-number and unread counters to 1. The
        // notes and the price add one each to their own counters.
        QCOMPARE(lib("N_NUMLASTTIT"), 1);
        QCOMPARE(lib("N_VOLUMENES"), 1);
        QCOMPARE(lib("N_TITULOS"), 1);
        QCOMPARE(lib("N_TOTTIT"), 1);
        QCOMPARE(lib("N_LIBROSNOLEIDOS"), 1);
        QCOMPARE(lib("N_LIBROSWITHNOTAS"), 1);
        QCOMPARE(lib("N_VOLCONPRECIOASIGNADO"), 1);
        QCOMPARE(q1("SELECT N_PRECIOTOTAL FROM LIBGEN").toDouble(), 12.5);
        QCOMPARE(titulos("Cervantes"), 1);
        QCOMPARE(q1("SELECT LASTCONTCAS FROM AUTORES WHERE NUMAUTOR = 1").toString().left(28), QString("Entrada del libro El libro?."));
        QCOMPARE(n("SELECT NUMEROTOTTIT FROM EDITORIALES"), 1);
        QCOMPARE(n("SELECT NUMTOTVOL FROM IDIOMAS"), 1);
        QCOMPARE(n("SELECT NUMLIBROS FROM PROCEDLIB"), 1);
        QCOMPARE(n("SELECT NUMLIBROS FROM UBICLIB"), 1);
        QCOMPARE(aut("N_TITULOSWITHONEAUT"), 1);
        // One single-author title out of one volume gives 100 percent.
        QCOMPARE(q1("SELECT N_PORCTITWITHONEAUT FROM AUTGEN").toDouble(), 100.0);

        // Price 0, no date, the 1901 date: nothing of those is written.
        grabarLibro(*m_cat, libro("Segundo"));
        DatosLibro t = libro("Tercero");
        t.fechaAlta = QDate(1901, 1, 1);
        grabarLibro(*m_cat, t);
        // A price of 0 adds nothing, so the total stays 12.5 and only one volume counts as priced.
        QCOMPARE(q1("SELECT N_PRECIOTOTAL FROM LIBGEN").toDouble(), 12.5);
        QCOMPARE(lib("N_VOLCONPRECIOASIGNADO"), 1);
        // Both the undated book and the one dated 1 January 1901 leave F_ALTA and DIA null.
        QCOMPARE(n("SELECT COUNT(*) FROM TITULOS WHERE F_ALTA IS NULL AND DIA IS NULL"), 2);
        QCOMPARE(titulos("Cervantes"), 3);
        // Cervantes now has three titles and all three have a single author, so the share stays at
        // 100.
        QCOMPARE(q1("SELECT N_PORCTITWITHONEAUT FROM AUTGEN").toDouble(), 100.0);
    }

    void unTituloVariosAutores()
    {
        grabarLibro(*m_cat, libro("Solo"));
        // This is the second save, so it takes number 2. The three authors fill NOMAUTOR1 to
        // NOMAUTOR3 in order, and NOMAUTOR4 reads as empty.
        const int numtit = grabarLibro(*m_cat, libro("Tres plumas", {"Austen", "Borges", "Woolf"}));
        const QString w = QStringLiteral(" FROM TITULOS WHERE NUMTIT = %1").arg(numtit);
        QCOMPARE(q1("SELECT NUMAUTORES" + w).toInt(), 3);
        QCOMPARE(q1("SELECT NOMAUTOR2" + w).toString(), QString("Borges"));
        QCOMPARE(q1("SELECT NOMAUTOR4" + w).toString(), QString());
        QVERIFY(q1("SELECT LASTCONTCAS" + w).toString().endsWith("Un título, varios autores."));
        QCOMPARE(titulos("Austen"), 1);
        QCOMPARE(titulos("Borges"), 1);
        QCOMPARE(titulos("Woolf"), 1);
        QCOMPARE(aut("N_TITULOSWITHTREEAUT"), 1);
        // One three-author title and one single-author title out of two volumes give 50 percent
        // each.
        QCOMPARE(q1("SELECT N_PORCTITWITHTREEAUT FROM AUTGEN").toDouble(), 50.0);
        // The one-author share follows the volumes too: 1 of 2.
        QCOMPARE(q1("SELECT N_PORCTITWITHONEAUT FROM AUTGEN").toDouble(), 50.0);
    }

    void volumenConTresTitulos()
    {
        grabarLibro(*m_cat, libro("Suelto"));
        DatosLibro v = libro("Obras completas", {"Borges"});
        v.editorial = "Cátedra";
        v.idioma = "Castellano";
        v.precio = 12.5;
        v.notas = "Tapa dura";
        v.anoEdicion = 1980;
        // Suelto took 1, so the container title returned here is 2. The three contained titles
        // take 3, 4 and 5, and all of them share the container's NUMVOL.
        const int numtit = grabarVolumen(*m_cat, v, {{"Ficciones", "Cuentos"}, {"El aleph", ""}, {"El hacedor", ""}});
        QCOMPARE(numtit, 2);
        QCOMPARE(n("SELECT COUNT(DISTINCT NUMVOL) FROM TITULOS WHERE NUMTIT >= 2"), 1);
        QCOMPARE(q1("SELECT LIST(NUMTIT, ',') FROM (SELECT NUMTIT FROM TITULOS ORDER BY NUMTIT)").toString(), QString("1,2,3,4,5"));
        // The container row has ISCONTE 'Si', NUMSUBTIT 3 and an empty, non-null LEIDOCAS, because
        // in Firebird a null anywhere in a || chain makes the whole result null.
        QCOMPARE(q1("SELECT ISCONTE || NUMSUBTIT || LEIDOCAS FROM TITULOS WHERE NUMTIT = 2").toString(), QString("Si3"));
        // A contained title names its volume in NOMCONTE, is marked ISTITSEC 'Si' and unread, and
        // carries price 0, so the volume's price is not repeated on it.
        QCOMPARE(q1("SELECT NOMCONTE || '|' || ISTITSEC || '|' || LEIDOCAS || '|' || CAST(PRECIO AS INTEGER) FROM TITULOS WHERE NUMTIT = 3").toString(),
                 QString("Obras completas|Si|No|0"));
        QVERIFY(q1("SELECT ANOEDI FROM TITULOS WHERE NUMTIT = 3").toInt() == 0);
        QCOMPARE(q1("SELECT NOMIDIOMAING FROM TITULOS WHERE NUMTIT = 5").toString(), QString("Spanish"));
        QVERIFY(q1("SELECT LASTCONTCAS FROM TITULOS WHERE NUMTIT = 2").toString().endsWith("Contiene 3 títulos."));
        QVERIFY(q1("SELECT LASTCONTING FROM TITULOS WHERE NUMTIT = 4").toString().endsWith("Conteined in the volume: Obras completas"));

        // N_TITULOS counts all five rows. N_TOTTIT and N_LIBROSNOLEIDOS count 4, which is Suelto
        // plus the three contained titles without the container row. There are two volumes.
        QCOMPARE(lib("N_NUMLASTTIT"), 5);
        QCOMPARE(lib("N_VOLUMENES"), 2);
        QCOMPARE(lib("N_TITULOS"), 5);
        QCOMPARE(lib("N_TOTTIT"), 4);
        QCOMPARE(lib("N_CONTENEDOR"), 1);
        QCOMPARE(lib("N_CONTENIDO"), 3);
        QCOMPARE(lib("N_LIBROSNOLEIDOS"), 4);
        QCOMPARE(lib("N_LIBROSWITHNOTAS"), 2); // the volume's notes and one title's
        QCOMPARE(q1("SELECT N_PRECIOTOTAL FROM LIBGEN").toDouble(), 12.5);
        // Borges gets 3, the number of contained titles in the volume.
        QCOMPARE(titulos("Borges"), 3);
        QCOMPARE(q1("SELECT LABELLASTCONTCAS FROM AUTORES WHERE NOMAUTOR = 'Borges'").toString(), QString("Entrada de libro."));
        QCOMPARE(n("SELECT NUMEROTOTTIT FROM EDITORIALES"), 1);
        QCOMPARE(n("SELECT NUMTOTVOL FROM IDIOMAS"), 1);
        // The count is 2 because Suelto and the volume each have one author.
        QCOMPARE(aut("N_TITULOSWITHONEAUT"), 2);
    }

    // Number 1 is freed and listed in ASIGNNUMTITBORRADOS. The volume takes fresh numbers 3, 4 and
    // 5 past the last one and leaves the freed number alone, so its titles stay contiguous. A
    // single book then takes 1 and removes it from the list.
    void volumenNoTomaNumerosLiberados()
    {
        grabarLibro(*m_cat, libro("Uno"));
        grabarLibro(*m_cat, libro("Dos"));
        exec("DELETE FROM TITULOS WHERE NUMTIT = 1");
        exec("INSERT INTO ASIGNNUMTITBORRADOS (NUMTITBORRADO) VALUES (1)");
        grabarVolumen(*m_cat, libro("Tomo"), {{"A", ""}, {"B", ""}});
        QCOMPARE(q1("SELECT LIST(NUMTIT, ',') FROM (SELECT NUMTIT FROM TITULOS ORDER BY NUMTIT)").toString(), QString("2,3,4,5"));
        QCOMPARE(n("SELECT COUNT(*) FROM ASIGNNUMTITBORRADOS"), 1);
        // A single title takes the freed number.
        QCOMPARE(grabarLibro(*m_cat, libro("Cinco")), 1);
        QCOMPARE(n("SELECT COUNT(*) FROM ASIGNNUMTITBORRADOS"), 0);
    }

    // Each row's caso picks one invalid change in the switch of rechazosNoDejanNada.
    void rechazosNoDejanNada_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("author unknown") << 0;
        QTest::newRow("sixteen authors") << 1;
        QTest::newRow("punctuation only") << 2;
        QTest::newRow("date after today") << 3;
        QTest::newRow("editorial unknown") << 4;
        QTest::newRow("contained title equal to the volume") << 5;
        QTest::newRow("one contained title") << 6;
        QTest::newRow("same author twice") << 7;
    }
    void rechazosNoDejanNada()
    {
        QFETCH(int, caso);
        grabarLibro(*m_cat, libro("Antes"));
        // The three counters are captured as one 'titles/last/volumes' string, so a single
        // comparison after the failed save shows none of them moved.
        const QString antes = q1("SELECT N_TITULOS || '/' || N_NUMLASTTIT || '/' || N_VOLUMENES FROM LIBGEN").toString();
        DatosLibro d = libro("Nuevo");
        // These two contained titles are used only by cases 5 and 6.
        QList<TituloContenido> c{{"A", ""}, {"B", ""}};
        switch (caso) {
        case 0: d.autores = {"Nadie"}; break;
        case 1: d.autores = QStringList(16, "Austen"); break;
        case 2: d.titulo = "¿¡...!?"; break;
        case 3: d.fechaAlta = QDate::currentDate().addDays(1); break;
        case 4: d.editorial = "Inexistente"; break;
        case 5: c = {{"Nuevo", ""}, {"B", ""}}; break;
        case 6: c = {{"A", ""}}; break;
        // " Cervantes" with a leading space still counts as the same author as "Cervantes", so the
        // duplicate is caught after spaces are trimmed.
        case 7: d.autores = {"Cervantes", "Austen", " Cervantes"}; break;
        }
        bool rechazado = false;
        try {
            // Only cases 5 and 6 concern contained titles, so only they go through grabarVolumen.
            if (caso == 5 || caso == 6)
                grabarVolumen(*m_cat, d, c);
            else
                grabarLibro(*m_cat, d);
        } catch (const std::invalid_argument &) {
            rechazado = true;
        }
        QVERIFY(rechazado);
        QCOMPARE(q1("SELECT N_TITULOS || '/' || N_NUMLASTTIT || '/' || N_VOLUMENES FROM LIBGEN").toString(), antes);
        QCOMPARE(n("SELECT COUNT(*) FROM TITULOS"), 1);
        QCOMPARE(n("SELECT NUMEROTOTTIT FROM EDITORIALES"), 0);
        // Unchanged author counts show that no partial update was made. Austen appears only in the
        // rejected cases 1 and 7.
        QCOMPARE(titulos("Cervantes"), 1);
        QCOMPARE(titulos("Austen"), 0);
        QCOMPARE(aut("N_TITULOSWITHTREEAUT"), 0);
        // The datasets show the catalogue as it is.
        QCOMPARE(m_cat->DM_TitAnd_PUIP->T_LIBGEN->fieldByName("N_TITULOS").asInteger(), 1);
    }

    // Every column of a new row holds a value, save the previous values (ANT),
    // the dates not given, the last action's texts kept in two languages only,
    // and, in the titles of a volume, the book data the volume holds.
    void filasNuevasSinNulos()
    {
        grabarLibro(*m_cat, libro("Uno"));
        grabarLibro(*m_cat, libro("Dos", {"Austen", "Borges"}));
        grabarVolumen(*m_cat, libro("Tomo", {"Woolf"}), {{"A", ""}, {"B", ""}});
        QSqlQuery q = ejecutarSql(m_db->c(), "SELECT * FROM TITULOS ORDER BY NUMTIT");
        // The columns allowed to be null are anything ending in ANT, the date parts and the
        // last-action texts in CAT, FRA, ALE, ITA and POR. The anchors make the whole column name
        // match.
        const QRegularExpression permitidos("^(.*ANT|F_ALTA|DIA|MES|ANO|F_EMPEZADO|F_TERMINADO|(LABEL)?LASTCONT(CAT|FRA|ALE|ITA|POR))$");
        // A contained title (ISTITSEC 'Si') may also leave these book-data columns null.
        const QRegularExpression delVolumen("^(ISBN|ANOEDI|NUMEDI|NUMPAGINAS)$");
        QStringList nulos;
        int filas = 0;
        while (q.next()) {
            ++filas;
            const QSqlRecord r = q.record();
            const bool contenido = r.value("ISTITSEC").toString() == "Si";
            for (int i = 0; i < r.count(); ++i)
                if (r.isNull(i) && !permitidos.match(r.fieldName(i)).hasMatch() &&
                    !(contenido && delVolumen.match(r.fieldName(i)).hasMatch()))
                    nulos << r.value("NUMTIT").toString() + QLatin1Char(':') + r.fieldName(i);
        }
        QCOMPARE(filas, 5);
        QCOMPARE(nulos.join(QLatin1Char(' ')), QString());
        // A book of one title contains none; nor do the titles of a volume.
        QCOMPARE(q1("SELECT LIST(NUMTIT || '=' || NUMSUBTIT, ',') FROM (SELECT NUMTIT, NUMSUBTIT FROM TITULOS ORDER BY NUMTIT)").toString(),
                 QString("1=0,2=0,3=2,4=0,5=0"));
    }

    // Titles are cut to their columns by whole characters, before the repeated-title
    // look-up as well as before the save.
    void titulosConEmoji()
    {
        // The width of NOMTIT is read from the connection's column data. The tests treat it as a
        // count of characters, not UTF-16 units.
        const int ancho = m_cat->conexion().column("TITULOS", "NOMTIT")->width;
        const QString cara = QString::fromUtf8("\xF0\x9F\x98\x80");
        QString exacto = QStringLiteral("Z");
        // Grows exacto from "Z" until its code-point count equals the width. It adds an emoji
        // while the length is not a multiple of 3 and an 'x' when it is, so lengths 1 and 2 get
        // emojis and 3 gets an 'x'. It fits exactly and is stored unchanged.
        while (exacto.toUcs4().size() < ancho)
            exacto += exacto.toUcs4().size() % 3 ? cara : QStringLiteral("x");
        // Where a cut in UTF-16 units would fall between the two halves of an emoji.
        const QString prefijo = ancho % 2 ? QStringLiteral("zz") : QStringLiteral("z");
        const QString largo = prefijo + cara.repeated(ancho);
        // The expected stored value is the normalized prefix followed by ancho minus prefix-length
        // emojis, which is exactly ancho characters.
        const QString cortado = NormalizarNombre(prefijo) + cara.repeated(ancho - prefijo.size());

        const int uno = grabarLibro(*m_cat, libro(largo));
        // The look-up cuts its argument as the save does, so the uncut long title finds the stored
        // one.
        QCOMPARE(tituloExistente(*m_cat, largo), uno); // the same long title again: the window must ask
        QCOMPARE(q1(QStringLiteral("SELECT NOMTIT FROM TITULOS WHERE NUMTIT = %1").arg(uno)).toString(), cortado);
        const int dos = grabarLibro(*m_cat, libro(exacto));
        QCOMPARE(q1(QStringLiteral("SELECT NOMTIT FROM TITULOS WHERE NUMTIT = %1").arg(dos)).toString(), exacto);
        QCOMPARE(tituloExistente(*m_cat, exacto), dos);

        // A volume: its title in NOMCONTE of its titles, and two titles equal once cut.
        const int vol = grabarVolumen(*m_cat, libro("Tomo " + cara.repeated(ancho)), {{exacto, ""}, {largo, ""}});
        // Cutting "Tomo " plus ancho emojis to ancho characters leaves ancho-5 emojis. Both
        // contained titles carry that cut title in NOMCONTE.
        const QString tomo = "Tomo " + cara.repeated(ancho - 5);
        QCOMPARE(q1(QStringLiteral("SELECT NOMTIT FROM TITULOS WHERE NUMTIT = %1").arg(vol)).toString(), tomo);
        QCOMPARE(q1(QStringLiteral("SELECT LIST(NOMCONTE, '|') FROM TITULOS WHERE NUMTIT > %1").arg(vol)).toString(), tomo + "|" + tomo);
        QCOMPARE(q1(QStringLiteral("SELECT NOMTIT FROM TITULOS WHERE NUMTIT = %1").arg(vol + 1)).toString(), exacto);
        QCOMPARE(q1(QStringLiteral("SELECT NOMTIT FROM TITULOS WHERE NUMTIT = %1").arg(vol + 2)).toString(), cortado);
        // largo and largo+"b" differ only past the width, so once cut they are equal and the
        // volume is rejected.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 grabarVolumen(*m_cat, libro("Otro"), {{largo, ""}, {largo + "b", ""}}));
    }

    void comprobaciones()
    {
        // The current year is passed in explicitly. Years up to it are valid and the next one is
        // future. 50 years back is still valid and 51 is too old. 0 is accepted.
        const int c = 2026;
        QCOMPARE(comprobarAnoEdicion(c, c), ComprobacionAno::Valido);
        QCOMPARE(comprobarAnoEdicion(c + 1, c), ComprobacionAno::Futuro);
        QCOMPARE(comprobarAnoEdicion(c - 50, c), ComprobacionAno::Valido);
        QCOMPARE(comprobarAnoEdicion(c - 51, c), ComprobacionAno::Antiguo);
        QCOMPARE(comprobarAnoEdicion(0, c), ComprobacionAno::Valido);
        // filtrarIsbn raises 'x' to 'X' and keeps only digits, hyphens and X: "97a8 b-X?" loses a,
        // the space, b and ? and becomes "978-X".
        QCOMPARE(filtrarIsbn("978-84-x"), QString("978-84-X"));
        QCOMPARE(filtrarIsbn("97a8 b-X?"), QString("978-X"));
        // Accents are removed when saving, so "Éxodo" is stored as "Exodo". The look-up normalizes
        // lowercase "éxodo" to match it, but "EXODO" keeps its other capitals and finds nothing.
        grabarLibro(*m_cat, libro("Éxodo"));
        QCOMPARE(q1("SELECT NOMTIT FROM TITULOS").toString(), QString("Exodo"));
        QVERIFY(tituloExistente(*m_cat, "éxodo") > 0);
        QCOMPARE(tituloExistente(*m_cat, "EXODO"), 0); // letter case differs: not the same title
    }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(TestAltaTitulo)
#include "tst_altatitulo.moc"
