#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "FailingCommit.h"
#include "FileSavedMeanwhile.h"
#include "FullDisk.h"
#include "ReturnFileFixture.h"
#include "diskfiles/EpfFormAFile.h"
#include "diskfiles/FileProcedures.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_EPF_Return.h"

namespace {

using forms::PromptKind;

constexpr const char* kPeriod = "12-2025";
constexpr const char* kTickedEmployees = "'E001', 'E002', 'E003', 'E004', 'E005'";
constexpr const char* kCompleted = "Operation completed.";
constexpr const char* kNoRecord = "No record to proceed with.  Operation cancelled.";

// The ticked employees as the completions name them, and why E004 is left out.
const QString kAll = QStringLiteral(
    "employee E001 (Ahmad bin Abu);\nemployee E002 (Siti Nurhaliza binti Abdul Rahman Al-Haj Omar);\nemployee E003 "
    "(Chong Wei);\nemployee E004 (Lim Ah Kow);\nemployee E005 (Jos\u00e9 \u0141im).");
const QString kNoEpf = QStringLiteral(
    "None of the employee's payslips of 12-2025 holds an EPF contribution (the employee's and employer's shares added "
    "above 0.00):\nemployee E004 (Lim Ah Kow).");

QByteArray ExpectedFile() { return Read(QStringLiteral(BRELTPAY_DISKFILES_EXPECTED "/EPFORMA_December2025.txt")); }

// A company whose December 2025 payslips hold EPF for five employees:
// E001 has two payslips in the month (and one in November), E002 one (and
// one in December 2024), E003 and E005 one each, E004 a payslip without
// EPF shares, E006 a payslip but no tick on the screen.
class EpfFormAFileTest : public ReturnFileTest<frmMonthly_EPF_Return> {
 protected:
  void SetUp() override {
    ReturnFileTest::SetUp();
    QDir(folder.Path()).mkpath("out");
    winenv::Clock::Fix(QDateTime(QDate(2026, 1, 14), QTime(9, 5, 7)));
    CreateCompany();
    OpenScreen(kPeriod);
    forms::ListView& list = screen->ListViewAdvance;
    while (list.ColumnHeaders().Count() < 5) list.ColumnHeaders().Add("Column");
    list.SetCheckboxes(true);
    FillList({{"E001", "No", true},
              {"E002", "No", true},
              {"E003", "No", true},
              {"E004", "No", true},
              {"E005", "Yes", true},
              {"E006", "No", false}});
    ui = &FreshScriptedUi();
  }

  static void CreateCompany() {
    Exec("CREATE TABLE SA_Company_Profile (Company_Id TEXT COLLATE NOCASE PRIMARY KEY, Company_Name TEXT, "
         "Person_In_Charge TEXT, EPF_Code TEXT)");
    Exec("INSERT INTO SA_Company_Profile VALUES ('ACME', 'Acme Sdn Bhd', 'Ali', ' 12-3456789 ')");
    Exec("CREATE TABLE Employee (Employee_No TEXT COLLATE NOCASE PRIMARY KEY, Employee_Name TEXT COLLATE NOCASE, "
         "IC_No TEXT COLLATE NOCASE, EPF_Code TEXT COLLATE NOCASE)");
    Exec("INSERT INTO Employee VALUES "
         "('E001', 'Ahmad bin Abu', '850101-14-5678', '12345678'), "
         "('E002', 'Siti Nurhaliza binti Abdul Rahman Al-Haj Omar', ' 900202 - 13 - 1234 ', "
         "'12345678901234567890'), "
         "('E003', 'Chong Wei', 'A12/34.567', NULL), "
         "('E004', 'Lim Ah Kow', '700707-07-0707', '55555'), "
         "('E005', 'José Łim', NULL, ' 7654321 '), "
         "('E006', 'Not Ticked', '', '1')");
    Exec("CREATE TABLE Payslip (PaySlip_No TEXT PRIMARY KEY, Employee_No TEXT COLLATE NOCASE, Pay_Date DATETIME, "
         "EESEPF REAL, EEREPF REAL, EPF_Base REAL)");
    Exec("INSERT INTO Payslip VALUES "
         "('P01', 'E001', '2025-12-15 00:00:00', 10.10, 13.00, 1000.00), "
         "('P02', 'E001', '2025-12-31 00:00:00', 20.20, 26.00, 500.455), "
         "('P03', 'E001', '2025-11-30 00:00:00', 999, 999, 9999), "
         "('P04', 'E002', '2025-12-31 00:00:00', 220.00, 286.00, 2000.00), "
         "('P05', 'E002', '2024-12-31 00:00:00', 777, 777, 7777), "
         "('P06', 'E003', '2025-12-31 00:00:00', 99.99, 120.01, 909.00), "
         "('P07', 'E004', '2025-12-31 00:00:00', 0, 0, 800.00), "
         "('P08', 'E005', '2025-12-31 00:00:00', 44.00, 52.00, 400.00), "
         "('P09', 'E006', '2025-12-31 00:00:00', 11, 11, 100)");
    Exec("CREATE TABLE MonthlyEPFDisk (Employee_No TEXT, Pay_Period TEXT, Disk TEXT)");
    Exec("CREATE TABLE tblEPF_SOCSO_Disk (IDD INTEGER PRIMARY KEY AUTOINCREMENT, Description TEXT, Is_Enable TEXT, "
         "EPF_OR_SOCSO TEXT, Last_Print_Date TEXT, Last_Number TEXT)");
    Exec("INSERT INTO tblEPF_SOCSO_Disk (Description, Is_Enable, EPF_OR_SOCSO, Last_Print_Date, Last_Number) "
         "VALUES ('Disk File', 'YES', 'EPF', '', '')");
  }

