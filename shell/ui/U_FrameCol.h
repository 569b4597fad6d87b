#pragma once
#include "shell/ui/FrameBase.h"

namespace tomeo {

// Toolbar of the collections.
class TFrameCol : public TFrameElemento
{
    Q_OBJECT
public:
    explicit TFrameCol(Catalogue &cat, QWidget *parent = nullptr);
};

} // namespace tomeo
