/*
 * Exercises windows and their controls through FormSlot, which makes and loads a SampleForm on
 * first touch and can unload it. SampleForm logs loads, unloads, window clicks and key codes into
 * a Journal, so each test reads back what the lifecycle and input events did. The lifecycle tests
 * cover reloading, re-entry during load, load errors, modal showing, timers, closing, exposure and
 * owned windows. The control tests cover mouse clicks and moves, captions, key preview, twip
 * geometry and painting a retained picture into a region. Every SampleForm shares one fixed 1024
 * by 768 screen.
 */
#include "platform/Form.h"
#include "platform/FormSlot.h"
#include "platform/ImageControl.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <vector>

using namespace tissage;

namespace {

// The one screen every SampleForm is measured against.
const FixedScreen Screen(1024, 768);

// Spins a nested event loop until a single-shot timer quits it, so timers and posted events get
// their turn for that long.
void runEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Plain counters the form writes into; it is kept outside the form so it can still be read after a
// form is unloaded and recreated.
struct Journal {
    int loads = 0;
    int unloads = 0;
    int formClicks = 0;
    std::vector<int> previewed;
    std::vector<int> controlKeys;
};

// A window with a label, an image and a picture box, recording what happens to it.
class SampleForm : public Form {
    Journal& journal_;
    // Runs at the end of Form_Load, letting a test act inside loading or make it fail.
    std::function<void(SampleForm&)> onLoad_;

public:
    SampleForm(Journal& journal, std::function<void(SampleForm&)> onLoad = {},
               WindowKind kind = WindowKind::Main)
        : Form(Screen, kind), journal_(journal), onLoad_(std::move(onLoad)), Titre(this), Dessin(this),
          Picture2(this), Timer1(this) {
        // 3000 by 1500 twips makes the window 200 by 100 pixels; the controls below are placed in
        // twips too.
        move(0, 0, 3000, 1500);
        Titre.move(150, 150, 1500, 300);
        Dessin.move(1800, 150, 450, 450);
        Dessin.setPicture(QImage(30, 30, QImage::Format_RGB32));
        Picture2.move(150, 750, 600, 450);
        // Records each code the picture box itself receives, after any key preview by the window.
        Picture2.KeyDown = [this](int& code, int) { journal_.controlKeys.push_back(code); };
    }

