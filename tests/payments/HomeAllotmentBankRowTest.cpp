#include <QFile>
#include <QFileInfo>

#include "HomeAllotmentFixture.h"

namespace {

// Batch HA/BNK/22: E001 and E003 bank with Maybank, E002 with Public Bank.
constexpr const char* kBatch = R"(
  INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Advance_Remark, Employee_No, Amount, Remark, Ac_Holder,
                              Ac_Holder_Old_IC, Ac_Holder_New_IC, Ac_No) VALUES
    (1, 'HA/BNK/22', '01-12-2022', 'MONTHLY', 'E001', 1234.56, 'DECEMBER', 'AHMAD BIN ALI', '', '800101-14-5678',
     '123456789012'),
    (2, 'HA/BNK/22', '01-12-2022', 'MONTHLY', 'E003', 500, 'DECEMBER', 'NUR AINA BINTI MUHAMMAD HAFIZ BIN ABDULLAH',
     'A1234567', '850505-13-5050', '0000111222'),
    (3, 'HA/BNK/22', '01-12-2022', 'MONTHLY', 'E002', 300, 'DECEMBER', 'TAN AH KOW', '', '600606-06-6060', '3012345678');
)";

const QString kDisk = QStringLiteral("a/ADV_05122022.TXT");
const QString kOnline = QStringLiteral("c/ADV_05122022143015.TXT");

class HomeAllotmentBankRowTest : public HomeAllotmentTest {
 protected:
  void SetUp() override {
    HomeAllotmentTest::SetUp();
    Exec(QString::fromLatin1(kBatch));
  }
  bool Written(const QString& relative) const { return QFileInfo::exists(folder.File("drives/" + relative)); }
  static QStringList StoredDates() {
    QStringList dates;
    const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(
        "SELECT Payment_Date FROM Home_Allotment WHERE Reference_No = 'HA/BNK/22' ORDER BY ID");
    for (const auto& row : rows.Rows()) dates << row[0].toString();
    return dates;
  }
};

