#pragma once
// The four help-bubble windows as the hover help drives them: a line written loads its window without showing
// it; shown without waiting; placed by Top, then Left (screen twips); asked whether it is visible; unloaded,
// after which the next touch loads it anew with its design captions. The secondary windows provide them;
// tests fake them.

#include "window/BubblePlacement.h"

#include <QString>

namespace tissage {

class SecondaryWindows;

class HelpBubbles {
public:
    virtual ~HelpBubbles() = default;
    virtual void setLine(Bulle bulle, int line,
                         const QString &text) = 0; // line 1 to 6
    virtual void show(Bulle bulle) = 0;
    virtual void setTop(Bulle bulle, double twips) = 0;
    virtual void setLeft(Bulle bulle, double twips) = 0;
    // False for a bubble that is not loaded; asking loads nothing.
    virtual bool visible(Bulle bulle) const = 0;
    virtual void unload(Bulle bulle) = 0;
};

// The bubbles of the secondary windows.
class SecondaryHelpBubbles final : public HelpBubbles {
public:
    explicit SecondaryHelpBubbles(SecondaryWindows &windows) : windows_(windows) {}
    void setLine(Bulle bulle, int line, const QString &text) override;
    void show(Bulle bulle) override;
    void setTop(Bulle bulle, double twips) override;
    void setLeft(Bulle bulle, double twips) override;
    bool visible(Bulle bulle) const override;
    void unload(Bulle bulle) override;

private:
    SecondaryWindows &windows_;
};

} // namespace tissage
