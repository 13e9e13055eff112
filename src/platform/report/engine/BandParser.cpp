/*
 * Turns the values of layout definition lines into page, band, total and element definitions.
 * Anything malformed throws LayoutSyntaxError, describing what was expected. Each value is split
 * on '|' into a leading part and options, and the first word of an option, in any case, chooses
 * it. Formulas are passed through formula::Parse only as a check and are kept as text. A {#Name}
 * in content must name a total in the list the caller passes to ParseElement.
 */
#include "platform/report/engine/BandParser.h"

#include <QRegularExpression>
#include <QStringList>
#include <map>

#include "platform/report/formula/Parser.h"

namespace report {
namespace {

// The text names what was expected where parsing failed, such as "the band's \"height mm\"".
[[noreturn]] void Expected(const QString& what) { throw LayoutSyntaxError{what}; }

// Reads one number of 0 or more; with allowZero false, 0 is rejected as well, as for a band's
// height.
double Millimetres(const QString& text, const QString& what, bool allowZero = true) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || value < 0 || (!allowZero && value == 0)) Expected(QStringLiteral("%1 in millimetres, a number%2").arg(what, allowZero ? QStringLiteral(" of 0 or more") : QStringLiteral(" above 0")));
  return value;
}

// Reads exactly count comma-separated numbers, each 0 or more. "10, 15, 10, 15" gives four
// margins, while three numbers or a negative one fail with what.
std::vector<double> Numbers(const QString& text, int count, const QString& what) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != count) Expected(what);
  std::vector<double> numbers;
  for (const QString& part : parts) {
    bool ok = false;
    numbers.push_back(part.trimmed().toDouble(&ok));
    if (!ok || numbers.back() < 0) Expected(what);
  }
  return numbers;
}

// "word rest": the first word in lower case and the rest.
std::pair<QString, QString> FirstWord(const QString& option) {
  const QString trimmed = option.trimmed();
  const int space = trimmed.indexOf(QLatin1Char(' '));
  if (space < 0) return {trimmed.toLower(), QString()};
  return {trimmed.left(space).toLower(), trimmed.mid(space + 1).trimmed()};
}

// Style words are peeled off the end in any order, then the last word is the size and the rest is
// the family, rejoined with single spaces: "Arial bold 9" keeps "Arial bold" as the family.
FontDefinition ParseFont(const QString& value) {
  const QString expected = QStringLiteral("\"font family size [bold] [italic] [underline]\"");
  QStringList words = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  FontDefinition font;
  while (!words.isEmpty()) {
    const QString last = words.last().toLower();
    if (last == QLatin1String("bold")) font.bold = true;
    else if (last == QLatin1String("italic")) font.italic = true;
    else if (last == QLatin1String("underline")) font.underline = true;
    else break;
    words.removeLast();
  }
  if (words.size() < 2) Expected(expected);
  bool ok = false;
  font.size = words.takeLast().toDouble(&ok);
  if (!ok || font.size <= 0) Expected(expected);
  font.family = words.join(QLatin1Char(' '));
  return font;
}

// Formula parts are parsed only to check them. A total part must match a declared total's name,
// compared without regard to case. Page, Pages and Print Date parts need no check.
void CheckText(const QString& text, const std::vector<TotalDefinition>& totals) {
  for (const TextPart& part : SplitText(text)) {
    if (part.kind == TextPart::Kind::Formula) formula::Parse(part.text);
    if (part.kind != TextPart::Kind::Total) continue;
    bool known = false;
    for (const TotalDefinition& total : totals) known = known || total.name.compare(part.text, Qt::CaseInsensitive) == 0;
    if (!known) Expected(QStringLiteral("a total declared above, not {#%1}").arg(part.text));
  }
}

