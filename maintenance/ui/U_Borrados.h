#pragma once
// The deletion history: per kind, the rows deleted from the catalogue with the
// day of their deletion, oldest first, and the clearing of each list. One list
// is on show at a time, chosen with its link label.
#include "kit/VentanaBase.h"
#include "maintenance/Historial.h"

#include <array>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace tomeo {

class Catalogue;
class DatasetModel;

class TF_Borrados : public VentanaBase
{
    Q_OBJECT
public:
    explicit TF_Borrados(Catalogue &cat, QWidget *parent = nullptr);

    // One kind's controls; names end in the kind's abbreviation (LinkLabel_Lib,
    // Label_Lib, DBGrid_Lib, sBtnCleanLib ...).
    struct Panel
    {
        QLabel *enlace = nullptr;   // the link label that shows the list
        QWidget *panel = nullptr;
        QLabel *cabecera = nullptr; // "Relación de ... (n)"
        QTableView *grid = nullptr;
        DatasetModel *modelo = nullptr;
        std::array<QLabel *, 3> etiquetas{}, valores{}; // the detail area, where the kind has one
        QPushButton *limpiar = nullptr;
    };
    std::array<Panel, kNumHistoriales> paneles;
    QStackedWidget *Stack_Paneles = nullptr;
    QPushButton *sBtnAyuda = nullptr, *sBtnCerrar = nullptr;

    Historial listaActual() const { return m_actual; }
    // The counter of a list as the window read it last.
    int contador(Historial h) const { return m_contador[static_cast<int>(h)]; }

public slots:
    // A link label: the list's panel, its link disabled, the clear button by the
    // counter, and the list read again.
    void mostrarLista(tomeo::Historial h);
    // A clear button: asks, and on Yes clears the list as one operation.
    void limpiarLista(tomeo::Historial h);

protected:
    void retexto() override;

private:
    Panel &panel(Historial h) { return paneles[static_cast<int>(h)]; }
    void columnas(Historial h);
    void textoCabecera(Historial h);
    void pintarEnlaces();
    void refrescarDetalle(Historial h);
    void leerContadores();
    void releerLista(Historial h);

    Catalogue &m_cat;
    std::array<int, kNumHistoriales> m_contador{};
    Historial m_actual = Historial::Libros;
};

// Opens the deletion history modally.
void abrirBorrados(QWidget *parent, Catalogue &cat);

} // namespace tomeo
