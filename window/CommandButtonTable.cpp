/*
 * Holds the look of the 22 command buttons as a table indexed by button number. The accessor, the
 * start-lamp test, the caption choice, the direction icons and the lamp painter all read it or the
 * header's constants. buttonLook guards the index, so every other helper that takes an index also
 * tolerates one out of range. The skin reads these values while building buttons.
 */
#include "window/CommandButtonTable.h"

#include "engine/Texte.h"

namespace tissage {

namespace {

using F = ButtonFace;
using L = StartLamp;

// clang-format off
constexpr std::array<ButtonLook, NombreBoutons> Looks{{
    /* 0 */ {1110, F::Light, L::Off, "Fermer", "", "Quit", "", -75, -75, false, 0, 0, "IMG487.BMP", 10, 40},
    /* 1 */ {1380, F::Dark, L::Off, "Ouvrir", "", "Open", "", 5, -75, false, 0, 0, "IMG571.BMP", 70, 80},
    /* 2 */ {1380, F::Dark, L::Off, "Enregistrer", "", "Save", "", -10, -95, false, 0, 0, "IMG002.BMP", 70, 110},
    /* 3 */ {1380, F::Dark, L::Off, "Reprise", "", "Resume", "", -30, -85, false, 0, 0, "IMG563.BMP", 70, 80},
    /* 4 */ {1380, F::Light, L::WhenMode2, "Toile", "", "Tabby", "", -95, -95, false, 0, 0, "IMG564.BMP", 70, 100},
    /* 5 */ {1380, F::Light, L::WhenMode1, "Patron", "", "Pattern", "", -60, -85, false, 0, 0, "IMG460.BMP", 60, 60},
    /* 6 */ {1380, F::Light, L::Off, "Avancer", "", "Skip", "", -40, -85, false, 0, 0, "", 70, 70},
    /* 7 */ {1380, F::Light, L::Off, "Suivant", "Précédent", "Forward", "Reverse", -2, -2, true, -120, -120, "", 30, 95},
    /* 8 */ {1650, F::Light, L::Off, "Duite Départ", "", "Starting Bar", "", 30, 80, false, 0, 0, "IMG569.BMP", 40, 100},
    /* 9 */ {1380, F::Light, L::Off, "Arrêt", "", "Stop", "", -80, -85, false, 0, 0, "IMG566.BMP", 60, 100},
    /* 10 */ {1380, F::Light, L::Off, "Départ", "", "Strart", "", -80, -85, false, 0, 0, "IMG565.BMP", 60, 100},
    /* 11 */ {465, F::Dark, L::WhenBubblesOn, "", "", "", "", 0, 0, false, 0, 0, "IMG578.BMP", 60, 100},
    /* 12 */ {540, F::Dark, L::Off, "", "", "", "", 0, 0, false, 0, 0, "IMG579.BMP", 80, 80},
    /* 13 */ {1125, F::Light, L::Off, "Sortie", "", "Exit", "", -80, -85, false, 0, 0, "IMG547.BMP", 60, 100},
    /* 14 */ {1815, F::Dark, L::Off, "Configuration", "", "Configure", "", 1, -45, false, 0, 0, "IMG572.BMP", 70, 70},
    /* 15 */ {1125, F::Light, L::Off, "Annuler", "", "Cancel", "", -80, -80, false, 0, 0, "IMG545.BMP", 60, 100},
    /* 16 */ {1380, F::Dark, L::Off, "Rafraîchir", "", "Refresh", "", 0, -80, false, 0, 0, "IMG573.BMP", 60, 100},
    /* 17 */ {1380, F::Light, L::WhenMode3, "Toile +", "Patron", "Tabby +", "Pattern", 200, 120, true, 0, 0, "IMG575.BMP", 60, 90},
    /* 18 */ {1815, F::Dark, L::Off, "Diagnostic", "", "Diagnostics", "", 0, -80, false, 0, 0, "IMG576.BMP", 60, 100},
    /* 19 */ {1275, F::Light, L::Off, "Fermer", "", "Quit", "", -80, -80, false, 0, 0, "IMG487.BMP", 60, 60},
    /* 20 */ {1575, F::Light, L::Off, "Début", "", "Start", "", 0, -80, false, 0, 0, "IMG577.BMP", 60, 80},
    /* 21 */ {1995, F::Light, L::Off, "Fin Diagnostic", "", "End Diagnostics", "", 40, 0, false, 0, 0, "IMG566.BMP", 60, 90},
}};
// clang-format on

} // namespace

const ButtonLook& buttonLook(int index) {
    // Out of range yields the default look: width 0, light face, lamp off, empty captions and no
    // icon.
    static const ButtonLook none{};
    if (index < 0 || index >= NombreBoutons)
        return none;
    return Looks[static_cast<std::size_t>(index)];
}

bool startLampOn(StartLamp lamp, const ModuleTissage& tissage) {
    switch (lamp) {
    case StartLamp::WhenMode1:
        // Exact matches only: a ModeTissage outside 1 to 3 lights none of the mode lamps.
        return tissage.ModeTissage == 1;
    case StartLamp::WhenMode2:
        return tissage.ModeTissage == 2;
    case StartLamp::WhenMode3:
        return tissage.ModeTissage == 3;
    case StartLamp::WhenBubblesOn:
        // Only Vrai lights the help button's lamp.
        return tissage.BullesAideActives == Vrai;
    case StartLamp::Off:
        break;
    }
    return false;
}

ButtonCaption buttonCaption(int index, std::int16_t langueFrancaise) {
    const ButtonLook& look = buttonLook(index);
    const bool french = langueFrancaise == Vrai;
    ButtonCaption caption;
    caption.line1 = french ? look.french1 : look.english1;
    caption.line2 = french ? look.french2 : look.english2;
    caption.offset = french ? look.offsetFrench : look.offsetEnglish;
    // Only buttons 7 and 17 set twoLines. For example, buttonCaption(7, Vrai) gives "Suivant" /
    // "Précédent" with offsets -2 and -120.
    if (look.twoLines)
        caption.offset2 = french ? look.offset2French : look.offset2English;
    return caption;
}

IconPlacement directionIcon(int index, std::int16_t sensInverse) {
    const bool reversed = sensInverse == Vrai;
    if (index == 7)
        return {reversed ? "IMG568.BMP" : "IMG567.BMP", 30, 95};
    if (index == 6)
        return {reversed ? "IMG052.BMP" : "IMG051.BMP", 70, 70};
    return {};
}

LampPainter lampPainterForHeight(double heightTwips) {
    // 515.0 selects Lifted, 435.0 selects AtRest, and 480 selects None.
    const double height = roundHalfEven(heightTwips);
    if (height == HauteurBoutonSouleve)
        return LampPainter::Lifted;
    if (height == HauteurBouton)
        return LampPainter::AtRest;
    return LampPainter::None;
}

} // namespace tissage
