/*
 * Checks ParseCommandLine, which splits the text given to SetCommandLineText into UserId,
 * CompanyId and ReportName and copies the company into ParsedCompanyId and ReportDataSource. These
 * globals persist between tests, so each case clears them first. A line without a semicolon shows
 * one critical prompt and ends through ProgramEnd, and what an empty line writes depends on
 * IsInIDE.
 */
#include <gtest/gtest.h>

#include "CompanyDatabase.h"
#include "foundation/CommandLine.h"
#include "foundation/ProgramEnd.h"
#include "foundation/SystemGlobals.h"

namespace {

using namespace SystemFunction;

// The six globals that ParseCommandLine can write.
void ClearCommandLineGlobals() {
  for (QString* global : {&UserId, &CompanyId, &ReportName, &CommandLineGiven, &ParsedCompanyId, &ReportDataSource})
    global->clear();
}

struct SplitCase {
  const char* line;
  const char* user;
  const char* company;
  const char* report;
};

TEST(ParseCommandLine, SplitsAtTheFirstTwoSemicolonsAndKeepsBlanksCaseAndQuotes) {
  // Fields are kept exactly: spaces, case and quotes stay. Everything after the second semicolon,
  // further semicolons included, is the report name, and a lone ";" gives three empty fields. Each
  // case sets CommandLineGiven to "YES".
  const SplitCase cases[] = {
      {"u1;C01;Monthly EPF Return", "u1", "C01", "Monthly EPF Return"},
      {"u1;C01", "u1", "C01", ""},
      {"u1;C01;A;B", "u1", "C01", "A;B"},
      {" u1;c01;Monthly EPF Return ", " u1", "c01", "Monthly EPF Return "},
      {";C01;X", "", "C01", "X"},
      {"u1;;X", "u1", "", "X"},
      {"\"u1\";C01;\"X\"", "\"u1\"", "C01", "\"X\""},
      {";", "", "", ""},
  };
  for (const auto& c : cases) {
    ClearCommandLineGlobals();
    SetCommandLineText(c.line);
    ParseCommandLine();
    EXPECT_EQ(UserId, c.user) << c.line;
    EXPECT_EQ(CompanyId, c.company) << c.line;
    EXPECT_EQ(ReportName, c.report) << c.line;
    EXPECT_EQ(ParsedCompanyId, c.company) << c.line;
    EXPECT_EQ(ReportDataSource, c.company) << c.line;
    EXPECT_EQ(CommandLineGiven, "YES") << c.line;
  }
}

// With only two fields, ReportName is not written, so the earlier value survives.
TEST(ParseCommandLine, TwoFieldsKeepTheEarlierReportName) {
  ClearCommandLineGlobals();
  ReportName = "Daily PaySlip Batch";
  SetCommandLineText("u1;C01");
  ParseCommandLine();
  EXPECT_EQ(ReportName, "Daily PaySlip Batch");
}

// ProgramEnd carries a nonzero status and the same reason as the prompt. No global is written and
// the company connection stays closed.
TEST(ParseCommandLine, LineWithoutSemicolonShowsAnErrorEndsAndWritesNothing) {
  auto& ui = FreshScriptedUi();
  ClearCommandLineGlobals();
  UserId = "before";
  SetCommandLineText("u1 C01 Monthly EPF Return");
  try {
    ParseCommandLine();
    FAIL() << "the program should end";
  } catch (const ProgramEnd& end) {
    EXPECT_NE(end.ExitStatus(), 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, end.Reason());
    EXPECT_EQ(ui.Prompts()[0].style, forms::vbOKOnly + forms::vbCritical);
  }
  EXPECT_EQ(UserId, "before");
  EXPECT_EQ(CompanyId, "");
  EXPECT_EQ(CommandLineGiven, "");
  EXPECT_EQ(ReportDataSource, "");
  EXPECT_EQ(DBConnection::CompanyConnection().State(), db::Connection::Closed);
}

// In a development run, admin and MORVALE fill in and CommandLineGiven is "NO"; outside one, all
// four values stay empty.
TEST(ParseCommandLine, EmptyLineWritesOnlyTheDataSourceOutsideDevelopment) {
  ClearCommandLineGlobals();
  SetCommandLineText("");
  ParseCommandLine();
  if (IsInIDE()) {
    EXPECT_EQ(UserId, "admin");
    EXPECT_EQ(CompanyId, "MORVALE");
    EXPECT_EQ(CommandLineGiven, "NO");
    EXPECT_EQ(ReportDataSource, "MORVALE");
  } else {
    EXPECT_EQ(UserId, "");
    EXPECT_EQ(CompanyId, "");
    EXPECT_EQ(CommandLineGiven, "");
    EXPECT_EQ(ReportDataSource, "");
  }
}

// With no company set, opening the company connection shows one prompt containing "Data source
// name not found" and ends the program.
TEST(ParseCommandLine, EmptyLineEndsThroughTheCompanyConnectionFailure) {
  if (IsInIDE()) GTEST_SKIP() << "a development run presets the company";
  auto& ui = FreshScriptedUi();
  ClearCommandLineGlobals();
  SetCommandLineText("");
  ParseCommandLine();
  EXPECT_THROW(DBConnection::OpenCompanyConnection(), ProgramEnd);
  ASSERT_EQ(ui.Prompts().size(), 1u);
  EXPECT_TRUE(ui.Prompts()[0].text.contains("Data source name not found")) << ui.Prompts()[0].text.toStdString();
}

}  // namespace
