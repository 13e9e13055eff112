/*
 * Drives the home allotment screen the way the suite starts the program, and checks each step
 * against the company database, the report viewer and the files written. The main walk loads the
 * June batch through the search and adds, changes and deletes a line. It then prints three
 * reports, saving PNGs of pages and windows to PAYMENT_RENDER_DIR, and writes the diskette and
 * online Maybank files, comparing the message boxes and file contents. The other two tests seed
 * the company database through their own connection, with an apostrophe in an employee number or a
 * replaced view with copied lines. They then compare each report's detail and footer bands with
 * the ticked lines and the diskette's credit records. Every test shares the fixed clock, the
 * drives/a folder and the ui's record of prompts, which `ui->Clear()` empties between steps.
 */
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "LauncherFixture.h"
#include "LayoutTexts.h"
#include "PageImage.h"
#include "PdfText.h"
#include "catalogue/frmCrystal_Report.h"
#include "payments/HomeAllotmentReportRequest.h"
#include "payments/frmHomeAllotment.h"
#include "platform/db/Connection.h"
#include "platform/db/RowView.h"

namespace {

using forms::Forms;

// Shows the window and processes pending events first, so `grab()` captures a laid-out, painted
// widget. The directory is made before saving because the save fails without it, and `EXPECT_TRUE`
// records a failed write without stopping the walk.
void SaveWindow(QWidget& window, const QString& name) {
  window.show();
  QCoreApplication::processEvents();
  QDir().mkpath(QStringLiteral(PAYMENT_RENDER_DIR));
  EXPECT_TRUE(window.grab().save(QStringLiteral(PAYMENT_RENDER_DIR "/") + name + ".png"));
}

// The clerk's month on the demo company, started as the suite starts the
// program: the month's batch found and loaded, a line added, changed and
// deleted, the three reports viewed, both Maybank files written, and Cancel
// ending the run.
class HomeAllotmentWalkTest : public LauncherTest {
 protected:
  // The fixed clock of 20-06-2025 11:05:30 makes the search open on June (01-06-2025 to
  // 30-06-2025). It also gives the file names checked later: ADV_20062025 for the diskette and
  // ADV_20062025110530 for the online file. drives/a is made so the diskette file has a folder to
  // land in.
  void SetUp() override {
    LauncherTest::SetUp();
    winenv::Clock::Fix(QDateTime(QDate(2025, 6, 20), QTime(11, 5, 30)));
    QDir().mkpath(folder.File("drives/a"));
  }
  // Installs a null `HomeAllotmentReportRequest` before the base teardown, so no request set
  // during one test is still installed for the next.
  void TearDown() override {
    HomeAllotmentReportRequest::Install(nullptr);
    LauncherTest::TearDown();
  }

  // Texts of the message boxes in the order the ui recorded them, since the last `ui->Clear()`;
  // tests clear first whenever they compare the whole list.
  QStringList Messages() const {
    QStringList texts;
    for (const auto& prompt : ui->Prompts(forms::PromptKind::MsgBox)) texts << prompt.text;
    return texts;
  }

