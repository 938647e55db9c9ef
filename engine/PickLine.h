#pragma once
// A pick line, "key=harness,harness,...", turned into a row of the lift plan and into
// the string of "0"/"1" characters the loom receives.

#include "engine/ModuleTissage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tissage {

// The harnesses of a pick, bit h standing for harness h (0 to MaxLames).
using HarnessSet = std::uint64_t;

// Fields of a pick line that are read; any after them are ignored.
constexpr int MaxChampsLigne = 50;

// The list part of a pick line: what follows the first "=", or the whole line.
std::string_view pickList(std::string_view line);

// The harness h of each field of the list. A field's harness is its leading number
// rounded half to even (an empty field is harness 0). Every field is read whole, the last
// one included. Harness numbers outside 0 to 32 and fields after the fiftieth are ignored.
HarnessSet harnessesOf(std::string_view list);

// Sets row[h] := 1 for each harness; cells are only ever set, never cleared.
void raiseHarnesses(HarnessSet harnesses, LigneLevee& row);
void raiseHarnesses(std::string_view list, LigneLevee& row);

// The row of a pick that raises these harnesses and no other: 1 in their cells, 0 elsewhere.
void writeRow(HarnessSet harnesses, LigneLevee& row);

// The harnesses whose cell holds 1.
HarnessSet raisedIn(const LigneLevee& row);

// One character per harness, harness harnessCount first and harness 1 last: "1" when it
// is raised. Harnesses the model has no room for are never raised. A rebuild writes
// thousands of them, each into its room: `text`, of loomStringSize(harnessCount) characters.
std::size_t loomStringSize(int harnessCount);
void loomString(HarnessSet raised, std::span<char> text);
std::string loomString(HarnessSet raised, int harnessCount);

// The row and the loom string of a pick that raises these harnesses and no other, at once: a
// rebuild writes thousands of them.
void writePick(HarnessSet harnesses, LigneLevee& row, std::span<char> loomText);

} // namespace tissage
