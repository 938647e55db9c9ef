#pragma once
// The two ways twips become pixels. A position is the pixel that holds it, floor(v / factor);
// a size is rounded to whole pixels, a half going to the even neighbour, so that a control
// keeps the twips it was given and its pixels derive from them.

namespace tissage {

int pixelOfPosition(double twips, double twipsPerPixel);
int pixelsOfSize(double twips, double twipsPerPixel);

// A position or size that fits no screen (or a negative size) is refused with
// PlatformError 380; otherwise the value comes back unchanged.
double checkedTwips(double twips, bool size);

} // namespace tissage