  // List items are 1-based, hence the loop from 1 to `Count()`. Column 0 reads the item's own
  // `Text()` and any other column its `SubItems`, so `Column(found, 0)` gives the reference
  // numbers and `Column(found, 1)` their dates.
  static QStringList Column(const forms::ListView& list, int column) {
    QStringList texts;
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      texts << (column == 0 ? list.ListItems()(i).Text() : list.ListItems()(i).SubItems(column));
    return texts;
  }
};

TEST_F(HomeAllotmentWalkTest, TheMonthsBatchFromSearchToTheBankFiles) {
  Launch("Home Allotment");
  auto& screen = Forms::get<frmHomeAllotment>();
  ASSERT_TRUE(screen.Visible());
  EXPECT_EQ(screen.Caption(), "Home allotment");
  SaveWindow(screen, "allotment-1-opened");

  // The search opens on June 2025 and finds the month's batch.
  screen.cmdSearch.Click();
  // The From and To dates are the first and last day of the fixed clock's month.
  EXPECT_EQ(screen.txtPaymentDateFrom.Text() + " " + screen.txtPaymentDateTo.Text(), "01-06-2025 30-06-2025");
  screen.cmdView.Click();
  forms::ListView& found = screen.ListViewSearch;
  // Asserted rather than expected, because the next steps click item 1 and would fail confusingly
  // if the search found nothing.
  ASSERT_EQ(Column(found, 0), QStringList{"HOME/2025/06"});
  EXPECT_EQ(Column(found, 1), QStringList{"10-06-2025"});
  SaveWindow(screen, "allotment-2-search");
  // Selects the item, then calls the click handler directly as a clerk's click would. The handler
  // hides the search frame and loads the batch's payment date and lines.
  found.SetSelectedItem(&found.ListItems()(1));
  screen.ListViewSearch_ItemClick(found.ListItems()(1));
  EXPECT_FALSE(screen.FrameSearch.Visible());
  EXPECT_EQ(screen.txtPaymentDate.Text(), "10-06-2025");
  forms::ListView& lines = screen.ListViewHomeAllotment;
  // Counts only lines whose employee exists, through the JOIN. The screen must show exactly that
  // many lines, all of them ticked after loading.
  const int stored = CompanyValue("SELECT COUNT(*) FROM Home_Allotment h JOIN Employee e USING (Employee_No) "
                                  "WHERE Reference_No = 'HOME/2025/06'")
                         .toInt();
  ASSERT_GE(stored, 6);
  // The demo's batch pays other holders and holds a line of an employee
  // terminated since.
  const QString batch = "FROM Home_Allotment h JOIN Employee e USING (Employee_No) WHERE Reference_No = 'HOME/2025/06' ";
  // At least two lines pay an account holder other than the employee.
  EXPECT_GE(CompanyValue("SELECT COUNT(*) " + batch + "AND h.Ac_Holder <> e.Employee_Name").toInt(), 2);
  // `COALESCE` treats a NULL and an empty `Terminate_Date` alike, so this counts the one final
  // line of an employee with any termination date.
  EXPECT_EQ(CompanyValue("SELECT COUNT(*) " + batch +
                         "AND h.Advance_Remark = 'FINAL ALLOTMENT' AND COALESCE(e.Terminate_Date, '') <> ''")
                .toInt(),
            1);
  EXPECT_EQ(lines.ListItems().Count(), stored);
  EXPECT_EQ(screen.TickedLines().size(), static_cast<size_t>(stored));
  // Amounts are shown as formatted text with two decimals, so the negative line is found as
  // "-150.00".
  EXPECT_TRUE(Column(lines, frmHomeAllotment::kAmount).contains("-150.00"));
  const QStringList banks = Column(lines, frmHomeAllotment::kBank);
  // The batch spans at least three distinct bank texts, so the Maybank files below have lines to
  // leave out.
  EXPECT_GE(QSet<QString>(banks.begin(), banks.end()).size(), 3);
  SaveWindow(screen, "allotment-3-batch-loaded");

  // Add a line for a Maybank employee still employed, change it, delete it.
  const QString employee =
      CompanyValue("SELECT Employee_No FROM Employee WHERE Bank = 'MBB' AND COALESCE(Terminate_Date, '') = '' "
                   "ORDER BY Employee_No LIMIT 1")
          .toString();
  // The focus handlers bracket the typed number as they would for a clerk, so the lost-focus
  // handler sees the chosen employee.
  screen.cboEmployeeNo_GotFocus();
  screen.cboEmployeeNo.SetText(employee);
  screen.cboEmployeeNo_LostFocus();
  screen.txtAmount.SetText("321.00");
  screen.txtAdvanceRemark.SetText("HARI RAYA");
  // With no line selected, Add appends the line at position stored + 1, and its `kId` sub-item is
  // the table ID used to check the stored amount.
  screen.cmdAdd.Click();
  ASSERT_EQ(lines.ListItems().Count(), stored + 1);
  forms::ListItem& added = lines.ListItems()(stored + 1);
  const QString id = added.SubItems(frmHomeAllotment::kId);
  EXPECT_EQ(CompanyValue("SELECT Amount FROM Home_Allotment WHERE Reference_No = 'HOME/2025/06' AND ID = " + id)
                .toDouble(),
            321.0);
  // Clicking the added line loads it for editing, so the next Add rewrites the same ID (now 350)
  // instead of adding another line.
  lines.SetSelectedItem(&added);
  screen.ListViewHomeAllotment_ItemClick(added);
  screen.txtAmount.SetText("350.00");
  screen.cmdAdd.Click();
  EXPECT_EQ(CompanyValue("SELECT Amount FROM Home_Allotment WHERE Reference_No = 'HOME/2025/06' AND ID = " + id)
                .toDouble(),
            350.0);
  SaveWindow(screen, "allotment-4-line-added");
  // Key-up of the Delete key on the selected line removes it from the list (back to stored) and
  // its row from `Home_Allotment`.
  lines.SetSelectedItem(&lines.ListItems()(stored + 1));
  int deleteKey = 46;
  screen.ListViewHomeAllotment_KeyUp(deleteKey, 0);
  EXPECT_EQ(lines.ListItems().Count(), stored);
  EXPECT_EQ(CompanyValue("SELECT COUNT(*) FROM Home_Allotment WHERE Reference_No = 'HOME/2025/06' AND ID = " + id)
                .toInt(),
            0);

  // The three reports of the ticked lines, each in the viewer.
  const char* const items[][2] = {{"mnHomeAllotmentReport", "allotment-5-report-maybank"},
                                  {"mnHomeAllotmentAll", "allotment-6-report-others"},
                                  {"mnHomeAllotmentActivitiesTrackingReport", "allotment-7-report-tracking"}};
  // `SCOPED_TRACE` names the menu item in any failure. `AnswerMenu` picks the item from the menu
  // that `cmdPrint` shows.
  for (const auto& item : items) {
    SCOPED_TRACE(item[0]);
    ui->AnswerMenu(item[0]);
    screen.cmdPrint.Click();
    auto& viewer = Forms::get<frmCrystal_Report>();
    // An empty `Content()` means no report was built, and the failure message then shows the
    // viewer's no-report caption.
    ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
    EXPECT_EQ(Forms::get<frmReport>().Tag(), "");
    SaveRender(PageImage(*viewer.Content()), QStringLiteral(PAYMENT_RENDER_DIR), QString(item[1]) + "-page1.png");
    SaveWindow(viewer, QString(item[1]) + "-viewer");
    // Unloading the viewer makes the next item's `Forms::get` open a fresh one, rather than
    // reading the previous report.
    Forms::Unload<frmCrystal_Report>();
  }

  // Nothing ticked prints nothing.
  ui->AnswerMenu("mnClearAll");
  // The header click shows the menu answered by `mnClearAll`, which unticks every line, so the
  // selected total falls to 0.00.
  screen.ListViewHomeAllotment_ColumnClick(lines.ColumnHeaders()(1));
  EXPECT_EQ(screen.txtTotalAmountSelected.Caption(), "0.00");
  // Cleared so the last message is the one printing an empty selection gives.
  ui->Clear();
  ui->AnswerMenu("mnHomeAllotmentReport");
  screen.cmdPrint.Click();
  ASSERT_FALSE(Messages().isEmpty());
  EXPECT_EQ(Messages().last(), "No record to print.");
  // No viewer is loaded when nothing is ticked.
  EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>());

