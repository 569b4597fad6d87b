// The book listings on small catalogues made for them, read back from the PDF:
// which list the choice finds on screen and what it offers, the page estimate,
// each of the five definitions with its headings and columns in both
// languages, every author of a seven-author title and its closing rule, a
// container with exactly its own titles, a listing over many pages with its
// header on each and its thousands grouped, an empty list, the filters and
// the advanced search printed as the screen shows them, and the same listing
// from the command line.
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "languages/Idioma.h"
#include "reports/FuentesInforme.h"
#include "reports/ListadosLibros.h"
#include "tests/TestSupport.h"
#include "tests/reports/PdfPrueba.h"
#include "titles/AltaTitulo.h"
#include "titles/Seguimiento.h"

#include <QPdfWriter>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;
using test::simplificado;
using test::textoPdf;

// Registering both enums as metatypes lets QTest use them as data-table columns and QFETCH them.
// FiltroLibros is not registered, so its rows go through an int column and are cast back.
Q_DECLARE_METATYPE(tomeo::ListaLibros)
Q_DECLARE_METATYPE(tomeo::DefinicionLibros)

namespace {

// The same seven names are registered as authors, given to "Obra colectiva", appended to the
// expected texts and searched for line by line. "Ana Uno" must stay first, because the one-title
// listing is expected to print it right after "Autor/es(7):".
const QStringList kSiete{"Ana Uno", "Berta Dos", "Carla Tres", "Diana Cuatro", "Elena Cinco", "Fabiola Seis", "Gala Siete"};

// Rows written straight into TITULOS: `n` books "Libro 1" ... numbered from
// `desde`, in one statement (run as given: the engine reads ":i").
QString sqlMuchos(int desde, int n)
{
    // cols and vals must match one-to-one and in the same order. NUMVOL and NUMTIT both take the
    // loop value, so each row is a volume of its own. NUMAUTORES is 1 with NOMAUTOR1 filled, and
    // the fixed F_ALTA is what the listings print as 04/03/2021.
    QStringList cols{"NUMVOL", "NUMTIT", "NOMTIT", "NOMCONTE", "ISCONTE", "ISTITSEC", "GRUPO", "TEMA", "COLECCION",
                     "CLASIFICACION", "HASTEM", "HASCOL", "HASCLA", "HASGRU", "NUMAUTORES", "NUMSUBTIT", "NOMAUTOR1", "F_ALTA"};
    // The string values are SQL literals in their own quotes. The concatenations give, for i =
    // 900, "Libro 900" and "Autor 900", which later tests count and match.
    QStringList vals{":i", ":i", "'Libro ' || :i", "''", "'No'", "'No'", "''", "''", "''", "''", "'No'", "'No'", "'No'", "'No'",
                     "1", "0", "'Autor ' || :i", "'2021-03-04'"};
    // Each suffix adds three flag columns and three matching 'No' values, so the two lists stay
    // the same length however many suffixes kSufijos holds.
    for (const char *s : kSufijos) {
        cols << QStringLiteral("HASPARRAF%1").arg(s) << QStringLiteral("LEIDO%1").arg(s) << QStringLiteral("HASNOTAS%1").arg(s);
        vals << "'No'" << "'No'" << "'No'";
    }
    // The loop runs while i is below desde + n. So sqlMuchos(900, 2) writes rows 900 and 901, and
    // sqlMuchos(1, 1234) writes 1 to 1234. The chained arg calls fill %1 and %2 with the two
    // numbers first, then %3 and %4 with the joined lists.
    return QStringLiteral("EXECUTE BLOCK AS DECLARE i INTEGER = %1; BEGIN WHILE (i < %2) DO BEGIN "
                          "INSERT INTO TITULOS (%3) VALUES (%4); i = i + 1; END END")
        .arg(desde)
        .arg(desde + n)
        .arg(cols.join(", "), vals.join(", "));
}

} // namespace

