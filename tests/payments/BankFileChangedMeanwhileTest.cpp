// Every bank file of the print screen pays the saved listing as it stands
// when the file is written: a line saved anew while the clerk is asked where
// to save the file, or whether to replace the file of that name, refuses the
// file naming its row, as a line changed before the question does, and the
// file at the name stays as it was.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <ostream>

#include "BankFileFixture.h"
#include "payments/frmCIMB_Disk.h"
#include "payments/frmHSBC_Bank.h"
#include "payments/frmODBC_Bank.h"
#include "platform/db/Connection.h"

namespace {

// Another station saves the listing's lines 1 and 4 anew a sen higher.
void LinesSavedAnew(const QString& database) {
  db::Connection other;
  other.OpenFile(database);
  other.ExecuteNative(
      "UPDATE tblPayment_Listing_Details SET Amount = Amount + 0.01 WHERE IDD IN ('00000001', '00000004')");
}

class BankFileChangedMeanwhileTest;

// A bank file, the name it is written under (on the desktop, or chosen in
// the save dialog), the row of a line it pays, and how the clerk writes it,
// with the answers that precede the question the change comes during.
struct BankFile {
  const char* what;
  const char* name;
  const char* row;  // as the refusal names it
  std::function<void(BankFileChangedMeanwhileTest&, const std::function<void()>& meanwhile)> write;
};

void PrintTo(const BankFile& file, std::ostream* out) { *out << file.what; }

class BankFileChangedMeanwhileTest : public BankFileTest, public testing::WithParamInterface<BankFile> {
 public:
  frmPrint_Payment_Listing& Screen() { return *screen; }
  void PayType(const QString& text) { ChoosePayType(text); }
  QString Chosen() const { return folder.File(GetParam().name); }
  QString OnDesktop() const { return Desktop() + "/" + GetParam().name; }
};

// The desktop's file of the name stands already, so that the clerk is asked
// whether to replace it; the change comes while the question is open.
void AskedToReplace(const std::function<void()>& meanwhile) {
  dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current()).Answer(forms::vbYes, meanwhile);
}

TEST_P(BankFileChangedMeanwhileTest, ALineSavedAnewMeanwhileRefusesTheFileByItsRow) {
  const QString database = DBConnection::CompanyConnection().DatabasePath();
  const bool onDesktop = QString(GetParam().name) != "Payroll_ORG123_31122022_PAY1.csv";
  const QString path = onDesktop ? OnDesktop() : Chosen();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile earlier(path);
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("an earlier file\r\n");
  earlier.close();

  GetParam().write(*this, [database] { LinesSavedAnew(database); });

  EXPECT_EQ(ReadBytes(path), "an earlier file\r\n") << "the file at the name stays";
  ASSERT_FALSE(Messages().empty());
  const QString told = Messages().back().text;
  EXPECT_TRUE(told.contains(GetParam().row)) << told.toStdString();
  EXPECT_TRUE(told.contains("No file was written")) << told.toStdString();
}

void ConfirmedAndAsked(const std::function<void()>& meanwhile) {
  auto& ui = dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current());
  ui.Answer(forms::vbOK);
  AskedToReplace(meanwhile);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBankFile, BankFileChangedMeanwhileTest,
    testing::Values(
        BankFile{"Maybank", "RC_Payment_SP_05122022143015.TXT", "No. 1 (payslip P001",
                 [](BankFileChangedMeanwhileTest& test, const std::function<void()>& meanwhile) {
                   test.Tick({1, 2});
                   test.PayType("Bank Transfer (B)");
                   ConfirmedAndAsked(meanwhile);
                   test.Screen().mnMaybank_Click();
                 }},
        BankFile{"HSBC", "RC_Payment_SP_05122022143015.TXT", "No. 1 (payslip P001",
                 [](BankFileChangedMeanwhileTest& test, const std::function<void()>& meanwhile) {
                   test.Tick({1, 2});
                   test.PayType("Bank Transfer (B)");
                   auto& ui = dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current());
                   ui.AnswerModal([meanwhile](forms::Form& form) {
                     auto& dialog = dynamic_cast<frmHSBC_Bank&>(form);
                     dialog.txtHSBC_Connect_Customer_ID.SetText("CONNECT01");
                     dialog.txtHSBCNet_Customer_ID.SetText("NET0001");
                     dialog.txtPayment_Date.SetText("31-12-2022");
                     ConfirmedAndAsked(meanwhile);
                     dialog.cmdConfirm_Click();
                   });
                   test.Screen().mnHSBC_Click();
                 }},
        BankFile{"CIMB", "AP05122022143015.txt", "No. 1 (payslip P001",
                 [](BankFileChangedMeanwhileTest&, const std::function<void()>& meanwhile) {
                   frmCIMB_Disk& dialog = forms::Forms::get<frmCIMB_Disk>();
                   dialog.txtPayment_Date.SetText("31-12-2022");
                   ConfirmedAndAsked(meanwhile);
                   dialog.cmdConfirm_Click();
                 }},
        BankFile{"ODBC", "ODBC_Pay05122022143015.TXT", "No. 1 (payslip P001",
                 [](BankFileChangedMeanwhileTest& test, const std::function<void()>& meanwhile) {
                   test.Tick({1, 2});
                   frmODBC_Bank& dialog = forms::Forms::get<frmODBC_Bank>();
                   dialog.txtPayment_Date.SetText("31-12-2022");
                   dialog.txtBranch_No.SetText("12");
                   dialog.txtCompany_Name.SetText("ACME PAYROLL");
                   dialog.txtCompany_AC.SetText("456");
                   AskedToReplace(meanwhile);
                   dialog.cmdConfirm_Click();
                 }},
        BankFile{"Public Bank", "514012345678PR22123101.xls", "No. 1 (payslip P001",
                 [](BankFileChangedMeanwhileTest& test, const std::function<void()>& meanwhile) {
                   ConfirmedAndAsked(meanwhile);
                   test.Screen().mnPublic_Bank_Click();
                 }},
        BankFile{"RHB BulkPay", "Payroll_ORG123_31122022_PAY1.csv", "No. 4 (payslip P003",
                 [](BankFileChangedMeanwhileTest& test, const std::function<void()>& meanwhile) {
                   auto& ui = dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current());
                   ui.AnswerSave(test.Chosen(), 0, meanwhile);
                   ui.Answer(forms::vbYes);
                   test.Screen().RHB_BulkPay_Process("31122022");
                 }}),
    [](const testing::TestParamInfo<BankFile>& info) {
      QString name = info.param.what;
      return name.remove(' ').toStdString();
    });

}  // namespace