  // Both files of the Maybank lines with positive amounts.
  ui->AnswerMenu("mnSelectAll");
  // Ticks every line, then unticks those whose amount text starts with '-', so only positive
  // amounts go to the files.
  screen.ListViewHomeAllotment_ColumnClick(lines.ColumnHeaders()(1));
  for (int i = 1; i <= lines.ListItems().Count(); ++i)
    if (lines.ListItems()(i).SubItems(frmHomeAllotment::kAmount).startsWith('-'))
      lines.ListItems()(i).SetChecked(false);
  ui->Clear();
  // Each button gives a confirmation and then a completion message, so four messages in all are
  // compared below, diskette first.
  screen.cmdDisk.Click();
  screen.cmdOnline.Click();
  // The lines of other banks are left out, and said so: of the 18 lines
  // ticked, 3 are of employees banking with Maybank. Every line ticked came
  // to 8,240.00, the line below zero of -150.00 among them.
  EXPECT_EQ(screen.txtTotalAmountSelected.Caption(), "8,240.00");
  // Each line left out is named by its number on the screen, with why.
  const QString written =
      QStringLiteral(
          "Operation completed.\n\n15 of the 18 ticked lines are not in the file:\nIts employee's bank in the "
          "payroll's employee records is not Maybank (Malayan Banking), and this file pays only Maybank accounts; no "
          "file of this program pays a home allotment line at another bank: pay it by other means, or untick it:\n") +
      QStringList{"line No. 1 of employee E00007 (AISAH BINTI USMAN), RM 690.00",
                  "line No. 2 of employee E00012 (AZMAN BIN ISMAIL), RM 130.00",
                  "line No. 3 of employee E00006 (FAHMI BIN AWANG), RM 480.00",
                  "line No. 4 of employee E00014 (JAINAL BIN AMAN), RM 500.00",
                  "line No. 6 of employee E00020 (LAU CHEE KEONG), RM 720.00",
                  "line No. 8 of employee E00022 (ONG KOK WAI), RM 360.00",
                  "line No. 9 of employee E00023 (RAZAK BIN SULAIMAN), RM 790.00",
                  "line No. 10 of employee E00003 (RENTAP ANAK JAWA), RM 120.00",
                  "line No. 11 of employee E00011 (ROSNAH BINTI HASSAN), RM 260.00",
                  "line No. 12 of employee E00010 (SHARIFAH NORLIZA BINTI ABDULLAH), RM 390.00",
                  "line No. 13 of employee E00001 (SITI AMINAH BINTI ABDULLAH), RM 740.00",
                  "line No. 14 of employee E00001 (SITI AMINAH BINTI ABDULLAH), RM 280.00",
                  "line No. 16 of employee E00013 (TEO KHENG HUAT), RM 520.00",
                  "line No. 17 of employee E00018 (TIONG YEW CHUNG), RM 460.00",
                  "line No. 19 of employee E00005 (YAP JUN HAO), RM 400.00"}
          .join(";\n") +
      ".\n\nThe file was written to:\n";
  // The diskette file goes to drives/a, named by date alone, and the online file to drives/c,
  // named by date and time of the fixed clock.
  EXPECT_EQ(Messages(), (QStringList{"Confirm to export records to disk ",
                                     written + folder.File("drives/a/ADV_20062025.TXT"),
                                     "Confirm to export records to disk ",
                                     written + folder.File("drives/c/ADV_20062025110530.TXT")}));
  QFile disk(folder.File("drives/a/ADV_20062025.TXT"));
  ASSERT_TRUE(disk.open(QIODevice::ReadOnly));
  const QList<QByteArray> records = disk.readAll().split('\n');
  // The header record carries the batch's payment date 10-06-2025 as 20250610.
  EXPECT_TRUE(records.first().startsWith("H   10 20250610brelt"));
  // When the file ends in a newline, the split leaves an empty last element, so the trailer record
  // is at `size() - 2`.
  EXPECT_TRUE(records.contains(records.value(records.size() - 2)) &&
              records.value(records.size() - 2).startsWith("T000000000000001000000000000003"))
      << records.value(records.size() - 2).toStdString();
  QFile online(folder.File("drives/c/ADV_20062025110530.TXT"));
  ASSERT_TRUE(online.open(QIODevice::ReadOnly));
  EXPECT_TRUE(online.readAll().contains("SALARY"));

