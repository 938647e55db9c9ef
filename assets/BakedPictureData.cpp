#include "assets/BakedPictureData.h"

// The file is taken into the object as it is. Aligned for the widest pixel the pictures use;
// the offsets inside the block keep that alignment.
__asm__(".section .rodata.tissage_baked_pictures,\"a\"\n"
        ".balign 64\n"
        ".global tissageBakedPictures\n"
        ".hidden tissageBakedPictures\n"
        "tissageBakedPictures:\n"
        ".incbin \"" TISSAGE_BAKED_PICTURES "\"\n"
        ".global tissageBakedPicturesEnd\n"
        ".hidden tissageBakedPicturesEnd\n"
        "tissageBakedPicturesEnd:\n"
        ".previous\n");

extern "C" const char tissageBakedPictures[];
extern "C" const char tissageBakedPicturesEnd[];

namespace tissage::assets {

QByteArrayView bakedPictureData() {
    return QByteArrayView(tissageBakedPictures, tissageBakedPicturesEnd - tissageBakedPictures);
}

} // namespace tissage::assets
