#include "platform/report/engine/FontFace.h"

#include <QFont>
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "platform/report/engine/FontTableNumbers.h"

namespace report {
namespace {

constexpr char32_t kPlaneSize = 0x10000;

}  // namespace

const FontFace& FontFace::Of(const FontDefinition& font) {
  static std::map<std::tuple<QString, bool, bool>, std::unique_ptr<FontFace>> faces;
  auto& face = faces[{font.family, font.bold, font.italic}];
  if (!face) face.reset(new FontFace(font.family, font.bold, font.italic));
  return *face;
}

FontFace::FontFace(const QString& family, bool bold, bool italic) : italic_(italic) {
  QFont font(family);
  font.setBold(bold);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  raw_ = QRawFont::fromFont(font);

  const QByteArray head = raw_.fontTable("head");
  const QByteArray hhea = raw_.fontTable("hhea");
  const QByteArray post = raw_.fontTable("post");
  unitsPerEm_ = TableU16(head, 18) > 0 ? TableU16(head, 18) : 2048;
  ascent_ = TableI16(hhea, 4);
  descent_ = -TableI16(hhea, 6);
  underlinePosition_ = -TableI16(post, 8);
  underlineThickness_ = TableI16(post, 10) > 0 ? TableI16(post, 10) : unitsPerEm_ / 20;

  const int glyphCount = TableU16(raw_.fontTable("maxp"), 4);
  const QByteArray hmtx = raw_.fontTable("hmtx");
  const int metrics = std::min<int>(TableU16(hhea, 34), static_cast<int>(hmtx.size() / 4));
  advances_.resize(glyphCount);
  for (int glyph = 0; glyph < glyphCount; ++glyph)
    advances_[glyph] = metrics > 0 ? TableU16(hmtx, 4 * std::min(glyph, metrics - 1)) : 0;

  // Every character of the plane looked up once, so that drawing a text
  // costs a table read per character. Surrogates are no characters.
  std::vector<QChar> characters;
  characters.reserve(kPlaneSize);
  for (char32_t c = 0; c < kPlaneSize; ++c) characters.push_back(QChar::isSurrogate(c) ? QChar(u' ') : QChar(static_cast<char16_t>(c)));
  std::vector<quint32> glyphs(kPlaneSize);
  int found = static_cast<int>(kPlaneSize);
  raw_.glyphIndexesForChars(characters.data(), static_cast<int>(kPlaneSize), glyphs.data(), &found);
  glyphs_.resize(kPlaneSize);
  for (char32_t c = 0; c < kPlaneSize; ++c)
    glyphs_[c] = QChar::isSurrogate(c) || glyphs[c] >= static_cast<quint32>(glyphCount) ? 0 : static_cast<uint16_t>(glyphs[c]);

  QString name = raw_.familyName().remove(QLatin1Char(' '));
  const QString style = raw_.styleName().remove(QLatin1Char(' '));
  if (!style.isEmpty() && style != QLatin1String("Regular")) name += QLatin1Char('-') + style;
  postScriptName_ = name;
}

int64_t FontFace::Advances(QStringView text) const {
  int64_t sum = 0;
  ForEachGlyph(text, [&](uint16_t glyph, char32_t) { sum += Advance(glyph); });
  return sum;
}

QByteArray FontFace::Table(const char* tag) const { return raw_.fontTable(tag); }

}  // namespace report
