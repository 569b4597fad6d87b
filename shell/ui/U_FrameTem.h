#pragma once
#include "shell/ui/FrameBase.h"

namespace tomeo {

// Toolbar of the subjects.
class TFrameTem : public TFrameElemento
{
    Q_OBJECT
public:
    explicit TFrameTem(Catalogue &cat, QWidget *parent = nullptr);
};

} // namespace tomeo
