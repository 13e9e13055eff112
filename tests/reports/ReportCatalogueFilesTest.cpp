/*
 * Checks that each definition file in kChoosableFiles exists in the reports folder and opens
 * through ReportFileFixture::OpenReport without a report::ReportError. The list feeds a
 * value-parameterized suite, so each file name becomes its own test case. A missing or broken file
 * then fails only its own named case, and the other cases still run. Existence is checked before
 * opening, so an absent file is reported as absent rather than as an error from the open.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "ReportFileFixture.h"
#include "platform/report/engine/ReportError.h"

namespace {

// Every definition file the launcher's report names can choose, by the
// file-choice rules and by the default rule (the report name followed by
// ".rpt"): each is supplied with the program and opens.
const char* const kChoosableFiles[] = {
    "Active_Employees_Report_1.rpt",
    "Active_Employees_Report_2.rpt",
    "Active_Employees_Report_3.rpt",
    "Average-Pay By Position Report.rpt",
    "Bank Listing (Monthly).rpt",
    "Bank Listing B.rpt",
    "Bank Listing.rpt",
    "Borang BBCD.rpt",
    "Borang E.rpt",
    "Daily PaySlip Batch.rpt",
    "Daily PaySlip Expense Summary.rpt",
    "Daily PaySlip Summary By Batch.rpt",
    "Daily PaySlip Summary By BU A.rpt",
    "Daily PaySlip Summary By BU Export.rpt",
    "Daily PaySlip Summary By BU Without Detail Export.rpt",
    "Daily PaySlip Summary By BU Without Detail.rpt",
    "Daily PaySlip Summary By BU.rpt",
    "Daily PaySlip Summary By Project A.rpt",
    "Daily PaySlip Summary By Project Export.rpt",
    "Daily PaySlip Summary By Project.rpt",
    "Daily PaySlip Summary.rpt",
    "Daily PaySlip.rpt",
    "Date Joined Ceased Report.rpt",
    "EA Datails Report Listing.rpt",
    "EA Form.rpt",
    "EA Summary Return.rpt",
    "EC Form.rpt",
    "Employee Allowance Listing.rpt",
    "Employee Detail Listing Print.rpt",
    "Employee Detail Listing.rpt",
    "Employee Details Export.rpt",
    "Employment History.rpt",
    "Employment Structure and Payroll Cost.rpt",
    "Home Allotment Activities Tracking Report.rpt",
    "Home Allotment Report(All).rpt",
    "Home Allotment.rpt",
    "Inactive_Employees_Report_1.rpt",
    "Inactive_Employees_Report_2.rpt",
    "Inactive_Employees_Report_3.rpt",
    "Lampiran A.rpt",
    "Manpower Position Report.rpt",
    "Monthly Advance Summary.rpt",
    "Monthly BF Return.rpt",
    "Monthly EPF Return.rpt",
    "Monthly Manpower Cost Summary By Business Unit Codes.rpt",
    "Monthly Manpower Cost Summary By Employee.rpt",
    "Monthly Manpower Cost Summary By Position.rpt",
    "Monthly PaySlip.rpt",
    "Monthly Payroll Summary By BU.rpt",
    "Monthly Payroll Summary.rpt",
    "Monthly SOCSO Return Without Revemue.rpt",
    "Monthly SOCSO Return.rpt",
    "Monthly TAX Return.rpt",
    "Monthly Variance Report.rpt",
    "Monthly Zakat Return Selangor.rpt",
    "Monthly Zakat Return.rpt",
    "Months Worked Report.rpt",
    "Online Payment To Disk.rpt",
    "PTPTN.rpt",
    "Pembangunan Sumber Manusia - Contribution.rpt",
    "Pembangunan Sumber Manusia By Level.rpt",
    "Pembangunan Sumber Manusia By State.rpt",
    "Penbangunan_Sumber_Listing.rpt",
    "Position And Sex Statistics.rpt",
    "Print Incentive Pay By Project.rpt",
    "Print Incentive Pay.rpt",
    "Race And Sex Statistics Report.rpt",
    "Race And Sex Statistics.rpt",
    "Return Of Persons Employed.rpt",
    "SIP Without Revemue.rpt",
    "SIP.rpt",
    "Statutory Payroll Summary.rpt",
    "Tabung Haji.rpt",
    "Yearly Payroll Summary.rpt",
};

// The fixture adds nothing to TestWithParam: it only fixes the parameter as a C string, the file
// name exactly as spelled in kChoosableFiles.
class ReportCatalogueFiles : public testing::TestWithParam<const char*> {};

TEST_P(ReportCatalogueFiles, IsSuppliedAndOpens) {
  const QString file = QString::fromLatin1(GetParam());
  // REPORTS_DIR is joined to "/" as a literal at compile time. The ASSERT ends the case here, so a
  // missing file gives one failure naming it, not a second one from the open below.
  ASSERT_TRUE(QFileInfo::exists(QStringLiteral(REPORTS_DIR "/") + file)) << GetParam();
  // Only report::ReportError is caught and turned into a named failure; any other exception leaves
  // this body and is recorded by the test framework.
  try {
    ReportFileFixture::OpenReport(file);
  } catch (const report::ReportError& error) {
    // The failure message carries the file name and the engine's own error text, so a broken
    // definition can be found without rerunning.
    FAIL() << GetParam() << ": " << error.Text().toStdString();
  }
}

// ValuesIn makes one instance per array entry, indexed in array order; adding a name to
// kChoosableFiles adds a case with no other change.
INSTANTIATE_TEST_SUITE_P(EveryChoosableFile, ReportCatalogueFiles, testing::ValuesIn(kChoosableFiles));

}  // namespace
