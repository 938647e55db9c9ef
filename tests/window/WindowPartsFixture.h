/*
 * Assembles the main window's parts the way the main window does, on a 900 x 700 host widget, with
 * quiet or cancelling fakes for the notice, the wait and the file dialog. fakePictures supplies
 * solid backdrops, harness strips and 15 x 14 cell pictures. writeIcons fills a temporary
 * application folder with 10 x 10 button pictures, each coloured by its file's place in iconFiles,
 * so tests can find every icon by colour. buildParts can be rerun after the registry changes; it
 * tears the parts down in reverse order because each later part holds references to earlier ones.
 * loadPattern writes a predictable lift plan straight into ModuleTissage.
 */
#pragma once
// The main window's parts assembled on a plain host widget, the way the main window
// assembles them, over solid-colour pictures and a temporary application folder whose
// button pictures are one colour each.

#include "engine/ModuleTissage.h"
#include "engine/ProcedureConnexe.h"
#include "engine/WeavingEngine.h"
#include "platform/PictureRegistry.h"
#include "skin/FondFenetre.h"
#include "tests/engine/RecordingErrorWindow.h"
#include "window/CommandButtonSkin.h"
#include "window/CommandButtonTable.h"
#include "window/ConfigurationPanel.h"
#include "window/DiagnosticsPanel.h"
#include "window/LiftPlanDisplay.h"
#include "window/MainWindowControls.h"
#include "window/MainWindowState.h"
#include "window/WindowWeavingView.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tissage::testing_window {

constexpr Colour GridColour = RGB(200, 230, 200);  // the display background
constexpr Colour StripColour = RGB(230, 230, 150); // the harness strips
constexpr Colour CellRed = RGB(168, 0, 0);

struct QuietNotice : NoLiftPlanNotice {
    void AfficherMessageSansPlanDeLevee() override {}
};
struct QuietWait : WaitProgress {
    // Tracks only visibility; the percent text is dropped.
    bool visible = false;
    void show() override { visible = true; }
    void hide() override { visible = false; }
    bool isVisible() const override { return visible; }
    void setPercentText(const std::string&) override {}
};
struct CancellingDialog : PatternFileDialog {
    // Always returns an empty choice.
    PatternFileChoice choosePatternFile(const std::string&, const std::string&) override { return {}; }
};

inline QImage solid(int width, int height, Colour colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(toQColor(colour));
    return image;
}

// A cell picture: a square of one colour with a one-pixel black border, or black throughout.
inline QImage cell(Colour inside, bool border) {
    // With a border, the whole image starts black and the inside is painted over it, leaving one
    // black pixel round a 13 x 12 centre; without a border it is a single colour.
    QImage image = solid(15, 14, border ? RGB(0, 0, 0) : inside);
    if (border) {
        QPainter painter(&image);
        painter.fillRect(1, 1, 13, 12, toQColor(inside));
    }
    return image;
}

inline PictureRegistry fakePictures() {
    PictureRegistry pictures;
    // The displayed harness counts with their backdrop widths in pixels; every backdrop is 320
    // high.
    const std::pair<int, int> widths[] = {{8, 131}, {12, 194}, {16, 259}, {24, 387}, {32, 515}};
    for (auto [count, width] : widths) {
        pictures.addNamed(QStringLiteral("Fond%1").arg(count), solid(width, 320, GridColour));
        // Strips are 16 high and match the backdrop width, except 130 for 8 harnesses and 195 for
        // 12.
        pictures.addNamed(QStringLiteral("Indicateur%1").arg(count), solid(count == 8    ? 130
                                                                           : count == 12 ? 195
                                                                                         : width,
                                                                           16, StripColour));
    }
    pictures.addNamed(QStringLiteral("FenetreTissagePrincipale.PicPourImage"),
                      cell(RGB(255, 255, 255), true));
    pictures.addNamed(QStringLiteral("FenetreTissagePrincipale.PicRouge"), cell(CellRed, true));
    // PicNoir has no border, so it is black throughout.
    pictures.addNamed(QStringLiteral("FenetreTissagePrincipale.PicNoir"), cell(RGB(0, 0, 0), false));
    return pictures;
}

// Every button picture file, each 10 x 10 pixels of its own colour, clear of the captions.
inline std::vector<std::string> iconFiles() {
    return {"IMG487.BMP", "IMG571.BMP", "IMG002.BMP", "IMG563.BMP", "IMG564.BMP", "IMG460.BMP",
            "IMG051.BMP", "IMG052.BMP", "IMG567.BMP", "IMG568.BMP", "IMG569.BMP", "IMG566.BMP",
            "IMG565.BMP", "IMG578.BMP", "IMG579.BMP", "IMG547.BMP", "IMG572.BMP", "IMG545.BMP",
            "IMG573.BMP", "IMG575.BMP", "IMG576.BMP", "IMG577.BMP"};
}
inline Colour iconColour(const std::string& file) {
    const auto files = iconFiles();
    // A file's index i in iconFiles gives RGB(20 + 9i, 60 + 7i, 240 - 8i): i = 0 gives (20, 60,
    // 240) and i = 21 gives (209, 207, 72). A name not in the list gets index 22, a colour no
    // written file has.
    const int i = static_cast<int>(std::find(files.begin(), files.end(), file) - files.begin());
    return RGB(20 + 9 * i, 60 + 7 * i, 240 - 8 * i);
}

