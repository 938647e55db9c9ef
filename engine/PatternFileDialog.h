#pragma once
// The open-file dialog in which the weaver picks a pattern file. A cancel is told
// apart from a failure of the dialog itself.

#include <string>

namespace tissage {

struct PatternFileChoice {
    enum class Outcome { Chosen, Cancelled, Failed };
    Outcome outcome = Outcome::Cancelled;
    std::string path;        // when Chosen
    int failureNumber = 0;   // when Failed
    std::string description; // when Failed
};

class PatternFileDialog {
public:
    virtual ~PatternFileDialog() = default;
    // Shows the dialog modally with the initial file name (folder and wildcard) and the
    // filter ("description|pattern"). The main window repaints itself once it is closed.
    virtual PatternFileChoice choosePatternFile(const std::string& initialName,
                                                const std::string& filter) = 0;
};

} // namespace tissage
