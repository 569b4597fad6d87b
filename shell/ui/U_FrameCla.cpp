/*
 * Classifications toolbar: a TFrameElemento fixed to ElementKind::Clasificacion, adding nothing.
 */
#include "shell/ui/U_FrameCla.h"

namespace tomeo {

TFrameCla::TFrameCla(Catalogue &cat, QWidget *parent) : TFrameElemento(ElementKind::Clasificacion, cat, parent) {}

} // namespace tomeo
