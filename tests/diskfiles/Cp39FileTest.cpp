#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "FailingCommit.h"
#include "ReturnFileFixture.h"
#include "diskfiles/Cp39File.h"
#include "diskfiles/FileProcedures.h"
#include "returns/frmMonthly_Tax_Return.h"

namespace {

constexpr const char* kPeriod = "12-2025";
constexpr const char* kTicked = "'E001', 'E002', 'E003', 'E004', 'E005', 'E006', 'E007', 'E008'";
constexpr const char* kConfirm = "Ready to save Tax Return text file to your desktop.  Proceed?";
constexpr const char* kNoRecord = "No record to disk.";
constexpr const char* kNothingWritten = " No file was written and no employee was marked as sent.";
constexpr const char* kFileName = "CP39_14012026090507.TXT";

// The ticked employees as the completions name them, and why each is left out.
const QStringList kNames{"employee E001 (Ahmad bin Abu)",
                         "employee E002 (Siti Aminah binti Abdullah)",
                         "employee E003 (Joko Prasetyo)",
                         "employee E004 (Nurul Ain binti Mohd Shahrizal Al-Haj Tengku Abdul Rahman Putra Jamila)",
                         "employee E005 (Lost Nationality)",
                         "employee E006 (Other Area)",
                         "employee E007 (Jos\u00e9 Wong Mei Ling)",
                         "employee E008 (November Only)"};
QString NoPayslip(const QString& period) {
  return "the employee has no payslip of " + period + " now: press Display to list the month anew";
}
QString OtherArea(const QString& stored, const QString& area) {
  return "the employee's tax area in the payroll's employee records is \"" + stored + "\", not \"" + area +
         "\", the area listed: choose the tax area \"" + stored + "\" and press Display, or untick the employee";
}
// "<Why>:\n<employee>;\n<employee>." of the employees numbered (from 1):
// each reason begins a sentence on a line of its own.
QString Named(const QString& why, std::initializer_list<int> employees) {
  QStringList named;
  for (const int e : employees) named << kNames[e - 1];
  return why.left(1).toUpper() + why.mid(1) + ":\n" + named.join(";\n") + ".";
}

QByteArray ExpectedFile() { return Read(QStringLiteral(BRELTPAY_DISKFILES_EXPECTED "/CP39_December2025.TXT")); }

// A company whose December 2025 payslips carry tax for the tax area KUC:
// E001 two payslips (and one each in November 2025 and January 2026), E002
// a married woman with tax and CP38, E003 a foreign worker with CP38 only,
// E004 a name of 70 characters and an old IC number, E005 a passport and a
// nationality without a row, E006 of the tax area KL, E007 a Null CP38 and a
// nationality without a country code, E008 no payslip in the month, E009
// not ticked.
class Cp39FileTest : public ReturnFileTest<frmMonthly_Tax_Return> {
 protected:
  void SetUp() override {
    ReturnFileTest::SetUp();
    winenv::Clock::Fix(QDateTime(QDate(2026, 1, 14), QTime(9, 5, 7)));
    CreateCompany();
    OpenScreen(kPeriod);
    screen->cboTax_Area.SetText("KUC");
    FillList({{"E001", "No", true},
              {"E002", "No", true},
              {"E003", "Yes", true},
              {"E004", "No", true},
              {"E005", "No", true},
              {"E006", "No", true},
              {"E007", "No", true},
              {"E008", "No", true},
              {"E009", "No", false}});
    ui = &FreshScriptedUi();
    desktop = OutputEPFSOCSOTAXToDisk::GetDesktopPath();
  }

