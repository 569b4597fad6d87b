// The printed statistics, read back from the PDF: the stored figures with
// their patterns in both languages, the names and counts on their own lines,
// the language report's choices, general block, count of lines and repeated
// column header, printing that writes nothing, and the command line.
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "languages/Idioma.h"
#include "statistics/InformeGlobales.h"
#include "tests/TestSupport.h"
#include "tests/reports/PdfPrueba.h"

#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;
using test::simplificado;
using test::textoPdf;

// Test case for the printed statistics: one shared catalogue with stored summary figures and a
// temporary directory that holds every PDF the slots write.
class TestInformeGlobales : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in initTestCase and shared by every slot except idiomasEnVariasPaginas and
    // lineaDeOrdenes, so the figures written there are what those slots read back.
    std::unique_ptr<test::CatalogoPrueba> m_db;
    Catalogue &cat() { return m_db->cat(); }

    // Saves the definitions as one PDF in the temporary directory and returns its text. It returns
    // an empty string when guardarInformesPdf reports zero or fewer pages, so a failed print makes
    // every later contains check fail. The page count goes to the caller when one is asked for.
    QString imprimir(std::vector<DefinicionInforme> defs, const QString &nombre, int *paginas = nullptr)
    {
        const QString ruta = m_dir.filePath(nombre);
        QString error;
        const int n = guardarInformesPdf(std::move(defs), ruta, &error, {}, true);
        if (paginas)
            *paginas = n;
        // The file is only read back once at least one page was written.
        return n > 0 ? textoPdf(ruta) : QString();
    }
    // Single-report form: wraps the definition in a one-element vector and prints it the same way.
    QString imprimir(DefinicionInforme def, const QString &nombre, int *paginas = nullptr)
    {
        std::vector<DefinicionInforme> v;
        v.push_back(std::move(def));
        return imprimir(std::move(v), nombre, paginas);
    }

