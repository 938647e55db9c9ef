#pragma once
// Fills the program's picture registry with every picture drawn here, each drawn when a
// window first looks it up. The program calls registerPictures once at start-up, before any
// window is built; the registry must not outlive the QApplication, since the letters on the
// pictures need the application's font database when they are drawn.

#include "platform/PictureRegistry.h"

#include <QImage>
#include <QString>
#include <vector>

namespace tissage::assets {

void registerPictures(PictureRegistry& registry);

// Where each picture goes in the registry and how it is drawn, in a fixed order.
struct RegisteredDrawing {
    int number;   // a bitmap resource's number; 0 for a named picture
    QString name; // a named picture's name
    PictureRegistry::Drawing draw;
};
std::vector<RegisteredDrawing> registeredDrawings();

// Every picture the program shows, with a label saying where it goes ("resource 775",
// "named Fond24", "Dessins Boutons/IMG487.BMP"); for the contact sheet and the tests.
struct CataloguedPicture {
    QString label;
    QImage image;
};
std::vector<CataloguedPicture> drawAllPictures();

} // namespace tissage::assets
