#pragma once
// The choice of a paragraph listing: every paragraph of the title, or the one
// current in the paragraphs window; printed, previewed or saved as a PDF.
#include "kit/VentanaBase.h"
#include "reports/ListadosElementos.h"

class QLabel;
class QPushButton;

namespace tomeo {

class Catalogue;
class TRadioGroup;

class TF_PrintParrafos : public VentanaBase
{
    Q_OBJECT
public:
    // `numParrafo`: the paragraph current in the paragraphs window (0: none).
    TF_PrintParrafos(Catalogue &cat, int numTit, int numParrafo, QWidget *parent = nullptr);

    DefinicionInforme definicionInforme() const;

    QLabel *Label_Cabecera = nullptr, *DBText_NomTit = nullptr, *Label_Titulo = nullptr, *Label_NomTitulo = nullptr,
           *Label_Descripcion = nullptr, *Label_TextoDescripcion = nullptr;
    TRadioGroup *RG_PrintParrafos = nullptr;
    QPushButton *BB_VistaPrevia = nullptr, *BB_GuardarPdf = nullptr, *SB_Imprimir = nullptr, *SB_Cancelar = nullptr,
                *BB_Ayuda = nullptr;

public slots:
    void SB_ImprimirClick();
    void BB_VistaPreviaClick();
    void BB_GuardarPdfClick();

protected:
    void retexto() override;

private:
    void eleccion();

    Catalogue &m_cat;
    int m_numTit, m_numParrafo;
    ImpresionParrafos m_datos;
};

void abrirPrintParrafos(QWidget *parent, Catalogue &cat, int numTit, int numParrafo);

} // namespace tomeo
