/*
 * Fills each of the nine openers in the shared object returned by ventanas() with the function
 * that opens the matching window of this program. Code that only knows kit/Ventanas.h can then
 * open these windows through that object. Calling it again assigns the same nine entries again.
 */
#include "shell/ui/RegistroVentanas.h"
#include "authors/ui/VentanaAlta.h"
#include "classification/ui/U_AddElemLib.h"
#include "kit/Ventanas.h"
#include "reports/ui/U_ImprimirLibros.h"
#include "reports/ui/SalidaInforme.h"
#include "reports/ui/U_ImprimirBiblioAut.h"
#include "reports/ui/U_PrintParrafos.h"
#include "reports/ui/U_VistaPrevia.h"
#include "statistics/ui/U_ProgressActGen.h"

namespace tomeo {

void registrarVentanas()
{
    // A reference, so each assignment below changes the shared object itself and not a local copy.
    VentanasCompartidas &v = ventanas();
    v.anadirElemento = anadirReferencia;
    v.anadirClasificador = anadirElementoClasificador;
    v.anadirAutorEditorial = anadirAutorEditorial;
    v.actualizacionGeneral = mostrarActualizacionGeneral;
    v.imprimirLibros = abrirImprimirLibros;
    v.vistaPrevia = abrirVistaPrevia;
    v.sacarInformes = sacarInformes;
    v.imprimirBibliografia = abrirImprimirBiblioAut;
    v.imprimirParrafos = abrirPrintParrafos;
}

} // namespace tomeo
