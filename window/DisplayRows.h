#pragma once
// What the 20-row lift-plan display shows, as decisions without side effects: the pick of
// each row in both layouts, the label of a row, which cells are shown and which picture
// each cell carries.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tissage {

constexpr int RangsAffiches = 20;     // rows of the display
constexpr int RangDuiteCourante = 11; // the row of the current pick
constexpr int CellulesParRang = 32;   // one cell per harness the model has room for

// Down layout (SensHaut clear): following picks above row 11. Up layout: its mirror.
enum class DisplayLayout { Down, Up };

// Row k shows centre + 11 - k (Down) or centre + k - 11 (Up); for every row but 11 a value
// above count is reduced by count and one below 1 raised by count, once only.
int rowPick(int row, int centre, int count, DisplayLayout layout);

// The pick a row shows, or nothing when it still lies outside 1..count after the one
// wrap (a list of fewer than ten picks, or a current pick restored out of range, row 11
// included): such a row stays blank rather than reading the model at a stray index.
std::optional<int> shownRowPick(int row, int centre, int count, DisplayLayout layout);

// The label of a pick line: the number left of "=" in at least four digits ("0007",
// "12345"), the tabby's name ("LiaisonA" in French, "TabbyA" in English), or blank for
// the section line, an empty line, a line without "=", a key of 0 or below, a number
// beyond 16 bits and any other key.
std::string rowLabel(std::string_view pickLine, std::int16_t langueFrancaise);

// A cell is shown only when its harness is raised (a lift-plan value of exactly 1) and
// lies within the harness count, the displayed harness count and the 32 cells of a row.
bool cellShown(std::int16_t liftValue, int harness, int nombreLames, int nombreLamesAffichees);

// The three cell pictures: harnesses 1 to 24 are black, red on the current pick's row;
// 25 to 32 keep the blank cell (white with a black border).
enum class CellPicture { Blank, Black, Red };
CellPicture cellPicture(int row, int harness);

// Place of cell h of row k inside the display area, in twips; every cell is 225 x 210.
struct CellPlace {
    int left = 0;
    int top = 0;
    bool operator==(const CellPlace&) const = default;
};
constexpr CellPlace cellPlace(int row, int harness) {
    return {30 + 240 * (harness - 1), 45 + 225 * (row - 1)};
}
constexpr int LargeurCellule = 225;
constexpr int HauteurCellule = 210;

// Row label k inside the label box: Left 120, Top 45 + 225 (k - 1), 795 x 225.
constexpr int rowLabelTop(int row) { return 45 + 225 * (row - 1); }

} // namespace tissage
