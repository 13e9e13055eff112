#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>

#include "FailingCommit.h"
#include "ReturnFileFixture.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/ZakatPaymentFile.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

constexpr const char* kPeriod = "03-2024";
constexpr const char* kTickedEmployees = "'E001', 'E001', 'E002', 'E003', 'E004', 'E005'";
constexpr const char* kConfirm = "Ready to save ZAKAT Return text file to your desktop.  Proceed?";
constexpr const char* kNoRecord = "No record to proceed with.  Operation cancelled.";
constexpr const char* kFileName = "ZAKAT10042024080910.TXT";

QByteArray ExpectedFile() { return Read(QStringLiteral(BRELTPAY_DISKFILES_EXPECTED "/ZAKAT_March2024.TXT")); }

// A company whose March 2024 payslips carry zakat: E001 two payslips of
// different amounts (two list rows) and one without zakat, and one in
// February; E002 an old IC number only and a long name; E003 an over-long
// new IC number; E004 only a payslip without zakat; E005 a name
// outside Windows-1252 and a mark from before; E006 not ticked. The clock
// stands at 08:09:10 on 10 April 2024.
class ZakatPaymentFileTest : public ReturnFileTest<frmMonthly_Zakat_Return> {
 protected:
  void SetUp() override {
    ReturnFileTest::SetUp();
    winenv::Clock::Fix(QDateTime(QDate(2024, 4, 10), QTime(8, 9, 10)));
    CreateCompany();
    OpenScreen(kPeriod);
    screen->txtPayment_Date.SetText("15-04-2024");
    screen->ListViewAdvance.ListItems().Clear();
    FillList({{"E001", "No", true},
              {"E001", "No", true},
              {"E002", "No", true},
              {"E003", "No", true},
              {"E004", "No", true},
              {"E005", "Yes", true},
              {"E006", "No", false}});
    ui = &FreshScriptedUi();
    target = OutputEPFSOCSOTAXToDisk::GetDesktopPath() + "/" + kFileName;
  }

  static void CreateCompany() {
    Exec("CREATE TABLE SA_Company_Profile (Company_Id TEXT COLLATE NOCASE PRIMARY KEY, Company_Name TEXT)");
    Exec("INSERT INTO SA_Company_Profile VALUES ('ACME', 'Syarikat Contoh Sdn Bhd')");
    Exec("CREATE TABLE Employee (Employee_No TEXT COLLATE NOCASE PRIMARY KEY, Employee_Name TEXT COLLATE NOCASE, "
         "Old_IC_No TEXT, New_IC_No TEXT, Zakat_Account TEXT, Zakat_Commence_Date TEXT)");
    Exec("INSERT INTO Employee VALUES "
         "('E001', 'Ahmad bin Abu', NULL, '850101-14-5678', 'Z1', '01-01-2020'), "
         "('E002', 'Siti Nurhaliza binti Abdul Rahman Al-Haj Omar', 'A 1234567', NULL, 'Z2', NULL), "
         "('E003', 'Tan Mei Ling', NULL, '900202-13-12345', NULL, NULL), "
         "('E004', 'Lim Ah Kow', NULL, '700707-07-0707', NULL, NULL), "
         "('E005', 'José Łim', ' 7654321 ', '', NULL, NULL), "
         "('E006', 'Not Ticked', NULL, '1', NULL, NULL)");
    Exec("CREATE TABLE Payslip (PaySlip_No TEXT PRIMARY KEY, Employee_No TEXT COLLATE NOCASE, Pay_Date DATETIME, "
         "ThisZakat REAL)");
    Exec("INSERT INTO Payslip VALUES "
         "('P01', 'E001', '2024-03-15 00:00:00', 25.00), "
         "('P02', 'E001', '2024-03-31 00:00:00', 25.50), "
         "('P03', 'E001', '2024-03-31 00:00:00', 0), "
         "('P04', 'E001', '2024-02-29 00:00:00', 99), "
         "('P05', 'E002', '2024-03-31 00:00:00', 10.50), "
         "('P06', 'E003', '2024-03-31 00:00:00', 7.30), "
         "('P07', 'E004', '2024-03-31 00:00:00', 0), "
         "('P08', 'E005', '2024-03-31 00:00:00', 12.00), "
         "('P09', 'E006', '2024-03-31 00:00:00', 5.00)");
    Exec("CREATE TABLE MonthlyZakatDisk (Employee_No TEXT, Pay_Period TEXT, Disk TEXT)");
  }

