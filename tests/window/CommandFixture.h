/*
 * Builds the command dispatcher over the real engine, record files, loom link and diagnostics, all
 * sharing one ModuleTissage, ProcedureConnexe and MainWindowState. FakeCommandWindow stands in for
 * four window interfaces at once. It records each call in public fields and counters, and a few of
 * its overrides call back into the engine, link or diagnostics through pointers that
 * CommandFixture sets in its constructor. Members are built in declaration order, so the window
 * exists before the engine and link that take it, and the dispatcher comes last with references to
 * them all. Tests drive the fixture through click and loomAsks and read the loom's side with
 * picksSent and lift.
 */
#pragma once
// The command dispatcher wired to the real engine, record files and link, with a fake
// window standing for the main window (visibility, lamps, display, panels) and a fake
// port standing for the loom.

#include "engine/RecordFiles.h"
#include "engine/WeavingEngine.h"
#include "link/LoomDiagnostics.h"
#include "link/LoomLink.h"
#include "link/LoomProtocol.h"
#include "tests/engine/EngineFakes.h"
#include "tests/link/FakeLoomPort.h"
#include "window/CommandDispatcher.h"
#include "window/CommandWindow.h"
#include "window/MainWindowState.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tissage::testing {

class FakeCommandWindow : public CommandWindow,
                          public WeavingView,
                          public LoomLinkHost,
                          public DiagnosticsHost {
public:
    // Buttons 0, 1, 3, 11, 12, 14, 16 and 18 start visible; all others start hidden.
    FakeCommandWindow(ModuleTissage& tissage, MainWindowState& etat) : tissage_(tissage), etat_(etat) {
        // As the start-up leaves it.
        for (int i : {0, 1, 3, 11, 12, 14, 16, 18})
            visible[static_cast<std::size_t>(i)] = true;
    }

    // These stay null until CommandFixture points them at its own parts; that must happen before
    // any override that uses them runs.
    WeavingEngine* engine = nullptr;
    LoomLink* link = nullptr;
    LoomDiagnostics* diagnostics = nullptr;

    // One flag per command button, 0 to 21.
    std::array<bool, 22> visible{};
    bool flagsVisible = true;
    // lamps keeps each lamp's last state; lampLog keeps every change in order, repeats included.
    std::map<int, bool> lamps;
    std::vector<std::pair<int, bool>> lampLog;
    std::vector<std::int16_t> redraws;
    bool configurationPanel = false;
    bool diagnosticsPanel = false;
    // Solenoid boxes 1 to 24; index 0 is unused.
    std::array<bool, 25> boxes{};
    std::optional<SaveRemark> remark;
    // Optional hooks that let a test act in the middle of showSaveRemark or
    // AppliquerConfiguration.
    std::function<void()> duringRemark;
    std::function<void()> duringApply;
    std::vector<int> pollIntervals;
    // Stays -1 until setSelfTestInterval is called.
    int selfTestInterval = -1;
    // The value "unset" tells a label that was never written apart from one cleared to the empty
    // string.
    std::string pathLabel = "unset", pickCountLabel = "unset";
    int bitsCleared = 0, gridCleared = 0, pickEntries = 0, refreshes = 0, bubblesClosed = 0, minimised = 0,
        quits = 0, pendingEvents = 0, directionIcons = 0, modeLampsOff = 0, buttonRefreshes = 0,
        configurationShown = 0, applies = 0;

    // Gives nullopt for a lamp never drawn, otherwise its last state.
    std::optional<bool> lamp(int index) const {
        auto it = lamps.find(index);
        return it == lamps.end() ? std::nullopt : std::optional<bool>(it->second);
    }
    // at() throws for an index outside 0 to 21 rather than reading past the array.
    bool isVisible(int index) const { return visible.at(static_cast<std::size_t>(index)); }

    // CommandButtonVisibility
    bool isButtonVisible(int index) const override { return isVisible(index); }
    void setButtonVisible(int index, bool v) override { visible.at(static_cast<std::size_t>(index)) = v; }
    void setLanguageFlagsVisible(bool v) override { flagsVisible = v; }

    // CommandWindow and DiagnosticsHost
    void DessinerVoyantBouton(int index, bool allume) override {
        lamps[index] = allume;
        lampLog.emplace_back(index, allume);
    }
    void refreshButton(int) override { ++buttonRefreshes; }
    // Turns off lamps 4, 5 and 17 only, and counts the call.
    void EteindreVoyants() override {
        ++modeLampsOff;
        for (int i : {4, 5, 17})
            lamps[i] = false;
    }
    void DessinerIconesSens() override { ++directionIcons; }
    // As the display: nothing without a pattern; while weaving the pick goes out first.
    void AfficherDuite(std::int16_t duite) override {
        redraws.push_back(duite);
        // Sending needs a loaded pattern, weaving switched on and a link wired in; the pick is
        // recorded even when nothing is sent.
        if (tissage_.NombreDuites >= 1 && etat_.TissageEnMarche != Faux && link)
            link->EnvoyerDuiteAuMetier();
    }
    void EffacerBitsEnvoyes() override { ++bitsCleared; }
    void EffacerGrille() override { ++gridCleared; }
    void openPickEntry() override {
        ++pickEntries;
        // Opening the pick entry lights lamp 8 through the same recorder, so the change appears in
        // lampLog.
        DessinerVoyantBouton(8, true);
    }
    void clearPatternLabels() override { pathLabel = pickCountLabel = ""; }
    void AfficherConfiguration() override {
        ++configurationShown;
        // Requires engine to be set; showing the configuration calls the engine's
        // ConstruireToilesAB.
        engine->ConstruireToilesAB();
    }
    void AppliquerConfiguration() override {
        ++applies;
        // The hook runs before the displayed harness count takes NombreLames, so it still sees the
        // old count.
        if (duringApply)
            duringApply();
        tissage_.NombreLamesAffichees = tissage_.NombreLames;
        engine->rebuildForMode();
    }
    void setConfigurationPanelVisible(bool v) override { configurationPanel = v; }
    void setDiagnosticsPanelVisible(bool v) override { diagnosticsPanel = v; }
    void clearSolenoidBoxes() override {
        for (int i = 1; i <= 24; ++i) {
            // Each ticked box is cleared before the diagnostics click is sent, so
            // isSolenoidBoxTicked reports it unticked during that call.
            if (boxes[static_cast<std::size_t>(i)]) {
                boxes[static_cast<std::size_t>(i)] = false;
                diagnostics->CheckSelenoide_Click(static_cast<std::int16_t>(i));
            }
        }
    }
    void setSelfTestInterval(int ms) override { selfTestInterval = ms; }
    void refreshWindow() override { ++refreshes; }
    void showSaveRemark(const SaveRemark& note) override {
        // The note is stored before the hook runs, so the hook can read remark.
        remark = note;
        if (duringRemark)
            duringRemark();
    }
    void FermerBullesAide() override { ++bubblesClosed; }
    void minimise() override {
        EXPECT_GT(bubblesClosed, 0) << "bubbles are closed before the window goes";
        ++minimised;
    }
    void quit() override { ++quits; }
    void runPendingEvents() override { ++pendingEvents; }

    // WeavingView
    void setPatternPath(const std::string& text) override { pathLabel = text; }
    // These answers are fixed: the pick count always counts as visible, and the starting choice is
    // always "Tabby A".
    bool isPickCountVisible() const override { return true; }
    void setPickCount(const std::string& text) override { pickCountLabel = text; }
    std::string startingTabbyChoice() const override { return "Tabby A"; }
    void setTabbyLabels(const std::string&, Rgb, const std::string&, Rgb) override {}
    // Button 2 serves as the save button.
    bool isSaveButtonVisible() const override { return isVisible(2); }
    void showSaveButton() override { visible[2] = true; }

    // LoomLinkHost
    void AvancerDuite() override { engine->AvancerDuite(); }
    // Button 14 serves as the configuration button.
    void showConfigurationButton() override { visible[14] = true; }
    void pollIntervalChanged(int ms) override { pollIntervals.push_back(ms); }

    // DiagnosticsHost
    bool isSolenoidBoxTicked(int box) const override { return boxes.at(static_cast<std::size_t>(box)); }

private:
    ModuleTissage& tissage_;
    MainWindowState& etat_;
};

