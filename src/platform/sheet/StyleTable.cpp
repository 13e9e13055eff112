#include "platform/sheet/StyleTable.h"

#include <algorithm>
#include <cmath>

#include "platform/sheet/LittleEndian.h"
#include "platform/sheet/Palette.h"
#include "platform/sheet/SheetError.h"

namespace sheet {

namespace {

// The first four fonts are the defaults; the font numbered 4 does not exist,
// so the fonts written after them are numbered from 5.
constexpr int kDefaultFontCount = 4;
constexpr quint16 kFirstOwnFont = 5;
constexpr quint16 kFirstCustomFormat = 164;
constexpr quint16 kAutomaticFontColour = 0x7FFF;
constexpr quint32 kAutomaticLineColour = 0x40;
constexpr quint8 kThinLine = 1;
constexpr int kStyleXfCount = 15;
constexpr int kMaxFontNameLength = 31;
constexpr size_t kMaxXfCount = 4050;
constexpr double kMaxFontPoints = 409;

// Formats every spreadsheet program knows by number; they need no record.
struct BuiltInFormat {
  const char* code;
  quint16 index;
};
constexpr BuiltInFormat kBuiltInFormats[] = {
    {"", 0}, {"General", 0}, {"0", 1}, {"0.00", 2}, {"#,##0", 3}, {"#,##0.00", 4},
    {"0%", 9}, {"0.00%", 10}, {"@", 49},
};

QByteArray FontBody(const Font& font, quint16 colour) {
  QByteArray body;
  Put16(body, static_cast<quint16>(std::lround(font.points * 20)));
  Put16(body, font.italic ? 0x0002 : 0);
  Put16(body, colour);
  Put16(body, font.bold ? 700 : 400);
  Put16(body, 0);                         // neither superscript nor subscript
  Put8(body, font.underline ? 1 : 0);     // single underline
  Put8(body, 0);                          // font family: any
  Put8(body, 0);                          // character set: ANSI
  Put8(body, 0);
  PutShortString(body, font.name);
  return body;
}

// The common part of all extended formats: alignment, borders and the empty
// fill; typeAndParent and usedGroups say what kind of format it is.
QByteArray XfBody(quint16 font, quint16 format, quint16 typeAndParent, quint8 usedGroups, const CellStyle& style) {
  QByteArray body;
  Put16(body, font);
  Put16(body, format);
  Put16(body, typeAndParent);
  Put8(body, static_cast<quint8>(static_cast<int>(style.horizontal) | (style.wrap ? 0x08 : 0) |
                                 (static_cast<int>(style.vertical) << 4)));
  Put8(body, 0);  // no rotation
  Put8(body, 0);  // no indent, left-to-right by context
  Put8(body, usedGroups);
  const Borders& b = style.borders;
  const auto line = [](bool on) -> quint32 { return on ? kThinLine : 0; };
  const auto colour = [](bool on) -> quint32 { return on ? kAutomaticLineColour : 0; };
  Put32(body, line(b.left) | line(b.right) << 4 | line(b.top) << 8 | line(b.bottom) << 12 | colour(b.left) << 16 |
                  colour(b.right) << 23);
  Put32(body, colour(b.top) | colour(b.bottom) << 7);
  Put16(body, 0x40 | 0x41 << 7);  // system foreground and background, no pattern
  return body;
}

}  // namespace

StyleTable::StyleTable(const StyleList& styles) {
  if (styles.Styles().size() > kMaxXfCount - kFirstCellXf)
    throw SheetError(QString("A workbook holds at most %1 different cell styles.").arg(kMaxXfCount - kFirstCellXf));
  for (const CellStyle& style : styles.Styles()) cellXfs_.push_back(CellXf(style));
}

quint16 StyleTable::FontIndex(const Font& font) {
  if (font == Font{}) return 0;
  if (font.name.isEmpty() || font.name.size() > kMaxFontNameLength)
    throw SheetError(QString("The font name \"%1\" must be 1 to %2 characters long.").arg(font.name).arg(kMaxFontNameLength));
  if (!(font.points >= 1 && font.points <= kMaxFontPoints))
    throw SheetError(QString("The font size %1 is outside 1 to %2 points.").arg(font.points).arg(kMaxFontPoints));
  auto found = std::find(fonts_.begin(), fonts_.end(), font);
  if (found == fonts_.end()) found = fonts_.insert(fonts_.end(), font);
  return static_cast<quint16>(kFirstOwnFont + (found - fonts_.begin()));
}

quint16 StyleTable::FormatIndex(const QString& code) {
  for (const BuiltInFormat& format : kBuiltInFormats) {
    if (code == QLatin1String(format.code)) return format.index;
  }
  const auto found = customFormats_.constFind(code);
  if (found != customFormats_.constEnd()) return *found;
  const quint16 index = static_cast<quint16>(kFirstCustomFormat + customFormats_.size());
  customFormats_.insert(code, index);
  return index;
}

QByteArray StyleTable::CellXf(const CellStyle& style) {
  // A cell format, locked, below the Normal style, using all of its own settings.
  return XfBody(FontIndex(style.font), FormatIndex(style.numberFormat), 0x0001, 0xFC, style);
}

void StyleTable::Write(BiffStream& stream) const {
  Palette palette;
  std::vector<QByteArray> fontBodies;
  for (int i = 0; i < kDefaultFontCount; ++i) fontBodies.push_back(FontBody(Font{}, kAutomaticFontColour));
  for (const Font& font : fonts_)
    fontBodies.push_back(FontBody(font, font.colour ? palette.IndexOf(*font.colour) : kAutomaticFontColour));
  for (const QByteArray& body : fontBodies) stream.Add(BiffRecordType::Font, body);

  // Numbered order keeps the records in the order their numbers were given.
  std::vector<std::pair<quint16, QString>> formats;
  for (auto it = customFormats_.constBegin(); it != customFormats_.constEnd(); ++it) formats.emplace_back(it.value(), it.key());
  std::sort(formats.begin(), formats.end());
  for (const auto& [index, code] : formats) {
    QByteArray body;
    Put16(body, index);
    PutLongString(body, code);
    stream.Add(BiffRecordType::Format, body);
  }

  // Style formats first: the Normal style, then the ones the built-in styles
  // expect; then the default cell format and one per cell style.
  stream.Add(BiffRecordType::Xf, XfBody(0, 0, 0xFFF5, 0x00, CellStyle{}));
  for (int i = 1; i < kStyleXfCount; ++i) stream.Add(BiffRecordType::Xf, XfBody(0, 0, 0xFFF5, 0xF4, CellStyle{}));
  stream.Add(BiffRecordType::Xf, XfBody(0, 0, 0x0001, 0x00, CellStyle{}));
  for (const QByteArray& xf : cellXfs_) stream.Add(BiffRecordType::Xf, xf);

  QByteArray normalStyle;
  Put16(normalStyle, 0x8000);  // built-in style on format 0
  Put8(normalStyle, 0);        // Normal
  Put8(normalStyle, 0xFF);
  stream.Add(BiffRecordType::Style, normalStyle);

  if (palette.Changed()) stream.Add(BiffRecordType::Palette, palette.RecordBody());
}

}  // namespace sheet
