/*
 * Tests the loom link against a scripted port double. Opening applies the serial settings for the
 * harness count, and each failure is reported once with its code. Closing sends the R frame. Each
 * pick goes out as one write in the protocol of the harness count. The poll turns upper-case C
 * requests into host steps. The host double counts steps, pending-event runs and interval changes.
 * It also lets a test run code during them, to check re-entry and stop commands.
 */
#include "LinkFixture.h"
#include "link/LoomProtocol.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tissage {
namespace {

class LoomLinkTest : public LinkFixture {
protected:
    // The host gets the link so that its steps can reach it; every open logs "number 2".
    LoomLinkTest() : LinkFixture(2) { host.link = &link; }

    // Picks 1..n, pick i raising harness i.
    void loadPicks(int n, int harnesses = 24) {
        tissage.NombreLames = static_cast<std::int16_t>(harnesses);
        tissage.NombreDuites = static_cast<std::int16_t>(n);
        for (int i = 1; i <= n; ++i)
            tissage.ChainesDuites.set(i, pickString(harnesses, {i}));
        // The current pick starts at 1, so a first request moves to pick 2.
        tissage.DuiteCourante = 1;
    }

    void startWeaving() {
        link.OuvrirPortSerie();
        ASSERT_EQ(link.LiaisonActive, Vrai);
        // A nonzero interval lets the poll read. Clearing the log afterwards means each test sees
        // only what follows the open.
        link.setTimer3Interval(100);
        port.log.clear();
    }
};

// --- opening and closing -------------------------------------------------------------

TEST_F(LoomLinkTest, OpenTakesPortNumberAndSettingsOfTheHarnessCount) {
    struct Case {
        int lames;
        std::vector<std::string> log;
    };
    // 24 harnesses use 1200 baud and 16 use 9600. For 8 harnesses no settings are written, yet the
    // open still succeeds.
    const Case cases[] = {
        {24, {"number 2", "settings 1200,N,8,1", "open", "text"}},
        {16, {"number 2", "settings 9600,N,8,1", "open", "text"}},
        {8, {"number 2", "open", "text"}}, // no protocol: the settings stay as they were
    };
    for (const auto& c : cases) {
        // Each case gets a new port and link, so one case's open port does not turn the next open
        // into a reopen.
        FakeLoomPort fresh;
        LoomLink other(tissage, connexe, fresh, fenetre, host);
        tissage.NombreLames = static_cast<std::int16_t>(c.lames);
        // Starting from failure shows that the open itself sets success.
        connexe.EtatOperation = EtatEchec;
        other.OuvrirPortSerie();
        EXPECT_EQ(fresh.log, c.log) << c.lames;
        EXPECT_EQ(other.LiaisonActive, Vrai);
        EXPECT_EQ(connexe.EtatOperation, EtatFait);
    }
    EXPECT_TRUE(fenetre.shown.empty());
}

TEST_F(LoomLinkTest, OpeningAPortThisProgramHasOpenGoesOn) {
    link.OuvrirPortSerie();
    port.log.clear();
    connexe.EtatOperation = EtatEchec;
    link.OuvrirPortSerie(); // the number change is refused with 8005, which is no failure here
    // The reopen skips the open call but still applies the settings and text mode again.
    EXPECT_EQ(port.log, (std::vector<std::string>{"number 2", "settings 1200,N,8,1", "text"}));
    EXPECT_EQ(link.LiaisonActive, Vrai);
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
    EXPECT_TRUE(fenetre.shown.empty());
}

TEST_F(LoomLinkTest, AMissingPortIsReportedAndShowsTheConfigurationButton) {
    port.failNext("open", kPortErrorNoSuchPort, "Aucun appareil au port COM2");
    connexe.EtatOperation = EtatFait;
    link.OuvrirPortSerie();
    ASSERT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(fenetre.shown[0].texte, "Erreur numéro: 8002; Description: Aucun appareil au port COM2");
    EXPECT_EQ(fenetre.shown[0].titre, "Erreur");
    // The message that was shown is also kept in TexteMessage.
    EXPECT_EQ(connexe.TexteMessage, fenetre.shown[0].texte);
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    EXPECT_EQ(link.LiaisonActive, Faux);
    EXPECT_EQ(host.configurationButtonShown, 1);
}

TEST_F(LoomLinkTest, APortHeldByAnotherProgramLeavesTheLinkInactive) {
    // English switches the title to "Error"; the text keeps the same form.
    tissage.LangueFrancaise = Faux;
    link.LiaisonActive = Vrai; // left over: the link must not claim a port it does not hold
    port.failNext("open", kPortErrorBusy, "occupé");
    link.OuvrirPortSerie();
    ASSERT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(fenetre.shown[0].texte, "Erreur numéro: 8010; Description: occupé");
    EXPECT_EQ(fenetre.shown[0].titre, "Error");
    EXPECT_EQ(link.LiaisonActive, Faux);
    EXPECT_EQ(host.configurationButtonShown, 0);
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
}

TEST_F(LoomLinkTest, OtherSetupFailuresEndTheOpen) {
    // A settings failure stops before open is tried.
    port.failNext("settings", kPortErrorBadSettings, "refusé");
    link.OuvrirPortSerie();
    EXPECT_EQ(port.count("open"), 0);
    EXPECT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(link.LiaisonActive, Faux);
}

TEST_F(LoomLinkTest, CloseRunsPendingEventsThenSendsTheRFrameAndCloses) {
    std::vector<std::string> order;
    // Records how many port calls had happened when pending events ran. Zero means the events ran
    // before the R frame was written.
    host.duringPendingEvents = [&] {
        order.push_back("events, port log " + std::to_string(port.log.size()));
    };
    startWeaving();
    link.FermerPortSerie();
    EXPECT_EQ(order, (std::vector<std::string>{"events, port log 0"}));
    EXPECT_EQ(port.log, (std::vector<std::string>{"write", "close"}));
    EXPECT_EQ(port.writes, (std::vector<std::string>{byteString({0x1B, 0x52, 0x0D, 0x0A})}));
    EXPECT_EQ(link.LiaisonActive, Faux);
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
}

TEST_F(LoomLinkTest, ClosingAClosedPortSendsNothingAndSucceeds) {
    link.LiaisonActive = Vrai;
    // No write or close on a port that is not open, and LiaisonActive is left as it was.
    link.FermerPortSerie();
    EXPECT_TRUE(port.log.empty());
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
    EXPECT_EQ(link.LiaisonActive, Vrai); // kept as it was
}

TEST_F(LoomLinkTest, AFailedCloseIsReportedAndLeavesThePortAsItWas) {
    startWeaving();
    port.failNext("close", 8099, "ne ferme pas");
    link.FermerPortSerie();
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    ASSERT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(fenetre.shown[0].texte, "Erreur numéro: 8099; Description: ne ferme pas");
    // The link stays active after a failed close.
    EXPECT_EQ(link.LiaisonActive, Vrai);
}

// --- the pick sender ---------------------------------------------------------------

TEST_F(LoomLinkTest, TwentyFourHarnessPickIsOneWriteOfSixteenBytes) {
    loadPicks(3);
    tissage.ChainesDuites.set(2, pickString(24, {1, 9, 17, 24}));
    tissage.DuiteCourante = 2;
    startWeaving();
    link.EnvoyerDuiteAuMetier();
    ASSERT_EQ(port.writes.size(), 1u);
    // One write of 16 bytes holds all three frames.
    EXPECT_EQ(port.writes[0], byteString({0x1B, 0x52, 0x0D, 0x0A, 0x1B, 0x49, 0x01, 0x01, 0x81, 0x00, 0x0D,
                                          0x0A, 0x1B, 0x45, 0x0D, 0x0A}));
}

TEST_F(LoomLinkTest, SixteenHarnessPickOpensAClosedPortAndSendsTheMessage) {
    loadPicks(2, 16);
    tissage.ChainesDuites.set(1, pickString(16, {1, 16}));
    link.LiaisonActive = Vrai; // active, but the port was closed meanwhile
    link.EnvoyerDuiteAuMetier();
    // A 16-harness send opens the closed port itself. Before writing, it clears input, lowers RTS
    // and turns handshake off.
    EXPECT_EQ(port.log, (std::vector<std::string>{"number 2", "settings 9600,N,8,1", "open", "text", "clear",
                                                  "rts 0", "handshake none", "write"}));
    EXPECT_EQ(port.writes, (std::vector<std::string>{"RELEASE\nSET PATTERN 0x8001\nPUSH PATTERN\n"}));
}

TEST_F(LoomLinkTest, AnEmptySixteenHarnessPickLowersEveryHarness) {
    loadPicks(2, 16);
    // An empty pick string raises no harness: pattern 0x0000.
    tissage.ChainesDuites.set(1, {});
    startWeaving();
    link.EnvoyerDuiteAuMetier();
    EXPECT_EQ(port.writes, (std::vector<std::string>{"RELEASE\nSET PATTERN 0x0000\nPUSH PATTERN\n"}));
}

TEST_F(LoomLinkTest, NothingIsSentOutsideTheWorkingList) {
    loadPicks(3);
    startWeaving();
    // 0 and negatives are below the list, 4 is past its three picks, and 32767 is the largest
    // int16 value.
    for (int duite : {0, -1, 4, 7000, 32767}) {
        tissage.DuiteCourante = static_cast<std::int16_t>(duite);
        link.EnvoyerDuiteAuMetier();
    }
    tissage.NombreDuites = 32767; // a count beyond the strings the model holds
    tissage.DuiteCourante = 32767;
    link.EnvoyerDuiteAuMetier();
    // Out-of-range picks are skipped silently: nothing is sent and nothing is reported.
    EXPECT_TRUE(port.log.empty());
    EXPECT_TRUE(fenetre.shown.empty());
}

TEST_F(LoomLinkTest, AnInactiveLinkOrAnotherHarnessCountSendsNothing) {
    loadPicks(3);
    link.EnvoyerDuiteAuMetier(); // never opened
    tissage.NombreLames = 8;
    link.LiaisonActive = Vrai;
    // Sending needs both an active link and a harness count of 24 or 16.
    link.EnvoyerDuiteAuMetier();
    EXPECT_TRUE(port.log.empty());
}

TEST_F(LoomLinkTest, AFailedWriteIsReportedOnce) {
    loadPicks(3);
    startWeaving();
    port.failNext("write", 8099, "écriture");
    // The write failure is reported and not thrown to the caller.
    EXPECT_NO_THROW(link.EnvoyerDuiteAuMetier());
    ASSERT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(fenetre.shown[0].texte, "Erreur numéro: 8099; Description: écriture");
    EXPECT_EQ(link.LiaisonActive, Vrai); // the port is still there
}

TEST_F(LoomLinkTest, ASixteenHarnessSenderThatCannotOpenWritesNothing) {
    loadPicks(2, 16);
    link.LiaisonActive = Vrai;
    port.failNext("open", kPortErrorNoSuchPort, "absent");
    link.EnvoyerDuiteAuMetier();
    EXPECT_EQ(port.count("write"), 0);
    // A failed open stops before the input is cleared, and it leaves the link inactive.
    EXPECT_EQ(port.count("clear"), 0);
    EXPECT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(link.LiaisonActive, Faux);
}

// --- the poll ----------------------------------------------------------------------

TEST_F(LoomLinkTest, StartingThePollSetsItsIntervalAndPollsAtOnce) {
    startWeaving();
    link.IntervalleScrutation = 100;
    link.LancerScrutationMetier();
    EXPECT_EQ(link.timer3Interval(), 100);
    EXPECT_EQ(host.intervals.back(), 100);
    EXPECT_EQ(port.count("input"), 1);
    link.ArreterScrutationMetier();
    EXPECT_EQ(link.timer3Interval(), 0);
    EXPECT_EQ(host.intervals.back(), 0);
    // After the poll is stopped, a tick reads nothing, so the input count stays at one.
    link.Timer3_Timer();
    EXPECT_EQ(port.count("input"), 1);
}

TEST_F(LoomLinkTest, AnInactivePollTouchesNothing) {
    // An interval alone is not enough: the link was never opened, so no port call happens.
    link.setTimer3Interval(100);
    link.Timer3_Timer();
    EXPECT_TRUE(port.log.empty());
}

TEST_F(LoomLinkTest, TwentyFourHarnessPollStepsOncePerC) {
    struct Case {
        const char* received;
        int steps;
        int eventRuns;
        std::int16_t etat;
    };
    // Each C is one step and one write. Each other byte runs pending events once, after a
    // zero-length check, so "xCy" gives two runs. That also leaves EtatEchec even though a C was
    // read. An empty read changes nothing.
    const Case cases[] = {
        {"CC", 2, 0, EtatDuiteDemandee}, {"c", 0, 1, EtatEchec},
        {"xCy", 1, 2, EtatEchec},        {"", 0, 0, EtatFait},
        {"C", 1, 0, EtatDuiteDemandee},
    };
    for (const auto& c : cases) {
        loadPicks(5);
        startWeaving();
        host.steps = 0;
        host.pendingEventRuns = 0;
        connexe.EtatOperation = EtatFait;
        port.chunks = {c.received};
        link.Timer3_Timer();
        EXPECT_EQ(host.steps, c.steps) << c.received;
        EXPECT_EQ(host.pendingEventRuns, c.eventRuns) << c.received;
        EXPECT_EQ(port.count("length 0"), c.eventRuns) << c.received;
        EXPECT_EQ(port.writes.size(), static_cast<std::size_t>(c.steps)) << c.received;
        EXPECT_EQ(connexe.EtatOperation, c.etat) << c.received;
        port.writes.clear();
    }
}

TEST_F(LoomLinkTest, EachRequestIsAnsweredWithTheNextPick) {
    loadPicks(3);
    tissage.DuiteCourante = 2;
    startWeaving();
    port.chunks = {"CC"};
    link.Timer3_Timer();
    ASSERT_EQ(port.writes.size(), 2u);
    // Pick 2 was current, so the first request sends pick 3 and the second wraps past three picks
    // to pick 1.
    EXPECT_EQ(port.writes[0], pickFrames24(liftBytesOfPick(pickString(24, {3}))));
    EXPECT_EQ(port.writes[1], pickFrames24(liftBytesOfPick(pickString(24, {1})))); // wrapped
}

TEST_F(LoomLinkTest, SixteenHarnessPollStepsAtMostOncePerPoll) {
    struct Case {
        std::vector<std::string> reads;
        int steps;
    };
    // A request is [CC]. A poll steps at most once however many requests complete, and a split
    // request completes on the poll that brings its closing bracket. Lower case or a bare C is no
    // request. {"[CC][C", "C]"} gives 2 steps: the first poll steps once, and the second completes
    // the split request.
    const Case cases[] = {
        {{"[CC]"}, 1}, {{"[CC][CC]"}, 1},     {{"[C", "C]"}, 1},         {{"[cc]"}, 0},
        {{"C"}, 0},    {{"[CC][C", "C]"}, 2}, {{"[", "C", "C", "]"}, 1}, {{"[CC]", "", "C]"}, 1},
    };
    for (const auto& c : cases) {
        loadPicks(5, 16);
        FakeLoomPort fresh;
        LoomLink other(tissage, connexe, fresh, fenetre, host);
        // The host steps through the link of this case. It is pointed back at the fixture's link
        // at the end.
        host.link = &other;
        other.OuvrirPortSerie();
        other.setTimer3Interval(100);
        host.steps = 0;
        for (const auto& r : c.reads) {
            fresh.chunks = {r};
            other.Timer3_Timer();
        }
        EXPECT_EQ(host.steps, c.steps) << ::testing::PrintToString(c.reads);
        EXPECT_EQ(fresh.count("write"), c.steps);
    }
    host.link = &link;
}

TEST_F(LoomLinkTest, SixteenHarnessPollWithoutRequestRunsEventsOnce) {
    loadPicks(5, 16);
    startWeaving();
    port.chunks = {"xyz"};
    connexe.EtatOperation = EtatFait;
    link.Timer3_Timer();
    EXPECT_EQ(host.pendingEventRuns, 1);
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    EXPECT_EQ(port.count("length 0"), 1);
    link.Timer3_Timer(); // nothing read: nothing happens
    EXPECT_EQ(host.pendingEventRuns, 1);
}

TEST_F(LoomLinkTest, ARequestSplitBeforeTheLinkClosedIsForgotten) {
    loadPicks(5, 16);
    startWeaving();
    port.chunks = {"[C"};
    link.Timer3_Timer();
    link.FermerPortSerie();
    startWeaving();
    port.chunks = {"C]"};
    link.Timer3_Timer();
    // Closing drops the half-read request, so the closing half read after a reopen completes
    // nothing.
    EXPECT_EQ(host.steps, 0);
}

TEST_F(LoomLinkTest, ATickDuringPendingEventsDoesNotStartASecondPoll) {
    loadPicks(5);
    startWeaving();
    port.chunks = {"xC", "CCCC"};
    // A tick from inside pending events must not read again. The input is read once, and the
    // second chunk is never used.
    host.duringPendingEvents = [&] { link.Timer3_Timer(); };
    link.Timer3_Timer();
    EXPECT_EQ(port.count("input"), 1);
    EXPECT_EQ(host.steps, 1);
}

TEST_F(LoomLinkTest, ThePollStopsWhenPendingEventsCloseTheLinkOrStopThePoll) {
    for (bool close : {true, false}) {
        loadPicks(5);
        startWeaving();
        host.steps = 0;
        port.chunks = {"xCC"};
        host.duringPendingEvents = [&] {
            host.duringPendingEvents = nullptr; // the stop command runs once
            if (close)
                link.FermerPortSerie();
            else
                link.ArreterScrutationMetier();
        };
        link.Timer3_Timer();
        // Pending events run for the x before either C is handled, and the stop they trigger keeps
        // both Cs from stepping.
        EXPECT_EQ(host.steps, 0) << close;
        // Closes the link so the next round opens a new one.
        link.FermerPortSerie();
    }
}

TEST_F(LoomLinkTest, AFailedReadShowsTheDescriptionAlone) {
    loadPicks(5);
    startWeaving();
    // A read failure shows only its description, without the code prefix that open and write
    // failures use.
    port.failNext("input", 8099, "lecture impossible");
    link.Timer3_Timer();
    ASSERT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(fenetre.shown[0].texte, "lecture impossible");
    EXPECT_EQ(connexe.TexteMessage, "lecture impossible");
    EXPECT_EQ(link.LiaisonActive, Vrai);
}

TEST_F(LoomLinkTest, AFailureInsideTheStepIsShownAndThePollGoesOn) {
    loadPicks(5);
    startWeaving();
    port.chunks = {"CC"};
    int calls = 0;
    // The first step throws. The error is shown, and the second C still steps and sends, so a
    // failing step loses only its own send.
    host.duringStep = [&] {
        if (++calls == 1)
            throw std::runtime_error("pas d'affichage");
    };
    EXPECT_NO_THROW(link.Timer3_Timer());
    EXPECT_EQ(host.steps, 2);
    ASSERT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(fenetre.shown[0].texte, "pas d'affichage");
    EXPECT_EQ(port.writes.size(), 1u); // the second request was answered
}

TEST_F(LoomLinkTest, AFailedAnswerInsideThePollShowsTheDescriptionAlone) {
    loadPicks(5);
    startWeaving();
    port.chunks = {"C"};
    // A write that fails inside the poll likewise shows only its description.
    port.failNext("write", 8099, "écriture");
    link.Timer3_Timer();
    ASSERT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(fenetre.shown[0].texte, "écriture");
}

TEST_F(LoomLinkTest, ALostDeviceIsReportedOnceAndLeavesTheLinkInactive) {
    loadPicks(5);
    startWeaving();
    // From now on the port double reports the device as gone.
    port.lost = true;
    for (int tick = 0; tick < 5; ++tick)
        link.Timer3_Timer();
    EXPECT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(link.LiaisonActive, Faux);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.count("write"), 0); // no R frame to a device that is gone
    // Only the first tick reads. The loss closes the port without an R frame, and later ticks find
    // the link inactive and do nothing.
    EXPECT_EQ(port.count("input"), 1);

