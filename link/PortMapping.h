#pragma once
// Which device a port number means. Port n is "Data/COMn" in the application folder when
// that name exists (a symbolic link the weaver makes to the real device, such as
// /dev/ttyUSB0), otherwise /dev/ttyS(n-1).

#include <filesystem>
#include <optional>
#include <string>

namespace tissage {

// The name for port n; empty for a number below 1.
std::filesystem::path portDeviceName(int number, const std::filesystem::path& applicationFolder);

// The device the name leads to, links followed; nullopt when it leads to no character
// device (a dangling link, a plain file, nothing at all).
std::optional<std::filesystem::path> resolvePortDevice(const std::filesystem::path& name);

} // namespace tissage
