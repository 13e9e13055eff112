#include <QFile>
#include <QFileInfo>
#include <array>

#include "FailingCommit.h"
#include "HomeAllotmentFixture.h"
#include "AccountCases.h"

namespace {

// Batch HA/DEC/22, stored with payment date 01-12-2022: E001 into his own
// account of the diskette's full 12 characters (1234.56), E003's wife twice (500.00, and 75.00 that the clerk
// leaves unticked) under a name of 43 characters into a 10-character
// account, and E002, whose bank is Public Bank.
constexpr const char* kBatchA = R"(
  INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Advance_Remark, Employee_No, Amount, Remark, Ac_Holder,
                              Ac_Holder_Old_IC, Ac_Holder_New_IC, Ac_No) VALUES
    (1, 'HA/DEC/22', '01-12-2022', 'MONTHLY', 'E001', 1234.56, 'DECEMBER', 'AHMAD BIN ALI', '', '800101-14-5678',
     '123456789012'),
    (2, 'HA/DEC/22', '01-12-2022', 'MONTHLY', 'E003', 500, 'DECEMBER', 'NUR AINA BINTI MUHAMMAD HAFIZ BIN ABDULLAH',
     'A1234567', '850505-13-5050', '0000111222'),
    (3, 'HA/DEC/22', '01-12-2022', 'SCHOOL FEES', 'E003', 75, 'DECEMBER', 'NUR AINA BINTI MUHAMMAD HAFIZ BIN ABDULLAH',
     'A1234567', '850505-13-5050', '0000111222'),
    (4, 'HA/DEC/22', '01-12-2022', 'MONTHLY', 'E002', 300, 'DECEMBER', 'TAN AH KOW', '', '600606-06-6060', '3012345678');
)";

const QString kDisk = QStringLiteral("a/ADV_05122022.TXT");
const QString kOnline = QStringLiteral("c/ADV_05122022143015.TXT");

// Why a file leaves out the lines of other banks, and what the clerk may do:
// a sentence on a line of its own.
const QString kOtherBank = QStringLiteral(
    "Its employee's bank in the payroll's employee records is not Maybank (Malayan Banking), and this file pays "
    "only Maybank accounts; no file of this program pays a home allotment line at another bank: pay it by other "
    "means, or untick it");
// E002's line of Public Bank, as the screen shows it.
const QString kTanLine = QStringLiteral("line No. 4 of employee E002 (TAN MEI LING), RM 300.00");

// What the clerk does about a line's account, and its amount, on this screen.
const QString kAccountRemedy =
    QStringLiteral("click the line, correct its account number in A/c No. and press Update; or untick it");
const QString kAmountRemedy = QStringLiteral("click the line, correct its Amount and press Update; or untick it");

// The one message that refuses a file, naming each line with its reasons.
QString Refusal(const QStringList& lines) {
  const QString count = lines.size() == 1 ? QStringLiteral("one of its lines cannot go into it as it stands")
                                          : QStringLiteral("%1 of its lines cannot go into it as they stand")
                                                .arg(lines.size());
  return "The file cannot be written: " + count + ":\n" + lines.join(";\n") + ".\nNo file was written.";
}

class HomeAllotmentFilesTest : public HomeAllotmentTest {
 protected:
  void SetUp() override {
    HomeAllotmentTest::SetUp();
    Exec(QString::fromUtf8(kBatchA));
  }

  // The batch loaded, the clerk's payment date typed, the lines ticked.
  void Prepare(const QString& reference, std::initializer_list<int> ticked) {
    LoadBatch(reference);
    Screen().txtPaymentDate.SetText("05-12-2022");
    TickOnly(ticked);
    Ui().Clear();
  }

  static QStringList StoredDates(const QString& reference) {
    QStringList dates;
    db::Recordset rows = DBConnection::CompanyConnection().OpenNative(
        "SELECT Payment_Date FROM Home_Allotment WHERE Reference_No = '" + reference + "' ORDER BY ID");
    for (const auto& row : rows.Rows()) dates << row[0].toString();
    return dates;
  }

  bool Written(const QString& relative) const { return QFileInfo::exists(folder.File("drives/" + relative)); }
};

TEST_F(HomeAllotmentFilesTest, BothFilesWriteExactlyTheTickedMaybankLinesAndStoreTheDateWithThem) {
  Prepare("HA/DEC/22", {1, 2, 4});
  Screen().cmdDisk_Click();
  EXPECT_EQ(Drive(kDisk), Expected("ADV_05122022.TXT"));
  // The message names where drive A: lands on this machine.
  // E002's line of Public Bank is left out, and said so.
  const QString leftOut = "1 of the 3 ticked lines is not in the file:\n" + kOtherBank + ":\n" + kTanLine + ".";
  EXPECT_EQ(Messages(), (QStringList{"Confirm to export records to disk ",
                                     "Operation completed.\n\n" + leftOut + "\n\nThe file was written to:\n" +
                                         folder.File("drives/" + kDisk)}));
  const auto confirm = Ui().Prompts(forms::PromptKind::MsgBox).front();
  EXPECT_EQ(confirm.title, "Home Allotment to Disk");
  EXPECT_EQ(confirm.style, forms::vbOKCancel);
  ASSERT_EQ(Ui().Prompts(forms::PromptKind::OpenFile).size(), 1u);
  EXPECT_EQ(Ui().Prompts(forms::PromptKind::OpenFile)[0].text, folder.File("drives/" + kDisk));
  EXPECT_EQ(StoredDates("HA/DEC/22"), QStringList(4, "05-12-2022"));

  Ui().Clear();
  Screen().cmdOnline_Click();
  EXPECT_EQ(Drive(kOnline), Expected("ADV_05122022143015.TXT"));
  EXPECT_EQ(Messages(), (QStringList{"Confirm to export records to disk ",
                                     "Operation completed.\n\n" + leftOut + "\n\nThe file was written to:\n" +
                                         folder.File("drives/" + kOnline)}));
}

// Both files credit each line's account under its holder's name: a ticked
// line whose A/c Holder is none (Null, or blanks alone) refuses either file,
// every such line named in the one message with where the name is entered,
// and neither file nor payment date is stored. The remedy as worded (each
// line clicked, its A/c Holder typed and Update pressed) writes the files
// worked out by hand.
TEST_F(HomeAllotmentFilesTest, BothFilesRefuseEveryLineWithoutAHoldersName) {
  Exec("UPDATE Home_Allotment SET Ac_Holder = NULL WHERE ID = 1; "
       "UPDATE Home_Allotment SET Ac_Holder = '   ' WHERE ID = 2");
  const QString remedy = QStringLiteral(": it names no account holder: click the line, correct A/c Holder and press "
                                        "Update; or untick it");
  for (const bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "disk");
    Prepare("HA/DEC/22", {1, 2, 4});
    online ? Screen().cmdOnline_Click() : Screen().cmdDisk_Click();
    EXPECT_EQ(Messages().last(),
              Refusal({"line No. 1 of employee E001 (AHMAD BIN ALI), RM 1,234.56" + remedy,
                       "line No. 2 of employee E003 (MUHAMMAD HAFIZ BIN ABDULLAH), RM 500.00" + remedy}));
    EXPECT_FALSE(Written(online ? kOnline : kDisk));
    EXPECT_EQ(StoredDates("HA/DEC/22"), QStringList(4, "01-12-2022"));
  }
  forms::ListItemCollection& lines = Screen().ListViewHomeAllotment.ListItems();
  const std::pair<int, const char*> holders[] = {{1, "AHMAD BIN ALI"}, {2, "NUR AINA BINTI MUHAMMAD HAFIZ BIN ABDULLAH"}};
  for (const auto& [line, holder] : holders) {
    Screen().ListViewHomeAllotment.SetSelectedItem(&lines(line));
    Screen().ListViewHomeAllotment_ItemClick(lines(line));
    Screen().txtAccountHolder.SetText(QString::fromLatin1(holder));
    Screen().cmdAdd_Click();
  }
  Screen().cmdDisk_Click();
  EXPECT_EQ(Drive(kDisk), Expected("ADV_05122022.TXT"));
  Screen().cmdOnline_Click();
  EXPECT_EQ(Drive(kOnline), Expected("ADV_05122022143015.TXT"));
}

