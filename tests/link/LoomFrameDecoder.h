#pragma once
// What a loom makes of the bytes it receives, for the fake loom: every frame of the
// 24-harness protocol and every line of the 16-harness protocol, with the harnesses a
// pick raises. Bytes that fit neither come out as Unknown, one at a time.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tissage {

struct LoomEvent {
    enum class Kind {
        Release24,     // ESC R CR LF
        Lift24,        // ESC I b1 b2 b3 b4 CR LF
        Engage24,      // ESC E CR LF
        Release16,     // "RELEASE" LF, the first line of a pick
        SetPattern16,  // "SET PATTERN 0xHHHH" LF
        Push16,        // "PUSH PATTERN" LF
        LoomTest16,    // "TEST" CR
        ReleaseLine16, // "RELEASE" CR
        Unknown,
    };
    Kind kind = Kind::Unknown;
    std::string bytes;          // the frame or line as received
    std::vector<int> harnesses; // raised, ascending (Lift24 and SetPattern16)
};

class LoomFrameDecoder {
public:
    // Decodes what is complete; keeps the start of an unfinished frame or line.
    std::vector<LoomEvent> feed(std::string_view bytes);
    std::size_t pending() const { return buffer_.size(); }

private:
    std::string buffer_;
};

// "1 9 17 24", or "-" when none is raised.
std::string describeHarnesses(const std::vector<int>& harnesses);

} // namespace tissage
