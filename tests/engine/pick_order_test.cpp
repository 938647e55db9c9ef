#include "engine/PickOrder.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

using Lines = std::vector<std::string>;

Lines texts(const std::vector<std::string_view>& views) { return {views.begin(), views.end()}; }
std::vector<std::string_view> views(const Lines& lines) { return {lines.begin(), lines.end()}; }

TEST(TabbyLines, OddAndEvenHarnessesUpToTheCount) {
    EXPECT_EQ(tabbyALine(24), "TabbyA=1,3,5,7,9,11,13,15,17,19,21,23");
    EXPECT_EQ(tabbyBLine(24), "TabbyB=2,4,6,8,10,12,14,16,18,20,22,24");
    EXPECT_EQ(tabbyALine(16), "TabbyA=1,3,5,7,9,11,13,15");
    EXPECT_EQ(tabbyBLine(16), "TabbyB=2,4,6,8,10,12,14,16");
    EXPECT_EQ(tabbyALine(1), "TabbyA=1");
    EXPECT_EQ(tabbyBLine(1), "TabbyB=");
    EXPECT_EQ(tabbyALine(0), "TabbyA=");
}

const std::string A = "TabbyA=1,3", B = "TabbyB=2,4";

TEST(WorkingLists, EveryModeForThreeAndFourPicks) {
    const Lines three{"1=1", "2=2", "3=3"};
    const Lines four{"1=1", "2=2", "3=3", "4=4"};
    EXPECT_EQ(texts(patternOnlyList(views(three))), three);
    EXPECT_EQ(texts(patternOnlyList(views(four))), four);
    EXPECT_EQ(texts(patternWithTabbyList(views(three), A, B)), (Lines{A, "1=1", B, "2=2", A, "3=3", B}));
    EXPECT_EQ(texts(patternWithTabbyList(views(four), A, B)),
              (Lines{A, "1=1", B, "2=2", A, "3=3", B, "4=4", A}));
    EXPECT_TRUE(patternWithTabbyList({}, A, B).empty());
    const Lines tabby = texts(tabbyOnlyList(A, B));
    ASSERT_EQ(tabby.size(), 40u);
    for (std::size_t i = 0; i < tabby.size(); ++i)
        EXPECT_EQ(tabby[i], i % 2 == 0 ? A : B) << i;
}

TEST(Stepping, WrapsAtTheEndsAndLeavesNoPickOutsideTheList) {
    struct Case {
        int current, count, next, previous;
    };
    const Case cases[] = {
        {1, 7, 2, 7},          {4, 7, 5, 3},  {7, 7, 1, 6},     // inside the list
        {1, 1, 1, 1},                                           // a single pick
        {0, 7, 1, 7},          {-3, 7, 1, 7},                   // below the list
        {8, 7, 1, 7},          {41, 7, 1, 7}, {32767, 7, 1, 7}, // past a shorter list
        {0, 0, 1, 0},          {1, 0, 1, 0},  {5, 0, 1, 0},     // no pick at all
        {5001, 5001, 1, 5000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nextPick(c.current, c.count), c.next) << c.current << " of " << c.count;
        EXPECT_EQ(previousPick(c.current, c.count), c.previous) << c.current << " of " << c.count;
    }
}

TEST(Stepping, TheEntryBeforeAPatternPickIsItsTabby) {
    // Pattern with tabby over 4 pattern picks: A p1 B p2 A p3 B p4 A.
    EXPECT_EQ(entryBeforePatternPick(1, 4), 1);
    EXPECT_EQ(entryBeforePatternPick(3, 4), 5);
    EXPECT_EQ(entryBeforePatternPick(4, 4), 7);
    EXPECT_EQ(entryBeforePatternPick(5, 4), 9); // past the pattern: the last entry
    EXPECT_EQ(entryBeforePatternPick(41, 4), 9);
    EXPECT_EQ(entryBeforePatternPick(0, 4), 1);
    EXPECT_EQ(entryBeforePatternPick(3, 0), 0); // no pattern, no entry
}

} // namespace
} // namespace tissage
