/*
 * Parses the text of a report definition into a ReportDefinition, one "keyword: value" entry per
 * line, and throws ReportError naming the file and line for the first entry it cannot read.
 * DefinitionReader numbers the lines once, then ReadBlock walks them with a single cursor, handing
 * each entry to ReadEntry or ReadLayoutEntry. Formulas and banded-layout values are parsed as they
 * are read, so that their errors carry the line number. A subreport entry reads a nested block
 * from the same cursor up to "end subreport", so nested reports consume the lines that follow
 * them.
 */
#include "platform/report/engine/DefinitionParser.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <map>

#include "platform/report/engine/BandParser.h"
#include "platform/report/engine/ReportError.h"
#include "platform/report/formula/FormulaError.h"
#include "platform/report/formula/Parser.h"

namespace report {
namespace {

// A source line with its 1-based number, kept so errors can name it after blank and comment lines
// are skipped.
struct Line {
  int number;
  QString text;
};

// Holds the numbered lines and the read cursor shared by every nested block. Its methods throw on
// the first error, so one reader parses one text once.
class DefinitionReader {
 public:
  // Splitting on '\n' and chopping a trailing '\r' accepts both LF and CRLF files; line i of the
  // list is line i + 1 in messages.
  DefinitionReader(const QString& text, const QString& fileName) : fileName_(fileName) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
      QString line = lines[i];
      if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
      lines_.push_back({i + 1, line});
    }
  }

  // The top-level block is not nested, so "end subreport" there fails rather than ending the read.
  ReportDefinition ReadReport() {
    ReportDefinition report = ReadBlock(false);
    report.fileName = fileName_;
    return report;
  }

 private:
  // Every parse error passes through here, giving the "file, line N: what" form the header
  // promises.
  [[noreturn]] void Fail(int line, const QString& what) const {
    throw ReportError(QStringLiteral("%1, line %2: %3").arg(fileName_).arg(line).arg(what));
  }

  // A formula is checked as it is read, so that its error names the line.
  QString Formula(int line, const QString& text) const {
    // The formula is parsed only to surface its error; the source text is what gets stored, not
    // the parse result.
    try {
      formula::Parse(text);
    } catch (const formula::FormulaError& error) {
      Fail(line, error.Text());
    }
    return text;
  }

  // A banded layout's value, read by BandParser, whose errors gain the line.
  template <typename Read>
  auto Layout(int line, Read read) const {
    // The return type follows read(); the catch branches need no return because Fail never
    // returns.
    try {
      return read();
    } catch (const LayoutSyntaxError& error) {
      Fail(line, QStringLiteral("expected %1").arg(error.expected));
    } catch (const formula::FormulaError& error) {
      Fail(line, error.Text());
    }
  }

  // True once any list-style content (line texts or columns) exists, which forbids bands in the
  // same report.
  static bool HasListLayout(const ReportDefinition& report) {
    bool lineTexts = !report.pageHeader.isEmpty() || !report.pageFooter.isEmpty() || !report.reportHeader.isEmpty() ||
                     !report.reportFooter.isEmpty();
    for (const GroupDefinition& group : report.groups) lineTexts = lineTexts || !group.header.isEmpty() || !group.footer.isEmpty();
    return lineTexts || !report.columns.empty();
  }

  // An indented line is a continuation; a whitespace-only line is indented too, so callers check
  // trimmed emptiness separately.
  static bool IsIndented(const QString& text) {
    return !text.isEmpty() && (text[0] == QLatin1Char(' ') || text[0] == QLatin1Char('\t'));
  }

  // The entries of a report, up to "end subreport" when nested.
  ReportDefinition ReadBlock(bool nested) {
    ReportDefinition report;
    report.fileName = fileName_;
    // When nested, this is the number of the subreport line just read, so an unclosed subreport's
    // error points at its opening line.
    const int start = next_ > 0 ? lines_[next_ - 1].number : 1;
    // Each block has its own "page" flag, so a subreport may give a page even when its parent
    // already did.
    pageGiven_.push_back(false);
    while (next_ < lines_.size()) {
      const Line line = lines_[next_++];
      const QString trimmed = line.text.trimmed();
      // Blank lines and lines starting with '#' are comments and end nothing.
      if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
      if (trimmed.compare(QLatin1String("end subreport"), Qt::CaseInsensitive) == 0) {
        if (!nested) Fail(line.number, QStringLiteral("\"end subreport\" without a subreport"));
        pageGiven_.pop_back();
        return report;
      }
      // Continuations are consumed by WithContinuation after their entry; any indented line
      // reaching here follows an entry that takes none.
      if (IsIndented(line.text)) Fail(line.number, QStringLiteral("an indented line continues only a query, selection or formula"));
      // Only the first colon splits, so a value may itself contain colons, as in "title: Sales:
      // 2nd half".
      const int colon = trimmed.indexOf(QLatin1Char(':'));
      if (colon < 0) Fail(line.number, QStringLiteral("expected \"keyword: value\""));
      const QString keyword = trimmed.left(colon).trimmed().toLower();
      const QString value = trimmed.mid(colon + 1).trimmed();
      ReadEntry(report, line.number, keyword, value);
    }
    // Running out of lines inside a subreport is an error; at top level it simply ends the report.
    if (nested) Fail(start, QStringLiteral("subreport without \"end subreport\""));
    pageGiven_.pop_back();
    return report;
  }

