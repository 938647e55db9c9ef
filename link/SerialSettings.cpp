/*
 * Splits a settings string at commas into exactly four fields and checks them in order: baud,
 * parity, data bits, stop bits. The first field that fails makes the whole parse nothing, and a
 * result is returned only when all four pass.
 */
#include "link/SerialSettings.h"

#include <charconv>
#include <vector>

namespace tissage {

namespace {

// Every comma makes a new field, empty ones included: "9600,,8" gives three fields, and an empty
// text gives one empty field.
std::vector<std::string_view> fields(std::string_view text) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto comma = text.find(',');
        parts.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos)
            return parts;
        text.remove_prefix(comma + 1);
    }
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    // from_chars must use the whole field, so "12a", an empty field or a value past int fails,
    // while "-5" reads and is left to the range checks.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<SerialSettings> parseSerialSettings(std::string_view text) {
    const auto parts = fields(text);
    if (parts.size() != 4)
        return std::nullopt;
    SerialSettings settings;

    const auto baud = wholeNumber(parts[0]);
    if (!baud || *baud <= 0)
        return std::nullopt;
    settings.baudRate = *baud;

    if (parts[1].size() != 1)
        return std::nullopt;
    // Parity is one letter, upper or lower case.
    switch (parts[1][0]) {
    case 'N':
    case 'n':
        settings.parity = Parity::None;
        break;
    case 'E':
    case 'e':
        settings.parity = Parity::Even;
        break;
    case 'O':
    case 'o':
        settings.parity = Parity::Odd;
        break;
    case 'M':
    case 'm':
        settings.parity = Parity::Mark;
        break;
    case 'S':
    case 's':
        settings.parity = Parity::Space;
        break;
    default:
        return std::nullopt;
    }

    const auto data = wholeNumber(parts[2]);
    if (!data || *data < 5 || *data > 8)
        return std::nullopt;
    settings.dataBits = *data;

    // Stop bits are compared as text, so "1.50" or "01" is refused.
    if (parts[3] == "1")
        settings.stopBits = StopBits::One;
    else if (parts[3] == "1.5")
        settings.stopBits = StopBits::OneAndHalf;
    else if (parts[3] == "2")
        settings.stopBits = StopBits::Two;
    else
        return std::nullopt;
    return settings;
}

} // namespace tissage