// The file's lines run by employee name as the payroll compares names, a
// small letter the same as its capital: E003's "abu hafiz" comes before
// E001's "AHMAD BIN ALI", though a capital's code is below a small letter's
// and E003's line was stored after E001's.
TEST_F(HomeAllotmentFilesTest, TheDisketteFileRunsByEmployeeNameWhateverItsLettersCase) {
  Exec("UPDATE Employee SET Employee_Name = 'abu hafiz' WHERE Employee_No = 'E003'");
  Prepare("HA/DEC/22", {1, 2, 4});
  Screen().cmdDisk_Click();
  EXPECT_EQ(Drive(kDisk), Expected("ADV_05122022-name-order.TXT"));
}

// The files pay the ticked lines of employees banking with Maybank; the
// completion names every ticked line that is not in the file, by its number
// on the screen, and why, so that a file paying less than was ticked never
// says only that it is complete. Ticked lines all of Maybank are all in it.
TEST_F(HomeAllotmentFilesTest, TheCompletionNamesEveryTickedLineLeftOut) {
  Exec("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Ac_Holder, Ac_No) VALUES "
       "(5, 'HA/DEC/22', '01-12-2022', 'E002', 200, 'TAN AH KOW', '3012345678')");
  struct Case {
    std::initializer_list<int> ticked;
    QString leftOut;  // none: every ticked line is in the file
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5},
       "2 of the 5 ticked lines are not in the file:\n" + kOtherBank + ":\n" + kTanLine +
           ";\nline No. 5 of employee E002 (TAN MEI LING), RM 200.00."},
      {{1, 2, 3, 4}, "1 of the 4 ticked lines is not in the file:\n" + kOtherBank + ":\n" + kTanLine + "."},
      {{1, 3}, {}},
  };
  for (const bool online : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(online ? "online " : "disk ") + c.leftOut.toStdString());
      Prepare("HA/DEC/22", c.ticked);
      online ? Screen().cmdOnline_Click() : Screen().cmdDisk_Click();
      const QString path = folder.File("drives/" + (online ? kOnline : kDisk));
      EXPECT_EQ(Messages().last(), "Operation completed.\n\n" + (c.leftOut.isEmpty() ? QString() : c.leftOut + "\n\n") +
                                       "The file was written to:\n" + path);
      ASSERT_TRUE(QFile::remove(path));
    }
  }
}

// A ticked line that holds no amount pays nothing: both files leave it out
// and name it with the 0.00 it counts as, never an empty amount.
TEST_F(HomeAllotmentFilesTest, ALineThatHoldsNoAmountIsNamedAsPayingNothing) {
  Exec("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Ac_Holder, Ac_No) VALUES "
       "(5, 'HA/DEC/22', '01-12-2022', 'E001', NULL, 'AHMAD BIN ALI', '123456789012')");
  for (const bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "disk");
    Prepare("HA/DEC/22", {1, 5});
    online ? Screen().cmdOnline_Click() : Screen().cmdDisk_Click();
    const QString told = Messages().last();
    EXPECT_TRUE(told.startsWith("Operation completed.\n\n1 of the 2 ticked lines is not in the file:\n"))
        << told.toStdString();
    EXPECT_TRUE(told.contains("line No. 2 of employee E001 (AHMAD BIN ALI), RM 0.00.")) << told.toStdString();
    ASSERT_TRUE(QFile::remove(folder.File("drives/" + (online ? kOnline : kDisk))));
  }
}

