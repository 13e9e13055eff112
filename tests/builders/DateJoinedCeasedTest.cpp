#include <QDir>
#include <QFile>
#include <QStringList>

#include <QTest>

#include "LauncherFixture.h"
#include "QueryRows.h"
#include "WorkbookReader.h"
#include "builders/frmDate_Joined_Ceased_Report.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "platform/report/engine/TextRenderer.h"

namespace {

using forms::Forms;
// Rows compared as lines of text, so that a failure shows them.
std::string Lines(const QStringList& rows) { return rows.join('\n').toStdString(); }
using forms::PromptKind;

// February 2030 in the demo company, whose own people joined and left
// before it:
//   J001 joined on 03-02-2030, monthly, no passport, no ceasing date (Null);
//   J002 joined on 15-02-2030, daily, with an apostrophe in the name and
//        blanks around the I.C. number, the ceasing date empty;
//   C001 joined in 2025 and ceased on 28-02-2030, monthly;
//   B001 joined on 02-02-2030 and ceased on 27-02-2030, daily: one row;
//   X001 joined in January 2030, X002 ceases in March 2030.
constexpr const char* kEmployees =
    "INSERT INTO Employee (Employee_No, Employee_Name, IC_No, Passport_No, Commencing_Date, Terminate_Date, "
    "Pay_Mode) VALUES "
    "('J001', 'TAN AH KOW', '900101-13-5001', NULL, '03-02-2030', NULL, 'M'), "
    "('J002', 'NUR''AIN BINTI ALI', '  880202-13-5002 ', 'A12345678', '15-02-2030', '', 'D'), "
    "('C001', 'LIM SIEW LING', '850303-13-5003', '', '01-06-2025', '28-02-2030', 'M'), "
    "('B001', 'ABDUL RAHMAN BIN OMAR', '990404-13-5004', 'K7654321', '02-02-2030', '27-02-2030', 'D'), "
    "('X001', 'WONG MEI LI', '910505-13-5005', '', '20-01-2030', '', 'M'), "
    "('X002', 'RAJ KUMAR A/L MUTHU', '800606-13-5006', '', '01-06-2025', '02-03-2030', 'M')";

// What an earlier Process left: a row of February that is gone from the
// employees' months since, and a row of January.
constexpr const char* kEarlierRows =
    "INSERT INTO tblTemp_Date_Joined_Ceased_Report VALUES "
    "('02-2030', 'Z999', 'GONE SINCE', '', '', '01-02-2030', ''), "
    "('01-2030', 'X001', 'WONG MEI LI', '910505-13-5005', '', '20-01-2030', '')";

// February's rows as Process stores them: trimmed, Null as empty, one
// apostrophe, ordered by employee number.
const QStringList kFebruary{
    "02-2030|B001|ABDUL RAHMAN BIN OMAR|990404-13-5004|K7654321|02-02-2030|27-02-2030",
    "02-2030|C001|LIM SIEW LING|850303-13-5003||01-06-2025|28-02-2030",
    "02-2030|J001|TAN AH KOW|900101-13-5001||03-02-2030|",
    "02-2030|J002|NUR'AIN BINTI ALI|880202-13-5002|A12345678|15-02-2030|",
};

class DateJoinedCeasedTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    QDir().mkpath(programFolder.File("Report"));
    ASSERT_TRUE(QFile::copy(REPORTS_DIR "/Date Joined Ceased Report.rpt",
                            programFolder.File("Report/Date Joined Ceased Report.rpt")));
    qputenv("BRELTPAY_PROGRAM_FOLDER", programFolder.Path().toUtf8());
    frmReport& launcher = Launch("Employee Detail Listing");
    winenv::Clock::Fix(QDateTime(QDate(2030, 3, 4), QTime(8, 30)));
    Company(kEmployees);
    Company(kEarlierRows);
    launcher.ComboBoxField(2).SetText("Date Joined/Ceased Report");
    launcher.ComboBoxField(1).SetText("");
    launcher.TextField(1).SetText("02-2030");
  }

  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    LauncherTest::TearDown();
    qunsetenv("BRELTPAY_PROGRAM_FOLDER");
  }

  static void Company(const QString& statements) { DBConnection::CompanyConnection().ExecuteNative(statements); }

  static QStringList Stored(const QString& month) {
    return QueryRows(DBConnection::CompanyConnection(),
                     "SELECT * FROM tblTemp_Date_Joined_Ceased_Report WHERE GetMonth = '" + month +
                         "' ORDER BY Employee_No");
  }

  // The screen as the launcher opens it: loaded, then handed the month.
  static frmDate_Joined_Ceased_Report& Screen(const QString& month) {
    Forms::get<frmReport>().TextField(1).SetText(month);
    auto& screen = Forms::get<frmDate_Joined_Ceased_Report>();
    screen.txtMonth.SetText(month);
    return screen;
  }

  // The list's rows, each its texts joined by "|".
  static QStringList Listed(const frmDate_Joined_Ceased_Report& screen) {
    QStringList rows;
    const forms::ListItemCollection& items = screen.Listview_Disk.ListItems();
    for (int i = 1; i <= items.Count(); ++i) {
      QStringList texts{items(i).Text()};
      for (int column = 1; column <= 6; ++column) texts << items(i).SubItems(column);
      rows << texts.join('|');
    }
    return rows;
  }

  static QStringList Column(const frmDate_Joined_Ceased_Report& screen, int column) {
    QStringList texts;
    const forms::ListItemCollection& items = screen.Listview_Disk.ListItems();
    for (int i = 1; i <= items.Count(); ++i) texts << (column ? items(i).SubItems(column) : items(i).Text());
    return texts;
  }

  QStringList Messages() const {
    QStringList texts;
    for (const auto& prompt : ui->Prompts(PromptKind::MsgBox)) texts << prompt.title + ": " + prompt.text;
    return texts;
  }

  // Preview, with the report the viewer shows while it is open.
  std::optional<report::ReportContent> Preview(frmDate_Joined_Ceased_Report& screen) {
    std::optional<report::ReportContent> shown;
    ui->AnswerModal([&shown](forms::Form& viewer) { shown = static_cast<frmCrystal_Report&>(viewer).Content(); });
    screen.cmdPreview.Click();
    return shown;
  }

  // The employee numbers of the report's lines, in print order.
  static QStringList ReportedEmployees(const report::ReportContent& content) {
    QStringList numbers;
    for (const report::LayoutPage& page : content.layout->pages)
      for (const report::LayoutItem& item : page.items)
        if (item.band == report::BandKind::Detail && qAbs(item.rect.left() - 23) < 0.01) numbers << item.text;
    return numbers;
  }

  TempFolder programFolder;
};

