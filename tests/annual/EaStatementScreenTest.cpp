#include <QApplication>
#include <QTest>

#include "BoxRoads.h"
#include "EaStatementFixture.h"
#include "ListViewInput.h"
#include "annual/EaStatementFields.h"
#include "diskfiles/SenAmount.h"
#include "foundation/ListViewProcedures.h"

namespace {

using forms::Forms;
using forms::PromptKind;

constexpr long kGrey = 0xC0C0C0;
constexpr long kWhite = 0xFFFFFF;

#define NOT_A_NUMBER                                                                                     \
  "is not a number: type it in digits, with at most one decimal point and a comma only between groups of " \
  "three digits, such as 3955.25 or 1,000.00"

const QString kCategory2 = "Category 2 : Married and husband or wife is not working";
const QString kCategory3 =
    "Category 3 : Married and husband or wife is working, divorced or windowed, or single with adopted child.";

TEST_F(EaStatementScreenTest, AClickedRowShowsItsStatementOnTheTabs) {
  frmEA_Form& screen = Open();
  Company().ExecuteNative(
      "UPDATE EA_Form_New SET Job_Designation = 'ESTATE CLERK', Department = 'FIELD', Number_Of_Children = 2, "
      "Date_Of_Commencement = '01-03-2024', Gross_Salary_Amt = 24000.5, Bonus_Amt = 1000, Zakat_Other_Amt = 150, "
      "Gross_Tip_Amt = NULL, Total_Pension = 12.5, Category_Of_Employee = '2', Tax_Borne_By_Employee = '1', "
      "Tax_Exempted_Type_1 = 'PETROL', Tax_Exempted_Amout_1 = 600, EA_Date = '15-01-2025', "
      "Name_Provident_Fund = 'KWSP', Monthly_Tax_Amt = 1234.56 WHERE Employee_No = 'E901'");
  ClickRow(2);

  const std::pair<forms::TextBox*, const char*> shown[] = {
      {&screen.txtEmployee_No, "E901"},         {&screen.txtFull_Name, "Zed O'Neil"},
      {&screen.txtJob_Designation, "ESTATE CLERK"}, {&screen.txtDepartment, "FIELD"},
      {&screen.txtPayroll_No, "E901"},          {&screen.txtIC_No, "NEW1"},
      {&screen.txtPAssport_No, "P1"},           {&screen.txtEPF_No, "EPF1"},
      {&screen.txtSocso_No, "NEW1"},            {&screen.txtNo_Of_Children, "2"},
      {&screen.txtDate_Of_Commencement, "01-03-2024"}, {&screen.txtDate_Of_Cessation, ""},
      {&screen.txtGross_Salary_Amt, "24000.50"}, {&screen.txtFees_Amt, "1000.00"},
      {&screen.txtGross_Tip_Amt, "0.00"},       {&screen.txtZakat_Other_Amt, "150.00"},
      {&screen.txtTotal_Pensions, "12.50"},     {&screen.txtMonthly_Tax_Amt, "1234.56"},
      {&screen.txtRemark, "15-01-2025"},        {&screen.txtName_Provident_Fund, "KWSP"},
      {&screen.txtType_Of_Allowance_Exempted_1, "PETROL"},
      {&screen.txtType_Of_Allowance_Exempted_Amount_1, "600.00"},
      {&screen.txtType_Of_Allowance_Exempted_Amount_2, "0.00"}};
  for (const auto& [box, text] : shown) EXPECT_EQ(box->Text(), text) << box->Name().toStdString();
  EXPECT_EQ(screen.cboCategory_Of_Employee.Text(), kCategory2);
  EXPECT_EQ(screen.cboTax_Borne_By_Employer.Text(), "Yes");
  // The hidden frame is neither loaded nor cleared.
  EXPECT_EQ(screen.txtTotal_Payment_Amt_1.Text(), "0.00");

  // A row whose statement is gone empties the statement boxes and leaves the
  // others as they were; nothing is loaded any more.
  Company().ExecuteNative("DELETE FROM EA_Form_New WHERE Employee_No = 'E902'");
  ClickRow(1);
  EXPECT_EQ(screen.txtEmployee_No.Text(), "");
  EXPECT_EQ(screen.txtFull_Name.Text(), "");
  EXPECT_EQ(screen.txtGross_Salary_Amt.Text(), "");
  EXPECT_EQ(screen.txtDepartment.Text(), "FIELD");
  EXPECT_EQ(screen.txtZakat_Other_Amt.Text(), "150.00");
  EXPECT_EQ(screen.txtRemark.Text(), "15-01-2025");
  EXPECT_EQ(screen.cboTax_Borne_By_Employer.Text(), "Yes");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(EaStatementScreenTest, StoredCodesShowAsTextsAndTextsSaveAsCodes) {
  frmEA_Form& screen = Open();
  const struct {
    const char* stored;  // SQL
    QString categoryShown;
    const char* taxBorneShown;
  } loads[] = {{"'1'", "Category 1 : Single", "Yes"}, {"'2'", kCategory2, "No"}, {"'3'", kCategory3, "No"},
               {"''", kCategory3, "No"},          {"NULL", kCategory3, "No"}, {"'9'", kCategory3, "No"}};
  for (const auto& c : loads) {
    Company().ExecuteNative(QString("UPDATE EA_Form_New SET Category_Of_Employee = %1, Tax_Borne_By_Employee = %1")
                                .arg(c.stored));
    ClickRow(2);
    EXPECT_EQ(screen.cboCategory_Of_Employee.Text(), c.categoryShown) << c.stored;
    EXPECT_EQ(screen.cboTax_Borne_By_Employer.Text(), c.taxBorneShown) << c.stored;
  }

  const struct {
    QString category;
    const char* taxBorne;
    const char* savedCategory;
    const char* savedTaxBorne;
  } saves[] = {{"Category 1 : Single", "Yes", "1", "1"},
               {kCategory2, "No", "2", "2"},
               {kCategory3, "YES", "3", "2"},
               {"CATEGORY 1 : SINGLE", "", "3", "2"}};
  for (const auto& c : saves) {
    ClickRow(2);
    screen.cboCategory_Of_Employee.SetText(c.category);
    screen.cboTax_Borne_By_Employer.SetText(c.taxBorne);
    screen.cmdSave.Click();
    EXPECT_EQ(StatementValue("E901", "Category_Of_Employee").toString(), c.savedCategory) << c.category.toStdString();
    EXPECT_EQ(StatementValue("E901", "Tax_Borne_By_Employee").toString(), c.savedTaxBorne) << c.taxBorne;
  }
}

// The whole row after a save: the shown-only columns keep what they had,
// every other column takes its box, texts as typed (the trimmed three
// without their outer blanks), amounts as numbers.
TEST_F(EaStatementScreenTest, SaveWritesTheBoxesBackIntoTheStatementAndItsPosition) {
  frmEA_Form& screen = Open();
  ClickRow(2);
  const std::pair<forms::TextBox*, const char*> typed[] = {
      {&screen.txtRemark, "30-12-2024"},
      {&screen.txtJob_Designation, "  O'BRIEN CLERK  "},
      {&screen.txtDepartment, "FIELD"},
      {&screen.txtNo_Of_Children, "3"},
      {&screen.txtDate_Of_Commencement, "01-03-2024"},
      {&screen.txtGross_Salary_Amt, "25000.75"},
      {&screen.txtFees_Amt, "1000.00"},
      {&screen.txtDetails_Of_Payment, "tips at 5 o'clock "},
      {&screen.txtGross_Tip_Amt, "120.50"},
      {&screen.txtGratuity_Period_From, "01-2020"},
      {&screen.txtGratuity_Period_To, "12-2023"},
      {&screen.txtGratuity_Amt, "-10.00"},
      {&screen.txtBenefit_Of_Leave_Passage_For_Travel, "LOTS"},
      {&screen.txtType_Of_Income_A, "ARREARS 2023"},
      {&screen.txtBenefits, "CAR"},
      {&screen.txtBenefits_Amt, "3600.00"},
      {&screen.txtLiving_Address, "LOT 5, JALAN PENDING"},
      {&screen.txtTotal_Pensions, "7.00"},
      {&screen.txtMonthly_Tax_Amt, "2400.00"},
      {&screen.txtApproved_Donations, ""},
      {&screen.txtZakat_Other_Amt, "150.00"},
      {&screen.txtTotal_Qualifying_Amt, "6000.00"},
      {&screen.txtName_Provident_Fund, "KWSP"},
      {&screen.txtAmount_Compulsory, "2750.00"},
      {&screen.txtTax_Exemption_Amt, "600.00"},
      {&screen.txtType_Of_Allowance_Exempted_1, " PETROL "},
      {&screen.txtType_Of_Allowance_Exempted_Amount_1, "ABC"},
      {&screen.txtType_Of_Allowance_Exempted_Amount_2, "600.00"}};
  for (const auto& [box, text] : typed) box->SetText(text);
  screen.txtFull_Name.SetText("NOT SAVED");
  screen.cboCategory_Of_Employee.SetText(kCategory2);
  screen.cboTax_Borne_By_Employer.SetText("Yes");
  ui->Answer(forms::vbOK);
  screen.cmdSave.Click();

  const auto boxes = Messages();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Confirm to save this record ?");
  EXPECT_EQ(boxes[0].style, forms::vbOKCancel);
  EXPECT_EQ(boxes[0].title, "EA/EC Form");
  EXPECT_EQ(boxes[1].text, "Record has been successfully save.");
  EXPECT_EQ(boxes[1].style, forms::vbInformation);
  // The boxes saved as 0.00 show it.
  EXPECT_EQ(screen.txtType_Of_Allowance_Exempted_Amount_1.Text(), "0.00");
  EXPECT_EQ(screen.txtBenefit_Of_Leave_Passage_For_Travel.Text(), "0.00");
  EXPECT_EQ(screen.txtApproved_Donations.Text(), "0.00");

  EXPECT_EQ(StatementRow("E901"),
            QStringList({"'E901'", "'2024'", "'TST'", "'Zed O''Neil'", "'NEW1'", "'O''BRIEN CLERK'", "'EPF1'",
                         "'NEW1'", "'E901'", "'P1'", "'30-12-2024'", "'FIELD'",
                         // Gross_Salary_Amt .. SOCSO_Amt
                         "25000.75", "1000.0", "2400.0", "0.0", "0.0", "3.0", "6000.0", "2750.0", "0.0",
                         // Name_Provident_Fund, Tax_Borne_By_Employee, Category_Of_Employee, Tax_Exempt_Amt
                         "'KWSP'", "'1'", "'2'", "600.0",
                         // Date_Of_Commencement .. Gratuity_Amt
                         "'01-03-2024'", "''", "'tips at 5 o''clock '", "120.5", "0.0", "0.0", "-10.0",
                         // Gratuity_Period_From .. Total_Pension
                         "'01-2020'", "'12-2023'", "'ARREARS 2023'", "''", "0.0", "'CAR'", "3600.0",
                         "'LOT 5, JALAN PENDING'", "0.0", "0.0", "0.0", "0.0", "0.0", "7.0",
                         // Relief_Amt, Zakat_Other_Amt, Benefit_Of_Leave_Passage_For_Travel
                         "0.0", "150.0", "0.0",
                         // the four exempt types and amounts, Approved_Donations
                         "'PETROL'", "''", "''", "''", "0.0", "600.0", "0.0", "0.0", "0.0"}));
  EXPECT_EQ(Value("SELECT group_concat(Employee_No || '|' || Position_Description || '|' || EA_Year, ';') "
                  "FROM tblEA_Position WHERE EA_Year = '2024'")
                .toString(),
            "E901|O'BRIEN CLERK|2024");
  // The list's position column stays as it was.
  EXPECT_EQ(screen.ListViewEAForm.ListItems()(2).SubItems(6), "Estate Clerk");
}

// An employee number is taken as stored: "E901 " is another employee than
// "E901". The year's first seed makes each his own statement, and the save
// of one writes his statement and his designation alone.
TEST_F(EaStatementScreenTest, ANumberWithATrailingBlankIsAnotherEmployeesStatement) {
  frmEA_Form& screen =
      Open({"INSERT INTO Employee (Employee_No, Employee_Name, Old_IC_No, New_IC_No, Position, EPF_Code, SOCSO_Code, "
            "Passport_No, Tax_Code, Tax_Area, Terminate_Date) VALUES "
            "('E901 ', 'Yusof', 'OLD5', 'NEW5', 'PX', 'EPF5', 'S5', '', 'T5', 'TST', '')",
            "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date) VALUES ('X6', 'E901 ', '2024-04-30 00:00:00')"});
  const QString statements =
      "SELECT group_concat(quote(Employee_No) || ':' || Employee_Name || ':' || Job_Designation, ',') FROM "
      "(SELECT * FROM EA_Form_New WHERE EA_Year = '2024' AND TAX_Area = 'TST' ORDER BY Employee_No)";
  EXPECT_EQ(Value(statements).toString().toStdString(),
            "'E901':Zed O'Neil:Estate Clerk,'E901 ':Yusof:Estate Clerk,'E902':Adam:");
  int yusof = 0;
  for (int i = 1; i <= screen.ListViewEAForm.ListItems().Count(); ++i)
    if (screen.ListViewEAForm.ListItems()(i).SubItems(1) == "E901 ") yusof = i;
  ASSERT_NE(yusof, 0) << Column(1).join('|').toStdString();
  ClickRow(yusof);
  ASSERT_EQ(screen.txtFull_Name.Text(), "Yusof");
  screen.txtJob_Designation.SetText("MANDOR");
  ui->Answer(forms::vbOK);
  screen.cmdSave.Click();

  EXPECT_EQ(Value(statements).toString().toStdString(),
            "'E901':Zed O'Neil:Estate Clerk,'E901 ':Yusof:MANDOR,'E902':Adam:");
  EXPECT_EQ(Value("SELECT group_concat(quote(Employee_No) || ':' || Position_Description, ',') FROM "
                  "(SELECT * FROM tblEA_Position WHERE EA_Year = '2024' ORDER BY Employee_No)")
                .toString()
                .toStdString(),
            "'E901 ':MANDOR");
}

// The faults of the save that wrote nothing or wrote wrong: each case leaves
// the statement as it was and reports no success.
TEST_F(EaStatementScreenTest, SaveRefusesWhatItCannotWriteAndSaysSo) {
  frmEA_Form& screen = Open();
  const QStringList before = StatementRow("E901");
  const struct {
    const char* what;
    std::function<void(frmEA_Form&)> arrange;
    const char* message;
    forms::Control* focus;
  } cases[] = {
      {"letters in an amount", [](frmEA_Form& s) { s.txtGratuity_Amt.SetText("12A"); },
       "Gratuity \"12A\" " NOT_A_NUMBER ".", &screen.txtGratuity_Amt},
      {"a comma amid the digits", [](frmEA_Form& s) { s.txtRelief_Amt.SetText("3955,25"); },
       "Relief \"3955,25\" " NOT_A_NUMBER ".", &screen.txtRelief_Amt},
      {"a lone minus", [](frmEA_Form& s) { s.txtFees_Amt.SetText("-"); },
       "Fees, commission or bonus \"-\" " NOT_A_NUMBER ".", &screen.txtFees_Amt},
      {"letters in the children", [](frmEA_Form& s) { s.txtNo_Of_Children.SetText("2X"); },
       "Number Of Children \"2X\" " NOT_A_NUMBER ".", &screen.txtNo_Of_Children},
      {"children below 0", [](frmEA_Form& s) { s.txtNo_Of_Children.SetText("-3"); },
       "Number Of Children \"-3\" is below 0: type a number of 0 or more.", &screen.txtNo_Of_Children},
      {"an amount with SQL in it", [](frmEA_Form& s) { s.txtGross_Salary_Amt.SetText("0, Employee_Name = 'X'"); },
       "Gross salary \"0, Employee_Name = 'X'\" " NOT_A_NUMBER ".", &screen.txtGross_Salary_Amt},
      {"an amount longer than a stored amount keeps", [](frmEA_Form& s) { s.txtFees_Amt.SetText("1234567890123456"); },
       "Fees, commission or bonus \"1234567890123456\" has more digits than an amount keeps: type at most 13 digits "
       "before the decimal point, up to 9,999,999,999,999.99.",
       &screen.txtFees_Amt},
  };
  Activate(screen);
  for (const auto& c : cases) {
    ClickRow(2);
    c.arrange(screen);
    ui->Clear();
    screen.cmdSave.Click();
    QApplication::processEvents();
    const auto boxes = Messages();
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes[0].text, c.message) << c.what;
    EXPECT_EQ(boxes[0].title, "EA/EC Form") << c.what;
    EXPECT_TRUE(HasFocus(*c.focus)) << c.what;
    EXPECT_EQ(StatementRow("E901"), before) << c.what;
    // The box the save refused keeps the focus until it holds a number: the
    // next row is clicked once it does.
    dynamic_cast<forms::Field&>(*c.focus).SetText(c.focus == &screen.txtNo_Of_Children ? "0" : "0.00");
  }
  EXPECT_EQ(Value("SELECT COUNT(*) FROM tblEA_Position").toInt(), 0);
}

// Every number is read as its box reads it when left, whether the clerk
// left it or the program put it there: the save writes the figure the box
// then shows, and the box shows it. A figure loaded as stored text
// ("1,200.00") is saved as the amount it reads, not refused as "must be a
// number" nor written as typed.
TEST_F(EaStatementScreenTest, SaveWritesEachNumberAsItsBoxShowsIt) {
  frmEA_Form& screen = Open();
  ClickRow(2);
  const struct {
    forms::TextBox* box;
    const char* column;
    const char* text;
    const char* shown;
    const char* stored;
  } numbers[] = {
      {&screen.txtGross_Salary_Amt, "Gross_Salary_Amt", "1,000.00", "1000.00", "1000"},
      {&screen.txtFees_Amt, "Bonus_Amt", "0.005", "0.01", "0.01"},
      {&screen.txtGratuity_Amt, "Gratuity_Amt", "000000000000001234", "1234.00", "1234"},
      {&screen.txtRelief_Amt, "Relief_Amt", "", "0.00", "0"},
      {&screen.txtBenefits_Amt, "Benefits_Amt", " .5 ", "0.50", "0.5"},
      {&screen.txtNo_Of_Children, "Number_Of_Children", "2.5", "3", "3"},
      {&screen.txtBenefit_Of_Leave_Passage_For_Travel, "Benefit_Of_Leave_Passage_For_Travel", "1,2", "0.00", "0"},
  };
  for (const auto& n : numbers) n.box->SetText(n.text);
  screen.cmdSave.Click();
  for (const auto& n : numbers) {
    EXPECT_EQ(n.box->Text(), n.shown) << n.column;
    EXPECT_EQ(StatementValue("E901", n.column).toString(), n.stored) << n.column;
  }
}

// Every amount box of the statement, pasted into with Ctrl+V, and every
// road from it to Save (Tab, a click, Alt+S, Enter): the statement stores
// the figure the box shows once left, or the box refuses its text by name,
// keeping it and the focus, and nothing is stored. Alt+S stored 0.005
// while the box then showed 0.01, and refused "1,000.00" that Tab took.
TEST_F(EaStatementScreenTest, EveryRoadToSaveStoresWhatTheBoxShowsOrRefusesItByName) {
  frmEA_Form& screen = Open();
  Activate(screen);
  ClickRow(2);
  ASSERT_EQ(screen.txtEmployee_No.Text(), "E901");
  for (const EaStatement::FieldRule& rule : EaStatement::FieldRules()) {
    if (!EaStatement::IsAmountBox(rule.value) || rule.locked) continue;
    forms::TextBox& box = screen.*rule.box;
    for (QWidget* w = box.Widget(); w && w != &screen; w = w->parentWidget()) w->show();
    box.SetEnabled(true);
    ExpectEveryRoadStoresWhatTheBoxShows(
        box, screen.cmdSave, *ui,
        {[] { return StatementRow("E901"); },
         [column = rule.column] { return diskfiles::SenOf(StatementValue("E901", column)); },
         {"Confirm to save this record ?", "Record has been successfully save."}});
    box.SetText("0.00");
  }
}

TEST_F(EaStatementScreenTest, SaveWithNothingLoadedOrNothingFoundReportsNoSuccess) {
  frmEA_Form& screen = Open();
  screen.cmdSave.Click();
  auto boxes = Messages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Please choose an employee in the list first.");

  // A row whose statement is missing loads nothing either: the refusal says
  // so, although a row is chosen.
  Company().ExecuteNative("DELETE FROM EA_Form_New WHERE Employee_No = 'E902'");
  ClickRow(1);
  ui->Clear();
  screen.cmdSave.Click();
  boxes = Messages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "Employee E902 has no statement of 2024 in TST to save: tick the employee's row and press Generate EA to "
            "make it.");

