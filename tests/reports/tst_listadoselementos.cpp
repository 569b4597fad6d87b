// The element listings, the bibliography and the paragraphs, read back from
// the PDF: the list of a kind with its figures, headings and closing rule, an
// advanced-search result counted and printed alone, an empty list, one
// element with exactly its titles (every author slot, contained titles), an
// author without titles, the bibliography, and paragraphs printed as the
// plain text they are; both languages.
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/ListasEntorno.h"
#include "classification/AltaElementos.h"
#include "classification/Asignaciones.h"
#include "languages/Idioma.h"
#include "reports/ListadosElementos.h"
#include "tests/TestSupport.h"
#include "tests/reports/PdfPrueba.h"
#include "titles/AltaTitulo.h"

#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;
using test::simplificado;
using test::textoPdf;

// initTestCase writes one catalogue that every test reads: eight authors, one editorial, three
// titles (one of them a volume with two contained titles), three subjects, a bibliography and two
// paragraphs. init resets Spanish texts before each test because some tests switch to English.
class TestListadosElementos : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Owns the test catalogue. m_listas is built on it and is destroyed first in cleanupTestCase.
    std::unique_ptr<test::CatalogoPrueba> m_db;
    std::unique_ptr<ListasEntorno> m_listas;
    Catalogue &cat() { return m_db->cat(); }

    // The first value of the query as an int, used to find element numbers by name.
    int numero(const QString &sql) { return m_db->scalar(sql).toInt(); }

    // The definition printed into a PDF: its text (simplified) and pages.
    QString imprimir(DefinicionInforme def, const QString &nombre, int *paginas = nullptr)
    {
        // The caller names each PDF, so every print writes its own file in m_dir.
        const QString ruta = m_dir.filePath(nombre + QStringLiteral(".pdf"));
        // The definition is moved into the call, and its returned count of pages is handed back
        // only when asked for.
        const int n = guardarInformePdf(std::move(def), ruta, nullptr, true);
        if (paginas)
            *paginas = n;
        // pdftotext -layout pads columns with blanks, so simplifying lets a test find "Temas
        // listados: 3" whatever the spacing.
        return simplificado(textoPdf(ruta));
    }

    // Prepares the print data for a kind, then sets the chosen element from the descriptor's
    // table, number column and name column. For example, Tema and "Poesía" select that subject's
    // number.
    ImpresionElementos datosDe(ElementKind k, const QString &nombre)
    {
        ImpresionElementos d = prepararImpresionElementos(cat(), m_listas.get(), k);
        const DescriptorElemento &desc = descriptor(k);
        d.numero = numero(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'")
                              .arg(QLatin1String(desc.columnaNumero), QLatin1String(desc.tabla), QLatin1String(desc.columnaNombre), nombre));
        d.nombre = nombre;
        return d;
    }

