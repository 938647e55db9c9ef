#include "platform/Twips.h"

#include "platform/PlatformError.h"

#include <cmath>

namespace tissage {

namespace {
// Far beyond any screen; keeps every pixel computation inside int.
constexpr double Limit = 1.0e8;
} // namespace

// The tiny bias keeps 45 / 15 from landing on 2.999...
int pixelOfPosition(double twips, double twipsPerPixel) {
    return static_cast<int>(std::floor(twips / twipsPerPixel + 1e-9));
}

int pixelsOfSize(double twips, double twipsPerPixel) {
    return static_cast<int>(std::nearbyint(twips / twipsPerPixel));
}

double checkedTwips(double twips, bool size) {
    if (!std::isfinite(twips) || std::fabs(twips) > Limit || (size && twips < 0))
        throw PlatformError(PlatformErrorNumber::InvalidPropertyValue, "Invalid property value");
    return twips;
}

} // namespace tissage