  // A statement removed after it was loaded is not found at the save, and
  // its position is not written either.
  ClickRow(2);
  Company().ExecuteNative("DELETE FROM EA_Form_New WHERE Employee_No = 'E901'");
  ui->Clear();
  screen.cmdSave.Click();
  boxes = Messages();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "Record not found.");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM tblEA_Position").toInt(), 0);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM EA_Form_New").toInt(), 0);
}

// A click on the list's empty space, or a Ctrl+click on the highlighted
// row, leaves no employee chosen: the tabs then show no statement, and Save
// asks for one.
TEST_F(EaStatementScreenTest, NoEmployeeLeftChosenEmptiesTheTabs) {
  frmEA_Form& screen = Open();
  Activate(screen);
  for (const ChoiceClearing how : {ChoiceClearing::EmptySpace, ChoiceClearing::CtrlClick}) {
    SCOPED_TRACE(ChoiceClearingName(how));
    ClickRow(2);
    ASSERT_FALSE(screen.txtEmployee_No.Text().isEmpty());
    ClearChoice(screen.ListViewEAForm, how);
    EXPECT_EQ(screen.ListViewEAForm.SelectedItem(), nullptr);
    EXPECT_EQ(screen.txtEmployee_No.Text(), "");
    EXPECT_EQ(screen.txtGross_Salary_Amt.Text(), "");
    ui->Clear();
    screen.cmdSave.Click();
    const auto boxes = Messages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Please choose an employee in the list first.");
  }
}

