#pragma once
// Everything stored about the current author of the authors list on one page,
// with links to the author's web address and e-mail. Walks the authors list itself.
#include "statistics/ui/VentanaDatosCompletos.h"

namespace tomeo {

class TF_FullInfoAut : public VentanaDatosCompletos
{
    Q_OBJECT
public:
    // `lista`: the main window's authors list, on the author to show first.
    TF_FullInfoAut(Catalogue &cat, Dataset *lista, QWidget *parent = nullptr);

protected:
    void retexto() override;
    void pintar() override;
};

// Opens the window modally on the current row of `lista`.
void abrirDatosCompletosAutor(QWidget *parent, Catalogue &cat, Dataset *lista);

} // namespace tomeo