    // Starting again once the device is back.
    link.OuvrirPortSerie();
    EXPECT_EQ(link.LiaisonActive, Vrai);
    port.chunks = {"C"};
    link.Timer3_Timer();
    EXPECT_EQ(host.steps, 1);
    EXPECT_EQ(port.writes.size(), 1u);
}

TEST_F(LoomLinkTest, ADeviceLostWhileAnsweringIsReportedOnce) {
    loadPicks(5);
    startWeaving();
    port.chunks = {"CCC"};
    // The first of three requests steps and then fails as device lost. The other two are dropped,
    // and the second tick finds the link inactive.
    port.failNext("write", kPortErrorDeviceLost, "débranché");
    link.Timer3_Timer();
    link.Timer3_Timer();
    EXPECT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(link.LiaisonActive, Faux);
    EXPECT_EQ(host.steps, 1); // the requests after the loss have no loom to answer
}

TEST_F(LoomLinkTest, APortClosedUnderAnActiveLinkEndsTheLinkInsteadOfReportingAtEveryTick) {
    loadPicks(5);
    startWeaving();
    // The port is closed without the link knowing. The first tick reports this once and ends the
    // link.
    port.opened = false;
    for (int tick = 0; tick < 3; ++tick)
        link.Timer3_Timer();
    EXPECT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(link.LiaisonActive, Faux);
}

// --- the release sends of the stop and end-of-self-test commands ---------------------

TEST_F(LoomLinkTest, ReleaseLineOpensAClosedPortAndDropsWhatWaits) {
    tissage.NombreLames = 16;
    // Opens the closed port and clears pending input, then writes RELEASE with a carriage return,
    // without the RTS and handshake steps of a pick send.
    link.sendReleaseLine();
    EXPECT_EQ(port.log, (std::vector<std::string>{"number 2", "settings 9600,N,8,1", "open", "text", "clear",
                                                  "write"}));
    EXPECT_EQ(port.writes, (std::vector<std::string>{"RELEASE\r"}));
}

TEST_F(LoomLinkTest, ReleaseFrameGoesOnlyToAnOpenPort) {
    // The R frame is never sent to a closed port, and sending it does not open the port.
    link.sendReleaseFrame();
    EXPECT_TRUE(port.log.empty());
    startWeaving();
    link.sendReleaseFrame();
    EXPECT_EQ(port.writes, (std::vector<std::string>{frameR()}));
}

} // namespace
} // namespace tissage