  static void CreateCompany() {
    Exec("CREATE TABLE SA_Company_Profile (Company_Id TEXT COLLATE NOCASE PRIMARY KEY, Company_Name TEXT, "
         "Kuching_Tax_Code TEXT, Kuala_Lumpur_Tax_Code TEXT, Kota_Kinabalu_Tax_Code TEXT)");
    Exec("INSERT INTO SA_Company_Profile VALUES ('ACME', 'Acme Sdn Bhd', 'E 1234567-08', 'E 9876543210', 'none')");
    Exec("CREATE TABLE Nationality (Nationality_Code TEXT COLLATE NOCASE PRIMARY KEY, Country_Code TEXT)");
    Exec("INSERT INTO Nationality VALUES ('MAL', 'MY'), ('IDN', 'ID'), ('UNK', NULL)");
    Exec("CREATE TABLE Employee (Employee_No TEXT COLLATE NOCASE PRIMARY KEY, Employee_Name TEXT COLLATE NOCASE, "
         "Old_IC_No TEXT, New_IC_No TEXT, Tax_Code TEXT, Sex TEXT, M_Status TEXT, Passport_No TEXT, "
         "Nationality TEXT COLLATE NOCASE, Tax_Area TEXT COLLATE NOCASE)");
    Exec("INSERT INTO Employee VALUES "
         "('E001', 'Ahmad bin Abu', NULL, '850101-14-5678', 'SG 10234567890', 'M', 'M', NULL, 'MAL', 'KUC'), "
         "('E002', 'Siti Aminah binti Abdullah', NULL, '900202-13-1234', NULL, 'F', 'M', NULL, 'MAL', 'KUC'), "
         "('E003', 'Joko Prasetyo', NULL, NULL, 'SG 62646487921', 'F', 'm', 'B7537889', 'IDN', 'KUC'), "
         "('E004', 'Nurul Ain binti Mohd Shahrizal Al-Haj Tengku Abdul Rahman Putra Jamila', 'A1234567', NULL, '', "
         "'F', 'S', 'X999', 'MAL', 'KUC'), "
         "('E005', 'Lost Nationality', NULL, '1', '1', 'M', 'S', 'Q7777', 'XXX', 'KUC'), "
         "('E006', 'Other Area', NULL, '2', '2', 'M', 'S', NULL, 'MAL', 'KL'), "
         "('E007', 'José Wong Mei Ling', NULL, 'ab-12', 'ABC', 'M', 'M', 'P123', 'UNK', 'KUC'), "
         "('E008', 'November Only', NULL, '3', '3', 'M', 'S', NULL, 'MAL', 'KUC'), "
         "('E009', 'Not Ticked', NULL, '4', '4', 'M', 'S', NULL, 'MAL', 'KUC')");
    Exec("CREATE TABLE Payslip (PaySlip_No TEXT PRIMARY KEY, Employee_No TEXT COLLATE NOCASE, Pay_Date DATETIME, "
         "TaxAfterZakat REAL, CP38 REAL)");
    Exec("INSERT INTO Payslip VALUES "
         "('P01', 'E001', '2025-12-15 00:00:00', 100.10, 0), "
         "('P02', 'E001', '2025-12-31 00:00:00', 49.905, 0), "
         "('P03', 'E001', '2025-11-30 00:00:00', 999, 999), "
         "('P04', 'E001', '2026-01-01 00:00:00', 888, 888), "
         "('P05', 'E002', '2025-12-31 00:00:00', 1234.56, 20.00), "
         "('P06', 'E003', '2025-12-31 00:00:00', 0, 300), "
         "('P07', 'E004', '2025-12-31 00:00:00', 0.5, 0), "
         "('P08', 'E005', '2025-12-31 00:00:00', 77, 0), "
         "('P09', 'E006', '2025-12-31 00:00:00', 10, 0), "
         "('P10', 'E007', '2025-12-31 00:00:00', 40.00, NULL), "
         "('P11', 'E008', '2025-11-28 00:00:00', 60, 0), "
         "('P12', 'E009', '2025-12-31 00:00:00', 5, 0)");
    Exec("CREATE TABLE MonthlyTaxDisk (Employee_No TEXT, Pay_Period TEXT, Tax_Area TEXT, Disk TEXT)");
    Exec("CREATE TABLE Tax_Area (Tax_Area_Code TEXT COLLATE NOCASE PRIMARY KEY, Description TEXT COLLATE NOCASE)");
    Exec("INSERT INTO Tax_Area (Tax_Area_Code) VALUES ('KUC'), ('KL'), ('KK'), ('MIRI')");
  }

  qint16 Write(QString period = kPeriod, QString employees = kTicked, QString taxArea = "KUC") {
    QString extra;
    qint16 count = 99;
    OutputEPFSOCSOTAXToDisk::WriteCP39DiskFile(
        period, employees, extra, taxArea, count,
        {screen->ListViewAdvance, {screen->txtPay_Period.Text(), screen->cboTax_Area.Text()}, {}});
    return count;
  }

  static QStringList Marks() { return ReturnFileTest::Marks("MonthlyTaxDisk", 4); }

  QStringList DesktopFiles() const { return QDir(desktop).entryList(QDir::Files | QDir::Hidden); }

  // The messages after the confirmation.
  std::vector<forms::ScriptedUi::Prompt> Told() const {
    std::vector<forms::ScriptedUi::Prompt> told = Messages();
    if (!told.empty() && told.front().text == kConfirm) told.erase(told.begin());
    return told;
  }

