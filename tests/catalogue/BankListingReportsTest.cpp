#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <vector>

#include "LauncherFixture.h"
#include "LayoutTexts.h"
#include "PassedParameters.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "foundation/SystemGlobals.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/db/Recordset.h"
#include "platform/report/engine/TextRenderer.h"

namespace {

using forms::PromptKind;

const std::string kCompany = "DEMO PLANTATION & ENGINEERING SDN BHD";

// A saved listing of the test's own on the demo company: BL2's payslip is
// split over her mother's RHB account and her own Public Bank account, BL3
// is paid in cash; BL4's line belongs to another listing, and BL5 works in
// a unit the restricted user may not see.
constexpr const char* kListing = R"(
  INSERT INTO Category (Category_Code, Description) VALUES ('BLA', 'LISTING UNIT A'), ('BLB', 'LISTING UNIT B');
  INSERT INTO Employee (Employee_No, Employee_Name, IC_No, Category) VALUES
    ('BL1', 'AHMAD BIN ALI', '800101-14-5678', 'BLA'), ('BL2', 'TAN MEI LING', '880808-13-1234', 'BLA'),
    ('BL3', 'MUTHU A/L RAMASAMY', '770707-13-7777', 'BLA'), ('BL4', 'LING KAH WAI', '910909-13-9999', 'BLA'),
    ('BL5', 'CHONG WEI MING', '830303-13-3333', 'BLB');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, BU_Code) VALUES
    ('BLP1', 'BL1', 'M', '2024-03-31 00:00:00', 'BLA'), ('BLP2', 'BL2', 'M', '2024-03-31 00:00:00', 'BLA'),
    ('BLP3', 'BL3', 'M', '2024-03-31 00:00:00', 'BLA'), ('BLP4', 'BL4', 'M', '2024-03-31 00:00:00', 'BLA'),
    ('BLP5', 'BL5', 'M', '2024-03-31 00:00:00', 'BLB');
  INSERT INTO tblPayment_Listing_Header (Payment_Ref_No, Date_Create, Pay_Date_From, Pay_Date_To) VALUES
    ('2024/03/901', '31-03-2024', '01-03-2024', '31-03-2024'), ('2024/03/902', '31-03-2024', '01-03-2024', '31-03-2024');
  INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, Amount, Relationship, Bank,
      Account_No, Account_Holder, Account_Holder_New_NRIC, IDD, Pay_Type, Foreigner_New) VALUES
    ('2024/03/901', 'BLP1', 'BL1', 1500, '', 'MBB', '514012345678', 'AHMAD BIN ALI', '800101-14-5678', '00000001', '2', 'NO'),
    ('2024/03/901', 'BLP2', 'BL2', 800, 'MOTHER', 'RHB', '21200009876543', 'LEE AH MOI', '550101-13-5050', '00000002', '2', 'NO'),
    ('2024/03/901', 'BLP2', 'BL2', 1200, '', 'PBB', '3184567890', 'TAN MEI LING', '880808-13-1234', '00000003', '2', 'NO'),
    ('2024/03/901', 'BLP3', 'BL3', 900, '', '', '', 'MUTHU A/L RAMASAMY', '', '00000004', '1', 'NO'),
    ('2024/03/901', 'BLP5', 'BL5', 2000, '', 'RHB', '21200001111', 'CHONG WEI MING', '830303-13-3333', '00000005', '2', 'NO'),
    ('2024/03/902', 'BLP4', 'BL4', 700, '', 'MBB', '514000000001', 'LING KAH WAI', '910909-13-9999', '00000001', '2', 'NO');
)";

// A row of the print screen's list as it shows a line of the listing:
// payslip, employee, amount, relationship, pay type, bank, account, holder
// and the holder's identity card number.
struct ListRow {
  const char* payslip;
  const char* employee;
  const char* amount;
  const char* relationship;
  const char* payType;
  const char* bank;
  const char* account;
  const char* holder;
  const char* nric;

  // What tells the row in the printed listing: the account, or the holder
  // of the cash line, which has none.
  QString PaidInto() const { return QString::fromLatin1(*account ? account : holder); }
};

