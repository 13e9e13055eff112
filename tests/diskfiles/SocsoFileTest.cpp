#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "FailingCommit.h"
#include "ReturnFileFixture.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/SocsoFile.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_SOCSO_Return.h"

namespace {

using forms::PromptKind;

constexpr const char* kPeriod = "03-2024";
constexpr const char* kTicked = "'E001', 'E002', 'E003', 'E004', 'E005', 'E007'";
constexpr const char* kStamp = "05042024090507";
constexpr const char* kCompleted = "Operation completed.";
constexpr const char* kNoRecord = "No record to proceed with.  Operation cancelled.";
constexpr const char* kNothingDone = " No file was written and no employee was marked as sent.";

// Why each file leaves out a ticked employee, as its completion names him:
// each reason begins a sentence on a line of its own.
const QString kNoSocso = QStringLiteral(
    "None of the employee's payslips of 03-2024 holds a SOCSO contribution (the employee's and employer's shares added "
    "above 0.00)");
const QString kNoEis = QStringLiteral(
    "None of the employee's payslips of 03-2024 holds an EIS contribution (the employee's and employer's shares added "
    "above 0.00)");
QString NothingToTheSen(const char* contribution) {
  return QStringLiteral(
             "The employee's %1 contribution of 03-2024 comes to 0.00 to the sen, and the file carries no "
             "contribution of nothing")
      .arg(QLatin1String(contribution));
}
// Of the combined file, whose line carries both contributions.
const QString kNeitherToTheSen = QStringLiteral(
    "The employee's SOCSO and EIS contributions of 03-2024 come to 0.00 to the sen, and the file carries no "
    "contribution of nothing");
const QString kLim = QStringLiteral("employee E004 (Lim Ah Kow)");
const QString kChong = QStringLiteral("employee E003 (Chong Wei)");
const QString kSiti = "employee E002 (siti " + QString(150, 'a') + "END45)";

enum class File { Borang8A, SocsoAndEis, Eis };

QByteArray Expected(const char* name) { return Read(QStringLiteral(BRELTPAY_DISKFILES_EXPECTED "/") + name); }

// A company whose March 2024 payslips hold SOCSO and EIS shares:
// E001 SOCSO and EIS (and a February payslip); E002 two payslips with SOCSO
// only, half sen among them, a name of 160 characters and a SOCSO number of
// five groups; E003 shares that round to no sen; E004 EIS only; E005 sent
// before (the list shows it); E006 not ticked; E007 marked in the database
// but shown unmarked. E001 is listed twice.
class SocsoFileTest : public ReturnFileTest<frmMonthly_SOCSO_Return> {
 protected:
  void SetUp() override {
    ReturnFileTest::SetUp();
    QDir(folder.Path()).mkpath("out");
    winenv::Clock::Fix(QDateTime(QDate(2024, 4, 5), QTime(9, 5, 7)));
    CreateCompany();
    OpenScreen(kPeriod);
    FillList({{"E001", "No", true},
              {"E001", "No", true},
              {"E002", "No", true},
              {"E003", "No", true},
              {"E004", "No", true},
              {"E005", "Yes", true},
              {"E006", "No", false},
              {"E007", "No", true}});
    ui = &FreshScriptedUi();
  }

  // The company, the list and the prompts as they were before a case of a
  // table.
  void Reset() {
    for (const char* table : {"SA_Company_Profile", "Employee", "Payslip", "MonthlySOCSODisk"})
      Exec(QStringLiteral("DROP TABLE %1").arg(table));
    CreateCompany();
    for (const QString& name : OutFiles()) QFile::remove(folder.File("out/" + name));
    const forms::ListItemCollection& rows = screen->ListViewAdvance.ListItems();
    for (int i = 1; i <= rows.Count(); ++i) rows(i).SetSubItems(3, kUnchangedDisk[i - 1]);
    ui->Clear();
  }

