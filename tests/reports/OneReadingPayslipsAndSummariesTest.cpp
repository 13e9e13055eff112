// The payslips and the payslip and payroll summaries in the table of
// launcher outputs (OneReadingOfAmounts.h): each reads a payslip amount
// stored in any form the one way, and adds its figures to the sen however
// large, agreeing with its twin.
#include "OneReadingOfAmounts.h"

namespace {

using printedsums::AddsAcross;

// The summaries of basic, overtime, allowance, bonus, other pay, gross, EPF,
// SOCSO and EIS, tax, other deductions, total deductions and nett: gross the
// pay added, the total the deductions added, nett gross less that total.
QStringList ByPayFaults(const report::ReportContent& content) {
  return printedsums::Faults(content, 12,
                             {{5, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
                              {10, {{6, 1}, {7, 1}, {8, 1}, {9, 1}}},
                              {11, {{5, 1}, {10, -1}}}});
}

// The older layouts of gross, EPF, SOCSO and EIS each the employee's and the
// employer's, tax, zakat, PTPTN, Tabung Haji, Bank Rakyat, other deductions
// and nett: nett is gross less the employee's deductions.
QStringList ByShareFaults(const report::ReportContent& content) {
  return printedsums::Faults(
      content, 14,
      {{13, {{0, 1}, {1, -1}, {3, -1}, {5, -1}, {7, -1}, {8, -1}, {9, -1}, {10, -1}, {11, -1}, {12, -1}}}});
}

constexpr bool kCombo = true;
// The payroll keeps an advance negative: P1's advance, of the payslip or of
// its line, holds the figure the test stores turned so, whether a number or
// a text of one (a value that is no amount stays as it is).
#define NEGATED(column) \
  column " = CASE WHEN typeof(" column ") IN ('integer', 'real') AND abs(" column ") < 9e999 THEN -" column \
  " WHEN typeof(" column ") = 'text' AND " column " GLOB '[0-9]*' THEN '-' || " column " ELSE " column " END"
constexpr const char* kDailyPaidAdvance =
    "UPDATE Payslip SET Pay_Mode = 'D'; UPDATE Payslip SET " NEGATED("Advance") " WHERE PaySlip_No = 'P1';";
// P1's advance line a Tabung Haji deduction.
constexpr const char* kTabungHajiLine = "UPDATE Payslip_Detail_Advance SET Advance_Code = 'ADV03', " NEGATED(
    "Amount") " WHERE PaySlip_No = 'P1';";

const AmountOutput kRows[] = {
    // The payslip summaries of the builders' table, by business unit and by
    // project, each beside its twin.
    {"Monthly PaySlip Summary", "DailyPayslipSummaryByBU", "Daily PaySlip Summary By BU.rpt", "Payslip.Basic",
     "the basic pay (Basic)", ByPayFaults, "DailyPayslipSummaryByBUWithoutDetail"},
    {"Monthly PaySlip Summary", "DailyPayslipSummaryByBUWithoutDetail", "Daily PaySlip Summary By BU Without Detail.rpt",
     "Payslip.EESEPF", "the employee's EPF share (EESEPF)", ByPayFaults, "DailyPayslipSummaryByBU"},
    {"Monthly PaySlip Summary", "DailyPayslipSummaryByProject", "Daily PaySlip Summary By Project.rpt",
     "Payslip.TaxAfterZakat", "the monthly tax (TaxAfterZakat)", ByPayFaults, "DailyPayslipSummaryByBU"},
    {"Daily PaySlip Summary By Project", "DailyPayslipSummaryByBU", "Daily PaySlip Summary By BU.rpt",
     "Payslip.Advance", "the advances deducted (Advance)", ByPayFaults, "DailyPayslipSummaryByProject", kDailyPaidAdvance},
    {"Monthly PaySlip Summary", "DailyPayslipSummaryByBU", "Daily PaySlip Summary By BU A.rpt",
     "Payslip.EERSIP", "the employer's EIS share (EERSIP)", ByShareFaults, "DailyPayslipSummaryByProject", "", {}, {},
     true},
    {"Monthly PaySlip Summary", "DailyPayslipSummaryByProject", "Daily PaySlip Summary By Project A.rpt",
     "Payslip_Detail_Advance.Amount", "the amount of a line of it (Payslip_Detail_Advance.Amount)", ByShareFaults,
     "DailyPayslipSummaryByBU", kTabungHajiLine, {}, {}, true},
    {"Monthly Payroll Summary", "Monthly Payroll Summary", "Monthly Payroll Summary.rpt", "Payslip.EEREPF",
     "the employer's EPF share (EEREPF)", PayrollSummaryFaults, "Monthly Payroll Summary By BU"},
};

INSTANTIATE_TEST_SUITE_P(PayslipsAndSummaries, OneReadingOfAmountsTest, testing::ValuesIn(kRows), RowName);

}  // namespace
