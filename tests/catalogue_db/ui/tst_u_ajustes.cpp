/*
 * Drives the settings dialog TF_Ajustes with simulated mouse clicks, each test on a test catalogue
 * of its own, and checks three things: what the widgets show, what Apply wrote to the SETTINGS and
 * AUXGEN rows (read back by SQL), and whether the catalogue-changed flag and the alAplicarCambios
 * callback fired. Confirmations take the answer queued with ui::setNextAnswer and are recorded for
 * ui::shownMessages. init must run before every test so that each starts in Castilian, with no
 * recorded messages and an unchanged catalogue. cleanup drops the catalogue pointer before the
 * catalogue itself.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ui/U_Ajustes.h"
#include "languages/Idioma.h"
#include "kit/Dialogs.h"
#include "kit/Skins.h"
#include "catalogue_db/Dataset.h"
#include "shell/ui/U_Main.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QtTest>

using namespace tomeo;

// The per-test catalogue is held in a unique_ptr so init can build a new one and cleanup can
// destroy it; m_cat is a pointer into it, not an owner.
class TestUAjustes : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Set only between init and cleanup, and cleared there before the catalogue it points into is
    // destroyed.
    Catalogue *m_cat = nullptr;

    // Reads one stored value straight from the catalogue, so a test sees what Apply actually wrote
    // rather than what the widgets show.
    QVariant value(const QString &sql) { return m_db->scalar(sql); }
    // Check boxes and radio buttons react only on their indicator and text: click near the left edge.
    static void click(QAbstractButton *b)
    {
        // Push buttons are clicked at their centre; for the others the click goes 8 pixels from
        // the left edge at mid-height, where the indicator lies.
        if (qobject_cast<QPushButton *>(b))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }

private slots:
    // Set once for the whole run, so no message box ever blocks a test.
    void initTestCase() { ui::setTestMode(true); }
    void init()
    {
        // The earlier test may have recorded messages, switched the language or marked the
        // catalogue changed; all three are reset here.
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        setCatalogoCambiado(false);
        // A new catalogue each time, so the settings one test applies are never the starting
        // values of the next.
        m_db = std::make_unique<test::CatalogoPrueba>(false);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
    }
    void cleanup()
    {
        m_cat = nullptr;
        m_db.reset();
        // Castilian again even when a test failed midway after switching to English.
        aplicarTextosIdioma(IdiomaCas);
    }

    // The window opens on the general page with the stored values; nothing to restore in a new catalogue.
    void opensFilled()
    {
        // A new catalogue holds the defaults, so every restore button below must be off.
        TF_Ajustes w(*m_cat->DMMain);
        w.show();
        QCOMPARE(w.windowTitle(), QString(" Ajustes - Mantenimiento de opciones - Tomeo"));
        QCOMPARE(w.PageControl->currentWidget(), w.TabSheetGeneral);
        QCOMPARE(w.PageControl->count(), 12);
        QCOMPARE(w.PageControl->tabText(w.PageControl->count() - 1), QString("Idioma"));
        QCOMPARE(w.CheckBoxHints->text(), QString("Mostrar ayuda emergente en los iconos"));
        for (QCheckBox *c : {w.CheckBoxAnimacion, w.CheckBoxHints, w.CheckBoxInfo, w.CheckBoxSplash, w.CheckBoxInitialWin,
                             w.CheckBoxInitialHelp})
            QVERIFY2(c->isChecked(), qPrintable(c->objectName()));
        // Item 2 of the book-list ordering is the title order, as the next check confirms.
        QCOMPARE(w.sRadioGOrd[ListaLib]->itemIndex(), 2);
        QCOMPARE(w.sRadioGOrd[ListaLib]->itemText(2), QString::fromUtf8("Ordenado por título del libro"));
        QCOMPARE(w.sRadioGOrd[ListaAut]->itemIndex(), 1);
        QCOMPARE(w.sRadioGSkins->count(), 24);
        QCOMPARE(w.sRadioGSkins->itemText(3), QString("Office l2 Style"));
        QCOMPARE(w.sRadioGSkins->itemIndex(), 0);
        QCOMPARE(w.sRadioGBackup->itemIndex(), 1);
        QVERIFY(w.Label_Backup->text().endsWith(QString::fromUtf8("Es la opción más recomendada")));
        // Nothing differs from the defaults yet, so neither restore button is enabled.
        QVERIFY(!w.SB_RestaurarGeneral->isEnabled());
        QVERIFY(!w.SB_RestaurarTodo->isEnabled());
        for (QPushButton *b : w.SB_RestaurarLista)
            QVERIFY(!b->isEnabled());
    }

    // Apply with a change writes it, marks the catalogue and re-applies; without one it does neither.
    void applyWithAndWithoutChange()
    {
        // Counts callback calls across the three dialogs below; each block destroys its dialog
        // before the checks.
        int aplicados = 0;
        {
            TF_Ajustes w(*m_cat->DMMain);
            w.alAplicarCambios = [&] { ++aplicados; };
            w.show();
            // Apply with no change still accepts the dialog, but the counter stays 0 and the flag
            // stays clear.
            click(w.BB_Aplicar);
            QCOMPARE(w.result(), int(QDialog::Accepted));
        }
        QCOMPARE(aplicados, 0);
        QVERIFY(!catalogoCambiado());
        {
            TF_Ajustes w(*m_cat->DMMain);
            w.alAplicarCambios = [&] { ++aplicados; };
            w.show();
            // Hints start checked, so this click stores N and enables both restore buttons.
            click(w.CheckBoxHints);
            QVERIFY(w.SB_RestaurarGeneral->isEnabled());
            QVERIFY(w.SB_RestaurarTodo->isEnabled());
            click(w.BB_Aplicar);
        }
        QCOMPARE(aplicados, 1);
        QVERIFY(catalogoCambiado());
        QCOMPARE(value("SELECT SHOWHINTSONICON FROM SETTINGS").toString(), QString("N"));
        setCatalogoCambiado(false);
        {
            TF_Ajustes w(*m_cat->DMMain);
            w.show();
            QVERIFY(!w.CheckBoxHints->isChecked());
            click(w.CheckBoxSplash);
            // Cancel drops the splash change: SPLASHINISHOW still reads S and the flag stays
            // clear.
            click(w.BB_Cancelar); // nothing written
        }
        QVERIFY(!catalogoCambiado());
        QCOMPARE(value("SELECT SPLASHINISHOW FROM AUXGEN").toString(), QString("S"));
    }

    // Choosing English and applying re-texts the main window and later windows; back to Castilian.
    void switchLanguage()
    {
        // The main window must re-text itself, so ajustesAplicados is wired as the callback below.
        m_cat->crearModulos();
        TF_Main main(*m_cat);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(main.windowTitle(), QString("Tomeo  ->  Libros"));
        QCOMPARE(main.sSB_Ajustes->toolTip(), QString::fromUtf8("Ajustes, mantenimiento de las opciones de la aplicación"));
        QStringList ayudas;
        {
            TF_Ajustes w(*m_cat->DMMain, &main);
            w.alAplicarCambios = [&] { main.ajustesAplicados(); };
            // Records which help page each Help click asks for; the page follows the dialog's
            // language at the moment of the click.
            w.abrirAyuda = [&](const QString &p) { ayudas << p; };
            w.show();
            click(w.BB_Ayuda);
            // The dialog re-texts itself as soon as English is chosen, before Apply.
            click(w.sRadioGIdioma->button(IdiomaIng));
            QCOMPARE(w.Label_Idioma1->text(), QString("All Tomeo, including help, in English."));
            QCOMPARE(w.Label_Idioma2->text(), QString("It is necessary to close the window of options being pressed "
                                                      "'Apply' so that the change of language takes place."));
            QCOMPARE(w.BB_Aplicar->text(), QString("Apply"));
            QCOMPARE(w.BB_Cancelar->text(), QString("Cancel"));
            QCOMPARE(w.BB_Ayuda->text(), QString("Help"));
            click(w.BB_Aplicar);
        }
        QCOMPARE(idiomaActual(), int(IdiomaIng));
        QVERIFY(catalogoCambiado());
        QCOMPARE(main.windowTitle(), QString("Tomeo  ->  Books"));
        QCOMPARE(main.sSB_Ajustes->toolTip(), QString("Settings, maintenance of the options of the application"));
        // English is stored as 2 in NUMIDIOMA; the switch back to Castilian below stores 0.
        QCOMPARE(value("SELECT NUMIDIOMA FROM AUXGEN").toInt(), 2);
        {
            TF_Ajustes w(*m_cat->DMMain, &main);
            w.alAplicarCambios = [&] { main.ajustesAplicados(); };
            w.abrirAyuda = [&](const QString &p) { ayudas << p; };
            w.show();
            QCOMPARE(w.windowTitle(), QString(" Settings - Maintenance of options - Tomeo"));
            QCOMPARE(w.PageControl->tabText(1), QString("Start"));
            QCOMPARE(w.CheckBoxInitialWin->text(), QString("Show screen of selection of language at start"));
            QCOMPARE(w.SB_RestaurarTodo->text(), QString("Restore defaults in entire application"));
            QCOMPARE(w.sRadioGBackup->itemText(2), QString("never warn (not recommended)"));
            QVERIFY(w.Label_Backup->text().startsWith("When leaving Tomeo, it always warns to make backups if"));
            QCOMPARE(w.sRadioGIdioma->itemIndex(), int(IdiomaIng));
            click(w.BB_Ayuda);
            click(w.sRadioGIdioma->button(IdiomaCas));
            QCOMPARE(w.Label_Idioma1->text(), QString::fromUtf8("Todos los literales de Tomeo, incluida la ayuda, en español."));
            QCOMPARE(w.BB_Aplicar->text(), QString("Aplicar"));
            click(w.BB_Aplicar);
        }
        // The first Help click came from the Castilian dialog and the second from the English one.
        QCOMPARE(ayudas, (QStringList{"Opciones", "Options"}));
        QCOMPARE(idiomaActual(), int(IdiomaCas));
        QCOMPARE(main.windowTitle(), QString("Tomeo  ->  Libros"));
        QCOMPARE(value("SELECT NUMIDIOMA FROM AUXGEN").toInt(), 0);
        // A dialog built after the switch back opens with the Castilian title, without being
        // shown.
        TF_Ajustes w(*m_cat->DMMain, &main);
        QCOMPARE(w.windowTitle(), QString(" Ajustes - Mantenimiento de opciones - Tomeo"));
        main.close();
    }

    // An unavailable language shows its line and is not stored.
    void unavailableLanguageKeepsTheLanguage()
    {
        int aplicados = 0;
        TF_Ajustes w(*m_cat->DMMain);
        w.alAplicarCambios = [&] { ++aplicados; };
        w.show();
        // German is offered but not usable: only its explanation changes.
        click(w.sRadioGIdioma->button(IdiomaAle));
        QCOMPARE(w.Label_Idioma1->text(),
                 QString::fromUtf8("Deutsch (Nicht einsetzbar im Augenblick, wird sei es innen eine neue Version)"));
        click(w.BB_Aplicar);
        // Apply keeps language 0, calls no callback and leaves the catalogue unmarked.
        QCOMPARE(value("SELECT TOMEOIDIOMAOPTIONS FROM SETTINGS").toInt(), 0);
        QCOMPARE(aplicados, 0);
        QVERIFY(!catalogoCambiado());
    }

    // Page restore buttons follow their page; the whole restore asks, restores and disables itself.
    void restoreButtons()
    {
        TF_Ajustes w(*m_cat->DMMain);
        w.show();
        w.PageControl->setCurrentWidget(w.TabSheetLista[ListaTem]);
        // Changing the columns of the topics page enables only that page's restore button.
        click(w.sRadioGCol[ListaTem]->button(4));
        QVERIFY(w.SB_RestaurarLista[ListaTem]->isEnabled());
        QVERIFY(!w.SB_RestaurarLista[ListaLib]->isEnabled());
        // The page restore puts the column choice back to 0 and switches its own button off.
        click(w.SB_RestaurarLista[ListaTem]);
        QCOMPARE(w.sRadioGCol[ListaTem]->itemIndex(), 0);
        QVERIFY(!w.SB_RestaurarLista[ListaTem]->isEnabled());
        QVERIFY(w.ajustesMarcados());

        w.PageControl->setCurrentWidget(w.TabSheetLista[ListaLib]);
        click(w.sRadioGOrd[ListaLib]->button(0));
        w.PageControl->setCurrentWidget(w.TabSheetGeneral);
        click(w.CheckBoxInitialHelp);
        QVERIFY(w.SB_RestaurarTodo->isEnabled());
        // Answered "no": nothing is restored and the button stays on; one confirmation is recorded
        // as "title|text".
        ui::setNextAnswer(false);
        click(w.SB_RestaurarTodo);
        QVERIFY(w.SB_RestaurarTodo->isEnabled());
        QCOMPARE(ui::shownMessages(), QStringList{QString::fromUtf8(
                                         "Tomeo|¿Está seguro de restaurar todos los valores predeterminados de Tomeo?")});
        // Answered "yes": the defaults are written at once with no Apply, as the SQL reads below
        // show.
        ui::setNextAnswer(true);
        click(w.SB_RestaurarTodo);
        QVERIFY(!w.SB_RestaurarTodo->isEnabled());
        QVERIFY(!w.SB_RestaurarGeneral->isEnabled());
        QVERIFY(w.CheckBoxInitialHelp->isChecked());
        QCOMPARE(w.sRadioGOrd[ListaLib]->itemIndex(), 2);
        QCOMPARE(value("SELECT SHOWINITIALHELP FROM SETTINGS").toString(), QString("S"));
        QCOMPARE(value("SELECT ITEMINDEXORDLIB FROM SETTINGS").toInt(), 2);
    }

    // Backup explanations and faces; skins switched off forget the chosen skin.
    void backupAndAppearancePages()
    {
        TF_Ajustes w(*m_cat->DMMain);
        w.show();
        w.PageControl->setCurrentWidget(w.TabSheetBackup);
        // Button 2, never warn, brings the sad face and the "not recommended" text; button 0
        // brings the happy face.
        click(w.sRadioGBackup->button(2));
        QVERIFY(w.Label_Backup->text().contains("NO se recomienda"));
        QCOMPARE(w.Image_Cara->pixmap().toImage(), TF_Ajustes::caraTriste().toImage());
        click(w.sRadioGBackup->button(0));
        QCOMPARE(w.Image_Cara->pixmap().toImage(), TF_Ajustes::caraFeliz().toImage());

        w.PageControl->setCurrentWidget(w.TabSheetApariencia);
        click(w.sRadioGSkins->button(21));
        QCOMPARE(w.Image_Skin->property("preview").toString(), QString("The Frog.png"));
        // Switching skins off clears the skin choice to -1 and shows the Ninguno.jpg preview.
        click(w.CheckBoxDesactivarSkin);
        QCOMPARE(w.sRadioGSkins->itemIndex(), -1);
        QCOMPARE(w.Image_Skin->property("preview").toString(), QString("Ninguno.jpg"));
        click(w.BB_Aplicar);
        QCOMPARE(value("SELECT SHOWSKINS FROM SETTINGS").toString(), QString("N"));
        // The backup option is stored as its item index, 0 here after button 0 was chosen.
        QCOMPARE(value("SELECT SHOWBACKUPFORM FROM SETTINGS").toInt(), 0);

        TF_Ajustes w2(*m_cat->DMMain);
        w2.show();
        QVERIFY(w2.CheckBoxDesactivarSkin->isChecked());
        QCOMPARE(w2.sRadioGSkins->itemIndex(), -1);
        // Skins turned back on with no skin chosen store index 0.
        click(w2.CheckBoxDesactivarSkin);
        click(w2.BB_Aplicar);
        QCOMPARE(value("SELECT SHOWSKINS FROM SETTINGS").toString(), QString("S"));
        QCOMPARE(value("SELECT TOMEOSKINOPTIONS FROM SETTINGS").toInt(), 0);
    }

    // Skins off, then back on with the skin that was shown before: the look is
    // re-applied at once. (Start-up leaves the index of the switched-off skin
    // stored, so only the on/off flag differs.)
    void skinBackOnIsApplied()
    {
        // A real SkinManager, so the test can check which skin is actually in effect after each
        // Apply.
        SkinManager skins;
        // The template and palettes of the source tree.
        skins.setFolder(QStringLiteral(TOMEO_SOURCE_DIR "/Skins/"));
        // Applies the stored settings the way start-up does; when aplicar reports the index
        // repaired, the new index is written back to TOMEOSKINOPTIONS.
        auto aplicarGuardado = [&] {
            const ValoresAjustes v = leerAjustes(*m_cat->DMMain);
            const DecisionSkin d = skins.aplicar(v.skin, v.showSkins ? QStringLiteral("S") : QStringLiteral("N"));
            if (d.reparado) {
                // As start-up does: the repaired index written back.
                Dataset &set = *m_cat->DMMain->T_SETTINGS;
                // The edit is wrapped in runOperation, and the test fails if that operation does
                // not succeed.
                QVERIFY(runOperation(m_cat->conexion(), [&] {
                    set.first();
                    set.edit();
                    set.fieldByName("TOMEOSKINOPTIONS").setAsInteger(d.indice);
                    set.post();
                }));
            }
        };
        aplicarGuardado();
        QCOMPARE(skins.current(), 0); // Ledenets

        int aplicados = 0;
        {
            TF_Ajustes w(*m_cat->DMMain);
            w.alAplicarCambios = [&] { ++aplicados; aplicarGuardado(); };
            w.show();
            w.PageControl->setCurrentWidget(w.TabSheetApariencia);
            click(w.CheckBoxDesactivarSkin);
            click(w.BB_Aplicar);
        }
        QCOMPARE(aplicados, 1);
        // With skins off the manager reports kSkinApagado, while the stored index stays 0.
        QCOMPARE(skins.current(), kSkinApagado);
        QCOMPARE(value("SELECT TOMEOSKINOPTIONS FROM SETTINGS").toInt(), 0);
        {
            TF_Ajustes w(*m_cat->DMMain);
            w.alAplicarCambios = [&] { ++aplicados; aplicarGuardado(); };
            w.show();
            w.PageControl->setCurrentWidget(w.TabSheetApariencia);
            click(w.CheckBoxDesactivarSkin);
            // Skin 0 is the one already stored, so only the on/off flag changes; the callback must
            // still bring skin 0 back.
            click(w.sRadioGSkins->button(0));
            click(w.BB_Aplicar);
        }
        QCOMPARE(aplicados, 2);
        QCOMPARE(skins.current(), 0);
        skins.setActive(false);
    }
};

// QTEST_MAIN rather than the GUI-less form, because the dialogs and the main window need a
// QApplication.
QTEST_MAIN(TestUAjustes)
#include "tst_u_ajustes.moc"
