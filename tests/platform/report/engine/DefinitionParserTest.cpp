/*
 * Checks that ParseDefinition turns a report definition's text into its parts, and that each
 * malformed line is rejected with a ReportError naming the file and the line. The error cases are
 * table-driven: each BadDefinition pairs a text with the exact message expected. One parameterised
 * test runs them all, under two instantiations (Cases and Bands) of the same suite. Three direct
 * tests read good definitions and check the parsed fields: a continued query and a nested
 * subreport, optional parameters, and a banded layout with its groups and totals.
 */
#include <gtest/gtest.h>

#include "platform/report/engine/DefinitionParser.h"
#include "platform/report/engine/ReportError.h"

using report::ParseDefinition;
using report::ReportError;

// text is a whole definition with lines split by "\n"; message is the full error text expected,
// compared exactly, the file name and line included.
struct BadDefinition {
  const char* text;
  const char* message;
};

// Exists only to take a BadDefinition as its parameter; it sets nothing up.
class DefinitionErrorTest : public testing::TestWithParam<BadDefinition> {};

// The parse must throw. Reaching FAIL means the definition was accepted. Only ReportError is
// caught here, so any other exception fails the test through gtest.
TEST_P(DefinitionErrorTest, NamesFileAndLine) {
  try {
    // "Bad.rpt" is only the name the parser puts at the head of each message; the text is never
    // read from a file.
    ParseDefinition(QString::fromUtf8(GetParam().text), QStringLiteral("Bad.rpt"));
    FAIL() << "no error for " << GetParam().text;
  } catch (const ReportError& error) {
    // Compared as std::string so that a mismatch prints readably in gtest's output.
    EXPECT_EQ(error.Text().toStdString(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefinitionErrorTest,
    testing::Values(
        BadDefinition{"title: A\n\nbogus: 1\n", "Bad.rpt, line 3: unknown keyword \"bogus\""},
        BadDefinition{"title: A\nno colon here\n", "Bad.rpt, line 2: expected \"keyword: value\""},
        BadDefinition{"title: A\ntitle: B\n", "Bad.rpt, line 2: \"title\" given twice"},
        BadDefinition{"parameter: Month, money\n", "Bad.rpt, line 1: parameter type must be text, number or date"},
        BadDefinition{"# c\nselection: {T.A} = \n", "Bad.rpt, line 2: Formula error at 8: the formula ends where a value is expected."},
        BadDefinition{"parameter: Month, text, several\n",
                      "Bad.rpt, line 1: expected \"parameter: name, type[, multi][, optional]\""},
        BadDefinition{"parameter: Month, text, optional, optional\n",
                      "Bad.rpt, line 1: expected \"parameter: name, type[, multi][, optional]\""},
        BadDefinition{"prompt: Month?\n", "Bad.rpt, line 1: \"prompt\" before any \"parameter\""},
        BadDefinition{"parameter: M\nprompt: a\nprompt: b\n", "Bad.rpt, line 3: \"prompt\" given twice"},
        BadDefinition{"sort: {T.A}\ngroup: {T.B}\nsort: {T.C}\n", "Bad.rpt, line 3: \"sort\" given twice"},
        BadDefinition{"sort: IIf({T.A} = 1, {T.B})\n",
                      "Bad.rpt, line 1: Formula error at 1: IIf takes a condition, the value when it is true and the value when it is false."},
        BadDefinition{"group header: x\n", "Bad.rpt, line 1: \"group header\" before any \"group\""},
        BadDefinition{"column: A | {T.A} | wide\n", "Bad.rpt, line 1: column width must be a whole number above 0"},
        BadDefinition{"column: A | {T.A} | 5 | up\n", "Bad.rpt, line 1: alignment must be left, right or center"},
        BadDefinition{"column: A | {T.A} | 5 | left | | avg\n", "Bad.rpt, line 1: total must be sum or count"},
        BadDefinition{"title: A\nsubreport: S | report footer\ntable: T\n",
                      "Bad.rpt, line 2: subreport without \"end subreport\""},
        BadDefinition{"subreport: S | page footer\nend subreport\n",
                      "Bad.rpt, line 1: a subreport's section is report header, report footer, group header or group footer"},
        BadDefinition{"end subreport\n", "Bad.rpt, line 1: \"end subreport\" without a subreport"},
        BadDefinition{"title: A\n  stray\n", "Bad.rpt, line 2: an indented line continues only a query, selection or formula"}));

// Lines end in "\r\n" here. The indented line continues the query. The table, parameter and prompt
// between "subreport:" and "end subreport" belong to the subreport; the table after "end
// subreport" is the main report's.
TEST(DefinitionParserTest, ReadsContinuedQueryAndNestedSubreport) {
  const auto definition = ParseDefinition(QStringLiteral("query: SELECT A\r\n  FROM T\r\nsubreport: S | group header | link {T.A} = {U.A}\r\n"
                                                         "table: U\r\nparameter: D, date, multi\r\nprompt: Pay dates\r\nend subreport\r\ntable: T\r\n"),
                                          QStringLiteral("R.rpt"));
  // The continued line joins with "\n", and both its two-space indent and the "\r" are gone.
  EXPECT_EQ(definition.query, QStringLiteral("SELECT A\nFROM T"));
  ASSERT_EQ(definition.subreports.size(), 1u);
  EXPECT_EQ(definition.subreports[0].placement, report::Placement::GroupHeader);
  // Each report keeps only its own tables: U for the subreport, T for the main report.
  EXPECT_EQ(definition.subreports[0].report.tables, std::vector<QString>{QStringLiteral("U")});
  // "multi" alone sets multiValue and leaves optional false; the prompt goes to the parameter
  // declared just above it.
  EXPECT_TRUE(definition.subreports[0].report.parameters[0].multiValue);
  EXPECT_FALSE(definition.subreports[0].report.parameters[0].optional);
  EXPECT_EQ(definition.subreports[0].report.parameters[0].prompt, QStringLiteral("Pay dates"));
  EXPECT_EQ(definition.tables, std::vector<QString>{QStringLiteral("T")});
}

// A parameter its caller passes only sometimes says so, with or without
// several values.
TEST(DefinitionParserTest, ReadsOptionalParameters) {
  // The options may come in either order: "optional, multi" is read as well as "multi, optional".
  const auto definition = ParseDefinition(
      QStringLiteral("parameter: V, text, optional\nparameter: W, date, optional, multi\nparameter: X, text\n"),
      QStringLiteral("R.rpt"));
  ASSERT_EQ(definition.parameters.size(), 3u);
  EXPECT_TRUE(definition.parameters[0].optional);
  EXPECT_FALSE(definition.parameters[0].multiValue);
  EXPECT_TRUE(definition.parameters[1].optional);
  EXPECT_TRUE(definition.parameters[1].multiValue);
  // A parameter given without the option is one its caller must pass.
  EXPECT_FALSE(definition.parameters[2].optional);
}

// A second set of cases on the suite, for page, band, element, total and group lines. "columns" is
// taken only on a detail band, and a band must give "height". Columns and bands exclude each
// other, and the error falls on whichever comes second. Total names clash without regard to case
// ("net" after "Net"). "by formula" belongs to a sum only and comes after "group".
INSTANTIATE_TEST_SUITE_P(
    Bands, DefinitionErrorTest,
    testing::Values(
        BadDefinition{"page: A5 portrait\n", "Bad.rpt, line 1: expected \"page: A4 portrait|landscape [| margins top, right, bottom, left]\""},
        BadDefinition{"page: A4 portrait | margins 10, 10, 10\n",
                      "Bad.rpt, line 1: expected four margins in millimetres: top, right, bottom, left"},
        BadDefinition{"page: A4 portrait\npage: A4 landscape\n", "Bad.rpt, line 2: \"page\" given twice"},
        BadDefinition{"band: middle | height 5\n", "Bad.rpt, line 1: expected \"band: section | height mm [| suppress formula] [| columns n]\""},
        BadDefinition{"band: detail | height 0\n", "Bad.rpt, line 1: expected the band's height in millimetres, a number above 0"},
        BadDefinition{"band: detail | tall\n",
                      "Bad.rpt, line 1: expected \"height mm\", \"suppress formula\" or, on a detail band, \"columns n\", not \"tall\""},
        BadDefinition{"band: report footer | height 5 | columns 2\n",
                      "Bad.rpt, line 1: expected \"height mm\", \"suppress formula\" or, on a detail band, \"columns n\", not \"columns 2\""},
        BadDefinition{"band: detail | height 5 | columns 0\n", "Bad.rpt, line 1: expected \"columns n\", n a whole number above 0"},
        BadDefinition{"band: detail | suppress {T.A} = 1\n", "Bad.rpt, line 1: expected the band's \"height mm\""},
        BadDefinition{"band: detail | height 5 | suppress {T.A} =\n",
                      "Bad.rpt, line 1: Formula error at 8: the formula ends where a value is expected."},
        BadDefinition{"band: group header | height 5\n", "Bad.rpt, line 1: a group's band before any \"group\""},
        BadDefinition{"text: 0, 0, 10, 5 | A\n", "Bad.rpt, line 1: \"text\" before any \"band\""},
        BadDefinition{"band: detail | height 5\ntext: 0, 0, 10 | A\n",
                      "Bad.rpt, line 2: expected \"text: x, y, width, height | content\" in millimetres"},
        BadDefinition{"band: detail | height 5\nline: 0, -1, 10, 1\n",
                      "Bad.rpt, line 2: expected \"line: x1, y1, x2, y2\" in millimetres"},
        BadDefinition{"band: detail | height 5\ntext: 0, 0, 10, 5\n", "Bad.rpt, line 2: expected \"text: x, y, width, height | content\""},
        BadDefinition{"band: detail | height 5\nfield: 0, 0, 10, 5 | Net {T.A}\n",
                      "Bad.rpt, line 2: expected a field's content is one {...}: a formula, {#Total}, {Page}, {Pages} or {Print Date}"},
        BadDefinition{"band: detail | height 5\ntext: 0, 0, 10, 5 | Net {#Net}\n",
                      "Bad.rpt, line 2: expected a total declared above, not {#Net}"},
        BadDefinition{"band: detail | height 5\ntext: 0, 0, 10, 5 | A | font Liberation Sans bold\n",
                      "Bad.rpt, line 2: expected \"font family size [bold] [italic] [underline]\""},
        BadDefinition{"band: detail | height 5\ntext: 0, 0, 10, 5 | A | format 0.00\n",
                      "Bad.rpt, line 2: expected an option font, left, right, centre, grow, shrink or heading, not \"format 0.00\""},
        BadDefinition{"band: detail | height 5\nbox: 0, 0, 10, 5 | fill grey\n", "Bad.rpt, line 2: expected a fill colour \"#rrggbb\""},
        BadDefinition{"band: detail | height 5\nline: 0, 0, 10, 0 | fill #000000\n",
                      "Bad.rpt, line 2: expected an option pen, not \"fill #000000\""},
        BadDefinition{"total: Net | average | {T.A}\n", "Bad.rpt, line 1: expected sum, count, running sum, running count or distinct count"},
        BadDefinition{"total: Net | sum | {T.A} | group\n", "Bad.rpt, line 1: expected a \"group\" above a total per group"},
        BadDefinition{"total: Net | sum | {T.A}\ntotal: net | count | {T.A}\n", "Bad.rpt, line 2: total \"net\" given twice"},
        BadDefinition{"total: Net | running sum | {T.A} | by {T.B}\n", "Bad.rpt, line 1: expected \"by formula\" on a sum only"},
        BadDefinition{"group: {T.A}\ntotal: Net | sum | {T.A} | by {T.B} | group\n",
                      "Bad.rpt, line 2: expected \"group\", then \"by formula\", or nothing after the formula"},
        BadDefinition{"total: Net | sum | {T.A} | by\n",
                      "Bad.rpt, line 1: expected \"group\", then \"by formula\", or nothing after the formula"},
        BadDefinition{"group: {T.A} | new page\n",
                      "Bad.rpt, line 1: expected new page before, new page after, keep together, repeat header or reset page numbers, not \"new page\""},
        BadDefinition{"column: A | {T.A} | 5\nband: detail | height 5\n", "Bad.rpt, line 2: a report with columns or line texts has no bands"},
        BadDefinition{"band: detail | height 5\nsubreport: 0, 0, 10 | S\n",
                      "Bad.rpt, line 2: expected \"subreport: x, y, width, height\" in millimetres"},
        BadDefinition{"band: detail | height 5\nsubreport: 0, 0, 10, 5 | S | link {T.A}\n",
                      "Bad.rpt, line 2: expected \"link {Main.Field} = {Sub.Field}\""},
        BadDefinition{"band: detail | height 5\nsubreport: 0, 0, 10, 5 | S\ntable: T\nend subreport\n",
                      "Bad.rpt, line 2: a subreport in a band is laid out in bands"},
        BadDefinition{"band: detail | height 5\ncolumn: A | {T.A} | 5\n",
                      "Bad.rpt, line 2: a report with bands has no \"column\": put its content in a band"}));

// One definition exercises page margins, every group option but "new page after", a running total
// per group, a suppressed group header band, and each of the four element kinds.
TEST(DefinitionParserTest, ReadsBandsElementsGroupsAndTotals) {
  const auto definition = ParseDefinition(QStringLiteral(
                                              "page: A4 landscape | margins 10, 12.5, 10, 20\n"
                                              "group: {T.Unit} | new page before | keep together | repeat header | reset page numbers\n"
                                              "total: Net | running sum | {T.Net} | group\n"
                                              "band: group header | height 12.5 | suppress {T.Unit} = \"X\"\n"
                                              "text: 1, 2, 50, 6 | Unit {T.Unit}, page {Page} of {Pages} | font Liberation Serif 10.5 bold italic underline | centre | grow\n"
                                              "field: 60, 2, 30, 6 | {#Net} | format #,##0.00 | right\n"
                                              "line: 0, 12, 190, 12 | pen 0.5\n"
                                              "box: 0, 0, 190, 12.5 | pen 0 | fill #E0E0E0\n"),
                                          QStringLiteral("R.rpt"));
  // Margins read top, right, bottom, left: "10, 12.5, 10, 20" gives right 12.5 and left 20.
  EXPECT_TRUE(definition.page.landscape);
  EXPECT_EQ(definition.page.right, 12.5);
  EXPECT_EQ(definition.page.left, 20);
  const report::GroupDefinition& group = definition.groups.at(0);
  EXPECT_TRUE(group.newPageBefore && group.keepTogether && group.repeatHeader && group.resetPageNumbers);
  EXPECT_FALSE(group.newPageAfter);
  ASSERT_EQ(definition.totals.size(), 1u);
  EXPECT_EQ(definition.totals[0].kind, report::TotalKind::RunningSum);
  // A total marked "group" after the one "group" line reads groups as 1.
  EXPECT_EQ(definition.totals[0].groups, 1);
  ASSERT_EQ(definition.bands.size(), 1u);
  const report::BandDefinition& band = definition.bands[0];
  EXPECT_EQ(band.kind, report::BandKind::GroupHeader);
  // The header belongs to the first group, counted from zero.
  EXPECT_EQ(band.group, 0);
  EXPECT_EQ(band.height, 12.5);
  // The suppress formula is kept as written after "suppress", its quotes included.
  EXPECT_EQ(band.suppress, QStringLiteral("{T.Unit} = \"X\""));
  ASSERT_EQ(band.elements.size(), 4u);
  const report::ElementDefinition& text = band.elements[0];
  EXPECT_EQ(text.font.family, QStringLiteral("Liberation Serif"));
  EXPECT_EQ(text.font.size, 10.5);
  // "Liberation Serif 10.5 bold italic underline": a family of two words, then the size, then the
  // flags in any combination; "centre" gives Alignment::Center.
  EXPECT_TRUE(text.font.bold && text.font.italic && text.font.underline && text.grow);
  EXPECT_EQ(text.alignment, report::Alignment::Center);
  EXPECT_EQ(band.elements[1].format, QStringLiteral("#,##0.00"));
  EXPECT_EQ(band.elements[1].alignment, report::Alignment::Right);
  // A line's "x1, y1, x2, y2" is kept as a box: 0, 12 to 190, 12 gives width 190 and height 0.
  EXPECT_EQ(band.elements[2].kind, report::ElementKind::Line);
  EXPECT_EQ(band.elements[2].width, 190);
  EXPECT_EQ(band.elements[2].height, 0);
  EXPECT_EQ(band.elements[2].pen, 0.5);
  EXPECT_EQ(band.elements[3].pen, 0);
  // The fill colour is kept in lower case: "#E0E0E0" reads as "#e0e0e0".
  EXPECT_EQ(band.elements[3].fill, QStringLiteral("#e0e0e0"));
}