// A ticked line no file can route to a bank is never written: one whose
// employee's bank code has no row, or who has none, or one of another bank
// (below zero or not), is left out and named apart with why and what to do;
// a Maybank line where the online file would write an empty bank code
// refuses that file, naming each such line. E006's line (No. 5) carries the
// fault; the written files are those of E001's and E003's lines alone.
TEST_F(HomeAllotmentFilesTest, ALineNoFileCanRouteIsNamedAndNeverWritten) {
  Exec("INSERT INTO Employee (Employee_No, Employee_Name, Bank, Pay_Mode) VALUES ('E006', 'YUSOF BIN HAMID', 'AMB', 'M');"
       "INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Ac_Holder, Ac_No) VALUES "
       "(5, 'HA/DEC/22', '01-12-2022', 'E006', 610, 'HAMIDAH', '112233445566')");
  const QString yusof = QStringLiteral("line No. 5 of employee E006 (YUSOF BIN HAMID), RM ");
  const QString untick = QStringLiteral(", or untick it");
  const auto leftOut = [&](const QString& why, const QString& amount) {
    return why == kOtherBank
               ? "2 of the 4 ticked lines are not in the file:\n" + kOtherBank + ":\n" + kTanLine + ";\n" + yusof +
                     amount + "."
               // Each reason here begins "it", a new sentence after the full stop.
               : "2 of the 4 ticked lines are not in the file:\n" + kOtherBank + ":\n" + kTanLine + ".\nI" +
                     why.mid(1) + ":\n" + yusof + amount + ".";
  };
  const QString noRow = QStringLiteral(
      "its employee's bank code \"AMB\" has no row in the payroll's bank codes, so the file cannot tell which bank "
      "pays it: correct the employee's bank code in the payroll's employee records") + untick;
  const QString noCode = QStringLiteral(
      "its employee has no bank code in the payroll's employee records, so the file cannot tell which bank pays it: "
      "enter the employee's bank code there") + untick;
  const QString belowZero = QStringLiteral("its amount is below zero, and a bank pays no negative amount");
  const QString noOnlineCode = QStringLiteral(
      ": its employee's bank has no online bank code: correct the codes of the employee's bank in the payroll's bank "
      "codes; or untick it");
  const QString gone = QStringLiteral("it is no longer stored in the batch: click the batch in Search again to see it "
                                       "as stored");
  struct Case {
    const char* line;
    const char* change;
    QString disk;    // the completion's left-out lines, or the refusal
    QString online;
    bool onlineWritten;
    const char* meanwhile = "";  // done by another clerk once the batch is shown
  };
  const Case cases[] = {
      {"a bank code without a row", "", leftOut(noRow, "610.00"), leftOut(noRow, "610.00"), true},
      {"no bank code", "UPDATE Employee SET Bank = '' WHERE Employee_No = 'E006'", leftOut(noCode, "610.00"),
       leftOut(noCode, "610.00"), true},
      {"another bank's line below zero",
       "UPDATE Employee SET Bank = 'PBB' WHERE Employee_No = 'E006'; UPDATE Home_Allotment SET Amount = -610 WHERE ID = 5",
       leftOut(belowZero, "-610.00"), leftOut(belowZero, "-610.00"), true},
      {"another bank's line", "UPDATE Employee SET Bank = 'PBB' WHERE Employee_No = 'E006'",
       leftOut(kOtherBank, "610.00"), leftOut(kOtherBank, "610.00"), true},
      {"an empty online bank code",
       "UPDATE Employee SET Bank = 'PBB' WHERE Employee_No = 'E006'; "
       "UPDATE Bank SET Online_Bank_Code = '' WHERE Bank_Code = 'MBB'",
       leftOut(kOtherBank, "610.00"),
       Refusal({"line No. 1 of employee E001 (AHMAD BIN ALI), RM 1,234.56" + noOnlineCode,
                "line No. 2 of employee E003 (MUHAMMAD HAFIZ BIN ABDULLAH), RM 500.00" + noOnlineCode}),
       false},
      {"a line deleted since the list was loaded", "", leftOut(gone, "610.00"), leftOut(gone, "610.00"), true,
       "DELETE FROM Home_Allotment WHERE ID = 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Exec(QString::fromUtf8(c.change));
    Prepare("HA/DEC/22", {1, 2, 4, 5});
    Exec(QString::fromUtf8(c.meanwhile));
    Screen().cmdDisk_Click();
    EXPECT_EQ(Drive(kDisk), Expected("ADV_05122022.TXT"));
    EXPECT_EQ(Messages().last(),
              "Operation completed.\n\n" + c.disk + "\n\nThe file was written to:\n" + folder.File("drives/" + kDisk));
    Ui().Clear();
    Screen().cmdOnline_Click();
    if (c.onlineWritten) {
      EXPECT_EQ(Drive(kOnline), Expected("ADV_05122022143015.TXT"));
      EXPECT_EQ(Messages().last(), "Operation completed.\n\n" + c.online + "\n\nThe file was written to:\n" +
                                       folder.File("drives/" + kOnline));
    } else {
      EXPECT_FALSE(Written(kOnline));
      EXPECT_EQ(Messages().last(), c.online);
    }
    QFile::remove(folder.File("drives/" + kDisk));
    QFile::remove(folder.File("drives/" + kOnline));
    Exec("UPDATE Employee SET Bank = 'AMB' WHERE Employee_No = 'E006'; UPDATE Home_Allotment SET Amount = 610 WHERE "
         "ID = 5; UPDATE Bank SET Online_Bank_Code = 'MBBEMYKL' WHERE Bank_Code = 'MBB'");
  }
}

// Both files pay a ticked line as the list shows it: a line another clerk
// stored otherwise since the list was loaded (its amount, account, holder
// or holder's identity numbers, or its employee's bank) refuses the file,
// naming each such line with what it shows and what is stored, and neither
// file nor payment date is stored; a change to a line the file does not pay
// (unticked, or of another bank) leaves the file as worked out by hand.
TEST_F(HomeAllotmentFilesTest, BothFilesPayOnlyWhatTheListShows) {
  const QString ahmad = QStringLiteral("line No. 1 of employee E001 (AHMAD BIN ALI): its amount is RM 2,234.56 in the "
      "payroll now, not RM 1,234.56 as when the list was loaded");
  const QString refused = QStringLiteral(
      ". Click the batch in Search again to see it as stored, and tick its lines anew. No file was written.");
  struct Case {
    const char* name;
    const char* meanwhile;  // done by another clerk once the batch is shown
    QString refusal;        // none: the file is written as worked out by hand
  };
  const Case cases[] = {
      {"an amount raised", "UPDATE Home_Allotment SET Amount = 2234.56 WHERE ID = 1",
       "The file cannot be written: a ticked line was changed since the list was loaded: " + ahmad + refused},
      {"an amount raised, and another line's account and holder's new IC",
       "UPDATE Home_Allotment SET Amount = 2234.56 WHERE ID = 1; "
       "UPDATE Home_Allotment SET Ac_No = '0000111333', Ac_Holder_New_IC = '850505135050' WHERE ID = 2",
       "The file cannot be written: 2 ticked lines were changed since the list was loaded: " + ahmad +
           "; line No. 2 of employee E003 (MUHAMMAD HAFIZ BIN ABDULLAH): its A/c No. is \"0000111333\" in the payroll "
           "now, not \"0000111222\" as when the list was loaded, its A/c Holder New IC is \"850505135050\" in the "
           "payroll now, not \"850505-13-5050\" as when the list was loaded" +
           refused},
      {"a holder renamed, and a holder's old IC", "UPDATE Home_Allotment SET Ac_Holder = 'AHMAD ALI' WHERE ID = 1; "
       "UPDATE Home_Allotment SET Ac_Holder_Old_IC = 'A7654321' WHERE ID = 2",
       "The file cannot be written: 2 ticked lines were changed since the list was loaded: line No. 1 of employee "
       "E001 (AHMAD BIN ALI): its A/c Holder is \"AHMAD ALI\" in the payroll now, not \"AHMAD BIN ALI\" as when the "
       "list was loaded; line No. 2 of "
       "employee E003 (MUHAMMAD HAFIZ BIN ABDULLAH): its A/c Holder Old IC is \"A7654321\" in the payroll now, not "
       "\"A1234567\" as when the list was loaded" + refused},
      {"another bank's line, its employee's bank now Maybank", "UPDATE Employee SET Bank = 'MBB' WHERE Employee_No = "
       "'E002'",
       "The file cannot be written: a ticked line was changed since the list was loaded: line No. 4 of employee E002 "
       "(TAN MEI LING): its Bank is \"MALAYAN BANKING BERHAD\" in the payroll now, not \"PUBLIC BANK BERHAD\" as when "
       "the list was loaded" + refused},
      {"an unticked line's amount", "UPDATE Home_Allotment SET Amount = 999 WHERE ID = 3", {}},
      {"another bank's line's amount", "UPDATE Home_Allotment SET Amount = 999 WHERE ID = 4", {}},
  };
  for (const bool online : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(online ? "online, " : "disk, ") + c.name);
      Exec("DELETE FROM Home_Allotment");
      Exec(QString::fromUtf8(kBatchA));
      Exec("UPDATE Employee SET Bank = 'PBB' WHERE Employee_No = 'E002'");
      Prepare("HA/DEC/22", {1, 2, 4});
      Exec(QString::fromUtf8(c.meanwhile));
      online ? Screen().cmdOnline_Click() : Screen().cmdDisk_Click();
      const QString file = online ? kOnline : kDisk;
      if (c.refusal.isEmpty()) {
        EXPECT_EQ(Drive(file), Expected(online ? "ADV_05122022143015.TXT" : "ADV_05122022.TXT"));
        EXPECT_TRUE(Messages().last().startsWith("Operation completed.")) << Messages().last().toStdString();
        EXPECT_EQ(StoredDates("HA/DEC/22"), QStringList(4, "05-12-2022"));
      } else {
        EXPECT_EQ(Messages().last().toStdString(), c.refusal.toStdString());
        EXPECT_FALSE(Written(file));
        EXPECT_EQ(StoredDates("HA/DEC/22"), QStringList(4, "01-12-2022"));
      }
      QFile::remove(folder.File("drives/" + file));
    }
  }
}

