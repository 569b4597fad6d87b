// The modifying and deleting windows of subjects, collections, classifications
// and groups, driven as a user would, and from the environments' toolbars.
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "classification/AltaElementos.h"
#include "classification/Asignaciones.h"
#include "classification/ui/U_DeleteTemColCla.h"
#include "classification/ui/U_ModifTemColCla.h"
#include "kit/Dialogs.h"
#include "kit/VentanaBase.h"
#include "languages/Idioma.h"
#include "search/BusquedaAvanzada.h"
#include "shell/ui/PanelElemento.h"
#include "shell/ui/U_Main.h"
#include "tests/TestSupport.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tomeo;

// Registers TipoElemento with the meta-type system so that it can be a QTest data column in
// ventanas_data and be read back with QFETCH in ventanas.
Q_DECLARE_METATYPE(tomeo::TipoElemento)

class TestModifTemColCla : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Book numbers that init gets from test::librosDeBorges for each test. ventanas attaches its
    // element to the first of them and desdeLaVentanaPrincipal attaches its subject to the second.
    QList<int> m_libros;

    // Runs a single-value SQL query against the current test catalogue. The tests use it to read
    // back what the windows wrote.
    QVariant valor(const QString &sql) { return m_db->scalar(sql); }
    // Every test ends by comparing this to an empty string, which shows that the catalogue is
    // still consistent after the windows' changes.
    QString auditoria() { return test::textoAuditoria(m_db->c()); }
    // Adds an element of kind t that has only a name and returns its number. The two empty braces
    // leave the other parts of the data at their defaults.
    int alta(TipoElemento t, const char *nombre) { return altaElemento(m_db->cat(), t, {QString::fromUtf8(nombre), {}, {}}).numero; }
    // Static, because the capture-less lambda in desdeLaVentanaPrincipal calls it. It clears the
    // edit and then inserts one character at a time, as typing would, instead of setting the whole
    // text at once.
    static void teclear(QLineEdit *e, const QString &texto)
    {
        e->clear();
        for (const QChar ch : texto)
            e->insert(QString(ch));
    }

