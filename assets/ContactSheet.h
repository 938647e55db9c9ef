#pragma once
// One picture showing every drawn picture at twice its size with its name, so the whole
// set can be reviewed by eye.

#include "assets/RegisterPictures.h"

#include <QImage>
#include <vector>

namespace tissage::assets {

QImage drawContactSheet(const std::vector<CataloguedPicture>& pictures);

} // namespace tissage::assets
