// The payment-to-disk screen's three bank files against files worked out by
// hand, with the marks each leaves.
#include <sqlite3.h>

#include <QRegularExpression>
#include <array>
#include <functional>

#include "FailingCommit.h"
#include "FileSavedMeanwhile.h"
#include "AccountCases.h"
#include "PaymentToDiskFixture.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/OnlinePaymentRecords.h"
#include "diskfiles/PaymentDataRecords.h"
#include "platform/forms/Ui.h"

namespace {

using F = frmPaymentToDisk;

// Why each file leaves a payment out.
const QString kNoRow = QStringLiteral(
    "its employee's bank code \"XXX\" has no row in the payroll's bank codes, so the file cannot tell which bank pays "
    "it: correct the employee's bank code in the payroll's employee records, then write the file again");
const QString kBelowZero = QStringLiteral("its Disk Amount is below zero, and a bank pays no negative amount");
const QString kNothing =
    QStringLiteral("its Disk Amount comes to 0.00 to the sen, and a bank file pays no amount of nothing");
const QString kOtherBank = QStringLiteral(
    "its employee's bank in the payroll's employee records is not Maybank (Malayan Banking), and this file pays only "
    "Maybank accounts");
// Each reason the completion tells begins a sentence on a line of its own;
// every reason here begins "its".
QString AfterFullStop(const QString& why) { return "I" + why.mid(1); }

class PaymentToDiskFilesTest : public PaymentToDiskTest {
 protected:
  // The monthly listing loaded, the payment date set, the export confirmed.
  void LoadAndDate(const QString& paymentDate) {
    ASSERT_TRUE(Load("M"));
    Screen().txtPayment_Date.SetText(paymentDate);
    Ui().Clear();
  }
  static void Confirm() { Ui().Answer(forms::vbOK); }

  // A payment the three files are asked for: its payslip, how a refusal
  // names it up to its amount, its disk amount on the daily file's tab
  // (none: not held there), and its reasons and remedy in the data, daily
  // and online file (none: the file takes it).
  struct Refused {
    const char* payslip;
    const char* who;
    const char* heldAmount;
    std::array<QString, 3> reasons;
  };