  static void CreateCompany() {
    Exec("CREATE TABLE SA_Company_Profile (Company_Id TEXT COLLATE NOCASE PRIMARY KEY, Company_Name TEXT, "
         "Person_In_Charge TEXT, SOCSO_Code TEXT, Company_Registration_Number TEXT)");
    Exec("INSERT INTO SA_Company_Profile VALUES ('ACME', 'Acme Sdn Bhd', 'Ali', ' A123-4567-89 ', ' 123456-X ')");
    Exec("CREATE TABLE Employee (Employee_No TEXT COLLATE NOCASE PRIMARY KEY, Employee_Name TEXT, IC_No TEXT, "
         "SOCSO_Code TEXT)");
    Exec("INSERT INTO Employee VALUES "
         "('E001', 'Ahmad bin Abu', '850101-14-5678', '850101-14-5678'), "
         "('E002', 'siti ' || replace(hex(zeroblob(75)), '0', 'a') || 'END45', NULL, '12-34-5678-901-23'), "
         "('E003', ' Chong Wei ', 'A12-34-56-78', NULL), "
         "('E004', 'Lim Ah Kow', ' 880808-08-8888 ', '4400-1234'), "
         "('E005', 'José Tan', '770707-07-7777', '770707-07-7777'), "
         "('E006', 'Not Ticked', '1', '1'), "
         "('E007', 'Kumar a/l Raju', '660606-06-6666', '660606-06-6666')");
    Exec("CREATE TABLE Payslip (PaySlip_No TEXT PRIMARY KEY, Employee_No TEXT COLLATE NOCASE, Pay_Date DATETIME, "
         "SOCSO_Base REAL, EESSOCSO REAL, EERSOCSO REAL, EESSIP REAL, EERSIP REAL)");
    Exec("INSERT INTO Payslip VALUES "
         "('P01', 'E001', '2024-03-15 00:00:00', 1500.00, 7.90, 27.65, 3.95, 3.95), "
         "('P02', 'E001', '2024-02-28 00:00:00', 999, 999, 999, 999, 999), "
         "('P03', 'E002', '2024-03-10 00:00:00', 1000.00, 10.005, 20.00, NULL, NULL), "
         "('P04', 'E002', '2024-03-31 00:00:00', 100.00, 1.00, 2.00, NULL, NULL), "
         "('P05', 'E003', '2024-03-20 00:00:00', 0.30, 0.002, 0.002, 0.001, 0.001), "
         "('P06', 'E004', '2024-03-25 00:00:00', 500.00, 0, 0, 2.00, 2.00), "
         "('P07', 'E005', '2024-03-25 00:00:00', 2000.00, 9.75, 34.15, 3.90, 3.90), "
         "('P08', 'E006', '2024-03-25 00:00:00', 100, 1, 1, 1, 1), "
         "('P09', 'E007', '2024-03-25 00:00:00', 3000.00, 14.75, 51.65, 5.90, 5.90)");
    Exec("CREATE TABLE MonthlySOCSODisk (Employee_No TEXT, Pay_Period TEXT, Disk TEXT)");
    Exec("INSERT INTO MonthlySOCSODisk VALUES ('E007', '03-2024', 'Yes'), ('E001', '02-2024', 'Yes')");
  }

  void Write(File file, QString period = kPeriod, QString employees = kTicked) {
    QString extra;
    if (file == File::Eis) {
      OutputEPFSOCSOTAXToDisk::WriteSipDiskFile(period, employees, extra, SaveDialog(), ScreenMarks());
      return;
    }
    QString flag = file == File::SocsoAndEis ? "YES" : "";
    OutputEPFSOCSOTAXToDisk::WriteSocsoDiskFile(period, employees, extra, flag, SaveDialog(), ScreenMarks());
  }

  // The chooser's save dialog and the screen's list and period, as the
  // screen hands them to the writers.
  static forms::CommonDialog& SaveDialog() { return forms::Forms::get<frmEPF_Socso_Disk>().ExportFileDialog; }
  ReturnMarks::DiskMarks ScreenMarks() const { return {screen->ListViewAdvance, {screen->txtPay_Period.Text()}, {}}; }

  static QStringList NewMarks() {
    QStringList marks;
    const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(
        "SELECT * FROM MonthlySOCSODisk WHERE rowid > 2 ORDER BY rowid");
    for (const db::Recordset::Row& row : rows.Rows())
      marks << row[0].toString() + "|" + row[1].toString() + "|" + row[2].toString();
    return marks;
  }

