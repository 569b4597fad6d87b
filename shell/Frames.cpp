#include "Frames.h"

namespace tomeo {

// Until the toolbars are built each environment gets an empty frame.
QWidget *crearFrameEntorno(Entorno, TF_Main &, Catalogue &, QWidget *parent) { return new QWidget(parent); }

} // namespace tomeo
