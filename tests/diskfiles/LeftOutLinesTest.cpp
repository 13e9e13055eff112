/*
 * Checks the text that tells which ticked lines were left out of a disk file. Lines are grouped by
 * reason, each group in the order its reason first appears. Lines in a group are joined by
 * semicolons, and each group ends with a full stop. The heading counts the lines left out against
 * those ticked, and becomes "None of the N ... is in the file" when every ticked one is left out.
 * The bank-file form takes its noun from the caller, and gives no text at all when no line is left
 * out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/LeftOutLines.h"

namespace {

using diskfiles::LeftOutLine;

// One table row: chosen is how many were ticked, lines are the label and reason pairs in the order
// given, and text is the whole expected message as UTF-8.
struct LeftOutCase {
  const char* name;
  int chosen;
  std::vector<LeftOutLine> lines;
  const char* text;
};

// The reasons are the writers' own, each written to follow a colon: the text
// that names the lines makes each reason, on a line of its own after the
// heading or the full stop ending the lines of the one before it, begin a
// sentence.
TEST(LeftOutLinesText, EachReasonBeginsASentence) {
  // The reasons are shared across cases, so lines with the same reason text fall into one group.
  // In the second case, E2 and E4 both give noShare and are listed together after E1's group, and
  // E3's group comes last because its reason first appears third.
  const QString noPayslip =
      QStringLiteral("the employee has no payslip of 06-2026 now: press Display to list the month anew");
  const QString noShare = QStringLiteral("none of the employee's payslips of 06-2026 holds an EIS contribution");
  const QString gone = QStringLiteral("the employee is not in the payroll's employee records");
  const LeftOutCase cases[] = {
      {"one reason",
       5,
       {{"employee E1 (ALI)", noPayslip}, {"employee E2", noPayslip}},
       "2 of the 5 ticked employees are not in the file:\n"
       "The employee has no payslip of 06-2026 now: press Display to list the month anew:\n"
       "employee E1 (ALI);\nemployee E2."},
      {"three reasons, one told twice",
       6,
       {{"employee E1 (ALI)", noPayslip}, {"employee E2", noShare}, {"employee E3", gone}, {"employee E4", noShare}},
       "4 of the 6 ticked employees are not in the file:\n"
       "The employee has no payslip of 06-2026 now: press Display to list the month anew:\n"
       "employee E1 (ALI).\n"
       "None of the employee's payslips of 06-2026 holds an EIS contribution:\n"
       "employee E2;\nemployee E4.\n"
       "The employee is not in the payroll's employee records:\n"
       "employee E3."},
      {"none in the file",
       2,
       {{"employee E1", gone}, {"employee E2", noPayslip}},
       "None of the 2 ticked employees is in the file:\n"
       "The employee is not in the payroll's employee records:\n"
       "employee E1.\n"
       "The employee has no payslip of 06-2026 now: press Display to list the month anew:\n"
       "employee E2."},
      {"a reason that begins with a quote keeps it",
       3,
       {{"employee E1", gone}, {"employee E2", "\"X\" is no code"}},
       "2 of the 3 ticked employees are not in the file:\n"
       "The employee is not in the payroll's employee records:\n"
       "employee E1.\n"
       "\"X\" is no code:\n"
       "employee E2."},
  };
  // Each case is checked independently; SCOPED_TRACE puts the case name into any failure so the
  // table row can be found.
  for (const LeftOutCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(diskfiles::LeftOutEmployeesText(c.chosen, c.lines), QString::fromUtf8(c.text));
  }
}

TEST(LeftOutLinesText, NamesTheLinesOfTheBankFilesAlike) {
  const std::vector<LeftOutLine> lines = {
      {"line No. 1 of employee E1, RM 10.00", "its bank is not RHB"},
      {"line No. 2 of employee E2, RM 20.00", "its pay type Cash (C) is cash or cheque"}};
  // The noun given ("ticked line") is used in the heading with an s added, as "2 of the 3 ticked
  // lines".
  EXPECT_EQ(diskfiles::LeftOutLinesText(3, QStringLiteral("ticked line"), lines),
            "2 of the 3 ticked lines are not in the file:\nIts bank is not RHB:\nline No. 1 of employee E1, RM "
            "10.00.\nIts pay type Cash (C) is cash or cheque:\nline No. 2 of employee E2, RM 20.00.");
  // An empty list of left-out lines gives an empty QString, not a heading with a zero count.
  EXPECT_EQ(diskfiles::LeftOutLinesText(3, QStringLiteral("ticked line"), {}), QString());
}

}  // namespace
