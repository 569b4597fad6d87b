#pragma once
// The choice of an author's bibliography listing: how many titles and pages,
// in alphabetical order; printed, previewed or saved as a PDF, then closed.
#include "kit/VentanaBase.h"
#include "reports/ListadosElementos.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tomeo {

class Catalogue;

class TF_ImprimirBiblioAut : public VentanaBase
{
    Q_OBJECT
public:
    TF_ImprimirBiblioAut(Catalogue &cat, int numAutor, QWidget *parent = nullptr);

    const ImpresionBiblio &datos() const { return m_datos; }
    DefinicionInforme definicionInforme() const;

    QLabel *Label_Cabecera = nullptr, *DBText_Autor = nullptr;
    QGroupBox *GroupB_Listado = nullptr;
    QLabel *Label_Titulos = nullptr, *Label_NumTitulos = nullptr, *Label_Paginas = nullptr, *Label_NumPaginas = nullptr,
           *Label_Orden = nullptr, *Label_NomOrden = nullptr;
    QPushButton *BB_VistaPrevia = nullptr, *BB_GuardarPdf = nullptr, *BB_Imprimir = nullptr, *BB_Cancelar = nullptr,
                *BB_Ayuda = nullptr;

public slots:
    void BB_ImprimirClick();
    void BB_VistaPreviaClick();
    void BB_GuardarPdfClick();

protected:
    void retexto() override;

private:
    Catalogue &m_cat;
    int m_numAutor;
    ImpresionBiblio m_datos;
};

// Opens the choice for an author; a failure to read it is told and nothing opens.
void abrirImprimirBiblioAut(QWidget *parent, Catalogue &cat, int numAutor);

} // namespace tomeo
