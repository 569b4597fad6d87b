#pragma once
// The country adding window: a name, saved in the seven language columns, one
// country after another until the user leaves. Opened from the countries page
// of the library and from the author and editorial windows.
#include "authors/ui/VentanaAlta.h"

namespace tomeo {

class Catalogue;

class TF_NewCountry : public VentanaAlta
{
    Q_OBJECT
public:
    explicit TF_NewCountry(Catalogue &cat, QWidget *parent = nullptr);

    QLabel *Label_Nombre = nullptr;
    QPushButton *SB_Cancelar = nullptr, *BB_Ayuda = nullptr;

    void grabar() override;
    void cancelar();

protected:
    void retexto() override;

private:
    void nombreCambiado();
    void nuevaEntrada();

    Catalogue &m_cat;
};

// Opens the window modally; the last country saved there (empty when none).
QString anadirPais(QWidget *parent, Catalogue &cat);

} // namespace tomeo
