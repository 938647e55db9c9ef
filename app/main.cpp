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
    // The main window is a tool window, out of the task bar: only the quit command ends the
    // program.
    QApplication::setQuitOnLastWindowClosed(false);
    tissage::Program program;
    program.start();
    return QApplication::exec();
}
