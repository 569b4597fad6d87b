#pragma once
// The choice of the statistics reports to print: books and economy;
// subjects, collections, classifications and groups; authors and editorials;
// languages (with or without their general block, in an order and over the
// languages the user picks). They go to the printer, to the preview or into
// one PDF, and the window closes once they have gone out.
#include "kit/VentanaBase.h"
#include "kit/Ventanas.h"
#include "statistics/InformeGlobales.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tomeo {

class Catalogue;
class TRadioGroup;

class TF_PrintGlobales : public VentanaBase
{
    Q_OBJECT
public:
    explicit TF_PrintGlobales(Catalogue &cat, QWidget *parent = nullptr);

    OpcionesGlobales opciones() const;

    QLabel *Label_Cabecera = nullptr, *Label_Pista = nullptr;
    QCheckBox *CheckB_DataGLibEco = nullptr, *CheckB_DataGTemColCla = nullptr, *CheckB_DataGAutEdi = nullptr,
              *CheckB_CtrGIdiomas = nullptr, *CheckB_CtrGIdiomasImpGlo = nullptr;
    // The page of the library charts, apart from the four reports ("select all" leaves it alone).
    QCheckBox *CheckB_Graficos = nullptr;
    TRadioGroup *RG_PrinGlobalesIdiIndex = nullptr, *RG_PrinGlobalesIdiSelect = nullptr;
    QPushButton *SB_SelectAll = nullptr, *SB_PrinGOK = nullptr, *SB_PrinGCancel = nullptr, *BB_Ayuda = nullptr,
                *BB_VistaPrevia = nullptr, *BB_GuardarPdf = nullptr;

public slots:
    void SB_PrinGOKClick() { sacar(VentanasCompartidas::Salida::Imprimir); }
    void BB_VistaPreviaClick() { sacar(VentanasCompartidas::Salida::VistaPrevia); }
    void BB_GuardarPdfClick() { sacar(VentanasCompartidas::Salida::Pdf); }
    void SB_SelectAllClick();

protected:
    void retexto() override;

private:
    void reglaCasillas(QCheckBox *cambiada);
    void sacar(VentanasCompartidas::Salida como);

    Catalogue &m_cat;
};

// Opens the choice modally.
void abrirPrintGlobales(QWidget *parent, Catalogue &cat);

} // namespace tomeo
