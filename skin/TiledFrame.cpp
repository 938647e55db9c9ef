#include "skin/TiledFrame.h"

#include "platform/PlatformError.h"
#include "skin/PixelUnits.h"

#include <string>

namespace tissage {

namespace {

// Each placement takes its bitmap anew, as a resource load would.
void place(Surface& target, const PictureRegistry& images, int resource, int x, int y) {
    const QImage picture = images.resource(resource);
    if (picture.isNull())
        throw PlatformError(PlatformErrorNumber::ResourceNotFound,
                            "Resource with identifier '" + std::to_string(resource) + "' not found");
    target.PaintPicture(picture, x, y);
}

} // namespace

void DessinerCadreTuiles(FondFenetre& etat, Surface& Fenetre, const PictureRegistry& images) {
    PixelUnitScope pixels(etat, Fenetre);
    const auto [W, H] = measureInPixels(Fenetre, HeightTaken::LessThirtyTwips);

    // Top row: the edge tiles step by 29, so neighbours overlap by one pixel.
    place(Fenetre, images, tile::TopLeft, 0, 0);
    for (int x = 30; x <= W - 30; x += 29)
        place(Fenetre, images, tile::Top, x, 0);
    place(Fenetre, images, tile::TopRight, W - 30, 0);

    for (int y = 30; y <= H - 30; y += 30) {
        place(Fenetre, images, tile::Left, 0, y);
        for (int x = 30; x <= W - 30; x += 30)
            place(Fenetre, images, tile::Face, x, y);
        place(Fenetre, images, tile::Right, W - 30, y);
    }

    // The bottom band ends at the bottom edge: it is placed from the whole height.
    const int Y = measureInPixels(Fenetre, HeightTaken::Whole).height - 100;
    place(Fenetre, images, tile::BottomLeft, 0, Y);
    for (int x = 30; x <= W - 100; x += 29)
        place(Fenetre, images, tile::Bottom, x, Y);
    place(Fenetre, images, tile::BottomRight, W - 100, Y);
}

void DessinerFondNote(FondFenetre& etat, Surface& Fenetre, const PictureRegistry& images) {
    DessinerCadreTuiles(etat, Fenetre, images);

    PixelUnitScope pixels(etat, Fenetre);
    const int W = measureInPixels(Fenetre, HeightTaken::LessThirtyTwips).width;
    place(Fenetre, images, tile::PageLeft, 12, 20);
    for (int x = 130; x <= W - 130; x += 29)
        place(Fenetre, images, tile::PageMiddle, x, 20);
    place(Fenetre, images, tile::PageRight, W - 160, 20);
    Fenetre.Refresh();
}

} // namespace tissage
