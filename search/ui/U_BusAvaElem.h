#pragma once
// The advanced search of an element environment (TF_BusAvaTem, TF_BusAvaCol,
// TF_BusAvaCla, TF_BusAvaGru, TF_BusAvaAut, TF_BusAvaEdi): one window built
// from the kind, with the criteria it offers (words, date, country for authors
// and editorials, number of titles). "Buscar" checks the inputs, keeps the
// words among the kind's earlier texts and gives the kind's list the search.
#include "kit/VentanaBase.h"
#include "search/BusquedaAvanzada.h"

#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace tomeo {

class Catalogue;
class ListasEntorno;
class TRadioGroup;

class TF_BusAvaElem : public VentanaBase
{
    Q_OBJECT
public:
    // `listas` may be null (no main window): the search is then only built.
    TF_BusAvaElem(ElementKind kind, Catalogue &cat, ListasEntorno *listas, QWidget *parent = nullptr);

    ElementKind kind() const { return m_kind; }
    const EstadoBusqueda &estado() const { return m_estado; }
    const ConsultaBusqueda &consulta() const { return m_consulta; }
    bool buscada() const { return m_buscada; }
    QList<CriterioElemento> criterios() const { return m_criterios; }

    QLabel *Label_Banner = nullptr, *Label_Hint = nullptr;
    TRadioGroup *RG_CriteriosBus = nullptr;
    QStackedWidget *Stack_Paneles = nullptr;
    QFrame *Pnl_Texto = nullptr, *Pnl_Fecha = nullptr, *Pnl_Nacionalidad = nullptr, *Pnl_NumLibros = nullptr;
    QLabel *Label_Palabra = nullptr, *Label_TexAnt = nullptr;
    QLineEdit *Edit_Palabra = nullptr;
    QComboBox *sDBLookupComboTexAnt = nullptr;
    QPushButton *BB_Borrar = nullptr, *BB_BorrarTodo = nullptr;
    TRadioGroup *RG_TexFecha = nullptr;
    QLineEdit *DateEdit_TexFech1 = nullptr, *DateEdit_TexFech2 = nullptr;
    QLabel *Label_Fech1 = nullptr, *Label_Fech2 = nullptr;
    QLineEdit *DateEdit_Fech1 = nullptr, *DateEdit_Fech2 = nullptr;
    QLabel *Label_Nacionalidad = nullptr;
    QComboBox *sDBLookupCom_Nacionalidad = nullptr; // authors and editorials
    QLabel *Label_NumLibrosMin = nullptr, *Label_NumLibrosMax = nullptr;
    QLineEdit *Edit_NumLibrosMin = nullptr, *Edit_NumLibrosMax = nullptr;
    QPushButton *BB_Buscar = nullptr, *BB_Cancelar = nullptr, *BB_Ayuda = nullptr;

public slots:
    void BB_BuscarClick();
    void BB_CancelarClick();
    void BB_BorrarClick();
    void BB_BorrarTodoClick();

protected:
    void retexto() override;

private:
    void construir();
    void actualizarTitulo();
    void RG_CriteriosBusClick(int criterio);
    void habilitar();
    CriterioElemento criterioActual() const;

    ElementKind m_kind;
    TipoElemento m_tipo;
    Catalogue &m_cat;
    ListasEntorno *m_listas;
    QList<CriterioElemento> m_criterios;
    ValoresIniciales m_ini;
    EstadoBusqueda m_estado;
    ConsultaBusqueda m_consulta;
    bool m_buscada = false;
};

// The element toolbar's "Búsqueda avanzada": the kind's window, and the search
// it ran (nothing when it was left with "Cancelar").
std::optional<EstadoBusqueda> abrirBusquedaElemento(QWidget *parent, Catalogue &cat, ListasEntorno *listas, ElementKind kind);

} // namespace tomeo
