#pragma once

#include <QKeyEvent>

// Keys as the screens see them: KeyDown and KeyUp hand over a key code and a
// shift state, KeyPress a character code (KeyAscii), all with the original's
// numbering.
namespace forms {

enum KeyCodeConstant : int {
  vbKeyBack = 8,
  vbKeyTab = 9,
  vbKeyReturn = 13,
  vbKeyShift = 16,
  vbKeyControl = 17,
  vbKeyMenu = 18,
  vbKeyPause = 19,
  vbKeyCapital = 20,
  vbKeyEscape = 27,
  vbKeySpace = 32,
  vbKeyPageUp = 33,
  vbKeyPageDown = 34,
  vbKeyEnd = 35,
  vbKeyHome = 36,
  vbKeyLeft = 37,
  vbKeyUp = 38,
  vbKeyRight = 39,
  vbKeyDown = 40,
  vbKeyInsert = 45,
  vbKeyDelete = 46,
  vbKey0 = 48,
  vbKeyA = 65,
  vbKeyP = 80,
  vbKeyZ = 90,
  vbKeyNumpad0 = 96,
  vbKeyMultiply = 106,
  vbKeyAdd = 107,
  vbKeySubtract = 109,
  vbKeyDecimal = 110,
  vbKeyDivide = 111,
  vbKeyF1 = 112,
  vbKeyNumlock = 144,
  vbKeyScrollLock = 145,
};

// Shift states of KeyDown/KeyUp and mouse events, added together.
enum ShiftConstant : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Mouse buttons of MouseDown/MouseUp.
enum MouseButtonConstant : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// The key code of a key event; 0 for a key the original had no code for.
int KeyCodeOf(const QKeyEvent& event);
int ShiftOf(Qt::KeyboardModifiers modifiers);
int MouseButtonOf(Qt::MouseButton button);

// The character code a key event types: 8 Backspace, 13 Enter, 27 Escape,
// 1 to 26 for Ctrl with a letter, otherwise the character; 0 for a key that
// types nothing (arrows, function keys, Delete) and for Tab.
int KeyAsciiOf(const QKeyEvent& event);

// A key press that types the character code instead of the original event's
// character, with the original's modifiers; a control code from 1 to 26
// (other than Backspace, Tab and Enter) is Ctrl with its letter.
QKeyEvent KeyPressTyping(int keyAscii, Qt::KeyboardModifiers modifiers);

}  // namespace forms
