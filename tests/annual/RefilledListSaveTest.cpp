/*
 * Checks that screens holding a record in their boxes do not write it to a row of a list filled
 * again afterwards. Each case snapshots the screen's table as a map from key to the whole record's
 * text. It then presses Save, Update or Add and diffs the table against the snapshot, which must
 * show no change. Where the case chooses a row of the new list, pressing again must change that
 * row's record alone. Cases bundle the callbacks built in Cases(), and the fixture's static
 * helpers drive the launcher, list views, search dialogs and loaders those callbacks use.
 */
#include <QDate>
#include <functional>
#include <map>

#include "EaStatementFixture.h"
#include "annual/frmEA_Form_OLD.h"
#include "exports/frmOnline_Banking_File_Format.h"
#include "foundation/ListViewProcedures.h"
#include "payments/PaymentToDiskLoad.h"
#include "payments/frmHomeAllotment.h"
#include "payments/frmPaymentToDisk.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPayment_Listing_Search.h"

namespace {

using forms::Forms;

// Every record a screen can write, by its key: the first column of the
// query is the key, the second all the rest.
using Records = std::map<QString, QString>;

// The query's first column becomes the key and its second the record; a key returned twice keeps
// its last row, so each case's key expression must be unique per row, hence statement keys join
// employee, year and area.
Records Read(const QString& sql) {
  Records records;
  const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(sql);
  for (const db::Recordset::Row& row : rows.Rows()) records[row[0].toString()] = row[1].toString();
  return records;
}

// The keys whose records differ, were added or went.
QStringList Changed(const Records& before, const Records& after) {
  // Keys come out in two runs, each in key order since std::map is sorted: changed or removed keys
  // first, then added ones. Example: before {A:1, B:2}, after {A:1, B:3, C:4} gives [B, C]; an
  // empty list means the table is unchanged.
  QStringList keys;
  for (const auto& [key, record] : before)
    if (!after.count(key) || after.at(key) != record) keys << key;
  for (const auto& [key, record] : after)
    if (!before.count(key)) keys << key;
  return keys;
}

// Builds one SQL expression that joins every column of the table, each passed through SQLite's
// quote(), with '|' between; quote writes NULL as the word NULL and text inside quotes, so a NULL
// becoming an empty string, or a number becoming text, still counts as a change.
QString Columns(const QString& table) {
  QStringList quoted;
  for (const QString& column : DBConnection::CompanyConnection().ColumnsOf(table)) quoted << "quote(" + column + ")";
  return quoted.join(" || '|' || ");
}

// A screen with a record open in its boxes, its list filled again, and Save
// or Update pressed with every question answered OK; then a row of the list
// now shown chosen, a box changed and the same button pressed.
struct Case {
  const char* name;
  std::function<void()> open;       // a record loaded and a box changed
  std::function<void()> fill;       // the list filled again (or what the record was read for changed)
  std::function<void()> act;        // Save or Update
  // Left null when the case cannot choose from the new list; the test then only checks that the
  // first press writes nothing.
  std::function<QString()> choose;  // a row of the list now shown chosen and edited: its record's key
  // The query Read takes for this screen's table; its first column must produce the same keys that
  // choose returns.
  std::function<QString()> records;
};

// Statements of E901 and E902 (the fixture's) for 2023 and one of E901 for
// the area TS2 of 2024, holding amounts the clerk typed.
const char* const kOtherStatements =
    "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, Gross_Salary_Amt, Bonus_Amt, "
    "Gratuity_Amt, Living_Address, Values_Of_Living_Amt, Tax_Exempted_Amout_1) VALUES "
    "('E901', '2023', 'TST', 'Zed O''Neil', 1072.50, 0, 0, '', 0, 0), "
    "('E902', '2023', 'TST', 'Adam', 900, 0, 0, '', 0, 0), "
    "('E901', '2024', 'TS2', 'Zed O''Neil', 300, 0, 0, 'LOT 7, JALAN UTAMA', 450, 430);"
    "INSERT INTO Tax_Area (Tax_Area_Code, Description) VALUES ('TS2', 'Second test branch')";

// Two home allotment batches, two payment listings of a demo batch and two
// online banking layouts of a bank of the test's own.
const char* const kOtherRecords =
    "INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Remark, Ac_Holder) VALUES "
    "(1, 'HA/T1', '25-11-2024', 'E901', 100, 'NOV', 'ZED'), (2, 'HA/T1', '25-11-2024', 'E902', 730, 'NOV', 'ADAM'), "
    "(1, 'HA/T2', '25-12-2024', 'E902', 300, 'DEC', 'ADAM');"
    "INSERT INTO tblPayment_Listing_Header (Payment_Ref_No, Date_Create, Description, Pay_Date_From, Pay_Date_To, "
    "Batch, Person_In_Charge) SELECT 'T/0' || n, '14-03-2025', 'LISTING ' || n, '01-01-2000', '31-12-2099', "
    "(SELECT Max(Batch) FROM Payslip), '' FROM (SELECT 1 AS n UNION SELECT 2 UNION SELECT 9);"
    "INSERT INTO tblOnline_Banking_Field_Link (Status, File_Format, File_Format_Type, Sort_ID, Payment_Type, "
    "Table_Field_Name, Field_Description, Field_Default_Value, Field_Lenght, Field_Type, Mandatory, Field_Spliter, "
    "Remark) VALUES ('ACTIVE', 'TESTBANK', 'HEADER', 101, 'A', '', 'H', '00', 2, '', '', '', ''), "
    "('ACTIVE', 'TESTBANK', 'DETAIL', 201, 'A', 'Employee No.', 'NO', '', 10, '', '', '', ''), "
    "('ACTIVE', 'TESTBANK', 'DETAIL', 202, 'A', 'Employee Name', 'NAME', '', 40, '', '', '', ''), "
    "('ACTIVE', 'TESTBANK', 'HEADER', 101, 'B', '', 'H', '01', 2, '', '', '', ''), "
    "('ACTIVE', 'TESTBANK', 'DETAIL', 201, 'B', 'Account No.', 'ACCOUNT', '', 16, '', '', '', ''), "
    "('ACTIVE', 'TESTBANK', 'DETAIL', 202, 'B', 'Net Pay', 'AMOUNT', '', 12, '', '', '', '')";

// GoogleTest prints a parameter through this overload, so failure messages name the case rather
// than dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RefilledListSaveTest : public EaStatementScreenTest, public ::testing::WithParamInterface<Case> {
 public:
  // Static so the suite instantiation can build the cases before any fixture exists; the lambdas
  // it returns reach the screens only through the static helpers below.
  static std::vector<Case> Cases();

