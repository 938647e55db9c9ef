#pragma once
// A review aid for the contact sheet: the main window's pictures put together at their
// places after start-up, with plain stand-in button faces carrying their icons, captions
// and lamps, so the set can be judged as the weaver will see it.

#include <QImage>

namespace tissage::assets {

QImage drawMainWindowPreview(bool french);

} // namespace tissage::assets
