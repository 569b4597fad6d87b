#pragma once
// The search by first letters of the books, subjects, collections,
// classifications, groups, authors and editorials: while the user types, the
// environment's list jumps to the first name that begins with what is typed.
// The list is put in name order while the window is open; Exit puts the order
// back.
#include "catalogue_db/TiposElemento.h"
#include "kit/VentanaBase.h"

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tomeo {

class Catalogue;
class Dataset;

// The order choice of the environment, as the main window offers it.
struct OrdenBusqueda
{
    std::function<int()> actual;     // the item chosen now (-1: none)
    std::function<void(int)> elegir; // chooses an item: the list is rebuilt in that order
    std::function<void()> enfocar;   // the environment's grid takes the focus
};

class TF_BuscarString : public VentanaBase
{
    Q_OBJECT
public:
    // `tipo`: the books or one of the six kinds of element.
    TF_BuscarString(Catalogue &cat, TipoElemento tipo, OrdenBusqueda orden, QWidget *parent = nullptr);

    // The number of the last title found in the books environment in this run; 0 when none.
    static int ultimoTituloEncontrado();

    QLabel *Label_Banner = nullptr, *Label_Instruccion = nullptr, *Label_Encontrado = nullptr;
    QLineEdit *Edit1 = nullptr;
    QFrame *Panel_DBText = nullptr;
    QLabel *DBText1 = nullptr; // the name of the list's current row
    QPushButton *BB_Cancelar = nullptr, *BB_Cerrar = nullptr, *BB_Ayuda = nullptr;

protected:
    void retexto() override;
    void showEvent(QShowEvent *e) override;

private:
    void FormShow();
    void Edit1Change();
    void BB_CancelarClick();
    void BB_CerrarClick();
    void mostrarNombre();

    Catalogue &m_cat;
    TipoElemento m_tipo;
    OrdenBusqueda m_orden;
    Dataset *m_lista = nullptr;
    int m_ordenAnterior = -1;
    bool m_abierta = false;
    bool m_encontrado = false; // a title found since the window opened (books)
};

// Opens the window modally on the environment of `tipo`.
void abrirBuscarString(QWidget *parent, Catalogue &cat, TipoElemento tipo, const OrdenBusqueda &orden);

} // namespace tomeo
