#pragma once
#include "shell/ui/FrameBase.h"

namespace tomeo {

// Toolbar of the groups.
class TFrameGru : public TFrameElemento
{
    Q_OBJECT
public:
    explicit TFrameGru(Catalogue &cat, QWidget *parent = nullptr);
};

} // namespace tomeo
