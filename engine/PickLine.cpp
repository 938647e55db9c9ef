#include "engine/PickLine.h"

#include "engine/Texte.h"

#include <algorithm>

namespace tissage {

std::string_view pickList(std::string_view line) {
    const auto equals = line.find('=');
    return equals == std::string_view::npos ? line : line.substr(equals + 1);
}

void raiseHarnesses(std::string_view list, LigneLevee& row) {
    const char* field = list.data();
    const char* const end = field + list.size();
    for (int count = 0; count < MaxChampsLigne; ++count) {
        const auto [harness, stop] = quickLeadingInt16(field, end);
        if (harness >= 0 && harness <= MaxLames)
            row[static_cast<std::size_t>(harness)] = 1;
        field = stop;
        while (field != end && *field != ',')
            ++field;
        if (field == end)
            return;
        ++field;
    }
}

void loomString(const LigneLevee& row, int harnessCount, std::string& text) {
    const int count = std::max(harnessCount, 0);
    text.resize(static_cast<std::size_t>(count));
    const int inModel = std::min(count, MaxLames);
    char* out = text.data();
    // Harnesses the model has no room for come first, and are never raised.
    const int beyond = count - inModel;
    for (int k = 0; k < beyond; ++k)
        out[k] = '0';
    out += beyond;
    for (int k = 0; k < inModel; ++k)
        out[k] = static_cast<char>('0' + (row[static_cast<std::size_t>(inModel - k)] == 1 ? 1 : 0));
}

} // namespace tissage
