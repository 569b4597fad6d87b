/*
 * Authors toolbar: a TFrameElemento fixed to ElementKind::Autor, adding nothing.
 */
#include "shell/ui/U_FrameAut.h"

namespace tomeo {

TFrameAut::TFrameAut(Catalogue &cat, QWidget *parent) : TFrameElemento(ElementKind::Autor, cat, parent) {}

} // namespace tomeo
