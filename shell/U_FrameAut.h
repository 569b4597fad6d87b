#pragma once
#include "FrameBase.h"

namespace tomeo {

// Toolbar of the authors.
class TFrameAut : public TFrameElemento
{
    Q_OBJECT
public:
    explicit TFrameAut(Catalogue &cat, QWidget *parent = nullptr);
};

} // namespace tomeo
