#pragma once
// The real screen. Qt measures in device-independent pixels (a high-density screen is scaled
// for us), so a pixel is always 15 twips, as on the usual screen the layouts were made for.

#include "platform/ScreenMetrics.h"

namespace tissage {

class QtScreenMetrics final : public ScreenMetrics {
public:
    float TwipsPerPixelX() const override { return 15.0f; }
    float TwipsPerPixelY() const override { return 15.0f; }
    // The primary screen's whole size; 1024 x 768 pixels when there is no screen.
    double Width() const override;
    double Height() const override;
};

} // namespace tissage
