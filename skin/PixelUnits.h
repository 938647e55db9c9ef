#pragma once
// Whole numbers the painters compute with, and the switch of a target to pixels.
// Lengths, positions and counts are 16-bit signed: a value that leaves that range is an
// overflow failure, as it is wherever the program stores such a number.

#include "platform/Surface.h"
#include "skin/FondFenetre.h"

#include <cstdint>

namespace tissage {

// Nearest 16-bit integer, a half going to the even neighbour; PlatformError 6 outside.
std::int16_t int16OrOverflow(double value);

// A sum or product computed whole, kept when it fits 16 bits; PlatformError 6 otherwise.
std::int16_t checked16(long long value);

struct PixelSize {
    std::int16_t width = 0;
    std::int16_t height = 0;
};

// The target's outer size in pixels as the pixel painters take it: the width, and the
// height less 30 twips (or the whole height), each read as a 16-bit number of twips and
// converted by ConvertirTwipsEnPixels, height first.
enum class HeightTaken { LessThirtyTwips, Whole };
PixelSize measureInPixels(const Surface& target, HeightTaken taken);

// Saves the target's unit in AncienScaleMode and switches it to pixels; at the end of the
// painter, on every path, sets the unit back from AncienScaleMode.
class PixelUnitScope {
public:
    PixelUnitScope(FondFenetre& etat, Surface& target);
    ~PixelUnitScope();
    PixelUnitScope(const PixelUnitScope&) = delete;
    PixelUnitScope& operator=(const PixelUnitScope&) = delete;

private:
    FondFenetre& etat_;
    Surface& target_;
};

} // namespace tissage
