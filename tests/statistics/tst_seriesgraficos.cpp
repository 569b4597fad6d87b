// The series behind the library charts, each against a small catalogue made
// for it: values, order, labels in both interface languages, the top ten and
// "others", and the empty catalogue where every chart has nothing to show.
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "languages/Idioma.h"
#include "statistics/SeriesGraficos.h"
#include "tests/TestSupport.h"

#include <QtTest>

using namespace tomeo;

namespace {

struct Titulo
{
    int num;
    const char *autor = "";
    const char *alta = "2020-01-01";
    bool leido = false;
    const char *terminado = "1901-01-01";
    bool contenedor = false, contenido = false;
};

QString sqlTitulo(const Titulo &t)
{
    QStringList cols{"NUMVOL", "NUMTIT", "NOMTIT", "NOMCONTE", "ISCONTE", "ISTITSEC", "GRUPO", "TEMA", "COLECCION",
                     "CLASIFICACION", "HASTEM", "HASCOL", "HASCLA", "HASGRU", "NUMAUTORES", "NUMSUBTIT", "EDITORIAL",
                     "NOMAUTOR1", "F_ALTA", "F_TERMINADO", "PRECIO"};
    QStringList vals{QString::number(t.num), QString::number(t.num), QStringLiteral("'Título %1'").arg(t.num),
                     t.contenido ? "'Antología'" : "''", t.contenedor ? "'Si'" : "'No'", t.contenido ? "'Si'" : "'No'",
                     "''", "''", "''", "''", "'No'", "'No'", "'No'", "'No'", "1", "0", "''",
                     QStringLiteral("'%1'").arg(QString::fromUtf8(t.autor)), QStringLiteral("'%1'").arg(QLatin1String(t.alta)),
                     QStringLiteral("'%1'").arg(QLatin1String(t.terminado)), "0"};
    for (size_t i = 0; i < kSufijos.size(); ++i) {
        cols << QStringLiteral("HASPARRAF%1").arg(kSufijos[i]) << QStringLiteral("LEIDO%1").arg(kSufijos[i])
             << QStringLiteral("HASNOTAS%1").arg(kSufijos[i]);
        const QString no = QStringLiteral("'%1'").arg(palabrasNo()[i]);
        vals << no << (t.leido ? QStringLiteral("'%1'").arg(palabrasSi()[i]) : no) << no;
    }
    return QStringLiteral("INSERT INTO TITULOS (%1) VALUES (%2)").arg(cols.join(", "), vals.join(", "));
}

QStringList etiquetas(const SerieGrafico &s)
{
    QStringList r;
    for (const PuntoGrafico &p : s.puntos)
        r << p.etiqueta;
    return r;
}

QList<double> valores(const SerieGrafico &s)
{
    QList<double> r;
    for (const PuntoGrafico &p : s.puntos)
        r << p.valor;
    return r;
}

} // namespace