  void Write(QString period = kPeriod, QString employees = kTickedEmployees) {
    QString extra;
    GenericReport::CreateEPFFormADisk(period, employees, extra,
                                      forms::Forms::get<frmEPF_Socso_Disk>().ExportFileDialog,
                                      {screen->ListViewAdvance, {screen->txtPay_Period.Text()}, {}});
  }

  static QStringList Marks() { return ReturnFileTest::Marks("MonthlyEPFDisk", 3); }

  QStringList OutFiles() const { return QDir(folder.File("out")).entryList(QDir::Files | QDir::Hidden); }

  const QStringList kUnchangedDisk{"No", "No", "No", "No", "Yes", "No"};
  QString target = folder.File("out/EPFORMA_14012026090507");
};

TEST_F(EpfFormAFileTest, WritesTheFileAndLogsTheTickedUnsentMembersWritten) {
  ui->AnswerSave(target);

  Write();

  EXPECT_EQ(Read(target), ExpectedFile());
  EXPECT_EQ(OutFiles(), QStringList{"EPFORMA_14012026090507"});
  // E004 has no EPF shares, so it is not in the file and not logged; E005
  // was sent before; E006 is not ticked.
  EXPECT_EQ(Marks(), (QStringList{"E001|12-2025|Yes", "E002|12-2025|Yes", "E003|12-2025|Yes"}));
  EXPECT_EQ(DiskColumn(), (QStringList{"Yes", "Yes", "Yes", "No", "Yes", "No"}));

  const auto& prompts = ui->Prompts();
  ASSERT_EQ(prompts.size(), 2u);
  const QString desktop = OutputEPFSOCSOTAXToDisk::GetDesktopPath();
  EXPECT_EQ(prompts[0].kind, PromptKind::SaveDialog);
  EXPECT_EQ(prompts[0].text, desktop + "/EPFORMA_14012026090507");
  EXPECT_EQ(prompts[0].folder, desktop);
  EXPECT_EQ(prompts[0].style, 1);
  EXPECT_EQ(prompts[0].details, QStringList{"Text Files (*.txt)|*.txt"});
  EXPECT_EQ(prompts[1].kind, PromptKind::MsgBox);
  // E004, ticked, is named with why he has no line.
  EXPECT_EQ(prompts[1].text, QString(kCompleted) + "\n\n1 of the 5 ticked employees is not in the file:\n" + kNoEpf +
                                 "\n\nThe file was written to:\n" + target);
  EXPECT_EQ(prompts[1].style, forms::vbInformation);
  EXPECT_EQ(prompts[1].title, "BreltPay Reports");  // the program's own title, as the other writers' completions
}

// A share that holds nothing counts as nothing: E001's second payslip
// without an employee's share still adds its employer's share, E003's
// payslip without an employer's share is in the file by its employee's.
TEST_F(EpfFormAFileTest, AShareThatHoldsNothingCountsAsNothing) {
  Exec("UPDATE Payslip SET EESEPF = NULL WHERE PaySlip_No = 'P02'");
  Exec("UPDATE Payslip SET EEREPF = NULL WHERE PaySlip_No = 'P06'");
  ui->AnswerSave(target);

  Write();

  EXPECT_EQ(Read(target), Read(QStringLiteral(BRELTPAY_DISKFILES_EXPECTED "/EPFORMA_NullShares_December2025.txt")));
  EXPECT_EQ(Marks(), (QStringList{"E001|12-2025|Yes", "E002|12-2025|Yes", "E003|12-2025|Yes"}));
}

// The marks follow the screen's period as it reads at the time of writing.
TEST_F(EpfFormAFileTest, LogsUnderThePeriodTheScreenShows) {
  screen->txtPay_Period.SetText("12-2025 ");
  ui->AnswerSave(target);

  Write();

  EXPECT_EQ(Marks(), (QStringList{"E001|12-2025 |Yes", "E002|12-2025 |Yes", "E003|12-2025 |Yes"}));
}

// A second run, or a file chosen that exists, gives the file anew: one set
// of records from header to trailer, and no second mark.
TEST_F(EpfFormAFileTest, AnExistingFileIsReplacedNotAppendedTo) {
  QFile existing(target);
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("00EPF MONTHLY FORM A of another month\r\n99\r\n");
  existing.close();
  ui->AnswerSave(target);
  Write();
  ui->AnswerSave(target);
  Write();

  EXPECT_EQ(Read(target), ExpectedFile());
  EXPECT_EQ(Marks(), (QStringList{"E001|12-2025|Yes", "E002|12-2025|Yes", "E003|12-2025|Yes"}));
  EXPECT_EQ(OutFiles(), QStringList{"EPFORMA_14012026090507"});
}

TEST_F(EpfFormAFileTest, ACancelledDialogWritesAndLogsNothingSilently) {
  Write();

  const auto& prompts = ui->Prompts();
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0].kind, PromptKind::SaveDialog);
  EXPECT_TRUE(OutFiles().isEmpty());
  EXPECT_TRUE(Marks().isEmpty());
  EXPECT_EQ(DiskColumn(), kUnchangedDisk);
}

