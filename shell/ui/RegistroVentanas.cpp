#include "shell/ui/RegistroVentanas.h"
#include "authors/ui/U_AltasMinimas.h"
#include "kit/Ventanas.h"
#include "statistics/ui/U_ProgressActGen.h"

namespace tomeo {

void registrarVentanas()
{
    VentanasCompartidas &v = ventanas();
    v.anadirElemento = [](QWidget *parent, Catalogue &cat, TipoElemento tipo) -> QString {
        switch (tipo) {
        case TipoElemento::Autores: return anadirAutor(parent, cat);
        case TipoElemento::Editoriales: return anadirEditorial(parent, cat);
        case TipoElemento::Idiomas: return anadirIdioma(parent, cat);
        case TipoElemento::Paises: return anadirPais(parent, cat);
        case TipoElemento::Procedencias: return anadirProcedencia(parent, cat);
        case TipoElemento::Ubicaciones: return anadirUbicacion(parent, cat);
        default: return {};
        }
    };
    v.actualizacionGeneral = [](QWidget *parent, Catalogue &cat) { mostrarActualizacionGeneral(parent, cat); };
}

} // namespace tomeo
