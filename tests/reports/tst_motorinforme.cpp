// The report engine over rows held in memory: pages broken where the bands no
// longer fit, the column header on every page, the page number in the footer,
// texts and formatted texts that grow, frames and pictures, child bands and
// sub-details switched per row and kept on the page of their row, the report
// printed when it has no rows, and a preview page laid out on its own the
// same as in the whole print, reading only its own stretch of rows.
#include "reports/MotorInforme.h"
#include "tests/reports/PdfPrueba.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;

namespace {

using test::paginasPdf;
using test::textoPdf;

// Rows "Fila 1" ... with a number and how many extra lines each wants.
std::shared_ptr<FuenteFilas> filas(int n, const std::function<int(int)> &extras = {})
{
    QList<QVariantList> f;
    for (int i = 1; i <= n; ++i)
        f.append({i, QStringLiteral("Fila %1").arg(i), extras ? extras(i) : 0});
    return std::make_shared<FuenteFilas>(QStringList{"NUM", "NOMBRE", "EXTRAS"}, f);
}

// Title, a column header, a 5 mm detail with two switchable children, summary and footer.
DefinicionInforme definicion(std::shared_ptr<FuenteInforme> datos)
{
    DefinicionInforme d;
    d.nombre = QStringLiteral("Prueba");
    d.datos = std::move(datos);
    d.titulo.alto = 20;
    d.titulo.elementos.push_back(etiquetaInforme("Titulo", {0, 0, 190, 10}, "TITULO DEL LISTADO", fuenteInforme(14, true)));
    d.cabeceraColumnas.alto = 6;
    d.cabeceraColumnas.elementos.push_back(etiquetaInforme("Cab", {0, 0, 190, 5}, "CABECERA DE COLUMNAS"));
    d.detalle.alto = 5;
    d.detalle.elementos.push_back(datoInforme({0, 0, 20, 5}, "NUM"));
    d.detalle.elementos.push_back(datoInforme({25, 0, 100, 5}, "NOMBRE"));
    for (int k = 1; k <= 2; ++k) {
        BandaInforme h;
        h.alto = 5;
        h.elementos.push_back(etiquetaInforme("Extra", {25, 0, 100, 5}, QString()));
        h.antesDeImprimir = [k](BandaImpresa &b) {
            if (b.fila().entero("EXTRAS") < k)
                return false;
            b.setTexto("Extra", QStringLiteral("extra %1 de %2").arg(k).arg(b.fila().texto("NOMBRE")));
            return true;
        };
        d.detalle.hijas.push_back(h);
    }
    d.resumen.alto = 8;
    d.resumen.elementos.push_back(etiquetaInforme("Fin", {0, 0, 190, 8}, "FIN"));
    d.resumen.antesDeImprimir = [](BandaImpresa &b) {
        b.setTexto("Fin", QStringLiteral("FIN tras %1 filas").arg(b.filasImpresas()));
        return b.filasImpresas() > 0;
    };
    d.piePagina.alto = 6;
    ElementoInforme n;
    n.tipo = ElementoInforme::Tipo::NumeroPagina;
    n.rect = {0, 0, 190, 5};
    n.texto = QStringLiteral("Pagina ");
    d.piePagina.elementos.push_back(n);
    return d;
}

} // namespace