TEST_F(EpfFormAFileTest, WithoutMembersTellsTheUserAndAsksForNoFile) {
  struct Case {
    const char* period;
    const char* employees;
    QString leftOut;  // each ticked employee named, with why
  };
  const Case cases[] = {
      {kPeriod, "'E004'", "The ticked employee is not in the file:\n" + kNoEpf},  // ticked, but no EPF shares
      // No payslip that month.
      {"01-2026", kTickedEmployees,
       "None of the 5 ticked employees is in the file:\nThe employee has no payslip of 01-2026 now: press Display to "
       "list the month anew:\n" +
           kAll},
      // A period is a value, never SQL.
      {"12-2025' OR '1' = '1", kTickedEmployees,
       "None of the 5 ticked employees is in the file:\nThe employee has no payslip of 12-2025' OR '1' = '1 now: press "
       "Display to list the month anew:\n" +
           kAll},
      {kPeriod, "'E001'') OR (''1'' = ''1'",
       "The ticked employee is not in the file:\nThe employee is not in the payroll's employee records:\n"
       "employee E001') OR ('1' = '1."},
      {kPeriod, "", ""},
  };
  for (const Case& c : cases) {
    ui->Clear();
    Write(c.period, c.employees);

    const auto& prompts = ui->Prompts();
    ASSERT_EQ(prompts.size(), 1u) << c.period << " " << c.employees;
    EXPECT_EQ(prompts[0].kind, PromptKind::MsgBox);
    EXPECT_EQ(prompts[0].text, c.leftOut.isEmpty() ? QString(kNoRecord) : kNoRecord + QString("\n\n") + c.leftOut);
    EXPECT_EQ(prompts[0].style, forms::vbInformation);
    EXPECT_EQ(prompts[0].title, " ");
  }
  EXPECT_TRUE(OutFiles().isEmpty());
  EXPECT_TRUE(Marks().isEmpty());
  EXPECT_EQ(DiskColumn(), kUnchangedDisk);
}

