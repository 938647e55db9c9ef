// The link, its port on a pseudo-terminal and the fake loom at the other end: what the
// loom receives, byte for byte, and how the link answers its requests.
#include "LinkDoubles.h"
#include "PtyFixture.h"
#include "link/LoomDiagnostics.h"
#include "link/LoomLink.h"
#include "link/LoomProtocol.h"
#include "link/SerialLoomPort.h"

#include <QCoreApplication>
#include <QTimer>

namespace tissage {
namespace {

// The main window as far as the link sees it: pending events run the real event loop,
// and Timer3 is a real timer that calls the poll.
struct EventLoopWindow : WindowStandIn {
    // A real timer, so polls happen only while the Qt event loop runs.
    QTimer timer3;
    explicit EventLoopWindow(ModuleTissage& t) : WindowStandIn(t) {
        // Polls through the link pointer the fixture assigns in SetUp. The timer starts only
        // later, when an interval is set.
        QObject::connect(&timer3, &QTimer::timeout, [this] { link->Timer3_Timer(); });
    }
    void runPendingEvents() override {
        WindowStandIn::runPendingEvents();
        // Also runs the Qt loop, so pty reads and timers can make progress while the link is
        // handling events.
        QCoreApplication::processEvents();
    }
    void pollIntervalChanged(int milliseconds) override {
        WindowStandIn::pollIntervalChanged(milliseconds);
        // An interval of zero or less stops the timer, as the link's interval 0 means the poll is
        // stopped.
        if (milliseconds > 0)
            timer3.start(milliseconds);
        else
            timer3.stop();
    }
};

class LinkOverPtyTest : public PtyFixture {
protected:
    void SetUp() override {
        PtyFixture::SetUp();
        tissage.LangueFrancaise = Vrai;
        connexe.NumeroPortCom = 1;
        // Port number 1 names Data/COM1, where the fake loom is linked, as the reconnect test
        // links it again.
        host.link = &link;
    }
    void TearDown() override {
        // The timer stops before the port closes, so no last tick polls a closed port during
        // teardown.
        host.timer3.stop();
        port.close();
        PtyFixture::TearDown();
    }

    // Picks 1..n, pick i raising harness i; weaving starts from the last pick.
    void loadPicks(int n, int harnesses) {
        // The fake loom gets the same harness count, so it decodes the protocol the link will
        // speak.
        tissage.NombreLames = static_cast<std::int16_t>(harnesses);
        tissage.NombreDuites = static_cast<std::int16_t>(n);
        for (int i = 1; i <= n; ++i)
            tissage.ChainesDuites.set(i, pickString(harnesses, {i}));
        // Weaving starts at the last pick, so the first request wraps to pick 1.
        tissage.DuiteCourante = static_cast<std::int16_t>(n);
        loom_->setHarnesses(harnesses);
    }

    void open() {
        link.OuvrirPortSerie();
        ASSERT_EQ(link.LiaisonActive, Vrai);
        ASSERT_TRUE(fenetre.shown.empty());
        // The poll reads only while an interval is set.
        link.setTimer3Interval(100);
        host.timer3.stop(); // the tests tick the poll themselves unless they run the loop
    }

    // The loom sends `request`; once the port holds it, one poll runs.
    void requestAndPoll(const std::string& request) {
        loom_->sendRaw(request);
        // Waits until the pty holds every request byte, so the one poll sees the whole request and
        // not only part of it.
        ASSERT_TRUE(waitReadable(port.handle(), static_cast<int>(request.size())));
        link.Timer3_Timer();
    }

    // Nothing more reaches the loom for a while.
    bool loomHearsNothingMore(std::size_t already) { return !loom_->waitForReceived(already + 1, 150); }

