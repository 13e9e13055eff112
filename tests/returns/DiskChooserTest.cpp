/*
 * Drives the disk-format chooser through the launcher fixture. Each test launches the EPF return,
 * whose start-up run seeds the company's format table. It then opens the chooser with an
 * EPF_OR_SOCSO value and checks the rows listed, what Print and a double-click run, and how the
 * chooser loads and unloads. The helpers do four jobs: read rows as "No.|Reports|IDD" strings,
 * select a row by its 1-based index, run native SQL on the company database to disable, rename or
 * drop formats, and gather the texts the ui recorder caught. Open clears the recorder after Show,
 * so a prompt raised while loading is lost unless a test clears before showing.
 */
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTreeWidget>

#include "LauncherFixture.h"
#include "platform/db/SqlText.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"

namespace {

using forms::Forms;
using forms::PromptKind;

// The start-up upgrade numbers the seeded formats 1 to 10 in this order.
const QStringList kEpfList = {"1|Disk File|1", "2|RHB EPF Excel Listing|2"};
// The EPF formats hold IDD 1 and 2, so the table's SOCSO rows start at 3. The first row's IDD 0 is
// the combined file, which stays listed even when every SOCSO row is disabled.
const QStringList kSocsoList = {
    "1|Socso & EIS Disk File|0",   "2|Socso Disk File|3",
    "3|RHB Socso Excel Listing|4", "4|RHB Socso Excel Listing (Foreign Worker)|5",
    "5|RHB Socso Text Format|6",   "6|RHB Socso Text Format (Foreign Worker)|7",
    "7|SIP Disk File|8",           "8|RHB EIS Excel Listing|9",
    "9|RHB EIS Text Format|10",
};

// The SOCSO screen lists one row and none is ticked: every SOCSO format
// has something to say about it.
void ListOneUntickedSocsoRow() { Forms::get<frmMonthly_SOCSO_Return>().ListViewAdvance.ListItems().Add("Someone"); }

// The chooser on a demo company whose format table the start-up upgrade of
// the EPF return's run has made and seeded.
class DiskChooserTest : public LauncherTest {
 public:
  void SetUp() override {
    LauncherTest::SetUp();
    // Every test needs the seeded table, so the EPF return is launched before any chooser opens.
    // Its screen stays loaded for the tests that press its buttons or fill its list.
    Launch("Monthly EPF Return");
  }

  // Opens the chooser as a return screen's Disk button does.
  frmEPF_Socso_Disk& Open(const QString& epfOrSocso) {
    // While the chooser is loaded, get hands back that same instance; a second Open therefore
    // reuses the open window.
    frmEPF_Socso_Disk& chooser = Forms::get<frmEPF_Socso_Disk>();
    // Set before Show because the list is filled when the form loads. On an already loaded chooser
    // the new value changes nothing listed, as the reopening test shows.
    chooser.EPF_OR_SOCSO = epfOrSocso;
    chooser.Show();
    // Drops any prompt raised while showing, so a test sees only the prompts of its own steps.
    ui->Clear();
    return chooser;
  }

  // The rows as "No.|Reports|IDD".
  static QStringList Listed(const frmEPF_Socso_Disk& chooser) {
    QStringList rows;
    const forms::ListItemCollection& items = chooser.Listview_Disk.ListItems();
    // The collections are 1-based. Text() is the No. column, SubItems(1) the Reports column and
    // SubItems(2) the IDD.
    for (int i = 1; i <= items.Count(); ++i)
      rows << items(i).Text() + "|" + items(i).SubItems(1) + "|" + items(i).SubItems(2);
    return rows;
  }

  static void Select(frmEPF_Socso_Disk& chooser, int row) {
    // Sets the selection directly, without a click event; row counts from 1.
    chooser.Listview_Disk.SetSelectedItem(&chooser.Listview_Disk.ListItems().Item(row));
  }

  // A native statement on the company database, as a site would edit its formats.
  void CompanySql(const QString& sql) {
    db::Connection connection;
    // Opens a connection of its own on the company file, so the change is in the file when the
    // chooser next reads the table.
    connection.OpenFile(company.companyDatabase);
    connection.ExecuteNative(sql);
  }