// An amount stored with more decimals than the sen (1.0049999999999 as
// another program may store it) is shown to the sen the files read it to,
// so that nothing changed is never refused: the list, the files and the
// comparison round it once.
TEST_F(HomeAllotmentFilesTest, AnAmountShowsAsTheFilesReadItAndPaysAsShown) {
  Exec("UPDATE Home_Allotment SET Amount = 1.0049999999999 WHERE ID = 1; "
       "UPDATE Home_Allotment SET Amount = 2.005 WHERE ID = 2");
  Prepare("HA/DEC/22", {1, 2, 4});
  const forms::ListItemCollection& lines = Screen().ListViewHomeAllotment.ListItems();
  QStringList shown;
  for (int i = 1; i <= lines.Count(); ++i) shown << lines(i).SubItems(frmHomeAllotment::kAmount);
  EXPECT_EQ(shown, QStringList({"1.00", "2.01", "75.00", "300.00"}));
  for (const bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "disk");
    Ui().Clear();
    online ? Screen().cmdOnline_Click() : Screen().cmdDisk_Click();
    EXPECT_TRUE(Messages().constLast().startsWith("Operation completed.")) << Messages().constLast().toStdString();
  }
  EXPECT_EQ(Drive(kDisk), Expected("ADV_05122022-sen.TXT"));
}

// Lines of one batch under one ID, or without one, are each paid or named:
// the list and the files take a line by its stored key, never by its ID.
TEST_F(HomeAllotmentFilesTest, LinesSharingAnIdOrWithoutOneAreEachPaidOrNamed) {
  struct Case {
    const char* name;
    const char* ids;  // the IDs the batch's four lines are stored under, by name order: E001, E003 twice, E002
  };
  const Case cases[] = {{"two lines of one ID", "UPDATE Home_Allotment SET ID = 2 WHERE ID = 3"},
                        {"two lines without an ID", "UPDATE Home_Allotment SET ID = NULL WHERE ID IN (2, 3)"},
                        {"every line of one ID", "UPDATE Home_Allotment SET ID = 7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM Home_Allotment");
    Exec(QString::fromUtf8(kBatchA));
    Exec(QString::fromLatin1(c.ids));
    LoadBatch("HA/DEC/22");
    Screen().txtPaymentDate.SetText("05-12-2022");
    forms::ListItemCollection& lines = Screen().ListViewHomeAllotment.ListItems();
    ASSERT_EQ(lines.Count(), 4);
    // Line No. 3 (E003's school fees, 75.00) unticked, as in the batch's own
    // files; both of E003's lines ticked: 575.00 to his wife's account.
    for (int i = 1; i <= lines.Count(); ++i) lines(i).SetChecked(lines(i).SubItems(frmHomeAllotment::kAmount) != "75.00");
    Ui().Clear();
    Screen().cmdDisk_Click();
    EXPECT_EQ(Drive(kDisk), Expected("ADV_05122022.TXT"));
    EXPECT_EQ(Messages().constLast(), "Operation completed.\n\n1 of the 3 ticked lines is not in the file:\n" +
                                          kOtherBank + ":\n" + kTanLine + ".\n\nThe file was written to:\n" +
                                          folder.File("drives/" + kDisk));
    QFile::remove(folder.File("drives/" + kDisk));
    // Ticked as well, the other line of the ID is paid too.
    for (int i = 1; i <= lines.Count(); ++i) lines(i).SetChecked(true);
    Ui().Clear();
    Screen().cmdDisk_Click();
    EXPECT_EQ(Drive(kDisk), Expected("ADV_05122022-both-lines.TXT"));
    QFile::remove(folder.File("drives/" + kDisk));
    // A line deleted meanwhile is named as no longer stored, its twin paid.
    Exec("DELETE FROM Home_Allotment WHERE Amount = 75");
    Ui().Clear();
    Screen().cmdDisk_Click();
    EXPECT_EQ(Drive(kDisk), Expected("ADV_05122022.TXT"));
    EXPECT_TRUE(Messages().constLast().contains("It is no longer stored in the batch: click the batch in Search "
                                                "again to see it as stored:\nline No. 3 of employee E003 (MUHAMMAD "
                                                "HAFIZ BIN ABDULLAH), RM 75.00"))
        << Messages().constLast().toStdString();
    QFile::remove(folder.File("drives/" + kDisk));
  }
}

// What the new messages tell the clerk to do, done, writes the file: the
// employee's bank code corrected puts his line in both files; the bank's
// online code given writes the online file; a line unticked is no longer
// named.
TEST_F(HomeAllotmentFilesTest, EachRemedyOfALineLeftOutOrRefusedWritesTheFile) {
  struct Case {
    const char* remedy;
    const char* fault;
    const char* mend;  // the remedy carried out in the payroll's records; none: the line unticked
    bool online;
  };
  const Case cases[] = {
      {"the employee's bank code corrected", "UPDATE Employee SET Bank = 'AMB' WHERE Employee_No = 'E001'",
       "UPDATE Employee SET Bank = 'MBB' WHERE Employee_No = 'E001'", false},
      {"the employee's bank code given", "UPDATE Employee SET Bank = NULL WHERE Employee_No = 'E001'",
       "UPDATE Employee SET Bank = 'MBB' WHERE Employee_No = 'E001'", true},
      {"the bank's online code given", "UPDATE Bank SET Online_Bank_Code = '' WHERE Bank_Code = 'MBB'",
       "UPDATE Bank SET Online_Bank_Code = 'MBBEMYKL' WHERE Bank_Code = 'MBB'", true},
      {"the line unticked", "UPDATE Employee SET Bank = 'AMB' WHERE Employee_No = 'E001'", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remedy);
    const QString file = c.online ? kOnline : kDisk;
    const auto write = [&](std::initializer_list<int> ticked) {
      Prepare("HA/DEC/22", ticked);
      c.online ? Screen().cmdOnline_Click() : Screen().cmdDisk_Click();
    };
    Exec(QString::fromUtf8(c.fault));
    write({1, 2, 4});
    const QString told = Messages().last();
    EXPECT_TRUE(told.contains("line No. 1 of employee E001 (AHMAD BIN ALI), RM 1,234.56")) << told.toStdString();
    QFile::remove(folder.File("drives/" + file));
    if (c.mend) {
      Exec(QString::fromUtf8(c.mend));
      write({1, 2, 4});
      EXPECT_EQ(Drive(file), Expected(c.online ? "ADV_05122022143015.TXT" : "ADV_05122022.TXT"));
    } else {
      write({2, 4});
      EXPECT_TRUE(Written(file));
      EXPECT_TRUE(Drive(file).contains("NUR AINA"));
    }
    EXPECT_FALSE(Messages().last().contains("AHMAD BIN ALI")) << Messages().last().toStdString();
    EXPECT_TRUE(Messages().last().startsWith("Operation completed.")) << Messages().last().toStdString();
    QFile::remove(folder.File("drives/" + file));
    Exec("UPDATE Employee SET Bank = 'MBB' WHERE Employee_No = 'E001'");
  }
}

