#include <QDir>
#include <array>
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
    "it has no account number: it is a cash or cheque payment: untick it, or choose the pay type of bank transfers in "
    "Pay Type on this screen";

// How a correction reaches a file of the listing's ticked rows, and one of
// every bank transfer, ticked or not.
const QString kAgain = QStringLiteral("press Process Payment, Update and Print on the Payment Listing screen");
QString TickedRemedy(const QString& correction) {
  return correction + ", then " + kAgain + "; or untick it";
}
QString EveryTransferRemedy(const QString& correction) {
  return correction + ", or make its pay type cash or cheque in the payroll's employee records; then " + kAgain +
         " (this file pays every bank transfer, ticked or not)";
}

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
  const QString noAccount = QStringLiteral("employee E003 (Chong Wei), RM 1,500.75: it has no account number: correct");
  const QString negative = QStringLiteral(
      "employee E004 (Lim Ah Kow), RM -100.50: its amount is below zero, and a bank pays no negative amount: correct");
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
       {1, 2, 4, 5}, false, {noAccount, negative, "2 of its lines"}},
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
  const char* const refused = "employee E003 (Chong Wei), RM 1,500.75: ";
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
      const QString message = Messages().back().text;
      EXPECT_TRUE(message.contains(refused)) << message.toStdString();
      EXPECT_TRUE(message.contains("no account number")) << message.toStdString();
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
// type of bank transfers; a bank transfer's values come from the payroll's
// employee records through the listing, which nothing on the listing's
// screens edits, so its account is corrected there and the listing made
// again, or the line left out, by its tick where the file pays the ticked
// rows and by its pay type made cash or cheque where the file pays every
// bank transfer, ticked or not; a payment below zero alike, its payslip
// corrected. Those files take no cash or cheque line.
TEST_F(BankFileRefusalTest, EachLineIsGivenTheRemedyThatWorksInItsFile) {
  struct Line {
    const char* name;
    QString change;  // to the saved listing
    int row;
    QString refused;     // the line and its reason
    QString correction;  // for a bank transfer; none: a cash or cheque line, which the other files do not take
  };
  const QString cashOrCheque =
      "it is a cash or cheque payment: untick it, or choose the pay type of bank transfers in Pay Type on this screen";
  const Line lines[] = {
      {"cash", "UPDATE tblPayment_Listing_Details SET Bank = 'RHB' WHERE IDD = '00000003'", 3,
       "employee E002 (Siti Aminah), RM 300.00: it has no account number", {}},
      {"cheque", "UPDATE tblPayment_Listing_Details SET Bank = 'RHB' WHERE IDD = '00000006'", 6,
       "employee E005 (Kumar a/l Raju), RM 0.05: it has no account number", {}},
      {"bank transfer without an account",
       "UPDATE tblPayment_Listing_Details SET Account_No = '' WHERE IDD = '00000004'", 4,
       "employee E003 (Chong Wei), RM 1,500.75: it has no account number",
       "correct the employee's bank account in the payroll's employee records"},
      {"allotment by bank transfer without an account",
       "UPDATE tblPayment_Listing_Details SET Account_No = 'N/A' WHERE IDD = '00000005'", 5,
       "employee E004 (Lim Ah Kow), RM 250.00: the account \"N/A\" is no account number",
       "correct the account of the employee's allotment to WIFE in the payroll's employee records"},
      {"bank transfer below zero", "UPDATE tblPayment_Listing_Details SET Amount = -100.5 WHERE IDD = '00000005'", 5,
       "employee E004 (Lim Ah Kow), RM -100.50: its amount is below zero, and a bank pays no negative amount",
       "correct its payslip in the payroll"},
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
      ASSERT_FALSE(Messages().empty());
      const QString message = Messages().back().text;
      if (line.correction.isEmpty() && file.everyBankTransfer) {
        EXPECT_EQ(Written().size(), 1) << message.toStdString();
      } else {
        const QString remedy = line.correction.isEmpty() ? cashOrCheque
                               : file.everyBankTransfer  ? EveryTransferRemedy(line.correction)
                                                         : TickedRemedy(line.correction);
        // HSBC cannot carry the comma in that line's holder either, told in the same words.
        const QString also =
            line.row == 5 && QString(file.name) == "HSBC"
                ? "; the account holder \"Lim, Mei Ling\" holds \",\", which separates this file's fields: " +
                      TickedRemedy("correct the holder's name of the account of the employee's allotment to WIFE in "
                                   "the payroll's employee records")
                : QString();
        EXPECT_TRUE(Written().isEmpty()) << Written().join(", ").toStdString();
        EXPECT_EQ(message, "The file cannot be written: one of its lines cannot go into it as it stands:\n" +
                               line.refused + ": " + remedy + also + ".\nNo file was written.");
      }
      for (const QString& each : Written()) QFile::remove(Desktop() + "/" + each);
    }
  }
}

