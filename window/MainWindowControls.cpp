/*
 * Builds every control of the main window at its design place and keeps a pointer to each in the
 * public fields. The constructor creates the three cell pictures first, then the backdrop, then
 * fills the backdrop part by part. The configuration and diagnostics panels must exist before the
 * command buttons, because buttons 13 and 15 and buttons 19 to 21 are parented to them. Each
 * control is created with a parent widget, so Qt parenting owns it. Arrays counted from 1 leave
 * index 0 null.
 */
#include "window/MainWindowControls.h"

#include "assets/PictureNames.h"

#include "window/CommandButtonTable.h"
#include "window/ConfigurationTable.h"
#include "window/DiagnosticsPanelLayout.h"
#include "window/DisplayRows.h"

namespace tissage {

namespace {

// The design pictures, by the names the picture holder keeps them under.
using namespace pictures;

constexpr Colour Blanc = RGB(255, 255, 255);
constexpr Colour Rouge = RGB(255, 0, 0);
constexpr Colour Bleu = RGB(0, 0, 255);
constexpr Colour Noir = RGB(0, 0, 0);

// A command button's place inside its container, in twips. Only entries 9 and 10 are marked
// hidden, so those two buttons are created hidden.
struct ButtonPlace {
    int left;
    int top;
    bool hidden;
};

// Design places of the command buttons inside their containers (widths in the look table).
constexpr std::array<ButtonPlace, NombreBoutons> ButtonPlaces{{
    {9615, 375, false},  {2190, 8610, false},  {6990, 8610, false}, {3660, 8610, false}, {8820, 2535, false},
    {8820, 3090, false}, {9075, 7425, false},  {9090, 7890, false}, {8625, 4665, false}, {8970, 5190, true},
    {8985, 5715, true},  {11025, 1740, false}, {10965, 300, false}, {2535, 375, false},  {5130, 8610, false},
    {1080, 390, false},  {8430, 8670, false},  {7515, 7935, false}, {8910, 8610, false}, {5355, 480, false},
    {585, 2190, false},  {2535, 2190, false},
}};

// Creates a picture control under parent, with the picture at the given place and size. The
// stretch flag is passed on as given, and only the maker logo sets it.
ImageControl* image(QWidget* parent, const QImage& picture, double left, double top, double width,
                    double height, bool stretch = false) {
    auto* control = new ImageControl(parent);
    control->setStretch(stretch);
    control->setPicture(picture);
    control->move(left, top, width, height);
    return control;
}

// Creates an Arial label at the given size, 8.25 points unless another size is passed. A
// transparent label gets back style 0 and an opaque one gets 1, so only an opaque label such as
// the line count shows its back colour.
Label* label(QWidget* parent, double left, double top, double width, double height, Colour fore = Noir,
             bool transparent = true, double points = 8.25) {
    auto* control = new Label(parent);
    control->move(left, top, width, height);
    control->setFont(QStringLiteral("Arial"), points, true);
    control->setForeColor(fore);
    control->setBackStyle(transparent ? 0 : 1);
    return control;
}

// Creates a picture box with auto-redraw on for its surface. The panels, the display area, the
// row-label strip and each command button are made this way.
PictureBox* box(QWidget* parent, double left, double top, double width, double height) {
    auto* control = new PictureBox(parent);
    control->surface().setAutoRedraw(true);
    control->move(left, top, width, height);
    return control;
}

} // namespace

MainWindowControls::MainWindowControls(QWidget& window, const PictureRegistry& pictures) {
    // Created first, so the backdrop covers them.
    PicPourImage0 = image(&window, pictures.named(BlankCell), 0, 15, 225, 210);
    PicRouge = image(&window, pictures.named(RedCell), 1875, 45, 225, 210);
    PicNoir = image(&window, pictures.named(BlackCell), 1560, 45, 225, 210);

    // The backdrop sits at (90, 30). Every control created after it, except the three cell
    // pictures, is placed inside it or inside one of its children.
    Picture2 = box(&window, 90, 30, 12105, 9570);
    Picture2->surface().setBackColor(Blanc);
    Picture2->surface().setPicture(pictures.named(MainBackdrop));

    buildBackdropControls(pictures);
    buildDisplay(pictures);
    buildConfigurationPanel();
    buildDiagnosticsPanel(pictures);
    buildCommandButtons();
    // The panels stand over the display and the buttons under them.
    FenetreConfiguration->raise();
    PicVarnel->raise();
}

void MainWindowControls::buildBackdropControls(const PictureRegistry& pictures) {
    QWidget* backdrop = Picture2;
    Picture3 = box(backdrop, 240, 750, 1065, 1425);
    Picture3->surface().setPicture(pictures.named(MainPicture3));
    Timer3 = new Timer(Picture3);
    PicTVCentre = box(backdrop, 10905, 1800, 675, 540);
    PicTVCentre->surface().setPicture(pictures.named(ScreenCentre));
    PicTVCentre->hide();
    BarreDeplacement = image(backdrop, pictures.named(MoveBar), 705, 90, 2730, 390);
    BoutonAide = image(backdrop, pictures.named(InfoButton), 8865, 45, 675, 480);
    LogoVarnel = image(backdrop, pictures.named(MakerLogo), 0, 0, 765, 480, true);
    ImageMetier = image(backdrop, pictures.named(LoomPicture), 345, 3705, 1260, 1125);
    Drapeau[1] = image(backdrop, pictures.named(FrenchFlag), 315, 8685, 480, 300);
    Drapeau[2] = image(backdrop, pictures.named(EnglishFlag), 975, 8685, 480, 300);
    // The flag frame's rectangle (945, 8655, 555 x 375) encloses flag 2's rectangle (975, 8685,
    // 480 x 300) with 30 twips to spare on the left and at the top.
    ShDrapeau = new Shape(backdrop);
    ShDrapeau->move(945, 8655, 555, 375);
    Remarque = label(backdrop, 570, 9270, 7695, 255);
    LblCheminWif = label(backdrop, 1020, 2340, 5220, 255, Rouge);
    LblDate = label(backdrop, 7160, 1590, 1020, 255, Rouge);
    // The line count is the only opaque label: blue text on the white set next.
    LblNombreLigne = label(backdrop, 7815, 6675, 2865, 255, Bleu, false);
    LblNombreLigne->setBackColor(Blanc);
    Label2 = label(backdrop, 240, 2175, 1725, 300);
    Label2->setFont(QStringLiteral("Enterprise"), 9.75, true);
    Label2->setCaption(QStringLiteral("Vers. 1.0"));
}

void MainWindowControls::buildDisplay(const PictureRegistry& pictures) {
    QWidget* backdrop = Picture2;
    // The grid area and the strip take their picture's size: the layout reads it.
    PicPourTissage = box(backdrop, 675, 2460, 7725, 4800);
    PicPourTissage->surface().setAutoSize(true);
    PicPourTissage->surface().setPicture(pictures.named(QStringLiteral("Fond32")));

    PicLblIndiqueLigneRendu = box(backdrop, 9705, 2340, 1005, 4890);
    // Labels for rows 1 to 20 are stacked by rowLabelTop. The row numbered RangDuiteCourante is
    // red and the others are black; slot 0 stays null.
    for (int row = 1; row <= RangsAffiches; ++row) {
        auto* rowLabel = label(PicLblIndiqueLigneRendu, 120, rowLabelTop(row), 795, 225,
                               row == RangDuiteCourante ? Rouge : Noir, true, 9.75);
        rowLabel->setAlignment(TextAlignment::Centre);
        rowLabel->setWordWrap(false);
        LblIndiqueLigneRendu[static_cast<std::size_t>(row)] = rowLabel;
    }

    // The indicator panel and the starting-pick entry start hidden. The harness strip and the text
    // box are their children, so showing a container also shows its child.
    PicPourControle = box(backdrop, 765, 7560, 8805, 855);
    PicPourControle->hide();
    FondInscritDuite = box(PicPourControle, 150, 435, 7725, 240);
    FondInscritDuite->surface().setAutoSize(true);
    FondInscritDuite->surface().setPicture(pictures.named(QStringLiteral("Indicateur32")));

    FondEntreDuite = box(backdrop, 9270, 6960, 1290, 510);
    FondEntreDuite->hide();
    TxtDuite = new TextBox(FondEntreDuite);
    TxtDuite->move(120, 120, 1065, 285);
    TxtDuite->setAlignment(TextAlignment::Centre);
    TxtDuite->setFont(QStringLiteral("Enterprise"), 11.25, true);
}

void MainWindowControls::buildCommandButtons() {
    for (int i = 0; i < NombreBoutons; ++i) {
        // The container is chosen by index: 13 and 15 go in the configuration panel, 19 to 21 in
        // the diagnostics panel, and the rest on the backdrop. For example, button 20's place
        // (585, 2190) is measured inside PicVarnel.
        QWidget* container = Picture2;
        if (i == 13 || i == 15)
            container = FenetreConfiguration;
        else if (i >= 19)
            container = PicVarnel;
        const ButtonPlace& place = ButtonPlaces[static_cast<std::size_t>(i)];
        // The width comes from the look table for that index, and the height is HauteurBouton for
        // every button.
        auto* button = box(container, place.left, place.top, buttonLook(i).width, HauteurBouton);
        button->surface().setBackColor(CouleurBoutonDessin);
        if (place.hidden)
            button->hide();
        BoutonProgramme[static_cast<std::size_t>(i)] = button;
    }
}

void MainWindowControls::buildConfigurationPanel() {
    FenetreConfiguration = box(Picture2, 2685, 3060, 4725, 5190);
    FenetreConfiguration->surface().setBackColor(RGB(255, 192, 128));
    FenetreConfiguration->hide();
    QWidget* panel = FenetreConfiguration;

    // Each list's label (left, top, width) and the list (left, top); the hidden lists 2 and 3
    // keep places of their own.
    struct ListPlace {
        int labelLeft, labelTop, labelWidth, listLeft, listTop;
    };
    constexpr ListPlace places[NombreListesConfiguration] = {
        {495, 1140, 1890, 2685, 1065}, {405, 240, 1890, 2580, 240},   {480, 60, 1890, 2670, -15},
        {495, 1716, 2070, 2685, 1644}, {495, 2292, 1890, 2685, 2223}, {495, 2868, 1890, 2685, 2802},
        {495, 3444, 1890, 2685, 3381}, {495, 4020, 1890, 2685, 3960}};
    for (int i = 1; i <= NombreListesConfiguration; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Entry i - 1 holds the places for list i, because the lists are kept at indexes 1 to 8.
        const ListPlace& place = places[i - 1];
        LblConfiguration[at] = label(panel, place.labelLeft, place.labelTop, place.labelWidth, 255);
        ComConfiguration[at] = new ComboBox(panel);
        ComConfiguration[at]->move(place.listLeft, place.listTop, 1530, 345);
        // A list that isConfigurationListShown rejects is still created and placed like the
        // others, then hidden with its label, so every slot from 1 to 8 holds a control.
        if (!isConfigurationListShown(i)) {
            LblConfiguration[at]->hide();
            ComConfiguration[at]->hide();
        }
        ComConfiguration[at]->setFont(QStringLiteral("Arial"), 9, true);
    }
    LblTabbyA = label(panel, 495, 4455, 3915, 240);
    LblTabbyB = label(panel, 495, 4680, 3920, 210);
}

void MainWindowControls::buildDiagnosticsPanel(const PictureRegistry& pictures) {
    PicVarnel = box(Picture2, 1725, 7950, 7065, 2940);
    QWidget* panel = PicVarnel;
    // The self-test timer is parented to the diagnostics panel, while the loom poll timer is
    // parented to Picture3.
    Timer2 = new Timer(PicVarnel);
    PicPourControle2 = box(panel, 450, 1110, 4305, 915);
    // Boxes 1 to 24 sit in one row at SolenoidBoxTop, each at solenoidBoxLeft(i), as squares of
    // side SolenoidBoxSize; slot 0 stays null.
    for (int i = 1; i <= NombreCasesSelenoides; ++i) {
        auto* check = new CheckBox(PicPourControle2);
        check->move(solenoidBoxLeft(i), SolenoidBoxTop, SolenoidBoxSize, SolenoidBoxSize);
        check->setBackColor(RGB(192, 192, 192));
        CheckSelenoide[static_cast<std::size_t>(i)] = check;
    }
    Indicateur24 =
        image(PicPourControle2, pictures.named(QStringLiteral("Indicateur24")), 165, 450, 5805, 240);
    LblNomTest = label(panel, 2550, 720, 1695, 225);
    LblNomTest->setAlignment(TextAlignment::Centre);
}

} // namespace tissage
