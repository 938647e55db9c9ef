#include "engine/LiftPlanSection.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tissage {
namespace {

using Outcome = LiftPlanSection::Outcome;
using Lines = std::vector<std::string>;

LiftPlanSection read(const std::string& text, int maxPicks = 2500) {
    std::istringstream in(text);
    return readLiftPlanSection(in, maxPicks);
}

Lines lines(const std::string& text) {
    std::istringstream in(text);
    Lines out;
    std::string line;
    while (readTextLine(in, line))
        out.push_back(line);
    return out;
}

TEST(ReadTextLine, TakesCrLfLfAndALoneCrAsLineEnds) {
    EXPECT_EQ(lines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(lines("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(lines("a\n\rb"), (Lines{"a", "", "b"})); // LF then CR: two line ends
    EXPECT_EQ(lines("a\r\r\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(lines(""), Lines{});
    EXPECT_EQ(lines("\n"), Lines{""});
    EXPECT_EQ(lines(std::string("x\0y\n", 4)), Lines{std::string("x\0y", 3)});
}

TEST(LiftPlanSection, TakesTheLinesBetweenTheHeaderAndTheNextSection) {
    const auto section =
        read("[WIF]\r\nVersion=1.1\r\n[LIFTPLAN]\r\n1=1,3\r\n2=2,4\r\n[WEAVING]\r\nShafts=4\r\n");
    EXPECT_EQ(section.outcome, Outcome::Read);
    EXPECT_EQ(section.header, "[LIFTPLAN]");
    EXPECT_EQ(section.picks, (Lines{"1=1,3", "2=2,4"}));
}

TEST(LiftPlanSection, AnySectionLineEndsTheLiftPlan) {
    for (const char* next : {"[WEAVING]", "[TREADLING]", "[COLOR TABLE]", "[PRIVATE TISSAGE]", "[liftplan]",
                             "[LIFTPLAN] ", "[", "[WEFT COLORS]"}) {
        const auto section = read(std::string("[LIFTPLAN]\n1=1\n") + next + "\n1=255,255,255\n2=0,0,0\n");
        EXPECT_EQ(section.picks, Lines{"1=1"}) << next;
    }
}

TEST(LiftPlanSection, OnlyTheExactHeaderStartsTheSection) {
    for (const char* header : {"[liftplan]", "[LIFTPLAN] ", " [LIFTPLAN]", "[LiftPlan]"}) {
        const auto section = read(std::string(header) + "\n1=1\n2=2\n");
        EXPECT_EQ(section.outcome, Outcome::NoSection) << header;
        EXPECT_TRUE(section.picks.empty());
    }
}

TEST(LiftPlanSection, DropsBlankLinesAndKeepsTheRest) {
    const auto section = read("[LIFTPLAN]\n\n1=1\n   \n2=2\n\t\n3=3\n");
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

std::string pattern(int picks, const std::string& after) {
    std::string text = "[LIFTPLAN]\r\n";
    for (int i = 1; i <= picks; ++i)
        text += std::to_string(i) + "=" + std::to_string(i % 24 + 1) + "\r\n";
    return text + after;
}

TEST(LiftPlanSection, HoldsAtMostTheLimitOfPickLines) {
    EXPECT_EQ(read(pattern(2500, "[WEAVING]\r\n")).picks.size(), 2500u);
    EXPECT_EQ(read(pattern(2500, "")).picks.size(), 2500u);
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
