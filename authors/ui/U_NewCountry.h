#pragma once
// The country adding window (see TF_AddReferencia). Opened from the countries
// page of the library and from the author and editorial windows.
#include "authors/ui/U_AddReferencia.h"

namespace tomeo {

class TF_NewCountry : public TF_AddReferencia
{
    Q_OBJECT
public:
    explicit TF_NewCountry(Catalogue &cat, QWidget *parent = nullptr) : TF_AddReferencia(TipoElemento::Paises, cat, parent) {}
};

// Opens the window modally; the last country saved there (empty when none).
QString anadirPais(QWidget *parent, Catalogue &cat);

} // namespace tomeo
