#pragma once
// What the weaving engine updates on the main window: the lift-plan display, the
// pattern path and pick-count labels, the tabby labels, the starting-tabby choice of
// the configuration panel and the save button.

#include <cstdint>
#include <string>

namespace tissage {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb Rouge{255, 0, 0};
constexpr Rgb Noir{0, 0, 0};

class WeavingView {
public:
    virtual ~WeavingView() = default;
    // Redraws the 20 rows of the display around the pick (and, while weaving runs,
    // sends the current pick first).
    virtual void AfficherDuite(std::int16_t duite) = 0;
    // Caption of the pattern path label.
    virtual void setPatternPath(const std::string& text) = 0;
    virtual bool isPickCountVisible() const = 0;
    // Caption of the pick-count label.
    virtual void setPickCount(const std::string& text) = 0;
    // Text shown by the starting-tabby list of the configuration panel.
    virtual std::string startingTabbyChoice() const = 0;
    virtual void setTabbyLabels(const std::string& tabbyA, Rgb colourA, const std::string& tabbyB,
                                Rgb colourB) = 0;
    virtual bool isSaveButtonVisible() const = 0;
    virtual void showSaveButton() = 0;
};

} // namespace tissage
