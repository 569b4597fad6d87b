// The paragraphs of a title: numbers never repeated while in use, the title's
// count, flags and previous values, the library's count of titles with
// paragraphs and its percentage, the deletion history, the last action, the
// empty text refused, and the audit after every operation.
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "statistics/Estadisticas.h"
#include "tests/TestSupport.h"
#include "titles/AltaTitulo.h"
#include "titles/Parrafos.h"

#include <QtTest>
#include <stdexcept>

using namespace tomeo;

class TestParrafos : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    int m_libro = 0;

    QVariant valor(const QString &sql) { return m_db->scalar(sql); }
    int libgen(const char *col) { return valor(QStringLiteral("SELECT %1 FROM LIBGEN").arg(QLatin1String(col))).toInt(); }
    QVariant delLibro(const QString &col, int numTit = 0)
    {
        return valor(QStringLiteral("SELECT %1 FROM TITULOS WHERE NUMTIT = %2").arg(col).arg(numTit ? numTit : m_libro));
    }
    QString palabras(const char *fin = "", int numTit = 0)
    {
        QStringList cols;
        for (const char *s : kSufijos)
            cols << QStringLiteral("HASPARRAF") + QLatin1String(s) + QLatin1String(fin);
        return delLibro(cols.join(QStringLiteral(" || '/' || ")), numTit).toString();
    }
    static QString unidas(const std::array<QString, 7> &w) { return QStringList(w.begin(), w.end()).join('/'); }
    QList<int> numeros(int numTit = 0)
    {
        QList<int> r;
        for (const Parrafo &p : leerParrafos(m_db->cat(), numTit ? numTit : m_libro).parrafos)
            r << p.numero;
        return r;
    }
    // What every operation must leave: a clean audit, and the library's count
    // as its recomputation would find it.
    void comprobarCatalogo()
    {
        QCOMPARE(test::textoAuditoria(m_db->c()), QString());
        QCOMPARE(libgen("N_TITULOSWITHPAR"),
                 valor("SELECT COUNT(*) FROM TITULOS WHERE NUMPARRAFOS > 0 AND ISCONTE = 'No'").toInt());
    }
    static DatosParrafo datos(const QString &descripcion, const QString &texto, int pagina = 0)
    {
        DatosParrafo d;
        d.descripcion = descripcion;
        d.texto = texto;
        d.pagina = pagina;
        return d;
    }

