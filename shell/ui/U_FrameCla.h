#pragma once
#include "shell/ui/FrameBase.h"

namespace tomeo {

// Toolbar of the classifications.
class TFrameCla : public TFrameElemento
{
    Q_OBJECT
public:
    explicit TFrameCla(Catalogue &cat, QWidget *parent = nullptr);
};

} // namespace tomeo
