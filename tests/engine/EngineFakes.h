/*
 * EngineFixture owns the model, the ProcedureConnexe, one fake of each window and the engine,
 * which is built from references to all of them, so a test drives the engine and then reads what
 * each fake recorded. Fakes hold plain public fields that tests set beforehand, such as the
 * dialog's answer or the view's starting tabby, and read afterwards. ScratchFolder gives the
 * engine an application folder with a Data/ folder in it. A test writes its pattern there with
 * write() and hands the returned path to FakeDialog::choose before opening.
 */
#pragma once
// Fakes of the windows the engine reports to, recording what they are asked, and a
// scratch application folder.

#include "engine/NoLiftPlanNotice.h"
#include "engine/PatternFileDialog.h"
#include "engine/Rapport.h"
#include "engine/WaitProgress.h"
#include "engine/WeavingEngine.h"
#include "engine/WeavingView.h"
#include "tests/TempFolder.h"
#include "tests/engine/RecordingErrorWindow.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tissage::testing {

using FakeErrorWindow = RecordingErrorWindow;

struct FakeNotice : NoLiftPlanNotice {
    int shown = 0;
    void AfficherMessageSansPlanDeLevee() override { ++shown; }
};

// visible follows the last show() or hide(), while shows and hides count the calls, and percents
// keeps every label in the order it was set.
struct FakeWaitProgress : WaitProgress {
    bool visible = false;
    int shows = 0, hides = 0;
    std::vector<std::string> percents;
    void show() override {
        visible = true;
        ++shows;
    }
    void hide() override {
        visible = false;
        ++hides;
    }
    bool isVisible() const override { return visible; }
    void setPercentText(const std::string& text) override { percents.push_back(text); }
};

struct FakeDialog : PatternFileDialog {
    PatternFileChoice answer;
    std::string initialName, filter;
    int shown = 0;
    PatternFileChoice choosePatternFile(const std::string& initial, const std::string& f) override {
        initialName = initial;
        filter = f;
        ++shown;
        return answer;
    }
    // Only the outcome and the path are meant to matter here; the other two fields are given as 0
    // and empty.
    void choose(const std::string& path) { answer = {PatternFileChoice::Outcome::Chosen, path, 0, {}}; }
};

struct FakeView : WeavingView {
    std::vector<std::int16_t> redraws;
    // The "unset" texts and the {1, 2, 3} colours tell a test whether the engine ever wrote these
    // fields.
    std::string path = "unset";
    bool pickCountVisible = true;
    std::string pickCount = "unset";
    std::string startingTabby = "Tabby A";
    std::string tabbyA, tabbyB;
    Rgb colourA{1, 2, 3}, colourB{1, 2, 3};
    bool saveButtonVisible = false;
    int saveButtonShows = 0;

    // Each pick number the engine asks to draw is kept in call order, repeats included.
    void AfficherDuite(std::int16_t duite) override { redraws.push_back(duite); }
    void setPatternPath(const std::string& text) override { path = text; }
    bool isPickCountVisible() const override { return pickCountVisible; }
    void setPickCount(const std::string& text) override { pickCount = text; }
    std::string startingTabbyChoice() const override { return startingTabby; }
    void setTabbyLabels(const std::string& a, Rgb ca, const std::string& b, Rgb cb) override {
        tabbyA = a;
        colourA = ca;
        tabbyB = b;
        colourB = cb;
    }
    bool isSaveButtonVisible() const override { return saveButtonVisible; }
    void showSaveButton() override {
        saveButtonVisible = true;
        ++saveButtonShows;
    }
};

// A fresh application folder with its Data/ folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        if (!temp_.exists())
            std::abort(); // nowhere to write the test's files
        std::filesystem::create_directory(root_ / "Data");
    }
    ~ScratchFolder() {
        // A test may have shut Data/ to its owner; open it again so that the folder can go.
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing. This body runs before temp_
        // is destroyed, so the rights are back in place before temp_ removes the folder.
        std::filesystem::permissions(root_ / "Data", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The application folder as the program is given it: with a trailing separator.
    std::string application() const { return root_.string() + "/"; }
    std::filesystem::path data() const { return root_ / "Data"; }
    std::string write(const std::string& name, const std::string& bytes) const {
        const auto path = data() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

private:
    TempFolder temp_{"tissage"};
    // Declared after temp_, so temp_ is already built when this reference is bound.
    const std::filesystem::path& root_ = temp_.path();
};

// Everything an engine needs, wired to fakes.
struct EngineFixture {
    ModuleTissage modele;
    ProcedureConnexe connexe;
    FakeErrorWindow erreur;
    FakeNotice notice;
    FakeWaitProgress attente;
    FakeDialog dialogue;
    FakeView vue;
    // Declared last because members are built in declaration order, so every object whose
    // reference the engine receives already exists.
    WeavingEngine engine{modele, connexe, {erreur, notice, attente, dialogue, vue}};

    // Set in the body, after the engine has been built, so the engine sees 24 harnesses.
    EngineFixture() { modele.NombreLames = 24; }
};

} // namespace tissage::testing