  QStringList OutFiles() const { return QDir(folder.File("out")).entryList(QDir::Files | QDir::Hidden); }

  QString Target() const { return folder.File("out/contribution.txt"); }

  const QStringList kUnchangedDisk{"No", "No", "No", "No", "No", "Yes", "No", "No"};
};

// Each file against its lines worked out by hand; the marks go to the
// employees with a line, once each, and not to those marked before, whose
// rows read "Yes" as their marks stand (E007).
TEST_F(SocsoFileTest, WritesEachFileAndMarksTheEmployeesWithALineOnce) {
  struct Case {
    File file;
    const char* expected;
    const char* proposed;
    QStringList marks;
    QStringList disk;
    QString leftOut;  // the ticked employees without a line, named with why
  };
  const Case cases[] = {
      // E003's contribution rounds to 0000: no line, no mark; E004 has EIS only.
      {File::Borang8A, "BRG8A_March2024.txt", "BRG8A_",
       {"E001|03-2024|Yes", "E002|03-2024|Yes"},
       {"Yes", "Yes", "Yes", "No", "No", "Yes", "No", "Yes"},
       "2 of the 6 ticked employees are not in the file:\n" + NothingToTheSen("SOCSO") + ":\n" + kChong + ".\n" +
           kNoSocso + ":\n" + kLim + "."},
      // E003's SOCSO and EIS both round to nothing: no line, as in every
      // other file; E004 has EIS only.
      {File::SocsoAndEis, "SOCSO_SIP_March2024.txt", "SOCSO_SIP_",
       {"E001|03-2024|Yes", "E002|03-2024|Yes"},
       {"Yes", "Yes", "Yes", "No", "No", "Yes", "No", "Yes"},
       "2 of the 6 ticked employees are not in the file:\n" + kNeitherToTheSen + ":\n" + kChong + ".\n" + kNoSocso +
           ":\n" + kLim + "."},
      // E002 has SOCSO and no EIS shares; E003's round to 0000; E004 has EIS only.
      {File::Eis, "SIP_March2024.txt", "SIP_",
       {"E001|03-2024|Yes", "E004|03-2024|Yes"},
       {"Yes", "Yes", "No", "No", "Yes", "Yes", "No", "Yes"},
       "2 of the 6 ticked employees are not in the file:\n" + kNoEis + ":\n" + kSiti + ".\n" +
           NothingToTheSen("EIS") + ":\n" + kChong + "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Reset();
    ui->AnswerSave(Target());

    Write(c.file);

    EXPECT_EQ(Read(Target()), Expected(c.expected));
    EXPECT_EQ(NewMarks(), c.marks);
    EXPECT_EQ(DiskColumn(), c.disk);
    const auto& prompts = ui->Prompts();
    ASSERT_EQ(prompts.size(), 2u);
    const QString desktop = OutputEPFSOCSOTAXToDisk::GetDesktopPath();
    EXPECT_EQ(prompts[0].kind, PromptKind::SaveDialog);
    EXPECT_EQ(prompts[0].text, desktop + "/" + c.proposed + kStamp);
    EXPECT_EQ(prompts[0].folder, desktop);
    EXPECT_EQ(prompts[0].details, QStringList{"Text Files (*.txt)|*.txt"});
    EXPECT_EQ(prompts[1].kind, PromptKind::MsgBox);
    EXPECT_TRUE(prompts[1].text.startsWith(QString(kCompleted) + "\n\n" + c.leftOut + "\n\nThe file was written to:\n/"))
        << prompts[1].text.toStdString();
    EXPECT_EQ(prompts[1].style, forms::vbOKOnly);
    EXPECT_EQ(prompts[1].title, "BreltPay Reports");  // the program's own title
  }
}

// A share that holds nothing counts as nothing: the payslip still adds its
// other share. E002's second payslip without an employee's SOCSO share adds
// its employer's 2.00 (32.01 for 33.01); E004's payslip without an
// employer's EIS share is in the EIS file by its employee's 2.00.
TEST_F(SocsoFileTest, AShareThatHoldsNothingCountsAsNothing) {
  const struct {
    File file;
    const char* nulled;
    const char* expected;
  } cases[] = {
      {File::Borang8A, "UPDATE Payslip SET EESSOCSO = NULL WHERE PaySlip_No = 'P04'", "BRG8A_NullShare_March2024.txt"},
      {File::Eis, "UPDATE Payslip SET EERSIP = NULL WHERE PaySlip_No = 'P06'", "SIP_NullShare_March2024.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    Reset();
    Exec(c.nulled);
    ui->AnswerSave(Target());

    Write(c.file);

    EXPECT_EQ(Read(Target()), Expected(c.expected));
  }
}

// The SOCSO and EIS files share the marks: what one marked the other does
// not mark again, though it writes the employee's line.
TEST_F(SocsoFileTest, TheTwoFilesShareTheMarks) {
  ui->AnswerSave(Target());
  Write(File::Borang8A);
  ui->AnswerSave(Target());
  Write(File::Eis);
  ui->AnswerSave(Target());
  Write(File::Borang8A);

  EXPECT_EQ(Read(Target()), Expected("BRG8A_March2024.txt"));
  EXPECT_EQ(NewMarks(), (QStringList{"E001|03-2024|Yes", "E002|03-2024|Yes", "E004|03-2024|Yes"}));
}

// Only "YES" exactly chooses the combined layout.
TEST_F(SocsoFileTest, ALowerCaseFlagGivesBorang8A) {
  QString period = kPeriod, employees = kTicked, extra, flag = "yes";
  ui->AnswerSave(Target());

  OutputEPFSOCSOTAXToDisk::WriteSocsoDiskFile(period, employees, extra, flag, SaveDialog(), ScreenMarks());

  EXPECT_EQ(Read(Target()), Expected("BRG8A_March2024.txt"));
}

// An existing file is replaced whole, never appended to.
TEST_F(SocsoFileTest, AnExistingFileIsReplaced) {
  QFile existing(Target());
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("a line of another month\r\n");
  existing.close();
  ui->AnswerSave(Target());

  Write(File::Eis);

  EXPECT_EQ(Read(Target()), Expected("SIP_March2024.txt"));
  EXPECT_EQ(OutFiles(), QStringList{"contribution.txt"});
}

TEST_F(SocsoFileTest, WithoutContributionsTellsTheUserAndAsksForNoFile) {
  const QString noPayslip =
      QStringLiteral("The employee has no payslip of 04-2024 now: press Display to list the month anew");
  struct Case {
    File file;
    const char* period;
    const char* employees;
    QString leftOut;  // each ticked employee named, with why
  };
  const Case cases[] = {
      {File::Borang8A, kPeriod, "'E004'", "The ticked employee is not in the file:\n" + kNoSocso + ":\n" + kLim + "."},
      // The combined layout counts SOCSO shares too.
      {File::SocsoAndEis, kPeriod, "'E004'",
       "The ticked employee is not in the file:\n" + kNoSocso + ":\n" + kLim + "."},
      {File::Eis, kPeriod, "'E002'", "The ticked employee is not in the file:\n" + kNoEis + ":\n" + kSiti + "."},
      // A contribution of nothing to the sen: no line, so no file is asked for.
      {File::Eis, kPeriod, "'E003'",
       "The ticked employee is not in the file:\n" + NothingToTheSen("EIS") + ":\n" + kChong + "."},
      {File::Borang8A, kPeriod, "'E003'",
       "The ticked employee is not in the file:\n" + NothingToTheSen("SOCSO") + ":\n" + kChong + "."},
      // Both left out, each for his own reason.
      {File::Eis, kPeriod, "'E002', 'E003'",
       "None of the 2 ticked employees is in the file:\n" + kNoEis + ":\n" + kSiti + ".\n" + NothingToTheSen("EIS") +
           ":\n" + kChong + "."},
      {File::Borang8A, "04-2024", "'E001', 'E007'",
       "None of the 2 ticked employees is in the file:\n" + noPayslip +
           ":\nemployee E001 (Ahmad bin Abu);\nemployee E007 (Kumar a/l Raju)."},
      // A period is a value, never SQL.
      {File::Eis, "03-2024' OR '1' = '1", "'E001'",
       "The ticked employee is not in the file:\nThe employee has no payslip of 03-2024' OR '1' = '1 now: press "
       "Display to list the month anew:\nemployee E001 (Ahmad bin Abu)."},
      {File::SocsoAndEis, kPeriod, "'E001'') OR (''1'' = ''1'",
       "The ticked employee is not in the file:\nThe employee is not in the payroll's employee records:\n"
       "employee E001') OR ('1' = '1."},
      {File::Borang8A, kPeriod, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.period) + " " + c.employees);
    ui->Clear();
    Write(c.file, c.period, c.employees);

    const auto& prompts = ui->Prompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, c.leftOut.isEmpty() ? QString(kNoRecord) : kNoRecord + QString("\n\n") + c.leftOut);
    EXPECT_EQ(prompts[0].style, forms::vbInformation);
    EXPECT_EQ(prompts[0].title, " ");
  }
  EXPECT_TRUE(OutFiles().isEmpty());
  EXPECT_TRUE(NewMarks().isEmpty());
  EXPECT_EQ(DiskColumn(), kUnchangedDisk);
}

TEST_F(SocsoFileTest, ACancelledDialogWritesAndMarksNothingSilently) {
  Write(File::SocsoAndEis);

  ASSERT_EQ(ui->Prompts().size(), 1u);
  EXPECT_EQ(ui->Prompts()[0].kind, PromptKind::SaveDialog);
  EXPECT_TRUE(OutFiles().isEmpty());
  EXPECT_TRUE(NewMarks().isEmpty());
  EXPECT_EQ(DiskColumn(), kUnchangedDisk);
}

// A value that would move the fields after it refuses the whole file before
// the dialog: no file (an existing one keeps its content), no mark.
TEST_F(SocsoFileTest, AValueWiderThanItsFieldRefusesTheWholeFile) {
  struct Case {
    const char* name;
    File file;
    const char* breakIt;
    const char* told;
  };
  const Case cases[] = {
      {"an employer code of 14 characters without its dashes", File::Borang8A,
       "UPDATE SA_Company_Profile SET SOCSO_Code = 'A123-4567-8901-23'",
       "The employer's SOCSO code \"A1234567890123\" has 14 characters without its dashes; its field holds 12."},
      {"the same in the EIS file", File::Eis, "UPDATE SA_Company_Profile SET SOCSO_Code = 'A123-4567-8901-23'",
       "The employer's SOCSO code \"A1234567890123\" has 14 characters without its dashes; its field holds 12."},
      {"a share of RM 10,000.00", File::SocsoAndEis, "UPDATE Payslip SET EERSOCSO = 10000 WHERE PaySlip_No = 'P07'",
       "The employer's SOCSO share of the employee E005 (José Tan), RM 10,000.00, is wider than its field of 6 "
       "characters."},
      {"a negative share of RM -1,000.00", File::SocsoAndEis,
       "UPDATE Payslip SET EESSOCSO = -1000, EERSOCSO = 2000 WHERE PaySlip_No = 'P01'",
       "The employee's SOCSO share of the employee E001 (Ahmad bin Abu), RM -1,000.00, is wider than its field of 6 "
       "characters."},
      {"wages of fifteen digits", File::SocsoAndEis,
       "UPDATE Payslip SET SOCSO_Base = 1000000000000 WHERE PaySlip_No = 'P09'",
       "The SOCSO wages of the employee E007 (Kumar a/l Raju), RM 1,000,000,000,000.00, is wider than its field of 14 "
       "characters."},
      {"a contribution of fifteen digits", File::Borang8A,
       "UPDATE Payslip SET EESSOCSO = 0, EERSOCSO = 1000000000000 WHERE PaySlip_No = 'P01'",
       "The SOCSO contribution of the employee E001 (Ahmad bin Abu), RM 1,000,000,000,000.00, is wider than its field "
       "of 14 characters."},
      {"an EIS contribution of fifteen digits", File::Eis,
       "UPDATE Payslip SET EESSIP = 0, EERSIP = 1000000000000 WHERE PaySlip_No = 'P01'",
       "The EIS contribution of the employee E001 (Ahmad bin Abu), RM 1,000,000,000,000.00, is wider than its field of "
       "14 characters."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Exec(c.breakIt);
    QFile existing(Target());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept\r\n");
    existing.close();
    ui->AnswerSave(Target());

    Write(c.file);

    EXPECT_EQ(Read(Target()), QByteArray("kept\r\n"));
    EXPECT_EQ(OutFiles(), QStringList{"contribution.txt"});
    EXPECT_TRUE(NewMarks().isEmpty());
    EXPECT_EQ(DiskColumn(), kUnchangedDisk);
    const auto& prompts = ui->Prompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].kind, PromptKind::MsgBox);
    EXPECT_EQ(prompts[0].text, QString(c.told) + kNothingDone);
    EXPECT_EQ(prompts[0].style, forms::vbInformation);
    EXPECT_EQ(prompts[0].title, "Cancel");
  }
}