// Flag words (the alignments, grow, shrink and heading) take nothing after them, so "grow yes"
// fails. A repeated option overwrites the earlier one.
void ReadOption(ElementDefinition& element, const QString& option) {
  const auto [word, rest] = FirstWord(option);
  // Line and Box are the non-text kinds that reach here, because ParseElement returns before
  // options for a subreport.
  const bool text = element.kind == ElementKind::Text || element.kind == ElementKind::Field;
  static const std::map<QString, Alignment> kAlignments = {{QStringLiteral("left"), Alignment::Left},
                                                           {QStringLiteral("right"), Alignment::Right},
                                                           {QStringLiteral("centre"), Alignment::Center},
                                                           {QStringLiteral("center"), Alignment::Center}};
  if (text && word == QLatin1String("font")) {
    element.font = ParseFont(rest);
  } else if (text && kAlignments.count(word) && rest.isEmpty()) {
    element.alignment = kAlignments.at(word);
  } else if (text && word == QLatin1String("grow") && rest.isEmpty()) {
    element.grow = true;
  } else if (text && word == QLatin1String("shrink") && rest.isEmpty()) {
    element.shrink = true;
  } else if (element.kind == ElementKind::Text && word == QLatin1String("heading") && rest.isEmpty()) {
    element.heading = true;
  } else if (element.kind == ElementKind::Field && word == QLatin1String("format") && !rest.isEmpty()) {
    element.format = rest;
  } else if (!text && word == QLatin1String("pen")) {
    element.pen = Millimetres(rest, QStringLiteral("the pen's width"));
  } else if (element.kind == ElementKind::Box && word == QLatin1String("fill")) {
    static const QRegularExpression kColour(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    // Exactly six hex digits must follow '#'; the colour is stored in lower case, so "#FFAA00"
    // becomes "#ffaa00".
    if (!kColour.match(rest).hasMatch()) Expected(QStringLiteral("a fill colour \"#rrggbb\""));
    element.fill = rest.toLower();
  } else {
    Expected(text ? QStringLiteral("an option font, left, right, centre, grow, shrink or %1, not \"%2\"")
                        .arg(element.kind == ElementKind::Field ? QStringLiteral("format") : QStringLiteral("heading"),
                             option.trimmed())
                  : QStringLiteral("an option pen%1, not \"%2\"")
                        .arg(element.kind == ElementKind::Box ? QStringLiteral(" or fill") : QString(), option.trimmed()));
  }
}

}  // namespace

// Cuts text into literals and {...} parts: "Page {Page} of {Pages}" gives Literal "Page ", Page,
// Literal " of ", Pages. Empty text gives no parts.
std::vector<TextPart> SplitText(const QString& text) {
  std::vector<TextPart> parts;
  int from = 0;
  int open = 0;
  while ((open = text.indexOf(QLatin1Char('{'), from)) >= 0) {
    // The first '}' after '{' closes it, so "{a{b}c}" yields the formula "{a{b}" and the literal
    // "c}".
    const int close = text.indexOf(QLatin1Char('}'), open);
    if (close < 0) Expected(QStringLiteral("\"}\" after \"{\""));
    if (open > from) parts.push_back({TextPart::Kind::Literal, text.mid(from, open - from)});
    // The inside is trimmed before matching, so "{ Page }" is the page number, but the words of
    // "Print Date" must be spaced exactly.
    const QString inner = text.mid(open + 1, close - open - 1).trimmed();
    // Anything not matched as a total or a page word becomes a formula, kept whole with its
    // braces; an empty "{}" is included.
    if (inner.startsWith(QLatin1Char('#'))) parts.push_back({TextPart::Kind::Total, inner.mid(1).trimmed()});
    else if (inner.compare(QLatin1String("Page"), Qt::CaseInsensitive) == 0) parts.push_back({TextPart::Kind::Page, {}});
    else if (inner.compare(QLatin1String("Pages"), Qt::CaseInsensitive) == 0) parts.push_back({TextPart::Kind::Pages, {}});
    else if (inner.compare(QLatin1String("Print Date"), Qt::CaseInsensitive) == 0) parts.push_back({TextPart::Kind::PrintDate, {}});
    else parts.push_back({TextPart::Kind::Formula, text.mid(open, close - open + 1)});
    from = close + 1;
  }
  if (from < text.size()) parts.push_back({TextPart::Kind::Literal, text.mid(from)});
  return parts;
}

