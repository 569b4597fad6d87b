// The modifying and deleting windows of authors and editorials, driven as a
// user would, and from the environments' toolbars.
#include "authors/AltasReferencia.h"
#include "authors/ui/U_DeleteAutEdi.h"
#include "authors/ui/U_ModifAutEdi.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "kit/Dialogs.h"
#include "kit/VentanaBase.h"
#include "languages/Idioma.h"
#include "search/BusquedaAvanzada.h"
#include "shell/ui/PanelElemento.h"
#include "shell/ui/U_Main.h"
#include "tests/TestSupport.h"
#include "titles/AltaTitulo.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tomeo;

// Registering TipoElemento as a metatype lets the data columns and QFETCH carry it as a typed
// value instead of an int.
Q_DECLARE_METATYPE(tomeo::TipoElemento)

class TestModifAutEdiUi : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    // Returns the first column of the first row of the query run on the test catalogue.
    QVariant valor(const QString &sql) { return m_db->scalar(sql); }
    // Each test compares this to an empty string at its checkpoints, both after setup and after
    // every window has done its work.
    QString auditoria() { return test::textoAuditoria(m_db->c()); }
    // Looks up an element's number by its name, using the table and columns the descriptor gives
    // for that kind. For example, Autores with "Borges" selects the number column from the authors
    // table where the name column is 'Borges'. If no row matches, the invalid QVariant converts to
    // 0.
    int numero(TipoElemento t, const QString &nombre)
    {
        const DescriptorElemento &d = descriptor(t);
        return valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'")
                         .arg(QLatin1String(d.columnaNumero), QLatin1String(d.tabla), QLatin1String(d.columnaNombre), nombre))
            .toInt();
    }
    // Clearing and then inserting one character at a time gives the line edit a change per
    // keystroke rather than a single setText. The windows react to these edits, for example by
    // enabling BB_Modificar.
    static void teclear(QLineEdit *e, const QString &texto)
    {
        e->clear();
        for (const QChar ch : texto)
            e->insert(QString(ch));
    }

    // Per kind: the element with titles, another without, their titles.
    static void casos()
    {
        // These four columns are shared with ventanas_data. titulos is the number of titles that
        // name the first element.
        QTest::addColumn<TipoElemento>("tipo");
        QTest::addColumn<QString>("conTitulos");
        QTest::addColumn<QString>("sinTitulos");
        QTest::addColumn<int>("titulos");
        // Sur's single title is "El hacedor" from init, while Cortázar and Emecé have no titles.
        QTest::newRow("authors") << TipoElemento::Autores << "Borges" << QString::fromUtf8("Cortázar") << 3;
        QTest::newRow("editorials") << TipoElemento::Editoriales << "Sur" << QString::fromUtf8("Emecé") << 1;
    }

