#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QStringList>
#include <QTest>
#include <functional>
#include <ostream>

#include "ScriptedUiAccess.h"
#include "TempFolder.h"
#include "builders/frmVariance_Report.h"
#include "exports/frmOnline_Banking.h"
#include "foundation/DBConnection.h"
#include "payments/frmCIMB_Disk.h"
#include "payments/frmHSBC_Bank.h"
#include "payments/frmODBC_Bank.h"
#include "payments/frmPayment_Listing.h"
#include "platform/forms/Forms.h"
#include "platform/winenv/Clock.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// The day the fixed clock shows: not a day any test picks.
inline QDate Today() { return QDate(2024, 6, 17); }

// Every screen a picker writes to is loaded, each of its date and period
// boxes holds an earlier text, and the payment listing has two rows. Every
// write into one of those boxes is recorded, in order, as "screen.box text";
// a write into the payment listing also notes how many rows the listing had
// at that moment. The "ODBC Bank" dialog reads its kept parameters from the
// company database when it loads: it has none.
class PickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui = &FreshScriptedUi();
    DBConnection::CompanyConnection().OpenFile(folder.File("company.db"), true);
    DBConnection::CompanyConnection().ExecuteNative(
        "CREATE TABLE tblODBC_Bank_Disk (ID INTEGER PRIMARY KEY, Company_Name TEXT, Company_AC_No TEXT, "
        "Brach_No TEXT)");
    winenv::Clock::Fix(QDateTime(Today(), QTime(9, 30)));
    // The payment listing fills its batch and person-in-charge lists when
    // it loads.
    DBConnection::CompanyConnection().ExecuteNative(
        "CREATE TABLE Payslip (Batch TEXT, BU_Code TEXT, Project TEXT); CREATE TABLE tblPerson_In_Charge (Name TEXT, IDD INTEGER); "
        "CREATE TABLE tblPerson_In_Charge_Screen (Screen_Type TEXT, Name TEXT)");
    // The online banking screen lists the company's banks and the states.
    DBConnection::CompanyConnection().ExecuteNative(
        "CREATE TABLE Bank (Bank_Code TEXT, Description TEXT, Is_Company_Bank_Account TEXT); "
        "CREATE TABLE tblOnline_Banking_State_Code (State_Code TEXT, Description TEXT)");
    // The variance screen fills its pay modes, lists and field list when it loads.
    DBConnection::CompanyConnection().ExecuteNative(
        "CREATE TABLE Pay_Mode (Pay_Mode TEXT); CREATE TABLE SA_Users (cid TEXT, User_Id TEXT, Pay_Mode TEXT); "
        "CREATE TABLE tblVariance_Report (\"No\" INTEGER, Field_Description TEXT, Selected INTEGER); "
        "CREATE TABLE Category (Category_Code TEXT, Description TEXT); "
        "CREATE TABLE Project (Project_Code TEXT, Description TEXT); "
        "CREATE TABLE Employee (Employee_No TEXT, Employee_Name TEXT, Pay_Mode TEXT)");

    auto& listing = forms::Forms::get<frmPayment_Listing>();
    listing.ListViewPaymentToDisk.ListItems().Add("E001");
    listing.ListViewPaymentToDisk.ListItems().Add("E002");
    for (forms::TextBox* box :
         {&listing.txtPay_Date_From, &listing.txtPay_Date_To, &forms::Forms::get<frmOnline_Banking>().txtPayment_Date,
          &forms::Forms::get<frmHSBC_Bank>().txtPayment_Date, &forms::Forms::get<frmODBC_Bank>().txtPayment_Date,
          &forms::Forms::get<frmCIMB_Disk>().txtPayment_Date})
      Record(*box, "01-01-2020");
    auto& variance = forms::Forms::get<frmVariance_Report>();
    for (forms::TextBox* box : {&variance.txtPeriod_From, &variance.txtPeriod_To, &variance.txtCompare_Period_From,
                                &variance.txtCompare_Period_To})
      Record(*box, "01-2020");
  }

  void TearDown() override {
    auto previous = forms::SetEndHook([](int) {});
    forms::End();
    forms::SetEndHook(std::move(previous));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DBConnection::CompanyConnection().Close();
    winenv::Clock::Release();
  }

  static int ListingRows() { return forms::Forms::get<frmPayment_Listing>().ListViewPaymentToDisk.ListItems().Count(); }

  // Shows the picker modally as its callers do: Tag set first, which loads
  // it, then the modal show, during which the user does what `user` does.
  // Without a pick the scripted user closes it with its close box.
  template <class Picker>
  void Open(const QString& tag, std::function<void(Picker&)> user = {}) {
    ui->AnswerModal([user](forms::Form& form) {
      if (user) user(static_cast<Picker&>(form));
    });
    forms::Forms::get<Picker>().SetTag(tag);
    forms::Forms::get<Picker>().ShowModal();
  }

  TempFolder folder;
  forms::ScriptedUi* ui = nullptr;
  QStringList writes;

 private:
  void Record(forms::TextBox& box, const QString& earlier) {
    box.SetText(earlier);
    box.Change = [this, &box] {
      QString write = box.Parent().Name() + "." + box.Name() + " " + box.Text();
      if (box.Parent().Name() == "frmPayment_Listing") write += QStringLiteral(" rows %1").arg(ListingRows());
      writes << write;
    };
  }
};
