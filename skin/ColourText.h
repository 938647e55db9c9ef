#pragma once
// Colours written as text: "red/green\blue" in decimal (for example "203/139\13"), turned
// into a colour literal "&H00BBGGRR&" and read back as a colour value.

#include "platform/Colour.h"

#include <string>

namespace tissage {

// Writes the colour literal of `Texte` into `Resultat`. An empty text leaves `Resultat` as
// it was. A text with no "/", no "\" or the "\" before the "/" is refused with
// PlatformError 5 (invalid argument), a part beyond 16 bits with PlatformError 6; in both
// cases `Resultat` is left as it was. The blue part is read from at most three characters.
void ConvertirCouleurTexte(const std::string& Texte, std::string& Resultat);

// The colour value a literal "&H...&" reads as, for a drawing colour. PlatformError 13 for
// a text that is no literal, 6 past 32 bits, 380 for a value that is no RGB colour (a
// component past 255 spills into the top byte).
Colour colourFromLiteral(const std::string& literal);

} // namespace tissage
