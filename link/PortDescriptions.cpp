#include "link/PortDescriptions.h"

namespace tissage {

std::string portFailureText(PortFailure failure, bool french, const std::string& port,
                            const std::string& device, const std::string& settings) {
    std::string text;
    switch (failure) {
    case PortFailure::NoDevice:
        text = french ? "Aucun appareil au port " + port : "No device at port " + port;
        break;
    case PortFailure::AlreadyOpen:
        text = french ? "Le port " + port + " est déjà ouvert" : "Port " + port + " is already open";
        break;
    case PortFailure::Busy:
        text = french ? "Le port " + port + " est occupé ou interdit"
                      : "Port " + port + " is busy or not allowed";
        break;
    case PortFailure::CannotOpen:
        text = french ? "Le port " + port + " ne s'ouvre pas" : "Port " + port + " does not open";
        break;
    case PortFailure::BadSettings:
        text = french ? "Paramètres de port non valides: " + settings : "Invalid port settings: " + settings;
        break;
    case PortFailure::RefusedSettings:
        text = french ? "Le port " + port + " refuse " + settings : "Port " + port + " refuses " + settings;
        break;
    case PortFailure::RefusedHandshaking:
        text = french ? "Le port " + port + " refuse le contrôle de flux"
                      : "Port " + port + " refuses the handshaking setting";
        break;
    case PortFailure::NotOpen:
        text = french ? "Le port " + port + " n'est pas ouvert" : "Port " + port + " is not open";
        break;
    case PortFailure::Lost:
        text = french ? "Le port " + port + " ne répond plus (débranché ?)"
                      : "Port " + port + " no longer answers (unplugged?)";
        break;
    case PortFailure::WriteFailed:
        text = french ? "Écriture impossible au port " + port : "Cannot write to port " + port;
        break;
    }
    if (!device.empty())
        text += "\r" + device;
    return text;
}

} // namespace tissage