TEST_F(DateJoinedCeasedTest, ProcessReplacesTheMonthsRowsAndListsThemAsRead) {
  auto& screen = Screen("02-2030");
  EXPECT_EQ(Lines(Listed(screen)), Lines(QStringList{"1|Z999|GONE SINCE|||01-02-2030|"}));

  ui->Answer(forms::vbOK);
  screen.cmdProcess.Click();
  EXPECT_EQ(Messages(), QStringList{"Generate: Process will delete all previous generated records. Are you sure you "
                                    "want to re-process ?"});
  EXPECT_EQ(Lines(Stored("02-2030")), Lines(kFebruary));
  EXPECT_EQ(Lines(Stored("01-2030")), Lines(QStringList{"01-2030|X001|WONG MEI LI|910505-13-5005||20-01-2030|"}));
  // The list keeps the values as the master holds them, numbered in the
  // database's order.
  QStringList listed = Listed(screen);
  listed.sort();
  EXPECT_EQ(Lines(listed), Lines(QStringList{"1|J001|TAN AH KOW|900101-13-5001||03-02-2030|",
                                 "2|J002|NUR'AIN BINTI ALI|  880202-13-5002 |A12345678|15-02-2030|",
                                 "3|C001|LIM SIEW LING|850303-13-5003||01-06-2025|28-02-2030",
                                 "4|B001|ABDUL RAHMAN BIN OMAR|990404-13-5004|K7654321|02-02-2030|27-02-2030"}));

  // Refused, nothing changes; accepted, the month has one set of rows.
  Company("DELETE FROM Employee WHERE Employee_No = 'J001'");
  ui->Answer(forms::vbCancel);
  screen.cmdProcess.Click();
  EXPECT_EQ(Lines(Stored("02-2030")), Lines(kFebruary));
  EXPECT_EQ(screen.Listview_Disk.ListItems().Count(), 4);
  ui->Answer(forms::vbOK);
  screen.cmdProcess.Click();
  EXPECT_EQ(Lines(Stored("02-2030")), Lines((QStringList{kFebruary[0], kFebruary[1], kFebruary[3]})));
}

