#pragma once
// The modifying window of subjects, collections, classifications and groups:
// the name and the date of entry of the element current in its list. One class
// for the four kinds; the texts and control names of each come from the kind.
#include "catalogue_db/TiposElemento.h"
#include "classification/ModifElementos.h"
#include "kit/VentanaBase.h"

#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tomeo {

class Catalogue;
class ListasEntorno;
struct EstadoBusqueda;

class TF_ModifTemColCla : public VentanaBase
{
    Q_OBJECT
public:
    TF_ModifTemColCla(TipoElemento tipo, Catalogue &cat, int numero, QWidget *parent = nullptr);

    TipoElemento tipo() const { return m_tipo; }
    const ElementoAModificar &elemento() const { return m_elemento; }
    // Modify was pressed (whatever came of it), and what the last press did.
    bool pulsado() const { return m_pulsado; }
    const ResultadoModificacion &resultado() const { return m_resultado; }

    QLabel *Label_Cabecera = nullptr, *Label_Elemento = nullptr, *Label_Info = nullptr;
    QLabel *Label_Nombre = nullptr, *Label_Fecha = nullptr;
    QLineEdit *DBEdit_Nom = nullptr;     // DBEdit_NomTem, DBEdit_NomCol, DBEdit_NomCla, DBEdit_NomGru
    QDateEdit *DateEdit_Entrada = nullptr; // DateEdit_EntradaTem ...
    QWidget *Panel_Progreso = nullptr;
    QLabel *Label_Espere = nullptr, *Label_Modificando = nullptr, *Label_Duracion = nullptr;
    QProgressBar *Gauge = nullptr;
    QPushButton *BB_Modificar = nullptr, *BB_Cancelar = nullptr, *BB_Ayuda = nullptr; // BB_ModificarTem ...

public slots:
    void BB_ModificarClick();

protected:
    void retexto() override;

private:
    void habilitar();
    void fechaGuardadaOHoy();

    TipoElemento m_tipo;
    Catalogue &m_cat;
    ElementoAModificar m_elemento;
    ResultadoModificacion m_resultado;
    bool m_pulsado = false;
};

// Opens the window on element `numero` of the kind. When Modify was pressed the
// books list is built again in its mode, on the title it showed; an active
// search of it that named the renamed element runs again with the new name
// first. Returns that search as it now stands, for the main window to keep.
std::optional<EstadoBusqueda> abrirModificarElemento(QWidget *parent, Catalogue &cat, ListasEntorno *listas, TipoElemento tipo,
                                                     int numero, const EstadoBusqueda *busquedaLibros);

} // namespace tomeo
