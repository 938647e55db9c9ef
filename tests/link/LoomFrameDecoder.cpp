/*
 * Splits a byte stream into loom events and keeps an unfinished tail in buffer_ between feed
 * calls. An ESC starts a 24-harness frame whose length follows from its second byte. Other bytes
 * are read as a text line up to CR or LF, and line() names the five 16-harness lines it knows.
 * Whatever matches nothing comes out one byte at a time as Unknown, and decoding resumes at the
 * next byte, so a bad byte never swallows a good frame that follows it.
 */
#include "LoomFrameDecoder.h"

#include <cstdlib>

namespace tissage {

namespace {

constexpr char ESC = 0x1B;

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// The terminator chooses the kind as much as the text does: "RELEASE" with LF starts a pick, but
// with CR it is a different kind; text that fits no rule stays Unknown with no harnesses.
LoomEvent line(std::string_view text, char end) {
    LoomEvent event;
    event.bytes = std::string(text) + end;
    // SET PATTERN needs exactly four uppercase hex digits, at positions 14 to 17; mask bit h-1
    // raises harness h, so "SET PATTERN 0x8001" gives harnesses 1 and 16.
    constexpr std::string_view setPattern = "SET PATTERN 0x";
    if (end == '\n' && text == "RELEASE")
        event.kind = LoomEvent::Kind::Release16;
    else if (end == '\r' && text == "RELEASE")
        event.kind = LoomEvent::Kind::ReleaseLine16;
    else if (end == '\n' && text == "PUSH PATTERN")
        event.kind = LoomEvent::Kind::Push16;
    else if (end == '\r' && text == "TEST")
        event.kind = LoomEvent::Kind::LoomTest16;
    else if (end == '\n' && text.substr(0, setPattern.size()) == setPattern &&
             text.size() == setPattern.size() + 4 && isHex(text[14]) && isHex(text[15]) && isHex(text[16]) &&
             isHex(text[17])) {
        event.kind = LoomEvent::Kind::SetPattern16;
        const unsigned long mask =
            std::strtoul(std::string(text.substr(setPattern.size())).c_str(), nullptr, 16);
        for (int h = 1; h <= 16; ++h)
            if (mask & (1UL << (h - 1)))
                event.harnesses.push_back(h);
    }
    return event;
}

} // namespace

std::vector<LoomEvent> LoomFrameDecoder::feed(std::string_view bytes) {
    buffer_ += bytes;
    std::vector<LoomEvent> events;
    std::size_t at = 0;
    // Emits the byte at `at` as an Unknown event and steps past it, so the loop retries from the
    // next byte.
    auto unknown = [&] {
        LoomEvent event;
        event.bytes = buffer_.substr(at, 1);
        events.push_back(event);
        ++at;
    };
    while (at < buffer_.size()) {
        const std::string_view rest = std::string_view(buffer_).substr(at);
        if (rest[0] == ESC) {
            // A lone ESC at the end waits for more bytes instead of being judged.
            if (rest.size() < 2)
                break;
            const char letter = rest[1];
            const std::size_t length = letter == 'I' ? 8 : (letter == 'R' || letter == 'E') ? 4 : 0;
            if (length == 0) {
                unknown();
                continue;
            }
            if (rest.size() < length)
                break;
            // A frame of the right length without CR LF at its end is rejected one byte at a time,
            // so a valid frame starting inside it is still found.
            if (rest[length - 2] != '\r' || rest[length - 1] != '\n') {
                unknown();
                continue;
            }
            LoomEvent event;
            event.bytes = std::string(rest.substr(0, length));
            if (letter == 'R') {
                event.kind = LoomEvent::Kind::Release24;
            } else if (letter == 'E') {
                event.kind = LoomEvent::Kind::Engage24;
            } else {
                event.kind = LoomEvent::Kind::Lift24;
                // Bytes b1 to b4 hold harnesses 1-8, 9-16, 17-24 and 25-32 with the lowest bit
                // first, so b1 = 0x05 with the rest zero gives harnesses 1 and 3, in ascending
                // order.
                for (int k = 0; k < 4; ++k)
                    for (int bit = 0; bit < 8; ++bit)
                        if (static_cast<unsigned char>(rest[2 + k]) & (1u << bit))
                            event.harnesses.push_back(8 * k + bit + 1);
            }
            events.push_back(event);
            at += length;
            continue;
        }
        const std::size_t end = rest.find_first_of("\r\n\x1B");
        if (end == std::string_view::npos)
            break; // an unfinished line
        if (rest[end] == ESC) {
            // Text cut short by a frame: not a line of either loom.
            for (std::size_t i = 0; i < end; ++i)
                unknown();
            continue;
        }
        LoomEvent event = line(rest.substr(0, end), rest[end]);
        // An unknown line, terminator included, becomes end+1 Unknown bytes.
        if (event.kind == LoomEvent::Kind::Unknown) {
            for (std::size_t i = 0; i <= end; ++i)
                unknown();
            continue;
        }
        events.push_back(event);
        at += end + 1;
    }
    // Only the consumed prefix is dropped, so pending() counts the bytes of an unfinished frame or
    // line carried into the next feed.
    buffer_.erase(0, at);
    return events;
}

// Joins with single spaces in the list's own order, so {1, 9} gives "1 9".
std::string describeHarnesses(const std::vector<int>& harnesses) {
    if (harnesses.empty())
        return "-";
    std::string text;
    for (int h : harnesses)
        text += (text.empty() ? "" : " ") + std::to_string(h);
    return text;
}

} // namespace tissage