TEST_F(EaStatementScreenTest, SaveWithAnEmptyListDoesNothingAndSaysNothing) {
  frmEA_Form& screen = Open();
  ClickRow(2);
  const QStringList before = StatementRow("E901");
  screen.txtGross_Salary_Amt.SetText("99.00");
  screen.ListViewEAForm.ListItems().Clear();
  screen.cmdSave.Click();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(StatementRow("E901"), before);
}

TEST_F(EaStatementScreenTest, CancelAtTheConfirmationWritesNothing) {
  frmEA_Form& screen = Open();
  ClickRow(2);
  const QStringList before = StatementRow("E901");
  screen.txtGross_Salary_Amt.SetText("99.00");
  screen.txtType_Of_Allowance_Exempted_Amount_1.SetText("ABC");
  ui->Answer(forms::vbCancel);
  screen.cmdSave.Click();
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(StatementRow("E901"), before);
  EXPECT_EQ(screen.txtType_Of_Allowance_Exempted_Amount_1.Text(), "ABC");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM tblEA_Position").toInt(), 0);
}

// A clerk who clicks one row, then chooses another by a click on its text,
// on its tick box or by the arrow keys, and types there edits the statement
// of the row he sees highlighted: Save writes that one and leaves the row
// first clicked as it was.
TEST_F(EaStatementScreenTest, TheStatementSavedIsTheRowHighlighted) {
  frmEA_Form& screen = Open();
  Activate(screen);
  const QStringList adam = StatementRow("E902");
  double typed = 4320;
  for (const RowChoice how : {RowChoice::ArrowKeys, RowChoice::Text, RowChoice::TickBox}) {
    SCOPED_TRACE(RowChoiceName(how));
    ClickRow(1);
    ASSERT_EQ(screen.txtEmployee_No.Text(), "E902");
    ChooseRow(screen.ListViewEAForm, 2, how);
    ASSERT_EQ(screen.ListViewEAForm.SelectedItem(), &screen.ListViewEAForm.ListItems()(2));
    EXPECT_EQ(screen.txtEmployee_No.Text(), "E901") << "the highlighted row's statement shows";
    EXPECT_EQ(screen.txtFull_Name.Text(), "Zed O'Neil");

    screen.SSTab1.SetSelectedItem(screen.SSTab1.Tabs()(2));
    screen.txtGross_Salary_Amt.SetText("");
    typed += 1;
    Type(screen.txtGross_Salary_Amt, QString::number(typed));
    Leave(screen);
    ui->Answer(forms::vbOK);
    screen.cmdSave.Click();
    EXPECT_EQ(StatementValue("E901", "Gross_Salary_Amt").toDouble(), typed);
    EXPECT_EQ(StatementRow("E902"), adam);
    screen.SSTab1.SetSelectedItem(screen.SSTab1.Tabs()(1));
  }
}

