#include <QDir>

#include "BankFileFixture.h"
#include "payments/frmCIMB_Disk.h"
#include "payments/frmHSBC_Bank.h"
#include "payments/frmODBC_Bank.h"

namespace {

// Every bank file of the print screen under the one rule on payments: a
// line a bank cannot pay, or a row whose saved line is gone, refuses the
// file before anything is written, in one message that names every such
// line; the rows the file does not take are not looked at.
class BankFileRefusalTest : public BankFileTest {
 protected:
  void SetUp() override {
    BankFileTest::SetUp();
    Exec("INSERT INTO W_Payslip_Code (Payslip_Code, Last_Date, Last_No) VALUES ('PAY', '20221205', '3')");
    Exec("CREATE TABLE Kept_Lines AS SELECT * FROM tblPayment_Listing_Details");
  }

  // The listing as the fixture saved it, changed by `change`, shown anew.
  void Listing(const QString& change) {
    Exec("DELETE FROM tblPayment_Listing_Details");
    Exec("INSERT INTO tblPayment_Listing_Details SELECT * FROM Kept_Lines");
    if (!change.isEmpty()) Exec(change);
    ShowListing();
  }

  struct BankFile {
    const char* name;
    bool takesAnyTickedRow;  // else only bank transfers (of its bank)
    std::function<void()> run;
  };

  std::vector<BankFile> Files() {
    return {
        {"Maybank", true,
         [this] {
           ChoosePayType("Bank Transfer (B)");
           screen->mnMaybank_Click();
         }},
        {"HSBC", true,
         [this] {
           ChoosePayType("Bank Transfer (B)");
           Ui().AnswerModal([](forms::Form& form) {
             auto& dialog = dynamic_cast<frmHSBC_Bank&>(form);
             dialog.txtHSBC_Connect_Customer_ID.SetText("CONNECT01");
             dialog.txtHSBCNet_Customer_ID.SetText("NET0001");
             dialog.txtPayment_Date.SetText("31-12-2022");
             dialog.cmdConfirm_Click();
           });
           screen->mnHSBC_Click();
         }},
        {"ODBC Bank", true,
         [] {
           frmODBC_Bank& dialog = forms::Forms::get<frmODBC_Bank>();
           dialog.txtPayment_Date.SetText("31-12-2022");
           dialog.txtBranch_No.SetText("12");
           dialog.txtCompany_Name.SetText("ACME PAYROLL");
           dialog.txtCompany_AC.SetText("456");
           dialog.cmdConfirm_Click();
         }},
        {"RHB BulkPay", false,
         [this] {
           Ui().AnswerSave(folder.Path() + "/Payroll.csv");
           screen->RHB_BulkPay_Process("31122022");
         }},
        {"CIMB", false,
         [] {
           frmCIMB_Disk& dialog = forms::Forms::get<frmCIMB_Disk>();
           dialog.txtPayment_Date.SetText("31-12-2022");
           dialog.cmdConfirm_Click();
         }},
        {"Public Bank", false, [this] { screen->mnPublic_Bank_Click(); }},
    };
  }

