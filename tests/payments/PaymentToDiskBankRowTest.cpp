#include <QFile>
#include <map>
#include <set>

#include "PaymentToDiskFixture.h"

namespace {

using F = frmPaymentToDisk;

// A bank's row changed by another screen of the payroll once the list is
// loaded. E002 (TAN MEI LING, payslip P002) banks with Public Bank; E001,
// E003 and E007 with Maybank.
struct BankChange {
  const char* name;
  const char* sql;
};
const BankChange kCodeChanged{"Public Bank's online code changed",
                              "UPDATE Bank SET Online_Bank_Code = '005' WHERE Bank_Code = 'PBB'"};
const BankChange kRenamedMaybank{"Public Bank renamed so that it reads as Maybank",
                                 "UPDATE Bank SET Description = 'MAYBANK ISLAMIC BERHAD' WHERE Bank_Code = 'PBB'"};
const BankChange kRowGone{"Public Bank's row deleted", "DELETE FROM Bank WHERE Bank_Code = 'PBB'"};

const QString kTanGone = QStringLiteral(
    "its employee's bank code \"PBB\" has no row in the payroll's bank codes, so the file cannot tell which bank pays "
    "it: correct the employee's bank code in the payroll's employee records, then write the file again:\nline No. %1 "
    "of employee E002, payslip P002 (TAN MEI LING), RM %2");

// What the file does after the change: written as worked out by hand (the
// row gone named as left out), or refused naming the row and what changed.
struct Outcome {
  const char* expected = nullptr;  // the file as worked out by hand; none: refused
  QString named;                   // what the completion or the refusal names
  std::set<QString> sent;          // the payslips marked sent
};

struct FileCase {
  const char* file;
  const BankChange* change;
  Outcome outcome;
};

class PaymentToDiskBankRowTest : public PaymentToDiskTest {
 protected:
  // Lists the file's rows as in the payroll's month: the first tab (P008's
  // Disk Amount 0.00, P008 unticked for the online file), or the second
  // tab's held payments of P002, P003 and P008.
  void List(const std::string& file) {
    if (file == "daily") {
      Screen().txtPayment_Date.SetText("29-02-2024");
      HeldRow("P002", "250.50", true);
      HeldRow("P003", "100", true);
      HeldRow("P008", "0.01", true);
    } else {
      ASSERT_TRUE(Load("M"));
      Screen().txtPayment_Date.SetText(file == "data" ? "29-02-2024" : "31-05-2024");
      Exec("UPDATE Payment_To_Disk SET Amount = 0 WHERE Payslip_No = 'P008'");
      RowOf(Screen().ListViewPaymentToDisk, F::kPayslipNo, "P008").SetSubItems(F::kDiskAmount, "0.00");
    }
    Ui().Clear();
  }

  void Write(const std::string& file) {
    Ui().Answer(forms::vbOK);
    if (file == "data") Screen().cmdSave_Click();
    else if (file == "online") Screen().cmdConfirm_New_Click();
    else Screen().cmdSave2_Click();
  }

