#pragma once
// Finding the 16-harness loom's next-pick request "[CC]" in what a poll read. The loom's
// four characters may straddle two reads, so a poll hands the tail of one read to the
// next; a request found is consumed with everything before it.

#include <string>
#include <string_view>

namespace tissage {

// The most a request can leave in one read without being whole.
constexpr std::size_t kRequestCarryLength = 3;

struct RequestScan {
    bool request = false; // at least one "[CC]" in carry + received: one step, however many
    std::string carry;    // what the next poll puts in front of its read
};

RequestScan scanSixteenHarnessRequest(std::string_view carry, std::string_view received);

} // namespace tissage
