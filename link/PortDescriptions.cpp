/*
 * Turns a PortFailure into a short sentence. The failure's table row is looked up, its French or
 * English wording is copied with %p and %s replaced, and a non-empty device path is appended after
 * a carriage return.
 */
#include "link/PortDescriptions.h"

#include <array>
#include <string_view>

namespace tissage {

namespace {

struct Wording {
    PortFailure failure;
    // "%p" stands for the port's name, "%s" for the settings string.
    std::string_view french;
    std::string_view english;
};

// The lookup scans every row without stopping. A failure with no row yields only the device part,
// and a repeated failure would be written once per row.
constexpr std::array<Wording, 10> Wordings{{
    {PortFailure::NoDevice, "Aucun appareil au port %p", "No device at port %p"},
    {PortFailure::AlreadyOpen, "Le port %p est déjà ouvert", "Port %p is already open"},
    {PortFailure::Busy, "Le port %p est occupé ou interdit", "Port %p is busy or not allowed"},
    {PortFailure::CannotOpen, "Le port %p ne s'ouvre pas", "Port %p does not open"},
    {PortFailure::BadSettings, "Paramètres de port non valides: %s", "Invalid port settings: %s"},
    {PortFailure::RefusedSettings, "Le port %p refuse %s", "Port %p refuses %s"},
    {PortFailure::RefusedHandshaking, "Le port %p refuse le contrôle de flux",
     "Port %p refuses the handshaking setting"},
    {PortFailure::NotOpen, "Le port %p n'est pas ouvert", "Port %p is not open"},
    {PortFailure::Lost, "Le port %p ne répond plus (débranché ?)", "Port %p no longer answers (unplugged?)"},
    {PortFailure::WriteFailed, "Écriture impossible au port %p", "Cannot write to port %p"},
}};

} // namespace

std::string portFailureText(PortFailure failure, bool french, const std::string& port,
                            const std::string& device, const std::string& settings) {
    std::string text;
    for (const Wording& w : Wordings) {
        if (w.failure != failure)
            continue;
        const std::string_view wording = french ? w.french : w.english;
        // Only "%p" and "%s" are replaced; any other "%", including a final one, is copied as it
        // stands. "Le port %p refuse %s" with "COM1" and "1200,N,8,1" gives "Le port COM1 refuse
        // 1200,N,8,1".
        for (std::size_t i = 0; i < wording.size(); ++i) {
            if (wording[i] == '%' && i + 1 < wording.size() &&
                (wording[i + 1] == 'p' || wording[i + 1] == 's')) {
                text += wording[i + 1] == 'p' ? port : settings;
                // Skips the placeholder's letter, already written in its replacement.
                ++i;
            } else {
                text += wording[i];
            }
        }
    }
    // An empty device adds nothing, so the text never ends in a bare carriage return.
    if (!device.empty())
        text += "\r" + device;
    return text;
}

} // namespace tissage
