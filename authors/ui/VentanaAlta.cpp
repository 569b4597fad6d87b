/*
 * Builds the part every adding window shares and picks the concrete window for each element kind.
 * A concrete window calls grabado after each save; that stores the name and number and rewrites
 * the line under the fields. The free functions build the window of a kind, run it through
 * ejecutar, and once that returns read back the values it stored.
 */
#include "authors/ui/VentanaAlta.h"
#include "authors/ui/U_AddAutLib.h"
#include "authors/ui/U_AddEdiLib.h"
#include "authors/ui/U_AddReferencia.h"
#include "authors/ui/U_NewCountry.h"

#include <QLabel>
#include <memory>

namespace tomeo {

VentanaAlta::VentanaAlta(TipoElemento tipo, QWidget *parent) : VentanaBase(parent), m_tipo(tipo)
{
    Label_Grabado = new QLabel(this);
    Label_Grabado->setObjectName(QStringLiteral("Label_Grabado"));
    // Created in the base constructor, so the label exists before any subclass adds its own fields
    // or a save can call grabado.
    Label_Grabado->setTextFormat(Qt::PlainText); // a name is shown as typed, never as markup
}

void VentanaAlta::grabado(const QString &nombre, int numero)
{
    m_ultimoNombre = nombre;
    m_ultimoNumero = numero;
    retextoGrabado();
}

void VentanaAlta::retextoGrabado()
{
    // An empty name clears the line, so nothing shows before the first save; retexto-style
    // refreshes can call this again to redo the text in the current interface language.
    Label_Grabado->setText(m_ultimoNombre.isEmpty() ? QString() : tr("Grabado: %1").arg(m_ultimoNombre));
}

VentanaAlta *crearVentanaAlta(TipoElemento tipo, Catalogue &cat, QWidget *parent)
{
    // The caller owns the returned window.
    switch (tipo) {
    case TipoElemento::Autores: return new TF_AddAutLib(cat, parent);
    case TipoElemento::Editoriales: return new TF_AddEdiLib(cat, parent);
    case TipoElemento::Paises: return new TF_NewCountry(cat, parent);
    case TipoElemento::Idiomas: return new TF_AddIdioma(cat, parent);
    case TipoElemento::Procedencias: return new TF_AddProcedencia(cat, parent);
    // Any kind not named above, locations included, gets the location window.
    default: return new TF_AddUbicacion(cat, parent); // locations
    }
}

namespace {

// The unique_ptr deletes the window when the caller's full expression ends, which comes after the
// stored name or number has been read.
std::unique_ptr<VentanaAlta> ejecutada(QWidget *parent, Catalogue &cat, TipoElemento tipo)
{
    std::unique_ptr<VentanaAlta> w(crearVentanaAlta(tipo, cat, parent));
    w->ejecutar();
    return w;
}

} // namespace

// The name is copied out of the window before the temporary owner destroys it; it stays empty when
// nothing was saved.
QString anadirReferencia(QWidget *parent, Catalogue &cat, TipoElemento tipo) { return ejecutada(parent, cat, tipo)->ultimoNombre(); }

// Same as above, but returns the number of the last row saved, 0 when none.
int anadirAutorEditorial(QWidget *parent, Catalogue &cat, TipoElemento tipo) { return ejecutada(parent, cat, tipo)->ultimoNumero(); }

} // namespace tomeo
