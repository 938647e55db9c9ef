/*
 * Drives each platform control through its setters and through mouse and key events sent with
 * QTest, then checks the values read back and which handlers ran. Positions and sizes are in
 * twips, and the expectations imply 15 twips to a pixel: a box moved to 1500 by 1500 twips is 100
 * by 100 pixels. Each test builds its own parent window on the stack, so its controls go with it.
 * Tests that click or type show the window first.
 */
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/PictureBox.h"
#include "platform/ProgramPointer.h"
#include "platform/Shape.h"
#include "platform/TextBox.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using namespace tissage;

namespace {

// Click runs on each real change of Value, whether the program sets it or the mouse toggles it; an
// equal value runs nothing.
TEST(CheckBoxControl, ClickRunsWheneverTheValueChanges) {
    QWidget window;
    CheckBox box(&window);
    int clicks = 0;
    box.Click = [&] { ++clicks; };
    box.setValue(1);
    box.setValue(1); // no change, no click
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box.Value(), 1);
    window.show();
    box.move(0, 0, 1500, 300);
    // The box is 100 by 20 pixels, so (6, 10) lands inside it; the click toggles the value from 1
    // back to 0 and runs Click a second time.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(clicks, 2);
    // A value of 3 is refused with PlatformError rather than stored.
    EXPECT_THROW(box.setValue(3), PlatformError);
}

TEST(ComboBoxControl, EditableListKeepsTypedTextAndIndexes) {
    QWidget window;
    ComboBox list(&window);
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    // Text typed before any item exists stays as the text, and adding items does not replace it or
    // pick an index.
    list.setText("COM 3");
    list.AddItem("COM 1");
    list.AddItem("COM 2");
    EXPECT_EQ(list.Text(), "COM 3");
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.List(1), "COM 2");
    // Reading past the last item gives an empty string, while setting an index past it after Clear
    // throws.
    EXPECT_EQ(list.List(2), "");
    list.setListIndex(1);
    EXPECT_EQ(list.Text(), "COM 2");
    EXPECT_EQ(clicks, 1);
    // Leading and trailing spaces are kept as given.
    list.setText(" 24 ");
    EXPECT_EQ(list.Text(), " 24 ");
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_THROW(list.setListIndex(0), PlatformError);
}

// The configuration panel's lists are filled and read while the panel is hidden; the weaver
// meets them when it opens: each shows the text it was given, from its start, and showing it
// runs no handler.
TEST(ComboBoxControl, ListFilledWhileHiddenShowsItsTextOnceShown) {
    // Each case fills the list one way and states the text, index and number of Change calls it
    // should leave.
    struct Case {
        const char* what;
        std::function<void(ComboBox&)> fill;
        QString text;
        int index;
        int changes;
    };
    const std::vector<Case> cases = {
        {"a typed text", [](ComboBox& l) { l.setText("Pattern and Tabby, the longest"); },
         "Pattern and Tabby, the longest", -1, 1},
        {"a chosen item", [](ComboBox& l) { l.setListIndex(1); }, "Tabby", 1, 1},
        {"a choice undone", [](ComboBox& l) { l.setListIndex(1), l.setListIndex(-1); }, "", -1, 2},
        {"the text kept through a clearing", [](ComboBox& l) { l.setText("24"), l.Clear(); }, "24", -1, 1},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.resize(400, 300);
        ComboBox list(&window);
        // 1530 by 345 twips gives a field 102 by 23 pixels, narrower than the longest case text.
        list.move(150, 150, 1530, 345);
        int changes = 0, clicks = 0;
        // Change is attached before filling so the fill's changes are counted, and the count is
        // checked again after showing to prove showing adds none.
        list.Change = [&] { ++changes; };
        list.AddItem("Pattern");
        list.AddItem("Tabby");
        c.fill(list);
        // Click is only attached after filling, so this counter sees only what showing the window
        // does.
        clicks = 0;
        list.Click = [&] { ++clicks; };
        EXPECT_EQ(list.Text(), c.text) << c.what;
        EXPECT_EQ(changes, c.changes) << c.what;
        window.show();
        ASSERT_NE(list.lineEdit(), nullptr) << c.what;
        EXPECT_EQ(list.lineEdit()->text(), c.text) << c.what;
        // Cursor at 0 means the line edit shows the text from its first letter rather than
        // scrolled to its end.
        EXPECT_EQ(list.lineEdit()->cursorPosition(), 0) << c.what;
        EXPECT_EQ(list.Text(), c.text) << c.what;
        EXPECT_EQ(list.ListIndex(), c.index) << c.what;
        EXPECT_EQ(changes, c.changes) << c.what << ": showing the list ran Change";
        EXPECT_EQ(clicks, 0) << c.what;
        // Typing goes on from there.
        list.setText("12");
        EXPECT_EQ(list.Text(), "12") << c.what;
    }
}

