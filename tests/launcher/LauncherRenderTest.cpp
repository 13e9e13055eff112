#include <QDir>

#include "LauncherFixture.h"

namespace {

// Pictures of the launcher for a few report names, for a reviewer to look at.
TEST_F(LauncherTest, RendersTheLauncherForAFewReportNames) {
  QDir().mkpath(BRELTPAY_RENDER_FOLDER);
  const struct {
    const char* reportName;
    const char* file;
  } cases[] = {
      {"Employee Detail Listing", "employee-detail-listing.png"},
      {"EA/EC Form", "ea-ec-form.png"},
      {"Daily PaySlip Batch", "daily-payslip-batch.png"},
      {"Monthly Payroll Summary", "monthly-payroll-summary.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reportName);
    frmReport& launcher = Launch(c.reportName);
    const QString path = QDir(BRELTPAY_RENDER_FOLDER).filePath(c.file);
    EXPECT_TRUE(launcher.grab().save(path));
    EXPECT_GT(QFileInfo(path).size(), 0);
    Restart();
  }
}

}  // namespace
