#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <initializer_list>

#include "CompanyDatabase.h"
#include "Schemas.h"
#include "UnloadAllForms.h"
#include "diskfiles/FileProcedures.h"
#include "payments/BankFileLines.h"
#include "foundation/SystemGlobals.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Forms.h"
#include "platform/winenv/Clock.h"

inline QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : "<missing " + path.toUtf8() + ">";
}

inline QByteArray ExpectedBankFile(const QString& name) {
  return ReadBytes(QStringLiteral(BRELTPAY_PAYMENTS_EXPECTED "/") + name);
}

// A company ACME with a saved listing "2022/12/001" of six lines, its print
// screen showing them all, ticked, as the print screen lists them (its Pay
// Type list offering the three pay types):
//   1 P001 E001 Ahmad bin Abu       1,234.56  own line       Maybank      1234-5678-9012
//   2 P002 E002 Siti Aminah           500.00  MOTHER         Public Bank  0000111222 (another holder)
//   3 P002 E002 Siti Aminah           300.00  own line, cash, no bank
//   4 P003 E003 Chong Wei           1,500.75  own line       RHB          1234567890, a long name
//   5 P004 E004 Lim Ah Kow            250.00  WIFE           RHB          9999-123456, a comma in the name
//   6 P005 E005 Kumar a/l Raju          0.05  own line, cheque, no bank
// HOME is the test's folder, so the desktop lies below it; the clock stands
// at 14:30:15 on 5 December 2022.
class BankFileTest : public CompanyDatabaseTest {
 protected:
  void SetUp() override {
    CompanyDatabaseTest::SetUp();
    previousHome = qgetenv("HOME");
    qputenv("HOME", folder.Path().toUtf8());
    previousProfile = qgetenv("USERPROFILE");
    qputenv("USERPROFILE", folder.Path().toUtf8());
    SystemFunction::CompanyId = "ACME";
    winenv::Clock::Fix(QDateTime(QDate(2022, 12, 5), QTime(14, 30, 15)));
    Exec(demo::schemas::CompanySql());
    // The print screen's lists read the access setting when it loads.
    Exec("INSERT INTO tblSystem_Parameter (Allow_Access_Control) VALUES ('NO')");
    Exec("INSERT INTO SA_Company_Profile (Company_Id, Company_Name, Company_Address_Line_2, Company_Address_Line_3, "
         "Company_Registration_Number) VALUES ('ACME', 'Syarikat Contoh Sdn Bhd', 'ORG123', '514012345678', "
         "'123456-A')");
    Exec("INSERT INTO Bank (Bank_Code, Description, Online_Bank_Code, ACH_Code, Rounting_ID) VALUES "
         "('MBB', 'Malayan Banking Berhad', 'MBBEMYKL', 'IBG', '27'), "
         "('PBB', 'Public Bank Berhad', 'PBBEMYKL', 'PBB', '33'), "
         "('RHB', 'RHB Bank Berhad', 'RHBBMYKL', 'IBG', '18'), "
         "('CIMB', 'CIMB Bank Berhad', 'CIBBMYKL', 'IBG', '5')");
    Exec("INSERT INTO Pay_Type (Pay_Type, Description) VALUES ('B', 'Bank Transfer'), ('C', 'Cash'), "
         "('Q', 'Cheque')");
    Exec("INSERT INTO Employee (Employee_No, Employee_Name, IC_No, New_IC_No, Passport_No, Foreign_Workers) VALUES "
         "('E001', 'Ahmad bin Abu', '850101145678', '850101145678', '', 0), "
         "('E002', 'Siti Aminah', '870202025555', '870202025555', '', 0), "
         "('E003', 'Chong Wei', 'A1234567', '900303033333', '', 0), "
         "('E004', 'Lim Ah Kow', '-', '', 'K7654321', -1), "
         "('E005', 'Kumar a/l Raju', '700707070707', '700707070707', '', 0)");
    Exec("INSERT INTO Employee_B (Employee_No, Employee_EMail_Address) VALUES ('E001', 'ahmad@example.com'), "
         "('E003', 'chong@example.com')");
    Exec("INSERT INTO Payslip (PaySlip_No, Employee_No, Batch) VALUES ('P001', 'E001', 'DEC22'), "
         "('P002', 'E002', 'DEC22'), ('P003', 'E003', 'DEC22'), ('P004', 'E004', 'DEC22'), "
         "('P005', 'E005', 'DEC22')");
    Exec("INSERT INTO tblPayment_Listing_Header (Payment_Ref_No, Date_Create, Description, Pay_Date_From, "
         "Pay_Date_To, Batch) VALUES ('2022/12/001', '01-12-2022', 'DECEMBER SALARY', '01-12-2022', '31-12-2022', "
         "'DEC22')");
    Exec("INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, Amount, Relationship, "
         "Bank, Account_No, Account_Holder, Account_Holder_Old_NRIC, Account_Holder_New_NRIC, IDD, Pay_Type, "
         "Foreigner_New) VALUES "
         "('2022/12/001', 'P001', 'E001', 1234.56, '', 'MBB', '1234-5678-9012', 'Ahmad bin Abu', '', "
         "'850101-14-5678', '00000001', 'B', 'NO'), "
         "('2022/12/001', 'P002', 'E002', 500, 'MOTHER', 'PBB', '0000111222', 'Rohani binti Said', 'A0202020', "
         "'600202-02-5555', '00000002', 'B', 'NO'), "
         "('2022/12/001', 'P002', 'E002', 300, '', '', '', '', '', '', '00000003', 'C', 'NO'), "
         "('2022/12/001', 'P003', 'E003', 1500.75, '', 'RHB', '1234567890', "
         "'Chong Wei Ming Jos\u00e9 Fernandes de Albuquerque', '', '900303-03-3333', '00000004', 'B', 'NO'), "
         "('2022/12/001', 'P004', 'E004', 250, 'WIFE', 'RHB', '9999-123456', 'Lim, Mei Ling', '', '', "
         "'00000005', 'B', 'YES'), "
         "('2022/12/001', 'P005', 'E005', 0.05, '', '', '', '', '', '', '00000006', 'Q', 'NO')");
    listing = &forms::Forms::get<frmPayment_Listing>();
    listing->txtPayment_Ref_No.SetText("2022/12/001");
    listing->txtDate_Create.SetText("01-12-2022");
    listing->txtDescription.SetText("DECEMBER SALARY");
    listing->txtPay_Date_To.SetText("31-12-2022");
    screen = &forms::Forms::get<frmPrint_Payment_Listing>();
    ShowListing();
    FreshScriptedUi();
  }

