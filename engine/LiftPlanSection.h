#pragma once
// Reading the lift-plan section of a WIF pattern, line by line.

#include "engine/LineReader.h"
#include "engine/ModuleTissage.h"

namespace tissage {

struct LiftPlanSection {
    enum class Outcome {
        Read,         // the section was read (it may hold no pick line)
        NoSection,    // no "[LIFTPLAN]" line
        TooManyLines, // a line was taken after the last pick line the model has room for
    };
    Outcome outcome = Outcome::NoSection;
    int count = 0; // the pick lines read
};

// Section rules: a line equal to "[LIFTPLAN]" starts the section and is taken as its
// header; any other line beginning with "[" ends it; the other lines are taken while
// inside it. Names are compared exactly, without trimming. Lines that are empty or
// blank only are dropped. At most maxPicks pick lines: any further taken line, a blank
// one included, ends the read with TooManyLines.
// The header is written to lines[0] and the pick lines to lines[1] to lines[count]; no
// other entry is touched. After
// TooManyLines the lines written so far stay, and count is 0.
LiftPlanSection readLiftPlanSection(LineReader& reader, int maxPicks, PatternLines& lines);

} // namespace tissage
