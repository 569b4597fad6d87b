// Advanced searches without windows: each criterion run through the lists on a
// small library entered through the program's operations, the result window's
// figures, hostile search texts, the refusals, and the earlier search texts.
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "classification/AltaElementos.h"
#include "classification/Asignaciones.h"
#include "languages/Idioma.h"
#include "search/BusquedaAvanzada.h"
#include "statistics/Estadisticas.h"
#include "titles/AltaTitulo.h"
#include "titles/Seguimiento.h"

#include <QtTest>
#include <functional>

using namespace tomeo;

namespace {

QStringList nombres(Dataset &q, const QString &columna)
{
    QStringList l;
    for (int i = 0; i < q.recordCount(); ++i)
        l << q.valueAt(i, columna).toString();
    return l;
}

EstadoBusqueda deLibros(int criterio)
{
    EstadoBusqueda e;
    e.criterio = criterio;
    return e;
}

} // namespace

// How a test case fills in a search.
using Elegir = std::function<void(EstadoBusqueda &)>;
Q_DECLARE_METATYPE(Elegir)

class TestBusquedaAvanzada : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    std::unique_ptr<ListasEntorno> m_listas;
    QHash<QString, int> m_num; // NUMTIT by title

    Catalogue &cat() { return m_db->cat(); }
    Dataset &titulos() { return *cat().DM_TitAnd_PUIP->Q_TITULOS; }
    Dataset &lista(ElementKind k)
    {
        return k == ElementKind::Autor       ? *cat().DMTomeo->Q_AUTORES
               : k == ElementKind::Editorial ? *cat().DMTomeo->Q_EDITORIALES
                                             : *cat().DMTemColCla->of(k).query;
    }

    int libro(const QString &titulo, const QStringList &autores, const QDate &alta, double precio = 0, int ano = 0,
              const QString &editorial = {}, const QString &procedencia = {})
    {
        DatosLibro d;
        d.titulo = titulo;
        d.autores = autores;
        d.fechaAlta = alta;
        d.precio = precio;
        d.anoEdicion = ano;
        d.editorial = editorial;
        d.procedencia = procedencia;
        return m_num[titulo] = grabarLibro(cat(), d);
    }
    int elemento(const char *tabla, const char *columnaNum, const char *columnaNom, const QString &nombre)
    {
        return m_db->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'")
                                .arg(QLatin1String(columnaNum), QLatin1String(tabla), QLatin1String(columnaNom), nombre))
            .toInt();
    }

    // The search run as the main window runs it; the titles found, by title.
    QStringList buscarLibros(EstadoBusqueda e, ConsultaBusqueda *c = nullptr)
    {
        const ConsultaBusqueda q = construirBusqueda(e, QDate::currentDate());
        if (c)
            *c = q;
        if (!q.valida())
            return {QStringLiteral("refused")};
        m_listas->setBusquedaLibros(q.lineas, q.params);
        return nombres(titulos(), QStringLiteral("NOMTIT"));
    }
    QStringList buscarElementos(EstadoBusqueda e)
    {
        const ConsultaBusqueda q = construirBusqueda(e, QDate::currentDate());
        if (!q.valida())
            return {QStringLiteral("refused")};
        const ElementKind k = *elementKindDe(e.ambito);
        m_listas->setBusquedaElemento(k, q.lineas, q.params);
        return nombres(lista(k), QLatin1String(descriptor(k).columnaNombre));
    }

