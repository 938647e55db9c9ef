#pragma once
// The wait window as the lift-plan parser sees it: made visible without waiting,
// a percentage written while the lines are parsed, hidden (not closed) at the end.

#include <string>

namespace tissage {

class WaitProgress {
public:
    virtual ~WaitProgress() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;
    // Writes the percentage label (" 38 %") and repaints it at once.
    virtual void setPercentText(const std::string& text) = 0;
};

} // namespace tissage