  // Cancel ends the run, and the launcher's end status must be 0.
  screen.cmdCancel.Click();
  EXPECT_EQ(endStatus, 0);
}

// An employee number holding an apostrophe (E'5) reaches the reports' query
// as a literal: the three reports print its line beside the others.
TEST_F(HomeAllotmentWalkTest, AnEmployeeNumberWithAnApostropheIsPrinted) {
  // Launched before seeding, so the rows written below are read by the search run afterwards.
  Launch("Home Allotment");
  {
    // A separate connection to the company file writes the rows. The block closes it before the
    // screen searches.
    db::Connection company;
    company.OpenFile(this->company.companyDatabase);
    // Copies the first two active MBB employees into a temp table and renames the first to E'5
    // (quotes doubled inside SQL literals). It then stores a HOME/QUOTE line of 432.1 for E'5,
    // held by MARY O'BRIEN, and one of 100 for the second copy.
    company.ExecuteNative(
        "CREATE TEMP TABLE Copied AS SELECT * FROM Employee WHERE Bank = 'MBB' AND COALESCE(Terminate_Date, '') = '' "
        "ORDER BY Employee_No LIMIT 2;"
        "UPDATE Copied SET Employee_No = 'E''5', Employee_Name = 'ADAM O''BRIEN' WHERE rowid = (SELECT MIN(rowid) "
        "FROM Copied);"
        "INSERT INTO Employee SELECT * FROM Copied WHERE Employee_No = 'E''5';"
        "INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Ac_Holder, Ac_No) "
        "SELECT 1, 'HOME/QUOTE', '15-06-2025', 'E''5', 432.1, 'MARY O''BRIEN', '5566778899';"
        "INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Ac_Holder, Ac_No) "
        "SELECT 2, 'HOME/QUOTE', '15-06-2025', Employee_No, 100, Employee_Name, '1122334455' FROM Copied "
        "WHERE Employee_No <> 'E''5'");
  }
  auto& screen = Forms::get<frmHomeAllotment>();
  screen.cmdSearch.Click();
  screen.cmdView.Click();
  forms::ListView& found = screen.ListViewSearch;
  // `indexOf` gives -1 when the batch is absent, making `batch` 0 and failing the assert;
  // otherwise it is the 1-based item number.
  const int batch = static_cast<int>(Column(found, 0).indexOf("HOME/QUOTE")) + 1;
  ASSERT_GT(batch, 0);
  found.SetSelectedItem(&found.ListItems()(batch));
  screen.ListViewSearch_ItemClick(found.ListItems()(batch));
  ASSERT_EQ(screen.TickedLines().size(), 2u);

  for (const char* item : {"mnHomeAllotmentReport", "mnHomeAllotmentActivitiesTrackingReport"}) {
    SCOPED_TRACE(item);
    ui->Clear();
    ui->AnswerMenu(item);
    screen.cmdPrint.Click();
    // No message box may appear, such as one raised by a failing query.
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
    auto& viewer = Forms::get<frmCrystal_Report>();
    ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
    QStringList printed;
    // Cells of each detail line are joined with '|', so number, name and holder show up side by
    // side as "E'5|ADAM O'BRIEN|MARY O'BRIEN", and 432.1 as "432.10".
    for (const QStringList& line : BandTexts(*viewer.Content(), report::BandKind::Detail)) printed << line.join('|');
    ASSERT_EQ(printed.size(), 2) << printed.join('\n').toStdString();
    EXPECT_TRUE(printed.join('\n').contains("E'5|ADAM O'BRIEN|MARY O'BRIEN")) << printed.join('\n').toStdString();
    EXPECT_TRUE(printed.join('\n').contains("432.10")) << printed.join('\n').toStdString();
    Forms::Unload<frmCrystal_Report>();
  }
}

