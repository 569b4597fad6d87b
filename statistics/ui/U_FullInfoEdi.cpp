/*
 * Builds the editorial version of the complete-data window. The constructor sets the help pages,
 * builds the card with the editorial's name as its heading and nine stored columns, and sizes the
 * window. retexto captions the fields and redraws. pintar uses the shared card routine.
 */
#include "statistics/ui/U_FullInfoEdi.h"

#include <QGroupBox>

namespace tomeo {

TF_FullInfoEdi::TF_FullInfoEdi(Catalogue &cat, Dataset *lista, QWidget *parent)
    : VentanaDatosCompletos(cat, TipoElemento::Editoriales, lista, parent)
{
    setObjectName(QStringLiteral("F_FullInfoEdi"));
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/Datos completos de editorial.htm"),
             QStringLiteral("TomeoHelpIng.chm::/Complete data of editorial.htm"));
    construirFicha("NOMEDITOR",
                   {"NUMEROTOTTIT", "PAIS", "F_ALTA", "F_UCONT", "CIUDAD", "DIRECCION", "TELEFONO", "APCORREOS", "CODPOSTAL"});
    terminar();
    // The width is fixed and the height is taken from the finished layout.
    resize(620, sizeHint().height());
}

void TF_FullInfoEdi::retexto()
{
    setWindowTitle(tr("Tomeo - Datos completos de editorial"));
    GroupBox_Datos->setTitle(tr(" Datos completos de editorial "));
    // There are eleven captions for nine columns. The first nine match construirFicha's column
    // order in turn, and the last two label the e-mail and web lines.
    rotularFicha({tr("Total libros"), tr("País"), tr("Fecha de alta"), tr("Ultimo contacto"), tr("Ciudad"), tr("Dirección"),
                  tr("Teléfono"), tr("Ap. de Correos"), tr("C. Postal"), tr("E-Mail"), tr("Web")});
    textosBotones(tr("Anterior"), tr("Siguiente"), tr("Salir"), tr("Ayuda"));
    // The country follows the interface language.
    mostrar();
}

void TF_FullInfoEdi::pintar() { pintarFicha(); }

void abrirDatosCompletosEditorial(QWidget *parent, Catalogue &cat, Dataset *lista)
{
    TF_FullInfoEdi w(cat, lista, parent);
    w.ejecutar();
}

} // namespace tomeo
