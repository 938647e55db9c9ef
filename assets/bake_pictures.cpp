// Draws every picture of the program's registry into one block of bytes, written to the file
// given, which the build then builds into the program (BakedPictureData.cpp). Run by the build.

#include "assets/BakedPictures.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: %s <baked pictures file>\n", argv[0]);
        return 2;
    }
    QSaveFile file(arguments[1]);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(tissage::assets::bakePictures(tissage::assets::registeredDrawings())) < 0 ||
        !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