  // The value with the indented lines that follow it, joined by line breaks.
  QString WithContinuation(const QString& value) {
    QString text = value;
    // A blank line stops the continuation even if later lines are indented. For example, "query:
    // SELECT *" followed by "  FROM t" gives "SELECT *\nFROM t".
    while (next_ < lines_.size() && IsIndented(lines_[next_].text) && !lines_[next_].text.trimmed().isEmpty()) {
      text += QLatin1Char('\n') + lines_[next_++].text.trimmed();
    }
    return text;
  }

  void ReadEntry(ReportDefinition& report, int line, const QString& keyword, const QString& value) {
    static const QStringList kListKeywords = {QStringLiteral("page header"),  QStringLiteral("page footer"),
                                              QStringLiteral("report header"), QStringLiteral("report footer"),
                                              QStringLiteral("group header"), QStringLiteral("group footer"),
                                              QStringLiteral("column")};
    // Combined with the check on "band", the two layouts exclude each other whichever comes first.
    if (!report.bands.empty() && kListKeywords.contains(keyword)) {
      Fail(line, QStringLiteral("a report with bands has no \"%1\": put its content in a band").arg(keyword));
    }
    // Layout keywords are tried first; false means the keyword was not one of them.
    if (ReadLayoutEntry(report, line, keyword, value)) return;
    // Rejects a single-valued entry given a second time, for title, prompt and the four
    // report-level line texts.
    auto once = [&](QString& field) {
      if (!field.isEmpty()) Fail(line, QStringLiteral("\"%1\" given twice").arg(keyword));
      field = value;
    };
    if (keyword == QLatin1String("title")) return once(report.title);
    if (keyword == QLatin1String("table")) {
      if (value.isEmpty()) Fail(line, QStringLiteral("table without a name"));
      return report.tables.push_back(value);
    }
    if (keyword == QLatin1String("parameter")) return report.parameters.push_back(ReadParameter(line, value));
    if (keyword == QLatin1String("prompt")) {
      if (report.parameters.empty()) Fail(line, QStringLiteral("\"prompt\" before any \"parameter\""));
      return once(report.parameters.back().prompt);
    }
    if (keyword == QLatin1String("query")) {
      if (!report.query.isEmpty()) Fail(line, QStringLiteral("\"query\" given twice"));
      // The query text is continued but not parsed here.
      report.query = WithContinuation(value);
      return;
    }
    if (keyword == QLatin1String("sen")) {
      // Each comma-separated name is trimmed and appended, so several "sen" entries add to one
      // list.
      for (const QString& column : value.split(QLatin1Char(','))) {
        if (column.trimmed().isEmpty()) Fail(line, QStringLiteral("\"sen\" names a column without a name"));
        report.senColumns.push_back(column.trimmed());
      }
      return;
    }
    if (keyword == QLatin1String("selection")) {
      if (!report.selection.isEmpty()) Fail(line, QStringLiteral("\"selection\" given twice"));
      // Unlike "sort", a selection may run over indented continuation lines.
      report.selection = Formula(line, WithContinuation(value));
      return;
    }
    if (keyword == QLatin1String("formula")) return report.formulas.push_back(ReadFormula(line, value));
    if (keyword == QLatin1String("page header")) return once(report.pageHeader);
    if (keyword == QLatin1String("page footer")) return once(report.pageFooter);
    if (keyword == QLatin1String("report header")) return once(report.reportHeader);
    if (keyword == QLatin1String("report footer")) return once(report.reportFooter);
    if (keyword == QLatin1String("group")) return report.groups.push_back(ReadGroup(line, value));
    if (keyword == QLatin1String("sort")) {
      if (!report.sort.isEmpty()) Fail(line, QStringLiteral("\"sort\" given twice"));
      // Read from one line only; an indented line after it fails in ReadBlock.
      report.sort = Formula(line, value);
      return;
    }
    if (keyword == QLatin1String("group header") || keyword == QLatin1String("group footer")) {
      if (report.groups.empty()) Fail(line, QStringLiteral("\"%1\" before any \"group\"").arg(keyword));
      GroupDefinition& group = report.groups.back();
      QString& field = keyword == QLatin1String("group header") ? group.header : group.footer;
      if (!field.isEmpty()) Fail(line, QStringLiteral("\"%1\" given twice").arg(keyword));
      // Binds to the most recent "group", so group texts follow the group they belong to.
      field = CheckedLineText(line, value);
      return;
    }
    if (keyword == QLatin1String("column")) return report.columns.push_back(ReadColumn(line, value));
    if (keyword == QLatin1String("subreport")) {
      // Once bands exist, a subreport is placed inside the last band; otherwise it goes in a named
      // section.
      return report.subreports.push_back(report.bands.empty() ? ReadSubreport(line, value) : ReadBandSubreport(report, line, value));
    }
    Fail(line, QStringLiteral("unknown keyword \"%1\"").arg(keyword));
  }

