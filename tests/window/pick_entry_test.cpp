/*
 * Checks the numeric entry rules under every desktop locale: the key filter rewrites a code in
 * place, keeping digits, backspace (8) and the point, turning a comma into a point and zeroing the
 * rest; a typed starting pick counts only if its rounded value lies from 1 to the pick count.
 */
#include "window/PickEntry.h"

#include "tests/DesktopLocale.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

TEST(NumericKeyFilter, DigitsBackspaceAndPointPassCommaBecomesPoint) {
    const std::pair<int, int> cases[] = {
        {'0', '0'}, {'5', '5'}, {'9', '9'}, {8, 8},  {'.', '.'}, {',', '.'}, {'a', 0},
        {'Z', 0},   {' ', 0},   {'-', 0},   {13, 0}, {'/', 0},   {':', 0},
    };
    for (auto [typed, kept] : cases) {
        int code = typed;
        FiltrerToucheNumerique(code);
        EXPECT_EQ(code, kept) << typed;
    }
}

class StartingPick : public EveryDesktop {};
INSTANTIATE_TEST_SUITE_P(Desktops, StartingPick, everyDesktop(), desktopName);

TEST_P(StartingPick, AcceptedOnlyWithinTheList) {
    constexpr int picks = 30;
    // Halves go to the even pick: 12.5 gives 12, 13.5 gives 14, 30.5 stays 30, while 30.6 rounds
    // to 31 and is refused.
    const std::pair<const char*, int> accepted[] = {
        {"12.5", 12}, {"13.5", 14}, {" 7", 7},   {"1", 1},   {"30", 30},
        {"29.6", 30}, {"30.5", 30}, {"5abc", 5}, {"3.5", 4}, // "3,5" as the entry shows it
    };
    for (auto [text, pick] : accepted)
        EXPECT_EQ(acceptedStartingPick(text, picks), pick) << text;
    for (const char* text : {"0", "31", "99999", "abc", "", "-4", "30.6", "0.4"})
        EXPECT_FALSE(acceptedStartingPick(text, picks)) << text;
    EXPECT_FALSE(acceptedStartingPick("1", 0)) << "no pattern";
}

} // namespace
} // namespace tissage
