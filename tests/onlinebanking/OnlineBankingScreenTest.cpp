#include "OnlineBankingFixture.h"
#include "platform/db/Recordset.h"

namespace {

QStringList BankRow(const QString& code) {
  const db::Recordset row = DBConnection::CompanyConnection().OpenNative(
      "SELECT Bank_Account_No, Company_Bank_ID, Account_Name, Contact_Person, Contact_No, State_Code FROM Bank "
      "WHERE Bank_Code = '" + code + "'");
  QStringList values;
  for (int c = 0; c < 6; ++c) values << row.Fields(c).toString();
  return values;
}

class OnlineBankingScreenTest : public OnlineBankingTest {
 protected:
  void SetUp() override {
    OnlineBankingTest::SetUp();
    AddLayout("MAYBANK", "EPF", "EPF_UPLOAD.TXT",
              {{"HEADER - STOP", "", "00", 0, "", ""}, {"DETAIL - STOP", "Employee No.", "", 0, "", ""}});
    ReturnScreen("EPF", "01-2024", {{"AHMAD", "E001", true, "2.00", "3.00", "123"}});
  }
};

// Picking a bank fills the details from the company profile and then from
// the bank's row: its account name always, its contact only where it has
// one; today's date and the reference of today's month.
TEST_F(OnlineBankingScreenTest, PickingABankFillsTheDetails) {
  frmOnline_Banking& screen = OpenExport("EPF", "MALAYAN BANKING BERHAD (MBB)");
  EXPECT_EQ(screen.cboBank.ListCount(), 2);
  EXPECT_EQ(screen.cboState_Code.List(1), "SARAWAK (13)");
  EXPECT_EQ(screen.tblFile_Format.Caption(), "MAYBANK");
  EXPECT_EQ(screen.txtAccount_Name.Text(), "ACME TRADING");
  EXPECT_EQ(screen.txtBank_Account_No.Text(), "511122223333");
  EXPECT_EQ(screen.txtCorporate_ID.Text(), "MY00001234");
  EXPECT_EQ(screen.txtContact_Person.Text(), "TAN AH KOW");
  EXPECT_EQ(screen.txtContact_No.Text(), "082-111222");
  EXPECT_EQ(screen.cboState_Code.Text(), "SARAWAK (13)");
  EXPECT_EQ(screen.txtSocso_No_Employer.Text(), "B3201234567X");
  EXPECT_EQ(screen.txtPayment_Date.Text(), "20-02-2024");
  EXPECT_EQ(screen.txtSystem_Reference_ID.Text(), "EPF PAY022024");
}

// Save stores the details on the bank's row, apostrophes intact.
TEST_F(OnlineBankingScreenTest, SaveStoresTheDetailsOnTheBanksRow) {
  frmOnline_Banking& screen = OpenExport("EPF", "MALAYAN BANKING BERHAD (MBB)");
  screen.txtAccount_Name.SetText("O'NEIL TRADING ");
  screen.cboState_Code.SetText("SELANGOR (10)");

  screen.cmdSave.Click();

  EXPECT_EQ(BankRow("MBB"),
            QStringList({"511122223333", "MY00001234", "O'NEIL TRADING", "TAN AH KOW", "082-111222", "10"}));
  EXPECT_EQ(MessageTexts(), QStringList{"Record has been successfully save into system database."});
  EXPECT_EQ(ui->Prompts(forms::PromptKind::MsgBox)[0].title, "Successfully Save");
}

// A check that fails stops the export: its message alone, no question, no
// file, and the bank's row as it was.
TEST_F(OnlineBankingScreenTest, AFailedCheckStopsTheExportBeforeAnyFile) {
  frmOnline_Banking& screen = OpenExport("EPF", "MALAYAN BANKING BERHAD (MBB)");
  const QStringList before = BankRow("MBB");
  screen.txtBank_Account_No.SetText("999");
  screen.txtContact_Person.SetText("  ");

  screen.cmdExport.Click();

  EXPECT_EQ(MessageTexts(), QStringList{"Contact Person is required."});
  EXPECT_EQ(ui->Prompts(forms::PromptKind::MsgBox)[0].title, "Required");
  EXPECT_TRUE(QDir(Desktop()).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(BankRow("MBB"), before);
}

// A bank typed rather than picked: the details follow that bank's own row,
// so its save writes nothing of the bank shown before.
TEST_F(OnlineBankingScreenTest, ATypedBankShowsAndSavesItsOwnRow) {
  frmOnline_Banking& screen = OpenExport("EPF", "MALAYAN BANKING BERHAD (MBB)");
  const QStringList maybank = BankRow("MBB");
  screen.cboBank.SetText("RHB BANK BERHAD (RHB)");
  screen.cboBank.LostFocus();

  EXPECT_EQ(screen.tblFile_Format.Caption(), "RHBIB");
  EXPECT_EQ(screen.txtBank_Account_No.Text(), "212345678901");
  EXPECT_EQ(screen.txtAccount_Name.Text(), "ACME (RHB)");
  EXPECT_EQ(screen.txtContact_Person.Text(), "LIM");
  EXPECT_EQ(screen.cboState_Code.Text(), "SELANGOR (10)");

  screen.txtContact_No.SetText("082-555");
  screen.cmdSave.Click();

  EXPECT_EQ(BankRow("RHB"), QStringList({"212345678901", "RHB777", "ACME (RHB)", "LIM", "082-555", "10"}));
  EXPECT_EQ(BankRow("MBB"), maybank);
}

// A bank code is taken as stored: "MBB " is another bank than "MBB", shown
// and saved on its own row, whichever of the two is picked.
TEST_F(OnlineBankingScreenTest, ABankCodeWithATrailingBlankIsItsOwnBank) {
  Exec("INSERT INTO Bank (Bank_Code, Description, Is_Company_Bank_Account, File_Format, Bank_Account_No, "
       "Company_Bank_ID, Account_Name, Contact_Person, Contact_No, State_Code) VALUES "
       "('MBB ', 'MAYBANK ISLAMIC', 'YES', 'MAYBANK', '564433221100', 'MY00009999', 'ACME ISLAMIC', 'ALI', "
       "'082-333', '10')");
  frmOnline_Banking& screen = OpenExport("EPF", "MAYBANK ISLAMIC (MBB )");
  const QStringList maybank = BankRow("MBB");
  EXPECT_EQ(screen.txtBank_Account_No.Text(), "564433221100");
  EXPECT_EQ(screen.txtAccount_Name.Text(), "ACME ISLAMIC");

  screen.txtContact_No.SetText("082-444");
  screen.cmdSave.Click();

  EXPECT_EQ(BankRow("MBB "), QStringList({"564433221100", "MY00009999", "ACME ISLAMIC", "ALI", "082-444", "10"}));
  EXPECT_EQ(BankRow("MBB"), maybank);

  screen.cboBank.SetText("MALAYAN BANKING BERHAD (MBB)");
  screen.cboBank.LostFocus();
  EXPECT_EQ(screen.txtBank_Account_No.Text(), "511122223333");
}

// An UPDATE that finds no bank row stores nothing: it is told, and the
// export does not go on.
TEST_F(OnlineBankingScreenTest, ABankCodeOfNoRowIsNotSaved) {
  frmOnline_Banking& screen = OpenExport("EPF", "MALAYAN BANKING BERHAD (MBB)");
  screen.cboBank.SetText("MAYBANK OLD (MBX)");
  screen.cboBank.LostFocus();
  EXPECT_EQ(screen.tblFile_Format.Caption(), "");
  for (forms::TextBox* box : {&screen.txtBank_Account_No, &screen.txtCorporate_ID})
    box->SetText("TYPED");
  screen.cboState_Code.SetText("SARAWAK (13)");

  screen.cmdSave.Click();
  EXPECT_EQ(MessageTexts(), QStringList{"No bank has the code \"MBX\"."});

}

// The bank's row gone since it was picked: the export stops at the save.
TEST_F(OnlineBankingScreenTest, AnExportWhoseBankRowIsGoneWritesNothing) {
  frmOnline_Banking& screen = OpenExport("EPF", "MALAYAN BANKING BERHAD (MBB)");
  Exec("DELETE FROM Bank WHERE Bank_Code = 'MBB'");

  screen.cmdExport.Click();

  EXPECT_EQ(MessageTexts(), QStringList{"No bank has the code \"MBB\"."});
  EXPECT_TRUE(QDir(Desktop()).entryList(QDir::Files).isEmpty());
}

TEST_F(OnlineBankingScreenTest, ABankWithoutALayoutOfThePaymentTypeIsNotExported) {
  frmOnline_Banking& screen = OpenExport("EPF", "RHB BANK BERHAD (RHB)");
  screen.cmdExport.Click();
  EXPECT_EQ(MessageTexts(), QStringList{"File format not found."});

  ui->Clear();
  screen.cboBank.SetText("");
  screen.cmdExport.Click();
  screen.cmdExport_Format.Click();
  EXPECT_EQ(MessageTexts(), QStringList({"Bank is required.", "Bank is required."}));
}

}  // namespace
