#include "platform/ScreenMetrics.h"

namespace tissage {

const ScreenMetrics& standardScreen() {
    // Built once, at the first call: 1024 x 768 pixels at 15 twips each.
    static const FixedScreen screen;
    return screen;
}

} // namespace tissage
