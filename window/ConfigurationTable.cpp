/*
 * Bilingual tables for the configuration lists, and conversions between the settings and the texts
 * of lists 1 to NombreListesConfiguration. configurationItems gives the choices of a list and
 * configurationShownText gives the text for the current setting. readBackConfigurationList turns a
 * chosen or typed text back into its setting. French is used only when LangueFrancaise equals
 * Vrai; any other value gives English.
 */
#include "window/ConfigurationTable.h"

#include "numbers/NumberText.h"

#include <array>

namespace tissage {

namespace {

struct Bilingual {
    const char* french;
    const char* english;
};

// Entry 0 is blank so that a list number indexes the table directly.
constexpr std::array<Bilingual, NombreListesConfiguration + 1> Labels{{
    {"", ""},
    {"Métier Port:", "Loom Port:"},
    {"Nombre Lames:", "Number of Harnesses:"},
    {"Duites Active (Rouge):", "Lookahead Picks:"},
    {"Début Déroulement:", "Scrolling Direction:"},
    {"Option Toile Patron:", "Weave Option:"},
    {"Direction Patron:", "Weave Direction:"},
    {"Départ Patron:", "Starting Bar:"},
    {"Départ Toile:", "Starting Tabby:"},
}};

constexpr std::array<const char*, 4> Ports{"COM 1", "COM 2", "COM 3", "COM 4"};
constexpr std::array<Bilingual, 2> Scrolling{{{"Haut", "Up"}, {"Bas", "Down"}}};
constexpr std::array<Bilingual, 3> Modes{
    {{"Patron", "Pattern"}, {"Toile", "Tabby"}, {"Patron et Toile", "Pattern and Tabby"}}};
constexpr std::array<Bilingual, 2> Directions{{{"Suivant", "Forward"}, {"Précédent", "Reverse"}}};
constexpr std::array<Bilingual, 2> Tabbies{{{"Liaison A", "Tabby A"}, {"Liaison B", "Tabby B"}}};

bool isFrench(std::int16_t langueFrancaise) { return langueFrancaise == Vrai; }

const char* pick(const Bilingual& text, std::int16_t langueFrancaise) {
    return isFrench(langueFrancaise) ? text.french : text.english;
}

template <std::size_t N>
std::vector<std::string> both(const std::array<Bilingual, N>& items, std::int16_t langueFrancaise) {
    std::vector<std::string> texts;
    for (const auto& item : items)
        texts.emplace_back(pick(item, langueFrancaise));
    return texts;
}

// The number of a list text; nothing when it does not fit 16 bits.
std::optional<std::int16_t> numberOf(std::string_view text) { return leadingInt16(trimBlanks(text)); }

std::int16_t truth(bool value) { return value ? Vrai : Faux; }

} // namespace

std::string configurationLabel(int list, std::int16_t langueFrancaise) {
    if (list < 1 || list > NombreListesConfiguration)
        return {};
    return pick(Labels[static_cast<std::size_t>(list)], langueFrancaise);
}

std::string configurationTitle(std::int16_t langueFrancaise) {
    return isFrench(langueFrancaise) ? "Configuration" : "Configure";
}

std::vector<std::string> configurationItems(int list, std::int16_t langueFrancaise,
                                            const ModuleTissage& tissage) {
    switch (list) {
    case 1:
        return {Ports.begin(), Ports.end()};
    case 2:
        return {"16", "24"};
    case 3:
        // The lookahead list offers only 11, yet the shown text and the read-back take any number
        // that fits 16 bits.
        return {"11"};
    case 4:
        return both(Scrolling, langueFrancaise);
    case 5:
        return both(Modes, langueFrancaise);
    case 6:
        return both(Directions, langueFrancaise);
    case 7: {
        std::vector<std::string> picks;
        // Offers picks 1 to NombreDuites, for example 1, 2, 3 for three picks. With no picks, or a
        // negative count, the list is empty.
        for (int n = 1; n <= tissage.NombreDuites; ++n)
            picks.push_back(decimalText(n));
        return picks;
    }
    case 8:
        return both(Tabbies, langueFrancaise);
    default:
        return {};
    }
}

std::optional<std::string> configurationShownText(int list, std::int16_t langueFrancaise,
                                                  const ModuleTissage& tissage,
                                                  const ProcedureConnexe& connexe) {
    switch (list) {
    case 1:
        // A port outside 1 to 4 shows nothing. Port 3, for example, shows Ports[2], "COM 3".
        if (connexe.NumeroPortCom >= 1 && connexe.NumeroPortCom <= 4)
            return Ports[static_cast<std::size_t>(connexe.NumeroPortCom - 1)];
        return std::nullopt;
    case 2:
        if (tissage.NombreLames == 16 || tissage.NombreLames == 24)
            return decimalText(tissage.NombreLames);
        return std::nullopt;
    case 3:
        return decimalText(tissage.DuitesActives);
    case 4:
        // Any SensHaut other than Vrai shows the down text.
        return pick(Scrolling[tissage.SensHaut == Vrai ? 0 : 1], langueFrancaise);
    case 5:
        if (tissage.ModeTissage >= 1 && tissage.ModeTissage <= 3)
            return pick(Modes[static_cast<std::size_t>(tissage.ModeTissage - 1)], langueFrancaise);
        // The French list is given "Patron" before the mode's text, which then sets none.
        if (isFrench(langueFrancaise))
            return std::string(Modes[0].french);
        return std::nullopt;
    case 6:
        // A direction word that is neither Faux nor Vrai shows no text.
        if (tissage.SensInverse == Faux)
            return pick(Directions[0], langueFrancaise);
        if (tissage.SensInverse == Vrai)
            return pick(Directions[1], langueFrancaise);
        return std::nullopt;
    case 7:
        return decimalText(tissage.DuiteCourante);
    case 8:
        if (tissage.ToileAEnPremier == Vrai)
            return pick(Tabbies[0], langueFrancaise);
        if (tissage.ToileAEnPremier == Faux)
            return pick(Tabbies[1], langueFrancaise);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void readBackConfigurationList(int list, std::string_view text, ModuleTissage& tissage,
                               ProcedureConnexe& connexe) {
    // Blanks are trimmed first, so " COM 2 " matches "COM 2".
    const std::string_view item = trimBlanks(text);
    switch (list) {
    case 1:
        // A text that matches no port leaves NumeroPortCom as it was. "COM 2" sets it to 2.
        for (std::size_t n = 0; n < Ports.size(); ++n)
            if (item == Ports[n])
                connexe.NumeroPortCom = static_cast<std::int16_t>(n + 1);
        break;
    case 2:
        // The count is not limited to 16 or 24, so a typed "20" becomes the setting. Text that has
        // no number, or whose number does not fit, leaves both counts unchanged.
        if (const auto count = numberOf(item)) {
            tissage.NombreLames = *count;
            tissage.NombreLamesAffichees = *count;
        }
        break;
    case 3:
        if (const auto picks = numberOf(item))
            tissage.DuitesActives = *picks;
        break;
    case 4:
        // Unlike the number lists, the yes/no lists always write a value: an empty or unknown text
        // gives Faux.
        tissage.SensHaut = truth(item == "Up" || item == "Haut");
        break;
    case 5:
        // Texts in either language match, so a French mode text still sets the mode while English
        // is shown.
        for (std::size_t m = 0; m < Modes.size(); ++m)
            if (item == Modes[m].french || item == Modes[m].english)
                tissage.ModeTissage = static_cast<std::int16_t>(m + 1);
        break;
    case 6:
        // "Inverse" is accepted as well, though no list item offers it.
        tissage.SensInverse = truth(item == "Reverse" || item == "Précédent" || item == "Inverse");
        break;
    case 7:
        if (const auto current = numberOf(item))
            tissage.DuiteCourante = *current;
        break;
    case 8:
        // Any text other than the two tabby A texts selects tabby B.
        tissage.ToileAEnPremier = truth(item == "Liaison A" || item == "Tabby A");
        break;
    default:
        break;
    }
}

// The caption is the fixed text in the chosen language followed by the count as withLeadingBlank
// writes it.
std::string pickCountCaption(std::int16_t langueFrancaise, std::int16_t nombreDuitesParPatron) {
    return std::string(isFrench(langueFrancaise) ? "Nombre de duites / patron: "
                                                 : "Number of picks / pattern: ") +
           withLeadingBlank(nombreDuitesParPatron);
}

} // namespace tissage
