/*
 * Declares the books toolbar, with its buttons and the two count labels as public members. It also
 * holds the last EstadoLibros and HabLibros that refrescar worked out, read through estado() and
 * habilitacion(). The Catalogue is held by reference, so it must outlive the frame.
 */
#pragma once
#include "shell/ui/FrameBase.h"
#include "shell/Habilitacion.h"

class QLabel;

namespace tomeo {

class Catalogue;

// Books toolbar.
class TFrameLib : public FrameBase
{
    Q_OBJECT
public:
    explicit TFrameLib(Catalogue &cat, QWidget *parent = nullptr);

    void refrescar() override;
    // What the last refresh read; the main window's panel follows it too.
    const EstadoLibros &estado() const { return m_estado; }
    const HabLibros &habilitacion() const { return m_hab; }

    QToolButton *sSBTitBuscar, *sSBTitBuscarISBN, *sSBTitBusAva, *sSBTitNew;
    QToolButton *sSBTitAsgTem, *sSBTitAsgCol, *sSBTitAsgCla, *sSBTitAsgGru;
    QToolButton *sSBTitSegui, *sSBTitModif, *sSBTitImprimir, *sSBTitVerPar, *sSBTitVerAnt;
    QToolButton *sSBTitUltimoCont, *sSBTitDatosCompletos, *sSBTitDel;
    QToolButton *sSBTitImportar, *sSBTitExportar;
    QLabel *Label_NumParrafos, *Label_NumContenedor;

protected:
    void retexto() override;

private:
    void sSBTitDelClick();

    Catalogue &m_cat;
    EstadoLibros m_estado;
    HabLibros m_hab;
};

} // namespace tomeo
