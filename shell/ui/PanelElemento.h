#pragma once
#include "catalogue_db/TiposElemento.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;

namespace tomeo {

class CampoFiltro;
class Catalogue;
class Dataset;
class DatasetModel;
class FiltroRapido;
class ListasEntorno;
struct ElementDatasets;

// The six kinds with an environment panel, in the order of ElementKind.
inline constexpr std::array<ElementKind, 6> kElementosPanel = {ElementKind::Tema, ElementKind::Coleccion,
                                                               ElementKind::Clasificacion, ElementKind::Grupo,
                                                               ElementKind::Autor, ElementKind::Editorial};

// What the main window's panels share.
ElementDatasets &datosElemento(Catalogue &cat, ElementKind k);
QLabel *nuevaEtiqueta(const QString &name, QWidget *parent);
// A value of the current row (names, author lists, notes): it wraps within its
// column and, when the lines do not fit the room it is given, the last one ends
// in "…" and the whole text shows as its tooltip. text() keeps the whole text.
QLabel *nuevaEtiquetaValor(const QString &name, QWidget *parent);
QPushButton *nuevoBoton(const QString &name, QWidget *parent);
// The first NUMAUTORES names of the current title.
QStringList autoresDe(Dataset &ds);
// A date column as dd/MM/yyyy; empty for no date.
QString fechaTexto(Dataset &ds, const char *field);

// The panel of one element environment (subjects … editorials): caption, order
// choice, the element list beside the titles of the current element, the data of
// both and the go-to buttons. What differs between kinds comes from the kind's
// descriptor. The buttons that leave the panel are wired by the main window.
class PanelElemento : public QWidget
{
    // The panel's texts are the main window's: the English file keeps them there.
    Q_DECLARE_TR_FUNCTIONS(tomeo::TF_Main)

public:
    PanelElemento(Catalogue &cat, ElementKind kind, QWidget *parent = nullptr);

    // Binds the grids to the kind's lists (the main window's first show).
    void enlazar(ListasEntorno *listas);
    void retexto();
    void refrescarCaption();  // "Temas (n)"
    void refrescar();         // the current element
    void refrescarTitulo();   // the current title of the element
    void aplicarColumnas(int opcion); // the settings' column choice of the list
    void ampliarGrid(int cual);       // 0 none, 1 elements, 2 titles
    // Makes the element whose `columna` holds `valor` current; when the quick
    // filter hides it, the box is emptied first. False when the list lacks it.
    bool situar(const QString &columna, const QVariant &valor);
    // The active advanced search's lines and buttons, and the order choice it allows.
    void refrescarBusqueda();

    const ElementKind kind;
    QLabel *caption = nullptr;          // "Temas (n)"
    QButtonGroup *orden = nullptr;      // sRadioGGridTem …
    QTableView *grid = nullptr;         // DBGrid_Temas …
    CampoFiltro *filtro = nullptr;      // Filtro_Temas …: narrows the list by name while typed in
    QLabel *cuentaFiltro = nullptr;     // the rows shown of the list's, while narrowed
    FiltroRapido *filtroRapido = nullptr;
    QTableView *gridTitulos = nullptr;  // DBGrid_TemasTitulos …
    DatasetModel *model = nullptr;
    DatasetModel *modelTitulos = nullptr;
    QLabel *linea = nullptr;            // "El tema tiene n títulos asignados"
    QLabel *nombre = nullptr, *fecha = nullptr, *notas = nullptr;
    QLabel *titNombre = nullptr, *titNumAutores = nullptr, *titAutores = nullptr, *titConte = nullptr;
    QLabel *titEditorial = nullptr, *titTema = nullptr, *titColeccion = nullptr, *titClasificacion = nullptr, *titGrupo = nullptr;
    QPushButton *irTitulo = nullptr;    // to the title in the books list
    std::array<QPushButton *, 6> irA{}; // to the title's element of each kind (null for the panel's own kind)
    QPushButton *listaAutores = nullptr; // sBB_ListAut_Tem …
    QPushButton *quitarTitulo = nullptr; // sBtnTemQuitarTit …: the four classifying kinds only
    QLabel *web = nullptr, *email = nullptr; // authors and editorials only
    QWidget *detalle = nullptr;               // the data of the element and of its title
    QToolButton *ampliar = nullptr;           // enlarges the element grid over the detail area
    QToolButton *ampliarTitulos = nullptr;    // enlarges the titles grid
    QPushButton *sShowBusAva = nullptr;       // sShowBusAvaTem …: the result of the active search
    QPushButton *sDesactivarBusAva = nullptr; // sDesactivarBusAvaTem …: back to the general list
    QWidget *Panel_Busqueda = nullptr;        // shown while a search is active
    QLabel *Label_BusquedaActiva = nullptr, *Label_BusquedaCuenta = nullptr;

private:
    ElementDatasets &eds() const;

    Catalogue &m_cat;
    ListasEntorno *m_listas = nullptr;
};

} // namespace tomeo