private slots:
    void initTestCase()
    {
        setIdiomaActual(IdiomaCas);
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        Catalogue &c = cat();
        for (const char *p : {"Argentina", "España", "Inglaterra"})
            QVERIFY(altaPais(c, QString::fromUtf8(p)).grabado());
        const struct
        {
            const char *nombre, *pais;
            QDate alta;
        } autores[] = {{"Borges", "Argentina", {}}, {"Cervantes", "España", {}}, {"Woolf", "Inglaterra", {}},
                       {"Cortázar", "Argentina", QDate(2015, 1, 1)}};
        for (const auto &a : autores) {
            DatosAutor d;
            d.nombre = QString::fromUtf8(a.nombre);
            d.pais = QString::fromUtf8(a.pais);
            d.fechaAlta = a.alta;
            QVERIFY(altaAutor(c, d).grabado());
        }
        for (const char *n : {"Anagrama", "Cátedra"}) {
            DatosEditorial d;
            d.nombre = QString::fromUtf8(n);
            QVERIFY(altaEditorial(c, d).grabado());
        }
        QVERIFY(altaProcedencia(c, QStringLiteral("Regalo")).grabado());
        QVERIFY(altaProcedencia(c, QStringLiteral("Compra")).grabado());

        libro("Banana", {"Borges"}, QDate(2020, 3, 15), 10, 1999, "Anagrama", "Regalo");
        libro(QString::fromUtf8("Anatomía"), {"Cervantes"}, QDate(2021, 6, 15), 30, 2005, QString::fromUtf8("Cátedra"), "Compra");
        libro("Rebajas 50% en libros", {"Woolf"}, QDate(2022, 1, 10), 20);
        libro("Rebajas 50 en libros", {"Woolf"}, QDate(2022, 1, 10), 25.5);
        libro("Caso a_b", {"Woolf"}, QDate(2019, 5, 15));
        libro("Caso axb", {"Woolf"}, QDate(2019, 5, 20));
        libro(QString::fromUtf8("L'Étranger"), {"Cervantes"}, QDate(2018, 2, 15));
        libro("C:\\Libros\\Uno", {"Cervantes"}, QDate(2018, 2, 15));
        libro(QString::fromUtf8("Dúo"), {"Woolf", "Borges"}, QDate(2023, 3, 15), 0, 0, "Anagrama");
        DatosLibro v;
        v.titulo = QStringLiteral("Obras");
        v.autores = {"Borges"};
        v.fechaAlta = QDate(2017, 7, 15);
        v.precio = 50;
        v.anoEdicion = 1999;
        v.procedencia = QStringLiteral("Regalo");
        m_num["Obras"] = grabarVolumen(c, v, {{"Aleph", {}}, {"Funes", {}}});
        m_num["Aleph"] = m_num["Obras"] + 1;

        // Ratings, subjects, a collection and a classification.
        DatosSeguimiento s;
        s.leido = true;
        s.calificacion = 1; // Excelente
        grabarSeguimiento(c, m_num["Banana"], s);
        grabarSeguimiento(c, m_num["Aleph"], s);
        for (const char *t : {"Poesía", "Novela"})
            QVERIFY(altaElemento(c, TipoElemento::Temas, {QString::fromUtf8(t), {}, {}}).grabado());
        QVERIFY(altaElemento(c, TipoElemento::Colecciones, {QStringLiteral("Austral"), {}, {}}).grabado());
        QVERIFY(altaElemento(c, TipoElemento::Clasificaciones, {QString::fromUtf8("Clásicos"), {}, {}}).grabado());
        asignarTitulo(c, TipoElemento::Temas, m_num["Banana"], elemento("TEMAS", "NUMTEMA", "NOMTEMA", "Novela"));
        asignarTitulo(c, TipoElemento::Temas, m_num["Aleph"], elemento("TEMAS", "NUMTEMA", "NOMTEMA", QString::fromUtf8("Poesía")));
        asignarTitulo(c, TipoElemento::Colecciones, m_num["Banana"], elemento("COLECCIONES", "NUMCOL", "NOMCOL", "Austral"));
        asignarTitulo(c, TipoElemento::Clasificaciones, m_num[QString::fromUtf8("Anatomía")],
                      elemento("CLASIFICACIONES", "NUMCLA", "NOMCLA", QString::fromUtf8("Clásicos")));
        QCOMPARE(test::textoAuditoria(m_db->c()), QString());

        m_listas = std::make_unique<ListasEntorno>(c);
        m_listas->iniciarOrdenLibros(2); // by title
        for (ElementKind k : {ElementKind::Tema, ElementKind::Coleccion, ElementKind::Clasificacion, ElementKind::Grupo,
                              ElementKind::Autor, ElementKind::Editorial})
            m_listas->iniciarOrdenElemento(k, 1); // by name
        m_listas->cargarTodas();
    }
    void cleanupTestCase()
    {
        m_listas.reset();
        m_db.reset();
    }

    // Every criterion of the books search: the titles it finds, and what the
    // result window counts them over.
    void libros_data()
    {
        QTest::addColumn<Elegir>("elegir");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QString>("base"); // the LIBGEN count the result window counts over
        using F = Elegir;
        const auto palabras = [](const QString &t) { return F([t](EstadoBusqueda &e) { e.texto = t; }); };
        QTest::newRow("words: a plain substring, case-sensitive") << palabras("ana") << QStringList{"Banana"} << "N_TITULOS";
        QTest::newRow("words: % matches itself") << palabras("50%") << QStringList{"Rebajas 50% en libros"} << "N_TITULOS";
        QTest::newRow("words: _ matches itself") << palabras("a_b") << QStringList{"Caso a_b"} << "N_TITULOS";
        QTest::newRow("words: contained titles too") << palabras("Funes") << QStringList{"Funes"} << "N_TITULOS";
        QTest::newRow("words with the dates, both included")
            << F([](EstadoBusqueda &e) {
                   e.texto = "Caso";
                   e.incluir1 = 1;
                   e.fecha1 = e.fecha2 = QDate(2019, 5, 15);
               })
            << QStringList{"Caso a_b"} << "N_TITULOS";
        QTest::newRow("date range: volumes only")
            << F([](EstadoBusqueda &e) {
                   e.criterio = 1;
                   e.incluir1 = 1;
                   e.fecha1 = QDate(2017, 1, 1);
                   e.fecha2 = QDate(2017, 12, 31);
               })
            << QStringList{"Obras"} << "N_VOLUMENES";
        const auto especifica = [](int c, int dia, int mes, int ano) {
            return F([=](EstadoBusqueda &e) {
                e.criterio = 1;
                e.incluir1 = 0;
                e.incluir2 = c;
                e.dia = dia;
                e.mes = mes;
                e.ano = ano;
            });
        };
        QTest::newRow("day and year") << especifica(0, 15, 0, 2021) << QStringList{QString::fromUtf8("Anatomía")} << "N_VOLUMENES";
        QTest::newRow("day and month") << especifica(1, 15, 3, 0) << QStringList{"Banana", QString::fromUtf8("Dúo")} << "N_VOLUMENES";
        QTest::newRow("day") << especifica(2, 20, 0, 0) << QStringList{"Caso axb"} << "N_VOLUMENES";
        QTest::newRow("month") << especifica(3, 0, 7, 0) << QStringList{"Obras"} << "N_VOLUMENES";
        QTest::newRow("price typed the wrong way round")
            << F([](EstadoBusqueda &e) {
                   e.criterio = 2;
                   e.precio1 = 30;
                   e.precio2 = 10;
               })
            << QStringList{QString::fromUtf8("Anatomía"), "Banana", "Rebajas 50 en libros", "Rebajas 50% en libros"} << "N_VOLUMENES";
        QTest::newRow("qualification: rated contained titles, never a container")
            << F([](EstadoBusqueda &e) {
                   e.criterio = 3;
                   e.texto = "Excelente";
               })
            << QStringList{"Aleph", "Banana"} << "N_TOTTIT";
        QTest::newRow("qualification, author and subject")
            << F([](EstadoBusqueda &e) {
                   e.criterio = 3;
                   e.texto = "Excelente";
                   e.incluir1 = e.incluir2 = 1;
                   e.autor = "Borges";
                   e.tema = QString::fromUtf8("Poesía");
               })
            << QStringList{"Aleph"} << "N_TOTTIT";
        QTest::newRow("author in any slot, volumes only")
            << F([](EstadoBusqueda &e) {
                   e.criterio = 4;
                   e.incluir1 = 1;
                   e.autor = " Borges ";
               })
            << QStringList{"Banana", QString::fromUtf8("Dúo"), "Obras"} << "N_VOLUMENES";
        QTest::newRow("editorial alone")
            << F([](EstadoBusqueda &e) {
                   e.criterio = 4;
                   e.incluir2 = 1;
                   e.editorial = "Anagrama";
               })
            << QStringList{"Banana", QString::fromUtf8("Dúo")} << "N_VOLUMENES";
        QTest::newRow("author and another editorial")
            << F([](EstadoBusqueda &e) {
                   e.criterio = 4;
                   e.incluir1 = e.incluir2 = 1;
                   e.autor = "Borges";
                   e.editorial = QString::fromUtf8("Cátedra");
               })
            << QStringList{} << "N_VOLUMENES";
        QTest::newRow("subject: contained titles too")
            << F([](EstadoBusqueda &e) {
                   e.criterio = 5;
                   e.incluir1 = 1;
                   e.tema = QString::fromUtf8("Poesía");
               })
            << QStringList{"Aleph"} << "N_TITULOS";
        QTest::newRow("collection")
            << F([](EstadoBusqueda &e) {
                   e.criterio = 5;
                   e.incluir2 = 1;
                   e.coleccion = "Austral";
               })
            << QStringList{"Banana"} << "N_TITULOS";
        QTest::newRow("origin")
            << F([](EstadoBusqueda &e) {
                   e.criterio = 6;
                   e.texto = "Regalo";
               })
            << QStringList{"Banana", "Obras"} << "N_VOLUMENES";
        QTest::newRow("origin and dates")
            << F([](EstadoBusqueda &e) {
                   e.criterio = 6;
                   e.texto = "Regalo";
                   e.incluir1 = 1;
                   e.fecha1 = QDate(2020, 1, 1);
                   e.fecha2 = QDate::currentDate();
               })
            << QStringList{"Banana"} << "N_VOLUMENES";
        QTest::newRow("year of edition, with its author")
            << F([](EstadoBusqueda &e) {
                   e.criterio = 7;
                   e.ano = 1999;
                   e.incluir1 = 1;
                   e.autor = "Borges";
               })
            << QStringList{"Banana", "Obras"} << "N_VOLUMENES";
        QTest::newRow("year of edition and an editorial it lacks")
            << F([](EstadoBusqueda &e) {
                   e.criterio = 7;
                   e.ano = 1999;
                   e.incluir2 = 1;
                   e.editorial = QString::fromUtf8("Cátedra");
               })
            << QStringList{} << "N_VOLUMENES";
    }
    void libros()
    {
        QFETCH(Elegir, elegir);
        QFETCH(QStringList, esperado);
        QFETCH(QString, base);
        EstadoBusqueda e;
        elegir(e);
        QCOMPARE(buscarLibros(e), esperado);
        QVERIFY(m_listas->busquedaActiva());
        // The result window's counts: found as listed, over the criterion's base.
        construirBusqueda(e, QDate::currentDate());
        const int b = m_db->scalar(QStringLiteral("SELECT %1 FROM LIBGEN").arg(base)).toInt();
        QCOMPARE(baseResultado(cat(), e), b);
        const TextosResultado t = textosResultado(e, b, titulos().recordCount());
        QCOMPARE(t.procesados, QString::number(b));
        QCOMPARE(t.encontrados, QString::number(esperado.size()));
        QCOMPARE(t.excluidos, QString::number(b - esperado.size()));
        m_listas->restaurarListaLibros();
    }

    // The lines of two criteria as they are given to the list, with its order line.
    void lineas()
    {
        ConsultaBusqueda c;
        EstadoBusqueda e = deLibros(5);
        e.incluir3 = 1;
        e.clasificacion = QString::fromUtf8("Clásicos");
        QCOMPARE(buscarLibros(e, &c), QStringList{QString::fromUtf8("Anatomía")});
        QCOMPARE(titulos().sql(), (QStringList{"Select * From TITULOS", "Where (CLASIFICACION = :cCla)", "Order By NOMTIT"}));
        QCOMPARE(cat().DM_TitAnd_PUIP->Q_TITULOSPRINT->sql(), titulos().sql());

        e = deLibros(0);
        e.texto = "50%";
        buscarLibros(e, &c);
        QCOMPARE(c.lineas, (QStringList{"Select * From TITULOS", "Where (NomTit  like :cConsulta ESCAPE '\\')"}));
        QCOMPARE(c.params.value("cConsulta").toString(), QString("%50\\%%"));
        // An order change keeps the search.
        m_listas->setOrdenLibros(0);
        QCOMPARE(titulos().sql().last(), QString("Order By NUMTIT"));
        QCOMPARE(nombres(titulos(), "NOMTIT"), QStringList{"Rebajas 50% en libros"});
        m_listas->setOrdenLibros(2);
        m_listas->restaurarListaLibros();
    }

    // The result window's lines of three criteria, in both languages.
    void textosDelResultado()
    {
        EstadoBusqueda e = deLibros(2);
        e.precio1 = 30;
        e.precio2 = 10;
        construirBusqueda(e, QDate::currentDate());
        TextosResultado t = textosResultado(e, 12, 4);
        QCOMPARE(t.titulo, QString::fromUtf8("Resultado de la búsqueda avanzada de libros"));
        QCOMPARE(t.criterio, QString("Precio"));
        QCOMPARE(t.pares.size(), 2);
        QCOMPARE(t.pares[0].etiqueta + t.pares[0].valor, QString("Precio inferior:10"));
        QCOMPARE(t.pares[1].etiqueta + t.pares[1].valor, QString("Precio superior:30"));
        QCOMPARE(t.etiquetaEncontrados, QString::fromUtf8("Volúmenes encontrados:"));
        QCOMPARE(t.porcentajeEncontrados, QString("33,33 %"));
        QCOMPARE(t.porcentajeExcluidos, QString("66,67 %"));
        QVERIFY(t.nota.startsWith(QString::fromUtf8("Nota:\n\nSólo se han mostrado los títulos de volúmenes")));

        e = deLibros(3);
        e.texto = "Excelente";
        e.incluir1 = 1;
        e.autor = "Borges";
        t = textosResultado(e, 1234, 2);
        QCOMPARE(t.procesados, QString("1.234"));
        QCOMPARE(t.pares.size(), 4);
        QCOMPARE(t.pares[2].etiqueta + t.pares[2].valor, QString("Tema:No seleccionado"));
        QVERIFY(t.pares[2].resaltado && !t.pares[1].resaltado);

        aplicarTextosIdioma(IdiomaIng);
        e = EstadoBusqueda{};
        e.ambito = TipoElemento::Autores;
        e.criterio = 3;
        e.numero1 = 9;
        e.numero2 = 2;
        construirBusqueda(e, QDate::currentDate());
        t = textosResultado(e, 4, 3);
        QCOMPARE(t.titulo, QString("Result of the advanced search of authors"));
        QCOMPARE(t.pares[0].etiqueta + t.pares[0].valor, QString("Lower number:2"));
        QCOMPARE(t.pares[1].etiqueta + t.pares[1].valor, QString("Highest Number:9"));
        QCOMPARE(t.etiquetaProcesados, QString("Prosecuted authors:"));
        QCOMPARE(t.porcentajeEncontrados, QString("75 %"));
        QCOMPARE(t.ayudaIng, QString("TomeoHelpIng.chm::/Result of advanced search of authors.htm"));
        aplicarTextosIdioma(IdiomaCas);
    }

    // The element searches, each criterion; an order change keeps the search and
    // restoring gives back the general list.
    void elementos_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<Elegir>("elegir");
        QTest::addColumn<QStringList>("esperado");
        using F = Elegir;
        const int aut = int(TipoElemento::Autores);
        QTest::newRow("authors by words") << aut << F([](EstadoBusqueda &e) { e.texto = " or "; })
                                          << QStringList{"Borges", QString::fromUtf8("Cortázar")};
        QTest::newRow("authors by words, case-sensitive") << aut << F([](EstadoBusqueda &e) { e.texto = "Or"; }) << QStringList{};
        QTest::newRow("authors by date")
            << aut
            << F([](EstadoBusqueda &e) {
                   e.criterio = 1;
                   e.fecha1 = QDate(2014, 1, 1);
                   e.fecha2 = QDate(2015, 1, 1);
               })
            << QStringList{QString::fromUtf8("Cortázar")};
        QTest::newRow("authors by country")
            << aut
            << F([](EstadoBusqueda &e) {
                   e.criterio = 2;
                   e.texto = "Argentina";
               })
            << QStringList{"Borges", QString::fromUtf8("Cortázar")};
        QTest::newRow("authors by country in another language")
            << aut
            << F([](EstadoBusqueda &e) {
                   e.criterio = 2;
                   e.texto = "Angleterre";
               })
            << QStringList{"Woolf"};
        QTest::newRow("authors by number of titles typed 9 and 4")
            << aut
            << F([](EstadoBusqueda &e) {
                   e.criterio = 3;
                   e.numero1 = 9;
                   e.numero2 = 4;
               })
            << QStringList{"Borges", "Woolf"};
        QTest::newRow("subjects by words") << int(TipoElemento::Temas) << F([](EstadoBusqueda &e) { e.texto = QString::fromUtf8("sí"); })
                                           << QStringList{QString::fromUtf8("Poesía")};
        QTest::newRow("subjects by number of titles")
            << int(TipoElemento::Temas)
            << F([](EstadoBusqueda &e) {
                   e.criterio = 2;
                   e.numero1 = 1;
                   e.numero2 = 1;
               })
            << QStringList{"Novela", QString::fromUtf8("Poesía")};
        QTest::newRow("editorials by country: none has one")
            << int(TipoElemento::Editoriales)
            << F([](EstadoBusqueda &e) {
                   e.criterio = 2;
                   e.texto = "Argentina";
               })
            << QStringList{};
        QTest::newRow("classifications by date")
            << int(TipoElemento::Clasificaciones)
            << F([](EstadoBusqueda &e) {
                   e.criterio = 1;
                   e.fecha1 = e.fecha2 = QDate::currentDate();
               })
            << QStringList{QString::fromUtf8("Clásicos")};
    }
    void elementos()
    {
        QFETCH(int, tipo);
        QFETCH(Elegir, elegir);
        QFETCH(QStringList, esperado);
        // A country kept in one of the other languages.
        m_db->exec("UPDATE AUTORES SET PAISFRA = 'Angleterre' WHERE NOMAUTOR = 'Woolf'");
        EstadoBusqueda e;
        e.ambito = static_cast<TipoElemento>(tipo);
        elegir(e);
        const ElementKind k = *elementKindDe(e.ambito);
        QCOMPARE(buscarElementos(e), esperado);
        QVERIFY(m_listas->busquedaElementoActiva(k));
        const QStringList sql = lista(k).sql();
        m_listas->setOrdenElemento(k, 3);
        QCOMPARE(lista(k).sql().mid(0, sql.size() - 1), sql.mid(0, sql.size() - 1));
        QCOMPARE(lista(k).sql().last(), QString("Order By NUMEROTOTTIT Desc"));
        QCOMPARE(lista(k).recordCount(), esperado.size());
        m_listas->setOrdenElemento(k, 1);
        m_listas->reconstruirElemento(k); // after an edit: the search again
        QCOMPARE(nombres(lista(k), QLatin1String(descriptor(k).columnaNombre)), esperado);
        m_listas->restaurarElemento(k);
        QVERIFY(!m_listas->busquedaElementoActiva(k));
        QCOMPARE(lista(k).sql(), sqlElemento(k, 1));
        QCOMPARE(baseResultado(cat(), e), lista(k).recordCount());
    }

    // Text typed into any search finds what it says, literally, and changes
    // nothing; kept as an earlier text it comes back as typed.
    void textoHostil_data()
    {
        QTest::addColumn<QString>("texto");
        for (const char *t : {"'", "\\", "'; DROP TABLE TITULOS;--", "%", "_", "\"", "a%b_c\\", "L'É"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    void textoHostil()
    {
        QFETCH(QString, texto);
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        const int filas = m_db->scalar("SELECT COUNT(*) FROM TITULOS").toInt();
        for (TipoElemento t : {TipoElemento::Libros, TipoElemento::Temas, TipoElemento::Colecciones, TipoElemento::Clasificaciones,
                               TipoElemento::Grupos, TipoElemento::Autores, TipoElemento::Editoriales}) {
            // What should be found: the general list's names that hold the text.
            QStringList todos, esperado;
            EstadoBusqueda e;
            e.ambito = t;
            e.texto = texto;
            QStringList hallados;
            if (t == TipoElemento::Libros) {
                todos = nombres(titulos(), "NOMTIT");
                hallados = buscarLibros(e);
                m_listas->restaurarListaLibros();
            } else {
                const ElementKind k = *elementKindDe(t);
                todos = nombres(lista(k), QLatin1String(descriptor(k).columnaNombre));
                hallados = buscarElementos(e);
                m_listas->restaurarElemento(k);
            }
            for (const QString &n : std::as_const(todos))
                if (n.contains(t == TipoElemento::Libros ? texto : texto.trimmed()))
                    esperado << n;
            QCOMPARE(hallados, esperado);
        }
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);

        // Kept among the earlier texts as typed, and found there again.
        QVERIFY(guardarTextoAnterior(cat(), TipoElemento::Autores, texto));
        QVERIFY(textosAnteriores(m_db->c(), TipoElemento::Autores).contains(texto));
        QVERIFY(!guardarTextoAnterior(cat(), TipoElemento::Autores, texto));
        borrarTextoAnterior(cat(), TipoElemento::Autores, texto);
        QVERIFY(!textosAnteriores(m_db->c(), TipoElemento::Autores).contains(texto));
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM TITULOS").toInt(), filas);
    }

    // Searches that cannot be run say why, and give no lines.
    void rechazos_data()
    {
        QTest::addColumn<Elegir>("elegir");
        QTest::addColumn<int>("rechazo");
        QTest::addColumn<bool>("fecha1Mal");
        QTest::addColumn<bool>("fecha2Mal");
        using F = Elegir;
        const QDate hoy = QDate::currentDate();
        const auto fecha = [hoy](int criterio, int d1, int d2) {
            return F([=](EstadoBusqueda &e) {
                e.criterio = criterio;
                e.texto = "a";
                e.incluir1 = 1;
                e.fecha1 = hoy.addDays(d1);
                e.fecha2 = hoy.addDays(d2);
            });
        };
        const auto especifica = [](int c, int dia, int mes, std::optional<int> ano) {
            return F([=](EstadoBusqueda &e) {
                e.criterio = 1;
                e.incluir2 = c;
                e.dia = dia;
                e.mes = mes;
                e.ano = ano;
            });
        };
        QTest::newRow("words, later date after today") << fecha(0, -3, 1) << int(Rechazo::FechaFutura) << false << true;
        QTest::newRow("origin, both after today") << fecha(6, 1, 2) << int(Rechazo::FechaFutura) << true << true;
        QTest::newRow("date range the wrong way round") << fecha(1, -1, -3) << int(Rechazo::FechasInvertidas) << false << true;
        QTest::newRow("no specific criterion") << especifica(-1, 1, 1, 2000) << int(Rechazo::SinCriterioFecha) << false << false;
        QTest::newRow("day and year, no day") << especifica(0, 0, 0, 2000) << int(Rechazo::SinDia) << false << false;
        QTest::newRow("day and month, no month") << especifica(1, 3, 0, {}) << int(Rechazo::SinMes) << false << false;
        QTest::newRow("month, no month") << especifica(3, 0, 0, {}) << int(Rechazo::SinMes) << false << false;
        QTest::newRow("day and year, year emptied") << especifica(0, 3, 0, {}) << int(Rechazo::SinAno) << false << false;
        QTest::newRow("day and year, next year") << especifica(0, 3, 0, hoy.year() + 1) << int(Rechazo::AnoFuturo) << false << false;
        QTest::newRow("price emptied") << F([](EstadoBusqueda &e) {
            e.criterio = 2;
            e.precio1 = 3;
        }) << int(Rechazo::SinPrecio) << false << false;
        QTest::newRow("author and editorial: nothing chosen") << F([](EstadoBusqueda &e) {
            e.criterio = 4;
            e.incluir1 = 1;
            e.autor = "  ";
        }) << int(Rechazo::SinNombre) << false << false;
        QTest::newRow("year of edition emptied") << F([](EstadoBusqueda &e) { e.criterio = 7; }) << int(Rechazo::SinAno) << false << false;
        QTest::newRow("year of edition, next year") << F([hoy](EstadoBusqueda &e) {
            e.criterio = 7;
            e.ano = hoy.year() + 1;
        }) << int(Rechazo::AnoFuturo) << false << false;
        QTest::newRow("authors, number emptied") << F([](EstadoBusqueda &e) {
            e.ambito = TipoElemento::Autores;
            e.criterio = 3;
            e.numero2 = 4;
        }) << int(Rechazo::SinNumero) << false << false;
        QTest::newRow("groups, blank words") << F([](EstadoBusqueda &e) {
            e.ambito = TipoElemento::Grupos;
            e.texto = "   ";
        }) << int(Rechazo::SinTexto) << false << false;
    }
    void rechazos()
    {
        QFETCH(Elegir, elegir);
        QFETCH(int, rechazo);
        QFETCH(bool, fecha1Mal);
        QFETCH(bool, fecha2Mal);
        EstadoBusqueda e;
        elegir(e);
        const ConsultaBusqueda c = construirBusqueda(e, QDate::currentDate());
        QCOMPARE(int(c.rechazo), rechazo);
        QCOMPARE(c.fecha1Mal, fecha1Mal);
        QCOMPARE(c.fecha2Mal, fecha2Mal);
        QVERIFY(c.lineas.isEmpty() && c.params.isEmpty());
    }

    // Earlier texts: the same words twice make one row and count once, compared
    // at the width the column keeps; one removed, then all.
    void textosAnterioresGuardados()
    {
        Connection &c = m_db->c();
        auto cuenta = [this](const char *col) { return m_db->scalar(QStringLiteral("SELECT %1 FROM LIBGEN").arg(QLatin1String(col))).toInt(); };
        setCatalogoCambiado(false);
        QVERIFY(guardarTextoAnterior(cat(), TipoElemento::Libros, "ana"));
        QVERIFY(catalogoCambiado());
        QVERIFY(!guardarTextoAnterior(cat(), TipoElemento::Libros, "ana"));
        QVERIFY(guardarTextoAnterior(cat(), TipoElemento::Libros, "ana ")); // another text: its blank counts
        QCOMPARE(textosAnteriores(c, TipoElemento::Libros), (QStringList{"ana", "ana "}));
        QCOMPARE(cuenta("N_NUMTITBUSAVATEXTOANT"), 2);

        // Editorials keep 30 characters: two texts alike in those are one.
        QCOMPARE(anchoTextoAnterior(c, TipoElemento::Editoriales), 30);
        const QString largo = QString(30, QChar(u'é'));
        QVERIFY(guardarTextoAnterior(cat(), TipoElemento::Editoriales, largo + "uno"));
        QVERIFY(!guardarTextoAnterior(cat(), TipoElemento::Editoriales, largo + "dos"));
        QCOMPARE(textosAnteriores(c, TipoElemento::Editoriales), QStringList{largo});
        QCOMPARE(cuenta("N_NUMEDIBUSAVATEXTOANT"), 1);

        borrarTextoAnterior(cat(), TipoElemento::Libros, "ana");
        QCOMPARE(textosAnteriores(c, TipoElemento::Libros), QStringList{"ana "});
        QCOMPARE(cuenta("N_NUMTITBUSAVATEXTOANT"), 1);
        borrarTextosAnteriores(cat(), TipoElemento::Libros);
        QVERIFY(textosAnteriores(c, TipoElemento::Libros).isEmpty());
        QCOMPARE(cuenta("N_NUMTITBUSAVATEXTOANT"), 0);
        // A count already at 0 stays there.
        borrarTextoAnterior(cat(), TipoElemento::Libros, "nada");
        QCOMPARE(cuenta("N_NUMTITBUSAVATEXTOANT"), 0);

        ValoresIniciales v = valoresIniciales(cat(), TipoElemento::Editoriales, QDate::currentDate());
        QCOMPARE(v.textosGuardados, 1);
        // The windows open with the extremes the general update keeps.
        ActualizacionGeneral(cat());
        v = valoresIniciales(cat(), TipoElemento::Libros, QDate::currentDate());
        QCOMPARE(v.textosGuardados, 0);
        QCOMPARE(v.precioMax, 50.0);
        QCOMPARE(v.fechaAntigua, QDate(2017, 7, 15));
        QCOMPARE(v.fechaReciente, QDate(2023, 3, 15));
        QCOMPARE(test::textoAuditoria(c), QString());
    }
};

QTEST_MAIN(TestBusquedaAvanzada)
#include "tst_busquedaavanzada.moc"