  // Asks for each of the three files as the clerk does (the data and online
  // files of the month's listing, its names from employeeFrom on; the daily
  // file of the payments held) and expects each refused in one message that
  // names every payment given a reason in that file, with it and the way to
  // leave it out, and no other; nothing is written or marked.
  void ExpectEveryFileRefuses(const std::vector<Refused>& payments, const QString& employeeFrom = "A") {
    const char* const files[] = {"data", "daily", "online"};
    for (int f = 0; f < 3; ++f) {
      SCOPED_TRACE(files[f]);
      if (f == 1) {
        for (const Refused& payment : payments)
          if (payment.heldAmount) HeldRow(payment.payslip, payment.heldAmount, true);
      } else {
        ASSERT_TRUE(Load("M", "", "", "2024-02-01", "2024-02-29", employeeFrom));
      }
      Screen().txtPayment_Date.SetText("29-02-2024");
      Ui().Clear();
      Confirm();
      if (f == 0) Screen().cmdSave_Click();
      if (f == 1) Screen().cmdSave2_Click();
      if (f == 2) Screen().cmdConfirm_New_Click();
      EXPECT_FALSE(DriveHas("a/DATAFILE"));
      EXPECT_FALSE(DriveHas("a/Daily_07032024.TXT"));
      EXPECT_TRUE(QDir(folder.File("drives/c")).isEmpty());
      const QString message = Messages().constLast();
      const QString leaveOut =
          f == 0 ? "; or click its line, set its Disk Amount to 0.00 and press Update" : "; or untick it";
      int refused = 0;
      for (const Refused& payment : payments) {
        if (payment.reasons[f].isEmpty()) {
          EXPECT_FALSE(message.contains(payment.who)) << message.toStdString();
          continue;
        }
        ++refused;
        const QRegularExpression named(QRegularExpression::escape(payment.who) + "[0-9,.]+: " +
                                       QRegularExpression::escape(payment.reasons[f] + leaveOut));
        EXPECT_TRUE(message.contains(named)) << message.toStdString();
      }
      const QString count = refused == 1
                                ? QStringLiteral("one of its lines cannot go into it as it stands")
                                : QStringLiteral("%1 of its lines cannot go into it as they stand").arg(refused);
      EXPECT_TRUE(message.startsWith("The file cannot be written: " + count + ":\n")) << message.toStdString();
      EXPECT_TRUE(message.endsWith(".\nNo file was written.")) << message.toStdString();
      EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Payment_To_Disk WHERE Status <> 'N'").toInt(), 0);
      forms::Forms::Unload<frmPaymentToDisk>();
      Exec("DELETE FROM Payment_To_Disk");
      Ui().Clear();
    }
  }
};

// Every listed payment above zero, ticked or not, in name order; the one
// below zero is left out; nothing is marked.
TEST_F(PaymentToDiskFilesTest, DataFileHoldsEveryListedPaymentAboveZeroAndMarksNothing) {
  LoadAndDate("29-02-2024");
  forms::ListView& list = Screen().ListViewPaymentToDisk;
  RowOf(list, F::kPayslipNo, "P002").SetChecked(false);
  Exec("UPDATE Payment_To_Disk SET Amount = 0 WHERE Payslip_No = 'P008'");
  RowOf(list, F::kPayslipNo, "P008").SetSubItems(F::kDiskAmount, "0.00");
  Confirm();
  Screen().cmdSave_Click();
  EXPECT_EQ(Drive("a/DATAFILE"), Expected("DATAFILE"));
  // P004, whose employee's bank code the payroll's bank list lacks, P003's
  // amount below zero and P008's of nothing are left out, each named by its
  // line with why: the amount below zero apart, netted against no salary.
  EXPECT_EQ(Messages(), QStringList({"Confirm to export records to disk ",
                                     "Operation completed.\n\n3 of the 5 listed payslips are not in the file:\n" +
                                         AfterFullStop(kNoRow) +
                                         ":\nline No. 2 of employee E004, payslip P004 (CHONG WEI), RM 1,500.00.\n" +
                                         AfterFullStop(kBelowZero) +
                                         ":\nline No. 3 of employee E003, payslip P003 (NUR AINA BINTI HASSAN), RM "
                                         "-20.00.\n" + AfterFullStop(kNothing) +
                                         ":\nline No. 5 of employee E007, payslip P008 (ZAINAL BIN OMAR), RM "
                                         "0.00.\n\n"
                                         "The file was written to:\n" +
                                         folder.File("drives/a/DATAFILE")}));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Payment_To_Disk WHERE Status <> 'N'").toInt(), 0);
  EXPECT_EQ(Ui().Prompts(forms::PromptKind::OpenFile).size(), 1u);
}

// TAN MEI LING's payslip deducts her EIS share of 4.90: the list shows, and
// the data file pays, its net pay of 2,500.50 - 275.00 - 12.25 - 4.90 =
// 2,208.35, and the trailer totals 1,030.00 + 2,208.35 = 3,238.35, as
// worked out by hand.
TEST_F(PaymentToDiskFilesTest, TheDataFilePaysTheNetPayThePayslipPrints) {
  Exec("UPDATE Payslip SET EESSIP = 4.9 WHERE PaySlip_No = 'P002'");
  LoadAndDate("29-02-2024");
  forms::ListView& list = Screen().ListViewPaymentToDisk;
  EXPECT_EQ(RowOf(list, F::kPayslipNo, "P002").SubItems(F::kPayslipAmount), "2,208.35");
  EXPECT_EQ(RowOf(list, F::kPayslipNo, "P002").SubItems(F::kDiskAmount), "2,208.35");
  Exec("UPDATE Payment_To_Disk SET Amount = 0 WHERE Payslip_No = 'P008'");
  RowOf(list, F::kPayslipNo, "P008").SetSubItems(F::kDiskAmount, "0.00");
  Confirm();
  Screen().cmdSave_Click();
  EXPECT_EQ(Drive("a/DATAFILE"), Expected("DATAFILE-eis"));
}

// The completion of a file that leaves lines out: each named by its line
// with why, the lines of one reason together.
QString LeftOut(int chosen, const QString& chosenName, const std::vector<std::pair<QString, QString>>& lines) {
  QStringList groups;
  for (const auto& [line, why] : lines) groups << AfterFullStop(why) + ":\n" + line + ".";
  return QStringLiteral("%1 of the %2 %3s are not in the file:\n").arg(lines.size()).arg(chosen).arg(chosenName) +
         groups.join("\n");
}

// No payment is written without a bank to route it, and none is left out
// without a word: in each of the three files a payslip whose employee's bank
// code has no row, one below zero, one of nothing and (in the daily file,
// which credits Maybank accounts alone) one of another bank are each named
// by their line with why, the one below zero apart from the salaries; the
// file holds the others, as worked out by hand.
TEST_F(PaymentToDiskFilesTest, EveryFileNamesEachPaymentItLeavesOutAndWritesNoneWithoutItsRoute) {
  const QString chong = "line No. 2 of employee E004, payslip P004 (CHONG WEI), RM 1,500.00";
  const QString nur = "line No. 3 of employee E003, payslip P003 (NUR AINA BINTI HASSAN), RM -20.00";
  const QString zainal = "line No. 5 of employee E007, payslip P008 (ZAINAL BIN OMAR), RM 0.00";
  struct File {
    const char* name;
    const char* written;  // on its drive, and worked out by hand under its name
    const char* expected;
    QString message;
    QStringList sent;  // the payslips marked sent
  };
  const File files[] = {
      {"data", "a/DATAFILE", "DATAFILE",
       LeftOut(5, "listed payslip", {{chong, kNoRow}, {nur, kBelowZero}, {zainal, kNothing}}), {}},
      {"online", "c/3825407032024.TXT", "3825407032024.TXT",
       LeftOut(5, "ticked payslip", {{chong, kNoRow}, {nur, kBelowZero}, {zainal, kNothing}}), {"P001", "P002"}},
      {"daily", "a/Daily_07032024.TXT", "Daily_07032024-maybank-only.TXT",
       LeftOut(6, "ticked payslip",
               {{"line No. 1 of employee E002, payslip P002 (TAN MEI LING), RM 250.50", kOtherBank},
                {"line No. 4 of employee E004, payslip P004 (CHONG WEI), RM 50.00", kNoRow},
                {"line No. 5 of employee E005, payslip P005 (RAVI A/L MUTHU), RM 0.00", kNothing},
                {"line No. 6 of employee E001, payslip P001 (AHMAD BIN ALI), RM -5.00", kBelowZero}}),
       {"P003", "P008"}},
  };
  for (const File& file : files) {
    SCOPED_TRACE(file.name);
    const std::string name = file.name;
    if (name == "daily") {
      Screen().txtPayment_Date.SetText("29-02-2024");
      HeldRow("P002", "250.50", true);
      HeldRow("P003", "100", true);
      HeldRow("P008", "0.01", true);
      HeldRow("P004", "50", true);
      HeldRow("P005", "0", true);
      HeldRow("P001", "-5", true);
      Confirm();
      Screen().cmdSave2_Click();
    } else {
      LoadAndDate(name == "data" ? "29-02-2024" : "31-05-2024");
      Exec("UPDATE Payment_To_Disk SET Amount = 0 WHERE Payslip_No = 'P008'");
      RowOf(Screen().ListViewPaymentToDisk, F::kPayslipNo, "P008").SetSubItems(F::kDiskAmount, "0.00");
      Confirm();
      name == "data" ? Screen().cmdSave_Click() : Screen().cmdConfirm_New_Click();
    }
    EXPECT_EQ(Drive(file.written), Expected(file.expected));
    EXPECT_EQ(Messages().constLast(), "Operation completed.\n\n" + file.message + "\n\nThe file was written to:\n" +
                                          folder.File(QStringLiteral("drives/") + file.written));
    // Only what a file holds is marked sent.
    QStringList sent;
    const db::Recordset marked =
        DBConnection::CompanyConnection().OpenNative("SELECT Payslip_No FROM Payment_To_Disk WHERE Status = 'Y' ORDER BY 1");
    for (const auto& row : marked.Rows()) sent << row[0].toString();
    EXPECT_EQ(sent, file.sent);
    QFile::remove(folder.File(QStringLiteral("drives/") + file.written));
    forms::Forms::Unload<frmPaymentToDisk>();
    Exec("DELETE FROM Payment_To_Disk");
    Ui().Clear();
  }
  // A bank without the online code the online file routes by refuses it,
  // naming the line; the data file, which writes no bank code, holds it.
  Exec("UPDATE Bank SET Online_Bank_Code = '' WHERE Bank_Code = 'PBB'");
  LoadAndDate("31-05-2024");
  Confirm();
  Screen().cmdConfirm_New_Click();
  EXPECT_FALSE(DriveHas("c/3825407032024.TXT"));
  EXPECT_TRUE(Messages().constLast().contains(
      "line No. 4 of employee E002, payslip P002 (TAN MEI LING), RM 2,213.25: its employee's bank has no online bank "
      "code: correct the codes of the employee's bank in the payroll's bank codes; or untick it"))
      << Messages().constLast().toStdString();
  EXPECT_EQ(Stored("P001"), "N");
}

// What the new messages tell the clerk to do, done, writes the file: the
// employee's bank code corrected puts his payment in the data file; a
// payment the data file cannot carry, its Disk Amount set to 0.00 in the
// first tab's box and Update pressed, is held back; a daily payment whose
// amount the file cannot carry, corrected on the Payment tab, is paid.
TEST_F(PaymentToDiskFilesTest, EachRemedyOfAPaymentLeftOutOrRefusedWritesTheFile) {
  forms::ListView& list = Screen().ListViewPaymentToDisk;
  const auto setDiskAmount = [&](const char* payslip, const char* amount) {
    forms::ListItem& row = RowOf(list, F::kPayslipNo, payslip);
    list.SetSelectedItem(&row);
    Screen().ListViewPaymentToDisk_ItemClick(row);
    ASSERT_TRUE(Screen().txtDiskAmount.Visible());
    Screen().txtDiskAmount.SetText(amount);
    Screen().cmdAdd_Click();
  };
  {
    SCOPED_TRACE("the employee's bank code corrected");
    LoadAndDate("29-02-2024");
    setDiskAmount("P008", "0.00");
    Exec("UPDATE Employee SET Bank = 'PBB' WHERE Employee_No = 'E004'");
    Ui().Clear();
    Confirm();
    Screen().cmdSave_Click();
    EXPECT_EQ(Drive("a/DATAFILE"), Expected("DATAFILE-bank-corrected"));
    EXPECT_FALSE(Messages().constLast().contains("CHONG WEI")) << Messages().constLast().toStdString();
    QFile::remove(folder.File("drives/a/DATAFILE"));
  }
  {
    SCOPED_TRACE("its Disk Amount set to 0.00 on the screen");
    Exec("UPDATE Employee SET Bank_Account_No = '12345' WHERE Employee_No = 'E004'");
    // Stored otherwise than the list shows it: refused, and shown as stored.
    Ui().Clear();
    Confirm();
    Screen().cmdSave_Click();
    EXPECT_TRUE(Messages().constLast().startsWith(
        "The file cannot be written: a row of the list was changed since the list was loaded: line No. 2 of employee "
        "E004, payslip P004 (CHONG WEI): its A/c No. is \"12345\" in the payroll now, not \"1234567890\" as when the "
        "list was loaded."))
        << Messages().constLast().toStdString();
    EXPECT_EQ(RowOf(list, F::kPayslipNo, "P004").SubItems(F::kAccountNo), "12345");
    Ui().Clear();
    Confirm();
    Screen().cmdSave_Click();
    EXPECT_TRUE(Messages().constLast().contains(
        "line No. 2 of employee E004, payslip P004 (CHONG WEI), RM 1,500.00: the account \"12345\" does not end in the "
        "9 digits that this file's check total is made from: correct the employee's bank account in the payroll's "
        "employee records; or click its line, set its Disk Amount to 0.00 and press Update"))
        << Messages().constLast().toStdString();
    EXPECT_FALSE(DriveHas("a/DATAFILE"));
    setDiskAmount("P004", "0.00");
    EXPECT_EQ(Stored("P004", "Amount").toDouble(), 0);
    Ui().Clear();
    Confirm();
    Screen().cmdSave_Click();
    EXPECT_EQ(Drive("a/DATAFILE"), Expected("DATAFILE"));
  }
  {
    SCOPED_TRACE("the daily payment's Disk Amount corrected on the Payment tab");
    Exec("UPDATE Employee SET Bank = 'MBB' WHERE Employee_No = 'E002'");
    Screen().txtPayment_Date.SetText("29-02-2024");
    HeldRow("P002", "10000000000000", true);
    HeldRow("P003", "100", true);
    HeldRow("P008", "0.01", true);
    // Both tabs show what is stored, as a load would: Update refuses to
    // write over a value stored otherwise than its row shows.
    OutputEPFSOCSOTAXToDisk::ShowStoredPayments({"P002", "P003", "P008"});
    Ui().Clear();
    Confirm();
    Screen().cmdSave2_Click();
    EXPECT_TRUE(Messages().constLast().contains("click its line on the Payment tab, correct its Disk Amount and press "
                                                "Update; or untick it"))
        << Messages().constLast().toStdString();
    setDiskAmount("P002", "250.50");
    Ui().Clear();
    Confirm();
    Screen().cmdSave2_Click();
    EXPECT_EQ(Drive("a/Daily_07032024.TXT"), Expected("Daily_07032024.TXT"));
  }
}

// A payment without an account to pay into refuses the file before it is
// written, every such payment named in one message; the online file once
// wrote it with a blank account.
TEST_F(PaymentToDiskFilesTest, EveryPaymentWithoutAnAccountIsNamedAndNothingIsWritten) {
  // E004's bank known, so that the online file has nothing else to refuse.
  Exec("UPDATE Employee SET Bank = 'PBB' WHERE Employee_No = 'E004'");
  Exec("UPDATE Employee SET Bank_Account_No = CASE Employee_No WHEN 'E001' THEN '' ELSE '  ' END "
       "WHERE Employee_No IN ('E001', 'E002')");
  const QString noAccount = ": it has no account number: correct the employee's bank account in the payroll's employee records";
  for (const bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "data");
    LoadAndDate("29-02-2024");
    Confirm();
    online ? Screen().cmdConfirm_New_Click() : Screen().cmdSave_Click();
    EXPECT_FALSE(DriveHas("a/DATAFILE"));
    EXPECT_FALSE(DriveHas("c/3825407032024.TXT"));
    const QString message = Messages().constLast();
    EXPECT_TRUE(message.startsWith("The file cannot be written: 2 of its lines cannot go into it as they stand:"))
        << message.toStdString();
    EXPECT_TRUE(message.contains("employee E001, payslip P001 (AHMAD BIN ALI), RM 1,030.00" + noAccount))
        << message.toStdString();
    EXPECT_TRUE(message.contains("employee E002, payslip P002 (TAN MEI LING), RM 2,213.25" + noAccount)) << message.toStdString();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Payment_To_Disk WHERE Status <> 'N'").toInt(), 0);
    forms::Forms::Unload<frmPaymentToDisk>();
  }
}