// A field narrower than its longest item, as the configuration panel's lists are (1530 twips,
// Arial 9 bold): the drop-down shows each item whole, and the item the weaver picks shows from
// its start, not its end.
TEST(ComboBoxControl, LongItemsShowWholeInTheDropDownAndFromTheirStartOnceChosen) {
    QWidget window;
    window.resize(400, 300);
    ComboBox list(&window);
    list.move(150, 150, 1530, 345);
    // Arial 9 bold in a 102-pixel field makes "Pattern and Tabby" wider than the field, which the
    // assertion below confirms.
    list.setFont("Arial", 9, true);
    for (const char* item : {"Pattern", "Tabby", "Pattern and Tabby", "Patron et Toile"})
        list.AddItem(item);
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    window.show();
    list.setFocus();
    QLineEdit& field = *list.lineEdit();
    // Without this precondition the test would pass without ever exercising an item longer than
    // its field.
    ASSERT_GT(field.fontMetrics().horizontalAdvance("Pattern and Tabby"), field.width())
        << "the item fits anyway";

    list.showPopup();
    QAbstractItemView& items = *list.view();
    ASSERT_TRUE(items.isVisible());
    // The drop-down's viewport must be at least as wide as each item's size hint, so no item is
    // cut off.
    for (int row = 0; row < list.ListCount(); ++row) {
        const QModelIndex item = items.model()->index(row, 0);
        EXPECT_GE(items.viewport()->width(), items.sizeHintForIndex(item).width()) << row;
    }
    // Clicks the centre of row 2, "Pattern and Tabby", as the user would pick it.
    QTest::mouseClick(items.viewport(), Qt::LeftButton, {},
                      items.visualRect(items.model()->index(2, 0)).center());
    EXPECT_EQ(list.Text(), "Pattern and Tabby");
    EXPECT_EQ(clicks, 1);
    // The field's text runs from its first letter, at the field's left margin.
    EXPECT_EQ(field.cursorPosition(), 0);
    // The cursor rectangle starting under 6 pixels from the left shows the text is not scrolled.
    EXPECT_LT(field.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 6);

    list.setText("Patron et Toile");
    EXPECT_EQ(field.cursorPosition(), 0) << "a text set by the program shows from its start too";
    // Choosing an item by index also leaves the field showing from its start.
    list.setListIndex(0);
    EXPECT_EQ(field.cursorPosition(), 0);
}

// Mouse positions are reported in the surface's scale: the first press at pixel (4, 7) is (60,
// 105) in twips at 15 per pixel, the second, after switching to pixels, is (4, 7) as sent.
TEST(PictureBoxControl, MousePositionsFollowTheUnit) {
    QWidget window;
    PictureBox box(&window);
    box.move(0, 0, 1500, 1500);
    window.show();
    std::vector<std::pair<double, double>> downs;
    box.MouseDown = [&](int, int, double x, double y) { downs.push_back({x, y}); };
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(4, 7));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(4, 7));
    box.surface().setScaleMode(ScalePixels);
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(4, 7));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(4, 7));
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0], std::make_pair(60.0, 105.0));
    EXPECT_EQ(downs[1], std::make_pair(4.0, 7.0));
}

