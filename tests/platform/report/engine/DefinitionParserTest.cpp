#include <gtest/gtest.h>

#include "platform/report/engine/DefinitionParser.h"
#include "platform/report/engine/ReportError.h"

using report::ParseDefinition;
using report::ReportError;

struct BadDefinition {
  const char* text;
  const char* message;
};

class DefinitionErrorTest : public testing::TestWithParam<BadDefinition> {};

TEST_P(DefinitionErrorTest, NamesFileAndLine) {
  try {
    ParseDefinition(QString::fromUtf8(GetParam().text), QStringLiteral("Bad.rpt"));
    FAIL() << "no error for " << GetParam().text;
  } catch (const ReportError& error) {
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

TEST(DefinitionParserTest, ReadsContinuedQueryAndNestedSubreport) {
  const auto definition = ParseDefinition(QStringLiteral("query: SELECT A\r\n  FROM T\r\nsubreport: S | group header | link {T.A} = {U.A}\r\n"
                                                         "table: U\r\nparameter: D, date, multi\r\nprompt: Pay dates\r\nend subreport\r\ntable: T\r\n"),
                                          QStringLiteral("R.rpt"));
  EXPECT_EQ(definition.query, QStringLiteral("SELECT A\nFROM T"));
  ASSERT_EQ(definition.subreports.size(), 1u);
  EXPECT_EQ(definition.subreports[0].placement, report::Placement::GroupHeader);
  EXPECT_EQ(definition.subreports[0].report.tables, std::vector<QString>{QStringLiteral("U")});
  EXPECT_TRUE(definition.subreports[0].report.parameters[0].multiValue);
  EXPECT_EQ(definition.subreports[0].report.parameters[0].prompt, QStringLiteral("Pay dates"));
  EXPECT_EQ(definition.tables, std::vector<QString>{QStringLiteral("T")});
}
