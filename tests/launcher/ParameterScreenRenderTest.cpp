#include <QDir>
#include <QFileInfo>

#include "LauncherFixture.h"
#include "launcher/GenericReport.h"
#include "launcher/ParameterScreenTable.h"

namespace {

// A picture of every report's parameter screen, for a reviewer to look at;
// "/" in a report name becomes "-" in the file name.
TEST_F(LauncherTest, RendersEveryParameterScreen) {
  QDir().mkpath(BRELTPAY_PARAMETER_RENDER_FOLDER);
  for (const GenericReport::ScreenEntry& entry : GenericReport::ScreenEntries()) {
    SCOPED_TRACE(entry.reportName.toStdString());
    frmReport& launcher = Launch(entry.reportName);
    if (entry.reportName == "Monthly Variance Report")
      GenericReport::LoadReportScreen(entry.reportName, "Header", true, launcher);
    QString file = entry.reportName;
    const QString path = QDir(BRELTPAY_PARAMETER_RENDER_FOLDER).filePath(file.replace('/', '-') + ".png");
    EXPECT_TRUE(launcher.grab().save(path));
    EXPECT_GT(QFileInfo(path).size(), 0);
    Restart();
  }
}

}  // namespace
