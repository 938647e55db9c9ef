#pragma once
// The diagnostics panel's layout by harness count and its texts, as data.

#include <cstdint>
#include <optional>
#include <string>

namespace tissage {

constexpr int NombreCasesSelenoides = 24;

// Box i (1 to 24) inside PicPourControle2, in twips: a step of 240, and one of 225 from
// box 8 to box 9, where the strip leaves a gap between the first eight harnesses and the rest.
constexpr int solenoidBoxLeft(int box) { return box <= 8 ? 210 + 240 * (box - 1) : 2115 + 240 * (box - 9); }
constexpr int SolenoidBoxTop = 195;
constexpr int SolenoidBoxSize = 210;

// Boxes 17 to 24 are shown for 24 harnesses only.
constexpr bool solenoidBoxShown(int box, int nombreLames) { return box <= 16 || nombreLames != 16; }

struct SolenoidPanelShape {
    int width = 0;     // PicPourControle2
    const char* strip; // the picture-holder name for Indicateur24
};
// 16 and 24 harnesses only; nothing changes for any other count.
std::optional<SolenoidPanelShape> solenoidPanelShape(int nombreLames);

// "Diagnostic" in French, "Diagnostics" in English: the panel's title.
std::string diagnosticsTitle(std::int16_t langueFrancaise);
// The test label: "Auto-Test" or "Loom Selt test".
std::string selfTestLabel(std::int16_t langueFrancaise);

} // namespace tissage
