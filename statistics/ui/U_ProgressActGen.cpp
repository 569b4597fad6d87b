#include "statistics/ui/U_ProgressActGen.h"
#include "statistics/Estadisticas.h"
#include "catalogue_db/Connection.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tomeo {

TF_ProgressActGen::TF_ProgressActGen(Catalogue &cat, QWidget *parent) : VentanaBase(parent), m_cat(cat)
{
    setObjectName("F_ProgressActGen");
    auto *v = new QVBoxLayout(this);
    Pnl_Literal = new QLabel(this);
    Pnl_Literal->setObjectName("Pnl_Literal");
    Pnl_Literal->setAlignment(Qt::AlignCenter);
    Pnl_Literal->setWordWrap(true);
    Pnl_Literal->setMinimumHeight(36);
    v->addWidget(Pnl_Literal);
    GaugeTotal = new QProgressBar(this);
    GaugeTotal->setObjectName("GaugeTotal");
    GaugeTotal->setRange(0, 1);
    GaugeTotal->setValue(0);
    v->addWidget(GaugeTotal);
    auto *h = new QHBoxLayout;
    h->addStretch(1);
    sButton1 = new QPushButton(this);
    sButton1->setObjectName("sButton1");
    sButton1->setEnabled(false);
    connect(sButton1, &QPushButton::clicked, this, &QDialog::accept);
    h->addWidget(sButton1);
    v->addLayout(h);
    setMinimumWidth(440);
    listo();
}

void TF_ProgressActGen::retexto()
{
    setWindowTitle(tr(" Proceso de actualización"));
    sButton1->setText(tr("Cerrar"));
    switch (m_estado) {
    case Estado::Esperando:
    case Estado::Trabajando:
        Pnl_Literal->setText(tr("Por favor, espere mientras Tomeo actualiza los datos..."));
        break;
    case Estado::Hecho:
        Pnl_Literal->setText(tr("La base de datos de Tomeo ha sido actualizada."));
        break;
    case Estado::Fallido:
        Pnl_Literal->setText(tr("No se han podido actualizar los datos de Tomeo.") + QLatin1Char('\n') + explicarFallo(m_fallo));
        break;
    }
}

// The scans start the first time the window is activated. Should the window
// system never activate it, they start once it is shown, so the window cannot
// be left waiting with its only button disabled.
bool TF_ProgressActGen::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && m_estado == Estado::Esperando)
        QMetaObject::invokeMethod(this, &TF_ProgressActGen::actualizar, Qt::QueuedConnection);
    return QDialog::event(e);
}

void TF_ProgressActGen::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (m_estado == Estado::Esperando)
        QTimer::singleShot(200, this, &TF_ProgressActGen::actualizar);
}

void TF_ProgressActGen::actualizar()
{
    if (m_estado != Estado::Esperando)
        return;
    m_estado = Estado::Trabajando;
    QCoreApplication::processEvents();
    m_filas = 0;
    GaugeTotal->setRange(0, 1);
    GaugeTotal->setValue(0);
    try {
        GaugeTotal->setRange(0, qMax(1, filasActualizacionGeneral(m_cat)));
        AvanceScope avance([this](int filas) {
            m_filas += filas;
            GaugeTotal->setValue(int(qMin<qint64>(m_filas, GaugeTotal->maximum())));
            // Repaint only: the window cannot be closed while the scans run.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        ActualizacionGeneral(m_cat);
    } catch (const DatabaseError &e) {
        // The update ran as one operation, already rolled back: say so and let the user close.
        m_estado = Estado::Fallido;
        m_fallo = e.fallo();
        Pnl_Literal->setStyleSheet(QStringLiteral("color: #ff0000;"));
        retexto();
        sButton1->setEnabled(true);
        // The engine's own words, for whoever helps the user, under "Details".
        errorCatalogo(e, tr("No se han podido actualizar los datos de Tomeo."));
        return;
    }
    QCoreApplication::processEvents();
    m_estado = Estado::Hecho;
    GaugeTotal->setValue(GaugeTotal->maximum());
    Pnl_Literal->setStyleSheet(QStringLiteral("color: #008000;"));
    retexto();
    sButton1->setEnabled(true);
    sButton1->setFocus();
}

// Until the scans have ended, the window stays: only its button closes it.
void TF_ProgressActGen::closeEvent(QCloseEvent *e)
{
    if (!sButton1->isEnabled())
        e->ignore();
    else
        QDialog::closeEvent(e);
}

void TF_ProgressActGen::reject()
{
    if (sButton1->isEnabled())
        QDialog::reject();
}

void mostrarActualizacionGeneral(QWidget *parent, Catalogue &cat)
{
    TF_ProgressActGen w(cat, parent);
    w.ejecutar();
}

} // namespace tomeo
