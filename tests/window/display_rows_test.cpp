/*
 * Checks the weaving window's pure display mapping. It covers which pick each of the 20 rows shows
 * around the current pick in row 11, how a lift-plan line becomes a row label, and which harness
 * cells are drawn, with what picture and where. A row's pick is wrapped once by the pick count and
 * blanked if still out of range, and row 11 is not wrapped.
 */
#include "window/DisplayRows.h"

#include "tests/DesktopLocale.h"

#include <gtest/gtest.h>

#include <vector>

namespace tissage {
namespace {

// Collects rows 1 to RangsAffiches, with 0 marking a blank row.
std::vector<int> picksOfRows(int centre, int count, DisplayLayout layout) {
    std::vector<int> picks;
    for (int row = 1; row <= RangsAffiches; ++row)
        picks.push_back(shownRowPick(row, centre, count, layout).value_or(0));
    return picks;
}

struct MappingCase {
    const char* name;
    int centre;
    int count;
    DisplayLayout layout;
    std::vector<int> rows; // 0: blank row
};

class RowMapping : public testing::TestWithParam<MappingCase> {};

TEST_P(RowMapping, EachRowShowsItsPick) {
    const auto& c = GetParam();
    EXPECT_EQ(picksOfRows(c.centre, c.count, c.layout), c.rows);
}

using enum DisplayLayout;
// Down puts larger picks above row 11 (row r shows centre + 11 - r), and Up puts them below
// (centre + r - 11). In DownWrapsPastTheEnd, row 1 is 25 + 10 = 35, minus 30, giving 5. In
// ShortListLeavesFarRowsBlank, row 1 is 12 - 4 = 8, still past 4 and so blank, while row 5 is 8 -
// 4 = 4. In CurrentPickNegative, row 12 is -4 + 30 = 26.
INSTANTIATE_TEST_SUITE_P(
    Layouts, RowMapping,
    testing::Values(MappingCase{"DownWrapsPastTheEnd", 25, 30, Down, {5,  4,  3,  2,  1,  30, 29,
                                                                      28, 27, 26, 25, 24, 23, 22,
                                                                      21, 20, 19, 18, 17, 16}},
                    MappingCase{"DownAtFirstPick", 1, 30, Down, {11, 10, 9,  8,  7,  6,  5,  4,  3,  2,
                                                                 1,  30, 29, 28, 27, 26, 25, 24, 23, 22}},
                    MappingCase{"UpWrapsBeforeTheStart", 3, 30, Up, {23, 24, 25, 26, 27, 28, 29, 30, 1,  2,
                                                                     3,  4,  5,  6,  7,  8,  9,  10, 11, 12}},
                    MappingCase{"UpAtLastPick", 30, 30, Up, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                                             30, 1,  2,  3,  4,  5,  6,  7,  8,  9}},
                    MappingCase{"UpAtFirstPick", 1, 30, Up, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                                                             1,  2,  3,  4,  5,  6,  7,  8,  9,  10}},
                    // Fewer than ten picks: one wrap is not enough for the far rows, which stay blank.
                    MappingCase{"ShortListLeavesFarRowsBlank", 2, 4, Down, {0, 0, 0, 0, 4, 3, 2, 1, 4, 3,
                                                                            2, 1, 4, 3, 2, 1, 0, 0, 0, 0}},
                    // A current pick restored out of range: row 11 is blank too, nothing reads past the list.
                    MappingCase{"CurrentPickPastTheEnd", 9000, 30, Down, std::vector<int>(20, 0)},
                    MappingCase{"CurrentPickNegative", -5, 30, Up, {15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                                                    0,  26, 27, 28, 29, 30, 1,  2,  3,  4}},
                    MappingCase{"NoPattern", 1, 0, Down, std::vector<int>(20, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// Row 11 returns the centre as it is, so 31 past 30 picks stays 31 and shownRowPick blanks it,
// while row 10 gives 32 - 30 = 2. Rows 0 and 21 lie outside the display.
TEST(RowMapping, RowElevenIsNeverWrapped) {
    EXPECT_EQ(rowPick(11, 31, 30, Down), 31);
    EXPECT_EQ(rowPick(10, 31, 30, Down), 2);
    EXPECT_FALSE(shownRowPick(11, 31, 30, Down));
    EXPECT_FALSE(shownRowPick(0, 5, 30, Down));
    EXPECT_FALSE(shownRowPick(21, 5, 30, Down));
}

struct LabelCase {
    const char* line;
    const char* french;
    const char* english;
};

class RowLabel : public EveryDesktop {};
INSTANTIATE_TEST_SUITE_P(Desktops, RowLabel, everyDesktop(), desktopName);

// Pick numbers are trimmed, rounded half to even and padded to four digits, and a five-digit
// number is kept whole. Zero, negative and beyond-16-bit numbers, lines without "=" and other
// names give no label. Only the tabby names differ by language.
TEST_P(RowLabel, NumbersAndTabbyNamesInBothLanguages) {
    const LabelCase cases[] = {
        {"7=1,3,5", "0007", "0007"},
        {"123=2", "0123", "0123"},
        {"12345=1", "12345", "12345"},
        {"  42 =1", "0042", "0042"},
        {"7.5=1", "0008", "0008"}, // halves go to even
        {"TabbyA=1,3,5", "LiaisonA", "TabbyA"},
        {"TabbyB=2,4,6", "LiaisonB", "TabbyB"},
        {" TabbyA =1", "LiaisonA", "TabbyA"},
        {"tabbyA=1", "", ""}, // case-sensitive
        {"0=1", "", ""},
        {"-3=1", "", ""},
        {"99999=1", "", ""}, // beyond 16 bits
        {"[LIFTPLAN]", "", ""},
        {"", "", ""},
        {"7", "", ""}, // no "=": not a pick line
        {"Other=1", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rowLabel(c.line, -1), c.french) << c.line;
        EXPECT_EQ(rowLabel(c.line, 0), c.english) << c.line;
    }
    EXPECT_EQ(rowLabel("TabbyA=1", 1), "TabbyA") << "only -1 is French";
}

// The arguments are cell value, harness, harness count and displayed count. A cell shows only for
// a value of exactly 1 and a harness from 1 up to both counts, and never past 32.
TEST(Cells, ShownOnlyForRaisedHarnessesTheDisplayShows) {
    EXPECT_TRUE(cellShown(1, 1, 24, 24));
    EXPECT_TRUE(cellShown(1, 24, 24, 24));
    EXPECT_FALSE(cellShown(2, 1, 24, 24)) << "only exactly 1 is raised";
    EXPECT_FALSE(cellShown(-1, 1, 24, 24));
    EXPECT_FALSE(cellShown(0, 1, 24, 24));
    EXPECT_FALSE(cellShown(1, 17, 24, 16)) << "beyond the displayed count";
    EXPECT_FALSE(cellShown(1, 17, 16, 24)) << "beyond the harness count";
    EXPECT_FALSE(cellShown(1, 33, 40, 40)) << "a row has 32 cells";
    EXPECT_FALSE(cellShown(1, 0, 24, 24));
}

// Row 11 uses the red picture, other rows the black one, and harnesses above 24 are blank. Places
// step 240 across by harness and 225 down by row from 30, 45, so row 20, harness 32 lies at 7470,
// 4320.
TEST(Cells, PicturesAndPlaces) {
    EXPECT_EQ(cellPicture(11, 1), CellPicture::Red);
    EXPECT_EQ(cellPicture(11, 24), CellPicture::Red);
    EXPECT_EQ(cellPicture(10, 1), CellPicture::Black);
    EXPECT_EQ(cellPicture(1, 24), CellPicture::Black);
    EXPECT_EQ(cellPicture(11, 25), CellPicture::Blank);
    EXPECT_EQ(cellPicture(3, 32), CellPicture::Blank);
    EXPECT_EQ(cellPlace(1, 1), (CellPlace{30, 45}));
    EXPECT_EQ(cellPlace(20, 32), (CellPlace{30 + 240 * 31, 45 + 225 * 19}));
}

} // namespace
} // namespace tissage
