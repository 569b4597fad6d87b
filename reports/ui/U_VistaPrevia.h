#pragma once
// The preview of a report: one page on show, laid out when it is asked for
// (page 1 is on show before the rest of the rows are read), with page
// navigation, zoom, printing and saving as PDF.
#include "kit/VentanaBase.h"
#include "reports/MotorInforme.h"

#include <QImage>
#include <QList>
#include <QPair>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace tomeo {

class TF_VistaPrevia : public VentanaBase
{
    Q_OBJECT
public:
    explicit TF_VistaPrevia(const DefinicionInforme &def, QWidget *parent = nullptr);

    int pagina() const { return m_pagina; }
    MotorInforme &motor() { return m_motor; }
    // Zoom choices: fit the width, whole page, then fixed percentages.
    static constexpr int kAjustarAncho = 0, kPaginaEntera = 1;
    static const QList<int> &porcentajes();
    // The resolution the page is drawn at now (dots per inch on screen).
    double resolucion() const;

    QToolButton *sBtnPrimera = nullptr, *sBtnAnterior = nullptr, *sBtnSiguiente = nullptr, *sBtnUltima = nullptr;
    QToolButton *sBtnAlejar = nullptr, *sBtnAcercar = nullptr;
    QLabel *Label_Pagina = nullptr, *Image_Hoja = nullptr;
    QComboBox *ComboB_Zoom = nullptr;
    QScrollArea *ScrollB_Hoja = nullptr;
    QPushButton *BB_Imprimir = nullptr, *BB_GuardarPdf = nullptr, *BB_Cerrar = nullptr;

public slots:
    void irAPagina(int pagina);
    void primera() { irAPagina(1); }
    void anterior() { irAPagina(m_pagina - 1); }
    void siguiente() { irAPagina(m_pagina + 1); }
    void ultima();
    void setZoom(int indice);
    void imprimir();
    void guardarPdf();

protected:
    void retexto() override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void mostrar();
    void refrescarControles();

    DefinicionInforme m_def;
    MotorInforme m_motor;
    int m_pagina = 1;
    int m_zoom = kAjustarAncho;
    // The last pages drawn, by page and resolution.
    QList<QPair<QPair<int, int>, QImage>> m_hojas;
};

// Opens the preview modally.
void abrirVistaPrevia(QWidget *parent, const DefinicionInforme &def);

} // namespace tomeo
