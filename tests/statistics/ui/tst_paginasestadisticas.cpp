/*
 * Tests the statistics panels (economy, languages, countries and the pages of the global data
 * panel) against one shared catalogue. initTestCase inserts three titles and writes known figures
 * straight into the summary tables, then refreshes the datasets and applies the display formats
 * once, so every case reads fixed values. init builds fresh panels for each case, and cleanup
 * destroys them and puts the Spanish texts back, so a case that switches to English does not carry
 * it into the next. Cases reach a panel by an integer id through panel(): 0 to 2 for the
 * stand-alone panels, Global plus an index for a global page, and data rows carry that id.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "languages/Idioma.h"
#include "statistics/Estadisticas.h"
#include "statistics/ui/PanelesEstadisticas.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using namespace tomeo;

namespace {

// Builds an INSERT for one TITULOS row: num fills both NUMVOL and NUMTIT, the name is wrapped in
// single quotes, and every other column gets an empty string, 'No', 0 or a fixed date.
QString sqlTitulo(int num, const QString &nombre, double precio)
{
    // cols and vals are kept in step, so the value at each position belongs to the column at the
    // same position.
    QStringList cols{"NUMVOL", "NUMTIT", "NOMTIT", "NOMCONTE", "ISCONTE", "ISTITSEC", "GRUPO", "TEMA", "COLECCION",
                     "CLASIFICACION", "HASTEM", "HASCOL", "HASCLA", "HASGRU", "NUMAUTORES", "NUMSUBTIT", "EDITORIAL",
                     "F_ALTA", "PRECIO"};
    QStringList vals{QString::number(num), QString::number(num), QStringLiteral("'%1'").arg(nombre), "''", "'No'", "'No'",
                     "''", "''", "''", "''", "'No'", "'No'", "'No'", "'No'", "0", "0", "''", "'2020-01-01'",
                     QString::number(precio)};
    // Each suffix adds three flag columns (paragraphs, read, notes) and three matching 'No'
    // values, keeping both lists the same length.
    for (const char *s : kSufijos) {
        cols << QStringLiteral("HASPARRAF%1").arg(s) << QStringLiteral("LEIDO%1").arg(s) << QStringLiteral("HASNOTAS%1").arg(s);
        vals << "'No'" << "'No'" << "'No'";
    }
    // For example, num 2 gives values beginning "2, 2, 'El Quijote', ''" in the order of the
    // column list.
    return QStringLiteral("INSERT INTO TITULOS (%1) VALUES (%2)").arg(cols.join(", "), vals.join(", "));
}

// Which panel a data row speaks of: the three stand-alone pages, or a page of
// the global data (10 + its index).
enum { Economia = 0, Idiomas = 1, Paises = 2 };
// Ids 10 and up select page id - 10 of the global panel, so Global + 0 is page 0.
constexpr int Global = 10;

} // namespace

class TestPaginasEstadisticas : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Each panel is rebuilt in init and released in cleanup, so no case sees another's page or
    // language state.
    std::unique_ptr<PanelEconomia> m_eco;
    std::unique_ptr<PanelIdiomas> m_idi;
    std::unique_ptr<PanelPaises> m_pai;
    std::unique_ptr<PanelDatosGlobales> m_glob;

    // The catalogue outlives every panel, because it is released only in cleanupTestCase.
    Catalogue &cat() { return m_db->cat(); }
    // Maps a data row's id to its panel; any id other than 0, 1 or 2 is treated as a global page.
    PanelCifras *panel(int id)
    {
        switch (id) {
        case Economia: return m_eco.get();
        case Idiomas: return m_idi.get();
        case Paises: return m_pai.get();
        // For example, Global + PanelDatosGlobales::Temas arrives here and becomes that page of
        // m_glob.
        default: return m_glob->panel(id - Global);
        }
    }
    // The summary rows were written behind the datasets' back: read them again.
    void releer()
    {
        // Every summary table's dataset is refreshed, including CLAGEN and GRUGEN, which
        // initTestCase does not write.
        for (Dataset *d : {cat().DM_TitAnd_PUIP->T_LIBGEN, cat().DM_TitAnd_PUIP->T_IDIGEN, cat().DM_TitAnd_PUIP->T_PAISGEN,
                           cat().DMTomeo->T_AUTGEN, cat().DMTomeo->T_EDIGEN, cat().DMTemColCla->T_TEMGEN,
                           cat().DMTemColCla->T_COLGEN, cat().DMTemColCla->T_CLAGEN, cat().DMTemColCla->T_GRUGEN})
            d->refresh();
    }

private slots:
    // One catalogue for every case: the panels only read it.
    void initTestCase()
    {
        // Spanish separators, so a misplaced pattern cannot pass for the default rendering.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        // Spanish texts are set before the catalogue is opened, so it starts in the same language
        // that init and cleanup restore.
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        // On failure this stops initTestCase, which skips every case, and shows the catalogue's
        // error message.
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // The three titles cost 20, 9.5 and 0.
        m_db->exec(sqlTitulo(1, "Cien años de soledad", 20));
        m_db->exec(sqlTitulo(2, "El Quijote", 9.5));
        m_db->exec(sqlTitulo(3, "Rayuela", 0));
        // Each figure targets one formatting rule checked in values_data. 1234567.5 tests grouping
        // with a kept decimal, 30.864 rounds to "30,86", and 0.004 and 0.0004 keep their small
        // digits. 12.3456 rounds to "12,35", while 100 and 0 show without decimals. The 1901-01-01
        // date and year 0 are expected to show as empty.
        m_db->exec("UPDATE LIBGEN SET N_VOLUMENES = 1234, N_TOTTIT = 3, N_PRECIOTOTAL = 1234567.5, "
                   "N_VALORMEDPORVOL = 30.864, N_PORCVALORMEDPORVOL = 2.5, "
                   "N_CONTENEDOR = 1, N_PORCCONTENEDOR = 0.004, N_CONTENIDO = 2, N_PORCCONTENIDO = 0.0004, "
                   "N_LIBROSLEIDOS = 2, N_PORCLIBROSLEIDOS = 12.3456, N_LIBROSNOLEIDOS = 3, N_PORCLIBROSNOLEIDOS = 100, "
                   "N_TITULOSWITHTEM = 0, N_PORCWITHTEM = 0, "
                   "C_VOLMASBARATO = 'El Quijote', N_NUMTITVOLUMENMASBARATO = 2, N_PRECIOVOLMASBARATO = 9.5, "
                   "N_PORCPRECIOVOLMASBARATO = 32.2033898, C_VOLMASCARO = 'Cien años de soledad', "
                   "C_TITMASANTIGUO = 'Rayuela', F_ALTATITMASANTIGUO = '2001-02-03', "
                   "C_TITMASRECIENTE = 'El Quijote', F_ALTATITMASRECIENTE = '1901-01-01', "
                   "N_YEAREDICMASANTIGUA = 1605, N_YEAREDICMASRECIENTE = 0");
        // 66.6666667 is expected to show rounded as "66,67".
        m_db->exec("UPDATE TEMGEN SET N_TEMAS = 2, N_TEMASWITHTIT = 1, N_PORCTEMASWITHTIT = 50, "
                   "C_TEMASWITHMORETIT = 'Novela', N_TEMASWITHMORETIT = 2, N_PORCTEMASWITHMORETIT = 66.6666667, "
                   "C_TEMAMASANTIGUO = 'Ensayo', F_ALTATEMAMASANTIGUO = '1999-12-31'");
        // 12345 is expected with a group separator, "12.345".
        m_db->exec("UPDATE COLGEN SET N_COLECCIONES = 12345");
        m_db->exec("UPDATE AUTGEN SET N_AUTORES = 3, N_TITULOSWITHONEAUT = 3, N_PORCTITWITHONEAUT = 0.0001, "
                   "C_AUTORWITHMORETIT = 'Cervantes'");
        m_db->exec("UPDATE EDIGEN SET N_EDITORIALES = 1, N_TITULOSCONEDIASIGNADA = 2, N_PORCTITULOSCONEDIASIGNADA = 66.66");
        // Each name is stored in a Spanish (CAS) and an English (ING) column; namesFollowLanguage
        // reads it without the suffix and checks that the interface language picks the column.
        m_db->exec("UPDATE IDIGEN SET N_TOTIDI = 40, C_IDIWITHMOREBOOKSCAS = 'Castellano', "
                   "C_IDIWITHMOREBOOKSING = 'Spanish', N_TOTIDIWITHMOREBOOKS = 3, N_PORCWITHMOREBOOKS = 0.00002");
        m_db->exec("UPDATE PAISGEN SET N_TOTPAISES = 200, C_PAIWITHMOREAUTCAS = 'Alemania', C_PAIWITHMOREAUTING = 'Germany', "
                   "N_TOTPAIWITHMOREAUT = 2, N_PORCPAIWITHMOREAUT = 66.666666");
        // The rows were written with plain SQL, so the datasets are re-read before the formats are
        // applied and before any panel is built.
        releer();
        AplicarFormatosEstadisticas(cat());
    }

    // Texts are set to Spanish before the panels are built, so every case starts from Spanish
    // captions and notes.
    void init()
    {
        aplicarTextosIdioma(IdiomaCas);
        m_eco = std::make_unique<PanelEconomia>(cat());
        m_idi = std::make_unique<PanelIdiomas>(cat());
        m_pai = std::make_unique<PanelPaises>(cat());
        m_glob = std::make_unique<PanelDatosGlobales>(cat());
    }

    // The panels are destroyed first, then the language is reset, so the reset does not re-text
    // panels about to be released.
    void cleanup()
    {
        m_eco.reset();
        m_idi.reset();
        m_pai.reset();
        m_glob.reset();
        aplicarTextosIdioma(IdiomaCas);
    }

    void cleanupTestCase() { m_db.reset(); }

    // A misspelt column would only show as a blank line (or throw when read).
    void everyColumnExists()
    {
        // The three stand-alone panels and the seven global pages, Global + 0 to Global + 6.
        for (int id : {int(Economia), int(Idiomas), int(Paises), Global + 0, Global + 1, Global + 2, Global + 3,
                       Global + 4, Global + 5, Global + 6}) {
            const QStringList cols = panel(id)->columnas();
            // An empty list would let the column loop pass without checking anything.
            QVERIFY(!cols.isEmpty());
            for (const QString &c : cols) {
                // Each entry reads "TABLE.COLUMN"; the check asks the connection whether that
                // table has that column.
                const QStringList tc = c.split('.');
                QVERIFY2(cat().conexion().column(tc[0], tc[1]), qPrintable(c));
            }
        }
    }

    // Stored values appear with their display patterns (and the locale's
    // separators), names as stored, dates as dd/MM/yyyy; the same in both languages.
    void values_data()
    {
        // porc chooses percentage() over valor(); esperado is the exact string expected in both
        // languages.
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<bool>("porc");
        QTest::addColumn<QString>("esperado");
        // The decimal is kept but not padded: 1234567.5 shows as "1.234.567,5", not with a second
        // decimal.
        QTest::newRow("money") << int(Economia) << "N_PRECIOTOTAL" << false << "1.234.567,5";
        QTest::newRow("mean") << int(Economia) << "N_VALORMEDPORVOL" << false << "30,86";
        QTest::newRow("count grouped") << int(Economia) << "N_VOLUMENES" << false << "1.234";
        QTest::newRow("small share") << int(Economia) << "N_PORCCONTENEDOR" << true << "0,004";
        QTest::newRow("smaller share") << int(Economia) << "N_PORCCONTENIDO" << true << "0,0004";
        QTest::newRow("two decimals") << int(Economia) << "N_PORCLIBROSLEIDOS" << true << "12,35";
        QTest::newRow("whole") << int(Economia) << "N_PORCLIBROSNOLEIDOS" << true << "100";
        QTest::newRow("zero") << int(Economia) << "N_PORCWITHTEM" << true << "0";
        QTest::newRow("name") << int(Economia) << "C_VOLMASBARATO" << false << "El Quijote";
        QTest::newRow("title number") << int(Economia) << "N_NUMTITVOLUMENMASBARATO" << false << "2";
        QTest::newRow("date") << int(Economia) << "F_ALTATITMASANTIGUO" << false << "03/02/2001";
        // The stored 1901-01-01 is expected to show as an empty string rather than as a date.
        QTest::newRow("empty date") << int(Economia) << "F_ALTATITMASRECIENTE" << false << "";
        QTest::newRow("year") << int(Economia) << "N_YEAREDICMASANTIGUA" << false << "1605";
        // Year 0 shows as nothing, unlike 1605 in the row above.
        QTest::newRow("no year") << int(Economia) << "N_YEAREDICMASRECIENTE" << false << "";
        // The same LIBGEN column read through the global books page must format as it does on the
        // economy panel.
        QTest::newRow("books page") << Global + PanelDatosGlobales::Libros << "N_PORCLIBROSLEIDOS" << true << "12,35";
        QTest::newRow("subject most") << Global + PanelDatosGlobales::Temas << "C_TEMASWITHMORETIT" << false << "Novela";
        QTest::newRow("subject most %") << Global + PanelDatosGlobales::Temas << "N_PORCTEMASWITHMORETIT" << true << "66,67";
        QTest::newRow("subject date") << Global + PanelDatosGlobales::Temas << "F_ALTATEMAMASANTIGUO" << false << "31/12/1999";
        QTest::newRow("collections") << Global + PanelDatosGlobales::Colecciones << "N_COLECCIONES" << false << "12.345";
        QTest::newRow("authors per title") << Global + PanelDatosGlobales::Autores << "N_PORCTITWITHONEAUT" << true << "0,0001";
        QTest::newRow("author most") << Global + PanelDatosGlobales::Autores << "C_AUTORWITHMORETIT" << false << "Cervantes";
        QTest::newRow("editorial assigned") << Global + PanelDatosGlobales::Editoriales << "N_PORCTITULOSCONEDIASIGNADA" << true << "66,66";
        QTest::newRow("languages") << int(Idiomas) << "N_TOTIDI" << false << "40";
        // 0.00002 keeps all its digits instead of rounding to zero.
        QTest::newRow("language share") << int(Idiomas) << "N_PORCWITHMOREBOOKS" << true << "0,00002";
        QTest::newRow("countries") << int(Paises) << "N_TOTPAISES" << false << "200";
        QTest::newRow("country share") << int(Paises) << "N_PORCPAIWITHMOREAUT" << true << "66,67";
    }
    void values()
    {
        QFETCH(int, panel);
        QFETCH(QString, columna);
        QFETCH(bool, porc);
        QFETCH(QString, esperado);
        PanelCifras *p = this->panel(panel);
        // The lambda reads again on each call, so the second comparison sees the text change.
        auto leido = [&] { return porc ? p->porcentaje(columna) : p->valor(columna); };
        QCOMPARE(leido(), esperado);
        // After switching to English the string must not change: separators follow the default
        // locale set in initTestCase, not the interface language.
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(leido(), esperado);
    }

    // The mark beside each percentage names the footnote of its base; a base the
    // page has no footnote for gets a plain mark.
    void marks_data()
    {
        // marca is the mark expected beside that column's percentage.
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("marca");
        QTest::newRow("titles") << int(Economia) << "N_PORCLIBROSLEIDOS" << "% (1)";
        QTest::newRow("volumes") << int(Economia) << "N_PORCCONTENEDOR" << "% (2)";
        QTest::newRow("total price") << int(Economia) << "N_PORCPRECIOVOLMASBARATO" << "% (3)";
        QTest::newRow("priced volumes") << int(Economia) << "N_PORCCONPRECIOINFMED" << "% (4)";
        QTest::newRow("mean") << int(Economia) << "N_PORCVALORMEDPORVOL" << "% (5)";
        QTest::newRow("subjects with") << Global + PanelDatosGlobales::Temas << "N_PORCTEMASWITHTIT" << "% (1)";
        QTest::newRow("subjects most") << Global + PanelDatosGlobales::Temas << "N_PORCTEMASWITHMORETIT" << "% (2)";
        // The collections page has no footnote for this base, so the mark is a bare "%".
        QTest::newRow("collections most") << Global + PanelDatosGlobales::Colecciones << "N_PORCCOLWITHMORETIT" << "%";
        QTest::newRow("authors per title") << Global + PanelDatosGlobales::Autores << "N_PORCTITWITHONEAUT" << "% (2)";
        QTest::newRow("author oldest") << Global + PanelDatosGlobales::Autores << "N_PORCTITAUTMASANTIGUO" << "% (3)";
        // The same footnote number can mean different bases on different panels: here 3 is the
        // countries page's editorials base.
        QTest::newRow("country editorials") << int(Paises) << "N_PORCPAIWITHLESSEDI" << "% (3)";
        QTest::newRow("country authors") << int(Paises) << "N_PORCAUTWITHOUTASSIGNEDPAI" << "% (2)";
        QTest::newRow("languages with books") << int(Idiomas) << "N_PORCWITHBOOKS" << "% (1)";
    }
    void marks()
    {
        QFETCH(int, panel);
        QFETCH(QString, columna);
        QFETCH(QString, marca);
        QCOMPARE(this->panel(panel)->marca(columna), marca);
    }

    // Language and country names come from the interface language's column.
    void namesFollowLanguage()
    {
        // In Spanish the name comes from the CAS columns written in initTestCase.
        QCOMPARE(m_idi->valor("C_IDIWITHMOREBOOKS"), QString("Castellano"));
        QCOMPARE(m_pai->valor("C_PAIWITHMOREAUT"), QString("Alemania"));
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(m_idi->valor("C_IDIWITHMOREBOOKS"), QString("Spanish"));
        QCOMPARE(m_pai->valor("C_PAIWITHMOREAUT"), QString("Germany"));
        // Switching back must return to the Spanish column, not keep the last one read.
        aplicarTextosIdioma(IdiomaCas);
        QCOMPARE(m_idi->valor("C_IDIWITHMOREBOOKS"), QString("Castellano"));
    }

    // refrescar() shows what the summary rows hold now.
    void refreshReadsAgain()
    {
        // These columns are written only here; the dataset is refreshed so the change reaches it.
        m_db->exec("UPDATE TEMGEN SET C_TEMASWITHLESSTIT = 'Historia', N_TEMASWITHLESSTIT = 4321");
        cat().DMTemColCla->T_TEMGEN->refresh();
        PanelCifras *p = m_glob->panel(PanelDatosGlobales::Temas);
        // The panel still shows empty after the dataset refresh; it shows the new value only once
        // refrescar() runs.
        QCOMPARE(p->valor("C_TEMASWITHLESSTIT"), QString());
        m_glob->refrescar();
        QCOMPARE(p->valor("C_TEMASWITHLESSTIT"), QString("Historia"));
        // The new count gets the same grouping as the others: 4321 becomes "4.321".
        QCOMPARE(p->valor("N_TEMASWITHLESSTIT"), QString("4.321"));
    }

    // Each button shows its environment's page in place of the others and
    // disables itself; the others are enabled again.
    void globalButtons_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("ing");
        // Spanish and English button captions by page index; each row is named after its English
        // caption.
        const char *const t[][2] = {{"Libros", "Books"},   {"Temas", "Subjects"},   {"Colecciones", "Collections"},
                                    {"Clasificaciones", "Classifications"},        {"Grupos", "Groups"},
                                    {"Autores", "Authors"}, {"Editoriales", "Editorials"}};
        // t has seven entries, so this loop covers every page only while NumPaginas is at most 7.
        for (int i = 0; i < PanelDatosGlobales::NumPaginas; ++i)
            QTest::newRow(t[i][1]) << i << t[i][0] << t[i][1];
    }
    void globalButtons()
    {
        QFETCH(int, pagina);
        QFETCH(QString, cas);
        QFETCH(QString, ing);
        // Each case starts from a fresh panel, which opens on Libros with that button disabled.
        QCOMPARE(m_glob->paginaActual(), int(PanelDatosGlobales::Libros));
        QVERIFY(!m_glob->Botones[PanelDatosGlobales::Libros]->isEnabled());
        // Start from another page, so every button is seen switching.
        m_glob->mostrar(pagina == PanelDatosGlobales::Grupos ? PanelDatosGlobales::Autores : PanelDatosGlobales::Grupos);
        QPushButton *b = m_glob->Botones[pagina];
        QCOMPARE(b->text(), cas);
        QVERIFY(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(m_glob->paginaActual(), pagina);
        // The stacked widget must show the chosen page's own panel, the same object panel()
        // returns.
        QCOMPARE(m_glob->Stack->currentWidget(), m_glob->panel(pagina));
        // Only the button of the shown page is disabled.
        for (int j = 0; j < PanelDatosGlobales::NumPaginas; ++j)
            QCOMPARE(m_glob->Botones[j]->isEnabled(), j != pagina);
        // Changing language re-texts the button but leaves the shown page as it was.
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(b->text(), ing);
        QCOMPARE(m_glob->paginaActual(), pagina);
    }

    // The footnotes at the foot of each page, in the interface language.
    void footnotes_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QStringList>("cas");
        QTest::addColumn<QStringList>("ing");
        // The titles footnote appears under different numbers on different pages (1 on economy, 2
        // on subjects, 3 on authors).
        const QString titCas = "Porcentaje sobre el número de títulos, incluidos los contenidos en antologías, pero sin incluir el nombre de la propia antología.";
        const QString titIng = "Percentage on the number of titles, including the anthology contents, but without including the name of the own anthology.";
        // Each footnote is prefixed with its number and " - ", matching the marks in marks_data.
        QTest::newRow("economy") << int(Economia)
                                 << QStringList{"1 - " + titCas, "2 - Porcentaje sobre el número total de volúmenes.",
                                                "3 - Porcentaje sobre el precio total de la librería.",
                                                "4 - Porcentaje sobre el número total de volúmenes con precio superior a 0.",
                                                "5 - Contabilizados solamente los volúmenes con precio superior a 0."}
                                 << QStringList{"1 - " + titIng, "2 - Percentage on the total number of volumes.",
                                                "3 - Percentage on the total price of the library.",
                                                "4 - Percentage on the total number of volumes with price superior at 0.",
                                                "5 - Counted only the volumes with price superior at 0."};
        QTest::newRow("books") << Global + PanelDatosGlobales::Libros
                               << QStringList{"1 - " + titCas, "2 - Porcentaje sobre el número total de volúmenes."}
                               << QStringList{"1 - " + titIng, "2 - Percentage on the total number of volumes."};
        QTest::newRow("subjects") << Global + PanelDatosGlobales::Temas
                                  << QStringList{"1 - Porcentaje sobre el número total de temas.", "2 - " + titCas}
                                  << QStringList{"1 - Percentage on the total number of subjects.", "2 - " + titIng};
        QTest::newRow("collections") << Global + PanelDatosGlobales::Colecciones
                                     << QStringList{"1 - Porcentaje sobre el número total de colecciones."}
                                     << QStringList{"1 - Percentage on the total number of collections."};
        QTest::newRow("classifications") << Global + PanelDatosGlobales::Clasificaciones
                                         << QStringList{"1 - Porcentaje sobre el número total de clasificaciones."}
                                         << QStringList{"1 - Percentage on the total number of classifications."};
        QTest::newRow("groups") << Global + PanelDatosGlobales::Grupos
                                << QStringList{"1 - Porcentaje sobre el número total de Grupos."}
                                << QStringList{"1 - Percentage on the total number of groups."};
        QTest::newRow("authors") << Global + PanelDatosGlobales::Autores
                                 << QStringList{"1 - Porcentaje sobre el número total de autores.",
                                                "2 - Porcentaje sobre el número de volúmenes.", "3 - " + titCas}
                                 << QStringList{"1 - Percentage on the total number of authors.",
                                                "2 - Percentage on the total number of books.", "3 - " + titIng};
        QTest::newRow("editorials") << Global + PanelDatosGlobales::Editoriales
                                    << QStringList{"1 - Porcentaje sobre el número total de editoriales."}
                                    << QStringList{"1 - Percentage on the total number of editorials."};
        QTest::newRow("languages") << int(Idiomas) << QStringList{"1 - Porcentaje sobre el número total de idiomas."}
                                   << QStringList{"1 - Percentage on the total number of languages."};
        QTest::newRow("countries") << int(Paises)
                                   << QStringList{"1 - Porcentaje sobre el número total de países.",
                                                  "2 - Porcentaje sobre el número total de autores.",
                                                  "3 - Porcentaje sobre el número total de editoriales."}
                                   << QStringList{"1 - Percentage on the total number of countries.",
                                                  "2 - Percentage on the total number of authors.",
                                                  "3 - Percentage on the total number of editorials."};
    }
    // The notes are checked in Spanish, English and Spanish again, so switching works in both
    // directions.
    void footnotes()
    {
        QFETCH(int, panel);
        QFETCH(QStringList, cas);
        QFETCH(QStringList, ing);
        PanelCifras *p = this->panel(panel);
        QCOMPARE(p->notas(), cas);
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(p->notas(), ing);
        aplicarTextosIdioma(IdiomaCas);
        QCOMPARE(p->notas(), cas);
    }

    // Captions and headings are re-texted with the language too.
    void captionsFollowLanguage()
    {
        // The caption of a value and the page title follow the interface language in the same way
        // as the notes.
        QCOMPARE(m_eco->rotulo("N_PRECIOTOTAL"), QString("Precio total de la librería"));
        QCOMPARE(m_glob->panel(PanelDatosGlobales::Autores)->titulo(), QString("Datos generales de autores"));
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(m_eco->rotulo("N_PRECIOTOTAL"), QString("Total price of the library"));
        QCOMPARE(m_glob->panel(PanelDatosGlobales::Autores)->titulo(), QString("General data of authors"));
        // This caption is checked only in English, after the switch.
        QCOMPARE(m_pai->rotulo("C_PAIWITHMOREAUT"), QString("Country with most authors"));
    }
};

// Creates the application object that the widgets need, then runs every private slot as a test.
QTEST_MAIN(TestPaginasEstadisticas)
#include "tst_paginasestadisticas.moc"
