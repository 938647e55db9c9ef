#pragma once
// The registry's pictures drawn once, by the build, and built into the program: the start-up
// takes them as they lie instead of drawing them, which would cost it the font files and most
// of its time. One block of bytes: a header, an index (each picture's key, format, size, line
// length and colour table) and every picture's pixel lines, aligned so that a QImage reads
// them in place.

#include "assets/RegisterPictures.h"
#include "platform/PictureRegistry.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace tissage::assets {

// Draws every picture and lays them out in one block.
QByteArray bakePictures(const std::vector<RegisteredDrawing>& drawings);

// Puts the baked pictures into the registry in place of their drawings. Their pixels are read
// where they lie, never copied, so the block must outlive every picture taken from the
// registry. False, with nothing registered, when the block is not one bakePictures wrote.
bool registerBakedPictures(PictureRegistry& registry, QByteArrayView baked);

} // namespace tissage::assets
