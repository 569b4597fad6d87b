/*
 * Builds the author version of the complete-data window. The constructor sets the help pages,
 * builds the card with the author's name as its heading and eight stored columns, and sizes the
 * window. retexto captions those fields and redraws. pintar leaves the painting to the shared card
 * routine.
 */
#include "statistics/ui/U_FullInfoAut.h"

#include <QGroupBox>

namespace tomeo {

TF_FullInfoAut::TF_FullInfoAut(Catalogue &cat, Dataset *lista, QWidget *parent)
    : VentanaDatosCompletos(cat, TipoElemento::Autores, lista, parent)
{
    setObjectName(QStringLiteral("F_FullInfoAut"));
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/Datos completos de autor.htm"),
             QStringLiteral("TomeoHelpIng.chm::/Complete data of author.htm"));
    construirFicha("NOMAUTOR", {"NUMEROTOTTIT", "NUMEROTOTBIO", "F_ALTA", "F_UCONT", "ANONAC", "ANOFAL", "PAIS", "APCORREOS"});
    terminar();
    // The width is fixed at 620 and the height follows the laid-out card.
    resize(620, sizeHint().height());
}

void TF_FullInfoAut::retexto()
{
    setWindowTitle(tr("Tomeo - Datos completos de autor"));
    GroupBox_Datos->setTitle(tr(" Datos completos de autor "));
    // There are ten captions for eight columns. The first eight follow construirFicha's column
    // order, and the last two label the e-mail and web lines.
    rotularFicha({tr("Número de títulos"), tr("Títulos en bibliografía"), tr("Fecha de alta"), tr("Ultimo contacto"),
                  tr("Año nacimiento"), tr("Año fallecimiento"), tr("País"), tr("Ap. de Correos"), tr("E-Mail"), tr("Web")});
    textosBotones(tr("Anterior"), tr("Siguiente"), tr("Salir"), tr("Ayuda"));
    // The country follows the interface language.
    mostrar();
}

void TF_FullInfoAut::pintar() { pintarFicha(); }

void abrirDatosCompletosAutor(QWidget *parent, Catalogue &cat, Dataset *lista)
{
    TF_FullInfoAut w(cat, lista, parent);
    w.ejecutar();
}

} // namespace tomeo
