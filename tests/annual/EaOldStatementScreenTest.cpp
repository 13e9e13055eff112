/*
 * Tests the older EA/EC statement screen, opened through the launcher's "EA/EC Form" button with
 * seeded EA_Form and tblEA_Position rows and a two-row list. Each test clicks rows, edits boxes or
 * presses Save, Print or Cancel, then checks the company database and the message boxes the
 * scripted UI recorded. Open must run first, since it launches the program, seeds the rows and
 * loads the screen. Row reads a whole statement as SQL literals, so comparing rows before and
 * after catches a change to any column.
 */
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTreeWidget>

#include "BoxRoads.h"
#include "LauncherFixture.h"
#include "annual/OldStatementFields.h"
#include "annual/frmEA_Form.h"
#include "annual/frmEA_Form_OLD.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/SenAmount.h"
#include "foundation/ListViewProcedures.h"

namespace {

using forms::Forms;

// The older statement screen opened as an opener would: the year 2024, its
// date and two employees listed; E801 has a statement of 2024 and a
// position, E802 has neither.
class EaOldStatementScreenTest : public LauncherTest {
 protected:
  frmEA_Form_OLD& Open() {
    Launch("EA/EC Form");
    // The 2024 row leaves Tax_Exemption NULL so the load of a null amount is exercised; the 2023
    // row of the same employee is the statement the date and exemption tests expect to stay
    // untouched.
    Company().ExecuteNative(
        "INSERT INTO EA_Form (Employee_No, EA_Year, Remark, Details_Of_Payment, B1_4_Amt, Motorcars_Year, "
        "B2_D_Amt, Year_Of_Which_Paid_1, Tax_Exemption) VALUES "
        "('E801', '2024', '31-12-2024', 'BONUS', 1200.5, '2019', 300, 2022, NULL), "
        "('E801', '2023', '31-12-2023', '', 0, '', 0, 0, 0)");
    Company().ExecuteNative(
        "INSERT INTO tblEA_Position (Employee_No, Position_Description, EA_Year) VALUES ('E801', 'CLERK', '2024')");
    // The seeding comes before this first get, so the rows exist when the screen loads; the first
    // test counts on this when it finds both rows given a Gross_Adjustment of 0.
    frmEA_Form_OLD& screen = Forms::get<frmEA_Form_OLD>();
    screen.txtYear.SetText("2024");
    screen.txtRemark.SetText("31-12-2024");
    // The key "1" makes this row index 1 of ListItems; sub item 1 is the employee number and sub
    // item 6 the position, which the save test reads back.
    SystemFunction::AddListViewRow(screen.ListViewEAForm, "1", {"E801", "ALI", "", "NEW1", "OLD1", "CLERK"});
    SystemFunction::AddListViewRow(screen.ListViewEAForm, "2", {"E802", "BOB", "", "NEW2", "OLD2", ""});
    screen.Show();
    // Prompts raised while opening are discarded, so Messages counts only what each test's own
    // actions raise.
    ui->Clear();
    return screen;
  }

  static db::Connection& Company() { return DBConnection::CompanyConnection(); }
  static QVariant Value(const QString& sql) { return demotest::Scalar(Company(), sql); }

  // Each column is wrapped in quote() and the columns are joined with '|' into one scalar, then
  // split; a text comes back as 'E801' and a number as 1200.5. With no matching row the result is
  // a list holding one empty string.
  static QStringList Row(const QString& employeeNo, const QString& year = "2024") {
    QStringList quoted;
    for (const QString& column : Company().ColumnsOf("EA_Form")) quoted << "quote(" + column + ")";
    return Value("SELECT " + quoted.join(" || '|' || ") + " FROM EA_Form WHERE Employee_No = '" + employeeNo +
                 "' AND EA_Year = '" + year + "'")
        .toString()
        .split('|');
  }

  // A real mouse click on the row's centre, so the list's own click handling runs as it would for
  // a user; index is 1-based, as ListItems counts.
  static void ClickRow(frmEA_Form_OLD& screen, int index) {
    QTreeWidget* tree = screen.ListViewEAForm.Tree();
    const QRect place = tree->visualItemRect(&screen.ListViewEAForm.ListItems()(index));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place.center());
    QApplication::processEvents();
  }

  // Only message boxes count here; pop-up menus and modal forms are left out.
  std::vector<forms::ScriptedUi::Prompt> Messages() const { return ui->Prompts(forms::PromptKind::MsgBox); }
};

