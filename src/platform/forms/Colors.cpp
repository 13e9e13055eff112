#include "platform/forms/Colors.h"

#include <QApplication>
#include <QPalette>
#include <cstdint>

namespace forms {
namespace {

struct SystemColor {
  std::uint32_t index;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// Where each system colour of the original lives in a Qt palette.
const SystemColor kSystemColors[] = {
    {0x00, QPalette::Active, QPalette::Mid},              // scroll bars
    {0x01, QPalette::Active, QPalette::Dark},             // desktop
    {0x02, QPalette::Active, QPalette::Highlight},        // active title bar
    {0x03, QPalette::Inactive, QPalette::Mid},            // inactive title bar
    {0x04, QPalette::Active, QPalette::Window},           // menu bar
    {0x05, QPalette::Active, QPalette::Base},             // window background
    {0x06, QPalette::Active, QPalette::Shadow},           // window frame
    {0x07, QPalette::Active, QPalette::WindowText},       // menu text
    {0x08, QPalette::Active, QPalette::Text},             // window text
    {0x09, QPalette::Active, QPalette::HighlightedText},  // title bar text
    {0x0A, QPalette::Active, QPalette::Button},           // active border
    {0x0B, QPalette::Inactive, QPalette::Button},         // inactive border
    {0x0C, QPalette::Active, QPalette::Dark},             // application workspace
    {0x0D, QPalette::Active, QPalette::Highlight},        // highlight
    {0x0E, QPalette::Active, QPalette::HighlightedText},  // highlight text
    {0x0F, QPalette::Active, QPalette::Button},           // button face
    {0x10, QPalette::Active, QPalette::Dark},             // button shadow
    {0x11, QPalette::Disabled, QPalette::Text},           // grey text
    {0x12, QPalette::Active, QPalette::ButtonText},       // button text
    {0x13, QPalette::Inactive, QPalette::WindowText},     // inactive caption text
    {0x14, QPalette::Active, QPalette::Light},            // 3D highlight
    {0x15, QPalette::Active, QPalette::Shadow},           // 3D dark shadow
    {0x16, QPalette::Active, QPalette::Midlight},         // 3D light
    {0x17, QPalette::Active, QPalette::ToolTipText},      // tooltip text
    {0x18, QPalette::Active, QPalette::ToolTipBase},      // tooltip background
};

constexpr std::uint32_t kSystemBit = 0x80000000u;

}  // namespace

long RGB(int red, int green, int blue) {
  return static_cast<long>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}

// A 32-bit Long of the original holds a system colour as a negative number;
// both that and the positive hexadecimal form are accepted.
bool IsSystemColor(long colour) { return (static_cast<std::uint32_t>(colour) & kSystemBit) != 0; }

QColor ToQColor(long colour) {
  const auto bits = static_cast<std::uint32_t>(colour);
  if (IsSystemColor(colour)) {
    const QPalette palette = QApplication::palette();
    for (const auto& system : kSystemColors)
      if (system.index == (bits & 0xFF)) return palette.color(system.group, system.role);
    return palette.color(QPalette::Window);
  }
  return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}

}  // namespace forms