// The month box chooses the rows: each month its own joiners and leavers,
// a month without any empties its rows quietly.
TEST_F(DateJoinedCeasedTest, EachMonthHasItsOwnJoinersAndLeavers) {
  const std::pair<const char*, QStringList> kMonths[] = {
      {"01-2030", {"X001"}},
      {"02-2030", {"B001", "C001", "J001", "J002"}},
      {"03-2030", {"X002"}},
      {"04-2030", {}},
  };
  Company("INSERT INTO tblTemp_Date_Joined_Ceased_Report VALUES ('04-2030', 'Z998', 'OLD', '', '', '', '')");
  for (const auto& [month, employees] : kMonths) {
    SCOPED_TRACE(month);
    auto& screen = Screen(month);
    ui->Clear();
    screen.cmdProcess.Click();
    QStringList numbers = Column(screen, 1);
    numbers.sort();
    EXPECT_EQ(numbers, employees);
    QStringList stored;
    for (const QString& row : Stored(month)) stored << row.section('|', 1, 1);
    EXPECT_EQ(stored, employees);
    for (const auto& prompt : ui->Prompts(PromptKind::MsgBox)) EXPECT_EQ(prompt.title, "Generate");
    screen.cmdExit.Click();
    EXPECT_FALSE(Forms::IsLoaded<frmDate_Joined_Ceased_Report>());
  }
  EXPECT_EQ(Stored("02-2030").size(), 4);
}

// The clerk's month is the one listed, processed and previewed: typed over
// the launcher's, it lists its stored rows on leaving the box, and Process
// and Preview take it. A month that is no month is refused and changes nothing.
TEST_F(DateJoinedCeasedTest, TheMonthTypedOnTheScreenIsTheOneProcessedAndPreviewed) {
  auto& screen = Screen("03-2030");
  screen.show();
  QApplication::setActiveWindow(&screen);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
  QWidget* box = screen.txtMonth.Widget()->focusProxy();

  screen.txtMonth.SetFocus();
  QTest::keyClicks(box, "13-2030");
  screen.cmdProcess.SetFocus();
  EXPECT_EQ(Forms::get<frmReport>().TextField(1).Text(), "03-2030");
  ASSERT_FALSE(ui->Prompts(PromptKind::MsgBox).empty()) << "a month that is no month is told";

  ui->Clear();
  screen.txtMonth.SetFocus();
  screen.txtMonth.SetSelStart(0);
  screen.txtMonth.SetSelLength(7);
  QTest::keyClicks(box, "02-2030");
  screen.cmdProcess.SetFocus();
  EXPECT_EQ(screen.txtMonth.Text(), "02-2030");
  EXPECT_EQ(Forms::get<frmReport>().TextField(1).Text(), "02-2030");
  EXPECT_EQ(Column(screen, 1), QStringList{"Z999"}) << "the stored rows of the month typed";

  screen.cmdProcess.Click();
  EXPECT_EQ(Stored("02-2030").size(), 4);
  EXPECT_TRUE(Stored("03-2030").isEmpty());
  const std::optional<report::ReportContent> shown = Preview(screen);
  ASSERT_TRUE(shown);
  EXPECT_EQ(ReportedEmployees(*shown).size(), 4);
}

TEST_F(DateJoinedCeasedTest, AnEmptyMonthIsRequiredAndNothingRuns) {
  for (const char* month : {"", "   "}) {
    SCOPED_TRACE(month);
    ui->Clear();
    auto& screen = Screen(month);
    screen.cmdProcess.Click();
    EXPECT_EQ(Messages(), QStringList{"Required: Month is required."});
    EXPECT_EQ(ui->Prompts(PromptKind::MsgBox)[0].style, forms::vbInformation);
    screen.cmdExit.Click();
  }
  EXPECT_EQ(Stored("02-2030").size(), 1);
}

