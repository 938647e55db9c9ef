/*
 * Passes the engine's view calls on to the main window's controls, turning std::string into
 * QString for the captions.
 */
#include "window/WindowWeavingView.h"

namespace tissage {

void WindowWeavingView::setPatternPath(const std::string& text) {
    controls_.LblCheminWif->setCaption(QString::fromStdString(text));
}

void WindowWeavingView::setPickCount(const std::string& text) {
    controls_.LblNombreLigne->setCaption(QString::fromStdString(text));
}

std::string WindowWeavingView::startingTabbyChoice() const {
    // Reads the text of configuration list 8, the starting-tabby list.
    return controls_.ComConfiguration[8]->Text().toStdString();
}

void WindowWeavingView::setTabbyLabels(const std::string& tabbyA, Rgb colourA, const std::string& tabbyB,
                                       Rgb colourB) {
    controls_.LblTabbyA->setCaption(QString::fromStdString(tabbyA));
    // Each Rgb goes through RGB into the colour value that sets the label's text colour.
    controls_.LblTabbyA->setForeColor(RGB(colourA.r, colourA.g, colourA.b));
    controls_.LblTabbyB->setCaption(QString::fromStdString(tabbyB));
    controls_.LblTabbyB->setForeColor(RGB(colourB.r, colourB.g, colourB.b));
}

} // namespace tissage
