#pragma once
// The message kinds of the short message window: four values of the status word that choose
// a title and a symbol when the window loads. No procedure stores them, so in practice the
// window shows its design symbol and the caller's title; the table stays for what the window
// recognises.

#include <array>
#include <cstdint>

namespace tissage {

constexpr std::int16_t TypeMessageErreur = 16;
constexpr std::int16_t TypeMessageConfirmation = 32;
constexpr std::int16_t TypeMessageAvertissement = 48;
constexpr std::int16_t TypeMessageInformation = 64;

// The bitmap resource of the design symbol, the red disc with the white cross.
constexpr int SymboleErreurResource = 278;

struct MessageKind {
    std::int16_t value;
    const char* title;  // UTF-8
    int symbolResource; // bitmap resource number
};

constexpr std::array<MessageKind, 4> MessageKinds{{
    {TypeMessageErreur, "Erreur", 278},
    {TypeMessageConfirmation, "Confirmation", 279},
    {TypeMessageAvertissement, "Avertissement", 280},
    {TypeMessageInformation, "Information", 281},
}};

// The kind the status word names, or nullptr for any other value.
constexpr const MessageKind* messageKindOf(std::int16_t etatOperation) {
    for (const auto& kind : MessageKinds)
        if (kind.value == etatOperation)
            return &kind;
    return nullptr;
}

// The symbol shows whenever the status word is not 0 (a value left over from an earlier
// operation included).
constexpr bool symbolShown(std::int16_t etatOperation) { return etatOperation != 0; }

} // namespace tissage