// What each box takes from the keyboard and makes of its text when left,
// typed for real into the box on its tab.
TEST_F(EaStatementScreenTest, EachBoxFiltersItsKeysAndFormatsItsTextOnLeaving) {
  frmEA_Form& screen = Open();
  ClickRow(2);
  Activate(screen);
  const struct {
    int tab;
    forms::Control* box;
    const char* before;
    const char* keys;
    const char* left;  // the text once the focus has left
    int messages;
  } cases[] = {
      // An amount keeps every key typed and is judged whole on leaving, as a
      // pasted one: rounded to the sen it shows, or refused by name.
      {2, &screen.txtGross_Salary_Amt, "0.00", ".5", "0.50", 0},
      {2, &screen.txtGross_Salary_Amt, "0.00", "1234.5", "1234.50", 0},
      {2, &screen.txtGross_Salary_Amt, "0.00", "12.345", "12.35", 0},
      {2, &screen.txtGross_Salary_Amt, "0.00", "1,234.5", "1234.50", 0},
      {2, &screen.txtGross_Salary_Amt, "0.00", "3955,25", "3955,25", 1},
      {2, &screen.txtFees_Amt, "0.00", "", "0.00", 0},
      {2, &screen.txtGratuity_Amt, "0.00", "-7a", "-7A", 1},
      {2, &screen.txtBenefit_Of_Leave_Passage_For_Travel, "0.00", "12", "12.00", 0},
      {2, &screen.txtDetails_Of_Payment, "", "a'b", "a'b", 0},  // takes any key
      {2, &screen.txtGratuity_Period_From, "", "jan'20", "JAN20", 0},
      {1, &screen.txtNo_Of_Children, "0", "12a34", "123", 0},
      {1, &screen.txtJob_Designation, "", "clerk's", "CLERKS", 0},
      {1, &screen.cboTax_Borne_By_Employer, "No", "yes", "YES", 0},
      {1, &screen.cboCategory_Of_Employee, "1", "a'", "A", 0},
      {1, &screen.txtDate_Of_Commencement, "", "01032024", "01-03-2024", 0},
      {1, &screen.txtDate_Of_Cessation, "", "1-3-2024", "", 1},  // "Invalid date format."
      {1, &screen.txtFull_Name, "ZED", "x", "ZED", 0},                   // locked
      {4, &screen.txtMonthly_Tax_Amt, "0.00", "5", "0.00", 0},           // locked
      {5, &screen.txtType_Of_Allowance_Exempted_Amount_4, "0.00", "12345678901", "1234567890.00", 0},
  };
  for (const auto& c : cases) {
    screen.SSTab1.SetSelectedItem(screen.SSTab1.Tabs()(c.tab));
    auto* field = dynamic_cast<forms::Field*>(c.box);
    ASSERT_NE(field, nullptr);
    field->SetText(c.before);
    Type(*c.box, c.keys);
    Leave(screen);
    EXPECT_EQ(field->Text(), c.left) << c.box->Name().toStdString() << " " << c.keys;
    EXPECT_EQ(static_cast<int>(Messages().size()), c.messages) << c.box->Name().toStdString() << " " << c.keys;
    // A refused text keeps the focus in its box until the box holds what it takes.
    EXPECT_EQ(HasFocus(*c.box), c.messages > 0) << c.box->Name().toStdString() << " " << c.keys;
    field->SetText(c.before);
    Leave(screen);
    ui->Clear();
  }
}