  void Write(QString period = kPeriod, QString employees = kTickedEmployees) {
    QString extra;
    OutputEPFSOCSOTAXToDisk::WriteZakatDiskFile(period, employees, extra, screen->txtPayment_Date.Text(),
                                                {screen->ListViewAdvance, {screen->txtPay_Period.Text()}, {}});
  }

  static QStringList Marks() { return ReturnFileTest::Marks("MonthlyZakatDisk", 3); }

  QStringList DesktopFiles() const {
    return QDir(OutputEPFSOCSOTAXToDisk::GetDesktopPath()).entryList(QDir::Files | QDir::Hidden);
  }

  // Nothing written, nothing marked, the list as it was.
  void ExpectNothingDone() const {
    EXPECT_TRUE(DesktopFiles().isEmpty());
    EXPECT_TRUE(Marks().isEmpty());
    EXPECT_EQ(DiskColumn(), kUnchangedDisk);
  }

  const QStringList kUnchangedDisk{"No", "No", "No", "No", "No", "Yes", "No"};
  QString target;
};

// The file as worked out by hand; each employee written is marked once,
// however many of the employee's rows are ticked, and every row of the
// employee then shows the mark. E004 has no zakat and is neither written
// nor marked; E005 was marked before and is written again, not marked.
TEST_F(ZakatPaymentFileTest, WritesTheFileAndMarksEachEmployeeWrittenOnce) {
  Write();

  EXPECT_EQ(Read(target), ExpectedFile());
  EXPECT_EQ(DesktopFiles(), QStringList{kFileName});
  EXPECT_EQ(Marks(), (QStringList{"E001|03-2024|Yes", "E002|03-2024|Yes", "E003|03-2024|Yes"}));
  EXPECT_EQ(DiskColumn(), (QStringList{"Yes", "Yes", "Yes", "Yes", "No", "Yes", "No"}));

  const auto& prompts = ui->Prompts();
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0].text, kConfirm);
  EXPECT_EQ(prompts[0].style, forms::vbYesNo + forms::vbExclamation);
  EXPECT_EQ(prompts[0].title, "ZAKAT Return");
  // E004, ticked, is named with why he has no line.
  EXPECT_TRUE(
      prompts[1].text.startsWith("Operation completed.\n\n1 of the 5 ticked employees is not in the file:\nNone of the "
                                 "employee's payslips of 03-2024 "
                                 "deducts zakat:\nemployee E004 (Lim Ah Kow).\n\nThe file was written to:\n/"))
      << prompts[1].text.toStdString();
  EXPECT_EQ(prompts[1].style, forms::vbOKOnly);
  EXPECT_EQ(prompts[1].title, "BreltPay Reports");  // the program's own title
}

// The month's abbreviation is English on a machine in any language.
TEST_F(ZakatPaymentFileTest, MonthNamesAreEnglishWhateverTheLocale) {
  const QLocale previous;
  for (const QLocale::Language language : {QLocale::French, QLocale::Malay, QLocale::German}) {
    QLocale::setDefault(QLocale(language));
    QFile::remove(target);
    Write(kPeriod, "'E001'");
    EXPECT_EQ(Read(target).left(219).right(42), "ZAKAT Mar 2024ZAKAT PAYMENT FOR Mar 2024\r\n")
        << QLocale::languageToString(language).toStdString();
  }
  QLocale::setDefault(previous);
}

