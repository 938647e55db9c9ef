#pragma once
// The pictures the build drew (tissage_bake_pictures), built into the program as one block of
// bytes for registerBakedPictures. Library tissage_baked_pictures, which the build makes after
// drawing them.

#include <QByteArrayView>

namespace tissage::assets {

QByteArrayView bakedPictureData();

} // namespace tissage::assets