    Label Titre;
    ImageControl Dessin;
    PictureBox Picture2;
    Timer Timer1;

protected:
    void Form_Load() override {
        ++journal_.loads;
        if (onLoad_)
            onLoad_(*this);
    }
    void Form_Unload() override { ++journal_.unloads; }
    void Form_Click() override { ++journal_.formClicks; }
    void Form_KeyDown(int& code, int) override {
        journal_.previewed.push_back(code);
        // Escape is zeroed here, so with key preview on it never reaches the focused control.
        if (code == 27)
            code = 0; // swallowed by the window
    }
};

// Two touches through the slot load once; after Unload the next touch builds a new form, so the
// caption set before is gone.
TEST(FormLifecycle, LoadsOnFirstTouchOncePerLoad) {
    Journal journal;
    FormSlot<SampleForm> slot([&] { return std::make_unique<SampleForm>(journal); });
    EXPECT_FALSE(slot.IsLoaded());
    slot().Titre.setCaption("Erreur");
    slot().Titre.setCaption("Error");
    EXPECT_EQ(journal.loads, 1);
    SampleForm* first = &slot();

    slot.Unload();
    // A second Unload finds nothing loaded and runs no Form_Unload.
    slot.Unload(); // unloading twice does nothing more
    EXPECT_EQ(journal.unloads, 1);
    EXPECT_FALSE(slot.IsLoaded());
    EXPECT_TRUE(first->isUnloaded());

    // The next touch loads afresh, with the design state back.
    EXPECT_EQ(slot().Titre.Caption(), "");
    EXPECT_EQ(journal.loads, 2);
}

// Unload on a slot never touched must not create a form just to unload it.
TEST(FormLifecycle, UnloadingAnUnloadedWindowDoesNotLoadIt) {
    Journal journal;
    FormSlot<SampleForm> slot([&] { return std::make_unique<SampleForm>(journal); });
    slot.Unload();
    EXPECT_EQ(journal.loads, 0);
    EXPECT_EQ(journal.unloads, 0);
}

// The load handler touches the slot while it is still loading; it must get the instance being
// loaded, not start another load.
TEST(FormLifecycle, TouchDuringLoadReachesTheSameInstance) {
    Journal journal;
    std::unique_ptr<FormSlot<SampleForm>> slot;
    SampleForm* touchedInside = nullptr;
    // The lambda captures slot by reference, so it is read when the form loads, after the
    // assignment here.
    slot = std::make_unique<FormSlot<SampleForm>>([&] {
        return std::make_unique<SampleForm>(journal, [&](SampleForm&) {
            touchedInside = &(*slot)();
            (*slot)().Titre.setCaption("pendant le chargement");
        });
    });
    SampleForm& form = (*slot)();
    EXPECT_EQ(touchedInside, &form);
    EXPECT_EQ(journal.loads, 1);
    EXPECT_EQ(form.Titre.Caption(), "pendant le chargement");
}

// An error thrown from the load handler reaches the statement that touched the slot.
TEST(FormLifecycle, LoadFailureGoesToTheTouchingStatement) {
    Journal journal;
    FormSlot<SampleForm> slot([&] {
        return std::make_unique<SampleForm>(journal,
                                            [](SampleForm&) { throw PlatformError(326, "Resource"); });
    });
    EXPECT_THROW(slot(), PlatformError);
}

// The modal loop keeps dispatching other windows' events: the background timer at 10 ms ticks at
// least 3 times during the 150 ms until the modal window's own timer unloads it and ShowModal
// returns.
TEST(FormLifecycle, ModalShowReturnsWhenATimerUnloadsTheWindow) {
    Journal journal, other;
    FormSlot<SampleForm> modal([&] { return std::make_unique<SampleForm>(journal); });
    FormSlot<SampleForm> background([&] { return std::make_unique<SampleForm>(other); });
    int backgroundTicks = 0;
    background().Timer1.Tick = [&] { ++backgroundTicks; };
    background().Timer1.setInterval(10);

    modal().Timer1.Tick = [&] { modal.Unload(); };
    modal().Timer1.setInterval(150);
    modal().ShowModal();

    EXPECT_FALSE(modal.IsLoaded());
    EXPECT_EQ(journal.unloads, 1);
    EXPECT_GE(backgroundTicks, 3); // other windows' timers ran meanwhile
}

// ShowModal on an already shown window makes it the active modal widget; hiding it from its own
// timer ends the modal loop, yet leaves it loaded.
TEST(FormLifecycle, ModalShowOfAShownWindowBlocksTheOthersAndEndsWhenHidden) {
    Journal journal;
    FormSlot<SampleForm> slot([&] { return std::make_unique<SampleForm>(journal); });
    SampleForm& form = slot();
    form.Show();
    QWidget* modalSeen = nullptr;
    form.Timer1.Tick = [&] {
        modalSeen = QApplication::activeModalWidget();
        form.Hide();
    };
    form.Timer1.setInterval(50);
    form.ShowModal();
    EXPECT_EQ(modalSeen, &form);
    EXPECT_TRUE(slot.IsLoaded()); // hidden, still loaded
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A 10 ms timer left running through 60 ms of events must not tick once the form is unloaded.
TEST(FormLifecycle, UnloadStopsTheWindowsTimers) {
    Journal journal;
    FormSlot<SampleForm> slot([&] { return std::make_unique<SampleForm>(journal); });
    int ticks = 0;
    slot().Timer1.Tick = [&] { ++ticks; };
    slot().Timer1.setInterval(10);
    slot.Unload();
    runEventsFor(60);
    EXPECT_EQ(ticks, 0);
}

// The main window is hidden, not unloaded, so when the desktop closes the only visible window the
// application loop must keep going.
TEST(FormLifecycle, ClosingAWindowWhileTheMainWindowIsHiddenKeepsTheProgram) {
    Journal mainJournal, secondJournal;
    FormSlot<SampleForm> mainWindow([&] { return std::make_unique<SampleForm>(mainJournal); });
    FormSlot<SampleForm> second([&] { return std::make_unique<SampleForm>(secondJournal); });
    mainWindow().setShowInTaskbar(true);
    mainWindow().Show();
    mainWindow().Hide();
    second().Show();

    // Qt ends the program's main loop when it finds its last window closed; run that loop.
    QTimer::singleShot(0, [&] { second().close(); }); // the desktop closes it
    QTimer::singleShot(150, [] { QCoreApplication::exit(7); });
    // exec returns 7 only if the loop lasted until the 150 ms exit; ending on the close would
    // return before it.
    EXPECT_EQ(QApplication::exec(), 7) << "the program was told to quit";
    EXPECT_FALSE(second.IsLoaded());
    EXPECT_TRUE(mainWindow.IsLoaded());
}

// A long handler that shows a window and repaints one of its controls: the window system's
// word that the window is exposed is let in (Qt paints nothing before it), and nothing else
// is: a timer that is due does not tick inside the handler.
TEST(FormLifecycle, RefreshOfAJustShownWindowWaitsForItsExposureAndRunsNoHandler) {
    // The 1 ms interval and the 5 ms sleep leave a tick due before the window is shown, so a tick
    // run inside Refresh would show up in the count.
    Journal journal;
    FormSlot<SampleForm> slot([&] { return std::make_unique<SampleForm>(journal); });
    SampleForm& form = slot();
    int ticks = 0;
    form.Timer1.Tick = [&] { ++ticks; };
    form.Timer1.setInterval(1);
    QThread::msleep(5); // the tick is due
    form.Show();
    // Right after Show the window system has not yet reported the window exposed, so Refresh has
    // something to wait for.
    ASSERT_FALSE(form.testAttribute(Qt::WA_Mapped)) << "exposed before the window system said so";
    form.Titre.Refresh();
    EXPECT_TRUE(form.testAttribute(Qt::WA_Mapped));
    EXPECT_EQ(ticks, 0) << "a timer ticked inside the handler";
    form.Hide();
    form.Show();
    // Refreshing a control's surface, not only a label, waits for the new exposure after hiding
    // and showing again.
    form.Picture2.surface().Refresh();
    EXPECT_TRUE(form.testAttribute(Qt::WA_Mapped)) << "shown again, exposed again";
    EXPECT_EQ(ticks, 0);
    runEventsFor(20);
    // Once the test returns to the event loop the pending ticks run.
    EXPECT_GT(ticks, 0) << "the ticks come once the handler is over";
}

// A window manager keeps a window above the one it belongs to and reads the tie when it maps the
// window: an owned window is a dialog tied to its owner each time it is shown while its owner is on the
// screen, and a window tied to nothing while its owner is not (mutter takes a tie to a window it does
// not manage for a mistake).
TEST(FormLifecycle, AnOwnedWindowIsTiedToItsOwnerAsItIsShownWhereItsOwnerIsOnTheScreen) {
    // The message window belongs to principale; each pass hides and reshows it under a different
    // state of its owner.
    Journal journal;
    FormSlot<SampleForm> principale([&] { return std::make_unique<SampleForm>(journal); });
    FormSlot<SampleForm> message(
        [&] { return std::make_unique<SampleForm>(journal, nullptr, WindowKind::Secondary); });
    message().setOwner(&principale());
    EXPECT_EQ(message().kind(), WindowKind::Secondary);
    EXPECT_EQ(principale().kind(), WindowKind::Main);
    EXPECT_EQ(principale().windowType(), Qt::Window);
    struct Showing {
        const char* when;
        bool ownerShown;
    };
    for (const Showing& showing :
         {Showing{"before its owner", false}, Showing{"while its owner is shown", true},
          Showing{"while its owner is hidden", false}}) {
        SCOPED_TRACE(showing.when);
        if (showing.ownerShown) {
            principale().Show();
            // Waits up to 5 seconds for the window system to report the owner on screen, since
            // showing alone does not make it so.
            ASSERT_TRUE(QTest::qWaitFor([&] { return principale().OnScreen(); }, 5000));
        } else {
            principale().Hide();
        }
        message().Hide();
        message().Show();
        ASSERT_NE(message().windowHandle(), nullptr);
        // Only with the owner on screen is the message a Qt::Dialog with the owner's window as
        // transient parent; otherwise it is a plain window with no parent.
        EXPECT_EQ(message().windowType(), showing.ownerShown ? Qt::Dialog : Qt::Window);
        EXPECT_EQ(message().windowHandle()->transientParent(),
                  showing.ownerShown ? principale().windowHandle() : nullptr);
        EXPECT_TRUE(message().isVisible());
    }
    message().Unload();
}

// Titre sits at 10 to 110 pixels across and 10 to 30 down, Dessin at 120 to 150 across; each keeps
// its own clicks away from the window.
TEST(FormControls, LabelAndImageKeepTheirClicks) {
    Journal journal;
    FormSlot<SampleForm> slot([&] { return std::make_unique<SampleForm>(journal); });
    SampleForm& form = slot();
    form.Show();
    int labelClicks = 0, imageClicks = 0, labelDowns = 0;
    form.Titre.Click = [&] { ++labelClicks; };
    form.Titre.MouseDown = [&](int button, int, double, double) { labelDowns += button; };
    form.Dessin.Click = [&] { ++imageClicks; };

    QTest::mouseClick(&form.Titre, Qt::LeftButton);
    QTest::mouseClick(&form.Dessin, Qt::LeftButton);
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(imageClicks, 1);
    EXPECT_EQ(labelDowns, 1);
    EXPECT_EQ(journal.formClicks, 0);

    // A right button gives down and up but no click; the background's click is the window's.
    QTest::mouseClick(&form.Titre, Qt::RightButton);
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(labelDowns, 3);
    // Pixel (190, 5) is above both controls and right of them, so the click belongs to the window
    // itself.
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(190, 5));
    EXPECT_EQ(journal.formClicks, 1);

    // A label without handlers keeps its clicks too.
    form.Titre.Click = nullptr;
    // With no Click handler the label still takes the click, so the window's count stays at 1.
    QTest::mouseClick(&form.Titre, Qt::LeftButton);
    EXPECT_EQ(journal.formClicks, 1);
}

TEST(FormControls, MovesAreReportedWithNoButtonHeld) {
    Journal journal;
    FormSlot<SampleForm> slot([&] { return std::make_unique<SampleForm>(journal); });
    SampleForm& form = slot();
    form.Show();
    std::vector<std::pair<int, double>> moves;
    form.Titre.MouseMove = [&](int button, int, double x, double) { moves.push_back({button, x}); };
    // A move sent by hand with no button, since QTest cannot produce a plain hover move on a
    // widget.
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 3), form.Titre.mapToGlobal(QPointF(4, 3)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&form.Titre, &move);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].first, 0);
    // Pixel 4 is 60 twips at 15 per pixel; no button held is reported as 0.
    EXPECT_EQ(moves[0].second, 60); // twips
    EXPECT_TRUE(form.Titre.hasMouseTracking());
}

