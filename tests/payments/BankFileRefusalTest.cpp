#include <QDir>
#include <algorithm>

#include "BankFileFixture.h"
#include "AccountCases.h"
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
    bool everyBankTransfer;  // ticked or not
    std::function<void()> run;
  };

  std::vector<BankFile> Files() {
    return {
        {"Maybank", true, false,
         [this] {
           ChoosePayType("Bank Transfer (B)");
           screen->mnMaybank_Click();
         }},
        {"HSBC", true, false,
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
        {"ODBC Bank", true, false,
         [] {
           frmODBC_Bank& dialog = forms::Forms::get<frmODBC_Bank>();
           dialog.txtPayment_Date.SetText("31-12-2022");
           dialog.txtBranch_No.SetText("12");
           dialog.txtCompany_Name.SetText("ACME PAYROLL");
           dialog.txtCompany_AC.SetText("456");
           dialog.cmdConfirm_Click();
         }},
        {"RHB BulkPay", false, false,
         [this] {
           Ui().AnswerSave(folder.Path() + "/Payroll.csv");
           screen->RHB_BulkPay_Process("31122022");
         }},
        {"CIMB", false, true,
         [] {
           frmCIMB_Disk& dialog = forms::Forms::get<frmCIMB_Disk>();
           dialog.txtPayment_Date.SetText("31-12-2022");
           dialog.cmdConfirm_Click();
         }},
        {"Public Bank", false, true, [this] { screen->mnPublic_Bank_Click(); }},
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
  // Each with the remedy of its file (EachLineIsGivenTheRemedyThatWorksInItsFile).
  const QString noAccount = QStringLiteral("employee E003 (Chong Wei), RM 1,500.75: no bank account: a bank transfer");
  const QString negative =
      QStringLiteral("employee E004 (Lim Ah Kow), RM -100.50: below zero: a bank pays no negative amount; ");
  const std::vector<BadLines> cases = {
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

// An account is a number a bank can pay into: a digit other than 0, and
// nothing but digits and the separators the file keeps. What a clerk types
// for "none" is refused in every file, each as that file would write it (a
// dash a word processor made typographic, "N/A" that one file writes "NA",
// the letter O); a number with leading zeros is written whole.
TEST_F(BankFileRefusalTest, EveryFileTakesAnAccountNumberAndNothingElse) {
  const char* const refused = "employee E003 (Chong Wei), RM 1,500.75: no bank account: ";
  for (const char* account : kNotAccountNumbers) {
    for (const BankFile& file : Files()) {
      SCOPED_TRACE(std::string(file.name) + " / \"" + account + "\"");
      Listing(QStringLiteral("UPDATE tblPayment_Listing_Details SET Account_No = '%1' WHERE IDD = '00000004'")
                  .arg(QString::fromUtf8(account)));
      Tick({1, 2, 4, 5});
      Ui().Clear();
      file.run();
      EXPECT_TRUE(Written().isEmpty()) << Written().join(", ").toStdString();
      ASSERT_FALSE(Messages().empty());
      EXPECT_TRUE(Messages().back().text.contains(refused)) << Messages().back().text.toStdString();
    }
  }
  // The account whole in the line's record: the record of the files worked
  // out by hand, its account replaced, every other field as it was.
  struct Whole {
    const char* file;
    const char* line;      // whose account becomes 0012345678
    const char* expected;  // the file worked out by hand
    QByteArray was;        // the account as written there
    QByteArray is;
  };
  const Whole wholes[] = {
      {"Maybank", "00000001", "RC_Payment_SP_05122022143015.TXT", "|123456789012|", "|0012345678|"},
      {"HSBC", "00000001", "HSBC_RC_Payment_SP_05122022143015.TXT", ",123456789012,", ",0012345678,"},
      {"ODBC Bank", "00000001", "ODBC_Pay05122022143015.TXT", "02123456789012        ", "020012345678          "},
      {"RHB BulkPay", "00000004", "Payroll_ORG123_31122022_PAY4.csv", ",1234567890,", ",0012345678,"},
      {"CIMB", "00000004", "AP05122022143015.txt", "1234567890      ", "0012345678      "},
      // The workbook's shared string, as text: ten characters, one byte each.
      {"Public Bank", "00000004", nullptr, {}, QByteArray("\x0a\x00\x00" "0012345678", 13)},
  };
  for (const BankFile& file : Files()) {
    SCOPED_TRACE(file.name);
    const Whole& whole =
        *std::find_if(std::begin(wholes), std::end(wholes), [&](const Whole& w) { return w.file == file.name; });
    Listing(QStringLiteral("UPDATE tblPayment_Listing_Details SET Account_No = '0012345678' WHERE IDD = '%1'")
                .arg(whole.line));
    // Not the line whose holder has a comma, which HSBC refuses.
    Tick({1, 2, 4});
    Ui().Clear();
    file.run();
    ASSERT_FALSE(Written().isEmpty()) << Messages().back().text.toStdString();
    const QString name = Written().front();
    const QByteArray bytes = ReadBytes((DesktopFiles().contains(name) ? Desktop() : folder.Path()) + "/" + name);
    if (!whole.expected) {
      EXPECT_TRUE(bytes.contains(whole.is));
    } else {
      EXPECT_EQ(RecordHolding(bytes, "0012345678"),
                RecordHolding(ExpectedBankFile(whole.expected), whole.was).replace(whole.was, whole.is));
    }
    for (const QString& each : Written())
      QFile::remove((DesktopFiles().contains(each) ? Desktop() : folder.Path()) + "/" + each);
  }
}

// Each line a bank cannot pay is told the remedy that works for it in the
// file at hand: a cash or cheque line is left out by its tick or by the pay
// type of bank transfers; a bank transfer needs its account, which the
// listing holds as it was made, so the account is corrected and the listing
// made again, or the line left out, by its tick where the file pays the
// ticked rows and by the listing made without it where the file pays every
// bank transfer, ticked or not; a payment below zero alike. Those files
// take no cash or cheque line.
TEST_F(BankFileRefusalTest, EachLineIsGivenTheRemedyThatWorksInItsFile) {
  struct Line {
    const char* name;
    QString change;  // to the saved listing
    int row;
    const char* ticked;             // the remedy in a file of the ticked rows
    const char* everyBankTransfer;  // in a file of every bank transfer; none: the file is written
  };
  const Line lines[] = {
      {"cash", "UPDATE tblPayment_Listing_Details SET Bank = 'RHB' WHERE IDD = '00000003'", 3,
       "employee E002 (Siti Aminah), RM 300.00: no bank account: a cash or cheque payment; untick it or choose the "
       "pay type of bank transfers",
       nullptr},
      {"cheque", "UPDATE tblPayment_Listing_Details SET Bank = 'RHB' WHERE IDD = '00000006'", 6,
       "employee E005 (Kumar a/l Raju), RM 0.05: no bank account: a cash or cheque payment; untick it or choose the "
       "pay type of bank transfers",
       nullptr},
      {"bank transfer without an account",
       "UPDATE tblPayment_Listing_Details SET Account_No = '' WHERE IDD = '00000004'", 4,
       "employee E003 (Chong Wei), RM 1,500.75: no bank account: a bank transfer; correct the employee's bank "
       "account and make the listing again, or untick it",
       "employee E003 (Chong Wei), RM 1,500.75: no bank account: a bank transfer, which this file pays ticked or "
       "not; correct the employee's bank account and make the listing again, or make the listing again without it"},
      {"allotment by bank transfer without an account",
       "UPDATE tblPayment_Listing_Details SET Account_No = 'N/A' WHERE IDD = '00000005'", 5,
       "employee E004 (Lim Ah Kow), RM 250.00: no bank account: a bank transfer; correct the account of the "
       "employee's allotment to WIFE and make the listing again, or untick it",
       "employee E004 (Lim Ah Kow), RM 250.00: no bank account: a bank transfer, which this file pays ticked or "
       "not; correct the account of the employee's allotment to WIFE and make the listing again, or make the "
       "listing again without it"},
      {"bank transfer below zero", "UPDATE tblPayment_Listing_Details SET Amount = -100.5 WHERE IDD = '00000005'", 5,
       "employee E004 (Lim Ah Kow), RM -100.50: below zero: a bank pays no negative amount; untick it or correct its "
       "amount",
       "employee E004 (Lim Ah Kow), RM -100.50: below zero: a bank pays no negative amount; this file pays every "
       "bank transfer, ticked or not; make the listing again without it or with its amount corrected"},
  };
  for (const Line& line : lines) {
    for (const BankFile& file : Files()) {
      SCOPED_TRACE(std::string(line.name) + " / " + file.name);
      Listing(line.change);
      forms::ListItemCollection& rows = screen->ListViewPaymentToDisk.ListItems();
      // Unticked, the line is still paid by a file of every bank transfer.
      for (int row = 1; row <= rows.Count(); ++row)
        rows(row).SetChecked(row == 1 || (row == line.row && !file.everyBankTransfer));
      Ui().Clear();
      file.run();
      const char* remedy = file.everyBankTransfer ? line.everyBankTransfer : line.ticked;
      ASSERT_FALSE(Messages().empty());
      const QString message = Messages().back().text;
      if (!remedy) {
        EXPECT_EQ(Written().size(), 1) << message.toStdString();
      } else {
        EXPECT_TRUE(Written().isEmpty()) << Written().join(", ").toStdString();
        EXPECT_EQ(message, "The file cannot be written: a bank cannot pay one of its payments:\n" + QString(remedy) +
                               ".\nNo file was written.");
      }
      for (const QString& each : Written()) QFile::remove(Desktop() + "/" + each);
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