  static std::set<QString> Sent() {
    std::set<QString> sent;
    const db::Recordset rows =
        DBConnection::CompanyConnection().OpenNative("SELECT Payslip_No FROM Payment_To_Disk WHERE Status = 'Y'");
    for (const auto& row : rows.Rows()) sent.insert(row[0].toString());
    return sent;
  }
};

// Every file is written from the bank's row as stored when it is written,
// and compares it with the row the list was loaded with where the file
// writes its code (the online file) or pays by its name (the daily file,
// Maybank's accounts alone): changed, the file is refused naming the row,
// and nothing is written or marked sent. A bank's row gone leaves its
// payment out, named. A file that neither writes the code nor pays by the
// name is written as before.
TEST_F(PaymentToDiskBankRowTest, AFileComparesTheBankRowItWritesOrPaysByWithTheOneListed) {
  const QString otherwise = QStringLiteral(
      "The file cannot be written: a row of the list was changed since the list was loaded: line No. %1 of employee "
      "E002, payslip P002 (TAN MEI LING): its bank's %2 is \"%4\" in the payroll now, not \"%3\" as when the list was "
      "loaded.");
  const FileCase cases[] = {
      {"data", &kCodeChanged, {"DATAFILE", {}, {}}},
      {"data", &kRenamedMaybank, {"DATAFILE", {}, {}}},
      {"data", &kRowGone, {"DATAFILE-bank-gone", kTanGone.arg(4).arg("2,213.25"), {}}},
      {"online", &kCodeChanged, {nullptr, otherwise.arg(4).arg("online code", "002", "005"), {}}},
      {"online", &kRenamedMaybank, {"3825407032024.TXT", {}, {"P001", "P002"}}},
      {"online", &kRowGone, {"3825407032024-bank-gone.TXT", kTanGone.arg(4).arg("2,213.25"), {"P001"}}},
      {"daily", &kCodeChanged, {"Daily_07032024-maybank-only.TXT", {}, {"P003", "P008"}}},
      {"daily", &kRenamedMaybank,
       {nullptr, otherwise.arg(1).arg("name", "PUBLIC BANK BERHAD", "MAYBANK ISLAMIC BERHAD"), {}}},
      {"daily", &kRowGone, {"Daily_07032024-maybank-only.TXT", kTanGone.arg(1).arg("250.50"), {"P003", "P008"}}},
  };
  const std::map<std::string, QString> written{{"data", "a/DATAFILE"},
                                               {"online", "c/3825407032024.TXT"},
                                               {"daily", "a/Daily_07032024.TXT"}};
  for (const FileCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " file, " + c.change->name);
    const std::string file = c.file;
    Exec("DELETE FROM Payment_To_Disk; DELETE FROM Bank; INSERT INTO Bank (Bank_Code, Description, Online_Bank_Code) "
         "VALUES ('MBB', 'MALAYAN BANKING BERHAD', '001'), ('PBB', 'PUBLIC BANK BERHAD', '002')");
    Screen().ListViewPaymentToDisk.ListItems().Clear();
    Screen().ListViewPaymentToDisk2.ListItems().Clear();
    List(file);
    Exec(QString::fromLatin1(c.change->sql));
    Write(file);
    const QString& path = written.at(file);
    if (c.outcome.expected) {
      EXPECT_EQ(Drive(path), Expected(QString::fromLatin1(c.outcome.expected)));
      EXPECT_TRUE(Messages().constLast().startsWith("Operation completed.")) << Messages().constLast().toStdString();
    } else {
      EXPECT_FALSE(DriveHas(path));
      EXPECT_TRUE(Messages().constLast().startsWith(c.outcome.named)) << Messages().constLast().toStdString();
      EXPECT_TRUE(Messages().constLast().endsWith("No file was written and no payment was marked as sent."))
          << Messages().constLast().toStdString();
    }
    // A reason named after another's begins its sentence with a capital.
    if (!c.outcome.named.isEmpty()) {
      EXPECT_TRUE(Messages().constLast().contains(c.outcome.named.mid(1))) << Messages().constLast().toStdString();
    }
    EXPECT_EQ(Sent(), c.outcome.sent);
    QFile::remove(folder.File("drives/" + path));
  }
}

// The refusal leaves the list showing the payments as stored, and the bank
// as it now stands: Confirm pressed again writes the file as the list then
// shows it, paying the account at the bank's stored code.
TEST_F(PaymentToDiskBankRowTest, ConfirmAgainAfterTheRefusalWritesTheFileAsNowListed) {
  List("online");
  Exec(QString::fromLatin1(kCodeChanged.sql));
  Write("online");
  ASSERT_FALSE(DriveHas("c/3825407032024.TXT"));
  Ui().Clear();
  Write("online");
  const QByteArray file = Drive("c/3825407032024.TXT");
  EXPECT_TRUE(file.contains("0120053012345678")) << file.toStdString();
  EXPECT_TRUE(Messages().constLast().startsWith("Operation completed.")) << Messages().constLast().toStdString();
  EXPECT_EQ(Sent(), (std::set<QString>{"P001", "P002"}));
}

}  // namespace
