/*
 * Collections toolbar: a TFrameElemento fixed to ElementKind::Coleccion, adding nothing.
 */
#include "shell/ui/U_FrameCol.h"

namespace tomeo {

TFrameCol::TFrameCol(Catalogue &cat, QWidget *parent) : TFrameElemento(ElementKind::Coleccion, cat, parent) {}

} // namespace tomeo
