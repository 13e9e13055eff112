#pragma once

// Every launcher output reads a payslip amount the one way, whatever form
// the payroll stores it in, and adds its figures to the sen however large
// (docs/report-amounts.md).
//
// A row (AmountOutput) is a report as the clerk asks for it (its name and
// the Tag its menu sets), where the amount varied is stored, how its
// message names that amount, how its printed figures add up, and its twin,
// whose totals it must agree with. The tests are OneReadingOfAmounts.cpp's;
// each file of rows instantiates them over its own table:
//
//   INSTANTIATE_TEST_SUITE_P(Group, OneReadingOfAmountsTest, testing::ValuesIn(kRows), RowName);

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <vector>

#include "PrintedSums.h"
#include "ShippedReportsLauncherTest.h"
#include "platform/report/engine/ReportContent.h"

// A field of the launcher's screen set as the clerk sets it: TextField(n)
// or ComboBoxField(n).
struct LauncherField {
  bool combo;
  int index;
  const char* value;
};

struct AmountOutput {
  const char* reportName;  // as the launcher is started with it
  const char* tag;         // the Tag its menu sets; "" none
  const char* file;        // the definition it opens
  const char* stored;      // where P1's varied amount is stored: a table and its column
  const char* named;       // how the message names that amount
  std::function<QStringList(const report::ReportContent&)> faults;
  const char* twinTag;  // the twin of the same name whose totals agree with its own; "" none
  // What an output needs beyond the payroll and its pay dates: statements
  // run on the company after the payroll is written and before P1's amount
  // is stored (a levy, an employee's grade, a line), the launcher's fields
  // it sets after the dates, and those of its twin where a field rather
  // than the Tag chooses it.
  const char* setUp = "";
  std::vector<LauncherField> fields = {};
  std::vector<LauncherField> twinFields = {};
  // An older layout, which its menu asks for with the launcher's
  // OldLayoutFlag "OLD" (its twin too); and the report name the screen's own
  // button asks under where it is not the one the screen was started with
  // (the batch payslips' Summary), "" where it is.
  bool olderLayout = false;
  const char* askedAs = "";
  // The amount varied is one the payroll keeps negative (an advance): each
  // figure the test stores, a number or a text of one, is stored with its
  // sign turned, so that the output prints it as the figure stored.
  bool keptNegative = false;
  // A report that a screen of its own asks for with its own button (the
  // variance screen's Print, its choices made), in place of View Report;
  // such a screen tells why there is no report in a message box.
  std::function<void()> askedBy = {};
};

// The test's name of a row: its file and where its amount is stored.
std::string RowName(const testing::TestParamInfo<AmountOutput>& info);

// The checkers of printed figures. A summary of basic, overtime, allowance,
// bonus, other pay, gross, total deductions, nett, the employer's EPF, SOCSO
// and EIS and his cost on each line: gross is the pay added, nett gross
// less the deductions, the cost gross and the employer's shares; its lines
// add up to its grand total.
QStringList PayrollSummaryFaults(const report::ReportContent& content);
// Each payslip's totals are its lines added, its nett pay the earnings less
// the deductions.
QStringList PayslipFaults(const report::ReportContent& content);

// What a request of a stored form shows: the texts of every page, or why
// there is no report.
struct Shown {
  QStringList texts;
  QString reason;
};

// The shipped reports' launcher on March 2025's payroll of two employees,
// T01's payslip P1 holding the row's amount in the form a test stores.
class OneReadingOfAmountsTest : public ShippedReportsLauncherTest, public testing::WithParamInterface<AmountOutput> {
 protected:
  // The payroll with P1's amount stored as the SQL literal given.
  void WritePayroll(const QString& literal);
  // The report asked for from its screen, as View Report asks for it.
  const frmCrystal_Report& Request(const QString& tag, const std::vector<LauncherField>& fields);
  Shown Show(const QString& literal);
  const report::ReportContent& Content();
};
