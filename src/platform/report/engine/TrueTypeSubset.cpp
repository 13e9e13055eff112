/*
 * Builds a smaller TrueType font from a face. The outlines of the requested glyphs are kept, along
 * with every glyph they are composed of, found transitively through composite glyph records. A
 * fresh loca table lists every glyph of the face, so glyph numbers stay the same and the unused
 * glyphs simply have zero-length outlines. The head table is patched to match the new loca format,
 * a few tables are copied unchanged, and Sfnt assembles everything behind a sorted table
 * directory.
 */
#include "platform/report/engine/TrueTypeSubset.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/report/engine/FontTableNumbers.h"

namespace report {
namespace {

constexpr int kHeadLocFormat = 50;
constexpr int kHeadChecksumAdjustment = 8;
// Flags of a composite glyph's component.
constexpr uint16_t kArgsAreWords = 0x0001;
constexpr uint16_t kHasScale = 0x0008;
constexpr uint16_t kMoreComponents = 0x0020;
constexpr uint16_t kHasXYScale = 0x0040;
constexpr uint16_t kHasTwoByTwo = 0x0080;

void PutU16(QByteArray& data, uint16_t value) {
  const char bytes[2] = {static_cast<char>(value >> 8), static_cast<char>(value)};
  data.append(bytes, 2);
}

void PutU32(QByteArray& data, uint32_t value) {
  PutU16(data, static_cast<uint16_t>(value >> 16));
  PutU16(data, static_cast<uint16_t>(value));
}

// Adds the table's big-endian 32-bit words modulo 2^32, and a short final word is padded with zero
// bytes.
uint32_t Checksum(const QByteArray& table) {
  uint32_t sum = 0;
  for (qsizetype offset = 0; offset < table.size(); offset += 4) {
    uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word = (word << 8) | static_cast<uint8_t>(offset + i < table.size() ? table[offset + i] : 0);
    sum += word;
  }
  return sum;
}

// Where each glyph's outline starts in glyf; one more for the end of the last.
std::vector<uint32_t> GlyphOffsets(const QByteArray& head, const QByteArray& loca, int glyphCount) {
  const bool longOffsets = TableU16(head, kHeadLocFormat) != 0;
  std::vector<uint32_t> offsets(glyphCount + 1);
  for (int glyph = 0; glyph <= glyphCount; ++glyph)
    offsets[glyph] = longOffsets ? TableU32(loca, 4 * glyph) : 2u * TableU16(loca, 2 * glyph);
  return offsets;
}

// The glyphs a composite glyph is made of.
std::vector<uint16_t> Components(const QByteArray& glyf, uint32_t start, uint32_t end) {
  std::vector<uint16_t> components;
  // A non-negative contour count marks a simple glyph, which has no components. A composite
  // glyph's records begin after the 10-byte glyph header.
  if (end <= start || TableI16(glyf, start) >= 0) return components;
  qsizetype at = start + 10;
  // Seeded with the continue flag so that the first record is read; the loop stops when a record
  // clears that flag or the bytes run out.
  uint16_t flags = kMoreComponents;
  while ((flags & kMoreComponents) && at + 4 <= end) {
    flags = TableU16(glyf, at);
    components.push_back(TableU16(glyf, at + 2));
    // Four bytes of flags and glyph number, then two arguments of either two bytes or one byte
    // each, then any scale or matrix.
    at += 4 + ((flags & kArgsAreWords) ? 4 : 2);
    if (flags & kHasScale) at += 2;
    else if (flags & kHasXYScale) at += 4;
    else if (flags & kHasTwoByTwo) at += 8;
  }
  return components;
}

QByteArray Sfnt(std::vector<std::pair<std::array<char, 4>, QByteArray>> tables) {
  std::sort(tables.begin(), tables.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const auto count = static_cast<uint16_t>(tables.size());
  uint16_t power = 1, log = 0;
  // The directory search fields: for 7 tables, power is 4 and log is 2, which gives a searchRange
  // of 64 and a rangeShift of 48.
  while (power * 2 <= count) {
    power *= 2;
    ++log;
  }
  QByteArray font;
  PutU32(font, 0x00010000);
  PutU16(font, count);
  PutU16(font, power * 16);
  PutU16(font, log);
  PutU16(font, count * 16 - power * 16);
  // Table data starts after the 12-byte header and one 16-byte record per table; each offset then
  // advances by the size rounded up to 4, to match the padding written below.
  uint32_t offset = 12 + 16 * count;
  for (const auto& [tag, data] : tables) {
    font.append(tag.data(), 4);
    PutU32(font, Checksum(data));
    PutU32(font, offset);
    PutU32(font, static_cast<uint32_t>(data.size()));
    offset += (static_cast<uint32_t>(data.size()) + 3) & ~3u;
  }
  for (const auto& [tag, data] : tables) {
    font.append(data);
    font.append((4 - data.size() % 4) % 4, '\0');
  }
  return font;
}

}  // namespace

QByteArray TrueTypeSubset(const FontFace& face, std::vector<uint8_t>& used) {
  QByteArray head = face.Table("head");
  const QByteArray loca = face.Table("loca");
  const QByteArray glyf = face.Table("glyf");
  const int glyphCount = face.GlyphCount();
  // The resize lets every glyph number index used, treating glyphs it did not cover as unused.
  used.resize(glyphCount, 0);
  const std::vector<uint32_t> offsets = GlyphOffsets(head, loca, glyphCount);

  std::vector<uint16_t> pending;
  for (int glyph = 0; glyph < glyphCount; ++glyph)
    if (used[glyph]) pending.push_back(static_cast<uint16_t>(glyph));
  // A glyph is pushed only when it is first marked, so each glyph is expanded at most once, even
  // if composites refer to each other; a component number past the glyph count is ignored.
  while (!pending.empty()) {
    const uint16_t glyph = pending.back();
    pending.pop_back();
    for (uint16_t component : Components(glyf, offsets[glyph], offsets[glyph + 1])) {
      if (component < glyphCount && !used[component]) {
        used[component] = 1;
        pending.push_back(component);
      }
    }
  }

  QByteArray subsetGlyf;
  QByteArray subsetLoca;
  for (int glyph = 0; glyph < glyphCount; ++glyph) {
    // A loca entry is written for every glyph, used or not, so an unused glyph's entry equals the
    // next one.
    PutU32(subsetLoca, static_cast<uint32_t>(subsetGlyf.size()));
    // The end is clamped to glyf's size so that an offset past the table cannot read beyond it.
    const uint32_t start = offsets[glyph], end = std::min<uint32_t>(offsets[glyph + 1], glyf.size());
    if (!used[glyph] || end <= start) continue;
    subsetGlyf.append(glyf.constData() + start, end - start);
    // Padding keeps every kept outline starting on a four-byte boundary.
    subsetGlyf.append((4 - subsetGlyf.size() % 4) % 4, '\0');
  }
  // This closing entry gives the end of the last glyph's outline.
  PutU32(subsetLoca, static_cast<uint32_t>(subsetGlyf.size()));

  // The rebuilt loca has long offsets; the font's checksum is not kept.
  if (head.size() >= kHeadLocFormat + 2) {
    // The bytes 0 then 1 store the big-endian value 1, which selects long loca offsets to match
    // the rebuilt table.
    head[kHeadLocFormat] = 0;
    head[kHeadLocFormat + 1] = 1;
    for (int i = 0; i < 4; ++i) head[kHeadChecksumAdjustment + i] = 0;
  }
  std::vector<std::pair<std::array<char, 4>, QByteArray>> tables = {
      {{'h', 'e', 'a', 'd'}, head}, {{'l', 'o', 'c', 'a'}, subsetLoca}, {{'g', 'l', 'y', 'f'}, subsetGlyf}};
  for (const char* tag : {"hhea", "hmtx", "maxp", "cvt ", "fpgm", "prep"}) {
    QByteArray table = face.Table(tag);
    // An empty table is left out of the font.
    if (!table.isEmpty()) tables.push_back({{tag[0], tag[1], tag[2], tag[3]}, std::move(table)});
  }
  return Sfnt(std::move(tables));
}

}  // namespace report
