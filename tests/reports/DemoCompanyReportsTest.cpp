/*
 * Runs report files against a generated demo company and checks that each one computes at least
 * one body row, saving an image of its first page for the eye. `Demo()` builds the company once,
 * on first use, and every test after that shares it. The first suite opens that shared database
 * directly. The statements suite works on a private copy instead: it adds one yearly statement per
 * employee paid in 2025, then renames the first three, and saves the last page as well as the
 * first. In both suites, report and database errors become test failures that carry their text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <memory>
#include <ostream>

#include "DemoCompany.h"
#include "PageImage.h"
#include "ReportFileFixture.h"
#include "platform/db/DbError.h"
#include "platform/report/engine/ReportError.h"
#include "platform/winenv/Clock.h"

namespace {

// A small demo company, paid from January to June 2025, written once.
class DemoCompany {
 public:
  DemoCompany() {
    // Set before `WriteDemoCompany` runs and never unset, pointing at a path inside `folder_`,
    // which lives as long as this object.
    qputenv("BRELTPAY_DRIVES", folder_.File(QStringLiteral("drives")).toUtf8());
    winenv::Clock::Fix(QDateTime(QDate(2025, 6, 15), QTime(9, 30)));
    demo::DemoOptions options;
    options.employees = 30;
    options.months = 6;
    options.odbcIni = folder_.File(QStringLiteral("odbc.ini"));
    // The clock stays fixed at 15 June 2025 09:30 only while the company is written. It is
    // released on the exception path too, so a failed write leaves no later test on a fixed clock.
    try {
      // Only the company database path is kept from the writer's result.
      database_ = demo::WriteDemoCompany(options).companyDatabase;
    } catch (...) {
      winenv::Clock::Release();
      throw;
    }
    winenv::Clock::Release();
  }

  const QString& Database() const { return database_; }

 private:
  // Held by the static in `Demo()`, so the folder outlives every test in the program.
  TempFolder folder_;
  QString database_;
};

// A function-local static, so the company is written on the first call and reused after that. If
// the constructor throws, the static stays uninitialised and the next call tries again.
const DemoCompany& Demo() {
  static const auto company = std::make_unique<DemoCompany>();
  return *company;
}

const QString kCompany = QStringLiteral("DEMO PLANTATION & ENGINEERING SDN BHD");

struct ReportRun {
  const char* file;
  // Index 0 goes to `ParameterFields(1)`, index 1 to `ParameterFields(2)`, and so on.
  QStringList parameters;  // by position
};

// Lets gtest print a case as its report file instead of as raw bytes.
void PrintTo(const ReportRun& run, std::ostream* out) { *out << run.file; }

class DemoCompanyReportsTest : public testing::TestWithParam<ReportRun> {};

TEST_P(DemoCompanyReportsTest, ComputesRowsOnTheDemoCompany) {
  const ReportRun& run = GetParam();
  db::Connection company;
  company.OpenFile(Demo().Database());
  try {
    report::ReportDocument document = ReportFileFixture::OpenReport(QString::fromLatin1(run.file));
    // A mismatch stops the test before any value is set, so a report whose parameters changed
    // fails here and not in `Compute`.
    ASSERT_EQ(document.ParameterCount(), run.parameters.size());
    // `ParameterFields` counts from 1, hence `i + 1`.
    for (int i = 0; i < run.parameters.size(); ++i) document.ParameterFields(i + 1).SetValue(run.parameters[i]);
    const report::ReportContent content = document.Compute(&company);
    // The only check on the content: at least one body row on the demo data.
    EXPECT_GT(content.body.rowCount, 0);
    // The image is named after the report; for example "Yearly Payroll Summary.rpt" becomes
    // "Yearly Payroll Summary-demo-page1.png".
    SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QString::fromLatin1(run.file).replace(".rpt", "-demo-page1.png"));
  } catch (const report::ReportError& error) {
    FAIL() << error.Text().toStdString();
  } catch (const db::DbError& error) {
    FAIL() << error.Text().toStdString();
  }
}

// Each report reads its dates in its own format, such as "01-06-2025", "2025-06-01" or "06-2025",
// so the values are written exactly as each file expects them.
INSTANTIATE_TEST_SUITE_P(
    ReportFiles, DemoCompanyReportsTest,
    testing::Values(ReportRun{"Position And Sex Statistics.rpt", {kCompany, "01-06-2025", "30-06-2025", "ALL"}},
                    ReportRun{"Yearly Payroll Summary.rpt", {"01-2025", "06-2025", "ALL", kCompany}},
                    ReportRun{"Statutory Payroll Summary.rpt", {"01-01-2025", "30-06-2025", kCompany, "ALL", "All"}},
                    ReportRun{"Daily PaySlip Summary.rpt",
                              {kCompany, "D", "2025-06-01", "2025-06-30", "00000000", "ZZZZZZZZ", "", ""}},
                    ReportRun{"Daily PaySlip Expense Summary.rpt", {kCompany, "D", "2025-06-01", "2025-06-30"}},
                    // Today is the daily-paid's pay day; no batch chosen.
                    ReportRun{"Daily PaySlip Summary By Batch.rpt", {"Empty", kCompany, "15-06-2025", "15-06-2025"}},
                    ReportRun{"Average-Pay By Position Report.rpt",
                              {"06-2025", "DEMO", "0", "00000000", "ZZZZZZZZ"}},
                    ReportRun{"Monthly Advance Summary.rpt", {"06-2025", "DEMO", "", "ALL"}},
                    // The launcher's first values for June: the bank pay type, every bank.
                    ReportRun{"Bank Listing (Monthly).rpt",
                              {kCompany, "", "", "M", "Bank", "2025-06-01", "2025-06-30", "*", "00000000",
                               "ZZZZZZZZ"}},
                    // The daily layouts over the demo's saved listing, by
                    // name, every bank.
                    ReportRun{"Bank Listing.rpt", {kCompany, "Employee Name"}},
                    ReportRun{"Bank Listing B.rpt", {kCompany, "Employee Name", ""}},
                    // The home allotment reports over every line, as their
                    // own query reads them.
                    ReportRun{"Home Allotment.rpt", {kCompany, "MANAGER", "ADMIN", "10-06-2025", "HOME/2025/06"}},
                    ReportRun{"Home Allotment Report(All).rpt",
                              {kCompany, "MANAGER", "ADMIN", "10-06-2025", "HOME/2025/06"}},
                    ReportRun{"Home Allotment Activities Tracking Report.rpt",
                              {kCompany, "MANAGER", "ADMIN", "10-06-2025", "HOME/2025/06"}},
                    ReportRun{"Return Of Persons Employed.rpt", {"06-2025", "00000000", "ZZZZZZZZ", "*"}},
                    ReportRun{"Months Worked Report.rpt",
                              {kCompany, "2025-06-01", "2025-06-30", "00000000", "ZZZZZZZZ", ""}},
                    // The employee listings as the screen's first values pass
                    // them (no pay mode: every mode, or the monthly-paid).
                    ReportRun{"Employee Detail Listing Print.rpt", {kCompany, "*", "All", "not shown"}},
                    ReportRun{"Employee Detail Listing.rpt", {kCompany, "*"}},
                    ReportRun{"Employee Allowance Listing.rpt", {kCompany, "M*", "All"}},
                    ReportRun{"Employment History.rpt", {kCompany, "M*", "All"}},
                    // June and three months back, as the screen starts.
                    ReportRun{"Active_Employees_Report_1.rpt", {"2025-03", "2025-06", "M*", kCompany, "3"}},
                    ReportRun{"Active_Employees_Report_2.rpt", {"2025-03", "2025-06", "M*", kCompany, "3"}},
                    ReportRun{"Active_Employees_Report_3.rpt", {"2025-03", "2025-06", "M*", kCompany, "3"}},
                    ReportRun{"Inactive_Employees_Report_1.rpt", {"2025-03", "2025-06", "M*", kCompany, "3"}},
                    ReportRun{"Inactive_Employees_Report_2.rpt", {"2025-03", "2025-06", "M*", kCompany, "3"}},
                    ReportRun{"Inactive_Employees_Report_3.rpt", {"2025-03", "2025-06", "M*", kCompany, "3"}}));

// The yearly statements on a copy of the demo company that holds a statement
// for each employee paid in 2025, summed from the year's payslips, opened as
// the statement screen opens them on its defaults (this year, KUC).
class DemoCompanyStatementsTest : public testing::TestWithParam<ReportRun> {};

TEST_P(DemoCompanyStatementsTest, ComputesStatementsOnTheDemoCompany) {
  const ReportRun& run = GetParam();
  // Each run works on its own copy, so the statements inserted and the names changed here never
  // reach the shared database the other suite reads.
  TempFolder folder;
  const QString copy = folder.File(QStringLiteral("company.db"));
  ASSERT_TRUE(QFile::copy(Demo().Database(), copy));
  db::Connection company;
  company.OpenFile(copy);
  // The inner join gives one statement only to employees with a 2025 payslip. Each amount is a sum
  // over the year, with NULL counted as 0. For example, payslips of basic 1,000 plus overtime 200,
  // and basic 1,000, give a gross of 2,200.
  company.ExecuteNative(
      "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, EA_Date, Gross_Salary_Amt, "
      "Bonus_Amt, Monthly_Tax_Amt, CP_38_Amt, Zakat_Amt, Amount_Compulsory_EPF, SOCSO_Amt, Category_Of_Employee, "
      "Tax_Borne_By_Employee) SELECT e.Employee_No, '2025', e.Tax_Area, e.Employee_Name, e.New_IC_No, '31-12-2025', "
      "SUM(IFNULL(p.Basic, 0) + IFNULL(p.Overtime, 0) + IFNULL(p.Allowance, 0)), SUM(IFNULL(p.Bonus, 0)), "
      "SUM(IFNULL(p.TaxAfterZakat, 0)), SUM(IFNULL(p.CP38, 0)), SUM(IFNULL(p.ThisZakat, 0)), SUM(IFNULL(p.EESEPF, 0)), "
      "SUM(IFNULL(p.EESSOCSO, 0)), '1', '2' FROM Employee e JOIN Payslip p ON p.Employee_No = e.Employee_No "
      "WHERE p.Pay_Date >= '2025-01-01' AND p.Pay_Date < '2026-01-01' GROUP BY e.Employee_No");
  // Names as long as a clerk meets, a Tamil one among them, to be looked at
  // wrapped in their columns.
  company.ExecuteNative(QStringLiteral(
      "UPDATE EA_Form_New SET Employee_Name = CASE (SELECT COUNT(*) FROM EA_Form_New f WHERE f.Employee_No < EA_Form_New.Employee_No) "
      "WHEN 0 THEN 'SHARIFAH NORLIZA BINTI SULAIMAN' WHEN 1 THEN 'JOHARI ARUMUGAM A/L SUPPIAH' "
      "WHEN 2 THEN '\u0bae\u0bc1\u0ba4\u0bcd\u0ba4\u0bc1\u0b95\u0bcd\u0b95\u0bc1\u0bae\u0bbe\u0bb0\u0bcd A/L \u0b87\u0bb0\u0bbe\u0bae\u0b9a\u0bbe\u0bae\u0bbf' "
      "ELSE Employee_Name END"));
  // In the update above, an employee's position comes from counting statements with a lower
  // number. The three lowest-numbered employees get the long names, and every other name stays as
  // summed.
  try {
    report::ReportDocument document = ReportFileFixture::OpenReport(QString::fromLatin1(run.file));
    ASSERT_EQ(document.ParameterCount(), run.parameters.size());
    for (int i = 0; i < run.parameters.size(); ++i) document.ParameterFields(i + 1).SetValue(run.parameters[i]);
    const report::ReportContent content = document.Compute(&company);
    EXPECT_GT(content.body.rowCount, 0);
    SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QString::fromLatin1(run.file).replace(".rpt", "-demo-page1.png"));
    // A second image, for the page given by the renderer's page count, saved beside the first
    // under a "-demo-last-page" name.
    SaveRender(PageImage(content, report::PageRenderer(content).PageCount()), QStringLiteral(REPORT_RENDER_DIR),
               QString::fromLatin1(run.file).replace(".rpt", "-demo-last-page.png"));
  } catch (const report::ReportError& error) {
    FAIL() << error.Text().toStdString();
  } catch (const db::DbError& error) {
    FAIL() << error.Text().toStdString();
  }
}

// The seven values are shared by "EA Form.rpt" and the first seven of "EC Form.rpt", which adds an
// address as an eighth. The company value carries its registration numbers in brackets.
const QStringList kStatementParameters = {"2025", "KUC", kCompany + " (200801012345 (812345-K))", "E 9123456708",
                                          "LIM SOON HOCK", "FINANCE MANAGER", "082-333888"};

// "Borang E.rpt" and the listing take their own five values, and the summary return takes just
// two.
INSTANTIATE_TEST_SUITE_P(
    ReportFiles, DemoCompanyStatementsTest,
    testing::Values(ReportRun{"EA Form.rpt", kStatementParameters},
                    ReportRun{"EC Form.rpt", kStatementParameters + QStringList{"LOT 1234, JALAN DATUK ABANG ABDUL RAHIM"}},
                    ReportRun{"Borang E.rpt", {"2025", "KUC", kCompany, "E 9123456708", "KUC"}},
                    ReportRun{"EA Datails Report Listing.rpt", {"2025", "KUC", kCompany, "E 9123456708", "KUC"}},
                    ReportRun{"EA Summary Return.rpt", {"2025", "NO"}}));

}  // namespace
