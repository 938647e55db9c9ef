#pragma once
// The look of the 22 command buttons as data: width, face, start lamp, caption in both
// languages with its offsets, icon file and place; the build order; the direction icons;
// and the lamp painter a button's height selects.

#include "engine/ModuleTissage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tissage {

constexpr int NombreBoutons = 22;
constexpr int HauteurBouton = 435;        // every command button at rest
constexpr int HauteurBoutonSouleve = 515; // lifted by the hover: 435 + 80

enum class ButtonFace { Light, Dark };
constexpr std::uint32_t CouleurFaceClaire = 0xC0C0C0; // RGB(192,192,192)
constexpr std::uint32_t CouleurFaceFoncee = 0x858585; // RGB(133,133,133)

// Which lamp a build lights: off for most; the weaving-mode buttons follow ModeTissage
// exactly, the help-bubble button BullesAideActives holding true (-1).
enum class StartLamp { Off, WhenMode1, WhenMode2, WhenMode3, WhenBubblesOn };

struct ButtonLook {
    int width = 0;
    ButtonFace face = ButtonFace::Light;
    StartLamp lamp = StartLamp::Off;
    // Caption lines; an empty first line means no caption at all (buttons 11 and 12).
    const char* french1 = "";
    const char* french2 = "";
    const char* english1 = "";
    const char* english2 = "";
    std::int16_t offsetFrench = 0; // DecalageTexteX
    std::int16_t offsetEnglish = 0;
    bool twoLines = false;
    std::int16_t offset2French = 0; // DecalageTexteX2, two-line captions only
    std::int16_t offset2English = 0;
    // Icon file under the application folder, and its top-left corner in twips; buttons 6
    // and 7 take theirs from the weaving direction (directionIcon).
    const char* icon = "";
    int iconX = 0;
    int iconY = 0;
};

// Index 0 to 21.
const ButtonLook& buttonLook(int index);

// The order in which the build paints buttons 0 to 17.
constexpr std::array<int, 18> OrdreConstructionBoutons{0, 1, 2,  3,  4,  5,  17, 6,  7,
                                                       8, 9, 10, 11, 12, 13, 14, 15, 16};
// The diagnostics panel's buttons, built after the configuration panel is filled.
constexpr std::array<int, 4> BoutonsDiagnostic{18, 19, 20, 21};

// Button 0 takes its icon before its caption; every other button the caption first.
constexpr bool iconBeforeCaption(int index) { return index == 0; }

bool startLampOn(StartLamp lamp, const ModuleTissage& tissage);

struct ButtonCaption {
    std::string line1;
    std::string line2;
    std::int16_t offset = 0;
    std::optional<std::int16_t> offset2; // set only for the two-line captions
};
// French when langueFrancaise holds -1, English for any other value.
ButtonCaption buttonCaption(int index, std::int16_t langueFrancaise);

struct IconPlacement {
    const char* file = "";
    int x = 0;
    int y = 0;
};
// The icons of buttons 7 and 6 for the weaving direction (reversed when SensInverse holds
// -1): IMG568/IMG052 reversed, IMG567/IMG051 otherwise.
IconPlacement directionIcon(int index, std::int16_t sensInverse);

// The folder the icon files stand in, under the application folder.
constexpr const char* DossierDessinsBoutons = "Dessins Boutons";

enum class LampPainter { AtRest, Lifted, None };
// By the button's height rounded half to even: 435 at rest, 515 lifted, nothing else.
LampPainter lampPainterForHeight(double heightTwips);

} // namespace tissage
