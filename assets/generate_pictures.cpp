// Draws the pictures that the program reads from files: the 22 button pictures into the
// folder given first, and the contact sheet of every picture into the file given second.
// Run by the build.

#include "assets/Bmp.h"
#include "assets/ButtonPictures.h"
#include "assets/ContactSheet.h"
#include "assets/MainWindowPreview.h"
#include "assets/RegisterPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // The platform is chosen when the application is made, so this must come first; offscreen lets
    // the build run without a display, unless the caller already set one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // A wrong argument count exits with 2; any failure to create or write exits with 1.
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s <button folder> <contact sheet .png>\n", argv[0]);
        return 2;
    }
    const QDir folder(arguments[1]);
    // mkpath also makes missing parent folders.
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (const tissage::assets::ButtonPicture& button : tissage::assets::buttonPictures()) {
        const QString path = folder.filePath(QString::fromLatin1(button.file));
        // Stops at the first picture that cannot be written; those written before it stay.
        if (!tissage::assets::writeBmp24(tissage::assets::drawButtonPicture(button), path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    auto pictures = tissage::assets::drawAllPictures();
    // The three previews are appended after the registry's pictures.
    pictures.push_back(
        {QStringLiteral("preview: note background as laid"), tissage::assets::drawNoteBackgroundPreview()});
    pictures.push_back(
        {QStringLiteral("preview: main window, French"), tissage::assets::drawMainWindowPreview(true)});
    pictures.push_back(
        {QStringLiteral("preview: main window, English"), tissage::assets::drawMainWindowPreview(false)});
    const QImage sheet = tissage::assets::drawContactSheet(pictures);
    // The format is given, so PNG is written whatever the file's extension.
    if (!sheet.save(arguments[2], "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
