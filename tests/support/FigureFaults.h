#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <vector>

#include "platform/report/engine/ColumnPages.h"
#include "platform/report/engine/FigureLines.h"
#include "platform/report/engine/ReportContent.h"
#include "platform/report/engine/ReportDefinition.h"
#include "platform/report/engine/TextMeasure.h"
#include "platform/report/engine/TextFit.h"
#include "platform/report/engine/TextGap.h"
#include "platform/report/engine/ValueText.h"

// What a clerk finds wrong with a report's printed texts when each holds
// the widest value a company gives it: a figure cut (it loses a character,
// or is set so small it can no longer be read), one touching its neighbour
// on the line, or any text printed under the readable size.
//
// A banded report is judged from its definition, each text placed as the
// engine places it: a figure as wide as the widest value it can hold (a
// detail line's or a total's), a text of a field (a name, a unit) filling its
// box, a fixed heading as wide as its words; a figure's ink keeps the
// engine's gap from its neighbouring figures' on the line. A figure of a row
// that does not fit at the readable size wraps onto further lines of its row
// as the engine wraps it; a total, or a figure of a page's header or footer,
// must fit its box on one line. A column report is laid out by the engine on a line of the
// widest values and a line of the widest totals, and each printed cell must
// hold its whole value.
namespace figurefaults {

struct Widest {
  double value = 0;      // the widest amount an employee's line prints: his month or his year
  double total = 0;      // the widest total the report adds: the company's over the widest range it is asked for
  double line = 0;       // the widest amount a line of a unit, a project, an area or a period prints,
                         // which may hold all of the company's
  double employeeTotal = 0;  // the widest total of one employee's lines: his year
  double count = 0;      // the widest count, of days or hours, a detail line prints: the employees'
  double countTotal = 0; // the widest total of one: the employees' days of a year
  int textLength = 60;   // the longest name, position or unit, in characters
};

// The widest amounts the payroll holds, whatever the company: a figure read
// from its rows (an employee's line, a unit's, a month's) is a double, which
// holds the sen up to 2^53 of them; a total the report adds counts sen in
// 64 bits, and one past them prints "Too large to total" instead.
inline constexpr double kWidestLine = 90071992547409.91;         // (2^53 - 1) sen
inline constexpr double kWidestTotal = 92233720368547758.07;     // (2^63 - 1) sen

// A count of hours or days is printed with the decimals it is stored to, up
// to four ("#,##0.00##"): its widest holds as many, in the digit no format
// rounds up from.
inline constexpr double kCountFraction = 0.4444;

// No text is printed smaller than this, declared so or set smaller to fit
// its box, a figure holding the widest value it can reach too: the
// smallest print a clerk reads on a printed A4 page.
inline constexpr double kReadableFont = report::kSmallestReadableSize;  // points
inline constexpr double kTolerance = 0.01;  // millimetres
// The paper between the lines of two rows: the last line of a row (each
// line 1.2 times its size high) ends at least this far above the first line
// of the next, so that a name wrapped onto two lines does not read as one
// with the next row's; capitals then stand about 2 mm apart, as the texts
// of a line do.
inline constexpr double kRowGap = 1.0;  // millimetres

inline bool IsNumberFormat(const QString& format) {
  static const QRegularExpression dateOrTime(QStringLiteral("[dDmMyYhHs/:]"));
  return format.contains(QLatin1Char('0')) && !format.contains(dateOrTime);
}

// Whether a figure is an amount, printed to the sen; the others count
// lines, people, days or hours, those of hours and days to the decimals
// they are stored to ("#,##0.00##").
inline bool IsAmountFormat(const QString& format) {
  return format.contains(QLatin1String(".00")) && !format.contains(QLatin1String(".00#"));
}

// Whether a band's figures may reach a total of the company: all but a
// detail line's and those of a group of one employee.
inline bool IsTotalBand(const report::ReportDefinition& definition, const report::BandDefinition& band) {
  if (band.kind == report::BandKind::Detail) return false;
  const bool grouped = band.kind == report::BandKind::GroupHeader || band.kind == report::BandKind::GroupFooter;
  if (grouped && band.group >= 0 && band.group < static_cast<int>(definition.groups.size()))
    return !definition.groups[band.group].by.contains(QLatin1String("Employee"), Qt::CaseInsensitive);
  return true;
}

// Whether a text names an employee: his number, his name, or a formula of them.
inline bool NamesEmployee(const QString& content) {
  static const QRegularExpression employee(QStringLiteral("Employee[_ ](No|Name)\\b|\\{@Employee\\}"),
                                           QRegularExpression::CaseInsensitiveOption);
  return content.contains(employee);
}

// Whether a report's detail lines are each an employee's, so that its
// amounts reach no more than an employee's year: a detail line names an
// employee, or the lines are grouped by employee (a subreport's lines are
// the employee's whose line it prints in). Every other line sums a unit, a
// project, an area or a period, and may reach a total of the company.
inline bool IsEmployeeLines(const report::ReportDefinition& definition) {
  if (!definition.groups.empty() && definition.groups.back().by.contains(QLatin1String("Employee"), Qt::CaseInsensitive)) return true;
  for (const report::BandDefinition& band : definition.bands)
    if (band.kind == report::BandKind::Detail)
      for (const report::ElementDefinition& element : band.elements)
        if (NamesEmployee(element.content)) return true;
  for (const report::ColumnDefinition& column : definition.columns)
    if (NamesEmployee(column.expression)) return true;
  return false;
}

// Whether a figure is one of its row's (a field of one formula, neither a
// total nor a page's, in a band that grows), which the engine wraps at its
// group separators rather than set under the readable size.
inline bool IsRowFigure(const report::ElementDefinition& element, const report::BandDefinition& band) {
  static const QRegularExpression formula(QStringLiteral("^\\{(?!#|Page\\}|Pages\\}|Print Date\\})[^{}]+\\}$"));
  return band.kind != report::BandKind::PageHeader && band.kind != report::BandKind::PageFooter && !element.grow &&
         element.content.contains(formula);
}

inline bool IsOneLine(const report::ElementDefinition& element, const report::BandDefinition& band) {
  return !element.grow || band.kind == report::BandKind::PageHeader || band.kind == report::BandKind::PageFooter;
}

// Whether the engine sets a text too wide for its box smaller rather than
// wrap it onto further lines of its row: a figure, and every text of a page
// header or footer, which do not grow.
inline bool IsSetSmaller(const report::ElementDefinition& element, const report::BandDefinition& band, bool figure) {
  return (figure && !element.grow) || band.kind == report::BandKind::PageHeader || band.kind == report::BandKind::PageFooter;
}

// Where the ink of a text of that width lies in its box, set smaller where it does not fit.
inline std::pair<double, double> Ink(const report::TextSpan& span) {
  const double width = std::min(span.width, span.right - span.left);
  switch (span.alignment) {
    case report::Alignment::Right: return {span.right - width, span.right};
    case report::Alignment::Center: {
      const double left = span.left + (span.right - span.left - width) / 2;
      return {left, left + width};
    }
    case report::Alignment::Left: break;
  }
  return {span.left, span.left + width};
}

// The rows of a detail band, one under the other: the lowest line of each
// text (the lines its box holds; a text that wraps onto more grows its row
// by as many lines, keeping the room under them) ends kRowGap above the
// next row's first line.
inline void RowGapFaults(const report::BandDefinition& band, const QString& where, QStringList& faults) {
  double firstLine = std::numeric_limits<double>::infinity();
  for (const report::ElementDefinition& element : band.elements)
    if (element.kind == report::ElementKind::Text || element.kind == report::ElementKind::Field) firstLine = std::min(firstLine, element.y);
  for (const report::ElementDefinition& element : band.elements) {
    if (element.kind != report::ElementKind::Text && element.kind != report::ElementKind::Field) continue;
    const double line = report::TextMeasure::LineHeight(element.font);
    const double lowest = element.y + std::max(1.0, std::floor(element.height / line + 1e-9)) * line;
    const double gap = band.height + firstLine - lowest;
    if (gap < kRowGap - kTolerance)
      faults << QStringLiteral("%1: %2 ends its row %3 mm above the next row's first line")
                    .arg(where.arg(element.y), element.content)
                    .arg(gap, 0, 'f', 2);
  }
}

inline void BandFaults(const report::ReportDefinition& definition, const report::BandDefinition& band, const Widest& widest,
                       bool employeeLines, bool printed, report::TextMeasure& measure, QStringList& faults) {
  static const char* const kBands[] = {"report header", "page header", "group header", "detail",
                                       "group footer", "page footer", "report footer"};
  const QString where = QStringLiteral("%1: %2 band, %3 mm down").arg(definition.fileName, QLatin1String(kBands[static_cast<int>(band.kind)]));
  // Each text and field as the engine prints it at its widest, kept apart as the engine keeps it.
  std::vector<const report::ElementDefinition*> elements;
  std::vector<report::TextSpan> spans;
  std::vector<QString> figures;  // the widest value of a figure, empty for a text
  for (const report::ElementDefinition& element : band.elements) {
    if (element.kind != report::ElementKind::Text && element.kind != report::ElementKind::Field) continue;
    const bool figure = element.kind == report::ElementKind::Field && IsNumberFormat(element.format);
    const bool added = element.content.startsWith(QLatin1String("{#"));  // a total the report adds
    const bool total = IsTotalBand(definition, band) || (band.kind == report::BandKind::Detail && (!employeeLines || added));
    const bool amount = IsAmountFormat(element.format);
    // A count's running total on a detail line (its line number) counts no more than the employees.
    const double value = amount ? (!total ? (added ? widest.employeeTotal : widest.value) : added ? widest.total : widest.line)
                                : (IsTotalBand(definition, band) ? widest.countTotal : widest.count) + kCountFraction;
    const QString text = figure ? report::ValueText(value, element.format) : QString();
    const bool pageNumber = element.content.contains(QLatin1String("{Page"));
    // A page number is as wide as that of a report of thousands of pages.
    const QString pageText = QString(element.content).replace(QRegularExpression(QStringLiteral("\\{Pages?\\}")), QStringLiteral("9999"));
    const bool fixed = pageNumber ? !pageText.contains(QLatin1Char('{')) : !element.content.contains(QLatin1Char('{'));
    double width = element.width;  // a text of a field (a name, a unit) may fill its box
    if (figure) width = measure.Width(text, element.font);
    else if (fixed) width = measure.Width(pageText, element.font);
    // Every text is set at a readable size: as declared, and a heading that
    // cannot wrap fitted to its box (a figure is judged below, kept apart
    // from its neighbours).
    const double fitted = fixed && IsSetSmaller(element, band, false) && width > element.width
                              ? element.font.size * element.width / width
                              : element.font.size;
    if (printed && fitted < kReadableFont - kTolerance)
      faults << QStringLiteral("%1: %2 is set at %3 pt, under %4 pt")
                    .arg(where.arg(element.y), element.content)
                    .arg(fitted, 0, 'f', 1)
                    .arg(kReadableFont);
    const double top = element.y;
    spans.push_back({element.x, element.x + element.width, top, top + report::TextMeasure::LineHeight(element.font), width,
                     element.alignment});
    elements.push_back(&element);
    figures.push_back(text);
  }
  std::vector<report::TextSpan> kept = spans;
  std::vector<report::TextSpan> oneLine;
  std::vector<size_t> oneLineAt;
  for (size_t i = 0; i < kept.size(); ++i)
    if (IsOneLine(*elements[i], band) && !figures[i].isEmpty()) {
      oneLine.push_back(kept[i]);
      oneLineAt.push_back(i);
    }
  report::KeepTextsApart(oneLine);
  for (size_t k = 0; k < oneLine.size(); ++k) kept[oneLineAt[k]] = oneLine[k];

  for (size_t i = 0; i < kept.size(); ++i) {
    const report::TextSpan& span = kept[i];
    const double size = span.width > 0 ? elements[i]->font.size * std::min(1.0, (span.right - span.left) / span.width) : 0;
    if (!figures[i].isEmpty() && size < kReadableFont - kTolerance && IsRowFigure(*elements[i], band)) {
      report::FontDefinition readable = elements[i]->font;
      readable.size = kReadableFont;
      if (report::FigureLines(figures[i], readable, span.right - span.left, measure).size() > 1) continue;
    }
    if (printed && !figures[i].isEmpty() && span.width > 0 && size < kReadableFont - kTolerance)
      faults << QStringLiteral("%1: %2 holding %3 is set at %4 pt, under %5 pt")
                    .arg(where.arg(elements[i]->y), elements[i]->content, figures[i])
                    .arg(size, 0, 'f', 1)
                    .arg(kReadableFont);
  }
  if (printed && band.kind == report::BandKind::Detail) RowGapFaults(band, where, faults);
  for (size_t a = 0; a < kept.size(); ++a)
    for (size_t b = 0; b < kept.size(); ++b) {
      if (a == b || figures[a].isEmpty() || figures[b].isEmpty()) continue;
      if (!IsOneLine(*elements[a], band) || !IsOneLine(*elements[b], band)) continue;  // a wrapped text breaks at its blanks
      if (!(kept[a].top < kept[b].bottom && kept[b].top < kept[a].bottom)) continue;
      const auto [aLeft, aRight] = Ink(kept[a]);
      const auto [bLeft, bRight] = Ink(kept[b]);
      if (aLeft > bLeft || (aLeft == bLeft && a > b)) continue;
      if (bLeft - aRight < report::kTextGap - kTolerance)
        faults << QStringLiteral("%1: %2 touches %3 (ink ends at %4 mm, the next starts at %5 mm)")
                      .arg(where.arg(elements[a]->y), elements[a]->content, elements[b]->content)
                      .arg(aRight, 0, 'f', 2)
                      .arg(bLeft, 0, 'f', 2);
    }
}

inline void BandedFaults(const report::ReportDefinition& definition, const Widest& widest, bool employeeLines, bool printed,
                         report::TextMeasure& measure, QStringList& faults) {
  employeeLines = employeeLines || IsEmployeeLines(definition);
  for (const report::BandDefinition& band : definition.bands)
    BandFaults(definition, band, widest, employeeLines, printed, measure, faults);
  for (const report::SubreportDefinition& subreport : definition.subreports) {
    report::ReportDefinition inner = subreport.report;
    inner.fileName = definition.fileName + QStringLiteral(" (") + subreport.name + QLatin1Char(')');
    BandedFaults(inner, widest, employeeLines, printed, measure, faults);
  }
}

// The engine's page of a column report: the captions, a line of the widest
// values and a line of the widest totals; every cell printed whole and
// inside its column, one character clear of the next.
inline void ColumnFaults(const report::ReportDefinition& definition, const Widest& widest, bool printed,
                         report::TextMeasure& measure, QStringList& faults) {
  const bool employeeLines = IsEmployeeLines(definition);
  report::ReportContent content;
  report::CellLine values, totals;
  QStringList expected;
  for (const report::ColumnDefinition& column : definition.columns) {
    content.columns.push_back({column.caption, column.width, column.alignment});
    const bool number = IsNumberFormat(column.format);
    const bool amount = IsAmountFormat(column.format);
    values.emplace_back(number ? report::Cell(amount ? (employeeLines ? widest.value : widest.line) : widest.count + kCountFraction,
                                              column.format)
                               : report::Cell(QVariant(QString(widest.textLength, QLatin1Char('W'))), QString()));
    totals.emplace_back(column.total == report::Total::Sum
                            ? report::Cell(amount ? widest.total : widest.countTotal + kCountFraction, column.format)
                            : report::Cell());
    expected << column.caption << values.back().Text() << totals.back().Text();
  }
  content.body.details.push_back(values);
  content.body.totals = totals;
  const report::ReportLayout layout = report::ColumnPages(content);
  const std::vector<report::LayoutItem>& items = layout.Page(0)->items;
  // A text wrapped in its column reads whole over its lines.
  const auto whole = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
  QStringList texts;
  for (const report::LayoutItem& item : items) texts << whole(item.text);
  for (const QString& text : expected)
    if (!text.isEmpty() && !texts.contains(whole(text))) faults << QStringLiteral("%1: \"%2\" is cut").arg(definition.fileName, text);
  for (const report::LayoutItem& item : items)
    if (printed && item.style->font.size < kReadableFont - kTolerance)
      faults << QStringLiteral("%1: \"%2\" is set at %3 pt, under %4 pt")
                    .arg(definition.fileName, item.text)
                    .arg(item.style->font.size, 0, 'f', 1)
                    .arg(kReadableFont);
  for (const report::LayoutItem& a : items)
    for (const report::LayoutItem& b : items) {
      if (&a == &b || a.rect.top() != b.rect.top()) continue;
      const double aWidth = measure.Width(a.text, a.style->font);
      const double bWidth = measure.Width(b.text, b.style->font);
      if (aWidth > a.rect.width() + kTolerance) faults << QStringLiteral("%1: \"%2\" overruns its column").arg(definition.fileName, a.text);
      const double aRight = a.style->alignment == report::Alignment::Left ? a.rect.left() + aWidth : a.rect.right();
      const double bLeft = b.style->alignment == report::Alignment::Right ? b.rect.right() - bWidth : b.rect.left();
      const double blank = measure.Width(QStringLiteral("0"), a.style->font);
      if (a.rect.left() < b.rect.left() && bLeft - aRight < blank - kTolerance && bLeft > a.rect.left())
        faults << QStringLiteral("%1: \"%2\" touches \"%3\"").arg(definition.fileName, a.text, b.text);
    }
  faults.removeDuplicates();
}

// printed: whether the report is printed, so that every text of it must be
// read on paper; a layout only ever written to a workbook is judged by its
// figures alone.
inline QStringList Faults(const report::ReportDefinition& definition, const Widest& widest, bool printed = true) {
  report::TextMeasure measure;
  QStringList faults;
  if (definition.bands.empty()) ColumnFaults(definition, widest, printed, measure, faults);
  else BandedFaults(definition, widest, false, printed, measure, faults);
  return faults;
}

}  // namespace figurefaults
