#pragma once
// Keys, shift states and mouse buttons in the numbers the program's handlers test:
// key codes of the classic PC keyboard table (Enter 13, Esc 27, Space 32, 'O' 79, F1 112),
// the shift mask 1 Shift, 2 Ctrl, 4 Alt, and the buttons 1 left, 2 right, 4 middle.

#include <Qt>

namespace tissage {

namespace KeyCode {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Alt = 18;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;
} // namespace KeyCode

namespace ShiftMask {
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
} // namespace ShiftMask

namespace MouseButton {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
} // namespace MouseButton

// 0 for a key the table has no code for.
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
int shiftMaskOf(Qt::KeyboardModifiers modifiers);
// The one button of a press or release; 0 for buttons the table does not know.
int mouseButtonOf(Qt::MouseButton button);
// The buttons held during a move.
int mouseButtonsOf(Qt::MouseButtons buttons);

} // namespace tissage