private slots:
    // Without poppler the whole test case is skipped.
    void initTestCase()
    {
        if (!test::hayPoppler())
            QSKIP("pdftotext (poppler-utils) is not installed");
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // Seven authors fill seven author slots of one book. "Sin Obra" is given no titles.
        const QStringList siete{"Ana Uno", "Berta Dos", "Carla Tres", "Diana Cuatro", "Elena Cinco", "Fabiola Seis", "Gala Siete"};
        for (const QString &a : siete + QStringList{"Sin Obra"}) {
            DatosAutor da;
            da.nombre = a;
            altaAutor(cat(), da);
        }
        DatosEditorial de;
        de.nombre = QStringLiteral("Cátedra");
        altaEditorial(cat(), de);
        DatosLibro l;
        l.titulo = QStringLiteral("Obra de siete");
        l.autores = siete;
        l.editorial = QStringLiteral("Cátedra");
        // "Obra de siete" has all seven authors and Cátedra. The record is reused, so the
        // editorial is cleared for "Obra sola de Gala", which has Gala only.
        grabarLibro(cat(), l);
        l.titulo = QStringLiteral("Obra sola de Gala");
        l.autores = {QStringLiteral("Gala Siete")};
        l.editorial.clear();
        grabarLibro(cat(), l);
        l.titulo = QStringLiteral("Volumen de Ana");
        l.autores = {QStringLiteral("Ana Uno")};
        // A volume with two contained titles. Only "Cuento segundo" gets Poesía below, so the
        // subject report must list it and leave out "Cuento primero".
        grabarVolumen(cat(), l, {{QStringLiteral("Cuento primero"), {}}, {QStringLiteral("Cuento segundo"), {}}});
        for (const char *t : {"Poesía", "Viajes", "Zoología"})
            altaElemento(cat(), TipoElemento::Temas, {QString::fromUtf8(t), QDate(2020, 5, 6), QStringLiteral("Nota <b>de</b> tema")});
        const int poesia = numero(QString::fromUtf8("SELECT NUMTEMA FROM TEMAS WHERE NOMTEMA = 'Poesía'"));
        // cambio must be true, i.e. each assignment really changed the catalogue.
        for (const char *t : {"Obra de siete", "Cuento segundo"})
            QVERIFY(asignarTitulo(cat(), TipoElemento::Temas, numero(QStringLiteral("SELECT NUMTIT FROM TITULOS WHERE NOMTIT = '%1'")
                                                                          .arg(QLatin1String(t))),
                                  poesia)
                        .cambio);
        // The bibliography and the paragraphs, written straight in.
        const int gala = numero("SELECT NUMAUTOR FROM AUTORES WHERE NOMAUTOR = 'Gala Siete'");
        // Zeta is written before Alfa, so the report's Alfa-before-Zeta order cannot come from the
        // order of insertion. The bibliography count is set by hand to 2 because the rows bypass
        // the normal insert.
        m_db->exec(QStringLiteral("INSERT INTO AUTBIBLIOGRAFIA (NUMAUTOR, NOMTIT) VALUES (%1, 'Zeta tardía')").arg(gala));
        m_db->exec(QStringLiteral("INSERT INTO AUTBIBLIOGRAFIA (NUMAUTOR, NOMTIT) VALUES (%1, 'Alfa temprana')").arg(gala));
        m_db->exec(QStringLiteral("UPDATE AUTORES SET NUMEROTOTBIO = 2 WHERE NUMAUTOR = %1").arg(gala));
        const int obra = numero("SELECT NUMTIT FROM TITULOS WHERE NOMTIT = 'Obra sola de Gala'");
        // Paragraph numbers 1 and 3, with a gap, and book pages 7 and 99. The tags in the first
        // text must print unchanged. NUMPARRAFOS is set to 2 by hand.
        m_db->exec(QStringLiteral("INSERT INTO TITULOSPARRAFOS (NUMTIT, NUMPARRAFO, F_ALTA, DESCRIPCION, NUMPAGINA, TEXTO) VALUES "
                                  "(%1, 1, '2021-01-02', 'Inicio', 7, 'Primer texto <b>sin</b> marcas')").arg(obra));
        m_db->exec(QStringLiteral("INSERT INTO TITULOSPARRAFOS (NUMTIT, NUMPARRAFO, F_ALTA, DESCRIPCION, NUMPAGINA, TEXTO) VALUES "
                                  "(%1, 3, '2021-01-03', 'Final', 99, 'Segundo texto')").arg(obra));
        m_db->exec(QStringLiteral("UPDATE TITULOS SET NUMPARRAFOS = 2 WHERE NUMTIT = %1").arg(obra));
        // The lists are loaded only after all the data is written, so they include every element.
        m_listas = std::make_unique<ListasEntorno>(cat());
        m_listas->cargarInicio();
    }
    void init() { aplicarTextosIdioma(IdiomaCas); }
    // Spanish is restored, and m_listas is freed before the catalogue it was built on.
    void cleanupTestCase()
    {
        aplicarTextosIdioma(IdiomaCas);
        m_listas.reset();
        m_db.reset();
    }

    // The subjects list in both languages: figures, columns, order, the end.
    void listaDeTemas_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("esperados");
        // Only the Spanish row checks the page count caption and a full row with its date and
        // title count.
        QTest::newRow("es") << int(IdiomaCas)
                            << QStringList{"Listado general de temas", "Temas listados: 3", "Fecha de impresión:",
                                           "Ordenado por: Número de tema", "Páginas 1", "Número Fecha Nombre del tema Títulos",
                                           "06/05/2020 Poesía 2", "Viajes 0", "FIN DEL LISTADO", "Página 1"};
        QTest::newRow("en") << int(IdiomaIng)
                            << QStringList{"General list of subjects", "Total subjects: 3", "Print date:",
                                           "Order By: Number of subjects", "Number Date Name of the subject Titles",
                                           "END OF THE REPORT", "Page 1"};
    }
    // Three subjects fit on one page, so filas is 3 and paginas is "1".
    void listaDeTemas()
    {
        QFETCH(int, idioma);
        QFETCH(QStringList, esperados);
        aplicarTextosIdioma(idioma);
        const ImpresionElementos d = prepararImpresionElementos(cat(), m_listas.get(), ElementKind::Tema);
        QCOMPARE(d.filas, qint64(3));
        QCOMPARE(d.paginas, QString("1"));
        // The language number in the file name keeps the two rows from writing the same PDF.
        const QString t = imprimir(TF_ReportTCC(cat().conexion()).QRepListTCC(d), QStringLiteral("temas%1").arg(idioma));
        for (const QString &e : esperados)
            QVERIFY2(t.contains(e), qPrintable(e + "\n---\n" + t));
        // The listing is ordered by number, and the subjects were added as Poesía, Viajes,
        // Zoología, so their printed order must be the same.
        QVERIFY(t.indexOf("Poesía") < t.indexOf("Viajes") && t.indexOf("Viajes") < t.indexOf("Zoología"));
    }

    // A search result prints only what it found; an empty one its headings and the end.
    void busquedaYListaVacia()
    {
        // The pattern V% matches Viajes only, so the result has one row and busqueda is set.
        m_listas->setBusquedaElemento(ElementKind::Tema, {QStringLiteral("Select * From TEMAS Where NOMTEMA Like :c")},
                                      {{QStringLiteral("c"), QStringLiteral("V%")}});
        ImpresionElementos d = prepararImpresionElementos(cat(), m_listas.get(), ElementKind::Tema);
        QVERIFY(d.busqueda);
        QCOMPARE(d.filas, qint64(1));
        // A search's print title, in Spanish, ends in "(búsqueda avanzada)" and starts with a
        // space.
        QCOMPARE(textosImprimirElementos(ElementKind::Tema, true).titulo,
                 QString::fromUtf8(" Imprimir listado de temas (búsqueda avanzada)"));
        QString t = imprimir(TF_ReportTCC(cat().conexion()).QRepListTCC(d), QStringLiteral("busqueda"));
        QVERIFY2(t.contains("Listado general de temas Temas listados: 1") && t.contains("Viajes") && !t.contains("Poesía"), qPrintable(t));

        // No subject is named "Nada", so there are no rows and no current element number. The
        // report still prints its headings and its closing line.
        m_listas->setBusquedaElemento(ElementKind::Tema, {QStringLiteral("Select * From TEMAS Where NOMTEMA = :c")},
                                      {{QStringLiteral("c"), QStringLiteral("Nada")}});
        d = prepararImpresionElementos(cat(), m_listas.get(), ElementKind::Tema);
        QCOMPARE(d.filas, qint64(0));
        QCOMPARE(d.numero, 0);
        t = imprimir(TF_ReportTCC(cat().conexion()).QRepListTCC(d), QStringLiteral("vacia"));
        QVERIFY2(t.contains("Temas listados: 0") && t.contains("Nombre del tema") && t.contains("FIN DEL LISTADO"), qPrintable(t));
        // Restoring the full list keeps the search from leaking into the tests that run after this
        // one.
        m_listas->restaurarElemento(ElementKind::Tema);
    }

    // One element with exactly its titles: a subject (a contained title
    // among them), an author named in the seventh slot, an author with none,
    // an editorial; in both languages.
    void unElemento()
    {
        TF_ReportTCC tcc(cat().conexion());
        TF_ReportAutEdi ae(cat().conexion());
        // Poesía holds two titles, one of them the contained "Cuento segundo"; the note keeps its
        // tags as text.
        QString t = imprimir(tcc.QRepData1TCC(datosDe(ElementKind::Tema, QString::fromUtf8("Poesía"))), QStringLiteral("poesia"));
        QVERIFY2(t.contains("Datos específicos de un tema") && t.contains("Tema: Poesía") && t.contains("Títulos que contiene: 2") &&
                     t.contains("Fecha de alta: 06/05/2020") && t.contains("Obra de siete") && t.contains("Cuento segundo") &&
                     !t.contains("Cuento primero") && t.contains("Notas Nota <b>de</b> tema"),
                 qPrintable(t));

        // Gala is only in the seventh author slot of "Obra de siete" and yet gets both titles;
        // Ana's volume must not appear.
        t = imprimir(ae.QRepData1Autor(datosDe(ElementKind::Autor, QStringLiteral("Gala Siete"))), QStringLiteral("gala"));
        QVERIFY2(t.contains("Datos específicos de un autor") && t.contains("Autor: Gala Siete") && t.contains("Número de títulos: 2") &&
                     t.contains("Títulos en bibliografía: 2") && t.contains("Obra de siete") && t.contains("Obra sola de Gala") &&
                     !t.contains("Volumen de Ana"),
                 qPrintable(t));
        // An author without titles still prints the titles caption and the notes, with no titles
        // listed.
        t = imprimir(ae.QRepData1Autor(datosDe(ElementKind::Autor, QStringLiteral("Sin Obra"))), QStringLiteral("sinobra"));
        QVERIFY2(t.contains("Títulos:") && !t.contains("Obra de") && t.contains("Notas"), qPrintable(t));

        // English stays in effect to the end of this test; init sets Spanish again before the next
        // one.
        aplicarTextosIdioma(IdiomaIng);
        // Cátedra publishes only "Obra de siete", so it has one title.
        t = imprimir(ae.QRepData1Editor(datosDe(ElementKind::Editorial, QString::fromUtf8("Cátedra"))), QStringLiteral("catedra"));
        QVERIFY2(t.contains("Specific data of one Editorial") && t.contains("Editorial: Cátedra") && t.contains("Number of titles: 1") &&
                     t.contains("Obra de siete") && !t.contains("Obra sola") && t.contains("Page 1"),
                 qPrintable(t));
    }

    // The bibliography in its order; the paragraphs, all or one, as plain text.
    void bibliografiaYParrafos()
    {
        const int gala = numero("SELECT NUMAUTOR FROM AUTORES WHERE NOMAUTOR = 'Gala Siete'");
        // The print date is passed as text and must appear exactly as given.
        QString t = imprimir(TF_ReportBiblioAut(cat().conexion()).QRepBiblioAutor(gala, QStringLiteral("01/02/2026")),
                             QStringLiteral("biblio"));
        QVERIFY2(t.contains("Bibliografía de un autor Fecha de impresión: 01/02/2026") && t.contains("Autor: Gala Siete") &&
                     t.contains("Títulos en bibliografía: 2") && t.indexOf("Alfa temprana") < t.indexOf("Zeta tardía"),
                 qPrintable(t));

        const int obra = numero("SELECT NUMTIT FROM TITULOS WHERE NOMTIT = 'Obra sola de Gala'");
        TF_ReportParrafos r(cat().conexion());
        // All paragraphs print with their stored numbers 1 and 3 and their book page, e.g. page 7
        // for the first.
        t = imprimir(r.QRepParrafAll(obra, QStringLiteral("01/02/2026")), QStringLiteral("parrafos"));
        QVERIFY2(t.contains("Listado de párrafos Imprimido el 01/02/2026") && t.contains("Párrafos del título Obra sola de Gala") &&
                     t.contains("Total párrafos 2") && t.contains("Número de párrafo 1") && t.contains("Página en el libro 7") &&
                     t.contains("Descripción Inicio") && t.contains("Primer texto <b>sin</b> marcas") &&
                     t.contains("Número de párrafo 3") && t.contains("Segundo texto"),
                 qPrintable(t));
        aplicarTextosIdioma(IdiomaIng);
        // Only paragraph 3 prints, so "Primer texto" must be absent.
        t = imprimir(r.QRepParrafUn(obra, 3, QStringLiteral("01/02/2026")), QStringLiteral("parrafo"));
        QVERIFY2(t.contains("Listing of paragraphs (1 Paragraph) Printed at 01/02/2026") &&
                     t.contains("Paragraph of the title Obra sola de Gala") && t.contains("Segundo texto") && !t.contains("Primer texto"),
                 qPrintable(t));
    }
};

// Creates the application object and runs every test slot.
QTEST_MAIN(TestListadosElementos)
#include "tst_listadoselementos.moc"