  // The keywords of a banded layout; false for any other keyword.
  bool ReadLayoutEntry(ReportDefinition& report, int line, const QString& keyword, const QString& value) {
    if (keyword == QLatin1String("page")) {
      // The innermost block's flag, the back of the stack.
      if (pageGiven_.back()) Fail(line, QStringLiteral("\"page\" given twice"));
      pageGiven_.back() = true;
      report.page = Layout(line, [&] { return ParsePage(value); });
      return true;
    }
    if (keyword == QLatin1String("total")) {
      // ParseTotal receives the number of groups declared so far. Names must be unique regardless
      // of case.
      TotalDefinition total = Layout(line, [&] { return ParseTotal(value, static_cast<int>(report.groups.size())); });
      for (const TotalDefinition& other : report.totals) {
        if (other.name.compare(total.name, Qt::CaseInsensitive) == 0) Fail(line, QStringLiteral("total \"%1\" given twice").arg(total.name));
      }
      report.totals.push_back(std::move(total));
      return true;
    }
    if (keyword == QLatin1String("band")) {
      // Checked on every band, so columns or line texts given before any band block all of them.
      if (HasListLayout(report)) Fail(line, QStringLiteral("a report with columns or line texts has no bands"));
      BandDefinition band = Layout(line, [&] { return ParseBand(value); });
      if (band.kind == BandKind::GroupHeader || band.kind == BandKind::GroupFooter) {
        if (report.groups.empty()) Fail(line, QStringLiteral("a group's band before any \"group\""));
        // A group band belongs to the latest group, for example index 1 after two "group" entries.
        band.group = static_cast<int>(report.groups.size()) - 1;
      }
      report.bands.push_back(std::move(band));
      return true;
    }
    static const QStringList kElements = {QStringLiteral("text"), QStringLiteral("field"), QStringLiteral("line"), QStringLiteral("box")};
    if (!kElements.contains(keyword)) return false;
    if (report.bands.empty()) Fail(line, QStringLiteral("\"%1\" before any \"band\"").arg(keyword));
    // Elements go into the last band read and are parsed with the totals declared before them.
    report.bands.back().elements.push_back(Layout(line, [&] { return ParseElement(keyword, value, report.totals); }));
    return true;
  }

  // "subreport: x, y, width, height | name [| link ...]" in a band: the
  // subreport, laid out in bands itself, flows within the rectangle.
  SubreportDefinition ReadBandSubreport(ReportDefinition& report, int line, const QString& value) {
    const QStringList parts = value.split(QLatin1Char('|'));
    // The first two '|' parts, rectangle and name, are parsed as one element. For "10, 20, 300,
    // 100 | Orders | link {Main.Id} = {Sub.Id}" that is "10, 20, 300, 100 | Orders".
    const QString place = parts.mid(0, 2).join(QLatin1Char('|'));
    ElementDefinition element = Layout(line, [&] { return ParseElement(QStringLiteral("subreport"), place, {}); });
    if (parts.size() > 3) Fail(line, QStringLiteral("expected \"subreport: x, y, width, height | name [| link {Main.Field} = {Sub.Field}]\""));
    SubreportDefinition subreport;
    subreport.name = element.content;
    subreport.placement = Placement::Band;
    if (parts.size() == 3) ReadLink(line, parts[2], subreport);
    // The placeholder element sits in the current band, which exists because the caller chose this
    // path only when bands are present.
    report.bands.back().elements.push_back(element);
    // The nested block starts at the line after this entry, sharing the cursor.
    subreport.report = ReadBlock(true);
    if (subreport.report.bands.empty()) Fail(line, QStringLiteral("a subreport in a band is laid out in bands"));
    return subreport;
  }

