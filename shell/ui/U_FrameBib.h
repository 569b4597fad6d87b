#pragma once
#include "shell/ui/FrameBase.h"

class QButtonGroup;

namespace tomeo {

class Catalogue;

// Library toolbar: four page buttons acting as a group, and the statistics print.
class TFrameBib : public FrameBase
{
    Q_OBJECT
public:
    explicit TFrameBib(Catalogue &cat, QWidget *parent = nullptr);
    void refrescar() override {}
    // The page shown now: 0 library data, 1 global data, 2 countries, 3 languages.
    int paginaActual() const;

    QToolButton *sSBDatosLibreria, *sSBDatosGlobales, *sSBDatosPaises, *sSBDatosIdiomas, *sSBPrinAllGlobal;

protected:
    void retexto() override;

private:
    void mostrarPagina(int pagina);
    QButtonGroup *m_paginas;
};

} // namespace tomeo