// A second run is a new file with its own stamp; no employee is marked twice,
// also when one of the employee's rows was not the one that shows the mark.
TEST_F(ZakatPaymentFileTest, ASecondRunWritesAgainButMarksNoOneTwice) {
  Write();
  winenv::Clock::Fix(QDateTime(QDate(2024, 4, 10), QTime(8, 9, 11)));
  screen->ListViewAdvance.ListItems()(1).SetSubItems(3, "No");  // as a Display shows it: the mark on one row
  ui->Clear();

  Write();

  EXPECT_EQ(DesktopFiles(), (QStringList{kFileName, "ZAKAT10042024080911.TXT"}));
  EXPECT_EQ(Marks(), (QStringList{"E001|03-2024|Yes", "E002|03-2024|Yes", "E003|03-2024|Yes"}));
}

TEST_F(ZakatPaymentFileTest, AnsweringNoWritesAndMarksNothing) {
  ui->Answer(forms::vbNo);

  Write();

  ASSERT_EQ(ui->Prompts().size(), 1u);
  EXPECT_EQ(ui->Prompts()[0].text, kConfirm);
  ExpectNothingDone();
}

TEST_F(ZakatPaymentFileTest, WithoutZakatTellsTheUserAndWritesNothing) {
  const QString all = QStringLiteral(
      "employee E001 (Ahmad bin Abu);\nemployee E002 (Siti Nurhaliza binti Abdul Rahman Al-Haj Omar);\nemployee "
      "E003 (Tan Mei Ling);\nemployee E004 (Lim Ah Kow);\nemployee E005 (Jos\u00e9 \u0141im).");
  struct Case {
    const char* period;
    const char* employees;
    QString leftOut;  // each ticked employee named, with why
  };
  const Case cases[] = {
      // Ticked, but no zakat.
      {kPeriod, "'E004'",
       "The ticked employee is not in the file:\nNone of the employee's payslips of 03-2024 deducts zakat:\nemployee "
       "E004 (Lim Ah Kow)."},
      // No payslip that month.
      {"04-2024", kTickedEmployees,
       "None of the 5 ticked employees is in the file:\nThe employee has no payslip of 04-2024 now: press Display to "
       "list the month anew:\n" +
           all},
      // A period is a value, never SQL.
      {"03-2024' OR '1' = '1", kTickedEmployees,
       "None of the 5 ticked employees is in the file:\nThe employee has no payslip of 03-2024' OR '1' = '1 now: press "
       "Display to list the month anew:\n" +
           all},
      {kPeriod, "'E001'') OR (''1'' = ''1'",
       "The ticked employee is not in the file:\nThe employee is not in the payroll's employee records:\n"
       "employee E001') OR ('1' = '1."},
      {kPeriod, "", ""},
  };
  for (const Case& c : cases) {
    ui->Clear();
    Write(c.period, c.employees);

    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 2u) << c.period << " " << c.employees;
    EXPECT_EQ(messages[1].text, c.leftOut.isEmpty() ? QString(kNoRecord) : kNoRecord + QString("\n\n") + c.leftOut);
    EXPECT_EQ(messages[1].style, forms::vbInformation);
    EXPECT_EQ(messages[1].title, " ");
  }
  ExpectNothingDone();
}

// A value the file cannot carry refuses the whole file, named with its
// employee and field: no file, no mark, no "Yes".
TEST_F(ZakatPaymentFileTest, AValueThatDoesNotFitRefusesTheWholeFile) {
  struct Case {
    const char* name;
    const char* breakIt;  // native statements
    const char* repair;
    const char* shown;
  };
  const Case cases[] = {
      {"a negative zakat", "UPDATE Payslip SET ThisZakat = -20 WHERE PaySlip_No = 'P06'",
       "UPDATE Payslip SET ThisZakat = 7.30 WHERE PaySlip_No = 'P06'",
       "The employee E003: The zakat of -20.00 ringgit does not fit its field of 15 digits."},
      {"a zakat of sixteen digits in sen", "UPDATE Payslip SET ThisZakat = 10000000000000 WHERE PaySlip_No = 'P05'",
       "UPDATE Payslip SET ThisZakat = 10.50 WHERE PaySlip_No = 'P05'",
       "The employee E002: The zakat of 10,000,000,000,000.00 ringgit does not fit its field of 15 digits."},
      {"lines whose total does not fit",
       "UPDATE Payslip SET ThisZakat = 9999999999999 WHERE PaySlip_No IN ('P05', 'P06')",
       "UPDATE Payslip SET ThisZakat = CASE PaySlip_No WHEN 'P05' THEN 10.50 ELSE 7.30 END "
       "WHERE PaySlip_No IN ('P05', 'P06')",
       "The total zakat of 20,000,000,000,060.50 ringgit does not fit its field of 15 digits."},
      {"no company profile", "UPDATE SA_Company_Profile SET Company_Id = 'OTHER'",
       "UPDATE SA_Company_Profile SET Company_Id = 'ACME'", "The company ACME has no company profile."},
      {"a company without a name", "UPDATE SA_Company_Profile SET Company_Name = NULL",
       "UPDATE SA_Company_Profile SET Company_Name = 'Syarikat Contoh Sdn Bhd'",
       "The company ACME has no name in its company profile."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec(c.breakIt);
    ui->Clear();

    Write();

    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, QString(c.shown) + " No file was written and no employee was marked as sent.");
    EXPECT_EQ(messages[1].title, "Error");
    Exec(c.repair);
    ExpectNothingDone();
  }
}

