#pragma once
// The short message window: a note with a title, a symbol and one line of text, through which
// every failure is reported. The caller never waits: the window closes itself four seconds
// after it was loaded, or at once on a click on its background or its text lines.

#include "dialogs/DialogServices.h"
#include "engine/Rapport.h"
#include "platform/Form.h"
#include "platform/FormSlot.h"
#include "platform/ImageControl.h"
#include "platform/Label.h"
#include "platform/Timer.h"

#include <array>

namespace tissage {

class FenetreMessageCourt : public Form {
public:
    FenetreMessageCourt(DialogServices& services, EtatMessageCourt& etat);

    ImageControl DessinMessage;
    Label LblTitre;
    // Ligne(1) to Ligne(5); index 0 is not used.
    Label& Ligne(int index) { return *lignes_.at(static_cast<std::size_t>(index)); }
    Timer Timer1;

    // Ticks since the window was last loaded.
    std::int16_t CompteurTicks = 0;

    // The text from line 2 down: what follows a carriage return on the next line, and a
    // line too long for its label wrapped onto the labels below it (lines 2 to 4).
    void afficherTexte(const QString& texte);

    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Click() override;

private:
    DialogServices& services_;
    EtatMessageCourt& etat_;
    std::array<std::unique_ptr<Label>, 6> lignes_;
};

// The engine's and the link's error window: the caller's steps of a report, on the window's
// one instance (a report made while it is open only replaces the captions).
class MessageCourtErreur : public FenetreErreur {
public:
    explicit MessageCourtErreur(FormSlot<FenetreMessageCourt>& fenetre) : fenetre_(fenetre) {}
    void afficherErreur(const std::string& texte, const std::string& titre) override;

private:
    FormSlot<FenetreMessageCourt>& fenetre_;
};

} // namespace tissage
