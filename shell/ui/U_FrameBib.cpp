/*
 * Builds the library toolbar as one column of five buttons. The first four are checkable page
 * buttons held in an exclusive button group with ids 0 to 3. The action stored under each page
 * button's name calls mostrarPagina with that id. mostrarPagina checks the button and passes the
 * id on through enlaces.mostrarPaginaLibreria, when that is set.
 */
#include "shell/ui/U_FrameBib.h"

#include <QButtonGroup>
#include <QToolButton>

namespace tomeo {

TFrameBib::TFrameBib(Catalogue &, QWidget *parent) : FrameBase(Entorno::Libreria, parent)
{
    setObjectName(QStringLiteral("TFrameBib"));
    m_paginas = new QButtonGroup(this);
    m_paginas->setExclusive(true);
    sSBDatosLibreria = nuevoBoton(QStringLiteral("sSBDatosLibreria"));
    sSBDatosGlobales = nuevoBoton(QStringLiteral("sSBDatosGlobales"));
    sSBDatosPaises = nuevoBoton(QStringLiteral("sSBDatosPaises"));
    sSBDatosIdiomas = nuevoBoton(QStringLiteral("sSBDatosIdiomas"));
    sSBPrinAllGlobal = nuevoBoton(QStringLiteral("sSBPrinAllGlobal"));
    terminarColumna();
    int i = 0;
    for (QToolButton *b : {sSBDatosLibreria, sSBDatosGlobales, sSBDatosPaises, sSBDatosIdiomas}) {
        b->setCheckable(true);
        m_paginas->addButton(b, i);
        // i is captured by value, so each button keeps its own id (0 to 3) and not the final 4.
        acciones.insert(b->objectName(), [this, i] { mostrarPagina(i); });
        ++i;
    }
    sSBDatosLibreria->setChecked(true);
    retexto();
}

// Returns the id of the checked page; QButtonGroup gives -1 when none is checked.
int TFrameBib::paginaActual() const { return m_paginas->checkedId(); }

void TFrameBib::mostrarPagina(int pagina)
{
    if (QAbstractButton *b = m_paginas->button(pagina))
        b->setChecked(true);
    if (enlaces.mostrarPaginaLibreria)
        enlaces.mostrarPaginaLibreria(pagina);
}

void TFrameBib::retexto()
{
    setTextos(sSBDatosLibreria, tr("Datos librería"), QString());
    setTextos(sSBDatosGlobales, tr("Datos globales"), QString());
    setTextos(sSBDatosPaises, tr("Control de países"), QString());
    setTextos(sSBDatosIdiomas, tr("Control de idiomas"), QString());
    setTextos(sSBPrinAllGlobal, tr("Imprimir"), tr("Imprimir algunos o todos los datos globales de Tomeo"));
}

} // namespace tomeo
