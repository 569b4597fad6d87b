// The paragraph windows: the whole flow from the books toolbar (add with the
// empty text refused, modify, delete), the buttons the count allows, the text
// shown as plain text, and the texts in both languages.
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/U_DMMain.h"
#include "catalogue_db/U_DMTitAndPUIP.h"
#include "kit/CampoNumero.h"
#include "kit/Dialogs.h"
#include "languages/Idioma.h"
#include "shell/ui/U_Main.h"
#include "tests/TestSupport.h"
#include "titles/Parrafos.h"
#include "titles/ui/U_AddNewParraf.h"
#include "titles/ui/U_DelParrafo.h"
#include "titles/ui/U_ModifPar.h"
#include "titles/ui/U_VerParrafos.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

using namespace tomeo;

class TestVerParrafos : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    int m_libro = 0;

    QVariant valor(const QString &sql) { return m_db->scalar(sql); }
    // The message text the add and modify windows must show when a paragraph text counts as empty.
    // It is matched with contains, so the shown message may carry more text.
    static QString vacio() { return QStringLiteral("Libros - Texto de párrafo vacío"); }
    // A failed check leaves its handler early: the window is closed anyway so the test goes on.
    struct Cerrar
    {
        QDialog *d;
        ~Cerrar()
        {
            // Only a window that is still shown is rejected. One already closed by its own button
            // is left as it is.
            if (d->isVisible())
                d->reject();
        }
    };

