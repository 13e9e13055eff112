/*
 * Translates Qt key and mouse events into the numeric key codes, shift masks, button codes and
 * character codes that the forms' handlers receive. KeyCodeOf checks keypad keys first, then
 * digits, letters and function keys by range, and falls back to a lookup table. KeyAsciiOf gives
 * the character code a press types, and KeyPressTyping goes the other way, building a key press
 * that types a given character code.
 */
#include "platform/forms/KeyCodes.h"

namespace forms {
namespace {

// One table entry: a Qt key and the key code it maps to.
struct KeyCode {
  int qtKey;
  int code;
};

// Keys whose code is not their character's: named keys and, as on a US
// keyboard, punctuation and the shifted digits.
const KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, vbKeyBack},   {Qt::Key_Tab, vbKeyTab},
    {Qt::Key_Backtab, vbKeyTab},      {Qt::Key_Return, vbKeyReturn},
    {Qt::Key_Enter, vbKeyReturn},     {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl},  {Qt::Key_Alt, vbKeyMenu},
    {Qt::Key_Pause, vbKeyPause},      {Qt::Key_CapsLock, vbKeyCapital},
    {Qt::Key_Escape, vbKeyEscape},    {Qt::Key_Space, vbKeySpace},
    {Qt::Key_PageUp, vbKeyPageUp},    {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},          {Qt::Key_Home, vbKeyHome},
    {Qt::Key_Left, vbKeyLeft},        {Qt::Key_Up, vbKeyUp},
    {Qt::Key_Right, vbKeyRight},      {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Insert, vbKeyInsert},    {Qt::Key_Delete, vbKeyDelete},
    {Qt::Key_NumLock, vbKeyNumlock},  {Qt::Key_ScrollLock, vbKeyScrollLock},
    {Qt::Key_Exclam, '1'},            {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},        {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},           {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},         {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},         {Qt::Key_ParenRight, '0'},
    {Qt::Key_Semicolon, 186},         {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},             {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},             {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},             {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},            {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},             {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},         {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},       {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},         {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},      {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},        {Qt::Key_QuoteDbl, 222},
};

// The keypad's own codes, for keys that come with the keypad modifier.
const KeyCode kKeypadCodes[] = {
    {Qt::Key_Asterisk, vbKeyMultiply}, {Qt::Key_Plus, vbKeyAdd},        {Qt::Key_Minus, vbKeySubtract},
    {Qt::Key_Period, vbKeyDecimal},    {Qt::Key_Slash, vbKeyDivide},    {Qt::Key_Enter, vbKeyReturn},
};

struct TypedKey {
  int ascii;
  Qt::Key key;
};

// Control characters with a key of their own, which KeyPressTyping sends as that key rather than
// as Ctrl with a letter.
const TypedKey kTypedKeys[] = {
    {vbKeyBack, Qt::Key_Backspace},
    {vbKeyTab, Qt::Key_Tab},
    {vbKeyReturn, Qt::Key_Return},
    {vbKeyEscape, Qt::Key_Escape},
};

}  // namespace

int KeyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  if (event.modifiers() & Qt::KeypadModifier) {
    // With the keypad modifier, digits take the numpad codes: Qt::Key_5 gives 96 + 5 = 101.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return vbKeyNumpad0 + (key - Qt::Key_0);
    for (const auto& entry : kKeypadCodes)
      if (entry.qtKey == key) return entry.code;
  }
  // Qt's values for the digits and letters are their ASCII codes, so the key itself is the code:
  // Qt::Key_A is 65, vbKeyA. A letter gives the upper-case code whether or not Shift is held.
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
  // Function keys count up from vbKeyF1: F5 gives 112 + 4 = 116.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F16) return vbKeyF1 + (key - Qt::Key_F1);
  for (const auto& entry : kKeyCodes)
    if (entry.qtKey == key) return entry.code;
  // A key found in no table has no code.
  return 0;
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
  // The masks are ORed together: Ctrl+Shift gives 1 | 2 = 3.
  return (modifiers & Qt::ShiftModifier ? vbShiftMask : 0) | (modifiers & Qt::ControlModifier ? vbCtrlMask : 0) |
         (modifiers & Qt::AltModifier ? vbAltMask : 0);
}

int MouseButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    // Any other button, such as a side button, gives 0.
    default: return 0;
  }
}

int KeyAsciiOf(const QKeyEvent& event) {
  const int key = event.key();
  // These return 0 whatever text the event carries.
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return 0;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return vbKeyReturn;
  if (key == Qt::Key_Backspace) return vbKeyBack;
  if (key == Qt::Key_Escape) return vbKeyEscape;
  // Ctrl with a letter gives its control code: Ctrl+C gives 67 - 65 + 1 = 3, the code
  // KeyPressTyping turns back into Ctrl+C.
  if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
  const QString text = event.text();
  if (text.isEmpty()) return 0;
  const int character = text.at(0).unicode();
  // The DEL character counts as typing nothing.
  return character == 0x7F ? 0 : character;
}

QKeyEvent KeyPressTyping(int keyAscii, Qt::KeyboardModifiers modifiers) {
  for (const auto& typed : kTypedKeys)
    if (typed.ascii == keyAscii) return QKeyEvent(QEvent::KeyPress, typed.key, modifiers, QString(QChar(keyAscii)));
  // The other control codes are Ctrl with their letter, so that the entry
  // box does what that key does there: 26 undoes, 3 copies, 22 pastes.
  if (keyAscii >= 1 && keyAscii <= 26)
    return QKeyEvent(QEvent::KeyPress, Qt::Key_A + keyAscii - 1, modifiers | Qt::ControlModifier,
                     QString(QChar(keyAscii)));
  const QChar character(keyAscii);
  // The key is the upper-case character when that is ASCII: 'q' gives 'Q', 81, which is Qt::Key_Q;
  // a character such as 'é' gets Qt::Key_unknown and still carries its text.
  const char16_t upper = character.toUpper().unicode();
  const int key = upper < 0x80 ? int(upper) : int(Qt::Key_unknown);
  // Ctrl is dropped, so the event is a plain typed character even when Ctrl was held.
  return QKeyEvent(QEvent::KeyPress, key, modifiers & ~Qt::ControlModifier, QString(character));
}

}  // namespace forms