  const QStringList kUnchangedDiskRows{"No", "No", "Yes", "No", "No", "No", "No", "No", "No"};
  QString desktop;
};

// The header's totals and counts are those of the six lines: E005, whose
// nationality has no row, is written as one whose nationality has no
// country code (no passport, two blanks for the code), counted and marked.
// The marks go to the ticked rows written that were not sent before.
TEST_F(Cp39FileTest, WritesTheFileAndMarksTheTickedUnsentEmployeesWritten) {
  EXPECT_EQ(Write(), 5);

  EXPECT_EQ(DesktopFiles(), QStringList{kFileName});
  EXPECT_EQ(Read(QDir(desktop).filePath(kFileName)), ExpectedFile());
  EXPECT_EQ(Marks(), (QStringList{"E001|12-2025|KUC|Yes", "E002|12-2025|KUC|Yes", "E004|12-2025|KUC|Yes",
                                  "E005|12-2025|KUC|Yes", "E007|12-2025|KUC|Yes"}));
  EXPECT_EQ(DiskColumn(), (QStringList{"Yes", "Yes", "Yes", "Yes", "Yes", "No", "Yes", "No", "No"}));

  const auto& prompts = ui->Prompts();
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0].text, kConfirm);
  EXPECT_EQ(prompts[0].style, forms::vbYesNo + forms::vbExclamation);
  EXPECT_EQ(prompts[0].title, "Tax Return");
  // E006 of another tax area and E008 without a December payslip, both
  // ticked, are named with why they have no line.
  EXPECT_EQ(prompts[1].text, "Operation completed.\n\n2 of the 8 ticked employees are not in the file:\n" +
                                 Named(OtherArea("KL", "KUC"), {6}) + "\n" + Named(NoPayslip("12-2025"), {8}) +
                                 "\n\nThe file was written to:\n" + QDir(desktop).filePath(kFileName));
  EXPECT_EQ(prompts[1].style, forms::vbOKOnly);
}

// A second run writes the file anew under a new stamp and marks nobody twice.
TEST_F(Cp39FileTest, ASecondRunWritesANewFileAndMarksNobodyTwice) {
  Write();
  winenv::Clock::Fix(QDateTime(QDate(2026, 1, 14), QTime(9, 6, 0)));
  Write();

  EXPECT_EQ(DesktopFiles(), (QStringList{kFileName, "CP39_14012026090600.TXT"}));
  EXPECT_EQ(Read(QDir(desktop).filePath("CP39_14012026090600.TXT")), ExpectedFile());
  EXPECT_EQ(Marks().size(), 5);
}

// A second copy of the screen sent E002 after this list was filled: the
// file holds him, his mark is not stored twice, and his row reads "Yes".
TEST_F(Cp39FileTest, AMarkStoredByAnotherCopyMeanwhileIsNotStoredTwice) {
  Exec("INSERT INTO MonthlyTaxDisk VALUES ('E002', '12-2025', 'KUC', 'Yes')");

  EXPECT_EQ(Write(), 5);

  EXPECT_EQ(Read(QDir(desktop).filePath(kFileName)), ExpectedFile());
  EXPECT_EQ(Marks(), (QStringList{"E002|12-2025|KUC|Yes", "E001|12-2025|KUC|Yes", "E004|12-2025|KUC|Yes",
                                  "E005|12-2025|KUC|Yes", "E007|12-2025|KUC|Yes"}));
  EXPECT_EQ(DiskColumn(), (QStringList{"Yes", "Yes", "Yes", "Yes", "Yes", "No", "Yes", "No", "No"}));
}

// A control character never splits a line: an identity card number that
// holds one refuses the file, naming the employee and the field, and in a
// name each is written as one blank.
TEST_F(Cp39FileTest, AControlCharacterNeverSplitsALine) {
  Exec("UPDATE Employee SET New_IC_No = '900202-13' || char(9) || '1234' WHERE Employee_No = 'E002'");
  Write();
  const auto told = Told();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, QString("The new identity card number of the employee E002 (Siti Aminah binti Abdullah) "
                                  "holds a tab (at position 9), which cannot stand in the file.") +
                              kNothingWritten);
  EXPECT_TRUE(DesktopFiles().isEmpty());
  EXPECT_TRUE(Marks().isEmpty());

  Exec("UPDATE Employee SET New_IC_No = '900202-13-1234', "
       "Employee_Name = 'Siti' || char(13, 10) || 'Aminah binti Abdullah' WHERE Employee_No = 'E002'");
  Write();
  QByteArray expected = ExpectedFile();
  expected.replace("Siti Aminah binti Abdullah ", "Siti  Aminah binti Abdullah");
  const QByteArray written = Read(QDir(desktop).filePath(kFileName));
  EXPECT_EQ(written, expected);
  // The header and six detail lines of 136 characters, each ended by CR LF.
  QList<QByteArray> lines = written.split('\n');
  ASSERT_TRUE(lines.takeLast().isEmpty());
  ASSERT_EQ(lines.size(), 7);
  for (qsizetype i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 136 + 1) << "line " << i + 1;
  EXPECT_EQ(Marks().size(), 5);
}

