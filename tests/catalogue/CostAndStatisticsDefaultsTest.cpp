#include <gtest/gtest.h>

#include <QFile>

#include "DemoCompanyFixture.h"
#include "PayslipDataStepsFixture.h"
#include "platform/report/engine/ReportError.h"
#include "platform/winenv/Clock.h"

namespace {

// The cost, statistics, HRDF and incentive pay reports asked for from their
// screens as the screens open, on the day the demo company was written (a
// pay day of its daily-paid), with the definition files shipped.
class CostAndStatisticsDefaultsTest : public PayslipDataStepsTest {
 protected:
  void SetUp() override {
    PayslipDataStepsTest::SetUp();
    winenv::Clock::Fix(demotest::FixedNow());
  }

  void Ship(const QString& fileName) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(REPORTS_DIR "/") + fileName + ".rpt",
                            programFolder.File("Report/" + fileName + ".rpt")));
  }

  // The opened report's rows, computed on the connection it reads.
  static report::ReportContent Computed(db::Connection& connection) {
    try {
      return ReportDeclare::OpenedReport().Compute(&connection);
    } catch (const report::ReportError& error) {
      ADD_FAILURE() << error.Text().toStdString();
      return {};
    }
  }
};

struct DefaultsCase {
  const char* reportName;
  const char* tag;   // the menu item chosen, "" for none
  const char* file;  // the definition file it opens
};

TEST_F(CostAndStatisticsDefaultsTest, EachReportOnItsScreensDefaultsShowsTheDemoCompanysData) {
  const DefaultsCase cases[] = {
      {"Monthly Manpower Cost Report", "", "Monthly Manpower Cost Summary By Business Unit Codes"},
      {"Employment Structure and Payroll Cost", "", "Employment Structure and Payroll Cost"},
      {"Pembangunan Sumber Manusia - Contribution", "PembangunanSumberManusiaBySite",
       "Pembangunan Sumber Manusia - Contribution"},
      {"Pembangunan Sumber Manusia - Contribution", "PembangunanSumberManusiaContributionByState",
       "Pembangunan Sumber Manusia By State"},
      {"Pembangunan Sumber Manusia - Contribution", "PembangunanSumberManusiaContributionByLevel",
       "Pembangunan Sumber Manusia By Level"},
      {"Pembangunan Sumber Manusia - Contribution", "PembangunanSumberManusiaListing", "Penbangunan_Sumber_Listing"},
      {"Print Incentive Pay", "Print Incentive Pay", "Print Incentive Pay"},
      {"Print Incentive Pay", "Print Incentive Pay By Project", "Print Incentive Pay By Project"},
  };
  for (const DefaultsCase& c : cases) {
    SCOPED_TRACE(c.file);
    Ship(QString::fromLatin1(c.file));
    frmReport& launcher = Launch(QString::fromLatin1(c.reportName));
    launcher.SetTag(QString::fromLatin1(c.tag));
    Request(QString::fromLatin1(c.reportName));
    db::Connection& data = QString::fromLatin1(c.reportName) == "Employment Structure and Payroll Cost"
                               ? DBConnection::TempDbConnection()
                               : DBConnection::CompanyConnection();
    EXPECT_GT(Computed(data).body.rowCount, 0);
    Restart();
  }
}

TEST_F(CostAndStatisticsDefaultsTest, RaceAndSexStatisticsOpensAtOnceWithTheDemoCompanysEmployees) {
  Ship(QStringLiteral("Race And Sex Statistics"));
  Launch(QStringLiteral("Race And Sex Statistics"));
  EXPECT_GT(Computed(DBConnection::CompanyConnection()).body.rowCount, 0);
}

// The group's report on the demo company and the sister company the demo
// generator writes beside it: both companies' payslips of the month, the
// sister's under "E" before its own numbers, each company's apart.
TEST_F(CostAndStatisticsDefaultsTest, TheMergedReportHoldsBothCompaniesOfTheGroupApart) {
  Ship(QStringLiteral("Monthly Manpower Cost Summary By Business Unit Codes"));
  frmReport& launcher = Launch(QStringLiteral("Monthly Manpower Cost Report"));
  launcher.ComboBoxField(3).SetText("Monthly Manpower Cost Summary By Business Unit Codes - Merge");
  Request(QStringLiteral("Monthly Manpower Cost Report"));
  const auto& rows = ReportDeclare::OpenedReport().HandedRows();
  ASSERT_TRUE(rows);

  db::Connection sister;
  sister.OpenDataSource("KDT_RN");
  const auto count = [](db::Connection& connection) {
    return connection
        .OpenNative("SELECT COUNT(*) FROM Payslip WHERE Pay_Date >= '2025-06-01' AND Pay_Date < '2025-07-01'")
        .Fields(0)
        .toInt();
  };
  int sisterRows = 0;
  int ownRows = 0;
  for (const db::Recordset::Row& row : rows->Rows()) (row[7].toString().startsWith("EE") ? sisterRows : ownRows)++;
  EXPECT_GT(sisterRows, 0);
  EXPECT_EQ(sisterRows, count(sister));
  EXPECT_EQ(ownRows, count(DBConnection::CompanyConnection()));
  EXPECT_GT(Computed(DBConnection::CompanyConnection()).body.rowCount, 0);
}

}  // namespace
