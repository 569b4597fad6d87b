// The windows of languages, countries, origins and locations driven as a user
// would, and the library panel's buttons that open them.
#include "authors/AltasReferencia.h"
#include "authors/CodigosIso.h"
#include "authors/ui/U_AddReferencia.h"
#include "authors/ui/U_DeleteReferencia.h"
#include "authors/ui/U_ModifReferencia.h"
#include "authors/ui/U_NewCountry.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "kit/VentanaBase.h"
#include "languages/Idioma.h"
#include "shell/ui/RegistroVentanas.h"
#include "shell/ui/U_Main.h"
#include "tests/TestSupport.h"
#include "titles/AltaTitulo.h"
#include "titles/ui/U_AddTitLib.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QtTest>

using namespace tomeo;

class TestListasReferenciaUi : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    // These helpers give short access to the catalogue and to single-value SQL queries; `n` reads
    // the value as an int.
    Catalogue &cat() { return m_db->cat(); }
    QVariant valor(const QString &sql) { return m_db->scalar(sql); }
    int n(const QString &sql) { return valor(sql).toInt(); }
    QString auditoria() { return test::textoAuditoria(m_db->c()); }
    // Both the current language and the interface texts are set. The current language decides
    // which name column is shown, as `ultimoNombre` returning "Germany" in English shows.
    void idioma(int i)
    {
        setIdiomaActual(i);
        aplicarTextosIdioma(i);
    }
    // Typed key by key (keyClicks takes ASCII only), so the box offers its names.
    static void teclear(QWidget *w, const QString &texto)
    {
        // The key code is the uppercase character and the text keeps its case; for Latin-1 letters
        // such as "ñ", Qt's key values equal the uppercase code point, so "Ñ" gives `Key_Ntilde`.
        for (const QChar c : texto)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    // A key as the user's reaches the window: the open list of names takes it first.
    static void tecla(Qt::Key k)
    {
        // The key goes to the open popup if there is one, otherwise to the focused widget. The
        // test fails if neither exists, which happens when no window is active.
        QWidget *w = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
        QVERIFY(w);
        QTest::keyClick(w, k);
    }
    // A click as the user's reaches the window: through the window system, so
    // an open list of names meets it before the button does.
    static void clic(QWidget *b)
    {
        QWidget *v = b->window();
        // The button's centre is mapped into its top-level window's coordinates, which
        // `mouseClick` on a `QWindow` expects.
        QTest::mouseClick(v->windowHandle(), Qt::LeftButton, {}, b->mapTo(v, b->rect().center()));
    }
    // The rows of the completion model are the names still offered after the typed prefix.
    static QStringList ofrecidos(QCompleter *c)
    {
        QStringList r;
        for (int i = 0; i < c->completionModel()->rowCount(); ++i)
            r << c->completionModel()->index(i, 0).data().toString();
        return r;
    }

private slots:
    // Test mode is set once for the whole run.
    void initTestCase() { ui::setTestMode(true); }

    // Gallego has a book (with Neruda, of Chile); Vasco, Perú, Compra have nothing.
    void init()
    {
        // Gallego, Regalo and Chile are in use through Neruda's book, while the others are free;
        // the delete tests rely on this split.
        ui::clearShownMessages();
        idioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        for (const char *s : {"Gallego", "Vasco"})
            QVERIFY(altaIdioma(cat(), QString::fromUtf8(s)).grabado());
        for (const char *s : {"Chile", "Perú"})
            QVERIFY(altaPais(cat(), QString::fromUtf8(s)).grabado());
        for (const char *s : {"Regalo", "Compra"})
            QVERIFY(altaProcedencia(cat(), QString::fromUtf8(s)).grabado());
        DatosAutor a;
        a.nombre = QStringLiteral("Neruda");
        a.pais = QStringLiteral("Chile");
        QVERIFY(altaAutor(cat(), a).grabado());
        DatosLibro l;
        l.titulo = QStringLiteral("Canto general");
        l.autores = {QStringLiteral("Neruda")};
        l.idioma = QStringLiteral("Gallego");
        l.procedencia = QStringLiteral("Regalo");
        QVERIFY(grabarLibro(cat(), l) > 0);
        // The flag is cleared after the fixture's own saves, so `modificarIdioma` can see it false
        // before its change and true after.
        setCatalogoCambiado(false);
    }
    void cleanup()
    {
        // The catalogue is dropped first; then both the language and its texts go back to Spanish
        // for the next test.
        m_db.reset();
        idioma(IdiomaCas);
    }

    // The language and country windows offer the ISO names as the user types and
    // save a known one with its seven real names, in either interface language.
    void anadirConNombresReales()
    {
        // The name lists come from the system's iso-codes data, and without it there is nothing to
        // offer.
        if (!CodigosIso::sistema().disponible(CodigosIso::Lista::Idiomas))
            QSKIP("the iso-codes package is not installed");
        {
            TF_AddIdioma w(cat());
            w.show();
            QCOMPARE(w.windowTitle(), QString::fromUtf8(" Añadir nuevo idioma"));
            // "alem" is plain ASCII, so `keyClicks` can type it and the completer then offers
            // "Alemán".
            QTest::keyClicks(w.Edit_Nombre, QStringLiteral("alem"));
            QVERIFY(ofrecidos(w.completer()).contains(QString::fromUtf8("Alemán")));
            // A lowercase "alemán" is saved under the known spelling "Alemán", and the box is
            // emptied for the next name.
            w.Edit_Nombre->setText(QString::fromUtf8("alemán"));
            QTest::mouseClick(w.SB_Grabar, Qt::LeftButton);
            QCOMPARE(w.ultimoNombre(), QString::fromUtf8("Alemán"));
            QCOMPARE(w.Edit_Nombre->text(), QString());
            // The other six columns, read together, must hold the known names in those languages;
            // the seventh is matched in the WHERE.
            QCOMPARE(valor("SELECT NOMIDIOMACAT || '|' || NOMIDIOMAING || '|' || NOMIDIOMAFRA || '|' || NOMIDIOMAALE || '|' || "
                           "NOMIDIOMAITA || '|' || NOMIDIOMAPOR FROM IDIOMAS WHERE NOMIDIOMACAS = 'Alemán'")
                         .toString(),
                     QString::fromUtf8("Alemany|German|Allemand|Deutsch|Tedesco|Alemão"));
            // A name of no language goes into all seven.
            w.Edit_Nombre->setText(QStringLiteral("Quenya"));
            QTest::mouseClick(w.SB_Grabar, Qt::LeftButton);
            QCOMPARE(n("SELECT COUNT(*) FROM IDIOMAS WHERE NOMIDIOMACAS = 'Quenya' AND NOMIDIOMAING = 'Quenya' AND NOMIDIOMAPOR = 'Quenya'"), 1);
        }
        // In English the typed "germany" matches the English names, and `ultimoNombre` returns the
        // English column.
        idioma(IdiomaIng);
        TF_NewCountry p(cat());
        p.show();
        QCOMPARE(p.windowTitle(), QStringLiteral(" Add new country"));
        QTest::keyClicks(p.Edit_Nombre, QStringLiteral("Germ"));
        QVERIFY(ofrecidos(p.completer()).contains(QStringLiteral("Germany")));
        p.Edit_Nombre->setText(QStringLiteral("germany"));
        QTest::mouseClick(p.SB_Grabar, Qt::LeftButton);
        QCOMPARE(p.ultimoNombre(), QStringLiteral("Germany")); // the name in the interface language's column
        // The Spanish and French columns are filled from the same known names.
        QCOMPARE(valor("SELECT NOMPAISCAS || '|' || NOMPAISFRA FROM PAISES WHERE NOMPAISING = 'Germany'").toString(),
                 QStringLiteral("Alemania|Allemagne"));
        QVERIFY(ui::shownMessages().isEmpty());
        QCOMPARE(auditoria(), QString());
    }

    // The language and country windows save once per save whether the user
    // presses Enter or clicks "Grabar" while the list of known names is still
    // open under the box: each save shows its "Grabado:" line and empties the
    // box, and the element is in the window that opened it and in its list.
    // The title-entry window's language "Nuevo" twice; Autores, Nuevo, Nuevo País.
    void grabarConLaListaAbierta()
    {
        if (!CodigosIso::sistema().disponible(CodigosIso::Lista::Idiomas))
            QSKIP("the iso-codes package is not installed");
        registrarVentanas();
        // The dialog is activated and the test waits for it, so typed keys and the name popup
        // belong to it; `tecla` needs an active window to find a focus widget.
        auto activa = [](QDialog *d) {
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
        };
        {
            TF_AddTitLib alta(cat(), nullptr);
            alta.show();
            activa(&alta);
            // The type's first radio button is clicked at (5,5), near its top-left corner, instead
            // of at its centre.
            QTest::mouseClick(alta.RadioG_TipoLibro->button(0), Qt::LeftButton, {}, QPoint(5, 5));
            // The language's "Nuevo" waits for a title and its author.
            alta.paneles[0].Edit_Titulo->setText(QStringLiteral("Residencia en la tierra"));
            QComboBox *autores = alta.paneles[0].DBLookupC_Aut;
            autores->setCurrentIndex(autores->findText(QStringLiteral("Neruda")));
            // `setCurrentIndex` does not emit `activated`, which Qt sends only on a user's pick,
            // so it is emitted here as that pick would be.
            emit autores->activated(autores->currentIndex());
            QVERIFY(alta.paneles[0].sBtnNewIdi->isEnabled());
            QComboBox *idiomas = alta.paneles[0].DBLookupC_Idi;
            // Enter on the open list: the name is saved, not only completed.
            alAbrirVentana(QStringLiteral("TF_AddIdioma"), [&](QDialog *d) {
                const auto cerrar = qScopeGuard([d] { d->reject(); }); // also when a check fails
                auto *w = qobject_cast<TF_AddIdioma *>(d);
                QVERIFY(w);
                activa(w);
                // The popup is open when Return is pressed; the save happens anyway, and the label
                // and the empty box show it happened once.
                teclear(w->Edit_Nombre, QString::fromUtf8("Español"));
                QVERIFY(w->completer()->popup()->isVisible());
                tecla(Qt::Key_Return);
                QCOMPARE(w->Label_Grabado->text(), QString::fromUtf8("Grabado: Español"));
                QCOMPARE(w->Edit_Nombre->text(), QString());
                // A name picked in the list with the arrows, then Enter.
                teclear(w->Edit_Nombre, QStringLiteral("Franc"));
                QVERIFY(w->completer()->popup()->isVisible());
                // Down moves to the first offered name for "Franc", which is "Francés", and Return
                // saves it.
                tecla(Qt::Key_Down);
                tecla(Qt::Key_Return);
                QCOMPARE(w->Label_Grabado->text(), QString::fromUtf8("Grabado: Francés"));
                QCOMPARE(w->Edit_Nombre->text(), QString());
                clic(w->BB_Terminar);
            });
            clic(alta.paneles[0].sBtnNewIdi);
            // The title window's language list is left on the last language saved.
            QCOMPARE(idiomas->currentText(), QString::fromUtf8("Francés"));
            // The second time: "Grabar" clicked while the list is open.
            alAbrirVentana(QStringLiteral("TF_AddIdioma"), [&](QDialog *d) {
                const auto cerrar = qScopeGuard([d] { d->reject(); }); // also when a check fails
                auto *w = qobject_cast<TF_AddIdioma *>(d);
                QVERIFY(w);
                activa(w);
                teclear(w->Edit_Nombre, QString::fromUtf8("Alemán"));
                QVERIFY(w->completer()->popup()->isVisible());
                // The click passes through the window system while the popup is open, so the popup
                // meets it first; the save still happens once.
                clic(w->SB_Grabar);
                QCOMPARE(w->Label_Grabado->text(), QString::fromUtf8("Grabado: Alemán"));
                QCOMPARE(w->Edit_Nombre->text(), QString());
                clic(w->BB_Terminar);
            });
            clic(alta.paneles[0].sBtnNewIdi);
            // No modal window is left open over the title window.
            QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == &alta);
            QCOMPARE(idiomas->currentText(), QString::fromUtf8("Alemán"));
            // The earlier saves are in the list too, not only the current one.
            for (const char *nombre : {"Español", "Francés"})
                QVERIFY2(idiomas->findText(QString::fromUtf8(nombre)) >= 0, nombre);
        }
        // The names are sorted by the inner ORDER BY and joined with "|". Three new names and the
        // two from `init` each appear once, so no save was doubled.
        QCOMPARE(valor("SELECT LIST(NOMIDIOMACAS, '|') FROM (SELECT NOMIDIOMACAS FROM IDIOMAS ORDER BY NOMIDIOMACAS)").toString(),
                 QString::fromUtf8("Alemán|Español|Francés|Gallego|Vasco"));

        // These are the same settings as in the other window tests, so the main window opens
        // without its initial help.
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        cat().DMMain->T_SETTINGS->refresh();
        TF_Main main(cat());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.abrirEntorno(Entorno::Autores);
        alAbrirVentana(QStringLiteral("TF_AddAutLib"), [&](QDialog *d) {
            const auto cerrar = qScopeGuard([d] { d->reject(); });
            auto *a = qobject_cast<VentanaAlta *>(d);
            QVERIFY(a);
            activa(a);
            teclear(a->Edit_Nombre, QStringLiteral("Borges"));
            // The country window is opened from the author window, so this handler is nested and
            // runs while the author window is still modal.
            alAbrirVentana(QStringLiteral("TF_NewCountry"), [&](QDialog *d2) {
                const auto cerrar = qScopeGuard([d2] { d2->reject(); });
                auto *p = qobject_cast<TF_NewCountry *>(d2);
                QVERIFY(p);
                activa(p);
                teclear(p->Edit_Nombre, QStringLiteral("Argentina"));
                QVERIFY(p->completer()->popup()->isVisible());
                clic(p->SB_Grabar);
                QCOMPARE(p->Label_Grabado->text(), QStringLiteral("Grabado: Argentina"));
                QCOMPARE(p->Edit_Nombre->text(), QString());
                clic(p->BB_Terminar);
            });
            clic(a->findChild<QPushButton *>(QStringLiteral("BtnNuevoPais")));
            auto *paises = a->findChild<QComboBox *>(QStringLiteral("DBLookupC_PaisAutor"));
            QVERIFY(paises);
            // The new author's country list is left on the country just saved.
            QCOMPARE(paises->currentText(), QStringLiteral("Argentina"));
            clic(a->SB_Grabar);
            QCOMPARE(a->Label_Grabado->text(), QStringLiteral("Grabado: Borges"));
            clic(a->BB_Terminar);
        });
        auto *nuevo = main.findChild<QAbstractButton *>(QStringLiteral("sSBAutNew"));
        QVERIFY(nuevo && nuevo->isEnabled());
        QTest::mouseClick(nuevo, Qt::LeftButton);
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
        // The author is saved with the new country.
        QCOMPARE(valor("SELECT PAISCAS FROM AUTORES WHERE NOMAUTOR = 'Borges'").toString(), QStringLiteral("Argentina"));
        // The library's countries: the list and the count.
        main.abrirEntorno(Entorno::Libreria);
        main.mostrarPaginaLibreria(0);
        auto *total = main.findChild<QLabel *>(QStringLiteral("Label_TotLib10"));
        QVERIFY(total);
        // The library page counts three countries: Chile and Perú from `init`, and Argentina.
        QCOMPARE(total->text(), QStringLiteral("3"));
        main.mostrarPaginaLibreria(2);
        Dataset &lista = *cat().DM_TitAnd_PUIP->Q_PAISES;
        // The library's country list, on page 2, contains the new country.
        QVERIFY(lista.locate(QStringLiteral("NOMPAISCAS"), QStringLiteral("Argentina")));
        QCOMPARE(auditoria(), QString());
    }

    // In English the language window renames the English column, here and in its
    // titles; a repeated name is refused and the old one comes back.
    void modificarIdioma()
    {
        // In English, the window's title and buttons are in English and the English column is the
        // one edited.
        idioma(IdiomaIng);
        TF_ModifIdiomas w(cat(), QStringLiteral("Gallego"));
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Modify name of the language: Gallego"));
        QCOMPARE(w.BB_Modificar->text() + "|" + w.BB_Salir->text(), QStringLiteral("Modify|Exit without changes"));
        QVERIFY(w.Label_Nota->isVisible());
        auto *edit = w.findChild<QLineEdit *>(QStringLiteral("DBEdit_NomIdioma"));
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("Gallego"));
        // "vasco" is refused because Vasco exists. The message is shown, "Gallego" comes back, the
        // window stays open and the catalogue is not marked changed.
        edit->setText(QStringLiteral("vasco"));
        QTest::mouseClick(w.BB_Modificar, Qt::LeftButton);
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY2(ui::shownMessages().first().startsWith(QStringLiteral("Languages - Existing language|")),
                 qPrintable(ui::shownMessages().first()));
        QCOMPARE(edit->text(), QStringLiteral("Gallego"));
        QVERIFY(w.isVisible());
        QVERIFY(!catalogoCambiado());
        // "galician" is stored as "Galician" in the English column of the language and of the
        // titles that use it; only then is the catalogue marked changed.
        edit->setText(QStringLiteral("galician"));
        QTest::mouseClick(w.BB_Modificar, Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.nombreNuevo(), QStringLiteral("Galician"));
        QCOMPARE(n("SELECT COUNT(*) FROM TITULOS WHERE NOMIDIOMACAS = 'Gallego' AND NOMIDIOMAING = 'Galician'"), 1);
        QCOMPARE(n("SELECT COUNT(*) FROM IDIOMAS WHERE NOMIDIOMACAS = 'Gallego' AND NOMIDIOMAING = 'Galician'"), 1);
        QVERIFY(catalogoCambiado());
        QCOMPARE(auditoria(), QString());
    }

    // The delete command: refused before any window while the counters say the
    // element is used; otherwise the window, where "No" keeps it and "Si" deletes it.
    void borrar()
    {
        // Chile is used by Neruda, so the command returns false with one message giving the counts
        // (1 author, 0 publishers) and opens no window.
        QVERIFY(!borrarListaReferencia(nullptr, cat(), TipoElemento::Paises, QStringLiteral("Chile")));
        QCOMPARE(ui::shownMessages().size(), 1);
        const QString aviso = ui::shownMessages().first();
        QVERIFY2(aviso.startsWith(QString::fromUtf8("Paises - País con autores ó editoriales|")) &&
                     aviso.contains(QStringLiteral("Existen 1 autores y 0 editoriales de:")) && aviso.endsWith(QStringLiteral("Chile")),
                 qPrintable(aviso));

        QStringList vistos;
        // The handler records what the window shows and answers "No".
        alAbrirVentana(QStringLiteral("TF_DeleteProcUbi"), [&](QDialog *d) {
            auto *w = qobject_cast<TF_DeleteProcUbi *>(d);
            QVERIFY(w);
            vistos << w->windowTitle() + "|" + w->Label_Pregunta->text() + "|" + w->Label_Nombre->text();
            QTest::mouseClick(w->BB_No, Qt::LeftButton);
        });
        // After "No" the command returns false and Compra is still in the list.
        QVERIFY(!borrarListaReferencia(nullptr, cat(), TipoElemento::Procedencias, QStringLiteral("Compra")));
        QCOMPARE(vistos, QStringList{QString::fromUtf8("Tomeo - Eliminar procedencia|Está seguro de querer eliminar la procedencia:|Compra")});
        QCOMPARE(n("SELECT COUNT(*) FROM PROCEDLIB WHERE PROCEDENCIA = 'Compra'"), 1);
        alAbrirVentana(QStringLiteral("TF_DeleteProcUbi"), [](QDialog *d) {
            QTest::mouseClick(qobject_cast<TF_DeleteReferencia *>(d)->BB_Si, Qt::LeftButton);
        });
        // After "Si" the command returns true, Compra is gone, and it is logged in PROBORRADOS.
        // The message count stays at the one about Chile.
        QVERIFY(borrarListaReferencia(nullptr, cat(), TipoElemento::Procedencias, QStringLiteral("Compra")));
        QCOMPARE(n("SELECT COUNT(*) FROM PROCEDLIB WHERE PROCEDENCIA = 'Compra'"), 0);
        QCOMPARE(n("SELECT COUNT(*) FROM PROBORRADOS WHERE NOMPRO = 'Compra'"), 1);
        QCOMPARE(ui::shownMessages().size(), 1);
        QCOMPARE(auditoria(), QString());
    }

    // The library panel: every list has its four buttons; modify and delete act
    // on the selected row and the list follows.
    void panelLibreria()
    {
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        cat().DMMain->T_SETTINGS->refresh();
        TF_Main main(cat());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.abrirEntorno(Entorno::Libreria);
        main.mostrarPaginaLibreria(3);
        // Four lists with four buttons each: 16 names, each of which must exist.
        for (const char *pre : {"sSBPro", "sSBUbi", "sSBPai", "sSBIdi"})
            for (const char *suf : {"Add", "Modif", "Del", "Ayuda"})
                QVERIFY2(main.findChild<QPushButton *>(QLatin1String(pre) + QLatin1String(suf)), qPrintable(QLatin1String(pre) + suf));
        auto boton = [&](const char *nombre) { return main.findChild<QPushButton *>(QLatin1String(nombre)); };
        QCOMPARE(boton("sSBIdiAyuda")->text(), QStringLiteral("Ayuda"));
        QVERIFY(boton("sSBIdiModif")->isVisible());
        // All the languages, not only those with books.
        main.findChild<QAbstractButton *>(QStringLiteral("sRadioGMostrarIdiomas1"))->click();
        Dataset &idiomas = *cat().DM_TitAnd_PUIP->Q_IDIOMAS;
        QCOMPARE(idiomas.recordCount(), 2);

        // Vasco is made the current row, since modify acts on it.
        QVERIFY(idiomas.locate(QStringLiteral("NOMIDIOMACAS"), QStringLiteral("Vasco")));
        alAbrirVentana(QStringLiteral("TF_ModifIdiomas"), [](QDialog *d) {
            auto *w = qobject_cast<TF_ModifIdiomas *>(d);
            QVERIFY(w);
            w->DBEdit_Nombre->setText(QStringLiteral("Euskera"));
            QTest::mouseClick(w->BB_Modificar, Qt::LeftButton);
        });
        QTest::mouseClick(boton("sSBIdiModif"), Qt::LeftButton);
        // After the rename the list is reread and left on the renamed row.
        QCOMPARE(idiomas.fieldByName("NOMIDIOMACAS").asString(), QStringLiteral("Euskera"));

        alAbrirVentana(QStringLiteral("TF_DeleteIdioma"), [](QDialog *d) {
            QTest::mouseClick(qobject_cast<TF_DeleteIdioma *>(d)->BB_Si, Qt::LeftButton);
        });
        QTest::mouseClick(boton("sSBIdiDel"), Qt::LeftButton);
        // Deleting the current row leaves only Gallego, and the deleted name is logged in
        // IDIBORRADOS.
        QCOMPARE(idiomas.recordCount(), 1);
        QCOMPARE(n("SELECT COUNT(*) FROM IDIBORRADOS WHERE NOMIDICAS = 'Euskera'"), 1);
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));

        // The origin in use: refused at once, no window.
        main.mostrarPaginaLibreria(0);
        // Regalo is used by "Canto general", so deleting it is refused with a message and no
        // window opens.
        QVERIFY(cat().DM_TitAnd_PUIP->Q_PROCEDENCIA->locate(QStringLiteral("PROCEDENCIA"), QStringLiteral("Regalo")));
        boton("sSBProDel")->click();
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY2(ui::shownMessages().first().startsWith(QString::fromUtf8("Procedencias - Procedencia asignada a libros|")),
                 qPrintable(ui::shownMessages().first()));
        QCOMPARE(n("SELECT COUNT(*) FROM PROCEDLIB WHERE PROCEDENCIA = 'Regalo'"), 1);
        QCOMPARE(auditoria(), QString());
    }
};

QTEST_MAIN(TestListasReferenciaUi)
#include "tst_listasreferencia_ui.moc"