// The marks follow the screen's period and tax area as they read at the
// time of writing; the file follows its arguments.
TEST_F(Cp39FileTest, MarksUnderThePeriodAndTaxAreaTheScreenShows) {
  screen->txtPay_Period.SetText("12-2025 ");
  screen->cboTax_Area.SetText("MIRI");

  Write();

  EXPECT_EQ(Read(QDir(desktop).filePath(kFileName)), ExpectedFile());
  EXPECT_EQ(Marks().first(), "E001|12-2025 |MIRI|Yes");
}

TEST_F(Cp39FileTest, NoAtTheConfirmationDoesNothing) {
  ui->Answer(forms::vbNo);

  EXPECT_EQ(Write(), 99);

  EXPECT_EQ(ui->Prompts().size(), 1u);
  EXPECT_TRUE(DesktopFiles().isEmpty());
  EXPECT_TRUE(Marks().isEmpty());
}

// Without an employee with tax deducted the user is told and nothing is
// written: CP38 alone is not enough.
TEST_F(Cp39FileTest, WithoutTaxDeductedTellsTheUserAndWritesNothing) {
  const QString one = QStringLiteral("The ticked employee is not in the file:\n");
  const QString none = QStringLiteral("None of the 8 ticked employees is in the file:\n");
  const std::initializer_list<int> all{1, 2, 3, 4, 5, 6, 7, 8};
  struct Case {
    const char* period;
    const char* employees;
    const char* taxArea;
    QString leftOut;  // each ticked employee named, with why
  };
  const Case cases[] = {
      // CP38 only.
      {kPeriod, "'E003'", "KUC",
       one + Named("the employee's payslips of 12-2025 deduct CP38 alone, and the file is written only when a ticked "
                   "employee has monthly tax deducted",
                   {3})},
      {kPeriod, "'E008'", "KUC", one + Named(NoPayslip("12-2025"), {8})},    // paid in November
      {"01-2025", kTicked, "KUC", none + Named(NoPayslip("01-2025"), all)},  // no payslip that month
      {kPeriod, "'E001', 'E002'", "KK",
       "None of the 2 ticked employees is in the file:\n" + Named(OtherArea("KUC", "KK"), {1, 2})},  // another area
      // A period is a value, never SQL.
      {"12-2025' OR '1' = '1", kTicked, "KUC", none + Named(NoPayslip("12-2025' OR '1' = '1"), all)},
      // So is a tax area.
      {kPeriod, kTicked, "KUC' OR '1' = '1",
       none + Named(OtherArea("KUC", "KUC' OR '1' = '1"), {1, 2, 3, 4, 5, 7}) + "\n" +
           Named(OtherArea("KL", "KUC' OR '1' = '1"), {6}) + "\n" + Named(NoPayslip("12-2025"), {8})},
      // And an employee number.
      {kPeriod, "'E001'') OR (''1'' = ''1'", "KUC",
       one + "The employee is not in the payroll's employee records:\nemployee E001') OR ('1' = '1."},
      {kPeriod, "", "KUC", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.period) + " " + c.employees + " " + c.taxArea);
    ui->Clear();
    EXPECT_EQ(Write(c.period, c.employees, c.taxArea), 99);

    const auto told = Told();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, c.leftOut.isEmpty() ? QString(kNoRecord) : kNoRecord + QString("\n\n") + c.leftOut);
    EXPECT_EQ(told[0].style, forms::vbOKOnly + forms::vbInformation);
    EXPECT_EQ(told[0].title, "Disk");
  }
  EXPECT_TRUE(DesktopFiles().isEmpty());
  EXPECT_TRUE(Marks().isEmpty());
}