class TestSeriesGraficos : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::CatalogoPrueba> m_db;
    Connection &c() { return m_db->c(); }

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // Stored counters, as the editing operations leave them.
        m_db->exec("UPDATE LIBGEN SET N_OBRAMAESTRA = 5, N_EXCELENTE = 0, N_BUENO = 5, N_INTERESANTE = 2, N_REGULAR = 0, "
                   "N_MEDIOCRE = 0, N_MALO = 0, N_INDIFERENTE = 0, N_TOTTIT = 8, N_LIBROSLEIDOS = 2, N_LIBROSNOLEIDOS = 6, "
                   "N_LIBROSWITHNOTAS = 4, N_TITULOSWITHPAR = 1");
        // Twelve languages, 12 volumes down to 1: ten bars and "others" with 3.
        for (int i = 1; i <= 12; ++i) {
            QStringList cols{"NOMIDIOMACAS", "NOMIDIOMAING", "NUMTOTVOL", "N_PORCTOTVOL"};
            QStringList vals{QStringLiteral("'Idioma %1'").arg(i, 2, 10, QLatin1Char('0')),
                             QStringLiteral("'Language %1'").arg(i, 2, 10, QLatin1Char('0')), QString::number(13 - i), "0"};
            for (const char *s : {"CAT", "FRA", "ALE", "ITA", "POR"})
                cols << QStringLiteral("NOMIDIOMA%1").arg(s), vals << "''";
            m_db->exec(QStringLiteral("INSERT INTO IDIOMAS (%1) VALUES (%2)").arg(cols.join(", "), vals.join(", ")));
        }
        // Twelve authors with 12 titles down to 1 (two with 5: by name), one with none.
        const char *const autores[] = {"Zola", "Austen", "Borges", "Cervantes", "Dickens", "Eco",
                                       "Flaubert", "Gogol", "Homero", "Ibsen", "Joyce", "Kafka", "Sin títulos"};
        const int cuentas[] = {12, 11, 10, 9, 8, 5, 5, 4, 3, 2, 1, 1, 0};
        for (int i = 0; i < 13; ++i)
            m_db->exec(QStringLiteral("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR, PAISCAS, PAISING, F_ALTA) "
                                      "VALUES (%1, %2, 0, '%3', '%4', '%5', '2020-01-01')")
                           .arg(i + 1)
                           .arg(cuentas[i])
                           .arg(QString::fromUtf8(autores[i]))
                           .arg(i < 3 ? "Francia" : i < 6 ? "España" : "")
                           .arg(i < 3 ? "France" : i < 5 ? "Spain" : ""));
        for (int i = 0; i < 3; ++i)
            m_db->exec(QStringLiteral("INSERT INTO EDITORIALES (NUMEDITOR, NUMEROTOTTIT, NOMEDITOR, F_ALTA) VALUES (%1, %2, '%3', '2020-01-01')")
                           .arg(i + 1)
                           .arg(3 - i)
                           .arg(QStringList{"Alfaguara", "Anagrama", "Tusquets"}.at(i)));
        m_db->exec("INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA, F_ALTA) VALUES (1, 0, 'Vacío', '2020-01-01')");
        m_db->exec("INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA, F_ALTA) VALUES (2, 7, 'Novela', '2020-01-01')");
        // Titles: entered in 2019 and 2021 (2020 has none), read in 2020 and 2022.
        const Titulo titulos[] = {
            {1, "Zola", "2019-03-01", true, "2020-05-01"},
            {2, "Zola", "2019-07-01", true, "2022-01-10"},
            {3, "Austen", "2021-01-01", true, "2020-02-02"},
            {4, "Cervantes", "2021-06-01", false, "2023-01-01"}, // an end date but not read: no year of reading
            {5, "Cervantes", "1901-01-01", true},               // no date of entry, read without an end date
            {6, "Dickens", "2019-01-01", false, "1901-01-01", true},     // an anthology: not a title of its own
            {7, "Eco", "2019-01-01", false, "1901-01-01", false, true}, // inside it: a title, not a volume
        };
        for (const Titulo &t : titulos)
            m_db->exec(sqlTitulo(t));
    }
    void init() { aplicarTextosIdioma(IdiomaCas); }
    void cleanupTestCase() { aplicarTextosIdioma(IdiomaCas); }

    // Ratings: the stored counts with the catalogue's names, in the fixed order
    // or largest first with ties in the fixed order, as the panel orders its rows.
    void calificaciones_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<bool>("porNumero");
        QTest::addColumn<QStringList>("nombres");
        QTest::addColumn<QList<double>>("cuentas");
        QTest::newRow("es fixed") << int(IdiomaCas) << false
                                  << QStringList{"Obra maestra", "Excelente", "Bueno", "Interesante", "Regular", "Mediocre", "Malo", "Indiferente"}
                                  << QList<double>{5, 0, 5, 2, 0, 0, 0, 0};
        QTest::newRow("es by count") << int(IdiomaCas) << true
                                     << QStringList{"Obra maestra", "Bueno", "Interesante", "Excelente", "Regular", "Mediocre", "Malo", "Indiferente"}
                                     << QList<double>{5, 5, 2, 0, 0, 0, 0, 0};
        QTest::newRow("en by count") << int(IdiomaIng) << true
                                     << QStringList{"Masterpiece", "Good", "Interesting", "Excellent", "Regular", "Mediocre", "Bad", "Indifferent"}
                                     << QList<double>{5, 5, 2, 0, 0, 0, 0, 0};
    }
    void calificaciones()
    {
        QFETCH(int, idioma);
        QFETCH(bool, porNumero);
        QFETCH(QStringList, nombres);
        QFETCH(QList<double>, cuentas);
        aplicarTextosIdioma(idioma);
        const SerieGrafico s = SeriesGraficos(c()).calificaciones(porNumero);
        QCOMPARE(etiquetas(s), nombres);
        QCOMPARE(valores(s), cuentas);
        QVERIFY(!s.vacia());
    }

    // Per year: every year from the first to the last, a year without any a 0;
    // anthologies, undated titles and titles not read stay out.
    void porAno()
    {
        SeriesGraficos g(c());
        const SerieGrafico altas = g.altasPorAno();
        QCOMPARE(altas.forma, FormaGrafico::Lineas);
        QCOMPARE(etiquetas(altas), (QStringList{"2019", "2020", "2021"}));
        QCOMPARE(valores(altas), (QList<double>{3, 0, 2})); // 2019: two titles and the one inside the anthology
        const SerieGrafico leidos = g.lecturasPorAno();
        QCOMPARE(etiquetas(leidos), (QStringList{"2020", "2021", "2022"}));
        QCOMPARE(valores(leidos), (QList<double>{2, 0, 1}));
        // All at once (one pass for both) gives the same lines.
        const std::vector<SerieGrafico> todas = g.todas();
        QCOMPARE(valores(todas.at(size_t(Grafico::AltasPorAno))), valores(altas));
        QCOMPARE(etiquetas(todas.at(size_t(Grafico::LecturasPorAno))), etiquetas(leidos));
        QCOMPARE(valores(todas.at(size_t(Grafico::LecturasPorAno))), valores(leidos));
    }

    // Top ten and the rest as one bar, named in the interface language.
    void diezYOtros_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("primero");
        QTest::addColumn<QString>("otros");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("es") << int(IdiomaCas) << "Idioma 01" << "Otros" << QString::fromUtf8("Volúmenes por idioma");
        QTest::newRow("en") << int(IdiomaIng) << "Language 01" << "Others" << "Volumes per language";
    }
    void diezYOtros()
    {
        QFETCH(int, idioma);
        QFETCH(QString, primero);
        QFETCH(QString, otros);
        QFETCH(QString, titulo);
        aplicarTextosIdioma(idioma);
        const SerieGrafico s = SeriesGraficos(c()).volumenesPorIdioma();
        QCOMPARE(s.titulo, titulo);
        QCOMPARE(s.puntos.size(), 11);
        QCOMPARE(s.puntos.first().etiqueta, primero);
        QCOMPARE(valores(s), (QList<double>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 3}));
        QCOMPARE(s.puntos.last().etiqueta, otros);
    }

    // Titles by their authors' country named in the interface language, from
    // the authors' stored counts; authors without a country stay out.
    void paises_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("nombres");
        QTest::addColumn<QList<double>>("cuentas");
        // Zola 12 + Austen 11 + Borges 10; Cervantes 9 + Dickens 8 (+ Eco 5, named only in Castilian).
        QTest::newRow("es") << int(IdiomaCas) << QStringList{"Francia", QString::fromUtf8("España")} << QList<double>{33, 22};
        QTest::newRow("en") << int(IdiomaIng) << QStringList{"France", "Spain"} << QList<double>{33, 17};
    }
    void paises()
    {
        QFETCH(int, idioma);
        QFETCH(QStringList, nombres);
        QFETCH(QList<double>, cuentas);
        aplicarTextosIdioma(idioma);
        const SerieGrafico s = SeriesGraficos(c()).volumenesPorPais();
        QCOMPARE(etiquetas(s), nombres);
        QCOMPARE(valores(s), cuentas);
        QCOMPARE(s.titulo, idioma == IdiomaIng ? QStringLiteral("Titles per author's country")
                                               : QString::fromUtf8("Títulos por país del autor"));
    }

    // The four shares over the titles, as percentages.
    void proporciones_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("nombres");
        QTest::newRow("es") << int(IdiomaCas)
                            << QStringList{QString::fromUtf8("Leídos"), QString::fromUtf8("No leídos"), "Con notas", QString::fromUtf8("Con párrafos")};
        QTest::newRow("en") << int(IdiomaIng) << QStringList{"Read", "Unread", "With notes", "With paragraphs"};
    }
    void proporciones()
    {
        QFETCH(int, idioma);
        QFETCH(QStringList, nombres);
        aplicarTextosIdioma(idioma);
        const SerieGrafico s = SeriesGraficos(c()).proporciones();
        QVERIFY(s.porcentaje);
        QCOMPARE(etiquetas(s), nombres);
        QCOMPARE(valores(s), (QList<double>{25, 75, 50, 12.5}));
    }

    // Ten at most, most titles first, equal counts by name, none without titles.
    void losDiezPrimeros()
    {
        SeriesGraficos g(c());
        const SerieGrafico a = g.autores();
        QCOMPARE(etiquetas(a), (QStringList{"Zola", "Austen", "Borges", "Cervantes", "Dickens", "Eco", "Flaubert", "Gogol",
                                            "Homero", "Ibsen"}));
        QCOMPARE(valores(a), (QList<double>{12, 11, 10, 9, 8, 5, 5, 4, 3, 2}));
        QCOMPARE(etiquetas(g.editoriales()), (QStringList{"Alfaguara", "Anagrama", "Tusquets"}));
        QCOMPARE(valores(g.editoriales()), (QList<double>{3, 2, 1}));
        QCOMPARE(etiquetas(g.temas()), QStringList{"Novela"});
        QCOMPARE(a.forma, FormaGrafico::BarrasHorizontales);
    }

    // A new catalogue: every chart has nothing to show, and says so in the
    // interface language under its caption.
    void catalogoVacio_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("es") << int(IdiomaCas) << QString::fromUtf8("Todavía no hay nada que mostrar.")
                            << QString::fromUtf8("Títulos por calificación");
        QTest::newRow("en") << int(IdiomaIng) << "Nothing to show yet." << "Titles per rating";
    }
    void catalogoVacio()
    {
        QFETCH(int, idioma);
        QFETCH(QString, aviso);
        QFETCH(QString, titulo);
        aplicarTextosIdioma(idioma);
        test::CatalogoPrueba vacio(false);
        QVERIFY2(vacio.ok(), qPrintable(vacio.error()));
        const std::vector<SerieGrafico> todas = SeriesGraficos(vacio.c()).todas();
        QCOMPARE(int(todas.size()), kNumGraficos);
        for (const SerieGrafico &s : todas) {
            QVERIFY2(s.vacia(), qPrintable(s.titulo));
            QVERIFY(!s.titulo.isEmpty());
        }
        QCOMPARE(todas.front().titulo, titulo);
        QCOMPARE(SeriesGraficos::textoVacio(), aviso);
        // Ratings keep their eight names even with no counts.
        QCOMPARE(todas.front().puntos.size(), 8);
    }
};

QTEST_GUILESS_MAIN(TestSeriesGraficos)
#include "tst_seriesgraficos.moc"
