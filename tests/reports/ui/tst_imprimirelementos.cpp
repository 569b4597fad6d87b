// The element listing choice: what it offers for a kind (and for its
// advanced-search result), when it lets a listing out, the PDF it saves, and
// the toolbars' "Imprimir" of the six kinds.
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/ListasEntorno.h"
#include "classification/AltaElementos.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "languages/Idioma.h"
#include "reports/ui/ImprimirElementos.h"
#include "reports/ui/SalidaInforme.h"
#include "shell/ui/RegistroVentanas.h"
#include "shell/ui/U_Main.h"
#include "tests/TestSupport.h"
#include "tests/reports/PdfPrueba.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;

// Shares one catalogue among its slots, with 45 groups and one author, and checks the groups'
// print choice, its PDF and the toolbar buttons that open each kind's choice.
class TestImprimirElementos : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<test::CatalogoPrueba> m_db;
    Catalogue &cat() { return m_db->cat(); }

private slots:
    void initTestCase()
    {
        if (!test::hayPoppler())
            QSKIP("pdftotext (poppler-utils) is not installed");
        ui::setTestMode(true);
        registrarVentanas();
        m_db = std::make_unique<test::CatalogoPrueba>(false);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // The settings row is changed by SQL, then T_SETTINGS is refreshed, and only after that
        // are the modules created.
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        cat().DMMain->T_SETTINGS->refresh();
        cat().crearModulos();
        // Two-digit numbers, Grupo 01 to Grupo 45, so alphabetical and numeric order agree and the
        // pattern Grupo 1% in eleccion matches exactly ten, Grupo 10 to Grupo 19.
        for (int i = 1; i <= 45; ++i)
            altaElemento(cat(), TipoElemento::Grupos, {QStringLiteral("Grupo %1").arg(i, 2, 10, QLatin1Char('0')), {}, {}});
        // One author for the authors row of desdeLasBarras, whose toolbar button must be enabled.
        DatosAutor a;
        a.nombre = QStringLiteral("Borges");
        altaAutor(cat(), a);
    }
    void init()
    {
        // Messages from earlier slots are cleared, since desdeLasBarras expects none to be shown
        // while its choice opens.
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        // Slots reset both test outputs to an empty string here; cleanupTestCase passes
        // std::nullopt to the printer one instead.
        SalidaInforme::setImpresoraDePrueba(QString());
        SalidaInforme::setRutaPdfDePrueba(QString());
    }
    void cleanupTestCase()
    {
        SalidaInforme::setImpresoraDePrueba(std::nullopt);
        aplicarTextosIdioma(IdiomaCas);
        m_db.reset();
    }

    // The groups' choice: its texts, counts, options and the PDF of the list;
    // the advanced-search variant.
    void eleccion()
    {
        // The order set for groups here is what the window reports as Orden alfabético.
        ListasEntorno listas(cat());
        listas.cargarInicio();
        listas.setOrdenElemento(ElementKind::Grupo, 1);
        TF_ImprimirTCC w(cat(), prepararImpresionElementos(cat(), &listas, ElementKind::Grupo));
        w.show();
        QCOMPARE(w.windowTitle(), QString(" Imprimir listado de grupos"));
        QCOMPARE(w.Label_NumCuenta->text(), QString("45"));
        QCOMPARE(w.Label_NumPaginas->text(), QString("1 - 2"));
        QCOMPARE(w.Label_NomOrden->text(), QString::fromUtf8("Orden alfabético"));
        // No option is chosen on opening (-1), so neither output button is enabled until one is
        // clicked.
        QCOMPARE(w.RadioGroup1->itemIndex(), -1);
        QVERIFY(!w.BB_Imprimir->isEnabled() && !w.BB_GuardarPdf->isEnabled());
        // Option 1 is a single group's data and needs one page; option 0 is the whole list of 45,
        // estimated at one to two pages.
        w.RadioGroup1->button(1)->click();
        QCOMPARE(w.Label_NumPaginas->text(), QString("1"));
        QVERIFY(w.RadioGroup1->itemText(1).startsWith(QString("Imprimir los datos del grupo:  Grupo ")));
        w.RadioGroup1->button(0)->click();
        QCOMPARE(w.Label_NumPaginas->text(), QString("1 - 2"));
        QVERIFY(w.BB_GuardarPdf->isEnabled());
        QTest::mouseClick(w.BB_GuardarPdf, Qt::LeftButton); // no name given: stays open
        QVERIFY(w.isVisible());
        const QString pdf = m_dir.filePath(QStringLiteral("grupos.pdf"));
        SalidaInforme::setRutaPdfDePrueba(pdf);
        QTest::mouseClick(w.BB_GuardarPdf, Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        const QString t = test::simplificado(test::textoPdf(pdf));
        QVERIFY2(t.contains("Listado general de grupos Grupos listados: 45") && t.contains("Grupo 45") &&
                     t.contains("FIN DEL LISTADO"),
                 qPrintable(t));
        QCOMPARE(test::paginasPdf(pdf), 1); // within the estimate

        // A search bound to Grupo 1% leaves ten groups; the English texts applied before the
        // second window is built name it as an advanced-search result.
        listas.setBusquedaElemento(ElementKind::Grupo, {QStringLiteral("Select * From GRU Where NOMGRU Like :c")},
                                   {{QStringLiteral("c"), QStringLiteral("Grupo 1%")}});
        aplicarTextosIdioma(IdiomaIng);
        TF_ImprimirTCC b(cat(), prepararImpresionElementos(cat(), &listas, ElementKind::Grupo));
        QCOMPARE(b.windowTitle(), QString(" Print the list of groups (advanced search)"));
        QCOMPARE(b.RadioGroup1->itemText(0), QString("Print the list of groups result of advanced search"));
        QCOMPARE(b.Label_NumCuenta->text(), QString("10"));
    }

    // Each kind's toolbar button opens its choice: TF_ImprimirTCC for the four
    // classifiers, TF_ImprimirAutEdi for authors and editorials.
    void desdeLasBarras_data()
    {
        QTest::addColumn<int>("entorno");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("titulo");
        // Each row gives the kind's environment, its toolbar button's object name, the dialog
        // class expected and its Spanish title, since init applies Spanish.
        QTest::newRow("groups") << int(Entorno::Grupos) << "sSBGruImprimir" << "TF_ImprimirTCC" << " Imprimir listado de grupos";
        QTest::newRow("authors") << int(Entorno::Autores) << "sSBAutImprimir" << "TF_ImprimirAutEdi"
                                 << " Imprimir listado de autores";
    }
    void desdeLasBarras()
    {
        QFETCH(int, entorno);
        QFETCH(QString, boton);
        QFETCH(QString, ventana);
        QFETCH(QString, titulo);
        TF_Main m(cat());
        m.abrirBackup = [] {};
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        // The environment is opened and its panels refreshed before the button is looked up by
        // name and checked to be enabled.
        m.abrirEntorno(static_cast<Entorno>(entorno));
        m.refrescarPaneles();
        auto *b = m.findChild<QAbstractButton *>(boton);
        QVERIFY(b && b->isEnabled());
        bool abierta = false;
        // The callback runs when a dialog of that class opens: it records the opening, checks the
        // title and rejects the dialog, so abierta shows it was reached.
        alAbrirVentana(ventana, [&](QDialog *d) {
            abierta = true;
            QCOMPARE(d->windowTitle(), titulo);
            d->reject();
        });
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(abierta);
        // Opening the choice must show no message.
        QCOMPARE(ui::shownMessages(), QStringList{});
    }
};

QTEST_MAIN(TestImprimirElementos)
#include "tst_imprimirelementos.moc"
