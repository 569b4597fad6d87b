#pragma once
#include "catalogue_db/TiposElemento.h"

#include <QCoreApplication>
#include <QWidget>
#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace tomeo {

class Catalogue;
class ListasEntorno;
class PanelDatosGlobales;
class PanelEconomia;
class PanelGraficos;
class PanelIdiomas;
class PanelPaises;

// The library panel's four pages: the library data (totals, economy and
// ratings, origins, locations), the global data of every environment, the
// countries and the languages. Origins, locations, countries and languages each
// have their add, modify, delete and help buttons.
class PanelLibreria : public QWidget
{
    // The panel's texts are the main window's: the English file keeps them there.
    Q_DECLARE_TR_FUNCTIONS(tomeo::TF_Main)

public:
    explicit PanelLibreria(Catalogue &cat, QWidget *parent = nullptr);

    // Binds the grids to the library lists (the main window's first show).
    void enlazar(ListasEntorno *listas);
    void retexto();
    void refrescar();
    // Modify, delete and the order choice of origins and locations need a row.
    void habilitarListas();
    // The columns named in the interface language (countries and languages).
    void aplicarColumnas();
    // 0 library data, 1 global data, 2 countries, 3 languages.
    void mostrarPagina(int pagina);

    QStackedWidget *Stack_Libreria = nullptr;
    QLabel *Label_TituloLibreria = nullptr;
    std::array<QLabel *, 11> TotalesLib{};
    QTableView *DBGrid_Paises = nullptr, *DBGrid_Idiomas = nullptr;
    QTableView *DBGrid_Procedencias = nullptr, *DBGrid_Ubicaciones = nullptr;
    PanelDatosGlobales *PanelGlobales = nullptr;
    PanelEconomia *PanelEco = nullptr;
    PanelPaises *PanelPai = nullptr;
    PanelIdiomas *PanelIdi = nullptr;
    // The charts tab beside the figures; read only while shown.
    PanelGraficos *PanelGraf = nullptr;
    // Economy and ratings: the rating order choice and the eight rating rows
    // (name, count, percentage), laid out in the order chosen.
    QButtonGroup *RadioGOrdCalifGlobales = nullptr;
    std::array<std::array<QLabel *, 3>, 8> FilasCalif{};
    // Order and show choices of the library lists.
    QButtonGroup *sRadioGOrdProc = nullptr, *sRadioGOrdUbic = nullptr;
    QButtonGroup *sRadioGOrdPaises = nullptr, *sRadioGMostrarPaises = nullptr;
    QButtonGroup *sRadioGOrdIdiomas = nullptr, *sRadioGMostrarIdiomas = nullptr;
    QPushButton *sSBProAdd = nullptr, *sSBProModif = nullptr, *sSBProDel = nullptr, *sSBProAyuda = nullptr;
    QPushButton *sSBUbiAdd = nullptr, *sSBUbiModif = nullptr, *sSBUbiDel = nullptr, *sSBUbiAyuda = nullptr;
    QPushButton *sSBPaiAdd = nullptr, *sSBPaiModif = nullptr, *sSBPaiDel = nullptr, *sSBPaiAyuda = nullptr;
    QPushButton *sSBIdiAdd = nullptr, *sSBIdiModif = nullptr, *sSBIdiDel = nullptr, *sSBIdiAyuda = nullptr;

    // The buttons of a list (languages, countries, origins, locations): its
    // windows, then the list rebuilt in its order on the element concerned.
    void anadir(TipoElemento tipo);
    void modificar(TipoElemento tipo);
    void borrar(TipoElemento tipo);

private:
    void conectarLista(TipoElemento tipo, QPushButton *add, QPushButton *modif, QPushButton *del, QPushButton *ayuda);
    void reconstruir(TipoElemento tipo);

    Catalogue &m_cat;
    ListasEntorno *m_listas = nullptr;
};

} // namespace tomeo
