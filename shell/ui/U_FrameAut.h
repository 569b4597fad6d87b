#pragma once
#include "shell/ui/FrameBase.h"

namespace tomeo {

// Toolbar of the authors.
class TFrameAut : public TFrameElemento
{
    Q_OBJECT
public:
    explicit TFrameAut(Catalogue &cat, QWidget *parent = nullptr);
};

} // namespace tomeo