// An error on the way leaves no file (an existing one keeps its content),
// no mark and no "Yes", and the user is told under "Error".
TEST_F(EpfFormAFileTest, AFailureOnTheWayLeavesNothingAndIsShown) {
  struct Case {
    const char* name;
    const char* breakIt;  // native statements
    const char* repair;
    const char* shown;    // part of the message
  };
  const Case cases[] = {
      {"an EPF number that is no number, after two members were written",
       "UPDATE Employee SET EPF_Code = '12-34' WHERE Employee_No = 'E003'",
       "UPDATE Employee SET EPF_Code = NULL WHERE Employee_No = 'E003'", "12-34"},
      {"no company profile", "UPDATE SA_Company_Profile SET Company_Id = 'OTHER'",
       "UPDATE SA_Company_Profile SET Company_Id = 'ACME'", "ACME"},
  };
  const QString existing = folder.File("out/EXISTING.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec(c.breakIt);
    for (const QString& path : {target, existing}) {
      if (path == existing) {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept\r\n");
      }
      ui->Clear();
      ui->AnswerSave(path);

      Write();

      auto messages = Messages();
      // A file at the name chosen is asked about first (the clerk agrees),
      // where the failure comes after the dialog.
      const QString question = "The file " + existing + " already exists. Replace it?";
      if (path == existing && !messages.empty() && messages.front().text == question)
        messages.erase(messages.begin());
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_TRUE(messages[0].text.contains(c.shown)) << messages[0].text.toStdString();
      EXPECT_EQ(messages[0].title, "Error");
      EXPECT_EQ(messages[0].style, forms::vbInformation);
    }
    Exec(c.repair);
    EXPECT_EQ(OutFiles(), QStringList{"EXISTING.txt"});
    EXPECT_EQ(Read(existing), QByteArray("kept\r\n"));
    QFile::remove(existing);
    EXPECT_TRUE(Marks().isEmpty());
    EXPECT_EQ(DiskColumn(), kUnchangedDisk);
  }
}

// The file and its marks go together: a mark the database refuses leaves
// neither, and the user is told what happened.
TEST_F(EpfFormAFileTest, ARefusedMarkLeavesNeitherFileNorMarks) {
  Exec("CREATE TRIGGER RefuseE002 BEFORE INSERT ON MonthlyEPFDisk WHEN NEW.Employee_No = 'E002' "
       "BEGIN SELECT RAISE(ABORT, 'E002 is refused'); END");
  ui->AnswerSave(target);

  Write();

  EXPECT_TRUE(OutFiles().isEmpty());
  EXPECT_TRUE(Marks().isEmpty());
  EXPECT_EQ(DiskColumn(), kUnchangedDisk);
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "The EPF Form A file \"" + QDir::toNativeSeparators(target) +
                                  "\" was not written and no employee was marked as sent. E002 is refused.");
  EXPECT_EQ(messages[0].title, "Error");
}

// Another program holding the company database: after a bounded wait the
// user is told which database is locked, and neither the file nor a mark is
// left.
TEST_F(EpfFormAFileTest, ALockedDatabaseLeavesNeitherFileNorMarksAndIsNamed) {
  db::Connection other;
  other.OpenFile(folder.File("company.db"));
  db::Transaction holding(other);
  other.ExecuteNative("INSERT INTO MonthlyEPFDisk VALUES ('E9', '01-2000', 'Yes')");
  ui->AnswerSave(target);

  Write();

  EXPECT_TRUE(OutFiles().isEmpty());
  EXPECT_EQ(DiskColumn(), kUnchangedDisk);
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "The EPF Form A file \"" + QDir::toNativeSeparators(target) +
                                  "\" was not written and no employee was marked as sent. The database \"" +
                                  folder.File("company.db") + "\" is locked by another program (database is locked).");
  EXPECT_EQ(messages[0].title, "Error");
  holding.Commit();
  EXPECT_EQ(Marks(), QStringList{"E9|01-2000|Yes"});
}

