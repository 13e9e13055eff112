/*
 * Checks the value conversions between the forms controls and Qt: twips to pixels, packed colour
 * numbers and system colours to QColor, key events to key and character codes, text positions
 * between LF and CRLF line ends, and bar-separated save filters to Qt name filters. Most tests run
 * a table of inputs and expected results, printing the failing input beside the check.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "platform/forms/Colors.h"
#include "platform/forms/CrLfText.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/SaveDialogFilter.h"
#include "platform/forms/Twips.h"

namespace {

using namespace forms;

// ToPixels divides by 15 and rounds to the nearest: 22/15 is 1.47 giving 1, 23/15 is 1.53 giving
// 2, 8/15 gives 1 and -15 gives -1; 8445 is exactly 563 pixels, so FromPixels(563) returns it.
TEST(FormsTwips, FifteenToAPixelRoundedToTheNearest) {
  struct Case {
    double twips;
    int pixels;
  };
  const Case cases[] = {{0, 0}, {15, 1}, {1440, 96}, {8445, 563}, {22, 1}, {23, 2}, {7, 0}, {8, 1}, {-15, -1}};
  for (const auto& c : cases) EXPECT_EQ(Twips::ToPixels(c.twips), c.pixels) << c.twips;
  EXPECT_EQ(Twips::FromPixels(563), 8445);
}

// RGB packs red into the low byte and blue into the high one: 162, 205, 90 are 0xA2, 0xCD, 0x5A,
// giving 0x5ACDA2, and ToQColor unpacks it the same way.
TEST(FormsColors, OwnColoursAreBlueGreenRed) {
  EXPECT_EQ(RGB(162, 205, 90), 0x5ACDA2);
  EXPECT_EQ(ToQColor(0x5ACDA2), QColor(162, 205, 90));
  EXPECT_EQ(ToQColor(vbWhite), QColor(255, 255, 255));
  EXPECT_EQ(ToQColor(vbRed), QColor(255, 0, 0));
  EXPECT_EQ(ToQColor(0xE0E0E0), QColor(224, 224, 224));
  EXPECT_FALSE(IsSystemColor(vbWhite));
}

// System colours resolve through the running application's palette, so the expected colours are
// read from it; grey text uses the Disabled group, the rest the Active one.
TEST(FormsColors, SystemColoursFollowThePalette) {
  const QPalette palette = QApplication::palette();
  struct Case {
    long colour;
    QColor expected;
  };
  const Case cases[] = {
      {vbWindowBackground, palette.color(QPalette::Active, QPalette::Base)},
      {vbButtonFace, palette.color(QPalette::Active, QPalette::Button)},
      {vbButtonText, palette.color(QPalette::Active, QPalette::ButtonText)},
      {vbWindowText, palette.color(QPalette::Active, QPalette::Text)},
      {vbHighlight, palette.color(QPalette::Active, QPalette::Highlight)},
      {vbGrayText, palette.color(QPalette::Disabled, QPalette::Text)},
      // The same system colour as a negative 32-bit number.
      {-2147483643L, palette.color(QPalette::Active, QPalette::Base)},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(IsSystemColor(c.colour)) << std::hex << c.colour;
    EXPECT_EQ(ToQColor(c.colour), c.expected) << std::hex << c.colour;
  }
}

// KeyCodeOf names the key, not the character: A and Shift+A both give 65, Shift+5 typing % gives
// 53, while keypad 5 and minus get their own codes, 101 and 109. KeyAsciiOf gives the typed
// character, 13 for Return and keypad Enter, 16 for Ctrl+P, and 0 for Delete, Tab, function and
// arrow keys.
TEST(FormsKeyCodes, KeyEventsGiveTheOriginalsCodes) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int keyCode;
    int keyAscii;
  };
  const Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, "a", 65, 'a'},
      {Qt::Key_A, Qt::ShiftModifier, "A", 65, 'A'},
      {Qt::Key_5, Qt::NoModifier, "5", 53, '5'},
      {Qt::Key_5, Qt::KeypadModifier, "5", 101, '5'},
      {Qt::Key_Percent, Qt::ShiftModifier, "%", 53, '%'},
      {Qt::Key_Minus, Qt::NoModifier, "-", 189, '-'},
      {Qt::Key_Minus, Qt::KeypadModifier, "-", 109, '-'},
      {Qt::Key_Return, Qt::NoModifier, "\r", 13, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 13},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", 8, 8},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, 27},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", 46, 0},
      {Qt::Key_Tab, Qt::NoModifier, "\t", 9, 0},
      {Qt::Key_F2, Qt::NoModifier, "", 113, 0},
      {Qt::Key_Left, Qt::NoModifier, "", 37, 0},
      {Qt::Key_P, Qt::ControlModifier, "\x10", 80, 16},
      {Qt::Key_Apostrophe, Qt::NoModifier, "'", 222, '\''},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
    EXPECT_EQ(KeyCodeOf(event), c.keyCode) << c.text << " " << c.key;
    EXPECT_EQ(KeyAsciiOf(event), c.keyAscii) << c.text << " " << c.key;
  }
  // ShiftOf adds one mask per modifier held.
  EXPECT_EQ(ShiftOf(Qt::ShiftModifier | Qt::ControlModifier), vbShiftMask + vbCtrlMask);
  EXPECT_EQ(ShiftOf(Qt::AltModifier), vbAltMask);
}

// KeyPressTyping builds the key event that types a given character code, so 13 comes back as
// Return.
TEST(FormsKeyCodes, ReplacementKeysTypeTheirCharacter) {
  const QKeyEvent upper = KeyPressTyping('A', Qt::NoModifier);
  EXPECT_EQ(upper.key(), Qt::Key_A);
  EXPECT_EQ(upper.text(), "A");
  const QKeyEvent enter = KeyPressTyping(13, Qt::NoModifier);
  EXPECT_EQ(enter.key(), Qt::Key_Return);
}

// ToCrLf counts each LF before a plain position as two characters: 3, just past "ab\n", becomes 4,
// and 6 becomes 8. FromCrLf reverses this, sends a position between CR and LF back before the line
// end, and clamps a position past the end to the plain length.
TEST(FormsCrLfText, PositionsCountBothLineEndCharacters) {
  const QString plain = "ab\ncd\n";
  EXPECT_EQ(CrLfText::WithCrLf(plain), "ab\r\ncd\r\n");
  EXPECT_EQ(CrLfText::WithoutCr("ab\r\ncd\rx"), "ab\ncd\nx");
  struct Case {
    int plain;
    int crlf;
  };
  const Case cases[] = {{0, 0}, {2, 2}, {3, 4}, {5, 6}, {6, 8}};
  for (const auto& c : cases) {
    EXPECT_EQ(CrLfText::ToCrLf(plain, c.plain), c.crlf) << c.plain;
    EXPECT_EQ(CrLfText::FromCrLf(plain, c.crlf), c.plain) << c.crlf;
  }
  EXPECT_EQ(CrLfText::FromCrLf(plain, 3), 2) << "between CR and LF";
  EXPECT_EQ(CrLfText::FromCrLf(plain, 99), 6);
}

// Each description|pattern pair becomes one filter: a bare description gets its pattern added in
// parentheses with ";" turned into spaces, one already showing its pattern is kept as is, and an
// empty filter gives none.
TEST(FormsSaveDialogFilter, BarsBecomeNameFilters) {
  EXPECT_EQ(NameFiltersOf("Text Files (*.txt)|*.txt"), QStringList{"Text Files (*.txt)"});
  EXPECT_EQ(NameFiltersOf("Excel Files (*.csv)|*.csv|All|*.*"), (QStringList{"Excel Files (*.csv)", "All (*.*)"}));
  EXPECT_EQ(NameFiltersOf("Workbooks|*.xls;*.xlsx"), QStringList{"Workbooks (*.xls *.xlsx)"});
  EXPECT_TRUE(NameFiltersOf("").isEmpty());
}

}  // namespace
