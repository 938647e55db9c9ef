#pragma once
// The painter state shared by the skin painters and the main window: the unit a pixel
// painter saved, the lifted command button, the caption offsets, the gradient settings and
// the colour table. One instance lives for the whole run; the application owns it and
// hands it to every painter. Truth values are 16-bit: -1 true, 0 false.

#include <array>
#include <cstdint>
#include <string>

namespace tissage {

struct FondFenetre {
    // The unit a pixel painter found on its target; the drop of a lifted button gives the
    // button this unit back.
    int AncienScaleMode = 0;

    // The lifted command button.
    std::int16_t BoutonSouleve = 0;
    std::int16_t IndexBoutonSouleve = 0;
    std::int16_t LargeurBoutonOrigine = 0; // twips, before the lift
    std::int16_t HauteurBoutonOrigine = 0;

    // Caption offsets of EcrireTexteBouton, in twips.
    std::int16_t TexteDecale = 0;
    std::int16_t DecalageTexteX = 0;
    std::int16_t DecalageTexteX2 = 0;

    // While true the bevel painters keep the target's picture and background. Nothing
    // sets it.
    std::int16_t ConserverFondCadre = 0;

    // Gradient settings, set by the caller before DessinerDegrade.
    std::int16_t CouleurDebutRouge = 0;
    std::int16_t CouleurDebutVert = 0;
    std::int16_t CouleurDebutBleu = 0;
    std::int16_t CouleurFinRouge = 0;
    std::int16_t CouleurFinVert = 0;
    std::int16_t CouleurFinBleu = 0;
    std::int16_t DegradeVertical = 0;
    std::int16_t DegradeHorizontal = 0;
    std::int16_t DegradeDiagonal1 = 0;
    std::int16_t DegradeDiagonal2 = 0;

    // Gradient working values, as the last call left them.
    std::int16_t EcartRouge = 0;
    std::int16_t EcartVert = 0;
    std::int16_t EcartBleu = 0;
    float RougeCourant = 0;
    float VertCourant = 0;
    float BleuCourant = 0;
    std::int16_t NombrePas = 0;
    std::int16_t IndiceDegrade = 0;

    // Colour texts ("red/green\blue") the colour-table backgrounds lay out before drawing.
    std::array<std::string, 101> TableCouleurs;
};

// A 16-bit truth value counts as true only when it holds -1.
constexpr bool isTrue(std::int16_t flag) { return flag == -1; }

} // namespace tissage
