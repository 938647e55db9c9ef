/*
 * Converts two twip values to pixels, one helper rounding, dividing and range-checking each.
 */
#include "platform/TwipsConversion.h"

#include "platform/PlatformError.h"

#include <cmath>

namespace tissage {

namespace {

std::int16_t converted(std::int16_t twips, float twipsPerPixel) {
    const double factor = std::nearbyint(static_cast<double>(twipsPerPixel));
    const double pixels = std::nearbyint(twips / factor);
    // A factor that rounds to 0 gives an infinite or NaN quotient, which also throws here.
    if (!std::isfinite(pixels) || pixels < -32768 || pixels > 32767)
        throw PlatformError(PlatformErrorNumber::Overflow, "Overflow");
    return static_cast<std::int16_t>(pixels);
}

} // namespace

void ConvertirTwipsEnPixels(const ScreenMetrics& screen, std::int16_t& first, std::int16_t& second) {
    const std::int16_t a = converted(first, screen.TwipsPerPixelX());
    // This is stored before the second converts, so an overflow there leaves this one already in
    // pixels.
    first = a;
    second = converted(second, screen.TwipsPerPixelY());
}

} // namespace tissage