TEST_F(EaOldStatementScreenTest, TheFirstLoadAddsTheGrossAdjustmentAtZeroAndLaterLoadsKeepIt) {
  Open();
  // The added column comes last, so the whole-row comparison in the save test ends with it.
  EXPECT_EQ(Company().ColumnsOf("EA_Form").last(), "Gross_Adjustment");
  EXPECT_EQ(Value("SELECT group_concat(Gross_Adjustment, ',') FROM EA_Form").toString(), "0.0,0.0");
  Company().ExecuteNative("UPDATE EA_Form SET Gross_Adjustment = 5");
  // Unloading and getting again runs the load a second time; 5.0 surviving shows that a load which
  // finds the column already there keeps its values.
  Forms::Unload<frmEA_Form_OLD>();
  Forms::get<frmEA_Form_OLD>();
  EXPECT_EQ(Value("SELECT group_concat(Gross_Adjustment, ',') FROM EA_Form").toString(), "5.0,5.0");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(EaOldStatementScreenTest, AClickedRowShowsItsStatementAndPosition) {
  frmEA_Form_OLD& screen = Open();
  ClickRow(screen, 1);
  EXPECT_EQ(screen.txtDetails_Of_Payment.Text(), "BONUS");
  EXPECT_EQ(screen.txtB1_4_Amt.Text(), "1200.50");
  EXPECT_EQ(screen.txtMotorcars_Year.Text(), "2019");
  EXPECT_EQ(screen.txtB2_D_Amt.Text(), "300.00");
  // B2_E_Amt was not seeded, so it is NULL and shows as 0.00.
  EXPECT_EQ(screen.txtB2_E_Amt.Text(), "0.00");  // Null
  EXPECT_EQ(screen.txtYear_Of_Which_Paid_1.Text(), "2022");
  // A year box of E801's statement that was never seeded stays empty, while E802's cleared boxes
  // below show "0".
  EXPECT_EQ(screen.txtYear_Of_Which_Paid_2.Text(), "");
  EXPECT_EQ(screen.txtTax_Exemption.Text(), "0.00");
  EXPECT_EQ(screen.txtGross_Adjustment.Text(), "0.00");
  EXPECT_EQ(screen.cboEA_Position.Text(), "CLERK");
  EXPECT_EQ(screen.txtRemark.Text(), "31-12-2024");

  // Without a statement the boxes show their cleared texts, and the position
  // is the employee's own (none), not the row clicked before.
  ClickRow(screen, 2);
  EXPECT_EQ(screen.txtDetails_Of_Payment.Text(), "");
  EXPECT_EQ(screen.txtB1_4_Amt.Text(), "0.00");
  EXPECT_EQ(screen.txtMotorcars_Year.Text(), "0");
  EXPECT_EQ(screen.txtYear_Of_Which_Paid_1.Text(), "0");
  EXPECT_EQ(screen.cboEA_Position.Text(), "");
}

// The save replaces the employee's row of the year, its values by position,
// and inserts or updates the position of the year.
TEST_F(EaOldStatementScreenTest, SaveReplacesTheStatementAndKeepsThePosition) {
  frmEA_Form_OLD& screen = Open();
  ClickRow(screen, 2);
  // Outer blanks and a quote: the stored row shows the text trimmed, and the quote doubled only by
  // quote() in Row.
  screen.txtDetails_Of_Payment.SetText(" O'CLOCK TIPS ");
  screen.txtB1_4_Amt.SetText("10.50");
  screen.txtMotorcars_Type.SetText("SEDAN");
  screen.txtMotorcars_Year.SetText("2020");
  screen.txtAccomodation_Address.SetText("LOT 5");
  screen.txtYear_Of_Which_Paid_1.SetText("");
  screen.txtTotal_Payment_Amt_2.SetText("99");
  screen.txtGross_Adjustment.SetText("-1.25");
  screen.cboEA_Position.SetText("DRIVER'S MATE");
  // No answer is scripted, so the confirmation takes the scripted UI's default, which this save
  // expects to let it go on.
  screen.cmdSave.Click();

  auto boxes = Messages();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Confirm to save this record ?");
  EXPECT_EQ(boxes[0].style, forms::vbOKCancel);
  EXPECT_EQ(boxes[1].text, "Record has been inserted successfully.");
  EXPECT_EQ(boxes[1].title, "EA/EC Form");
  // Values by column order: E802's new text, amounts and year, zeros in the boxes left untouched,
  // and -1.25 last in Gross_Adjustment.
  EXPECT_EQ(Row("E802"),
            QStringList({"'E802'", "'2024'", "'31-12-2024'", "'O''CLOCK TIPS'", "0.0", "10.5", "''", "0.0",
                         "'SEDAN'", "'2020'", "''", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0",
                         "0.0", "0.0", "'LOT 5'", "0.0", "0.0", "0.0", "0.0", "0.0", "''", "0.0", "0.0", "0.0", "''",
                         "''", "0.0", "99.0", "0.0", "0.0", "0.0", "0.0", "0.0", "-1.25"}));
  // Unlike the current screen, this screen writes the saved position into the list row.
  EXPECT_EQ(screen.ListViewEAForm.ListItems()(2).SubItems(6), "DRIVER'S MATE");

  ui->Clear();
  screen.cboEA_Position.SetText("DRIVER");
  // A second save with a new position: one statement row and one position row remain, so both are
  // replaced and not appended.
  screen.cmdSave.Click();
  EXPECT_EQ(Value("SELECT COUNT(*) FROM EA_Form WHERE Employee_No = 'E802'").toInt(), 1);
  EXPECT_EQ(Value("SELECT group_concat(Position_Description, ',') FROM tblEA_Position WHERE Employee_No = 'E802'")
                .toString(),
            "DRIVER");
  EXPECT_EQ(Value("SELECT Position_Description FROM tblEA_Position WHERE Employee_No = 'E801'").toString(), "CLERK");
}

TEST_F(EaOldStatementScreenTest, SaveRefusesANumberThatIsNoneAndWritesNothing) {
  frmEA_Form_OLD& screen = Open();
  ClickRow(screen, 1);
  const QStringList before = Row("E801");
  // A letter O among the digits; the refusal names the box by its label and quotes the text as
  // typed.
  screen.txtB3_Amt.SetText("1O0");
  screen.cmdSave.Click();
  const auto boxes = Messages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "Value of living accomodation \"1O0\" is not a number: type it in digits, with at most one decimal point "
            "and a comma only between groups of three digits, such as 3955.25 or 1,000.00.");
  EXPECT_EQ(Row("E801"), before);

  ui->Clear();
  screen.txtB3_Amt.SetText("100");
  // With the number fixed, Cancel at the confirmation is the only thing that stops this save, and
  // the row must still match.
  ui->Answer(forms::vbCancel);
  screen.cmdSave.Click();
  EXPECT_EQ(Row("E801"), before);
}

