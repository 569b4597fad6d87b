#pragma once
// The button row every window ends with: named push buttons, only the default
// one answering Return, laid out from both edges.
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace tomeo {

QPushButton *botonVentana(QWidget *parent, const char *objectName, bool porDefecto = false);

// `izquierda` from the left edge, a stretch, then `derecha` to the right edge.
QHBoxLayout *filaBotones(std::initializer_list<QWidget *> izquierda, std::initializer_list<QWidget *> derecha);

} // namespace tomeo
