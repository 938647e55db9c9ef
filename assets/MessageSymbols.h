#pragma once
// The four symbols of the short message window, on the white of its note page.

#include <QImage>

namespace tissage::assets {

QImage drawErrorSymbol();       // 278, 32 x 32: red disc, white cross
QImage drawQuestionSymbol();    // 279, 32 x 32: white speech bubble, blue question mark
QImage drawWarningSymbol();     // 280, 31 x 34: yellow triangle, black exclamation mark
QImage drawInformationSymbol(); // 281, 32 x 32: white speech bubble, blue letter i

} // namespace tissage::assets
