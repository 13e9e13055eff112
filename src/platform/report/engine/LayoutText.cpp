/*
 * Writes a page layout as text: each page gets a heading line, then one line per item from
 * ItemText, which gives kind, position and size through Number, and a font only where FontText
 * finds it differs from a default-made FontDefinition.
 */
#include "platform/report/engine/LayoutText.h"

#include <QStringList>
#include <cmath>

namespace report {
namespace {

// A measure to the hundredth of a millimetre, without trailing zeros.
QString Number(double value) {
  // Rounds to hundredths, then prints two decimals: 12.5 gives "12.50", and 15 gives "15.00".
  QString text = QString::number(std::round(value * 100) / 100, 'f', 2);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  // A small negative such as -0.001 rounds to -0 and would otherwise read "-0".
  return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString FontText(const FontDefinition& font) {
  const FontDefinition standard;
  QStringList words;
  // Family and size are named together when either differs, so a larger size alone still names the
  // family.
  if (font.family != standard.family || font.size != standard.size) words << font.family << Number(font.size);
  if (font.bold) words << QStringLiteral("bold");
  if (font.italic) words << QStringLiteral("italic");
  if (font.underline) words << QStringLiteral("underline");
  return words.join(QLatin1Char(' '));
}

QString ItemText(const LayoutItem& item) {
  const QRectF& r = item.rect;
  QStringList words;
  switch (item.kind) {
    case ElementKind::Text:
    case ElementKind::Field: {
      words << (item.kind == ElementKind::Text ? QStringLiteral("text") : QStringLiteral("field")) << Number(r.x()) << Number(r.y())
            << Number(r.width()) << Number(r.height());
      // Newlines are written as \n so each item stays on one line.
      words << QLatin1Char('"') + QString(item.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")) + QLatin1Char('"');
      const QString font = FontText(item.style->font);
      if (!font.isEmpty()) words << font;
      if (item.style->alignment == Alignment::Right) words << QStringLiteral("right");
      if (item.style->alignment == Alignment::Center) words << QStringLiteral("centre");
      break;
    }
    case ElementKind::Line:
      // The end is left plus width and top plus height; either may be negative, putting the end
      // left of or above the start.
      words << QStringLiteral("line") << Number(r.left()) << Number(r.top()) << Number(r.left() + r.width())
            << Number(r.top() + r.height()) << QStringLiteral("pen") << Number(item.style->pen);
      break;
    case ElementKind::Box:
      words << QStringLiteral("box") << Number(r.x()) << Number(r.y()) << Number(r.width()) << Number(r.height())
            << QStringLiteral("pen") << Number(item.style->pen);
      if (!item.style->fill.isEmpty()) words << QStringLiteral("fill") << item.style->fill;
      break;
    // Adds no words, so such an item gives an empty line.
    case ElementKind::Subreport: break;  // laid out as the subreport's own items
  }
  return words.join(QLatin1Char(' '));
}

}  // namespace

QString RenderLayoutText(const PageLayout& layout) {
  QStringList lines;
  const int count = static_cast<int>(layout.pages.size());
  for (int p = 0; p < count; ++p) {
    lines << QStringLiteral("page %1 of %2, %3 x %4")
                 .arg(p + 1)
                 .arg(count)
                 .arg(Number(layout.paper.width()), Number(layout.paper.height()));
    for (const LayoutItem& item : layout.pages[p].items) lines << ItemText(item);
  }
  // Ends with a newline; a layout with no pages gives just "\n".
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace report
