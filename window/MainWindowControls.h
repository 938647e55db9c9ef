#pragma once
// The main window's controls, built from the platform's controls at their design places
// (twips, inside their containers) with their design pictures, fonts and colours. The
// window (or a test's host widget) owns them through Qt parenting; this object only
// names them. Arrays keep the design indexes: BoutonProgramme(0..21),
// LblIndiqueLigneRendu(1..20), ComConfiguration(1..8), CheckSelenoide(1..24).
//
// The display's 20 x 32 cells are not controls: the lift-plan display composes them
// into PicPourTissage's surface.

#include "platform/CheckBox.h"
#include "platform/Colour.h"
#include "platform/ComboBox.h"
#include "platform/ImageControl.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/PictureRegistry.h"
#include "platform/Shape.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"

#include <array>

namespace tissage {

// The grey of the window's panels and of the frames drawn around them.
constexpr Colour GrisPanneau = RGB(192, 192, 192);

class MainWindowControls {
public:
    // `window` is the main window (or a test's host); `pictures` gives the design pictures.
    MainWindowControls(QWidget& window, const PictureRegistry& pictures);
    MainWindowControls(const MainWindowControls&) = delete;
    MainWindowControls& operator=(const MainWindowControls&) = delete;

    // Never seen: beneath the backdrop, they hold the cell pictures (blank, red, black).
    ImageControl* PicPourImage0 = nullptr;
    ImageControl* PicRouge = nullptr;
    ImageControl* PicNoir = nullptr;

    // The backdrop; holds every visible control.
    PictureBox* Picture2 = nullptr;

    std::array<PictureBox*, 22> BoutonProgramme{};

    // The lift-plan display area and its row labels.
    PictureBox* PicPourTissage = nullptr;
    PictureBox* PicLblIndiqueLigneRendu = nullptr;
    std::array<Label*, 21> LblIndiqueLigneRendu{}; // 1..20

    // The indicator panel with the harness strip.
    PictureBox* PicPourControle = nullptr;
    PictureBox* FondInscritDuite = nullptr;

    // The starting-pick entry.
    PictureBox* FondEntreDuite = nullptr;
    TextBox* TxtDuite = nullptr;

    // The configuration panel.
    PictureBox* FenetreConfiguration = nullptr;
    std::array<Label*, 9> LblConfiguration{};    // 1..8
    std::array<ComboBox*, 9> ComConfiguration{}; // 1..8
    Label* LblTabbyA = nullptr;
    Label* LblTabbyB = nullptr;

    // The diagnostics panel.
    PictureBox* PicVarnel = nullptr;
    PictureBox* PicPourControle2 = nullptr;
    std::array<CheckBox*, 25> CheckSelenoide{}; // 1..24
    ImageControl* Indicateur24 = nullptr;
    Label* LblNomTest = nullptr;
    Timer* Timer2 = nullptr; // the self-test tick, interval 0 until the self-test starts

    // The rest of the backdrop.
    PictureBox* Picture3 = nullptr;
    Timer* Timer3 = nullptr; // the loom poll
    PictureBox* PicTVCentre = nullptr;
    ImageControl* BarreDeplacement = nullptr;
    ImageControl* BoutonAide = nullptr;
    ImageControl* LogoVarnel = nullptr;
    ImageControl* ImageMetier = nullptr;
    std::array<ImageControl*, 3> Drapeau{}; // 1 French, 2 English
    Shape* ShDrapeau = nullptr;
    Label* Remarque = nullptr;
    Label* LblCheminWif = nullptr;
    Label* LblDate = nullptr;
    Label* LblNombreLigne = nullptr;
    Label* Label2 = nullptr;

    // The surface of command button i.
    Surface& bouton(int index) { return BoutonProgramme.at(static_cast<std::size_t>(index))->surface(); }

private:
    void buildBackdropControls(const PictureRegistry& pictures);
    void buildCommandButtons();
    void buildDisplay(const PictureRegistry& pictures);
    void buildConfigurationPanel();
    void buildDiagnosticsPanel(const PictureRegistry& pictures);
};

// The design background of a command button before the skin paints it: &HC0E0FF.
constexpr Colour CouleurBoutonDessin = RGB(255, 224, 192);

} // namespace tissage