// An employee of the area whose monthly tax and CP38 add to nothing has no
// line, and is named with why.
TEST_F(Cp39FileTest, AnEmployeeWhoseDeductionsAddToNothingIsNamed) {
  Exec("UPDATE Payslip SET TaxAfterZakat = 0.004 WHERE PaySlip_No = 'P10'");
  EXPECT_EQ(Write(), 4);

  EXPECT_TRUE(Told().back().text.startsWith(
      "Operation completed.\n\n3 of the 8 ticked employees are not in the file:\n" +
      Named(OtherArea("KL", "KUC"), {6}) + "\n" +
      Named("The employee's monthly tax and CP38 of 12-2025 add to RM 0.00, so no tax was deducted from the employee",
            {7}) +
      "\n" + Named(NoPayslip("12-2025"), {8}) + "\n\n"))
      << Told().back().text.toStdString();
}

// A monthly tax or CP38 of the month below zero is a figure the file cannot
// hold: the employee has no line and is named with it and its remedy, and
// the others are written, the header's totals and counts theirs, and marked.
TEST_F(Cp39FileTest, AFigureBelowZeroLeavesItsEmployeeOutNamedAndTheOthersWritten) {
  const QString path = QDir(desktop).filePath(kFileName);
  const QString remedy =
      ", and the file holds no amount below zero: correct the %1 on the employee's payslips of 12-2025 in "
      "the payroll";
  struct Case {
    const char* name;
    const char* change;
    QString why;
  };
  const Case cases[] = {
      {"a CP38 below zero", "UPDATE Payslip SET CP38 = -25 WHERE PaySlip_No = 'P05'",
       "the employee's CP38 of 12-2025 adds to RM -25.00, as the printed return shows it" + remedy.arg("CP38")},
      {"a monthly tax below zero beside CP38",
       "UPDATE Payslip SET TaxAfterZakat = -1234.56, CP38 = 1300 WHERE PaySlip_No = 'P05'",
       "the employee's monthly tax of 12-2025 adds to RM -1,234.56, as the printed return shows it" +
           remedy.arg("monthly tax")},
  };
  // The file worked out by hand without E002: the tax of E001, E007, E005
  // and E004 (150.01 + 400.00 + 77.00 + 0.50) and their count, E003's CP38
  // alone (300.00) and its count.
  QList<QByteArray> lines = ExpectedFile().split('\n');
  lines.removeAt(6);
  lines[0] = "H" "0123456708" "0123456708" "2025" "12" "0000026751" "00004" "0000030000" "00001" "\r";
  const QByteArray file = lines.join('\n');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec(c.change);
    Exec("DELETE FROM MonthlyTaxDisk");
    screen->ListViewAdvance.ListItems().Clear();
    FillList({{"E001", "No", true}, {"E002", "No", true}, {"E003", "Yes", true}, {"E004", "No", true},
              {"E005", "No", true}, {"E006", "No", true}, {"E007", "No", true}, {"E008", "No", true},
              {"E009", "No", false}});
    QFile::remove(path);
    ui->Clear();

    EXPECT_EQ(Write(), 4);

    EXPECT_EQ(Read(path), file);
    EXPECT_EQ(Marks(), (QStringList{"E001|12-2025|KUC|Yes", "E004|12-2025|KUC|Yes", "E005|12-2025|KUC|Yes",
                                    "E007|12-2025|KUC|Yes"}));
    EXPECT_EQ(DiskColumn(), (QStringList{"Yes", "No", "Yes", "Yes", "Yes", "No", "Yes", "No", "No"}));
    ASSERT_FALSE(Told().empty());
    EXPECT_EQ(Told().back().text, "Operation completed.\n\n3 of the 8 ticked employees are not in the file:\n" +
                                      Named(c.why, {2}) + "\n" + Named(OtherArea("KL", "KUC"), {6}) + "\n" +
                                      Named(NoPayslip("12-2025"), {8}) + "\n\nThe file was written to:\n" + path);
  }
}

