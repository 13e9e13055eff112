#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>

#include "LauncherFixture.h"
#include "launcher/GenericReport.h"
#include "launcher/LaunchRoutes.h"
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

namespace {

// Every report's first window holds its fields and its button frame inside
// its inner area, and its business-unit list shows the units' names whole.
TEST_F(LauncherTest, EveryParameterScreenHoldsItsControlsAndShowsItsUnitNamesWhole) {
  for (const GenericReport::ScreenEntry& entry : GenericReport::ScreenEntries()) {
    SCOPED_TRACE(entry.reportName.toStdString());
    frmReport& launcher = Launch(entry.reportName);
    if (Launcher::RouteFor(entry.reportName).launcherShown) {
      for (const forms::Control* control : launcher.Controls()) {
        const QWidget* widget = control->Widget();
        if (widget->parentWidget() != &launcher || widget->isHidden()) continue;
        EXPECT_TRUE(launcher.rect().contains(widget->geometry()))
            << control->Name().toStdString() << " at " << widget->geometry().x() << "," << widget->geometry().y()
            << " " << widget->width() << "x" << widget->height() << " in " << launcher.width() << "x"
            << launcher.height();
      }
    }
    const forms::ListView& units = launcher.ListViewBusinessUnit;
    if (!units.Widget()->isHidden()) {
      EXPECT_GT(units.ListItems().Count(), 0);
      int widest = 0;
      for (int row = 1; row <= units.ListItems().Count(); ++row)
        widest = std::max(widest, units.Tree()->fontMetrics().horizontalAdvance(units.ListItems()(row).SubItems(1)));
      EXPECT_GT(units.Tree()->header()->sectionSize(1), widest);
    }
    Restart();
  }
}

}  // namespace