// The file and its marks go together: a mark the database refuses leaves
// neither.
TEST_F(SocsoFileTest, ARefusedMarkLeavesNeitherFileNorMarks) {
  Exec("CREATE TRIGGER RefuseE002 BEFORE INSERT ON MonthlySOCSODisk WHEN NEW.Employee_No = 'E002' "
       "BEGIN SELECT RAISE(ABORT, 'E002 is refused'); END");
  ui->AnswerSave(Target());

  Write(File::Borang8A);

  EXPECT_TRUE(OutFiles().isEmpty());
  EXPECT_TRUE(NewMarks().isEmpty());
  EXPECT_EQ(DiskColumn(), kUnchangedDisk);
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "The SOCSO file (Borang 8A) \"" + QDir::toNativeSeparators(Target()) +
                                  "\" could not be completed: E002 is refused." + kNothingDone);
  EXPECT_EQ(messages[0].title, "Cancel");
}

// The marks' commit fails once the file is complete and in place: the file
// is taken away again and the one it replaced put back, nothing is marked,
// and the clerk is told so.
TEST_F(SocsoFileTest, AFailedCommitOfTheMarksTakesTheFileAwayAgain) {
  QFile earlier(Target());
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("an earlier file\r\n");
  earlier.close();
  ui->AnswerSave(Target());
  {
    const FailingCommit failing(DBConnection::CompanyConnection(), Target());
    Write(File::Eis);
    EXPECT_EQ(failing.AtCommit(), Expected("SIP_March2024.txt"));
  }

  EXPECT_EQ(Read(Target()), QByteArray("an earlier file\r\n"));
  EXPECT_EQ(OutFiles(), QStringList{"contribution.txt"});
  EXPECT_TRUE(NewMarks().isEmpty());
  EXPECT_EQ(DiskColumn(), kUnchangedDisk);
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "The file " + Target() + " already exists. Replace it?");
  EXPECT_EQ(messages[0].title, "EIS file");
  EXPECT_EQ(messages[1].text, "What goes with the file \"" + QDir::toNativeSeparators(Target()) +
                                  "\" could not be stored: constraint failed. The file was taken away again and the "
                                  "file it replaced put back. No employee was marked as sent.");
  EXPECT_EQ(messages[1].title, "Cancel");
}

