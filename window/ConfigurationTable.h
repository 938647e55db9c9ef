#pragma once
// The configuration panel's eight lists as data and rules: the label and items of each
// list in both languages, the text each list shows for the current settings, and how each
// list's text is read back into the settings. No controls here: the panel fills and
// reads its lists through these.

#include "engine/ModuleTissage.h"
#include "engine/ProcedureConnexe.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tissage {

constexpr int NombreListesConfiguration = 8;

// Lists 2 and 3 (harness count, look-ahead picks) are hidden with their labels.
constexpr bool isConfigurationListShown(int list) { return list != 2 && list != 3; }

// The caption of LblConfiguration(list), list 1 to 8; French when langueFrancaise is -1.
std::string configurationLabel(int list, std::int16_t langueFrancaise);

// "Configuration" in French, "Configure" in English.
std::string configurationTitle(std::int16_t langueFrancaise);

// The items of a list in order. List 7 holds the picks 1 to NombreDuites (none below 1).
std::vector<std::string> configurationItems(int list, std::int16_t langueFrancaise,
                                            const ModuleTissage& tissage);

// The text a list shows for the settings, or nothing when the settings have no text in
// that list (a port other than 1 to 4, a harness count other than 16 and 24, a mode other
// than 1 to 3, a value other than -1 and 0 in lists 6 and 8): the list then shows no text.
// In French list 5 shows "Patron" for a mode other than 1 to 3.
std::optional<std::string> configurationShownText(int list, std::int16_t langueFrancaise,
                                                  const ModuleTissage& tissage,
                                                  const ProcedureConnexe& connexe);

// Reads list `list`'s text back into its setting. Texts are compared after their
// leading and trailing blanks are removed, exactly and case-sensitively; a number is the
// leading decimal number of the text, rounded half to even. A text that is no item of
// lists 1 and 5 leaves its setting as it was, and so does a number in lists 2, 3 and 7
// that does not fit a 16-bit integer. List 2 also sets NombreLamesAffichees.
void readBackConfigurationList(int list, std::string_view text, ModuleTissage& tissage,
                               ProcedureConnexe& connexe);

// "Nombre de duites / patron: " or "Number of picks / pattern: " and the count with a
// leading blank: "Number of picks / pattern:  120".
std::string pickCountCaption(std::int16_t langueFrancaise, std::int16_t nombreDuitesParPatron);

} // namespace tissage