  void TearDown() override {
    UnloadAllForms();
    SystemFunction::CompanyId.clear();
    winenv::Clock::Release();
    qputenv("HOME", previousHome);
    qputenv("USERPROFILE", previousProfile);
    CompanyDatabaseTest::TearDown();
  }

  // The listing's lines in the print screen's list, as the print screen
  // shows them, every row ticked.
  void ShowListing() {
    // The Pay Type list's entries, as the screen's load makes them, the text
    // chosen kept; filled first, as a change of the box refreshes the list.
    const QString chosen = screen->cboPay_Type.Text();
    screen->cboPay_Type.Clear();
    const db::Recordset payTypes = DBConnection::CompanyConnection().OpenNative(
        "SELECT Description || ' (' || Pay_Type || ')' FROM Pay_Type ORDER BY Description");
    for (const db::Recordset::Row& row : payTypes.Rows()) screen->cboPay_Type.AddItem(row[0].toString());
    screen->cboPay_Type.SetText(chosen);
    forms::ListView& list = screen->ListViewPaymentToDisk;
    list.SetCheckboxes(true);
    while (list.ColumnHeaders().Count() < 13) list.ColumnHeaders().Add("Column");
    list.ListItems().Clear();
    const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(
        "SELECT d.Payslip_No, e.Employee_No, e.Employee_Name, d.Amount, d.Relationship, "
        "IFNULL(t.Description, '') || ' (' || d.Pay_Type || ')', IFNULL(b.Description, '') || ' (' || d.Bank || ')', "
        "d.Account_No, d.Account_Holder, d.Account_Holder_Old_NRIC, d.Account_Holder_New_NRIC, d.Foreigner_New, "
        "b.Online_Bank_Code, b.ACH_Code, b.Rounting_ID "
        "FROM tblPayment_Listing_Details d JOIN Employee e ON e.Employee_No = d.Employee_No "
        "LEFT JOIN Pay_Type t ON t.Pay_Type = d.Pay_Type LEFT JOIN Bank b ON b.Bank_Code = d.Bank ORDER BY d.IDD");
    for (const db::Recordset::Row& row : rows.Rows()) {
      forms::ListItem& item = list.ListItems().Add(QString::number(list.ListItems().Count() + 1));
      for (int column = 0; column < 12; ++column) {
        const QString text =
            column == 3 ? QLocale(QLocale::English).toString(row[column].toDouble(), 'f', 2) : row[column].toString();
        item.SetSubItems(column + 1, text);
      }
      // The bank's codes the row was listed with, kept as the screen keeps them.
      item.SetTag(payments::ListedBankTag(row[12].toString(), row[13].toString(), row[14].toString()));
      item.SetChecked(true);
    }
  }

  // The pay type filter as the clerk picks it; the screen's own refresh of
  // its list is undone, so that the rows stay as the test left them.
  void ChoosePayType(const QString& text) {
    forms::ListView& list = screen->ListViewPaymentToDisk;
    struct Row {
      QStringList texts;
      bool ticked;
      QString tag;
    };
    QList<Row> rows;
    for (int index = 1; index <= list.ListItems().Count(); ++index) {
      const forms::ListItem& item = list.ListItems()(index);
      Row row{{item.Text()}, item.Checked(), item.Tag()};
      for (int column = 1; column <= 12; ++column) row.texts << item.SubItems(column);
      rows << row;
    }
    screen->cboPay_Type.SetText(text);
    list.ListItems().Clear();
    for (const Row& row : rows) {
      forms::ListItem& item = list.ListItems().Add(row.texts[0]);
      for (int column = 1; column <= 12; ++column) item.SetSubItems(column, row.texts[column]);
      item.SetTag(row.tag);
      item.SetChecked(row.ticked);
    }
  }

  // Ticks exactly the rows given (from 1).
 public:
  void Tick(std::initializer_list<int> rows) {
    forms::ListView& list = screen->ListViewPaymentToDisk;
    for (int index = 1; index <= list.ListItems().Count(); ++index) list.ListItems()(index).SetChecked(false);
    for (const int row : rows) list.ListItems()(row).SetChecked(true);
  }

 protected:
  static forms::ScriptedUi& Ui() { return dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current()); }
  static std::vector<forms::ScriptedUi::Prompt> Messages() { return Ui().Prompts(forms::PromptKind::MsgBox); }

  QString Desktop() const { return OutputEPFSOCSOTAXToDisk::GetDesktopPath(); }
  QStringList DesktopFiles() const { return QDir(Desktop()).entryList(QDir::Files | QDir::Hidden); }

  QByteArray previousHome;
  QByteArray previousProfile;
  frmPayment_Listing* listing = nullptr;
  frmPrint_Payment_Listing* screen = nullptr;
};
