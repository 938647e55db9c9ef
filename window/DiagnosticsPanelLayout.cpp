/*
 * Gives the solenoid area's width and strip picture for 16 or 24 harnesses, and the panel's texts;
 * langueFrancaise -1 picks French and any other value picks English.
 */
#include "window/DiagnosticsPanelLayout.h"

namespace tissage {

std::optional<SolenoidPanelShape> solenoidPanelShape(int nombreLames) {
    if (nombreLames == 16)
        return SolenoidPanelShape{4250, "Indicateur16"};
    if (nombreLames == 24)
        return SolenoidPanelShape{6205, "Indicateur24"};
    return std::nullopt;
}

std::string diagnosticsTitle(std::int16_t langueFrancaise) {
    return langueFrancaise == -1 ? "Diagnostic" : "Diagnostics";
}

std::string selfTestLabel(std::int16_t langueFrancaise) {
    return langueFrancaise == -1 ? "Auto-Test" : "Loom Selt test";
}

} // namespace tissage
