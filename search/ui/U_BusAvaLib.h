#pragma once
// The advanced search of books: one criterion chosen among eight, its inputs,
// and "Buscar", which checks them, keeps the words among the earlier texts and
// gives the books list (and its print copy) the search. The window closes once
// the search runs; a refused search leaves it open with the reason.
#include "kit/VentanaBase.h"
#include "search/BusquedaAvanzada.h"

#include <array>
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
class TCampoNumero;
class TRadioGroup;

class TF_BusAvaLib : public VentanaBase
{
    Q_OBJECT
public:
    // `listas` may be null (no main window): the search is then only built.
    TF_BusAvaLib(Catalogue &cat, ListasEntorno *listas, QWidget *parent = nullptr);

    // The search as run (cancelada when left with "Cancelar"), and its lines.
    const EstadoBusqueda &estado() const { return m_estado; }
    const ConsultaBusqueda &consulta() const { return m_consulta; }
    bool buscada() const { return m_buscada; }

    QString paginaAyuda() const override;

    TRadioGroup *RG_CriteriosBus = nullptr;
    QStackedWidget *Stack_Paneles = nullptr;
    QFrame *Pnl_TituloTexto = nullptr, *Pnl_Fecha = nullptr, *Pnl_Precio = nullptr, *Pnl_Calificacion = nullptr,
           *Pnl_AutorEditor = nullptr, *Pnl_TemColCla = nullptr, *Pnl_Procedencia = nullptr, *Pnl_AnoEdiccion = nullptr;
    // Words
    QLabel *Label_Palabra = nullptr, *Label_TexAnt = nullptr;
    QLineEdit *Edit_Palabra = nullptr;
    QComboBox *sDBLookupComboTexAnt = nullptr;
    QPushButton *BB_Borrar = nullptr, *BB_BorrarTodo = nullptr;
    TRadioGroup *RG_TitTexFecha = nullptr;
    QLineEdit *DateEdit_TitTexFech1 = nullptr, *DateEdit_TitTexFech2 = nullptr;
    // Date
    TRadioGroup *RG_Fecha1 = nullptr, *RG_Fecha2 = nullptr;
    QLineEdit *DateEditFecha1 = nullptr, *DateEditFecha2 = nullptr;
    QComboBox *ComboBFechaDia = nullptr, *ComboBFechaMes = nullptr;
    QLineEdit *EditFechaAno = nullptr;
    QLabel *Label_FechaDia = nullptr, *Label_FechaMes = nullptr, *Label_FechaAno = nullptr;
    // Price
    QLabel *Label_Precio1 = nullptr, *Label_Precio2 = nullptr;
    TCampoNumero *CurrencyBusAvaPrecio1 = nullptr, *CurrencyBusAvaPrecio2 = nullptr;
    // Qualification
    QLabel *Label_Calif = nullptr;
    QComboBox *sDBLookupCom_Calif_Calif = nullptr;
    TRadioGroup *RG_Calif_Aut = nullptr, *RG_Calif_Tem = nullptr, *RG_Calif_Cla = nullptr;
    QComboBox *sDBLookupCom_Calif_Aut = nullptr, *sDBLookupCom_Calif_Tem = nullptr, *sDBLookupCom_Calif_Cla = nullptr;
    // Author, editorial
    TRadioGroup *RG_AutorEditor_Aut = nullptr, *RG_AutorEditor_Edi = nullptr;
    QComboBox *sDBLookupCom_AutorEditor_Aut = nullptr, *sDBLookupCom_AutorEditor_Edi = nullptr;
    // Subject, collection, classification
    TRadioGroup *RG_TemColCla_Tem = nullptr, *RG_TemColCla_Col = nullptr, *RG_TemColCla_Cla = nullptr;
    QComboBox *sDBLookupCom_TemColCla_Tem = nullptr, *sDBLookupCom_TemColCla_Col = nullptr, *sDBLookupCom_TemColCla_Cla = nullptr;
    // Origin
    QLabel *Label_Procedencia = nullptr;
    QComboBox *sDBLookupCom_Procedencia_Procedencia = nullptr;
    TRadioGroup *RG_ProcedenciaFecha = nullptr;
    QLineEdit *DateEdit_ProcedenciaFech1 = nullptr, *DateEdit_ProcedenciaFech2 = nullptr;
    // Year of edition
    QLabel *Label_AnoEdiccion = nullptr;
    QLineEdit *Edit_AnoEdiccion = nullptr;
    TRadioGroup *RG_AnoEdiAutor = nullptr, *RG_AnoEdiEditor = nullptr;
    QComboBox *sDBLookupComAnoEdiAut = nullptr, *sDBLookupComAnoEdiEdi = nullptr;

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
    void actualizarTitulo(); // by the criterion on show
    void cargarListas();
    void RG_CriteriosBusClick(int criterio);
    void habilitar(); // the enabling rules of the panel on show
    void textoAnteriorElegido();
    EstadoBusqueda leer() const;
    bool leerPrecios(EstadoBusqueda &e);
    void rechazar(const ConsultaBusqueda &c, const EstadoBusqueda &e);

    Catalogue &m_cat;
    ListasEntorno *m_listas;
    ValoresIniciales m_ini;
    EstadoBusqueda m_estado;
    ConsultaBusqueda m_consulta;
    bool m_buscada = false;
    // The include groups and the lookup each one governs.
    QList<std::pair<TRadioGroup *, QComboBox *>> m_incluidos;
    std::array<QLineEdit *, 6> m_fechas{};
};

// The books toolbar's "Búsqueda avanzada": the window, and the search it ran
// (nothing when it was left with "Cancelar").
std::optional<EstadoBusqueda> abrirBusquedaLibros(QWidget *parent, Catalogue &cat, ListasEntorno *listas);

} // namespace tomeo
