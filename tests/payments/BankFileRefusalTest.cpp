#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "BankFileFixture.h"
#include "AccountCases.h"
#include "WorkbookReader.h"
#include "foundation/ShownValue.h"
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
    Exec("CREATE TABLE Kept_Employees AS SELECT * FROM Employee");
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

// The Pay Type list's entry of bank transfers leaves a cash or cheque line out.
constexpr const char* kNoAccount =
    "it has no account number: it is a cash or cheque payment: untick it, or choose Bank Transfer (B) in Pay Type on "
    "the Print screen";

// How the print screen's list comes to show the rows as now stored.
const QString kShownAgain = QStringLiteral(
    "close this file's window if one is open, press Cancel on the Print screen and Print on the Payment Listing "
    "screen, and tick the rows anew");

// A written file's content, a workbook's cells as the independent reader
// reads them.
QByteArray WrittenContent(const QString& path) {
  if (!path.endsWith(".xls")) return ReadBytes(path);
  QString error;
  const std::optional<ReadWorkbook> book = ReadWithIndependentReader(path, &error);
  if (!book) return error.toUtf8();
  QByteArray cells;
  for (const auto& [at, cell] : book->cells) cells += cell.value.toUtf8() + '\n';
  return cells;
}

// What a file of every bank transfer pays of the listing, ticked or not, as
// it tells the clerk before and after writing it: lines 1, 2, 4 and 5.
const QString kPaysEveryTransfer = QStringLiteral(
    "This file pays every bank transfer line of the listing, ticked or not: 4 payments, RM 3,485.31.");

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
  const QString cheque = QStringLiteral("line No. 6 of employee E005 (Kumar a/l Raju), RM 0.05: ") + kNoAccount;
  const QString cash = QStringLiteral("line No. 3 of employee E002 (Siti Aminah), RM 300.00: ") + kNoAccount;
  // Each with the remedy of its file (EachLineIsGivenTheRemedyThatWorksInItsFile).
  const QString noAccount =
      QStringLiteral("line No. 4 of employee E003 (Chong Wei), RM 1,500.75: it has no account number: correct");
  const QString negative = QStringLiteral(
      "line No. 5 of employee E004 (Lim Ah Kow), RM -100.50: its amount is below zero, and a bank pays no negative amount: correct");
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

// A bank renamed by another screen once the list is shown would be paid as
// the list does not show it: Public Bank renamed MAYBANK ISLAMIC BERHAD reads
// as Maybank, and the Maybank file would credit its account as a Maybank
// one. Every file refuses the row, naming the bank it shows and the one
// stored; shown again, the listing writes the file.
TEST_F(BankFileRefusalTest, EveryFileRefusesARowWhoseBankWasRenamedSinceTheListWasShown) {
  for (const BankFile& file : Files()) {
    SCOPED_TRACE(file.name);
    Exec("UPDATE Bank SET Description = 'Public Bank Berhad' WHERE Bank_Code = 'PBB'");
    Listing("");
    Tick({1, 2});
    Exec("UPDATE Bank SET Description = 'MAYBANK ISLAMIC BERHAD' WHERE Bank_Code = 'PBB'");
    Ui().Clear();
    file.run();
    EXPECT_TRUE(Written().isEmpty()) << Written().join(", ").toStdString();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().text.toStdString(),
              "The file cannot be written: the bank of a row of the list was changed since the list was loaded: line "
              "No. 2 of employee E002 (Siti Aminah): its Bank is \"MAYBANK "
              "ISLAMIC BERHAD (PBB)\" in the payroll now, not \"Public Bank Berhad (PBB)\" as when the list was "
              "loaded. To pay the rows as now stored, " + kShownAgain.toStdString() +
                  ". No file was written.");
    // The listing shown again shows the bank as it now stands.
    ShowListing();
    Tick({1, 2});
    Ui().Clear();
    file.run();
    // RHB BulkPay pays RHB's accounts alone, and neither row is one.
    if (std::string(file.name) != "RHB BulkPay") {
      EXPECT_FALSE(Written().isEmpty()) << (Messages().empty() ? std::string() : Messages().back().text.toStdString());
    }
    for (const QString& written : DesktopFiles()) QFile::remove(Desktop() + "/" + written);
    for (const QString& written : QDir(folder.Path()).entryList({"*.csv", "*.pdf"}, QDir::Files))
      QFile::remove(folder.Path() + "/" + written);
  }
}

