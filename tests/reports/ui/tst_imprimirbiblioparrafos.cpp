// The bibliography and paragraph choices: what they show, which paragraph
// they print, and that they reach the PDF.
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "languages/Idioma.h"
#include "reports/ui/SalidaInforme.h"
#include "reports/ui/U_ImprimirBiblioAut.h"
#include "reports/ui/U_PrintParrafos.h"
#include "shell/ui/RegistroVentanas.h"
#include "tests/TestSupport.h"
#include "tests/reports/PdfPrueba.h"
#include "titles/AltaTitulo.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;

// Builds one test catalogue for all slots, with an author, a title of that author, three
// bibliography rows and two paragraphs, then opens the two windows over them and reads their saved
// PDFs back as text.
class TestImprimirBiblioParrafos : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Numbers returned when the author and the book are added; the windows are opened on them and
    // the inserted rows refer to them.
    int m_autor = 0, m_titulo = 0;
    Catalogue &cat() { return m_db->cat(); }

private slots:
    void initTestCase()
    {
        // Every slot reads a saved PDF as text, so without pdftotext the whole case is skipped
        // before the catalogue is built.
        if (!test::hayPoppler())
            QSKIP("pdftotext (poppler-utils) is not installed");
        ui::setTestMode(true);
        registrarVentanas();
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        DatosAutor a;
        a.nombre = QStringLiteral("Borges");
        m_autor = altaAutor(cat(), a).numero;
        DatosLibro l;
        l.titulo = QStringLiteral("Ficciones");
        l.autores = {QStringLiteral("Borges")};
        m_titulo = grabarLibro(cat(), l);
        // Inserted as El Aleph, Ficciones, Artificios, out of alphabetical order, so the order
        // check in bibliografia (Artificios, then El Aleph, then Ficciones) shows the listing
        // sorts them.
        for (const char *t : {"El Aleph", "Ficciones", "Artificios"})
            m_db->exec(QStringLiteral("INSERT INTO AUTBIBLIOGRAFIA (NUMAUTOR, NOMTIT) VALUES (%1, '%2')").arg(m_autor).arg(QLatin1String(t)));
        // Paragraphs 1 and 2 of the title, described Comienzo and Cierre; parrafos opens on number
        // 2 and expects only its text, Texto dos.
        m_db->exec(QStringLiteral("INSERT INTO TITULOSPARRAFOS (NUMTIT, NUMPARRAFO, DESCRIPCION, TEXTO) VALUES (%1, 1, 'Comienzo', 'Texto uno')")
                       .arg(m_titulo));
        m_db->exec(QStringLiteral("INSERT INTO TITULOSPARRAFOS (NUMTIT, NUMPARRAFO, DESCRIPCION, TEXTO) VALUES (%1, 2, 'Cierre', 'Texto dos')")
                       .arg(m_titulo));
    }
    void init()
    {
        // bibliografia switches to English part way through, so each slot starts again in Spanish.
        aplicarTextosIdioma(IdiomaCas);
        SalidaInforme::setRutaPdfDePrueba(QString());
    }
    void cleanupTestCase()
    {
        aplicarTextosIdioma(IdiomaCas);
        m_db.reset();
    }

    void bibliografia()
    {
        TF_ImprimirBiblioAut w(cat(), m_autor);
        QCOMPARE(w.DBText_Autor->text(), QString("Borges"));
        QCOMPARE(w.Label_NumTitulos->text(), QString("3")); // the rows, whatever the stored count says
        QCOMPARE(w.Label_NumPaginas->text(), QString("1"));
        // Switched after the window is built: its title and order label must follow into English
        // while it is open.
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(w.windowTitle(), QString("Print bibliography of author"));
        QCOMPARE(w.Label_NomOrden->text(), QString("Alphabetical"));
        const QString pdf = m_dir.filePath(QStringLiteral("biblio.pdf"));
        // With the path set, the click writes the PDF there and accepts the dialog, as checked
        // next.
        SalidaInforme::setRutaPdfDePrueba(pdf);
        QTest::mouseClick(w.BB_GuardarPdf, Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        const QString t = test::simplificado(test::textoPdf(pdf));
        QVERIFY2(t.contains("Author: Borges") && t.indexOf("Artificios") < t.indexOf("El Aleph") &&
                     t.indexOf("El Aleph") < t.indexOf("Ficciones"),
                 qPrintable(t));
    }

    void parrafos()
    {
        {
            // Opened with paragraph 0: option 0 is chosen, the one-paragraph option is disabled
            // and no description shows; the block destroys this window before the next one is
            // built.
            TF_PrintParrafos w(cat(), m_titulo, 0);
            QCOMPARE(w.RG_PrintParrafos->itemIndex(), 0);
            QVERIFY(!w.RG_PrintParrafos->button(1)->isEnabled());
            QVERIFY(w.Label_TextoDescripcion->isHidden());
        }
        TF_PrintParrafos w(cat(), m_titulo, 2);
        QCOMPARE(w.DBText_NomTit->text(), QString("Ficciones"));
        // Choosing the one-paragraph option for paragraph 2 shows that paragraph's description,
        // Cierre.
        w.RG_PrintParrafos->button(1)->click();
        QVERIFY(!w.Label_TextoDescripcion->isHidden());
        QCOMPARE(w.Label_TextoDescripcion->text(), QString("Cierre"));
        const QString pdf = m_dir.filePath(QStringLiteral("parrafo.pdf"));
        SalidaInforme::setRutaPdfDePrueba(pdf);
        QTest::mouseClick(w.BB_GuardarPdf, Qt::LeftButton);
        const QString t = test::simplificado(test::textoPdf(pdf));
        // init put Spanish back, so the heading is in Spanish and counts one paragraph; Texto uno
        // must not appear.
        QVERIFY2(t.contains("Listado de párrafos (1 Párrafo)") && t.contains("Texto dos") && !t.contains("Texto uno"), qPrintable(t));
    }
};

QTEST_MAIN(TestImprimirBiblioParrafos)
#include "tst_imprimirbiblioparrafos.moc"