 protected:
  static frmReport& Launcher() { return Forms::get<frmReport>(); }
  // Pressing the launcher's button fills the statement list again for the year and area typed
  // here.
  static void Press(const QString& year, const QString& area) {
    Launcher().TextField(1).SetText(year);
    Launcher().ComboBoxField(1).SetText(area);
    Launcher().cmdOther.Click();
  }
  // Rows are 1-based; column 0 matches the row's own text, any other column its sub-item. With no
  // match it records a non-fatal failure and returns row 1, so the case still runs on.
  static int RowOf(const forms::ListView& list, int column, const QString& text) {
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      if ((column == 0 ? list.ListItems()(i).Text() : list.ListItems()(i).SubItems(column)) == text) return i;
    ADD_FAILURE() << "no row " << text.toStdString();
    return 1;
  }
  // The row chosen as a clerk chooses it: highlighted, and reported clicked.
  static void Choose(forms::ListView& list, int index) {
    // The selection is set before the click so the screen sees the row both as highlighted and as
    // clicked.
    forms::ListItem& row = list.ListItems()(index);
    list.SetSelectedItem(&row);
    list.ItemClick(row);
  }
  static QString ChooseStatement(const QString& employeeNo, const QString& key) {
    // Column 1 holds the employee number; after the click the boxes must hold that employee, and
    // the gross is edited to 5.00 so Save has something to write. The key is returned as the
    // caller names it, not read from the row.
    ClickRow(RowOf(Screen().ListViewEAForm, 1, employeeNo));
    EXPECT_EQ(Screen().txtEmployee_No.Text(), employeeNo);
    Screen().txtGross_Salary_Amt.SetText("5.00");
    return key;
  }
  static void LoadBatch(const QString& reference) {
    frmHomeAllotment& screen = Forms::get<frmHomeAllotment>();
    // The search frame is opened only when not already visible; the range 2000 to 2099 covers both
    // batches of kOtherRecords, whose rows are then matched by reference in column 0.
    if (!screen.FrameSearch.Visible()) screen.cmdSearch_Click();
    screen.txtPaymentDateFrom.SetText("01-01-2000");
    screen.txtPaymentDateTo.SetText("31-12-2099");
    screen.cmdView_Click();
    Choose(screen.ListViewSearch, RowOf(screen.ListViewSearch, 0, reference));
  }
  // The listing double-clicked on the search screen; one another clerk
  // deleted meanwhile is gone by then.
  static void SearchListing(const QString& reference, bool deletedMeanwhile = false) {
    // The answer is queued before the button opens the modal search: it picks the listing by
    // reference in column 1 and, when deletedMeanwhile, deletes that header between the pick and
    // the double-click, so the screen is asked to open a listing that no longer exists.
    dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current()).AnswerModal([=](forms::Form& form) {
      auto& search = dynamic_cast<frmPayment_Listing_Search&>(form);
      forms::ListView& found = search.ListViewSearch;
      found.SetSelectedItem(&found.ListItems()(RowOf(found, 1, reference)));
      if (deletedMeanwhile)
        Company().ExecuteNative("DELETE FROM tblPayment_Listing_Header WHERE Payment_Ref_No = '" + reference + "'");
      search.ListViewSearch.DblClick();
    });
    Forms::get<frmPayment_Listing>().cmdPayment_Search.Click();
  }
  // Loads the first tab of payment to disk with the monthly payments of the
  // month ("yyyy-MM").
  static void LoadPayments(const QString& month) {
    const QDate first = QDate::fromString(month + "-01", "yyyy-MM-dd");
    // Example: "2024-03" gives from 2024-03-01 and, by adding a month and taking away a day, to
    // 2024-03-31; a leap February ends on the 29th the same way.
    QString mode = "M", from = first.toString("yyyy-MM-dd"),
            to = first.addMonths(1).addDays(-1).toString("yyyy-MM-dd"), batch, employeeFrom = "A",
            employeeTo = "ZZZ", tab, bank, flag = "NO";
    bool maybank = true;
    ASSERT_TRUE(OutputEPFSOCSOTAXToDisk::LoadPaymentToDisk(mode, from, to, batch, employeeFrom, employeeTo, tab,
                                                          maybank, bank, flag));
  }
  // The months of monthly payments by bank transfer, from the latest.
  static QString Month(int index) {
    // Months are the first seven characters of Pay_Date, such as "2024-03" from "2024-03-31
    // 00:00:00", listed newest first so OFFSET picks the index-th.
    return Value("SELECT DISTINCT substr(Payslip.Pay_Date, 1, 7) FROM Payslip INNER JOIN Employee ON "
                 "Employee.Employee_No = Payslip.Employee_No WHERE Employee.Pay_Type = '2' AND "
                 "Employee.Pay_Mode = 'M' ORDER BY 1 DESC LIMIT 1 OFFSET " + QString::number(index))
        .toString();
  }
  static QString ChosenPayment(const char* remark) {
    frmPaymentToDisk& disk = Forms::get<frmPaymentToDisk>();
    Choose(disk.ListViewPaymentToDisk, 1);
    disk.txtRemark.SetText(remark);
    // The first row's payslip number is the key, matching the Payslip_No key of the
    // Payment_To_Disk query.
    return disk.ListViewPaymentToDisk.ListItems()(1).SubItems(frmPaymentToDisk::kPayslipNo);
  }
};

