// The whole program on a real X server of its own (no window manager): what the weaver sees of
// the windows that the start-up and the refresh show while the main window comes up.
#include "app/Program.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <filesystem>
#include <memory>

namespace tissage::testing_app {
namespace {

// The screen as it stands, read over the program's own connection to the X server, which
// answers in order: the picture holds every drawing and every restacking sent before.
QImage screenNow() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of the window that the screen shows otherwise than the window paints them: a
// window stacked over it hides them.
int pixelsHidden(QWidget& window) {
    const QImage screen = screenNow();
    const QImage painted = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = window.mapToGlobal(QPoint(0, 0));
    const QRegion shown = window.mask().isEmpty() ? QRegion(window.rect()) : window.mask();
    int hidden = 0;
    for (const QRect& r : shown)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if ((screen.pixel(at.x() + x, at.y() + y) & 0xFFFFFFu) != (painted.pixel(x, y) & 0xFFFFFFu))
                    ++hidden;
    return hidden;
}

// An application folder with the button pictures and an empty Data/: no settings file yet, as
// on the very first start.
class ProgramOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(folder_.exists());
        namespace fs = std::filesystem;
        fs::copy(fs::path(TISSAGE_APP_DIR) / "Dessins Boutons", folder_.path() / "Dessins Boutons",
                 fs::copy_options::recursive);
        fs::create_directory(folder_.path() / "Data");
        ProgramOptions options;
        options.applicationFolder = folder_.path().string();
        program_ = std::make_unique<Program>(options);
        program_->fenetre().quitProgram = nullptr;
    }

    // The error window, shown and exposed, with the main window exposed too.
    QWidget* shownMessage() {
        FenetreMessageCourt* message = program_->fenetres().FenetreMessageCourt.ifLoaded();
        if (!message || !message->isVisible())
            return nullptr;
        if (!QTest::qWaitForWindowExposed(message) || !QTest::qWaitForWindowExposed(&program_->fenetre()))
            return nullptr;
        return message;
    }

    TempFolder folder_{"tissage-x11"};
    std::unique_ptr<Program> program_;
};

TEST_F(ProgramOnX11, TheMessagesOfTheStartUpAndOfTheRefreshAreSeenAboveTheMainWindow) {
    program_->start();
    QWidget* message = shownMessage();
    ASSERT_NE(message, nullptr) << "the start-up reported no missing settings file";
    EXPECT_TRUE(message->geometry().intersects(program_->fenetre().geometry()));
    EXPECT_EQ(pixelsHidden(*message), 0) << "the main window covers the start-up's message";

    // The refresh reads the settings file again, reports it missing again and shows the
    // main window again.
    program_->fenetre().BoutonProgramme_Click(16);
    message = shownMessage();
    ASSERT_NE(message, nullptr) << "the refresh reported no missing settings file";
    EXPECT_EQ(pixelsHidden(*message), 0) << "the main window covers the refresh's message";
}

} // namespace
} // namespace tissage::testing_app
