#include <gtest/gtest.h>

#include <QFile>

#include "DemoCompanyFixture.h"
#include "PayslipDataStepsFixture.h"
#include "platform/report/engine/ReportError.h"
#include "platform/winenv/Clock.h"

namespace {

// The daily payslip summaries asked for from their screens as the screens
// open, on the day the demo company was written (a pay day of its
// daily-paid): the data step passes the screen's defaults to the report file
// shipped, which finds the demo company's payslips with them.
class PayslipSummaryDefaultsTest : public PayslipDataStepsTest {
 protected:
  void SetUp() override {
    PayslipDataStepsTest::SetUp();
    winenv::Clock::Fix(demotest::FixedNow());
  }

  void Ship(const QString& fileName) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(REPORTS_DIR "/") + fileName, programFolder.File("Report/" + fileName)));
  }

  int ComputedRows() {
    try {
      return ReportDeclare::OpenedReport().Compute(&DBConnection::CompanyConnection()).body.rowCount;
    } catch (const report::ReportError& error) {
      ADD_FAILURE() << error.Text().toStdString();
      return 0;
    }
  }
};

TEST_F(PayslipSummaryDefaultsTest, SummariesOnTheScreensDefaultsShowTheDemoCompanysPayslips) {
  for (const char* name : {"Daily PaySlip Summary", "Daily PaySlip Expense Summary"}) {
    SCOPED_TRACE(name);
    Ship(QString::fromLatin1(name) + ".rpt");
    Launch(QString::fromLatin1(name));
    Request(QString::fromLatin1(name));
    EXPECT_GT(ComputedRows(), 0);
  }
}

// The summary by batch is the batch payslip screen's other button; the
// screen's batch is empty and its dates today.
TEST_F(PayslipSummaryDefaultsTest, BatchSummaryOnTheBatchScreensDefaultsShowsTodaysPayRun) {
  Ship(QStringLiteral("Daily PaySlip Summary By Batch.rpt"));
  frmReport& launcher = Launch(QStringLiteral("Daily PaySlip Batch"));
  launcher.cmdOther_Click();
  EXPECT_EQ(SystemFunction::ReportName, QStringLiteral("Daily PaySlip Summary By Batch"));
  EXPECT_GT(ComputedRows(), 0);
}

}  // namespace