// Employee numbers reach the query and the marks as values.
TEST_F(SocsoFileTest, AnApostropheInAnEmployeeNumberIsAValue) {
  Exec("INSERT INTO Employee VALUES ('D''SOUZA', 'Dsouza', '1', '1')");
  Exec("INSERT INTO Payslip VALUES ('P10', 'D''SOUZA', '2024-03-20 00:00:00', 10.00, 1.00, 2.00, 0.5, 0.5)");
  screen->ListViewAdvance.ListItems().Clear();
  FillList({{"D'SOUZA", "No", true}});
  ui->AnswerSave(Target());

  Write(File::Eis, kPeriod, "'D'SOUZA'");

  EXPECT_EQ(Read(Target()).mid(32, 24), QByteArray("1           DSOUZA      "));
  EXPECT_EQ(NewMarks(), QStringList{"D'SOUZA|03-2024|Yes"});
}

// An employee number holding a NUL character is his alone: ticked beside
// the employee whose number is the part before the NUL, each file writes
// each of them with his own record and marks each once, the NUL kept.
TEST_F(SocsoFileTest, ANulInAnEmployeeNumberIsHisAlone) {
  const QString odd = QString("E0") + QChar(0) + "X";
  for (const File file : {File::Borang8A, File::SocsoAndEis, File::Eis}) {
    SCOPED_TRACE(static_cast<int>(file));
    Reset();
    Exec("INSERT INTO Employee VALUES ('E0' || char(0) || 'X', 'Odd Number', '1', '1'), "
         "('E0', 'Part Before', '2', '2')");
    Exec("INSERT INTO Payslip VALUES "
         "('P10', 'E0' || char(0) || 'X', '2024-03-20 00:00:00', 10.00, 1.00, 2.00, 0.5, 0.5), "
         "('P11', 'E0', '2024-03-20 00:00:00', 20.00, 3.00, 4.00, 1.5, 1.5)");
    screen->ListViewAdvance.ListItems().Clear();
    FillList({{"E0 X", "No", true}, {"E0", "No", true}});
    screen->ListViewAdvance.ListItems()(1).SetSubItems(1, odd);
    ui->AnswerSave(Target());

    Write(file, kPeriod, "'" + odd + "', 'E0'");

    const QList<QByteArray> lines = Read(Target()).split('\n');
    ASSERT_EQ(lines.size(), 3);  // and what follows the last CR LF
    EXPECT_EQ(lines[0].mid(32, 23), QByteArray("2           PART BEFORE"));
    EXPECT_EQ(lines[1].mid(32, 23), QByteArray("1           ODD NUMBER "));
    EXPECT_EQ(NewMarks(), (QStringList{odd + "|03-2024|Yes", "E0|03-2024|Yes"}));
  }
}