// A bank's code that a file writes, changed by another screen once the list
// is shown, would send the payment where the list did not show it going.
// Every file refuses the row, naming it with the code it was listed with and
// the code stored, and writes nothing; the remedy carried out as the message
// words it (the Print screen closed and opened again, its rows ticked anew)
// lists the code now stored, and the file is written with it.
TEST_F(BankFileRefusalTest, EveryFileRefusesARowWhoseBanksCodeChangedSinceTheListWasShown) {
  struct Case {
    const char* file;
    const char* column;  // of the bank's row, as the file writes it
    const char* bank;
    const char* listed;
    const char* stored;
    std::vector<int> ticked;
    const char* named;
    const char* codeName;
    QByteArray written;  // as the file writes the stored code
  };
  const Case cases[] = {
      {"Maybank", "Online_Bank_Code", "PBB", "PBBEMYKL", "PBBEMYKX", {1, 2}, "line No. 2 of employee E002 (Siti Aminah)",
       "bank's online code", "PBBEMYKX"},
      {"HSBC", "ACH_Code", "PBB", "PBB", "QQB", {1, 2}, "line No. 2 of employee E002 (Siti Aminah)",
       "bank's ACH code", "QQ"},
      {"ODBC Bank", "Rounting_ID", "PBB", "33", "44", {1, 2}, "line No. 2 of employee E002 (Siti Aminah)",
       "bank's routing code (Routing ID)", "000000044"},
      {"RHB BulkPay", "Online_Bank_Code", "RHB", "RHBBMYKL", "RHBBMYKX", {4}, "line No. 4 of employee E003 (Chong Wei)",
       "bank's online code", "RHBBMYKX"},
      {"CIMB", "Rounting_ID", "PBB", "33", "44", {1, 2}, "line No. 2 of employee E002 (Siti Aminah)",
       "bank's routing code (Routing ID)", "44"},
      {"Public Bank", "ACH_Code", "PBB", "PBB", "QQB", {1, 2}, "line No. 2 of employee E002 (Siti Aminah)",
       "bank's ACH code", "QQB"},
      {"Public Bank", "Online_Bank_Code", "PBB", "PBBEMYKL", "PBBEMYKX", {1, 2},
       "line No. 2 of employee E002 (Siti Aminah)", "bank's online code", "PBBEMYKX"},
  };
  for (const Case& c : cases) {
    const std::vector<BankFile> files = Files();
    const BankFile& file = *std::find_if(files.begin(), files.end(),
                                         [&](const BankFile& f) { return std::string(f.name) == c.file; });
    SCOPED_TRACE(std::string(c.file) + " / " + c.column);
    const QString bank = QStringLiteral("UPDATE Bank SET %1 = '%3' WHERE Bank_Code = '%2'").arg(c.column, c.bank);
    Exec(bank.arg(c.listed));
    Listing("");
    const auto tick = [&] {
      forms::ListItemCollection& rows = screen->ListViewPaymentToDisk.ListItems();
      for (int row = 1; row <= rows.Count(); ++row)
        rows(row).SetChecked(std::find(c.ticked.begin(), c.ticked.end(), row) != c.ticked.end());
    };
    tick();
    Exec(bank.arg(c.stored));
    Ui().Clear();
    file.run();
    EXPECT_TRUE(Written().isEmpty()) << Written().join(", ").toStdString();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().text.toStdString(),
              QStringLiteral("The file cannot be written: the bank of a row of the list was changed since the list "
                             "was loaded: %1: its %2 is \"%4\" in the payroll now, not \"%3\" as when the list was "
                             "loaded. To pay "
                             "the rows as now stored, %5. No file was written.")
                  .arg(c.named, c.codeName, c.listed, c.stored, kShownAgain)
                  .toStdString());

    // The remedy as worded: Cancel on the Print screen, Print on the Payment
    // Listing screen, the rows ticked anew on the screen it opens.
    screen->cmdCancel.Click();
    Ui().Clear();
    Ui().AnswerModal([&](forms::Form& form) {
      screen = &dynamic_cast<frmPrint_Payment_Listing&>(form);
      tick();
      file.run();
    });
    listing->cmdPrint_Click();
    // The file itself; RHB BulkPay writes its listing beside it.
    QStringList paths;
    for (const QString& name : DesktopFiles()) paths << Desktop() + "/" + name;
    for (const QString& name : QDir(folder.Path()).entryList({"*.csv", "*.pdf"}, QDir::Files))
      paths << folder.Path() + "/" + name;
    const QStringList written = paths.filter(QRegularExpression("\\.(TXT|txt|csv|xls)$"));
    ASSERT_EQ(written.size(), 1) << paths.join(", ").toStdString() << " "
                               << (Messages().empty() ? std::string() : Messages().back().text.toStdString());
    if (!written[0].endsWith(".xls") || WorkbookReaderAvailable()) {
      EXPECT_TRUE(WrittenContent(written[0]).contains(c.written)) << written[0].toStdString();
    }
    for (const QString& path : paths) QFile::remove(path);
    Exec(bank.arg(c.listed));
    screen = &forms::Forms::get<frmPrint_Payment_Listing>();
  }
}

