/*
 * Gives each payment-to-disk test a fresh company database in a temporary folder, with a fixed
 * clock, the global company, user and report names, and a scripted UI; TearDown clears those
 * globals again. The helpers run SQL on the company connection, read the message boxes the
 * scripted UI recorded, load the screen through OutputEPFSOCSOTAXToDisk::LoadPaymentToDisk, and
 * find list rows by payslip number. HeldRow writes a held payment and appends a matching
 * second-tab row, so a test can start from a clerk's state without the loader. Drive and DriveHas
 * read files under the folder's drives directory.
 */
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>

#include "DriveFiles.h"
#include "Schemas.h"
#include "ScriptedUiAccess.h"
#include "TempFolder.h"
#include "UnloadAllForms.h"
#include "foundation/DBConnection.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/SystemGlobals.h"
#include "payments/PaymentToDiskLoad.h"
#include "payments/PaymentToDiskRun.h"
#include "payments/frmPaymentToDisk.h"
#include "platform/db/Connection.h"
#include "platform/forms/Forms.h"
#include "platform/winenv/Clock.h"

// A small company ACME made from the company schema: Maybank (online code
// 001) and Public Bank (002); monthly-paid employees paid through a bank,
// one holder who is the employee's mother, one employee at a bank the
// company does not know, a daily-paid one and one paid in cash; February
// 2024's payslips and one of January. Drives lie in the test's folder; the
// clock and the database clock stand at 7 March 2024, 10:15:30; the user is
// "admin" and the report name "Bank Listing (Monthly)".
class PaymentToDiskTest : public testing::Test {
 protected:
  void SetUp() override {
    const QString database = folder.File("company.db");
    // The schema is created in the file before the shared company connection opens it.
    demo::schemas::CreateDatabase(database, demo::schemas::CompanySql());
    DBConnection::CompanyConnection().OpenFile(database);
    FreshScriptedUi();
    // The variable names the drives directory inside the test folder, the same place Drive and
    // DriveHas read from, and a and c are created because tests read files written there.
    qputenv("BRELTPAY_DRIVES", folder.File("drives").toUtf8());
    QDir().mkpath(folder.File("drives/a"));
    QDir().mkpath(folder.File("drives/c"));
    SystemFunction::CompanyId = "ACME";
    SystemFunction::UserId = "admin";
    SystemFunction::ReportName = "Bank Listing (Monthly)";
    // The process clock and the SA_SYSTEM_DATETIME row below hold the same instant, so both clocks
    // agree.
    winenv::Clock::Fix(QDateTime(QDate(2024, 3, 7), QTime(10, 15, 30)));
    // Doubled quotes store EST'1 and W'09. P007 falls in January, outside Load's default range of
    // 2024-02-01 to 2024-02-29. E004's bank XXX has no Bank row, E005 has Pay_Mode D, and the
    // final UPDATE sets the remaining amount columns of every payslip to 0 rather than leaving
    // them NULL.
    Exec(R"(
      INSERT INTO SA_SYSTEM_DATETIME (System_DateTime) VALUES ('2024-03-07 10:15:30');
      INSERT INTO Bank (Bank_Code, Description, Online_Bank_Code) VALUES
        ('MBB', 'MALAYAN BANKING BERHAD', '001'), ('PBB', 'PUBLIC BANK BERHAD', '002');
      INSERT INTO Employee (Employee_No, Employee_Name, Pay_Type, Pay_Mode, Bank, Bank_Account_No,
                            Bank_Account_Name_Holder, Account_Holder_Old_IC, Account_Holder_New_IC, Old_IC_No,
                            New_IC_No) VALUES
        ('E001', 'AHMAD BIN ALI', '2', 'M', 'MBB', '5141-2345-6789', 'AHMAD BIN ALI', '', '800101-14-5678', '',
         '800101-14-5678'),
        ('E002', 'TAN MEI LING', '2', 'M', 'PBB', '3012345678', 'TAN SIEW LAN', 'A7654321', '750303-07-1234',
         'A1111111', '900303-07-1234'),
        ('E003', 'NUR AINA BINTI HASSAN', '2', 'M', 'MBB', '514100998877', 'NUR AINA BINTI HASSAN', NULL, NULL, '',
         '880808-08-8888'),
        ('E004', 'CHONG WEI', '2', 'M', 'XXX', '1234567890', 'CHONG WEI', '', '', '', ''),
        ('E005', 'RAVI A/L MUTHU', '2', 'D', 'MBB', '9999888877', 'RAVI A/L MUTHU', '', '', '', ''),
        ('E006', 'SITI BINTI OMAR', '1', 'M', 'MBB', '1111222233', 'SITI BINTI OMAR', '', '', '', ''),
        ('E007', 'ZAINAL BIN OMAR', '2', 'M', 'MBB', '162012345678', 'ZAINAL BIN OMAR', '', '', '', '');
      INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Date, BU_Code, Basic, Overtime, Advance, EESEPF,
                           EESSOCSO, Deduction) VALUES
        ('P001', 'E001', NULL, '2024-02-29 00:00:00', 'HQ', 1000, 50, 100, 110, 10, 0),
        ('P002', 'E002', NULL, '2024-02-29 00:00:00', 'HQ', 2500.5, 0, 0, 275, 12.25, 0),
        ('P003', 'E003', NULL, '2024-02-29 00:00:00', 'EST''1', 800, 0, 0, 0, 0, 820),
        ('P004', 'E004', NULL, '2024-02-29 00:00:00', 'HQ', 1500, 0, 0, 0, 0, 0),
        ('P005', 'E005', 'W''09', '2024-02-23 00:00:00', 'EST''1', 300, 0, 0, 0, 0, 0),
        ('P006', 'E006', NULL, '2024-02-29 00:00:00', 'HQ', 900, 0, 0, 0, 0, 0),
        ('P007', 'E001', NULL, '2024-01-31 00:00:00', 'HQ', 999, 0, 0, 0, 0, 0),
        ('P008', 'E007', NULL, '2024-02-29 00:00:00', 'HQ', 2000, 0, 0, 0, 0, 0);
      UPDATE Payslip SET Allowance = 0, LeavePay = 0, Bonus = 0, AdjPay = 0, Others = 0, TaxAfterZakat = 0, BF = 0,
                         CP38 = 0, ThisZakat = 0;
    )");
  }

  void TearDown() override {
    // Forms are unloaded while the connection is still open, and the connection is closed last,
    // after each global SetUp set has been cleared.
    UnloadAllForms();
    winenv::Clock::Release();
    SystemFunction::CompanyId.clear();
    SystemFunction::UserId.clear();
    SystemFunction::ReportName.clear();
    qunsetenv("BRELTPAY_DRIVES");
    DBConnection::CompanyConnection().Close();
  }

  static void Exec(const QString& nativeSql) { DBConnection::CompanyConnection().ExecuteNative(nativeSql); }
  static QVariant Scalar(const QString& nativeSql) {
    const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(nativeSql);
    // No rows yields a null QVariant, so Stored returns an empty string for a payslip with no
    // Payment_To_Disk row.
    return rows.Eof() ? QVariant() : rows.Fields(0);
  }
  // The column defaults to Status; for example Stored("P001", "Amount") reads the amount instead.
  static QString Stored(const QString& payslip, const char* column = "Status") {
    return Scalar(QString("SELECT %1 FROM Payment_To_Disk WHERE Payslip_No = '%2'").arg(column, payslip)).toString();
  }
  // This is a reference cast, so it throws std::bad_cast if the current UI is not a ScriptedUi.
  static forms::ScriptedUi& Ui() { return dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current()); }
  static frmPaymentToDisk& Screen() { return forms::Forms::get<frmPaymentToDisk>(); }

  // The message boxes shown, each as its text.
  static QStringList Messages() {
    QStringList texts;
    for (const auto& prompt : Ui().Prompts(forms::PromptKind::MsgBox)) texts << prompt.text;
    return texts;
  }

  // Loads a tab as the launcher's "To Disk" item does.
  static bool Load(QString payMode, QString tab = "", QString batch = "", QString from = "2024-02-01",
                   QString to = "2024-02-29", QString employeeFrom = "A", QString employeeTo = "ZZZ") {
    // These are passed as variables with these starting values and are not read after the call.
    bool maybank = true;
    QString bank;
    QString flag = "NO";
    return OutputEPFSOCSOTAXToDisk::LoadPaymentToDisk(payMode, from, to, batch, employeeFrom, employeeTo, tab,
                                                      maybank, bank, flag);
  }

  // The payslip numbers of a list's rows, in list order.
  static QStringList Payslips(const forms::ListView& list, int column) {
    QStringList numbers;
    // List items are numbered from 1 to Count.
    for (int i = 1; i <= list.ListItems().Count(); ++i) numbers << list.ListItems()(i).SubItems(column);
    return numbers;
  }

  static forms::ListItem& RowOf(forms::ListView& list, int column, const QString& payslip) {
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      if (list.ListItems()(i).SubItems(column) == payslip) return list.ListItems()(i);
    // Throwing makes a test fail at the lookup instead of going on without a row.
    throw std::runtime_error("no row " + payslip.toStdString());
  }

  // A payment as a clerk left it: stored with its amount, listed on the
  // second tab and ticked or not.
  static void HeldRow(const QString& payslip, const QString& amount, bool ticked) {
    // INSERT OR REPLACE lets a second call for the same payslip overwrite the first, with status N
    // and clerk stamps.
    Exec("INSERT OR REPLACE INTO Payment_To_Disk VALUES ('" + payslip + "', 'N', " + amount +
         ", '', 'clerk', '01-03-2024', '08:00:00', 'clerk', '01-03-2024', '08:00:00')");
    forms::ListView& list = Screen().ListViewPaymentToDisk2;
    QStringList columns;
    // All 19 columns start blank except the payslip number; the constants are 1-based column
    // numbers, hence the minus one when indexing this 0-based list.
    for (int column = 1; column <= 19; ++column) columns << (column == frmPaymentToDisk::kHeldPayslipNo ? payslip : "");
    columns[frmPaymentToDisk::kHeldDiskAmount - 1] = amount;
    // Named as the loader names it: by its employee, with the account it
    // pays into and what the row is listed with besides.
    const auto employee = [&payslip](const char* column) {
      // A payslip or column with no value gives an empty string through IFNULL.
      return Scalar(QString("SELECT IFNULL(%1, '') FROM Employee JOIN Payslip USING (Employee_No) WHERE PaySlip_No = '%2'")
                        .arg(column, payslip))
          .toString();
    };
    const std::pair<int, const char*> shown[] = {
        {frmPaymentToDisk::kHeldEmployeeNo, "Employee_No"},   {frmPaymentToDisk::kHeldEmployeeName, "Employee_Name"},
        {frmPaymentToDisk::kHeldHolder, "Bank_Account_Name_Holder"}, {frmPaymentToDisk::kHeldOldIc, "Old_IC_No"},
        {frmPaymentToDisk::kHeldNewIc, "New_IC_No"},           {frmPaymentToDisk::kHeldAccountNo, "Bank_Account_No"}};
    for (const auto& [column, name] : shown) columns[column - 1] = employee(name);
    // The row key is the next position as text, for example "3" when two rows already exist.
    SystemFunction::AddListViewRow(list, QString::number(list.ListItems().Count() + 1), columns);
    // The row just added is the last one.
    forms::ListItem& row = list.ListItems()(list.ListItems().Count());
    row.SetChecked(ticked);
    // For E004 the bank XXX has no Bank row, so Scalar returns a null QVariant and both bank
    // fields come out empty.
    const auto bank = [&employee](const char* column) {
      return Scalar(QString("SELECT IFNULL(%1, '') FROM Bank WHERE Bank_Code = '%2'").arg(column, employee("Bank")))
          .toString();
    };
    // For P001 the tag is built from MBB, an empty old IC, 800101-14-5678, 001 and MALAYAN BANKING
    // BERHAD.
    row.SetTag(PaymentToDiskRun::ListedTag({employee("Bank"), employee("Account_Holder_Old_IC"),
                                            employee("Account_Holder_New_IC"), bank("Online_Bank_Code"),
                                            bank("Description")}));
  }

  QByteArray Drive(const QString& relative) const { return drivefiles::Drive(folder, relative); }
  bool DriveHas(const QString& relative) const { return QFile::exists(folder.File("drives/" + relative)); }
  static QByteArray Expected(const QString& name) { return drivefiles::Expected(name); }

  // Declared last, so it is destroyed after TearDown has closed the database stored in it.
  TempFolder folder;
};