// Each employee the file would carry without a name (none stored, or blanks
// alone) is named in one refusal with where the name is entered, and
// nothing is written or marked.
TEST_F(ZakatPaymentFileTest, EveryEmployeeWithoutANameIsNamedInOneRefusal) {
  Exec("UPDATE Employee SET Employee_Name = NULL WHERE Employee_No = 'E003'");
  Exec("UPDATE Employee SET Employee_Name = '   ' WHERE Employee_No = 'E001'");

  Write();

  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text,
            "These 2 employees have no name in the payroll's employee records, and the file declares the name of "
            "each employee it carries:\nemployee E001;\nemployee E003.\nEnter each one's name in the employee's "
            "record in the payroll, then ask for the file again. No file was written and no employee was marked as "
            "sent.");
  EXPECT_EQ(messages[1].title, "Error");
  ExpectNothingDone();
}

// The payment date is the header's; a date the header cannot carry refuses
// the file rather than moving every later field.
TEST_F(ZakatPaymentFileTest, APaymentDateThatIsNoDateRefusesTheFile) {
  for (const char* date : {"", "1-4-2024", "31-02-2024", "2024-04-15"}) {
    SCOPED_TRACE(date);
    screen->txtPayment_Date.SetText(date);
    ui->Clear();

    Write();

    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, QStringLiteral("The payment date \"%1\" is not a date written dd-mm-yyyy. No file was "
                                               "written and no employee was marked as sent.")
                                    .arg(date));
  }
  ExpectNothingDone();
}

// The file and its marks go together: a mark the database refuses leaves
// neither.
TEST_F(ZakatPaymentFileTest, ARefusedMarkLeavesNeitherFileNorMarks) {
  Exec("CREATE TRIGGER RefuseE002 BEFORE INSERT ON MonthlyZakatDisk WHEN NEW.Employee_No = 'E002' "
       "BEGIN SELECT RAISE(ABORT, 'E002 is refused'); END");

  Write();

  ExpectNothingDone();
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text, "The zakat payment file \"" + QDir::toNativeSeparators(target) +
                                  "\" was not written and no employee was marked as sent. E002 is refused.");
  EXPECT_EQ(messages[1].title, "Error");
}

// The marks' commit fails once the file is complete and in place: the file
// is taken away again, nothing is marked, and the clerk is told so.
TEST_F(ZakatPaymentFileTest, AFailedCommitOfTheMarksTakesTheFileAwayAgain) {
  {
    const FailingCommit failing(DBConnection::CompanyConnection(), target);
    Write();
    EXPECT_EQ(failing.AtCommit(), ExpectedFile());
  }

  ExpectNothingDone();
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text, "What goes with the file \"" + QDir::toNativeSeparators(target) +
                                  "\" could not be stored: constraint failed. The file was taken away again. No "
                                  "employee was marked as sent.");
  EXPECT_EQ(messages[1].title, "Error");
}