TEST_F(EaStatementScreenTest, AnAmountLeftAsAPointOrAMinusIsNormalisedOrKeepsTheFocus) {
  frmEA_Form& screen = Open();
  Activate(screen);
  screen.SSTab1.SetSelectedItem(screen.SSTab1.Tabs()(4));
  screen.txtRelief_Amt.SetText(".5");
  screen.txtRelief_Amt.SetFocus();
  QApplication::processEvents();
  screen.txtRelief_Amt.SetText(".5");
  Leave(screen);
  EXPECT_EQ(screen.txtRelief_Amt.Text(), "0.50");

  screen.txtRelief_Amt.SetFocus();
  QApplication::processEvents();
  screen.txtRelief_Amt.SetText("-");
  Leave(screen);
  EXPECT_EQ(screen.txtRelief_Amt.Text(), "-");
  EXPECT_TRUE(HasFocus(screen.txtRelief_Amt));

  // The grey of a locked amount lasts until the focus first leaves it.
  EXPECT_EQ(screen.txtSOCSO_Amt.BackColor(), kGrey);
  screen.txtRelief_Amt.SetText("1");
  screen.txtSOCSO_Amt.SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(screen.txtSOCSO_Amt.BackColor(), kGrey);  // no highlight on entry
  Leave(screen);
  EXPECT_EQ(screen.txtSOCSO_Amt.BackColor(), kWhite);
}

