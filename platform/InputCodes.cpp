/*
 * Translates Qt keys, modifiers and mouse buttons into the numbers the header declares. Digits,
 * letters and function keys come from Qt's consecutive ranges, other keys from two tables searched
 * in order, and modifiers and held buttons become bit masks built flag by flag.
 */
#include "platform/InputCodes.h"

namespace tissage {

namespace {

struct KeyPair {
    int qt;
    int code;
};

// Searched after the keypad table, so an entry here decides keys off the keypad and keypad keys
// missing there; Backtab shares Tab's code and Enter shares Return's.
constexpr KeyPair NamedKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},         {Qt::Key_Backtab, 9},      {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},      {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},      {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},     {Qt::Key_Left, 37},       {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},     {Qt::Key_Print, 44},      {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},     {Qt::Key_NumLock, 144},   {Qt::Key_ScrollLock, 145}, {Qt::Key_Asterisk, 106},
    {Qt::Key_Plus, 107},    {Qt::Key_Minus, 109},     {Qt::Key_Period, 190},     {Qt::Key_Slash, 111},
    {Qt::Key_Comma, 188},   {Qt::Key_Semicolon, 186}, {Qt::Key_Equal, 187},      {Qt::Key_Apostrophe, 222},
};

// The keypad's own digit and operator codes.
constexpr KeyPair KeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Slash, 111}, {Qt::Key_Comma, 110},
};

} // namespace

int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // Keypad digits move to their own block, so keypad 5 gives 96 + 5 = 101, while the top-row 5
    // keeps Qt's value, which is its character code.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? 96 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // the letters share their codes
    // Function keys are consecutive in Qt, so F3 gives 112 + 2 = 114.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    // Only with the keypad modifier is the keypad table consulted, where Period and Comma both
    // give 110.
    if (keypad)
        for (const auto& k : KeypadKeys)
            if (k.qt == qtKey)
                return k.code;
    for (const auto& k : NamedKeys)
        if (k.qt == qtKey)
            return k.code;
    // Any key that no range or table covers yields 0.
    return 0;
}

int shiftMaskOf(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        mask |= ShiftMask::Shift;
    if (modifiers.testFlag(Qt::ControlModifier))
        mask |= ShiftMask::Ctrl;
    if (modifiers.testFlag(Qt::AltModifier))
        mask |= ShiftMask::Alt;
    return mask;
}

int mouseButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return 0;
    }
}

int mouseButtonsOf(Qt::MouseButtons buttons) {
    int mask = 0;
    if (buttons.testFlag(Qt::LeftButton))
        mask |= MouseButton::Left;
    if (buttons.testFlag(Qt::RightButton))
        mask |= MouseButton::Right;
    if (buttons.testFlag(Qt::MiddleButton))
        mask |= MouseButton::Middle;
    return mask;
}

} // namespace tissage
