/*
 * Holds every help text in four constant tables: one per language for the 22 command buttons, and
 * one per language for the five other controls. Each lookup first picks the table by the language
 * flag, then indexes it. Lookups go through std::array::at, so an index outside a table throws
 * std::out_of_range instead of reading past it. The logo's status text is completed at call time,
 * and the re-centre tooltip is built straight from two literals.
 */
#include "window/HelpTexts.h"

#include "dialogs/MakerLinks.h"
#include "engine/ModuleTissage.h"

namespace tissage {

namespace {

// clang-format off
constexpr std::array<HelpText, 22> FrenchButtons{{
    /* 0 */ {"Fermer le programme Harlund", {"", "", "Fermer le programme", "Harlund", "", ""}},
    /* 1 */ {"Ouvrir un patron", {"", "", "Ouvrir un patron", "", "", ""}},
    /* 2 */ {"Enregistrer le projet", {"", "", "Enregistrer", "le projet", "", ""}},
    /* 3 */ {"Reprendre le projet à l'état sauvegardé", {"", "", "Reprendre le projet", "à l'état sauvegardé", "", ""}},
    /* 4 */ {"Tisser toile seulement", {"", "", "Tisser toile", "seulement", "", ""}},
    /* 5 */ {"Tisser patron seulement", {"", "", "Tisser patron", "seulement", "", ""}},
    /* 6 */ {"Avancer patron", {"", "", "Avancer patron", "", "", ""}},
    /* 7 */ {"Inversion", {"", "", "Inverser la lecture", "du patron", "", ""}},
    /* 8 */ {"Choix de la duite", {"", "", "Choix de la", "duite de départ", "", ""}},
    /* 9 */ {"Arrêter le tissage", {"", "", "Arrêter", "le tissage", "", ""}},
    /* 10 */ {"Début du tissage", {"", "", "Début", "du tissage\"", "", ""}},
    /* 11 */ {"Aide", {"", "Détermine si", "les bulles d'aide", "seront visibles ou non", "", ""}},
    /* 12 */ {"Réduire à la barre des tâches", {"", "", "Réduire à la", "barre des tâches", "", ""}},
    /* 13 */ {"Sortie de la fenêtre des configurations", {"", "Fermeture", "de la fenêtre des", "configurations", "", ""}},
    /* 14 */ {"Ouverture de la fenêtre des configurations", {"", "", "Ouverture de la fenêtre", "des configurations", "", ""}},
    /* 15 */ {"Annuler la configuration ", {"", "", "Fermeture de la fenêtre", "des configurations sans", "enregistrement", ""}},
    /* 16 */ {"Initialisation complète de la fenêtre de travail", {"", "Initialisation", "complète de la", "fenêtre de", "travail", ""}},
    /* 17 */ {"Tisser le patron avec une liaison", {"", "Tisser le", "patron avec", "une liaison", "", ""}},
    /* 18 */ {"Diagnostics", {"", "", "Ouvre la fenêtre", "des diagnostics", "", ""}},
    /* 19 */ {"Fermeture de la fenêtre Diagnostics", {"", "Fermeture", "de la fenêtre", "des diagnostics", "", ""}},
    /* 20 */ {"Test automatique", {"", "", "Début des tests ", "automatiques", "", ""}},
    /* 21 */ {"Fin des tests automatiques", {"", "", "Arrêts des tests ", "automatiques", "", ""}},
}};

constexpr std::array<HelpText, 22> EnglishButtons{{
    /* 0 */ {"End the weaving session", {"", "", "End the", "weaving session", "", ""}},
    /* 1 */ {"Open a pattern", {"", "", "Open a pattern", "", "", ""}},
    /* 2 */ {"Save the project", {"", "Save", "the project", "", "", ""}},
    /* 3 */ {"Resume the saved pattern", {"", "Resume", "the saved", "pattern", "", ""}},
    /* 4 */ {"Weave tabby only", {"", "", "Weave tabby", "only", "", ""}},
    /* 5 */ {"Weave pattern only", {"", "", "Weave pattern", "only", "", ""}},
    /* 6 */ {"Skip pattern Advance a pick without weaving", {"", "", " Advance a pick", " without weaving", "", ""}},
    /* 7 */ {"Forward Reverse: Change the direction of weaving", {"", "Change", "the direction", "of weaving", "", ""}},
    /* 8 */ {"Choose the starting pick on the lift plan", {"", "Choose", "the starting pick", "on the lift plan", "", ""}},
    /* 9 */ {"End the weaving session", {"", "", "End the", "weaving", "session", ""}},
    /* 10 */ {"Start weaving", {"", "", "Start", "weaving", "", ""}},
    /* 11 */ {"Activate or Remove pup-up help", {"", "", "Activate or Remove", "pup-up help", "", ""}},
    /* 12 */ {"Move then window on the desk top", {"", "", "Move the window on the", "desk top", "", ""}},
    /* 13 */ {"Close the configuration window", {"", "Close", "the configuration", "window", "", ""}},
    /* 14 */ {"Open the configuration window", {"", "Open the", "configuration", "window", "", ""}},
    /* 15 */ {"Close the configuration window without saving", {"", "Close", "the configuration", "window without", "saving", ""}},
    /* 16 */ {"Remove the pattern from the window", {"", "Remove the", "pattern from", "the window", "", ""}},
    /* 17 */ {"Weave the pattern with tabby", {"", "", "Weave ", "the pattern", "with tabby ", ""}},
    /* 18 */ {"Open the diagnostic window", {"", "Open the", "diagnostic", "window", "", ""}},
    /* 19 */ {"Quit the diagnostic window", {"", "", "Quit the diagnostic", "window", "", ""}},
    /* 20 */ {"Start the loom self test", {"", "", "Start", "the loom self test", "", ""}},
    /* 21 */ {"End the loom selft test", {"", "", "End the loom", "self test", "", ""}},
}};

// In the order of HelpControl.
constexpr std::array<HelpText, 5> FrenchControls{{
    {"Bouton Information", {"", "Information", "Bouton Information", "Ouvre la fenêtre", "", ""}},
    {"Bouton Langue Française", {"", "Activation", "de la langue", "française", "", ""}},
    {"Bouton Langue Anglaise", {"", "Activation", "de la langue", "anglaise", "", ""}},
    {"Barre de déplacement: Permet le déplacement de la fenêtre sur le bureau",
     {"", "Barre déplacement", "Permet le déplacement ", "de la fenêtre sur", "le bureau", ""}},
    {"Varnel Radozoredeza : ", {"", "", "Varnel Radozoredeza Enr.", "", "", ""}},
}};

// Rows follow the same order as FrenchControls, which is the order of HelpControl. controlHelp
// casts the enum value straight to an index, so reordering the enum or either table pairs controls
// with the wrong texts.
constexpr std::array<HelpText, 5> EnglishControls{{
    {"Button Information", {"", "Information", "Button Information", "Open the windows", "", ""}},
    {"Button Language French", {"", "Activate", "the french", "mode", "", ""}},
    {"Button Language English", {"", "Activate", "the english", "mode", "", ""}},
    {"Stroke move", {"", "Stroke Move", "Move the windows", "on the board", "", ""}},
    {"Button Information", {"", "", "Varnel Radozoredeza Enr.", "", "", ""}},
}};
// clang-format on

bool french(std::int16_t langueFrancaise) { return langueFrancaise == Vrai; }

} // namespace

// Returns a reference into a static constexpr table, so the reference stays valid for the whole
// run of the program.
const HelpText &buttonHelp(int index, std::int16_t langueFrancaise) {
    // french compares only with Vrai, so 0, 1 or any other value than Vrai selects English.
    const auto &table = french(langueFrancaise) ? FrenchButtons : EnglishButtons;
    // The cast to size_t turns a negative index such as -1 into a huge value, so at() throws for
    // it as well.
    return table.at(static_cast<std::size_t>(index));
}

// Same selection as buttonHelp; the enum's underlying value is the row, e.g. BarreDeplacement is
// row 3.
const HelpText &controlHelp(HelpControl control, std::int16_t langueFrancaise) {
    const auto &table = french(langueFrancaise) ? FrenchControls : EnglishControls;
    // The enum has five members and each table has five rows, so every HelpControl value is in
    // range.
    return table.at(static_cast<std::size_t>(control));
}

QString controlStatusText(HelpControl control, std::int16_t langueFrancaise) {
    // helpString converts from the view's data and size as UTF-8, so accented letters come out
    // right and no terminating zero is needed.
    QString text = helpString(controlHelp(control, langueFrancaise).statut);
    // Only the French logo text gets the maker's web page appended; the English logo text is
    // returned as stored.
    if (control == HelpControl::LogoVarnel && french(langueFrancaise))
        text += links::ProgramMakerWebPage;
    // Every other control returns its table text unchanged.
    return text;
}

QString screenCentreTooltip(std::int16_t langueFrancaise) {
    // Chosen by the same Vrai test as the tables.
    return french(langueFrancaise) ? QStringLiteral("Centre la fenêtre à l'écran")
                                   : QStringLiteral("Center the window on then desk top");
}

} // namespace tissage