TEST_F(EaStatementScreenTest, TheEcFormClosesTheEaFieldsAndOpensItsOwn) {
  frmEA_Form& screen = Open();
  forms::TextBox* const eaOnly[] = {&screen.txtFees_Amt,          &screen.txtDetails_Of_Payment,
                                    &screen.txtGross_Tip_Amt,     &screen.txtIncome_Tax_Amt,
                                    &screen.txtEmployee_Share_Amt, &screen.txtLiving_Address,
                                    &screen.txtValue_Of_Living_Amt, &screen.txtRefund_From_Amt,
                                    &screen.txtCompensation_Amt,  &screen.txtPensions_Amt,
                                    &screen.txtAnnuities_Amt};
  forms::TextBox& ecOnly = screen.txtBenefit_Of_Leave_Passage_For_Travel;
  // As the screen opens the switch has not run: everything is open.
  EXPECT_TRUE(screen.optEA.Value());
  EXPECT_EQ(screen.cmdPrint.Caption(), "&Print EA Form");
  for (forms::TextBox* box : eaOnly) EXPECT_TRUE(box->Enabled()) << box->Name().toStdString();
  EXPECT_TRUE(ecOnly.Enabled());

  ClickRow(2);
  screen.txtFees_Amt.SetText("500.00");
  screen.optEC.SetValue(true);
  EXPECT_EQ(screen.cmdPrint.Caption(), "&Print EC Form");
  EXPECT_EQ(screen.lblGross_Salary_Wages_Leave_Pay.Caption(),
            "-  Salary, including Leave Pay, Bonus, Taxable Allowances and others");
  for (forms::TextBox* box : eaOnly) {
    EXPECT_FALSE(box->Enabled()) << box->Name().toStdString();
    EXPECT_EQ(box->BackColor(), kGrey) << box->Name().toStdString();
  }
  EXPECT_TRUE(ecOnly.Enabled());
  EXPECT_EQ(ecOnly.BackColor(), kWhite);
  EXPECT_EQ(screen.txtFees_Amt.Text(), "500.00");

  // A closed field is saved all the same.
  screen.cmdSave.Click();
  EXPECT_EQ(StatementValue("E901", "Bonus_Amt").toDouble(), 500.0);

  screen.optEA.SetValue(true);
  EXPECT_EQ(screen.cmdPrint.Caption(), "&Print EA Form");
  EXPECT_EQ(screen.lblGross_Salary_Wages_Leave_Pay.Caption(),
            "-  Gross salary, wages or leave pay (including overtime pay)");
  for (forms::TextBox* box : eaOnly) {
    EXPECT_TRUE(box->Enabled()) << box->Name().toStdString();
    EXPECT_EQ(box->BackColor(), kWhite) << box->Name().toStdString();
  }
  EXPECT_FALSE(ecOnly.Enabled());
  EXPECT_EQ(ecOnly.BackColor(), kGrey);
}