// An employee whose nationality has no row, or who has no nationality, is
// written alone as one whose nationality has no country code: no passport,
// two blanks for the code. The header counts the employee and the row is
// marked.
TEST_F(Cp39FileTest, AnEmployeeWithoutANationalityRowIsWrittenCountedAndMarked) {
  const QByteArray file =
      "H" "0123456708" "0123456708" "2025" "12" "0000007700" "00001" "0000000000" "00000" "\r\n"
      "D" "0000000001" "0" "Lost Nationality" + QByteArray(44, ' ') + QByteArray(12, ' ') + "1" +
      QByteArray(11, ' ') + QByteArray(12, ' ') + "  " "00007700" "00000000" "E005      " "\r\n";
  struct Case {
    const char* name;
    const char* nationality;
  };
  const Case cases[] = {{"a nationality without a row", "'XXX'"}, {"no nationality", "NULL"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec(QStringLiteral("UPDATE Employee SET Nationality = %1 WHERE Employee_No = 'E005'").arg(c.nationality));
    Exec("DELETE FROM MonthlyTaxDisk");
    screen->ListViewAdvance.ListItems()(5).SetSubItems(3, "No");
    for (const QString& written : DesktopFiles()) QFile::remove(QDir(desktop).filePath(written));
    ui->Clear();

    EXPECT_EQ(Write(kPeriod, "'E005'"), 1);

    EXPECT_EQ(Read(QDir(desktop).filePath(kFileName)), file);
    EXPECT_EQ(Marks(), QStringList{"E005|12-2025|KUC|Yes"});
    ASSERT_FALSE(Told().empty());
    EXPECT_EQ(Told().back().text, "Operation completed.\n\nThe file was written to:\n" + QDir(desktop).filePath(kFileName));
  }
}

// The employer's number is that of the tax area's branch: "KK" and "KL"
// compared exactly, every other area Kuching's.
TEST_F(Cp39FileTest, TheEmployerNumberIsTheTaxAreasBranchs) {
  Exec("UPDATE Employee SET Tax_Area = 'KL' WHERE Employee_No = 'E001'");
  Exec("UPDATE Employee SET Tax_Area = 'MIRI' WHERE Employee_No = 'E002'");
  struct Case {
    const char* taxArea;
    const char* employee;
    const char* header;
  };
  const Case cases[] = {
      {"KL", "'E001'", "H" "9876543210" "9876543210" "2025" "12" "0000015001" "00001" "0000000000" "00000"},
      {"MIRI", "'E002'", "H" "0123456708" "0123456708" "2025" "12" "0000123456" "00001" "0000002000" "00001"},
      // The area's employees are found without regard to case, its branch exactly.
      {"kl", "'E001'", "H" "0123456708" "0123456708" "2025" "12" "0000015001" "00001" "0000000000" "00000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taxArea);
    for (const QString& file : DesktopFiles()) QFile::remove(QDir(desktop).filePath(file));
    Write(kPeriod, c.employee, c.taxArea);
    EXPECT_EQ(Read(QDir(desktop).filePath(kFileName)).split('\r').first(), QByteArray(c.header));
  }
}

// A value that does not fit its field refuses the whole file: no file, no
// mark, and the user is told which employee and field.
TEST_F(Cp39FileTest, AValueThatDoesNotFitRefusesTheWholeFile) {
  struct Case {
    const char* name;
    const char* breakIt;  // native statements
    const char* repair;
    const char* taxArea;
    const char* told;
  };
  const Case cases[] = {
      {"a month's tax of RM 1,000,000",
       "UPDATE Payslip SET TaxAfterZakat = 999999.99 WHERE PaySlip_No = 'P01'",
       "UPDATE Payslip SET TaxAfterZakat = 100.10 WHERE PaySlip_No = 'P01'", "KUC",
       "The tax deducted of the employee E001 (Ahmad bin Abu), RM 1,000,049.90, does not fit its field: it holds "
       "RM 0.00 to RM 999,999.99."},
      {"an employer number without digits", "UPDATE Employee SET Tax_Area = 'KK'",
       "UPDATE Employee SET Tax_Area = 'KUC'", "KK",
       "The employer's income-tax number for the tax area KK (Kota_Kinabalu_Tax_Code) holds no digit."},
      {"no employer number", "UPDATE SA_Company_Profile SET Kuching_Tax_Code = NULL",
       "UPDATE SA_Company_Profile SET Kuching_Tax_Code = 'E 1234567-08'", "KUC",
       "The employer's income-tax number for the tax area KUC (Kuching_Tax_Code) holds no digit."},
      {"no company profile", "UPDATE SA_Company_Profile SET Company_Id = 'OTHER'",
       "UPDATE SA_Company_Profile SET Company_Id = 'ACME'", "KUC", "The company ACME has no company profile."},
      {"an employee without a name", "UPDATE Employee SET Employee_Name = NULL WHERE Employee_No = 'E004'",
       "UPDATE Employee SET Employee_Name = 'Nurul' WHERE Employee_No = 'E004'", "KUC",
       "The employee E004 has no name in the payroll's employee records, and the file declares the name of each "
       "employee it carries: enter the employee's name in the employee's record in the payroll, then ask for the file "
       "again."},
      {"a country code of three letters", "UPDATE Nationality SET Country_Code = 'IDN' WHERE Nationality_Code = 'IDN'",
       "UPDATE Nationality SET Country_Code = 'ID' WHERE Nationality_Code = 'IDN'", "KUC",
       "The country code \"IDN\" of the employee E003 (Joko Prasetyo) is not of two characters."},
      // An identifier is never cut: cut, it would name someone else.
      {"a new identity card number of 13 digits",
       "UPDATE Employee SET New_IC_No = '850101-14-56781' WHERE Employee_No = 'E001'",
       "UPDATE Employee SET New_IC_No = '850101-14-5678' WHERE Employee_No = 'E001'", "KUC",
       "The new identity card number of the employee E001 (Ahmad bin Abu), \"8501011456781\", has 13 characters, "
       "and its field in the file holds 12; correct it in the employee's record."},
      {"a passport number of 13 characters",
       "UPDATE Employee SET Passport_No = 'B123456789012' WHERE Employee_No = 'E003'",
       "UPDATE Employee SET Passport_No = 'B7537889' WHERE Employee_No = 'E003'", "KUC",
       "The passport number of the employee E003 (Joko Prasetyo), \"B123456789012\", has 13 characters, and its "
       "field in the file holds 12; correct it in the employee's record."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec(c.breakIt);
    ui->Clear();

    Write(kPeriod, kTicked, c.taxArea);

    const auto told = Told();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, QString(c.told) + kNothingWritten);
    EXPECT_EQ(told[0].style, forms::vbOKOnly);
    Exec(c.repair);
    EXPECT_TRUE(DesktopFiles().isEmpty());
    EXPECT_TRUE(Marks().isEmpty());
    EXPECT_EQ(DiskColumn(), kUnchangedDiskRows);
  }
}

// The file and its marks go together: a mark the database refuses leaves
// neither.
TEST_F(Cp39FileTest, ARefusedMarkLeavesNeitherFileNorMarks) {
  Exec("CREATE TRIGGER RefuseE004 BEFORE INSERT ON MonthlyTaxDisk WHEN NEW.Employee_No = 'E004' "
       "BEGIN SELECT RAISE(ABORT, 'E004 is refused'); END");

  Write();

  EXPECT_TRUE(DesktopFiles().isEmpty());
  EXPECT_TRUE(Marks().isEmpty());
  EXPECT_EQ(DiskColumn(), kUnchangedDiskRows);
  const auto told = Told();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, "The CP39 file \"" + QDir::toNativeSeparators(QDir(desktop).filePath(kFileName)) +
                              "\" could not be completed: E004 is refused." + kNothingWritten);
}

// The marks' commit fails once the file is complete and in place: the file
// is taken away again, nothing is marked, and the clerk is told so.
TEST_F(Cp39FileTest, AFailedCommitOfTheMarksTakesTheFileAwayAgain) {
  const QString path = QDir(desktop).filePath(kFileName);
  {
    const FailingCommit failing(DBConnection::CompanyConnection(), path);
    Write();
    EXPECT_EQ(failing.AtCommit(), ExpectedFile());
  }

  EXPECT_TRUE(DesktopFiles().isEmpty());
  EXPECT_TRUE(Marks().isEmpty());
  EXPECT_EQ(DiskColumn(), kUnchangedDiskRows);
  const auto told = Told();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, "What goes with the file \"" + QDir::toNativeSeparators(path) +
                              "\" could not be stored: constraint failed. The file was taken away again. No "
                              "employee was marked as sent.");
  EXPECT_EQ(told[0].style, forms::vbOKOnly);
}

