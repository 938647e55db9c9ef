/*
 * Checks the decoder the fake loom reads with: a stream mixing 24-harness frames and 16-harness
 * text, fed in pieces of every size, must give the same event list each time. Bytes that fit
 * neither protocol come out as one Unknown event each. Also checks how harness lists are printed.
 */
#include "LoomFrameDecoder.h"
#include "link/LoomProtocol.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

using Kind = LoomEvent::Kind;

// Reduces events to their kinds so a whole sequence is compared in one assertion.
std::vector<Kind> kinds(const std::vector<LoomEvent>& events) {
    std::vector<Kind> k;
    for (const auto& e : events)
        k.push_back(e.kind);
    return k;
}

// The fake loom is the oracle of the end-to-end tests: it must read both protocols
// exactly, also when a write arrives in pieces.
TEST(LoomFrameDecoder, DecodesBothProtocolsAcrossArbitraryCuts) {
    const std::string stream = pickFrames24({0x01, 0x01, 0x81, 0x00}) + pickMessage16("0x8001") +
                               std::string(kLoomTest16) + std::string(kReleaseLine16) +
                               pickFrames24({0x0D, 0x0A, 0x1B, 0x00});
    const std::vector<Kind> expected = {Kind::Release24,  Kind::Lift24,        Kind::Engage24,
                                        Kind::Release16,  Kind::SetPattern16,  Kind::Push16,
                                        Kind::LoomTest16, Kind::ReleaseLine16, Kind::Release24,
                                        Kind::Lift24,     Kind::Engage24};
    // Piece sizes run from one byte up to the whole stream, so every frame boundary is split at
    // every offset. A new decoder for each size keeps leftover bytes out of the next run.
    for (std::size_t cut = 1; cut <= stream.size(); ++cut) {
        LoomFrameDecoder decoder;
        std::vector<LoomEvent> events;
        for (std::size_t at = 0; at < stream.size(); at += cut)
            for (auto& e : decoder.feed(std::string_view(stream).substr(at, cut)))
                events.push_back(e);
        ASSERT_EQ(kinds(events), expected) << "cut " << cut;
        // Lift bytes 01 01 81 give harnesses 1, 9, 17 and 24: the low bit of each byte is its
        // first harness, and the top bit of the third byte is harness 24.
        EXPECT_EQ(events[1].harnesses, (std::vector<int>{1, 9, 17, 24}));
        // Pattern 0x8001 has the lowest and highest of its 16 bits set, so harnesses 1 and 16.
        EXPECT_EQ(events[4].harnesses, (std::vector<int>{1, 16}));
        EXPECT_EQ(events[9].harnesses, (std::vector<int>{1, 3, 4, 10, 12, 17, 18, 20, 21}));
        // Nothing may stay buffered after the last piece.
        EXPECT_EQ(decoder.pending(), 0u);
    }
}

TEST(LoomFrameDecoder, WhatFitsNeitherLoomIsUnknownByteByByte) {
    LoomFrameDecoder decoder;
    EXPECT_EQ(kinds(decoder.feed("ab\n")), (std::vector<Kind>{Kind::Unknown, Kind::Unknown, Kind::Unknown}));
    EXPECT_EQ(kinds(decoder.feed("\x1BX\n")),
              (std::vector<Kind>{Kind::Unknown, Kind::Unknown, Kind::Unknown}));
    // The line has 17 bytes and gives 17 Unknown events, so a pattern with only two hex digits is
    // not taken as a message at all.
    EXPECT_EQ(kinds(decoder.feed("SET PATTERN 0x80\n")).size(), 17u); // two digits short
    EXPECT_EQ(kinds(decoder.feed(std::string("\x1BR\r\r", 4))).front(), Kind::Unknown);
}

TEST(DescribeHarnesses, ListsOrDashes) {
    EXPECT_EQ(describeHarnesses({1, 9, 17, 24}), "1 9 17 24");
    // An empty list prints as a dash, not as an empty string.
    EXPECT_EQ(describeHarnesses({}), "-");
}

} // namespace
} // namespace tissage