// The date re-dates every statement of the year and the launcher's tax
// area when it changed and passed its check; each case starts from stored
// dates "X".
TEST_F(EaStatementScreenTest, ADateChangedAndAcceptedRedatesTheYearsStatements) {
  frmEA_Form& screen = Open();
  Company().ExecuteNative(
      "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, EA_Date) VALUES "
      "('E901', '2024', 'KUC', 'X'), ('E901', '2023', 'TST', 'X')");
  screen.ListViewEAForm.ListItems()(1).SetChecked(false);
  const struct {
    const char* before;
    const char* typed;  // null: left untouched
    const char* shown;
    const char* stored;  // in both statements of 2024 and TST
    int messages;
  } cases[] = {
      {"31-12-2024", nullptr, "31-12-2024", "X", 0},
      {"31-12-2024", "", "", "X", 0},
      {"31-12-2024", "15-01-2025", "15-01-2025", "15-01-2025", 0},
      {"31-12-2024", "15012025", "15-01-2025", "15-01-2025", 0},
      {"31/12/2020", nullptr, "31-12-2020", "31-12-2020", 0},
      {"31-12-2024", "32-13-2024", "", "X", 1},
      {"31-12-2024", "1-1-2024", "", "X", 1},
  };
  for (const auto& c : cases) {
    Company().ExecuteNative("UPDATE EA_Form_New SET EA_Date = 'X'");
    ui->Clear();
    screen.txtRemark.SetText(c.before);
    screen.txtRemark.GotFocus();
    if (c.typed) screen.txtRemark.SetText(c.typed);
    screen.txtRemark.LostFocus();
    const QString label = QString("%1 -> %2").arg(c.before, c.typed ? c.typed : "(untouched)");
    EXPECT_EQ(screen.txtRemark.Text(), c.shown) << label.toStdString();
    EXPECT_EQ(Value("SELECT group_concat(EA_Date, ',') FROM EA_Form_New WHERE EA_Year = '2024' AND TAX_Area = 'TST'")
                  .toString(),
              QString(c.stored) + "," + c.stored)
        << label.toStdString();
    EXPECT_EQ(Value("SELECT group_concat(EA_Date, ',') FROM EA_Form_New WHERE TAX_Area <> 'TST' OR EA_Year <> '2024'")
                  .toString(),
              "X,X")
        << label.toStdString();
    EXPECT_EQ(static_cast<int>(Messages().size()), c.messages) << label.toStdString();
  }
}

TEST_F(EaStatementScreenTest, HeadersSortAndRenumberAndThePopUpTicks) {
  frmEA_Form& screen = Open();
  forms::ListView& list = screen.ListViewEAForm;
  const auto click = [&list](int column) { list.ColumnClick(list.ColumnHeaders()(column)); };
  ASSERT_EQ(Column(2), QStringList({"Adam", "Zed O'Neil"}));
  click(3);  // "Employee Name"
  EXPECT_EQ(Column(2), QStringList({"Adam", "Zed O'Neil"}));
  click(3);
  EXPECT_EQ(Column(2), QStringList({"Zed O'Neil", "Adam"}));
  EXPECT_EQ(Column(0), QStringList({"1", "2"}));
  click(1);  // "No."
  EXPECT_EQ(Column(2), QStringList({"Zed O'Neil", "Adam"}));
  click(2);  // "Employee No"
  EXPECT_EQ(Column(1), QStringList({"E901", "E902"}));
  EXPECT_EQ(Column(0), QStringList({"1", "2"}));

  ui->AnswerMenu("mnClearAll");
  list.MouseDown(2, 0, 100, 100);
  EXPECT_FALSE(list.ListItems()(1).Checked());
  EXPECT_FALSE(list.ListItems()(2).Checked());
  ui->AnswerMenu("mnSelectAll");
  list.MouseDown(2, 0, 100, 100);
  EXPECT_TRUE(list.ListItems()(1).Checked());
  EXPECT_TRUE(list.ListItems()(2).Checked());
  list.MouseDown(1, 0, 100, 100);
  EXPECT_EQ(ui->Prompts(PromptKind::PopupMenu).size(), 2u);
  EXPECT_EQ(ui->Prompts(PromptKind::PopupMenu)[0].details, QStringList({"Select All", "Clear All"}));
}

// A right-click on a row highlights it and shows its statement before the
// pop-up opens, as the pop-up acts on the row it highlights: what the
// pop-up's choice finds is the row under the mouse.
TEST_F(EaStatementScreenTest, ARightClickHighlightsTheRowUnderTheMouseBeforeThePopUp) {
  frmEA_Form& screen = Open();
  forms::ListView& list = screen.ListViewEAForm;
  QTreeWidget* tree = list.Tree();
  ClickRow(1);
  ASSERT_EQ(screen.txtEmployee_No.Text(), "E902");
  forms::ListItem* highlightedAtPopUp = nullptr;
  QString shownAtPopUp;
  screen.mnClearAll.Click = [&] {
    highlightedAtPopUp = list.SelectedItem();
    shownAtPopUp = screen.txtEmployee_No.Text();
  };
  for (const int row : {2, 1}) {
    SCOPED_TRACE(row);
    ui->AnswerMenu("mnClearAll");
    const QPoint place = tree->visualItemRect(&list.ListItems()(row)).center();
    QTest::mousePress(tree->viewport(), Qt::RightButton, {}, place);
    QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, place);
    QApplication::processEvents();
    EXPECT_EQ(highlightedAtPopUp, &list.ListItems()(row));
    EXPECT_EQ(shownAtPopUp, list.ListItems()(row).SubItems(1));
    EXPECT_EQ(list.SelectedItem(), &list.ListItems()(row));
  }
}

