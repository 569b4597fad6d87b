#pragma once
// The library charts on screen, in files and on paper. The series come from
// the core (statistics/SeriesGraficos.h); this draws them with Qt Charts in the
// colours of the skin shown, saves any of them as PNG or SVG, and renders them
// as pictures for the statistics report.
#include "statistics/InformeGlobales.h"
#include "statistics/SeriesGraficos.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QSize>
#include <vector>

class QChart;
class QChartView;
class QLabel;
class QPainter;
class QPalette;
class QPushButton;
class QStackedWidget;

namespace tomeo {

class Catalogue;
class Connection;

// The colours a chart is drawn in.
struct ColoresGrafico
{
    QColor fondo = Qt::white; // may be transparent (on screen, over the skin)
    QColor texto = Qt::black;
    QColor rejilla = QColor(210, 210, 210);
    QColor relleno = QColor(70, 110, 170); // bars and lines

    // From a widget's palette, which the skin's sheet sets (text and selection).
    static ColoresGrafico dePaleta(const QPalette &p, bool fondoTransparente);
    // For paper: white ground, black text and the application palette's highlight for the bars.
    static ColoresGrafico impresion();
};

// A new chart for the series; the caller owns it.
QChart *crearGrafico(const SerieGrafico &s, const ColoresGrafico &c);

// The series drawn into `destino` of the painter, laid out at `logico` size
// (the target is scaled from it). An empty series draws its caption and the
// "nothing to show" notice instead of axes.
void pintarGrafico(const SerieGrafico &s, const ColoresGrafico &c, QPainter &p, const QRectF &destino, const QSizeF &logico);
QImage imagenGrafico(const SerieGrafico &s, const ColoresGrafico &c, const QSize &logico, qreal escala = 1);

// Written whole or not at all (a temporary file put in place at the end);
// never over the catalogue or a database, over another file only when
// `reemplazar` (else OperacionRechazada; see SalidaSegura).
bool guardarGraficoPng(const SerieGrafico &s, const ColoresGrafico &c, const QSize &tamano, const QString &ruta,
                       QString *error = nullptr, bool reemplazar = false);
bool guardarGraficoSvg(const SerieGrafico &s, const ColoresGrafico &c, const QSize &tamano, const QString &ruta,
                       QString *error = nullptr, bool reemplazar = false);

// Every chart as a picture for the statistics report, ratings in their fixed
// order. Throws DatabaseError.
std::vector<GraficoImpreso> graficosParaInforme(Connection &c);

// One chart on the panel: the chart or its notice, and its two save buttons.
class MarcoGrafico : public QFrame
{
    Q_OBJECT
public:
    explicit MarcoGrafico(Grafico g, QWidget *parent = nullptr);

    void mostrar(const SerieGrafico &s, const ColoresGrafico &c);
    void retexto();
    const SerieGrafico &serie() const { return m_serie; }
    bool vacio() const { return m_serie.vacia(); }

    QChartView *Vista = nullptr;
    QLabel *Label_Vacio = nullptr;
    QPushButton *BB_GuardarPng = nullptr, *BB_GuardarSvg = nullptr;

    // Save buttons: the file asked for (in test mode the path set here), then written.
    void guardar(bool svg);
    static void setRutaDePrueba(const QString &ruta);

private:
    QStackedWidget *m_pila = nullptr;
    SerieGrafico m_serie;
    ColoresGrafico m_colores;
};

// The library panel's charts page. Reads nothing until it is shown (just after
// the showing, so the panel paints at once), and reads again after invalidar():
// soon when shown, else when next shown.
class PanelGraficos : public QWidget
{
    Q_OBJECT
public:
    explicit PanelGraficos(Catalogue &cat, QWidget *parent = nullptr);

    // The catalogue changed: read again soon if shown (once for several calls),
    // else when next shown.
    void invalidar();
    // The rating chart follows the panel's order choice.
    void setCalificacionesPorNumero(bool porNumero);
    void retexto();
    // Times the series were read (for tests and the benchmark).
    int lecturas() const { return m_lecturas; }

    QList<MarcoGrafico *> Marcos;

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void cargar();

    Catalogue &m_cat;
    bool m_sucio = true;
    bool m_pendiente = false;
    bool m_porNumero = false;
    int m_lecturas = 0;
};

} // namespace tomeo
