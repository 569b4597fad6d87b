#pragma once
// The choice of a book listing: the whole list on screen (the general list, a
// filter, the advanced search's result or the anthologies) or the data of the
// current title, then printed on the default printer, previewed or saved as a
// PDF. The window closes once the listing has gone out, whatever came of it.
#include "kit/VentanaBase.h"
#include "reports/ListadosLibros.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tomeo {

class Catalogue;
class ListasEntorno;
class TRadioGroup;

class TF_ImprimirLibros : public VentanaBase
{
    Q_OBJECT
public:
    // `datos` as prepararImpresionLibros found them when the window was asked for.
    TF_ImprimirLibros(Catalogue &cat, const ImpresionLibros &datos, QWidget *parent = nullptr);

    const ImpresionLibros &datos() const { return m_datos; }
    // The definition the chosen option prints, with today's print date.
    DefinicionLibros definicionElegida() const;
    DefinicionInforme definicionInforme() const;

    QLabel *Label_Cabecera = nullptr;
    QGroupBox *GroupB_Listado = nullptr, *GroupB_Datos = nullptr;
    TRadioGroup *RadioG_Opcion = nullptr;
    QLabel *DBText_Titulo = nullptr;
    QLabel *Label_Titulos = nullptr, *Label_NumTitulos = nullptr, *Label_Paginas = nullptr, *Label_NumPaginas = nullptr,
           *Label_Orden = nullptr, *Label_NomOrden = nullptr, *Label_Pista = nullptr;
    QPushButton *BB_VistaPrevia = nullptr, *BB_GuardarPdf = nullptr, *BB_Imprimir = nullptr, *BB_Cancelar = nullptr,
                *BB_Ayuda = nullptr;

public slots:
    // Straight to the default printer; without a printer, the preview instead.
    void BB_ImprimirClick();
    void BB_VistaPreviaClick();
    void BB_GuardarPdfClick();

protected:
    void retexto() override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void sinOpcion();
    void opcionElegida();

    Catalogue &m_cat;
    ImpresionLibros m_datos;
};

// Opens the choice over the list the main window shows (`antologias`: over the
// anthologies window's list). A failure to read the list is told and no window
// opens.
void abrirImprimirLibros(QWidget *parent, Catalogue &cat, ListasEntorno *listas, bool antologias);

} // namespace tomeo
