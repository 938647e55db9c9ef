/*
 * Turns the resume record, a resume line and the settings record into fixed-size byte arrays and
 * back. Integers are stored as 16-bit little-endian values, the date as the little-endian 64-bit
 * pattern of the double, and text as a blank-padded field, whatever the machine's byte order. The
 * resume record is the date, then a path field of TailleChemin bytes, then nine integers. The
 * settings record is ten integers starting at offset 0.
 */
#include "engine/RecordLayout.h"

#include "engine/Texte.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tissage {

namespace {

// The low byte comes first, so -2 (0xFFFE) is stored as FE FF.
void putInt16(std::uint8_t* at, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    at[0] = static_cast<std::uint8_t>(bits & 0xFF);
    at[1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int16_t getInt16(const std::uint8_t* at) {
    // The shift is done in int, and the casts through uint16 to int16 restore the sign, so FE FF
    // reads back as -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

void putDouble(std::uint8_t* at, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

double getDouble(const std::uint8_t* at) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(at[i]) << (8 * i);
    return std::bit_cast<double>(bits);
}

// The whole field is filled with blanks, then as much text as fits is copied in. "ab" in a 5-byte
// field becomes "ab" followed by three blanks, and a longer text is cut at the field size.
void putText(std::uint8_t* at, std::size_t size, std::string_view text) {
    std::memset(at, ' ', size);
    std::memcpy(at, text.data(), std::min(size, text.size()));
}

std::string getText(const std::uint8_t* at, std::size_t size) {
    // Outer blanks are trimmed, so a text saved with outer blanks comes back without them.
    return std::string(trimBlanks(std::string_view(reinterpret_cast<const char*>(at), size)));
}

// Offsets in the resume record.
constexpr std::size_t AtDate = 0, AtPath = 8, AtIntegers = AtPath + TailleChemin;

} // namespace

OctetsReprise encodeReprise(const EnregistrementReprise& r) {
    OctetsReprise bytes{};
    putDouble(&bytes[AtDate], r.DateSauvegarde);
    // SauverReprise checks with cheminTientDansEnregistrement that the trimmed path fits, so a
    // path written from there is not cut.
    putText(&bytes[AtPath], TailleChemin, trimBlanks(r.CheminWif));
    // The order of this list is the record layout, and decodeReprise lists the same fields in the
    // same order.
    const std::int16_t values[] = {r.NombreDuitesParPatron, r.NumeroPortCom, r.NombreLames, r.DuitesActives,
                                   r.ModeTissage,           r.SensInverse,   r.SensHaut,    r.DuiteCourante,
                                   r.ToileAEnPremier};
    std::size_t at = AtIntegers;
    for (auto v : values) {
        putInt16(&bytes[at], v);
        at += 2;
    }
    return bytes;
}

EnregistrementReprise decodeReprise(std::span<const std::uint8_t, TailleReprise> bytes) {
    EnregistrementReprise r;
    r.DateSauvegarde = getDouble(&bytes[AtDate]);
    r.CheminWif = getText(&bytes[AtPath], TailleChemin);
    std::int16_t* fields[] = {&r.NombreDuitesParPatron, &r.NumeroPortCom, &r.NombreLames, &r.DuitesActives,
                              &r.ModeTissage,           &r.SensInverse,   &r.SensHaut,    &r.DuiteCourante,
                              &r.ToileAEnPremier};
    std::size_t at = AtIntegers;
    for (auto* field : fields) {
        *field = getInt16(&bytes[at]);
        at += 2;
    }
    return r;
}

OctetsLigneReprise encodeLigneReprise(std::string_view line) {
    OctetsLigneReprise bytes{};
    putText(bytes.data(), bytes.size(), line);
    return bytes;
}

std::string decodeLigneReprise(std::span<const std::uint8_t, TailleLigneReprise> bytes) {
    return getText(bytes.data(), bytes.size());
}

OctetsConfiguration encodeConfiguration(const EnregistrementConfiguration& r) {
    OctetsConfiguration bytes{};
    // The order of this list is the settings layout, and decodeConfiguration lists the same fields
    // in the same order.
    const std::int16_t values[] = {r.NumeroPortCom,     r.NombreLames,    r.DuitesActives, r.SensHaut,
                                   r.ModeTissage,       r.SensInverse,    r.DuiteCourante, r.ToileAEnPremier,
                                   r.BullesAideActives, r.LangueFrancaise};
    std::size_t at = 0;
    for (auto v : values) {
        putInt16(&bytes[at], v);
        at += 2;
    }
    return bytes;
}

// Accepts input of any length: a short or empty span is padded with zeros, and bytes beyond the
// record are ignored.
EnregistrementConfiguration decodeConfiguration(std::span<const std::uint8_t> bytes) {
    OctetsConfiguration full{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), full.size()), full.begin());
    EnregistrementConfiguration r;
    std::int16_t* fields[] = {&r.NumeroPortCom,     &r.NombreLames,    &r.DuitesActives, &r.SensHaut,
                              &r.ModeTissage,       &r.SensInverse,    &r.DuiteCourante, &r.ToileAEnPremier,
                              &r.BullesAideActives, &r.LangueFrancaise};
    std::size_t at = 0;
    for (auto* field : fields) {
        *field = getInt16(&full[at]);
        at += 2;
    }
    return r;
}

// The length is measured after trimming, as encodeReprise stores it, so a path of exactly
// TailleChemin bytes fits.
bool cheminTientDansEnregistrement(std::string_view path) { return trimBlanks(path).size() <= TailleChemin; }

} // namespace tissage