// Reads "A4 portrait" or "A4 landscape", in any case and spacing. An optional "margins" part
// overrides the default 15 mm margins, in the order top, right, bottom, left.
PageSetup ParsePage(const QString& value) {
  const QString expected = QStringLiteral("\"page: A4 portrait|landscape [| margins top, right, bottom, left]\"");
  const QStringList parts = value.split(QLatin1Char('|'));
  // split always yields at least one part, so parts[0] exists even for an empty value, which then
  // fails as no paper.
  const QString paper = parts[0].simplified().toLower();
  PageSetup page;
  if (paper == QLatin1String("a4 landscape")) page.landscape = true;
  else if (paper != QLatin1String("a4 portrait")) Expected(expected);
  if (parts.size() > 2) Expected(expected);
  if (parts.size() == 2) {
    const auto [word, rest] = FirstWord(parts[1]);
    if (word != QLatin1String("margins")) Expected(expected);
    const std::vector<double> margins = Numbers(rest, 4, QStringLiteral("four margins in millimetres: top, right, bottom, left"));
    page.top = margins[0];
    page.right = margins[1];
    page.bottom = margins[2];
    page.left = margins[3];
  }
  return page;
}

// The section name ignores case and extra spaces, and at least one option must follow it. Height
// is required, and height and suppress are each allowed once; columns is for detail bands only.
// group stays -1 here.
BandDefinition ParseBand(const QString& value) {
  static const std::map<QString, BandKind> kKinds = {
      {QStringLiteral("report header"), BandKind::ReportHeader}, {QStringLiteral("page header"), BandKind::PageHeader},
      {QStringLiteral("group header"), BandKind::GroupHeader},   {QStringLiteral("detail"), BandKind::Detail},
      {QStringLiteral("group footer"), BandKind::GroupFooter},   {QStringLiteral("page footer"), BandKind::PageFooter},
      {QStringLiteral("report footer"), BandKind::ReportFooter}};
  const QStringList parts = value.split(QLatin1Char('|'));
  const auto kind = kKinds.find(parts[0].simplified().toLower());
  if (kind == kKinds.end() || parts.size() < 2) {
    Expected(QStringLiteral("\"band: section | height mm [| suppress formula] [| columns n]\""));
  }
  BandDefinition band;
  band.kind = kind->second;
  bool hasHeight = false;
  for (int i = 1; i < parts.size(); ++i) {
    const auto [word, rest] = FirstWord(parts[i]);
    if (word == QLatin1String("height") && !hasHeight) {
      band.height = Millimetres(rest, QStringLiteral("the band's height"), false);
      hasHeight = true;
    } else if (word == QLatin1String("suppress") && band.suppress.isEmpty() && !rest.isEmpty()) {
      formula::Parse(rest);
      band.suppress = rest;
    } else if (word == QLatin1String("columns") && band.kind == BandKind::Detail) {
      bool ok = false;
      band.columns = rest.toInt(&ok);
      if (!ok || band.columns < 1) Expected(QStringLiteral("\"columns n\", n a whole number above 0"));
    } else {
      Expected(QStringLiteral("\"height mm\", \"suppress formula\" or, on a detail band, \"columns n\", not \"%1\"").arg(parts[i].trimmed()));
    }
  }
  if (!hasHeight) Expected(QStringLiteral("the band's \"height mm\""));
  return band;
}

