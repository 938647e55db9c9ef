#pragma once
// What the no-lift-plan notice says and which keys close it.

#include <cstdint>
#include <string>

namespace tissage {

// Three lines, the first empty, naming the file; French when langueFrancaise is -1.
// UTF-8 in, UTF-8 out.
std::string texteSansPlanDeLevee(std::int16_t langueFrancaise, const std::string& cheminWif);

// The window's own key preview: Esc, or the O key with the Alt bit of the shift mask set
// (other bits are not looked at).
bool noticeKeyCloses(int keyCode, int shift);

// A key on the OK picture itself: Enter or Space press it.
bool okPictureKeyPresses(int keyCode);

} // namespace tissage
