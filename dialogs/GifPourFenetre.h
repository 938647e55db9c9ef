#pragma once
// The picture holder: never shown, it hands out its pictures by the name of the control that
// carries them (the lift-plan display backgrounds and number strips, the remark sheet's
// corner pieces and the hand pointer). It is no window here, only the pictures, looked up in
// the program's registry.

#include "platform/PictureRegistry.h"

#include <QImage>
#include <QString>

#include <array>

namespace tissage {

class GifPourFenetre {
public:
    explicit GifPourFenetre(const PictureRegistry& pictures) : pictures_(pictures) {}

    // The holder's pictures by name. A name the holder does not carry, or a picture the
    // registry lacks, is PlatformError 481 (invalid picture).
    QImage Picture(const QString& name) const;

    // Display background and number strip for 8, 12, 16, 24 or 32 harnesses; a null image
    // for any other count, where the readers copy nothing.
    QImage Fond(int nombreLames) const;
    QImage Indicateur(int nombreLames) const;

    // The about box's hand pointer.
    QImage Main() const;

    static const std::array<QString, 14>& names();

private:
    const PictureRegistry& pictures_;
};

} // namespace tissage