const ListRow kRows[] = {
    {"BLP1", "BL1", "1,500.00", "", "BANK (2)", "MALAYAN BANKING BERHAD (MBB)", "514012345678", "AHMAD BIN ALI",
     "800101-14-5678"},
    {"BLP2", "BL2", "800.00", "MOTHER", "BANK (2)", "RHB BANK BERHAD (RHB)", "21200009876543", "LEE AH MOI",
     "550101-13-5050"},
    {"BLP2", "BL2", "1,200.00", "", "BANK (2)", "PUBLIC BANK BERHAD (PBB)", "3184567890", "TAN MEI LING",
     "880808-13-1234"},
    {"BLP3", "BL3", "900.00", "", "CASH (1)", " ()", "", "MUTHU A/L RAMASAMY", ""},
    {"BLP5", "BL5", "2,000.00", "", "BANK (2)", "RHB BANK BERHAD (RHB)", "21200001111", "CHONG WEI MING",
     "830303-13-3333"},
};

// The print screen's formula for listing 2024/03/901, both units ticked,
// amounts above zero.
const QString kFormula = QStringLiteral(
    "{tblPayment_Listing_Details.Payment_Ref_No} = '2024/03/901'  AND {Payslip.BU_Code} IN [ 'BLA', 'BLB']  "
    "AND {tblPayment_Listing_Details.Amount} >0");

class DailyBankListingTest : public LauncherTest {
 protected:
  virtual QString ReportName() const { return QStringLiteral("Bank Listing (Daily)"); }

  void SetUp() override {
    LauncherTest::SetUp();
    Launch(ReportName());
    DBConnection::CompanyConnection().ExecuteNative(kListing);
    forms::Forms::get<frmPayment_Listing>().txtPayment_Ref_No.SetText("2024/03/901");
    screen = &forms::Forms::get<frmPrint_Payment_Listing>();
    screen->cboSortBy.SetText("Employee Name");
    SystemFunction::ReportSelectionFormula = kFormula;
  }

  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    SystemFunction::ReportSelectionFormula.clear();
    SystemFunction::UserEmployeeFilter.clear();
    LauncherTest::TearDown();
  }

  // The list as the print screen shows the listing, the rows named ticked.
  void Fill(const std::vector<int>& tickedRows) {
    forms::ListView& list = screen->ListViewPaymentToDisk;
    if (list.ColumnHeaders().Count() == 0) {
      for (const char* caption : {"No.", "Payslip No.", "Employee No", "Employee Name", "Amount", "Relationship",
                                  "Pay Type", "Bank", "Account No.", "A/c Holder", "Old NRIC", "NRIC No.",
                                  "Is Foreigner ??"})
        list.ColumnHeaders().Add(caption);
    }
    forms::ListItemCollection& items = list.ListItems();
    items.Clear();
    int number = 0;
    for (const ListRow& row : kRows) {
      forms::ListItem& item = items.Add(QString::number(++number));
      const QStringList texts{row.payslip, row.employee, "Name of " + QString(row.employee), row.amount,
                              row.relationship, row.payType, row.bank, row.account, row.holder, "", row.nric, "NO"};
      for (int column = 1; column <= texts.size(); ++column) item.SetSubItems(column, texts[column - 1]);
      item.SetChecked(std::find(tickedRows.begin(), tickedRows.end(), number) != tickedRows.end());
    }
  }

  // Print with the layout's file named in the Tag, the viewer open.
  void Print(const QString& file) {
    frmReport& launcher = forms::Forms::get<frmReport>();
    launcher.SetTag(file);
    forms::Forms::get<frmCrystal_Report>().Show();
    launcher.OpenReport();
  }

  QString Query() const { return ReportDeclare::CurrentReport()->SQLQueryString(); }

  // The accounts (or the cash line's holder) the listing printed.
  QStringList PrintedLines() {
    const auto& content = forms::Forms::get<frmCrystal_Report>().Content();
    if (!content) return {QStringLiteral("(no report: %1)").arg(forms::Forms::get<frmCrystal_Report>().lblNoReport.Caption())};
    const QString text = report::RenderText(*content);
    QStringList printed;
    for (const ListRow& row : kRows)
      if (text.contains(QStringLiteral("\"%1\"").arg(row.PaidInto()))) printed << row.PaidInto();
    return printed;
  }

  frmPrint_Payment_Listing* screen = nullptr;
};