private slots:
    void initTestCase()
    {
        // Skipping here skips the whole test case, so no slot runs with a null m_db.
        if (!test::hayPoppler())
            QSKIP("pdftotext is not installed");
        m_db = std::make_unique<test::CatalogoPrueba>();
        // The catalogue's own error text becomes the failure message.
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // Figures written straight into the summary rows: printing must show
        // what is stored, not work anything out.
        m_db->exec("UPDATE LIBGEN SET N_VOLUMENES = 12345, N_TOTTIT = 23456, N_LIBROSLEIDOS = 1234, "
                   "N_PORCLIBROSLEIDOS = 5.26, N_CONTENEDOR = 7, N_PORCCONTENEDOR = 0.03, N_PRECIOTOTAL = 1234567.5, "
                   "C_TITMASANTIGUO = 'El Quijote', F_ALTATITMASANTIGUO = '2001-02-03', "
                   "N_YEAREDICMASANTIGUA = 1967, N_YEAREDICMASRECIENTE = 2023");
        // Group figures, read by the second report: three groups, the smallest with 2 titles at
        // 0.5.
        m_db->exec("UPDATE GRUGEN SET N_GRU = 3, C_GRUWITHMORETIT = 'Estantería alta', N_GRUWITHMORETIT = 40, "
                   "C_GRUWITHLESSTIT = 'Caja catorce', N_GRUWITHLESSTIT = 2, N_PORCGRUWITHLESSTIT = 0.5");
        m_db->exec("UPDATE AUTGEN SET N_AUTORES = 1500, C_AUTORWITHMORETIT = 'Borges, Jorge Luis', N_AUTORWITHMORETIT = 31");
        // Four languages are added before IDIGEN is set. Griego and Sánscrito are given no volumes
        // below, so they are the rows the "without books" choice lists.
        for (const char *n : {"Alemán", "Latín", "Griego", "Sánscrito"})
            altaIdioma(cat(), QString::fromUtf8(n));
        m_db->exec("UPDATE IDIGEN SET N_TOTIDI = 4, N_TOTIDIWITHBOOKS = 2, C_IDIWITHMOREBOOKSCAS = 'Alemán', "
                   "C_IDIWITHMOREBOOKSING = 'German'");
        // Alemán and Latín are the only languages given volumes: 1500 at 60 % and 10 at 40 %, the
        // two rows under "with books".
        m_db->exec("UPDATE IDIOMAS SET NOMIDIOMAING = 'German', NUMTOTVOL = 1500, N_PORCTOTVOL = 60 WHERE NOMIDIOMACAS = 'Alemán'");
        m_db->exec("UPDATE IDIOMAS SET NOMIDIOMAING = 'Latin', NUMTOTVOL = 10, N_PORCTOTVOL = 40 WHERE NOMIDIOMACAS = 'Latín'");
    }
    // Rows and slots switch the interface to English. Resetting before each slot keeps Castilian
    // the default, and cleanupTestCase leaves it set afterwards.
    void init() { aplicarTextosIdioma(IdiomaCas); }
    void cleanupTestCase() { aplicarTextosIdioma(IdiomaCas); }

    // Every report in both languages: titles, captions, grouped figures and
    // the names and counts on their lines; and nothing in the catalogue moves.
    void losCuatroInformes_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("esperados");
        // Each fragment must appear in the whitespace-simplified text. Numbers follow the
        // interface language: 12345 prints as "12.345" and 5.26 as "5,26" in Castilian, and as
        // "12,345" and "5.26" in English.
        QTest::newRow("es") << int(IdiomaCas)
                            << QStringList{"Datos generales de libros Impreso el",
                                           "Número de volúmenes 12.345",
                                           "Títulos leídos 1.234 5,26 % Antologías 7 0,03 %",
                                           "Precio total de la librería 1.234.567,5",
                                           "Volumen más antiguo El Quijote",
                                           "Año de edición más antigua 1967",
                                           "Año de edición más reciente 2023",
                                           "1 - Contabilizados solamente los volúmenes con precio superior a 0.",
                                           "Datos generales de temas, colecciones, clasificaciones y grupos",
                                           "Datos generales de grupos Número de grupos 3",
                                           "Grupo con menos títulos Caja catorce Total títulos 2 0,5",
                                           "Datos generales de autores y editoriales",
                                           "Número de autores 1.500",
                                           "Autor con más títulos Borges, Jorge Luis Total títulos 31",
                                           "Datos generales de editoriales Número de editoriales 0",
                                           "Control y gestión de idiomas",
                                           "Idioma con más libros Alemán",
                                           "Ordenado por: Número de libros Mostrar: Idiomas con libros",
                                           "Idioma Libros % Alemán 1.500 60 Latín 10 40 Idiomas listados: 2",
                                           "Página: 1",
                                           "Impreso el "};
        // The English fragments are matched verbatim, so they must follow the printed texts word
        // for word.
        QTest::newRow("en") << int(IdiomaIng)
                            << QStringList{"General data of books Printed at",
                                           "Number of tomes 12,345",
                                           "Read titles 1,234 5.26 % Anthologies 7 0.03 %",
                                           "Price total of the library 1,234,567.5",
                                           "Older tome El Quijote",
                                           "Older year edicción 1967",
                                           "More recent year edicción 2023",
                                           "1 - Counted only the tomes with price superior at 0.",
                                           "General data of subjects, collections, classifications and groups",
                                           "Group with less titles Caja catorce Total titles 2 0.5",
                                           "Autor with more titles Borges, Jorge Luis Total titles 31",
                                           "Control and management of languages",
                                           "Language with more books German",
                                           "Order by: Number of books Show: Languages with books",
                                           "Language Books % German 1,500 60 Latin 10 40 Listed languages: 2",
                                           "Page: 1",
                                           "Printed at "};
    }
    void losCuatroInformes()
    {
        QFETCH(int, idioma);
        QFETCH(QStringList, esperados);
        aplicarTextosIdioma(idioma);
        // The catalogue is dumped before printing and compared afterwards: printing must write
        // nothing.
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        OpcionesGlobales o;
        // Three choice flags are set, and the expected fragments cover the books, groups, authors
        // and languages reports together.
        o.temColCla = o.autEdi = o.idiomas = true;
        int paginas = 0;
        // elegidas turns the choices into report definitions printed into one file. The page count
        // shows that each report started a new page.
        const QString t = simplificado(imprimir(TF_ReportGlobales(m_db->c()).elegidas(o), QStringLiteral("todos.pdf"), &paginas));
        QVERIFY(paginas >= 4); // each report from a new page
        for (const QString &e : esperados)
            QVERIFY2(t.contains(e), qPrintable(e + QStringLiteral("\n---\n") + t));
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
    }

    // The language choices: order, which languages, the general block or not;
    // the count of lines printed starts again with each print.
    void idiomasSegunEleccion()
    {
        TF_ReportGlobales r(m_db->c());
        // From the assertions: order 0 sorts by language name, show 2 lists languages without
        // books, and false leaves out the general block.
        QString t = simplificado(imprimir(r.QRepGenIdiomas(0, 2, false), QStringLiteral("sin.pdf")));
        QVERIFY2(t.contains("Ordenado por: Idioma Mostrar: Idiomas sin libros"), qPrintable(t));
        QVERIFY(t.contains("Griego 0 0 Sánscrito 0 0 Idiomas listados: 2"));
        QVERIFY(!t.contains("Alemán") && !t.contains("Latín"));
        QVERIFY(!t.contains("Datos generales de idiomas"));

        // Show 1 lists all four languages, alphabetically, now with the general block.
        t = simplificado(imprimir(r.QRepGenIdiomas(0, 1, true), QStringLiteral("todos.pdf")));
        QVERIFY(t.contains("Datos generales de idiomas"));
        QVERIFY2(t.contains("Alemán 1.500 60 Griego 0 0 Latín 10 40 Sánscrito 0 0 Idiomas listados: 4"), qPrintable(t));
        // The same report printed twice counts from 0 each time.
        MotorInforme m(r.QRepGenIdiomas(0, 1, true));
        for (const char *n : {"vez1.pdf", "vez2.pdf"}) {
            {
                QPdfWriter w(m_dir.filePath(QLatin1String(n)));
                QVERIFY(m.imprimir(w) > 0);
            }
            // The trailing space keeps a longer number starting with 4, such as 40, from matching.
            QVERIFY(simplificado(textoPdf(m_dir.filePath(QLatin1String(n)))).contains("Idiomas listados: 4 "));
        }
    }

    // A language list longer than a page: the column header on every page, the
    // page number in the footer, every line counted.
    void idiomasEnVariasPaginas()
    {
        // A separate catalogue, so the 120 extra languages never reach the shared one.
        test::CatalogoPrueba db;
        QVERIFY(db.ok());
        // Firebird block inserting 120 languages whose volumes are 1000 + i. For example, Lengua
        // 119 has 1119, printed "1.119".
        db.exec("EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < 120) DO BEGIN "
                "INSERT INTO IDIOMAS VALUES ('Lengua ' || :i, 'L', 'Language ' || :i, 'L', 'L', 'L', 'L', 1000 + :i, 0.5); "
                "i = i + 1; END END");
        const QString ruta = m_dir.filePath(QStringLiteral("largo.pdf"));
        std::vector<DefinicionInforme> v;
        // Order 1 sorts by number of books, and show 0 lists every language, as the count of 120
        // below confirms.
        v.push_back(TF_ReportGlobales(db.c()).QRepGenIdiomas(1, 0, true));
        const int paginas = guardarInformesPdf(std::move(v), ruta, nullptr, {}, true);
        QVERIFY(paginas >= 3);
        // The count guardarInformesPdf returns must match the pages actually in the file.
        QCOMPARE(test::paginasPdf(ruta), paginas);
        // Each page is read on its own, so the title, column header and page number must appear on
        // every page, not just the first.
        for (int p = 1; p <= paginas; ++p) {
            const QString t = simplificado(textoPdf(ruta, p));
            QVERIFY2(t.contains("Listado de idiomas") && t.contains("Idioma Libros %"), qPrintable(t));
            QVERIFY(t.contains(QStringLiteral("Página: %1").arg(p)));
        }
        const QString todo = simplificado(textoPdf(ruta));
        QVERIFY(todo.contains("Idiomas listados: 120"));
        // By number of books: the largest first.
        QVERIFY(todo.indexOf("Lengua 119 1.119") < todo.indexOf("Lengua 0 1.000"));
    }

    // tomeo-cli print-statistics: the four reports into one file.
    void lineaDeOrdenes()
    {
        // A catalogue of its own, closed here: the command opens it alone.
        test::TempCatalogue fichero;
        // The catalogue file must exist before the command line can open it.
        QVERIFY2(fichero.ok(), qPrintable(fichero.error()));
        {
            // The connection lives only in this block. It is closed before the command runs, so
            // tomeo-cli opens the file alone.
            Connection c;
            QString error;
            QVERIFY2(c.open(fichero.path(), ConnectionSettings::defaults(), &error), qPrintable(error));
            // Only the volume count is set, enough to check a stored figure in the English output.
            enOperacion(c, [&] { ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET N_VOLUMENES = 12345")); });
        }
        const QString ruta = m_dir.filePath(QStringLiteral("cli.pdf"));
        QProcess p;
        // The binary is found through the TOMEO_BUILD_DIR macro given at build time.
        p.start(QString::fromUtf8(TOMEO_BUILD_DIR "/tomeo-cli"),
                {"print-statistics", fichero.path(), "--pdf", ruta, "--lang", "en"});
        // Allows two minutes for the command to finish.
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        const QString t = simplificado(textoPdf(ruta));
        for (const char *e : {"General data of books Printed at", "General data of authors and editorials",
                              "Control and management of languages", "Number of tomes 12,345"})
            QVERIFY2(t.contains(QString::fromUtf8(e)), e);
        // Second run without --lang, writing into a directory that does not exist: it must exit
        // with 1 and leave no file behind.
        p.start(QString::fromUtf8(TOMEO_BUILD_DIR "/tomeo-cli"),
                {"print-statistics", fichero.path(), "--pdf", m_dir.filePath("no/existe/x.pdf")});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(!QFile::exists(m_dir.filePath("no/existe/x.pdf")));
    }
};

// QTEST_MAIN, not the GUI-less form, since painting the PDFs with QPdfWriter needs a
// QGuiApplication.
QTEST_MAIN(TestInformeGlobales)
#include "tst_informeglobales.moc"
