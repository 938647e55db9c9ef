#pragma once
// Sizes in twips turned into whole screen pixels, the way the painters take a target's size.

#include "platform/ScreenMetrics.h"

#include <cstdint>

namespace tissage {

// Each factor is the screen's twips per pixel rounded half to even, read again at every call;
// each value is divided by its factor and rounded half to even. The painters pass a height
// first and a width second, so a height is divided by the horizontal factor: on a screen
// whose factors differ that is what they get. A quotient outside 16 bits throws
// PlatformError 6 (overflow) and leaves that value as it was; factors below 1 do not occur.
void ConvertirTwipsEnPixels(const ScreenMetrics& screen, std::int16_t& first, std::int16_t& second);

} // namespace tissage
