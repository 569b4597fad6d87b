// The author bibliography windows, driven as a user would from the authors
// toolbar's "Bibliografía" button.
#include "authors/AltasReferencia.h"
#include "authors/Bibliografia.h"
#include "authors/ui/U_BiblioAut.h"
#include "authors/ui/U_DeleteBiblioAut.h"
#include "authors/ui/U_ModifBiblioAut.h"
#include "authors/ui/U_NewLibAutoresBio.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "kit/Avisos.h"
#include "kit/Dialogs.h"
#include "kit/VentanaBase.h"
#include "languages/Idioma.h"
#include "shell/ui/PanelElemento.h"
#include "shell/ui/U_Main.h"
#include "tests/TestSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tomeo;

namespace {

// Closes the window when a check failed halfway, so the test does not hang in it.
struct Cerrar
{
    // The dialog to close; the guard does not own it.
    QDialog *d;
    // A failed `QVERIFY` or `QCOMPARE` returns from the handler early, and this destructor then
    // rejects the still-visible dialog so its modal loop ends and the opener's click can return.
    // When the window has already closed itself, nothing happens.
    ~Cerrar()
    {
        if (d->isVisible())
            d->reject();
    }
};

// The box is emptied and then filled one character at a time, so the edit sees each step of the
// text growing, as with typing, rather than one whole `setText`.
void teclear(QLineEdit *e, const QString &texto)
{
    e->clear();
    for (const QChar ch : texto)
        e->insert(QString(ch));
}

} // namespace

class TestBiblioAut : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    // Every test expects this to be empty at its end.
    QString auditoria() { return test::textoAuditoria(m_db->c()); }

