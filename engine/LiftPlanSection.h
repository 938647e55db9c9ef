#pragma once
// Reading the lift-plan section of a WIF pattern, line by line, without touching the model.

#include <istream>
#include <string>
#include <vector>

namespace tissage {

// Reads one line; CR LF, LF and a lone CR all end a line (files come from Windows,
// Unix and old Macs). False at the end of the input when no character was left.
bool readTextLine(std::istream& in, std::string& line);

struct LiftPlanSection {
    enum class Outcome {
        Read,         // the section was read (it may hold no pick line)
        NoSection,    // no "[LIFTPLAN]" line
        TooManyLines, // a line was taken after the last pick line the model has room for
    };
    Outcome outcome = Outcome::NoSection;
    std::string header;             // the "[LIFTPLAN]" line itself
    std::vector<std::string> picks; // the pick lines, blank ones dropped
};

// Section rules: a line equal to "[LIFTPLAN]" starts the section and is taken as its
// header; any other line beginning with "[" ends it; the other lines are taken while
// inside it. Names are compared exactly, without trimming. Lines that are empty or
// blank only are dropped. At most maxPicks pick lines: any further taken line, a blank
// one included, ends the read with TooManyLines.
LiftPlanSection readLiftPlanSection(std::istream& in, int maxPicks);

} // namespace tissage