// groups comes from the caller and must be above 0 for a "group" option, which copies it into the
// total. Without that option, groups stays 0, making it the report's total.
TotalDefinition ParseTotal(const QString& value, int groups) {
  const QStringList parts = value.split(QLatin1Char('|'));
  if (parts.size() < 3 || parts.size() > 5 || parts[0].trimmed().isEmpty()) {
    Expected(QStringLiteral(
        "\"total: Name | sum|count|running sum|running count|distinct count | formula [| group] [| by formula]\""));
  }
  static const std::map<QString, TotalKind> kKinds = {{QStringLiteral("sum"), TotalKind::Sum},
                                                      {QStringLiteral("count"), TotalKind::Count},
                                                      {QStringLiteral("running sum"), TotalKind::RunningSum},
                                                      {QStringLiteral("running count"), TotalKind::RunningCount},
                                                      {QStringLiteral("distinct count"), TotalKind::DistinctCount}};
  TotalDefinition total;
  total.name = parts[0].trimmed();
  const auto kind = kKinds.find(parts[1].simplified().toLower());
  if (kind == kKinds.end()) Expected(QStringLiteral("sum, count, running sum, running count or distinct count"));
  total.kind = kind->second;
  total.expression = parts[2].trimmed();
  formula::Parse(total.expression);
  // Optional parts come in a fixed order, group before by, and anything left over fails at the
  // end. "Pay | sum | X | group | by Y" with groups 2 gives a sum that resets at level-2 groups.
  qsizetype next = 3;
  if (next < parts.size() && parts[next].trimmed().compare(QLatin1String("group"), Qt::CaseInsensitive) == 0) {
    if (groups == 0) Expected(QStringLiteral("a \"group\" above a total per group"));
    total.groups = groups;
    ++next;
  }
  if (next < parts.size() && parts[next].trimmed().startsWith(QLatin1String("by "), Qt::CaseInsensitive)) {
    if (total.kind != TotalKind::Sum) Expected(QStringLiteral("\"by formula\" on a sum only"));
    // Drops the three characters of "by " and trims the rest. A bare "by" has no trailing space
    // once trimmed, so it is left over and fails.
    total.by = parts[next].trimmed().mid(3).trimmed();
    formula::Parse(total.by);
    ++next;
  }
  if (next < parts.size()) Expected(QStringLiteral("\"group\", then \"by formula\", or nothing after the formula"));
  return total;
}

// kind must be one of the five lower-case element names, because at throws std::out_of_range for
// any other.
ElementDefinition ParseElement(const QString& kind, const QString& value, const std::vector<TotalDefinition>& totals) {
  static const std::map<QString, ElementKind> kKinds = {{QStringLiteral("text"), ElementKind::Text},
                                                        {QStringLiteral("field"), ElementKind::Field},
                                                        {QStringLiteral("line"), ElementKind::Line},
                                                        {QStringLiteral("box"), ElementKind::Box},
                                                        {QStringLiteral("subreport"), ElementKind::Subreport}};
  ElementDefinition element;
  element.kind = kKinds.at(kind);
  const bool text = element.kind == ElementKind::Text || element.kind == ElementKind::Field;
  const QStringList parts = value.split(QLatin1Char('|'));
  const QString place = element.kind == ElementKind::Line ? QStringLiteral("x1, y1, x2, y2") : QStringLiteral("x, y, width, height");
  // For a line the four numbers are end points, turned into a width and height that may be
  // negative: "10, 5, 4, 5" gives width -6 and height 0.
  const std::vector<double> numbers = Numbers(parts[0], 4, QStringLiteral("\"%1: %2%3\" in millimetres")
                                                             .arg(kind, place, text ? QStringLiteral(" | content") : QString()));
  element.x = numbers[0];
  element.y = numbers[1];
  element.width = element.kind == ElementKind::Line ? numbers[2] - numbers[0] : numbers[2];
  element.height = element.kind == ElementKind::Line ? numbers[3] - numbers[1] : numbers[3];
  int options = 1;
  if (element.kind == ElementKind::Subreport) {
    // A subreport takes exactly its name after the place, and no options.
    if (parts.size() != 2 || parts[1].trimmed().isEmpty()) Expected(QStringLiteral("\"subreport: x, y, width, height | name [| link {Main.Field} = {Sub.Field}]\""));
    element.content = parts[1].trimmed();
    return element;
  }
  if (text) {
    if (parts.size() < 2) Expected(QStringLiteral("\"%1: %2 | content\"").arg(kind, place));
    element.content = parts[1].trimmed();
    const std::vector<TextPart> split = SplitText(element.content);
    // A field holds one non-literal part: "{A} {B}" and "Total {A}" both fail.
    if (element.kind == ElementKind::Field && (split.size() != 1 || split[0].kind == TextPart::Kind::Literal)) {
      Expected(QStringLiteral("a field's content is one {...}: a formula, {#Total}, {Page}, {Pages} or {Print Date}"));
    }
    CheckText(element.content, totals);
    // Options start after the content for Text and Field, and after the place for Line and Box.
    options = 2;
  }
  for (int i = options; i < parts.size(); ++i) ReadOption(element, parts[i]);
  return element;
}

}  // namespace report