// What a clerk types for "none" is no account number in any of the three
// files, though each would write it: the data and online files without
// their dashes and outer blanks, the daily file as stored.
TEST_F(PaymentToDiskFilesTest, AnAccountMarkedMissingIsNoAccountInEveryFile) {
  // E004's bank known, so that the online file has nothing else to refuse.
  Exec("UPDATE Employee SET Bank = 'PBB' WHERE Employee_No = 'E004'");
  struct File {
    const char* name;
    const char* written;  // on its drive, and worked out by hand under its name
  };
  const File files[] = {{"data", "a/DATAFILE"}, {"daily", "a/Daily_07032024.TXT"}, {"online", "c/3825407032024.TXT"}};
  const auto write = [this](const File& file) {
    const bool daily = std::string(file.name) == "daily";
    if (daily) {
      // The daily file pays Maybank accounts alone.
      Exec("UPDATE Employee SET Bank = 'MBB' WHERE Employee_No = 'E002'");
      Screen().txtPayment_Date.SetText("29-02-2024");
      HeldRow("P002", "250.50", true);
    } else {
      LoadAndDate("29-02-2024");
    }
    Confirm();
    if (daily)
      Screen().cmdSave2_Click();
    else
      std::string(file.name) == "online" ? Screen().cmdConfirm_New_Click() : Screen().cmdSave_Click();
  };
  const auto reset = [this] {
    Exec("UPDATE Employee SET Bank = 'PBB' WHERE Employee_No = 'E002'");
    forms::Forms::Unload<frmPaymentToDisk>();
    Exec("DELETE FROM Payment_To_Disk");
    Ui().Clear();
  };
  for (const char* account : kNotAccountNumbers) {
    Exec(QStringLiteral("UPDATE Employee SET Bank_Account_No = '%1' WHERE Employee_No = 'E002'")
             .arg(QString::fromUtf8(account)));
    for (const File& file : files) {
      SCOPED_TRACE(std::string(file.name) + " / \"" + account + "\"");
      write(file);
      for (const File& any : files) EXPECT_FALSE(DriveHas(any.written));
      const QString message = Messages().constLast();
      EXPECT_TRUE(message.startsWith("The file cannot be written: one of its lines cannot go into it as it stands:"))
          << message.toStdString();
      EXPECT_TRUE(message.contains("employee E002, payslip P002 (TAN MEI LING), RM ")) << message.toStdString();
      EXPECT_TRUE(message.contains("no account number: correct the employee's bank account in the payroll's employee "
                                   "records; or ")) << message.toStdString();
      EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Payment_To_Disk WHERE Status <> 'N'").toInt(), 0);
      reset();
    }
  }
  // Leading zeros are the account's: written whole, the record otherwise
  // the one worked out by hand.
  Exec("UPDATE Employee SET Bank_Account_No = '0012345678' WHERE Employee_No = 'E002'");
  for (const File& file : files) {
    SCOPED_TRACE(file.name);
    write(file);
    const QString name = QString::fromLatin1(file.written).mid(2);
    EXPECT_EQ(RecordHolding(Drive(file.written), "0012345678"),
              RecordHolding(Expected(name), "3012345678").replace("3012345678", "0012345678"));
    QFile::remove(folder.File(QStringLiteral("drives/") + file.written));
    reset();
  }
}

// A file saved at the name while the payments were being marked is not
// replaced: the clerk is told so once, and nothing is marked.
TEST_F(PaymentToDiskFilesTest, AFileSavedAtItsNameMeanwhileIsToldOnceAndNothingIsMarked) {
  const QString target = folder.File("drives/c/3825407032024.TXT");
  LoadAndDate("29-02-2024");
  Confirm();
  {
    const FileSavedMeanwhile saved(DBConnection::CompanyConnection(), target, "ANOTHER CLERK'S\r\n");
    Screen().cmdConfirm_New_Click();
  }

  EXPECT_EQ(Messages().constLast(), "The file \"" + target +
                                        "\" was not written: a file of that name was saved there after the name was "
                                        "chosen, and it is not replaced. No payment was marked as sent.");
  EXPECT_EQ(Drive("c/3825407032024.TXT"), "ANOTHER CLERK'S\r\n");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Payment_To_Disk WHERE Status <> 'N'").toInt(), 0);
}

// The payslips of the file go to the database however many they are: with
// the engine's limit of bound values lowered below the listed payslips (a
// large company passes the standard limit of 32,766), the file is the same.
TEST_F(PaymentToDiskFilesTest, DataFileOfMorePayslipsThanTheEngineBindsValues) {
  LoadAndDate("29-02-2024");
  Exec("UPDATE Payment_To_Disk SET Amount = 0 WHERE Payslip_No = 'P008'");
  RowOf(Screen().ListViewPaymentToDisk, F::kPayslipNo, "P008").SetSubItems(F::kDiskAmount, "0.00");
  sqlite3* const handle = DBConnection::CompanyConnection().Handle();
  const int limit = sqlite3_limit(handle, SQLITE_LIMIT_VARIABLE_NUMBER, 3);
  Confirm();
  Screen().cmdSave_Click();
  sqlite3_limit(handle, SQLITE_LIMIT_VARIABLE_NUMBER, limit);
  EXPECT_EQ(Drive("a/DATAFILE"), Expected("DATAFILE"));
  EXPECT_EQ(Messages().size(), 2);
}