// A month never processed lists nothing and Process asks nothing; opened
// again, the screen lists the stored rows by employee number and asks.
TEST_F(DateJoinedCeasedTest, AReopenedScreenListsTheStoredRowsAndAsksFirst) {
  auto& first = Screen("03-2030");
  EXPECT_EQ(first.Listview_Disk.ListItems().Count(), 0);
  EXPECT_TRUE(first.optEmployee_Name.Value());
  first.cmdProcess.Click();
  EXPECT_TRUE(ui->Prompts(PromptKind::MsgBox).empty());
  first.optEmployee_No.SetValue(true);
  first.cmdExit.Click();

  Screen("02-2030").cmdProcess.Click();
  Forms::get<frmDate_Joined_Ceased_Report>().cmdExit.Click();
  auto& again = Screen("02-2030");
  EXPECT_TRUE(again.optEmployee_Name.Value());
  EXPECT_EQ(Column(again, 0), (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(Column(again, 1), (QStringList{"B001", "C001", "J001", "J002"}));
  EXPECT_EQ(Column(again, 3), (QStringList{"990404-13-5004", "850303-13-5003", "900101-13-5001", "880202-13-5002"}));
}

// "Date Ceased" sorts as dates, the rows without a ceasing date first and
// still blank, renumbered; a second click turns the order round.
TEST_F(DateJoinedCeasedTest, ADateColumnSortsAsDatesAndKeepsBlankCellsBlank) {
  Company("UPDATE Employee SET Terminate_Date = '03-02-2030' WHERE Employee_No = 'C001'");
  auto& screen = Screen("02-2030");
  screen.cmdProcess.Click();
  Forms::get<frmDate_Joined_Ceased_Report>().cmdExit.Click();
  auto& reopened = Screen("02-2030");
  forms::ColumnHeader& ceased = reopened.Listview_Disk.ColumnHeaders()(7);
  ASSERT_EQ(ceased.Text(), "Date Ceased");
  reopened.Listview_Disk.ColumnClick(ceased);
  EXPECT_EQ(Column(reopened, 1).mid(2), (QStringList{"C001", "B001"}));
  EXPECT_EQ(Column(reopened, 6), (QStringList{"", "", "03-02-2030", "27-02-2030"}));
  EXPECT_EQ(Column(reopened, 0), (QStringList{"1", "2", "3", "4"}));
  reopened.Listview_Disk.ColumnClick(ceased);
  EXPECT_EQ(Column(reopened, 6), (QStringList{"27-02-2030", "03-02-2030", "", ""}));
  EXPECT_EQ(Stored("02-2030").size(), 4);
}

// A Process that fails on its way leaves the month's rows as they were, the
// list showing them, and says why.
TEST_F(DateJoinedCeasedTest, AFailedProcessKeepsTheMonthsRows) {
  Company("CREATE TRIGGER Refuse BEFORE INSERT ON tblTemp_Date_Joined_Ceased_Report "
          "WHEN NEW.Employee_No = 'J002' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  auto& screen = Screen("02-2030");
  ui->Answer(forms::vbOK);
  screen.cmdProcess.Click();
  ASSERT_EQ(ui->Prompts(PromptKind::MsgBox).size(), 2u);
  EXPECT_TRUE(ui->Prompts(PromptKind::MsgBox)[1].text.contains("disk full"));
  EXPECT_EQ(Lines(Stored("02-2030")), Lines(QStringList{"02-2030|Z999|GONE SINCE|||01-02-2030|"}));
  EXPECT_EQ(Lines(Listed(screen)), Lines(QStringList{"1|Z999|GONE SINCE|||01-02-2030|"}));
}

// The month's report as the manager gets it, by name and for every pay
// mode, over the rows Process stored.
TEST_F(DateJoinedCeasedTest, PreviewShowsTheMonthsReport) {
  auto& screen = Screen("02-2030");
  screen.cmdProcess.Click();
  const std::optional<report::ReportContent> shown = Preview(screen);
  ASSERT_TRUE(shown) << Forms::get<frmCrystal_Report>().lblNoReport.Caption().toStdString();
  QFile expected(QStringLiteral(BUILDER_EXPECTED_DIR "/Date Joined Ceased Report.txt"));
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
  EXPECT_EQ(report::RenderText(*shown).toStdString(), QString::fromUtf8(expected.readAll()).toStdString());
  EXPECT_EQ(ui->Prompts(PromptKind::Modal).back().text, "frmCrystal_Report");
}

// The launcher's pay mode keeps its employees; the screen's sort choice
// orders each group.
TEST_F(DateJoinedCeasedTest, ThePayModeAndTheSortChoiceShapeTheReport) {
  struct Case {
    const char* payMode;
    bool byNumber;
    QStringList employees;
  };
  const Case kCases[] = {
      {"", false, {"J002", "J001", "C001", "B001"}},
      {"", true, {"J001", "J002", "C001", "B001"}},
      {"M", false, {"J001", "C001"}},
      {"D", true, {"J002", "B001"}},
  };
  Screen("02-2030").cmdProcess.Click();
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.payMode) + (c.byNumber ? " by number" : " by name"));
    Forms::get<frmReport>().ComboBoxField(1).SetText(c.payMode);
    auto& screen = Forms::get<frmDate_Joined_Ceased_Report>();
    (c.byNumber ? screen.optEmployee_No : screen.optEmployee_Name).SetValue(true);
    const std::optional<report::ReportContent> shown = Preview(screen);
    ASSERT_TRUE(shown);
    EXPECT_EQ(ReportedEmployees(*shown), c.employees);
  }
}