  QStringList Written() const {
    return DesktopFiles() + QDir(folder.Path()).entryList({"*.csv", "*.pdf"}, QDir::Files);
  }
};

constexpr const char* kNoAccount =
    "no bank account: a cash or cheque payment; untick it or choose the pay type of bank transfers";

TEST_F(BankFileRefusalTest, EveryFileRefusesEveryLineABankCannotPayInOneMessage) {
  struct BadLines {
    const char* name;
    QString change;           // to the saved listing
    std::vector<int> ticked;  // rows of the list
    bool anyTickedRowOnly;    // only the files of any ticked row take them
    QStringList named;        // each in the one message
  };
  const QString cheque = QStringLiteral("employee E005 (Kumar a/l Raju), RM 0.05: ") + kNoAccount;
  const QString cash = QStringLiteral("employee E002 (Siti Aminah), RM 300.00: ") + kNoAccount;
  const QString noAccount = QStringLiteral("employee E003 (Chong Wei), RM 1500.75: ") + kNoAccount;
  const QString negative = QStringLiteral(
      "employee E004 (Lim Ah Kow), RM -100.50: below zero: a bank pays no negative amount; untick it or correct its "
      "amount");
  std::vector<BadLines> cases = {
      {"cash and cheque lines ticked", "", {1, 2, 3, 4, 5, 6}, true, {cash, cheque}},
      {"a bank transfer without its account",
       "UPDATE tblPayment_Listing_Details SET Account_No = '  ' WHERE IDD = '00000004'", {1, 2, 4, 5}, false,
       {noAccount}},
      {"a payment below zero", "UPDATE tblPayment_Listing_Details SET Amount = -100.5 WHERE IDD = '00000005'",
       {1, 2, 4, 5}, false, {negative}},
      {"both at once",
       "UPDATE tblPayment_Listing_Details SET Account_No = '' WHERE IDD = '00000004'; "
       "UPDATE tblPayment_Listing_Details SET Amount = -100.5 WHERE IDD = '00000005'",
       {1, 2, 4, 5}, false, {noAccount, negative, "2 of its payments"}},
      {"a row whose saved line is gone", "", {1, 4}, false,
       {"a row of the list is no longer in the saved listing 2022/12/001",
        "No. 4 (payslip P003, employee E003, 1,500.75)"}},
  };
  // The marks of a missing number: each file writes them as no account at
  // all (its blanks and dashes removed, or "0" for nothing left), or as a
  // dash in the account's place.
  for (const char* account : {"-", "--", " - ", "0"})
    cases.push_back({"a bank transfer whose account is a mark",
                     QStringLiteral("UPDATE tblPayment_Listing_Details SET Account_No = '%1' WHERE IDD = '00000004'")
                         .arg(QString::fromLatin1(account)),
                     {1, 2, 4, 5},
                     false,
                     {noAccount}});
  for (const BadLines& c : cases) {
    for (const BankFile& file : Files()) {
      if (c.anyTickedRowOnly && !file.takesAnyTickedRow) continue;
      SCOPED_TRACE(std::string(c.name) + " / " + file.name + " / " + c.change.toStdString());
      Listing(c.change);
      forms::ListItemCollection& rows = screen->ListViewPaymentToDisk.ListItems();
      for (int row = 1; row <= rows.Count(); ++row)
        rows(row).SetChecked(std::find(c.ticked.begin(), c.ticked.end(), row) != c.ticked.end());
      if (QString(c.name).startsWith("a row whose"))
        Exec("DELETE FROM tblPayment_Listing_Details WHERE IDD = '00000004'");
      Ui().Clear();
      file.run();
      EXPECT_TRUE(Written().isEmpty()) << Written().join(", ").toStdString();
      ASSERT_FALSE(Messages().empty());
      const QString message = Messages().back().text;
      for (const QString& named : c.named) EXPECT_TRUE(message.contains(named)) << message.toStdString();
      EXPECT_TRUE(message.endsWith("No file was written.")) << message.toStdString();
      EXPECT_TRUE(Ui().Prompts(forms::PromptKind::OpenFile).empty());
    }
  }
}

// The files shown next in the desktop's text program say in their message
// that ends them when no program could show them, the clerk then knowing to
// open the file by hand; shown, the message names the file alone.
TEST_F(BankFileRefusalTest, AFileTheDesktopCannotShowIsSaidSoInTheMessageThatEndsIt) {
  const QString unshown = "\n\nIt could not be opened: no program on this machine opens it.";
  for (const bool shown : {true, false}) {
    for (const BankFile& file : Files()) {
      const QString name = file.name;
      if (name == "RHB BulkPay" || name == "Public Bank") continue;
      SCOPED_TRACE(name.toStdString() + (shown ? " shown" : " not shown"));
      Listing("");
      Tick({1, 2});
      Ui().Clear();
      Ui().AnswerOpen(shown);
      file.run();
      ASSERT_FALSE(Messages().empty());
      ASSERT_EQ(DesktopFiles().size(), 1) << Messages().back().text.toStdString();
      const QString message = Messages().back().text;
      EXPECT_EQ(message, "Operation completed.\n\nThe file was written to:\n" + Desktop() + "/" +
                             DesktopFiles().front() + (shown ? QString() : unshown));
      EXPECT_EQ(Ui().Prompts(forms::PromptKind::OpenFile).size(), 1u);
      ASSERT_TRUE(QFile::remove(Desktop() + "/" + DesktopFiles().front()));
    }
  }
}

// A payment beyond fifteen significant digits is the same amount on the list
// and on its saved line: it is written, or refused where its field is too
// narrow, never left out while the file says it is complete.
TEST_F(BankFileRefusalTest, AHugePaymentIsWrittenOrRefusedNeverLeftOut) {
  Listing("UPDATE tblPayment_Listing_Details SET Amount = 123456789012345.67 WHERE IDD = '00000001'");
  ASSERT_EQ(screen->ListViewPaymentToDisk.ListItems()(1).SubItems(4), "123,456,789,012,345.67");
  Tick({1, 2});
  const std::vector<BankFile> files = Files();
  files[1].run();  // HSBC
  const QByteArray hsbc = ReadBytes(Desktop() + "/RC_Payment_SP_05122022143015.TXT");
  EXPECT_TRUE(hsbc.contains("BATHDR,ACH-CR,2,")) << hsbc.toStdString();
  EXPECT_TRUE(hsbc.contains("SECPTY,123456789012,Ahmad bin Abu,E001,IB,,,123456789012345.67,20221231"))
      << hsbc.toStdString();

  Ui().Clear();
  files[4].run();  // CIMB: eleven digits of sen
  EXPECT_FALSE(QFile::exists(Desktop() + "/AP05122022143015.txt"));
  ASSERT_FALSE(Messages().empty());
  EXPECT_TRUE(Messages().back().text.contains("employee E001")) << Messages().back().text.toStdString();
  EXPECT_TRUE(Messages().back().text.contains("12345678901234567")) << Messages().back().text.toStdString();
}

}  // namespace
