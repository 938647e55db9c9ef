/*
 * Turns painter numbers into 16-bit integers, raising PlatformError Overflow outside that range,
 * and measures a surface in pixels. It also switches a surface to pixels for a scope, keeping its
 * unit in AncienScaleMode.
 */
#include "skin/PixelUnits.h"

#include "numbers/NumberText.h"
#include "platform/PlatformError.h"
#include "platform/TwipsConversion.h"

#include <cmath>
#include <limits>

namespace tissage {

namespace {

[[noreturn]] void overflow() { throw PlatformError(PlatformErrorNumber::Overflow, "Overflow"); }

} // namespace

std::int16_t int16OrOverflow(double value) {
    // NaN fails every comparison below, so it has to be caught here first.
    if (std::isnan(value))
        overflow();
    // Rounding comes before the range check: 32767.4 rounds to 32767 and passes, 32767.5 rounds to
    // the even 32768 and fails.
    const double rounded = roundHalfEven(value);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        overflow();
    return static_cast<std::int16_t>(rounded);
}

std::int16_t checked16(long long value) {
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        overflow();
    return static_cast<std::int16_t>(value);
}

PixelSize measureInPixels(const Surface& target, HeightTaken taken) {
    // LessThirtyTwips takes 30 twips off before rounding, so a height of 1530 twips is read as
    // 1500.
    const double heightTwips = taken == HeightTaken::Whole ? target.Height() : target.Height() - 30;
    std::int16_t height = int16OrOverflow(heightTwips);
    std::int16_t width = int16OrOverflow(target.Width());
    ConvertirTwipsEnPixels(target.screen(), height, width);
    return {width, height};
}

PixelUnitScope::PixelUnitScope(FondFenetre& etat, Surface& target) : etat_(etat), target_(target) {
    etat_.AncienScaleMode = target_.ScaleMode();
    target_.setScaleMode(ScalePixels);
}

PixelUnitScope::~PixelUnitScope() {
    // The failure is swallowed here, so the destructor never throws while a painter's own failure
    // is unwinding.
    try {
        target_.setScaleMode(etat_.AncienScaleMode);
    } catch (...) {
        // Only a unit the surface refuses can fail here; the target then stays in pixels.
    }
}

} // namespace tissage
