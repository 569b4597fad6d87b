/*
 * Groups toolbar: a TFrameElemento fixed to ElementKind::Grupo, adding nothing.
 */
#include "shell/ui/U_FrameGru.h"

namespace tomeo {

TFrameGru::TFrameGru(Catalogue &cat, QWidget *parent) : TFrameElemento(ElementKind::Grupo, cat, parent) {}

} // namespace tomeo