std::vector<Case> RefilledListSaveTest::Cases() {
  const auto openStatement = [] {
    // E901's statement is opened from the list the fixture filled and its gross and fees edited,
    // so a later save aimed at this record would show as a change.
    ClickRow(RowOf(Screen().ListViewEAForm, 1, "E901"));
    ASSERT_EQ(Screen().txtEmployee_No.Text(), "E901");
    Screen().txtGross_Salary_Amt.SetText("17112.61");
    Screen().txtFees_Amt.SetText("190.00");
  };
  const auto saveStatement = [] { Screen().cmdSave.Click(); };
  const auto statements = [] {
    // Keys statements by employee, year and area, such as "E902 2023 TST", the form
    // ChooseStatement returns.
    return "SELECT Employee_No || ' ' || EA_Year || ' ' || TAX_Area, " + Columns("EA_Form_New") + " FROM EA_Form_New";
  };
  const auto openOld = [] {
    // The older screen's list is filled by hand, not by a loader: rows for 2024, E901 first and
    // chosen.
    Company().ExecuteNative(
        "INSERT INTO EA_Form (Employee_No, EA_Year, B1_4_Amt) VALUES ('E901', '2024', 10), ('E902', '2024', 20), "
        "('E901', '2023', 30), ('E902', '2023', 40)");
    frmEA_Form_OLD& old = Forms::get<frmEA_Form_OLD>();
    old.txtYear.SetText("2024");
    for (const char* employee : {"E901", "E902"})
      SystemFunction::AddListViewRow(old.ListViewEAForm, "1", {employee, "x"});
    Choose(old.ListViewEAForm, 1);
    old.txtB1_4_Amt.SetText("17112.61");
  };
  const auto saveOld = [] { Forms::get<frmEA_Form_OLD>().cmdSave.Click(); };
  const auto oldStatements = [] {
    return "SELECT Employee_No || ' ' || EA_Year, " + Columns("EA_Form") + " FROM EA_Form";
  };
  const auto layout = [] { return &Forms::get<frmOnline_Banking_File_Format>(); };
  return {
      {"StatementScreenOpenedForAnotherYear", openStatement, [] { Press("2023", "TST"); }, saveStatement,
       [] { return ChooseStatement("E902", "E902 2023 TST"); }, statements},
      {"StatementScreenOpenedForAnotherBranch", openStatement, [] { Press("2024", "TS2"); }, saveStatement,
       [] { return ChooseStatement("E901", "E901 2024 TS2"); }, statements},
      {"StatementScreenSeedingANewYearAfterAnotherList", openStatement,
       [] {
         // With 2023's statements deleted the launcher seeds that year afresh, and the list must
         // then hold E904 alone.
         Company().ExecuteNative("DELETE FROM EA_Form_New WHERE EA_Year = '2023'");
         Press("2023", "TST");
         EXPECT_EQ(Column(1), QStringList{"E904"}) << "only the new year's statements are listed";
       },
       saveStatement, [] { return ChooseStatement("E904", "E904 2023 TST"); }, statements},
      {"OlderStatementScreenListingAnotherYear", openOld,
       [] {
         frmEA_Form_OLD& old = Forms::get<frmEA_Form_OLD>();
         // The list is rebuilt in the other order, E902 first, so row 1 now names a different
         // employee than the row opened for 2024; choose later takes row 1, key "E902 2023".
         old.ListViewEAForm.ListItems().Clear();
         old.txtYear.SetText("2023");
         for (const char* employee : {"E902", "E901"})
           SystemFunction::AddListViewRow(old.ListViewEAForm, "1", {employee, "x"});
       },
       saveOld,
       [] {
         frmEA_Form_OLD& old = Forms::get<frmEA_Form_OLD>();
         Choose(old.ListViewEAForm, 1);
         old.txtB1_4_Amt.SetText("5.00");
         return QStringLiteral("E902 2023");
       },
       oldStatements},
      {"OlderStatementScreenAfterItsYearChanged", openOld,
       [] { Forms::get<frmEA_Form_OLD>().txtYear.SetText("2023"); }, saveOld, nullptr, oldStatements},
      {"HomeAllotmentLoadingAnotherBatch",
       [] {
         // Row 2 of batch HA/T1 is opened and its amount changed to 999.00 before batch HA/T2,
         // which has a single row with ID 1, is loaded over it.
         LoadBatch("HA/T1");
         frmHomeAllotment& screen = Forms::get<frmHomeAllotment>();
         Choose(screen.ListViewHomeAllotment, 2);
         screen.txtAmount.SetText("999.00");
       },
       [] { LoadBatch("HA/T2"); }, [] { Forms::get<frmHomeAllotment>().cmdAdd.Click(); },
       [] {
         frmHomeAllotment& screen = Forms::get<frmHomeAllotment>();
         Choose(screen.ListViewHomeAllotment, 1);
         screen.txtAmount.SetText("5.00");
         return QStringLiteral("HA/T2 1");
       },
       [] {
         // Home allotment rows are keyed by reference and ID, because IDs restart at 1 in each
         // batch.
         return "SELECT Reference_No || ' ' || ID, " + Columns("Home_Allotment") + " FROM Home_Allotment";
       }},
      {"PaymentListingSearchingAListingDeletedMeanwhile",
       [] {
         SearchListing("T/01");
         // The caption "&Update" shows the listing was loaded as an existing record; the & marks
         // the access key.
         ASSERT_EQ(Forms::get<frmPayment_Listing>().cmdSave.Caption(), "&Update");
         Forms::get<frmPayment_Listing>().txtDescription.SetText("CHANGED");
       },
       [] { SearchListing("T/09", true); }, [] { Forms::get<frmPayment_Listing>().cmdSave.Click(); },
       [] {
         SearchListing("T/02");
         Forms::get<frmPayment_Listing>().txtDescription.SetText("CHOSEN");
         return QStringLiteral("T/02");
       },
       [] {
         // The count of detail rows is appended to the header's columns, so a save that adds or
         // removes a listing's details also changes that listing's record.
         return "SELECT Payment_Ref_No, " + Columns("tblPayment_Listing_Header") +
                " || (SELECT Count(*) FROM tblPayment_Listing_Details AS d WHERE d.Payment_Ref_No = "
                "tblPayment_Listing_Header.Payment_Ref_No) FROM tblPayment_Listing_Header";
       }},
      {"PaymentToDiskLoadingAgain",
       [] {
         // Month(0) and Month(1) are distinct months, so the fill replaces the rows of the first
         // load.
         LoadPayments(Month(0));
         frmPaymentToDisk& disk = Forms::get<frmPaymentToDisk>();
         Choose(disk.ListViewPaymentToDisk, 1);
         disk.txtDiskAmount.SetText("1.00");
       },
       [] { LoadPayments(Month(1)); }, [] { Forms::get<frmPaymentToDisk>().cmdAdd.Click(); },
       [] { return ChosenPayment("CHOSEN"); },
       [] { return "SELECT Payslip_No, " + Columns("Payment_To_Disk") + " FROM Payment_To_Disk"; }},
      {"OnlineBankingLayoutShowingAnotherLayout",
       [layout] {
         // layout() returns the same shared form each time, so every lambda capturing it acts on
         // one screen.
         layout()->DisplayRecord("TESTBANK", "A");
         Choose(layout()->ListViewFile_Format, 2);
         layout()->cboRecord_Link.SetText("New IC No.");
       },
       [layout] { layout()->DisplayRecord("TESTBANK", "B"); },
       [layout] {
         // Add is pressed before Save only when its caption contains "Update".
         if (layout()->cmdAdd.Caption().contains("Update")) layout()->cmdAdd.Click();
         layout()->cmdSave.Click();
       },
       [layout] {
         Choose(layout()->ListViewFile_Format, 2);
         layout()->cboRecord_Link.SetText("Employee Name");
         return QStringLiteral("B 201");
       },
       [] {
         // Only TESTBANK rows are read, keyed by payment type and sort id such as "B 201"; types A
         // and B each have 101, 201 and 202, so the type keeps the keys unique.
         return QStringLiteral(
             "SELECT Payment_Type || ' ' || Sort_ID, File_Format_Type || '|' || Table_Field_Name || '|' || "
             "Field_Description || '|' || Field_Default_Value || '|' || Field_Lenght FROM "
             "tblOnline_Banking_Field_Link WHERE File_Format = 'TESTBANK'");
       }},
  };
}

TEST_P(RefilledListSaveTest, SaveOrUpdateWritesOnlyTheRecordOfTheRowHighlightedInTheListNowShown) {
  const Case& c = GetParam();
  Open();
  Company().ExecuteNative(kOtherStatements);
  Company().ExecuteNative(kOtherRecords);
  c.open();
  c.fill();
  // The snapshot is read only after open and fill, so what loading or refilling writes, such as
  // the T/09 deletion, is not counted against the button.
  const Records before = Read(c.records());
  ui->Clear();
  c.act();
  EXPECT_EQ(Changed(before, Read(c.records())), QStringList()) << "nothing is written";
  // Both checks compare with the same before snapshot, so the second also requires the first press
  // to have written nothing.
  if (c.choose) {
    const QString key = c.choose();
    c.act();
    EXPECT_EQ(Changed(before, Read(c.records())), QStringList{key}) << "the chosen row's record alone";
  }
}

// Test names come from each case's name, which GoogleTest requires to be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ScreensByAction, RefilledListSaveTest, ::testing::ValuesIn(RefilledListSaveTest::Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