// An account is a number a bank can pay into: a digit other than 0, and
// nothing but digits and the separators the file keeps. What a clerk types
// for "none" is refused in every file, each as that file would write it (a
// dash a word processor made typographic, "N/A" that one file writes "NA",
// the letter O); a number with leading zeros is written whole.
TEST_F(BankFileRefusalTest, EveryFileTakesAnAccountNumberAndNothingElse) {
  const char* const refused = "line No. 4 of employee E003 (Chong Wei), RM 1,500.75: ";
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
      "it is a cash or cheque payment: untick it, or choose Bank Transfer (B) in Pay Type on the Print screen";
  const Line lines[] = {
      {"cash", "UPDATE tblPayment_Listing_Details SET Bank = 'RHB' WHERE IDD = '00000003'", 3,
       "line No. 3 of employee E002 (Siti Aminah), RM 300.00: it has no account number", {}},
      {"cheque", "UPDATE tblPayment_Listing_Details SET Bank = 'RHB' WHERE IDD = '00000006'", 6,
       "line No. 6 of employee E005 (Kumar a/l Raju), RM 0.05: it has no account number", {}},
      {"bank transfer without an account",
       "UPDATE tblPayment_Listing_Details SET Account_No = '' WHERE IDD = '00000004'", 4,
       "line No. 4 of employee E003 (Chong Wei), RM 1,500.75: it has no account number",
       "correct the employee's bank account in the payroll's employee records"},
      {"allotment by bank transfer without an account",
       "UPDATE tblPayment_Listing_Details SET Account_No = 'N/A' WHERE IDD = '00000005'", 5,
       "line No. 5 of employee E004 (Lim Ah Kow), RM 250.00: the account \"N/A\" is no account number",
       "correct the account of the employee's allotment to WIFE in the payroll's employee records"},
      {"bank transfer below zero", "UPDATE tblPayment_Listing_Details SET Amount = -100.5 WHERE IDD = '00000005'", 5,
       "line No. 5 of employee E004 (Lim Ah Kow), RM -100.50: its amount is below zero, and a bank pays no negative "
       "amount",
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

// A bank credits an account under the name the file gives it: a line whose
// name the file would write blank (Null, empty or blanks alone) refuses the
// file, every such line named in the one message with where its name is
// entered, and nothing is written. The holder's name where the file writes
// the holder (CIMB writing the employee's own name in its place on his own
// line), the employee's name where the file writes that (ODBC Bank, which
// cleans it of the characters it leaves out); a blank name the file does
// not write refuses nothing.
TEST_F(BankFileRefusalTest, EveryFileRefusesEveryLineItWouldWriteWithoutAName) {
  const QString chong = QStringLiteral("line No. 4 of employee E003 (Chong Wei), RM 1,500.75: ");
  const QString lim = QStringLiteral("line No. 5 of employee E004 (Lim Ah Kow), RM 250.00: ");
  const QString ownHolder =
      QStringLiteral("correct the holder's name of the employee's bank account in the payroll's employee records");
  const QString wifesHolder = QStringLiteral(
      "correct the holder's name of the account of the employee's allotment to WIFE in the payroll's employee "
      "records");
  const QString noHolder = QStringLiteral("it names no account holder: ");
  const QString holders = QStringLiteral(
      "UPDATE tblPayment_Listing_Details SET Account_Holder = NULL WHERE IDD = '00000004'; "
      "UPDATE tblPayment_Listing_Details SET Account_Holder = ' \t ' WHERE IDD = '00000005'");
  const QString enterName = QStringLiteral("enter the employee's name in the employee's record in the payroll, then "
                                           "ask for the file again; or untick it");
  struct Case {
    const char* file;
    QString change;
    std::vector<int> ticked;
    QStringList named;  // each line refused; none: the file is written
  };
  const QStringList ticked{chong + noHolder + TickedRemedy(ownHolder), lim + noHolder + TickedRemedy(wifesHolder)};
  const Case cases[] = {
      {"Maybank", holders, {1, 4, 5}, ticked},
      {"HSBC", holders, {1, 4, 5}, ticked},
      {"RHB BulkPay", holders, {4, 5}, ticked},
      {"Public Bank", holders, {}, {chong + noHolder + EveryTransferRemedy(ownHolder),
                                    lim + noHolder + EveryTransferRemedy(wifesHolder)}},
      // His own line goes under his name; his wife's must name her.
      {"CIMB", holders + "; UPDATE Employee SET Employee_Name = '   ' WHERE Employee_No = 'E003'", {},
       {"line No. 4 of employee E003, RM 1,500.75: " + noHolder + EveryTransferRemedy(ownHolder),
        lim + "its line to the WIFE names no account holder: " + EveryTransferRemedy(wifesHolder)}},
      {"CIMB", holders.section(';', 0, 0), {}, {}},
      {"ODBC Bank",
       "UPDATE Employee SET Employee_Name = NULL WHERE Employee_No = 'E001'; "
       "UPDATE Employee SET Employee_Name = ' -. ' WHERE Employee_No = 'E003'",
       {1, 4},
       {"line No. 1 of employee E001, RM 1,234.56: its employee has no name in the payroll's employee records: " +
            enterName,
        "line No. 4 of employee E003 (-.), RM 1,500.75: its employee's name \" -. \" holds no character this file "
        "writes: " + enterName}},
      {"ODBC Bank", holders, {1, 4, 5}, {}},
  };
  const std::vector<BankFile> files = Files();
  for (const Case& c : cases) {
    const BankFile& file = *std::find_if(files.begin(), files.end(),
                                         [&](const BankFile& f) { return std::string(f.name) == c.file; });
    SCOPED_TRACE(std::string(c.file) + " / " + c.change.toStdString());
    Exec("DELETE FROM Employee");
    Exec("INSERT INTO Employee SELECT * FROM Kept_Employees");
    Listing(c.change);
    forms::ListItemCollection& rows = screen->ListViewPaymentToDisk.ListItems();
    for (int row = 1; row <= rows.Count(); ++row)
      rows(row).SetChecked(std::find(c.ticked.begin(), c.ticked.end(), row) != c.ticked.end());
    Ui().Clear();
    file.run();
    ASSERT_FALSE(Messages().empty());
    const QString message = Messages().back().text;
    if (c.named.isEmpty()) {
      EXPECT_EQ(Written().size(), 1) << message.toStdString();
    } else {
      EXPECT_TRUE(Written().isEmpty()) << Written().join(", ").toStdString();
      EXPECT_EQ(message, "The file cannot be written: 2 of its lines cannot go into it as they stand:\n" +
                             c.named.join(";\n") + ".\nNo file was written.");
    }
    for (const QString& each : DesktopFiles()) QFile::remove(Desktop() + "/" + each);
    for (const QString& each : QDir(folder.Path()).entryList({"*.csv", "*.pdf"}, QDir::Files))
      QFile::remove(folder.Path() + "/" + each);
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
// Public Bank's workbook could hold any script, yet holds its identifiers to
// the one rule of every file: a replacement character, a braille blank, one
// of no character yet, one of private use or a noncharacter in the holder's
// identity number refuses the file, named by its code and place, as the
// Maybank file refuses it; nothing is written.
TEST_F(BankFileRefusalTest, PublicBankRefusesTheIdentifiersEveryOtherFileRefuses) {
  const char32_t characters[] = {0xFFFD, 0x2800, 0x2065, 0xE000, 0xF8FF, 0x10FFFD, 0xFDD0, 0xFFFF, 0x1FFFE};
  for (const char32_t c : characters) {
    const QString character = QString::fromUcs4(&c, 1);
    const QString code = SystemFunction::CharacterCode(c);
    SCOPED_TRACE(code.toStdString());
    Listing("UPDATE tblPayment_Listing_Details SET Account_Holder_Old_NRIC = 'A0202" + character +
            "020', Account_Holder_New_NRIC = '60020" + character + "2-02-5555' WHERE IDD = '00000002'");
    for (const BankFile& file : Files()) {
      if (QLatin1String(file.name) != QLatin1String("Public Bank") && QLatin1String(file.name) != QLatin1String("Maybank"))
        continue;
      SCOPED_TRACE(file.name);
      Tick({2});
      Ui().Clear();
      file.run();
      EXPECT_TRUE(Written().isEmpty()) << Written().join(", ").toStdString();
      ASSERT_FALSE(Messages().empty());
      const QString message = Messages().back().text;
      EXPECT_TRUE(message.contains("line No. 2 of employee E002 (Siti Aminah), RM 500.00: ")) << message.toStdString();
      EXPECT_TRUE(message.contains("holds the character \"" + character + "\" (" + code)) << message.toStdString();
      if (QLatin1String(file.name) == QLatin1String("Public Bank")) {
        EXPECT_TRUE(message.contains("the identity number \"A0202" + character + "020\" holds the character \"" +
                                     character + "\" (" + code + ", at position 6), which cannot stand in the file"))
            << message.toStdString();
      }
    }
  }
}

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
      {"line No. 1 of employee E001 (Ahmad bin Abu), RM 1,234.56", own, {letter, letter, letter, letter, letter, letter}},
      {"line No. 2 of employee E002 (Siti Aminah), RM 500.00",
       "correct the account of the employee's allotment to MOTHER in the payroll's employee records",
       {inside, inside, nullptr, nullptr, inside, inside}},
      {"line No. 3 of employee E002 (Siti Aminah), RM 300.00", own,
       {"the account \"12345\" does not end in the 6 digits that this file's hash total is made from", nullptr, nullptr,
        nullptr, nullptr, nullptr}},
      {"line No. 4 of employee E003 (Chong Wei), RM 1,500.75", own, {atEnd, atEnd, nullptr, nullptr, atEnd, atEnd}},
      {"line No. 5 of employee E004 (Lim Ah Kow), RM 250.00",
       "correct the holder's name of the account of the employee's allotment to WIFE in the payroll's employee records",
       {"the account holder \"Lim, \"Mei\" | Ling\" holds \"|\", which separates this file's fields",
        "the account holder \"Lim, \"Mei\" | Ling\" holds \",\", which separates this file's fields", nullptr,
        "the account holder \"Lim, \"Mei\" | Ling\" holds both a comma and a double quote, which this file cannot "
        "carry together",
        nullptr, nullptr}},
      {"line No. 6 of employee E005 (Kumar a/l Raju), RM -20.00", "correct its payslip in the payroll",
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
      const QString pays = file.everyBankTransfer ? "\n\n" + kPaysEveryTransfer : QString();
      EXPECT_EQ(message, "Operation completed." + pays + "\n\nThe file was written to:\n" + Desktop() + "/" +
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

// Every file routes each payment by its bank's codes: a line whose bank
// code has no bank row, or whose bank lacks the code the file writes, is
// refused naming its line as the screen numbers it, never written with an
// empty code or another bank's (a bank's own file routes its own accounts
// without one); a line whose pay type has no row refuses the files that pay
// every bank transfer, which cannot tell what it is, while the files of
// the ticked rows pay it; an amount below zero is refused everywhere; RHB
// names every ticked line of another bank that it leaves out. Every remedy
// the message gives, carried out, writes the file: byte for byte the file
// worked out by hand where the lines are those of that file.
TEST_F(BankFileRefusalTest, EveryFileRoutesEachLineByItsBankOrNamesItAndEachRemedyWritesTheFile) {
  struct Sound {
    const char* file;
    std::vector<int> ticked;  // the rows of its file worked out by hand
    const char* expected;     // that file; none: a workbook, looked at by its bytes
  };
  const Sound sounds[] = {{"Maybank", {1, 2}, "RC_Payment_SP_05122022143015.TXT"},
                          {"HSBC", {1, 2}, "HSBC_RC_Payment_SP_05122022143015.TXT"},
                          {"ODBC Bank", {1, 2}, "ODBC_Pay05122022143015.TXT"},
                          {"RHB BulkPay", {4, 5}, "Payroll_ORG123_31122022_PAY4.csv"},
                          {"CIMB", {}, "AP05122022143015.txt"},
                          {"Public Bank", {}, nullptr}};
  const auto soundOf = [&](const BankFile& file) -> const Sound& {
    return *std::find_if(std::begin(sounds), std::end(sounds),
                         [&](const Sound& sound) { return QString(sound.file) == file.name; });
  };
  const QString chong = QStringLiteral("line No. 4 of employee E003 (Chong Wei), RM 1,500.75: ");
  const QString lim = QStringLiteral("line No. 5 of employee E004 (Lim Ah Kow), RM 250.00: ");
  const QString noRow = QStringLiteral(
      "its bank code \"RHBX\" has no row in the payroll's bank codes, so this file cannot tell which bank pays it");
  const auto noCode = [](const char* code) {
    return QStringLiteral("its bank RHB (RHB Bank Berhad) has no %1 in the payroll's bank codes, and this file routes "
                          "the payment by it")
        .arg(code);
  };
  const QString payType = QStringLiteral(
      "its pay type \"B\" has no row in the payroll's pay types, so this file cannot tell whether it is a bank "
      "transfer: add the pay type \"B\" to the payroll's pay types, then press Cancel on the Print screen and Print on "
      "the Payment Listing screen");
  const QString belowZero = QStringLiteral("its amount is below zero, and a bank pays no negative amount");
  const QString bankCode = QStringLiteral("correct the employee's bank code in the payroll's employee records");
  const QString bankCodes = QStringLiteral("correct the bank's codes in the payroll's bank codes");
  const QString payslip = QStringLiteral("correct its payslip in the payroll");
  const QString restoreBank =
      "UPDATE Bank SET Online_Bank_Code = 'RHBBMYKL', ACH_Code = 'IBG', Rounting_ID = '18' WHERE Bank_Code = 'RHB'";

  // What a file does with the case's lines: refuses naming each `named`, or
  // writes its file worked out by hand, its completion naming each `named`.
  struct Outcome {
    bool refused;
    QStringList named;
  };
  // A remedy as the clerk carries it out: a change to the payroll and the
  // listing made again, or the line unticked, or made cash.
  struct Remedy {
    const char* name;
    QString told;    // what the message says of it
    QString change;  // on top of the case's
    bool untick = false;
  };
  const Remedy kUnticked{"unticked", "; or untick it", {}, true};
  const Remedy kMadeCash{"made cash", "make its pay type cash or cheque",
                         "UPDATE tblPayment_Listing_Details SET Pay_Type = 'C' WHERE IDD = '00000004'"};
  struct Case {
    const char* name;
    QString change;
    int row;  // the faulty row, ticked besides the file's own; 0: none
    std::map<std::string, Outcome> outcomes;
    std::vector<Remedy> remedies;  // each of every refused file's remedies
    std::map<std::string, std::vector<int>> ticked = {};  // other than the file's own and the faulty row
  };
  const auto refusedEverywhere = [](const QStringList& named) {
    std::map<std::string, Outcome> outcomes;
    for (const char* file : {"Maybank", "HSBC", "ODBC Bank", "RHB BulkPay", "CIMB", "Public Bank"})
      outcomes[file] = {true, named};
    return outcomes;
  };
  const Case cases[] = {
      {"a bank code without a row",
       "UPDATE tblPayment_Listing_Details SET Bank = 'RHBX' WHERE IDD = '00000004'",
       4,
       refusedEverywhere({chong + noRow + ": "}),
       {{"the bank code corrected and the listing made again", bankCode,
         "UPDATE tblPayment_Listing_Details SET Bank = 'RHB' WHERE IDD = '00000004'"},
        kUnticked,
        kMadeCash}},
      {"a bank without the code the file routes by",
       "UPDATE Bank SET Online_Bank_Code = '', ACH_Code = '', Rounting_ID = '' WHERE Bank_Code = 'RHB'",
       4,
       {{"Maybank", {true, {chong + noCode("online bank code (BIC)") + ": " + TickedRemedy(bankCodes)}}},
        {"HSBC", {true, {chong + noCode("ACH code") + ": " + TickedRemedy(bankCodes)}}},
        {"ODBC Bank", {true, {chong + noCode("routing code (Routing ID)") + ": " + TickedRemedy(bankCodes)}}},
        {"RHB BulkPay", {false, {}}},
        {"CIMB",
         {true,
          {chong + noCode("routing code (Routing ID)") + ": " + EveryTransferRemedy(bankCodes),
           lim + noCode("routing code (Routing ID)") + ": " + EveryTransferRemedy(bankCodes)}}},
        {"Public Bank",
         {true,
          {chong + noCode("ACH code (its payment type)") + " and " + noCode("online bank code (BIC)") + ": " +
               EveryTransferRemedy(bankCodes),
           lim + noCode("ACH code (its payment type)")}}}},
       {{"the bank's codes corrected", bankCodes, restoreBank},
        kUnticked,
        {"made cash", "make its pay type cash or cheque",
         "UPDATE tblPayment_Listing_Details SET Pay_Type = 'C' WHERE Bank = 'RHB'"}}},
      {"a pay type without a row",
       "DELETE FROM Pay_Type WHERE Pay_Type = 'B'",
       0,
       {{"Maybank", {false, {}}},
        {"HSBC", {false, {}}},
        {"ODBC Bank", {false, {}}},
        {"RHB BulkPay", {false, {}}},
        {"CIMB",
         {true,
          {"line No. 1 of employee E001 (Ahmad bin Abu), RM 1,234.56: " + payType,
           "line No. 2 of employee E002 (Siti Aminah), RM 500.00: " + payType, chong + payType, lim + payType,
           "4 of its lines"}}},
        {"Public Bank", {true, {chong + payType, "4 of its lines"}}}},
       {{"the pay type added and the list shown anew", "add the pay type \"B\" to the payroll's pay types",
         "INSERT INTO Pay_Type (Pay_Type, Description) VALUES ('B', 'Bank Transfer')"}}},
      {"an amount below zero",
       "UPDATE tblPayment_Listing_Details SET Amount = -100.5 WHERE IDD = '00000004'",
       4,
       refusedEverywhere({"line No. 4 of employee E003 (Chong Wei), RM -100.50: " + belowZero + ": "}),
       {{"the payslip corrected and the listing made again", payslip,
         "UPDATE tblPayment_Listing_Details SET Amount = 1500.75 WHERE IDD = '00000004'"},
        kUnticked,
        kMadeCash}},
      {"another bank's line, and one below zero",
       "UPDATE tblPayment_Listing_Details SET Amount = -20 WHERE IDD = '00000006'",
       0,
       {{"Maybank", {false, {}}},
        {"HSBC", {false, {}}},
        {"ODBC Bank", {false, {}}},
        {"RHB BulkPay",
         {false,
          {"3 of the 5 ticked lines are not in the file:\nIts bank is not RHB, and this file pays only accounts at "
           "RHB: pay it by another bank file of the Print screen, or untick it:\nline No. 1 of employee E001 (Ahmad bin "
           "Abu), RM 1,234.56;\nline No. 2 of employee E002 (Siti Aminah), RM 500.00.\nIts amount is below zero, "
           "and a bank pays no negative amount:\nline No. 6 of employee E005 (Kumar a/l Raju), RM -20.00."}}},
        {"CIMB", {false, {}}},
        {"Public Bank", {false, {}}}},
       {},
       {{"RHB BulkPay", {1, 2, 6}}}},
  };
  for (const Case& c : cases) {
    for (const BankFile& file : Files()) {
      SCOPED_TRACE(std::string(c.name) + " / " + file.name);
      const Sound& sound = soundOf(file);
      const Outcome& outcome = c.outcomes.at(file.name);
      std::set<int> ticked(sound.ticked.begin(), sound.ticked.end());
      if (c.row) ticked.insert(c.row);
      if (c.ticked.count(file.name)) ticked.insert(c.ticked.at(file.name).begin(), c.ticked.at(file.name).end());
      // The fixture's listing, the case's fault and what the clerk did after.
      const auto prepare = [&](const QString& after) {
        Exec(restoreBank);
        Exec("INSERT OR IGNORE INTO Pay_Type (Pay_Type, Description) VALUES ('B', 'Bank Transfer')");
        Listing("");
        Exec(c.change);
        if (!after.isEmpty()) Exec(after);
        ShowListing();
      };
      prepare({});
      const auto run = [&](const std::set<int>& rows) {
        forms::ListItemCollection& items = screen->ListViewPaymentToDisk.ListItems();
        for (int row = 1; row <= items.Count(); ++row) items(row).SetChecked(rows.count(row) > 0);
        Ui().Clear();
        file.run();
      };
      // The file written, compared with the one worked out by hand where it
      // holds that file's lines (its rows ticked, or every bank transfer of
      // the fixture's listing), then taken away with whatever else was
      // written.
      const auto written = [&](bool soundLines, const std::set<int>& rows) {
        const bool toExpected =
            soundLines && (file.everyBankTransfer || rows == std::set<int>(sound.ticked.begin(), sound.ticked.end()));
        QStringList names = Written();
        names.removeIf([](const QString& name) { return name.endsWith(".pdf"); });
        EXPECT_EQ(names.size(), 1) << (Messages().empty() ? std::string() : Messages().back().text.toStdString());
        if (names.size() == 1) {
          const QString path = (DesktopFiles().contains(names[0]) ? Desktop() : folder.Path()) + "/" + names[0];
          if (toExpected && sound.expected) { EXPECT_EQ(ReadBytes(path), ExpectedBankFile(sound.expected)); }
          // Another bank's line goes under its bank's code, never without one.
          if (toExpected && !sound.expected) { EXPECT_TRUE(ReadBytes(path).contains(QByteArray("\x08\x00\x00" "RHBBMYKL", 11))); }
        }
        for (const QString& each : Written())
          QFile::remove((DesktopFiles().contains(each) ? Desktop() : folder.Path()) + "/" + each);
      };
      run(ticked);
      ASSERT_FALSE(Messages().empty());
      const QString message = Messages().back().text;
      for (const QString& named : outcome.named) EXPECT_TRUE(message.contains(named)) << message.toStdString();
      if (!outcome.refused) {
        written(true, ticked);
        continue;
      }
      EXPECT_TRUE(Written().isEmpty()) << Written().join(", ").toStdString();
      EXPECT_TRUE(message.startsWith("The file cannot be written: ")) << message.toStdString();
      for (const Remedy& remedy : c.remedies) {
        // Unticking is the remedy of the files of the ticked rows, making
        // the line cash or cheque that of the files of every bank transfer.
        const bool madeCash = remedy.change.contains("Pay_Type = 'C'");
        if ((remedy.untick && file.everyBankTransfer) || (madeCash && !file.everyBankTransfer)) continue;
        SCOPED_TRACE(remedy.name);
        EXPECT_TRUE(message.contains(remedy.told)) << message.toStdString();
        prepare(remedy.change);
        std::set<int> rows = ticked;
        if (remedy.untick) rows.erase(c.row);
        run(rows);
        written(!madeCash, rows);
      }
    }
  }
}

// With no pay type of bank transfers in the Pay Type list (its row deleted,
// its lines offered by the code alone), a cash line's remedy names only what
// the screen holds: its tick. Unticked, the file is written.
TEST_F(BankFileRefusalTest, ACashLinesRemedyNamesOnlyWhatThePrintScreenOffers) {
  Exec("DELETE FROM Pay_Type WHERE Pay_Type = 'B'");
  ShowListing();
  const BankFile odbc = Files()[2];
  ASSERT_EQ(QString(odbc.name), "ODBC Bank");
  Tick({1, 3});
  odbc.run();
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back().text,
            "The file cannot be written: one of its lines cannot go into it as it stands:\nline No. 3 of employee E002 "
            "(Siti Aminah), RM 300.00: it has no account number: it is a cash or cheque payment: untick it.\nNo file "
            "was written.");
  EXPECT_TRUE(Written().isEmpty());
  Tick({1});
  Ui().Clear();
  odbc.run();
  EXPECT_EQ(Written().size(), 1) << Messages().back().text.toStdString();
}

// A file of every bank transfer, ticked or not, holds no cash or cheque line:
// its completion names each ticked one it leaves out, by the number the
// screen shows it under, so that a clerk who ticked them knows they are
// unpaid; with nothing to write it says so and names them alike.
TEST_F(BankFileRefusalTest, AFileOfEveryBankTransferNamesEachTickedLineItLeavesOut) {
  const QString leftOut =
      "2 of the 6 ticked lines are not in the file:\n"
      "Its pay type Cash (C) is cash or cheque, which no bank's file pays: untick it:\n"
      "line No. 3 of employee E002 (Siti Aminah), RM 300.00.\n"
      "Its pay type Cheque (Q) is cash or cheque, which no bank's file pays: untick it:\n"
      "line No. 6 of employee E005 (Kumar a/l Raju), RM 0.05.";
  const QString cimbFile = Desktop() + "/AP05122022143015.txt";
  const QString publicBankFile = Desktop() + "/514012345678PR22123101.xls";
  struct Case {
    const char* file;
    std::initializer_list<int> ticked;
    QString completion;
  };
  const QString& pays = kPaysEveryTransfer;
  const Case cases[] = {
      {"CIMB", {1, 2, 3, 4, 5, 6},
       "Operation completed.\n\n" + pays + "\n\n" + leftOut + "\n\nThe file was written to:\n" + cimbFile},
      {"CIMB", {1, 2, 4, 5}, "Operation completed.\n\n" + pays + "\n\nThe file was written to:\n" + cimbFile},
      {"Public Bank", {1, 2, 3, 4, 5, 6},
       "File already export to (" + publicBankFile + ")\n\n" + pays + "\n\n" + leftOut},
      {"Public Bank", {2, 5}, "File already export to (" + publicBankFile + ")\n\n" + pays},
      {"Public Bank", {3},
       "File already export to (" + publicBankFile + ")\n\n" + pays +
           "\n\nThe ticked line is not in the file:\nIts pay type Cash (C) is cash or cheque, which no bank's file "
           "pays: untick it:\nline No. 3 of employee E002 (Siti Aminah), RM 300.00."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + (" ticked " + QString::number(c.ticked.size())).toStdString());
    for (const QString& name : DesktopFiles()) QFile::remove(Desktop() + "/" + name);
    Ui().Clear();
    Listing({});
    Tick(c.ticked);
    for (const BankFile& file : Files())
      if (QString(file.name) == c.file) file.run();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().text, c.completion);
    if (QString(c.file) == "CIMB") { EXPECT_EQ(ReadBytes(cimbFile), ExpectedBankFile("AP05122022143015.txt")); }
    EXPECT_EQ(DesktopFiles().size(), 1);
  }

  // Nothing to write: no file, and the ticked lines are named all the same.
  for (const char* file : {"CIMB", "Public Bank"}) {
    SCOPED_TRACE(file);
    for (const QString& name : DesktopFiles()) QFile::remove(Desktop() + "/" + name);
    Ui().Clear();
    Listing("UPDATE tblPayment_Listing_Details SET Pay_Type = 'Q' WHERE Pay_Type = 'B'");
    Tick({3});
    for (const BankFile& bankFile : Files())
      if (QString(bankFile.name) == file) bankFile.run();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().text,
              "No record to output to disk.\n\nThe ticked line is not in the file:\nIts pay type Cash (C) is cash or "
              "cheque, which no bank's file pays: untick it:\nline No. 3 of employee E002 (Siti Aminah), RM 300.00.");
    EXPECT_TRUE(DesktopFiles().isEmpty());
  }
}

// No file pays a line whose amount comes to nothing to the sen: a fifth of
// a sen is 0.00 as every screen shows it, and every file leaves it out and
// names it in its completion, beside what else it leaves out, with the one
// reason of every payment file. Lines 1 and 4 hold a fifth of a sen each and
// are ticked; line 5, a bank transfer unticked, holds a tenth of a sen in
// the second case: the files of every bank transfer take it, and name it
// among the ticked lines and the bank transfers.
TEST_F(BankFileRefusalTest, EveryFileLeavesOutALineOfNothingToTheSenAndNamesIt) {
  const QString nothing =
      QStringLiteral("its amount comes to 0.00 to the sen, and a bank file pays no amount of nothing:\n");
  const QString ahmad = QStringLiteral("line No. 1 of employee E001 (Ahmad bin Abu), RM 0.00");
  const QString chong = QStringLiteral("line No. 4 of employee E003 (Chong Wei), RM 0.00");
  const QString lim = QStringLiteral("line No. 5 of employee E004 (Lim Ah Kow), RM 0.00");
  struct Case {
    const char* file;
    const char* change;
    QString head;
    QStringList named;  // after the nothing reason, in the screen's order
    bool written;
  };
  const char* const twoLines =
      "UPDATE tblPayment_Listing_Details SET Amount = 0.002 WHERE IDD IN ('00000001', '00000004')";
  const char* const threeLines = "UPDATE tblPayment_Listing_Details SET Amount = 0.002 WHERE IDD IN ('00000001', "
                                 "'00000004'); UPDATE tblPayment_Listing_Details SET Amount = 0.001 WHERE IDD = "
                                 "'00000005'";
  const Case cases[] = {
      {"Maybank", twoLines, "2 of the 3 ticked lines are not in the file:\n", {ahmad, chong}, true},
      {"HSBC", twoLines, "2 of the 3 ticked lines are not in the file:\n", {ahmad, chong}, true},
      {"ODBC Bank", twoLines, "2 of the 3 ticked lines are not in the file:\n", {ahmad, chong}, true},
      {"CIMB", twoLines, "2 of the 3 ticked lines are not in the file:\n", {ahmad, chong}, true},
      {"Public Bank", twoLines, "2 of the 3 ticked lines are not in the file:\n", {ahmad, chong}, true},
      {"RHB BulkPay", twoLines, "None of the 3 ticked lines is in the file:\n", {chong}, false},
      {"CIMB", threeLines, "3 of the 4 ticked or bank transfer lines are not in the file:\n", {ahmad, chong, lim},
       true},
      {"Public Bank", threeLines, "3 of the 4 ticked or bank transfer lines are not in the file:\n",
       {ahmad, chong, lim}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ", " + c.change);
    for (const QString& name : Written()) QFile::remove(name.endsWith(".csv") || name.endsWith(".pdf")
                                                            ? folder.Path() + "/" + name
                                                            : Desktop() + "/" + name);
    Listing(c.change);
    Tick({1, 2, 4});
    Ui().Clear();
    for (const BankFile& file : Files())
      if (QString(file.name) == c.file) file.run();
    ASSERT_FALSE(Messages().empty());
    const QString told = Messages().back().text;
    EXPECT_TRUE(told.contains(c.head)) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("I") + nothing.mid(1) + c.named.join(";\n") + "."))
        << told.toStdString();
    EXPECT_EQ(!Written().isEmpty(), c.written) << told.toStdString();
    // The file holds the payment of line 2 and none of nothing.
    for (const QString& name : Written()) {
      const QString path = name.endsWith(".csv") || name.endsWith(".pdf") ? folder.Path() + "/" + name
                                                                          : Desktop() + "/" + name;
      if (name.endsWith(".pdf")) continue;
      const QByteArray content = WrittenContent(path);
      EXPECT_TRUE(content.contains("0000111222")) << path.toStdString();
      EXPECT_FALSE(content.contains("1234567890")) << path.toStdString();
    }
  }
}

// A file names the rows it refuses as changed since the list was loaded by
// their "No.", in the order the screen numbers them, whatever order it reads
// its lines in: Maybank, "ODBC Bank" and RHB BulkPay read theirs by the
// employee's name, and Zainal (No. 1) and Ahmad Lim (No. 5) sort otherwise.
TEST_F(BankFileRefusalTest, EveryFileNamesTheRowsItRefusesInTheScreensOrder) {
  Exec("UPDATE Employee SET Employee_Name = 'Zainal bin Abu' WHERE Employee_No = 'E001'; "
       "UPDATE Employee SET Employee_Name = 'Ahmad Lim' WHERE Employee_No = 'E004'");
  for (const BankFile& file : Files()) {
    SCOPED_TRACE(file.name);
    Exec("UPDATE Bank SET Description = REPLACE(Description, ' X', '')");
    Listing("");
    Tick({1, 2, 4, 5});
    Exec("UPDATE Bank SET Description = Description || ' X'");
    Ui().Clear();
    file.run();
    EXPECT_TRUE(Written().isEmpty()) << Written().join(", ").toStdString();
    ASSERT_FALSE(Messages().empty());
    const QString told = Messages().back().text;
    QList<int> named;
    for (const QRegularExpressionMatch& match : QRegularExpression("line No\\. (\\d+)").globalMatch(told))
      named << match.captured(1).toInt();
    EXPECT_GE(named.size(), 2) << told.toStdString();
    EXPECT_TRUE(std::is_sorted(named.begin(), named.end())) << told.toStdString();
  }
}

}  // namespace

namespace {

// The listing: two lines of one payslip whose numbers differ in
// their letters' case alone, which the database takes for one payslip, both
// ticked. No file pays it twice: each refuses, naming both lines, and writes
// nothing.
TEST_F(BankFileRefusalTest, NoFilePaysAPayslipTwiceUnderTwoWritingsOfItsNumber) {
  const QString twice =
      "one payslip written \"P003\" and \"p003\": line No. 4 of employee E003 (Chong Wei), RM 1,500.75; line No. 7 "
      "of employee E003 (Chong Wei), RM 1,500.75";
  for (const BankFile& file : Files()) {
    SCOPED_TRACE(file.name);
    Listing("INSERT INTO tblPayment_Listing_Details SELECT Payment_Ref_No, 'p003', Employee_No, Amount, Relationship, "
            "Bank, Account_No, Account_Holder, Account_Holder_Old_NRIC, Account_Holder_New_NRIC, '00000007', Pay_Type, "
            "Foreigner_New FROM Kept_Lines WHERE IDD = '00000004'");
    Tick({4, 7});
    Ui().Clear();
    file.run();
    EXPECT_TRUE(Written().isEmpty()) << Written().join(", ").toStdString();
    ASSERT_FALSE(Messages().empty());
    const QString told = Messages().back().text;
    EXPECT_TRUE(told.startsWith("The file cannot be written: it would pay a payslip twice")) << told.toStdString();
    EXPECT_TRUE(told.contains(twice)) << told.toStdString();
    EXPECT_EQ(told.contains("or untick all but one of its lines"), !file.everyBankTransfer) << told.toStdString();
    EXPECT_TRUE(told.endsWith("No file was written.")) << told.toStdString();
  }
}

// A file of every bank transfer with two lines ticked: the clerk is told,
// before it is written, that it pays every bank line, ticked or not, with
// its count and total; declined, nothing is written, and agreed to, the
// completion tells the same.
TEST_F(BankFileRefusalTest, AFileOfEveryBankTransferSaysWhatItPaysBeforeAndAfter) {
  for (const BankFile& file : Files()) {
    if (!file.everyBankTransfer) continue;
    SCOPED_TRACE(file.name);
    for (const int answer : {forms::vbCancel, forms::vbOK}) {
      for (const QString& name : DesktopFiles()) QFile::remove(Desktop() + "/" + name);
      Listing("");
      Tick({1, 2});
      Ui().Clear();
      Ui().Answer(answer);
      file.run();
      const auto messages = Messages();
      ASSERT_FALSE(messages.empty());
      EXPECT_EQ(messages.front().text, kPaysEveryTransfer + "\n\nWrite the file?");
      EXPECT_EQ(messages.front().style & forms::vbOKCancel, forms::vbOKCancel);
      if (answer == forms::vbCancel) {
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_TRUE(Written().isEmpty()) << Written().join(", ").toStdString();
        continue;
      }
      EXPECT_EQ(DesktopFiles().size(), 1);
      EXPECT_TRUE(messages.back().text.contains("\n\n" + kPaysEveryTransfer)) << messages.back().text.toStdString();
    }
  }
}

}  // namespace
