#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <vector>

#include "Schemas.h"
#include "ScriptedUiAccess.h"
#include "TempFolder.h"
#include "UnloadAllForms.h"
#include "diskfiles/FileProcedures.h"
#include "exports/frmOnline_Banking.h"
#include "foundation/DBConnection.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ListView.h"
#include "platform/winenv/Clock.h"
#include "returns/MonthlyReturnScreen.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

// A file's bytes, or a text naming the missing file.
inline QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : "<missing " + path.toUtf8() + ">";
}

inline QByteArray Expected(const QString& name) {
  return Read(QStringLiteral(ONLINE_BANKING_EXPECTED "/") + name);
}

// A field row of a layout, in output order.
struct LayoutRow {
  const char* formatType;
  const char* recordLink;
  const char* defaultValue;
  int length;
  const char* fieldType;
  const char* splitter;
};

// A row of a return screen's list as the export reads it: the name, the
// employee number (column 1), the amount of the return (4), the identity
// columns (6, 7, 8, 13), the shares (9, 10), the citizen flag and country
// (11, 12), the base (14) and column 15.
struct ReturnRow {
  const char* name;
  const char* employeeNo;
  bool ticked;
  const char* employeeShare;
  const char* employerShare;
  const char* column15 = "";
  const char* icNo = "";
  const char* amount = "";
  const char* oldIc = "";
  const char* newIc = "";
  const char* passport = "";
  const char* malaysian = "Y";
  const char* country = "MY";
  const char* base = "";
};

