/*
 * Keeps one list of every drawn picture and hands it out two ways. The lists are the numbered
 * resources, the Fond and Indicateur pictures for each harness count, and the named pictures.
 * registeredDrawings flattens them into RegisteredDrawing entries, with number 0 marking a named
 * entry. registerPictures gives each draw function to the registry without drawing anything.
 * drawAllPictures draws everything at once, button pictures included, for a catalogue. The
 * catalogue's order differs from registration: named pictures come first there, then harness
 * pictures, resources and buttons.
 */
#include "assets/RegisterPictures.h"

#include "assets/ButtonPictures.h"
#include "assets/DialogPictures.h"
#include "assets/HolderPictures.h"
#include "assets/LiftPlanPictures.h"
#include "assets/MessageSymbols.h"
#include "assets/NotePage.h"
#include "assets/PictureNames.h"
#include "assets/SkinTiles.h"
#include "assets/WindowPictures.h"

#include <array>

namespace tissage::assets {

namespace {

// Plain function pointers let these tables be constexpr.
struct NumberedDrawing {
    int number;
    QImage (*draw)();
};

struct NamedDrawing {
    const char* name;
    QImage (*draw)();
};

// The declared count must match the entries listed. Missing entries would be value-initialized to
// number 0 with a null draw, and would then be registered as nameless named pictures.
constexpr std::array<NumberedDrawing, 18> resources{{
    {pictures::MoveBarAtRest, drawMoveBarAtRest},
    {pictures::MoveBarLit, drawMoveBarLit},
    {pictures::SymbolError, drawErrorSymbol},
    {pictures::SymbolQuestion, drawQuestionSymbol},
    {pictures::SymbolWarning, drawWarningSymbol},
    {pictures::SymbolInformation, drawInformationSymbol},
    {pictures::FrameTopLeft, drawFrameTopLeft},
    {pictures::FrameTop, drawFrameTop},
    {pictures::FrameTopRight, drawFrameTopRight},
    {pictures::FrameLeft, drawFrameLeft},
    {pictures::FrameFace, drawFrameFace},
    {pictures::FrameRight, drawFrameRight},
    {pictures::FrameBottomLeft, drawFrameBottomLeft},
    {pictures::FrameBottom, drawFrameBottom},
    {pictures::FrameBottomRight, drawFrameBottomRight},
    {pictures::NotePageLeft, drawNotePageLeft},
    {pictures::NotePageMiddle, drawNotePageMiddle},
    {pictures::NotePageRight, drawNotePageRight},
}};

constexpr std::array<NamedDrawing, 24> named{{
    {pictures::ImageHautOngletNoir, drawImageHautOngletNoir},
    {pictures::ImageBasOngletNoir, drawImageBasOngletNoir},
    {pictures::ImageBasDroitOngletNoir, drawImageBasDroitOngletNoir},
    {pictures::Main, drawHandPointer},
    {pictures::MainBackdrop, drawMainBackdrop},
    {pictures::MainIcon, drawMainIcon},
    {pictures::MainPicture3, drawPicture3},
    {pictures::ScreenCentre, drawScreenCentre},
    {pictures::MoveBar, drawMoveBarDesign},
    {pictures::InfoButton, drawInfoButton},
    {pictures::MakerLogo, drawMakerLogo},
    {pictures::LoomPicture, drawLoomPicture},
    {pictures::FrenchFlag, drawFrenchFlag},
    {pictures::EnglishFlag, drawEnglishFlag},
    {pictures::BlankCell, drawBlankCell},
    {pictures::RedCell, drawRedCell},
    {pictures::BlackCell, drawBlackCell},
    {pictures::PencilPointer, drawPencilPointer},
    {pictures::WaitPicture, drawWaitPicture},
    {pictures::BubblePicture, drawBubblePicture},
    {pictures::FrenchBanner, drawFrenchBanner},
    {pictures::EnglishBanner, drawEnglishBanner},
    {pictures::OkPicture, drawOkPicture},
    {pictures::AboutPicture, drawAboutPicture},
}};

// For example, "Fond" and 24 give "Fond24".
QString harnessName(const char* prefix, int harnesses) {
    return QString::fromLatin1(prefix) + QString::number(harnesses);
}

} // namespace

std::vector<RegisteredDrawing> registeredDrawings() {
    std::vector<RegisteredDrawing> all;
    for (const NumberedDrawing& resource : resources)
        all.push_back({resource.number, QString(), resource.draw});
    for (int harnesses : pictures::HarnessCounts) {
        all.push_back(
            {0, harnessName(pictures::FondPrefix, harnesses), [harnesses] { return drawFond(harnesses); }});
        all.push_back({0, harnessName(pictures::IndicateurPrefix, harnesses),
                       [harnesses] { return drawIndicateur(harnesses); }});
    }
    for (const NamedDrawing& picture : named)
        all.push_back({0, QString::fromLatin1(picture.name), picture.draw});
    return all;
}

void registerPictures(PictureRegistry& registry) {
    // The vector is a temporary, so each draw function can be moved out of it. Number 0 selects
    // the named path, which relies on no resource being numbered 0.
    for (RegisteredDrawing& drawing : registeredDrawings()) {
        if (drawing.number != 0)
            registry.addResource(drawing.number, std::move(drawing.draw));
        else
            registry.addNamed(drawing.name, std::move(drawing.draw));
    }
}

// Every call renders every picture: 24 named, 10 harness pictures, 18 resources and all button
// pictures.
std::vector<CataloguedPicture> drawAllPictures() {
    std::vector<CataloguedPicture> all;
    for (const NamedDrawing& picture : named)
        all.push_back({QString::fromLatin1(picture.name), picture.draw()});
    for (int harnesses : pictures::HarnessCounts) {
        all.push_back({harnessName(pictures::FondPrefix, harnesses), drawFond(harnesses)});
        all.push_back({harnessName(pictures::IndicateurPrefix, harnesses), drawIndicateur(harnesses)});
    }
    for (const NumberedDrawing& resource : resources)
        all.push_back({QStringLiteral("resource %1").arg(resource.number), resource.draw()});
    // Labels are the first six characters of the button's file name, a space and its text, as in
    // "IMG487" followed by the text.
    for (const ButtonPicture& button : buttonPictures())
        all.push_back(
            {QString::fromLatin1(button.file).left(6) + QStringLiteral(" ") + QLatin1String(button.says),
             drawButtonPicture(button)});
    return all;
}

} // namespace tissage::assets
