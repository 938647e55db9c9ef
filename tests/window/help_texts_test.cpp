// The hover texts against a second typing of the tables, both languages: status line and the six bubble lines
// (lines not given are empty).
#include "dialogs/MakerLinks.h"
#include "engine/ModuleTissage.h"
#include "window/HelpTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tissage {
namespace {

// One expected bubble: the status line and the numbered lines that carry text. Any line from 1 to
// 6 missing from the map must be empty.
struct Expected {
    std::string status;
    std::map<int, std::string> lines; // line number -> text
};

// clang-format off
const std::vector<Expected> French = {
    {"Fermer le programme Harlund", {{3, "Fermer le programme"}, {4, "Harlund"}}},
    {"Ouvrir un patron", {{3, "Ouvrir un patron"}}},
    {"Enregistrer le projet", {{3, "Enregistrer"}, {4, "le projet"}}},
    {"Reprendre le projet à l'état sauvegardé", {{3, "Reprendre le projet"}, {4, "à l'état sauvegardé"}}},
    {"Tisser toile seulement", {{3, "Tisser toile"}, {4, "seulement"}}},
    {"Tisser patron seulement", {{3, "Tisser patron"}, {4, "seulement"}}},
    {"Avancer patron", {{3, "Avancer patron"}}},
    {"Inversion", {{3, "Inverser la lecture"}, {4, "du patron"}}},
    {"Choix de la duite", {{3, "Choix de la"}, {4, "duite de départ"}}},
    {"Arrêter le tissage", {{3, "Arrêter"}, {4, "le tissage"}}},
    {"Début du tissage", {{3, "Début"}, {4, "du tissage\""}}},
    {"Aide", {{2, "Détermine si"}, {3, "les bulles d'aide"}, {4, "seront visibles ou non"}}},
    {"Réduire à la barre des tâches", {{3, "Réduire à la"}, {4, "barre des tâches"}}},
    {"Sortie de la fenêtre des configurations", {{2, "Fermeture"}, {3, "de la fenêtre des"}, {4, "configurations"}}},
    {"Ouverture de la fenêtre des configurations", {{3, "Ouverture de la fenêtre"}, {4, "des configurations"}}},
    {"Annuler la configuration ", {{3, "Fermeture de la fenêtre"}, {4, "des configurations sans"}, {5, "enregistrement"}}},
    {"Initialisation complète de la fenêtre de travail",
     {{2, "Initialisation"}, {3, "complète de la"}, {4, "fenêtre de"}, {5, "travail"}}},
    {"Tisser le patron avec une liaison", {{2, "Tisser le"}, {3, "patron avec"}, {4, "une liaison"}}},
    {"Diagnostics", {{3, "Ouvre la fenêtre"}, {4, "des diagnostics"}}},
    {"Fermeture de la fenêtre Diagnostics", {{2, "Fermeture"}, {3, "de la fenêtre"}, {4, "des diagnostics"}}},
    {"Test automatique", {{3, "Début des tests "}, {4, "automatiques"}}},
    {"Fin des tests automatiques", {{3, "Arrêts des tests "}, {4, "automatiques"}}},
};

// Indexed by button number 0 to 21, like French. Entries 0 and 9 share a status text, while their
// bubble lines differ.
const std::vector<Expected> English = {
    {"End the weaving session", {{3, "End the"}, {4, "weaving session"}}},
    {"Open a pattern", {{3, "Open a pattern"}}},
    {"Save the project", {{2, "Save"}, {3, "the project"}}},
    {"Resume the saved pattern", {{2, "Resume"}, {3, "the saved"}, {4, "pattern"}}},
    {"Weave tabby only", {{3, "Weave tabby"}, {4, "only"}}},
    {"Weave pattern only", {{3, "Weave pattern"}, {4, "only"}}},
    {"Skip pattern Advance a pick without weaving", {{3, " Advance a pick"}, {4, " without weaving"}}},
    {"Forward Reverse: Change the direction of weaving", {{2, "Change"}, {3, "the direction"}, {4, "of weaving"}}},
    {"Choose the starting pick on the lift plan", {{2, "Choose"}, {3, "the starting pick"}, {4, "on the lift plan"}}},
    {"End the weaving session", {{3, "End the"}, {4, "weaving"}, {5, "session"}}},
    {"Start weaving", {{3, "Start"}, {4, "weaving"}}},
    {"Activate or Remove pup-up help", {{3, "Activate or Remove"}, {4, "pup-up help"}}},
    {"Move then window on the desk top", {{3, "Move the window on the"}, {4, "desk top"}}},
    {"Close the configuration window", {{2, "Close"}, {3, "the configuration"}, {4, "window"}}},
    {"Open the configuration window", {{2, "Open the"}, {3, "configuration"}, {4, "window"}}},
    {"Close the configuration window without saving",
     {{2, "Close"}, {3, "the configuration"}, {4, "window without"}, {5, "saving"}}},
    {"Remove the pattern from the window", {{2, "Remove the"}, {3, "pattern from"}, {4, "the window"}}},
    {"Weave the pattern with tabby", {{3, "Weave "}, {4, "the pattern"}, {5, "with tabby "}}},
    {"Open the diagnostic window", {{2, "Open the"}, {3, "diagnostic"}, {4, "window"}}},
    {"Quit the diagnostic window", {{3, "Quit the diagnostic"}, {4, "window"}}},
    {"Start the loom self test", {{3, "Start"}, {4, "the loom self test"}}},
    {"End the loom selft test", {{3, "End the loom"}, {4, "self test"}}},
};

// Keyed by HelpControl rather than by button number, with both languages' status texts and lines
// in one entry.
struct ControlExpected {
    HelpControl control;
    std::string frenchStatus, englishStatus;
    std::map<int, std::string> frenchLines, englishLines;
};

// The logo's French status here is only its name; controlStatusText adds the maker's page, which
// is checked separately.
const std::vector<ControlExpected> Controls = {
    {HelpControl::BoutonAide, "Bouton Information", "Button Information",
     {{2, "Information"}, {3, "Bouton Information"}, {4, "Ouvre la fenêtre"}},
     {{2, "Information"}, {3, "Button Information"}, {4, "Open the windows"}}},
    {HelpControl::DrapeauFrancais, "Bouton Langue Française", "Button Language French",
     {{2, "Activation"}, {3, "de la langue"}, {4, "française"}},
     {{2, "Activate"}, {3, "the french"}, {4, "mode"}}},
    {HelpControl::DrapeauAnglais, "Bouton Langue Anglaise", "Button Language English",
     {{2, "Activation"}, {3, "de la langue"}, {4, "anglaise"}},
     {{2, "Activate"}, {3, "the english"}, {4, "mode"}}},
    {HelpControl::BarreDeplacement, "Barre de déplacement: Permet le déplacement de la fenêtre sur le bureau",
     "Stroke move",
     {{2, "Barre déplacement"}, {3, "Permet le déplacement "}, {4, "de la fenêtre sur"}, {5, "le bureau"}},
     {{2, "Stroke Move"}, {3, "Move the windows"}, {4, "on the board"}}},
    {HelpControl::LogoVarnel, "Varnel Radozoredeza : ", "Button Information",
     {{3, "Varnel Radozoredeza Enr."}}, {{3, "Varnel Radozoredeza Enr."}}},
};
// clang-format on

void expectLines(const HelpText &help, const std::map<int, std::string> &lines, const std::string &what) {
    // Lines are 1-based in the map but 0-based in lignes, hence line - 1.
    for (int line = 1; line <= 6; ++line) {
        const auto given = lines.find(line);
        EXPECT_EQ(std::string(help.lignes[static_cast<std::size_t>(line - 1)]),
                  given == lines.end() ? std::string() : given->second)
            << what << " line " << line;
    }
}

// Each of the 22 buttons is compared with the table entry of the same index, French for Vrai and
// English for Faux, on both the status text and all six lines.
TEST(HelpTexts, CommandButtonsInBothLanguages) {
    for (int i = 0; i < 22; ++i) {
        const auto &fr = buttonHelp(i, Vrai);
        EXPECT_EQ(std::string(fr.statut), French[static_cast<std::size_t>(i)].status) << "button " << i;
        expectLines(fr, French[static_cast<std::size_t>(i)].lines, "French button " + std::to_string(i));
        const auto &en = buttonHelp(i, Faux);
        EXPECT_EQ(std::string(en.statut), English[static_cast<std::size_t>(i)].status) << "button " << i;
        expectLines(en, English[static_cast<std::size_t>(i)].lines, "English button " + std::to_string(i));
    }
}

// Each listed control is checked in both languages through controlHelp's raw text and, for status,
// also through controlStatusText's QString.
TEST(HelpTexts, OtherControlsInBothLanguages) {
    for (const auto &c : Controls) {
        const std::string what = "control " + std::to_string(static_cast<int>(c.control));
        EXPECT_EQ(std::string(controlHelp(c.control, Vrai).statut), c.frenchStatus) << what;
        EXPECT_EQ(std::string(controlHelp(c.control, Faux).statut), c.englishStatus) << what;
        expectLines(controlHelp(c.control, Vrai), c.frenchLines, "French " + what);
        expectLines(controlHelp(c.control, Faux), c.englishLines, "English " + what);
        // The logo is skipped here because its French status text ends with the maker's page,
        // which is compared after the loop.
        if (c.control != HelpControl::LogoVarnel) {
            EXPECT_EQ(controlStatusText(c.control, Vrai).toStdString(), c.frenchStatus) << what;
        }
        EXPECT_EQ(controlStatusText(c.control, Faux).toStdString(), c.englishStatus) << what;
    }
    // The logo names the program maker's page after its name.
    EXPECT_EQ(controlStatusText(HelpControl::LogoVarnel, Vrai),
              QStringLiteral("Varnel Radozoredeza : ") + links::ProgramMakerWebPage);
}

// Pins the texts exactly as the tables hold them: the trailing quote on button 10's fourth French
// line, the status that English buttons 0 and 9 share, and the wording of the screen-centre
// tooltip.
TEST(HelpTexts, TheTextsThatLookLikeSlips) {
    // Line 4 of the French bubble of button 10 ends with a double quote: 11 characters.
    EXPECT_EQ(helpString(buttonHelp(10, Vrai).lignes[3]).size(), 11);
    EXPECT_EQ(buttonHelp(0, Faux).statut, buttonHelp(9, Faux).statut);
    EXPECT_EQ(screenCentreTooltip(Vrai), QStringLiteral("Centre la fenêtre à l'écran"));
    EXPECT_EQ(screenCentreTooltip(Faux), QStringLiteral("Center the window on then desk top"));
}

// The values 0, 1, 5 and -2 all select the English texts for buttons, controls and the tooltip.
TEST(HelpTexts, OnlyMinusOneIsFrenchEveryOtherValueEnglish) {
    // A damaged configuration file must not leave the status line without a text.
    for (std::int16_t langue : {std::int16_t{0}, std::int16_t{1}, std::int16_t{5}, std::int16_t{-2}}) {
        EXPECT_EQ(buttonHelp(4, langue).statut, "Weave tabby only") << langue;
        EXPECT_EQ(controlHelp(HelpControl::BoutonAide, langue).statut, "Button Information") << langue;
        EXPECT_EQ(screenCentreTooltip(langue), QStringLiteral("Center the window on then desk top"));
    }
}

} // namespace
} // namespace tissage
