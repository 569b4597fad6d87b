/*
 * Tests the settings layer against a scratch catalogue. The code under test reads settings into
 * ValoresAjustes with leerAjustes, writes them with guardarAjustes, applies them to an
 * EstadoAplicado with aplicarAjustes, and restores defaults by page or all at once. Each test
 * builds a fresh test::CatalogoPrueba in init and drops it in cleanup. Assertions check both the
 * value structures and the SETTINGS and AUXGEN rows, which are read with direct SQL. Raw SQL
 * writes go through exec, which refreshes the module's datasets so the code under test sees them.
 * The texts are set to Castilian in both init and cleanup, so a test that switches language does
 * not pass its texts on to the next test.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/Ajustes.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "languages/Idioma.h"

#include <QSqlQuery>
#include <QtTest>

using namespace tomeo;

class TestAjustes : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Points into the catalogue owned by m_db, so it is only valid between init and cleanup.
    Catalogue *m_cat = nullptr;

    // Reads the stored row straight from the database rather than through the data module, so
    // assertions see what was really written.
    QVariant value(const QString &sql) { return m_db->scalar(sql); }
    void exec(const QString &sql)
    {
        m_db->exec(sql);
        // Without these refreshes, the open T_SETTINGS and T_AUXGEN datasets would keep their old
        // rows, and the functions under test would not see the SQL change.
        m_cat->DMMain->T_SETTINGS->refresh();
        m_cat->DMMain->T_AUXGEN->refresh();
    }
    TDMMain &dm() { return *m_cat->DMMain; }

private slots:
    void init()
    {
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>(false);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
    }
    void cleanup()
    {
        // Cleared before the reset, because the reset destroys the catalogue it points into.
        m_cat = nullptr;
        m_db.reset();
        aplicarTextosIdioma(IdiomaCas);
    }

    // A new catalogue holds the restored defaults, so nothing is offered for restoring.
    void newCatalogueReadsDefaults()
    {
        // On a new catalogue, restoring every page on a copy leaves it equal to what was read.
        // This shows the read values are already the defaults.
        const ValoresAjustes v = leerAjustes(dm());
        ValoresAjustes d = v;
        restaurarTodo(d);
        QCOMPARE(d, v);
        QVERIFY(!algunaPaginaDifiere(v));
        // The books list defaults to order 2 while the editorials list defaults to 1. This is why
        // the restore tests treat order 1 on books as off its default.
        QCOMPARE(v.ordenes[ListaLib], 2);
        QCOMPARE(v.ordenes[ListaEdi], 1);
        QVERIFY(v.showSkins);
        QCOMPARE(v.backup, 1);
    }

    // Negative indexes are repaired as they are applied, and the repair is stored.
    void negativeIndexesRepairedAndWrittenBack_data()
    {
        // Each row gives the value a -1 must be repaired to. Column indexes go back to 0, order
        // indexes go back to their list's default order (1 for subjects and editorials, 2 for
        // books), and the other options go back to 0.
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("repaired");
        QTest::addColumn<int>("lista"); // -1: not a list option
        QTest::addColumn<bool>("orden");
        QTest::newRow("ITEMINDEXCOLTEM") << "ITEMINDEXCOLTEM" << 0 << int(ListaTem) << false;
        QTest::newRow("ITEMINDEXCOLLIB") << "ITEMINDEXCOLLIB" << 0 << int(ListaLib) << false;
        QTest::newRow("ITEMINDEXORDTEM") << "ITEMINDEXORDTEM" << 1 << int(ListaTem) << true;
        QTest::newRow("ITEMINDEXORDEDI") << "ITEMINDEXORDEDI" << 1 << int(ListaEdi) << true;
        QTest::newRow("ITEMINDEXORDLIB") << "ITEMINDEXORDLIB" << 2 << int(ListaLib) << true;
        QTest::newRow("ITEMINDEXALIGFRAME") << "ITEMINDEXALIGFRAME" << 0 << -1 << false;
        QTest::newRow("TOMEOINIOPTIONS") << "TOMEOINIOPTIONS" << 0 << -1 << false;
        QTest::newRow("SHOWBACKUPFORM") << "SHOWBACKUPFORM" << 0 << -1 << false;
        QTest::newRow("TOMEOIDIOMAOPTIONS") << "TOMEOIDIOMAOPTIONS" << 0 << -1 << false;
    }
    void negativeIndexesRepairedAndWrittenBack()
    {
        QFETCH(QString, column);
        QFETCH(int, repaired);
        QFETCH(int, lista);
        QFETCH(bool, orden);
        // SHOWBACKUPFORM = 2 marks the other columns as read as stored.
        exec(column == "SHOWBACKUPFORM" ? QString("UPDATE SETTINGS SET SHOWBACKUPFORM = -1")
                                        : QString("UPDATE SETTINGS SET %1 = -1, SHOWBACKUPFORM = 2").arg(column));
        EstadoAplicado e;
        // The repair must show in three places: the stored row, the module's T_SETTINGS field, and
        // the matching member of the applied state.
        aplicarAjustes(dm(), e);
        QCOMPARE(value(QString("SELECT %1 FROM SETTINGS").arg(column)).toInt(), repaired);
        QCOMPARE(dm().T_SETTINGS->fieldByName(column).asInteger(), repaired);
        if (lista >= 0)
            QCOMPARE(orden ? e.ordenes[lista] : e.columnas[lista], repaired);
        if (column == "ITEMINDEXALIGFRAME")
            QCOMPARE(e.alineacion, 0);
        else if (column == "TOMEOINIOPTIONS")
            QCOMPARE(e.inicio, 0);
        else if (column == "SHOWBACKUPFORM")
            QCOMPARE(e.backup, 0);
        else
            QCOMPARE(e.backup, 2); // other columns are read as stored
        // An unrelated list's column index still reads 0, so repairing one column leaves the
        // others as they were.
        QCOMPARE(leerAjustes(dm()).columnas[ListaCol], 0);
    }

    // The values the main window takes from the settings.
    void appliedValuesForTheMainWindow()
    {
        // Boolean options are stored as the letters 'S' and 'N', and indexes as integers.
        exec("UPDATE SETTINGS SET SHOWHINTSONICON = 'N', ANIMATIONFRAME = 'N', SHOWADDITIONALINFO = 'N', "
             "ITEMINDEXALIGFRAME = 1, TOMEOINIOPTIONS = 6, ITEMINDEXCOLAUT = 4, ITEMINDEXORDGRU = 3");
        EstadoAplicado e;
        aplicarAjustes(dm(), e);
        QVERIFY(!e.tooltips);
        // With tooltips off the pause reads 1000, and switching them on below drops it to 150.
        QCOMPARE(e.pausaTooltips, 1000);
        QVERIFY(!e.animacion);
        QVERIFY(!e.infoPanel);
        QCOMPARE(e.alineacion, 1);
        // The state starts with no alignment applied, so the first apply reports a change.
        // Applying the same value again reports none.
        QVERIFY(e.alineacionCambiada);
        QCOMPARE(e.inicio, 6);
        QCOMPARE(e.columnas[ListaAut], 4);
        QCOMPARE(e.ordenes[ListaGru], 3);
        aplicarAjustes(dm(), e); // the bar stays where it is
        QVERIFY(!e.alineacionCambiada);
        QVERIFY(!e.idiomaCambiado);
        exec("UPDATE SETTINGS SET SHOWHINTSONICON = 'S'");
        aplicarAjustes(dm(), e);
        QVERIFY(e.tooltips);
        QCOMPARE(e.pausaTooltips, 150);
    }

    // Castilian -> English -> Castilian: texts follow, NUMIDIOMA records each language applied.
    void languageSwitchRoundTrip()
    {
        EstadoAplicado e;
        aplicarAjustes(dm(), e);
        // A fresh EstadoAplicado has no language applied yet, so even the stored Castilian counts
        // as a change.
        QVERIFY(e.idiomaCambiado);
        QCOMPARE(idiomaActual(), int(IdiomaCas));
        // NUMIDIOMA records the language last applied: 0 for Castilian here and 2 for English
        // below.
        QCOMPARE(value("SELECT NUMIDIOMA FROM AUXGEN").toInt(), 0);

        ValoresAjustes v = leerAjustes(dm());
        v.idioma = IdiomaIng;
        // The stored language only takes effect when aplicarAjustes runs after guardarAjustes.
        guardarAjustes(dm(), v);
        aplicarAjustes(dm(), e);
        QVERIFY(e.idiomaCambiado);
        QCOMPARE(idiomaActual(), int(IdiomaIng));
        QCOMPARE(value("SELECT NUMIDIOMA FROM AUXGEN").toInt(), 2);

        v.idioma = IdiomaCas;
        guardarAjustes(dm(), v);
        aplicarAjustes(dm(), e);
        QCOMPARE(idiomaActual(), int(IdiomaCas));
        QCOMPARE(value("SELECT NUMIDIOMA FROM AUXGEN").toInt(), 0);
        aplicarAjustes(dm(), e);
        // A second apply with the same stored language leaves idiomaCambiado false.
        QVERIFY(!e.idiomaCambiado);
    }

    // A stored code that is not available shows the Castilian texts.
    void unavailableStoredLanguageFallsBackToCastilian()
    {
        exec("UPDATE SETTINGS SET TOMEOIDIOMAOPTIONS = 5");
        aplicarTextosIdioma(IdiomaIng);
        EstadoAplicado e;
        // This pretends English is showing, so the fallback to Castilian has to switch the texts
        // back.
        e.idiomaAplicado = IdiomaIng;
        aplicarAjustes(dm(), e);
        QCOMPARE(idiomaActual(), int(IdiomaCas));
        QCOMPARE(value("SELECT NUMIDIOMA FROM AUXGEN").toInt(), 0);
        // The fallback changes the texts and NUMIDIOMA but leaves the stored code 5 in SETTINGS.
        QCOMPARE(value("SELECT TOMEOIDIOMAOPTIONS FROM SETTINGS").toInt(), 5);
    }

    // Writing what was read changes nothing; every compared option counts as a change.
    void changeDetection()
    {
        const ValoresAjustes antes = leerAjustes(dm());
        // guardarAjustes returns the values it wrote. ajustesCambiados compares those against the
        // values read before.
        const ValoresAjustes escrito = guardarAjustes(dm(), antes);
        QVERIFY(!ajustesCambiados(antes, escrito));
        QCOMPARE(leerAjustes(dm()), antes);

        // Each lambda moves one option off the value read from the new catalogue. Each is applied
        // to a fresh copy, and the failure message carries the index of the lambda that was not
        // detected.
        const QList<std::function<void(ValoresAjustes &)>> cambios = {
            [](ValoresAjustes &v) { v.splashIniShow = false; },
            [](ValoresAjustes &v) { v.animationFrame = false; },
            [](ValoresAjustes &v) { v.showHintsOnIcon = false; },
            [](ValoresAjustes &v) { v.showAdditionalInfo = false; },
            [](ValoresAjustes &v) { v.inicio = 3; },
            [](ValoresAjustes &v) { v.columnas[ListaCla] = 2; },
            [](ValoresAjustes &v) { v.ordenes[ListaLib] = 0; },
            [](ValoresAjustes &v) { v.backup = 2; },
            [](ValoresAjustes &v) { v.idioma = IdiomaIng; },
            [](ValoresAjustes &v) { v.alineacion = 1; },
            [](ValoresAjustes &v) { v.skin = 7; },
            [](ValoresAjustes &v) { v.showSkins = false; },
        };
        for (int i = 0; i < cambios.size(); ++i) {
            ValoresAjustes d = antes;
            cambios[i](d);
            QVERIFY2(ajustesCambiados(antes, d), qPrintable(QString::number(i)));
        }
        // The start window and start help are stored but not compared.
        ValoresAjustes d = antes;
        d.showInitialWin = false;
        d.showInitialHelp = false;
        // Both flags are written as 'N' even though ajustesCambiados ignores them.
        QVERIFY(!ajustesCambiados(antes, guardarAjustes(dm(), d)));
        QCOMPARE(value("SELECT SHOWINITIALWIN FROM SETTINGS").toString(), QString("N"));
        QCOMPARE(value("SELECT SHOWINITIALHELP FROM SETTINGS").toString(), QString("N"));
    }

    // Every control lands in its column, and the splash flag in AUXGEN.
    void everyValueStored()
    {
        ValoresAjustes v = leerAjustes(dm());
        v.splashIniShow = false;
        v.animationFrame = false;
        v.alineacion = 1;
        v.inicio = 7;
        v.skin = 23;
        v.idioma = IdiomaIng;
        v.backup = 0;
        // Patterns of l % 4 and (l + 1) % 3 give neighbouring lists different values, so a value
        // written to the wrong list's column would fail the final compare. For example,
        // ITEMINDEXCOLCLA reads 3 because ListaCla % 4 is 3.
        for (int l = 0; l < NumListasAjustes; ++l) {
            v.columnas[l] = l % 4;
            v.ordenes[l] = (l + 1) % 3;
        }
        guardarAjustes(dm(), v);
        QCOMPARE(value("SELECT SPLASHINISHOW FROM AUXGEN").toString(), QString("N"));
        QCOMPARE(value("SELECT ITEMINDEXCOLGRU FROM SETTINGS").toInt(), 0);
        QCOMPARE(value("SELECT ITEMINDEXCOLCLA FROM SETTINGS").toInt(), 3);
        QCOMPARE(value("SELECT ITEMINDEXORDEDI FROM SETTINGS").toInt(), 1);
        QCOMPARE(value("SELECT TOMEOSKINOPTIONS FROM SETTINGS").toInt(), 23);
        // The read-back equals everything written, including the splash flag that lives in AUXGEN.
        QCOMPARE(leerAjustes(dm()), v);
    }

    // An unavailable language item reverts to the language the window opened with.
    void unavailableLanguageRevertsToOpening_data()
    {
        // The third argument to guardarAjustes is the language the window opened with. Rows
        // choosing German, Italian or Catalan keep the opening language stored. English is stored
        // as 2.
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("stored");
        QTest::newRow("German from Castilian") << 0 << int(IdiomaAle) << 0;
        QTest::newRow("Italian from English") << 2 << int(IdiomaIta) << 2;
        QTest::newRow("Catalan from English") << 2 << int(IdiomaCat) << 2;
        QTest::newRow("English from Castilian") << 0 << int(IdiomaIng) << 2;
    }
    void unavailableLanguageRevertsToOpening()
    {
        QFETCH(int, opened);
        QFETCH(int, chosen);
        QFETCH(int, stored);
        exec(QString("UPDATE SETTINGS SET TOMEOIDIOMAOPTIONS = %1").arg(opened));
        const ValoresAjustes antes = leerAjustes(dm());
        ValoresAjustes v = antes;
        v.idioma = chosen;
        const ValoresAjustes escrito = guardarAjustes(dm(), v, opened);
        QCOMPARE(value("SELECT TOMEOIDIOMAOPTIONS FROM SETTINGS").toInt(), stored);
        // The write only counts as a change when the stored language ends up different from the
        // opening one. In the English row it moves 0 to 2.
        QCOMPARE(ajustesCambiados(antes, escrito), stored != opened);
    }

    // Switched-off skins forget the skin; switching them on again with none chosen takes the first.
    void deactivateAppearanceThenReactivate()
    {
        exec("UPDATE SETTINGS SET TOMEOSKINOPTIONS = 5");
        ValoresAjustes antes = leerAjustes(dm());
        ValoresAjustes v = antes;
        v.showSkins = false;
        ValoresAjustes escrito = guardarAjustes(dm(), v);
        QCOMPARE(value("SELECT SHOWSKINS FROM SETTINGS").toString(), QString("N"));
        // Switching skins off stores a negative skin index, so the skin chosen before, here 5, is
        // not kept.
        QVERIFY(value("SELECT TOMEOSKINOPTIONS FROM SETTINGS").toInt() < 0);
        QVERIFY(ajustesCambiados(antes, escrito));

        antes = leerAjustes(dm());
        v = antes;
        QVERIFY(v.skin < 0); // the window shows no skin chosen
        v.showSkins = true;
        escrito = guardarAjustes(dm(), v);
        QCOMPARE(value("SELECT SHOWSKINS FROM SETTINGS").toString(), QString("S"));
        // Turning skins back on with a negative index stores 0, the first skin.
        QCOMPARE(value("SELECT TOMEOSKINOPTIONS FROM SETTINGS").toInt(), 0);
        QVERIFY(ajustesCambiados(antes, escrito));

        // Deactivating from skin 0 is a change too.
        antes = leerAjustes(dm());
        v = antes;
        v.showSkins = false;
        QVERIFY(ajustesCambiados(antes, guardarAjustes(dm(), v)));
    }

    // Restore buttons are enabled only while their page differs from its defaults.
    void restoreEnabling_data()
    {
        // Each code moves one value off its default. A page of -1 means no restore button covers
        // that value.
        QTest::addColumn<int>("change"); // which value is moved off its default
        QTest::addColumn<int>("page");
        QTest::newRow("splash") << 0 << int(PaginaGeneral);
        QTest::newRow("start help") << 1 << int(PaginaGeneral);
        QTest::newRow("alignment") << 2 << int(PaginaGeneral);
        QTest::newRow("books columns") << 3 << int(PaginaLib);
        QTest::newRow("books order") << 4 << int(PaginaLib);
        QTest::newRow("authors order") << 5 << int(PaginaAut);
        QTest::newRow("editorials columns") << 6 << int(PaginaEdi);
        QTest::newRow("start environment") << 7 << -1;
        QTest::newRow("backup") << 8 << -1;
        QTest::newRow("skin") << 9 << -1;
        QTest::newRow("language") << 10 << -1;
    }
    void restoreEnabling()
    {
        QFETCH(int, change);
        QFETCH(int, page);
        // A default-constructed ValoresAjustes holds the defaults, so after the switch only the
        // one moved value differs.
        ValoresAjustes v;
        switch (change) {
        case 0: v.splashIniShow = false; break;
        case 1: v.showInitialHelp = false; break;
        case 2: v.alineacion = 1; break;
        case 3: v.columnas[ListaLib] = 3; break;
        case 4: v.ordenes[ListaLib] = 1; break; // 1 is the elements' default, not the books'
        case 5: v.ordenes[ListaAut] = 2; break;
        case 6: v.columnas[ListaEdi] = 4; break;
        case 7: v.inicio = 4; break;
        case 8: v.backup = 2; break;
        case 9: v.skin = 12; break;
        case 10: v.idioma = IdiomaIng; break;
        }
        // Exactly one restorable page, the expected one, reports a difference. For the -1 rows, no
        // page does.
        for (int p = 0; p < NumPaginasRestaurables; ++p)
            QCOMPARE(paginaDifiereDePredeterminados(v, p), p == page);
        QCOMPARE(algunaPaginaDifiere(v), page >= 0);
        ValoresAjustes r = v;
        restaurarTodo(r);
        QVERIFY(!algunaPaginaDifiere(r));
        if (page >= 0) {
            // Only one value was moved, so restoring its page alone must give the same result as
            // restoring everything.
            restaurarPagina(v, page);
            QCOMPARE(v, r);
        } else {
            // For values no page covers, restaurarTodo leaves them as they were, so v already
            // equals r.
            QCOMPARE(v, r); // not restored
        }
    }

    // Restoring writes the defaults at once; what no button restores stays.
    void restoreWritesDefaults()
    {
        // Values are set on several pages at once, so a page restore can be seen touching only its
        // own columns.
        exec("UPDATE SETTINGS SET ITEMINDEXCOLTEM = 3, ITEMINDEXORDTEM = 0, ITEMINDEXORDLIB = 0, "
             "SHOWINITIALWIN = 'N', ITEMINDEXALIGFRAME = 1, TOMEOINIOPTIONS = 2, SHOWBACKUPFORM = 2, TOMEOSKINOPTIONS = 9");
        exec("UPDATE AUXGEN SET SPLASHINISHOW = 'N'");
        // Restoring only the subjects page brings back column 0 and order 1. The books order, also
        // set to 0 here, is not restored.
        ValoresAjustes v = restaurarPaginaEnCatalogo(dm(), PaginaTem);
        QCOMPARE(value("SELECT ITEMINDEXCOLTEM FROM SETTINGS").toInt(), 0);
        QCOMPARE(value("SELECT ITEMINDEXORDTEM FROM SETTINGS").toInt(), 1);
        QCOMPARE(value("SELECT ITEMINDEXORDLIB FROM SETTINGS").toInt(), 0);
        QVERIFY(!paginaDifiereDePredeterminados(v, PaginaTem));
        QVERIFY(paginaDifiereDePredeterminados(v, PaginaLib));

        // Restoring everything brings back the books order, the start window, the splash flag and
        // the alignment. The start environment, backup and skin keep 2, 2 and 9, because no button
        // restores them.
        v = restaurarTodoEnCatalogo(dm());
        QVERIFY(!algunaPaginaDifiere(v));
        QCOMPARE(leerAjustes(dm()), v);
        QCOMPARE(value("SELECT ITEMINDEXORDLIB FROM SETTINGS").toInt(), 2);
        QCOMPARE(value("SELECT SHOWINITIALWIN FROM SETTINGS").toString(), QString("S"));
        QCOMPARE(value("SELECT SPLASHINISHOW FROM AUXGEN").toString(), QString("S"));
        QCOMPARE(value("SELECT ITEMINDEXALIGFRAME FROM SETTINGS").toInt(), 0);
        QCOMPARE(value("SELECT TOMEOINIOPTIONS FROM SETTINGS").toInt(), 2);
        QCOMPARE(value("SELECT SHOWBACKUPFORM FROM SETTINGS").toInt(), 2);
        QCOMPARE(value("SELECT TOMEOSKINOPTIONS FROM SETTINGS").toInt(), 9);
    }
};

QTEST_MAIN(TestAjustes)
#include "tst_ajustes.moc"
