// The choice of the statistics reports: how it opens, the rules between its
// boxes, what goes out (printer, preview without a printer, one PDF) and the
// library toolbar's button, which leaves the main language list as it was.
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/ListasEntorno.h"
#include "catalogue_db/U_DMMain.h"
#include "catalogue_db/U_DMTitAndPUIP.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "languages/Idioma.h"
#include "reports/ui/SalidaInforme.h"
#include "shell/ui/RegistroVentanas.h"
#include "shell/ui/U_Main.h"
#include "statistics/ui/U_PrintGlobales.h"
#include "tests/TestSupport.h"
#include "tests/reports/PdfPrueba.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;
using test::simplificado;
using test::textoPdf;

// Tests the dialog that chooses the general statistics reports against a catalogue that modules
// have been created for.
class TestPrintGlobales : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // One catalogue for all cases; m_dir holds the PDFs they write.
    std::unique_ptr<test::CatalogoPrueba> m_db;
    Catalogue &cat() { return m_db->cat(); }

private slots:
    void initTestCase()
    {
        // The PDF output is checked through its extracted text, so every case is skipped without
        // pdftotext.
        if (!test::hayPoppler())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // In test mode, messages shown to the user are recorded so that ui::shownMessages() can
        // check them.
        ui::setTestMode(true);
        registrarVentanas(); // the output the choice asks for
        m_db = std::make_unique<test::CatalogoPrueba>(false);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // The settings are written and their dataset is refreshed before crearModulos, so the
        // modules are built from these values.
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        cat().DMMain->T_SETTINGS->refresh();
        cat().crearModulos();
    }
    void init()
    {
        // Each case starts with no recorded messages and Spanish texts.
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        // An empty printer name stands for "no printer", and an empty PDF path for a save with no
        // file name given.
        SalidaInforme::setImpresoraDePrueba(QString());
        SalidaInforme::setRutaPdfDePrueba(QString());
    }
    void cleanupTestCase()
    {
        // nullopt clears the test printer, unlike the empty string used in init.
        SalidaInforme::setImpresoraDePrueba(std::nullopt);
        aplicarTextosIdioma(IdiomaCas);
        m_db.reset();
    }

    // Opening state and the rules between the boxes and the buttons.
    void casillas()
    {
        TF_PrintGlobales w(cat());
        QVERIFY(w.CheckB_DataGLibEco->isChecked());
        for (QCheckBox *c : {w.CheckB_DataGTemColCla, w.CheckB_DataGAutEdi, w.CheckB_CtrGIdiomas})
            QVERIFY(!c->isChecked());
        QVERIFY(w.CheckB_CtrGIdiomasImpGlo->isChecked());
        // The languages sub-options stay disabled while the languages box is unchecked.
        QVERIFY(!w.CheckB_CtrGIdiomasImpGlo->isEnabled() && !w.RG_PrinGlobalesIdiIndex->isEnabled() &&
                !w.RG_PrinGlobalesIdiSelect->isEnabled());
        QCOMPARE(w.RG_PrinGlobalesIdiIndex->itemIndex(), 1);
        QCOMPARE(w.RG_PrinGlobalesIdiSelect->itemIndex(), 0);
        QVERIFY(w.SB_PrinGOK->isEnabled() && w.SB_SelectAll->isEnabled());
        QCOMPARE(w.windowTitle(), QString("Imprimir datos generales - Elija los entornos que desea imprimir"));

        // No report: nothing can go out.
        w.CheckB_DataGLibEco->setChecked(false);
        // With no box checked, printing, saving and preview are all disabled.
        QVERIFY(!w.SB_PrinGOK->isEnabled() && !w.BB_GuardarPdf->isEnabled() && !w.BB_VistaPrevia->isEnabled());
        // The languages box enables its choices.
        w.CheckB_CtrGIdiomas->setChecked(true);
        QVERIFY(w.SB_PrinGOK->isEnabled() && w.RG_PrinGlobalesIdiIndex->isEnabled() && w.CheckB_CtrGIdiomasImpGlo->isEnabled());
        // Select all checks every box and turns itself off; unchecking one turns it on.
        QTest::mouseClick(w.SB_SelectAll, Qt::LeftButton);
        QVERIFY(w.CheckB_DataGLibEco->isChecked() && w.CheckB_DataGTemColCla->isChecked() && w.CheckB_DataGAutEdi->isChecked());
        QVERIFY(!w.SB_SelectAll->isEnabled());
        w.CheckB_DataGAutEdi->setChecked(false);
        QVERIFY(w.SB_SelectAll->isEnabled());
        w.CheckB_DataGAutEdi->setChecked(true);
        QVERIFY(!w.SB_SelectAll->isEnabled());

        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(w.windowTitle(), QString("Print general data - Choose the environments that you want to print"));
        QCOMPARE(w.CheckB_CtrGIdiomasImpGlo->text(), QString("Print general data of of languages"));
        QCOMPARE(w.RG_PrinGlobalesIdiSelect->itemText(2), QString("Languages without books"));
    }

    // The checked reports, in their order, into one PDF; a cancelled save keeps
    // the window open; the printer gets them; without one, the preview.
    void salidas()
    {
        // Each dialog lives in its own block, so it is destroyed before its output is read.
        const QString pdf = m_dir.filePath(QStringLiteral("globales.pdf"));
        {
            TF_PrintGlobales w(cat());
            w.CheckB_DataGAutEdi->setChecked(true);
            w.CheckB_CtrGIdiomas->setChecked(true);
            w.CheckB_CtrGIdiomasImpGlo->setChecked(false);
            w.RG_PrinGlobalesIdiSelect->setItemIndex(1);
            w.show();
            // With no file name the save is abandoned and the dialog stays open.
            QTest::mouseClick(w.BB_GuardarPdf, Qt::LeftButton); // no name given
            QVERIFY(w.isVisible());
            SalidaInforme::setRutaPdfDePrueba(pdf);
            QTest::mouseClick(w.BB_GuardarPdf, Qt::LeftButton);
            QCOMPARE(w.result(), int(QDialog::Accepted));
        }
        const QString t = simplificado(textoPdf(pdf));
        // The headings must appear in the order of the boxes; each index being greater than the
        // last also shows the later headings are present.
        QVERIFY2(t.indexOf("Datos generales de libros") >= 0 &&
                     t.indexOf("Datos generales de libros") < t.indexOf("Datos generales de autores y editoriales") &&
                     t.indexOf("Datos generales de autores y editoriales") < t.indexOf("Control y gestión de idiomas"),
                 qPrintable(t));
        QVERIFY(!t.contains("Datos generales de temas, colecciones"));
        // The languages report prints its chosen sort and filter in its header.
        QVERIFY(t.contains("Ordenado por: Número de libros Mostrar: Todos los idiomas"));
        // With the global-data option unchecked, the languages general data page is left out.
        QVERIFY(!t.contains("Datos generales de idiomas"));

        // The printer.
        const QString papel = m_dir.filePath(QStringLiteral("papel.pdf"));
        // With a printer set, its output goes to this PDF and no message is shown.
        SalidaInforme::setImpresoraDePrueba(papel);
        {
            TF_PrintGlobales w(cat());
            QTest::mouseClick(w.SB_PrinGOK, Qt::LeftButton);
            QCOMPARE(w.result(), int(QDialog::Accepted));
        }
        QVERIFY(simplificado(textoPdf(papel)).contains("Datos generales de libros"));
        QCOMPARE(ui::shownMessages(), QStringList{});

        // No printer: told so, then the preview of each report.
        SalidaInforme::setImpresoraDePrueba(QString());
        // Two reports are checked (books and subjects), so two preview windows are expected; each
        // hook counts one and closes it.
        int previas = 0;
        const std::function<void(QDialog *)> cerrar = [&](QDialog *d) {
            ++previas;
            d->reject();
        };
        alAbrirVentana(QStringLiteral("TF_VistaPrevia"), cerrar);
        alAbrirVentana(QStringLiteral("TF_VistaPrevia"), cerrar);
        {
            TF_PrintGlobales w(cat());
            w.CheckB_DataGTemColCla->setChecked(true);
            QTest::mouseClick(w.SB_PrinGOK, Qt::LeftButton);
        }
        QCOMPARE(previas, 2);
        QCOMPARE(ui::shownMessages().size(), 1);
        // The single message must contain the text for a missing printer.
        QVERIFY(ui::shownMessages().first().contains(SalidaInforme::textoSinImpresora()));
    }

    // The library toolbar's "Imprimir" opens the choice; the main window's
    // language list keeps its own order and choice.
    void desdeLaBarra()
    {
        TF_Main m(cat());
        // The backup prompt is replaced with a no-op so that showing the main window opens nothing
        // else.
        m.abrirBackup = [] {};
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        m.abrirEntorno(Entorno::Libreria);
        m.listas()->setOrdenIdiomas(0);
        m.listas()->setMostrarIdiomas(1);
        // The language query's SQL is saved so that it can be compared after the dialog closes.
        const QString sql = cat().DM_TitAnd_PUIP->Q_IDIOMAS->sql().join(QLatin1Char(' '));
        auto *boton = m.findChild<QAbstractButton *>(QStringLiteral("sSBPrinAllGlobal"));
        QVERIFY(boton && boton->isEnabled());
        bool abierta = false;
        alAbrirVentana(QStringLiteral("TF_PrintGlobales"), [&](QDialog *d) {
            abierta = true;
            auto *w = qobject_cast<TF_PrintGlobales *>(d);
            QVERIFY(w);
            // Changing the sort inside the dialog must not reach the main window's list.
            w->RG_PrinGlobalesIdiIndex->setItemIndex(1);
            w->reject();
        });
        QTest::mouseClick(boton, Qt::LeftButton);
        QVERIFY(abierta);
        // The order, the filter and the query are the same as before the dialog opened.
        QCOMPARE(m.listas()->ordenIdiomas(), 0);
        QCOMPARE(m.listas()->mostrarIdiomas(), 1);
        QCOMPARE(cat().DM_TitAnd_PUIP->Q_IDIOMAS->sql().join(QLatin1Char(' ')), sql);
    }
};

QTEST_MAIN(TestPrintGlobales)
#include "tst_printglobales.moc"
