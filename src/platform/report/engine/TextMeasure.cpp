#include "platform/report/engine/TextMeasure.h"

#include <QFont>

namespace report {
namespace {

constexpr int kReferencePixels = 100;  // a size large enough that rounding to pixels does not show
constexpr double kLineSpacing = 1.2;

}  // namespace

double TextMeasure::LineHeight(const FontDefinition& font) { return font.size * kLineSpacing * kMillimetresPerPoint; }

const QFontMetricsF& TextMeasure::Metrics(const FontDefinition& font) {
  const auto key = std::make_tuple(font.family, font.bold, font.italic);
  auto found = metrics_.find(key);
  if (found == metrics_.end()) {
    QFont qfont(font.family);
    qfont.setPixelSize(kReferencePixels);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    found = metrics_.emplace(key, QFontMetricsF(qfont)).first;
  }
  return found->second;
}

double TextMeasure::Width(const QString& text, const FontDefinition& font) {
  return Metrics(font).horizontalAdvance(text) / kReferencePixels * font.size * kMillimetresPerPoint;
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