// Each file pays a payment at the Disk Amount its list shows: one stored
// otherwise since the list was loaded (another clerk's Update) refuses the
// file, naming every such row with both amounts, and nothing is written or
// marked; a payment deleted meanwhile is left out and named, and the file
// holds the others, as worked out by hand.
TEST_F(PaymentToDiskFilesTest, EachFilePaysOnlyTheAmountItsListShows) {
  const QString kGone =
      QStringLiteral("its payslip, its employee or its stored payment is no longer in the company's records");
  const QString ahmad = "line No. 1 of employee E001, payslip P001 (AHMAD BIN ALI)";
  const QString chong = "line No. 2 of employee E004, payslip P004 (CHONG WEI), RM 1,500.00";
  const QString nur = "line No. 3 of employee E003, payslip P003 (NUR AINA BINTI HASSAN), RM -20.00";
  const QString zainalGone = "line No. 5 of employee E007, payslip P008 (ZAINAL BIN OMAR), RM 2,000.00";
  const QString kShownStored = ". The list now shows it as stored: look it over and press Confirm again to write the "
                               "file as the list shows it, or ";
  enum Kind { kData, kOnline, kDaily };
  struct Case {
    const char* name;
    Kind file;
    const char* meanwhile;  // what another clerk stores after the list is shown
    const char* written;    // the file on its drive, and worked out by hand; none when refused
    const char* expected;
    QString message;        // the last message
  };
  const Case cases[] = {
      {"data file, an amount raised", kData, "UPDATE Payment_To_Disk SET Amount = 9999.99 WHERE Payslip_No = 'P001'",
       nullptr, nullptr,
       "The file cannot be written: a row of the list was changed since the list was loaded: " + ahmad +
           ": its Disk Amount is RM 9,999.99 in the payroll now, not RM 1,030.00 as when the list was "
           "loaded" + kShownStored +
           "click its line, set its Disk Amount to 0.00 and press Update. No file was written."},
      {"online file, one raised and one held back", kOnline,
       "UPDATE Payment_To_Disk SET Amount = CASE Payslip_No WHEN 'P001' THEN 9999.99 ELSE 0 END "
       "WHERE Payslip_No IN ('P001', 'P002')",
       nullptr, nullptr,
       "The file cannot be written: 2 rows of the list were changed since the list was loaded: " + ahmad +
           ": its Disk Amount is RM 9,999.99 in the payroll now, not RM 1,030.00 as when the list was loaded; line No. "
           "4 of employee E002, payslip P002 "
           "(TAN MEI LING): its Disk Amount is RM 0.00 in the payroll now, not RM 2,213.25 as when the list was "
           "loaded. The list now shows them as "
           "stored: look them over and press Confirm (Online) again to write the file as the list shows it, or "
           "untick them. No file was written and no payment was marked as sent."},
      {"daily file, a held payment released", kDaily,
       "UPDATE Payment_To_Disk SET Amount = 50 WHERE Payslip_No = 'P008'", nullptr, nullptr,
       "The file cannot be written: a row of the list was changed since the list was loaded: line No. 1 of employee "
       "E007, payslip P008 (ZAINAL BIN OMAR): its Disk Amount is RM 50.00 in the payroll now, not RM 0.01 as when the "
       "list was loaded" + kShownStored +
           "untick it. No file was written and no payment was marked as sent."},
      {"data file, a payment deleted", kData, "DELETE FROM Payment_To_Disk WHERE Payslip_No = 'P008'", "a/DATAFILE",
       "DATAFILE", LeftOut(5, "listed payslip", {{chong, kNoRow}, {nur, kBelowZero}, {zainalGone, kGone}})},
      {"online file, a payment deleted", kOnline, "DELETE FROM Payment_To_Disk WHERE Payslip_No = 'P008'",
       "c/3825407032024.TXT", "3825407032024.TXT",
       LeftOut(5, "ticked payslip", {{chong, kNoRow}, {nur, kBelowZero}, {zainalGone, kGone}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.file == kDaily) {
      Screen().txtPayment_Date.SetText("29-02-2024");
      HeldRow("P008", "0.01", true);
    } else {
      LoadAndDate(c.file == kData ? "29-02-2024" : "31-05-2024");
    }
    Exec(c.meanwhile);
    Confirm();
    c.file == kData ? Screen().cmdSave_Click() : c.file == kOnline ? Screen().cmdConfirm_New_Click()
                                                                   : Screen().cmdSave2_Click();
    const QString path = c.written ? folder.File(QStringLiteral("drives/") + c.written) : QString();
    EXPECT_EQ(Messages().constLast(),
              c.written ? "Operation completed.\n\n" + c.message + "\n\nThe file was written to:\n" + path : c.message);
    if (c.written) {
      EXPECT_EQ(Drive(c.written), Expected(c.expected));
      QFile::remove(path);
    } else {
      EXPECT_FALSE(DriveHas("a/DATAFILE") || DriveHas("c/3825407032024.TXT") || DriveHas("a/Daily_07032024.TXT"));
      EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Payment_To_Disk WHERE Status <> 'N'").toInt(), 0);
    }
    forms::Forms::Unload<frmPaymentToDisk>();
    Exec("DELETE FROM Payment_To_Disk");
    Ui().Clear();
  }
}

// Each file pays the account its row shows: a value the file writes, or
// routes the payment by, stored otherwise since the list was loaded (the
// employee's account, holder, identity numbers, name or bank changed in the
// payroll's employee records) refuses the file, naming the row with what it
// shows, or was listed with, and what is stored; nothing is written or
// marked, and the list then shows what is stored, so that Confirm pressed
// again writes the file as the list now shows it. A change to a value the
// file neither writes nor routes by leaves the file as worked out by hand.
TEST_F(PaymentToDiskFilesTest, EachFilePaysOnlyTheAccountItsListShows) {
  const QString ahmad = "line No. 1 of employee E001, payslip P001 (AHMAD BIN ALI)";
  const QString tan = "line No. 4 of employee E002, payslip P002 (TAN MEI LING)";
  const QString zainal = "line No. 1 of employee E007, payslip P008 (ZAINAL BIN OMAR)";
  const QString kOne = ". The list now shows it as stored: look it over and press ";
  const QString kAgain = " again to write the file as the list shows it, or ";
  const QString kNoFile = ". No file was written.";
  const QString kNoFileNoMark = ". No file was written and no payment was marked as sent.";
  const QString kChanged = "The file cannot be written: a row of the list was changed since the list was loaded: ";
  enum Kind { kData, kOnline, kDaily };
  struct Case {
    const char* name;
    Kind file;
    const char* meanwhile;  // stored in the payroll's employee records once the list is shown
    QString refusal;        // none: the file is written as worked out by hand
    const char* expected;   // the file written, at once or at the second Confirm
  };
  const Case cases[] = {
      {"data file, the account", kData,
       "UPDATE Employee SET Bank_Account_No = '5141-2345-0000' WHERE Employee_No = 'E001'",
       kChanged + ahmad + ": its A/c No. is \"5141-2345-0000\" in the payroll now, not \"5141-2345-6789\" as when the "
           "list was loaded" + kOne +
           "Confirm" + kAgain + "click its line, set its Disk Amount to 0.00 and press Update" + kNoFile,
       nullptr},
      {"data file, the name and the holder's new IC", kData,
       "UPDATE Employee SET Employee_Name = 'AHMAD ALI' WHERE Employee_No = 'E001'; "
       "UPDATE Employee SET Account_Holder_New_IC = '750303-07-9999' WHERE Employee_No = 'E002'",
       "The file cannot be written: 2 rows of the list were changed since the list was loaded: " + ahmad +
           ": its Employee Name is \"AHMAD ALI\" in the payroll now, not \"AHMAD BIN ALI\" as when the list was "
           "loaded; " + tan +
           ": its A/c Holder New IC is \"750303-07-9999\" in the payroll now, not \"750303-07-1234\" as when the list "
           "was loaded. The list now shows "
           "them as stored: look them over and press Confirm" + kAgain +
           "click each line, set its Disk Amount to 0.00 and press Update" + kNoFile,
       nullptr},
      {"data file, the holder and the bank, which it neither writes nor routes by", kData,
       "UPDATE Employee SET Bank_Account_Name_Holder = 'AHMAD ALI', Bank = 'PBB' WHERE Employee_No = 'E001'", {},
       "DATAFILE"},
      {"online file, the holder", kOnline,
       "UPDATE Employee SET Bank_Account_Name_Holder = 'SOMEONE ELSE' WHERE Employee_No = 'E002'",
       kChanged + tan + ": its A/c Holder is \"SOMEONE ELSE\" in the payroll now, not \"TAN SIEW LAN\" as when the "
           "list was loaded" + kOne +
           "Confirm (Online)" + kAgain + "untick it" + kNoFileNoMark,
       nullptr},
      {"online file, the holder's old IC and the bank", kOnline,
       "UPDATE Employee SET Account_Holder_Old_IC = 'A0000000', Bank = 'MBB' WHERE Employee_No = 'E002'",
       kChanged + tan + ": its A/c Holder Old IC is \"A0000000\" in the payroll now, not \"A7654321\" as when the list "
           "was loaded, its employee's "
           "bank code is \"MBB\" in the payroll now, not \"PBB\" as when the list was loaded" + kOne + "Confirm "
           "(Online)" +
           kAgain + "untick it" + kNoFileNoMark,
       nullptr},
      {"online file, the name, which it does not write", kOnline,
       "UPDATE Employee SET Employee_Name = 'AHMAD ALI' WHERE Employee_No = 'E001'", {}, "3825407032024.TXT"},
      {"daily file, the account and the holder", kDaily,
       "UPDATE Employee SET Bank_Account_No = '162012345699', Bank_Account_Name_Holder = 'SOMEONE ELSE' "
       "WHERE Employee_No = 'E007'",
       kChanged + zainal + ": its A/c Holder is \"SOMEONE ELSE\" in the payroll now, not \"ZAINAL BIN OMAR\" as when "
           "the list was loaded, its A/c "
           "No. is \"162012345699\" in the payroll now, not \"162012345678\" as when the list was "
           "loaded" + kOne + "Confirm" + kAgain + "untick it" +
           kNoFileNoMark,
       "Daily_07032024-changed.TXT"},
      {"daily file, the holder's new IC, which the tab does not show", kDaily,
       "UPDATE Employee SET Account_Holder_New_IC = '800101-14-5678' WHERE Employee_No = 'E007'",
       kChanged + zainal + ": its A/c Holder New IC is \"800101-14-5678\" in the payroll now, not \"\" as when the "
           "list was loaded" + kOne + "Confirm" + kAgain + "untick it" + kNoFileNoMark,
       nullptr},
      {"daily file, the employee's bank", kDaily, "UPDATE Employee SET Bank = 'MBB' WHERE Employee_No = 'E002'",
       kChanged + "line No. 1 of employee E002, payslip P002 (TAN MEI LING): its employee's bank code is \"MBB\" in "
           "the payroll now, not \"PBB\" as when the list was loaded" + kOne + "Confirm" + kAgain + "untick it" +
           kNoFileNoMark,
       nullptr},
  };
  const auto press = [](Kind file) {
    Confirm();
    file == kData ? Screen().cmdSave_Click() : file == kOnline ? Screen().cmdConfirm_New_Click()
                                                               : Screen().cmdSave2_Click();
  };
  const auto path = [](Kind file) {
    return file == kData ? "a/DATAFILE" : file == kOnline ? "c/3825407032024.TXT" : "a/Daily_07032024.TXT";
  };
  Exec("CREATE TABLE Employee_Kept AS SELECT * FROM Employee");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.file == kDaily) {
      Screen().txtPayment_Date.SetText("29-02-2024");
      // Of another bank when listed, and left out: Maybank's since.
      const bool otherBank = QString::fromLatin1(c.meanwhile).contains("Bank = 'MBB'");
      HeldRow(otherBank ? "P002" : "P008", otherBank ? "100" : "0.01", true);
    } else {
      LoadAndDate(c.file == kData ? "29-02-2024" : "31-05-2024");
      // The files worked out by hand leave it out.
      Exec("DELETE FROM Payment_To_Disk WHERE Payslip_No = 'P008'");
    }
    Exec(c.meanwhile);
    press(c.file);
    if (!c.refusal.isEmpty()) {
      EXPECT_EQ(Messages().constLast().toStdString(), c.refusal.toStdString());
      EXPECT_FALSE(DriveHas(path(c.file)));
      EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Payment_To_Disk WHERE Status <> 'N'").toInt(), 0);
      // The rows now show what is stored: Confirm again takes them so.
      Ui().Clear();
      press(c.file);
    }
    EXPECT_TRUE(Messages().constLast().startsWith("Operation completed."))
        << Messages().constLast().toStdString();
    if (c.expected) {
      EXPECT_EQ(Drive(path(c.file)), Expected(c.expected));
    }
    QFile::remove(folder.File(QStringLiteral("drives/") + path(c.file)));
    forms::Forms::Unload<frmPaymentToDisk>();
    Exec("DELETE FROM Payment_To_Disk; DELETE FROM Employee; INSERT INTO Employee SELECT * FROM Employee_Kept");
    Ui().Clear();
  }
}