private slots:
    // Runs once before all tests. The tests later read the windows' messages through
    // ui::shownMessages and clear them with ui::clearShownMessages.
    void initTestCase() { ui::setTestMode(true); }
    // Runs before each test function and before each data row of ventanas. Each run starts from no
    // recorded messages, Spanish texts and a brand-new catalogue with the books loaded. QVERIFY2
    // stops the test at once if the catalogue could not be built.
    void init()
    {
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_libros = test::librosDeBorges(m_db->cat());
    }
    // Spanish is restored here as well, because a failing QCOMPARE in ventanas can return while
    // the English texts are still applied. Resetting m_db drops the catalogue before the next init
    // builds a new one.
    void cleanup()
    {
        aplicarTextosIdioma(IdiomaCas);
        m_db.reset();
    }

    // There is one row per element kind. Each row holds the Spanish prefix of the modify window's
    // title, its English prefix, and the English prefix of the delete window's title.
    void ventanas_data()
    {
        QTest::addColumn<TipoElemento>("tipo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("tituloIng");
        QTest::addColumn<QString>("borrarIng");
        QTest::newRow("subjects") << TipoElemento::Temas << QString::fromUtf8("Modificar datos del tema: ")
                                  << "Modify data of the subject: " << "Delete subject: ";
        QTest::newRow("collections") << TipoElemento::Colecciones << QString::fromUtf8("Modificar datos de la colección: ")
                                     << "Modify data of the collection: " << "Delete collection: ";
        QTest::newRow("classifications") << TipoElemento::Clasificaciones
                                         << QString::fromUtf8("Modificar datos de la clasificación: ")
                                         << "Modify data of the clasification: " << "Delete clasification: ";
        QTest::newRow("groups") << TipoElemento::Grupos << QString::fromUtf8("Modificar datos del grupo: ")
                                << "Modify data of the group: " << "Delete group: ";
    }
    // Refusals keep the window open with the old name back; a rename closes it
    // and reaches the title; deleting is refused while a title names the
    // element (its count set to 0 meanwhile) and otherwise done.
    void ventanas()
    {
        QFETCH(TipoElemento, tipo);
        QFETCH(QString, titulo);
        QFETCH(QString, tituloIng);
        QFETCH(QString, borrarIng);
        Catalogue &cat = m_db->cat();
        const DescriptorElemento &d = descriptor(tipo);
        // a is given a title below, while b never is; the deletion checks rely on that difference.
        const int a = alta(tipo, "Ensayo");
        const int b = alta(tipo, "Cuento");
        asignarTitulo(cat, tipo, m_libros[0], a);
        {
            TF_ModifTemColCla w(tipo, cat, a);
            w.show();
            // The title is the prefix followed by "number - name", for example "…: 7 - Ensayo"
            // when a is 7.
            QCOMPARE(w.windowTitle(), titulo + QStringLiteral("%1 - Ensayo").arg(a));
            // The name edit's object name carries the descriptor's abrev as a suffix, so each
            // element kind gets its own name for that edit.
            QCOMPARE(w.DBEdit_Nom->objectName(), QStringLiteral("DBEdit_Nom") + QLatin1String(d.abrev));
            QCOMPARE(w.DBEdit_Nom->text(), QString("Ensayo"));
            // Modify stays disabled until the text differs from the stored name.
            QVERIFY(!w.BB_Modificar->isEnabled());

            // "cuento" differs from b's "Cuento" only in case. The click is refused with a "Ya
            // existe" message, the old name comes back and Modify is disabled again.
            teclear(w.DBEdit_Nom, QStringLiteral("cuento"));
            QVERIFY(w.BB_Modificar->isEnabled());
            w.BB_Modificar->click();
            QCOMPARE(w.DBEdit_Nom->text(), QString("Ensayo"));
            QVERIFY(!w.BB_Modificar->isEnabled());
            // A new name with an entry date two days ahead is refused for the date. The date falls
            // back to today and the "Fecha no válida" message is recorded.
            teclear(w.DBEdit_Nom, QStringLiteral("Nuevo"));
            w.DateEdit_Entrada->setDate(QDate::currentDate().addDays(2));
            w.BB_Modificar->click();
            QCOMPARE(w.DateEdit_Entrada->date(), QDate::currentDate());
            // Exactly two messages are expected, one for each refusal, in the order they happened.
            const QStringList avisos = ui::shownMessages();
            QCOMPARE(avisos.size(), 2);
            QVERIFY2(avisos.at(0).contains(QStringLiteral("Ya existe")), qPrintable(avisos.at(0)));
            QCOMPARE(avisos.at(1), QString::fromUtf8("Fecha no válida|La fecha límite es el día de hoy"));
            // Neither refusal closes the window, and pulsado still reports that Modify was
            // pressed.
            QVERIFY(w.isVisible());
            QVERIFY(w.pulsado());

            // Switching language while the window is open updates its title and labels in place.
            aplicarTextosIdioma(IdiomaIng);
            QCOMPARE(w.windowTitle(), tituloIng + QStringLiteral("%1 - Ensayo").arg(a));
            QCOMPARE(w.BB_Cancelar->text(), QString("Exit without changes"));
            QCOMPARE(w.Label_Fecha->text(), QString("Date of discharge:"));
            aplicarTextosIdioma(IdiomaCas);

            // The expected saved name shows the leading "¿" taken off and the first letter made a
            // capital. Pressing Return in the edit is enough to modify and accept.
            teclear(w.DBEdit_Nom, QStringLiteral("¿ensayo breve"));
            QTest::keyClick(w.DBEdit_Nom, Qt::Key_Return);
            QCOMPARE(w.result(), int(QDialog::Accepted));
            QCOMPARE(w.DBEdit_Nom->text(), QString("Ensayo breve"));
        }
        // d.enTitulo names the TITULOS column that holds this kind's name, so the rename has
        // reached the book's row.
        QCOMPARE(valor(QStringLiteral("SELECT %1 FROM TITULOS WHERE NUMTIT = %2").arg(QLatin1String(d.enTitulo)).arg(m_libros[0])).toString(),
                 QString("Ensayo breve"));
        QCOMPARE(auditoria(), QString());

        ui::clearShownMessages();
        // a's title count is set to 0 while the book still names it. The delete is still refused,
        // with a message naming the element, so the refusal goes by the titles and not by the
        // stored count.
        m_db->exec(QStringLiteral("UPDATE %1 SET NUMEROTOTTIT = 0 WHERE %2 = %3").arg(QLatin1String(d.tabla), QLatin1String(d.columnaNumero)).arg(a));
        {
            TF_DeleteTemColCla w(tipo, cat, a, QStringLiteral("Ensayo breve"));
            w.show();
            w.BB_Si->click();
            QVERIFY(!w.borrado());
            const QStringList avisos = ui::shownMessages();
            QCOMPARE(avisos.size(), 1);
            QVERIFY2(avisos.at(0).contains(QStringLiteral("Ensayo breve")), qPrintable(avisos.at(0)));
        }
        // Both elements are still there after the refusal.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(d.tabla))).toInt(), 2);
        m_db->exec(QStringLiteral("UPDATE %1 SET NUMEROTOTTIT = 1 WHERE %2 = %3").arg(QLatin1String(d.tabla), QLatin1String(d.columnaNumero)).arg(a));
        {
            // b has no title, so deleting it goes ahead. The English window title is checked
            // before the window is shown.
            TF_DeleteTemColCla w(tipo, cat, b, QStringLiteral("Cuento"));
            aplicarTextosIdioma(IdiomaIng);
            QCOMPARE(w.windowTitle(), borrarIng + QStringLiteral("Cuento"));
            QCOMPARE(w.BB_Si->text(), QString("Yes"));
            aplicarTextosIdioma(IdiomaCas);
            w.show();
            w.BB_Si->click();
            QVERIFY(w.borrado());
        }
        // One element is left, and d.historial has gained one row for the deleted one.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(d.tabla))).toInt(), 1);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(d.historial))).toInt(), 1);
        QCOMPARE(auditoria(), QString());
    }

    // From the subjects' toolbar: "Modificar" renames the current subject, the
    // list stays on it and the active books search that names it follows;
    // "Eliminar" refuses a subject with titles and deletes one without.
    void desdeLaVentanaPrincipal()
    {
        // The start-up help is turned off and the option values are fixed so that the main window
        // opens in a known state. The refresh makes the cached T_SETTINGS pick up the update.
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        Catalogue &cat = m_db->cat();
        cat.DMMain->T_SETTINGS->refresh();
        const int poesia = alta(TipoElemento::Temas, "Poesía");
        alta(TipoElemento::Temas, "Viajes");
        // Only the second book carries "Poesía"; the search below relies on that.
        asignarTitulo(cat, TipoElemento::Temas, m_libros[1], poesia);
        TF_Main main(cat);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        // A books search by subject for "Poesía". It is loaded into the lists and announced to the
        // main window as the active search.
        EstadoBusqueda e;
        e.criterio = int(CriterioLibros::TemColCla);
        e.incluir1 = 1;
        e.tema = QString::fromUtf8("Poesía");
        const ConsultaBusqueda c = construirBusqueda(e, QDate::currentDate());
        QVERIFY(c.valida());
        main.listas()->setBusquedaLibros(c.lineas, c.params);
        main.busquedaActivada(e);
        Dataset *libros = cat.DM_TitAnd_PUIP->Q_TITULOS;
        // Only the book that carries "Poesía" matches.
        QCOMPARE(libros->recordCount(), 1);

        // The subjects environment is opened with "Poesía" as the current row. The refresh lets
        // the toolbar's buttons match that row.
        main.abrirEntorno(Entorno::Temas);
        Dataset *temas = datosElemento(cat, ElementKind::Tema).query;
        QVERIFY(temas->locate("NUMTEMA", poesia));
        main.refrescarPaneles();
        // The handler is registered before the click that opens the modify window, and it types
        // the new name and presses Modify inside that window.
        alAbrirVentana(QStringLiteral("TF_ModifTemColCla"), [](QDialog *dlg) {
            auto *w = qobject_cast<TF_ModifTemColCla *>(dlg);
            QVERIFY(w);
            teclear(w->DBEdit_Nom, QString::fromUtf8("Lírica"));
            w->BB_Modificar->click();
        });
        auto *modif = main.findChild<QAbstractButton *>(QStringLiteral("sSBTemModif"));
        QVERIFY(modif && modif->isEnabled());
        QTest::mouseClick(modif, Qt::LeftButton);
        // No message means the rename was accepted. The current row, the active search's subject
        // and the book's TEMA column all follow the new name, and the search stays active.
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
        QCOMPARE(temas->fieldByName("NOMTEMA").asString(), QString::fromUtf8("Lírica"));
        QCOMPARE(main.busqueda(TipoElemento::Libros).tema, QString::fromUtf8("Lírica"));
        QVERIFY(main.listas()->busquedaActiva());
        QCOMPARE(libros->recordCount(), 1);
        QCOMPARE(libros->fieldByName("TEMA").asString(), QString::fromUtf8("Lírica"));

        // A subject with titles is refused by the toolbar; one without goes.
        auto *del = main.findChild<QAbstractButton *>(QStringLiteral("sSBTemDel"));
        QVERIFY(del && del->isEnabled());
        // "Lírica" still has a title, so the toolbar refuses with exactly one message.
        QTest::mouseClick(del, Qt::LeftButton);
        QCOMPARE(ui::shownMessages().size(), 1);
        ui::clearShownMessages();
        // "Viajes" has no title, so the delete window opens, and the handler confirms it.
        QVERIFY(temas->locate("NOMTEMA", "Viajes"));
        bool abierta = false;
        alAbrirVentana(QStringLiteral("TF_DeleteTemColCla"), [&abierta](QDialog *dlg) {
            abierta = true;
            qobject_cast<TF_DeleteTemColCla *>(dlg)->BB_Si->click();
        });
        QTest::mouseClick(del, Qt::LeftButton);
        // abierta shows that the confirmation window really opened, rather than a refusal message
        // being shown.
        QVERIFY(abierta);
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
        QCOMPARE(temas->recordCount(), 1);
        // The subjects panel's caption is updated to the new count.
        QCOMPARE(main.Paneles[int(ElementKind::Tema)]->caption->text(), QStringLiteral("Temas (1)"));
        QCOMPARE(auditoria(), QString());
    }
};

// QTEST_MAIN builds a full application object, which the tests need because they show windows and
// send mouse and key events.
QTEST_MAIN(TestModifTemColCla)
#include "tst_modiftemcolcla.moc"
