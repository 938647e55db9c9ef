#pragma once
// Stand-ins for what the main window gives the link: the short error window, the step
// of the current pick with its redraw, pending events, the configuration button, the
// poll timer's interval, the solenoid boxes and the lamps.

#include "engine/ModuleTissage.h"
#include "engine/Rapport.h"
#include "link/LoomDiagnostics.h"
#include "link/LoomLink.h"
#include "tests/engine/RecordingErrorWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace tissage {

// Steps like the engine (forward with wrap-around) and, while weaving runs, has the
// redraw send the new pick, as the lift-plan display does.
struct WindowStandIn : LoomLinkHost, DiagnosticsHost {
    ModuleTissage& tissage;
    LoomLink* link = nullptr;
    bool tissageEnMarche = true;
    int steps = 0;
    int pendingEventRuns = 0;
    int configurationButtonShown = 0;
    std::vector<int> intervals;
    std::function<void()> duringPendingEvents;
    std::function<void()> duringStep;
    TickedBoxes ticked{};
    std::vector<std::pair<int, bool>> lamps;
    int selfTestInterval = -1;

    explicit WindowStandIn(ModuleTissage& t) : tissage(t) {}

    void AvancerDuite() override {
        ++steps;
        tissage.DuiteCourante = static_cast<std::int16_t>(tissage.DuiteCourante + 1);
        if (tissage.DuiteCourante > tissage.NombreDuites)
            tissage.DuiteCourante = 1;
        if (duringStep)
            duringStep();
        if (tissageEnMarche && link)
            link->EnvoyerDuiteAuMetier();
    }
    void runPendingEvents() override {
        ++pendingEventRuns;
        if (duringPendingEvents)
            duringPendingEvents();
    }
    void showConfigurationButton() override { ++configurationButtonShown; }
    void pollIntervalChanged(int milliseconds) override { intervals.push_back(milliseconds); }
    bool isSolenoidBoxTicked(int box) const override { return ticked[box]; }
    void DessinerVoyantBouton(int index, bool allume) override { lamps.emplace_back(index, allume); }
    void setSelfTestInterval(int milliseconds) override { selfTestInterval = milliseconds; }
};

// A pick string of `count` harnesses, highest first, with the given harnesses raised.
inline std::string pickString(int count, std::initializer_list<int> raised) {
    std::string s(count, '0');
    for (int h : raised)
        s[count - h] = '1';
    return s;
}

inline std::string byteString(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

} // namespace tissage