// Layout A takes the company and the sort choice; layout B also the bank of
// the print screen's box, without its code.
TEST_F(DailyBankListingTest, EachLayoutGetsItsParameters) {
  const struct {
    const char* file;
    const char* bank;
    Parameters expected;
  } cases[] = {
      {"Bank Listing.rpt", "RHB BANK BERHAD (RHB)", {kCompany, "Employee Name"}},
      {"Bank Listing B.rpt", "RHB BANK BERHAD (RHB)", {kCompany, "Employee Name", "RHB BANK BERHAD"}},
      {"Bank Listing B.rpt", "", {kCompany, "Employee Name", ""}},
  };
  Fill({1, 2, 3, 4, 5});
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " / " + c.bank);
    screen->cboBank.SetText(c.bank);
    Print(c.file);
    EXPECT_EQ(PassedParameters(), c.expected);
    EXPECT_TRUE(ui->Prompts(PromptKind::InputBox).empty());
  }
}

// The query reads the listing's lines under the print screen's conditions
// written as SQL as the report writes its formula into the query (no
// braces, the unit list in parentheses), and the lines the list shows,
// before its order; the report keeps the screen's formula as it is. With the
// blank unit among those ticked the SQL takes a payslip without a unit too,
// as the formula does.
TEST_F(DailyBankListingTest, TheScreensConditionsGoIntoTheQueryAndTheFormulaStaysAsWritten) {
  const struct {
    QString formula;
    const char* condition;
  } cases[] = {
      {kFormula,
       "(([tblPayment_Listing_Details].[Payment_Ref_No] = '2024/03/901') AND ([Payslip].[BU_Code] IN ('BLA', "
       "'BLB'))) AND ([tblPayment_Listing_Details].[Amount] > 0)"},
      {"{tblPayment_Listing_Details.Payment_Ref_No} = '2024/03/901'  AND {Payslip.BU_Code} IN [ '',  'BLA'] ",
       "([tblPayment_Listing_Details].[Payment_Ref_No] = '2024/03/901') AND (([Payslip].[BU_Code] IN ('', 'BLA') "
       "OR [Payslip].[BU_Code] IS NULL))"},
  };
  Fill({});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula.toStdString());
    SystemFunction::ReportSelectionFormula = c.formula;
    Print("Bank Listing.rpt");
    const QString query = Query();
    EXPECT_TRUE(query.startsWith("SELECT Payslip.BU_Code, Category.Description, tblPayment_Listing_Details.Employee_No"));
    EXPECT_TRUE(query.endsWith("WHERE tblPayment_Listing_Details.Employee_No <> ''   AND " + QString(c.condition) +
                               "  AND tblPayment_Listing_Details.IDD IN ('00000001', '00000002', '00000003', "
                               "'00000004', '00000005')  ORDER BY Payslip.BU_Code, Employee.Employee_Name"))
        << query.toStdString();
    EXPECT_EQ(ReportDeclare::CurrentReport()->RecordSelectionFormula(), c.formula);
  }
}

// Ticks choose lines, not payslips: one ticked line of BL2's split payslip
// prints that line alone, never her other account's. With no line ticked
// every line the list shows prints (BL4's line is another listing's).
TEST_F(DailyBankListingTest, TheTickedLinesPrintAndNoOthers) {
  const struct {
    std::vector<int> ticked;
    QStringList printed;
  } cases[] = {
      {{2}, {"21200009876543"}},
      {{1, 3}, {"514012345678", "3184567890"}},
      {{4}, {"MUTHU A/L RAMASAMY"}},
      {{}, {"514012345678", "21200009876543", "3184567890", "MUTHU A/L RAMASAMY", "21200001111"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed.join(", ").toStdString());
    Fill(c.ticked);
    Print("Bank Listing.rpt");
    EXPECT_EQ(PrintedLines(), c.printed);
    EXPECT_FALSE(report::RenderText(*forms::Forms::get<frmCrystal_Report>().Content()).contains("514000000001"));
  }
}

// Two lines that show the same (two equal allotments to one account): each
// ticked row chooses one of them.
TEST_F(DailyBankListingTest, EachTickedRowOfEqualLinesChoosesOne) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, Amount, Relationship, Bank, "
      "Account_No, Account_Holder, Account_Holder_New_NRIC, IDD, Pay_Type, Foreigner_New) VALUES ('2024/03/901', "
      "'BLP5', 'BL5', 2000, '', 'RHB', '21200001111', 'CHONG WEI MING', '830303-13-3333', '00000006', '2', 'NO')");
  Fill({5});
  forms::ListItemCollection& items = screen->ListViewPaymentToDisk.ListItems();
  forms::ListItem& twin = items.Add("6");
  for (int column = 1; column <= 12; ++column) twin.SetSubItems(column, items(5).SubItems(column));

  Print("Bank Listing.rpt");
  EXPECT_EQ(forms::Forms::get<frmCrystal_Report>().Content()->body.rowCount, 1);
  twin.SetChecked(true);
  Print("Bank Listing.rpt");
  EXPECT_EQ(forms::Forms::get<frmCrystal_Report>().Content()->body.rowCount, 2);
}

