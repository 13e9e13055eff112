/*
 * A gtest fixture for the home allotment payment screen. SetUp creates a fresh company database
 * from the schema SQL, opens it as the company connection, installs a scripted UI, points the
 * drive and config variables into the test's temporary folder, fixes the clock and seeds the rows.
 * TearDown unloads the forms, releases the clock, clears the ids and variables and closes the
 * connection. The helpers drive the screen the way a clerk would, read back recorded message boxes
 * and load drive files and expected files.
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
#include "foundation/SystemGlobals.h"
#include "payments/frmHomeAllotment.h"
#include "platform/db/Connection.h"
#include "platform/forms/Forms.h"
#include "platform/winenv/Clock.h"

// A small company ACME made from the company schema: two banks, a position,
// employees at Maybank and at Public Bank, one terminated and one whose
// position is unknown. Drives and settings lie in the test's folder; the
// clock is fixed at 5 December 2022, 14:30:15; the user is "admin".
class HomeAllotmentTest : public testing::Test {
 protected:
  void SetUp() override {
    const QString database = folder.File("company.db");
    demo::schemas::CreateDatabase(database, demo::schemas::CompanySql());
    // The database file must be created before it is opened.
    DBConnection::CompanyConnection().OpenFile(database);
    // Ui() casts the current UI to ScriptedUi by reference, so it throws std::bad_cast if this
    // scripted UI has not been installed.
    FreshScriptedUi();
    qputenv("BRELTPAY_DRIVES", folder.File("drives").toUtf8());
    qputenv("BRELTPAY_CONFIG", folder.File("breltpay.ini").toUtf8());
    // Creates the "a" and "c" subfolders under the path given in BRELTPAY_DRIVES.
    QDir().mkpath(folder.File("drives/a"));
    QDir().mkpath(folder.File("drives/c"));
    SystemFunction::CompanyId = "ACME";
    SystemFunction::UserId = "admin";
    // The same instant is inserted into SA_SYSTEM_DATETIME below, so the fixed clock and the
    // database time agree.
    winenv::Clock::Fix(QDateTime(QDate(2022, 12, 5), QTime(14, 30, 15)));
    // The seed rows cover several cases: E003's account holder is someone other than the employee,
    // E004's holder has no IC numbers, and E005's position NONE has no Position row. E009 is
    // terminated on 31-10-2022. E001 stores an empty Terminate_Date, while E002 stores NULL.
    Exec(R"(
      INSERT INTO SA_SYSTEM_DATETIME (System_DateTime) VALUES ('2022-12-05 14:30:15');
      INSERT INTO Bank (Bank_Code, Description, Online_Bank_Code) VALUES
        ('MBB', 'MALAYAN BANKING BERHAD', 'MBBEMYKL'), ('PBB', 'PUBLIC BANK BERHAD', 'PBBEMYKL');
      INSERT INTO "Position" (Position_Code, Position_Description) VALUES ('CLK', 'CLERK'), ('OPR', 'OPERATOR');
      INSERT INTO Employee (Employee_No, Employee_Name, Old_IC_No, New_IC_No, Bank, "Position", Pay_Mode,
                            Bank_Account_No, Bank_Account_Name_Holder, Account_Holder_Old_IC, Account_Holder_New_IC,
                            Terminate_Date) VALUES
        ('E001', 'AHMAD BIN ALI', '', '800101-14-5678', 'MBB', 'CLK', 'M', '1234-5678-9012', 'AHMAD BIN ALI', '',
         '800101-14-5678', ''),
        ('E002', 'TAN MEI LING', 'A7654321', '750303-07-1234', 'PBB', 'CLK', 'M', '3012345678', 'TAN MEI LING',
         'A7654321', '750303-07-1234', NULL),
        ('E003', 'MUHAMMAD HAFIZ BIN ABDULLAH', '', '900909-13-9999', 'MBB', 'OPR', 'D', '0000111222',
         'NUR AINA BINTI MUHAMMAD HAFIZ BIN ABDULLAH', 'A1234567', '850505-13-5050', ''),
        ('E004', 'LIM KOK WAI', '', '700707-07-7777', 'MBB', 'CLK', 'D', '7788990011', 'LIM KOK WAI', '', '', ''),
        ('E005', 'ZAINAL BIN OMAR', '', '', 'MBB', 'NONE', 'M', '1111222233', 'ZAINAL BIN OMAR', '', '', ''),
        ('E009', 'RAVI A/L MUTHU', '', '', 'MBB', 'OPR', 'D', '9999888877', 'RAVI A/L MUTHU', '', '',
         '31-10-2022');
    )");
  }

  void TearDown() override {
    // Forms are unloaded first, while the connection is still open and the clock is still fixed.
    UnloadAllForms();
    winenv::Clock::Release();
    SystemFunction::CompanyId.clear();
    SystemFunction::UserId.clear();
    qunsetenv("BRELTPAY_DRIVES");
    qunsetenv("BRELTPAY_CONFIG");
    DBConnection::CompanyConnection().Close();
  }

  static void Exec(const QString& nativeSql) { DBConnection::CompanyConnection().ExecuteNative(nativeSql); }
  static QVariant Scalar(const QString& nativeSql) {
    const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(nativeSql);
    // Returns an invalid QVariant when the query yields no rows; otherwise it returns the first
    // column of the first row.
    return rows.Eof() ? QVariant() : rows.Fields(0);
  }
  static forms::ScriptedUi& Ui() { return dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current()); }
  static frmHomeAllotment& Screen() { return forms::Forms::get<frmHomeAllotment>(); }

  // The message boxes shown, each as its text.
  static QStringList Messages() {
    QStringList texts;
    for (const auto& prompt : Ui().Prompts(forms::PromptKind::MsgBox)) texts << prompt.text;
    return texts;
  }

  // Opens the search panel on the current month and loads the batch of the
  // reference from it, as the clerk does.
  static void LoadBatch(const QString& reference) {
    frmHomeAllotment& screen = Screen();
    // Clicks Search only when the panel is hidden, so repeated calls don't click it again.
    if (!screen.FrameSearch.Visible()) screen.cmdSearch_Click();
    // The 2000–2099 range lists every batch, whatever its payment date.
    screen.txtPaymentDateFrom.SetText("01-01-2000");
    screen.txtPaymentDateTo.SetText("31-12-2099");
    screen.cmdView_Click();
    forms::ListItemCollection& found = screen.ListViewSearch.ListItems();
    // ListItems is indexed from 1 to Count().
    for (int i = 1; i <= found.Count(); ++i) {
      if (found(i).Text() != reference) continue;
      // Sets the selection and then calls the click handler directly, as a real click would.
      screen.ListViewSearch.SetSelectedItem(&found(i));
      screen.ListViewSearch_ItemClick(found(i));
      return;
    }
    // ADD_FAILURE is non-fatal, so the test goes on running after a missing reference.
    ADD_FAILURE() << "no batch " << reference.toStdString();
  }

  // Ticks the lines of the list whose ID is listed, and unticks the others.
  static void TickOnly(std::initializer_list<int> ids) {
    forms::ListItemCollection& lines = Screen().ListViewHomeAllotment.ListItems();
    for (int i = 1; i <= lines.Count(); ++i) {
      const int id = lines(i).SubItems(frmHomeAllotment::kId).toInt();
      // For example, with ids {2, 5} the lines with ID 2 and 5 are ticked and a line with ID 3 is
      // unticked. A non-numeric ID reads as 0.
      lines(i).SetChecked(std::find(ids.begin(), ids.end(), id) != ids.end());
    }
  }

  // Drive reads a file relative to this test's folder, and Expected reads a stored file by name,
  // so output and expectation can be compared.
  QByteArray Drive(const QString& relative) const { return drivefiles::Drive(folder, relative); }
  static QByteArray Expected(const QString& name) { return drivefiles::Expected(name); }

  // Each test gets its own folder, which exists before SetUp runs.
  TempFolder folder;
};