// The system's words for a file that cannot be made end as a sentence
// before the clerk is told what was not done.
TEST_F(Cp39FileTest, AFileThatCannotBeMadeIsToldInWholeSentences) {
  // A file where the desktop folder should be.
  ASSERT_TRUE(QDir(desktop).removeRecursively());
  QFile blocking(desktop);
  ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
  blocking.close();

  Write();

  EXPECT_TRUE(Marks().isEmpty());
  const auto told = Told();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, "Cannot create the file \"" + QDir::toNativeSeparators(QDir(desktop).filePath(kFileName)) +
                              "\": Not a directory. No file was written and no employee was marked as sent.");
}

// An employee listed twice, both rows ticked and unsent, is marked once.
TEST_F(Cp39FileTest, AnEmployeeIsMarkedOncePerPeriod) {
  FillList({{"E001", "No", true}});

  Write();

  EXPECT_EQ(Marks(), (QStringList{"E001|12-2025|KUC|Yes", "E002|12-2025|KUC|Yes", "E004|12-2025|KUC|Yes",
                                  "E005|12-2025|KUC|Yes", "E007|12-2025|KUC|Yes"}));
  EXPECT_EQ(DiskColumn().last(), "No");
}

// Asked from the launcher, the tax screen holds no list: the file is
// written and nobody is marked.
TEST_F(Cp39FileTest, WithoutTheScreensListTheFileMarksNobody) {
  screen->ListViewAdvance.ListItems().Clear();

  Write(kPeriod, "E001");

  const QList<QByteArray> lines = Read(QDir(desktop).filePath(kFileName)).split('\n');
  ASSERT_EQ(lines.size(), 3);  // header, E001, and what follows the last CR LF
  EXPECT_EQ(lines[1], ExpectedFile().split('\n')[1]);
  EXPECT_TRUE(Marks().isEmpty());
}

