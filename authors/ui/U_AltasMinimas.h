#pragma once
// Small adding windows for languages, origins and locations: a name, "Grabar"
// and "Salir". Each save is one add of AltasReferencia; the window stays open
// for the next one until the user leaves.
#include <QString>

#include "authors/ui/VentanaAlta.h"

namespace tomeo {

class Catalogue;

// Kinds: languages, origins and locations; another kind throws std::invalid_argument.
class TF_AltaMinima : public VentanaAlta
{
    Q_OBJECT
public:
    TF_AltaMinima(TipoElemento tipo, Catalogue &cat, QWidget *parent = nullptr);

    QLabel *Label_Nombre = nullptr;

    void grabar() override;

protected:
    void retexto() override;

private:
    void nombreCambiado();
    void nuevaEntrada();

    Catalogue &m_cat;
};

// Open the window modally; each returns the last name saved (empty when none).
QString anadirIdioma(QWidget *parent, Catalogue &cat);
QString anadirProcedencia(QWidget *parent, Catalogue &cat);
QString anadirUbicacion(QWidget *parent, Catalogue &cat);

} // namespace tomeo