private slots:
    // Test mode is set once, before the first `init`.
    void initTestCase() { ui::setTestMode(true); }
    // Each test gets a new catalogue and an empty message list, in Spanish, since the checks
    // compare Spanish texts.
    void init()
    {
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // Initial help and the language and ini options are turned off. The settings dataset is
        // refreshed so the main window reads the new values.
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        m_db->cat().DMMain->T_SETTINGS->refresh();
    }
    // Spanish is restored here too, because a test that fails while in English never switches back
    // itself.
    void cleanup()
    {
        aplicarTextosIdioma(IdiomaCas);
        m_db.reset();
    }

    // From the toolbar, on the author selected: empty at first (only "Nuevo"),
    // two titles added past a repeated and an empty one, one changed, one
    // deleted; the authors list then stays on the author and the toolbar's
    // count follows.
    void desdeLaBarraDeAutores()
    {
        Catalogue &cat = m_db->cat();
        test::librosDeBorges(cat);
        // Attached to author number 1, which is Borges from `librosDeBorges`; the final check that
        // his bibliography is still only "Ficciones" shows the window never touched another
        // author's titles.
        QVERIFY(anadirTituloBibliografia(cat, 1, QStringLiteral("Ficciones")).grabado()); // Borges's, not shown
        DatosAutor a;
        a.nombre = QString::fromUtf8("Cortázar");
        // The returned `numero` is kept so the authors list can be placed on this author and
        // checked again after the window closes.
        const int cortazar = altaAutor(cat, a).numero;
        TF_Main main(cat);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // The authors list is placed on Cortázar and the panels are refreshed, so the toolbar's
        // "Bibliografía" button acts on him.
        main.abrirEntorno(Entorno::Autores);
        Dataset *lista = datosElemento(cat, ElementKind::Autor).query;
        QVERIFY(lista->locate(QStringLiteral("NUMAUTOR"), cortazar));
        main.refrescarPaneles();

        bool abierta = false;
        // The handler runs when the named window opens, while it is modal, so the toolbar click
        // below returns only after everything in here has run; the nested handlers work the same
        // way inside it.
        alAbrirVentana(QStringLiteral("TF_BiblioAut"), [&](QDialog *dlg) {
            Cerrar cierre{dlg};
            auto *w = qobject_cast<TF_BiblioAut *>(dlg);
            QVERIFY(w);
            abierta = true;
            QCOMPARE(w->autor(), QString::fromUtf8("Cortázar"));
            QCOMPARE(w->Label_Cuenta->text(), QString::fromUtf8("No tiene libros anotados en su bibliografía"));
            QVERIFY(w->sB_NewLibBiblioAut->isEnabled());
            // With no titles, modify, delete and print have nothing to act on and stay disabled.
            for (QPushButton *b : {w->sBtnModifBiblioAut, w->sBtnDeleteBiblioAut, w->sBtnPrintBiblioAut})
                QVERIFY(!b->isEnabled());

            alAbrirVentana(QStringLiteral("TF_NewLibAutoresBio"), [](QDialog *d) {
                Cerrar cierre{d};
                auto *n = qobject_cast<TF_NewLibAutoresBio *>(d);
                QCOMPARE(n->windowTitle(), QString::fromUtf8("Nuevo título en bibliografía de Cortázar"));
                // Both buttons start disabled and typing enables "Guardar"; Return saves and
                // empties the box even when the title is refused.
                QVERIFY(!n->BB_Guardar->isEnabled() && !n->BB_Cancelar->isEnabled());
                // "¿rayuela?" is saved as "Rayuela?" and "Bestiario" is saved, so "Rayuela?" is
                // refused as repeated and " ¡.. " as empty. That gives two messages and
                // `grabados()` of 2.
                for (const char *t : {"¿rayuela?", "Bestiario", "Rayuela?", " ¡.. "}) {
                    teclear(n->Edit_Titulo, QString::fromUtf8(t));
                    QVERIFY(n->BB_Guardar->isEnabled());
                    QTest::keyClick(n->Edit_Titulo, Qt::Key_Return);
                    QCOMPARE(n->Edit_Titulo->text(), QString()); // ready for the next one
                }
                const QStringList avisos = ui::shownMessages();
                QCOMPARE(avisos.size(), 2);
                QVERIFY2(avisos.at(0).startsWith(QString::fromUtf8("Autores - Libro en bibliografía repetido|")), qPrintable(avisos.at(0)));
                QVERIFY2(avisos.at(0).contains(QStringLiteral("Rayuela?")), qPrintable(avisos.at(0)));
                QVERIFY2(avisos.at(1).startsWith(QString::fromUtf8("Autores - Título en bibliografía de autor vacío|")), qPrintable(avisos.at(1)));
                QCOMPARE(n->grabados(), 2);
                n->BB_Terminar->click();
            });
            w->sB_NewLibBiblioAut->click();
            // The two warnings above were expected; they are cleared because the final check after
            // the toolbar click requires none.
            ui::clearShownMessages();
            // The titles come sorted, so "Bestiario" comes before "Rayuela?".
            QCOMPARE(w->titulos(), QStringList({"Bestiario", "Rayuela?"}));
            QCOMPARE(w->Label_Cuenta->text(), QString("Contiene 2 libros."));
            QVERIFY(w->sBtnModifBiblioAut->isEnabled() && w->sBtnDeleteBiblioAut->isEnabled());

            // "Imprimir": the printing window, opened over this one.
            bool impresion = false;
            // Only the printing window's parent is checked; it is rejected at once so the click
            // returns.
            alAbrirVentana(QStringLiteral("TF_ImprimirBiblioAut"), [&impresion, w](QDialog *d) {
                impresion = d->parentWidget() == w;
                d->reject();
            });
            w->sBtnPrintBiblioAut->click();
            QVERIFY(impresion);

            // `situar` selects the row that modify and delete then act on.
            w->situar(QStringLiteral("Rayuela?"));
            alAbrirVentana(QStringLiteral("TF_ModifBiblioAut"), [](QDialog *d) {
                Cerrar cierre{d};
                auto *m = qobject_cast<TF_ModifBiblioAut *>(d);
                QCOMPARE(m->DBEdit_NomTit->text(), QString("Rayuela?"));
                // Into the other title: refused, the title as it was comes back.
                teclear(m->DBEdit_NomTit, QStringLiteral("Bestiario"));
                m->BB_Modificar->click();
                QCOMPARE(ui::shownMessages().size(), 1);
                QCOMPARE(m->DBEdit_NomTit->text(), QString("Rayuela?"));
                QVERIFY(m->isVisible());
                teclear(m->DBEdit_NomTit, QString());
                QVERIFY(!m->BB_Modificar->isEnabled());
                // A change of case on its own title is accepted; the next checks show it stored
                // capitalized as "Rayuela", with the selection following it.
                teclear(m->DBEdit_NomTit, QStringLiteral("rayuela"));
                m->BB_Modificar->click();
                QCOMPARE(m->result(), int(QDialog::Accepted));
            });
            w->sBtnModifBiblioAut->click();
            ui::clearShownMessages();
            QCOMPARE(w->titulos(), QStringList({"Bestiario", "Rayuela"}));
            QCOMPARE(w->tituloActual(), QString("Rayuela"));

            alAbrirVentana(QStringLiteral("TF_DeleteBiblioAut"), [](QDialog *d) {
                Cerrar cierre{d};
                auto *b = qobject_cast<TF_DeleteBiblioAut *>(d);
                QCOMPARE(b->Label_Titulo->text(), QString("Rayuela"));
                // The language is switched while the window is open, which shows its labels
                // retranslated in place. Spanish is restored before "Si" so the later Spanish
                // checks hold.
                aplicarTextosIdioma(IdiomaIng);
                QCOMPARE(b->Label_Pregunta->text(), QString("¿Are you safe of wanting to delete the title:"));
                QCOMPARE(b->windowTitle(), QString("Delete author bibliography title"));
                aplicarTextosIdioma(IdiomaCas);
                b->BB_Si->click();
                QVERIFY(b->borrado());
            });
            w->sBtnDeleteBiblioAut->click();
            QCOMPARE(w->titulos(), QStringList({"Bestiario"}));
            // With a count of 1 the label uses the singular "libro".
            QCOMPARE(w->Label_Cuenta->text(), QString("Contiene 1 libro."));
            aplicarTextosIdioma(IdiomaIng);
            QCOMPARE(w->Label_Cuenta->text(), QString("Contains 1 book."));
            QCOMPARE(w->windowTitle(), QString(" Bibliography of author"));
            aplicarTextosIdioma(IdiomaCas);
            w->sBtnCerrarBiblioAut->click();
        });
        // The button is found by object name and clicked with the mouse, which drives the same
        // path a user would take.
        auto *biblio = main.findChild<QAbstractButton *>(QStringLiteral("sSBAutBiblio"));
        QVERIFY(biblio && biblio->isEnabled());
        QTest::mouseClick(biblio, Qt::LeftButton);
        // This makes sure the handler actually ran; otherwise none of its checks would have
        // executed.
        QVERIFY(abierta);
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));

        // The list on the author, read again; the toolbar's count with it.
        QCOMPARE(lista->fieldByName("NUMAUTOR").asInteger(), cortazar);
        QCOMPARE(lista->fieldByName("NUMEROTOTBIO").asInteger(), 1);
        auto *cuenta = main.findChild<QLabel *>(QStringLiteral("Label_NumBio"));
        QVERIFY(cuenta);
        QCOMPARE(cuenta->text(), QString("1"));
        // The deleted title is recorded in BIOBORRADOS as "title (author)".
        QCOMPARE(m_db->scalar("SELECT NOMTITAUT FROM BIOBORRADOS").toString(), QString::fromUtf8("Rayuela (Cortázar)"));
        QCOMPARE(leerBibliografia(cat, 1).titulos, QStringList({"Ficciones"}));
        // Any text from the audit means the catalogue was left inconsistent.
        QCOMPARE(auditoria(), QString());
    }
};

QTEST_MAIN(TestBiblioAut)
#include "tst_biblioaut.moc"
