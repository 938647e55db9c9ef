#include "engine/Rapport.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

struct FenetreEnregistree : FenetreErreur {
    std::string texte, titre;
    int appels = 0;
    void afficherErreur(const std::string& t, const std::string& ti) override {
        texte = t;
        titre = ti;
        ++appels;
    }
};

TEST(Rapport, BuildsBothFailureTexts) {
    EXPECT_EQ(texteErreurNumero(8002, "Invalid port number"),
              "Erreur numéro: 8002; Description: Invalid port number");
    EXPECT_EQ(texteErreurGeneree(53, "tissage", "File not found"),
              "L'erreur #  53 a été générée par tissage\rFile not found");
}

TEST(Rapport, SignalSetsTheMessageAndShowsItUnderTheLanguagesTitle) {
    ProcedureConnexe connexe;
    FenetreEnregistree fenetre;
    signalerErreur(connexe, fenetre, -1, "texte");
    EXPECT_EQ(connexe.TexteMessage, "texte");
    EXPECT_EQ(fenetre.titre, "Erreur");
    signalerErreur(connexe, fenetre, 0, "text");
    EXPECT_EQ(fenetre.titre, "Error");
    signalerErreur(connexe, fenetre, 1, "text"); // only -1 is French
    EXPECT_EQ(fenetre.titre, "Error");
    EXPECT_EQ(fenetre.appels, 3);
}

} // namespace
} // namespace tissage
