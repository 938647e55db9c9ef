/*
 * Builds the bytes of both loom protocols from a pick string. pickGroup cuts the string into
 * groups of eight from the right. byteOf turns a group into a lift byte for the 24-harness frames,
 * and pairOf turns it into two hexadecimal digits for the 16-harness pattern. The frame and
 * message builders join fixed bytes around these values.
 */
#include "link/LoomProtocol.h"

#include "link/Conversion.h"

namespace tissage {

namespace {

constexpr char ESC = 0x1B;
constexpr char CR = 0x0D;
constexpr char LF = 0x0A;

std::string frame(char letter) { return {ESC, letter, CR, LF}; }

// Lift bytes are small whole numbers for strings of "0" and "1"; other digits could
// only come from a damaged string and keep their low eight bits.
std::uint8_t byteOf(std::string_view group) {
    // "00000101" gives 5; a group ConvB2D leaves empty, such as "", gives 0.
    const double value = ConvB2D(group).value_or(0.0);
    // Masking keeps the low eight bits, so a value past 255 wraps: 300 gives 44.
    return static_cast<std::uint8_t>(static_cast<long long>(value) & 0xFF);
}

std::string pairOf(std::string_view group) {
    // Padding to eight gives ConvB2H two full groups of four: "101" becomes "00000101", then "05",
    // and "" becomes "00".
    std::string padded(group.size() < 8 ? 8 - group.size() : 0, '0');
    padded += group;
    return ConvB2H(padded);
}

} // namespace

std::string_view pickGroup(std::string_view pick, int k) {
    const long long length = static_cast<long long>(pick.size());
    // For a 20-character pick, k=1 covers characters 12 to 19 and k=2 covers 4 to 11. k=3 covers 0
    // to 3, only four harnesses, and for k=4 end is -4, so the group is empty.
    const long long end = length - 8LL * (k - 1); // one past the group's last character
    if (end <= 0)
        return {};
    const long long begin = end >= 8 ? end - 8 : 0;
    return pick.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

LiftBytes liftBytesOfPick(std::string_view pick) {
    LiftBytes lift{};
    for (int k = 1; k <= 4; ++k)
        lift[k - 1] = byteOf(pickGroup(pick, k));
    return lift;
}

std::string patternTextOfPick(std::string_view pick) {
    // Group 2 comes first so harness 16 leads; both pairs are two digits, so the text always has
    // four.
    return "0x" + pairOf(pickGroup(pick, 2)) + pairOf(pickGroup(pick, 1));
}

std::string frameR() { return frame('R'); }

std::string frameI(const LiftBytes& lift) {
    std::string bytes{ESC, 'I'};
    // Lift bytes are written raw with no escaping: a byte equal to CR, LF or ESC goes out as that
    // byte.
    for (std::uint8_t b : lift)
        bytes += static_cast<char>(b);
    bytes += CR;
    bytes += LF;
    return bytes;
}

std::string frameE() { return frame('E'); }

std::string pickFrames24(const LiftBytes& lift) { return frameR() + frameI(lift) + frameE(); }

std::string releaseMessage16() { return "RELEASE\n"; }

std::string setPatternMessage16(std::string_view patternText) {
    std::string message = "SET PATTERN ";
    message += patternText;
    message += "\nPUSH PATTERN\n";
    return message;
}

std::string pickMessage16(std::string_view patternText) {
    return releaseMessage16() + setPatternMessage16(patternText);
}

std::string_view serialSettingsFor(int nombreLames) {
    if (nombreLames == 24)
        return "1200,N,8,1";
    if (nombreLames == 16)
        return "9600,N,8,1";
    return {};
}

} // namespace tissage
