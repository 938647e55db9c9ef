#include "skin/Gradient.h"

#include "platform/PlatformError.h"
#include "skin/PixelUnits.h"
#include "skin/SkippedSteps.h"

#include <cmath>

namespace tissage {

namespace {

// A line's colour: each current component rounded half to even; a component outside 0 to
// 255 makes the line a failing step, which is left out.
Colour currentColour(const FondFenetre& etat) {
    const auto component = [](float value) {
        const std::int16_t c = int16OrOverflow(value);
        if (c < 0 || c > 255)
            throw PlatformError(PlatformErrorNumber::InvalidCall, "Invalid procedure call or argument");
        return static_cast<int>(c);
    };
    return RGB(component(etat.RougeCourant), component(etat.VertCourant), component(etat.BleuCourant));
}

void stepColour(FondFenetre& etat) {
    const auto grow = [&](float& current, std::int16_t difference) {
        skipping([&] {
            if (etat.NombrePas == 0)
                throw PlatformError(11, "Division by zero");
            current = static_cast<float>(current + static_cast<double>(difference) / etat.NombrePas);
        });
    };
    grow(etat.RougeCourant, etat.EcartRouge);
    grow(etat.VertCourant, etat.EcartVert);
    grow(etat.BleuCourant, etat.EcartBleu);
}

// One run of lines from `first` to `last` (computed once), the colour stepping before each.
template <typename DrawLine> void run(FondFenetre& etat, int first, int last, DrawLine&& drawLine) {
    for (int i = first; i <= last; ++i) {
        etat.IndiceDegrade = static_cast<std::int16_t>(i);
        stepColour(etat);
        skipping([&] { drawLine(i, currentColour(etat)); });
    }
    // The position one past the last line, where it still fits 16 bits.
    if (last >= first && last < 32767)
        etat.IndiceDegrade = static_cast<std::int16_t>(last + 1);
}

} // namespace

void DessinerDegrade(FondFenetre& etat, Surface& Fenetre) {
    skipping([&] { etat.EcartRouge = checked16(etat.CouleurFinRouge - etat.CouleurDebutRouge); });
    skipping([&] { etat.EcartVert = checked16(etat.CouleurFinVert - etat.CouleurDebutVert); });
    skipping([&] { etat.EcartBleu = checked16(etat.CouleurFinBleu - etat.CouleurDebutBleu); });
    etat.RougeCourant = etat.CouleurDebutRouge;
    etat.VertCourant = etat.CouleurDebutVert;
    etat.BleuCourant = etat.CouleurDebutBleu;

    const auto stepCount = [&](double value) { skipping([&] { etat.NombrePas = int16OrOverflow(value); }); };
    const auto diagonal = [&] {
        return std::sqrt(2.0) * std::sqrt(Fenetre.ScaleWidth() * Fenetre.ScaleWidth() +
                                          Fenetre.ScaleHeight() * Fenetre.ScaleHeight());
    };

    if (isTrue(etat.DegradeVertical)) {
        stepCount(Fenetre.ScaleHeight() - 200);
        run(etat, 200, etat.NombrePas,
            [&](int i, Colour c) { Fenetre.Line(200, i, Fenetre.ScaleWidth() - 200, i, c); });
    }
    if (isTrue(etat.DegradeHorizontal)) {
        stepCount(Fenetre.ScaleWidth());
        run(etat, 1, etat.NombrePas,
            [&](int i, Colour c) { Fenetre.Line(i, 0, i, Fenetre.ScaleHeight(), c); });
    }
    if (isTrue(etat.DegradeDiagonal1)) {
        // A diagonal over 32767 steps does not fit the count: the run keeps the earlier one.
        stepCount(diagonal());
        run(etat, 1, etat.NombrePas - 100, [&](int i, Colour c) { Fenetre.Line(i, 200, 200, i, c); });
    }
    if (isTrue(etat.DegradeDiagonal2)) {
        stepCount(diagonal());
        run(etat, 1, etat.NombrePas,
            [&](int i, Colour c) { Fenetre.Line(Fenetre.ScaleWidth() - i, 0, Fenetre.ScaleWidth(), i, c); });
    }
}

} // namespace tissage
