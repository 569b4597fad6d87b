// The library charts on screen and outside it: a chart saved as PNG and SVG
// (and a save that fails, told and leaving no file), the notice of an empty
// chart in both languages, the panel reading only while shown and once for
// several changes, and the statistics report's page of charts in a PDF.
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/U_DMMain.h"
#include "kit/Dialogs.h"
#include "languages/Idioma.h"
#include "reports/MotorInforme.h"
#include "reports/ui/SalidaInforme.h"
#include "shell/ui/RegistroVentanas.h"
#include "statistics/ui/PanelGraficos.h"
#include "statistics/ui/U_PrintGlobales.h"
#include "tests/TestSupport.h"
#include "tests/reports/PdfPrueba.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;
using test::simplificado;
using test::textoPdf;

namespace {

SerieGrafico serieAutores()
{
    SerieGrafico s;
    s.grafico = Grafico::Autores;
    s.forma = FormaGrafico::BarrasHorizontales;
    s.titulo = QStringLiteral("Los 10 autores con más títulos");
    s.ejeValores = QStringLiteral("Títulos");
    s.puntos = {{QStringLiteral("Borges"), 12}, {QStringLiteral("Cortázar"), 7}, {QStringLiteral("Onetti"), 3}};
    return s;
}

// Pixels of a picture that are not (nearly) white.
int pintados(const QImage &img)
{
    int n = 0;
    const QImage g = img.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < g.height(); ++y) {
        const uchar *l = g.constScanLine(y);
        for (int x = 0; x < g.width(); ++x)
            n += l[x] < 230;
    }
    return n;
}

} // namespace

class TestGraficos : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<test::CatalogoPrueba> m_db;
    Catalogue &cat() { return m_db->cat(); }