  QStringList MessageTexts() const {
    QStringList texts;
    // The text of every prompt recorded since the last Clear, in the order raised.
    for (const auto& prompt : ui->Prompts()) texts << prompt.text;
    return texts;
  }
};

// ---------------------------------------------------------------- the window

TEST_F(DiskChooserTest, IsASmallToolWindowWithTheFormatsAndTwoPictureButtons) {
  frmEPF_Socso_Disk& chooser = Open("EPF");

  EXPECT_EQ(chooser.Caption(), "Disk");
  EXPECT_EQ(chooser.Width(), 5880);
  EXPECT_EQ(chooser.Height(), 5280);
  EXPECT_EQ(chooser.BorderStyle(), forms::vbFixedToolWindow);
  EXPECT_TRUE(chooser.windowFlags().testFlag(Qt::Tool)) << "a window of its own in the task bar";
  EXPECT_FALSE(chooser.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(chooser.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  const forms::ColumnHeaderCollection& columns = chooser.Listview_Disk.ColumnHeaders();
  ASSERT_EQ(columns.Count(), 3);
  EXPECT_EQ(columns(1).Text(), "No.");
  EXPECT_EQ(columns(2).Text(), "Reports");
  EXPECT_EQ(columns(3).Text(), "IDD");
  // Both buttons must be graphical and carry a picture, not just a caption.
  for (const forms::CommandButton* button : {&chooser.cmdPrint, &chooser.cmdCancel}) {
    EXPECT_EQ(button->Style(), forms::vbButtonGraphical);
    EXPECT_FALSE(button->Picture().isNull());
  }
  EXPECT_EQ(chooser.cmdPrint.Caption(), "Print");
  EXPECT_EQ(chooser.cmdCancel.Caption(), "Cancel");
  EXPECT_LT(chooser.cmdPrint.Left(), chooser.cmdCancel.Left());
  // The buttons sit below the list's bottom edge, with Print left of Cancel.
  EXPECT_GT(chooser.cmdPrint.Top(), chooser.Listview_Disk.Top() + chooser.Listview_Disk.Height());

  const QString folder = QString(BRELTPAY_CHOOSER_RENDERS);
  ASSERT_TRUE(QDir().mkpath(folder));
  // mkpath makes the render folder if it is missing, so the grab's save can succeed on a clean
  // build.
  EXPECT_TRUE(chooser.grab().save(folder + "/disk-chooser-epf.png"));
}

// ---------------------------------------------------------------- the list

TEST_F(DiskChooserTest, EpfListsItsEnabledFormatsByDescription) {
  EXPECT_EQ(Listed(Open("EPF")), kEpfList);
  // Unloads so the next Open loads afresh and reads the table again.
  Forms::Unload<frmEPF_Socso_Disk>();

  // Only the first row is both enabled and EPF; the disabled EPF row and the SOCSO row must stay
  // out of the EPF list.
  CompanySql(
      "INSERT INTO tblEPF_SOCSO_Disk (Description, Is_Enable, EPF_OR_SOCSO) VALUES "
      "('Bank Listing', 'YES', 'EPF'), ('Annual Listing', 'NO', 'EPF'), ('A SOCSO Listing', 'YES', 'SOCSO')");
  frmEPF_Socso_Disk& chooser = Open("EPF");
  // The new row gets IDD 11, after the ten seeded ones, yet is listed first. EPF rows are ordered
  // by description ("Bank" < "Disk" < "RHB") and renumbered from 1.
  EXPECT_EQ(Listed(chooser), QStringList({"1|Bank Listing|11", "2|Disk File|1", "3|RHB EPF Excel Listing|2"}));
  // Loading selects the first row, so Print works without a click.
  EXPECT_EQ(chooser.Listview_Disk.SelectedItem(), &chooser.Listview_Disk.ListItems().Item(1));
}

TEST_F(DiskChooserTest, SocsoListsTheCombinedFileFirstThenItsEnabledFormatsAsAdded) {
  EXPECT_EQ(Listed(Open("SOCSO")), kSocsoList);
  Forms::Unload<frmEPF_Socso_Disk>();

  // Disabling the descriptions that start "RHB" leaves IDD 3 and 8 after the combined file. These
  // keep IDD order, not description order, and are renumbered 1 to 3.
  CompanySql("UPDATE tblEPF_SOCSO_Disk SET Is_Enable = 'NO' WHERE Description LIKE 'RHB%'");
  EXPECT_EQ(Listed(Open("SOCSO")),
            QStringList({"1|Socso & EIS Disk File|0", "2|Socso Disk File|3", "3|SIP Disk File|8"}));
}

// Only "EPF" exactly is the EPF return; every other value lists the SOCSO
// formats, and only "SOCSO" exactly makes them act.
TEST_F(DiskChooserTest, AnyValueButEpfListsTheSocsoFormatsAndOnlySocsoActs) {
  struct Case {
    const char* epfOrSocso;
    bool acts;
  };
  // "epf" and "EPF " (trailing space) are not exactly "EPF", so they list SOCSO. "Socso" lists
  // SOCSO but is not exactly "SOCSO", so its rows do nothing.
  const Case cases[] = {{"", false}, {"epf", false}, {"EPF ", false}, {"Socso", false}, {"SOCSO", true}};
  // With one unticked row on the SOCSO screen, any SOCSO format that runs raises a prompt. No
  // prompt therefore means nothing ran.
  ListOneUntickedSocsoRow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.epfOrSocso);
    frmEPF_Socso_Disk& chooser = Open(c.epfOrSocso);
    ASSERT_EQ(Listed(chooser), kSocsoList);
    for (int row = 1; row <= chooser.Listview_Disk.ListItems().Count(); ++row) {
      // Cleared per row so each row's prompts are judged on their own.
      ui->Clear();
      Select(chooser, row);
      chooser.cmdPrint_Click();
      EXPECT_EQ(!ui->Prompts().empty(), c.acts) << row;
    }
    // Unloaded so the next case's value is read on a fresh load.
    Forms::Unload<frmEPF_Socso_Disk>();
  }
}

TEST_F(DiskChooserTest, WithEverySocsoFormatDisabledTheCombinedFileIsStillOffered) {
  // Disables every SOCSO row in the table; only the combined file, which is not a table row, stays
  // listed.
  CompanySql("UPDATE tblEPF_SOCSO_Disk SET Is_Enable = 'NO' WHERE EPF_OR_SOCSO = 'SOCSO'");
  ListOneUntickedSocsoRow();
  frmEPF_Socso_Disk& chooser = Open("SOCSO");
  EXPECT_EQ(Listed(chooser), QStringList({"1|Socso & EIS Disk File|0"}));

  // Row 1 is selected on load, so Print runs the combined file without a Select.
  chooser.cmdPrint_Click();
  EXPECT_EQ(MessageTexts(), QStringList({"No record to export to disk: no employee is ticked. Tick in the list the employees to export."})) << "the combined file ran on the screen";
}

// A site's format table may be damaged; the user is told, and the fixed
// entry still stands.
TEST_F(DiskChooserTest, AFormatTableThatCannotBeReadIsToldAndTheChooserOpens) {
  CompanySql("DROP TABLE tblEPF_SOCSO_Disk");
  // Not Open: Open would clear the prompt that the failed read raises during Show, so the recorder
  // is cleared before showing instead.
  frmEPF_Socso_Disk& chooser = Forms::get<frmEPF_Socso_Disk>();
  chooser.EPF_OR_SOCSO = "SOCSO";
  ui->Clear();
  chooser.Show();

  // Exactly one critical prompt naming the table. The chooser still opens, listing only the fixed
  // entry.
  ASSERT_EQ(ui->Prompts().size(), 1u);
  EXPECT_TRUE(ui->Prompts()[0].text.contains("tblEPF_SOCSO_Disk")) << ui->Prompts()[0].text.toStdString();
  EXPECT_EQ(ui->Prompts()[0].style, forms::vbCritical);
  EXPECT_TRUE(chooser.Visible());
  EXPECT_EQ(Listed(chooser), QStringList({"1|Socso & EIS Disk File|0"}));
}

// ---------------------------------------------------------------- choosing

// The EPF screen's Disk button opens the chooser on the EPF formats; its
// "Disk File" reads the screen's list as it is when chosen.
TEST_F(DiskChooserTest, DiskFileRunsTheEpfScreensFormAFileOnItsListOfTheMoment) {
  auto& screen = Forms::get<frmMonthly_EPF_Return>();
  // One unticked employee, so the screen's "Disk File" run must complain.
  screen.ListViewAdvance.ListItems().Add("Someone");
  // Press goes through the button as a click would. The chooser must come up with the EPF rows,
  // set by the screen itself.
  screen.cmdDisk.Press();
  ASSERT_TRUE(Forms::IsLoaded<frmEPF_Socso_Disk>());
  frmEPF_Socso_Disk& chooser = Forms::get<frmEPF_Socso_Disk>();
  ASSERT_EQ(Listed(chooser), kEpfList);
  ui->Clear();

  // "Disk File" is row 1 and selected on load.
  chooser.cmdPrint_Click();
  EXPECT_EQ(MessageTexts(), QStringList({"No record to export to disk: no employee is ticked. Tick in the list the employees to export."}));
  EXPECT_TRUE(chooser.Visible()) << "the chooser stays open for the next format";

  ui->Clear();
  // The list is emptied while the chooser is open. Print on the same row now stays silent, so the
  // screen's list is read at run time.
  screen.ListViewAdvance.ListItems().Clear();
  chooser.cmdPrint_Click();
  EXPECT_TRUE(ui->Prompts().empty()) << "an empty employee list returns without a message";
}

// The RHB listing of a ticked row proposes its workbook on the desktop; a
// cancelled dialog ends it with nothing written and the day's number unused.
TEST_F(DiskChooserTest, TheRhbEpfListingAsksForItsWorkbookOnTheDesktop) {
  frmEPF_Socso_Disk& chooser = Open("EPF");
  // An employee whose payslip of the screen's period holds EPF, listed as
  // the payroll stores him.
  auto& epf = Forms::get<frmMonthly_EPF_Return>();
  // The pay period is typed as MM-yyyy, so "01-" is prefixed to make a date. For example,
  // "01-2024" gives 1 Jan 2024.
  const QDate month = QDate::fromString("01-" + epf.txtPay_Period.Text().trimmed(), "dd-MM-yyyy");
  ASSERT_TRUE(month.isValid()) << epf.txtPay_Period.Text().toStdString();
  CompanySql("INSERT INTO Employee (Employee_No, Employee_Name) VALUES ('E900', 'Someone')");
  // A payslip on the 15th of the screen's month in its first ticked unit. EESEPF 1, EEREPF 1 and
  // EPF_Base 10 match the row's "1.00", "1.00" and "10.00" below. SqlLiteral quotes the unit code.
  CompanySql("INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EESEPF, EEREPF, EPF_Base) VALUES "
             "('P900', 'E900', '" + month.toString("yyyy-MM-15") + " 00:00:00', " +
             db::SqlLiteral(epf.TickedBusinessUnits().value(0)) + ", 1, 1, 10)");
  forms::ListItem& row = epf.ListViewAdvance.ListItems().Add("Someone");
  // Sub-item 1 is the employee number; 9, 10 and 14 hold the three amounts. Ticked, so the listing
  // has a row to write.
  row.SetSubItems(1, "E900");
  row.SetSubItems(9, "1.00");
  row.SetSubItems(10, "1.00");
  row.SetSubItems(14, "10.00");
  row.SetChecked(true);
  // Row 2 is "RHB EPF Excel Listing", IDD 2.
  Select(chooser, 2);
  chooser.cmdPrint_Click();

  const auto& prompts = ui->Prompts();
  ASSERT_EQ(prompts.size(), 1u);
  // The only prompt is the save dialog. Its text is the proposed path, named "EPF_..._1.xls", and
  // details carry its filter.
  EXPECT_EQ(prompts[0].kind, PromptKind::SaveDialog);
  EXPECT_TRUE(QFileInfo(prompts[0].text).fileName().startsWith("EPF_")) << prompts[0].text.toStdString();
  EXPECT_TRUE(prompts[0].text.endsWith("_1.xls")) << prompts[0].text.toStdString();
  EXPECT_EQ(prompts[0].details, QStringList{"Excel Files (*.xls)|*.xls"});
  // Both columns still empty after the recorder's dialog went unanswered: the cancelled save
  // stored no date and used up no number.
  EXPECT_EQ(CompanyValue("SELECT Last_Print_Date || '/' || Last_Number FROM tblEPF_SOCSO_Disk WHERE IDD = 2"), "/");
  EXPECT_TRUE(chooser.Visible());
}

TEST_F(DiskChooserTest, ADescriptionSpelledOtherwiseIsListedButDoesNothing) {
  // A trailing space and a lower-case spelling: the rows are listed as stored, but neither matches
  // its format, so neither runs.
  CompanySql("UPDATE tblEPF_SOCSO_Disk SET Description = 'Disk File ' WHERE IDD = 1");
  CompanySql("UPDATE tblEPF_SOCSO_Disk SET Description = 'rhb epf excel listing' WHERE IDD = 2");
  frmEPF_Socso_Disk& chooser = Open("EPF");
  ASSERT_EQ(Listed(chooser), QStringList({"1|Disk File |1", "2|rhb epf excel listing|2"}));
  // An unticked employee on the screen, so a format that did run would raise a prompt.
  Forms::get<frmMonthly_EPF_Return>().ListViewAdvance.ListItems().Add("Someone");

  for (int row : {1, 2}) {
    Select(chooser, row);
    chooser.cmdPrint_Click();
    chooser.Listview_Disk_DblClick();
  }
  EXPECT_TRUE(ui->Prompts().empty()) << MessageTexts().join(" / ").toStdString();
}

TEST_F(DiskChooserTest, WithoutASelectedRowPrintAndDoubleClickDoNothing) {
  frmEPF_Socso_Disk& chooser = Open("SOCSO");
  // With no selection, neither Print nor a double-click may act.
  chooser.Listview_Disk.SetSelectedItem(nullptr);
  chooser.cmdPrint_Click();
  chooser.Listview_Disk_DblClick();
  Forms::Unload<frmEPF_Socso_Disk>();

  // Both EPF rows disabled. EPF has no fixed entry, so the list is empty and there is nothing to
  // select.
  CompanySql("UPDATE tblEPF_SOCSO_Disk SET Is_Enable = 'NO' WHERE EPF_OR_SOCSO = 'EPF'");
  frmEPF_Socso_Disk& empty = Open("EPF");
  EXPECT_TRUE(Listed(empty).isEmpty());
  empty.cmdPrint.Press();
  empty.Listview_Disk_DblClick();

  EXPECT_TRUE(ui->Prompts().empty()) << MessageTexts().join(" / ").toStdString();
}

// Print and a double-click anywhere on the list, even below the rows, run
// the selected row alike.
TEST_F(DiskChooserTest, PrintDoesWhatADoubleClickOnTheListDoes) {
  ListOneUntickedSocsoRow();
  frmEPF_Socso_Disk& chooser = Open("SOCSO");
  // The viewport receives the tree's mouse events, so a double-click there reaches the chooser
  // through Qt rather than a direct call.
  QWidget* rows = chooser.Listview_Disk.Tree()->viewport();
  // Four pixels above the viewport's bottom, under the last of the nine SOCSO rows.
  const QPoint belowTheRows(rows->width() / 2, rows->height() - 4);
  // Rows 3, 4 and 9 are IDD 4, 5 and 10; each complains about the unticked employee.
  for (int row : {3, 4, 9}) {
    SCOPED_TRACE(row);
    Select(chooser, row);
    ui->Clear();
    chooser.cmdPrint.Press();
    QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, belowTheRows);
    const QStringList texts = MessageTexts();
    // One message from Print and one from the double-click, with the same text.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_FALSE(texts[0].isEmpty());
    EXPECT_EQ(texts[1], texts[0]);
  }
}