// The catalogue built in initTestCase is shared by the slots that use the fixed titles. Tests that
// need a different row set build their own catalogue, and every PDF is written into m_dir under a
// name of its own.
class TestListadosLibros : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // The catalogue is created in initTestCase only after the pdftotext check passes, and it is
    // released explicitly in cleanupTestCase.
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // These are the title numbers returned when the books are saved. The tests use them to pick
    // the title a one-title listing prints and to check which title a list selects.
    int m_ficciones = 0, m_siete = 0, m_volumen = 0;

    // cat() dereferences m_db, so it can only be used once initTestCase has created the catalogue.
    Catalogue &cat() { return m_db->cat(); }

    // The definition over the data, printed to a PDF; its page count.
    int imprimir(Catalogue &c, DefinicionLibros d, const ImpresionLibros &datos, const QString &ruta)
    {
        // The report definition is built over the given catalogue's connection, so the same helper
        // serves the shared catalogue and the ones built inside individual tests.
        TF_ReportLibros rep(c.conexion());
        MotorInforme m(rep.definicion(d, datos));
        QPdfWriter w(ruta);
        // The engine's page count is returned so callers can compare it with 1, or with the page
        // count pdftotext finds.
        return m.imprimir(w);
    }
    ImpresionLibros general(Catalogue &c)
    {
        // The print date is overwritten with a fixed value, so the expected "Fecha de impresión:
        // 13/12/2024" and "Print date: 13/12/2024" do not depend on the day the test runs.
        ImpresionLibros d = impresionListaGeneral(c.conexion(), 0);
        d.fechaImpresion = QStringLiteral("13/12/2024");
        return d;
    }
    ImpresionLibros unTitulo(int numTit)
    {
        ImpresionLibros d = general(cat());
        // numTit selects the title or volume that the one-title and one-volume definitions print.
        // The rest of the general data is kept.
        d.numTit = numTit;
        return d;
    }
    ImpresionLibros antologias()
    {
        // With no screen lists (nullptr) and true, the preparation yields the anthology list. Its
        // date is then fixed for the same reason as in general.
        ImpresionLibros d = prepararImpresionLibros(cat(), nullptr, true);
        d.fechaImpresion = QStringLiteral("13/12/2024");
        return d;
    }

