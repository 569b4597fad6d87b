/*
 * Tests the history of deleted elements (TF_Borrados), the last-contact window (TF_LastCont) and
 * how the main window opens both, on a fresh catalogue for each test. historial fills the history
 * before a window is built, and the panels are reached by Historial value through the paneles
 * array. Dialogs run in test mode: confirmations take answers queued with ui::setNextAnswer and
 * their texts are recorded as "title|text". Windows that the main window opens modally are handled
 * by callbacks registered with alAbrirVentana before the click that opens them.
 */
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/DatasetModel.h"
#include "catalogue_db/Helpers.h"
#include "classification/AltaElementos.h"
#include "kit/Dialogs.h"
#include "kit/VentanaBase.h"
#include "languages/Idioma.h"
#include "maintenance/ui/U_Borrados.h"
#include "maintenance/ui/U_LastCont.h"
#include "shell/ui/PanelElemento.h"
#include "shell/ui/U_Main.h"
#include "titles/AltaTitulo.h"
#include "titles/BorrarTitulo.h"
#include "titles/ModificarTitulo.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

using namespace tomeo;

namespace {

// Indexes paneles by the integer value of the Historial enum, so the enum order must match the
// panel order.
TF_Borrados::Panel &panel(TF_Borrados &w, Historial h) { return w.paneles[static_cast<int>(h)]; }

// Returns the row of a label among the contact labels of the element type, comparing the bytes
// exactly, or -1 when the label is absent. This lets the tests address rows by label instead of by
// fixed index.
int fila(TipoElemento t, const char *etiqueta)
{
    const QList<const char *> e = etiquetasContacto(t);
    for (int i = 0; i < e.size(); ++i)
        if (QByteArray(e[i]) == etiqueta)
            return i;
    return -1;
}

} // namespace

class TestBorrados : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    Catalogue &cat() { return m_db->cat(); }

    // Two books of Borges deleted; a country deleted in two languages; a subject
    // row whose counter says 0.
    void historial()
    {
        // Deletes every book returned by test::librosDeBorges; listasYLimpieza then expects two
        // rows in the books history.
        for (const int n : test::librosDeBorges(cat()))
            borrarTitulo(cat(), n);
        // The country row is written directly in SQL with one name per language column, so
        // switching the language changes the name shown.
        m_db->exec("INSERT INTO PAIBORRADOS (NOMPAICAS, NOMPAICAT, NOMPAIING, NOMPAIFRA, NOMPAIALE, NOMPAIITA, NOMPAIPOR, "
                   "F_ELIMINACION) VALUES ('Prusia', 'Prússia', 'Prussia', 'Prusse', 'Preußen', 'Prussia', 'Prússia', '2020-01-02')");
        m_db->exec("INSERT INTO TEMBORRADOS (NOMTEMA, F_ALTA, F_ELIMINACION) VALUES ('Poesía', '2019-01-01', '2020-01-02')");
        // Counters are set by hand: countries 1, subjects 0 even though the subject table holds a
        // row. The clear button follows the counter, not the table.
        m_db->exec("UPDATE LIBGEN SET N_NUMPAIBORRADOS = 1, N_NUMTEMBORRADOS = 0");
    }

