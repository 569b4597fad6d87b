/*
 * Opens the shared adding window for editorials through anadirReferencia.
 */
#include "authors/ui/U_AddEdiLib.h"

namespace tomeo {

QString anadirEditorial(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Editoriales); }

} // namespace tomeo