// The listing prints its rows as the list shows them, or nothing, as the
// bank files take them: a row whose line is no longer in the saved listing
// (saved again since the list was loaded), or whose line's values or bank
// the payroll now holds otherwise, refuses the print, naming each row by its
// "No." and what became of its line (gone, or each value changed, as shown
// and as stored), and no viewer opens; a row not taken (unticked) refuses
// nothing.
TEST_F(DailyBankListingTest, ARowChangedSinceTheListWasShownRefusesThePrint) {
  const char* const remedy = ". To print the rows as now stored, press Cancel on the Print screen and Print on the "
                             "Payment Listing screen, and tick the rows anew. Nothing was printed.";
  const struct {
    const char* what;
    const char* change;
    std::vector<int> ticked;
    std::string refusal;  // empty: printed
  } cases[] = {
      {"a line saved again with another amount", "UPDATE tblPayment_Listing_Details SET Amount = 1600 WHERE IDD = "
       "'00000001'", {1, 2}, std::string("The listing cannot be printed: the line of a row of the list was changed "
       "in the saved listing 2024/03/901 since the list was loaded: No. 1 (payslip BLP1, employee BL1, 1,500.00): its "
       "Amount is \"1,600.00\" in the payroll now, not \"1,500.00\" as when the list was loaded") + remedy},
      {"a split line saved again to another account and holder",
       "UPDATE tblPayment_Listing_Details SET Account_No = '21200000000', Account_Holder = 'LEE AH KOW' WHERE IDD = "
       "'00000002'", {2, 3}, std::string("The listing cannot be printed: the line of a row of the list was changed "
       "in the saved listing 2024/03/901 since the list was loaded: No. 2 (payslip BLP2, employee BL2, 800.00): its "
       "Account No. is \"21200000000\" in the payroll now, not \"21200009876543\" as when the list was loaded, and its "
       "A/c Holder is \"LEE AH KOW\" in the payroll now, not \"LEE AH "
       "MOI\" as when the list was loaded") + remedy},
      {"one line deleted and another saved with another pay type",
       "DELETE FROM tblPayment_Listing_Details WHERE Payment_Ref_No = '2024/03/901' AND IDD = '00000001'; UPDATE "
       "tblPayment_Listing_Details SET Pay_Type = '1' WHERE IDD = '00000003'", {1, 2, 3}, std::string("The listing cannot be printed: a row of the "
       "list is no longer in the saved listing 2024/03/901, which was changed since the list was loaded: No. 1 "
       "(payslip BLP1, employee BL1, 1,500.00); and the line of a row of the list was changed in the saved listing "
       "2024/03/901 since the list was loaded: No. 3 (payslip BLP2, employee BL2, 1,200.00): its Pay Type is \"CASH "
       "(1)\" in the payroll now, not \"BANK (2)\" as when the list was loaded") + remedy},
      {"that line unticked", "UPDATE tblPayment_Listing_Details SET Amount = 1600 WHERE IDD = '00000001'", {2},
       ""},
      {"two banks renamed, named by No.",
       "UPDATE Bank SET Description = 'RHB ISLAMIC BANK' WHERE Bank_Code = 'RHB'", {1, 2, 5},
       "The listing cannot be printed: the banks of 2 rows of the list were changed since the list was loaded: line "
       "No. 2 of employee BL2 (TAN MEI LING): its Bank is \"RHB ISLAMIC BANK "
       "(RHB)\" in the payroll now, not \"RHB BANK BERHAD (RHB)\" as when the list was loaded; line No. 5 of employee "
       "BL5 (CHONG WEI MING): its Bank is \"RHB ISLAMIC BANK (RHB)\" in the payroll now, not \"RHB BANK BERHAD (RHB)\" "
       "as when the list was loaded. To print the rows as now stored, press Cancel on the Print screen "
       "and Print on the Payment Listing screen, and tick the rows anew. Nothing was printed."},
  };
  const QString bank = DBConnection::CompanyConnection()
                           .OpenNative("SELECT Description FROM Bank WHERE Bank_Code = 'RHB'")
                           .Fields(0)
                           .toString();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(c.ticked);
    DBConnection::CompanyConnection().ExecuteNative(c.change);
    ui->Clear();
    forms::Forms::Unload<frmCrystal_Report>();
    forms::Forms::get<frmReport>().SetTag("Bank Listing.rpt");
    forms::Forms::get<frmReport>().OpenReport();
    if (!c.refusal.empty()) {
      const auto messages = ui->Prompts(PromptKind::MsgBox);
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text.toStdString(), c.refusal);
      EXPECT_FALSE(forms::Forms::IsLoaded<frmCrystal_Report>());
    } else {
      EXPECT_TRUE(ui->Prompts(PromptKind::MsgBox).empty());
      EXPECT_EQ(PrintedLines(), QStringList{"21200009876543"});
    }
    DBConnection::CompanyConnection().ExecuteNative(
        "DELETE FROM tblPayment_Listing_Details WHERE Payment_Ref_No = '2024/03/901' AND IDD IN ('00000001', "
        "'00000002', '00000003'); INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, "
        "Amount, Relationship, Bank, Account_No, Account_Holder, Account_Holder_New_NRIC, IDD, Pay_Type, "
        "Foreigner_New) VALUES ('2024/03/901', 'BLP1', 'BL1', 1500, '', 'MBB', '514012345678', 'AHMAD BIN ALI', "
        "'800101-14-5678', '00000001', '2', 'NO'), ('2024/03/901', 'BLP2', 'BL2', 800, 'MOTHER', 'RHB', "
        "'21200009876543', 'LEE AH MOI', '550101-13-5050', '00000002', '2', 'NO'), ('2024/03/901', 'BLP2', 'BL2', "
        "1200, '', 'PBB', '3184567890', 'TAN MEI LING', '880808-13-1234', '00000003', '2', 'NO'); UPDATE Bank SET "
        "Description = '" + bank + "' WHERE Bank_Code = 'RHB'");
  }
}

