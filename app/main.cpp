// tissage: a desktop controller for a computer-assisted dobby loom.

#include "app/Program.h"
#include "platform/DisplayPlatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Placing and shaping our own windows needs X11 (XWayland on a Wayland desktop).
    tissage::preferX11Display();
    tissage::sendPixelsThroughTheConnection();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tissage"));
    // The windows come and go (the main window into the notification area among them): only the
    // quit command ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    tissage::Program program;
    program.start();
    return QApplication::exec();
}
