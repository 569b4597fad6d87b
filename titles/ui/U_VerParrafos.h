#pragma once
// The paragraphs of a title: the list with the text of the one selected, and
// from it the windows that add, modify and delete them.
#include "kit/VentanaBase.h"
#include "titles/Parrafos.h"

#include <optional>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTextEdit;

namespace tomeo {

class Catalogue;

class TF_VerParrafos : public VentanaBase
{
    Q_OBJECT
public:
    TF_VerParrafos(Catalogue &cat, int numTit, QWidget *parent = nullptr);

    // Something was saved, modified or deleted while the window was open.
    bool cambios() const { return m_cambios; }
    // The paragraph selected in the grid, if any.
    std::optional<Parrafo> seleccionado() const;
    // The title is in the catalogue (it may have gone before the window opened).
    bool hayTitulo() const { return m_datos.numTit != 0; }

    QLabel *Label_Cabecera = nullptr, *DBText_Titulo = nullptr;
    QTableView *DBGridTitPar = nullptr;
    QTextEdit *sDBMemoTitPar = nullptr;
    QPushButton *sBtnNuevoPar = nullptr, *sBtnModificarPar = nullptr, *sBtnImprimirPar = nullptr, *sBtnBorrarPar = nullptr,
                *sBtnAyudaPar = nullptr, *sBtnCerrarPar = nullptr;

public slots:
    void sBtnNuevoParClick();
    void sBtnModificarParClick();
    void sBtnBorrarParClick();

protected:
    void retexto() override;

private:
    // Reads the paragraphs again and selects number `numero` (the first when it is gone).
    void recargar(int numero = 0);
    void seleccionCambiada();

    Catalogue &m_cat;
    int m_numTit;
    ParrafosDeTitulo m_datos;
    QStandardItemModel *m_modelo = nullptr;
    bool m_cambios = false;
};

// Opens the paragraphs of title `numTit` modally; true when something changed.
bool abrirVerParrafos(QWidget *parent, Catalogue &cat, int numTit);

} // namespace tomeo
