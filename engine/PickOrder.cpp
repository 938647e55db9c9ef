/*
 * Builds the working pick lists: the pattern picks alone, tabby pairs alone, or the pattern picks
 * with a tabby pick between each. It also steps through pick numbers that wrap at both ends. The
 * lists hold views of the given lines, so those lines must outlive the lists.
 */
#include "engine/PickOrder.h"

#include "engine/Texte.h"

namespace tissage {

std::string tabbyLine(std::string_view key, int first, int harnessCount) {
    std::string line(key);
    // Tabby A lists the odd harnesses and tabby B the even ones: with 4 harnesses these are
    // "TabbyA=1,3" and "TabbyB=2,4".
    for (int h = first; h <= harnessCount; h += 2) {
        if (h != first)
            line += ',';
        line += decimalText(h);
    }
    return line;
}

std::string tabbyALine(int harnessCount) { return tabbyLine("TabbyA=", 1, harnessCount); }

std::string tabbyBLine(int harnessCount) { return tabbyLine("TabbyB=", 2, harnessCount); }

std::vector<std::string_view> patternOnlyList(std::span<const std::string_view> patternPicks) {
    return {patternPicks.begin(), patternPicks.end()};
}

std::vector<std::string_view> tabbyOnlyList(std::string_view tabbyA, std::string_view tabbyB) {
    std::vector<std::string_view> list;
    list.reserve(2 * PairesToile);
    for (int pair = 0; pair < PairesToile; ++pair) {
        list.push_back(tabbyA);
        list.push_back(tabbyB);
    }
    return list;
}

std::vector<std::string_view> patternWithTabbyList(std::span<const std::string_view> patternPicks,
                                                   std::string_view tabbyA, std::string_view tabbyB) {
    std::vector<std::string_view> list;
    if (patternPicks.empty())
        return list;
    list.reserve(2 * patternPicks.size() + 1);
    // The list opens with tabby A, then each pattern pick is followed by tabby B, A, B in turn:
    // picks P1 and P2 give A, P1, B, P2, A, which is 2n + 1 entries.
    list.push_back(tabbyA);
    bool nextIsA = false;
    for (const auto& pick : patternPicks) {
        list.push_back(pick);
        list.push_back(nextIsA ? tabbyA : tabbyB);
        nextIsA = !nextIsA;
    }
    return list;
}

int nextPick(int current, int count) {
    // Past the last pick or before the first, counting starts again at 1; a count of 0 also gives
    // 1.
    if (current < 1 || current >= count)
        return 1;
    return current + 1;
}

int previousPick(int current, int count) {
    if (count < 1)
        return 0;
    // Before the first pick the order wraps to the last one; a count of 0 gives 0.
    if (current <= 1 || current > count)
        return count;
    return current - 1;
}

int entryBeforePatternPick(int c, int patternCount) {
    if (patternCount < 1)
        return 0;
    if (c > patternCount)
        return 2 * patternCount + 1;
    if (c < 1)
        return 1;
    // Counting entries of the tabby list from 1, pattern pick c sits at entry 2c, so the entry
    // before it is 2c - 1: pick 3 gives entry 5.
    return 2 * c - 1;
}

} // namespace tissage
