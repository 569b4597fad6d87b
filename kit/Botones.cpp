#include "kit/Botones.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace tomeo {

QPushButton *botonVentana(QWidget *parent, const char *objectName, bool porDefecto)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(objectName));
    // A dialog's buttons are auto-default: Return would press whichever has the focus.
    b->setAutoDefault(porDefecto);
    b->setDefault(porDefecto);
    return b;
}

QHBoxLayout *filaBotones(std::initializer_list<QWidget *> izquierda, std::initializer_list<QWidget *> derecha)
{
    auto *fila = new QHBoxLayout;
    for (QWidget *w : izquierda)
        fila->addWidget(w);
    fila->addStretch();
    for (QWidget *w : derecha)
        fila->addWidget(w);
    return fila;
}

} // namespace tomeo
