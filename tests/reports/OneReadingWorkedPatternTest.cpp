// The outputs converted first, the worked pattern of the one reading:
// the payslip and the payroll summary by business unit, whose twin is the
// summary by project.
#include "OneReadingOfAmounts.h"

namespace {

const AmountOutput kOutputs[] = {
    {"Monthly PaySlip", "", "Monthly PaySlip.rpt", "Payslip.TaxAfterZakat", "the monthly tax (TaxAfterZakat)",
     PayslipFaults, ""},
    {"Monthly PaySlip", "", "Monthly PaySlip.rpt", "Payslip_Detail_Basic.Amount", "the Basic line BASIC",
     PayslipFaults, ""},
    {"Monthly Payroll Summary", "Monthly Payroll Summary By BU", "Monthly Payroll Summary By BU.rpt", "Payslip.Basic",
     "the basic pay (Basic)", PayrollSummaryFaults, "Monthly Payroll Summary"},
    {"Monthly Payroll Summary", "Monthly Payroll Summary By BU", "Monthly Payroll Summary By BU.rpt",
     "Payslip.EERSOCSO", "the employer's SOCSO share (EERSOCSO)", PayrollSummaryFaults, "Monthly Payroll Summary"},
};

INSTANTIATE_TEST_SUITE_P(WorkedPattern, OneReadingOfAmountsTest, testing::ValuesIn(kOutputs), RowName);

}  // namespace
