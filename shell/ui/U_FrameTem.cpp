/*
 * Subjects toolbar: a TFrameElemento fixed to ElementKind::Tema, adding nothing.
 */
#include "shell/ui/U_FrameTem.h"

namespace tomeo {

TFrameTem::TFrameTem(Catalogue &cat, QWidget *parent) : TFrameElemento(ElementKind::Tema, cat, parent) {}

} // namespace tomeo