// A NUL character in one employee's number reaches the queries whole, and
// only his records are his: ticked beside the employee whose number is the
// part before the NUL, he is either refused as a control character in the
// employee number the file writes (the clerk told whose it is, no file
// written, nobody marked), or, without EPF shares, left out and named
// while the other is written with his own figures.
TEST_F(EpfFormAFileTest, ANulInAnEmployeeNumberIsHisAlone) {
  const QString odd = QString("E0") + QChar(0) + "7";
  Exec("INSERT INTO Employee VALUES ('E0' || char(0) || '7', 'Odd Number', '1', '100'), "
       "('E0', 'Part Before', '2', '200')");
  Exec("INSERT INTO Payslip VALUES ('P11', 'E0', '2025-12-20 00:00:00', 4.00, 5.00, 40.00)");
  FillList({{"E0 7", "No", true}, {"E0", "No", true}});
  screen->ListViewAdvance.ListItems()(7).SetSubItems(1, odd);
  const QString tickedList = QString(kTickedEmployees) + ", '" + odd + "', 'E0'";
  struct Case {
    const char* what;
    double employeeShare;  // of the odd number's payslip
    bool written;
  };
  for (const Case& c : {Case{"with EPF shares", 1.00, false}, Case{"without EPF shares", 0, true}}) {
    SCOPED_TRACE(c.what);
    Exec("DELETE FROM Payslip WHERE PaySlip_No = 'P10'");
    Exec(QString("INSERT INTO Payslip VALUES ('P10', 'E0' || char(0) || '7', '2025-12-20 00:00:00', %1, %1, 10.00)")
             .arg(c.employeeShare));
    Exec("DELETE FROM MonthlyEPFDisk");
    QFile::remove(target);
    ui = &FreshScriptedUi();
    ui->AnswerSave(target);

    Write(kPeriod, tickedList);

    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    const QString told = messages[0].text;
    if (!c.written) {
      EXPECT_FALSE(QFile::exists(target));
      EXPECT_TRUE(Marks().isEmpty());
      EXPECT_TRUE(ui->Prompts(PromptKind::SaveDialog).empty()) << "refused before the file's name is asked";
      EXPECT_EQ(told,
                "The employee number of the employee E0 7 (Odd Number) holds the control character 0x00 (at "
                "position 3), which cannot stand in the file. No file was written and no employee was marked as "
                "sent.");
      continue;
    }
    const QList<QByteArray> lines = Read(target).split('\n');
    ASSERT_EQ(lines.size(), 9);  // header, employer, five members, trailer and what follows the last CR LF
    EXPECT_EQ(lines[2].mid(76, 20), "E0                  ");
    EXPECT_EQ(lines[2].mid(96, 33), "000000500000000400000000000004000");
    EXPECT_EQ(Marks(), (QStringList{"E001|12-2025|Yes", "E002|12-2025|Yes", "E003|12-2025|Yes", "E0|12-2025|Yes"}));
    EXPECT_EQ(told, QString(kCompleted) +
                        "\n\n2 of the 7 ticked employees are not in the file:\n" + kNoEpf.chopped(1) +
                        ";\nemployee E0 7 (Odd Number).\n\nThe file was written to:\n" + target);
  }
}

// A full disk is told as such, with the file's name; nothing is marked.
TEST_F(EpfFormAFileTest, AFullDiskIsToldByNameAndMarksNothing) {
  FullDisk disk(folder.File("full"));
  if (!disk.Mounted()) GTEST_SKIP() << "no right to mount a small disk";
  const QString path = disk.File("EPFORMA");
  ui->AnswerSave(path);

  Write();

  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(Marks().isEmpty());
  EXPECT_EQ(DiskColumn(), kUnchangedDisk);
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith(
      "The EPF Form A file \"" + path + "\" was not written and no employee was marked as sent. Cannot write the "
      "file \"" + path + "\": the disk is full (the file needs " + QString::number(ExpectedFile().size()) +
      " bytes, "))
      << messages[0].text.toStdString();
}

// The marks' commit fails once the file is complete and in place: the file
// is taken away again and the one it replaced put back, nothing is marked,
// and the clerk is told so.
TEST_F(EpfFormAFileTest, AFailedCommitOfTheMarksTakesTheFileAwayAgain) {
  QFile earlier(target);
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("an earlier Form A\r\n");
  earlier.close();
  ui->AnswerSave(target);
  {
    const FailingCommit failing(DBConnection::CompanyConnection(), target);
    Write();
    EXPECT_EQ(failing.Refused(), 1);
    EXPECT_EQ(failing.AtCommit(), ExpectedFile());
  }

  EXPECT_EQ(Read(target), QByteArray("an earlier Form A\r\n"));
  EXPECT_EQ(OutFiles(), QStringList{"EPFORMA_14012026090507"});
  EXPECT_TRUE(Marks().isEmpty());
  EXPECT_EQ(DiskColumn(), kUnchangedDisk);
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "The file " + target + " already exists. Replace it?");
  EXPECT_EQ(messages[0].title, "EPF Form A");
  EXPECT_EQ(messages[1].text, "What goes with the file \"" + target +
                                  "\" could not be stored: constraint failed. The file was taken away again and the "
                                  "file it replaced put back. No employee was marked as sent.");
  EXPECT_EQ(messages[1].title, "Error");
}

