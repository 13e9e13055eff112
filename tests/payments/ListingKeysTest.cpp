// The payment listing keeps each payslip, employee and batch as stored: two
// payslips or two employees whose numbers differ by a trailing blank or a
// NUL are two lines through Process Payment, Save, the search, the print
// screen and the bank files, each paying its own employee; a batch with a
// trailing blank is its own batch.
#include "BankFileFixture.h"
#include "BoundStatement.h"
#include "platform/db/BoundQuery.h"

namespace {

const QString kNul = QString(QChar(0));

struct KeyedPayslip {
  QString payslipNo;
  QString employeeNo;
  const char* name;
  const char* account;
  const char* ic;
  int basic;
  const char* batch;
};
// Pairs of payslip numbers and of employee numbers that differ by a
// trailing blank or a NUL alone, each payslip another employee's; and GANI's
// payslip of the batch "B1 ", which is not "B1".
const KeyedPayslip kPayslips[] = {
    {"QT ", "E01", "ALI", "514011110001", "800101-14-0001", 100, "B1"},
    {"QT", "E02", "BAKAR", "514011110002", "800101-14-0002", 200, "B1"},
    {"P9A", "E9 ", "CHE", "514011110003", "800101-14-0003", 300, "B1"},
    {"P9B", "E9", "DIN", "514011110004", "800101-14-0004", 400, "B1"},
    {"QN" + kNul, "E03", "EMAN", "514011110005", "800101-14-0005", 500, "B1"},
    {"QN", "E04", "FARID", "514011110006", "800101-14-0006", 600, "B1"},
    {"QB", "E05", "GANI", "514011110007", "800101-14-0007", 700, "B1 "},
};

// Each row of a list as "payslip/employee/name", a NUL shown as "<NUL>".
QStringList Keys(const forms::ListView& list) {
  QStringList rows;
  for (int i = 1; i <= list.ListItems().Count(); ++i) {
    const forms::ListItem& row = list.ListItems()(i);
    rows << QString(row.SubItems(1) + "/" + row.SubItems(2) + "/" + row.SubItems(3))
                .replace(QChar(0), QStringLiteral("<NUL>"));
  }
  return rows;
}

// A company of its own: one Maybank, one bank transfer pay type, and the
// payslips above paid on 30 June 2025. The clock stands at 15 June 2025,
// 09:30:05.
class ListingKeysTest : public CompanyDatabaseTest {
 protected:
  void SetUp() override {
    CompanyDatabaseTest::SetUp();
    previousHome = qgetenv("HOME");
    qputenv("HOME", folder.Path().toUtf8());
    winenv::Clock::Fix(QDateTime(QDate(2025, 6, 15), QTime(9, 30, 5)));
    SystemFunction::UserId = "admin";
    Exec(demo::schemas::CompanySql());
    Exec("INSERT INTO tblSystem_Parameter (Allow_Access_Control) VALUES ('NO');"
         "INSERT INTO SA_Company_Profile (Company_Id, Company_Name, Company_Address_Line_2, Company_Address_Line_3) "
         "VALUES ('ACME', 'Syarikat Contoh Sdn Bhd', 'ORG123', '514012345678');"
         "INSERT INTO Category VALUES ('BU1', 'HEAD OFFICE', 1);"
         "INSERT INTO Pay_Type VALUES ('2', 'BANK');"
         "INSERT INTO Bank (Bank_Code, Description, Online_Bank_Code) VALUES ('MBB', 'MAYBANK BERHAD', 'MBBEMYKL');");
    for (const KeyedPayslip& p : kPayslips) {
      RunBound("INSERT INTO Employee (Employee_No, Employee_Name, Pay_Type, Bank, Bank_Account_No, "
               "Bank_Account_Name_Holder, Account_Holder_New_IC, Foreigner_New, Category) VALUES "
               "(?, ?, '2', 'MBB', ?, ?, ?, 'NO', 'BU1')",
               {p.employeeNo, p.name, p.account, p.name, p.ic});
      RunBound("INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date, BU_Code, Basic) VALUES "
               "(?, ?, ?, 'M', '2025-06-30 00:00:00', 'BU1', ?)",
               {p.payslipNo, p.employeeNo, p.batch, p.basic});
    }
  }
  void TearDown() override {
    UnloadAllForms();
    winenv::Clock::Release();
    qputenv("HOME", previousHome);
    CompanyDatabaseTest::TearDown();
  }

  static forms::ScriptedUi& Ui() { return dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current()); }
  static frmPayment_Listing& Listing() { return forms::Forms::get<frmPayment_Listing>(); }

  // The batch of June computed on the listing screen.
  static void Process(const QString& batch) {
    frmPayment_Listing& listing = Listing();
    listing.txtDescription.SetText("JUNE SALARY");
    listing.txtPay_Date_From.SetText("01-06-2025");
    listing.txtPay_Date_To.SetText("30-06-2025");
    listing.cboBatch.SetText(batch);
    listing.cmdProcess.Press();
  }