// The payment date's commit fails once a file is complete and in place:
// the file is taken away again, the batch keeps its dates, and the clerk is
// told so; for either file.
TEST_F(HomeAllotmentFilesTest, AFailedCommitOfThePaymentDateLeavesNeitherFileNorDate) {
  Prepare("HA/DEC/22", {1, 2, 4});
  struct Case {
    bool online;
    QString file;
    const char* expected;
  };
  const Case cases[] = {{false, kDisk, "ADV_05122022.TXT"}, {true, kOnline, "ADV_05122022143015.TXT"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Ui().Clear();
    const QString path = folder.File("drives/" + c.file);
    {
      const FailingCommit failing(DBConnection::CompanyConnection(), path);
      c.online ? Screen().cmdOnline_Click() : Screen().cmdDisk_Click();
      EXPECT_EQ(failing.AtCommit(), Expected(c.expected));
    }
    EXPECT_FALSE(Written(kDisk));
    EXPECT_TRUE(QDir(folder.File("drives/c")).isEmpty());
    EXPECT_EQ(StoredDates("HA/DEC/22"), QStringList(4, "01-12-2022"));
    EXPECT_TRUE(Ui().Prompts(forms::PromptKind::OpenFile).empty());
    EXPECT_EQ(Messages(), (QStringList{"Confirm to export records to disk ",
                                       "What goes with the file \"" + QDir::toNativeSeparators(path) +
                                           "\" could not be stored: constraint failed. The file was taken away "
                                           "again. The payment date was not stored."}));
  }
}

// A Windows-1252 name with a character outside the code page, an account
// whose dashes fill the diskette's 12 places and 12-digit identity cards; the
// company's account, originator id and contra name come from its settings,
// the confidential box is unticked. Every account is written whole, dashes
// and all: the company's in the contra record takes its own length.
TEST_F(HomeAllotmentFilesTest, CompanySettingsCodePageAccountsWrittenWholeAndIdentityCards) {
  Exec(QString::fromUtf8(
      "INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Ac_Holder, Ac_Holder_Old_IC, "
      "Ac_Holder_New_IC, Ac_No) VALUES (1, 'HA/B', '01-12-2022', 'E001', 250, 'JOSÉ MÜLLER ŽIŽEK 黄', "
      "'700101015555', '900202025678', '12-3456-7890')"));
  QFile ini(folder.File("breltpay.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Maybank_ACME]\nAccount_No=5140-1234-5678\nOriginator_Id=ORG1234\nContra_Name=ACME TRADING SDN BHD\n");
  ini.close();
  Prepare("HA/B", {1});
  Screen().chkConfidential.SetValue(0);
  Screen().cmdDisk_Click();
  Screen().cmdOnline_Click();
  EXPECT_EQ(Drive(kDisk), Expected("ADV_05122022-settings.TXT"));
  EXPECT_EQ(Drive(kOnline), Expected("ADV_05122022143015-settings.TXT"));
}

// What cannot be written is refused whole: no file, the batch's date as it
// was, and the clerk told why, by the line and its employee, and what to do
// on this screen. An account longer than its field is never cut: the
// diskette's 12 places count its dashes, the online file's 20 those inside
// the number; a blank is no part of an account number in either.
TEST_F(HomeAllotmentFilesTest, RefusesWhatCannotBeWrittenWithNeitherFileNorStoredDate) {
  Exec("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Ac_Holder, Ac_No) VALUES "
       "(1, 'HA/SHORT', '01-12-2022', 'E001', 100, 'AHMAD BIN ALI', '12-345'),"
       "(1, 'HA/NEG', '01-12-2022', 'E003', -150, 'NUR AINA', '0000111222'),"
       "(1, 'HA/DASHES', '01-12-2022', 'E001', 100, 'AHMAD BIN ALI', '1234-5678-901'),"
       "(1, 'HA/BLANKS', '01-12-2022', 'E003', 100, 'NUR AINA', '0000 1112 2233'),"
       "(1, 'HA/ONLINE', '01-12-2022', 'E001', 100, 'AHMAD BIN ALI', ' 1234-5678-9012-345678 '),"
       "(1, 'HA/HUGE', '01-12-2022', 'E001', 10000000000000, 'AHMAD BIN ALI', '1234-567890'),"
       "(1, 'HA/TWO', '01-12-2022', 'E001', 100, 'AHMAD BIN ALI', ' '),"
       "(2, 'HA/TWO', '01-12-2022', 'E003', -150, 'NUR AINA', '0000111222'),"
       "(1, 'HA/MARKS', '01-12-2022', 'E001', 101, 'AHMAD BIN ALI', '-'),"
       "(2, 'HA/MARKS', '01-12-2022', 'E001', 102, 'AHMAD BIN ALI', '--'),"
       "(3, 'HA/MARKS', '01-12-2022', 'E001', 103, 'AHMAD BIN ALI', ' - '),"
       "(4, 'HA/MARKS', '01-12-2022', 'E001', 104, 'AHMAD BIN ALI', '0')");
  const QString negative = Refusal({"line No. 1 of employee E003 (MUHAMMAD HAFIZ BIN ABDULLAH), RM -150.00: its amount is "
                                    "below zero, and a bank pays no negative amount: " + kAmountRemedy});
  const QString both = Refusal(
      {"line No. 1 of employee E001 (AHMAD BIN ALI), RM 100.00: it has no account number: " + kAccountRemedy,
       "line No. 2 of employee E003 (MUHAMMAD HAFIZ BIN ABDULLAH), RM -150.00: its amount is below zero, and a bank "
       "pays no negative amount: " + kAmountRemedy});
  // The marks of a missing number are no account, though the files would
  // write them.
  QStringList markLines;
  const char* const markAccounts[] = {"-", "--", " - ", "0"};
  for (int i = 0; i < 4; ++i)
    markLines << QStringLiteral("line No. %1 of employee E001 (AHMAD BIN ALI), RM %2.00: the account \"%3\" is no "
                                "account number: ")
                         .arg(i + 1)
                         .arg(101 + i)
                         .arg(markAccounts[i]) +
                     kAccountRemedy;
  const QString marks = Refusal(markLines);
  const QString huge = Refusal({"line No. 1 of employee E001 (AHMAD BIN ALI), RM 10,000,000,000,000.00: its amount in "
                                "sen, 1000000000000000, has more than the 15 digits of this file's field: " +
                                kAmountRemedy});
  const QString oneLine = "The ticked line is not in the file:\n" + kOtherBank + ":\n" + kTanLine + ".";
  struct Case {
    const char* reference;
    std::vector<int> ticked;
    bool online;
    QString message;
  };
  const Case cases[] = {
      {"HA/DEC/22", {4}, false, "No record to proceed with.  Operation cancelled.\n\n" + oneLine},
      {"HA/DEC/22", {4}, true, "No record to proceed with.  Operation cancelled.\n\n" + oneLine},
      {"HA/DEC/22", {}, false, "No record to disk."},
      {"HA/DEC/22", {}, true, "No record to disk."},
      {"HA/SHORT", {1}, true,
       Refusal({"line No. 1 of employee E001 (AHMAD BIN ALI), RM 100.00: the account \"12-345\" does not end in the 6 "
                "digits that this file's hash total is made from: " +
                kAccountRemedy})},
      {"HA/NEG", {1}, false, negative},
      {"HA/NEG", {1}, true, negative},
      {"HA/TWO", {1, 2}, false, both},
      {"HA/TWO", {1, 2}, true, both},
      {"HA/MARKS", {1, 2, 3, 4}, false, marks},
      {"HA/MARKS", {1, 2, 3, 4}, true, marks},
      {"HA/DASHES", {1}, false,
       Refusal({"line No. 1 of employee E001 (AHMAD BIN ALI), RM 100.00: the account \"1234-5678-901\" has 13 "
                "characters as this file writes it, and its field holds 12: " +
                kAccountRemedy})},
      {"HA/BLANKS", {1}, false,
       Refusal({"line No. 1 of employee E003 (MUHAMMAD HAFIZ BIN ABDULLAH), RM 100.00: the account \"0000 1112 2233\" "
                "holds a blank at position 5, which this file cannot carry: " +
                kAccountRemedy})},
      {"HA/ONLINE", {1}, true,
       Refusal({"line No. 1 of employee E001 (AHMAD BIN ALI), RM 100.00: the account \" 1234-5678-9012-345678 \" has "
                "21 characters as this file writes it, and its field holds 20: " +
                kAccountRemedy})},
      {"HA/HUGE", {1}, false, huge},
      {"HA/HUGE", {1}, true, huge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.reference) + (c.online ? " online" : " disk"));
    LoadBatch(c.reference);
    Screen().txtPaymentDate.SetText("05-12-2022");
    forms::ListItemCollection& lines = Screen().ListViewHomeAllotment.ListItems();
    for (int i = 1; i <= lines.Count(); ++i) {
      const int id = lines(i).SubItems(frmHomeAllotment::kId).toInt();
      lines(i).SetChecked(std::find(c.ticked.begin(), c.ticked.end(), id) != c.ticked.end());
    }
    Ui().Clear();
    c.online ? Screen().cmdOnline_Click() : Screen().cmdDisk_Click();
    EXPECT_EQ(Messages().last(), c.message);
    EXPECT_FALSE(Written(kDisk));
    EXPECT_TRUE(QDir(folder.File("drives/c")).isEmpty());
    EXPECT_TRUE(Ui().Prompts(forms::PromptKind::OpenFile).empty());
    EXPECT_FALSE(StoredDates(c.reference).contains("05-12-2022"));
  }
}

// An account is a number a bank can pay into, in both files: what a clerk
// types for "none" refuses the line with nothing written and no date
// stored; a number with leading zeros is written whole, its record otherwise
// the record worked out by hand.
TEST_F(HomeAllotmentFilesTest, BothFilesTakeAnAccountNumberAndNothingElse) {
  struct File {
    const char* name;
    QString written;
    const char* expected;
  };
  const File files[] = {{"diskette", kDisk, "ADV_05122022.TXT"}, {"online", kOnline, "ADV_05122022143015.TXT"}};
  for (const File& file : files) {
    const auto write = [&] { file.written == kDisk ? Screen().cmdDisk_Click() : Screen().cmdOnline_Click(); };
    Exec("UPDATE Home_Allotment SET Payment_Date = '01-12-2022' WHERE Reference_No = 'HA/DEC/22'");
    for (const char* account : kNotAccountNumbers) {
      SCOPED_TRACE(std::string(file.name) + " / \"" + account + "\"");
      Exec(QStringLiteral("UPDATE Home_Allotment SET Ac_No = '%1' WHERE Reference_No = 'HA/DEC/22' AND ID = 2")
               .arg(QString::fromUtf8(account)));
      Prepare("HA/DEC/22", {1, 2, 4});
      write();
      EXPECT_TRUE(Messages().last().contains("of employee E003 (MUHAMMAD HAFIZ BIN ABDULLAH), RM 500.00: "))
          << Messages().last().toStdString();
      EXPECT_TRUE(Messages().last().contains("no account number: " + kAccountRemedy)) << Messages().last().toStdString();
      EXPECT_FALSE(Written(file.written));
      EXPECT_FALSE(StoredDates("HA/DEC/22").contains("05-12-2022"));
    }
    SCOPED_TRACE(file.name);
    Exec("UPDATE Home_Allotment SET Ac_No = '0012345678' WHERE Reference_No = 'HA/DEC/22' AND ID = 2");
    Prepare("HA/DEC/22", {1, 2, 4});
    write();
    const QList<QByteArray> records = Drive(file.written).split('\n');
    const QList<QByteArray> expected = Expected(file.expected).split('\n');
    ASSERT_EQ(records.size(), expected.size());
    // The wife's line, third in both files.
    EXPECT_EQ(records[2], QByteArray(expected[2]).replace("0000111222", "0012345678"));
  }
}

// Every account too long for the file is named in one message, each by the
// number the screen shows its line under (the lines run by employee name,
// so a line's stored ID is not its number on the screen).
TEST_F(HomeAllotmentFilesTest, EveryAccountTooLongIsNamedByItsNumberOnTheScreen) {
  Exec("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Ac_Holder, Ac_No) VALUES "
       "(1, 'HA/LONG', '01-12-2022', 'E003', 100, 'NUR AINA', '0000 1112 2233'),"
       "(2, 'HA/LONG', '01-12-2022', 'E001', 100, 'AHMAD BIN ALI', '1122334455'),"
       "(3, 'HA/LONG', '01-12-2022', 'E001', 100, 'AHMAD BIN ALI', '1234-5678-901'),"
       "(1, 'HA/WIDE', '01-12-2022', 'E003', 100, 'NUR AINA', '1234-5678-9012-3456789'),"
       "(2, 'HA/WIDE', '01-12-2022', 'E001', 100, 'AHMAD BIN ALI', ' 1234-5678-9012-345678 ')");
  struct Case {
    const char* reference;
    bool online;
    QString message;
  };
  const Case cases[] = {
      {"HA/LONG", false,
       Refusal({"line No. 2 of employee E001 (AHMAD BIN ALI), RM 100.00: the account \"1234-5678-901\" has 13 "
                "characters as this file writes it, and its field holds 12: " + kAccountRemedy,
                "line No. 3 of employee E003 (MUHAMMAD HAFIZ BIN ABDULLAH), RM 100.00: the account \"0000 1112 2233\" "
                "holds a blank at position 5, which this file cannot carry: " + kAccountRemedy})},
      {"HA/WIDE", true,
       Refusal({"line No. 1 of employee E001 (AHMAD BIN ALI), RM 100.00: the account \" 1234-5678-9012-345678 \" has "
                "21 characters as this file writes it, and its field holds 20: " + kAccountRemedy,
                "line No. 2 of employee E003 (MUHAMMAD HAFIZ BIN ABDULLAH), RM 100.00: the account "
                "\"1234-5678-9012-3456789\" has 22 characters as this file writes it, and its field holds 20: " +
                    kAccountRemedy})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    Prepare(c.reference, {1, 2, 3});
    c.online ? Screen().cmdOnline_Click() : Screen().cmdDisk_Click();
    EXPECT_EQ(Messages().last(), c.message);
    EXPECT_FALSE(Written(kDisk));
    EXPECT_TRUE(QDir(folder.File("drives/c")).isEmpty());
    EXPECT_EQ(StoredDates(c.reference), QStringList(c.online ? 2 : 3, "01-12-2022"));
  }
}

// Every reason either file cannot carry a line is looked at before anything
// is written, and every line is named in the one message with its reason,
// quoting the account as stored, and its remedy on this screen: an account
// with a letter, with a blank inside, with a blank at its start where the
// file keeps it (the online file trims it), one the online file's hash total
// cannot be made from, an amount below zero.
TEST_F(HomeAllotmentFilesTest, BothFilesNameEveryLineTheyCannotCarryInOneMessage) {
  Exec("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Ac_Holder, Ac_No) VALUES "
       "(1, 'HA/T', '01-12-2022', 'E001', 101, 'AHMAD BIN ALI', '1234-5678-9O'),"
       "(2, 'HA/T', '01-12-2022', 'E001', 102, 'AHMAD BIN ALI', '1234 567890'),"
       "(3, 'HA/T', '01-12-2022', 'E001', 103, 'AHMAD BIN ALI', ' 12345678901'),"
       "(4, 'HA/T', '01-12-2022', 'E001', 104, 'AHMAD BIN ALI', '12345'),"
       "(5, 'HA/T', '01-12-2022', 'E001', -105, 'AHMAD BIN ALI', '123456789012')");
  struct Line {
    // The reason in the diskette and the online file; none: the file takes the line.
    std::array<const char*, 2> reasons;
    bool amount;  // else the account is at fault
  };
  const Line lines[] = {
      {{"the account \"1234-5678-9O\" holds \"O\", which this file cannot carry",
        "the account \"1234-5678-9O\" holds \"O\", which this file cannot carry"},
       false},
      {{"the account \"1234 567890\" holds a blank at position 5, which this file cannot carry",
        "the account \"1234 567890\" holds a blank at position 5, which this file cannot carry"},
       false},
      {{"the account \" 12345678901\" holds a blank at position 1, which this file cannot carry", nullptr}, false},
      {{nullptr, "the account \"12345\" does not end in the 6 digits that this file's hash total is made from"}, false},
      {{"its amount is below zero, and a bank pays no negative amount",
        "its amount is below zero, and a bank pays no negative amount"},
       true},
  };
  for (const bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "disk");
    Prepare("HA/T", {1, 2, 3, 4, 5});
    online ? Screen().cmdOnline_Click() : Screen().cmdDisk_Click();
    QStringList refused;
    for (int i = 0; i < 5; ++i) {
      const char* reason = lines[i].reasons[online ? 1 : 0];
      if (reason)
        refused << QStringLiteral("line No. %1 of employee E001 (AHMAD BIN ALI), RM %2: %3: %4")
                       .arg(i + 1)
                       .arg(i == 4 ? "-105.00" : QString::number(101 + i) + ".00", reason,
                            lines[i].amount ? kAmountRemedy : kAccountRemedy);
    }
    EXPECT_EQ(Messages().last(), Refusal(refused));
    EXPECT_FALSE(Written(kDisk));
    EXPECT_TRUE(QDir(folder.File("drives/c")).isEmpty());
    EXPECT_EQ(StoredDates("HA/T"), QStringList(5, "01-12-2022"));
  }
}

TEST_F(HomeAllotmentFilesTest, CancelAtTheConfirmationWritesNothing) {
  Prepare("HA/DEC/22", {1, 2});
  Ui().Answer(forms::vbCancel);
  Screen().cmdDisk_Click();
  EXPECT_FALSE(Written(kDisk));
  EXPECT_EQ(StoredDates("HA/DEC/22"), QStringList(4, "01-12-2022"));
}

// An account holding a control character would split or shift its record,
// and is no account number: both files refuse it, naming the line, and
// store nothing.
TEST_F(HomeAllotmentFilesTest, AnAccountHoldingAControlCharacterRefusesBothFiles) {
  Exec("UPDATE Home_Allotment SET Ac_No = '12' || char(9) || '4-5678-90' WHERE ID = 1");
  for (const bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "disk");
    Prepare("HA/DEC/22", {1, 2});
    online ? Screen().cmdOnline_Click() : Screen().cmdDisk_Click();
    EXPECT_EQ(Messages().last(), Refusal({"line No. 1 of employee E001 (AHMAD BIN ALI), RM 1,234.56: the account "
                                          "\"12 4-5678-90\" holds a tab at position 3, which this file cannot carry: " +
                                          kAccountRemedy}));
    EXPECT_FALSE(Written(kDisk));
    EXPECT_TRUE(QDir(folder.File("drives/c")).isEmpty());
    EXPECT_EQ(StoredDates("HA/DEC/22"), QStringList(4, "01-12-2022"));
  }
}

