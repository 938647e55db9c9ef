#pragma once
// Every hover help text of the main window in both languages: the status line and the six bubble lines of the
// 22 command buttons, of the information button, the two flags, the move bar and the logo, and the tooltip of
// the re-centre picture. Texts are the program's own, blanks and spellings included. French is chosen when
// the language flag holds -1, English for any other value, so that every value shows a text.

#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

namespace tissage {

struct HelpText {
    std::string_view statut;
    // Bubble lines 1 to 6 (element 0 is line 1); an empty text empties the line.
    std::array<std::string_view, 6> lignes;
};

// The controls besides the command buttons that explain themselves.
enum class HelpControl { BoutonAide, DrapeauFrancais, DrapeauAnglais, BarreDeplacement, LogoVarnel };

// Command button 0 to 21.
const HelpText &buttonHelp(int index, std::int16_t langueFrancaise);
// The logo's French status text is only its beginning here: see controlStatusText.
const HelpText &controlHelp(HelpControl control, std::int16_t langueFrancaise);

// The status line of a control as shown: the logo's French text goes on with the program maker's web address.
QString controlStatusText(HelpControl control, std::int16_t langueFrancaise);

QString screenCentreTooltip(std::int16_t langueFrancaise);

inline QString helpString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace tissage
