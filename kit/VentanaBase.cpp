#include "kit/VentanaBase.h"
#include "kit/U_Ayuda.h"
#include "languages/Idioma.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHash>
#include <QQueue>
#include <QSettings>
#include <QTimer>

namespace tomeo {

namespace {
QHash<QString, QQueue<std::function<void(QDialog *)>>> g_manejadores;

QString claveTamano(const QObject *w) { return QStringLiteral("Ventanas/") + w->objectName(); }
} // namespace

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

int VentanaBase::ejecutar()
{
    auto it = g_manejadores.find(objectName());
    if (it != g_manejadores.end() && !it->isEmpty()) {
        auto h = it->dequeue();
        QTimer::singleShot(0, this, [this, h] { h(this); });
    }
    return exec();
}

void VentanaBase::listo(bool recordarTamano)
{
    m_listo = true;
    retexto();
    m_recordar = recordarTamano && !ui::testMode();
    if (m_recordar) {
        const QByteArray g = QSettings().value(claveTamano(this)).toByteArray();
        if (!g.isEmpty())
            restoreGeometry(g);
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

void VentanaBase::done(int r)
{
    if (m_recordar)
        QSettings().setValue(claveTamano(this), saveGeometry());
    QDialog::done(r);
}

} // namespace tomeo