// A list of hundreds of employees, ticked in an order of its own: a line
// each in the order of the employee numbers, a mark each in the order of the
// list's rows, and every row shows its mark.
TEST_F(SocsoFileTest, AListOfHundredsIsMarkedInTheOrderOfItsRows) {
  constexpr int kEmployees = 600;
  const QString numbers = QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(kEmployees);
  Exec(numbers + "INSERT INTO Employee SELECT printf('L%04d', i), 'Listed ' || i, '1', '1' FROM n");
  Exec(numbers + "INSERT INTO Payslip SELECT printf('Q%04d', i), printf('L%04d', i), '2024-03-20 00:00:00', "
                 "100.00, 0.25, 0.75, 0, 0 FROM n");
  forms::ListView& list = screen->ListViewAdvance;
  list.ListItems().Clear();
  QStringList ticked, marks;
  // Every third employee first, then the rest, so that the rows' order is
  // neither the numbers' nor their reverse.
  for (int start : {3, 1, 2})
    for (int i = start; i <= kEmployees; i += 3) {
      const QString employeeNo = QStringLiteral("L%1").arg(i, 4, 10, QLatin1Char('0'));
      forms::ListItem& row = list.ListItems().Add(employeeNo);
      row.SetSubItems(1, employeeNo);
      row.SetSubItems(2, "No");
      row.SetSubItems(3, "No");
      row.SetChecked(true);
      ticked << "'" + employeeNo + "'";
      marks << employeeNo + "|03-2024|Yes";
    }
  ui->AnswerSave(Target());

  Write(File::Borang8A, kPeriod, ticked.join(", "));

  const QList<QByteArray> lines = Read(Target()).split('\n');
  ASSERT_EQ(lines.size(), kEmployees + 1);  // and what follows the last CR LF
  EXPECT_EQ(lines[0].mid(32, 12), QByteArray("1           "));
  EXPECT_EQ(lines[0].mid(44, 10), QByteArray("LISTED 1  "));
  EXPECT_EQ(lines[kEmployees - 1].mid(44, 10), QByteArray("LISTED 600"));
  EXPECT_EQ(NewMarks(), marks);
  EXPECT_EQ(DiskColumn(), QStringList(kEmployees, "Yes"));
}

