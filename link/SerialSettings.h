#pragma once
// A settings string such as "1200,N,8,1": baud rate, parity, data bits, stop bits.

#include <optional>
#include <string_view>

namespace tissage {

enum class Parity { None, Even, Odd, Mark, Space };
enum class StopBits { One, OneAndHalf, Two };

struct SerialSettings {
    int baudRate = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;
};

// nullopt for a string that is not four such fields (5 to 8 data bits).
std::optional<SerialSettings> parseSerialSettings(std::string_view text);

} // namespace tissage
