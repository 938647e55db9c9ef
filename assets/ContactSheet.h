#pragma once
// One picture showing every drawn picture at twice its size with its name, so the whole
// set can be reviewed by eye.

#include "assets/RegisterPictures.h"

#include <QImage>
#include <vector>

namespace tissage::assets {

QImage drawContactSheet(const std::vector<CataloguedPicture>& pictures);

// The frame and notepad tiles laid out as the short message window lays them (589 x 248),
// so the seams of the tiles can be judged by eye.
QImage drawNoteBackgroundPreview();

} // namespace tissage::assets
