#pragma once
// The choice of an element listing: the whole list of the kind on screen (or
// its advanced-search result) or the data of its current element, printed on
// the default printer, previewed or saved as a PDF. The window closes once the
// listing has gone out, whatever came of it. TF_ImprimirTCC (subjects,
// collections, classifications, groups) and TF_ImprimirAutEdi (authors,
// editorials) are this one design.
#include "kit/VentanaBase.h"
#include "reports/ListadosElementos.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tomeo {

class Catalogue;
class ListasEntorno;
class TRadioGroup;

class VentanaImprimirElementos : public VentanaBase
{
    Q_OBJECT
public:
    const ImpresionElementos &datos() const { return m_datos; }
    // The definition the chosen option prints, with today's print date.
    DefinicionInforme definicionInforme() const;

    QLabel *Label_Cabecera = nullptr;
    QGroupBox *GroupB_Listado = nullptr, *GroupB_Datos = nullptr;
    QLabel *Label_Cuenta = nullptr, *Label_NumCuenta = nullptr, *Label_Paginas = nullptr, *Label_NumPaginas = nullptr,
           *Label_Orden = nullptr, *Label_NomOrden = nullptr, *DBText_Nombre = nullptr;
    TRadioGroup *RadioGroup1 = nullptr;
    QPushButton *BB_VistaPrevia = nullptr, *BB_GuardarPdf = nullptr, *BB_Imprimir = nullptr, *BB_Cancelar = nullptr,
                *BB_Ayuda = nullptr;

public slots:
    void BB_ImprimirClick();
    void BB_VistaPreviaClick();
    void BB_GuardarPdfClick();

protected:
    VentanaImprimirElementos(const char *nombre, Catalogue &cat, const ImpresionElementos &datos, QWidget *parent);
    void retexto() override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void sinOpcion();
    void RadioGroup1Click();

    Catalogue &m_cat;
    ImpresionElementos m_datos;
};

class TF_ImprimirTCC : public VentanaImprimirElementos
{
    Q_OBJECT
public:
    TF_ImprimirTCC(Catalogue &cat, const ImpresionElementos &datos, QWidget *parent = nullptr)
        : VentanaImprimirElementos("TF_ImprimirTCC", cat, datos, parent) {}
};

class TF_ImprimirAutEdi : public VentanaImprimirElementos
{
    Q_OBJECT
public:
    TF_ImprimirAutEdi(Catalogue &cat, const ImpresionElementos &datos, QWidget *parent = nullptr)
        : VentanaImprimirElementos("TF_ImprimirAutEdi", cat, datos, parent) {}
};

// Opens the choice over the kind's list as the main window shows it. A failure
// to read the list is told and no window opens.
void abrirImprimirElementos(QWidget *parent, Catalogue &cat, ListasEntorno *listas, ElementKind k);

} // namespace tomeo