// The check total of more than a thousand long accounts has 13 digits: it
// is written as its first 12, so that "N0" stays at offset 54, and the record
// keeps its 79 characters.
TEST(PaymentDataRecordsTest, TrailerKeepsTheCheckTotalToItsTwelvePlaces) {
  struct Case {
    qint64 checkTotal;
    const char* expected;
  };
  const Case cases[] = {
      {0, "774038516043299000000001001000000000001234000000000000N0                       "},
      {135802467, "774038516043299000000001001000000000001234000135802467N0                       "},
      {999999999999, "774038516043299000000001001000000000001234999999999999N0                       "},
      {1000999998999, "774038516043299000000001001000000000001234100099999899N0                       "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.checkTotal);
    EXPECT_EQ(PaymentDataRecords::Trailer(1001, 1234, c.checkTotal).Bytes(), QByteArray(c.expected));
  }
}

TEST(PaymentDataRecordsTest, DetailFieldsKeepTheirPlaces) {
  struct Case {
    const char* account;
    qint64 sen;
    const char* name;
    const char* newIc;
    const char* oldIc;
    const char* expected;
  };
  const Case cases[] = {
      // A short account is filled out: the amount stays at offset 29.
      {"12-345-678", 1234, "ALI", "", "A1234567",
       "77403851604328812345678      000000000001234ALI                 A1234567       "},
      // A long name is cut to 20; an IC with dashes and blanks loses them.
      {"123456789012", 123456, "  MUHAMMAD HAFIZ BIN ABDULLAH ", "900909 - 13-9999", "",
       "774038516043288123456789012  000000000123456MUHAMMAD HAFIZ BIN A900909139999   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account);
    const QString account = PaymentDataRecords::AccountField(c.account);
    EXPECT_EQ(PaymentDataRecords::Detail(account, c.sen, c.name, c.newIc, c.oldIc).Bytes(), QByteArray(c.expected));
  }
}

TEST(PaymentDataRecordsTest, AccountsThatCannotBeWrittenAreRefused) {
  for (const char* account : {"", "123456789012345", "12345678AB", "  --  "}) {
    SCOPED_TRACE(account);
    EXPECT_THROW(PaymentDataRecords::AccountField(account), diskfiles::DiskFileError);
  }
  EXPECT_EQ(PaymentDataRecords::CheckPart("5141234567890"), 141234567890 % 1000000000);
}

// Every reason a file cannot carry a payment is looked at before anything is
// written, and every payment is named in the one message with its reason,
// quoting the account as stored, and its remedy: an account with a letter,
// with a blank inside, with a blank at its end where the file keeps it (the
// data and online files trim it), or one the data file's check total cannot
// be made from. A payment below zero is never taken: these files pay the
// disk amounts above zero alone, and say what they leave out.
TEST_F(PaymentToDiskFilesTest, EveryFileNamesEveryPaymentItCannotCarryInOneMessage) {
  Exec("UPDATE Employee SET Bank = 'PBB', Bank_Account_No = '12345' WHERE Employee_No = 'E004'");
  Exec("UPDATE Employee SET Bank_Account_No = '5141-2345-678O' WHERE Employee_No = 'E001'");
  Exec("UPDATE Employee SET Bank_Account_No = '3012 345678' WHERE Employee_No = 'E002'");
  Exec("UPDATE Employee SET Bank_Account_No = '162012345678 ' WHERE Employee_No = 'E007'");
  const QString account = ": correct the employee's bank account in the payroll's employee records";
  const QString letter = "the account \"5141-2345-678O\" holds \"O\", which this file cannot carry" + account;
  const QString inside =
      "the account \"3012 345678\" holds a blank at position 5, which this file cannot carry" + account;
  ExpectEveryFileRefuses({
      {"P001", "employee E001, payslip P001 (AHMAD BIN ALI), RM ", "10.00", {letter, letter, letter}},
      // The daily file leaves out the payment of a bank other than Maybank.
      {"P002", "employee E002, payslip P002 (TAN MEI LING), RM ", "20.00", {inside, QString(), inside}},
      {"P004", "employee E004, payslip P004 (CHONG WEI), RM ", "30.00",
       {"the account \"12345\" does not end in the 9 digits that this file's check total is made from" + account,
        QString(), QString()}},
      {"P008", "employee E007, payslip P008 (ZAINAL BIN OMAR), RM ", "40.00",
       {QString(),
        "the account \"162012345678 \" holds a blank at position 13, which this file cannot carry" + account,
        QString()}},
  });
}

// A bank credits each payment under the name its file writes: the data file
// the employee's, the daily and online files the holder's of his account.
// A payment whose name the file would write blank refuses the file, every
// such payment named in the one message with where the name is entered, and
// nothing is written or marked; the online file's layout takes a holder of
// blanks, and refuses only one the payroll holds no value for (Null). A
// name of blanks is listed where the list's names start from none.
TEST_F(PaymentToDiskFilesTest, EveryFileNamesEveryPaymentItWouldWriteWithoutAName) {
  Exec("UPDATE Employee SET Bank_Account_Name_Holder = '  ' WHERE Employee_No IN ('E001', 'E003')");
  Exec("UPDATE Employee SET Employee_Name = ' \t ', Bank_Account_Name_Holder = NULL WHERE Employee_No = 'E007'");
  const QString noName = QStringLiteral("its employee has no name in the payroll's employee records: enter the "
                                        "employee's name in the employee's record in the payroll");
  const QString noHolder = QStringLiteral(
      "it names no account holder: give the employee's bank account its holder in the payroll's employee records");
  // E003's payslip of the first tab is below zero, which no file takes.
  ExpectEveryFileRefuses(
      {
          {"P001", "employee E001, payslip P001 (AHMAD BIN ALI), RM ", nullptr, {QString(), QString(), QString()}},
          {"P003", "employee E003, payslip P003 (NUR AINA BINTI HASSAN), RM ", "30.00",
           {QString(), noHolder, QString()}},
          {"P008", "employee E007, payslip P008, RM ", "40.00", {noName, noHolder, noHolder}},
      },
      "");
}

// Two payments each as large as their field holds make a total that none
// holds: every file refuses, naming the total, and says that it wrote no
// file (and, where it marks, marked none).
TEST_F(PaymentToDiskFilesTest, ATotalNoFieldHoldsRefusesTheFileAndSaysSo) {
  Exec("UPDATE Employee SET Bank = 'MBB' WHERE Employee_No = 'E002'");
  const char* const kLargest = "9000000000000";
  struct File {
    const char* name;
    const char* path;
    std::function<void()> write;
    const char* nothingDone;
  };
  const File files[] = {
      {"data", "a/DATAFILE", [] { Screen().cmdSave_Click(); }, "No file was written."},
      {"online", "c/3825407032024.TXT", [] { Screen().cmdConfirm_New_Click(); },
       "No file was written and no payment was marked as sent."},
      {"daily", "a/Daily_07032024.TXT", [] { Screen().cmdSave2_Click(); },
       "No file was written and no payment was marked as sent."},
  };
  for (const File& file : files) {
    SCOPED_TRACE(file.name);
    LoadAndDate("29-02-2024");
    if (QLatin1String(file.name) == QLatin1String("daily")) {
      HeldRow("P003", kLargest, true);
      HeldRow("P008", kLargest, true);
    } else {
      Exec(QString("UPDATE Payment_To_Disk SET Amount = %1 WHERE Payslip_No IN ('P001', 'P002'); "
                   "UPDATE Payment_To_Disk SET Amount = 0 WHERE Payslip_No NOT IN ('P001', 'P002')")
               .arg(kLargest));
      OutputEPFSOCSOTAXToDisk::ShowStoredPayments(OutputEPFSOCSOTAXToDisk::ListedPayslips());
    }
    Confirm();
    file.write();
    EXPECT_FALSE(DriveHas(file.path));
    const QString told = Messages().constLast();
    EXPECT_TRUE(told.contains("total of the file's payments")) << told.toStdString();
    EXPECT_TRUE(told.contains("does not fit its field")) << told.toStdString();
    EXPECT_TRUE(told.endsWith(file.nothingDone)) << told.toStdString();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Payment_To_Disk WHERE Status <> 'N'").toInt(), 0);
    forms::Forms::Unload<frmPaymentToDisk>();
    Exec("DELETE FROM Payment_To_Disk");
    Ui().Clear();
  }
}

// The file refuses a payment it cannot write: no file and the reason.
TEST_F(PaymentToDiskFilesTest, DataFileRefusesAnAccountItCannotWrite) {
  LoadAndDate("29-02-2024");
  Exec("UPDATE Employee SET Bank_Account_No = '1234-5678-9012-345' WHERE Employee_No = 'E002'");
  Confirm();
  Screen().cmdSave_Click();
  EXPECT_FALSE(DriveHas("a/DATAFILE"));
  ASSERT_EQ(Messages().size(), 2);
  EXPECT_TRUE(Messages()[1].contains("TAN MEI LING")) << Messages()[1].toStdString();
  EXPECT_TRUE(Messages()[1].contains("No file was written")) << Messages()[1].toStdString();
}

// The ticked payments above zero, marked sent on the screen and in the
// table; the header's total is that of the payments written.
TEST_F(PaymentToDiskFilesTest, OnlineFileHoldsTheTickedPaymentsAboveZeroAndMarksExactlyThem) {
  LoadAndDate("31-05-2024");
  forms::ListView& list = Screen().ListViewPaymentToDisk;
  RowOf(list, F::kPayslipNo, "P008").SetChecked(false);
  ASSERT_TRUE(RowOf(list, F::kPayslipNo, "P003").Checked());
  Confirm();
  Screen().cmdConfirm_New_Click();
  EXPECT_EQ(Drive("c/3825407032024.TXT"), Expected("3825407032024.TXT"));
  for (const char* payslip : {"P001", "P002"}) {
    SCOPED_TRACE(payslip);
    EXPECT_EQ(Stored(payslip), "Y");
    EXPECT_EQ(Stored(payslip, "Update_Date"), "07-03-2024");
    EXPECT_EQ(Stored(payslip, "Update_Time"), "10:15:30");
    const forms::ListItem& row = RowOf(list, F::kPayslipNo, payslip);
    EXPECT_FALSE(row.Checked());
    EXPECT_EQ(row.SubItems(F::kStatus), "Y");
    EXPECT_EQ(row.SubItems(F::kUpdateUser + 1), "07-03-2024");
  }
  // Below zero: not written, so neither marked nor unticked.
  EXPECT_EQ(Stored("P003"), "N");
  EXPECT_TRUE(RowOf(list, F::kPayslipNo, "P003").Checked());
  EXPECT_EQ(RowOf(list, F::kPayslipNo, "P003").SubItems(F::kStatus), "N");
  EXPECT_EQ(Stored("P008"), "N");
}

TEST(OnlinePaymentRecordsTest, WorkedExamples) {
  // 1,234.56 three times: the amount in sen, the trailer's count and total.
  const QByteArray detail =
      OnlinePaymentRecords::Detail("ALI", "", "", "", "1234", 123456).Bytes();
  EXPECT_EQ(detail.size(), 380);
  EXPECT_EQ(detail.mid(85, 3), "012");
  EXPECT_EQ(detail.mid(88, 3), "   ");
  EXPECT_EQ(detail.mid(111, 15), "000000000123456");
  EXPECT_EQ(OnlinePaymentRecords::Trailer(3, 370368).Bytes(), "T000000000000003000000000370368" + QByteArray(150, '0'));
  const QByteArray header = OnlinePaymentRecords::Header(QDate(2024, 12, 2), 0).Bytes();
  EXPECT_EQ(header.mid(129, 14), "December Salar");
  EXPECT_EQ(header.mid(143, 40), "December Salaries" + QByteArray(23, ' '));
  EXPECT_THROW(OnlinePaymentRecords::Detail("ALI", "", "", "0001", "1234", 1), diskfiles::DiskFileError);
  EXPECT_THROW(OnlinePaymentRecords::Detail("ALI", "", "", "001", QString(21, '1'), 1), diskfiles::DiskFileError);
}

// The data file has one name: a second one replaces the first only when the
// clerk says so.
TEST_F(PaymentToDiskFilesTest, DataFileAsksBeforeReplacingTheLastOne) {
  LoadAndDate("29-02-2024");
  Confirm();
  Screen().cmdSave_Click();
  const QByteArray first = Drive("a/DATAFILE");
  ASSERT_FALSE(first.isEmpty());
  Ui().Clear();
  Confirm();
  Ui().Answer(forms::vbNo);
  Screen().cmdSave_Click();
  EXPECT_EQ(Messages(), QStringList({"Confirm to export records to disk ",
                                     "The file " + folder.File("drives/a/DATAFILE") + " already exists. Replace it?"}));
  EXPECT_EQ(Drive("a/DATAFILE"), first);
  EXPECT_TRUE(Ui().Prompts(forms::PromptKind::OpenFile).empty());
}

// A file of the day is replaced only when the clerk says so.
TEST_F(PaymentToDiskFilesTest, OnlineFileAsksBeforeReplacingTheDaysFile) {
  LoadAndDate("31-05-2024");
  RowOf(Screen().ListViewPaymentToDisk, F::kPayslipNo, "P008").SetChecked(false);
  QFile earlier(folder.File("drives/c/3825407032024.TXT"));
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("EARLIER\r\n");
  earlier.close();
  Confirm();
  Ui().Answer(forms::vbNo);
  Screen().cmdConfirm_New_Click();
  EXPECT_EQ(Drive("c/3825407032024.TXT"), "EARLIER\r\n");
  EXPECT_EQ(Stored("P001"), "N");
  EXPECT_TRUE(RowOf(Screen().ListViewPaymentToDisk, F::kPayslipNo, "P001").Checked());
  ASSERT_EQ(Messages().size(), 2);
  EXPECT_EQ(Messages()[1], "The file " + folder.File("drives/c/3825407032024.TXT") + " already exists. Replace it?");

  Confirm();
  Ui().Answer(forms::vbYes);
  Screen().cmdConfirm_New_Click();
  EXPECT_EQ(Drive("c/3825407032024.TXT"), Expected("3825407032024.TXT"));
  EXPECT_EQ(Stored("P001"), "Y");
}

// When the marks cannot be stored, no file is put in place either.
TEST_F(PaymentToDiskFilesTest, FileAndMarksBothOrNeither) {
  LoadAndDate("31-05-2024");
  Exec("CREATE TRIGGER refuse BEFORE UPDATE OF Status ON Payment_To_Disk BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  Confirm();
  Screen().cmdConfirm_New_Click();
  EXPECT_FALSE(DriveHas("c/3825407032024.TXT"));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Payment_To_Disk WHERE Status = 'Y'").toInt(), 0);
  EXPECT_TRUE(RowOf(Screen().ListViewPaymentToDisk, F::kPayslipNo, "P001").Checked());
  ASSERT_EQ(Messages().size(), 2);
  EXPECT_TRUE(Messages()[1].contains("disk full")) << Messages()[1].toStdString();
}

// The marks' commit fails once the file is complete and in place: the
// file is taken away again and the day's earlier file put back, no payment
// is marked on the screen or in the table, and the clerk is told so.
TEST_F(PaymentToDiskFilesTest, AFailedCommitOfTheMarksPutsTheDaysEarlierFileBack) {
  LoadAndDate("31-05-2024");
  RowOf(Screen().ListViewPaymentToDisk, F::kPayslipNo, "P008").SetChecked(false);
  const QString path = folder.File("drives/c/3825407032024.TXT");
  QFile earlier(path);
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("EARLIER\r\n");
  earlier.close();
  Confirm();
  Ui().Answer(forms::vbYes);
  {
    const FailingCommit failing(DBConnection::CompanyConnection(), path);
    Screen().cmdConfirm_New_Click();
    EXPECT_EQ(failing.AtCommit(), Expected("3825407032024.TXT"));
  }

  EXPECT_EQ(Drive("c/3825407032024.TXT"), "EARLIER\r\n");
  EXPECT_EQ(QDir(folder.File("drives/c")).entryList(QDir::Files | QDir::Hidden), QStringList{"3825407032024.TXT"});
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Payment_To_Disk WHERE Status = 'Y'").toInt(), 0);
  const forms::ListItem& row = RowOf(Screen().ListViewPaymentToDisk, F::kPayslipNo, "P001");
  EXPECT_TRUE(row.Checked());
  EXPECT_EQ(row.SubItems(F::kStatus), "N");
  EXPECT_TRUE(Ui().Prompts(forms::PromptKind::OpenFile).empty());
  ASSERT_EQ(Messages().size(), 3);
  EXPECT_EQ(Messages()[2], "What goes with the file \"" + QDir::toNativeSeparators(path) +
                               "\" could not be stored: constraint failed. The file was taken away again and the file "
                               "it replaced put back. No payment was marked as sent.");
}

// The ticked rows of the second tab above zero whose bank is known, in
// Maybank's diskette layout; exactly those are marked.
TEST_F(PaymentToDiskFilesTest, DailyFileHoldsTheTickedHeldPaymentsAndMarksExactlyThem) {
  Exec("UPDATE Employee SET Bank = 'MBB' WHERE Employee_No = 'E002'");
  Screen().txtPayment_Date.SetText("29-02-2024");
  HeldRow("P002", "250.50", true);
  HeldRow("P003", "100", true);
  HeldRow("P008", "0.01", true);
  HeldRow("P004", "50", true);  // a bank the company does not know
  HeldRow("P005", "0", true);   // nothing to pay
  HeldRow("P001", "75", false);
  Confirm();
  Screen().cmdSave2_Click();
  EXPECT_EQ(Drive("a/Daily_07032024.TXT"), Expected("Daily_07032024.TXT"));
  // P004 of an unknown bank and P005 of nothing are left out, and said so.
  EXPECT_EQ(Messages(), QStringList({"Confirm to export records to disk ",
                                     "Operation completed.\n\n2 of the 5 ticked payslips are not in the file:\n" +
                                         AfterFullStop(kNoRow) +
                                         ":\nline No. 4 of employee E004, payslip P004 (CHONG WEI), RM 50.00.\n" +
                                         AfterFullStop(kNothing) + ":\nline No. 5 of employee E005, payslip P005 (RAVI A/L MUTHU), RM "
                                         "0.00.\n\nThe file was written to:\n" +
                                         folder.File("drives/a/Daily_07032024.TXT")}));
  forms::ListView& list = Screen().ListViewPaymentToDisk2;
  for (const char* payslip : {"P002", "P003", "P008"}) {
    SCOPED_TRACE(payslip);
    EXPECT_EQ(Stored(payslip), "Y");
    EXPECT_EQ(Stored(payslip, "Update_User"), "admin");
    EXPECT_FALSE(RowOf(list, F::kHeldPayslipNo, payslip).Checked());
    EXPECT_EQ(RowOf(list, F::kHeldPayslipNo, payslip).SubItems(F::kHeldUpdateUser + 2), "10:15:30");
  }
  for (const char* payslip : {"P004", "P005", "P001"}) {
    SCOPED_TRACE(payslip);
    EXPECT_EQ(Stored(payslip), "N");
    EXPECT_EQ(Stored(payslip, "Update_User"), "clerk");
  }
  EXPECT_TRUE(RowOf(list, F::kHeldPayslipNo, "P004").Checked());
  EXPECT_EQ(Screen().txtTotalDiskAmountSelected2.Caption(), "50.00");
}

// What the files refuse or find nothing in: a message, no file, no mark.
TEST_F(PaymentToDiskFilesTest, DailyFileRefusalsLeaveNothing) {
  Exec("UPDATE Employee SET Bank = 'MBB' WHERE Employee_No = 'E002'");
  struct Case {
    const char* name;
    const char* payslip;
    const char* amount;
    const char* paymentDate;
    const char* message;  // a part of the last message
  };
  const Case cases[] = {
      {"an account longer than its 12 places", "P001", "10", "29-02-2024",
       "employee E001, payslip P001 (AHMAD BIN ALI), RM 10.00: the account \"5141-2345-6789\" has 14 characters as "
       "this file writes it, and its field holds 12: correct the employee's bank account in the payroll's employee "
       "records; or untick it"},
      {"a payment of zero", "P005", "0", "29-02-2024", "No record to output to disk."},
      {"an amount wider than its field", "P002", "10000000000000", "29-02-2024",
       "employee E002, payslip P002 (TAN MEI LING), RM 10,000,000,000,000.00: its amount in sen, 1000000000000000, "
       "has more than the 15 digits of this file's field: click its line on the Payment tab, correct its Disk Amount "
       "and press Update; or untick it"},
      {"no payment date", "P002", "10", "", "is not a date written dd-mm-yyyy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen().txtPayment_Date.SetText(c.paymentDate);
    HeldRow(c.payslip, c.amount, true);
    Confirm();
    Screen().cmdSave2_Click();
    EXPECT_FALSE(DriveHas("a/Daily_07032024.TXT"));
    EXPECT_EQ(Stored(c.payslip), "N");
    EXPECT_TRUE(Messages().constLast().contains(c.message)) << Messages().constLast().toStdString();
    EXPECT_EQ(Ui().Prompts(forms::PromptKind::MsgBox).size(), 2u);
    forms::Forms::Unload<frmPaymentToDisk>();
    Exec("DELETE FROM Payment_To_Disk");
    Ui().Clear();
  }
}

// Nothing chosen, or the confirmation cancelled: nothing is written.
TEST_F(PaymentToDiskFilesTest, NothingChosenOrCancelledWritesNothing) {
  Screen().ListViewPaymentToDisk.ListItems().Clear();
  Screen().cmdSave_Click();
  Screen().cmdConfirm_New_Click();
  Screen().cmdSave2_Click();
  EXPECT_EQ(Messages(), QStringList({"No record to export", "No record to export", "No record to export"}));
  Ui().Clear();
  LoadAndDate("29-02-2024");
  Ui().Answer(forms::vbCancel);
  Screen().cmdConfirm_New_Click();
  EXPECT_EQ(Messages(), QStringList({"Confirm to export records to disk "}));
  EXPECT_FALSE(DriveHas("c/3825407032024.TXT"));
  EXPECT_EQ(Stored("P001"), "N");
}

// The Confirm buttons act only under the two bank listings' names.
TEST_F(PaymentToDiskFilesTest, ConfirmDoesNothingUnderAnotherReportName) {
  LoadAndDate("29-02-2024");
  SystemFunction::ReportName = "bank listing (monthly)";
  Screen().cmdSave_Click();
  Screen().cmdSave2_Click();
  Screen().cmdConfirm_New_Click();
  EXPECT_TRUE(Ui().Prompts().empty());
  EXPECT_FALSE(DriveHas("a/DATAFILE"));
}

// The daily diskette file knows a Maybank account by the rule every file
// knows its own bank by: a name that begins with the word "MAYBANK" or
// "MALAYAN", in any case.
TEST_F(PaymentToDiskFilesTest, DailyFileKnowsMaybankByTheOneRuleOfEveryFile) {
  struct Case {
    const char* name;
    bool maybank;
  };
  const Case cases[] = {{"MAYBANK ISLAMIC BERHAD", true},
                        {"Bank Malayan Banking", false},
                        {"UNITED MALAYAN BANKING CORP", false},
                        {"malayan banking berhad", true},
                        {"MALAYA BANK", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec(QStringLiteral("UPDATE Bank SET Description = '%1' WHERE Bank_Code = 'MBB'").arg(c.name));
    Screen().txtPayment_Date.SetText("29-02-2024");
    HeldRow("P003", "100", true);
    Confirm();
    Screen().cmdSave2_Click();
    EXPECT_EQ(DriveHas("a/Daily_07032024.TXT"), c.maybank);
    EXPECT_EQ(Messages().constLast().contains(AfterFullStop(kOtherBank)), !c.maybank)
        << Messages().constLast().toStdString();
    QFile::remove(folder.File("drives/a/Daily_07032024.TXT"));
    forms::Forms::Unload<frmPaymentToDisk>();
    Exec("DELETE FROM Payment_To_Disk");
    Ui().Clear();
  }
}

// A payment another clerk stores anew while the clerk is asked whether to
// replace the file of that name refuses the file as a change before the
// question does: the file at the name stays, and nothing is marked.
TEST_F(PaymentToDiskFilesTest, APaymentStoredAnewWhileAskedToReplaceRefusesTheFile) {
  const QString ahmad = "line No. 1 of employee E001, payslip P001 (AHMAD BIN ALI)";
  const struct {
    const char* name;
    const char* file;
    const char* paymentDate;
    const char* button;
    const char* remedyAndNothingDone;
  } cases[] = {
      {"data file", "a/DATAFILE", "29-02-2024", "Confirm",
       "click its line, set its Disk Amount to 0.00 and press Update. No file was written."},
      {"online file", "c/3825407032024.TXT", "31-05-2024", "Confirm (Online)",
       "untick it. No file was written and no payment was marked as sent."},
  };
  const QString database = DBConnection::CompanyConnection().DatabasePath();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile earlier(folder.File(QStringLiteral("drives/") + c.file));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("AN EARLIER FILE\r\n");
    earlier.close();
    LoadAndDate(c.paymentDate);
    Confirm();
    Ui().Answer(forms::vbYes, [database] {
      db::Connection other;
      other.OpenFile(database);
      other.ExecuteNative("UPDATE Payment_To_Disk SET Amount = 9999.99 WHERE Payslip_No = 'P001'");
    });

    QString(c.file) == "a/DATAFILE" ? Screen().cmdSave_Click() : Screen().cmdConfirm_New_Click();

    EXPECT_EQ(Messages().constLast(),
              "The file cannot be written: a row of the list was changed since the list was loaded: " + ahmad +
                  ": its Disk Amount is RM 9,999.99 in the payroll now, not RM 1,030.00 as when the list was loaded. "
                  "The list now shows it as stored: "
                  "look it over and press " + c.button + " again to write the file as the list shows it, or " +
                  c.remedyAndNothingDone);
    EXPECT_EQ(Drive(c.file), "AN EARLIER FILE\r\n");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Payment_To_Disk WHERE Status <> 'N'").toInt(), 0);
    forms::Forms::Unload<frmPaymentToDisk>();
    Exec("DELETE FROM Payment_To_Disk");
    Ui().Clear();
  }
}

}  // namespace