  // The saved lines of the listing, in their order, as the list shows them.
  static QStringList SavedKeys(const QString& reference) {
    const db::Recordset rows = db::OpenBound(
        DBConnection::CompanyConnection(),
        "SELECT d.Payslip_No, d.Employee_No, e.Employee_Name FROM tblPayment_Listing_Details d "
        "LEFT JOIN Employee e ON e.Employee_No = d.Employee_No WHERE d.Payment_Ref_No = ? ORDER BY d.IDD",
        {reference});
    QStringList keys;
    for (const db::Recordset::Row& row : rows.Rows())
      keys << QString(row[0].toString() + "/" + row[1].toString() + "/" + row[2].toString())
                  .replace(QChar(0), QStringLiteral("<NUL>"));
    return keys;
  }

  QByteArray previousHome;
};

// Listed, saved, found again and shown on the print screen, each payslip
// keeps its number and its employee; the lines the bank files take are
// exactly the ticked rows', and the Maybank file, worked out by hand, pays
// ALI, CHE and EMAN alone, never BAKAR, DIN or FARID.
TEST_F(ListingKeysTest, EachLineKeepsItsPayslipAndEmployeeAsStoredToTheBankFile) {
  const QStringList listed{"P9A/E9 /CHE",         "P9B/E9/DIN",    "QN/E04/FARID",
                           "QN<NUL>/E03/EMAN",    "QT/E02/BAKAR",  "QT /E01/ALI"};
  Process("B1");
  EXPECT_EQ(Keys(Listing().ListViewPaymentToDisk), listed);

  Listing().cmdSave.Press();
  const QString reference = Listing().txtPayment_Ref_No.Text();
  ASSERT_EQ(reference, "2025/06/001");
  EXPECT_EQ(SavedKeys(reference), listed);

  // Found again on a new screen.
  forms::Forms::Unload<frmPayment_Listing>();
  QString found = reference;
  Listing().DisplayResult(found);
  EXPECT_EQ(Keys(Listing().ListViewPaymentToDisk), listed);

  // The print screen lists every line under its own employee, by employee
  // number.
  frmPrint_Payment_Listing& print = forms::Forms::get<frmPrint_Payment_Listing>();
  print.cboPay_Type.SetText("BANK (2)");
  EXPECT_EQ(Keys(print.ListViewPaymentToDisk),
            (QStringList{"QT /E01/ALI", "QT/E02/BAKAR", "QN<NUL>/E03/EMAN", "QN/E04/FARID", "P9B/E9/DIN",
                         "P9A/E9 /CHE"}));

  // The ticked rows' lines are those every file of the ticked rows pays;
  // every bank transfer is each row's own line.
  const auto employees = [](const std::vector<payments::SavedLine>& lines) {
    QStringList numbers;
    for (const payments::SavedLine& line : lines)
      numbers << QString(line.payslipNo + "/" + line.employeeNo).replace(QChar(0), QStringLiteral("<NUL>"));
    return numbers;
  };
  const auto noFault = [](const payments::SavedLine&) { return diskfiles::LineFaults{}; };
  forms::ListView& rows = print.ListViewPaymentToDisk;
  for (int i = 1; i <= rows.ListItems().Count(); ++i)
    rows.ListItems()(i).SetChecked(QStringList({"ALI", "CHE", "EMAN"}).contains(rows.ListItems()(i).SubItems(3)));
  EXPECT_EQ(employees(payments::TickedLines(print, 0, payments::LineOrder::EmployeeName, noFault).lines),
            (QStringList{"QT /E01", "P9A/E9 ", "QN<NUL>/E03"}));
  EXPECT_EQ(employees(payments::BankTransferLines(print, 0, noFault).lines),
            (QStringList{"P9A/E9 ", "P9B/E9", "QN/E04", "QN<NUL>/E03", "QT/E02", "QT /E01"}));

  Ui().Clear();
  print.mnMaybank_Click();
  const QString file = OutputEPFSOCSOTAXToDisk::GetDesktopPath() + "/RC_Payment_SP_15062025093005.TXT";
  EXPECT_EQ(ReadBytes(file), ExpectedBankFile("RC_Payment_SP_15062025093005-keys.TXT"));
  ASSERT_FALSE(Ui().Prompts(forms::PromptKind::MsgBox).empty());
  EXPECT_EQ(Ui().Prompts(forms::PromptKind::MsgBox).back().text,
            "Operation completed.\n\nThe file was written to:\n" + file);
}

// A batch is matched as stored: "B1 " lists GANI's payslip alone, "B1"
// never lists it, and the saved listing keeps its batch as chosen.
TEST_F(ListingKeysTest, ABatchWithATrailingBlankIsItsOwnBatch) {
  Process("B1 ");
  EXPECT_EQ(Keys(Listing().ListViewPaymentToDisk), QStringList{"QB/E05/GANI"});
  Listing().cmdSave.Press();
  const db::Recordset header = db::OpenBound(DBConnection::CompanyConnection(),
                                             "SELECT Batch FROM tblPayment_Listing_Header", {});
  ASSERT_EQ(header.RecordCount(), 1);
  EXPECT_EQ(header.Fields(0).toString(), "B1 ");
  EXPECT_EQ(SavedKeys("2025/06/001"), QStringList{"QB/E05/GANI"});
  Process("B1");
  EXPECT_FALSE(Keys(Listing().ListViewPaymentToDisk).contains("QB/E05/GANI"));
}

}  // namespace
