#pragma once
// The secondary windows of the program, each a single instance loaded on first touch, with the
// shared state they read and the seams the engine and the loom link report through:
//   - erreurs:      the short message window as the error window (FenetreErreur);
//   - avis:         the no-lift-plan notice (NoLiftPlanNotice);
//   - progression:  the wait window, for the lift-plan parser (WaitProgress) and the outline
//                   tracer (RegionProgress);
//   - remarque:     what the remark sheet shows, filled before its heading is set;
//   - the bubbles, the about box and the picture holder, used by the main window.
// The application owns one, built on its services.

#include "dialogs/Attente.h"
#include "dialogs/BubbleLayouts.h"
#include "dialogs/BulleInfo.h"
#include "dialogs/DialogServices.h"
#include "dialogs/FenetreMessage.h"
#include "dialogs/FenetreMessageCourt.h"
#include "dialogs/FeuilleAPropos.h"
#include "dialogs/FeuilleRemarque.h"
#include "dialogs/GifPourFenetre.h"
#include "dialogs/RemarkSheetRules.h"
#include "platform/FormSlot.h"

namespace tissage {

// The services every window takes, but for the wait window's two faces, which this object
// provides itself.
struct DialogEnvironment {
    const ScreenMetrics& screen;
    const PictureRegistry& pictures;
    FondFenetre& peintre;
    ModuleTissage& modele;
    ProcedureConnexe& connexe;
    ProgramPointer& pointeurProgramme;
    LinkOpener& liens;
    PressedLookState& boutonEnfonce;
    std::function<QImage()> logoPrincipal;
    std::function<MainWindowAnchor()> ancrePrincipale;
};

class SecondaryWindows {
public:
    explicit SecondaryWindows(const DialogEnvironment& environment);
    SecondaryWindows(const SecondaryWindows&) = delete;
    SecondaryWindows& operator=(const SecondaryWindows&) = delete;

    DialogServices& services() { return services_; }

    // The main window: the messages, the notice, the remark sheet, the about box and the wait
    // window stay above it (the help bubbles have no owner). Windows loaded from now on.
    void setMainWindow(Form& fenetre) { fenetrePrincipale_ = &fenetre; }

    EtatMessageCourt etatMessageCourt;
    DonneesRemarque remarque;

    FormSlot<Attente> attente;
    AttenteProgression progression;
    FormSlot<tissage::FenetreMessageCourt> FenetreMessageCourt;
    MessageCourtErreur erreurs;
    FormSlot<tissage::FenetreMessage> FenetreMessage;
    AvisSansPlanDeLevee avis;
    FormSlot<tissage::FeuilleRemarque> FeuilleRemarque;
    FormSlot<BulleInfo> BulleInfoBasGauche;
    FormSlot<BulleInfo> BulleInfoHautDroit;
    FormSlot<BulleInfo> BulleInfoHautGauche;
    FormSlot<BulleInfo> BulleInfoBasDroit;
    FormSlot<tissage::FeuilleAPropos> FeuilleAPropos;
    tissage::GifPourFenetre GifPourFenetre;

private:
    template <class Window> std::unique_ptr<Window> ownedByMainWindow(std::unique_ptr<Window> window) const {
        window->setOwner(fenetrePrincipale_);
        return window;
    }

    DialogServices services_;
    Form* fenetrePrincipale_ = nullptr;
};

} // namespace tissage
