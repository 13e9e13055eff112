#pragma once

#include <QColor>

namespace forms {

// Colours are the original's 32-bit values: &HBBGGRR for a colour of its own,
// or a system colour with the high bit set (&H8000000F the button face), which
// follows the application's palette.
long RGB(int red, int green, int blue);
QColor ToQColor(long colour);
bool IsSystemColor(long colour);

enum ColorConstant : long {
  vbBlack = 0x000000,
  vbRed = 0x0000FF,
  vbGreen = 0x00FF00,
  vbYellow = 0x00FFFF,
  vbBlue = 0xFF0000,
  vbMagenta = 0xFF00FF,
  vbCyan = 0xFFFF00,
  vbWhite = 0xFFFFFF,
  vbScrollBars = 0x80000000,
  vbDesktop = 0x80000001,
  vbActiveTitleBar = 0x80000002,
  vbInactiveTitleBar = 0x80000003,
  vbMenuBar = 0x80000004,
  vbWindowBackground = 0x80000005,
  vbWindowFrame = 0x80000006,
  vbMenuText = 0x80000007,
  vbWindowText = 0x80000008,
  vbTitleBarText = 0x80000009,
  vbActiveBorder = 0x8000000A,
  vbInactiveBorder = 0x8000000B,
  vbApplicationWorkspace = 0x8000000C,
  vbHighlight = 0x8000000D,
  vbHighlightText = 0x8000000E,
  vbButtonFace = 0x8000000F,
  vbButtonShadow = 0x80000010,
  vbGrayText = 0x80000011,
  vbButtonText = 0x80000012,
  vbInactiveCaptionText = 0x80000013,
  vb3DHighlight = 0x80000014,
  vb3DDKShadow = 0x80000015,
  vb3DLight = 0x80000016,
  vbInfoText = 0x80000017,
  vbInfoBackground = 0x80000018,
};

}  // namespace forms