    ModuleTissage tissage;
    ProcedureConnexe connexe;
    // The real port finds its device through folder_, the same folder the fake loom links into.
    SerialLoomPort port{folder_};
    RecordingErrorWindow fenetre;
    EventLoopWindow host{tissage};
    // Members are built in the order they are declared, so link and diagnostics are built after
    // the members they hold references to.
    LoomLink link{tissage, connexe, port, fenetre, host};
    LoomDiagnostics diagnostics{tissage, link, host};
};

TEST_F(LinkOverPtyTest, TwentyFourHarnessPickArrivesAsRIAndE) {
    loadPicks(3, 24);
    tissage.ChainesDuites.set(2, pickString(24, {1, 9, 17, 24}));
    tissage.DuiteCourante = 2;
    open();
    link.EnvoyerDuiteAuMetier();
    ASSERT_TRUE(loom_->waitForReceived(16));
    EXPECT_EQ(loom_->received(), byteString({0x1B, 0x52, 0x0D, 0x0A, 0x1B, 0x49, 0x01, 0x01, 0x81, 0x00, 0x0D,
                                             0x0A, 0x1B, 0x45, 0x0D, 0x0A}));
    EXPECT_EQ(loom_->picks(), (std::vector<std::vector<int>>{{1, 9, 17, 24}}));
    EXPECT_TRUE(loomHearsNothingMore(16));
}

TEST_F(LinkOverPtyTest, LiftBytesThatLookLikeControlBytesArriveUnchanged) {
    loadPicks(1, 24);
    // Bytes 1B, 0D, 0A, 00: ESC, CR, LF and NUL inside the I frame.
    tissage.ChainesDuites.set(1, pickString(24, {1, 2, 4, 5, 9, 11, 12, 18, 20}));
    tissage.DuiteCourante = 1;
    open();
    link.EnvoyerDuiteAuMetier();
    ASSERT_TRUE(loom_->waitForReceived(16));
    EXPECT_EQ(loom_->received().substr(4, 8), byteString({0x1B, 0x49, 0x1B, 0x0D, 0x0A, 0x00, 0x0D, 0x0A}));
}

TEST_F(LinkOverPtyTest, SixteenHarnessPickArrivesAsTheFortyCharacterMessage) {
    loadPicks(3, 16);
    tissage.ChainesDuites.set(1, pickString(16, {1, 16}));
    tissage.DuiteCourante = 1;
    open();
    link.EnvoyerDuiteAuMetier();
    ASSERT_TRUE(loom_->waitForReceived(40));
    // The three lines add up to 8 + 19 + 13 = 40 characters, the count the wait uses.
    EXPECT_EQ(loom_->received(), "RELEASE\nSET PATTERN 0x8001\nPUSH PATTERN\n");
    EXPECT_EQ(loom_->picks(), (std::vector<std::vector<int>>{{1, 16}}));
}

TEST_F(LinkOverPtyTest, TwoRequestsInOneReadStepAndSendTwice) {
    loadPicks(5, 24);
    open();
    requestAndPoll("CC");
    EXPECT_EQ(host.steps, 2);
    ASSERT_TRUE(loom_->waitForReceived(32));
    // Two C bytes in one read give two steps and two 16-byte picks. The picks are 1 and 2 because
    // weaving wrapped from the last pick.
    EXPECT_EQ(loom_->picks(), (std::vector<std::vector<int>>{{1}, {2}}));
    EXPECT_EQ(connexe.EtatOperation, EtatDuiteDemandee);
}

TEST_F(LinkOverPtyTest, LowerCaseCIsNoRequest) {
    loadPicks(5, 24);
    open();
    // Only an upper-case C asks for a pick. Any other read leaves the failure state and sends
    // nothing.
    requestAndPoll("c");
    EXPECT_EQ(host.steps, 0);
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    EXPECT_TRUE(loomHearsNothingMore(0));
}

TEST_F(LinkOverPtyTest, SixteenHarnessRequestsStepOncePerPollAndSurviveASplit) {
    loadPicks(5, 16);
    open();
    // On 16 harnesses one poll steps at most once, even when two bracketed requests were read. A
    // request split over two polls steps only when its closing bracket arrives.
    requestAndPoll("[CC][CC]");
    EXPECT_EQ(host.steps, 1);
    requestAndPoll("[C");
    EXPECT_EQ(host.steps, 1);
    requestAndPoll("C]");
    EXPECT_EQ(host.steps, 2);
    // 80 bytes are two 40-character messages.
    ASSERT_TRUE(loom_->waitForReceived(80));
    EXPECT_EQ(loom_->picks(), (std::vector<std::vector<int>>{{1}, {2}}));
    EXPECT_TRUE(loomHearsNothingMore(80));
}

TEST_F(LinkOverPtyTest, ClosingSendsTheRFrameThenCloses) {
    loadPicks(5, 24);
    open();
    link.FermerPortSerie();
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(link.LiaisonActive, Faux);
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
    ASSERT_TRUE(loom_->waitForReceived(4));
    // Only the four-byte R frame reaches the loom, and it is written before the port closes.
    EXPECT_EQ(loom_->received(), byteString({0x1B, 0x52, 0x0D, 0x0A}));
}

TEST_F(LinkOverPtyTest, AMissingDeviceGives8002AndTheConfigurationButton) {
    // A link to a path that does not exist stands for an unplugged adapter.
    std::filesystem::create_symlink(folder_ / "unplugged", folder_ / "Data" / "COM3");
    connexe.NumeroPortCom = 3;
    tissage.NombreLames = 24;
    link.OuvrirPortSerie();
    ASSERT_EQ(fenetre.shown.size(), 1u);
    // Only the prefix is checked, since the description comes from the port.
    EXPECT_EQ(fenetre.shown[0].texte.rfind("Erreur numéro: 8002; Description: ", 0), 0u)
        << fenetre.shown[0].texte;
    EXPECT_EQ(fenetre.shown[0].titre, "Erreur");
    EXPECT_EQ(host.configurationButtonShown, 1);
    EXPECT_EQ(link.LiaisonActive, Faux);
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
}

TEST_F(LinkOverPtyTest, APortHeldByAnotherProgramIsReportedAndTheLinkStaysInactive) {
    SerialLoomPort otherProgram(folder_);
    // A second port takes the device first. An empty result from open() means it succeeded.
    ASSERT_FALSE(otherProgram.open().has_value());
    tissage.NombreLames = 24;
    link.OuvrirPortSerie();
    ASSERT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(fenetre.shown[0].texte.rfind("Erreur numéro: 8010; ", 0), 0u) << fenetre.shown[0].texte;
    EXPECT_EQ(link.LiaisonActive, Faux);
    // A busy port does not show the configuration button, unlike a missing one.
    EXPECT_EQ(host.configurationButtonShown, 0);
}

TEST_F(LinkOverPtyTest, WeavingFollowsTheLoomsRequestsOnARunningEventLoop) {
    loadPicks(5, 24);
    link.IntervalleScrutation = 10;
    link.OuvrirPortSerie();
    link.LancerScrutationMetier(); // the start command: poll at once, then the first step
    host.AvancerDuite();
    loom_->requestEvery(15);
    // Runs the real loop: the link polls every 10 ms while the loom asks every 15 ms.
    ASSERT_TRUE(runEventLoopUntil([&] { return loom_->picks().size() >= 8; }));
    // Stops the loom's requests so that none arrive during teardown.
    loom_->requestEvery(0);
    const std::vector<std::vector<int>> expected = {{1}, {2}, {3}, {4}, {5}, {1}, {2}, {3}};
    // Eight picks from a list of five show the wrap from pick 5 back to 1. Only the first eight
    // are compared, since more may come before the loop stops.
    EXPECT_EQ(std::vector<std::vector<int>>(loom_->picks().begin(), loom_->picks().begin() + 8), expected);
    EXPECT_TRUE(fenetre.shown.empty());
}

TEST_F(LinkOverPtyTest, AnUnpluggedLoomIsReportedOnceAndWeavingCanStartAgain) {
    loadPicks(5, 24);
    link.IntervalleScrutation = 10;
    link.OuvrirPortSerie();
    link.LancerScrutationMetier();
    loom_->requestEvery(15);
    ASSERT_TRUE(runEventLoopUntil([&] { return loom_->picks().size() >= 3; }));

    // Hanging up the pty makes the next poll see a lost device.
    loom_->hangUp();
    ASSERT_TRUE(runEventLoopUntil([&] { return link.LiaisonActive == Faux; }));
    runEventLoopUntil([] { return false; }, 300); // thirty more poll ticks: no error storm
    ASSERT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(link.LiaisonActive, Faux);
    EXPECT_FALSE(port.isOpen());

    // The adapter is back (at a new device): start again.
    loom_ = std::make_unique<FakeLoom>(24);
    loom_->linkAsPort(folder_, 1);
    link.OuvrirPortSerie();
    ASSERT_EQ(link.LiaisonActive, Vrai);
    link.LancerScrutationMetier();
    loom_->sendRequest();
    ASSERT_TRUE(runEventLoopUntil([&] { return loom_->picks().size() >= 1; }));
    // Still one report: reconnecting raised no new error.
    EXPECT_EQ(fenetre.shown.size(), 1u);
}

TEST_F(LinkOverPtyTest, SolenoidBoxesRaiseExactlyTheTickedHarnesses) {
    tissage.NombreLames = 24;
    for (int box : {1, 2, 3, 4})
        host.ticked[box] = true;
    diagnostics.CheckSelenoide_Click(4); // opens the port itself
    ASSERT_TRUE(loom_->waitForReceived(16));
    // Boxes 1 to 4 give lift byte 0x0F.
    EXPECT_EQ(loom_->received().substr(4, 8), byteString({0x1B, 0x49, 0x0F, 0x00, 0x00, 0x00, 0x0D, 0x0A}));

    // Clearing the loom's record lets the second send be compared whole, from its R frame on.
    loom_->clear();
    host.ticked = {};
    host.ticked[24] = true;
    diagnostics.CheckSelenoide_Click(24);
    ASSERT_TRUE(loom_->waitForReceived(16));
    EXPECT_EQ(loom_->received(),
              frameR() + byteString({0x1B, 0x49, 0x00, 0x00, 0x80, 0x00, 0x0D, 0x0A}) + frameE());
}

TEST_F(LinkOverPtyTest, SixteenHarnessSolenoidBoxesSendThePatternText) {
    tissage.NombreLames = 16;
    host.ticked[1] = true;
    host.ticked[9] = true;
    diagnostics.CheckSelenoide_Click(9);
    ASSERT_TRUE(loom_->waitForReceived(40));
    // Boxes 1 and 9 become bits 0 and 8 of the pattern, 0x0101.
    EXPECT_EQ(loom_->received(), "RELEASE\nSET PATTERN 0x0101\nPUSH PATTERN\n");
}

TEST_F(LinkOverPtyTest, SelfTestWrapsFromTwentyFourToOneAndStopsWhenSuspended) {
    tissage.NombreLames = 24;
    diagnostics.CompteurAutoTest = 23;
    diagnostics.Timer2_Timer();
    diagnostics.Timer2_Timer();
    ASSERT_TRUE(loom_->waitForReceived(32));
    EXPECT_EQ(diagnostics.CompteurAutoTest, 1);
    // From counter 23, the two ticks send harness 24 and then wrap to harness 1, so two 16-byte
    // picks are waited for.
    EXPECT_EQ(loom_->picks(), (std::vector<std::vector<int>>{{24}, {1}}));

    diagnostics.AutoTestSuspendu = Vrai;
    diagnostics.Timer2_Timer();
    // A suspended self-test ignores the tick.
    EXPECT_TRUE(loomHearsNothingMore(32));
}

TEST_F(LinkOverPtyTest, SixteenHarnessSelfTestIsTheLoomTestCommand) {
    tissage.NombreLames = 16;
    diagnostics.LancerAutoTestMetier();
    ASSERT_TRUE(loom_->waitForReceived(5));
    EXPECT_EQ(loom_->received(), "TEST\r");
    // The release line ends with a carriage return, not the newline that the pick message uses.
    link.sendReleaseLine();
    ASSERT_TRUE(loom_->waitForReceived(13));
    EXPECT_EQ(loom_->received(), "TEST\rRELEASE\r");
}

} // namespace
} // namespace tissage
