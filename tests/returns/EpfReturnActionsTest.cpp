// The EPF return screen's load, buttons, labels and keys.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "ListViewInput.h"
#include "ReturnScreenFixture.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/ReturnList.h"
#include "exports/frmOnline_Banking.h"
#include "launcher/ReportStep.h"
#include "returns/frmEPF_Socso_Disk.h"

namespace {

using forms::Forms;
using forms::PromptKind;
namespace col = ReturnList;

// Lists header texts in on-screen order. For each position from 1 up, it finds the header whose
// Position equals it and skips it if its width is 0. A header at index 5 moved to position 2
// therefore comes second, and zero-width columns count as hidden.
QStringList ShownColumns(const forms::ListView& list) {
  QStringList shown;
  for (int position = 1; position <= list.ColumnHeaders().Count(); ++position)
    for (int i = 1; i <= list.ColumnHeaders().Count(); ++i) {
      const forms::ColumnHeader& header = list.ColumnHeaders()(i);
      if (header.Position() == position && header.Width() > 0) shown << header.Text();
    }
  return shown;
}

TEST_F(EpfReturnTest, OpensWithItsUnitsPersonInChargeAndPresetsButAnEmptyList) {
  auto& screen = Open();

  EXPECT_TRUE(screen.Visible());
  EXPECT_EQ(screen.Caption(), "Monthly EPF Return");
  EXPECT_EQ(screen.cboReport_Type.Text(), "EPF RETURN");
  // Preset from the EPF row of tblPerson_In_Charge_Screen, as the next test shows.
  EXPECT_EQ(screen.cboPerson_In_Charge.Text(), "ZORV KELU ANIX");
  EXPECT_EQ(screen.cboSort_By.Text(), "Employee Name");
  EXPECT_EQ(screen.cboPay_Mode.SQL(), "SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE <> '' ");
  // The business units in code order, all ticked on load, while the employee list stays empty
  // until Display.
  EXPECT_EQ(Column(screen.ListViewBusiness_Unit, 0), (QStringList{"BKI", "KCH", "KUL", "MRI"}));
  EXPECT_EQ(Ticks(screen.ListViewBusiness_Unit), (QList<bool>{true, true, true, true}));
  EXPECT_EQ(screen.ListViewAdvance.ListItems().Count(), 0);
  // Only columns of non-zero width, in display order; the other columns exist but are hidden.
  EXPECT_EQ(ShownColumns(screen.ListViewAdvance),
            (QStringList{"No.", "Employee Name", "Employee No", "Amount", "IC No.", "Passport No.", "Amt (EE)",
                         "Amt (ER)", "Amt (Base)", "EPF No"}));
  for (forms::Control* hidden : std::initializer_list<forms::Control*>{
           &screen.cmdOnline, &screen.cboUpload_Type, &screen.cboForeigner, &screen.chkConfidential,
           &screen.lblSelect_Unprinted, &screen.Label1, &screen.Label2, &screen.Label3, &screen.Label4, &screen.Label6})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
}

TEST_F(EpfReturnTest, APersonInChargeNoLongerListedIsNotShown) {
  // The stored name is not among the combo's choices, so the combo opens empty instead of showing
  // it.
  Company("UPDATE tblPerson_In_Charge_Screen SET Name = 'SOMEONE GONE' WHERE Screen_Type = 'EPF'");
  EXPECT_EQ(Open().cboPerson_In_Charge.Text(), "");
}

TEST_F(EpfReturnTest, LeavingThePersonInChargeRemembersItForTheEpfScreen) {
  auto& screen = Open();
  screen.cboPerson_In_Charge.SetText("LIM SOON HOCK");
  // Leaving the combo stores the name. The check reads both the EPF and the TAX rows of the table.
  screen.cboPerson_In_Charge.LostFocus();
  EXPECT_EQ(CompanyValue("SELECT Name FROM tblPerson_In_Charge_Screen WHERE Screen_Type = 'EPF'").toString(),
            "LIM SOON HOCK");
  EXPECT_EQ(CompanyValue("SELECT Name FROM tblPerson_In_Charge_Screen WHERE Screen_Type = 'TAX'").toString(),
            "LIM SOON HOCK");
}

TEST_F(EpfReturnTest, ASortTextNotInTheListBecomesEmployeeName) {
  auto& screen = Open();
  // An exact list text is kept, even padded with spaces. A partial one like "Name", or an empty
  // one, becomes "Employee Name" without a message.
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {{"Employee No.", "Employee No."},
               {" Employee No. ", " Employee No. "},
               {"Name", "Employee Name"},
               {"", "Employee Name"}};
  for (const auto& c : cases) {
    screen.cboSort_By.SetText(c.typed);
    screen.cboSort_By.LostFocus();
    EXPECT_EQ(screen.cboSort_By.Text(), c.kept) << c.typed;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(EpfReturnTest, TickLabelsSelectAllClearAllAndTheUnmarked) {
  AddPaidEmployees({"E1", "E2", "E3", "E4"});
  // E2's report mark is 'Yes' and E3's is NULL; E1 has a disk mark. The list rows follow E1 to E4.
  Company("INSERT INTO MonthlyEPFReport VALUES ('E2', '01-2024', 'Yes'), ('E3', '01-2024', NULL)");
  Company("INSERT INTO MonthlyEPFDisk VALUES ('E1', '01-2024', 'Yes')");
  auto& screen = OpenAndDisplay();
  forms::ListView& list = screen.ListViewAdvance;

  screen.lblSelectAll.Click();
  EXPECT_EQ(Ticks(list), (QList<bool>{true, true, true, true}));
  screen.lblClear_All.Click();
  EXPECT_EQ(Ticks(list), (QList<bool>{false, false, false, false}));

  Tick(list, {3});
  screen.lblSelect_Unprinted.Click();
  // Unprinted means no 'Yes' report mark, so E1, E3 and E4 get ticked. E3's own tick stays, and E2
  // keeps none: true, false, true, true.
  EXPECT_EQ(Ticks(list), (QList<bool>{true, false, true, true}));

  screen.lblClear_All.Click();
  // Label6 ticks the rows without a 'Yes' disk mark: E2, E3 and E4. It is a hidden label, yet
  // Click still runs its handler.
  screen.Label6.Click();
  EXPECT_EQ(Ticks(list), (QList<bool>{false, true, true, true}));
}

TEST_F(EpfReturnTest, UnsetLabelsRemoveOneOrEveryMarkOfThePeriod) {
  // "E'2" carries an apostrophe, so each delete must quote the number.
  AddPaidEmployees({"E1", "E'2"});
  // UNLISTED has a mark but no row on the screen, and E1 also has a mark in another period.
  Company(
      "INSERT INTO MonthlyEPFReport VALUES ('E1', '01-2024', 'Yes'), ('E''2', '01-2024', 'Yes'), "
      "('UNLISTED', '01-2024', 'Yes'), ('E1', '02-2024', 'Yes')");
  Company(
      "INSERT INTO MonthlyEPFDisk VALUES ('E1', '01-2024', 'Yes'), ('E''2', '01-2024', 'Yes'), "
      "('UNLISTED', '01-2024', 'Yes')");
  auto& screen = OpenAndDisplay();
  forms::ListView& list = screen.ListViewAdvance;

  screen.Label1.Click();  // no highlighted row: nothing
  // The apostrophe sorts before the digit, so "E'2" is row 1.
  ASSERT_EQ(Column(list, col::kEmployeeNo), (QStringList{"E'2", "E1"}));
  list.SetSelectedItem(&list.ListItems()(1));
  // Label1 deletes only the selected row's mark for the screen's period. E1's mark, UNLISTED's and
  // E1's other period stay.
  screen.Label1.Click();
  EXPECT_EQ(Column(list, col::kPrinted), (QStringList{"No", "Yes"}));
  EXPECT_EQ(CompanyValue("SELECT group_concat(Employee_No || '/' || Pay_Period, ',') FROM MonthlyEPFReport").toString(),
            "E1/01-2024,UNLISTED/01-2024,E1/02-2024");

  // Label2 deletes every mark of the period, even the unlisted employee's, and leaves other
  // periods alone.
  screen.Label2.Click();
  EXPECT_EQ(Column(list, col::kPrinted), (QStringList{"No", "No"}));
  EXPECT_EQ(CompanyValue("SELECT group_concat(Employee_No || '/' || Pay_Period, ',') FROM MonthlyEPFReport").toString(),
            "E1/02-2024");

  // Label4 and Label3 do the same for disk marks: the selected row's mark, then every mark of the
  // period.
  screen.Label4.Click();
  EXPECT_EQ(Column(list, col::kDisk), (QStringList{"No", "Yes"}));
  EXPECT_EQ(CompanyValue("SELECT COUNT(*) FROM MonthlyEPFDisk").toInt(), 2);
  screen.Label3.Click();
  EXPECT_EQ(Column(list, col::kDisk), (QStringList{"No", "No"}));
  EXPECT_EQ(CompanyValue("SELECT COUNT(*) FROM MonthlyEPFDisk").toInt(), 0);
  EXPECT_TRUE(Messages().empty());
}

// A mark is the mark of its employee number as stored: unsetting the mark
// of "E9 " leaves the mark of "E9", another employee, and the other way.
TEST_F(EpfReturnTest, TheMarkUnsetIsThatOfTheRowsOwnEmployeeNumber) {
  AddPaidEmployees({"E9 ", "E9"});
  for (const QString& unset : {QStringLiteral("E9 "), QStringLiteral("E9")}) {
    SCOPED_TRACE(unset.toStdString());
    Company("DELETE FROM MonthlyEPFReport");
    Company("INSERT INTO MonthlyEPFReport VALUES ('E9 ', '01-2024', 'Yes'), ('E9', '01-2024', 'Yes')");
    auto& screen = OpenAndDisplay();
    forms::ListView& list = screen.ListViewAdvance;
    // "E9" sorts before "E9 ", so row 1 is "E9" and row 2 is "E9 ".
    ASSERT_EQ(Column(list, col::kEmployeeNo), (QStringList{"E9", "E9 "}));
    list.SetSelectedItem(&list.ListItems()(unset == "E9" ? 1 : 2));
    screen.Label1.Click();
    // Bracketing each stored number shows whether the remaining one has its trailing space.
    EXPECT_EQ(CompanyValue("SELECT '[' || group_concat(Employee_No, '][') || ']' FROM MonthlyEPFReport").toString(),
              "[" + QString(unset == "E9" ? "E9 " : "E9") + "]");
    EXPECT_EQ(Column(list, col::kPrinted), (unset == "E9" ? QStringList{"No", "Yes"} : QStringList{"Yes", "No"}));
    // Unloaded so the next pass's OpenAndDisplay builds the list afresh from the reset marks.
    forms::Forms::Unload<frmMonthly_EPF_Return>();
  }
}

// The mark a label unsets is the mark of the row the clerk chose last,
// whether he clicked its text or its tick box.
TEST_F(EpfReturnTest, TheMarkUnsetIsTheMarkOfTheRowChosenLast) {
  AddPaidEmployees({"E1", "E'2"});
  auto& screen = OpenAndDisplay();
  forms::ListView& list = screen.ListViewAdvance;
  ASSERT_EQ(Column(list, col::kEmployeeNo), (QStringList{"E'2", "E1"}));
  // The window is made active so the simulated clicks land as a clerk's would.
  QApplication::setActiveWindow(&screen);
  for (const RowChoice how : {RowChoice::Text, RowChoice::TickBox}) {
    SCOPED_TRACE(RowChoiceName(how));
    Company("DELETE FROM MonthlyEPFReport");
    Company("INSERT INTO MonthlyEPFReport VALUES ('E1', '01-2024', 'Yes'), ('E''2', '01-2024', 'Yes')");
    ChooseRow(list, 1, RowChoice::Text);
    // Row 1 ("E'2") is chosen by its text, then row 2 ("E1") by its text or tick box. Either way
    // the selection follows the last choice, so E1's mark is the one deleted.
    ChooseRow(list, 2, how);
    ASSERT_NE(list.SelectedItem(), nullptr);
    EXPECT_EQ(list.SelectedItem()->SubItems(col::kEmployeeNo), "E1");
    screen.Label1.Click();
    EXPECT_EQ(CompanyValue("SELECT group_concat(Employee_No, ',') FROM MonthlyEPFReport").toString(), "E'2");
  }
}

TEST_F(EpfReturnTest, ViewReportWithoutATickSaysSoElseAsksForTheReport) {
  AddPaidEmployees({"E1", "E2"});
  auto& screen = OpenAndDisplay();
  int requests = 0;
  // Install replaces the report request with a counter, so the test sees whether a report was
  // asked for.
  ReturnReportRequest::Install([&requests] { ++requests; });

  screen.cmdViewReport.Click();
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "No record to print: no employee is ticked. Tick in the list the employees to print.");
  EXPECT_EQ(messages[0].style, forms::vbOKOnly + forms::vbInformation);
  EXPECT_EQ(requests, 0);

  Tick(screen.ListViewAdvance, {2});
  screen.cmdViewReport.Click();
  EXPECT_EQ(requests, 1);
  // Still the one earlier message: the ticked case asks for the report and says nothing.
  EXPECT_EQ(Messages().size(), 1u);
}

// The return and Borang BBCD are the two types printed, written as the list
// writes them; any other text is refused before a report is asked for.
TEST_F(EpfReturnTest, ViewReportRefusesAReportTypeOtherThanTheTwoItPrints) {
  AddPaidEmployees({"E1"});
  auto& screen = OpenAndDisplay();
  Tick(screen.ListViewAdvance, {1});
  int requests = 0;
  ReturnReportRequest::Install([&requests] { ++requests; });
  const struct {
    const char* type;
    bool asked;
  } cases[] = {{"EPF RETURN", true}, {"BBCD", true},   {"epf return", false}, {"Bbcd", false},
               {"BBCD ", false},     {"OTHER", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ui->Clear();
    requests = 0;
    screen.cboReport_Type.SetText(c.type);
    screen.cmdViewReport.Click();
    EXPECT_EQ(requests, c.asked ? 1 : 0);
    if (c.asked) {
      EXPECT_TRUE(Messages().empty());
      continue;
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, QString("The report type \"%1\" cannot be printed. Choose \"EPF RETURN\" or "
                                          "\"BBCD\".")
                                      .arg(c.type));
    EXPECT_EQ(Messages()[0].title, "Report Type");
  }
}

// The request the launcher installs: the viewer is shown and the catalogue
// asked for the report named after the return.
TEST_F(EpfReturnTest, TheLaunchersReportStepShowsTheViewer) {
  AddPaidEmployees({"E1"});
  auto& screen = OpenAndDisplay();
  frmReport& launcher = Forms::get<frmReport>();
  // The step the launcher itself uses, so the real viewer form gets loaded.
  ReturnReportRequest::Install([&launcher] { Launcher::RunReportStep(launcher); });
  Tick(screen.ListViewAdvance, {1});

  screen.cmdViewReport.Click();

  ASSERT_TRUE(Forms::IsLoaded<frmCrystal_Report>());
  EXPECT_TRUE(Forms::get<frmCrystal_Report>().Visible());
  // The viewer opens beside the return screen, which stays visible.
  EXPECT_TRUE(screen.Visible());
}

// The printed marks follow the printer dialog: Cancel marks nothing, a
// printer (here a PDF file) marks the ticked rows.
TEST_F(EpfReturnTest, ACancelledPrinterDialogMarksNothingAndAnAcceptedOneMarksTheTickedRows) {
  AddPaidEmployees({"E1", "E2"});
  auto& screen = OpenAndDisplay();
  Tick(screen.ListViewAdvance, {1});
  screen.cmdViewReport.Click();
  auto& viewer = Forms::get<frmCrystal_Report>();
  ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
  const QString marked = QString("SELECT group_concat(Employee_No) FROM MonthlyEPFReport WHERE Pay_Period = '%1'")
                             .arg(kPeriod);

  // With no printer answer set, the recorder's dialog is cancelled. No file is printed, and
  // neither table nor list is marked.
  viewer.cmdPrint.Click();
  EXPECT_EQ(ui->Prompts(PromptKind::PrintDialog).size(), 1u);
  EXPECT_FALSE(CompanyValue(marked).isValid());
  EXPECT_EQ(Column(screen.ListViewAdvance, col::kPrinted), (QStringList{"No", "No"}));

  const QString pdf = folder.File("return.pdf");
  // Answering with a file path accepts the dialog; the report prints to that PDF and only the
  // ticked E1 is marked.
  ui->AnswerPrinter(pdf);
  viewer.cmdPrint.Click();
  EXPECT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(CompanyValue(marked).toString(), "E1");
  EXPECT_EQ(Column(screen.ListViewAdvance, col::kPrinted), (QStringList{"Yes", "No"}));
}

TEST_F(EpfReturnTest, DiskRefusesAnEmptyListAndOtherwiseOpensTheEpfChooser) {
  auto& screen = Open();
  screen.cmdDisk.Click();
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  // The button checks for an empty list before opening the chooser, and says so.
  EXPECT_EQ(messages[0].text, "No record to export to disk: the list holds no employee. Display lists the employees of the pay period; then tick those to export.");
  EXPECT_EQ(messages[0].style, forms::vbInformation);
  EXPECT_FALSE(Forms::IsLoaded<frmEPF_Socso_Disk>());
  // Restart gives a fresh program so the second half starts with nothing loaded.
  Restart();

  AddPaidEmployees({"E1"});
  auto& displayed = OpenAndDisplay();
  displayed.cmdDisk.Click();
  ASSERT_TRUE(Forms::IsLoaded<frmEPF_Socso_Disk>());
  auto& chooser = Forms::get<frmEPF_Socso_Disk>();
  // The screen sets the chooser to EPF before showing it.
  EXPECT_EQ(chooser.EPF_OR_SOCSO, "EPF");
  EXPECT_TRUE(chooser.Visible());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(EpfReturnTest, EpfDiskIsSilentOnAnEmptyListAndRefusesAnUntickedOne) {
  auto& screen = Open();
  // Called directly, EPF_DISK on an empty list returns silently. This differs from the Disk
  // button, which complains.
  screen.EPF_DISK();
  EXPECT_TRUE(ui->Prompts().empty());

  Restart();
  AddPaidEmployees({"E1"});
  OpenAndDisplay().EPF_DISK();
  const auto& prompts = ui->Prompts();
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0].text, "No record to export to disk: no employee is ticked. Tick in the list the employees to export.");
  EXPECT_EQ(prompts[0].style, forms::vbInformation);
}

// The writer gets the ticked employees and the period as typed, and marks
// the rows it wrote.
TEST_F(EpfReturnTest, EpfDiskHandsTheTickedEmployeesToTheFormAWriter) {
  std::vector<TestEmployee> employees;
  // "E'3" carries an apostrophe, so the disk marks must be quoted when written.
  for (const char* number : {"E1", "E2", "E'3"}) {
    TestEmployee e{number, QString("NAME ") + number};
    e.epfCode = "12345678";
    employees.push_back(e);
  }
  AddEmployees(employees);
  AddPayslips({{"E1", InPeriod(), "KCH", 100.0, 50.0, 1000.0},
               {"E2", InPeriod(), "KCH", 100.0, 50.0, 1000.0},
               {"E'3", InPeriod(), "KCH", 100.0, 50.0, 1000.0}});
  auto& screen = OpenAndDisplay();
  ASSERT_EQ(Column(screen.ListViewAdvance, col::kEmployeeNo), (QStringList{"E'3", "E1", "E2"}));
  // Rows 1 and 3 are "E'3" and E2; E1 stays unticked and must get no mark.
  Tick(screen.ListViewAdvance, {1, 3});
  // Answers the writer's save dialog with a file in the test folder, so the write goes ahead.
  ui->AnswerSave(folder.File("form-a.txt"));

  screen.EPF_DISK();

  // Ordering in the subquery fixes the concatenation order, so the expected string is stable.
  EXPECT_EQ(CompanyValue("SELECT group_concat(Employee_No || '/' || Pay_Period || '/' || Disk, ',') FROM "
                         "(SELECT * FROM MonthlyEPFDisk ORDER BY Employee_No)")
                .toString(),
            "E'3/01-2024/Yes,E2/01-2024/Yes");
  EXPECT_EQ(Column(screen.ListViewAdvance, col::kDisk), (QStringList{"Yes", "No", "Yes"}));
}

TEST_F(EpfReturnTest, HiddenOnlineBankingOpensTheExportForEpfModally) {
  auto& screen = Open();
  QString tagWhenShown;
  // The callback runs while the form is shown, so it sees the Tag as set before showing.
  ui->AnswerModal([&tagWhenShown](forms::Form& form) { tagWhenShown = form.Tag(); });

  // The button is hidden, yet Click still runs its handler.
  screen.cmdOnline.Click();

  const auto modal = ui->Prompts(PromptKind::Modal);
  ASSERT_EQ(modal.size(), 1u);
  EXPECT_EQ(modal[0].text, "frmOnline_Banking");
  EXPECT_EQ(tagWhenShown, "EPF");
}

TEST_F(EpfReturnTest, TheUploadTypeFallsBackToEpfPayment) {
  auto& screen = Open();
  const struct {
    const char* typed;
    const char* kept;
    int messages;
  } cases[] = {{"EPF Registration", "EPF Registration", 0}, {"", "EPF Payment", 0}, {"Other", "EPF Payment", 1}};
  for (const auto& c : cases) {
    ui->Clear();
    screen.cboUpload_Type.SetText(c.typed);
    screen.cboUpload_Type.LostFocus();
    EXPECT_EQ(screen.cboUpload_Type.Text(), c.kept) << c.typed;
    EXPECT_EQ(static_cast<int>(Messages().size()), c.messages) << c.typed;
  }
}

TEST_F(EpfReturnTest, TheChequeNumberTakesCapitalsAndRefusesTheApostrophe) {
  auto& screen = Open();
  for (const char key : {'a', '\'', '1'}) {
    int KeyAscii = key;
    screen.txtCheque_No.KeyPress(KeyAscii);
    // Stands in for the text box: the key is appended only if KeyPress left it non-zero. 'a'
    // becomes 'A', the apostrophe is zeroed and '1' passes, giving "A1".
    if (KeyAscii != 0) screen.txtCheque_No.SetText(screen.txtCheque_No.Text() + QChar(KeyAscii));
  }
  EXPECT_EQ(screen.txtCheque_No.Text(), "A1");
}

TEST_F(EpfReturnTest, EnterMovesThroughTheFieldsAsTheyStand) {
  auto& screen = Open();
  QApplication::setActiveWindow(&screen);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
  screen.txtPay_Period.SetFocus();
  QApplication::processEvents();

  for (const forms::Control* next : std::initializer_list<const forms::Control*>{
           &screen.cboReport_Type, &screen.cboPay_Mode, &screen.txtCheque_No}) {
    // Enter is sent to whatever holds focus. A combo may pass focus to a child edit, hence the
    // isAncestorOf check.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == next->Widget() || next->Widget()->isAncestorOf(focus)) << next->Name().toStdString();
  }
}

// The cheque number is a plain field with the shared key filter: Esc takes
// back what was typed, as Ctrl+Z does.
TEST_F(EpfReturnTest, EscapeUndoesTheTypingInAPlainField) {
  auto& screen = Open();
  screen.txtCheque_No.SetText("C1");
  QApplication::setActiveWindow(&screen);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
  screen.txtCheque_No.SetFocus();
  QApplication::processEvents();
  QWidget* box = QApplication::focusWidget();
  ASSERT_NE(box, nullptr);
  QTest::keyClick(box, Qt::Key_End);
  // The typed "x9" comes back upper-cased by the key filter, so the text is "C1X9".
  QTest::keyClicks(box, "x9");
  ASSERT_EQ(screen.txtCheque_No.Text(), "C1X9");
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_EQ(screen.txtCheque_No.Text(), "C1");
}

TEST_F(EpfReturnTest, ExitAndTheCloseBoxEndTheProgram) {
  // The Exit button ends the program with status 0.
  Open().cmdClose.Click();
  EXPECT_EQ(endStatus, 0);

  Restart();
  // Reset so the second check sees only the status set by unloading the screen.
  endStatus.reset();
  Open().Unload();
  EXPECT_EQ(endStatus, 0);
}

TEST_F(EpfReturnTest, RendersAfterDisplay) {
  std::vector<TestEmployee> employees{
      {"E1", "ALI BIN ABU"},
      {"E2", "TAN AH KOW", "KCH", "G5", "M", QVariant(), "A1234", "N1234567"},
      {"E3", "MUTHU A/L RAMASAMY", "MRI", "G5", "M", QVariant(), "123-456"},
  };
  AddEmployees(employees);
  AddPayslips({{"E1", InPeriod(), "KCH", 330.0, 390.0, 3000.0},
               {"E2", InPeriod(), "KCH", 132.0, 156.0, 1200.0},
               {"E3", InPeriod(), "MRI", 451.0, 533.0, 4100.0}});
  auto& screen = OpenAndDisplay();
  // One ticked row, so the render shows a tick beside unticked rows.
  Tick(screen.ListViewAdvance, {2});
  ASSERT_EQ(screen.ListViewAdvance.ListItems().Count(), 3);

  const QString folder = QString(BRELTPAY_RETURN_RENDERS);
  // mkpath makes the render folder if it is missing, so the grab's save can succeed.
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(screen.grab().save(folder + "/epf-return-after-display.png"));
}

}  // namespace
