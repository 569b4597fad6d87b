#pragma once
#include "kit/VentanaBase.h"

#include <QString>
#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;

namespace tomeo {

// What a refused save or deletion tells the user. `tipo` is the kind code
// ("Temas", "Autores", "Paises", "LibrosAge", ...), `situacion` one of "R"
// (repeated name), "V" (empty name), "D" (deletion refused) or "TitSec" (a
// contained title, which only goes with its volume).
struct DatosAvisoElemento
{
    QString tipo;
    QString nombre;
    QString situacion;
    int cuenta = 0;            // "D": the element's books; for countries its authors
    int cuentaEditoriales = 0; // "D" of a country: its editorials
    QString contenedor;        // "TitSec": the container line, "Volume (Author)"
};

// The situation of the last refusal shown (empty before the first one).
QString situacionAvisoElemento();

// The one window that explains a refused element operation: a panel per
// situation, captioned by kind, with OK and Help.
class TF_ElementosRepVac : public VentanaBase
{
    Q_OBJECT
public:
    explicit TF_ElementosRepVac(const DatosAvisoElemento &datos, QWidget *parent = nullptr);

    // False when the kind and situation have no texts (the window shows only the heading).
    bool conocido() const { return m_conocido; }
    // The panel on show and its lines from the top, as the user reads them.
    QFrame *panelVisible() const;
    QStringList lineas() const;

    QFrame *PanelExistentes = nullptr, *PanelVacios = nullptr, *PanelBorrados = nullptr, *PanelDeleteTitSec = nullptr;

    QLabel *Label_CabeceraR = nullptr, *Label_TipoR = nullptr, *Label_NombreR = nullptr, *Label_YaExiste = nullptr,
           *Label_ExplicacionR = nullptr;
    QLabel *Label_CabeceraV = nullptr, *Label_ExplicacionV = nullptr;
    QLabel *Label_CabeceraD = nullptr, *Label_ExplicacionD = nullptr, *Label_CuentaD = nullptr, *Label_NombreD = nullptr;
    QLabel *Label_CabeceraTitSec = nullptr, *Label_NoEliminar = nullptr, *Label_ElTitulo = nullptr, *Label_NombreTitSec = nullptr,
           *Label_Contenido = nullptr, *Label_Contenedor = nullptr, *Label_SoloVolumen = nullptr;

    QPushButton *BB_AceptarR = nullptr, *BB_AyudaR = nullptr;
    QPushButton *BB_AceptarV = nullptr, *BB_AyudaV = nullptr;
    QPushButton *BB_AceptarD = nullptr, *BB_AyudaD = nullptr;
    QPushButton *BB_AceptarTitSec = nullptr, *BB_AyudaTitSec = nullptr;

protected:
    void retexto() override;

private:
    static QString paginaDe(const DatosAvisoElemento &d, bool ingles);
    QFrame *nuevoPanel(const QString &name, QPushButton *&aceptar, QPushButton *&ayuda);
    QLabel *nuevaLinea(QFrame *panel, const QString &name, bool cabecera = false);

    DatosAvisoElemento m_datos;
    bool m_conocido = false;
};

// Shows the refusal modally and waits for OK. In the message test mode the
// window is not shown: its caption and lines are recorded among the shown messages.
void MostrarElementoNoPermitido(QWidget *parent, const DatosAvisoElemento &datos);
void MostrarElementoNoPermitido(QWidget *parent, const QString &tipo, const QString &nombre, const QString &situacion);

} // namespace tomeo
