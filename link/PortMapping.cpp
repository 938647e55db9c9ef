#include "link/PortMapping.h"

#include <system_error>

namespace tissage {

std::filesystem::path portDeviceName(int number, const std::filesystem::path& applicationFolder) {
    if (number < 1)
        return {};
    std::error_code ignored;
    const auto link = applicationFolder / "Data" / ("COM" + std::to_string(number));
    // The name counts as soon as it exists, even as a dangling link: the weaver meant it.
    if (std::filesystem::symlink_status(link, ignored).type() != std::filesystem::file_type::not_found)
        return link;
    return "/dev/ttyS" + std::to_string(number - 1);
}

std::optional<std::filesystem::path> resolvePortDevice(const std::filesystem::path& name) {
    if (name.empty())
        return std::nullopt;
    std::error_code error;
    const auto device = std::filesystem::canonical(name, error);
    if (error || !std::filesystem::is_character_file(device, error) || error)
        return std::nullopt;
    return device;
}

} // namespace tissage
