#pragma once
// The byte layout of the three record files: 16-bit little-endian integers, truth
// values -1 and 0, text fields as their bytes padded with blanks, the date an OLE date.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tissage {

constexpr std::size_t TailleReprise = 281;
constexpr std::size_t TailleLigneReprise = 70;
constexpr std::size_t TailleConfiguration = 20;
constexpr std::size_t TailleChemin = 255;

// Record of "Resume.Tis".
struct EnregistrementReprise {
    double DateSauvegarde = 0.0;
    std::string CheminWif;
    std::int16_t NombreDuitesParPatron = 0;
    std::int16_t NumeroPortCom = 0;
    std::int16_t NombreLames = 0;
    std::int16_t DuitesActives = 0;
    std::int16_t ModeTissage = 0;
    std::int16_t SensInverse = 0;
    std::int16_t SensHaut = 0;
    std::int16_t DuiteCourante = 0;
    std::int16_t ToileAEnPremier = 0;
    friend bool operator==(const EnregistrementReprise&, const EnregistrementReprise&) = default;
};

// Record of "Configuration.Con".
struct EnregistrementConfiguration {
    std::int16_t NumeroPortCom = 0;
    std::int16_t NombreLames = 0;
    std::int16_t DuitesActives = 0;
    std::int16_t SensHaut = 0;
    std::int16_t ModeTissage = 0;
    std::int16_t SensInverse = 0;
    std::int16_t DuiteCourante = 0;
    std::int16_t ToileAEnPremier = 0;
    std::int16_t BullesAideActives = 0;
    std::int16_t LangueFrancaise = 0;
    friend bool operator==(const EnregistrementConfiguration&, const EnregistrementConfiguration&) = default;
};

using OctetsReprise = std::array<std::uint8_t, TailleReprise>;
using OctetsLigneReprise = std::array<std::uint8_t, TailleLigneReprise>;
using OctetsConfiguration = std::array<std::uint8_t, TailleConfiguration>;

// The path is stored with its outer blanks removed; a longer path than the field is cut
// here, so callers refuse such a path before they encode it.
OctetsReprise encodeReprise(const EnregistrementReprise& record);
EnregistrementReprise decodeReprise(std::span<const std::uint8_t, TailleReprise> bytes);

// A line longer than the field is cut.
OctetsLigneReprise encodeLigneReprise(std::string_view line);
// The line with its outer blanks removed.
std::string decodeLigneReprise(std::span<const std::uint8_t, TailleLigneReprise> bytes);

OctetsConfiguration encodeConfiguration(const EnregistrementConfiguration& record);
// Reads as much of the record as there are bytes (a short file reads as zeros beyond
// its end).
EnregistrementConfiguration decodeConfiguration(std::span<const std::uint8_t> bytes);

// Whether the stored path fits its field once its outer blanks are removed.
bool cheminTientDansEnregistrement(std::string_view path);

} // namespace tissage
