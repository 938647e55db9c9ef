#pragma once
// The serial link to the loom: opening and closing the port, sending the current pick in
// the protocol of the harness count, and the next-pick poll. It knows nothing of windows:
// what it needs of the main window comes through LoomLinkHost, failures go to the short
// error window, and the real poll timer belongs to the window, which calls Timer3_Timer
// on each tick and follows the interval through pollIntervalChanged.

#include "engine/ModuleTissage.h"
#include "engine/ProcedureConnexe.h"
#include "engine/Rapport.h"
#include "link/LoomPort.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tissage {

class LoomLinkHost {
public:
    virtual ~LoomLinkHost() = default;
    // One step of the current pick in the weaving direction, with its redraw, which sends
    // the new pick through EnvoyerDuiteAuMetier while weaving runs.
    virtual void AvancerDuite() = 0;
    // Lets the event loop handle what is waiting, without blocking.
    virtual void runPendingEvents() = 0;
    // The configuration command button (BoutonProgramme(14)) becomes visible.
    virtual void showConfigurationButton() = 0;
    // Timer3's interval in milliseconds; 0 stops it.
    virtual void pollIntervalChanged(int milliseconds) = 0;
};

class LoomLink {
public:
    LoomLink(ModuleTissage& tissage, ProcedureConnexe& connexe, LoomPort& port, FenetreErreur& fenetre,
             LoomLinkHost& host);
    LoomLink(const LoomLink&) = delete;
    LoomLink& operator=(const LoomLink&) = delete;

    // The port is open for this link; the pick sender and the poll do nothing while false.
    std::int16_t LiaisonActive = Faux;
    // The poll period in milliseconds.
    std::int16_t IntervalleScrutation = 100;

    void OuvrirPortSerie();
    void FermerPortSerie();
    void EnvoyerDuiteAuMetier();
    void LancerScrutationMetier();
    void Timer3_Timer();
    void ArreterScrutationMetier();

    int timer3Interval() const { return timer3Interval_; }
    // Commands that stop the poll set the interval to 0.
    void setTimer3Interval(int milliseconds);

    // The 16-harness release line of the stop and end-of-self-test commands: opens a
    // closed port, drops what waits to go out, sends "RELEASE" CR.
    void sendReleaseLine();
    // The R frame of the end-of-self-test command, sent only when the port is open.
    void sendReleaseFrame();

    // For the diagnostics senders: opens the port when it is closed; false when it stays
    // closed (the failure has been reported).
    bool ensurePortOpen();
    // Reports a failed transfer in the short error window ("Erreur numéro: ..."); a device
    // that went away also closes the port and makes the link inactive.
    void reportTransferFailure(const PortError& error);

    LoomPort& port() { return port_; }

    // Before a message to the 16-harness loom: what waits to go out is dropped, RTS goes
    // down and no handshaking holds the bytes back.
    PortResult prepareSixteenHarnessLine();

private:
    bool pollMayGoOn() const;
    void pollSixteenHarnesses(const std::string& received);
    void pollTwentyFourHarnesses(const std::string& received);
    void noRequestReceived();
    void stepFromPoll();
    // Runs a call of the host from inside the poll; a failure in it is reported and the
    // poll goes on, as with a failed port operation.
    void guardedFromPoll(const std::function<void()>& call);
    void reportNumbered(const PortError& error);
    void reportDescription(const std::string& description);
    void forgetFailedPort(const PortError& error);
    void dropAfterDeviceLoss();
    void resetReception();

    ModuleTissage& tissage_;
    ProcedureConnexe& connexe_;
    LoomPort& port_;
    FenetreErreur& fenetre_;
    LoomLinkHost& host_;

    int timer3Interval_ = 0;
    bool pollRunning_ = false;
    bool insidePollStep_ = false;
    // The tail of the last 16-harness read, the start of a request split across reads.
    std::string requestCarry_;
};

} // namespace tissage
