// The wait window on a real X server, read from the screen in the middle of the two long tasks
// that show it: the task runs inside one handler and never lets the event loop run, so what is
// on the screen then is what the weaver sees while the program works.
#include "DialogFixture.h"

#include "engine/WeavingEngine.h"
#include "platform/Outline.h"
#include "platform/Timer.h"
#include "tests/engine/EngineFakes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <map>

namespace tissage::testing {
namespace {

// The screen as it stands, read over the program's own connection to the X server, which
// answers in order: the picture holds every drawing the program has sent before.
QImage screenNow() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// What the screen showed of the wait window after one percentage was written, beside what
// the window itself paints at that moment.
struct Snapshot {
    QImage screen;
    QImage painted;
    QPoint at;
    QRegion outline;
};

// The pixels of the window's outline that the screen shows otherwise than the window paints.
int pixelsNotOnScreen(const Snapshot& s) {
    int differing = 0;
    for (const QRect& r : s.outline)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if ((s.screen.pixel(s.at.x() + x, s.at.y() + y) & 0xFFFFFFu) !=
                    (s.painted.pixel(x, y) & 0xFFFFFFu))
                    ++differing;
    return differing;
}

// The wait window as the two tasks see it, reading the screen right after each of the
// chosen percentages has been written.
class ScreenReadingWait : public WaitProgress, public OutlineProgress {
public:
    ScreenReadingWait(SecondaryWindows& windows, std::vector<QString> probed)
        : windows_(windows), probed_(std::move(probed)) {}

    void show() override { windows_.progression.show(); }
    void hide() override { windows_.progression.hide(); }
    bool isVisible() const override { return windows_.progression.isVisible(); }
    void setPercentText(const std::string& text) override { setPercentText(QString::fromStdString(text)); }

    void setRemark(const QString& text) override { windows_.progression.setRemark(text); }
    bool isShowing() const override { return windows_.progression.isShowing(); }
    void setPercentText(const QString& text) override {
        windows_.progression.setPercentText(text);
        if (std::find(probed_.begin(), probed_.end(), text) == probed_.end())
            return;
        Attente& attente = windows_.attente();
        snapshots[text] = {screenNow(), attente.grab().toImage().convertToFormat(QImage::Format_RGB32),
                           attente.mapToGlobal(QPoint(0, 0)), attente.mask()};
    }

    std::map<QString, Snapshot> snapshots;

private:
    SecondaryWindows& windows_;
    std::vector<QString> probed_;
};

class WaitWindowOnX11 : public DialogFixture {
protected:
    WaitWindowOnX11() {
        EXPECT_EQ(QGuiApplication::platformName(), "xcb");
        // Loaded, and so shaped, before the task shows it, as at the program's start-up.
        windows.attente();
        // The loom poll's timer, due all along the task: waiting for the window to be exposed
        // lets no tick in.
        poll.Tick = [this] { ++ticks; };
        poll.setInterval(1);
        QThread::msleep(5);
    }
    ~WaitWindowOnX11() override { EXPECT_EQ(ticks, 0) << "a timer ticked inside the task"; }

    Timer poll{nullptr};
    int ticks = 0;

    // Each probed percentage was on the screen as the window paints it, and the two
    // percentages were painted differently.
    void expectEachPercentOnTheScreen(const ScreenReadingWait& wait, const QString& first,
                                      const QString& second) {
        ASSERT_EQ(wait.snapshots.size(), 2u);
        for (const auto& [percent, snapshot] : wait.snapshots) {
            ASSERT_FALSE(snapshot.outline.isEmpty());
            EXPECT_EQ(pixelsNotOnScreen(snapshot), 0) << qPrintable(percent) << " is not on the screen";
        }
        const QRect label = windows.attente().LblPourcent.geometry();
        EXPECT_NE(wait.snapshots.at(first).painted.copy(label), wait.snapshots.at(second).painted.copy(label))
            << "the two percentages look alike";
    }
};

TEST_F(WaitWindowOnX11, IsOnTheScreenWhileAWindowOutlineIsTraced) {
    // Tall enough for the percentage to pass through every whole number.
    QImage picture = solid(40, 401, KeyBlue);
    picture.setPixel(3, 200, qRgb(1, 1, 1));
    ScreenReadingWait wait(windows, {QStringLiteral(" 25 %"), QStringLiteral(" 75 %")});
    wait.show();
    CreerRegionDepuisImage(picture, wait);
    wait.hide();
    expectEachPercentOnTheScreen(wait, QStringLiteral(" 25 %"), QStringLiteral(" 75 %"));
}

TEST_F(WaitWindowOnX11, IsOnTheScreenWhileTheLiftPlanIsParsed) {
    FakeErrorWindow erreur;
    FakeNotice avis;
    FakeDialog dialogue;
    FakeView vue;
    ScreenReadingWait wait(windows, {QStringLiteral(" 10 %"), QStringLiteral(" 50 %")});
    WeavingEngine engine(modele, connexe, WeavingEngineSeams{erreur, avis, wait, dialogue, vue});
    modele.NombreLames = 24;
    modele.NombreDuites = 2500;
    for (int duite = 1; duite <= 2500; ++duite)
        modele.LignesDuites.set(static_cast<std::size_t>(duite), std::to_string(duite) + "=1,3,5");
    engine.AnalyserPlanDeLevee();
    EXPECT_FALSE(windows.attente().isVisible());
    expectEachPercentOnTheScreen(wait, QStringLiteral(" 10 %"), QStringLiteral(" 50 %"));
}

} // namespace
} // namespace tissage::testing
