#pragma once
#include "shell/ui/FrameBase.h"

namespace tomeo {

// Toolbar of the editorials.
class TFrameEdi : public TFrameElemento
{
    Q_OBJECT
public:
    explicit TFrameEdi(Catalogue &cat, QWidget *parent = nullptr);
};

} // namespace tomeo