// Every row prints the figure the list shows for it, and the grand total is
// the sum of the figures printed and the list's total: BL1's second line
// equal to his first (two equal allotments to one account), BL2's unequal
// lines, and BL5's line below zero that takes back an amount paid twice
// (listed with no amount chosen on the screen).
TEST_F(DailyBankListingTest, EveryRowPrintsTheFigureTheListShows) {
  SystemFunction::ReportSelectionFormula =
      "{tblPayment_Listing_Details.Payment_Ref_No} = '2024/03/901'  AND {Payslip.BU_Code} IN [ 'BLA', 'BLB'] ";
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, Amount, Relationship, Bank, "
      "Account_No, Account_Holder, Account_Holder_New_NRIC, IDD, Pay_Type, Foreigner_New) VALUES "
      "('2024/03/901', 'BLP1', 'BL1', 1500, '', 'MBB', '514012345678', 'AHMAD BIN ALI', '800101-14-5678', "
      "'00000006', '2', 'NO'), ('2024/03/901', 'BLP5', 'BL5', -250, '', 'RHB', '21200001111', 'CHONG WEI MING', "
      "'830303-13-3333', '00000007', '2', 'NO')");
  Fill({1, 2, 3, 4, 5});
  forms::ListItemCollection& items = screen->ListViewPaymentToDisk.ListItems();
  for (const auto& [copied, amount] : {std::pair{1, "1,500.00"}, std::pair{5, "-250.00"}}) {
    forms::ListItem& row = items.Add(QString::number(items.Count() + 1));
    for (int column = 1; column <= 12; ++column) row.SetSubItems(column, items(copied).SubItems(column));
    row.SetSubItems(4, amount);
    row.SetChecked(true);
  }
  screen->CalculateTotalPayslipAmount();
  QStringList listed;
  for (int i = 1; i <= items.Count(); ++i) listed << items(i).SubItems(4);

  Print("Bank Listing.rpt");
  const auto& content = forms::Forms::get<frmCrystal_Report>().Content();
  ASSERT_TRUE(content.has_value());
  QStringList printed;
  for (const QStringList& line : BandTexts(*content, report::BandKind::Detail)) printed << line.last();
  listed.sort();
  printed.sort();
  EXPECT_EQ(printed, listed);
  const std::vector<QStringList> footer = BandTexts(*content, report::BandKind::ReportFooter);
  ASSERT_FALSE(footer.empty());
  EXPECT_TRUE(footer.front().contains(screen->lblTotalPayslipAmt.Caption())) << footer.front().join('|').toStdString();
  EXPECT_EQ(screen->lblTotalPayslipAmt.Caption(), "7,650.00");
}

