#pragma once
// The notebook window: four lists (books wanted, authors, subjects, personal
// annotations), one on show, each with its order choice and its New, Modify,
// Delete and Delete all buttons; Print prints the list on show.
#include "kit/VentanaBase.h"
#include "notebook/Agenda.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tomeo {

class Catalogue;
class Dataset;
class TRadioGroup;

class TF_AgendaTomeo : public VentanaBase
{
    Q_OBJECT
public:
    explicit TF_AgendaTomeo(Catalogue &cat, QWidget *parent = nullptr);

    ListaAgenda listaEnPantalla() const { return m_lista; }

    // Per list, in the order of ListaAgenda.
    struct Panel
    {
        QFrame *panel = nullptr;        // sPnlLib, sPnlAut, sPnlTem, sPnlPer
        QPushButton *enlace = nullptr;  // sLinkLib … (the link to the list)
        QLabel *cabecera = nullptr;     // "Libros que interesan (N)"
        QTableWidget *rejilla = nullptr; // sGridLib …
        QLabel *detalle = nullptr;      // sDetalleLib …
        TRadioGroup *orden = nullptr;   // sRadioGroupLib …
        QPushButton *nuevo = nullptr, *modificar = nullptr, *borrar = nullptr, *borrarTodo = nullptr;
    };
    std::array<Panel, 4> paneles;
    QPushButton *sBtnAyuda = nullptr, *sBtnImprimir = nullptr, *sBtnCerrar = nullptr;

public slots:
    void mostrarLista(ListaAgenda l);
    void nuevo();
    void modificar();
    void borrar();
    void borrarTodo();
    void imprimir();

protected:
    void retexto() override;

private:
    Panel &actual() { return paneles[static_cast<int>(m_lista)]; }
    Dataset &dataset(ListaAgenda l);
    // Reads the list again in its order, the row named `nombre` current when given.
    void releer(ListaAgenda l, const QString &nombre = {});
    void mostrarDetalle(ListaAgenda l);
    void cambiarOrden(ListaAgenda l, int orden);
    void rotular(ListaAgenda l);
    // The selected row of the list on show, as read.
    FilaLeidaAgenda filaSeleccionada();

    Catalogue &m_cat;
    ListaAgenda m_lista = ListaAgenda::Libros;
    std::array<int, 4> m_contador{0, 0, 0, 0};
};

// Opens the notebook modally.
void abrirAgenda(QWidget *parent, Catalogue &cat);

} // namespace tomeo
