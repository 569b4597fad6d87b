/*
 * Shows a prepared report page by page in its own window, with page navigation, zoom, printing
 * through a printer dialog and saving as PDF. The report engine in m_motor produces pages on
 * demand; they are rendered to images at the resolution the current zoom gives and kept in a small
 * cache keyed by page and pixel density. The zoom index is shared by the combo box, the minus and
 * plus buttons and resolucion(): 0 fits the width, 1 fits the whole page, and 2 onwards pick from
 * porcentajes() in order. Navigation asks the engine whether a page exists before moving, and the
 * controls follow whether the total page count is known yet.
 */
#include "reports/ui/U_VistaPrevia.h"
#include "kit/Botones.h"
#include "kit/Dialogs.h"
#include "reports/ui/SalidaInforme.h"

#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tomeo {

namespace {

// The most rendered pages mostrar() keeps; older ones are dropped and rendered again if revisited.
constexpr int kHojasGuardadas = 4;
constexpr int kMargenHoja = 12; // pixels around the page

QToolButton *botonHerramienta(QWidget *parent, const char *nombre, QStyle::StandardPixmap icono)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nombre));
    b->setIcon(parent->style()->standardIcon(icono));
    b->setAutoRaise(true);
    return b;
}

} // namespace

// Zoom percentages for combo entries 2 onwards: entry 2 + i shows porcentajes()[i], so entry 4 is
// 100 %.
const QList<int> &TF_VistaPrevia::porcentajes()
{
    static const QList<int> p{50, 75, 100, 125, 150, 200};
    return p;
}

TF_VistaPrevia::TF_VistaPrevia(const DefinicionInforme &def, QWidget *parent) : VentanaBase(parent), m_def(def), m_motor(def)
{
    setObjectName(QStringLiteral("TF_VistaPrevia"));
    setSizeGripEnabled(true);
    auto *col = new QVBoxLayout(this);

    auto *barra = new QHBoxLayout;
    sBtnPrimera = botonHerramienta(this, "sBtnPrimera", QStyle::SP_MediaSkipBackward);
    sBtnAnterior = botonHerramienta(this, "sBtnAnterior", QStyle::SP_MediaSeekBackward);
    Label_Pagina = new QLabel(this);
    Label_Pagina->setObjectName(QStringLiteral("Label_Pagina"));
    Label_Pagina->setAlignment(Qt::AlignCenter);
    Label_Pagina->setMinimumWidth(160);
    sBtnSiguiente = botonHerramienta(this, "sBtnSiguiente", QStyle::SP_MediaSeekForward);
    sBtnUltima = botonHerramienta(this, "sBtnUltima", QStyle::SP_MediaSkipForward);
    sBtnAlejar = new QToolButton(this);
    sBtnAlejar->setObjectName(QStringLiteral("sBtnAlejar"));
    sBtnAlejar->setText(QStringLiteral("\u2212"));
    sBtnAcercar = new QToolButton(this);
    sBtnAcercar->setObjectName(QStringLiteral("sBtnAcercar"));
    sBtnAcercar->setText(QStringLiteral("+"));
    ComboB_Zoom = new QComboBox(this);
    ComboB_Zoom->setObjectName(QStringLiteral("ComboB_Zoom"));
    for (QWidget *w : std::initializer_list<QWidget *>{sBtnPrimera, sBtnAnterior, Label_Pagina, sBtnSiguiente, sBtnUltima})
        barra->addWidget(w);
    barra->addSpacing(16);
    barra->addWidget(sBtnAlejar);
    barra->addWidget(ComboB_Zoom);
    barra->addWidget(sBtnAcercar);
    barra->addStretch();
    col->addLayout(barra);

    ScrollB_Hoja = new QScrollArea(this);
    ScrollB_Hoja->setObjectName(QStringLiteral("ScrollB_Hoja"));
    ScrollB_Hoja->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ScrollB_Hoja->setBackgroundRole(QPalette::Dark);
    Image_Hoja = new QLabel(ScrollB_Hoja);
    Image_Hoja->setObjectName(QStringLiteral("Image_Hoja"));
    Image_Hoja->setContentsMargins(kMargenHoja, kMargenHoja, kMargenHoja, kMargenHoja);
    ScrollB_Hoja->setWidget(Image_Hoja);
    ScrollB_Hoja->setWidgetResizable(false);
    col->addWidget(ScrollB_Hoja, 1);

    BB_Imprimir = botonVentana(this, "BB_Imprimir");
    BB_GuardarPdf = botonVentana(this, "BB_GuardarPdf");
    BB_Cerrar = botonVentana(this, "BB_Cerrar", true);
    col->addLayout(filaBotones({BB_Imprimir, BB_GuardarPdf}, {BB_Cerrar}));

    connect(sBtnPrimera, &QToolButton::clicked, this, &TF_VistaPrevia::primera);
    connect(sBtnAnterior, &QToolButton::clicked, this, &TF_VistaPrevia::anterior);
    connect(sBtnSiguiente, &QToolButton::clicked, this, &TF_VistaPrevia::siguiente);
    connect(sBtnUltima, &QToolButton::clicked, this, &TF_VistaPrevia::ultima);
    connect(sBtnAlejar, &QToolButton::clicked, this, [this] {
        // The nearest smaller percentage.
        const int actual = qRound(resolucion() * 100 / logicalDpiX());
        for (int i = int(porcentajes().size()) - 1; i >= 0; --i)
            if (porcentajes().at(i) < actual) {
                setZoom(2 + i);
                return;
            }
    });
    connect(sBtnAcercar, &QToolButton::clicked, this, [this] {
        // Same conversion, searching upwards: from 100 % the next entry is 125 %, and at 200 % or
        // more the click does nothing.
        const int actual = qRound(resolucion() * 100 / logicalDpiX());
        for (int i = 0; i < porcentajes().size(); ++i)
            if (porcentajes().at(i) > actual) {
                setZoom(2 + i);
                return;
            }
    });
    connect(BB_Imprimir, &QPushButton::clicked, this, &TF_VistaPrevia::imprimir);
    connect(BB_GuardarPdf, &QPushButton::clicked, this, &TF_VistaPrevia::guardarPdf);
    connect(BB_Cerrar, &QPushButton::clicked, this, &QDialog::accept);
    listo();
    // The zoom list is filled by retexto(); only then is the choice followed.
    connect(ComboB_Zoom, &QComboBox::activated, this, &TF_VistaPrevia::setZoom);
    resize(900, 720);
}

