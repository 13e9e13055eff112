/*
 * Maps colours to palette indexes 8 to 63, letting a colour not yet present replace a standard one
 * from the end, and writes the resulting palette as a record body.
 */
#include "platform/sheet/Palette.h"

#include <algorithm>

#include "platform/sheet/LittleEndian.h"
#include "platform/sheet/SheetError.h"

namespace sheet {

namespace {

// The spreadsheet program's standard colours, index 8 first.
constexpr std::array<quint32, Palette::kSize> kStandardColours = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

}  // namespace

Palette::Palette() : colours_(kStandardColours) {}

quint16 Palette::IndexOf(quint32 rgb) {
  // Only the low 24 bits count. A first new colour takes position 55 (index 63), the next 54
  // (index 62); once all 56 places are taken nextReplaced_ is -1 and a further new colour throws.
  rgb &= 0xFFFFFF;
  // Replaced places are searched too, so a colour used twice takes one place.
  const auto found = std::find(colours_.begin(), colours_.end(), rgb);
  if (found != colours_.end())
    return static_cast<quint16>(kFirstIndex + (found - colours_.begin()));
  if (nextReplaced_ < 0) throw SheetError(QString("A workbook holds at most %1 colours.").arg(kSize));
  colours_[nextReplaced_] = rgb;
  return static_cast<quint16>(kFirstIndex + nextReplaced_--);
}

QByteArray Palette::RecordBody() const {
  QByteArray body;
  Put16(body, kSize);
  for (quint32 rgb : colours_) {
    // Each colour goes out as red, green, blue and a zero byte.
    Put8(body, (rgb >> 16) & 0xFF);
    Put8(body, (rgb >> 8) & 0xFF);
    Put8(body, rgb & 0xFF);
    Put8(body, 0);
  }
  return body;
}

}  // namespace sheet