private slots:
    // Test mode is set once for the whole run; init clears the recorded messages before each test.
    void initTestCase() { ui::setTestMode(true); }
    void init()
    {
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }
    void cleanup()
    {
        m_db.reset();
        aplicarTextosIdioma(IdiomaCas);
    }

    // The window opens on the books; each link shows its list, the clear button
    // by the counter; clearing asks, and on Yes empties the list and its counter.
    void listasYLimpieza()
    {
        // The history is filled before the window exists, so it is loaded at construction.
        historial();
        TF_Borrados w(cat());
        w.show();
        QCOMPARE(w.listaActual(), Historial::Libros);
        QCOMPARE(w.Stack_Paneles->currentWidget(), panel(w, Historial::Libros).panel);
        // The link of the list being shown is disabled; the other links stay enabled.
        QVERIFY(!panel(w, Historial::Libros).enlace->isEnabled());
        QVERIFY(panel(w, Historial::Paises).enlace->isEnabled());
        QCOMPARE(panel(w, Historial::Libros).cabecera->text(), QString::fromUtf8("Relación de libros eliminados de Tomeo (2)"));
        QCOMPARE(panel(w, Historial::Libros).grid->model()->rowCount(), 2);
        QVERIFY(panel(w, Historial::Libros).limpiar->isEnabled());
        QCOMPARE(panel(w, Historial::Libros).valores[0]->text(), QString("Borges"));

        // A counter at 0 leaves the button off, whatever the table holds.
        emit panel(w, Historial::Temas).enlace->linkActivated(QStringLiteral("Tem"));
        // Emitting linkActivated stands in for a click on the link and switches the list.
        QCOMPARE(w.listaActual(), Historial::Temas);
        QVERIFY(!panel(w, Historial::Temas).enlace->isEnabled());
        QVERIFY(panel(w, Historial::Libros).enlace->isEnabled());
        QCOMPARE(panel(w, Historial::Temas).grid->model()->rowCount(), 1);
        QVERIFY(!panel(w, Historial::Temas).limpiar->isEnabled());

        // The countries, in English: their names in the English column.
        aplicarTextosIdioma(IdiomaIng);
        // The language is applied to the open window, which updates its texts without being
        // rebuilt.
        w.mostrarLista(Historial::Paises);
        TF_Borrados::Panel &p = panel(w, Historial::Paises);
        QCOMPARE(w.windowTitle(), QString("Tomeo - Last Contact. Relation of elements erased of Tomeo"));
        QCOMPARE(p.cabecera->text(), QString("Relation of eliminated countries of Tomeo (1)"));
        QCOMPARE(p.limpiar->text(), QString("Clean erased countries"));
        QVERIFY(panel(w, Historial::Libros).enlace->text().contains("Books"));
        // Column headers begin with a space.
        QCOMPARE(p.grid->model()->headerData(0, Qt::Horizontal).toString(), QString(" Country"));
        QCOMPARE(p.grid->model()->headerData(1, Qt::Horizontal).toString(), QString(" Erased"));
        QCOMPARE(p.grid->model()->index(0, 0).data().toString(), QString("Prussia"));

        // No: nothing goes.
        ui::setNextAnswer(false);
        p.limpiar->click();
        QCOMPARE(ui::shownMessages(),
                 QStringList{"Confirmation to clean listing|¿Surely that wishes to clean the erased countries list?"});
        QCOMPARE(p.grid->model()->rowCount(), 1);
        QCOMPARE(m_db->scalar("SELECT N_NUMPAIBORRADOS FROM LIBGEN").toInt(), 1);

        // Yes: one operation; the heading counts 0 and the button goes off.
        setCatalogoCambiado(false);
        ui::setNextAnswer(true);
        p.limpiar->click();
        // On Yes the table reloads empty and the heading count follows the reset counter.
        QCOMPARE(p.grid->model()->rowCount(), 0);
        QCOMPARE(p.cabecera->text(), QString("Relation of eliminated countries of Tomeo (0)"));
        QVERIFY(!p.limpiar->isEnabled());
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM PAIBORRADOS").toInt(), 0);
        QCOMPARE(m_db->scalar("SELECT N_NUMPAIBORRADOS FROM LIBGEN").toInt(), 0);
        QVERIFY(catalogoCambiado());
        // The other lists stay.
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM LIBBORRADOS").toInt(), 2);

        // Switching back to Spanish renames the heading and the column header of the same panel.
        aplicarTextosIdioma(IdiomaCas);
        QCOMPARE(p.cabecera->text(), QString::fromUtf8("Relación de países eliminados de Tomeo (0)"));
        QCOMPARE(p.grid->model()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8(" País"));
    }

    // A modified title: its previous price in red beside the present one, an
    // unchanged value in the normal colour; walking the titles list with the
    // buttons; the main window's following of the list held while open.
    void ultimoContactoDeLibros()
    {
        DatosAutor a;
        a.nombre = QStringLiteral("Borges");
        QVERIFY(altaAutor(cat(), a).grabado());
        QVERIFY(altaProcedencia(cat(), QStringLiteral("Regalo")).grabado());
        DatosLibro d;
        d.autores = {a.nombre};
        d.procedencia = QStringLiteral("Regalo");
        d.precio = 10;
        QList<int> nums;
        // Three books with price 10 and the same origin; nums keeps their numbers in creation
        // order.
        for (const char *t : {"Artificios", "Ficciones", "Otras"}) {
            d.titulo = QString::fromUtf8(t);
            nums << grabarLibro(cat(), d);
        }
        // Starts from the second title's current values and changes only the price, so its last
        // contact holds previous 10 and present 12.
        CambiosTitulo m = cambiosIniciales(leerTituloAModificar(cat(), nums[1]));
        m.precio = 12;
        QVERIFY(modificarTitulo(cat(), nums[1], m));

        Dataset *q = cat().DM_TitAnd_PUIP->Q_TITULOS;
        // Reopening reloads the list so it includes the change; locate then makes the second title
        // current.
        q->close();
        q->open();
        QVERIFY(q->locate("NUMTIT", nums[1]));
        // mainShown is set as if the main window were following the list. The window clears it
        // while open and sets it again on close, and the spy counts titleScrolled signals.
        cat().DM_TitAnd_PUIP->mainShown = true;
        QSignalSpy redibujar(cat().DM_TitAnd_PUIP, &TDM_TitAnd_PUIP::titleScrolled);
        {
            TF_LastCont w(cat(), TipoElemento::Libros, q);
            w.show();
            QVERIFY(!cat().DM_TitAnd_PUIP->mainShown);
            QCOMPARE(w.objectName(), QString("F_LastContTit"));
            QCOMPARE(w.windowTitle(), QString("Tomeo - Ultimo contacto de libro"));
            QCOMPARE(w.DBText_Nombre->text(), QString("Ficciones"));
            QCOMPARE(w.DBText_Accion->text(), QString::fromUtf8("Ultima acción: Modificaciones en el título"));
            QCOMPARE(w.DBText_FUCont->text(), QDate::currentDate().toString("dd/MM/yyyy"));
            // Rows are looked up by label so the checks do not depend on row positions.
            const int precio = fila(TipoElemento::Libros, "Precio");
            const int proc = fila(TipoElemento::Libros, "Procedencia");
            QCOMPARE(w.Label_Anterior[precio]->text(), QString("Precio"));
            QCOMPARE(w.DBText_Anterior[precio]->text(), QString("10"));
            QCOMPARE(w.DBText_Actual[precio]->text(), QString("12"));
            // Only the previous side of a changed value is red; the unchanged origin is not.
            QVERIFY(TF_LastCont::enRojo(w.DBText_Anterior[precio]));
            QVERIFY(!TF_LastCont::enRojo(w.DBText_Actual[precio]));
            QCOMPARE(w.DBText_Anterior[proc]->text(), QString("Regalo"));
            QVERIFY(!TF_LastCont::enRojo(w.DBText_Anterior[proc]));

            // English: the texts and the per-language columns.
            aplicarTextosIdioma(IdiomaIng);
            QCOMPARE(w.windowTitle(), QString("Tomeo - Last book contact"));
            QCOMPARE(w.GroupBox_Anterior->title(), QString("Previous state"));
            QCOMPARE(w.GroupBox_Actual->title(), QString("Present state"));
            QCOMPARE(w.Label_Anterior[precio]->text(), QString("Price"));
            QCOMPARE(w.sBtnNext->text(), QString("Next"));
            QCOMPARE(w.DBText_Accion->text(), QString("Last action: Modifications in the title"));
            // The red mark survives the switch of language.
            QVERIFY(TF_LastCont::enRojo(w.DBText_Anterior[precio]));

            // Walking: the last title turns "Next" off, "Previous" is there again.
            QVERIFY(w.sBtnPrevious->isEnabled() && w.sBtnNext->isEnabled());
            w.sBtnNext->click();
            QCOMPARE(w.DBText_Nombre->text(), QString("Otras"));
            QVERIFY(!w.sBtnNext->isEnabled());
            QVERIFY(w.sBtnPrevious->isEnabled());
            // The third title has no previous price recorded: the field is empty and not red.
            QCOMPARE(w.DBText_Anterior[precio]->text(), QString());
            QVERIFY(!TF_LastCont::enRojo(w.DBText_Anterior[precio]));
            w.sBtnPrevious->click();
            // Two steps back from the third title reach the first.
            w.sBtnPrevious->click();
            QCOMPARE(w.DBText_Nombre->text(), QString("Artificios"));
            QVERIFY(!w.sBtnPrevious->isEnabled());
            QVERIFY(w.sBtnNext->isEnabled());
            // Walking the list sends no titleScrolled while the main window's following is held.
            QVERIFY(redibujar.isEmpty());
            w.sBtnCerrar->click();
        }
        // The main window follows its list again and shows the title left selected.
        QVERIFY(cat().DM_TitAnd_PUIP->mainShown);
        // Closing sends titleScrolled once and leaves the list on the first title, where the walk
        // stopped.
        QCOMPARE(redibujar.size(), 1);
        QCOMPARE(q->fieldByName("NUMTIT").asInteger(), nums[0]);
    }

    // The strip button opens the history; each toolbar's "Ultimo contacto" its
    // window on the environment's current element.
    void desdeLaVentanaPrincipal()
    {
        // Turns off the initial help; T_SETTINGS is refreshed so its dataset sees the new values.
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        cat().DMMain->T_SETTINGS->refresh();
        const QList<int> libros = test::librosDeBorges(cat());
        // Two subjects, so Previous from "Novela" has somewhere to move.
        QVERIFY(altaElemento(cat(), TipoElemento::Temas, {QStringLiteral("Ensayo"), {}, {}}).grabado());
        QVERIFY(altaElemento(cat(), TipoElemento::Temas, {QStringLiteral("Novela"), {}, {}}).grabado());
        // Deleting the first book leaves exactly one row in the books history.
        borrarTitulo(cat(), libros[0]);
        TF_Main main(cat());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        int historial = -1;
        // Registered before the action fires. When the dialog with that object name opens, the
        // callback reads the first panel's row count and closes the dialog.
        alAbrirVentana(QStringLiteral("F_Borrados"), [&historial](QDialog *dlg) {
            auto *w = qobject_cast<TF_Borrados *>(dlg);
            historial = w->paneles[0].grid->model()->rowCount();
            w->sBtnCerrar->click();
        });
        main.findChild<QAction *>(QStringLiteral("sSB_Borrados"))->trigger();
        QCOMPARE(historial, 1);

        main.abrirEntorno(Entorno::Libros);
        // The second book becomes current; refrescarPaneles updates the toolbar buttons for it.
        QVERIFY(cat().DM_TitAnd_PUIP->Q_TITULOS->locate("NUMTIT", libros[1]));
        main.refrescarPaneles();
        auto *tit = main.findChild<QAbstractButton *>(QStringLiteral("sSBTitUltimoCont"));
        QVERIFY(tit && tit->isEnabled());
        QString nombre;
        alAbrirVentana(QStringLiteral("F_LastContTit"), [&nombre](QDialog *dlg) {
            nombre = qobject_cast<TF_LastCont *>(dlg)->contacto().nombre;
            dlg->reject();
        });
        QTest::mouseClick(tit, Qt::LeftButton);
        // The window opens on the current element, not the deleted one.
        QCOMPARE(nombre, QString("El Aleph"));

        main.abrirEntorno(Entorno::Temas);
        Dataset *temas = datosElemento(cat(), ElementKind::Tema).query;
        QVERIFY(temas->locate("NOMTEMA", "Novela"));
        main.refrescarPaneles();
        auto *tem = main.findChild<QAbstractButton *>(QStringLiteral("sSBTemUltimoCont"));
        QVERIFY(tem && tem->isEnabled());
        nombre.clear();
        alAbrirVentana(QStringLiteral("F_LastContTem"), [&nombre](QDialog *dlg) {
            auto *w = qobject_cast<TF_LastCont *>(dlg);
            nombre = w->contacto().nombre;
            // Previous moves the main window's own dataset, which is checked after the dialog
            // closes.
            w->sBtnPrevious->click(); // walks the main window's own list
            w->sBtnCerrar->click();
        });
        QTest::mouseClick(tem, Qt::LeftButton);
        QCOMPARE(nombre, QString("Novela"));
        QCOMPARE(temas->fieldByName("NOMTEMA").asString(), QString("Ensayo"));
        // The whole sequence records no message.
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
    }
};

QTEST_MAIN(TestBorrados)
#include "tst_borrados.moc"
