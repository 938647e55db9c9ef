#pragma once
// The working pick list of each weaving mode, the tabby lines and the stepping of the
// current pick, as decisions without side effects.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tissage {

// Weaving modes.
constexpr int ModePatron = 1;
constexpr int ModeToile = 2;
constexpr int ModePatronEtToile = 3;

// Pairs of tabby picks in the tabby-only list.
constexpr int PairesToile = 20;

// key followed by every other harness number from first up to harnessCount,
// separated by commas: tabbyLine("TabbyA=", 1, 24) is "TabbyA=1,3,...,23".
std::string tabbyLine(std::string_view key, int first, int harnessCount);
std::string tabbyALine(int harnessCount);
std::string tabbyBLine(int harnessCount);

// Entries 1 to n of the working list (entry 0 is not part of these lists), as views of the
// lines they are given: valid while those are.
std::vector<std::string_view> patternOnlyList(std::span<const std::string_view> patternPicks);
std::vector<std::string_view> tabbyOnlyList(std::string_view tabbyA, std::string_view tabbyB);
// Tabby A, p1, tabby B, p2, tabby A, ..., pN and the tabby that follows it: 2N + 1
// entries, none at all when the pattern has no pick.
std::vector<std::string_view> patternWithTabbyList(std::span<const std::string_view> patternPicks,
                                                   std::string_view tabbyA, std::string_view tabbyB);

// One step forward or backward over a list of count entries, wrapping at the ends. A
// current pick outside 1..count (a shorter list was built, or it came from a file)
// goes to the first entry forward and to the last entry backward.
int nextPick(int current, int count);
int previousPick(int current, int count);

// In the pattern-with-tabby list of a pattern of patternCount picks: the tabby entry
// just before pattern pick c (entry 2c - 1), or the last entry when c is past the last
// pattern pick (0 when the pattern has no pick).
int entryBeforePatternPick(int c, int patternCount);

} // namespace tissage