private slots:
    // Test mode is switched on once for the whole run, before any test function.
    void initTestCase() { ui::setTestMode(true); }
    // Every row gets a fresh catalogue with its messages cleared and the Spanish texts applied. It
    // holds Borges's books, plus Cortázar, Sur and Emecé, and "El hacedor" by Borges published by
    // Sur. So Cortázar and Emecé are the elements that have no titles.
    void init()
    {
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        Catalogue &cat = m_db->cat();
        test::librosDeBorges(cat);
        DatosAutor a;
        a.nombre = QString::fromUtf8("Cortázar");
        QVERIFY(altaAutor(cat, a).grabado());
        for (const char *n : {"Sur", "Emecé"}) {
            DatosEditorial e;
            e.nombre = QString::fromUtf8(n);
            QVERIFY(altaEditorial(cat, e).grabado());
        }
        DatosLibro d;
        d.titulo = QStringLiteral("El hacedor");
        d.autores = {QStringLiteral("Borges")};
        d.editorial = QStringLiteral("Sur");
        grabarLibro(cat, d);
        // The audit must already be empty before any window is driven, so later checks measure
        // only what the windows did.
        QCOMPARE(auditoria(), QString());
    }
    void cleanup()
    {
        // The language texts are global, so Spanish is restored even when a test failed while
        // English was active. Resetting then discards the catalogue.
        aplicarTextosIdioma(IdiomaCas);
        m_db.reset();
    }

    // Extends the casos columns with the English window title prefix, the English banner, the
    // Spanish and English delete-window title prefixes, and the TITULOS column that stores this
    // kind's name.
    void ventanas_data()
    {
        QTest::addColumn<TipoElemento>("tipo");
        QTest::addColumn<QString>("conTitulos");
        QTest::addColumn<QString>("sinTitulos");
        QTest::addColumn<int>("titulos");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("borrar");
        QTest::addColumn<QString>("borrarIng");
        QTest::addColumn<QString>("columna");
        QTest::newRow("authors") << TipoElemento::Autores << "Borges" << QString::fromUtf8("Cortázar") << 3
                                 << "Modify data of the author: " << " Modify data of author " << "Eliminar autor: "
                                 << "Delete author: " << "NOMAUTOR1";
        QTest::newRow("editorials") << TipoElemento::Editoriales << "Sur" << QString::fromUtf8("Emecé") << 1
                                    << "Modify data of the editorial: " << " Modify data of editorial "
                                    << "Eliminar editorial: " << "Delete editorial: " << "EDITORIAL";
    }
    // Refusals keep the window open with the old name back; a rename closes it
    // and reaches the titles; deleting is refused while a title names the
    // element (its count set to 0 meanwhile) and otherwise done, the
    // bibliography announced and moved with an author.
    void ventanas()
    {
        QFETCH(TipoElemento, tipo);
        QFETCH(QString, conTitulos);
        QFETCH(QString, sinTitulos);
        QFETCH(int, titulos);
        QFETCH(QString, titulo);
        QFETCH(QString, banner);
        QFETCH(QString, borrar);
        QFETCH(QString, borrarIng);
        QFETCH(QString, columna);
        Catalogue &cat = m_db->cat();
        const DescriptorElemento &d = descriptor(tipo);
        // a is the element that has titles and b the one without. Both numbers are read before any
        // window changes names.
        const int a = numero(tipo, conTitulos);
        const int b = numero(tipo, sinTitulos);
        // For example, "Borges (nuevo)".
        const QString nuevo = conTitulos + QStringLiteral(" (nuevo)");
        {
            // The scope destroys the window before the database checks that follow.
            TF_ModifAutEdi w(cat, tipo, a);
            w.show();
            QVERIFY(w.windowTitle().endsWith(QStringLiteral("%1 - %2").arg(a).arg(conTitulos)));
            QCOMPARE(w.Edit_Nombre->text(), conTitulos);
            // Modifying stays disabled while the name equals the stored one.
            QVERIFY(!w.BB_Modificar->isEnabled());

            // The lowercased name of the other element, such as "cortázar", is refused as already
            // existing. The old name comes back and the button is disabled again.
            teclear(w.Edit_Nombre, sinTitulos.toLower());
            QVERIFY(w.BB_Modificar->isEnabled());
            w.BB_Modificar->click();
            QCOMPARE(w.Edit_Nombre->text(), conTitulos);
            QVERIFY(!w.BB_Modificar->isEnabled());
            teclear(w.Edit_Nombre, nuevo);
            // A date two days ahead is rejected and pulled back to today or earlier. Together with
            // the duplicate refusal this gives exactly two messages, and the window stays open.
            w.DateEdit_Entrada->setDate(QDate::currentDate().addDays(2));
            w.BB_Modificar->click();
            QVERIFY(w.DateEdit_Entrada->date() <= QDate::currentDate());
            const QStringList avisos = ui::shownMessages();
            QCOMPARE(avisos.size(), 2);
            QVERIFY2(avisos.at(0).contains(QStringLiteral("Ya existe")), qPrintable(avisos.at(0)));
            QCOMPARE(avisos.at(1), QString::fromUtf8("Fecha no válida|La fecha límite es el día de hoy"));
            QVERIFY(w.isVisible());

            // The open window retranslates when the language changes, so its title, banner and
            // cancel text follow English.
            aplicarTextosIdioma(IdiomaIng);
            QVERIFY2(w.windowTitle().startsWith(titulo), qPrintable(w.windowTitle()));
            QCOMPARE(w.Label_Banner->text(), banner);
            QCOMPARE(w.BB_Cancelar->text(), QString("Exit without changes"));
            aplicarTextosIdioma(IdiomaCas);

            // Typing "¿borges (nuevo)" and pressing Return accepts the dialog. The field is then
            // expected to read "Borges (nuevo)", without the leading sign and with its capital
            // restored.
            teclear(w.Edit_Nombre, QStringLiteral("¿") + nuevo.toLower());
            QTest::keyClick(w.Edit_Nombre, Qt::Key_Return);
            QCOMPARE(w.result(), int(QDialog::Accepted));
            QCOMPARE(w.Edit_Nombre->text(), nuevo);
        }
        // The rename must reach every title that stored the old name in this kind's column.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM TITULOS WHERE %1 = '%2'").arg(columna, nuevo)).toInt(), titulos);
        QCOMPARE(auditoria(), QString());

        ui::clearShownMessages();
        // The title counter is forced to 0, so the refusal must come from the titles that really
        // name the element. The message names the element by its new name.
        m_db->exec(QStringLiteral("UPDATE %1 SET NUMEROTOTTIT = 0 WHERE %2 = %3").arg(QLatin1String(d.tabla), QLatin1String(d.columnaNumero)).arg(a));
        {
            TF_DeleteAutEdi w(cat, tipo, a);
            w.show();
            w.BB_Si->click();
            QVERIFY(!w.borrado());
            const QStringList avisos = ui::shownMessages();
            QCOMPARE(avisos.size(), 1);
            QVERIFY2(avisos.at(0).contains(nuevo), qPrintable(avisos.at(0)));
        }
        // The first arg call fills %1 and %2, arg(a) fills %3 and arg(titulos) fills %4, which
        // restores the counter.
        m_db->exec(QStringLiteral("UPDATE %1 SET NUMEROTOTTIT = %4 WHERE %2 = %3")
                       .arg(QLatin1String(d.tabla), QLatin1String(d.columnaNumero)).arg(a).arg(titulos));
        // Cortázar gets two bibliography rows and a bibliography count of 2. This makes the delete
        // window show its bibliography panel and warning.
        if (tipo == TipoElemento::Autores) {
            for (const char *t : {"Rayuela", "Final del juego"})
                m_db->exec(QStringLiteral("INSERT INTO AUTBIBLIOGRAFIA (NUMAUTOR, NOMTIT) VALUES (%1, '%2')").arg(b).arg(QLatin1String(t)));
            m_db->exec(QStringLiteral("UPDATE AUTORES SET NUMEROTOTBIO = 2 WHERE NUMAUTOR = %1").arg(b));
        }
        {
            // The title is checked before show, so it is already set when the window is built.
            TF_DeleteAutEdi w(cat, tipo, b);
            QCOMPARE(w.windowTitle(), borrar + sinTitulos);
            // The bibliography panel is shown only for authors.
            QCOMPARE(w.Panel_Bio->isHidden(), tipo != TipoElemento::Autores);
            if (tipo == TipoElemento::Autores)
                QCOMPARE(w.Label_Bio->text(), QString::fromUtf8("El autor Cortázar tiene 2 libros en su bibliografía que serán eliminados."));
            aplicarTextosIdioma(IdiomaIng);
            QCOMPARE(w.windowTitle(), borrarIng + sinTitulos);
            QCOMPARE(w.BB_Si->text(), QString("Yes"));
            aplicarTextosIdioma(IdiomaCas);
            w.show();
            w.BB_Si->click();
            QVERIFY(w.borrado());
        }
        // Deleting leaves exactly one row in the kind's history table. For authors, the two
        // bibliography rows move to BIOBORRADOS.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(d.historial))).toInt(), 1);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM BIOBORRADOS")).toInt(), tipo == TipoElemento::Autores ? 2 : 0);
        QCOMPARE(auditoria(), QString());
    }

    // Uses the same rows as casos.
    void desdeLaVentanaPrincipal_data() { casos(); }
    // From the toolbar: "Modificar" renames the current element, the list stays
    // on it and the active books search that names it follows; "Eliminar"
    // refuses one with titles and deletes one without.
    void desdeLaVentanaPrincipal()
    {
        QFETCH(TipoElemento, tipo);
        QFETCH(QString, conTitulos);
        QFETCH(QString, sinTitulos);
        QFETCH(int, titulos);
        // The startup options are cleared and the settings dataset is refreshed, so TF_Main reads
        // them when it is built.
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        Catalogue &cat = m_db->cat();
        cat.DMMain->T_SETTINGS->refresh();
        const DescriptorElemento &d = descriptor(tipo);
        // The kind is dereferenced without a check, so every TipoElemento used here must map to
        // one.
        const ElementKind k = *elementKindDe(tipo);
        const bool autores = tipo == TipoElemento::Autores;
        TF_Main main(cat);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        // This is a books search by author or editorial. The include flag and name are set on the
        // side matching the kind, and the search must be valid before it is installed and
        // activated.
        EstadoBusqueda e;
        e.criterio = int(CriterioLibros::AutorEditorial);
        (autores ? e.incluir1 : e.incluir2) = 1;
        (autores ? e.autor : e.editorial) = conTitulos;
        const ConsultaBusqueda c = construirBusqueda(e, QDate::currentDate());
        QVERIFY(c.valida());
        main.listas()->setBusquedaLibros(c.lineas, c.params);
        main.busquedaActivada(e);
        Dataset *libros = cat.DM_TitAnd_PUIP->Q_TITULOS;
        QCOMPARE(libros->recordCount(), titulos);

        // Opening the environment, placing its list on the element with titles and refreshing the
        // panels makes the toolbar act on that element.
        main.abrirEntorno(static_cast<Entorno>(d.entorno));
        Dataset *lista = datosElemento(cat, k).query;
        const int a = numero(tipo, conTitulos);
        QVERIFY(lista->locate(QLatin1String(d.columnaNumero), a));
        main.refrescarPaneles();
        // The handler runs when TF_ModifAutEdi opens. It appends " Otro" to the shown name and
        // clicks modify, standing in for the user.
        alAbrirVentana(QStringLiteral("TF_ModifAutEdi"), [](QDialog *dlg) {
            auto *w = qobject_cast<TF_ModifAutEdi *>(dlg);
            QVERIFY(w);
            teclear(w->Edit_Nombre, w->Edit_Nombre->text() + QStringLiteral(" Otro"));
            w->BB_Modificar->click();
        });
        // The toolbar button's object name is built from the descriptor's abbreviation, giving
        // "sSB" + abrev + "Modif".
        auto *modif = main.findChild<QAbstractButton *>(QStringLiteral("sSB%1Modif").arg(QLatin1String(d.abrev)));
        QVERIFY(modif && modif->isEnabled());
        QTest::mouseClick(modif, Qt::LeftButton);
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
        const QString nuevo = conTitulos + QStringLiteral(" Otro");
        QCOMPARE(lista->fieldByName(QLatin1String(d.columnaNombre)).asString(), nuevo);
        // The active books search follows the rename. It stays active, keeps the same number of
        // books, and the current book shows the new name.
        QCOMPARE(autores ? main.busqueda(TipoElemento::Libros).autor : main.busqueda(TipoElemento::Libros).editorial, nuevo);
        QVERIFY(main.listas()->busquedaActiva());
        QCOMPARE(libros->recordCount(), titulos);
        QCOMPARE(libros->fieldByName(autores ? "NOMAUTOR1" : "EDITORIAL").asString(), nuevo);

        // One with titles is refused by the toolbar; one without goes.
        auto *del = main.findChild<QAbstractButton *>(QStringLiteral("sSB%1Del").arg(QLatin1String(d.abrev)));
        QVERIFY(del && del->isEnabled());
        // The list is still on the element with titles, so deleting is refused with exactly one
        // message and no window.
        QTest::mouseClick(del, Qt::LeftButton);
        QCOMPARE(ui::shownMessages().size(), 1);
        ui::clearShownMessages();
        // The list moves to the element without titles before the second delete.
        QVERIFY(lista->locate(QLatin1String(d.columnaNombre), sinTitulos));
        bool abierta = false;
        // The flag proves the delete window really opened. The handler confirms the deletion with
        // BB_Si.
        alAbrirVentana(QStringLiteral("TF_DeleteAutEdi"), [&abierta](QDialog *dlg) {
            abierta = true;
            qobject_cast<TF_DeleteAutEdi *>(dlg)->BB_Si->click();
        });
        QTest::mouseClick(del, Qt::LeftButton);
        QVERIFY(abierta);
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
        // After the deletion the list holds a single record, and the deleted name can no longer be
        // found.
        QCOMPARE(lista->recordCount(), 1);
        QVERIFY(!lista->locate(QLatin1String(d.columnaNombre), sinTitulos));
        QCOMPARE(auditoria(), QString());
    }
};

// QTEST_MAIN supplies main(). Including the moc output is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestModifAutEdiUi)
#include "tst_modifautedi_ui.moc"
