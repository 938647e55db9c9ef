#include "engine/LiftPlanSection.h"

#include <algorithm>

namespace tissage {

LiftPlanSection readLiftPlanSection(LineReader& reader, int maxPicks, PatternLines& lines) {
    maxPicks = std::clamp(maxPicks, 0, MaxLignesPatron);
    LiftPlanSection section;
    // Starts outside the section at every read, so nothing of an earlier file can leak in.
    bool inSection = false;
    bool found = false;
    std::string_view line;
    while (reader.next(line)) {
        if (line == "[LIFTPLAN]") {
            inSection = true;
        } else if (!line.empty() && line.front() == '[') {
            // Any other section ends the lift plan: a colour table or a private section
            // that follows it must never become picks sent to the loom.
            inSection = false;
        }
        if (!inSection)
            continue;
        if (!found) {
            found = true;
            lines.set(0, line);
            continue;
        }
        if (section.count >= maxPicks) {
            section.outcome = LiftPlanSection::Outcome::TooManyLines;
            section.count = 0;
            return section;
        }
        if (std::all_of(line.begin(), line.end(), [](char c) { return c == ' '; }))
            continue; // empty or blanks only
        ++section.count;
        lines.set(static_cast<std::size_t>(section.count), line);
    }
    section.outcome = found ? LiftPlanSection::Outcome::Read : LiftPlanSection::Outcome::NoSection;
    return section;
}

} // namespace tissage
