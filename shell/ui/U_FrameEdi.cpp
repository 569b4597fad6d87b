/*
 * Editorials toolbar: a TFrameElemento fixed to ElementKind::Editorial, adding nothing.
 */
#include "shell/ui/U_FrameEdi.h"

namespace tomeo {

TFrameEdi::TFrameEdi(Catalogue &cat, QWidget *parent) : TFrameElemento(ElementKind::Editorial, cat, parent) {}

} // namespace tomeo