// Every amount box of the older screen, pasted into with Ctrl+V, and every
// road from it to Save (Tab, a click, Alt+S, Enter): the statement stores
// the figure the box shows once left, or the box refuses its text by name,
// keeping it and the focus, and nothing is stored.
TEST_F(EaOldStatementScreenTest, EveryRoadToSaveStoresWhatTheBoxShowsOrRefusesItByName) {
  frmEA_Form_OLD& screen = Open();
  // The window is made active because the roads to Save send real keys and focus changes.
  QApplication::setActiveWindow(&screen);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
  ClickRow(screen, 1);
  for (const OldStatement::FieldRule& rule : OldStatement::FieldRules()) {
    // Only the rules with this format value are driven; the others are skipped.
    if (rule.format != 201) continue;
    forms::TextBox& box = screen.*rule.box;
    // Every parent up to the screen is shown, so a box on a tab that is not selected can take the
    // focus and keys.
    for (QWidget* w = box.Widget(); w && w != &screen; w = w->parentWidget()) w->show();
    box.SetEnabled(true);
    // The helper gets a reader for the whole row, a reader for this box's column in sen, and the
    // two messages a successful save shows.
    ExpectEveryRoadStoresWhatTheBoxShows(
        box, screen.cmdSave, *ui,
        {[] { return Row("E801"); },
         [column = QString::fromUtf8(rule.column)] {
           return diskfiles::SenOf(
               Value("SELECT " + column + " FROM EA_Form WHERE Employee_No = 'E801' AND EA_Year = '2024'"));
         },
         {"Confirm to save this record ?", "Record has been inserted successfully."}});
    // Reset so that the next box's save is not refused because of text left in this box.
    box.SetText("0.00");
  }
}