TEST(FormControls, CaptionsArePlainText) {
    Journal journal;
    FormSlot<SampleForm> slot([&] { return std::make_unique<SampleForm>(journal); });
    Label& label = slot().Titre;
    // Markup and backslashes must show as typed, not be read as rich text.
    const QString markup = "<b>C:\\Motifs\\<i>x</i>.wif</b>";
    label.setCaption(markup);
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.text(), markup);
    EXPECT_EQ(label.Caption(), markup);
    // Carriage return and line feed pairs are shown as single line feeds.
    label.setCaption("\r\n Le Fichier : «a»\r\n dans le mode Liftplan.");
    EXPECT_EQ(label.text(), "\n Le Fichier : «a»\n dans le mode Liftplan.");
    EXPECT_TRUE(label.wordWrap());
    EXPECT_TRUE(label.alignment().testFlag(Qt::AlignTop));
}

TEST(FormControls, KeyPreviewGoesFirstAndCanSwallowTheKey) {
    Journal journal;
    FormSlot<SampleForm> slot([&] { return std::make_unique<SampleForm>(journal); });
    SampleForm& form = slot();
    form.Show();
    form.Picture2.setFocus();

    // Without key preview the window sees nothing and Return reaches the picture box as 13.
    QTest::keyClick(&form.Picture2, Qt::Key_Return);
    EXPECT_TRUE(journal.previewed.empty()); // no preview unless asked
    EXPECT_EQ(journal.controlKeys, std::vector<int>{13});

    form.setKeyPreview(true);
    QTest::keyClick(&form.Picture2, Qt::Key_Space);
    QTest::keyClick(&form.Picture2, Qt::Key_Escape);
    // With Alt held, the Alt key itself arrives first as 18, then O as 79; Escape, 27, is
    // previewed but swallowed, so the control never sees it.
    QTest::keyClick(&form.Picture2, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(journal.previewed, (std::vector<int>{32, 27, 18, 79}));
    EXPECT_EQ(journal.controlKeys, (std::vector<int>{13, 32, 18, 79}));
}

// The set twips are kept exactly while the pixels are derived: 515 twips is 34.33 pixels, shown as
// 34, and a top of 100.5 is 6.7, floored to 6.
TEST(FormControls, GeometryKeepsItsTwips) {
    Journal journal;
    FormSlot<SampleForm> slot([&] { return std::make_unique<SampleForm>(journal); });
    SampleForm& form = slot();
    form.Titre.setHeight(515);
    form.Titre.setTop(100.5);
    EXPECT_EQ(form.Titre.Height(), 515);
    EXPECT_EQ(form.Titre.Top(), 100.5);
    EXPECT_EQ(form.Titre.height(), 34);
    EXPECT_EQ(form.Titre.y(), 6);
    form.Picture2.setWidth(1460);
    EXPECT_EQ(form.Picture2.Width(), 1460);
    // 1460 twips is 97.33 pixels, giving a width of 97.
    EXPECT_EQ(form.Picture2.width(), 97);
    EXPECT_THROW(form.Titre.setWidth(-1), PlatformError);
    // A window on the screen: positions floor, sizes round half to even.
    form.move(7.5, 22.5, 8835, 3720);
    EXPECT_EQ(form.geometry(), QRect(0, 1, 589, 248));
}

TEST(FormControls, DrawingOnAHiddenBoxShowsWhenShown) {
    Journal journal;
    FormSlot<SampleForm> slot([&] { return std::make_unique<SampleForm>(journal); });
    SampleForm& form = slot();
    // The box is hidden before drawing, so the drawing must survive in the retained picture until
    // it is shown.
    form.Picture2.hide();
    Surface& s = form.Picture2.surface();
    s.setAutoRedraw(true);
    s.setBackColor(RGB(0, 0, 255));
    // A filled box from 0 to 150 twips covers pixels 0 to 10, so (5, 5) is red while (20, 20)
    // keeps the blue background.
    s.Line(0, 0, 150, 150, RGB(255, 0, 0), LineKind::FilledBox);
    form.Show();
    form.Picture2.show();
    const QImage shown = form.Picture2.grab().toImage();
    EXPECT_EQ(fromQRgb(shown.pixel(5, 5)), RGB(255, 0, 0));
    EXPECT_EQ(fromQRgb(shown.pixel(20, 20)), RGB(0, 0, 255));
}

TEST(FormControls, TheRetainedPictureIsPaintedInEveryRectangleOfTheRegionAndNowhereElse) {
    const FixedScreen screen(1024, 768);
    Form window(screen);
    // 40 by 30 pixels, matching the target image, with one drawn line per row.
    window.move(0, 0, 40 * 15, 30 * 15);
    Surface& s = window.surface();
    s.setAutoRedraw(true);
    s.setBackColor(RGB(0, 0, 255));
    s.setScaleMode(ScalePixels);
    for (int y = 0; y < 30; ++y)
        s.Line(0, y, 39, y, RGB(y * 8, 255 - y * 8, 40), LineKind::Line);
    // Three bands of rectangles, as a window's outline makes them.
    QRegion outline(QRect(0, 0, 10, 5));
    // The first two rectangles share a band with a gap between them; the others make bands of
    // their own with gaps above, so misplaced painting in a gap is caught.
    outline += QRect(20, 0, 15, 5);
    outline += QRect(5, 10, 30, 8);
    outline += QRect(2, 25, 3, 3);
    QImage target(40, 30, QImage::Format_RGB32);
    const QRgb untouched = qRgb(1, 2, 3);
    target.fill(untouched);
    // Every pixel inside the outline must come from the retained image at the same spot; every
    // pixel outside must still hold the fill.
    window.render(&target, QPoint(), outline);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(target.pixel(x, y), outline.contains(QPoint(x, y)) ? s.image().pixel(x, y) : untouched)
                << x << "," << y;
}

} // namespace