private slots:
    void initTestCase()
    {
        // Every PDF check depends on pdftotext, so the whole class is skipped without it,
        // including the data-only checks that read no PDF.
        if (!test::hayPoppler())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY(m_dir.isValid());
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // Authors are registered before any book names them. Borges is added after the seven.
        const QStringList autores = QStringList(kSiete) << QStringLiteral("Borges");
        for (const QString &a : autores) {
            DatosAutor da;
            da.nombre = a;
            altaAutor(cat(), da);
        }
        DatosLibro d;
        d.titulo = QStringLiteral("Ficciones");
        d.autores = {QStringLiteral("Borges")};
        // The price of 12.5 is what the rated-title rows expect as "Precio: 12,5" in Spanish and
        // "Price: 12.5" in English. The date of entry is printed as 17/05/2020.
        d.precio = 12.5;
        d.fechaAlta = QDate(2020, 5, 17);
        m_ficciones = grabarLibro(cat(), d);
        // The same DatosLibro is reused, so the volume keeps Borges as author and the 2020 date.
        // It gains notes (which put it in the with-notes list) and a zero price.
        d.titulo = QStringLiteral("Obras completas");
        d.notas = QStringLiteral("Tapa dura, buen estado");
        d.precio = 0;
        // The volume holds three contained titles. With Ficciones, the volume, Obra colectiva and
        // the two rows added below, the general listing reaches 8: 1 + 1 + 3 + 1 + 2.
        m_volumen = grabarVolumen(cat(), d, {{QStringLiteral("Uno"), {}}, {QStringLiteral("Dos"), {}}, {QStringLiteral("Tres"), {}}});
        d.titulo = QStringLiteral("Obra colectiva");
        d.autores = kSiete;
        d.notas.clear();
        // The notes are cleared first, so "Obra colectiva" stays out of the with-notes filter.
        // That filter is expected to count only Ficciones and the volume.
        m_siete = grabarLibro(cat(), d);
        // Rows that name the volume's title but are not its titles: another
        // volume's, and one not flagged as contained.
        const int numVol = m_db->scalar(QStringLiteral("SELECT NUMVOL FROM TITULOS WHERE NUMTIT = %1").arg(m_volumen)).toInt();
        m_db->exec(sqlMuchos(900, 2));
        m_db->exec(QStringLiteral("UPDATE TITULOS SET NOMTIT = 'Ajeno de otro volumen', NOMCONTE = 'Obras completas', "
                                  "ISTITSEC = 'Si', NUMVOL = %1 WHERE NUMTIT = 900").arg(numVol + 50));
        m_db->exec(QStringLiteral("UPDATE TITULOS SET NOMTIT = 'Ajeno no contenido', NOMCONTE = 'Obras completas', "
                                  "ISTITSEC = 'No', NUMVOL = %1 WHERE NUMTIT = 901").arg(numVol));
        // The tracking data gives Ficciones read = true, rating 1 and the note "Releer". The
        // rated-title rows expect these as "Título leído: Si", "Calificación: Excelente" and
        // "Notas: Si Releer".
        grabarSeguimiento(cat(), m_ficciones, [] {
            DatosSeguimiento s;
            s.leido = true;
            s.calificacion = 1;
            s.notas = QStringLiteral("Releer");
            return s;
        }());
    }
    // Several slots switch to English. Resetting to Spanish before each test function keeps one
    // test's language from reaching the next.
    void init() { aplicarTextosIdioma(IdiomaCas); }
    void cleanupTestCase()
    {
        // The language is put back to Spanish, and the shared catalogue is released explicitly at
        // the end of the run.
        aplicarTextosIdioma(IdiomaCas);
        m_db.reset();
    }

    void listaEnPantalla_data()
    {
        QTest::addColumn<bool>("busqueda");
        QTest::addColumn<bool>("antologias");
        QTest::addColumn<int>("filtro");
        QTest::addColumn<ListaLibros>("lista");
        // The rows pin the priority order. A search wins even over the anthologies flag, and the
        // anthologies flag wins over any filter. Only without both does the filter pick its own
        // list.
        QTest::newRow("search first") << true << true << int(FiltroLibros::Leidos) << ListaLibros::Busqueda;
        QTest::newRow("anthologies over a filter") << false << true << int(FiltroLibros::ConNotas) << ListaLibros::Antologias;
        QTest::newRow("read") << false << false << int(FiltroLibros::Leidos) << ListaLibros::Leidos;
        QTest::newRow("not read") << false << false << int(FiltroLibros::NoLeidos) << ListaLibros::NoLeidos;
        QTest::newRow("paragraphs") << false << false << int(FiltroLibros::ConParrafos) << ListaLibros::ConParrafos;
        QTest::newRow("notes") << false << false << int(FiltroLibros::ConNotas) << ListaLibros::ConNotas;
        QTest::newRow("general") << false << false << int(FiltroLibros::General) << ListaLibros::General;
    }
    void listaEnPantalla()
    {
        QFETCH(bool, busqueda);
        QFETCH(bool, antologias);
        QFETCH(int, filtro);
        QFETCH(ListaLibros, lista);
        QCOMPARE(tomeo::listaEnPantalla(busqueda, antologias, static_cast<FiltroLibros>(filtro)), lista);
    }

    void paginasEstimadas_data()
    {
        QTest::addColumn<int>("filas");
        QTest::addColumn<QString>("paginas");
        // Each threshold is checked on both sides: 39 against 40, 69 against 70, and so on. 190
        // still gives "4 - 5", and 1234 gives the "25 - 32" that the many-pages listing prints in
        // its header.
        for (auto [n, p] : std::initializer_list<std::pair<int, const char *>>{
                 {0, "1"}, {39, "1"}, {40, "1 - 2"}, {69, "1 - 2"}, {70, "2 - 3"}, {109, "2 - 3"}, {110, "3 - 4"},
                 {149, "3 - 4"}, {150, "4 - 5"}, {189, "4 - 5"}, {190, "4 - 5"},
                 // Halves to even: 225 / 50 = 4.5 gives 4, 275 / 50 = 5.5 gives 6.
                 {225, "4 - 6"}, {275, "6 - 7"}, {1234, "25 - 32"}, {100000, "2000 - 2632"}})
            QTest::newRow(qPrintable(QString::number(n))) << n << QString::fromLatin1(p);
    }
    void paginasEstimadas()
    {
        QFETCH(int, filas);
        QFETCH(QString, paginas);
        // The string compared is what the listings print after "Páginas:" and "Pages:".
        QCOMPARE(tomeo::paginasEstimadas(filas), paginas);
    }

    // The choice window's texts by list, and what each option prints.
    void eleccion_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<ListaLibros>("lista");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("ayuda");
        QTest::addColumn<DefinicionLibros>("todo");
        QTest::addColumn<DefinicionLibros>("uno");
        QTest::addColumn<DefinicionLibros>("unContenedor");
        using D = DefinicionLibros;
        QTest::newRow("general es") << int(IdiomaCas) << ListaLibros::General << " Imprimir listado de libros"
                                    << "Imprimir el listado general de títulos" << " Datos específicos de un sólo título "
                                    << "TomeoHelpCas.chm::/Imprimir listado de libros.htm" << D::QRepTit << D::QRepData1Tit
                                    << D::QRepData1Tit;
        QTest::newRow("read en") << int(IdiomaIng) << ListaLibros::Leidos << " Print the list of read titles"
                                 << "Print the general list of read titles" << " Specific data of one title "
                                 << "TomeoHelpIng.chm::/Print listing of read titles.htm" << D::QRepTit << D::QRepData1Tit
                                 << D::QRepData1Tit;
        QTest::newRow("not read es") << int(IdiomaCas) << ListaLibros::NoLeidos << " Imprimir listado de títulos no leídos"
                                     << "Imprimir el listado general de de títulos no leídos"
                                     << " Datos específicos de un sólo título "
                                     << "TomeoHelpCas.chm::/Imprimir listado de títulos NO leídos.htm" << D::QRepTit
                                     << D::QRepData1Tit << D::QRepData1Tit;
        QTest::newRow("paragraphs en") << int(IdiomaIng) << ListaLibros::ConParrafos
                                       << " Print the list of titles with paragraphs"
                                       << "Print the general list of titles with paragraphs" << " Specific data of one title "
                                       << "TomeoHelpIng.chm::/Print listing of titles with paragraphs.htm" << D::QRepTit
                                       << D::QRepData1Tit << D::QRepData1Tit;
        QTest::newRow("notes es") << int(IdiomaCas) << ListaLibros::ConNotas << " Imprimir listado de títulos con notas"
                                  << "Imprimir el listado general de de títulos con notas"
                                  << " Datos específicos de un sólo título "
                                  << "TomeoHelpCas.chm::/Imprimir listado de títulos con notas.htm" << D::QRepTit
                                  << D::QRepData1Tit << D::QRepData1Tit;
        QTest::newRow("anthologies en") << int(IdiomaIng) << ListaLibros::Antologias << " Print the list of anthologies"
                                        << "Print the general list of anthologies" << " Specific data of one volume "
                                        << "TomeoHelpIng.chm::/Print Anthologies.htm" << D::QRepVMTit << D::QRepData1Vol_VM
                                        << D::QRepData1Vol_VM;
        // Only the search list tells the two one-title cases apart: a container gets the volume
        // definition, any other title the single-title one. The anthology list gives the volume
        // definition either way.
        QTest::newRow("search es") << int(IdiomaCas) << ListaLibros::Busqueda << " Imprimir resultado de búsqueda avanzada"
                                   << "Imprimir el listado general resultante de búsqueda avanzada"
                                   << " Datos específicos de un sólo volumen "
                                   << "TomeoHelpCas.chm::/Imprimir resultado de búsqueda avanzada de libros.htm"
                                   << D::QuickRepBusAva << D::QRepData1Tit << D::QRepData1Vol_VM;
    }
    void eleccion()
    {
        QFETCH(int, idioma);
        QFETCH(ListaLibros, lista);
        // The texts are built in the current language, so it must be set before
        // textosImprimirLibros is called.
        aplicarTextosIdioma(idioma);
        const TextosImprimirLibros t = textosImprimirLibros(lista);
        QTEST(t.titulo, "titulo");
        QTEST(t.primeraOpcion, "opcion");
        QTEST(t.grupoDatos, "grupo");
        // Only the help path for the active language is compared.
        QTEST(idioma == IdiomaIng ? t.ayudaIng : t.ayudaCas, "ayuda");
        QTEST(definicionElegida(lista, 0, false), "todo");
        QTEST(definicionElegida(lista, 1, false), "uno");
        QTEST(definicionElegida(lista, 1, true), "unContenedor");
    }

    // Each definition on the small catalogue, in each language: the texts
    // expected and those that must not be there.
    void definiciones_data()
    {
        // Every string in "hay" must appear in the simplified PDF text, and none in "noHay" may
        // appear. The absent strings prove that the language did not mix, or that the listing did
        // not take in titles it should not.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<DefinicionLibros>("definicion");
        QTest::addColumn<QStringList>("hay");
        QTest::addColumn<QStringList>("noHay");
        using D = DefinicionLibros;
        const QStringList siete = kSiete;
        // "Títulos listados: 8" counts every row in TITULOS, the two added straight into the table
        // included.
        QTest::newRow("general es") << int(IdiomaCas) << D::QRepTit
                                    << (QStringList{"Listado general de títulos", "Títulos listados: 8", "Fecha de impresión: 13/12/2024",
                                                    "Ordenado por: Número de título", "Páginas: 1", "Número Fecha Título Autor",
                                                    "17/05/2020 Ficciones Borges", "Obras completas Borges", "Uno Borges",
                                                    "Obra colectiva Ana Uno", "FIN DEL LISTADO", "Página 1"}
                                        << siete)
                                    << QStringList{"END OF THE REPORT"};
        QTest::newRow("general en") << int(IdiomaIng) << D::QRepTit
                                    << (QStringList{"General listing of titles", "Total titles: 8", "Print date: 13/12/2024",
                                                    "Order By: Number of title", "Pages: 1", "Number Date Title Author",
                                                    "END OF THE REPORT", "Page 1"}
                                        << siete)
                                    << QStringList{"FIN DEL LISTADO", "Listado"};
        // "Obras completas" must be absent, which shows the one-title definition prints only the
        // selected title.
        QTest::newRow("one title es")
            << int(IdiomaCas) << D::QRepData1Tit
            << (QStringList{"Datos específicos de un título", "Fecha de impresión: 13/12/2024", "Título: Obra colectiva",
                            "Autor/es(7): Ana Uno", "Antología: No", "Contenido: No", "Título leído: No", "Página: 1"}
                << siete)
            << QStringList{"Obras completas"};
        QTest::newRow("one title en")
            << int(IdiomaIng) << D::QRepData1Tit
            << (QStringList{"Specific data of one title", "Print date: 13/12/2024", "Title: Obra colectiva", "Author/s(7): Ana Uno",
                            "Anthology: No", "Read title: No", "Year ediction:", "N. edictión:", "Page: 1"}
                << siete)
            << QStringList{"Título:"};
        // The columns of the interface language, a decimal price in its notation.
        QTest::newRow("rated title es") << int(IdiomaCas) << D::QRepData1Tit
                                        << QStringList{"Título: Ficciones", "Título leído: Si", "Calificación: Excelente",
                                                       "Precio: 12,5", "Notas: Si Releer", "Autor/es(1): Borges Editorial:"}
                                        << QStringList{"Excellent"};
        QTest::newRow("rated title en") << int(IdiomaIng) << D::QRepData1Tit
                                        << QStringList{"Title: Ficciones", "Read title: Yes", "Qualification: Excellent",
                                                       "Price: 12.5", "Notes: Yes Releer"}
                                        << QStringList{"Excelente"};
        // The anthology listing counts one volume with three titles. The absent "Ajeno" shows
        // neither extra row was taken as contained, and the absent "Ficciones" shows stand-alone
        // titles are left out.
        QTest::newRow("anthologies es")
            << int(IdiomaCas) << D::QRepVMTit
            << QStringList{"Listado de antologías", "Volúmenes listados: 1 - Títulos: 3", "Ordenado por: Orden alfabético",
                           "Páginas: 1", "Número Fecha Título", "Obras completas (Borges)", "Uno", "Dos", "Tres", "Página 1"}
            << QStringList{"Ajeno", "Ficciones"};
        QTest::newRow("anthologies en")
            << int(IdiomaIng) << D::QRepVMTit
            << QStringList{"General listing of anthologies", "Total tomes: 1 - Titles: 3", "Order By: Alphabetical order",
                           "Number Date Title", "Obras completas (Borges)", "Page 1"}
            << QStringList{"Ajeno"};
        QTest::newRow("volume es") << int(IdiomaCas) << D::QRepData1Vol_VM
                                   << QStringList{"Datos específicos de una antología", "Título: Obras completas", "Antología: Si",
                                                  "Títulos que contiene: 3", "Notas: Si", "Títulos:", "Uno", "Dos", "Tres",
                                                  "Tapa dura, buen estado", "Página: 1"}
                                   << QStringList{"Ajeno", "Ficciones"};
        QTest::newRow("volume en") << int(IdiomaIng) << D::QRepData1Vol_VM
                                   << QStringList{"Specific data of one Anthology", "Title: Obras completas", "Anthology: Yes",
                                                  "Titles that contains: 3", "Notes: Yes", "Titles:", "Tres", "Page: 1"}
                                   << QStringList{"Ajeno"};
    }
    void definiciones()
    {
        QFETCH(int, idioma);
        QFETCH(DefinicionLibros, definicion);
        QFETCH(QStringList, hay);
        QFETCH(QStringList, noHay);
        aplicarTextosIdioma(idioma);
        ImpresionLibros d;
        // The print data follows the definition. The anthology definition takes the anthology
        // list, the one-title definition a chosen title, the volume definition the volume's
        // number, and any other definition the general list.
        switch (definicion) {
        case DefinicionLibros::QRepVMTit: d = antologias(); break;
        case DefinicionLibros::QRepData1Tit:
            // Rows whose tag begins with "rated" print Ficciones, which has the tracking data. The
            // other one-title rows print the seven-author title.
            d = unTitulo(QString(QTest::currentDataTag()).startsWith("rated") ? m_ficciones : m_siete);
            break;
        case DefinicionLibros::QRepData1Vol_VM: d = unTitulo(m_volumen); break;
        default: d = general(cat()); break;
        }
        // Each data row writes its own PDF, named after its tag, so a failing row leaves its file
        // to inspect.
        const QString ruta = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
        // Every definition fits on one page with this small catalogue.
        QCOMPARE(imprimir(cat(), definicion, d, ruta), 1);
        const QString t = simplificado(textoPdf(ruta));
        for (const QString &h : hay)
            QVERIFY2(t.contains(h), qPrintable(QStringLiteral("\"%1\" missing in: %2").arg(h, t)));
        for (const QString &n : noHay)
            QVERIFY2(!t.contains(n), qPrintable(QStringLiteral("\"%1\" found in: %2").arg(n, t)));
    }

    // A title with seven authors prints them all, one line each, and as the
    // last title its block is closed by a rule under its last author.
    void sieteAutoresYReglaFinal()
    {
        // The general data is reused, but its query is replaced by one that keeps only two titles.
        ImpresionLibros d = general(cat());
        // Ordering by NUMTIT puts Ficciones first and the seven-author title last, so that title's
        // block is the one closed by the final rule.
        d.lineas = {QStringLiteral("Select * From TITULOS Where NUMTIT in (%1, %2) Order By NUMTIT").arg(m_ficciones).arg(m_siete)};
        TF_ReportLibros rep(cat().conexion());
        MotorInforme m(rep.QRepTit(d));
        // Page 1 is rendered at 150 dots per inch, and the horizontal rules are found in that
        // image.
        const QImage pagina = m.imagenPagina(1, 150);
        const QList<int> reglas = test::reglasPagina(pagina);
        // Under the column header (where the first title's block starts), above
        // the second title, the closing one, the footer's.
        QCOMPARE(reglas.size(), 4);
        // The closing rule is below the seventh author line: six 4.5 mm lines under the title's 5 mm one.
        const double mm = 150 / 25.4;
        // One millimetre is 150 / 25.4, about 5.906 pixels. The block is 5 + 6 × 4.5 = 32 mm,
        // which gives qRound(188.98) = 189. With the tolerance of 2, the closing rule must lie at
        // least 187 pixels below the rule above the title.
        QVERIFY2(reglas.at(2) - reglas.at(1) >= qRound((5 + 6 * 4.5) * mm) - 2,
                 qPrintable(QStringLiteral("rules at %1, %2").arg(reglas.at(1)).arg(reglas.at(2))));
        const QString ruta = m_dir.filePath(QStringLiteral("siete.pdf"));
        QCOMPARE(imprimir(cat(), DefinicionLibros::QRepTit, d, ruta), 1);
        const QStringList lineas = textoPdf(ruta).split(QLatin1Char('\n'));
        // Each author appears on exactly one line of the extracted text, so no author is dropped,
        // merged into another line or repeated.
        for (const QString &a : kSiete)
            QCOMPARE(lineas.filter(a).size(), 1);
        // The last author's line holds nothing but the name, so no other text was printed beside
        // it.
        QVERIFY(lineas.filter("Gala Siete").first().trimmed() == QStringLiteral("Gala Siete"));
    }

    // 1,234 titles: thousands grouped, the pages the engine counts, the column
    // header and the page number on every page, the end line on the last only.
    void listadoDeMuchasPaginas()
    {
        // The long listing uses a catalogue of its own, so the shared one keeps its eight titles.
        test::CatalogoPrueba grande(false);
        QVERIFY2(grande.ok(), qPrintable(grande.error()));
        grande.exec(sqlMuchos(1, 1234));
        for (int idioma : {int(IdiomaCas), int(IdiomaIng)}) {
            aplicarTextosIdioma(idioma);
            const bool en = idioma == IdiomaIng;
            const QString ruta = m_dir.filePath(QStringLiteral("muchos%1.pdf").arg(idioma));
            // Both languages print from the same 1234 rows, and each writes its own PDF named
            // after the language's number.
            const int paginas = imprimir(grande.cat(), DefinicionLibros::QRepTit, general(grande.cat()), ruta);
            // The engine's real page count may differ from the header's estimate of 25 to 32. This
            // range only bounds it, and pdftotext must agree with it.
            QVERIFY(paginas >= 24 && paginas <= 27);
            QCOMPARE(test::paginasPdf(ruta), paginas);
            const QString p1 = simplificado(textoPdf(ruta, 1));
            // Both languages are expected to group the thousands with a dot.
            QVERIFY2(p1.contains(en ? "Total titles: 1.234" : "Títulos listados: 1.234"), qPrintable(p1));
            QVERIFY(p1.contains(en ? "Pages: 25 - 32" : "Páginas: 25 - 32"));
            for (int p = 1; p <= paginas; ++p) {
                const QString t = simplificado(textoPdf(ruta, p));
                QVERIFY2(t.contains(en ? "Number Date Title Author" : "Número Fecha Título Autor"), qPrintable(QString::number(p)));
                // Every page's simplified text must end with its own page number, so the footer
                // comes last on each page.
                QVERIFY(t.endsWith((en ? "Page " : "Página ") + QString::number(p)));
                // The end line appears on the last page and only there.
                QCOMPARE(t.contains(en ? "END OF THE REPORT" : "FIN DEL LISTADO"), p == paginas);
            }
            const QString todo = textoPdf(ruta);
            // The last row is accepted in the raw text or in the simplified text.
            QVERIFY(todo.contains("1234 04/03/2021 Libro 1234 Autor 1234") ||
                    simplificado(todo).contains("1234 04/03/2021 Libro 1234 Autor 1234"));
            // Exactly 1234 "Libro <n>" matches means each row is printed once, with none lost or
            // repeated across page breaks.
            QCOMPARE(todo.count(QRegularExpression("Libro \\d+")), 1234);
        }
    }

    // An empty list prints its title, column header and footer, and no end line.
    void listaVacia()
    {
        // An empty catalogue is built for this test. Since init sets Spanish, only the Spanish
        // texts are checked.
        test::CatalogoPrueba vacio(false);
        QVERIFY2(vacio.ok(), qPrintable(vacio.error()));
        for (DefinicionLibros def : {DefinicionLibros::QRepTit, DefinicionLibros::QRepVMTit}) {
            ImpresionLibros d = general(vacio.cat());
            // The anthology definition needs the anthology query in place of the general list's
            // lines.
            if (def == DefinicionLibros::QRepVMTit)
                d.lineas = sqlAntologias();
            const QString ruta = m_dir.filePath(QStringLiteral("vacio%1.pdf").arg(int(def)));
            // An empty list still prints one page, carrying its title, its column header and its
            // footer.
            QCOMPARE(imprimir(vacio.cat(), def, d, ruta), 1);
            const QString t = simplificado(textoPdf(ruta));
            QVERIFY2(t.contains(def == DefinicionLibros::QRepTit ? "Listado general de títulos Títulos listados: 0"
                                                                 : "Listado de antologías Volúmenes listados: 0"),
                     qPrintable(t));
            QVERIFY(t.contains("Número Fecha Título"));
            QVERIFY(t.endsWith("Página 1"));
            QVERIFY(!t.contains("FIN DEL LISTADO"));
        }
    }

    // tomeo-cli print-books: the general list in the order and language asked
    // for; a catalogue that cannot be read, a PDF that cannot be written or
    // wrong arguments give their exit codes and leave no file.
    void lineaDeOrdenes_data()
    {
        // The placeholders are replaced in the test slot with the temporary catalogue's path and
        // the PDF path. Arguments may come in any order, with the catalogue after the options.
        QTest::addColumn<QStringList>("args"); // %1: the catalogue, %2: the PDF
        QTest::addColumn<int>("salida");
        QTest::addColumn<QStringList>("hay");
        QTest::newRow("general") << QStringList{"%1", "--pdf", "%2"} << 0
                                 << QStringList{"Listado general de títulos", "Títulos listados: 3", "1 04/03/2021 Libro 1",
                                                "Ordenado por: Número de título", "FIN DEL LISTADO"};
        QTest::newRow("order and language") << QStringList{"--order", "2", "--pdf", "%2", "%1", "--lang", "en"} << 0
                                            << QStringList{"General listing of titles", "Order By: Alphabetical order",
                                                           "END OF THE REPORT"};
        // The missing catalogue, the missing --pdf and the order 7 all exit with 2. An output file
        // that cannot be written exits with 1.
        QTest::newRow("no catalogue") << QStringList{"/no/such/TOMEO.GDB", "--pdf", "%2"} << 2 << QStringList{};
        QTest::newRow("pdf not writable") << QStringList{"%1", "--pdf", "/no/such/folder/out.pdf"} << 1 << QStringList{};
        QTest::newRow("no pdf") << QStringList{"%1"} << 2 << QStringList{};
        QTest::newRow("bad order") << QStringList{"%1", "--pdf", "%2", "--order", "7"} << 2 << QStringList{};
    }
    void lineaDeOrdenes()
    {
        QFETCH(QStringList, args);
        QFETCH(int, salida);
        QFETCH(QStringList, hay);
        // Each row gets a fresh temporary catalogue. The three rows are written inside a
        // transaction, and the connection exists only inside the block below.
        test::TempCatalogue fichero;
        QVERIFY2(fichero.ok(), qPrintable(fichero.error()));
        {
            Connection c;
            QString error;
            QVERIFY2(c.open(fichero.path(), ConnectionSettings::defaults(), &error), qPrintable(error));
            QSqlQuery q(c.db());
            c.begin();
            QVERIFY(q.exec(sqlMuchos(1, 3)));
            c.commit();
        }
        // The PDF name holds a space and the row's tag, so each row writes its own file and the
        // path must reach the program as a single argument.
        const QString pdf = m_dir.filePath(QStringLiteral("cli %1.pdf").arg(QTest::currentDataTag()));
        for (QString &a : args)
            a.replace(QLatin1String("%1"), fichero.path()).replace(QLatin1String("%2"), pdf);
        QProcess p;
        // The program is run from the build directory with print-books as its first argument,
        // followed by the row's arguments.
        p.start(QString::fromUtf8(TOMEO_BUILD_DIR "/tomeo-cli"), QStringList{"print-books"} << args);
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), salida);
        // A failing run must leave no PDF behind and must write something to standard error. Its
        // output text is not checked.
        if (salida != 0) {
            QVERIFY(!QFile::exists(pdf));
            QVERIFY(!QString::fromUtf8(p.readAllStandardError()).isEmpty());
            return;
        }
        // On success, standard output reports the three titles, one page and the PDF path.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
                 QStringLiteral("Printed 3 titles on 1 pages to ") + pdf);
        const QString t = simplificado(textoPdf(pdf));
        for (const QString &h : hay)
            QVERIFY2(t.contains(h), qPrintable(QStringLiteral("\"%1\" missing in: %2").arg(h, t)));
    }

    // The filters and the advanced search: the choice finds the list, and the
    // listing prints what the screen shows, with the search's figures.
    void listaDeLaPantalla()
    {
        // The screen lists start with no filter and no search, so the print takes the general list
        // of all 8 rows. Its page estimate is "1" because 8 is under 40.
        ListasEntorno listas(cat());
        listas.cargarInicio();
        ImpresionLibros d = prepararImpresionLibros(cat(), &listas, false);
        QCOMPARE(d.lista, ListaLibros::General);
        QCOMPARE(d.filas, qint64(8)); // the two rows written straight too
        QCOMPARE(d.paginas, QString("1"));
        QVERIFY(d.numTit > 0);

        // The with-notes filter leaves only Ficciones and the volume, and the listing's title
        // names that filter.
        listas.setFiltroLibros(FiltroLibros::ConNotas);
        d = prepararImpresionLibros(cat(), &listas, false);
        QCOMPARE(d.lista, ListaLibros::ConNotas);
        QCOMPARE(d.filas, qint64(2)); // Ficciones and the volume
        QString ruta = m_dir.filePath(QStringLiteral("notas.pdf"));
        QCOMPARE(imprimir(cat(), DefinicionLibros::QRepTit, d, ruta), 1);
        QString t = simplificado(textoPdf(ruta));
        QVERIFY2(t.contains("Listado de títulos con notas Títulos listados: 2"), qPrintable(t));
        QVERIFY(t.contains("Ficciones") && t.contains("Obras completas") && !t.contains("Obra colectiva"));

        // The search query takes the named parameter cPalabra. "Obra%" matches "Obra colectiva"
        // and "Obras completas", and order 2 is alphabetical.
        listas.setBusquedaLibros({QStringLiteral("Select * From TITULOS Where NOMTIT Like :cPalabra")},
                                 {{QStringLiteral("cPalabra"), QStringLiteral("Obra%")}});
        listas.setOrdenLibros(2);
        d = prepararImpresionLibros(cat(), &listas, false);
        QCOMPARE(d.lista, ListaLibros::Busqueda);
        QCOMPARE(d.filas, qint64(2));
        QCOMPARE(d.orden, 2);
        ruta = m_dir.filePath(QStringLiteral("busqueda.pdf"));
        QCOMPARE(imprimir(cat(), DefinicionLibros::QuickRepBusAva, d, ruta), 1);
        t = simplificado(textoPdf(ruta));
        QVERIFY2(t.contains("Listado del resultado de búsqueda avanzada"), qPrintable(t));
        QVERIFY(t.contains("Ordenado por: Orden alfabético"));
        // The figures are 2 found out of 6 processed, which gives 2 / 6 = 33,33 % found and 4 / 6
        // = 66,67 % excluded, written with a decimal comma.
        QVERIFY(t.contains("Títulos hallados: 2 - (33,33 %)"));
        QVERIFY(t.contains("Libros procesados: 6"));
        QVERIFY(t.contains("Libros excluidos: 4 - (66,67 %)"));
        // In alphabetical order: "Obra colectiva" before "Obras completas".
        QVERIFY(t.indexOf("Obra colectiva") < t.indexOf("Obras completas"));
        QVERIFY(!t.contains("Ficciones"));
        // The search listing's footer ends with "Página: 1", with a colon, unlike the general
        // listing's "Página 1".
        QVERIFY(t.endsWith("Página: 1"));

        // The description the search keeps, when there is one.
        setDescripcionBusquedaActiva([] {
            DescripcionBusqueda b;
            b.criterio = QStringLiteral("Palabras en el título");
            b.pares = {{QStringLiteral("Palabra buscada:"), QStringLiteral("Obra")}, {QStringLiteral("Fecha incluida:"), "No"}};
            b.encontrados = "2";
            b.porcentajeEncontrados = "25 %";
            b.procesados = "8";
            b.excluidos = "6";
            b.porcentajeExcluidos = "75 %";
            return std::optional<DescripcionBusqueda>(b);
        });
        d = prepararImpresionLibros(cat(), &listas, false);
        // The description is cleared right after preparing the data, yet the print that follows
        // still shows its figures, so they are carried in d.
        setDescripcionBusquedaActiva({});
        QCOMPARE(imprimir(cat(), DefinicionLibros::QuickRepBusAva, d, ruta), 1);
        t = simplificado(textoPdf(ruta));
        for (const char *s : {"Búsqueda por: Palabras en el título", "Palabra buscada: Obra", "Fecha incluida: No",
                              "Títulos hallados: 2 - (25 %)", "Libros procesados: 8", "Libros excluidos: 6 - (75 %)"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);

        // An active search comes before the anthology list.
        QCOMPARE(prepararImpresionLibros(cat(), &listas, true).lista, ListaLibros::Busqueda);
        // The anthology list, from the anthologies window.
        listas.restaurarListaLibros();
        listas.reconstruirAntologias();
        d = prepararImpresionLibros(cat(), &listas, true);
        // The anthology list holds one volume with three contained titles. It selects the volume
        // and marks it as a container.
        QCOMPARE(d.lista, ListaLibros::Antologias);
        QCOMPARE(d.filas, qint64(1));
        QCOMPARE(d.contenidos, qint64(3));
        QCOMPARE(d.numTit, m_volumen);
        QVERIFY(d.contenedor);
    }
};

QTEST_MAIN(TestListadosLibros)
#include "tst_listadoslibros.moc"
