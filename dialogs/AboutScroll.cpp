/*
 * Advances the about text by one scroll tick: -2340 goes to -2400, and -2400 itself wraps back to
 * 0.
 */
#include "dialogs/AboutScroll.h"

namespace tissage {

double nextTextTop(double top) { return top > -2400 ? top - 60 : 0; }

} // namespace tissage