// The diskette file is named by the day: a second Disk that day replaces the
// first file only when the clerk agrees, asked with the file's full path and
// No as the answer Enter gives.
TEST_F(HomeAllotmentFilesTest, ASecondDisketteFileOfTheDayAsksBeforeReplacingTheFirst) {
  Prepare("HA/DEC/22", {1});
  Screen().cmdDisk_Click();
  const QByteArray first = Drive(kDisk);
  ASSERT_FALSE(first.isEmpty());

  Screen().txtPaymentDate.SetText("06-12-2022");
  TickOnly({1, 2});
  Ui().Clear();
  Ui().Answer(forms::vbOK);
  Ui().Answer(forms::vbNo);
  Screen().cmdDisk_Click();
  const QString question =
      "The file " + folder.File("drives/" + kDisk) + " already exists. Replace it?";
  ASSERT_EQ(Messages(), (QStringList{"Confirm to export records to disk ", question}));
  const auto asked = Ui().Prompts(forms::PromptKind::MsgBox).back();
  EXPECT_EQ(asked.style, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2);
  EXPECT_EQ(asked.title, "Home Allotment to Disk");
  EXPECT_EQ(Drive(kDisk), first);
  EXPECT_EQ(StoredDates("HA/DEC/22"), QStringList(4, "05-12-2022"));

  Prepare("HA/DEC/22", {1, 2});
  Ui().Answer(forms::vbOK);
  Ui().Answer(forms::vbYes);
  Screen().cmdDisk_Click();
  EXPECT_EQ(Messages()[1], question);
  EXPECT_EQ(Drive(kDisk), Expected("ADV_05122022.TXT"));
  EXPECT_EQ(StoredDates("HA/DEC/22"), QStringList(4, "05-12-2022"));
}