  void ReadLink(int line, const QString& text, SubreportDefinition& subreport) {
    const QString link = text.trimmed();
    const int equals = link.indexOf(QLatin1Char('='));
    // The link must start with "link " regardless of case and contain '='.
    if (!link.startsWith(QLatin1String("link "), Qt::CaseInsensitive) || equals < 0) {
      Fail(line, QStringLiteral("expected \"link {Main.Field} = {Sub.Field}\""));
    }
    // The main field lies between the five characters of "link " and the '='; both sides are
    // checked as formulas.
    subreport.mainField = Formula(line, link.mid(5, equals - 5).trimmed());
    subreport.subField = Formula(line, link.mid(equals + 1).trimmed());
  }

  GroupDefinition ReadGroup(int line, const QString& value) {
    const QStringList parts = value.split(QLatin1Char('|'));
    GroupDefinition group;
    if (parts[0].trimmed().isEmpty()) Fail(line, QStringLiteral("group without a field or formula"));
    group.by = Formula(line, parts[0].trimmed());
    // Options after the first '|' switch these flags on; naming one twice leaves it set.
    const std::map<QString, bool*> options = {{QStringLiteral("new page before"), &group.newPageBefore},
                                              {QStringLiteral("new page after"), &group.newPageAfter},
                                              {QStringLiteral("keep together"), &group.keepTogether},
                                              {QStringLiteral("repeat header"), &group.repeatHeader},
                                              {QStringLiteral("reset page numbers"), &group.resetPageNumbers}};
    for (int i = 1; i < parts.size(); ++i) {
      // simplified() collapses inner spaces and lower-casing ignores case, so "Keep  Together"
      // matches.
      const auto option = options.find(parts[i].simplified().toLower());
      if (option == options.end()) {
        Fail(line, QStringLiteral("expected new page before, new page after, keep together, repeat header or reset page numbers, not \"%1\"")
                       .arg(parts[i].trimmed()));
      }
      *option->second = true;
    }
    return group;
  }

  ParameterDefinition ReadParameter(int line, const QString& value) {
    const QStringList parts = value.split(QLatin1Char(','));
    ParameterDefinition parameter;
    parameter.name = parts[0].trimmed();
    if (parameter.name.isEmpty()) Fail(line, QStringLiteral("parameter without a name"));
    static const std::map<QString, ParameterType> kTypes = {
        {QStringLiteral("text"), ParameterType::Text},
        {QStringLiteral("number"), ParameterType::Number},
        {QStringLiteral("date"), ParameterType::Date}};
    if (parts.size() > 1) {
      // Without a second part the type keeps ParameterDefinition's default.
      const auto type = kTypes.find(parts[1].trimmed().toLower());
      if (type == kTypes.end()) Fail(line, QStringLiteral("parameter type must be text, number or date"));
      parameter.type = type->second;
    }
    for (qsizetype i = 2; i < parts.size(); ++i) {
      const QString flag = parts[i].trimmed().toLower();
      // "multi" selects multiValue, anything else optional. The check that follows rejects a word
      // that is neither and a flag given twice, as in "Region, text, multi, multi".
      bool& set = flag == QLatin1String("multi") ? parameter.multiValue : parameter.optional;
      if ((flag != QLatin1String("multi") && flag != QLatin1String("optional")) || set) {
        Fail(line, QStringLiteral("expected \"parameter: name, type[, multi][, optional]\""));
      }
      set = true;
    }
    return parameter;
  }

  FormulaDefinition ReadFormula(int line, const QString& value) {
    const int equals = value.indexOf(QLatin1Char('='));
    // '=' must exist and not be first, so every formula has a name.
    if (equals <= 0) Fail(line, QStringLiteral("expected \"formula: Name = formula\""));
    FormulaDefinition definition{value.left(equals).trimmed(), {}};
    // A name written as a reference, "{@Total}", is stored as "Total".
    if (definition.name.startsWith(QLatin1String("{@")) && definition.name.endsWith(QLatin1Char('}'))) {
      definition.name = definition.name.mid(2, definition.name.size() - 3);
    }
    definition.text = Formula(line, WithContinuation(value.mid(equals + 1).trimmed()));
    return definition;
  }

