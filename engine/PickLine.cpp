#include "engine/PickLine.h"

#include "engine/Texte.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tissage {

namespace {

constexpr HarnessSet harnessBit(int harness) { return HarnessSet{1} << harness; }

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The eight characters of eight harnesses, the highest first, for each set of them: entry b
// is what the loom string shows for harnesses 8 down to 1 when they are raised as the bits
// of b are.
constexpr auto EightHarnesses = [] {
    std::array<std::array<char, 8>, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        for (std::size_t k = 0; k < 8; ++k)
            table[b][k] = (b >> (7 - k)) & 1 ? '1' : '0';
    return table;
}();

// The eight cells of eight harnesses for each set of them: entry b holds 1 in cell k when bit
// k of b is set, 0 elsewhere.
constexpr auto EightCells = [] {
    std::array<std::array<LiftCell, 8>, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        for (std::size_t k = 0; k < 8; ++k)
            table[b][k] = static_cast<LiftCell>((b >> k) & 1);
    return table;
}();

} // namespace

std::string_view pickList(std::string_view line) {
    // The key before the "=" is a few characters: a plain loop finds it sooner than a
    // library search, which a rebuild would call for every pick.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '=')
            return line.substr(i + 1);
    return line;
}

HarnessSet harnessesOf(std::string_view list) {
    HarnessSet raised = 0;
    const char* field = list.data();
    const char* const end = field + list.size();
    int count = 0;
    // Nearly every field of a lift plan is one or two digits and a comma: nothing can
    // continue such a number, and it is read here at once.
    for (; count < MaxChampsLigne && end - field >= 3; ++count) {
        if (!isDigit(field[0]))
            break;
        const int first = field[0] - '0';
        if (field[1] == ',') {
            raised |= harnessBit(first);
            field += 2;
            continue;
        }
        if (!isDigit(field[1]) || field[2] != ',')
            break;
        const int harness = first * 10 + (field[1] - '0');
        if (harness <= MaxLames)
            raised |= harnessBit(harness);
        field += 3;
    }
    // Any other field goes to the number reader.
    for (; count < MaxChampsLigne; ++count) {
        const auto [harness, stop] = quickLeadingInt16(field, end);
        if (harness >= 0 && harness <= MaxLames)
            raised |= harnessBit(harness);
        field = stop;
        while (field != end && *field != ',')
            ++field;
        if (field == end)
            break;
        ++field;
    }
    return raised;
}

void raiseHarnesses(HarnessSet harnesses, LigneLevee& row) {
    for (; harnesses != 0; harnesses &= harnesses - 1)
        row[static_cast<std::size_t>(std::countr_zero(harnesses))] = 1;
}

void raiseHarnesses(std::string_view list, LigneLevee& row) { raiseHarnesses(harnessesOf(list), row); }

void writeRow(HarnessSet harnesses, LigneLevee& row) {
    // Eight cells at a time, then the one after the last eight.
    static_assert(MaxLames % 8 == 0);
    for (std::size_t first = 0; first < MaxLames; first += 8)
        std::memcpy(&row[first], EightCells[(harnesses >> first) & 0xFF].data(), 8 * sizeof(LiftCell));
    row[MaxLames] = static_cast<LiftCell>((harnesses >> MaxLames) & 1);
}

HarnessSet raisedIn(const LigneLevee& row) {
    HarnessSet raised = 0;
    for (std::size_t h = 0; h < row.size(); ++h)
        if (row[h] == 1)
            raised |= harnessBit(static_cast<int>(h));
    return raised;
}

std::size_t loomStringSize(int harnessCount) { return static_cast<std::size_t>(std::max(harnessCount, 0)); }

void loomString(HarnessSet raised, std::span<char> text) {
    int harness = static_cast<int>(text.size()); // the harness the next character stands for
    char* out = text.data();
    // One by one down to a multiple of eight, then eight at a time. Harnesses the model
    // has no room for are never raised.
    for (; harness % 8 != 0; --harness)
        *out++ = harness <= MaxLames && (raised >> harness) & 1 ? '1' : '0';
    for (; harness > 0; harness -= 8) {
        const int lowest = harness - 7;
        const auto eight = lowest <= MaxLames ? (raised >> lowest) & 0xFF : 0;
        std::memcpy(out, EightHarnesses[eight].data(), 8);
        out += 8;
    }
}

void writePick(HarnessSet harnesses, LigneLevee& row, std::span<char> loomText) {
    writeRow(harnesses, row);
    loomString(harnesses, loomText);
}

std::string loomString(HarnessSet raised, int harnessCount) {
    std::string text(loomStringSize(harnessCount), '0');
    loomString(raised, text);
    return text;
}

} // namespace tissage