// A batch whose total neither file can hold: past what whole sen can count
// (9,300 lines of 9,999,999,999,999.99), or past the 15 digits of the
// files' total fields (three such lines). Each file is refused once the
// clerk confirms, before the file of its name, already there, is offered
// for replacing, and the refusal says once what was not done.
TEST_F(HomeAllotmentFilesTest, ATotalNoFileHoldsIsRefusedBeforeAskingToReplaceAndSaidOnce) {
  const struct {
    const char* what;
    int lines;
    QString told;
  } cases[] = {
      {"past what whole sen count", 9300,
       "The amounts of the file's lines add up to more than 92,233,720,368,547,758.07, the most a total can hold: "
       "check the amounts of the lines chosen. No file was written and the payment date was not stored."},
      {"past the total's field", 3,
       "The total of the file's payments, RM 29,999,999,999,999.97, does not fit its field of 15 digits. No file "
       "was written and the payment date was not stored."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Exec(QStringLiteral("DELETE FROM Home_Allotment; "
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                        "INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Ac_Holder, "
                        "Ac_No) SELECT i, 'HA/BIG', '01-12-2022', 'E001', 9999999999999.99, 'AHMAD BIN ALI', "
                        "'123456789012' FROM n")
             .arg(c.lines));
    for (const QString& file : {kDisk, kOnline}) {
      SCOPED_TRACE(file.toStdString());
      QFile earlier(folder.File("drives/" + file));
      ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("EARLIER\r\n") > 0);
      earlier.close();
      LoadBatch("HA/BIG");
      Screen().txtPaymentDate.SetText("05-12-2022");
      forms::ListItemCollection& lines = Screen().ListViewHomeAllotment.ListItems();
      for (int i = 1; i <= lines.Count(); ++i) lines(i).SetChecked(true);
      Ui().Clear();
      Ui().Answer(forms::vbOK);
      file == kDisk ? Screen().cmdDisk_Click() : Screen().cmdOnline_Click();
      EXPECT_EQ(Messages(), (QStringList{"Confirm to export records to disk ", c.told}));
      EXPECT_EQ(Drive(file), "EARLIER\r\n");
      EXPECT_EQ(StoredDates("HA/BIG"), QStringList(c.lines, "01-12-2022"));
      QFile::remove(folder.File("drives/" + file));
    }
  }
}