// A small company of the test's own, ACME, in a fresh company database of
// the full schema: its profile, two company banks (MBB with the format
// "MAYBANK", RHB with "RHBIB"), the states, HOME (and the desktop) in the
// test's folder, a fixed clock. Each test adds its layouts and list rows.
class OnlineBankingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousHome_ = qgetenv("HOME");
    qputenv("HOME", folder.Path().toUtf8());
    winenv::Clock::Fix(QDateTime(QDate(2024, 2, 20), QTime(9, 30, 0)));
    demo::schemas::CreateDatabase(folder.File("company.db"), demo::schemas::CompanySql());
    DBConnection::CompanyConnection().OpenFile(folder.File("company.db"));
    Exec("INSERT INTO SA_Company_Profile (Company_Id, Company_Name, SOCSO_Code, Person_In_Charge, "
         "Contact_Telephone_1) VALUES ('ACME', 'ACME TRADING SDN BHD', 'B3201234567X', 'TAN AH KOW', '082-111222')");
    Exec("INSERT INTO Bank (Bank_Code, Description, Is_Company_Bank_Account, File_Format, Bank_Account_No, "
         "Company_Bank_ID, Account_Name, Contact_Person, Contact_No, State_Code) VALUES "
         "('MBB', 'MALAYAN BANKING BERHAD', 'YES', 'MAYBANK', '511122223333', 'MY00001234', "
         "'ACME TRADING', '', '', '13'), "
         "('RHB', 'RHB BANK BERHAD', 'YES', 'RHBIB', '212345678901', 'RHB777', 'ACME (RHB)', 'LIM', '082-999', '10'), "
         "('PBB', 'PUBLIC BANK BERHAD', 'NO', '', '', '', '', '', '', '')");
    Exec("INSERT INTO tblOnline_Banking_State_Code VALUES ('10', 'SELANGOR'), ('13', 'SARAWAK')");
    ui = &FreshScriptedUi();
  }

  void TearDown() override {
    UnloadAllForms();
    DBConnection::CompanyConnection().Close();
    winenv::Clock::Release();
    qputenv("HOME", previousHome_);
  }

  static void Exec(const QString& nativeSql) { DBConnection::CompanyConnection().ExecuteNative(nativeSql); }

  static QString Desktop() { return OutputEPFSOCSOTAXToDisk::GetDesktopPath(); }

  // The layout's rows, numbered 1, 2, ... in the order given, and its file
  // name.
  static void AddLayout(const QString& format, const QString& paymentType, const QString& fileName,
                        const std::vector<LayoutRow>& rows) {
    int sortId = 0;
    for (const LayoutRow& row : rows)
      Exec(QStringLiteral("INSERT INTO tblOnline_Banking_Field_Link (Status, File_Format, File_Format_Type, "
                          "Sort_ID, Payment_Type, Table_Field_Name, Field_Default_Value, Field_Lenght, Field_Type, "
                          "Mandatory, Field_Spliter) VALUES ('ACTIVE', '%1', '%2', %3, '%4', '%5', '%6', %7, '%8', "
                          "'Y', '%9')")
               .arg(format, row.formatType)
               .arg(++sortId)
               .arg(paymentType, QString(row.recordLink).replace("'", "''"),
                    QString(row.defaultValue).replace("'", "''"))
               .arg(row.length)
               .arg(row.fieldType, row.splitter));
    if (!fileName.isEmpty())
      Exec(QStringLiteral("INSERT INTO tblOnline_Banking_File_Name VALUES ('%1', '%2', '%3')")
               .arg(format, paymentType, fileName));
  }

  // The return screen of a payment type ("EPF", "SOCSO", "TAX", "ZAKAT").
  static MonthlyReturnScreen& ScreenOf(const QString& paymentType) {
    if (paymentType == "EPF") return forms::Forms::get<frmMonthly_EPF_Return>();
    if (paymentType == "SOCSO") return forms::Forms::get<frmMonthly_SOCSO_Return>();
    if (paymentType == "TAX") return forms::Forms::get<frmMonthly_Tax_Return>();
    return forms::Forms::get<frmMonthly_Zakat_Return>();
  }

  // The return screen of the payment type, on the period, its list as
  // Display leaves it.
  static MonthlyReturnScreen& ReturnScreen(const QString& paymentType, const QString& period,
                                           const std::vector<ReturnRow>& rows) {
    MonthlyReturnScreen& screen = ScreenOf(paymentType);
    screen.txtPay_Period.SetText(period);
    forms::ListView& list = screen.ListViewAdvance;
    list.ListItems().Clear();
    for (const ReturnRow& r : rows) {
      forms::ListItem& item = list.ListItems().Add(r.name);
      const std::pair<int, const char*> columns[] = {
          {1, r.employeeNo}, {2, "No"},        {3, "No"},      {4, r.amount},     {6, r.oldIc},
          {7, r.newIc},      {8, r.passport},  {9, r.employeeShare}, {10, r.employerShare}, {11, r.malaysian},
          {12, r.country},   {13, r.icNo},     {14, r.base},   {15, r.column15}};
      for (const auto& [column, text] : columns) item.SetSubItems(column, text);
      item.SetChecked(r.ticked);
    }
    return screen;
  }

  // The export screen opened for the payment type by its return screen,
  // with the bank picked, as its opener leaves it.
  frmOnline_Banking& OpenExport(const QString& paymentType, const QString& bankEntry) {
    frmOnline_Banking& screen = forms::Forms::get<frmOnline_Banking>();
    screen.SetTag(paymentType);
    MonthlyReturnScreen& opener = ScreenOf(paymentType);
    screen.paymentTypeForm = {&opener.ListViewAdvance, [&opener] { return opener.txtPay_Period.Text(); }};
    for (int i = 0; i < screen.cboBank.ListCount(); ++i)
      if (screen.cboBank.List(i) == bankEntry) screen.cboBank.SetListIndex(i);
    ui->Clear();
    return screen;
  }

  QStringList MessageTexts() const {
    QStringList texts;
    for (const auto& prompt : ui->Prompts(forms::PromptKind::MsgBox)) texts << prompt.text;
    return texts;
  }

  TempFolder folder;
  forms::ScriptedUi* ui = nullptr;

 private:
  QByteArray previousHome_;
};