class WindowParts : public ::testing::Test {
protected:
    WindowParts() {
        // The icons are written, and the settings below put in place, before buildParts runs.
        host.resize(900, 700);
        writeIcons();
        tissage.NombreLames = 24;
        tissage.NombreLamesAffichees = 24;
        tissage.LangueFrancaise = Faux;
        tissage.ModeTissage = 1;
        buildParts();
    }

    // Builds the parts over the pictures now in the registry, connected as the main window
    // connects them. Parts built before are destroyed first, in the reverse order of building.
    void buildParts() {
        // This runs in reverse of construction, so each part is reset before the parts it refers
        // to.
        diagnostics.reset();
        panel.reset();
        engine.reset();
        view.reset();
        display.reset();
        boutons.reset();
        controls.reset();
        // Pictures are read from the registry as it stands at this moment, so add to it before
        // calling buildParts again.
        controls = std::make_unique<MainWindowControls>(host, pictures);
        // The backdrop as it stands once the window has taken its outline.
        controls->Picture2->move(0, 0, 12105, 9570);
        boutons = std::make_unique<CommandButtonSkin>(tissage, connexe, fond, etat, *controls, erreur);
        // The folder path is read when the call happens, so icons removed or written later are
        // seen on the next build.
        boutons->applicationFolder = [this] { return appFolder.path().toStdString(); };
        display = std::make_unique<LiftPlanDisplay>(tissage, fond, etat, *controls, *boutons);
        // Sends to the loom are only counted.
        display->EnvoyerDuiteAuMetier = [this] { ++sends; };
        view = std::make_unique<WindowWeavingView>(*controls, *display);
        engine = std::make_unique<WeavingEngine>(tissage, connexe,
                                                 WeavingEngineSeams{erreur, notice, wait, dialog, *view});
        panel = std::make_unique<ConfigurationPanel>(tissage, connexe, fond, *controls, pictures, *display,
                                                     *boutons, *engine);
        diagnostics = std::make_unique<DiagnosticsPanel>(tissage, fond, *controls, pictures, *boutons);
        // The panels are created after boutons, so these lambdas reach them through the owning
        // pointers at call time.
        boutons->AfficherConfiguration = [this] { panel->AfficherConfiguration(); };
        boutons->PreparerPanneauDiagnostic = [this] { diagnostics->PreparerPanneauDiagnostic(); };
        panel->AdapterPanneauDiagnostic = [this] { diagnostics->AdapterPanneauDiagnostic(); };
    }

    void writeIcons() {
        QDir(appFolder.path()).mkpath(QStringLiteral("Dessins Boutons"));
        for (const auto& file : iconFiles())
            solid(10, 10, iconColour(file))
                .save(appFolder.path() + QStringLiteral("/Dessins Boutons/") + QString::fromStdString(file),
                      "BMP");
    }

    void removeIcon(const std::string& file) {
        QFile::remove(appFolder.path() + QStringLiteral("/Dessins Boutons/") + QString::fromStdString(file));
    }

    // A pattern of `count` picks, pick p raising harness (p - 1) % harnesses + 1 and
    // harness 24, with pattern-style keys.
    void loadPattern(int count) {
        tissage.NombreDuites = static_cast<std::int16_t>(count);
        tissage.NombreDuitesParPatron = static_cast<std::int16_t>(count);
        for (int p = 1; p <= count; ++p) {
            auto& lift = tissage.PlanDeLevee[static_cast<std::size_t>(p)];
            lift.fill(0);
            // Harnesses cycle through 1 to 23: pick 23 raises 23 and 24, and pick 24 raises 1 and
            // 24, stored as the line "24=1,24".
            lift[static_cast<std::size_t>((p - 1) % 23 + 1)] = 1;
            lift[24] = 1;
            tissage.LignesDuites.set(static_cast<std::size_t>(p),
                                     std::to_string(p) + "=" + std::to_string((p - 1) % 23 + 1) + ",24");
        }
    }

    QString rowLabel(int row) const {
        return controls->LblIndiqueLigneRendu[static_cast<std::size_t>(row)]->Caption();
    }

    Colour gridPixelInCell(int row, int harness) const {
        const auto place = cellPlace(row, harness);
        // The place is in twips; dividing by 15 gives pixels, and adding 7 lands inside the 15 x
        // 14 cell, away from its one-pixel border.
        return controls->PicPourTissage->surface().Pixel(place.left / 15 + 7, place.top / 15 + 7);
    }

    // Declared before the parts, so it is destroyed after them and the folder outlives anything
    // that reads it.
    QTemporaryDir appFolder;
    QWidget host;
    PictureRegistry pictures = fakePictures();
    ModuleTissage tissage;
    ProcedureConnexe connexe;
    FondFenetre fond;
    MainWindowState etat;
    RecordingErrorWindow erreur;
    QuietNotice notice;
    QuietWait wait;
    CancellingDialog dialog;
    int sends = 0;
    // Members are destroyed in reverse order of declaration, so these go from diagnostics back to
    // controls, matching buildParts, and all before host.
    std::unique_ptr<MainWindowControls> controls;
    std::unique_ptr<CommandButtonSkin> boutons;
    std::unique_ptr<LiftPlanDisplay> display;
    std::unique_ptr<WindowWeavingView> view;
    std::unique_ptr<WeavingEngine> engine;
    std::unique_ptr<ConfigurationPanel> panel;
    std::unique_ptr<DiagnosticsPanel> diagnostics;
};

} // namespace tissage::testing_window
