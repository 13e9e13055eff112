/*
 * Covers choices made before a report runs. ChooseReportLogon picks the temporary database or the
 * company's own source, and LogOnReport points every table of a parsed document and its subreports
 * at that source. ChooseReportFamily names the data step family, and ChooseHandOver decides
 * whether the result is viewed, zoomed first or exported to a file. Each test walks a case table
 * in order, and where traces are used they name the case.
 */
#include <gtest/gtest.h>

#include "catalogue/ReportDataSteps.h"
#include "catalogue/ReportHandOver.h"
#include "catalogue/ReportLogon.h"
#include "foundation/SystemGlobals.h"
#include "platform/report/engine/DefinitionParser.h"
#include "platform/report/engine/ReportDocument.h"

namespace {

struct LogonCase {
  const char* reportName;
  const char* tag;
  const char* field2;
  bool temp;
};

TEST(ReportLogonTest, ChoosesTheTemporaryDatabaseOnlyForTheReportsThatReadIt) {
  // Both globals are set to DEMO, so the non-temporary expectation is DEMO and DEMO.mdb.
  SystemFunction::ReportDataSource = "DEMO";
  SystemFunction::CompanyId = "DEMO";
  // Temp is chosen for the payroll summary unless the Tag is the statutory summary, and for
  // Employment Structure unless the Tag is the statutory summary. Race and sex statistics chooses
  // it only by exact field2 and only under its own name. Report names keep case, so the lower-case
  // payroll summary stays on DEMO.
  const LogonCase cases[] = {
      {"Monthly Payroll Summary", "Monthly Statutory Summary", "", false},
      {"Monthly Payroll Summary", "Monthly Payroll Summary", "", true},
      {"Monthly Payroll Summary", "Monthly Payroll Summary By BU", "", true},
      {"Employment Structure and Payroll Cost", "", "", true},
      {"Employment Structure and Payroll Cost", "Home Allotment Report(All)", "", true},
      {"Employment Structure and Payroll Cost", "Monthly Statutory Summary", "", false},
      {"Position And Sex Statistics", "", "Race And Sex Statistics Report", true},
      {"Position And Sex Statistics", "", "race and sex statistics report", false},
      {"Position And Sex Statistics", "Monthly Payroll Summary", "Position And Sex Statistics", false},
      {"Monthly EPF Return", "Monthly Payroll Summary", "Race And Sex Statistics Report", false},
      {"monthly payroll summary", "", "", false},
  };
  for (const LogonCase& c : cases) {
    SCOPED_TRACE(std::string(c.reportName) + " / " + c.tag + " / " + c.field2);
    const ReportLogonValues logon = ChooseReportLogon(c.reportName, c.tag, c.field2);
    EXPECT_EQ(logon.dataSource, c.temp ? "Temp" : "DEMO");
    EXPECT_EQ(logon.database, c.temp ? "Temp.mdb" : "DEMO.mdb");
  }
}

TEST(ReportLogonTest, EverySubreportPlacedInTheReportLogsOnToTheRequestsDataSource) {
  // The definition has two top-level tables and two subreports: Heads in the report header with
  // one table, and Units in a group footer linked on BU_Code with two tables.
  report::ReportDocument document(report::ParseDefinition(
      "table: Employee\ntable: Payslip\n"
      "subreport: Heads | report header\ntable: Position\nend subreport\n"
      "group: {Employee.BU_Code}\n"
      "subreport: Units | group footer | link {Employee.BU_Code} = {BU.BU_Code}\ntable: BU\ntable: Grade\nend subreport\n",
      "Two.rpt"));
  LogOnReport(document, {"Temp", "Temp.mdb"});

  EXPECT_EQ(document.Tables()[0].DataSourceName(), "Temp");
  for (const char* name : {"Heads", "Units"})
    for (const report::ReportTable& table : document.OpenSubreport(name).Tables())
      EXPECT_EQ(table.DataSourceName(), "Temp") << name << " " << table.Name().toStdString();

  // A second logon must replace the first, checked on a main table and on the second table of the
  // Units subreport.
  LogOnReport(document, {"DEMO", "DEMO.mdb"});
  EXPECT_EQ(document.Tables()[0].DataSourceName(), "DEMO");
  EXPECT_EQ(document.OpenSubreport("Units").Tables()[1].DataSourceName(), "DEMO");
}

struct FamilyCase {
  const char* reportName;
  const char* tag;
  ReportFamily family;
};

TEST(ReportDataStepTest, TheFirstRowThatNamesTheRequestChoosesItsFamily) {
  // The first matching row wins: a payment-to-disk Tag does not pull the EPF return or the EA/EC
  // form away from their families, yet the manpower report with that Tag goes to allotments and
  // disk. Names keep case, and names no row lists give None.
  const FamilyCase cases[] = {
      {"Daily PaySlip", "", ReportFamily::Payslips},
      {"Daily PaySlip Summary", "", ReportFamily::PayslipSummaries},
      {"Daily PaySlip Summary By Project", "", ReportFamily::BuiltSummaries},
      {"Monthly PaySlip Summary", "DailyPayslipSummaryByBU", ReportFamily::BuiltSummaries},
      {"Monthly Payroll Summary", "Monthly Statutory Summary", ReportFamily::BuiltSummaries},
      {"Manpower Position Report", "Online Payment To Disk", ReportFamily::AllotmentsAndDisk},
      {"Monthly EPF Return", "Online Payment To Disk", ReportFamily::StatutoryReturns},
      {"EA/EC Form", "Online Payment To Disk2", ReportFamily::Statements},
      {"Bank Listing (Daily)", "Online Payment To Disk2", ReportFamily::AllotmentsAndDisk},
      {"Bank Listing (Monthly)", "", ReportFamily::BankListings},
      {"Home Allotment", "", ReportFamily::AllotmentsAndDisk},
      {"Position And Sex Statistics", "", ReportFamily::BuiltSummaries},
      {"Yearly Payroll Summary", "", ReportFamily::None},
      {"monthly epf return", "", ReportFamily::None},
  };
  for (const FamilyCase& c : cases)
    EXPECT_EQ(ChooseReportFamily(c.reportName, c.tag), c.family) << c.reportName << " / " << c.tag;
}

struct HandOverCase {
  const char* reportName;
  const char* tag;
  const char* field5;
  ReportHandOver::Kind kind;
  int format;
  const char* file;
  bool openAfter;
};

TEST(ReportHandOverTest, ViewsOrExportsByTheFirstRowThatHolds) {
  using Kind = ReportHandOver::Kind;
  // The business-unit export writes format 30 to Book1.xls, and the detail listing with Tag Export
  // writes format 36 and opens the file afterwards. Payslip summaries with field5 Yes export to a
  // Book file named with the period passed last, 01-2024. The batch screen zooms before viewing,
  // and field5 Yes on other reports still only views.
  const HandOverCase cases[] = {
      {"Business Unit Summary - Export", "Monthly Statutory Summary", "", Kind::Export, 30, "C:\\Book1.xls", false},
      {"Employee Detail Listing", "Export", "", Kind::Export, 36, "C:\\EmployeeDetails.xls", true},
      {"Employee Detail Listing", "Print", "Yes", Kind::View, 0, "", false},
      {"Daily PaySlip Summary By Project", "DailyPayslipSummaryByBU", "Yes", Kind::Export, 30, "C:\\Book-01-2024.xls",
       false},
      {"Monthly PaySlip Summary", "", "Yes", Kind::Export, 30, "C:\\Book-01-2024.xls", false},
      {"Monthly PaySlip Summary", "", "No", Kind::View, 0, "", false},
      {"Daily PaySlip Batch", "", "", Kind::ZoomThenView, 0, "", false},
      {"Monthly Payroll Summary", "Monthly Statutory Summary", "Yes", Kind::View, 0, "", false},
      {"Daily PaySlip", "Export", "Yes", Kind::View, 0, "", false},
  };
  for (const HandOverCase& c : cases) {
    SCOPED_TRACE(std::string(c.reportName) + " / " + c.tag + " / " + c.field5);
    const ReportHandOver handOver = ChooseHandOver(c.reportName, c.tag, c.field5, "01-2024");
    EXPECT_EQ(handOver.kind, c.kind);
    EXPECT_EQ(handOver.formatType, c.format);
    EXPECT_EQ(handOver.windowsPath, c.file);
    EXPECT_EQ(handOver.openAfter, c.openAfter);
  }
}

}  // namespace