// Generate EA recomputes the statement the tabs show: they show it again as
// computed, and Save writes that, not the figure typed before the run.
TEST_F(EaStatementScreenTest, GenerateEaShowsTheHighlightedStatementAsComputed) {
  frmEA_Form& screen = Open();
  Company().ExecuteNative("UPDATE Payslip SET Basic = 1500 WHERE PaySlip_No IN ('X1', 'X2')");
  ClickRow(2);
  screen.txtGross_Salary_Amt.SetText("99999.00");
  screen.cmdProcess.Click();
  ASSERT_EQ(screen.txtEmployee_No.Text(), "E901");
  const double computed = StatementValue("E901", "Gross_Salary_Amt").toDouble();
  EXPECT_EQ(computed, 3000);
  EXPECT_EQ(screen.txtGross_Salary_Amt.Text(), "3000.00");
  screen.cmdSave.Click();
  EXPECT_EQ(StatementValue("E901", "Gross_Salary_Amt").toDouble(), computed);
}

// An employee Generate EA adds to a list the clerk sorted is ticked where
// the list put him, and his statement is computed.
TEST_F(EaStatementScreenTest, AnEmployeeGenerateAddsToASortedListIsTickedAndComputed) {
  frmEA_Form& screen = Open();
  Company().ExecuteNative(
      "INSERT INTO Employee (Employee_No, Employee_Name, New_IC_No, Position, Tax_Area, Terminate_Date) VALUES "
      "('E905', 'Mary', 'NEW5', 'PX', 'TST', '');"
      "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, Basic) VALUES "
      "('X6', 'E905', '2024-05-31 00:00:00', 900)");
  forms::ListView& list = screen.ListViewEAForm;
  list.ColumnClick(list.ColumnHeaders()(3));
  ASSERT_TRUE(list.Sorted());
  screen.cmdProcess.Click();
  ASSERT_TRUE(Column(2).contains("Mary"));
  for (int i = 1; i <= list.ListItems().Count(); ++i)
    EXPECT_TRUE(list.ListItems()(i).Checked()) << list.ListItems()(i).SubItems(2).toStdString();
  EXPECT_EQ(StatementValue("E905", "Gross_Salary_Amt").toDouble(), 900);
}

// A year of a hundred and more statements: every row shows its number
// whole beside its tick box, the three-digit ones too, before and after a
// sort renumbers the rows.
TEST_F(EaStatementScreenTest, TheListShowsEveryRowsNumberWhole) {
  frmEA_Form& screen = Open();
  forms::ListView& list = screen.ListViewEAForm;
  for (int row = list.ListItems().Count() + 1; row <= 120; ++row)
    SystemFunction::AddListViewRow(list, QString::number(row), {QStringLiteral("E%1").arg(row, 4, 10, QChar('0')),
                                                                QStringLiteral("Worker %1").arg(row)});
  Activate(screen);
  QTreeWidget* tree = list.Tree();
  // The width the rows at the list's end need for their tick box and number
  // whole, as the list measures it, against the width the column has.
  const auto neededAndGiven = [&] {
    tree->scrollToBottom();
    QApplication::processEvents();
    const int given = tree->columnWidth(0);
    tree->resizeColumnToContents(0);
    const int needed = tree->columnWidth(0);
    tree->setColumnWidth(0, given);
    return std::pair{needed, given};
  };
  EXPECT_EQ(Column(0).last(), "120");
  const auto [needed, given] = neededAndGiven();
  EXPECT_LE(needed, given);
  list.ColumnClick(list.ColumnHeaders()(3));
  list.ColumnClick(list.ColumnHeaders()(3));
  EXPECT_EQ(Column(2).first(), "Zed O'Neil");
  EXPECT_EQ(Column(0).mid(98, 3), (QStringList{"99", "100", "101"}));
  const auto [neededSorted, givenSorted] = neededAndGiven();
  EXPECT_LE(neededSorted, givenSorted);
}

TEST_F(EaStatementScreenTest, EnterMovesToTheNextBox) {
  frmEA_Form& screen = Open();
  Activate(screen);
  for (const auto& [from, to] : {std::pair<forms::Control*, forms::Control*>{&screen.txtJob_Designation,
                                                                              &screen.txtDepartment},
                                 {&screen.txtDepartment, &screen.txtPayroll_No}}) {
    Type(*from, "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(HasFocus(*to)) << from->Name().toStdString();
  }
}

TEST_F(EaStatementScreenTest, ExitClosesOnlyTheScreen) {
  frmEA_Form& screen = Open();
  screen.cmdCancel.Click();
  EXPECT_FALSE(Forms::IsLoaded<frmEA_Form>());
  EXPECT_FALSE(endStatus.has_value());
  EXPECT_TRUE(Forms::IsLoaded<frmReport>());
}

}  // namespace