class TestMotorInforme : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString pdf(const QString &nombre) { return m_dir.filePath(nombre + QStringLiteral(".pdf")); }

    int imprimirPdf(MotorInforme &m, const QString &ruta)
    {
        QPdfWriter w(ruta);
        return m.imprimir(w);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (!test::hayPoppler())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }

    // Rows of 5 mm under a 20 mm title and a 6 mm header, above a 6 mm footer:
    // 245 mm of body on the first page (49 rows), 265 on the others (53); the
    // summary takes 8 mm more.
    void paginas_data()
    {
        QTest::addColumn<int>("filas");
        QTest::addColumn<int>("paginas");
        QTest::newRow("empty") << 0 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("full first page") << 47 << 1;
        QTest::newRow("summary spills") << 48 << 2;
        QTest::newRow("row spills") << 50 << 2;
        QTest::newRow("three pages") << 49 + 53 + 10 << 3;
    }
    void paginas()
    {
        QFETCH(int, filas);
        QFETCH(int, paginas);
        MotorInforme m(definicion(::filas(filas)));
        const QString ruta = pdf(QStringLiteral("paginas%1").arg(filas));
        QCOMPARE(imprimirPdf(m, ruta), paginas);
        QCOMPARE(paginasPdf(ruta), paginas);
        const QString todo = textoPdf(ruta);
        QCOMPARE(todo.count("TITULO DEL LISTADO"), 1);
        QCOMPARE(todo.count("CABECERA DE COLUMNAS"), paginas);
        for (int p = 1; p <= paginas; ++p)
            QVERIFY2(textoPdf(ruta, p).contains(QStringLiteral("Pagina %1").arg(p)), qPrintable(textoPdf(ruta, p)));
        QCOMPARE(todo.count(QStringLiteral("FIN tras %1 filas").arg(filas)), filas > 0 ? 1 : 0);
        for (int i = 1; i <= filas; ++i)
            QVERIFY2(todo.contains(QRegularExpression(QStringLiteral("\\b%1\\s+Fila %1\\b").arg(i))), qPrintable(QString::number(i)));
        // The preview counts the same pages.
        MotorInforme vista(definicion(::filas(filas)));
        QCOMPARE(vista.totalPaginas(), paginas);
        QVERIFY(!vista.existePagina(paginas + 1));
    }

    // Child bands follow their row, only when switched on; a long text grows its band.
    void hijasYTextosQueCrecen()
    {
        DefinicionInforme d = definicion(filas(3, [](int i) { return i - 1; }));
        const QString largo = QStringLiteral("palabra ").repeated(40).trimmed();
        d.detalle.hijas.front().elementos.front().crece = true;
        d.detalle.hijas.front().antesDeImprimir = [largo](BandaImpresa &b) {
            if (b.fila().entero("EXTRAS") < 1)
                return false;
            b.setTexto("Extra", b.numeroFila() == 2 ? largo : QStringLiteral("extra 1 de ") + b.fila().texto("NOMBRE"));
            return true;
        };
        MotorInforme m(std::move(d));
        const QString ruta = pdf(QStringLiteral("hijas"));
        QCOMPARE(imprimirPdf(m, ruta), 1);
        const QString t = textoPdf(ruta);
        QVERIFY(!t.contains("extra 1 de Fila 1"));
        QVERIFY(t.contains("extra 1 de Fila 2"));
        QVERIFY(!t.contains("extra 2 de Fila 2"));
        QVERIFY(t.contains("extra 2 de Fila 3"));
        // Forty words in 100 mm: several lines, every word printed, nothing cut.
        QCOMPARE(t.count("palabra"), 40);
        QVERIFY(t.indexOf("extra 2 de Fila 3") > t.lastIndexOf("palabra"));
    }

    // A row's child bands stay on the page of the row: a row that does not fit
    // with them goes over to the next page whole.
    void filaConSusHijasNoSeParte()
    {
        // 15 mm per row with its two extra lines; 245 mm on the first page hold 16 rows.
        MotorInforme m(definicion(filas(40, [](int) { return 2; })));
        const QString ruta = pdf(QStringLiteral("bloques"));
        QCOMPARE(imprimirPdf(m, ruta), 3);
        const QString p1 = textoPdf(ruta, 1), p2 = textoPdf(ruta, 2);
        QVERIFY(p1.contains("extra 2 de Fila 16") && !p1.contains("Fila 17"));
        const QStringList lineas = p2.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lineas.size() > 2);
        QCOMPARE(lineas.at(0).simplified(), QString("CABECERA DE COLUMNAS"));
        QCOMPARE(lineas.at(1).simplified(), QString("17 Fila 17"));
    }

    // Formatted text grows its band; frames and pictures are drawn where placed.
    void textoRicoMarcoEImagen()
    {
        DefinicionInforme d;
        d.datos = std::make_shared<FuenteFilas>(
            QStringList{"NOTAS"}, QList<QVariantList>{{QStringLiteral("<p><b>Negrita</b> y <i>cursiva</i>. ") +
                                                      QStringLiteral("Texto largo que ocupa varias lineas. ").repeated(30) +
                                                      QStringLiteral("Final.</p>")}});
        d.detalle.alto = 20;
        ElementoInforme rico;
        rico.tipo = ElementoInforme::Tipo::TextoRico;
        rico.campo = "NOTAS";
        rico.rect = {5, 5, 180, 10};
        d.detalle.elementos.push_back(rico);
        ElementoInforme marco;
        marco.tipo = ElementoInforme::Tipo::Marco;
        marco.rect = {0, 0, 190, 20};
        d.detalle.elementos.push_back(marco);
        ElementoInforme imagen;
        imagen.tipo = ElementoInforme::Tipo::Imagen;
        imagen.rect = {0, 0, 4, 4};
        imagen.imagen = QImage(8, 8, QImage::Format_RGB32);
        imagen.imagen.fill(Qt::red);
        d.detalle.elementos.push_back(imagen);
        d.resumen.alto = 6;
        d.resumen.elementos.push_back(etiquetaInforme("Tras", {0, 0, 190, 6}, "TRAS EL TEXTO"));
        MotorInforme m(std::move(d));
        const QString ruta = pdf(QStringLiteral("rico"));
        QCOMPARE(imprimirPdf(m, ruta), 1);
        const QString t = textoPdf(ruta).simplified();
        QVERIFY2(t.startsWith("Negrita y cursiva.") && t.contains("Final. TRAS EL TEXTO"), qPrintable(t));
        QCOMPARE(t.count("Texto largo"), 30);
        // The frame's two sides across the page, the picture red in its corner.
        const QImage pagina = m.imagenPagina(1, 100);
        QCOMPARE(test::reglasPagina(pagina).size(), 2);
        const double mm = 100 / 25.4;
        QCOMPARE(pagina.pixelColor(qRound(12 * mm), qRound(12 * mm)), QColor(Qt::red));
    }

    // A sub-detail is read again for each detail row, bound to it; the last row
    // of the last detail knows it is the last.
    void subdetalle()
    {
        DefinicionInforme d = definicion(filas(3));
        SubdetalleInforme s;
        auto hijos = std::make_shared<FuenteFilas>(QStringList{"PADRE", "NOMBRE"},
                                                   QList<QVariantList>{{1, "hijo a"}, {1, "hijo b"}, {3, "hijo c"}});
        struct Filtrada : FuenteInforme
        {
            std::shared_ptr<FuenteFilas> todas;
            int padre = 0;
            void setParametro(const QString &, const QVariant &v) override { padre = v.toInt(); }
            void abrir(qint64, qint64) override { todas->abrir(); }
            bool siguiente(FilaInforme *f) override
            {
                while (todas->siguiente(f))
                    if (f->entero("PADRE") == padre)
                        return true;
                return false;
            }
        };
        auto filtrada = std::make_shared<Filtrada>();
        filtrada->todas = hijos;
        s.datos = filtrada;
        s.enlazar = [](FuenteInforme &f, const FilaInforme &m) { f.setParametro("PADRE", m.valor("NUM")); };
        s.banda.alto = 5;
        s.banda.elementos.push_back(etiquetaInforme("Hijo", {40, 0, 100, 5}, QString()));
        s.banda.antesDeImprimir = [](BandaImpresa &b) {
            b.setTexto("Hijo", QStringLiteral("%1 de %2%3")
                                   .arg(b.fila().texto("NOMBRE"), b.maestra().texto("NOMBRE"),
                                        b.ultimaFila() && b.maestraUltima() ? QStringLiteral(" (cierre)") : QString()));
            return true;
        };
        d.subdetalles.push_back(s);
        MotorInforme m(std::move(d));
        const QString ruta = pdf(QStringLiteral("sub"));
        QCOMPARE(imprimirPdf(m, ruta), 1);
        const QString t = textoPdf(ruta);
        for (const char *linea : {"hijo a de Fila 1", "hijo b de Fila 1", "hijo c de Fila 3 (cierre)"})
            QVERIFY2(t.contains(QLatin1String(linea)), linea);
        QVERIFY(t.indexOf("hijo b de Fila 1") < t.indexOf("Fila 2"));
        QCOMPARE(t.count("(cierre)"), 1);
        QCOMPARE(hijos->aperturas(), 3);
    }

    // Each page drawn on its own, as the preview draws it, holds what the whole
    // print put on that page; page 1 reads only its stretch of rows.
    void paginaSueltaComoEnLaImpresion()
    {
        auto extras = [](int i) { return i % 7 == 0 ? 2 : i % 3 == 0 ? 1 : 0; };
        MotorInforme todo(definicion(filas(400, extras)));
        const QString ruta = pdf(QStringLiteral("todo"));
        const int paginas = imprimirPdf(todo, ruta);
        QVERIFY(paginas > 5);

        auto fuente = filas(400, extras);
        MotorInforme vista(definicion(fuente));
        QVERIFY(vista.existePagina(1));
        const QImage primera = vista.imagenPagina(1, 50);
        QCOMPARE(primera.size(), QSize(qRound(210 / 25.4 * 50), qRound(297 / 25.4 * 50)));
        QVERIFY(vista.filasLeidas() < 80);
        QVERIFY(!vista.totalConocido());
        for (int p : {paginas, 1, 3}) {
            const QString suelta = pdf(QStringLiteral("suelta%1").arg(p));
            {
                QPdfWriter w(suelta);
                w.setPageSize(QPageSize(QPageSize::A4));
                w.setPageMargins(QMarginsF(0, 0, 0, 0));
                QPainter pintor(&w);
                vista.dibujarPagina(p, pintor, w.resolution());
            }
            QCOMPARE(textoPdf(suelta), textoPdf(ruta, p));
        }
        QCOMPARE(vista.totalPaginas(), paginas);

        // Printed again by the same engine: the same pages, the end under the last row.
        const QString otra = pdf(QStringLiteral("otra vez"));
        QCOMPARE(imprimirPdf(todo, otra), paginas);
        QCOMPARE(textoPdf(otra), textoPdf(ruta));
        QVERIFY(textoPdf(otra, paginas).contains("FIN tras 400 filas"));
    }

    // Several reports in one file, each from a new page; stopped part way
    // through, no file is left and a file already there is untouched.
    void variosInformesYCancelacion()
    {
        std::vector<DefinicionInforme> dos;
        dos.push_back(definicion(filas(3)));
        dos.push_back(definicion(filas(120)));
        const QString ruta = pdf(QStringLiteral("dos"));
        QList<int> avisos;
        QCOMPARE(guardarInformesPdf(std::move(dos), ruta, nullptr, [&](int n) { avisos << n; return true; }, true), 4);
        QCOMPARE(avisos, (QList<int>{1, 2, 3, 4}));
        QCOMPARE(paginasPdf(ruta), 4);
        QCOMPARE(textoPdf(ruta).count("TITULO DEL LISTADO"), 2);
        QVERIFY(textoPdf(ruta, 2).contains("TITULO DEL LISTADO"));

        std::vector<DefinicionInforme> otra;
        otra.push_back(definicion(filas(400)));
        QCOMPARE(guardarInformesPdf(std::move(otra), ruta, nullptr, [](int n) { return n < 2; }, true), kInformeCancelado);
        QCOMPARE(paginasPdf(ruta), 4); // the earlier file is still whole
        const QString nueva = pdf(QStringLiteral("nunca"));
        std::vector<DefinicionInforme> tercera;
        tercera.push_back(definicion(filas(400)));
        QCOMPARE(guardarInformesPdf(std::move(tercera), nueva, nullptr, [](int) { return false; }, true), kInformeCancelado);
        QVERIFY(!QFile::exists(nueva));
    }
};

QTEST_MAIN(TestMotorInforme)
#include "tst_motorinforme.moc"
