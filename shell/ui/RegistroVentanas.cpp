#include "shell/ui/RegistroVentanas.h"
#include "authors/ui/U_AltasMinimas.h"
#include "kit/Ventanas.h"
#include "statistics/ui/U_ProgressActGen.h"

namespace tomeo {

void registrarVentanas()
{
    VentanasCompartidas &v = ventanas();
    v.anadirElemento = anadirReferencia;
    v.actualizacionGeneral = mostrarActualizacionGeneral;
}

} // namespace tomeo
