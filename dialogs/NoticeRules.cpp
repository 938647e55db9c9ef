/*
 * Builds the no-lift-plan notice text and decides which keys close the notice or press its OK
 * picture.
 */
#include "dialogs/NoticeRules.h"

namespace tissage {

namespace {
// Key codes and the shift bit the handlers test.
constexpr int KeyEnter = 13;
constexpr int KeyEscape = 27;
constexpr int KeySpace = 32;
constexpr int KeyO = 79;
constexpr int AltBit = 4;
} // namespace

std::string texteSansPlanDeLevee(std::int16_t langueFrancaise, const std::string& cheminWif) {
    // Only -1 selects French; any other value, 0 included, gives English.
    if (langueFrancaise == -1)
        return "\r\n Le Fichier : «" + cheminWif + "» n'est pas sauvé\r\n dans le mode Liftplan.";
    return "\r\n This file : " + cheminWif + "\r\n does not have a lift plan.";
}

bool noticeKeyCloses(int keyCode, int shift) {
    // Esc closes whatever the shift mask holds.
    return keyCode == KeyEscape || ((shift & AltBit) != 0 && keyCode == KeyO);
}

bool okPictureKeyPresses(int keyCode) { return keyCode == KeyEnter || keyCode == KeySpace; }

} // namespace tissage
