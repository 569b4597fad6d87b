#pragma once
// Everything stored about the current book of the books list on one page: the
// volume, the title and its reading record. Walks the books list itself.
#include "statistics/ui/VentanaDatosCompletos.h"

namespace tomeo {

class TF_FullInfoLib : public VentanaDatosCompletos
{
    Q_OBJECT
public:
    // `lista`: the main window's books list, on the book to show first.
    TF_FullInfoLib(Catalogue &cat, Dataset *lista, QWidget *parent = nullptr);

    QLabel *DBText_NOMTIT = nullptr, *DBText_NOMCONTE = nullptr;
    QGroupBox *GroupBox_Volumen = nullptr, *GroupBox_Titulo = nullptr, *GroupBox_Seguimiento = nullptr;
    QLabel *DBText_Autores = nullptr, *DBMemo_NOTAS = nullptr;

protected:
    void retexto() override;
    void pintar() override;
};

// Opens the window modally on the current row of `lista`.
void abrirDatosCompletosLibro(QWidget *parent, Catalogue &cat, Dataset *lista);

} // namespace tomeo
