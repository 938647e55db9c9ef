/*
 * The tests cover LineReader, which cuts text into lines, and readLiftPlanSection, which takes the
 * pick lines that follow the exact "[LIFTPLAN]" header. The helper read() gives the section's
 * outcome, the stored header and its picks. The helper lines() gives every line the reader yields
 * for a chosen block size.
 */
#include "engine/LiftPlanSection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace tissage {
namespace {

using Outcome = LiftPlanSection::Outcome;
using Lines = std::vector<std::string>;

struct Section {
    Outcome outcome;
    std::string header;
    Lines picks;
};

// The section writes into the store: entry 0 holds the header and entries 1 to count hold the pick
// lines, so a text with no section leaves an empty header and no picks.
Section read(const std::string& text, int maxPicks = 2500) {
    auto store = std::make_unique<PatternLines>();
    LineReader reader = linesOf(text);
    const auto section = readLiftPlanSection(reader, maxPicks, *store);
    Section out{section.outcome, std::string((*store)[0]), {}};
    for (int i = 1; i <= section.count; ++i)
        out.picks.emplace_back((*store)[static_cast<std::size_t>(i)]);
    return out;
}

// The block size is how many bytes the reader asks for at a time; the default is 64 KiB.
Lines lines(const std::string& text, std::size_t blockSize = 1 << 16) {
    LineReader reader = linesOf(text, blockSize);
    Lines out;
    std::string_view line;
    while (reader.next(line))
        out.emplace_back(line);
    return out;
}

// The same lines whatever the size of the blocks the text is read in: a line end, CR LF
// included, may fall across the end of a block.
TEST(LineReader, TakesCrLfLfAndALoneCrAsLineEnds) {
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}}, // LF then CR: two line ends
        {"a\r\r\nb", {"a", "", "b"}},
        {"", {}},
        {"\n", {""}},
        {"\r", {""}},
        {"\r\n", {""}},
        {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
        {"first line\rsecond line\rthird", {"first line", "second line", "third"}},
        {"long line that spans blocks\r\nshort\r\n", {"long line that spans blocks", "short"}},
    };
    // Blocks of 1, 2, 3 and 5 bytes split CR from LF and cut lines in the middle. 65536 reads each
    // text in one block.
    for (const auto& c : cases)
        for (std::size_t block : {1u, 2u, 3u, 5u, 1u << 16})
            EXPECT_EQ(lines(c.text, block), c.lines) << '"' << c.text << "\" in blocks of " << block;
}

TEST(LineReader, AFailedReadEndsTheLines) {
    int calls = 0;
    // The first call fills the buffer with six bytes that end part-way into a line ("2="), and
    // every later call reports a failure with -1.
    LineReader reader([&](char* into, std::size_t) -> std::ptrdiff_t {
        if (calls++ > 0)
            return -1;
        std::memcpy(into, "1=1\n2=", 6);
        return 6;
    });
    std::string_view line;
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line, "1=1");
    EXPECT_FALSE(reader.next(line)) << "the cut line is not given";
    EXPECT_TRUE(reader.failed());
}

TEST(LiftPlanSection, TakesTheLinesBetweenTheHeaderAndTheNextSection) {
    const auto section =
        read("[WIF]\r\nVersion=1.1\r\n[LIFTPLAN]\r\n1=1,3\r\n2=2,4\r\n[WEAVING]\r\nShafts=4\r\n");
    EXPECT_EQ(section.outcome, Outcome::Read);
    EXPECT_EQ(section.header, "[LIFTPLAN]");
    EXPECT_EQ(section.picks, (Lines{"1=1,3", "2=2,4"}));
}

TEST(LiftPlanSection, AnySectionLineEndsTheLiftPlan) {
    // Any line starting with "[" ends the section, even a lowercase or padded copy of the header,
    // so the colour-like lines after it are never taken.
    for (const char* next : {"[WEAVING]", "[TREADLING]", "[COLOR TABLE]", "[PRIVATE TISSAGE]", "[liftplan]",
                             "[LIFTPLAN] ", "[", "[WEFT COLORS]"}) {
        const auto section = read(std::string("[LIFTPLAN]\n1=1\n") + next + "\n1=255,255,255\n2=0,0,0\n");
        EXPECT_EQ(section.picks, Lines{"1=1"}) << next;
    }
}

TEST(LiftPlanSection, OnlyTheExactHeaderStartsTheSection) {
    // Case, a leading space or a trailing space all keep the header from matching, so the section
    // is never found.
    for (const char* header : {"[liftplan]", "[LIFTPLAN] ", " [LIFTPLAN]", "[LiftPlan]"}) {
        const auto section = read(std::string(header) + "\n1=1\n2=2\n");
        EXPECT_EQ(section.outcome, Outcome::NoSection) << header;
        EXPECT_TRUE(section.picks.empty());
    }
}

TEST(LiftPlanSection, DropsBlankLinesAndKeepsTheRest) {
    const auto section = read("[LIFTPLAN]\n\n1=1\n   \n2=2\n\t\n3=3\n");
    // The tab line is kept because only empty or space-only lines are dropped.
    EXPECT_EQ(section.picks, (Lines{"1=1", "2=2", "\t", "3=3"})); // blanks are spaces only
}

TEST(LiftPlanSection, ASecondHeaderIsTakenAsAPickLine) {
    const auto section = read("[LIFTPLAN]\n1=1\n[LIFTPLAN]\n2=2\n");
    EXPECT_EQ(section.picks, (Lines{"1=1", "[LIFTPLAN]", "2=2"}));
}

TEST(LiftPlanSection, AHeaderAloneHoldsNoPick) {
    const auto section = read("[LIFTPLAN]\r\n\r\n[WEAVING]\r\n");
    EXPECT_EQ(section.outcome, Outcome::Read);
    EXPECT_TRUE(section.picks.empty());
}

// Pick i raises harness i % 24 + 1, for example "24=1" and "25=2".
std::string pattern(int picks, const std::string& after) {
    std::string text = "[LIFTPLAN]\r\n";
    for (int i = 1; i <= picks; ++i)
        text += std::to_string(i) + "=" + std::to_string(i % 24 + 1) + "\r\n";
    return text + after;
}

TEST(LiftPlanSection, HoldsAtMostTheLimitOfPickLines) {
    EXPECT_EQ(read(pattern(2500, "[WEAVING]\r\n")).picks.size(), 2500u);
    EXPECT_EQ(read(pattern(2500, "")).picks.size(), 2500u);
    // Once 2500 picks are held, any further line before the next section makes the read fail with
    // no picks, even a blank or space-only one. A section that ends with the text itself at
    // exactly 2500 lines is still Read.
    for (const char* extra : {"2501=1\r\n", "\r\n", "   \r\n"}) {
        const auto section = read(pattern(2500, std::string(extra) + "[WEAVING]\r\n"));
        EXPECT_EQ(section.outcome, Outcome::TooManyLines) << '"' << extra << '"';
        EXPECT_TRUE(section.picks.empty());
    }
    // Blank lines in the middle do not count.
    EXPECT_EQ(read("[LIFTPLAN]\n1=1\n\n\n2=2\n", 2).outcome, Outcome::Read);
}

} // namespace
} // namespace tissage