private slots:
    void initTestCase()
    {
        ui::setTestMode(true);
        registrarVentanas();
        m_db = std::make_unique<test::CatalogoPrueba>(false);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        cat().DMMain->T_SETTINGS->refresh();
        cat().crearModulos();
        m_db->exec("UPDATE LIBGEN SET N_OBRAMAESTRA = 4, N_BUENO = 9, N_TOTTIT = 10, N_LIBROSLEIDOS = 3, N_LIBROSNOLEIDOS = 7");
        m_db->exec("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR, F_ALTA) VALUES (1, 6, 0, 'Borges', '2020-01-01')");
    }
    void init()
    {
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
    }
    void cleanupTestCase()
    {
        MarcoGrafico::setRutaDePrueba(QString());
        aplicarTextosIdioma(IdiomaCas);
    }

    // The save buttons write a whole PNG and a whole SVG with the chart's
    // texts; a file that cannot be written is told, and nothing is left.
    void guardarPngYSvg()
    {
        MarcoGrafico m(Grafico::Autores);
        m.mostrar(serieAutores(), ColoresGrafico());
        QVERIFY(m.BB_GuardarPng->isEnabled() && m.BB_GuardarSvg->isEnabled());
        QCOMPARE(m.BB_GuardarPng->text(), QString::fromUtf8("Guardar como PNG…"));

        const QString png = m_dir.filePath(QStringLiteral("autores.png"));
        MarcoGrafico::setRutaDePrueba(png);
        QTest::mouseClick(m.BB_GuardarPng, Qt::LeftButton);
        const QImage img(png);
        QVERIFY2(!img.isNull(), qPrintable(png));
        QCOMPARE(img.size(), QSize(800, 560));
        QVERIFY(pintados(img) > 2000); // bars, axes and texts, not a blank frame

        const QString svg = m_dir.filePath(QStringLiteral("autores.svg"));
        MarcoGrafico::setRutaDePrueba(svg);
        QTest::mouseClick(m.BB_GuardarSvg, Qt::LeftButton);
        QFile f(svg);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        for (const char *t : {"Los 10 autores con más títulos", "Borges", "Cortázar", "Onetti"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        QVERIFY(QSvgRenderer(svg).isValid());
        QCOMPARE(ui::shownMessages(), QStringList{});

        const QString mal = m_dir.filePath(QStringLiteral("no/existe/autores.png"));
        MarcoGrafico::setRutaDePrueba(mal);
        QTest::mouseClick(m.BB_GuardarPng, Qt::LeftButton);
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY(ui::shownMessages().first().contains(QString::fromUtf8("No se ha podido guardar el gráfico")));
        QVERIFY(!QFile::exists(mal));
    }

    // An empty chart shows its caption and the notice, no axes, and offers no file.
    void vacio_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("boton");
        QTest::newRow("es") << int(IdiomaCas) << QString::fromUtf8("Todavía no hay nada que mostrar.")
                            << QString::fromUtf8("Guardar como SVG…");
        QTest::newRow("en") << int(IdiomaIng) << "Nothing to show yet." << QString::fromUtf8("Save as SVG…");
    }
    void vacio()
    {
        QFETCH(int, idioma);
        QFETCH(QString, aviso);
        QFETCH(QString, boton);
        aplicarTextosIdioma(idioma);
        MarcoGrafico m(Grafico::LecturasPorAno);
        SerieGrafico s;
        s.grafico = Grafico::LecturasPorAno;
        s.titulo = SeriesGraficos::titulo(Grafico::LecturasPorAno);
        m.mostrar(s, ColoresGrafico());
        m.resize(400, 300);
        m.show();
        QVERIFY(m.Label_Vacio->isVisible());
        QVERIFY(!m.Vista->isVisible());
        QCOMPARE(m.Label_Vacio->text(), aviso);
        QCOMPARE(m.BB_GuardarSvg->text(), boton);
        QVERIFY(!m.BB_GuardarPng->isEnabled() && !m.BB_GuardarSvg->isEnabled());
        // The picture for paper says the same.
        const QImage img = imagenGrafico(s, ColoresGrafico(), QSize(400, 300));
        QVERIFY(pintados(img) > 0);
    }

    // Nothing is read until the charts are shown; several changes while shown
    // read once; hidden, a change waits for the next showing.
    void panelPerezoso()
    {
        PanelGraficos p(cat());
        p.resize(900, 700);
        p.invalidar();
        QCOMPARE(p.lecturas(), 0);
        p.show();
        p.invalidar(); // the panel refreshing as it is shown: one read for both
        QCoreApplication::processEvents();
        QCOMPARE(p.lecturas(), 1);
        QVERIFY(!p.Marcos.at(int(Grafico::Calificaciones))->vacio());
        QVERIFY(p.Marcos.at(int(Grafico::AltasPorAno))->vacio());
        p.invalidar();
        p.invalidar();
        p.setCalificacionesPorNumero(true);
        p.invalidar();
        QCoreApplication::processEvents();
        QCOMPARE(p.lecturas(), 2);
        // Largest first: Bueno (9) before Obra maestra (4).
        const SerieGrafico &cal = p.Marcos.at(int(Grafico::Calificaciones))->serie();
        QCOMPARE(cal.puntos.first().etiqueta, QStringLiteral("Bueno"));
        p.hide();
        p.invalidar();
        QCoreApplication::processEvents();
        QCOMPARE(p.lecturas(), 2);
        p.show();
        QCoreApplication::processEvents();
        QCOMPARE(p.lecturas(), 3);
    }

    // The bars take the skin's selection colour and the texts its text colour,
    // and follow a change of skin without reading again.
    void coloresDelSkin()
    {
        auto colorBarras = [](PanelGraficos &p) {
            QChart *ch = p.Marcos.at(int(Grafico::Calificaciones))->Vista->chart();
            auto *barras = qobject_cast<QAbstractBarSeries *>(ch->series().value(0));
            return barras && !barras->barSets().isEmpty() ? barras->barSets().first()->color() : QColor();
        };
        qApp->setStyleSheet(QStringLiteral("QWidget { color: #123456; selection-background-color: #aa3300; }"));
        PanelGraficos p(cat());
        p.resize(900, 700);
        p.show();
        QCoreApplication::processEvents();
        QCOMPARE(colorBarras(p), QColor("#aa3300"));
        QCOMPARE(ColoresGrafico::dePaleta(p.palette(), true).texto, QColor("#123456"));
        const int lecturas = p.lecturas();
        qApp->setStyleSheet(QStringLiteral("QWidget { color: #202020; selection-background-color: #2266cc; }"));
        QCoreApplication::processEvents();
        QCOMPARE(colorBarras(p), QColor("#2266cc"));
        QCOMPARE(p.lecturas(), lecturas);
        qApp->setStyleSheet(QString());
    }

    // The report window's box adds the page of charts: its caption and every
    // chart's caption are text in the PDF, and the charts are drawn on it.
    void informeConGraficos_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("casilla");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("es") << int(IdiomaCas) << QString::fromUtf8("Gráficos de la librería")
                            << QStringList{QString::fromUtf8("Gráficos de la librería"), QString::fromUtf8("Títulos por calificación"),
                                           QString::fromUtf8("Títulos leídos por año"), QString::fromUtf8("Los 10 temas con más títulos")};
        QTest::newRow("en") << int(IdiomaIng) << "Library charts"
                            << QStringList{"Library charts", "Titles per rating", "Titles read per year",
                                           "The 10 subjects with most titles"};
    }
    void informeConGraficos()
    {
        if (!test::hayPoppler())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(int, idioma);
        QFETCH(QString, casilla);
        QFETCH(QStringList, textos);
        aplicarTextosIdioma(idioma);
        const QString pdf = m_dir.filePath(QStringLiteral("graficos-%1.pdf").arg(idioma));
        SalidaInforme::setRutaPdfDePrueba(pdf);
        {
            TF_PrintGlobales w(cat());
            QCOMPARE(w.CheckB_Graficos->text(), casilla);
            QVERIFY(!w.CheckB_Graficos->isChecked());
            w.CheckB_DataGLibEco->setChecked(false);
            QVERIFY(!w.BB_GuardarPdf->isEnabled());
            w.CheckB_Graficos->setChecked(true);
            QVERIFY(w.BB_GuardarPdf->isEnabled());
            QTest::mouseClick(w.BB_GuardarPdf, Qt::LeftButton);
            QCOMPARE(w.result(), int(QDialog::Accepted));
        }
        SalidaInforme::setRutaPdfDePrueba(QString());
        const QString t = simplificado(textoPdf(pdf));
        for (const QString &x : textos)
            QVERIFY2(t.contains(x), qPrintable(x + QStringLiteral(" / ") + t));
        QCOMPARE(test::paginasPdf(pdf), 2); // nine charts, two to a row, three rows to a page
        QCOMPARE(ui::shownMessages(), QStringList{});

        // The pictures are on the page, under their captions.
        TF_ReportGlobales r(cat().conexion());
        OpcionesGlobales o;
        o.libEco = false;
        o.graficos = true;
        std::vector<DefinicionInforme> defs = r.elegidas(o, graficosParaInforme(cat().conexion()));
        QCOMPARE(int(defs.size()), 1);
        MotorInforme motor(std::move(defs.front()));
        QVERIFY(pintados(motor.imagenPagina(1, 40)) > 3000);
    }
};

QTEST_MAIN(TestGraficos)
#include "tst_graficos.moc"