  // A line text whose {...} parts are formulas.
  QString CheckedLineText(int line, const QString& text) {
    int from = 0;
    while ((from = text.indexOf(QLatin1Char('{'), from)) >= 0) {
      const int close = text.indexOf(QLatin1Char('}'), from);
      if (close < 0) Fail(line, QStringLiteral("\"{\" without \"}\""));
      // Each "{...}" is checked with its braces. For "Page {PageNumber}" the text "{PageNumber}"
      // is parsed.
      Formula(line, text.mid(from, close - from + 1));
      from = close + 1;
    }
    return text;
  }

  ColumnDefinition ReadColumn(int line, const QString& value) {
    const QStringList parts = value.split(QLatin1Char('|'));
    // Three to six parts: caption, expression and width are required, and the rest are optional in
    // order.
    if (parts.size() < 3 || parts.size() > 6) {
      Fail(line, QStringLiteral("expected \"column: caption | field or formula | width [| alignment [| format [| sum or count]]]\""));
    }
    ColumnDefinition column;
    column.caption = parts[0].trimmed();
    column.expression = Formula(line, parts[1].trimmed());
    bool numeric = false;
    column.width = parts[2].trimmed().toInt(&numeric);
    if (!numeric || column.width <= 0) Fail(line, QStringLiteral("column width must be a whole number above 0"));
    // An empty alignment part means left, so "| |" can skip it to reach format or total.
    static const std::map<QString, Alignment> kAlignments = {{QString(), Alignment::Left},
                                                             {QStringLiteral("left"), Alignment::Left},
                                                             {QStringLiteral("right"), Alignment::Right},
                                                             {QStringLiteral("center"), Alignment::Center}};
    if (parts.size() > 3) {
      const auto alignment = kAlignments.find(parts[3].trimmed().toLower());
      if (alignment == kAlignments.end()) Fail(line, QStringLiteral("alignment must be left, right or center"));
      column.alignment = alignment->second;
    }
    if (parts.size() > 4) column.format = parts[4].trimmed();
    static const std::map<QString, Total> kTotals = {
        {QString(), Total::None}, {QStringLiteral("sum"), Total::Sum}, {QStringLiteral("count"), Total::Count}};
    if (parts.size() > 5) {
      const auto total = kTotals.find(parts[5].trimmed().toLower());
      if (total == kTotals.end()) Fail(line, QStringLiteral("total must be sum or count"));
      column.total = total->second;
    }
    return column;
  }

  SubreportDefinition ReadSubreport(int line, const QString& value) {
    const QStringList parts = value.split(QLatin1Char('|'));
    if (parts.size() < 2 || parts.size() > 3 || parts[0].trimmed().isEmpty()) {
      Fail(line, QStringLiteral("expected \"subreport: name | section [| link {Main.Field} = {Sub.Field}]\""));
    }
    static const std::map<QString, Placement> kPlacements = {
        {QStringLiteral("report header"), Placement::ReportHeader},
        {QStringLiteral("report footer"), Placement::ReportFooter},
        {QStringLiteral("group header"), Placement::GroupHeader},
        {QStringLiteral("group footer"), Placement::GroupFooter}};
    SubreportDefinition subreport;
    subreport.name = parts[0].trimmed();
    const auto placement = kPlacements.find(parts[1].trimmed().toLower());
    if (placement == kPlacements.end()) {
      Fail(line, QStringLiteral("a subreport's section is report header, report footer, group header or group footer"));
    }
    subreport.placement = placement->second;
    if (parts.size() == 3) ReadLink(line, parts[2], subreport);
    subreport.report = ReadBlock(true);
    // A subreport without its own title takes its name.
    subreport.report.title = subreport.report.title.isEmpty() ? subreport.name : subreport.report.title;
    return subreport;
  }

  QString fileName_;
  std::vector<Line> lines_;
  // Index of the next unread line, advanced by every block and continuation.
  size_t next_ = 0;
  // One flag per block being read, pushed and popped by ReadBlock.
  std::vector<bool> pageGiven_;  // per report being read: the innermost last
};

}  // namespace

// The reader is built, used once and discarded.
ReportDefinition ParseDefinition(const QString& text, const QString& fileName) {
  return DefinitionReader(text, fileName).ReadReport();
}

ReportDefinition ReadDefinitionFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw ReportError(QStringLiteral("%1: the report file cannot be opened").arg(path));
  }
  // The file is decoded as UTF-8, and errors name only its file name, not the full path.
  return ParseDefinition(QString::fromUtf8(file.readAll()), QFileInfo(path).fileName());
}

}  // namespace report