private slots:
    void init()
    {
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_libro = test::librosDeBorges(m_db->cat()).at(0);
    }
    void cleanup() { m_db.reset(); }

    // Adding, deleting in the middle, adding again, modifying and deleting the rest.
    void alta_borrado_y_numeros()
    {
        Catalogue &cat = m_db->cat();
        setCatalogoCambiado(false);
        // Text kept as typed (markup too); the description normalised.
        const QString texto = QStringLiteral("  ¿Sí? <b>ñandú</b> 😀\n\tsegunda línea");
        const Parrafo p1 = anadirParrafo(cat, m_libro, datos(QStringLiteral("  ¿el jardín"), texto, 41));
        QVERIFY(catalogoCambiado());
        QCOMPARE(p1.numero, 1);
        QCOMPARE(p1.descripcion, QStringLiteral("El jardín"));
        const ParrafosDeTitulo leidos = leerParrafos(cat, m_libro);
        QCOMPARE(leidos.titulo, QStringLiteral("Ficciones"));
        QCOMPARE(leidos.numParrafos, 1);
        QCOMPARE(leidos.parrafos.size(), 1);
        QCOMPARE(leidos.parrafos[0].texto, texto);
        QCOMPARE(leidos.parrafos[0].pagina, 41);
        QCOMPARE(leidos.parrafos[0].alta, QDate::currentDate());
        QCOMPARE(palabras(), unidas(palabrasSi()));
        QCOMPARE(palabras("ANT"), unidas(palabrasNo()));
        QCOMPARE(delLibro("NUMPARRAFOSANT").toInt(), 0);
        QCOMPARE(libgen("N_TITULOSWITHPAR"), 1);
        QCOMPARE(valor("SELECT N_PORCWITHPAR FROM LIBGEN").toDouble(), 50.0);
        QCOMPARE(delLibro("LABELLASTCONTCAS").toString(), QStringLiteral("Ultima acción: Insertado nuevo párrafo (porción de texto)"));
        QCOMPARE(delLibro("LABELLASTCONTING").toString(), QStringLiteral("Last action: Inserted new paragraph (portion of text)"));
        QVERIFY(delLibro("LASTCONTCAS").toString().startsWith(QStringLiteral("Se insertó un nuevo párrafo el ")));
        QVERIFY(delLibro("LASTCONTING").toString().endsWith(QStringLiteral(". Description: El jardín")));
        QCOMPARE(delLibro("CAST(F_UCONT AS DATE)").toDate(), QDate::currentDate());
        // AUXGEN's heading column is narrower: the heading is cut to it.
        QCOMPARE(valor("SELECT C_UCONTCAS FROM AUXGEN").toString(), delLibro("LASTCONTCAS").toString());
        QVERIFY(valor("SELECT C_LABELUCONTCAS FROM AUXGEN").toString().startsWith(QStringLiteral("Ultima acción: Insertado")));
        comprobarCatalogo();

        // Two more: numbers 2 and 3, the library's count stays.
        const Parrafo p2 = anadirParrafo(cat, m_libro, datos(QStringLiteral("Dos"), QStringLiteral("b")));
        const Parrafo p3 = anadirParrafo(cat, m_libro, datos(QString(), QStringLiteral("c")));
        QCOMPARE(p3.descripcion, QString()); // an empty description is stored empty
        QCOMPARE(libgen("N_TITULOSWITHPAR"), 1);
        QCOMPARE(delLibro("NUMPARRAFOS").toInt(), 3);
        QCOMPARE(delLibro("NUMPARRAFOSANT").toInt(), 2);
        QCOMPARE(palabras("ANT"), unidas(palabrasSi()));

        // The one in the middle goes: a history row, its counter; the next one is 4, not 3 again.
        borrarParrafo(cat, p2);
        QCOMPARE(numeros(), QList<int>({1, 3}));
        QCOMPARE(delLibro("NUMPARRAFOS").toInt(), 2);
        QCOMPARE(libgen("N_NUMPARBORRADOS"), 1);
        QCOMPARE(valor("SELECT COUNT(*) FROM PARBORRADOS").toInt(), 1);
        QCOMPARE(valor("SELECT NOMTITULO || '|' || DESCRIPCION || '|' || COALESCE(PAGINA, -1) FROM PARBORRADOS").toString(),
                 QStringLiteral("Ficciones|Dos|-1"));
        QCOMPARE(valor("SELECT CAST(F_ELIMINACION AS DATE) FROM PARBORRADOS").toDate(), QDate::currentDate());
        QCOMPARE(delLibro("LABELLASTCONTCAS").toString(), QStringLiteral("Ultima acción: Eliminación de párrafo (porción de texto)"));
        QVERIFY(delLibro("LASTCONTCAS").toString().endsWith(QStringLiteral(". Descripción: Dos")));
        comprobarCatalogo();
        const Parrafo p4 = anadirParrafo(cat, m_libro, datos(QStringLiteral("Cuatro"), QStringLiteral("d")));
        QCOMPARE(p4.numero, 4);
        QCOMPARE(numeros(), QList<int>({1, 3, 4}));
        comprobarCatalogo();

        // Modifying: page, description and text; the count and its previous value as they were.
        modificarParrafo(cat, p1, datos(QStringLiteral("  otra"), QStringLiteral("nuevo <i>texto</i>"), 0));
        const Parrafo m = leerParrafos(cat, m_libro).parrafos.first();
        QCOMPARE(m.numero, 1);
        QCOMPARE(m.descripcion, QStringLiteral("  otra"));
        QCOMPARE(m.texto, QStringLiteral("nuevo <i>texto</i>"));
        QCOMPARE(m.pagina, 0);
        QVERIFY(valor(QStringLiteral("SELECT NUMPAGINA FROM TITULOSPARRAFOS WHERE NUMTIT = %1 AND NUMPARRAFO = 1").arg(m_libro)).isNull());
        QCOMPARE(delLibro("NUMPARRAFOSANT").toInt(), 2);
        QCOMPARE(delLibro("LABELLASTCONTCAS").toString(),
                 QStringLiteral("Ultima acción: Detectadas modificaciones en párrafo (porción de texto)"));
        QVERIFY(delLibro("LASTCONTING").toString().startsWith(QStringLiteral("modifications in paragraph the ")));
        comprobarCatalogo();

        // All of them go: no paragraphs, the "no" words, the library's count down.
        for (const Parrafo &p : leerParrafos(cat, m_libro).parrafos)
            borrarParrafo(cat, p);
        QCOMPARE(delLibro("NUMPARRAFOS").toInt(), 0);
        QCOMPARE(palabras(), unidas(palabrasNo()));
        QCOMPARE(palabras("ANT"), unidas(palabrasSi()));
        QCOMPARE(libgen("N_TITULOSWITHPAR"), 0);
        QCOMPARE(valor("SELECT N_PORCWITHPAR FROM LIBGEN").toDouble(), 0.0);
        QCOMPARE(libgen("N_NUMPARBORRADOS"), 4);
        comprobarCatalogo();
        // The next one starts again at 1.
        QCOMPARE(anadirParrafo(cat, m_libro, datos(QStringLiteral("Otra vez"), QStringLiteral("e"))).numero, 1);
        QCOMPARE(libgen("N_TITULOSWITHPAR"), 1);
        comprobarCatalogo();
    }

    // A text with nothing left once normalised is refused on adding and on
    // modifying, and nothing of the catalogue changes.
    void textoVacio_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("vacío") << QString();
        QTest::newRow("espacios") << QStringLiteral("    ");
        QTest::newRow("puntuación inicial") << QStringLiteral(" ¿¡...!? ");
        QTest::newRow("saltos") << QStringLiteral("\n\t\r\n");
    }
    void textoVacio()
    {
        QFETCH(QString, texto);
        Catalogue &cat = m_db->cat();
        const Parrafo p = anadirParrafo(cat, m_libro, datos(QStringLiteral("Uno"), QStringLiteral("a")));
        QVERIFY(textoParrafoVacio(texto));
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, anadirParrafo(cat, m_libro, datos(QStringLiteral("Dos"), texto)));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, modificarParrafo(cat, p, datos(QStringLiteral("Uno"), texto)));
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
    }

    // A title or a paragraph that is gone is refused, and nothing changes.
    void yaNoEsta()
    {
        Catalogue &cat = m_db->cat();
        Parrafo p = anadirParrafo(cat, m_libro, datos(QStringLiteral("Uno"), QStringLiteral("a")));
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, anadirParrafo(cat, 999, datos(QStringLiteral("x"), QStringLiteral("x"))));
        Parrafo otro = p;
        otro.numero = 7;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, borrarParrafo(cat, otro));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, modificarParrafo(cat, otro, datos(QStringLiteral("x"), QStringLiteral("x"))));
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
        QCOMPARE(leerParrafos(cat, 999).numTit, 0);
    }

    // A catalogue from an earlier version with a number repeated in a title:
    // modifying or deleting touches only the row chosen, and a new one takes
    // the greatest number plus one.
    void numerosRepetidos()
    {
        Catalogue &cat = m_db->cat();
        anadirParrafo(cat, m_libro, datos(QStringLiteral("Primero"), QStringLiteral("a")));
        const Parrafo segundo = anadirParrafo(cat, m_libro, datos(QStringLiteral("Segundo"), QStringLiteral("b")));
        m_db->exec(QStringLiteral("UPDATE TITULOSPARRAFOS SET NUMPARRAFO = 1 WHERE NUMTIT = %1").arg(m_libro));
        QList<Parrafo> ps = leerParrafos(cat, m_libro).parrafos;
        QCOMPARE(numeros(), QList<int>({1, 1}));
        Parrafo elegido = ps.at(0).descripcion == QStringLiteral("Segundo") ? ps.at(0) : ps.at(1);
        QCOMPARE(elegido.texto, segundo.texto);

        modificarParrafo(cat, elegido, datos(QStringLiteral("Segundo"), QStringLiteral("b2")));
        QCOMPARE(valor(QStringLiteral("SELECT LIST(TEXTO, '/') FROM (SELECT CAST(TEXTO AS VARCHAR(10)) AS TEXTO FROM "
                                      "TITULOSPARRAFOS WHERE NUMTIT = %1 ORDER BY DESCRIPCION)").arg(m_libro)).toString(),
                 QStringLiteral("a/b2"));
        QCOMPARE(anadirParrafo(cat, m_libro, datos(QStringLiteral("Tercero"), QStringLiteral("c"))).numero, 2);
        borrarParrafo(cat, elegido);
        QCOMPARE(valor(QStringLiteral("SELECT LIST(DESCRIPCION, '/') FROM (SELECT DESCRIPCION FROM TITULOSPARRAFOS "
                                      "WHERE NUMTIT = %1 ORDER BY NUMPARRAFO)").arg(m_libro)).toString(),
                 QStringLiteral("Primero/Tercero"));
        QCOMPARE(delLibro("NUMPARRAFOS").toInt(), 2);
        comprobarCatalogo();
    }

    // The library counts the titles with paragraphs that are not containers,
    // as its recomputation does: a container's paragraphs move no count.
    void contenedor()
    {
        Catalogue &cat = m_db->cat();
        DatosLibro d;
        d.titulo = QStringLiteral("Obras");
        d.autores = {QStringLiteral("Borges")};
        const int volumen = grabarVolumen(cat, d, {{QStringLiteral("Uno"), {}}, {QStringLiteral("Dos"), {}}});
        const Parrafo p = anadirParrafo(cat, volumen, datos(QStringLiteral("Prólogo"), QStringLiteral("a")));
        QCOMPARE(palabras("", volumen), unidas(palabrasSi()));
        QCOMPARE(libgen("N_TITULOSWITHPAR"), 0);
        comprobarCatalogo();
        anadirParrafo(cat, m_libro, datos(QStringLiteral("Uno"), QStringLiteral("a")));
        QCOMPARE(libgen("N_TITULOSWITHPAR"), 1);
        const double porc = valor("SELECT N_PORCWITHPAR FROM LIBGEN").toDouble();
        QCOMPARE(porc, porcentaje(1, libgen("N_TOTTIT")));
        // The recomputation finds the same.
        RecalcularDatosTitulos(cat);
        QCOMPARE(libgen("N_TITULOSWITHPAR"), 1);
        QCOMPARE(valor("SELECT N_PORCWITHPAR FROM LIBGEN").toDouble(), porc);
        borrarParrafo(cat, p);
        QCOMPARE(libgen("N_TITULOSWITHPAR"), 1);
        comprobarCatalogo();
    }
};

QTEST_MAIN(TestParrafos)
#include "tst_parrafos.moc"