// A bank's row changed by another screen of the payroll once the batch is
// shown: both Maybank files are written from the row as stored when they are
// written, and a line the list shows at a bank now stored otherwise is
// refused by name (a bank renamed so that the own-bank rule reads it as
// Maybank), or left out and named (Maybank renamed so that the rule reads it
// as another bank, a bank's row deleted), and so is a line of a bank whose
// online code changed, which the online file writes. Nothing is written, and
// the payment date not stored, without a line to pay. The diskette file
// writes Maybank's code as its layout fixes it, not the bank row's.
TEST_F(HomeAllotmentBankRowTest, BothFilesCompareTheBankRowWithTheOneTheListShows) {
  const QString tan = QStringLiteral("line No. 3 of employee E002 (TAN MEI LING)");
  struct Case {
    const char* name;
    const char* change;
    bool online;
    const char* expected;  // the file as worked out by hand; none: nothing written
    QString named;         // what the completion or the refusal names
  };
  const QString renamed = "The file cannot be written: a ticked line was changed since the list was loaded: " + tan +
                          ": its Bank is \"MAYBANK ISLAMIC BERHAD\" in the payroll now, not \"PUBLIC BANK BERHAD\" as "
                          "when the list was loaded";
  const QString otherBank = QStringLiteral(
      "Its employee's bank in the payroll's employee records is not Maybank (Malayan Banking), and this file pays only "
      "Maybank accounts; no file of this program pays a home allotment line at another bank: pay it by other means, "
      "or untick it:\nline No. 1 of employee E001 (AHMAD BIN ALI), RM 1,234.56;\nline No. 2 of employee E003");
  const QString pbbGone = QStringLiteral(
      "Its employee's bank code \"PBB\" has no row in the payroll's bank codes, so the file cannot tell which bank pays "
      "it: correct the employee's bank code in the payroll's employee records, or untick it:\n") + tan;
  const char* const renameOther = "UPDATE Bank SET Description = 'MAYBANK ISLAMIC BERHAD' WHERE Bank_Code = 'PBB'";
  const char* const renameMaybank =
      "UPDATE Bank SET Description = 'UNITED MALAYAN BANKING CORP' WHERE Bank_Code = 'MBB'";
  const char* const deleteOther = "DELETE FROM Bank WHERE Bank_Code = 'PBB'";
  const char* const codeChanged = "UPDATE Bank SET Online_Bank_Code = 'MBBEMYKLXXX' WHERE Bank_Code = 'MBB'";
  const Case cases[] = {
      {"another bank renamed to read as Maybank", renameOther, false, nullptr, renamed},
      {"another bank renamed to read as Maybank", renameOther, true, nullptr, renamed},
      {"Maybank renamed to read as another bank", renameMaybank, false, nullptr, otherBank},
      {"Maybank renamed to read as another bank", renameMaybank, true, nullptr, otherBank},
      {"another bank's row deleted", deleteOther, false, "ADV_05122022.TXT", pbbGone},
      {"another bank's row deleted", deleteOther, true, "ADV_05122022143015.TXT", pbbGone},
      {"Maybank's online code changed", codeChanged, false, "ADV_05122022.TXT", {}},
      {"Maybank's online code changed", codeChanged, true, nullptr,
       "The file cannot be written: 2 ticked lines were changed since the list was loaded: line No. 1 of employee "
       "E001 (AHMAD BIN ALI): its bank's online code is \"MBBEMYKLXXX\" in the payroll now, not \"MBBEMYKL\" as when "
       "the list was loaded; line No. 2 of employee E003"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.online ? "online, " : "diskette, ") + c.name);
    Exec("DELETE FROM Bank; INSERT INTO Bank (Bank_Code, Description, Online_Bank_Code) VALUES "
         "('MBB', 'MALAYAN BANKING BERHAD', 'MBBEMYKL'), ('PBB', 'PUBLIC BANK BERHAD', 'PBBEMYKL'); "
         "UPDATE Home_Allotment SET Payment_Date = '01-12-2022'");
    LoadBatch("HA/BNK/22");
    Screen().txtPaymentDate.SetText("05-12-2022");
    Ui().Clear();
    Exec(QString::fromLatin1(c.change));
    c.online ? Screen().cmdOnline_Click() : Screen().cmdDisk_Click();
    const QString file = c.online ? kOnline : kDisk;
    if (c.expected) {
      EXPECT_EQ(Drive(file), Expected(QString::fromLatin1(c.expected)));
      EXPECT_TRUE(Messages().constLast().startsWith("Operation completed.")) << Messages().constLast().toStdString();
      EXPECT_EQ(StoredDates(), QStringList(3, "05-12-2022"));
    } else {
      EXPECT_FALSE(Written(file));
      EXPECT_EQ(StoredDates(), QStringList(3, "01-12-2022"));
    }
    if (!c.named.isEmpty()) {
      EXPECT_TRUE(Messages().constLast().contains(c.named)) << Messages().constLast().toStdString();
    }
    QFile::remove(folder.File("drives/" + file));
  }
}

// The refusal's remedy carried out: the batch clicked in Search again lists
// its lines with the bank's code as now stored, and the online file is
// written with it.
TEST_F(HomeAllotmentBankRowTest, TheBatchShownAgainWritesTheOnlineFileWithTheCodeNowStored) {
  LoadBatch("HA/BNK/22");
  Screen().txtPaymentDate.SetText("05-12-2022");
  Exec("UPDATE Bank SET Online_Bank_Code = 'MBBEMYKM' WHERE Bank_Code = 'MBB'");
  Ui().Clear();
  Screen().cmdOnline_Click();
  ASSERT_FALSE(Written(kOnline));
  LoadBatch("HA/BNK/22");
  Screen().txtPaymentDate.SetText("05-12-2022");
  Ui().Clear();
  Screen().cmdOnline_Click();
  QByteArray expected = Expected("ADV_05122022143015.TXT");
  expected.replace("MBBEMYKL", "MBBEMYKM");
  EXPECT_EQ(Drive(kOnline), expected);
  EXPECT_TRUE(Messages().constLast().startsWith("Operation completed.")) << Messages().constLast().toStdString();
}

}  // namespace
