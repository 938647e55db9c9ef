#include "engine/PickLine.h"

#include "engine/Texte.h"

namespace tissage {

std::string_view pickList(std::string_view line) {
    const auto equals = line.find('=');
    return equals == std::string_view::npos ? line : line.substr(equals + 1);
}

void raiseHarnesses(std::string_view list, LigneLevee& row) {
    std::size_t start = 0;
    for (int field = 0; field < MaxChampsLigne; ++field) {
        const auto comma = list.find(',', start);
        const auto text = list.substr(start, comma == std::string_view::npos ? list.npos : comma - start);
        const auto harness = leadingInt16(text);
        if (harness && *harness >= 0 && *harness <= MaxLames)
            row[static_cast<std::size_t>(*harness)] = 1;
        if (comma == std::string_view::npos)
            return;
        start = comma + 1;
    }
}

std::string loomString(const LigneLevee& row, int harnessCount) {
    std::string text;
    if (harnessCount < 1)
        return text;
    text.reserve(static_cast<std::size_t>(harnessCount));
    for (int h = harnessCount; h >= 1; --h)
        text.push_back(h <= MaxLames && row[static_cast<std::size_t>(h)] == 1 ? '1' : '0');
    return text;
}

} // namespace tissage