// A user restricted to unit BLA sees BL5's line in neither the query nor
// the listing; the condition is the query's alone, and the screen's
// formula is passed as it came.
TEST_F(DailyBankListingTest, ARestrictedUserPrintsOnlyTheEmployeesTheyMaySee) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO tblBU_Control (User_ID, Category_Type, Category_Code) VALUES ('clerk', 'Payroll Station', 'BLA')");
  Fill({});
  SystemFunction::UserId = "clerk";
  Print("Bank Listing.rpt");
  EXPECT_TRUE(Query().contains(" AND tblPayment_Listing_Details.Employee_No   IN ('BL1', 'BL2', 'BL3', 'BL4')"))
      << Query().toStdString();
  EXPECT_EQ(SystemFunction::UserEmployeeFilter, " IN ('BL1', 'BL2', 'BL3', 'BL4')");
  EXPECT_EQ(ReportDeclare::CurrentReport()->RecordSelectionFormula(), kFormula);
  EXPECT_EQ(PrintedLines(), (QStringList{"514012345678", "21200009876543", "3184567890", "MUTHU A/L RAMASAMY"}));

  SystemFunction::UserId = "admin";
  Print("Bank Listing.rpt");
  EXPECT_FALSE(Query().contains("tblPayment_Listing_Details.Employee_No  ")) << Query().toStdString();
}

// The monthly listing prints the listing on its print screen as the daily
// one does. Its hidden launcher keeps the month the program started in
// (March 2025) and "Maybank Only" at "No"; the listing is March 2024's.
class MonthlyBankListingTest : public DailyBankListingTest {
 protected:
  QString ReportName() const override { return QStringLiteral("Bank Listing (Monthly)"); }

  QString Printed() const { return report::RenderText(*forms::Forms::get<frmCrystal_Report>().Content()); }
};

// Every line of the listing, Maybank's too, under the listing's own dates
// and with its total; the ticked lines alone when some are ticked. Neither
// the launcher's month nor its banks choose anything.
TEST_F(MonthlyBankListingTest, TheListingOnTheScreenPrintsNotTheLaunchersMonth) {
  ASSERT_EQ(forms::Forms::get<frmReport>().TextField(1).Text(), "01-03-2025");
  const struct {
    std::vector<int> ticked;
    QStringList printed;
    const char* total;
  } cases[] = {
      {{}, {"514012345678", "21200009876543", "3184567890", "MUTHU A/L RAMASAMY", "21200001111"}, "\"6,400.00\""},
      {{1, 3}, {"514012345678", "3184567890"}, "\"2,700.00\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    Fill(c.ticked);
    Print("Bank Listing.rpt");
    ASSERT_TRUE(forms::Forms::get<frmCrystal_Report>().Content().has_value());
    EXPECT_EQ(ReportDeclare::CurrentReport()->Definition().fileName, "Bank Listing.rpt");
    EXPECT_EQ(PassedParameters(), (Parameters{kCompany, "Employee Name"}));
    EXPECT_EQ(PrintedLines(), c.printed);
    const QString printed = Printed();
    EXPECT_TRUE(printed.contains(": 01-03-2024 to 31-03-2024")) << printed.toStdString();
    EXPECT_FALSE(printed.contains("-2025 to")) << printed.toStdString();
    EXPECT_TRUE(printed.contains(c.total)) << printed.toStdString();
    EXPECT_EQ(ReportDeclare::CurrentReport()->RecordSelectionFormula(), kFormula);
  }
}

// Layout B, asked for on the print screen, is the layout that prints, with
// the bank chosen there.
TEST_F(MonthlyBankListingTest, TheLayoutIsThePrintScreens) {
  Fill({2, 5});
  screen->cboBank.SetText("RHB BANK BERHAD (RHB)");
  Print("Bank Listing B.rpt");
  ASSERT_TRUE(forms::Forms::get<frmCrystal_Report>().Content().has_value());
  EXPECT_EQ(ReportDeclare::CurrentReport()->Definition().fileName, "Bank Listing B.rpt");
  EXPECT_EQ(PassedParameters(), (Parameters{kCompany, "Employee Name", "RHB BANK BERHAD"}));
  EXPECT_EQ(PrintedLines(), (QStringList{"21200009876543", "21200001111"}));
  EXPECT_TRUE(Printed().contains("\"2,800.00\"")) << Printed().toStdString();
}

}  // namespace
