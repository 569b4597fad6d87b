#pragma once
#include "catalogue_db/DataModules.h"

namespace tomeo {

// Titles, their staging and paragraphs, and the reference lists (origins,
// locations, languages, countries).
class TDM_TitAnd_PUIP : public DataModuleBase
{
    Q_OBJECT
public:
    explicit TDM_TitAnd_PUIP(Connection &c, QObject *parent = nullptr);

    Dataset *T_LIBGEN, *T_TITULOS, *Q_TITULOS, *Q_SUBTITULOS, *T_AUXTITULOS, *T_TITBORRADOS, *T_TITBUSAVATEXTOANT;
    Dataset *T_TITULOSPARRAFOS, *T_PROCEDENCIA, *Q_PROCEDENCIA, *T_UBICACION, *Q_UBICACION;
    Dataset *T_IDIGEN, *T_IDIOMAS, *Q_IDIOMAS, *T_PAISGEN, *T_PAISES, *Q_PAISES, *Q_ANTOLOGIAS;
    Dataset *Q_TITULOSPRINT, *Q_ANTOLOGIASPRINT, *Q_SUBTITULOSPRINT;

    // Set once the main window has been shown: only then does moving in the book
    // list refresh the main window's panels.
    bool mainShown = false;

    // Names remembered by the reference lists for the windows that edit them.
    QString procedenciaActual, ubicacionActual, idiomaActualNombre, paisActual;

signals:
    void titleScrolled();

private:
    void titulosDefaults(Dataset &ds);
};

// What a new title row holds besides its numbers: empty names, no rating, no
// price, and the "no" words in its flag groups.
void valoresInicialesTitulo(Dataset &ds);

} // namespace tomeo
