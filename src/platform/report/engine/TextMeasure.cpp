#include "platform/report/engine/TextMeasure.h"

#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/report/engine/FontFace.h"
#include "platform/report/engine/LineShaper.h"

namespace report {
namespace {

constexpr double kLineSpacing = 1.2;

// The width of a line of printable ASCII characters that the face has
// glyphs for, as the shaper places them (one run of the face, each glyph at
// its own advance), without making the run; nothing for any other line.
std::optional<double> PlainWidth(QStringView line, const FontFace& face, double pointSize) {
  int64_t pen = 0;
  for (const QChar character : line) {
    const char16_t unit = character.unicode();
    if (unit < u' ' || unit > u'~') return std::nullopt;
    const uint16_t glyph = face.Glyph(unit);
    if (glyph == 0) return std::nullopt;
    pen += face.Advance(glyph);
  }
  return static_cast<double>(pen) * face.MillimetresPerUnit(pointSize);
}

}  // namespace

TextMeasure::TextMeasure() : shaper_(std::make_unique<LineShaper>()) {}

TextMeasure::TextMeasure(const TextMeasure& other)
    : faces_(other.faces_),
      recent_(other.recent_),
      recentNext_(other.recentNext_),
      shaper_(std::make_unique<LineShaper>()) {}

TextMeasure::~TextMeasure() = default;

double TextMeasure::LineHeight(const FontDefinition& font) { return font.size * kLineSpacing * kMillimetresPerPoint; }

const FontFace& TextMeasure::Face(const FontDefinition& font) {
  for (const Recent& recent : recent_) {
    if (recent.face != nullptr && recent.bold == font.bold && recent.italic == font.italic && recent.family == font.family)
      return *recent.face;
  }
  auto key = std::make_tuple(font.family, font.bold, font.italic);
  auto found = faces_.find(key);
  if (found == faces_.end()) found = faces_.emplace(key, &FontFace::Of(font)).first;
  recent_[recentNext_] = {font.family, font.bold, font.italic, found->second};
  recentNext_ = (recentNext_ + 1) % recent_.size();
  return *found->second;
}

double TextMeasure::Width(QStringView text, const FontDefinition& font) {
  const FontFace& face = Face(font);
  double widest = 0;
  const QStringView all = text;
  qsizetype start = 0;
  while (true) {
    const qsizetype end = all.indexOf(QLatin1Char('\n'), start);
    const QStringView line = all.mid(start, end < 0 ? all.size() - start : end - start);
    std::optional<double> width = PlainWidth(line, face, font.size);
    if (!width) {
      shaper_->Shape(line, face, font.size);
      width = shaper_->Width();
    }
    widest = std::max(widest, *width);
    if (end < 0) return widest;
    start = end + 1;
  }
}

QStringList TextMeasure::Wrap(const QString& text, const FontDefinition& font, double width) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    // A paragraph whose words stand one space apart and that fits whole is
    // its own line: every join of its first words is a part of it, no wider.
    if (!paragraph.startsWith(QLatin1Char(' ')) && !paragraph.endsWith(QLatin1Char(' ')) &&
        !paragraph.contains(QLatin1String("  ")) && Width(paragraph, font) <= width) {
      lines << paragraph;
      continue;
    }
    QString line;
    for (QString word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      if (Width(joined, font) <= width) {
        line = joined;
        continue;
      }
      if (!line.isEmpty()) lines << line;
      // A word wider than the whole width is cut where it reaches the edge,
      // keeping at least one character a line so that it always ends.
      while (Width(word, font) > width && word.size() > 1) {
        int fits = 1;
        while (fits + 1 < word.size() && Width(word.left(fits + 1), font) <= width) ++fits;
        lines << word.left(fits);
        word = word.mid(fits);
      }
      line = word;
    }
    lines << line;
  }
  return lines;
}

}  // namespace report
