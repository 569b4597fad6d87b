#pragma once
#include "kit/VentanaBase.h"

class QLabel;
class QPushButton;
class QTableView;

namespace tomeo {

class Catalogue;
class Dataset;
class DatasetModel;
class ListasEntorno;

// True while the anthologies window is open: the book listings then offer the
// anthology list.
bool listaAntologiasEnPantalla();

// The containers of the catalogue with the titles each one holds. Closing it
// with a chosen anthology or contained title places the books list on it.
class TF_VerAntologias : public VentanaBase
{
    Q_OBJECT
public:
    // `listas` rebuilds the anthology and books lists; without it the data
    // modules' lists are rebuilt directly.
    TF_VerAntologias(Catalogue &cat, ListasEntorno *listas, QWidget *parent = nullptr);
    ~TF_VerAntologias() override;

    // NUMTIT chosen by "Cerrar seleccionando ..."; 0 when none.
    int numTitElegido() const { return m_elegido; }

    QLabel *Label_Cabecera = nullptr;
    QTableView *DBGrid_Antologias = nullptr, *DBGrid_AntTit = nullptr;
    // Container data and contained-title data: caption and value.
    QLabel *Label_NumSubTit = nullptr, *Label_Editorial = nullptr, *Label_Autor = nullptr, *Label_Coleccion = nullptr;
    QLabel *DBText_NumSubTit = nullptr, *DBText_Editorial = nullptr, *DBText_Autor = nullptr, *DBText_Coleccion = nullptr;
    QLabel *Label_Tema = nullptr, *Label_Clasificacion = nullptr, *Label_Parrafos = nullptr, *Label_UCont = nullptr;
    QLabel *DBText_Tema = nullptr, *DBText_Clasificacion = nullptr, *DBText_Parrafos = nullptr, *DBText_UCont = nullptr;
    QPushButton *sBtnCerrarSelAnt = nullptr, *sBtnCerrarSelTit = nullptr, *sBtnImprimir = nullptr, *sBtnAyuda = nullptr,
                *sBtnCerrar = nullptr;

public slots:
    void done(int r) override;

protected:
    void changeEvent(QEvent *e) override;

private:
    void retexto() override;
    void refrescarAntologia();
    void refrescarTitulo();
    void sBtnCerrarSelAntClick();
    void sBtnCerrarSelTitClick();
    void sBtnImprimirClick();
    void cerrar();

    Catalogue &m_cat;
    ListasEntorno *m_listas;
    DatasetModel *m_modelAnt = nullptr, *m_modelTit = nullptr;
    int m_elegido = 0;
    bool m_cerrado = false;
};

// Opens the anthologies window modally; returns the NUMTIT chosen (0 for "Salir").
int abrirAntologias(QWidget *parent, Catalogue &cat, ListasEntorno *listas);

} // namespace tomeo
