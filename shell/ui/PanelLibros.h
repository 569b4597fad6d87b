#pragma once
#include "catalogue_db/ListSql.h"

#include <QCoreApplication>
#include <QHash>
#include <QWidget>
#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QTableView;

namespace tomeo {

class CampoFiltro;
class Catalogue;
class DatasetModel;
class FiltroRapido;
class ListasEntorno;

// The books panel: caption, order choice, the books list beside the current
// book's data, the information line of anthologies and the filters. The buttons
// that leave the panel (go-to, filters, restore, anthologies) are wired by the
// main window.
class PanelLibros : public QWidget
{
    // The panel's texts are the main window's: the English file keeps them there.
    Q_DECLARE_TR_FUNCTIONS(tomeo::TF_Main)

public:
    explicit PanelLibros(Catalogue &cat, QWidget *parent = nullptr);

    // The filter of each filter button, in the order of BtnFiltros.
    static constexpr std::array<FiltroLibros, 4> kFiltros = {FiltroLibros::Leidos, FiltroLibros::NoLeidos,
                                                             FiltroLibros::ConNotas, FiltroLibros::ConParrafos};

    // Binds the grid to the books list (the main window's first show).
    void enlazar(ListasEntorno *listas);
    void retexto();
    void refrescarCaption(); // "Libros (n) - Títulos (m)" and the rows in the list
    void refrescar();        // the current book
    void refrescarFiltro();  // the filter buttons and the active filter's lines
    void aplicarColumnas(int opcion); // the settings' column choice of the list
    // Makes the title numbered `numTit` current; when the quick filter hides it,
    // the box is emptied first. False when the list does not hold it.
    bool situar(const QVariant &numTit);
    FiltroRapido *filtroRapido() const { return m_filtro; }
    // One-line descriptions of the panel's buttons, shown while hovered.
    const QHash<QObject *, QString> &descripciones() const { return m_descripciones; }

    QTableView *DBGrid_Lib = nullptr;
    CampoFiltro *Filtro_Lib = nullptr;  // narrows the list while typed in
    QLabel *Label_NumLib = nullptr;      // rows in the list
    QLabel *Label_CaptionLib = nullptr;  // "Libros (n) - Títulos (m)"
    QButtonGroup *sRadioGGridTit = nullptr;
    QLabel *Label_InfoLib = nullptr;     // anthology / contained title line
    QLabel *Image_TitSec = nullptr;      // marker of a contained title
    QLabel *Label_AutoresLib = nullptr;
    std::array<QLabel *, 16> DatosLib{}; // the current book's data, in the order of the panel
    std::array<QPushButton *, 6> IrALib{};
    QPushButton *sBB_ListAut_Tit = nullptr;
    QPushButton *SB_LibTit_VerAnt = nullptr, *SB_LibTit_VerPar = nullptr;
    std::array<QPushButton *, 4> BtnFiltros{}; // sBtnTitLeidos, sBtnTitNoLeidos, sBtnTitConNotas, sBtnTitConPar
    QPushButton *sRestaurarListTit = nullptr;
    QPushButton *sShowBusAvaTit = nullptr; // the result of the active advanced search
    QWidget *Panel_Filtro = nullptr;
    QLabel *Label_FiltroActivo = nullptr, *Label_FiltroCuenta = nullptr;

private:
    Catalogue &m_cat;
    ListasEntorno *m_listas = nullptr;
    DatasetModel *m_model = nullptr;
    FiltroRapido *m_filtro = nullptr;
    QHash<QObject *, QString> m_descripciones;
};

} // namespace tomeo
