#pragma once
// What the serial port says when it fails, in the weaver's language: short enough for a
// line of the error window, with the device's path, when there is one, on a line of its
// own (after a carriage return). The port's own numbers go with them (LoomPort.h).

#include <string>

namespace tissage {

enum class PortFailure {
    NoDevice,           // 8002: the port number leads to no device
    AlreadyOpen,        // 8005
    Busy,               // 8010: held by another program, or access refused
    CannotOpen,         // 8010: any other refusal of the device
    BadSettings,        // 8015: a settings string the port cannot take
    RefusedSettings,    // 8015: settings the device refuses
    RefusedHandshaking, // 8015
    NotOpen,            // 8018
    Lost,               // 8020: unplugged, or the peer hung up
    WriteFailed,        // 8020
};

// `port` is the port's name ("COM1"), `settings` the settings string where it matters,
// `device` the device's path or empty.
std::string portFailureText(PortFailure failure, bool french, const std::string& port,
                            const std::string& device = {}, const std::string& settings = {});

} // namespace tissage