// A company whose View_Home_Allotment has the columns a site's view has and
// no other (no line key, no ID): the three reports print, each exactly the
// ticked lines. Two copies of a Maybank line stand beside it, one under its
// ID and one without an ID, and a third copy is unticked: the Maybank report
// prints the lines the diskette file pays, one printed line for each credit
// record, the copies ticked among them and the unticked one left out.
TEST_F(HomeAllotmentWalkTest, TheReportsPrintTheTickedLinesOnACompanyViewWithoutALineKey) {
  // The exact columns and order the replaced view must have, asserted below before any line is
  // copied.
  const char* const siteColumns[] = {"Reference_No", "Employee_No", "Employee_Name", "Bank_Account_No",
                                     "Bank_Account_Name_Holder", "Amount", "Ac_Holder_Old_IC", "Ac_Holder_New_IC",
                                     "Description"};
  QString copyOfFirstMaybankLine;
  {
    db::Connection company;
    company.OpenFile(this->company.companyDatabase);
    company.ExecuteNative(
        "DROP VIEW View_Home_Allotment; "
        "CREATE VIEW View_Home_Allotment AS SELECT h.Reference_No, h.Employee_No, e.Employee_Name, "
        "h.Ac_No AS Bank_Account_No, h.Ac_Holder AS Bank_Account_Name_Holder, h.Amount, h.Ac_Holder_Old_IC, "
        "h.Ac_Holder_New_IC, b.Description FROM (Home_Allotment h INNER JOIN Employee e ON "
        "e.Employee_No = h.Employee_No) LEFT JOIN Bank b ON b.Bank_Code = e.Bank;");
    QStringList columns;
    company.Read("SELECT name FROM pragma_table_info('View_Home_Allotment')",
                 [&](const db::RowView& row) { columns << row.Text(0); });
    ASSERT_EQ(columns, QStringList(std::begin(siteColumns), std::end(siteColumns)));
    // %1 is the copy's ID expression and %2 its amount. The source row is the batch's first
    // positive line, by ID, of an employee whose bank description starts with MALAYAN.
    const QString copy =
        "INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Advance_Remark, Employee_No, Amount, Remark, "
        "Ac_Holder, Ac_Holder_Old_IC, Ac_Holder_New_IC, Ac_No) SELECT %1, h.Reference_No, h.Payment_Date, "
        "h.Advance_Remark, h.Employee_No, %2, h.Remark, h.Ac_Holder, h.Ac_Holder_Old_IC, h.Ac_Holder_New_IC, h.Ac_No "
        "FROM Home_Allotment h JOIN Employee e USING (Employee_No) JOIN Bank b ON b.Bank_Code = e.Bank "
        "WHERE h.Reference_No = 'HOME/2025/06' AND b.Description LIKE 'MALAYAN%' AND h.Amount > 0 "
        "ORDER BY h.ID LIMIT 1";
    // Three copies: same ID and amount, no ID with 55.55, and same ID with 66.66. The last one
    // inserted has the highest rowid, which is kept as the line to leave unticked.
    company.ExecuteNative(copy.arg("h.ID", "h.Amount") + "; " + copy.arg("NULL", "55.55") + "; " +
                          copy.arg("h.ID", "66.66"));
    copyOfFirstMaybankLine = demotest::Scalar(company, "SELECT Max(rowid) FROM Home_Allotment").toString();
  }
  Launch("Home Allotment");
  auto& screen = Forms::get<frmHomeAllotment>();
  screen.cmdSearch.Click();
  screen.cmdView.Click();
  forms::ListView& found = screen.ListViewSearch;
  ASSERT_EQ(Column(found, 0), QStringList{"HOME/2025/06"});
  found.SetSelectedItem(&found.ListItems()(1));
  screen.ListViewSearch_ItemClick(found.ListItems()(1));
  // Every line ticked but the last copy and the lines below zero, which no
  // file pays.
  forms::ListItemCollection& lines = screen.ListViewHomeAllotment.ListItems();
  int unticked = 0;
  for (int i = 1; i <= lines.Count(); ++i) {
    // The screen's line key is compared with the kept rowid; exactly one line must match it.
    const std::optional<qint64> key = frmHomeAllotment::LineKeyOf(lines(i));
    const bool copy = key && QString::number(*key) == copyOfFirstMaybankLine;
    unticked += copy;
    lines(i).SetChecked(!copy && !lines(i).SubItems(frmHomeAllotment::kAmount).startsWith('-'));
  }
  ASSERT_EQ(unticked, 1);
  double ticked = 0;
  // Commas are stripped before converting, e.g. "8,240.00" becomes 8240.
  for (const forms::ListItem* line : screen.TickedLines())
    ticked += QString(line->SubItems(frmHomeAllotment::kAmount)).remove(',').toDouble();

  // What each report prints: its detail lines (account and amount of each)
  // and its grand total.
  struct Printed {
    QStringList lines;
    double total = 0;
  };
  // Clears the ui, answers the menu and prints. It returns an empty `Printed` when no report was
  // built, so the counts below fail instead of dereferencing nothing. Each detail line keeps its
  // last two cells, account and amount. Each footer adds the value right after a cell that is
  // exactly "Batch total" or "Total".
  const auto print = [&](const char* item) {
    ui->Clear();
    ui->AnswerMenu(item);
    screen.cmdPrint.Click();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
    Printed printed;
    auto& viewer = Forms::get<frmCrystal_Report>();
    EXPECT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
    if (!viewer.Content()) return printed;
    for (const QStringList& line : BandTexts(*viewer.Content(), report::BandKind::Detail))
      printed.lines << line.mid(line.size() - 2).join('|');
    for (const QStringList& footer : BandTexts(*viewer.Content(), report::BandKind::ReportFooter)) {
      const qsizetype label = footer.indexOf(QRegularExpression(QStringLiteral("^(Batch total|Total)$")));
      if (label >= 0) printed.total += QString(footer.value(label + 1)).remove(',').toDouble();
    }
    Forms::Unload<frmCrystal_Report>();
    return printed;
  };
  const Printed maybank = print("mnHomeAllotmentReport");
  const Printed others = print("mnHomeAllotmentAll");
  const Printed tracking = print("mnHomeAllotmentActivitiesTrackingReport");
  // The Maybank and other-banks reports share the ticked lines between them, while the tracking
  // report prints all of them.
  EXPECT_EQ(maybank.lines.size() + others.lines.size(), static_cast<qsizetype>(screen.TickedLines().size()));
  EXPECT_EQ(tracking.lines.size(), static_cast<qsizetype>(screen.TickedLines().size()));
  // Totals are compared in rounded sen, so sums of doubles that differ only in their last bits
  // still match.
  EXPECT_DOUBLE_EQ(std::round((maybank.total + others.total) * 100), std::round(ticked * 100));
  EXPECT_DOUBLE_EQ(std::round(tracking.total * 100), std::round(ticked * 100));
  // The copy without an ID (55.55) is ticked and printed; the unticked copy (66.66) is not.
  EXPECT_TRUE(maybank.lines.join('\n').contains("55.55")) << maybank.lines.join('\n').toStdString();
  EXPECT_FALSE(maybank.lines.join('\n').contains("66.66")) << maybank.lines.join('\n').toStdString();

  // The diskette file pays the Maybank report's lines: a credit record of
  // each printed account (its first 12 characters) and amount in sen.
  ui->Clear();
  screen.cmdDisk.Click();
  QFile disk(folder.File("drives/a/ADV_20062025.TXT"));
  ASSERT_TRUE(disk.open(QIODevice::ReadOnly)) << Messages().join('\n').toStdString();
  QStringList credits;
  for (const QByteArray& record : disk.readAll().split('\n'))
    if (record.startsWith("D      C")) credits << QString::fromLatin1(record.trimmed());
  QStringList expected;
  for (const QString& line : maybank.lines) {
    const QStringList values = line.split('|');
    // The printed amount turned into sen, e.g. "1,234.50" gives 123450, padded to 15 digits as
    // 000000000123450.
    const qint64 sen = std::llround(QString(values[1]).remove(',').toDouble() * 100);
    expected << "D      CMBBEMYKL   " + values[0].left(12) + "     " + QString::number(sen).rightJustified(15, '0');
  }
  ASSERT_EQ(credits.size(), expected.size()) << credits.join('\n').toStdString();
  // Each credit must match, and remove, a distinct expected line. Duplicate copies therefore each
  // need their own credit, in any order.
  for (const QString& record : credits) {
    const auto match = std::find_if(expected.begin(), expected.end(),
                                    [&record](const QString& line) { return record.startsWith(line); });
    ASSERT_NE(match, expected.end()) << record.toStdString() << "\nprinted:\n" << expected.join('\n').toStdString();
    expected.erase(match);
  }
}

}  // namespace
