#include <gtest/gtest.h>

#include <QStringList>

#include "RecordingLauncher.h"
#include "Schemas.h"
#include "ScriptedUiAccess.h"
#include "TempFolder.h"
#include "UnloadAllForms.h"
#include "builders/frmDate_Joined_Ceased_Report.h"
#include "foundation/DBConnection.h"
#include "platform/forms/Forms.h"

namespace {

using forms::Forms;

// The date joined/ceased screen with no launcher built: it reaches the
// launcher's month and the report viewer only through the service that the
// test installs, whose month is February 2030. One row is stored for
// February 2030 (F001) and one for March 2030 (M001).
class DateJoinedCeasedLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString path = folder.File("company.db");
    demo::schemas::CreateDatabase(path, demo::schemas::CompanySql());
    DBConnection::CompanyConnection().OpenFile(path);
    DBConnection::CompanyConnection().ExecuteNative(
        "INSERT INTO tblTemp_Date_Joined_Ceased_Report VALUES "
        "('02-2030', 'F001', 'FEB JOINER', '', '', '03-02-2030', ''), "
        "('03-2030', 'M001', 'MARCH LEAVER', '', '', '01-06-2025', '31-03-2030')");
    ui = &FreshScriptedUi();
    launcher.textField1 = "02-2030";
  }

  void TearDown() override {
    UnloadAllForms();
    DBConnection::CompanyConnection().Close();
  }

  // The screen as the launcher opens it: loaded, then handed the month.
  frmDate_Joined_Ceased_Report& Screen() {
    auto& screen = Forms::get<frmDate_Joined_Ceased_Report>();
    screen.txtMonth.SetText(launcher.textField1);
    return screen;
  }

  static QStringList ListedEmployees(const frmDate_Joined_Ceased_Report& screen) {
    QStringList numbers;
    const forms::ListItemCollection& items = screen.Listview_Disk.ListItems();
    for (int i = 1; i <= items.Count(); ++i) numbers << items(i).SubItems(1);
    return numbers;
  }

  TempFolder folder;
  LauncherRecord launcher;
  InstalledRecordingLauncher installed{launcher};
  forms::ScriptedUi* ui = nullptr;
};

TEST_F(DateJoinedCeasedLauncherTest, TheScreenListsTheLaunchersMonthWhenItLoads) {
  const auto& screen = Screen();
  EXPECT_EQ(launcher.asked, QStringList{"TextField1"});
  EXPECT_EQ(ListedEmployees(screen), QStringList{"F001"});
}

// A month typed over the launcher's is written to the launcher before the
// list reads it back from there; the same month, an empty box or a month
// that is no month write nothing.
TEST_F(DateJoinedCeasedLauncherTest, LeavingTheMonthBoxWritesANewMonthToTheLauncherBeforeListingIt) {
  const struct {
    const char* typed;
    QStringList asked;
    const char* launcherMonth;
    QStringList listed;
  } cases[] = {
      {"03-2030", {"TextField1", "SetTextField1 03-2030", "TextField1"}, "03-2030", {"M001"}},
      {"02-2030", {"TextField1"}, "02-2030", {"F001"}},
      {"", {"TextField1"}, "02-2030", {"F001"}},
      {"13-2030", {}, "02-2030", {"F001"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    launcher.textField1 = "02-2030";
    auto& screen = Screen();
    launcher.asked.clear();
    screen.txtMonth.SetText(c.typed);
    screen.txtMonth_LostFocus();
    EXPECT_EQ(launcher.asked, c.asked);
    EXPECT_EQ(launcher.textField1, c.launcherMonth);
    EXPECT_EQ(ListedEmployees(screen), c.listed);
    screen.cmdExit.Click();
  }
}

// Preview asks for a viewing ("Print") and has the report opened under the
// hourglass, then shows the viewer modally without it.
TEST_F(DateJoinedCeasedLauncherTest, PreviewOpensTheReportUnderTheHourglassThenShowsTheViewerModally) {
  auto& screen = Screen();
  launcher.asked.clear();
  screen.cmdPreview.Click();
  EXPECT_EQ(launcher.asked, (QStringList{"SetTag Print [busy]", "OpenReport [busy]", "ShowViewerModally"}));
}

}  // namespace