// An export earlier in the run leaves "Export" in the launcher's key; the
// preview still shows its report and writes no workbook.
TEST_F(DateJoinedCeasedTest, PreviewAfterAnExportShowsTheReport) {
  auto& screen = Screen("02-2030");
  screen.cmdProcess.Click();
  Forms::get<frmReport>().SetTag("Export");
  const std::optional<report::ReportContent> shown = Preview(screen);
  ASSERT_TRUE(shown);
  EXPECT_EQ(ReportedEmployees(*shown).size(), 4);
  EXPECT_FALSE(QFile::exists(folder.File("drives/c/EmployeeDetails.xls")));
  EXPECT_TRUE(ui->Prompts(PromptKind::OpenFile).empty());
}

// The launcher's export of the report: a workbook of its lines under one
// row of headings, the running number a number, read back by a reader of
// its own.
TEST_F(DateJoinedCeasedTest, TheExportedWorkbookHoldsTheReportsLines) {
  if (!WorkbookReaderAvailable()) GTEST_SKIP() << "the independent workbook reader is not installed";
  Screen("02-2030").cmdProcess.Click();
  Forms::get<frmDate_Joined_Ceased_Report>().optEmployee_No.SetValue(true);
  frmReport& launcher = Forms::get<frmReport>();
  launcher.SetTag("Export");
  Forms::get<frmCrystal_Report>().Show();
  launcher.OpenReport();
  const QString path = folder.File("drives/c/EmployeeDetails.xls");
  ASSERT_EQ(ui->Prompts(PromptKind::OpenFile).size(), 1u);
  EXPECT_EQ(ui->Prompts(PromptKind::OpenFile)[0].text, path);
  QString error;
  const std::optional<ReadWorkbook> book = ReadWithIndependentReader(path, &error);
  ASSERT_TRUE(book) << error.toStdString();
  const QStringList expected[] = {
      {"Text No.", "Text Employee No.", "Text Employee Name", "Text I.C. No.", "Text Passport No.",
       "Text Date Joined", "Text Date Ceased"},
      {"Numeric 1", "Text J001", "Text TAN AH KOW", "Text 900101-13-5001", "", "Text 03-02-2030", ""},
      {"Numeric 2", "Text J002", "Text NUR'AIN BINTI ALI", "Text 880202-13-5002", "Text A12345678",
       "Text 15-02-2030", ""},
      {"Numeric 3", "Text C001", "Text LIM SIEW LING", "Text 850303-13-5003", "", "Text 01-06-2025",
       "Text 28-02-2030"},
      {"Numeric 4", "Text B001", "Text ABDUL RAHMAN BIN OMAR", "Text 990404-13-5004", "Text K7654321",
       "Text 02-02-2030", "Text 27-02-2030"},
  };
  const QString sheet = book->sheets.value(0);
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 8; ++column) {
      SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(row).arg(column).toStdString());
      const ReadCell* cell = book->Cell(sheet, row, column);
      const QString read = cell ? cell->type + ' ' + cell->value : QString();
      EXPECT_EQ(read, row < 5 && column < 7 ? expected[row][column] : QString());
    }
  }
  EXPECT_TRUE(book->Cell(sheet, 0, 0)->bold);
}

}  // namespace