// Every reason a file cannot carry a line is looked at before anything is
// written, and every line is named in the one message with each reason,
// quoting what is stored, and its remedy: an account with a letter, with a
// blank inside or at its end where the file keeps it, one the file's hash
// total cannot be made from, a name holding the file's separator, an amount
// below zero. Every line is an RHB bank transfer, so that every file takes
// each; what a file removes before writing (the blanks RHB and ODBC Bank
// take out) it does not refuse.
TEST_F(BankFileRefusalTest, EveryFileNamesEveryLineItCannotCarryWithItsReasonsAndRemediesInOneMessage) {
  Listing("UPDATE tblPayment_Listing_Details SET Bank = 'RHB', Pay_Type = 'B'; "
          "UPDATE tblPayment_Listing_Details SET Account_No = '1234-5678-9O12' WHERE IDD = '00000001'; "
          "UPDATE tblPayment_Listing_Details SET Account_No = '0000 111222' WHERE IDD = '00000002'; "
          "UPDATE tblPayment_Listing_Details SET Account_No = '12345', Account_Holder = 'Siti Aminah' "
          "WHERE IDD = '00000003'; "
          "UPDATE tblPayment_Listing_Details SET Account_No = '1234567890 ' WHERE IDD = '00000004'; "
          "UPDATE tblPayment_Listing_Details SET Account_Holder = 'Lim, \"Mei\" | Ling' WHERE IDD = '00000005'; "
          "UPDATE tblPayment_Listing_Details SET Account_No = '5550001112', Account_Holder = 'Kumar a/l Raju', "
          "Amount = -20 WHERE IDD = '00000006'");
  struct Line {
    const char* who;
    const char* correction;
    // The reason in each file, in the order of Files(); none: the file takes the line.
    std::array<const char*, 6> reasons;
  };
  const char* const letter = "the account \"1234-5678-9O12\" holds \"O\", which this file cannot carry";
  const char* const inside = "the account \"0000 111222\" holds a blank at position 5, which this file cannot carry";
  const char* const atEnd = "the account \"1234567890 \" holds a blank at position 11, which this file cannot carry";
  const char* const belowZero = "its amount is below zero, and a bank pays no negative amount";
  const char* const own = "correct the employee's bank account in the payroll's employee records";
  const Line lines[] = {
      {"employee E001 (Ahmad bin Abu), RM 1,234.56", own, {letter, letter, letter, letter, letter, letter}},
      {"employee E002 (Siti Aminah), RM 500.00",
       "correct the account of the employee's allotment to MOTHER in the payroll's employee records",
       {inside, inside, nullptr, nullptr, inside, inside}},
      {"employee E002 (Siti Aminah), RM 300.00", own,
       {"the account \"12345\" does not end in the 6 digits that this file's hash total is made from", nullptr, nullptr,
        nullptr, nullptr, nullptr}},
      {"employee E003 (Chong Wei), RM 1,500.75", own, {atEnd, atEnd, nullptr, nullptr, atEnd, atEnd}},
      {"employee E004 (Lim Ah Kow), RM 250.00",
       "correct the holder's name of the account of the employee's allotment to WIFE in the payroll's employee records",
       {"the account holder \"Lim, \"Mei\" | Ling\" holds \"|\", which separates this file's fields",
        "the account holder \"Lim, \"Mei\" | Ling\" holds \",\", which separates this file's fields", nullptr,
        "the account holder \"Lim, \"Mei\" | Ling\" holds both a comma and a double quote, which this file cannot "
        "carry together",
        nullptr, nullptr}},
      {"employee E005 (Kumar a/l Raju), RM -20.00", "correct its payslip in the payroll",
       {belowZero, belowZero, belowZero, belowZero, belowZero, belowZero}},
  };
  const std::vector<BankFile> files = Files();
  for (size_t f = 0; f < files.size(); ++f) {
    const BankFile& file = files[f];
    SCOPED_TRACE(file.name);
    Tick({1, 2, 3, 4, 5, 6});
    Ui().Clear();
    file.run();
    EXPECT_TRUE(Written().isEmpty()) << Written().join(", ").toStdString();
    ASSERT_FALSE(Messages().empty());
    const QString message = Messages().back().text;
    int refused = 0;
    for (const Line& line : lines) {
      const QString named = QStringLiteral("\n%1: ").arg(line.who);
      if (!line.reasons[f]) {
        EXPECT_FALSE(message.contains(named)) << message.toStdString();
        continue;
      }
      ++refused;
      const QString remedy =
          file.everyBankTransfer ? EveryTransferRemedy(line.correction) : TickedRemedy(line.correction);
      EXPECT_TRUE(message.contains(named + line.reasons[f] + ": " + remedy)) << message.toStdString();
    }
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("The file cannot be written: %1 of its lines cannot go into it as they stand:\n").arg(refused)))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(".\nNo file was written.")) << message.toStdString();
    EXPECT_TRUE(Ui().Prompts(forms::PromptKind::OpenFile).empty());
    EXPECT_TRUE(Ui().Prompts(forms::PromptKind::SaveDialog).empty());
  }
}

// The files shown next in the desktop's text program say in their message
// that ends them why they could not be shown, the clerk then knowing to
// open the file by hand; shown, the message names the file alone.
TEST_F(BankFileRefusalTest, AFileTheDesktopCannotShowIsSaidSoInTheMessageThatEndsIt) {
  const QString unshown = "\n\nIt could not be opened: the desktop's opener reported a failure.";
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