private slots:
    void init()
    {
        // Messages are collected so they can be read back through shownMessages, and the list is
        // cleared so each test counts only its own.
        ui::setTestMode(true);
        ui::clearShownMessages();
        // Both the current language and the applied texts are set, since the Spanish titles and
        // labels are compared word for word.
        setIdiomaActual(IdiomaCas);
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        // Stops the test at once, printing the error, if the test catalogue could not be built.
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        // The settings dataset is refreshed after the direct UPDATE so it reads the new values.
        m_db->cat().DMMain->T_SETTINGS->refresh();
        m_libro = test::librosDeBorges(m_db->cat()).at(1); // "El Aleph"
    }
    void cleanup()
    {
        setIdiomaActual(IdiomaCas);
        aplicarTextosIdioma(IdiomaCas);
        // Destroys the catalogue, so the next slot starts on a fresh one from init.
        m_db.reset();
    }

    // From the toolbar: two paragraphs added (an empty text refused between
    // them), one modified (an empty text refused again), one deleted; then the
    // books list stays on the title and the catalogue is consistent.
    void flujoDesdeLaBarra()
    {
        Catalogue &cat = m_db->cat();
        TF_Main main(cat);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.abrirEntorno(Entorno::Libros);
        Dataset &libros = *cat.DM_TitAnd_PUIP->Q_TITULOS;
        // The title must be current in Q_TITULOS before the panels are refreshed, so the toolbar
        // button acts on El Aleph and is enabled.
        QVERIFY(libros.locate("NUMTIT", m_libro));
        main.refrescarPaneles();
        auto *boton = main.findChild<QAbstractButton *>(QStringLiteral("sSBTitVerPar"));
        QVERIFY(boton && boton->isEnabled());

        // Set only as the handler's last step. A failed check inside leaves it false, so the check
        // after the click fails the test as well.
        bool visto = false;
        // Each handler is set up before the click that opens its window.
        alAbrirVentana(QStringLiteral("TF_VerParrafos"), [&](QDialog *dlg) {
            Cerrar g{dlg};
            auto *v = qobject_cast<TF_VerParrafos *>(dlg);
            QCOMPARE(v->windowTitle(), QStringLiteral(" Ver párrafos de: El Aleph"));
            // With zero paragraphs only the new-paragraph button is enabled; modify, delete and
            // print need a selected row.
            QCOMPARE(v->Label_Cabecera->text(), QStringLiteral(" Párrafos (0) de "));
            QVERIFY(v->sBtnNuevoPar->isEnabled());
            QVERIFY(!v->sBtnModificarPar->isEnabled() && !v->sBtnBorrarPar->isEnabled() && !v->sBtnImprimirPar->isEnabled());

            alAbrirVentana(QStringLiteral("TF_AddNewParraf"), [&](QDialog *d) {
                Cerrar g{d};
                auto *a = qobject_cast<TF_AddNewParraf *>(d);
                QCOMPARE(a->windowTitle(), QStringLiteral(" Añadir nuevo párrafo para:  El Aleph"));
                QVERIFY(!a->SB_GrabarParrafo->isEnabled());
                a->DBEdit_Pagina->setText(QStringLiteral("12"));
                a->Edit_Descripcion->setText(QStringLiteral("  ¿la esfera"));
                // The text " ¿... " must be refused as empty: spaces, an opening question mark and
                // dots alone count as no text.
                a->DBMemo_Texto->setPlainText(QStringLiteral(" ¿... "));
                QVERIFY(a->SB_GrabarParrafo->isEnabled());
                a->SB_GrabarParrafo->click();
                QCOMPARE(ui::shownMessages().size(), 1);
                QVERIFY2(ui::shownMessages().first().contains(vacio()), qPrintable(ui::shownMessages().first()));
                // The text is cleared; the page and description stay.
                QVERIFY(a->DBMemo_Texto->toPlainText().isEmpty());
                QVERIFY(!a->SB_GrabarParrafo->isEnabled());
                QCOMPARE(a->Edit_Descripcion->text(), QStringLiteral("  ¿la esfera"));
                // The refused save wrote nothing to the table.
                QCOMPARE(valor("SELECT COUNT(*) FROM TITULOSPARRAFOS").toInt(), 0);

                // Markup and an ampersand are saved here so the viewer can later be checked to
                // show them literally rather than rendered.
                a->DBMemo_Texto->setPlainText(QStringLiteral("<b>El Aleph</b> & otros"));
                a->SB_GrabarParrafo->click();
                // The list follows at once; the window stays, empty, for the next one.
                QCOMPARE(v->Label_Cabecera->text(), QStringLiteral(" Párrafos (1) de "));
                QVERIFY(v->sBtnModificarPar->isEnabled());
                QVERIFY(a->isVisible());
                // After a successful save, page and description are cleared as well as the text.
                QVERIFY(a->Edit_Descripcion->text().isEmpty() && a->DBEdit_Pagina->text().isEmpty());
                a->DBMemo_Texto->setPlainText(QStringLiteral("segundo"));
                a->SB_GrabarParrafo->click();
                // Closing the add window hands control back to the viewer's handler after the
                // click on the new-paragraph button.
                a->BB_Terminar->click();
            });
            v->sBtnNuevoPar->click();
            QCOMPARE(v->Label_Cabecera->text(), QStringLiteral(" Párrafos (2) de "));
            QCOMPARE(v->DBGridTitPar->model()->rowCount(), 2);
            // The description typed as "  ¿la esfera" is stored as "La esfera": the leading spaces
            // and question mark are dropped and the first letter is raised.
            QCOMPARE(v->DBGridTitPar->model()->index(0, 3).data().toString(), QStringLiteral("La esfera"));
            QCOMPARE(v->DBGridTitPar->model()->index(0, 1).data().toString(), QStringLiteral("12"));
            // The last one saved is selected; the first shows its text as typed, markup and all.
            QCOMPARE(v->seleccionado()->numero, 2);
            // Selecting row 0 moves the memo to paragraph 1.
            v->DBGridTitPar->setCurrentIndex(v->DBGridTitPar->model()->index(0, 0));
            QCOMPARE(v->sDBMemoTitPar->toPlainText(), QStringLiteral("<b>El Aleph</b> & otros"));

            alAbrirVentana(QStringLiteral("TF_ModifPar"), [&](QDialog *d) {
                Cerrar g{d};
                auto *m = qobject_cast<TF_ModifPar *>(d);
                // The modify window opens on the row selected above, paragraph 1, with its stored
                // description.
                QCOMPARE(m->DBText_Numero->text(), QStringLiteral("1"));
                QCOMPARE(m->DBMemo_Texto->toPlainText(), QStringLiteral("<b>El Aleph</b> & otros"));
                QCOMPARE(m->DBEdit_Descripcion->text(), QStringLiteral("La esfera"));
                // Clears the earlier refusal so the count of 1 below refers only to this one.
                ui::clearShownMessages();
                // A text of three spaces is refused too, and the window stays open for a
                // correction.
                m->DBMemo_Texto->setPlainText(QStringLiteral("   "));
                m->BB_Guardar->click();
                QCOMPARE(ui::shownMessages().size(), 1);
                QVERIFY(ui::shownMessages().first().contains(vacio()));
                QVERIFY(m->isVisible());
                m->DBMemo_Texto->setPlainText(QStringLiteral("corregido"));
                m->DBEdit_Pagina->setText(QStringLiteral("13"));
                m->BB_Guardar->click();
            });
            v->sBtnModificarPar->click();
            // After the modification the selection stays on paragraph 1, and the grid shows the
            // new page 13.
            QCOMPARE(v->seleccionado()->numero, 1);
            QCOMPARE(v->sDBMemoTitPar->toPlainText(), QStringLiteral("corregido"));
            QCOMPARE(v->DBGridTitPar->model()->index(0, 1).data().toString(), QStringLiteral("13"));

            // "No" first leaves it; "Si" deletes it.
            alAbrirVentana(QStringLiteral("TF_DelParrafo"), [&](QDialog *d) {
                Cerrar g{d};
                auto *b = qobject_cast<TF_DelParrafo *>(d);
                QCOMPARE(b->windowTitle(), QStringLiteral(" Eliminar párrafo de:  El Aleph"));
                QCOMPARE(b->DBText_Descripcion->text(), QStringLiteral("La esfera"));
                QCOMPARE(b->DBMemo_Texto->toPlainText(), QStringLiteral("corregido"));
                // The default focus is on No, so pressing Enter does not delete.
                QCOMPARE(b->focusWidget(), b->BB_No);
                b->BB_No->click();
            });
            v->sBtnBorrarPar->click();
            // After No, both rows remain and the selection is unchanged.
            QCOMPARE(v->DBGridTitPar->model()->rowCount(), 2);
            QCOMPARE(v->seleccionado()->numero, 1);
            // This handler clicks Yes straight away; that button closes the window itself.
            alAbrirVentana(QStringLiteral("TF_DelParrafo"), [&](QDialog *d) { qobject_cast<TF_DelParrafo *>(d)->BB_Si->click(); });
            v->sBtnBorrarPar->click();
            QCOMPARE(v->Label_Cabecera->text(), QStringLiteral(" Párrafos (1) de "));
            // Once paragraph 1 is deleted, the selection moves to the remaining paragraph 2.
            QCOMPARE(v->seleccionado()->numero, 2);
            // The viewer reports that changes were made, after one add, one modification and one
            // delete in this session.
            QVERIFY(v->cambios());
            visto = true;
            v->sBtnCerrarPar->click();
        });
        QTest::mouseClick(boton, Qt::LeftButton);
        QVERIFY(visto);
        // One paragraph is left on the title, and the deleted one is recorded in PARBORRADOS with
        // its description.
        QCOMPARE(valor(QStringLiteral("SELECT NUMPARRAFOS FROM TITULOS WHERE NUMTIT = %1").arg(m_libro)).toInt(), 1);
        QCOMPARE(valor("SELECT N_NUMPARBORRADOS FROM LIBGEN").toInt(), 1);
        QCOMPARE(valor("SELECT DESCRIPCION FROM PARBORRADOS").toString(), QStringLiteral("La esfera"));
        QCOMPARE(valor("SELECT N_TITULOSWITHPAR FROM LIBGEN").toInt(), 1);
        QVERIFY(catalogoCambiado());
        QCOMPARE(libros.fieldByName("NUMTIT").asInteger(), m_libro); // the books list stays on the title
        // An empty audit text means the catalogue's counters and rows agree.
        QCOMPARE(test::textoAuditoria(m_db->c()), QString());
    }

    // Only looking changes nothing; the English texts.
    void soloVerEnIngles()
    {
        Catalogue &cat = m_db->cat();
        // Paragraph 7 is added directly, without a window, so the viewer opens on one row.
        anadirParrafo(cat, m_libro, {7, QStringLiteral("Uno"), QStringLiteral("texto")});
        setIdiomaActual(IdiomaIng);
        aplicarTextosIdioma(IdiomaIng);
        // A dump of the whole catalogue taken before only viewing, compared after the viewer
        // closes.
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        alAbrirVentana(QStringLiteral("TF_VerParrafos"), [](QDialog *dlg) {
            Cerrar g{dlg};
            auto *v = qobject_cast<TF_VerParrafos *>(dlg);
            QCOMPARE(v->windowTitle(), QStringLiteral(" See paragraphs of: El Aleph"));
            QCOMPARE(v->Label_Cabecera->text(), QStringLiteral(" Paragraphs (1) of "));
            QCOMPARE(v->DBGridTitPar->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Page"));
            QCOMPARE(v->sBtnCerrarPar->text(), QStringLiteral("Exit"));
            QCOMPARE(v->sDBMemoTitPar->toPlainText(), QStringLiteral("texto"));
            v->sBtnCerrarPar->click();
        });
        // Opening the viewer with no parent and closing it without edits returns false.
        QVERIFY(!abrirVerParrafos(nullptr, cat, m_libro));
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);

        // The add, modify and delete windows are built without being shown, only to read their
        // English labels.
        const Parrafo p = leerParrafos(cat, m_libro).parrafos.first();
        TF_ModifPar m(cat, QStringLiteral("El Aleph"), p);
        QCOMPARE(m.BB_Guardar->text(), QStringLiteral("Save"));
        QCOMPARE(m.BB_Cancelar->text(), QStringLiteral("Exit without changes"));
        TF_DelParrafo b(cat, QStringLiteral("El Aleph"), p);
        QCOMPARE(b.Label_Pregunta->text(), QStringLiteral("Are you safe of wanting to delete the paragraph:"));
        QCOMPARE(b.BB_Si->text(), QStringLiteral("Yes"));
        TF_AddNewParraf a(cat, m_libro, QStringLiteral("El Aleph"));
        QCOMPARE(a.SB_GrabarParrafo->text(), QStringLiteral("Save"));
        QCOMPARE(a.windowTitle(), QStringLiteral(" Add new paragraph for:  El Aleph"));
    }
};

QTEST_MAIN(TestVerParrafos)
#include "tst_verparrafos.moc"
