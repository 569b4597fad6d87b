#include "kit/VentanaBase.h"
#include "kit/U_Ayuda.h"
#include "languages/Idioma.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QLayout>
#include <QQueue>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWindow>

namespace tomeo {

namespace {
QHash<QString, QQueue<std::function<void(QDialog *)>>> g_manejadores;

QString claveTamano(const QObject *w) { return QStringLiteral("Ventanas/") + w->objectName(); }

// What the window system puts around a window (title bar, borders), as a window
// already on show tells it; a window not yet shown has no frame to ask.
QMargins marcoDe(const QWidget *w)
{
    if (const QWindow *h = w->windowHandle(); h && !h->frameMargins().isNull())
        return h->frameMargins();
    QWidgetList otras = QApplication::topLevelWidgets();
    if (w->parentWidget())
        otras.prepend(w->parentWidget()->window());
    for (const QWidget *v : std::as_const(otras)) {
        if (v != w && v->isVisible() && !(v->windowFlags() & Qt::FramelessWindowHint)) {
            const QRect f = v->frameGeometry(), g = v->geometry();
            return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
        }
    }
    return {};
}
} // namespace

void colocarEnPantalla(QWidget *w, bool centrar)
{
    const QWidget *padre = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    if (padre && !padre->isVisible())
        padre = nullptr;
    QScreen *s = padre ? padre->screen() : w->screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect zona = s->availableGeometry();
    const QMargins m = marcoDe(w);
    const QSize cabe = zona.size().shrunkBy(m);
    if (w->width() > cabe.width() || w->height() > cabe.height())
        w->resize(w->size().boundedTo(cabe)); // never below its minimum size
    // Placed by its frame, as move() places a window.
    QRect marco(w->pos(), w->size().grownBy(m));
    if (centrar)
        marco.moveCenter((padre ? padre->geometry().center() : zona.center()) + QPoint((m.right() - m.left()) / 2, (m.bottom() - m.top()) / 2));
    // Inside the screen; when it cannot fit whole, its top left corner is what shows.
    const int x = qMax(zona.left(), qMin(marco.left(), zona.left() + zona.width() - marco.width()));
    const int y = qMax(zona.top(), qMin(marco.top(), zona.top() + zona.height() - marco.height()));
    w->move(x, y);
}

void alAbrirVentana(const QString &objectName, std::function<void(QDialog *)> h)
{
    g_manejadores[objectName].enqueue(std::move(h));
}

VentanaBase::VentanaBase(QWidget *parent, Qt::WindowFlags f) : QDialog(parent, f) { setModal(true); }

void VentanaBase::setAyuda(const QString &paginaCas, const QString &paginaIng)
{
    m_ayudaCas = paginaCas;
    m_ayudaIng = paginaIng;
}

QString VentanaBase::paginaAyuda() const { return idiomaActual() == IdiomaIng ? m_ayudaIng : m_ayudaCas; }

void VentanaBase::mostrarAyuda()
{
    const QString p = paginaAyuda();
    if (!p.isEmpty())
        abrirAyuda(p);
}

void VentanaBase::conectarAyuda(QAbstractButton *b)
{
    connect(b, &QAbstractButton::clicked, this, &VentanaBase::mostrarAyuda);
}

int VentanaBase::ejecutar() { return ejecutarDialogo(this); }

bool ventanaEsperada(const QString &objectName)
{
    const auto it = g_manejadores.constFind(objectName);
    return it != g_manejadores.constEnd() && !it->isEmpty();
}

int ejecutarDialogo(QDialog *d)
{
    auto it = g_manejadores.find(d->objectName());
    if (it != g_manejadores.end() && !it->isEmpty()) {
        auto h = it->dequeue();
        QTimer::singleShot(0, d, [d, h] { h(d); });
    }
    return d->exec();
}

void VentanaBase::listo(bool recordarTamano)
{
    m_listo = true;
    retexto();
    m_recordar = recordarTamano && !ui::testMode();
    if (m_recordar) {
        const QByteArray g = QSettings().value(claveTamano(this)).toByteArray();
        if (!g.isEmpty())
            m_restaurada = restoreGeometry(g);
    }
}

QString VentanaBase::tituloErrores() const { return windowTitle().trimmed(); }

void VentanaBase::errorCatalogo(const DatabaseError &e, const QString &contexto)
{
    ui::errorCatalogo(this, tituloErrores(), e, contexto);
}

void VentanaBase::changeEvent(QEvent *e)
{
    // Before listo() the controls may not all exist yet.
    if (e->type() == QEvent::LanguageChange && m_listo)
        retexto();
    QDialog::changeEvent(e);
}

void VentanaBase::setVisible(bool visible)
{
    if (visible && !m_colocada && !isVisible()) {
        m_colocada = true;
        // The size the window will show at, as showing would set it, then its place.
        ensurePolished();
        if (layout())
            layout()->activate();
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        else if (!m_restaurada)
            // Raising the minimum size resizes a window too, to that minimum: it
            // still opens at the size its layout asks for.
            resize(size().expandedTo(sizeHint()));
        // Texts that wrap need their lines' height at the width the window has.
        if (layout() && layout()->hasHeightForWidth())
            resize(width(), qMax(height(), layout()->totalHeightForWidth(width())));
        create(); // some window systems tell the frame before the window shows
        colocarEnPantalla(this, !m_restaurada);
    }
    QDialog::setVisible(visible);
}

void VentanaBase::done(int r)
{
    if (m_recordar)
        QSettings().setValue(claveTamano(this), saveGeometry());
    QDialog::done(r);
}

} // namespace tomeo
