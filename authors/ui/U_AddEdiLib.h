#pragma once
// The editorial adding window (shared with the authors' one).
#include "authors/ui/U_AddAutLib.h"

namespace tomeo {

class TF_AddEdiLib : public VentanaAutorEditorial
{
    Q_OBJECT
public:
    explicit TF_AddEdiLib(Catalogue &cat, QWidget *parent = nullptr)
        : VentanaAutorEditorial(TipoElemento::Editoriales, cat, parent)
    {
    }
};

// Opens the editorial window modally; the last editorial saved there (empty when none).
QString anadirEditorial(QWidget *parent, Catalogue &cat);

} // namespace tomeo
