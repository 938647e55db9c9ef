#include "link/LoomLink.h"

#include "link/LoomProtocol.h"
#include "link/RequestScan.h"

#include <exception>

namespace tissage {

namespace {

// Set for the lifetime of a scope, cleared again on every way out.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

} // namespace

LoomLink::LoomLink(ModuleTissage& tissage, ProcedureConnexe& connexe, LoomPort& port, FenetreErreur& fenetre,
                   LoomLinkHost& host)
    : tissage_(tissage), connexe_(connexe), port_(port), fenetre_(fenetre), host_(host) {}

void LoomLink::OuvrirPortSerie() {
    // Opened by this program already (8005): the remaining steps run as if nothing had
    // happened. Every other failure ends the procedure.
    auto failed = [this](const PortResult& result) {
        if (!result || result->numero == kPortErrorAlreadyOpen)
            return false;
        connexe_.EtatOperation = EtatEchec;
        reportNumbered(*result);
        if (result->numero == kPortErrorNoSuchPort)
            host_.showConfigurationButton();
        // Never active with no open port: a port held by another program or a device
        // that is gone leaves the link inactive.
        if (!port_.isOpen())
            LiaisonActive = Faux;
        return true;
    };

    if (failed(port_.setPortNumber(connexe_.NumeroPortCom)))
        return;
    const auto settings = serialSettingsFor(tissage_.NombreLames);
    if (!settings.empty() && failed(port_.setSettings(settings)))
        return;
    if (!port_.isOpen()) {
        if (failed(port_.open()))
            return;
        resetReception();
    }
    port_.setInputModeText();
    LiaisonActive = Vrai;
    connexe_.EtatOperation = EtatFait;
}

void LoomLink::FermerPortSerie() {
    host_.runPendingEvents();
    if (port_.isOpen()) {
        if (auto error = port_.output(frameR())) {
            connexe_.EtatOperation = EtatEchec;
            reportTransferFailure(*error);
            return;
        }
        if (auto error = port_.close()) {
            connexe_.EtatOperation = EtatEchec;
            reportTransferFailure(*error);
            return;
        }
        LiaisonActive = Faux;
        resetReception();
    }
    connexe_.EtatOperation = EtatFait;
}

void LoomLink::EnvoyerDuiteAuMetier() {
    if (LiaisonActive == Faux)
        return;
    // Only picks of the working list: a pick outside it has no string to send.
    const int duite = tissage_.DuiteCourante;
    if (duite < 1 || duite > tissage_.NombreDuites ||
        duite >= static_cast<int>(tissage_.ChainesDuites.size()))
        return;
    const std::string_view pick = tissage_.ChainesDuites[static_cast<std::size_t>(duite)];

    if (tissage_.NombreLames == 24) {
        if (auto error = port_.output(pickFrames24(liftBytesOfPick(pick))))
            reportTransferFailure(*error);
        return;
    }
    if (tissage_.NombreLames != 16)
        return;
    if (!ensurePortOpen())
        return;
    PortResult result = prepareSixteenHarnessLine();
    if (!result)
        result = port_.output(pickMessage16(patternTextOfPick(pick)));
    if (result)
        reportTransferFailure(*result);
}

PortResult LoomLink::prepareSixteenHarnessLine() {
    PortResult result = port_.clearOutputBuffer();
    if (!result)
        result = port_.setRequestToSend(false);
    if (!result)
        result = port_.setHandshakingNone();
    return result;
}

void LoomLink::LancerScrutationMetier() {
    setTimer3Interval(IntervalleScrutation);
    Timer3_Timer();
}

void LoomLink::ArreterScrutationMetier() { setTimer3Interval(0); }

void LoomLink::setTimer3Interval(int milliseconds) {
    timer3Interval_ = milliseconds;
    host_.pollIntervalChanged(milliseconds);
}

void LoomLink::Timer3_Timer() {
    // Pending events run inside a poll; a tick that comes meanwhile must not start a
    // second poll over the first one's read.
    if (pollRunning_ || !pollMayGoOn())
        return;
    FlagScope running(pollRunning_);
    std::string received;
    if (auto error = port_.input(received)) {
        forgetFailedPort(*error);
        reportDescription(error->description);
        return;
    }
    if (tissage_.NombreLames == 16)
        pollSixteenHarnesses(received);
    else
        pollTwentyFourHarnesses(received);
}

bool LoomLink::pollMayGoOn() const { return LiaisonActive != Faux && timer3Interval_ != 0; }

void LoomLink::pollSixteenHarnesses(const std::string& received) {
    if (received.empty())
        return;
    // A request split across two reads would otherwise be lost, and the loom would wait
    // for its pick for ever.
    RequestScan scan = scanSixteenHarnessRequest(requestCarry_, received);
    requestCarry_ = std::move(scan.carry);
    if (scan.request)
        stepFromPoll();
    else
        noRequestReceived();
}

void LoomLink::pollTwentyFourHarnesses(const std::string& received) {
    for (char c : received) {
        // Pending events may have stopped the poll or closed the link.
        if (!pollMayGoOn())
            return;
        if (c == kPickRequest24)
            stepFromPoll();
        else
            noRequestReceived();
    }
}

void LoomLink::noRequestReceived() {
    connexe_.EtatOperation = EtatEchec;
    guardedFromPoll([this] { host_.runPendingEvents(); });
    port_.setReadLength(0);
}

void LoomLink::stepFromPoll() {
    connexe_.EtatOperation = EtatDuiteDemandee;
    FlagScope step(insidePollStep_);
    guardedFromPoll([this] { host_.AvancerDuite(); });
}

void LoomLink::guardedFromPoll(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        reportDescription(e.what());
    } catch (...) {
        reportDescription("Erreur inconnue");
    }
}

void LoomLink::sendReleaseLine() {
    if (!ensurePortOpen())
        return;
    PortResult result = port_.clearOutputBuffer();
    if (!result)
        result = port_.output(kReleaseLine16);
    if (result)
        reportTransferFailure(*result);
}

void LoomLink::sendReleaseFrame() {
    if (!port_.isOpen())
        return;
    if (auto error = port_.output(frameR()))
        reportTransferFailure(*error);
}

bool LoomLink::ensurePortOpen() {
    if (!port_.isOpen())
        OuvrirPortSerie();
    return port_.isOpen();
}

void LoomLink::reportTransferFailure(const PortError& error) {
    forgetFailedPort(error);
    // A failure of the pick the poll is answering is the poll's to show, in its own words.
    if (insidePollStep_)
        reportDescription(error.description);
    else
        reportNumbered(error);
}

void LoomLink::reportNumbered(const PortError& error) {
    signalerErreur(connexe_, fenetre_, tissage_.LangueFrancaise,
                   texteErreurNumero(error.numero, error.description));
}

void LoomLink::reportDescription(const std::string& description) {
    signalerErreur(connexe_, fenetre_, tissage_.LangueFrancaise, description);
}

void LoomLink::forgetFailedPort(const PortError& error) {
    if (error.numero == kPortErrorDeviceLost)
        dropAfterDeviceLoss();
    // A link with no open port would report the same failure at every tick.
    if (!port_.isOpen())
        LiaisonActive = Faux;
}

void LoomLink::dropAfterDeviceLoss() {
    // Nothing more can reach the loom: close without the R frame, so that starting again
    // opens the device afresh once it is back.
    port_.close();
    LiaisonActive = Faux;
    resetReception();
}

void LoomLink::resetReception() { requestCarry_.clear(); }

} // namespace tissage