// A right-click on a row highlights it and shows its statement before the
// pop-up opens, as the pop-up acts on the row it highlights.
TEST_F(EaOldStatementScreenTest, ARightClickHighlightsTheRowUnderTheMouseBeforeThePopUp) {
  frmEA_Form_OLD& screen = Open();
  ClickRow(screen, 2);
  QTreeWidget* tree = screen.ListViewEAForm.Tree();
  forms::ListItem* highlightedAtPopUp = nullptr;
  QString shownAtPopUp;
  // The menu's handler is replaced so that it records the highlighted row and the shown statement
  // at the moment the pop-up's choice runs.
  screen.mnSelectAll.Click = [&] {
    highlightedAtPopUp = screen.ListViewEAForm.SelectedItem();
    shownAtPopUp = screen.txtDetails_Of_Payment.Text();
  };
  ui->AnswerMenu("mnSelectAll");
  const QPoint first = tree->visualItemRect(&screen.ListViewEAForm.ListItems()(1)).center();
  // Row 2 was clicked last, so finding row 1 highlighted proves the right-click moved the
  // highlight before the menu.
  QTest::mousePress(tree->viewport(), Qt::RightButton, {}, first);
  QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, first);
  QApplication::processEvents();
  EXPECT_EQ(highlightedAtPopUp, &screen.ListViewEAForm.ListItems()(1));
  EXPECT_EQ(shownAtPopUp, "BONUS");
  EXPECT_EQ(screen.ListViewEAForm.SelectedItem(), &screen.ListViewEAForm.ListItems()(1));
}

TEST_F(EaOldStatementScreenTest, ADateChangedAndAcceptedRedatesEveryStatementOfTheYear) {
  frmEA_Form_OLD& screen = Open();
  const struct {
    const char* typed;
    const char* stored2024;
    int messages;
  } cases[] = {{"31-12-2024", "31-12-2024", 0}, {"15012025", "15-01-2025", 0}, {"", "15-01-2025", 0},
               {"32-01-2025", "15-01-2025", 1}};
  for (const auto& c : cases) {
    ui->Clear();
    // The focus handlers are called directly around SetText, so the screen sees the same text at
    // entry and at leaving that a user's edit would give it.
    screen.txtRemark.GotFocus();
    screen.txtRemark.SetText(c.typed);
    screen.txtRemark.LostFocus();
    EXPECT_EQ(Value("SELECT Remark FROM EA_Form WHERE EA_Year = '2024'").toString(), c.stored2024) << c.typed;
    // The 2023 statement is never re-dated, whatever the case.
    EXPECT_EQ(Value("SELECT Remark FROM EA_Form WHERE EA_Year = '2023'").toString(), "31-12-2023") << c.typed;
    EXPECT_EQ(static_cast<int>(Messages().size()), c.messages) << c.typed;
  }
}