// ---------------------------------------------------------------- opening and closing

TEST_F(DiskChooserTest, OpeningAgainKeepsTheListAndCancelOrCloseBoxUnloadsForAFreshOne) {
  frmEPF_Socso_Disk& chooser = Open("EPF");
  ASSERT_EQ(Listed(chooser), kEpfList);
  // The same instance comes back. Its list still holds the EPF rows because the new value is not
  // read until the next load.
  EXPECT_EQ(&Open("SOCSO"), &chooser);
  EXPECT_EQ(Listed(chooser), kEpfList) << "the open chooser is brought forward as it is";

  chooser.cmdCancel.Press();
  EXPECT_FALSE(Forms::IsLoaded<frmEPF_Socso_Disk>());
  // Cancel unloads only the chooser; endStatus stays unset, so the program did not end.
  EXPECT_FALSE(endStatus.has_value());

  // With IDD 2 disabled, the reopened chooser lists one row, so each load reads the table again.
  CompanySql("UPDATE tblEPF_SOCSO_Disk SET Is_Enable = 'NO' WHERE IDD = 2");
  frmEPF_Socso_Disk& reopened = Open("EPF");
  EXPECT_EQ(Listed(reopened), QStringList({"1|Disk File|1"}));

  reopened.close();
  // The close box's close event is handled in the event loop, so it runs before unloading is
  // checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(Forms::IsLoaded<frmEPF_Socso_Disk>());
  EXPECT_EQ(Listed(Open("SOCSO")), kSocsoList);
  EXPECT_TRUE(Forms::IsLoaded<frmMonthly_EPF_Return>()) << "the return screen stays";
}

}  // namespace