// A four-pick pattern on 4 harnesses.
inline const std::string QuatreDuites = "[WEAVING]\nShafts=4\n[LIFTPLAN]\n1=1,3\n2=2\n3=3,4\n4=1,2,4\n";

struct CommandFixture {
    ScratchFolder dossier;
    ModuleTissage tissage;
    ProcedureConnexe connexe;
    MainWindowState etat;
    FakeErrorWindow erreur;
    FakeNotice notice;
    FakeWaitProgress attente;
    FakeDialog dialogue;
    FakeCommandWindow window{tissage, etat};
    // The engine takes the window as its weaving view, so its display calls land in the fake.
    WeavingEngine engine{tissage, connexe, {erreur, notice, attente, dialogue, window}};
    RecordFiles records{tissage, connexe, erreur};
    FakeLoomPort port;
    LoomLink link{tissage, connexe, port, erreur, window};
    LoomDiagnostics diagnostics{tissage, link, window};
    CommandDispatcher dispatcher{
        {tissage, connexe, etat, engine, records, link, diagnostics, window, erreur}};
    std::string pattern;

    // Sets up port 1, 24 harnesses, mode 1 and French captions; the dialog is primed so that an
    // open command picks the pattern file written into the scratch folder.
    CommandFixture() {
        connexe.CheminApplication = dossier.application();
        connexe.NumeroPortCom = 1;
        tissage.NombreLames = 24;
        tissage.ModeTissage = 1;
        tissage.LangueFrancaise = Vrai;
        window.engine = &engine;
        window.link = &link;
        window.diagnostics = &diagnostics;
        // A fixed day keeps anything the dispatcher stamps the same from run to run.
        dispatcher.today = [] { return oleDate({2026, 3, 7}); };
        pattern = dossier.write("Quatre.wif", QuatreDuites);
        dialogue.choose(pattern);
    }

    void click(int index) { dispatcher.BoutonProgramme_Click(index); }
    // The loom asks for the next pick, and the poll timer ticks.
    void loomAsks(const std::string& bytes = "C") {
        // The bytes are queued on the fake port before the tick, so Timer3_Timer finds them on
        // that poll.
        port.chunks.push_back(bytes);
        link.Timer3_Timer();
    }
    // The lift bytes of every pick frame written so far, one entry per pick.
    std::vector<std::string> picksSent() const {
        std::vector<std::string> picks;
        for (const auto& w : port.writes)
            if (w.size() == 16 && w.compare(0, 6, "\x1bR\r\n\x1bI", 6) == 0)
                picks.push_back(w.substr(6, 4));
        return picks;
    }
};

// The four lift bytes of a pick raising these harnesses.
inline std::string lift(std::initializer_list<int> harnesses) {
    std::string bytes(4, '\0');
    // Harness h sets bit (h - 1) % 8 of byte (h - 1) / 8: lift({1, 3}) gives byte 0 = 0x05, and
    // harness 24 sets bit 7 of byte 2.
    for (int h : harnesses)
        bytes[static_cast<std::size_t>((h - 1) / 8)] |= static_cast<char>(1 << ((h - 1) % 8));
    return bytes;
}

} // namespace tissage::testing