// A pipe at the file's name would hold the writer, inside the folder's lock
// and the company's write transaction, until something opened its other
// end: it is refused before anything is written, and not asked about. (The
// test holds the other end open, so that a writer that opened the pipe
// would go on rather than wait.)
TEST_F(Cp39FileTest, APipeAtTheNameIsRefusedBeforeAnythingIsWritten) {
  const QString path = QDir(desktop).filePath(kFileName);
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  const int otherEnd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(otherEnd, 0);

  Write();
  ::close(otherEnd);

  struct stat held {};
  ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &held), 0);
  EXPECT_TRUE(S_ISFIFO(held.st_mode));
  EXPECT_EQ(QDir(desktop).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{kFileName});
  EXPECT_TRUE(Marks().isEmpty());
  EXPECT_EQ(DiskColumn(), kUnchangedDiskRows);
  const auto told = Told();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, "Cannot create the file \"" + QDir::toNativeSeparators(path) +
                              "\": something that is not a file (a pipe or a device) has that name. No file was "
                              "written and no employee was marked as sent.");
}

}  // namespace

namespace {

// An employee number holding a NUL character is his alone: ticked beside
// the employee whose number is the part before the NUL, with tax he is
// refused as a control character in the employee number the file writes,
// the clerk told whose it is; without tax he is left out and named, and
// the other written with his own tax.
TEST_F(Cp39FileTest, ANulInAnEmployeeNumberIsHisAlone) {
  const QString odd = QString("E0") + QChar(0) + "X";
  Exec("INSERT INTO Employee VALUES "
       "('E0' || char(0) || 'X', 'Odd Number', NULL, '5', '5', 'M', 'S', NULL, 'MAL', 'KUC'), "
       "('E0', 'Part Before', NULL, '6', '6', 'M', 'S', NULL, 'MAL', 'KUC')");
  Exec("INSERT INTO Payslip VALUES ('P14', 'E0', '2025-12-31 00:00:00', 12.00, 0)");
  screen->ListViewAdvance.ListItems().Clear();
  FillList({{"E0 X", "No", true}, {"E0", "No", true}});
  screen->ListViewAdvance.ListItems()(1).SetSubItems(1, odd);
  for (const bool taxed : {true, false}) {
    SCOPED_TRACE(taxed);
    Exec("DELETE FROM Payslip WHERE PaySlip_No = 'P13'");
    Exec(QString("INSERT INTO Payslip VALUES ('P13', 'E0' || char(0) || 'X', '2025-12-31 00:00:00', %1, 0)")
             .arg(taxed ? 7 : 0));
    ui->Clear();

    Write(kPeriod, "'" + odd + "', 'E0'");

    const auto told = Told();
    ASSERT_EQ(told.size(), 1u);
    if (taxed) {
      EXPECT_EQ(told[0].text, QString("The employee number of the employee E0 X (Odd Number) holds the control "
                                      "character 0x00 (at position 3), which cannot stand in the file.") +
                                  kNothingWritten);
      EXPECT_TRUE(DesktopFiles().isEmpty());
      EXPECT_TRUE(Marks().isEmpty());
      continue;
    }
    const QList<QByteArray> lines = Read(QDir(desktop).filePath(kFileName)).split('\n');
    ASSERT_EQ(lines.size(), 3);  // the header, one line and what follows the last CR LF
    EXPECT_EQ(lines[1].mid(12, 11), "Part Before");
    EXPECT_EQ(Marks(), QStringList{"E0|12-2025|KUC|Yes"});
    const QString& completion = told[0].text;
    EXPECT_TRUE(completion.startsWith("Operation completed.\n\n1 of the 2 ticked employees is not in the file:\n"))
        << completion.toStdString();
    EXPECT_TRUE(completion.contains(":\nemployee E0 X (Odd Number).\n\nThe file was written to:"))
        << completion.toStdString();
  }
}

}  // namespace
