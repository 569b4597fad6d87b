/*
 * Builds Qt Charts pictures of chart series and shows, saves and prints them. A series and a set
 * of colours go through crearGrafico, which makes a QChart. A MarcoGrafico puts that chart in its
 * view directly. pintarGrafico instead lays the chart out in an off-screen scene and renders it
 * into any painter, and imagenGrafico, the PNG and SVG savers and the report pictures all draw
 * through it. PanelGraficos keeps a grid of MarcoGrafico frames and reads the series lazily:
 * invalidar marks the data dirty and queues at most one read while the panel is visible, showEvent
 * starts the read on showing, and cargar hands each frame its series. The test path g_rutaPrueba
 * is file-wide state, set only through setRutaDePrueba and passed to every save dialog.
 */
#include "statistics/ui/PanelGraficos.h"
#include "catalogue_db/Catalogue.h"
#include "kit/DialogoGuardar.h"
#include "catalogue_db/SalidaSegura.h"
#include "kit/Dialogs.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QSvgGenerator>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

namespace tomeo {

namespace {

// Saved files get a size of their own, whatever the chart's size on screen.
const QSize kTamanoArchivo(800, 560);
// Report pictures: laid out at this size and drawn at twice the resolution.
const QSize kTamanoInforme(465, 350);

// Shared by every MarcoGrafico: guardar passes it as the last argument of pedirArchivoGuardar.
QString g_rutaPrueba;

// Labels and titles take the text colour, while grid lines and the axis line both take the grid
// colour, so the axis line does not stand out from the grid.
void estiloEje(QAbstractAxis *a, const ColoresGrafico &c)
{
    a->setLabelsColor(c.texto);
    a->setTitleBrush(c.texto);
    a->setGridLineColor(c.rejilla);
    a->setLinePenColor(c.rejilla);
}

// A value axis from 0 that leaves room for the labels above the highest value.
QValueAxis *ejeValores(double maximo, bool porcentaje)
{
    // The axis is owned by nobody until the caller adds it to a chart.
    auto *a = new QValueAxis;
    // The 15 % headroom leaves room for the bar labels drawn past the bar end, for example a
    // maximum of 40 gives an upper bound of 46 before rounding. A maximum of 0, from no points or
    // all-zero values, still gives a range of 0 to 1.
    a->setRange(0, std::max(1.0, maximo * 1.15));
    // This may widen the range so that the ticks fall on round values, which is why the format
    // check below reads max() after it.
    a->applyNiceNumbers();
    // Counts always get whole-number labels. A percentage axis keeps its default format only while
    // its rounded top stays at 10 or below, so small fractional ticks are not shown as whole
    // numbers.
    if (a->max() > 10 || !porcentaje)
        a->setLabelFormat(QStringLiteral("%d"));
    return a;
}

} // namespace

// Text comes from WindowText and bars from Highlight. The ground is chosen by how light the text
// is, unless it is asked to be transparent.
ColoresGrafico ColoresGrafico::dePaleta(const QPalette &p, bool fondoTransparente)
{
    ColoresGrafico c;
    c.texto = p.color(QPalette::WindowText);
    c.relleno = p.color(QPalette::Highlight);
    // A file has a ground of its own: light under dark text, dark under light text.
    const bool textoClaro = c.texto.lightness() > 128;
    c.fondo = fondoTransparente ? QColor(Qt::transparent) : (textoClaro ? QColor(40, 40, 44) : QColor(Qt::white));
    // The grid blends with this base even when the ground is transparent, so the grid colour is
    // the same on screen and in a saved file.
    const QColor base = textoClaro ? QColor(40, 40, 44) : QColor(Qt::white);
    // The grid is one part text and four parts base. Black text on white gives (0 + 4·255)/5 = 204
    // per channel, a light grey. White text on (40,40,44) gives (83,83,86).
    c.rejilla = QColor((c.texto.red() + 4 * base.red()) / 5, (c.texto.green() + 4 * base.green()) / 5,
                       (c.texto.blue() + 4 * base.blue()) / 5);
    return c;
}

ColoresGrafico ColoresGrafico::impresion()
{
    // Only the fill is set, so the ground, text and grid keep the struct's defaults for paper.
    ColoresGrafico c;
    // A default-constructed QPalette gives the application palette, not the palette of any one
    // widget.
    const QColor skin = QPalette().color(QPalette::Highlight);
    // A very light selection colour would vanish on paper.
    c.relleno = skin.lightness() > 200 ? skin.darker(160) : skin;
    return c;
}

// A fresh chart each call, owned by the caller. Lines and both kinds of bars share the styling set
// up here.
QChart *crearGrafico(const SerieGrafico &s, const ColoresGrafico &c)
{
    auto *ch = new QChart;
    // Without animation, a chart rendered straight away is drawn in its final state.
    ch->setAnimationOptions(QChart::NoAnimation);
    ch->legend()->hide();
    // With a transparent ground no background is painted, so the skin under the view shows
    // through.
    ch->setBackgroundVisible(c.fondo.alpha() > 0);
    ch->setBackgroundBrush(c.fondo);
    ch->setBackgroundRoundness(0);
    ch->setMargins(QMargins(4, 4, 4, 4));
    if (!s.titulo.isEmpty()) {
        ch->setTitle(s.titulo);
        QFont f = ch->titleFont();
        f.setBold(true);
        ch->setTitleFont(f);
        ch->setTitleBrush(c.texto);
    }
    // The maximum starts at 0, so negative values never lower the value axis, which always starts
    // at 0.
    double maximo = 0;
    for (const PuntoGrafico &p : s.puntos)
        maximo = std::max(maximo, p.valor);

    // Line form: each label is read as a year with toInt, and a label that is not a number gives x
    // = 0.
    if (s.forma == FormaGrafico::Lineas) {
        auto *linea = new QLineSeries;
        linea->setName(s.ejeValores);
        QPen pen(c.relleno);
        pen.setWidthF(2);
        linea->setPen(pen);
        linea->setPointsVisible(true);
        // primero and ultimo are the first and last points as given, not the minimum and maximum,
        // so the x range follows the series order.
        int primero = 0, ultimo = 0;
        for (const PuntoGrafico &p : s.puntos) {
            const int ano = p.etiqueta.toInt();
            if (linea->count() == 0)
                primero = ano;
            ultimo = ano;
            linea->append(ano, p.valor);
        }
        ch->addSeries(linea);
        auto *x = new QValueAxis;
        x->setLabelFormat(QStringLiteral("%d"));
        // One year alone still gets a span around it.
        x->setRange(primero - (primero == ultimo ? 1 : 0), ultimo + (primero == ultimo ? 1 : 0));
        // One tick per year, kept between 3 and 8. For example, 2019–2020 gives 2 and is raised to
        // 3, and 2000–2020 gives 21 and is cut to 8.
        x->setTickCount(std::clamp(ultimo - primero + 1, 3, 8));
        // The line chart's value axis is never a percentage axis, so its labels are always whole
        // numbers.
        auto *y = ejeValores(maximo, false);
        y->setTitleText(s.ejeValores);
        estiloEje(x, c);
        estiloEje(y, c);
        ch->addAxis(x, Qt::AlignBottom);
        ch->addAxis(y, Qt::AlignLeft);
        linea->attachAxis(x);
        linea->attachAxis(y);
        return ch;
    }

    // Any other form draws bars, which are vertical unless the form is horizontal bars.
    const bool horizontal = s.forma == FormaGrafico::BarrasHorizontales;
    auto *set = new QBarSet(s.ejeValores);
    set->setColor(c.relleno);
    set->setBorderColor(c.relleno.darker(130));
    set->setLabelColor(c.texto);
    QStringList categorias;
    // Horizontal bars are stacked from the bottom: the first point goes on top.
    QList<PuntoGrafico> puntos = s.puntos;
    if (horizontal)
        std::reverse(puntos.begin(), puntos.end());
    for (const PuntoGrafico &p : std::as_const(puntos)) {
        set->append(p.valor);
        categorias << p.etiqueta;
    }
    // One code path serves both orientations through the common base class. Only the series class
    // and the axis sides differ.
    QAbstractBarSeries *barras = horizontal ? static_cast<QAbstractBarSeries *>(new QHorizontalBarSeries)
                                            : static_cast<QAbstractBarSeries *>(new QBarSeries);
    barras->append(set);
    barras->setBarWidth(0.7);
    barras->setLabelsVisible(true);
    barras->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // A percentage label gets 3 significant digits, so 12.3456 shows as "12.3 %". A count gets 10,
    // so large counts print in full.
    barras->setLabelsFormat(s.porcentaje ? QStringLiteral("@value %") : QStringLiteral("@value"));
    barras->setLabelsPrecision(s.porcentaje ? 3 : 10);
    ch->addSeries(barras);
    auto *cat = new QBarCategoryAxis;
    cat->append(categorias);
    // More than five vertical categories get slanted labels so that neighbouring names do not
    // overlap.
    if (!horizontal && categorias.size() > 5)
        cat->setLabelsAngle(-40);
    // Eleven names one above the other: a smaller type, or Qt elides them all.
    if (horizontal && categorias.size() > 8) {
        QFont f = cat->labelsFont();
        f.setPointSizeF(f.pointSizeF() * 0.85);
        cat->setLabelsFont(f);
    }
    // Bars pass the series' percentage flag, so a percentage axis with a small top can keep
    // fractional ticks.
    auto *val = ejeValores(maximo, s.porcentaje);
    val->setTitleText(s.ejeValores);
    estiloEje(cat, c);
    estiloEje(val, c);
    // No grid lines run between categories, only across values.
    cat->setGridLineVisible(false);
    // In horizontal bars the categories go on the left and the values along the bottom, the
    // opposite of vertical bars.
    ch->addAxis(cat, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    ch->addAxis(val, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    barras->attachAxis(cat);
    barras->attachAxis(val);
    return ch;
}

// The chart is laid out at the logical size, and that rectangle is then mapped onto destino. Text
// and lines therefore scale with the target: 465×350 drawn into 930×700 doubles everything.
void pintarGrafico(const SerieGrafico &s, const ColoresGrafico &c, QPainter &p, const QRectF &destino, const QSizeF &logico)
{
    const QRectF fuente(QPointF(0, 0), logico);
    // An empty series builds no chart. The painter is scaled by hand in the same way, and the
    // title and the notice are drawn directly.
    if (s.vacia()) {
        p.save();
        p.translate(destino.topLeft());
        p.scale(destino.width() / logico.width(), destino.height() / logico.height());
        if (c.fondo.alpha() > 0)
            p.fillRect(fuente, c.fondo);
        p.setPen(c.texto);
        QFont f = p.font();
        f.setPixelSize(14);
        if (!s.titulo.isEmpty()) {
            f.setBold(true);
            p.setFont(f);
            p.drawText(fuente.adjusted(8, 8, -8, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, s.titulo);
        }
        f.setBold(false);
        p.setFont(f);
        p.drawText(fuente.adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextWordWrap, SeriesGraficos::textoVacio());
        p.restore();
        return;
    }
    // The scene lives on the stack, so it deletes the chart when this function returns.
    QGraphicsScene escena;
    QChart *ch = crearGrafico(s, c);
    escena.addItem(ch); // the scene owns it from here
    // The geometry is the logical rectangle, not destino, so the layout is the same whatever the
    // output resolution.
    ch->setGeometry(fuente);
    // The chart lays its axes out in posted events; run them before drawing.
    QCoreApplication::sendPostedEvents();
    // Activating the layout makes the plot area final before the scene is rendered.
    if (QGraphicsLayout *l = ch->layout())
        l->activate();
    // Fixing the scene rect keeps it equal to fuente, the source rectangle passed to render.
    escena.setSceneRect(fuente);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    escena.render(&p, destino, fuente);
    p.restore();
}

QImage imagenGrafico(const SerieGrafico &s, const ColoresGrafico &c, const QSize &logico, qreal escala)
{
    // The pixel size is the logical size times escala, for example 465×350 at 2 gives 930×700.
    QImage img(logico * escala, QImage::Format_ARGB32_Premultiplied);
    // A transparent ground is replaced by white here, so these images have no transparent
    // background.
    img.fill(c.fondo.alpha() > 0 ? c.fondo : QColor(Qt::white));
    QPainter p(&img);
    pintarGrafico(s, c, p, QRectF(QPointF(0, 0), QSizeF(img.size())), logico);
    p.end();
    return img;
}

// Any failure copies the output file's error text into error when error is given, and returns
// false. The order is: open, encode the PNG into the file, then confirmar to put the file in
// place.
bool guardarGraficoPng(const SerieGrafico &s, const ColoresGrafico &c, const QSize &tamano, const QString &ruta, QString *error,
                       bool reemplazar)
{
    ArchivoSalida f(ruta, reemplazar);
    if (!f.abrir()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // escala is left at 1, so the PNG has exactly tamano pixels.
    if (!imagenGrafico(s, c, tamano).save(&f, "PNG")) {
        // Cancelling keeps a half-written image from being confirmed.
        f.cancelWriting();
        if (error)
            *error = f.errorString();
        return false;
    }
    if (!f.confirmar()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

// Same steps as the PNG saver, but the painter draws vector output through QSvgGenerator at
// tamano, scale 1.
bool guardarGraficoSvg(const SerieGrafico &s, const ColoresGrafico &c, const QSize &tamano, const QString &ruta, QString *error,
                       bool reemplazar)
{
    ArchivoSalida f(ruta, reemplazar);
    if (!f.abrir()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&f);
        svg.setSize(tamano);
        // With the view box equal to the size, one logical unit is one SVG unit.
        svg.setViewBox(QRect(QPoint(0, 0), tamano));
        svg.setTitle(s.titulo);
        QPainter p;
        // If the painter cannot start on the generator, the file is cancelled, not confirmed.
        if (!p.begin(&svg)) {
            f.cancelWriting();
            if (error)
                *error = f.errorString();
            return false;
        }
        pintarGrafico(s, c, p, QRectF(QPointF(0, 0), QSizeF(tamano)), QSizeF(tamano));
        p.end();
    }
    if (!f.confirmar()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

// Uses the print colours, and passes false to todas for the rating chart. Exceptions from reading
// the series propagate to the caller.
std::vector<GraficoImpreso> graficosParaInforme(Connection &c)
{
    std::vector<GraficoImpreso> v;
    const ColoresGrafico colores = ColoresGrafico::impresion();
    // Each series is taken by value, so clearing its title does not touch the series list.
    for (SerieGrafico s : SeriesGraficos(c).todas(false)) {
        GraficoImpreso g;
        g.titulo = s.titulo;
        s.titulo.clear(); // the report prints the caption as text above the picture
        g.imagen = imagenGrafico(s, colores, kTamanoInforme, 2);
        v.push_back(std::move(g));
    }
    return v;
}

// --- On the panel ---

MarcoGrafico::MarcoGrafico(Grafico g, QWidget *parent) : QFrame(parent)
{
    // The object name carries the Grafico's number, for example MarcoGrafico0, so each frame can
    // be told apart.
    setObjectName(QStringLiteral("MarcoGrafico%1").arg(int(g)));
    // The kind is stored before any series arrives, so retexto can show the right empty-state
    // title at once.
    m_serie.grafico = g;
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(2);
    m_pila = new QStackedWidget(this);
    Vista = new QChartView(m_pila);
    Vista->setObjectName(QStringLiteral("Vista"));
    Vista->setRenderHint(QPainter::Antialiasing);
    Vista->setFrameShape(QFrame::NoFrame);
    // With no brush and a transparent sheet, the chart view lets the skin show through.
    Vista->setBackgroundBrush(Qt::NoBrush);
    Vista->setStyleSheet(QStringLiteral("background: transparent"));
    Vista->setMinimumSize(300, 340);
    m_pila->addWidget(Vista);
    // Empty: the chart's caption and the notice, no frame of axes.
    auto *vacio = new QWidget(m_pila);
    auto *vl = new QVBoxLayout(vacio);
    auto *titulo = new QLabel(vacio);
    titulo->setObjectName(QStringLiteral("Label_TituloVacio"));
    titulo->setAlignment(Qt::AlignHCenter);
    titulo->setWordWrap(true);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    Label_Vacio = new QLabel(vacio);
    Label_Vacio->setObjectName(QStringLiteral("Label_Vacio"));
    Label_Vacio->setAlignment(Qt::AlignCenter);
    Label_Vacio->setWordWrap(true);
    vl->addWidget(titulo);
    vl->addWidget(Label_Vacio, 1);
    m_pila->addWidget(vacio);
    // Page 1 is the empty notice and page 0 the chart. A frame stays on the notice, with both
    // buttons disabled, until mostrar receives a non-empty series.
    m_pila->setCurrentIndex(1);
    v->addWidget(m_pila, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    BB_GuardarPng = new QPushButton(this);
    BB_GuardarPng->setObjectName(QStringLiteral("BB_GuardarPng"));
    BB_GuardarSvg = new QPushButton(this);
    BB_GuardarSvg->setObjectName(QStringLiteral("BB_GuardarSvg"));
    for (QPushButton *b : {BB_GuardarPng, BB_GuardarSvg}) {
        b->setEnabled(false);
        botones->addWidget(b);
    }
    v->addLayout(botones);
    connect(BB_GuardarPng, &QPushButton::clicked, this, [this] { guardar(false); });
    connect(BB_GuardarSvg, &QPushButton::clicked, this, [this] { guardar(true); });
    retexto();
}

// The empty-state title has no member pointer, so it is found by object name. Its text comes from
// the stored kind, not from the series title.
void MarcoGrafico::retexto()
{
    BB_GuardarPng->setText(tr("Guardar como PNG…"));
    BB_GuardarSvg->setText(tr("Guardar como SVG…"));
    Label_Vacio->setText(SeriesGraficos::textoVacio());
    if (auto *t = findChild<QLabel *>(QStringLiteral("Label_TituloVacio")))
        t->setText(SeriesGraficos::titulo(m_serie.grafico));
}

// Stores the series and colours, swaps the chart and turns the page to match.
void MarcoGrafico::mostrar(const SerieGrafico &s, const ColoresGrafico &c)
{
    m_serie = s;
    m_colores = c;
    // setChart releases the old chart without deleting it, so it is deleted here once the view has
    // the new one.
    QChart *antes = Vista->chart();
    if (s.vacia()) {
        // An empty series still gets a blank chart, so the view never holds a deleted one.
        Vista->setChart(new QChart);
        m_pila->setCurrentIndex(1);
    } else {
        Vista->setChart(crearGrafico(s, c));
        m_pila->setCurrentIndex(0);
    }
    delete antes;
    for (QPushButton *b : {BB_GuardarPng, BB_GuardarSvg})
        b->setEnabled(!s.vacia());
    retexto();
}

void MarcoGrafico::setRutaDePrueba(const QString &ruta) { g_rutaPrueba = ruta; }

// Nothing happens for an empty series. The file is also skipped when the dialog returns no path or
// salidaPermitida refuses it.
void MarcoGrafico::guardar(bool svg)
{
    if (m_serie.vacia())
        return;
    const QString ext = svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    QString nombre = m_serie.titulo;
    nombre.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("-"));
    const QString ruta = pedirArchivoGuardar(this, svg ? tr("Guardar como SVG") : tr("Guardar como PNG"), nombre + ext,
                                             svg ? tr("Imágenes SVG (*.svg)") : tr("Imágenes PNG (*.png)"), ext, g_rutaPrueba);
    if (ruta.isEmpty() || !ui::salidaPermitida(this, m_serie.titulo, ruta))
        return;
    // A file has a ground of its own; on screen the chart lies over the skin.
    ColoresGrafico c = ColoresGrafico::dePaleta(palette(), false);
    QString error;
    // The message is built once and serves both a false return and a refusal.
    const QString fallo = tr("No se ha podido guardar el gráfico en %1.").arg(QDir::toNativeSeparators(ruta));
    try {
        // reemplazar is true, so an existing file at the chosen path is replaced.
        // OperacionRechazada raised by the saver goes to ui::rechazo.
        const bool ok = svg ? guardarGraficoSvg(m_serie, c, kTamanoArchivo, ruta, &error, true)
                            : guardarGraficoPng(m_serie, c, kTamanoArchivo, ruta, &error, true);
        if (!ok)
            ui::critical(this, m_serie.titulo, fallo, error);
    } catch (const OperacionRechazada &) {
        ui::rechazo(this, m_serie.titulo, std::current_exception(), fallo);
    }
}

PanelGraficos::PanelGraficos(Catalogue &cat, QWidget *parent) : QWidget(parent), m_cat(cat)
{
    setObjectName(QStringLiteral("PanelGraficos"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("Scroll_Graficos"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *dentro = new QWidget(scroll);
    auto *grid = new QGridLayout(dentro);
    grid->setContentsMargins(2, 2, 2, 2);
    // cargar pairs series[i] with Marcos[i], so the frames are created in Grafico order. This
    // order has to match the order of SeriesGraficos::todas.
    for (int i = 0; i < kNumGraficos; ++i) {
        auto *m = new MarcoGrafico(static_cast<Grafico>(i), dentro);
        Marcos << m;
        // Two to a row: names of ten bars need the width.
        grid->addWidget(m, i / 2, i % 2);
    }
    scroll->setWidget(dentro);
    v->addWidget(scroll);
}

void PanelGraficos::invalidar()
{
    // The dirty flag is always set. A hidden panel only keeps it, and showEvent acts on it later.
    m_sucio = true;
    // Several changes in a row (a page switch retexts and refreshes) read once.
    if (isVisible() && !m_pendiente) {
        // m_pendiente keeps at most one timer queued. Further calls in the same turn only set the
        // dirty flag again.
        m_pendiente = true;
        // The zero timer fires after the current event handling. Because this is its context, it
        // is dropped if the panel is destroyed first.
        QTimer::singleShot(0, this, [this] {
            m_pendiente = false;
            // Both conditions are checked again, since the panel may have been hidden, or a read
            // may already have run, before the timer fires.
            if (m_sucio && isVisible())
                cargar();
        });
    }
}

// Only marks the data dirty and schedules nothing. The new order is used at the next read, whether
// that comes from invalidar or from showing. Passing the current value changes nothing.
void PanelGraficos::setCalificacionesPorNumero(bool porNumero)
{
    if (porNumero == m_porNumero)
        return;
    m_porNumero = porNumero;
    m_sucio = true;
}

void PanelGraficos::retexto()
{
    for (MarcoGrafico *m : std::as_const(Marcos))
        m->retexto();
    invalidar(); // the labels come in the interface language
}

// When the data is not dirty, showing reads nothing.
void PanelGraficos::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Read after the showing is done: the panel's own refresh on showing
    // usually asks again in the same turn, and one read serves both.
    if (m_sucio)
        invalidar();
}

void PanelGraficos::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // A new skin: the same figures in its colours.
    if ((e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) && !m_sucio) {
        const ColoresGrafico c = ColoresGrafico::dePaleta(palette(), true);
        for (MarcoGrafico *m : std::as_const(Marcos))
            if (!m->vacio())
                m->mostrar(m->serie(), c);
    }
}

void PanelGraficos::cargar()
{
    // The flag is cleared before reading. A failed read is therefore not retried until the next
    // invalidar.
    m_sucio = false;
    // The read count grows even when the read fails.
    ++m_lecturas;
    std::vector<SerieGrafico> series;
    // If ui::protegido reports failure, the frames keep showing what they had.
    if (!ui::protegido(this, QStringLiteral("Tomeo"), [&] { series = SeriesGraficos(m_cat.conexion()).todas(m_porNumero); }))
        return;
    const ColoresGrafico c = ColoresGrafico::dePaleta(palette(), true);
    // The loop stops at the shorter of the two lists, so a missing series leaves its frame
    // unchanged.
    for (int i = 0; i < Marcos.size() && i < int(series.size()); ++i)
        Marcos[i]->mostrar(series[size_t(i)], c);
}

} // namespace tomeo
