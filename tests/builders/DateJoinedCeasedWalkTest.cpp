/*
 * Walks the date joined/ceased report from the launcher, through its screen, to the previewed
 * report on the demo company, saving a picture of each window on the way. The fixture writes the
 * company, fixes the clock, records any end status through the end hook, and copies the report
 * file into a program folder named by the environment variable. The test counts the month's
 * joiners and leavers in the database and checks the list, the stored rows and the viewer against
 * those counts.
 */
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include "LauncherFixture.h"
#include "PageImage.h"
#include "builders/frmDate_Joined_Ceased_Report.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"

namespace {

using forms::Forms;

// Showing the window and processing pending events first lets it paint before it is grabbed; a
// failed save fails the test but lets it go on.
void SaveWindow(QWidget& window, const QString& name) {
  window.show();
  QCoreApplication::processEvents();
  QDir().mkpath(QStringLiteral(BUILDER_RENDER_DIR));
  EXPECT_TRUE(window.grab().save(QStringLiteral(BUILDER_RENDER_DIR "/") + name + ".png"));
}

// Column 0 reads the item's own text, the running number; other columns read its sub-items. Items
// are counted from 1.
QStringList Column(const forms::ListView& list, int column) {
  QStringList texts;
  for (int i = 1; i <= list.ListItems().Count(); ++i)
    texts << (column == 0 ? list.ListItems()(i).Text() : list.ListItems()(i).SubItems(column));
  return texts;
}

// The clerk's month on the demo company as run-demo.sh writes it (its last
// month is the clock's), the program started as the suite starts it: the
// launcher's listing of the month's joiners and leavers, its screen, Process,
// a date sort, Preview by employee number and Exit back to the launcher.
class DateJoinedCeasedWalkTest : public LauncherTest {
 protected:
  void SetUp() override {
    company = demotest::WriteCompanyIn(folder, demo::DemoOptions{});
    // The clock on 20 June 2025 makes the launcher's month default to "06-2025", which the test
    // expects in TextField(1).
    winenv::Clock::Fix(QDateTime(QDate(2025, 6, 20), QTime(9, 15)));
    // Any status passed to the end hook is kept, so the test can check that the walk never ended
    // the program.
    previousHook = forms::SetEndHook([this](int status) { endStatus = status; });
    QDir().mkpath(programFolder.File("Report"));
    ASSERT_TRUE(QFile::copy(REPORTS_DIR "/Date Joined Ceased Report.rpt",
                            programFolder.File("Report/Date Joined Ceased Report.rpt")));
    qputenv("BRELTPAY_PROGRAM_FOLDER", programFolder.Path().toUtf8());
  }

  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    LauncherTest::TearDown();
    qunsetenv("BRELTPAY_PROGRAM_FOLDER");
  }

  TempFolder programFolder;
};

TEST_F(DateJoinedCeasedWalkTest, TheMonthsJoinersAndLeaversFromTheLauncherToThePreview) {
  frmReport& launcher = Launch("Employee Detail Listing");
  ASSERT_TRUE(launcher.Visible());
  launcher.ComboBoxField(2).SetText("Date Joined/Ceased Report");
  EXPECT_TRUE(launcher.TextField(1).Visible());
  EXPECT_FALSE(launcher.cmdOther.Visible());
  EXPECT_EQ(launcher.TextField(1).Text(), "06-2025");
  SaveWindow(launcher, "joined-1-launcher");

  // substr from the fourth character turns a "dd-mm-yyyy" date into its month, e.g. '03-06-2025'
  // gives '06-2025'. At least two of each keeps the walk meaningful.
  const int joined =
      CompanyValue("SELECT COUNT(*) FROM Employee WHERE substr(Commencing_Date, 4) = '06-2025'").toInt();
  const int ceased = CompanyValue("SELECT COUNT(*) FROM Employee WHERE substr(Terminate_Date, 4) = '06-2025'").toInt();
  EXPECT_GE(joined, 2);
  EXPECT_GE(ceased, 2);

  bool walked = false;
  // Runs while the launcher shows the screen modally; the inner answer handles the viewer that
  // Preview opens, and walked proves this outer handler ran.
  ui->AnswerModal([&](forms::Form& form) {
    auto& screen = static_cast<frmDate_Joined_Ceased_Report&>(form);
    EXPECT_EQ(screen.Caption(), "Date Joined/Ceased Report");
    EXPECT_EQ(screen.txtMonth.Text(), "06-2025");
    EXPECT_EQ(screen.Listview_Disk.ListItems().Count(), 0);
    SaveWindow(screen, "joined-2-opened");

    screen.cmdProcess.Click();
    EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
    const forms::ListView& list = screen.Listview_Disk;
    const QStringList joinedDates = Column(list, 5);
    const QStringList ceasedDates = Column(list, 6);
    // Only dates ending in the month match, so the blank ceasing dates are not counted.
    EXPECT_EQ(joinedDates.filter(QRegularExpression("-06-2025$")).size(), joined);
    EXPECT_EQ(ceasedDates.filter(QRegularExpression("-06-2025$")).size(), ceased);
    SaveWindow(screen, "joined-3-processed");

    // Header 6 is the Date Joined column. After the sort the rows are renumbered, so the first row
    // still reads "1".
    screen.Listview_Disk.ColumnClick(screen.Listview_Disk.ColumnHeaders()(6));
    EXPECT_EQ(Column(list, 0).first(), "1");
    SaveWindow(screen, "joined-4-sorted-by-date-joined");

    screen.optEmployee_No.SetValue(true);
    ui->AnswerModal([&](forms::Form& viewer) {
      auto& shown = static_cast<frmCrystal_Report&>(viewer);
      ASSERT_TRUE(shown.Content().has_value()) << shown.lblNoReport.Caption().toStdString();
      EXPECT_EQ(shown.Content()->title, "Date Joined/Ceased Report");
      SaveRender(PageImage(*shown.Content()), QStringLiteral(BUILDER_RENDER_DIR), "joined-5-report-page1.png");
      SaveWindow(shown, "joined-6-viewer");
    });
    screen.cmdPreview.Click();
    screen.cmdExit.Click();
    walked = true;
  });
  launcher.cmdViewReport.Click();
  EXPECT_TRUE(walked);
  EXPECT_FALSE(Forms::IsLoaded<frmDate_Joined_Ceased_Report>());
  EXPECT_FALSE(endStatus.has_value());
  // An employee who both joins and ceases in the month matches the OR once, just as Process stores
  // one row for them.
  EXPECT_EQ(CompanyValue("SELECT COUNT(*) FROM tblTemp_Date_Joined_Ceased_Report WHERE GetMonth = '06-2025'").toInt(),
            CompanyValue("SELECT COUNT(*) FROM Employee WHERE substr(Commencing_Date, 4) = '06-2025' "
                         "OR substr(Terminate_Date, 4) = '06-2025'")
                .toInt());
}

}  // namespace