void TF_VistaPrevia::retexto()
{
    setWindowTitle(tr("Vista previa") + QStringLiteral(" - ") + m_def.nombre);
    sBtnPrimera->setToolTip(tr("Primera página"));
    sBtnAnterior->setToolTip(tr("Página anterior"));
    sBtnSiguiente->setToolTip(tr("Página siguiente"));
    sBtnUltima->setToolTip(tr("Última página"));
    sBtnAlejar->setToolTip(tr("Reducir"));
    sBtnAcercar->setToolTip(tr("Ampliar"));
    QStringList zooms{tr("Ajustar al ancho"), tr("Página entera")};
    for (int p : porcentajes())
        zooms << QStringLiteral("%1 %").arg(p);
    // clear() drops the current index, so it is restored from m_zoom afterwards.
    ComboB_Zoom->clear();
    ComboB_Zoom->addItems(zooms);
    ComboB_Zoom->setCurrentIndex(m_zoom);
    BB_Imprimir->setText(tr("Imprimir…"));
    BB_GuardarPdf->setText(tr("Guardar como PDF…"));
    BB_Cerrar->setText(tr("Cerrar"));
    refrescarControles();
}

double TF_VistaPrevia::resolucion() const
{
    // Dividing by 25.4 turns the page sizes into inches, so pixels divided by them give dots per
    // inch.
    const double anchoMm = kAnchoPaginaInforme / 25.4, altoMm = kAltoPaginaInforme / 25.4;
    // The usable area is the viewport less the label's margin on both sides; two more pixels are
    // kept free below.
    const QSize zona = ScrollB_Hoja->viewport()->size() - QSize(2 * kMargenHoja, 2 * kMargenHoja);
    // The 20 dpi floor keeps a tiny viewport, or one not yet laid out, from giving a zero or
    // negative resolution.
    const double ajusteAncho = std::max(20.0, (zona.width() - 2) / anchoMm);
    switch (m_zoom) {
    case kAjustarAncho: return ajusteAncho;
    // Whole page takes the smaller of the width and height fits so both sides fit.
    case kPaginaEntera: return std::max(20.0, std::min(ajusteAncho, (zona.height() - 2) / altoMm));
    // For example, at 96 logical dpi entry 5 (150 %) gives 144 dpi; an index outside the list
    // falls back to 100 %.
    default: return logicalDpiX() * porcentajes().value(m_zoom - 2, 100) / 100.0;
    }
}

void TF_VistaPrevia::setZoom(int indice)
{
    // Valid indices run from 0 to 7: the two fit modes plus the six percentages.
    if (indice < 0 || indice >= 2 + porcentajes().size())
        return;
    m_zoom = indice;
    // Keeps the combo in step when the zoom comes from the minus and plus buttons.
    ComboB_Zoom->setCurrentIndex(indice);
    mostrar();
}

void TF_VistaPrevia::irAPagina(int pagina)
{
    if (pagina < 1)
        return;
    bool existe = false;
    {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        // The wait cursor covers the engine call; if the call fails, existe stays false and the
        // current page is kept.
        protegido([&] { existe = m_motor.existePagina(pagina); });
        QGuiApplication::restoreOverrideCursor();
    }
    if (!existe)
        return;
    m_pagina = pagina;
    mostrar();
    // A newly shown page starts from its top.
    ScrollB_Hoja->verticalScrollBar()->setValue(0);
}

