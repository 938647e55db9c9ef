/*
 * Wires each slot to a lambda that builds its window on first touch. Most windows get their owner
 * from fenetrePrincipale_ at that moment, so setMainWindow reaches only windows built after it.
 * The lambdas capture this and read services_, which is declared after every slot and so is
 * initialised last. A lambda must therefore not run during construction, and avis, given services_
 * here, may only keep the reference. The wait window's progression fills both progress seams of
 * services_.
 */
#include "dialogs/SecondaryWindows.h"

namespace tissage {

SecondaryWindows::SecondaryWindows(const DialogEnvironment& e)
    : attente([this] { return ownedByMainWindow(std::make_unique<Attente>(services_)); }),
      progression(attente), FenetreMessageCourt([this] {
          // The short message window reads the shared status word etatMessageCourt.
          return ownedByMainWindow(
              std::make_unique<tissage::FenetreMessageCourt>(services_, etatMessageCourt));
      }),
      erreurs(FenetreMessageCourt), FenetreMessage([this] {
          return ownedByMainWindow(std::make_unique<tissage::FenetreMessage>(services_));
      }),
      avis(services_, FenetreMessage), FeuilleRemarque([this] {
          // The remark sheet reads remarque, so the caller fills it before the sheet loads.
          return ownedByMainWindow(std::make_unique<tissage::FeuilleRemarque>(services_, remarque));
      }),
      BulleInfoBasGauche([this] { return std::make_unique<BulleInfo>(services_, BulleInfoBasGaucheLayout); }),
      BulleInfoHautDroit([this] { return std::make_unique<BulleInfo>(services_, BulleInfoHautDroitLayout); }),
      BulleInfoHautGauche(
          [this] { return std::make_unique<BulleInfo>(services_, BulleInfoHautGaucheLayout); }),
      BulleInfoBasDroit([this] { return std::make_unique<BulleInfo>(services_, BulleInfoBasDroitLayout); }),
      FeuilleAPropos(
          [this] { return ownedByMainWindow(std::make_unique<tissage::FeuilleAPropos>(services_)); }),
      GifPourFenetre(e.pictures), services_{e.screen,    e.pictures,      e.peintre,
                                            e.modele,    e.connexe,       e.pointeurProgramme,
                                            e.liens,     e.boutonEnfonce, progression,
                                            progression, e.logoPrincipal, e.ancrePrincipale} {}

} // namespace tissage
