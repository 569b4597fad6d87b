#include "shell/ui/Frames.h"
#include "shell/ui/U_FrameAut.h"
#include "shell/ui/U_FrameBib.h"
#include "shell/ui/U_FrameCla.h"
#include "shell/ui/U_FrameCol.h"
#include "shell/ui/U_FrameEdi.h"
#include "shell/ui/U_FrameGru.h"
#include "shell/ui/U_FrameLib.h"
#include "shell/ui/U_FrameTem.h"
#include "shell/ui/U_Main.h"
#include "titles/ui/U_AddTitLib.h"
#include "titles/ui/U_VerAntologias.h"

namespace tomeo {

namespace {

// Ties a toolbar to what the main window offers; what it does not offer yet
// stays an empty hook.
template <class M>
void enlazar(M &main, EnlacesFrame &h)
{
    if constexpr (requires { main.setInfo(QString()); })
        h.setInfo = [&main](const QString &s) { main.setInfo(s); };
    if constexpr (requires { main.refrescarPaneles(); })
        h.refrescarPaneles = [&main] { main.refrescarPaneles(); };
    if constexpr (requires { main.abrirEntorno(Entorno::Libros); })
        h.abrirEntorno = [&main](Entorno e) { main.abrirEntorno(e); };
    if constexpr (requires { main.mostrarPaginaLibreria(0); })
        h.mostrarPaginaLibreria = [&main](int p) { main.mostrarPaginaLibreria(p); };
    if constexpr (requires { main.resultadoBusquedaElemento(ElementKind::Tema); })
        h.resultadoBusquedaElemento = [&main](ElementKind k) { return main.resultadoBusquedaElemento(k); };
    h.listas = [&main] { return main.listas(); };
}

} // namespace

QWidget *crearFrameEntorno(Entorno e, TF_Main &main, Catalogue &cat, QWidget *parent)
{
    FrameBase *f = nullptr;
    switch (e) {
    case Entorno::Libros: f = new TFrameLib(cat, parent); break;
    case Entorno::Libreria: f = new TFrameBib(cat, parent); break;
    case Entorno::Temas: f = new TFrameTem(cat, parent); break;
    case Entorno::Colecciones: f = new TFrameCol(cat, parent); break;
    case Entorno::Clasificaciones: f = new TFrameCla(cat, parent); break;
    case Entorno::Grupos: f = new TFrameGru(cat, parent); break;
    case Entorno::Autores: f = new TFrameAut(cat, parent); break;
    case Entorno::Editoriales: f = new TFrameEdi(cat, parent); break;
    }
    if (!f)
        return new QWidget(parent);
    enlazar(main, f->enlaces);
    // A filter or search switched on or off changes what the toolbar allows.
    QObject::connect(&main, &TF_Main::modoLibrosCambiado, f, [f] { f->refrescar(); });
    if (e == Entorno::Libros) {
        f->acciones.insert(QStringLiteral("sSBTitNew"), [&main, &cat] {
            abrirAltaLibros(&main, cat, main.listas());
            main.enfocarLibros();
        });
        f->acciones.insert(QStringLiteral("sSBTitVerAnt"), [&main, &cat] {
            abrirAntologias(&main, cat, main.listas());
            main.enfocarLibros();
        });
    }
    f->refrescar();
    return f;
}

} // namespace tomeo
