#pragma once
// The main window as the weaving engine updates it: the display, the path and pick-count
// labels, the tabby labels and the starting-tabby list of the configuration panel, and
// the save button.

#include "engine/WeavingView.h"
#include "window/LiftPlanDisplay.h"
#include "window/MainWindowControls.h"

namespace tissage {

class WindowWeavingView final : public WeavingView {
public:
    WindowWeavingView(MainWindowControls& controls, LiftPlanDisplay& display)
        : controls_(controls), display_(display) {}

    void AfficherDuite(std::int16_t duite) override { display_.AfficherDuite(duite); }
    void setPatternPath(const std::string& text) override;
    bool isPickCountVisible() const override { return controls_.LblNombreLigne->Visible(); }
    void setPickCount(const std::string& text) override;
    std::string startingTabbyChoice() const override;
    void setTabbyLabels(const std::string& tabbyA, Rgb colourA, const std::string& tabbyB,
                        Rgb colourB) override;
    bool isSaveButtonVisible() const override { return controls_.BoutonProgramme[2]->Visible(); }
    void showSaveButton() override { controls_.BoutonProgramme[2]->show(); }

private:
    MainWindowControls& controls_;
    LiftPlanDisplay& display_;
};

} // namespace tissage
