#include "engine/LiftPlanSection.h"

#include "engine/Texte.h"

namespace tissage {

bool readTextLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr || !in.good())
        return false;
    using Traits = std::char_traits<char>;
    bool any = false;
    for (;;) {
        const auto c = buffer->sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            in.setstate(std::ios::eofbit);
            return any;
        }
        any = true;
        const char ch = Traits::to_char_type(c);
        if (ch == '\n')
            return true;
        if (ch == '\r') {
            if (Traits::eq_int_type(buffer->sgetc(), Traits::to_int_type('\n')))
                buffer->sbumpc();
            return true;
        }
        line.push_back(ch);
    }
}

LiftPlanSection readLiftPlanSection(std::istream& in, int maxPicks) {
    LiftPlanSection section;
    // Starts outside the section at every read, so nothing of an earlier file can leak in.
    bool inSection = false;
    bool found = false;
    std::string line;
    while (readTextLine(in, line)) {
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
            section.header = line;
            continue;
        }
        if (static_cast<int>(section.picks.size()) >= maxPicks) {
            section.outcome = LiftPlanSection::Outcome::TooManyLines;
            section.picks.clear();
            return section;
        }
        if (trimBlanks(line).empty())
            continue;
        section.picks.push_back(line);
    }
    section.outcome = found ? LiftPlanSection::Outcome::Read : LiftPlanSection::Outcome::NoSection;
    return section;
}

} // namespace tissage