void TF_VistaPrevia::ultima()
{
    // Starts at the current page, so a failure in totalPaginas leaves the view where it was.
    int total = m_pagina;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    protegido([&] { total = m_motor.totalPaginas(); });
    QGuiApplication::restoreOverrideCursor();
    irAPagina(total);
}

void TF_VistaPrevia::mostrar()
{
    const double ppp = resolucion();
    const qreal escala = devicePixelRatioF();
    // The key uses the device resolution rounded to whole dots, so another zoom or pixel ratio is
    // a separate entry; page 3 at 96 dpi with ratio 2 is (3, 192).
    const QPair<int, int> clave(m_pagina, qRound(ppp * escala));
    QImage hoja;
    // A hit is not moved to the front, so the cache drops the oldest rendered page, not the least
    // recently viewed.
    for (const auto &h : std::as_const(m_hojas))
        if (h.first == clave)
            hoja = h.second;
    if (hoja.isNull()) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        // Renders at device pixels; the pixel ratio set below lets the label show the image at its
        // logical size, sharp on high-density screens.
        protegido([&] { hoja = m_motor.imagenPagina(m_pagina, ppp * escala); });
        QGuiApplication::restoreOverrideCursor();
        // A failed render is not cached, and the label then shows an empty pixmap.
        if (!hoja.isNull()) {
            hoja.setDevicePixelRatio(escala);
            m_hojas.prepend({clave, hoja});
            while (m_hojas.size() > kHojasGuardadas)
                m_hojas.removeLast();
        }
    }
    Image_Hoja->setPixmap(QPixmap::fromImage(hoja));
    // The scroll area does not resize its widget, so adjustSize sizes the label to the page and
    // the scroll bars follow it.
    Image_Hoja->adjustSize();
    refrescarControles();
}

void TF_VistaPrevia::refrescarControles()
{
    // Until the engine knows the total, only the current number is shown and forward navigation
    // stays enabled, since more pages may follow.
    const bool total = m_motor.totalConocido();
    Label_Pagina->setText(total ? tr("Página %1 de %2").arg(m_pagina).arg(m_motor.totalPaginas())
                                : tr("Página %1").arg(m_pagina));
    sBtnPrimera->setEnabled(m_pagina > 1);
    sBtnAnterior->setEnabled(m_pagina > 1);
    const bool mas = !total || m_pagina < m_motor.totalPaginas();
    sBtnSiguiente->setEnabled(mas);
    sBtnUltima->setEnabled(mas);
    // Without a printer the button is disabled, and its tooltip says why.
    BB_Imprimir->setEnabled(SalidaInforme::hayImpresora());
    BB_Imprimir->setToolTip(SalidaInforme::hayImpresora() ? QString() : tr("No hay ninguna impresora instalada."));
}

// Unlike the print windows' button, this one goes through the printer dialog and leaves the
// preview open.
void TF_VistaPrevia::imprimir() { SalidaInforme::imprimirEligiendo(this, m_def); }

void TF_VistaPrevia::guardarPdf()
{
    const QString ruta = SalidaInforme::pedirRutaPdf(this, m_def);
    // An empty path means the dialog was cancelled.
    if (!ruta.isEmpty())
        SalidaInforme::guardarPdf(this, m_def, ruta);
}

void TF_VistaPrevia::showEvent(QShowEvent *e)
{
    VentanaBase::showEvent(e);
    // The first render waits for the window to be shown, when the viewport has its real size.
    mostrar();
}

void TF_VistaPrevia::resizeEvent(QResizeEvent *e)
{
    VentanaBase::resizeEvent(e);
    // Only the two fit modes depend on the viewport size; fixed percentages keep their image on
    // resize, and nothing renders before the window is visible.
    if (isVisible() && m_zoom < 2)
        mostrar();
}

void TF_VistaPrevia::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_PageDown: siguiente(); return;
    case Qt::Key_PageUp: anterior(); return;
    case Qt::Key_Home:
        // Home and End jump to the first or last page only with Ctrl; without it the key goes on
        // to the base class.
        if (e->modifiers() & Qt::ControlModifier)
            return primera();
        break;
    case Qt::Key_End:
        if (e->modifiers() & Qt::ControlModifier)
            return ultima();
        break;
    default: break;
    }
    VentanaBase::keyPressEvent(e);
}

void abrirVistaPrevia(QWidget *parent, const DefinicionInforme &def)
{
    // The window lives on the stack for as long as ejecutar runs.
    TF_VistaPrevia w(def, parent);
    w.ejecutar();
}

} // namespace tomeo