// Employee numbers reach the query and the marks as values.
TEST_F(ZakatPaymentFileTest, AnApostropheInAnEmployeeNumberIsAValue) {
  Exec("INSERT INTO Employee VALUES ('D''SOUZA', 'Dsouza', NULL, '1', NULL, NULL)");
  Exec("INSERT INTO Payslip VALUES ('P10', 'D''SOUZA', '2024-03-20 00:00:00', 1.25)");
  FillList({{"D'SOUZA", "No", true}});

  Write(kPeriod, "'D'SOUZA'");

  const QList<QByteArray> lines = Read(target).split('\n');
  ASSERT_EQ(lines.size(), 4);  // three records and what follows the last CR LF
  EXPECT_EQ(lines[1].mid(31, 55), "000000000000125DSOUZA" + QByteArray(34, ' '));
  EXPECT_EQ(lines[2], "T00001000000000000125\r");
  EXPECT_EQ(Marks(), QStringList{"D'SOUZA|03-2024|Yes"});
}

// An employee number holding a NUL character is his alone: ticked beside
// the employee whose number is the part before the NUL, each is written
// with his own zakat and marked once, the NUL kept.
TEST_F(ZakatPaymentFileTest, ANulInAnEmployeeNumberIsHisAlone) {
  const QString odd = QString("E0") + QChar(0) + "X";
  Exec("INSERT INTO Employee VALUES ('E0' || char(0) || 'X', 'Odd Number', NULL, '1', NULL, NULL), "
       "('E0', 'Part Before', NULL, '2', NULL, NULL)");
  Exec("INSERT INTO Payslip VALUES ('P10', 'E0' || char(0) || 'X', '2024-03-20 00:00:00', 1.25), "
       "('P11', 'E0', '2024-03-20 00:00:00', 2.50)");
  screen->ListViewAdvance.ListItems().Clear();
  FillList({{"E0 X", "No", true}, {"E0", "No", true}});
  screen->ListViewAdvance.ListItems()(1).SetSubItems(1, odd);

  Write(kPeriod, "'" + odd + "', 'E0'");

  const QList<QByteArray> lines = Read(target).split('\n');
  ASSERT_EQ(lines.size(), 5);  // four records and what follows the last CR LF
  EXPECT_EQ(lines[1].mid(19, 38), "2           000000000000250PART BEFORE");
  EXPECT_EQ(lines[2].mid(19, 38), "1           000000000000125ODD NUMBER ");
  EXPECT_EQ(lines[3], "T00002000000000000375\r");
  EXPECT_EQ(Marks(), (QStringList{odd + "|03-2024|Yes", "E0|03-2024|Yes"}));
  EXPECT_EQ(ui->Prompts(forms::PromptKind::MsgBox).back().text,
            "Operation completed.\n\nThe file was written to:\n" + target);
}

}  // namespace

namespace {

// An amount counts when it is at least half a sen: a zakat under it is left
// out and named, as every statutory file leaves it out, rather than
// declared as 0.00; the half sen itself is one sen.
TEST_F(ZakatPaymentFileTest, AZakatUnderHalfASenIsLeftOutAndNamed) {
  struct Case {
    const char* zakat;  // E004's
    bool counts;
  };
  const Case cases[] = {{"0.004", false}, {"0.001", false}, {"0.0049999", false}, {"0.005", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zakat);
    Exec(QStringLiteral("UPDATE Payslip SET ThisZakat = %1 WHERE PaySlip_No = 'P07'").arg(c.zakat));
    QFile::remove(target);
    ui->Clear();

    Write();

    const QString file = QString::fromLatin1(Read(target));
    ASSERT_FALSE(ui->Prompts().empty());
    const QString told = ui->Prompts().back().text;
    EXPECT_EQ(file.contains("LIM AH KOW", Qt::CaseInsensitive), c.counts) << file.toStdString();
    EXPECT_EQ(
        told.contains("The employee's zakat contribution of 03-2024 comes to 0.00 to the sen, and the file carries no "
                      "contribution of nothing:\nemployee E004 (Lim Ah Kow)."),
        !c.counts)
        << told.toStdString();
  }
}

}  // namespace