// The exemption work table is dropped, to be built afresh, unless the
// statements of this screen's year whose employee is now of the tax area
// hold a positive exemption in sum, or the sum cannot be read; nothing is
// told either way. E801 is of the area TST, E802 of "K'L".
TEST_F(EaOldStatementScreenTest, TheExemptionWorkTableIsDroppedUnlessTheScreensYearHoldsAnExemption) {
  frmEA_Form_OLD& screen = Open();
  Company().ExecuteNative("INSERT INTO Employee (Employee_No, Employee_Name, Tax_Area) VALUES "
                          "('E801', 'ALI', 'TST'), ('E802', 'BOB', 'K''L')");
  struct Case {
    const char* name;
    const char* taxArea;
    const char* exemptions;  // the Tax_Exemption of E801's 2024 and 2023 statements
    bool sumUnread;
    bool kept;
  };
  const Case cases[] = {
      {"an exemption of the screen's year and the area", "TST", "WHEN '2024' THEN 150 ELSE 0", false, true},
      {"an exemption of another year only", "TST", "WHEN '2023' THEN 150 ELSE 0", false, false},
      {"an exemption of an employee of another area", "K'L", "WHEN '2024' THEN 150 ELSE 0", false, false},
      {"an exemption below zero", "TST", "WHEN '2024' THEN -150 ELSE 0", false, false},
      {"a sum that cannot be read", "TST", "WHEN '2024' THEN 0 ELSE 0", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only E801 has EA_Form rows, so the CASE sets his 2024 and 2023 exemptions; E802 is touched
    // only through his tax area.
    Company().ExecuteNative(QString("UPDATE EA_Form SET Tax_Exemption = CASE EA_Year %1 END").arg(c.exemptions));
    Company().ExecuteNative("DROP TABLE IF EXISTS Tax_Exemption_Update");
    // The work table is rebuilt empty each time, so an empty column list afterwards can only mean
    // this run dropped it.
    Company().ExecuteNative("CREATE TABLE Tax_Exemption_Update (Employee_No TEXT, Tax_Exemption REAL)");
    // Renaming the area column makes the sum query fail, which this case expects to keep the
    // table.
    if (c.sumUnread) Company().ExecuteNative("ALTER TABLE Employee RENAME COLUMN Tax_Area TO Tax_Area_Away");
    ui->Clear();
    QString taxArea = c.taxArea;
    screen.RunUpdateExemption(taxArea);
    if (c.sumUnread) Company().ExecuteNative("ALTER TABLE Employee RENAME COLUMN Tax_Area_Away TO Tax_Area");
    EXPECT_EQ(Company().ColumnsOf("Tax_Exemption_Update").isEmpty(), !c.kept);
    // The area is passed by reference; this checks that the call leaves it as given, the quote in
    // "K'L" included.
    EXPECT_EQ(taxArea, c.taxArea);
    EXPECT_TRUE(ui->Prompts().empty());
  }
}

TEST_F(EaOldStatementScreenTest, EveryTabPictured) {
  frmEA_Form_OLD& screen = Open();
  ClickRow(screen, 1);
  // The folder comes from a build definition; mkpath creates it if it is missing, so the saves can
  // succeed.
  const QString folder = QString(BRELTPAY_ANNUAL_RENDERS);
  QDir().mkpath(folder);
  for (int tab = 1; tab <= 3; ++tab) {
    screen.SSTab1.SetSelectedItem(screen.SSTab1.Tabs()(tab));
    QApplication::processEvents();
    EXPECT_TRUE(screen.grab().save(folder + QString("/ea-old-tab-%1.png").arg(tab)));
    // Only the first tab shows FramePage1 and only the third shows FramePage3.
    EXPECT_TRUE(screen.FramePage1.Visible() == (tab == 1) && screen.FramePage3.Visible() == (tab == 3));
  }
}

// Print asks the catalogue for the EA statements as the current screen's
// Print does: the viewer opens beside the screen on the statements ticked on
// the current screen, one page each.
TEST_F(EaOldStatementScreenTest, PrintOpensTheViewerOnTheEaStatements) {
  frmEA_Form_OLD& screen = Open();
  frmReport& launcher = Forms::get<frmReport>();
  // The launcher's button opens the current screen, whose ticked rows this print uses.
  launcher.cmdOther.Click();
  forms::ListItemCollection& current = Forms::get<frmEA_Form>().ListViewEAForm.ListItems();
  ASSERT_GE(current.Count(), 3);
  QStringList ticked;
  for (int row = 1; row <= current.Count(); ++row) {
    current(row).SetChecked(row <= 2);
    // Sub item 2 is the employee name, upper-cased so each page can be matched regardless of case.
    if (row <= 2) ticked << current(row).SubItems(2).toUpper();
  }
  ui->Clear();

  screen.cmdPrint.Click();

  EXPECT_TRUE(Messages().empty());
  ASSERT_TRUE(Forms::IsLoaded<frmCrystal_Report>());
  auto& viewer = Forms::get<frmCrystal_Report>();
  EXPECT_TRUE(viewer.Visible());
  ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
  EXPECT_EQ(ReportDeclare::OpenedReport().Definition().fileName, "EA Form.rpt");
  const std::vector<report::LayoutPage>& pages = viewer.Content()->layout->pages;
  ASSERT_EQ(pages.size(), 2u);
  for (size_t page = 0; page < pages.size(); ++page) {
    QStringList texts;
    for (const report::LayoutItem& item : pages[page].items) texts << item.text;
    // Page i must hold the i-th ticked name, so the pages follow the order of the ticked rows.
    EXPECT_TRUE(texts.join('\n').toUpper().contains(ticked[page])) << ticked[page].toStdString();
  }
  EXPECT_TRUE(Forms::IsLoaded<frmEA_Form_OLD>());
}

TEST_F(EaOldStatementScreenTest, PrintWithAnEmptyListSaysSoAndCancelCloses) {
  frmEA_Form_OLD& screen = Open();
  screen.ListViewEAForm.ListItems().Clear();
  screen.cmdPrint.Click();
  const auto boxes = Messages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "No record to print.");
  EXPECT_EQ(boxes[0].title, "No Record");
  screen.cmdCancel.Click();
  EXPECT_FALSE(Forms::IsLoaded<frmEA_Form_OLD>());
  // Cancel unloads only the screen; endStatus being empty shows the program was not ended.
  EXPECT_FALSE(endStatus.has_value());
}

}  // namespace
