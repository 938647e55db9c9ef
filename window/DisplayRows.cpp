/*
 * Decides, with no side effects, what the 20-row lift-plan display shows. It gives the pick of
 * each row with at most one wrap, the label of a pick line, and whether and in which colour a cell
 * is drawn.
 */
#include "window/DisplayRows.h"

#include "numbers/NumberText.h"

namespace tissage {

int rowPick(int row, int centre, int count, DisplayLayout layout) {
    // Example for the Down layout with centre 3 and count 40: row 20 gives 3 - 9 = -6, which wraps
    // to 34, and row 1 gives 13. Row 11 is returned unwrapped, so an out-of-range centre passes
    // straight through.
    const int offset = layout == DisplayLayout::Down ? RangDuiteCourante - row : row - RangDuiteCourante;
    int pick = centre + offset;
    if (row == RangDuiteCourante)
        return pick;
    if (pick > count)
        pick -= count;
    else if (pick < 1)
        pick += count;
    return pick;
}

std::optional<int> shownRowPick(int row, int centre, int count, DisplayLayout layout) {
    // A count below 1 leaves no range to show. The check after rowPick catches rows still outside
    // after the single wrap: with count 5, centre 1, Down layout, row 20 gives -8 + 5 = -3, so the
    // row stays blank.
    if (row < 1 || row > RangsAffiches || count < 1)
        return std::nullopt;
    const int pick = rowPick(row, centre, count, layout);
    if (pick < 1 || pick > count)
        return std::nullopt;
    return pick;
}

std::string rowLabel(std::string_view pickLine, std::int16_t langueFrancaise) {
    if (pickLine.empty() || pickLine == "[LIFTPLAN]")
        return {};
    const auto equals = pickLine.find('=');
    if (equals == std::string_view::npos)
        return {};
    const std::string_view key = pickLine.substr(0, equals);
    // Only the text before the first '=' is read. A positive number is zero-filled to four digits,
    // so '7=...' gives '0007'. A key reaches the tabby-name test only when leadingInt16 yields a
    // number of 0 or below.
    const auto number = leadingInt16(key);
    if (!number)
        return {};
    if (*number > 0)
        return zeroFilled(*number, 4);
    const bool french = langueFrancaise == -1;
    const std::string_view name = trimBlanks(key);
    if (name == "TabbyA")
        return french ? "LiaisonA" : "TabbyA";
    if (name == "TabbyB")
        return french ? "LiaisonB" : "TabbyB";
    return {};
}

bool cellShown(std::int16_t liftValue, int harness, int nombreLames, int nombreLamesAffichees) {
    return liftValue == 1 && harness >= 1 && harness <= nombreLames && harness <= nombreLamesAffichees &&
           harness <= CellulesParRang;
}

// Harnesses outside 1 to 24 are Blank on every row; only row 11 turns black cells red.
CellPicture cellPicture(int row, int harness) {
    if (harness < 1 || harness > 24)
        return CellPicture::Blank;
    return row == RangDuiteCourante ? CellPicture::Red : CellPicture::Black;
}

} // namespace tissage
