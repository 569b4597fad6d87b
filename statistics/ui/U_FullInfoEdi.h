#pragma once
// Everything stored about the current editorial of the editorials list on one
// page, with links to its web address and e-mail. Walks the editorials list itself.
#include "statistics/ui/VentanaDatosCompletos.h"

namespace tomeo {

class TF_FullInfoEdi : public VentanaDatosCompletos
{
    Q_OBJECT
public:
    // `lista`: the main window's editorials list, on the editorial to show first.
    TF_FullInfoEdi(Catalogue &cat, Dataset *lista, QWidget *parent = nullptr);

protected:
    void retexto() override;
    void pintar() override;
};

// Opens the window modally on the current row of `lista`.
void abrirDatosCompletosEditorial(QWidget *parent, Catalogue &cat, Dataset *lista);

} // namespace tomeo