// A file saved at the name while the members were being marked is not
// replaced: the clerk is told so once, and nothing is marked.
TEST_F(EpfFormAFileTest, AFileSavedAtItsNameMeanwhileIsToldOnceAndNothingIsMarked) {
  ui->AnswerSave(target);
  {
    const FileSavedMeanwhile saved(DBConnection::CompanyConnection(), target, "ANOTHER CLERK'S\r\n");
    Write();
  }

  EXPECT_EQ(Read(target), QByteArray("ANOTHER CLERK'S\r\n"));
  EXPECT_TRUE(Marks().isEmpty());
  EXPECT_EQ(DiskColumn(), kUnchangedDisk);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back().text, "The file \"" + target +
                                        "\" was not written: a file of that name was saved there after the name was "
                                        "chosen, and it is not replaced. No employee was marked as sent.");
}

// An amount too wide for its field names the employee and the field before
// the clerk is asked for the file's name, and nothing is written.
TEST_F(EpfFormAFileTest, AnAmountTooWideNamesTheEmployeeAndTheField) {
  Exec("UPDATE Payslip SET EPF_Base = 12345678901234.5 WHERE PaySlip_No = 'P04'");
  ui->AnswerSave(target);

  Write();

  EXPECT_TRUE(OutFiles().isEmpty());
  EXPECT_TRUE(Marks().isEmpty());
  EXPECT_TRUE(ui->Prompts(PromptKind::SaveDialog).empty()) << "refused before the file's name is asked";
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "The amount of wages of employee E002, RM 12,345,678,901,234.50, does not fit its field of 15 digits. "
            "No file was written and no employee was marked as sent.");
}

// Employee numbers reach the queries and the marks as values.
TEST_F(EpfFormAFileTest, AnApostropheInAnEmployeeNumberIsAValue) {
  Exec("INSERT INTO Employee VALUES ('D''SOUZA', 'Dsouza', '1', '100')");
  Exec("INSERT INTO Payslip VALUES ('P10', 'D''SOUZA', '2025-12-20 00:00:00', 1.00, 2.00, 10.00)");
  screen->ListViewAdvance.ListItems().Clear();
  FillList({{"D'SOUZA", "No", true}});
  ui->AnswerSave(target);

  Write(kPeriod, "'D'SOUZA'");

  const QList<QByteArray> lines = Read(target).split('\n');
  ASSERT_EQ(lines.size(), 5);  // four records and what follows the last CR LF
  EXPECT_EQ(lines[2].mid(76, 20), "D'SOUZA             ");
  EXPECT_EQ(lines[3], "99" "0000001" "000000000000200" "000000000000100" "000000000000000000100" "\r");
  EXPECT_EQ(Marks(), QStringList{"D'SOUZA|12-2025|Yes"});
}

}  // namespace

namespace {

// An amount counts when it is at least half a sen: a member whose shares
// come to less is left out and named, as every statutory file leaves him
// out, rather than declared with 0.00; the half sen itself is one sen.
TEST_F(EpfFormAFileTest, AMemberWhoseSharesComeToUnderHalfASenIsLeftOutAndNamed) {
  struct Case {
    const char* share;  // E004's employee's share, his employer's 0
    bool counts;
  };
  const Case cases[] = {{"0.004", false}, {"0.001", false}, {"0.0049999", false}, {"0.005", true}};
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    Exec(QStringLiteral("UPDATE Payslip SET EESEPF = %1, EEREPF = 0 WHERE PaySlip_No = 'P07'").arg(c.share));
    ui->Clear();
    const QString out = folder.File(QStringLiteral("out/case%1").arg(++number));
    ui->AnswerSave(out);

    Write();

    const QByteArray file = Read(out);
    ASSERT_FALSE(ui->Prompts().empty());
    const QString told = ui->Prompts().back().text;
    if (c.counts) {
      // His employer's share 0, his own one sen.
      EXPECT_TRUE(file.contains("Lim Ah Kow")) << file.toStdString();
      EXPECT_TRUE(file.contains("E004                000000000000000001000000000080000")) << file.toStdString();
      EXPECT_FALSE(told.contains("Lim Ah Kow")) << told.toStdString();
    } else {
      EXPECT_FALSE(file.contains("Lim Ah Kow")) << file.toStdString();
      EXPECT_TRUE(
          told.contains("The employee's EPF contribution of 12-2025 comes to 0.00 to the sen, and the file carries no "
                        "contribution of nothing:\nemployee E004 (Lim Ah Kow)."))
          << told.toStdString();
    }
  }
}

}  // namespace