// The Maybank files know a Maybank line by the rule every file knows its
// own bank by: a name that begins with the word "MAYBANK" or "MALAYAN", in
// any case, its Islamic arm too.
TEST_F(HomeAllotmentFilesTest, BothFilesKnowMaybankByTheOneRuleOfEveryFile) {
  for (const char* name : {"MAYBANK ISLAMIC BERHAD", "  Maybank Berhad", "malayan banking berhad"}) {
    SCOPED_TRACE(name);
    Exec(QStringLiteral("UPDATE Bank SET Description = '%1' WHERE Bank_Code = 'MBB'").arg(name));
    for (const QString& file : {kDisk, kOnline}) {
      QFile::remove(folder.File("drives/" + file));
      Prepare("HA/DEC/22", {1, 2, 4});
      file == kDisk ? Screen().cmdDisk_Click() : Screen().cmdOnline_Click();
      EXPECT_EQ(Drive(file), Expected(file == kDisk ? "ADV_05122022.TXT" : "ADV_05122022143015.TXT"));
      EXPECT_TRUE(Messages().constLast().contains("1 of the 3 ticked lines is not in the file:\n" + kOtherBank + ":\n" +
                                                  kTanLine + "."))
          << Messages().constLast().toStdString();
    }
  }
}

// A bank whose name holds Maybank's name but begins with another word is
// another bank: its line is left out of both files and named, the file
// holding the Maybank line alone.
TEST_F(HomeAllotmentFilesTest, ABankThatOnlyHoldsMaybanksNameIsAnotherBank) {
  Exec("INSERT INTO Bank (Bank_Code, Description, Online_Bank_Code) VALUES "
       "('UMB', 'UNITED MALAYAN BANKING CORP', 'UMBCMYKL'); "
       "UPDATE Employee SET Bank = 'UMB' WHERE Employee_No = 'E003'");
  const QString leftOut = "2 of the 3 ticked lines are not in the file:\n" + kOtherBank +
                          ":\nline No. 2 of employee E003 (MUHAMMAD HAFIZ BIN ABDULLAH), RM 500.00;\n" + kTanLine + ".";
  Prepare("HA/DEC/22", {1, 2, 4});
  Screen().cmdDisk_Click();
  EXPECT_EQ(Drive(kDisk), Expected("ADV_05122022-one-maybank.TXT"));
  EXPECT_TRUE(Messages().constLast().startsWith("Operation completed.\n\n" + leftOut + "\n\n"))
      << Messages().constLast().toStdString();
  Prepare("HA/DEC/22", {1, 2, 4});
  Screen().cmdOnline_Click();
  EXPECT_TRUE(Messages().constLast().contains(leftOut)) << Messages().constLast().toStdString();
}

// A line another clerk stores anew while the clerk is asked whether to
// replace the file of that name (the day's earlier file) refuses the file as
// a change before the question does: the file at the name and the batch's
// payment date stay as they were.
TEST_F(HomeAllotmentFilesTest, ALineStoredAnewWhileAskedToReplaceRefusesTheFile) {
  const QString database = DBConnection::CompanyConnection().DatabasePath();
  const auto meanwhile = [database] {
    db::Connection other;
    other.OpenFile(database);
    other.ExecuteNative("UPDATE Home_Allotment SET Amount = 2234.56 WHERE ID = 1");
  };
  for (const QString& file : {kDisk, kOnline}) {
    SCOPED_TRACE(file.toStdString());
    Exec("DELETE FROM Home_Allotment");
    Exec(QString::fromUtf8(kBatchA));
    QFile earlier(folder.File("drives/" + file));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("the day's earlier file\r\n");
    earlier.close();
    Prepare("HA/DEC/22", {1, 2, 4});
    Ui().Answer(forms::vbOK);
    Ui().Answer(forms::vbYes, meanwhile);

    file == kDisk ? Screen().cmdDisk_Click() : Screen().cmdOnline_Click();

    ASSERT_EQ(Messages().size(), 3);
    EXPECT_TRUE(Messages()[1].contains("already exists. Replace it?")) << Messages()[1].toStdString();
    EXPECT_EQ(Messages()[2].toStdString(),
              "The file cannot be written: a ticked line was changed since the list was loaded: line No. 1 of "
              "employee E001 (AHMAD BIN ALI): its amount is RM 2,234.56 in the payroll now, not RM 1,234.56 as when "
              "the list was loaded. Click the "
              "batch in Search again to see it as stored, and tick its lines anew. No file was written.");
    EXPECT_EQ(Drive(file), "the day's earlier file\r\n");
    EXPECT_EQ(StoredDates("HA/DEC/22"), QStringList(4, "01-12-2022"));
  }
}

}  // namespace