// The chooser's entries reach the writers through the screen, which takes
// the layout from the chooser's selected entry.
TEST_F(SocsoFileTest, TheScreenPassesItsTicksAndTheChoosersLayout) {
  frmEPF_Socso_Disk& chooser = forms::Forms::get<frmEPF_Socso_Disk>();
  forms::ListView& formats = chooser.Listview_Disk;
  while (formats.ColumnHeaders().Count() < 3) formats.ColumnHeaders().Add("Column");
  struct Case {
    const char* entry;
    bool eis;
    const char* expected;
  };
  const Case cases[] = {
      {"Socso & EIS Disk File", false, "SOCSO_SIP_March2024.txt"},
      {"Socso Disk File", false, "BRG8A_March2024.txt"},
      {"SIP Disk File", true, "SIP_March2024.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    formats.ListItems().Clear();
    forms::ListItem& row = formats.ListItems().Add("1");
    row.SetSubItems(1, c.entry);
    formats.SetSelectedItem(&row);
    ui->AnswerSave(Target());

    if (c.eis)
      screen->mnSIP_Click();
    else
      screen->mnSOCSO_Click();

    EXPECT_EQ(Read(Target()), Expected(c.expected));
  }

  ui->Clear();
  for (int i = 1; i <= screen->ListViewAdvance.ListItems().Count(); ++i)
    screen->ListViewAdvance.ListItems()(i).SetChecked(false);
  screen->mnSOCSO_Click();
  screen->mnSIP_Click();
  EXPECT_EQ(Messages().size(), 2u);
  for (const auto& message : Messages())
    EXPECT_EQ(message.text,
              "No record to export to disk: no employee is ticked. Tick in the list the employees to export.");
}

// The Borang 8A export takes the screen's ticks and always the Borang 8A
// layout, though the chooser's selected entry is the combined one: E003's
// contribution rounds to no sen and writes no line there, where the
// combined layout would write one.
TEST_F(SocsoFileTest, TheBorang8AExportIgnoresTheChoosersEntry) {
  frmEPF_Socso_Disk& chooser = forms::Forms::get<frmEPF_Socso_Disk>();
  forms::ListView& formats = chooser.Listview_Disk;
  while (formats.ColumnHeaders().Count() < 3) formats.ColumnHeaders().Add("Column");
  forms::ListItem& combined = formats.ListItems().Add("1");
  combined.SetSubItems(1, "Socso & EIS Disk File");
  formats.SetSelectedItem(&combined);
  forms::ListItemCollection& rows = screen->ListViewAdvance.ListItems();
  for (int i = 1; i <= rows.Count(); ++i) {
    const QString employeeNo = rows(i).SubItems(1);
    rows(i).SetChecked(employeeNo == "E001" || employeeNo == "E003");
  }
  ui->AnswerSave(Target());

  screen->ExportBorang8ADisk();

  EXPECT_EQ(Read(Target()), Expected("BRG8A_E001_March2024.txt"));
  EXPECT_EQ(NewMarks(), QStringList{"E001|03-2024|Yes"});
  EXPECT_EQ(DiskColumn(), (QStringList{"Yes", "Yes", "No", "No", "No", "Yes", "No", "No"}));
  const auto& prompts = ui->Prompts();
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0].text, OutputEPFSOCSOTAXToDisk::GetDesktopPath() + "/BRG8A_" + kStamp);

  // Nothing ticked: the screen's message, no dialog, no file.
  QFile::remove(Target());
  ui->Clear();
  for (int i = 1; i <= rows.Count(); ++i) rows(i).SetChecked(false);
  screen->ExportBorang8ADisk();
  ASSERT_EQ(ui->Prompts().size(), 1u);
  EXPECT_EQ(ui->Prompts()[0].kind, PromptKind::MsgBox);
  EXPECT_TRUE(ui->Prompts()[0].text.startsWith("No record to export to disk")) << ui->Prompts()[0].text.toStdString();
  EXPECT_TRUE(OutFiles().isEmpty());

  // An empty list returns without a word.
  ui->Clear();
  rows.Clear();
  screen->ExportBorang8ADisk();
  EXPECT_TRUE(ui->Prompts().empty());
  EXPECT_TRUE(OutFiles().isEmpty());
}

}  // namespace
