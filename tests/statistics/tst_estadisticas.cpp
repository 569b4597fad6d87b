/*
 * Checks the statistics recomputations against figures worked out by hand, on small catalogues
 * built row by row in a test database. Each slot gets a fresh CatalogoPrueba from init and loses
 * it in cleanup, and the interface language is set to IdiomaCas both times, so no slot sees
 * another's rows or language. Helpers write rows as SQL text and read single columns back from the
 * summary tables. Each slot seeds rows or stored totals, calls one or more Recalcular functions,
 * then compares the stored columns. The last slots check percentage patterns, locale-dependent
 * text and the ordering of ratings.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "statistics/Estadisticas.h"

#include <QtTest>

using namespace tomeo;

// Recomputations checked against figures worked out by hand on small catalogues.
class TestEstadisticas : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Points into the catalogue owned by m_db, so it is only valid between init and cleanup.
    Catalogue *m_cat = nullptr;

    void exec(const QString &sql) { m_db->exec(sql); }
    // The query has no WHERE clause, so it suits the single-row summary tables such as LIBGEN;
    // reference tables like IDIOMAS are read through m_db->scalar with a WHERE instead.
    QVariant val(const QString &table, const QString &col)
    {
        return m_db->scalar(QStringLiteral("SELECT %1 FROM %2").arg(col, table));
    }
    // A NULL column becomes 0.0 here, as a null QVariant converts to zero.
    double real(const QString &table, const QString &col) { return val(table, col).toDouble(); }
    int ent(const QString &table, const QString &col) { return val(table, col).toInt(); }
    // A NULL column becomes an empty QString, so comparing with QString() accepts both NULL and
    // ''.
    QString txt(const QString &table, const QString &col) { return val(table, col).toString(); }

    // A title row; `extra` overrides columns (SQL literals).
    void titulo(int num, const QString &nombre, const QMap<QString, QString> &extra = {})
    {
        // Every column gets a SQL literal so the INSERT is complete; text values carry their own
        // quotes. NUMVOL equals NUMTIT, so by default a title is its own volume.
        QMap<QString, QString> c = {
            {"NUMVOL", QString::number(num)}, {"NUMTIT", QString::number(num)}, {"NOMTIT", "'" + nombre + "'"},
            {"NOMCONTE", "''"}, {"ISCONTE", "'No'"}, {"ISTITSEC", "'No'"}, {"GRUPO", "''"}, {"TEMA", "''"},
            {"COLECCION", "''"}, {"CLASIFICACION", "''"}, {"HASTEM", "'No'"}, {"HASCOL", "'No'"}, {"HASCLA", "'No'"},
            {"HASGRU", "'No'"}, {"PRECIO", "0"}, {"NUMPARRAFOS", "0"}, {"NOTAS", "''"}, {"NOMCALIFCAS", "''"},
            {"EDITORIAL", "''"}, {"NOMIDIOMACAS", "''"}, {"NOMIDIOMAING", "''"}, {"ANOEDI", "0"},
            {"F_ALTA", "'2020-06-01'"}};
        // The suffix at index i is paired with palabrasNo()[i], giving 21 flag columns such as
        // LEIDOCAS through HASNOTASPOR.
        static const char *const sufijos[7] = {"CAS", "CAT", "ING", "FRA", "ALE", "ITA", "POR"};
        for (const char *f : {"HASPARRAF", "LEIDO", "HASNOTAS"})
            for (int i = 0; i < 7; ++i)
                c.insert(QLatin1String(f) + QLatin1String(sufijos[i]), "'" + palabrasNo()[i] + "'");
        // QMap::insert replaces an existing key, so `extra` both overrides defaults and can add
        // columns.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            c.insert(it.key(), it.value());
        // A QMap's keys() and values() come out in the same key order, so each column lines up
        // with its value.
        exec(QStringLiteral("INSERT INTO TITULOS (%1) VALUES (%2)").arg(c.keys().join(','), c.values().join(',')));
    }
    // Generic row for an element table; `extraCols` and `extraVals` are appended raw and must
    // already be SQL text.
    void elemento(const QString &table, const QString &numCol, const QString &nameCol, int num, const QString &nombre,
                  int titulos, const QString &fecha, const QString &extraCols = {}, const QString &extraVals = {})
    {
        QString cols = QStringLiteral("%1, %2, NUMEROTOTTIT, F_ALTA").arg(numCol, nameCol);
        // An empty `fecha` writes NULL, as for the undated author in autoresYEditoriales.
        QString vals = QStringLiteral("%1, '%2', %3, %4").arg(num).arg(nombre).arg(titulos).arg(fecha.isEmpty() ? "NULL" : "'" + fecha + "'");
        // AUTORES rows also need NUMEROTOTBIO, set to 0.
        if (table == QLatin1String("AUTORES")) {
            cols += QStringLiteral(", NUMEROTOTBIO");
            vals += QStringLiteral(", 0");
        }
        if (!extraCols.isEmpty()) {
            cols += ", " + extraCols;
            vals += ", " + extraVals;
        }
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols, vals));
    }
    // Reference rows with the same name in the five other languages.
    void idioma(const QString &cas, const QString &ing, int n)
    {
        // N_PORCTOTVOL starts at 0, so any percentage read later was written by the recomputation.
        exec(QStringLiteral("INSERT INTO IDIOMAS (NOMIDIOMACAS, NOMIDIOMACAT, NOMIDIOMAING, NOMIDIOMAFRA, NOMIDIOMAALE, "
                            "NOMIDIOMAITA, NOMIDIOMAPOR, NUMTOTVOL, N_PORCTOTVOL) VALUES ('%1', '%1', '%2', '%1', '%1', '%1', '%1', %3, 0)")
                 .arg(cas, ing).arg(n));
    }
    // `a` is the author count and `e` the publisher count; both percentages start at 0.
    void pais(const QString &cas, const QString &ing, int a, int e)
    {
        exec(QStringLiteral("INSERT INTO PAISES (NOMPAISCAS, NOMPAISCAT, NOMPAISING, NOMPAISFRA, NOMPAISALE, NOMPAISITA, "
                            "NOMPAISPOR, NUMTOTAUT, N_PORCTOTAUT, NUMTOTEDI, N_PORCTOTEDI) VALUES ('%1', '%1', '%2', '%1', '%1', '%1', '%1', %3, 0, %4, 0)")
                 .arg(cas, ing).arg(a).arg(e));
    }
    // V volumes and T titles are the two bases the percentages are taken against.
    void libgen(int V, int T) { exec(QStringLiteral("UPDATE LIBGEN SET N_VOLUMENES = %1, N_TOTTIT = %2").arg(V).arg(T)); }

    // The small library of the titles tests: four volumes (one a container holding
    // two titles), five titles.
    void bibliotecaPequena()
    {
        // Alfa is the only volume with paragraphs, a Spanish language name, an editorial and both
        // a rating and LEIDOCAS set.
        titulo(1, "Alfa", {{"PRECIO", "10"}, {"F_ALTA", "'2020-01-05'"}, {"ANOEDI", "1990"}, {"NOTAS", "'x'"},
                           {"NOMCALIFCAS", "'Bueno'"}, {"LEIDOCAS", "'Si'"}, {"NOMIDIOMACAS", "'Español'"},
                           {"EDITORIAL", "'Ed1'"}, {"NUMPARRAFOS", "2"}});
        titulo(2, "Beta", {{"PRECIO", "10"}, {"F_ALTA", "'2020-01-05'"}, {"ANOEDI", "1990"}, {"NOMIDIOMAING", "'English'"}});
        titulo(3, "Gamma", {{"PRECIO", "30"}, {"F_ALTA", "'2021-03-01'"}, {"ANOEDI", "2005"}, {"NOMIDIOMAING", "'English'"}});
        // The container is unpriced and carries the 1901-01-01 date; with its notes and paragraphs
        // it shows which statistics include a container.
        titulo(4, "Antología", {{"ISCONTE", "'Si'"}, {"F_ALTA", "'1901-01-01'"}, {"NOTAS", "'y'"}, {"NUMPARRAFOS", "3"},
                                {"LEIDOCAS", "'Si'"}});
        // Contained titles point at volume 4 through NUMVOL; numbers 5 and 7 leave a gap, so the
        // last number found is 7 while there are 6 rows.
        titulo(5, "Dentro uno", {{"ISTITSEC", "'Si'"}, {"NUMVOL", "4"}, {"NOMCONTE", "'Antología'"}, {"ANOEDI", "1985"},
                                 {"NOMCALIFCAS", "'Malo'"}, {"F_ALTA", "'2019-01-01'"}});
        titulo(7, "Dentro dos", {{"ISTITSEC", "'Si'"}, {"NUMVOL", "4"}, {"NOMCONTE", "'Antología'"}, {"ANOEDI", "2005"}});
        // Volumes are 1 to 4; titles are Alfa, Beta, Gamma and the two contained ones, 5 in all.
        libgen(4, 5);
    }

private slots:
    void init()
    {
        // The language is set before the catalogue is built so it starts from IdiomaCas.
        setIdiomaActual(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        // On a failed setup the slot stops here with the database's error text.
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
    }
    void cleanup()
    {
        m_db.reset();
        setIdiomaActual(IdiomaCas);
    }

    void titulos()
    {
        bibliotecaPequena();
        // Stored before the pass: 3 priced volumes worth 30, so the provisional mean
        // is 10 and the two volumes priced 10 are neither above nor below it.
        exec("UPDATE LIBGEN SET N_VOLCONPRECIOASIGNADO = 3, N_PRECIOTOTAL = 30");
        int filas = 0;
        {
            // The callback adds each progress step; the braces limit the AvanceScope to the
            // recomputation, so filas ends at 6, one per TITULOS row.
            AvanceScope av([&filas](int n) { filas += n; });
            RecalcularDatosTitulos(*m_cat);
        }
        QCOMPARE(filas, 6);
        QCOMPARE(ultimoNumeroEncontrado(), 7);

        const QString L = "LIBGEN";
        // Prices 10 + 10 + 30 = 50 over 3 priced volumes of 4, so 75% priced and the unpriced
        // container makes 25%.
        QCOMPARE(real(L, "N_PRECIOTOTAL"), 50.0);
        QCOMPARE(ent(L, "N_VOLCONPRECIOASIGNADO"), 3);
        QCOMPARE(real(L, "N_PORCCONPRECIOASIGNADO"), 75.0);
        QCOMPARE(ent(L, "N_VOLSINPRECIOASIGNADO"), 1); // the container; contained titles are not volumes
        QCOMPARE(real(L, "N_PORCSINPRECIOASIGNADO"), 25.0);
        // Of equal prices the first row met wins.
        QCOMPARE(txt(L, "C_VOLMASBARATO"), QString("Alfa"));
        QCOMPARE(ent(L, "N_NUMTITVOLUMENMASBARATO"), 1);
        // Cheapest is 10 of the 50 total, 20%; dearest is 30 of 50, 60%.
        QCOMPARE(real(L, "N_PORCPRECIOVOLMASBARATO"), 20.0);
        QCOMPARE(txt(L, "C_VOLMASCARO"), QString("Gamma"));
        QCOMPARE(real(L, "N_PRECIOVOLMASCARO"), 30.0);
        QCOMPARE(real(L, "N_PORCPRECIOVOLMASCARO"), 60.0);
        // The stored mean uses the new totals, 50 / 3, while the above and below counts used the
        // provisional 30 / 3 = 10: only Gamma's 30 is above, and 1 of 3 priced volumes is 33.3%.
        QCOMPARE(real(L, "N_VALORMEDPORVOL"), 50.0 / 3);
        QCOMPARE(ent(L, "N_VOLCONPRECIOSUPMED"), 1);
        QCOMPARE(real(L, "N_PORCCONPRECIOSUPMED"), 100.0 / 3);
        QCOMPARE(ent(L, "N_VOLCONPRECIOINFMED"), 0);
        QCOMPARE(real(L, "N_PORCCONPRECIOINFMED"), 0.0);
        // Paragraphs, ratings and reading exclude the container; notes include it.
        QCOMPARE(ent(L, "N_TITULOSWITHPAR"), 1);
        QCOMPARE(real(L, "N_PORCWITHPAR"), 20.0);
        QCOMPARE(ent(L, "N_LIBROSWITHNOTAS"), 2);
        QCOMPARE(ent(L, "N_LIBROSWITHCALIF"), 2);
        // LEIDOCAS is 'Si' on Alfa and the container, but only Alfa counts, leaving 4 of 5 unread,
        // 80%.
        QCOMPARE(ent(L, "N_LIBROSLEIDOS"), 1);
        QCOMPARE(ent(L, "N_LIBROSNOLEIDOS"), 4);
        QCOMPARE(real(L, "N_PORCLIBROSNOLEIDOS"), 80.0);
        // Dates: the container's empty date and the contained title's date do not count.
        QCOMPARE(txt(L, "C_TITMASANTIGUO"), QString("Alfa"));
        QCOMPARE(val(L, "F_ALTATITMASANTIGUO").toDate(), QDate(2020, 1, 5));
        QCOMPARE(txt(L, "C_TITMASRECIENTE"), QString("Gamma"));
        // Edition years count contained titles, their share is taken on volumes.
        QCOMPARE(ent(L, "N_YEAREDICMASANTIGUA"), 1985);
        QCOMPARE(ent(L, "N_VOLEDICMASANTIGUA"), 1);
        QCOMPARE(real(L, "N_PORCVOLEDICMASANTIGUA"), 25.0);
        QCOMPARE(ent(L, "N_YEAREDICMASRECIENTE"), 2005);
        QCOMPARE(ent(L, "N_VOLEDICMASRECIENTE"), 2);
        QCOMPARE(real(L, "N_PORCVOLEDICMASRECIENTE"), 50.0);
        // Language and editorial assignment: volumes only, language by the interface column.
        QCOMPARE(ent("IDIGEN", "N_TITWITHASSIGNEDLAN"), 1);
        QCOMPARE(ent("IDIGEN", "N_TITWITHOUTASSIGNEDLAN"), 3);
        QCOMPARE(real("IDIGEN", "N_PORCTITWITHOUTASSIGNEDLAN"), 75.0);
        QCOMPARE(ent("EDIGEN", "N_TITULOSCONEDIASIGNADA"), 1);
        QCOMPARE(ent("EDIGEN", "N_TITULOSSINEDIASIGNADA"), 3);

        // In English the English column decides: Beta and Gamma have one.
        setIdiomaActual(IdiomaIng);
        // Rerun after switching language, so the language count is rebuilt from NOMIDIOMAING.
        RecalcularDatosTitulos(*m_cat);
        QCOMPARE(ent("IDIGEN", "N_TITWITHASSIGNEDLAN"), 2);

        // The last priced volume loses its price: totals fall to 0, and no
        // volume is named the cheapest or dearest any more.
        exec("UPDATE TITULOS SET PRECIO = 0");
        RecalcularDatosTitulos(*m_cat);
        QCOMPARE(real(L, "N_PRECIOTOTAL"), 0.0);
        QCOMPARE(ent(L, "N_VOLCONPRECIOASIGNADO"), 0);
        QCOMPARE(ent(L, "N_VOLSINPRECIOASIGNADO"), 4);
        for (const char *c : {"C_VOLMASBARATO", "C_VOLMASCARO"})
            QCOMPARE(txt(L, c), QString());
        for (const char *c : {"N_NUMTITVOLUMENMASBARATO", "N_NUMTITVOLUMENMASCARO"})
            QCOMPARE(ent(L, c), 0);
        for (const char *c : {"N_PRECIOVOLMASBARATO", "N_PRECIOVOLMASCARO", "N_PORCPRECIOVOLMASCARO"})
            QCOMPARE(real(L, c), 0.0);
        // The mean stays the provisional one of the stored figures.
        QCOMPARE(real(L, "N_VALORMEDPORVOL"), 50.0 / 3);
    }

    void catalogoVacio()
    {
        // Stale values are seeded so the checks show each recomputation overwrites them with zero,
        // empty text or NULL on an empty catalogue.
        exec("UPDATE LIBGEN SET N_PORCCONTENEDOR = 12, N_PORCOBRAMAESTRA = 3, C_VOLMASBARATO = 'x', "
             "N_PRECIOVOLMASBARATO = 4, C_TITMASANTIGUO = 'y', F_ALTATITMASANTIGUO = '2020-01-01', "
             "N_YEAREDICMASANTIGUA = 1990, N_VOLEDICMASANTIGUA = 2");
        exec("UPDATE TEMGEN SET N_TEMASWITHMORETIT = 3, C_TEMASWITHMORETIT = 'z', C_TEMAMASANTIGUO = 'w'");
        RecalcularDatosTitulos(*m_cat);
        // All four element kinds are recomputed, not only the themes checked below.
        for (TipoElemento k : {TipoElemento::Temas, TipoElemento::Colecciones, TipoElemento::Clasificaciones, TipoElemento::Grupos})
            RecalcularDatosElementos(*m_cat, k);
        RecalcularDatosAutores(*m_cat);
        RecalcularDatosEditoriales(*m_cat);
        RecalcularPorcentajesLibreria(*m_cat);
        const QString L = "LIBGEN";
        QCOMPARE(real(L, "N_PORCCONTENEDOR"), 0.0);
        QCOMPARE(real(L, "N_PORCOBRAMAESTRA"), 0.0);
        QCOMPARE(txt(L, "C_VOLMASBARATO"), QString());
        QCOMPARE(real(L, "N_PRECIOVOLMASBARATO"), 0.0);
        QCOMPARE(txt(L, "C_TITMASANTIGUO"), QString());
        QVERIFY(val(L, "F_ALTATITMASANTIGUO").isNull());
        QCOMPARE(ent(L, "N_YEAREDICMASANTIGUA"), 0);
        QCOMPARE(ent(L, "N_VOLEDICMASANTIGUA"), 0);
        QCOMPARE(ent("TEMGEN", "N_TEMAS"), 0);
        QCOMPARE(ent("TEMGEN", "N_TEMASWITHMORETIT"), 0);
        QCOMPARE(txt("TEMGEN", "C_TEMASWITHMORETIT"), QString());
        QCOMPARE(txt("TEMGEN", "C_TEMAMASANTIGUO"), QString());
        QCOMPARE(ent("AUTGEN", "N_AUTORES"), 0);
    }

    void elementos()
    {
        // T = 5 is the base for theme percentages.
        libgen(4, 5);
        const QString t = "TEMAS";
        elemento(t, "NUMTEMA", "NOMTEMA", 1, "Historia", 3, "2020-01-01");
        elemento(t, "NUMTEMA", "NOMTEMA", 2, "Arte", 0, "2019-01-01");
        elemento(t, "NUMTEMA", "NOMTEMA", 6, "Ciencia", 1, "2022-01-01");
        // Poesía is numbered below Ciencia but inserted after it.
        elemento(t, "NUMTEMA", "NOMTEMA", 4, "Poesía", 1, "2022-01-01");
        elemento(t, "NUMTEMA", "NOMTEMA", 5, "Sin fecha", 2, "1901-01-01");
        RecalcularDatosElementos(*m_cat, TipoElemento::Temas);
        // The highest NUMTEMA is 6, though that row was inserted third.
        QCOMPARE(ultimoNumeroEncontrado(), 6);
        const QString g = "TEMGEN";
        QCOMPARE(ent(g, "N_TEMAS"), 5);
        QCOMPARE(ent(g, "N_TEMASWITHTIT"), 4);
        // 4 of 5 themes have titles, 80%; Historia's 3 of T = 5 gives 60%.
        QCOMPARE(real(g, "N_PORCTEMASWITHTIT"), 80.0);
        QCOMPARE(ent(g, "N_TEMASWITHOUTTIT"), 1);
        QCOMPARE(txt(g, "C_TEMASWITHMORETIT"), QString("Historia"));
        QCOMPARE(real(g, "N_PORCTEMASWITHMORETIT"), 60.0); // against T
        // An element with no titles is never the one with fewest; ties keep the first met.
        QCOMPARE(txt(g, "C_TEMASWITHLESSTIT"), QString("Ciencia"));
        QCOMPARE(ent(g, "N_TEMASWITHLESSTIT"), 1);
        // The oldest may have no titles: its share is then its count itself.
        QCOMPARE(txt(g, "C_TEMAMASANTIGUO"), QString("Arte"));
        QCOMPARE(ent(g, "N_TITULOSTEMAMASANTIGUO"), 0);
        QCOMPARE(real(g, "N_PORCTITTEMAMASANTIGUO"), 0.0);
        QCOMPARE(txt(g, "C_TEMAMASRECIENTE"), QString("Ciencia"));
        QCOMPARE(val(g, "F_ALTATEMAMASRECIENTE").toDate(), QDate(2022, 1, 1));
        // Ciencia and Poesía share 2022-01-01 and Ciencia is met first; its 1 title of 5 is 20%.
        QCOMPARE(real(g, "N_PORCTITTEMAMASRECIENTE"), 20.0);

        // No element with titles: most and fewest empty, all without titles.
        exec("UPDATE TEMAS SET NUMEROTOTTIT = 0");
        RecalcularDatosElementos(*m_cat, TipoElemento::Temas);
        QCOMPARE(txt(g, "C_TEMASWITHMORETIT"), QString());
        QCOMPARE(txt(g, "C_TEMASWITHLESSTIT"), QString());
        QCOMPARE(ent(g, "N_TEMASWITHTIT"), 0);
        QCOMPARE(real(g, "N_PORCTEMASWITHOUTTIT"), 100.0);

        // The other kinds write their own columns; collections take volumes as base.
        elemento("COLECCIONES", "NUMCOL", "NOMCOL", 3, "Austral", 2, "2020-01-01");
        elemento("CLASIFICACIONES", "NUMCLA", "NOMCLA", 3, "Novela", 2, "2020-01-01");
        elemento("GRU", "NUMGRU", "NOMGRU", 3, "Salón", 2, "2020-01-01");
        RecalcularDatosElementos(*m_cat, TipoElemento::Colecciones);
        RecalcularDatosElementos(*m_cat, TipoElemento::Clasificaciones);
        RecalcularDatosElementos(*m_cat, TipoElemento::Grupos);
        QCOMPARE(txt("COLGEN", "C_COLWITHMORETIT"), QString("Austral"));
        QCOMPARE(real("COLGEN", "N_PORCCOLWITHMORETIT"), 50.0);
        QCOMPARE(txt("CLAGEN", "C_CLAMASRECIENTE"), QString("Novela"));
        QCOMPARE(real("CLAGEN", "N_PORCCLAWITHMORETIT"), 40.0);
        QCOMPARE(ent("GRUGEN", "N_GRU"), 1);
        QCOMPARE(txt("GRUGEN", "C_GRUMASANTIGUO"), QString("Salón"));
    }

    void autoresYEditoriales()
    {
        libgen(4, 5);
        // Seeded counts give 3 / V = 75% and 1 / V = 25%.
        exec("UPDATE AUTGEN SET N_TITULOSWITHONEAUT = 3, N_TITULOSWITHTWOAUT = 1");
        elemento("AUTORES", "NUMAUTOR", "NOMAUTOR", 1, "Cervantes", 2, "2020-01-01", "PAISCAS, PAISING", "'España', ''");
        elemento("AUTORES", "NUMAUTOR", "NOMAUTOR", 2, "Austen", 1, "2021-01-01", "PAISCAS, PAISING", "'', 'England'");
        // Anónimo has no date and 0 titles, so it is never oldest, newest or fewest; Austen with 1
        // title is fewest.
        elemento("AUTORES", "NUMAUTOR", "NOMAUTOR", 9, "Anónimo", 0, "", "PAISCAS, PAISING", "'', 'Greece'");
        elemento("EDITORIALES", "NUMEDITOR", "NOMEDITOR", 1, "Cátedra", 3, "2020-01-01", "PAISCAS", "'España'");
        RecalcularDatosAutores(*m_cat);
        QCOMPARE(ultimoNumeroEncontrado(), 9);
        QCOMPARE(ent("AUTGEN", "N_AUTORES"), 3);
        QCOMPARE(txt("AUTGEN", "C_AUTORWITHMORETIT"), QString("Cervantes"));
        // Cervantes's 2 titles of T = 5 is 40%.
        QCOMPARE(real("AUTGEN", "N_PORCAUTWITHMORETIT"), 40.0); // against T
        QCOMPARE(txt("AUTGEN", "C_AUTORWITHLESSTIT"), QString("Austen"));
        QCOMPARE(txt("AUTGEN", "C_AUTORMASANTIGUO"), QString("Cervantes"));
        QCOMPARE(txt("AUTGEN", "C_AUTORMASRECIENTE"), QString("Austen"));
        QCOMPARE(real("AUTGEN", "N_PORCTITWITHONEAUT"), 75.0); // against V
        QCOMPARE(real("AUTGEN", "N_PORCTITWITHTWOAUT"), 25.0);
        // Under IdiomaCas only Cervantes fills PAISCAS, so 2 of 3 authors lack a country, 66.7%.
        QCOMPARE(ent("PAISGEN", "N_AUTWITHASSIGNEDPAI"), 1);
        QCOMPARE(ent("PAISGEN", "N_AUTWITHOUTASSIGNEDPAI"), 2);
        QCOMPARE(real("PAISGEN", "N_PORCAUTWITHOUTASSIGNEDPAI"), 200.0 / 3);
        // A country written only in English counts while the interface is English.
        setIdiomaActual(IdiomaIng);
        RecalcularDatosAutores(*m_cat);
        // Austen and Anónimo fill PAISING.
        QCOMPARE(ent("PAISGEN", "N_AUTWITHASSIGNEDPAI"), 2);
        setIdiomaActual(IdiomaCas);

        RecalcularDatosEditoriales(*m_cat);
        QCOMPARE(ent("EDIGEN", "N_EDITORIALES"), 1);
        QCOMPARE(txt("EDIGEN", "C_EDITORWITHMORETIT"), QString("Cátedra"));
        // Cátedra's 3 titles of V = 4 is 75%; it is the one editorial, with a country, so 100% are
        // assigned.
        QCOMPARE(real("EDIGEN", "N_PORCEDIWITHMORETIT"), 75.0); // against V
        QCOMPARE(ent("PAISGEN", "N_EDIWITHASSIGNEDPAI"), 1);
        QCOMPARE(real("PAISGEN", "N_PORCEDIWITHASSIGNEDPAI"), 100.0);
    }

    void listasDeReferencia()
    {
        libgen(4, 5);
        idioma("Español", "Spanish", 3);
        idioma("Inglés", "English", 0);
        idioma("Francés", "French", 1);
        // The stored total of 3 languages is the base: 2 with books is 66.7%.
        exec("UPDATE IDIGEN SET N_TOTIDI = 3");
        RecalcularDatosIdiomas(*m_cat);
        // Each language's share is taken on V = 4: 3 gives 75% and 1 gives 25%.
        QCOMPARE(m_db->scalar("SELECT N_PORCTOTVOL FROM IDIOMAS WHERE NOMIDIOMACAS = 'Español'").toDouble(), 75.0);
        QCOMPARE(m_db->scalar("SELECT N_PORCTOTVOL FROM IDIOMAS WHERE NOMIDIOMACAS = 'Francés'").toDouble(), 25.0);
        QCOMPARE(ent("IDIGEN", "N_TOTIDIWITHBOOKS"), 2);
        QCOMPARE(real("IDIGEN", "N_PORCWITHBOOKS"), 200.0 / 3);
        QCOMPARE(txt("IDIGEN", "C_IDIWITHMOREBOOKSING"), QString("Spanish"));
        // Inglés has 0 volumes and is skipped, so Francés with 1 is fewest.
        QCOMPARE(txt("IDIGEN", "C_IDIWITHLESSBOOKSCAS"), QString("Francés"));
        QCOMPARE(real("IDIGEN", "N_PORCWITHLESSBOOKS"), 25.0);

        // Stored bases for the country pass: 4 authors, 2 editorials, 2 countries.
        exec("UPDATE AUTGEN SET N_AUTORES = 4");
        exec("UPDATE EDIGEN SET N_EDITORIALES = 2");
        exec("UPDATE PAISGEN SET N_TOTPAISES = 2");
        pais("España", "Spain", 3, 0);
        pais("Francia", "France", 1, 2);
        RecalcularDatosPaises(*m_cat);
        // España's 3 authors of 4 is 75%; Francia's 2 editorials of 2 is 100%.
        QCOMPARE(m_db->scalar("SELECT N_PORCTOTAUT FROM PAISES WHERE NOMPAISCAS = 'España'").toDouble(), 75.0);
        QCOMPARE(m_db->scalar("SELECT N_PORCTOTEDI FROM PAISES WHERE NOMPAISCAS = 'Francia'").toDouble(), 100.0);
        QCOMPARE(txt("PAISGEN", "C_PAIWITHMOREAUTCAS"), QString("España"));
        QCOMPARE(txt("PAISGEN", "C_PAIWITHLESSAUTING"), QString("France"));
        // España has no editorial, 1 of 2 countries is 50%; fewest editorials then skips it and
        // names Francia.
        QCOMPARE(ent("PAISGEN", "N_TOTPAIWITHOUTEDI"), 1);
        QCOMPARE(real("PAISGEN", "N_PORCPAIWITHOUTEDI"), 50.0);
        QCOMPARE(txt("PAISGEN", "C_PAIWITHLESSEDICAS"), QString("Francia"));

        exec("INSERT INTO PROCEDLIB (PROCEDENCIA, NUMLIBROS, N_PORCNUMLIBROS) VALUES ('Regalo', 1, 0)");
        exec("INSERT INTO PROCEDLIB (PROCEDENCIA, NUMLIBROS, N_PORCNUMLIBROS) VALUES ('Compra', 3, 0)");
        // The return value is the number of origin rows; Compra's 3 books of V = 4 is 75%.
        QCOMPARE(RecalcularProcedencias(*m_cat), 2);
        QCOMPARE(ent("LIBGEN", "N_PROCEDENCIAS"), 2);
        QCOMPARE(m_db->scalar("SELECT N_PORCNUMLIBROS FROM PROCEDLIB WHERE PROCEDENCIA = 'Compra'").toDouble(), 75.0);
        // The main window's list shows the new rows, from the first.
        QCOMPARE(m_cat->DM_TitAnd_PUIP->Q_PROCEDENCIA->recordCount(), 2);
        QCOMPARE(m_cat->DM_TitAnd_PUIP->Q_PROCEDENCIA->recNo(), 0);
        // With no location rows the count and the stored figure are 0.
        QCOMPARE(RecalcularUbicaciones(*m_cat), 0);
        QCOMPARE(ent("LIBGEN", "N_UBICACIONES"), 0);
    }

    void porcentajesLibreria()
    {
        exec("UPDATE LIBGEN SET N_VOLUMENES = 4, N_TOTTIT = 5, N_CONTENEDOR = 1, N_CONTENIDO = 2, "
             "N_TITULOSWITHTEM = 2, N_TITULOSWITHCOL = 2, N_TITULOSWITHGRU = 1, N_BUENO = 1, N_LIBROSLEIDOS = 5");
        RecalcularPorcentajesLibreria(*m_cat);
        QCOMPARE(real("LIBGEN", "N_PORCCONTENEDOR"), 25.0); // volumes
        QCOMPARE(real("LIBGEN", "N_PORCCONTENIDO"), 40.0);  // titles
        QCOMPARE(real("LIBGEN", "N_PORCWITHTEM"), 40.0);
        QCOMPARE(real("LIBGEN", "N_PORCWITHCOL"), 50.0);
        QCOMPARE(real("LIBGEN", "N_PORCWITHGRU"), 25.0);
        QCOMPARE(real("LIBGEN", "N_PORCBUENO"), 20.0);
        QCOMPARE(real("LIBGEN", "N_PORCLIBROSLEIDOS"), 100.0);
    }

    void generalUpdateIsOneOperationAndMovesTheBar()
    {
        bibliotecaPequena();
        elemento("AUTORES", "NUMAUTOR", "NOMAUTOR", 1, "Cervantes", 2, "2020-01-01");
        exec("UPDATE AUTGEN SET N_AUTORES = 1");
        // The planned figure covers the 6 title rows, while progress below also moves once for the
        // author.
        QCOMPARE(filasActualizacionGeneral(*m_cat), 6);
        int filas = 0;
        {
            AvanceScope av([&filas](int n) { filas += n; });
            ActualizacionGeneral(*m_cat);
        }
        QCOMPARE(filas, 6 + 1); // every title row and every author
        QCOMPARE(real("LIBGEN", "N_PRECIOTOTAL"), 50.0);
        QCOMPARE(txt("AUTGEN", "C_AUTORWITHMORETIT"), QString("Cervantes"));
        // 1 read title of 5 is 20%, so the percentages use the counts left by the title pass.
        QCOMPARE(real("LIBGEN", "N_PORCLIBROSLEIDOS"), 20.0);
    }

    void patrones_data()
    {
        // Columns are the value, the pattern FormatoPorcentaje chooses, and the expected text in
        // the C and Spanish locales.
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("patron");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("es");
        // Smaller values get more decimals: 0.004 takes three, 0.0004 four, and 12.3456 two,
        // rounding to 12.35.
        QTest::newRow("0.004") << 0.004 << "##0.###" << "0.004" << "0,004";
        QTest::newRow("0.0004") << 0.0004 << "##0.####" << "0.0004" << "0,0004";
        QTest::newRow("12.3456") << 12.3456 << "##0.##" << "12.35" << "12,35";
        QTest::newRow("100") << 100.0 << "##0" << "100" << "100";
        QTest::newRow("0") << 0.0 << "##0" << "0" << "0";
        QTest::newRow("0.000005") << 0.000005 << "##0.######" << "0.000005" << "0,000005";
        // Above 100 the pattern is empty, yet the value still formats as 150.
        QTest::newRow("above 100") << 150.0 << "" << "150" << "150";
    }
    void patrones()
    {
        QFETCH(double, valor);
        QFETCH(QString, patron);
        QFETCH(QString, c);
        QFETCH(QString, es);
        QCOMPARE(FormatoPorcentaje(valor), patron);
        QCOMPARE(formatearPatron(valor, patron, QLocale::c()), c);
        QCOMPARE(formatearPatron(valor, patron, QLocale(QLocale::Spanish, QLocale::Spain)), es);
    }

    void patronesFijos()
    {
        const QLocale es(QLocale::Spanish, QLocale::Spain);
        // Spain's locale groups with '.' and uses ',' for decimals; table and column names match
        // regardless of case.
        QCOMPARE(formatearPatron(1234567.5, patronEstadistica("LIBGEN", "N_PRECIOTOTAL"), es), QString("1.234.567,5"));
        QCOMPARE(formatearPatron(1234.0, patronEstadistica("libgen", "n_volumenes"), QLocale::c()), QString("1,234"));
        // Year columns take no grouping, so 1985 stays as written.
        QCOMPARE(formatearPatron(1985, patronEstadistica("AUTORES", "ANONAC"), QLocale::c()), QString("1985"));
        // Years never take a thousands separator, in the summary rows either.
        for (const auto &[t, c] : {std::pair{"LIBGEN", "N_YEAREDICMASANTIGUA"}, std::pair{"LIBGEN", "N_YEAREDICMASRECIENTE"},
                                   std::pair{"TITULOS", "ANOEDI"}, std::pair{"AUTORES", "ANOFAL"}})
            QCOMPARE(formatearPatron(1967, patronEstadistica(t, c), es), QString("1967"));
        QCOMPARE(patronEstadistica("PAISGEN", "N_TOTPAISES"), QString("##0"));
        QCOMPARE(patronEstadistica("PAISGEN", "N_AUTWITHASSIGNEDPAI"), QString("##,##0"));
        QCOMPARE(patronEstadistica("IDIGEN", "N_TITWITHASSIGNEDLAN"), QString("###,##0"));
        QCOMPARE(patronEstadistica("IDIGEN", "N_TOTIDIWITHBOOKS"), QString("##,##0"));

        // A percentage's pattern is fixed when the formats are applied, from the value then.
        exec("UPDATE LIBGEN SET N_PORCBUENO = 0.004");
        m_cat->DM_TitAnd_PUIP->T_LIBGEN->refresh();
        AplicarFormatosEstadisticas(*m_cat);
        QCOMPARE(textoEstadistica(*m_cat, "LIBGEN", "N_PORCBUENO", QLocale::c()), QString("0.004"));
        exec("UPDATE LIBGEN SET N_PORCBUENO = 12.3456");
        m_cat->DM_TitAnd_PUIP->T_LIBGEN->refresh();
        // After the value becomes 12.3456 and the table is refreshed, the three-decimal pattern
        // still applies, so 12.346 shows until the formats are applied again and choose two
        // decimals.
        QCOMPARE(textoEstadistica(*m_cat, "LIBGEN", "N_PORCBUENO", QLocale::c()), QString("12.346"));
        AplicarFormatosEstadisticas(*m_cat);
        QCOMPARE(textoEstadistica(*m_cat, "LIBGEN", "N_PORCBUENO", QLocale::c()), QString("12.35"));
    }

    void ordenCalificaciones()
    {
        // Obra maestra 5, Excelente 0, Bueno 5, Interesante 2, the rest 0.
        const std::array<int, 8> orden = OrdenarCalificaciones({5, 0, 5, 2, 0, 0, 0, 0});
        QCOMPARE(orden, (std::array<int, 8>{0, 2, 3, 1, 4, 5, 6, 7}));
        // Index 7's 9 moves to the front and the rest keep their order.
        QCOMPARE(OrdenarCalificaciones({0, 0, 0, 0, 0, 0, 0, 9}), (std::array<int, 8>{7, 0, 1, 2, 3, 4, 5, 6}));
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestEstadisticas)
#include "tst_estadisticas.moc"
