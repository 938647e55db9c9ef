/*
 * Checks the pure byte and text builders of the loom link. The cases cover cutting a pick string
 * into eight-harness groups, packing a pick into four lift bytes, the 16-harness pattern text, the
 * 24-harness frames, the 16-harness messages and the settings text chosen by harness count. They
 * also cover the groups built from ticked boxes or a self-test step, and the scanner that finds a
 * "[CC]" request across successive reads. Every expected byte and character is written out, so a
 * change to the layout shows here.
 */
#include "link/LoomProtocol.h"
#include "link/RequestScan.h"
#include "link/SolenoidGroups.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace tissage {
namespace {

// A pick string of `count` harnesses, highest first, with the given harnesses raised.
std::string pick(int count, std::initializer_list<int> raised) {
    // Index count - h puts harness 1 at the last character and the top harness at the first:
    // pick(24, {1, 24}) sets s[23] and s[0].
    std::string s(count, '0');
    for (int h : raised)
        s[count - h] = '1';
    return s;
}

// Builds a byte string from integers so golden frames can be written in hex; each value is
// narrowed to char, so 0x81 becomes the byte 0x81.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

TEST(PickGroup, TakesEightHarnessesFromTheRightAndShortensAtTheStart) {
    // Groups are counted in eights from the right end: group 1 is the last eight characters, group
    // 3 the first eight, and group 4 lies past the string and is empty. A group that runs off the
    // start keeps only the characters that exist, so "1100000000" gives "11" as group 2.
    const std::string s = "1" + std::string(7, '0') + "01010101" + "11110000"; // 24 harnesses
    EXPECT_EQ(pickGroup(s, 1), "11110000");
    EXPECT_EQ(pickGroup(s, 2), "01010101");
    EXPECT_EQ(pickGroup(s, 3), "10000000");
    EXPECT_EQ(pickGroup(s, 4), "");
    EXPECT_EQ(pickGroup("101", 1), "101");
    EXPECT_EQ(pickGroup("1100000000", 2), "11");
    EXPECT_EQ(pickGroup("", 1), "");
}

TEST(LiftBytesOfPick, HarnessOneIsBitZeroOfByteOne) {
    struct Case {
        std::string pick;
        LiftBytes lift;
    };
    // Byte n holds harnesses 8n-7 to 8n, with the lowest harness in bit 0. Harnesses 1, 9, 17 and
    // 24 give 0x01, 0x01, then 0x01 | 0x80 = 0x81 in byte 3, and byte 4 stays 0. Harnesses 25 and
    // 32 reach byte 4 as 0x81.
    const Case cases[] = {
        {pick(24, {1, 9, 17, 24}), {0x01, 0x01, 0x81, 0x00}},
        {pick(24, {}), {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}}, // all harnesses down
        {pick(24, {8, 16}), {0x80, 0x80, 0, 0}},
        {pick(16, {1, 16}), {0x01, 0x80, 0, 0}},
        {pick(32, {25, 32}), {0, 0, 0, 0x81}},
        {std::string(24, '1'), {0xFF, 0xFF, 0xFF, 0}},
        {"101", {5, 0, 0, 0}}, // a short string: the missing harnesses are down
    };
    for (const auto& c : cases)
        EXPECT_EQ(liftBytesOfPick(c.pick), c.lift) << '"' << c.pick << '"';
}

TEST(PatternTextOfPick, FourHexDigitsHarnessSixteenFirst) {
    struct Case {
        std::string pick;
        const char* text;
    };
    // The text is four upper-case hex digits covering harnesses 1 to 16, with harness 16 as the
    // top bit: harnesses 1 to 4 and 9 give 0x000F | 0x0100 = 0x010F.
    const Case cases[] = {
        {pick(16, {1, 16}), "0x8001"},
        {pick(16, {}), "0x0000"},
        {"", "0x0000"}, // not a bare "0x": an empty string raises nothing
        {pick(16, {1, 2, 3, 4, 9}), "0x010F"},
        {std::string(16, '1'), "0xFFFF"},
        {"11111111", "0x00FF"},            // eight harnesses only
        {pick(24, {17, 16, 1}), "0x8001"}, // harnesses above 16 are not in the text
    };
    for (const auto& c : cases)
        EXPECT_EQ(patternTextOfPick(c.pick), c.text) << '"' << c.pick << '"';
}

TEST(Frames24, GoldenBytes) {
    EXPECT_EQ(frameR(), bytes({0x1B, 0x52, 0x0D, 0x0A}));
    EXPECT_EQ(frameE(), bytes({0x1B, 0x45, 0x0D, 0x0A}));
    EXPECT_EQ(frameI({0x01, 0x01, 0x81, 0x00}), bytes({0x1B, 0x49, 0x01, 0x01, 0x81, 0x00, 0x0D, 0x0A}));
    // Lift bytes that look like frame bytes go out as they are.
    EXPECT_EQ(frameI({0x1B, 0x0D, 0x0A, 0x00}), bytes({0x1B, 0x49, 0x1B, 0x0D, 0x0A, 0x00, 0x0D, 0x0A}));
    const std::string all = pickFrames24({0x0F, 0, 0, 0});
    EXPECT_EQ(all.size(), 16u);
    EXPECT_EQ(all, frameR() + frameI({0x0F, 0, 0, 0}) + frameE());
}

TEST(Messages16, PickMessageIsFortyCharacters) {
    const std::string message = pickMessage16("0x8001");
    EXPECT_EQ(message, "RELEASE\nSET PATTERN 0x8001\nPUSH PATTERN\n");
    // "RELEASE\n" is 8 characters, "SET PATTERN 0x8001\n" 19 and "PUSH PATTERN\n" 13, so 40 in
    // all; the single-line commands end in a carriage return instead of a line feed.
    EXPECT_EQ(message.size(), 40u);
    EXPECT_EQ(releaseMessage16() + setPatternMessage16("0x0101"), pickMessage16("0x0101"));
    EXPECT_EQ(kLoomTest16, "TEST\r");
    EXPECT_EQ(kReleaseLine16, "RELEASE\r");
}

TEST(SerialSettingsFor, ByHarnessCount) {
    // Only 24 and 16 harnesses have a settings text; 8 gives an empty one.
    EXPECT_EQ(serialSettingsFor(24), "1200,N,8,1");
    EXPECT_EQ(serialSettingsFor(16), "9600,N,8,1");
    EXPECT_EQ(serialSettingsFor(8), "");
}

TEST(SolenoidGroups, TickedBoxesGiveTheLiftBytesAndPatternText) {
    struct Case {
        std::initializer_list<int> boxes;
        LiftBytes lift;
        const char* text;
    };
    // Ticked box n is harness n. Box 24 sets bit 7 of byte 3 but, being above 16, leaves the
    // pattern text at zero. Boxes 8, 16 and 17 give the bytes 0x80, 0x80, 0x01 and the text
    // 0x8080.
    const Case cases[] = {
        {{1, 2, 3, 4}, {0x0F, 0, 0, 0}, "0x000F"},      {{24}, {0, 0, 0x80, 0}, "0x0000"},
        {{1, 9}, {0x01, 0x01, 0, 0}, "0x0101"},         {{}, {0, 0, 0, 0}, "0x0000"},
        {{8, 16, 17}, {0x80, 0x80, 0x01, 0}, "0x8080"},
    };
    for (const auto& c : cases) {
        // Value-initialised, so every box starts unticked and only the listed ones are set.
        TickedBoxes ticked{};
        for (int box : c.boxes)
            ticked[box] = true;
        const HarnessGroups groups = groupsOfTickedBoxes(ticked);
        // No case ticks a box above 24, so the fourth group stays all zeros.
        EXPECT_EQ(groups[3], "00000000");
        EXPECT_EQ(liftBytesOfGroups(groups), c.lift);
        EXPECT_EQ(patternTextOfGroups(groups), c.text);
    }
}

TEST(SolenoidGroups, SelfTestStepRaisesOneHarnessOrNone) {
    for (int k = 1; k <= 24; ++k) {
        LiftBytes expected{};
        // Step k raises harness k alone, which is bit (k-1)%8 of byte (k-1)/8: step 10 sets 0x02
        // in byte 2.
        expected[(k - 1) / 8] = static_cast<std::uint8_t>(1 << ((k - 1) % 8));
        EXPECT_EQ(liftBytesOfGroups(groupsOfSelfTestStep(k)), expected) << k;
    }
    // Steps outside 1 to 24 raise nothing.
    for (int k : {0, 25, -1})
        EXPECT_EQ(liftBytesOfGroups(groupsOfSelfTestStep(k)), LiftBytes{}) << k;
}

TEST(SixteenHarnessRequest, FoundOncePerScanAndAcrossReads) {
    struct Case {
        const char* carry;
        const char* received;
        bool request;
        const char* carryAfter;
    };
    // Once a request is found, only the text after the last one is carried: "xx[CC]ab" leaves
    // "ab", and "[CC][CC]" leaves nothing yet reports a single request. Without a request, the
    // last three characters are carried, which is enough to rebuild a request split over two
    // reads, as "[C" then "C]" shows.
    const Case cases[] = {
        {"", "[CC]", true, ""},         {"", "[CC][CC]", true, ""},
        {"", "xx[CC]ab", true, "ab"},   {"", "[C", false, "[C"},
        {"[C", "C]", true, ""}, // split across two reads
        {"[", "CC]", true, ""},         {"[CC", "]", true, ""},
        {"", "[cc]", false, "cc]"},     // lower case is no request
        {"", "hello [C", false, " [C"}, // only the last three characters wait
        {"", "[CC][C", true, "[C"},     // the next request begins in this read
        {"CC]", "x", false, "C]x"},     // the tail of a consumed request is not kept
        {"abc", "", false, "abc"},
    };
    for (const auto& c : cases) {
        const RequestScan scan = scanSixteenHarnessRequest(c.carry, c.received);
        EXPECT_EQ(scan.request, c.request) << c.carry << '|' << c.received;
        EXPECT_EQ(scan.carry, c.carryAfter) << c.carry << '|' << c.received;
    }
}

TEST(SixteenHarnessRequest, ConsumedRequestIsNotFoundAgain) {
    auto scan = scanSixteenHarnessRequest("", "[CC]");
    ASSERT_TRUE(scan.request);
    // The carry after the request is empty, so this "C]" cannot join the request's own characters
    // into a second one.
    scan = scanSixteenHarnessRequest(scan.carry, "C]");
    EXPECT_FALSE(scan.request);
}

} // namespace
} // namespace tissage
