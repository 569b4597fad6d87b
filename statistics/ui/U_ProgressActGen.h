#pragma once
#include "kit/VentanaBase.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tomeo {

class Catalogue;

// The general update's window: runs the three long scans (titles, authors,
// editorials) once, the first time it is activated, moving its bar as the scans
// pass their rows, and lets the user close it when they are done.
class TF_ProgressActGen : public VentanaBase
{
    Q_OBJECT
public:
    explicit TF_ProgressActGen(Catalogue &cat, QWidget *parent = nullptr);

    enum class Estado { Esperando, Trabajando, Hecho, Fallido };
    Estado estado() const { return m_estado; }
    // Escape: ignored until the scans have ended.
    void reject() override;

    QLabel *Pnl_Literal = nullptr;
    QProgressBar *GaugeTotal = nullptr;
    QPushButton *sButton1 = nullptr;

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void actualizar();
    void retexto() override;

    Catalogue &m_cat;
    Estado m_estado = Estado::Esperando;
    Fallo m_fallo = Fallo::Otro; // what went wrong, when it failed
    qint64 m_filas = 0;
};

// Shows the general update window modally; returns when the user closes it.
void mostrarActualizacionGeneral(QWidget *parent, Catalogue &cat);

} // namespace tomeo
