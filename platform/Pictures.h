#pragma once
// Loading pictures: BMP files by path, the program's bitmap resources by number.

#include "platform/PictureRegistry.h"

#include <QImage>
#include <QString>

namespace tissage {

// The picture of a file. An empty path gives the empty picture. Backslashes count as folder
// separators, and a name that differs only in letter case from the one on disk is found
// ("Dessins Boutons\IMG487.BMP"). PlatformError 53 when there is no such file, 481 when it is
// no picture.
QImage LoadPicture(const QString& path);

// The bitmap resource of that number; PlatformError 326 when there is none.
QImage LoadResPicture(const PictureRegistry& registry, int number);

// The path on disk that matches a name, letter case aside; empty when none does.
QString findPathIgnoringCase(const QString& path);

} // namespace tissage
