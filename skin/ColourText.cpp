#include "skin/ColourText.h"

#include "numbers/NumberText.h"
#include "platform/PlatformError.h"
#include "skin/PixelUnits.h"

#include <cstdint>

namespace tissage {

namespace {

[[noreturn]] void invalidArgument() {
    throw PlatformError(PlatformErrorNumber::InvalidCall, "Invalid procedure call or argument");
}

// A decimal number as a colour part is read: blanks anywhere are skipped, an optional sign,
// digits, an optional fraction and exponent; reading stops at the first character that
// cannot continue the number, and a part with no number reads as 0.
double readPart(const std::string& part) {
    std::string compact;
    for (char c : part)
        if (c != ' ')
            compact += c;
    return decimalPrefix(compact, Exponent::Accepted);
}

// Upper-case hexadecimal with the digits the value needs, at least two; a negative value
// is written as its 16-bit pattern.
std::string hexDigits(std::int16_t value) { return upperHex(static_cast<std::uint16_t>(value), 2); }

} // namespace

void ConvertirCouleurTexte(const std::string& Texte, std::string& Resultat) {
    if (Texte.empty())
        return;
    const std::size_t slash = Texte.find('/');
    const std::size_t backslash = Texte.find('\\');
    if (slash == std::string::npos || backslash == std::string::npos || backslash < slash)
        invalidArgument();
    // Positions are 16-bit, counted from 1.
    checked16(static_cast<long long>(backslash) + 1);
    const std::int16_t red = int16OrOverflow(readPart(Texte.substr(0, slash)));
    const std::int16_t green = int16OrOverflow(readPart(Texte.substr(slash + 1, backslash - slash - 1)));
    const std::int16_t blue = int16OrOverflow(readPart(Texte.substr(backslash + 1, 3)));
    Resultat = "&H00" + hexDigits(blue) + hexDigits(green) + hexDigits(red) + "&";
}

Colour colourFromLiteral(const std::string& literal) {
    const auto typeMismatch = [] { throw PlatformError(13, "Type mismatch"); };
    if (literal.size() < 3 || literal[0] != '&' || (literal[1] != 'H' && literal[1] != 'h'))
        typeMismatch();
    std::size_t end = literal.size();
    if (literal.back() == '&')
        --end;
    if (end <= 2)
        typeMismatch();
    std::uint64_t value = 0;
    for (std::size_t i = 2; i < end; ++i) {
        const auto digit = hexDigitValue(literal[i]);
        if (!digit)
            typeMismatch();
        value = value * 16 + static_cast<std::uint64_t>(*digit);
        if (value > 0xFFFFFFFFull)
            throw PlatformError(PlatformErrorNumber::Overflow, "Overflow");
    }
    if (value > 0xFFFFFF)
        throw PlatformError(PlatformErrorNumber::InvalidPropertyValue, "Invalid property value");
    return static_cast<Colour>(value);
}

} // namespace tissage