// 150 and 1500 twips give the geometry (10, 10, 100, 100); with border style 1 a child at (0, 0)
// sits at (2, 2), and the scale width loses 4 pixels, 60 twips.
TEST(PictureBoxControl, ChildrenSitInsideTheBorder) {
    QWidget window;
    PictureBox box(&window);
    box.move(150, 150, 1500, 1500);
    box.surface().setBorderStyle(1);
    PictureBox inner(&box);
    inner.move(0, 0, 150, 150);
    EXPECT_EQ(box.geometry(), QRect(10, 10, 100, 100));
    EXPECT_EQ(inner.pos(), QPoint(2, 2));
    EXPECT_EQ(box.surface().ScaleWidth(), 1500 - 60);
}

// The shape is 10 by 10 pixels with a 2-pixel border drawn inside its edge: pixels 0 and 1 are
// red, 2 is the blue fill, and the far corner (9, 9) is red again.
TEST(ShapeControl, LetsTheMouseThroughAndDrawsItsBorderInside) {
    QWidget window;
    Shape shape(&window);
    shape.move(0, 0, 150, 150);
    shape.setBorderColor(RGB(255, 0, 0));
    shape.setBorderWidth(2);
    shape.setBackStyle(1);
    shape.setBackColor(RGB(0, 0, 255));
    // Mice pass through the shape to whatever lies beneath it.
    EXPECT_TRUE(shape.testAttribute(Qt::WA_TransparentForMouseEvents));
    const QImage img = shape.grab().toImage();
    EXPECT_EQ(fromQRgb(img.pixel(0, 0)), RGB(255, 0, 0));
    EXPECT_EQ(fromQRgb(img.pixel(1, 5)), RGB(255, 0, 0));
    EXPECT_EQ(fromQRgb(img.pixel(2, 5)), RGB(0, 0, 255));
    EXPECT_EQ(fromQRgb(img.pixel(9, 9)), RGB(255, 0, 0));
}

TEST(TextBoxControl, ChangeRunsOnEveryEdit) {
    QWidget window;
    TextBox text(&window);
    int changes = 0;
    text.Change = [&] { ++changes; };
    // Setting the text from the program counts as an edit and runs Change once.
    text.setText(" 12");
    EXPECT_EQ(text.Text(), " 12");
    EXPECT_EQ(changes, 1);
}

TEST(TextBoxControl, KeysWithoutACodeStillTypeAndASwallowedKeyDoesNot) {
    QWidget window;
    TextBox text(&window);
    text.move(0, 0, 1500, 300);
    window.show();
    text.setFocus();
    // KeyDown can swallow a key by zeroing its code: 'X' is dropped while other keys type.
    text.KeyDown = [](int& code, int) {
        if (code == 'X')
            code = 0;
    };
    // É has no classic key code, yet it must still reach the field and type.
    QTest::sendKeyEvent(QTest::Click, &text, Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier);
    QTest::keyClicks(&text, "aX1");
    EXPECT_EQ(text.Text(), QString::fromUtf8("éa1"));
}

// An override cursor exists only while a custom pointer (99) has a picture; each new picture
// replaces the one before, so a single reset to 0 clears it, and the pointer object gives back a
// custom cursor still set when it is destroyed.
TEST(ProgramPointerState, CustomPointerOverridesUntilSetBack) {
    QPixmap hand(32, 32);
    hand.fill(Qt::white);
    {
        ProgramPointer pointer;
        pointer.setMousePointer(99);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // no picture yet
        pointer.setMouseIcon(hand, QPoint(8, 0));
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        pointer.setMouseIcon(hand, QPoint(8, 0)); // replaced, not stacked
        pointer.setMousePointer(0);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        pointer.setMousePointer(99);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // given back when it goes
}

} // namespace
