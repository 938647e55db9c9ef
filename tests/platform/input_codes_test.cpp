/*
 * Checks the pure conversions from Qt keys, modifiers and mouse buttons to the classic integer
 * codes the windows' handlers receive.
 */
#include "platform/InputCodes.h"

#include <gtest/gtest.h>

using namespace tissage;

namespace {

TEST(InputCodes, KeysMapToTheClassicCodes) {
    struct Case {
        int qt;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // The keypad's Enter maps like Return, a keypad 7 gets 103 rather than 55, shifted letters
    // keep their capital code, and an unknown key gives 0.
    const Case cases[] = {
        {Qt::Key_Return, {}, 13}, {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, {}, 27}, {Qt::Key_Space, {}, 32},
        {Qt::Key_O, {}, 79},      {Qt::Key_A, Qt::ShiftModifier, 65},
        {Qt::Key_7, {}, 55},      {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_F1, {}, 112},    {Qt::Key_Left, {}, 37},
        {Qt::Key_Delete, {}, 46}, {Qt::Key_Tab, {}, 9},
        {Qt::Key_unknown, {}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyCodeOf(c.qt, c.modifiers), c.code) << c.qt;
}

// Shift, Control and Alt make a 1, 2, 4 mask that ignores the keypad flag; left, right and middle
// buttons are 1, 2 and 4, and held buttons add up.
TEST(InputCodes, ShiftMaskAndButtons) {
    EXPECT_EQ(shiftMaskOf(Qt::AltModifier), 4);
    EXPECT_EQ(shiftMaskOf(Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier), 7);
    EXPECT_EQ(shiftMaskOf(Qt::KeypadModifier), 0);
    EXPECT_EQ(mouseButtonOf(Qt::LeftButton), 1);
    EXPECT_EQ(mouseButtonOf(Qt::RightButton), 2);
    EXPECT_EQ(mouseButtonOf(Qt::MiddleButton), 4);
    EXPECT_EQ(mouseButtonsOf(Qt::LeftButton | Qt::MiddleButton), 5);
}

} // namespace
