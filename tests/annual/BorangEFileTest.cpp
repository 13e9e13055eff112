#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "CompanyDatabase.h"
#include "Schemas.h"
#include "annual/BorangEFile.h"
#include "annual/DeclaredYear.h"
#include "diskfiles/FileProcedures.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/Connection.h"

namespace {

constexpr const char* kConfirm = "Ready to save Borang E text file to your desktop.    Proceed?";
constexpr const char* kDone = "Process Complete.  Report has been successfully export to desktop.";
constexpr const char* kKuchingFile = "P0123456708_2025.TXT";
constexpr const char* kKualaLumpurFile = "P12345678901_2025.TXT";

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : "<missing " + path.toUtf8() + ">";
}

QByteArray Expected(const char* name) { return Read(QStringLiteral(BRELTPAY_ANNUAL_EXPECTED "/") + name); }

// The company ACME files its Kuching statements (KUC and MIRI) under
// E 1234567-08, its Kuala Lumpur ones under an eleven-digit number, and has
// no Kota Kinabalu number. The 2025 statements:
//   E001 KUC: a tax number of ten digits, an IC number with "-", children,
//        amounts that round and cut (gross with bonus, zakat 12.5, tax
//        1234.565), zakat other than by salary below 1, written to the sen;
//   E002 MIRI: an IC number "-" giving way to the passport, a 13-digit tax
//        number, children 0 with a relief amount, gross 0.40, benefits 0.40,
//        zakat 0.75;
//   E003 KUC: a name of 76 characters, no tax number, no IC number or
//        passport but an old IC number, 1.5 children, negative amounts;
//   E006 KUC: nothing but a tax number, a statement that holds no amount:
//        not written, and named, as he is paid in the year;
//   E004 KL; E005 KUC of 2024; E009 KUC without an employee row.
// Each is paid in the year of his statements.
const char* const kCompany[] = {
    "INSERT INTO SA_Company_Profile (Company_Id, Company_Name, Kuching_Tax_Code, Kuala_Lumpur_Tax_Code, "
    "Kota_Kinabalu_Tax_Code) VALUES ('ACME', 'Acme Sdn Bhd', 'E 1234567-08', '12345678901', NULL)",
    "INSERT INTO Employee (Employee_No, Employee_Name, Tax_Code, Old_IC_No, Tax_Area) VALUES "
    "('E001', 'x', 'SG 1023456708', NULL, 'KUC'), ('E002', 'x', 'OG 1234567890123', NULL, 'MIRI'),"
    "('E003', 'x', '', 'K-0123456', 'KUC'), ('E004', 'x', 'none', NULL, 'KL'), ('E005', 'x', 'SG 5', NULL, 'KUC'),"
    "('E006', 'x', 'SG 12', NULL, 'KUC')",
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date) VALUES ('P1', 'E001', '2025-12-31 00:00:00'), "
    "('P2', 'E002', '2025-01-31 00:00:00'), ('P3', 'E003', '2025-06-30 00:00:00'), "
    "('P4', 'E004', '2025-06-30 00:00:00'), ('P5', 'E005', '2024-06-30 00:00:00'), "
    "('P6', 'E006', '2025-06-30 00:00:00'), ('P7', 'E001', '2026-01-31 00:00:00'), "
    "('P8', 'E002', '2026-01-31 00:00:00'), ('P9', 'E001', '2027-01-31 00:00:00')",
    "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Passport_No, "
    "Category_Of_Employee, Tax_Borne_By_Employee, Number_Of_Children, Qualifying_Child_Relief_Amt, "
    "Gross_Salary_Amt, Bonus_Amt, Benefits_Amt, Values_Of_Living_Amt, Employee_Share_Amt, Tax_Exempt_Amt, "
    "Relief_Amt, Zakat_Other_Amt, Amount_Compulsory_EPF, Zakat_Amt, Monthly_Tax_Amt, CP_38_Amt) VALUES "
    "('E006', '2025', 'KUC', NULL, '', '', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
    " NULL, NULL, NULL, NULL),"
    "('E003', '2025', 'KUC', 'MUHAMMAD HAFIZUDDIN BIN ABDUL RAHMAN AL-HAJ SYED MUSTAFA KAMAL PASHA IBRAHIM', NULL, '',"
    " NULL, NULL, 1.5, 1999.5, NULL, 2500.99, NULL, NULL, NULL, NULL, -10.25, -5.5, 0.99, NULL, 0.5, 1),"
    "('E002', '2025', 'MIRI', 'TAN MEI LING', '-', 'A-123-456', '2', '1', 0, 2000, 0.40, NULL, 0.40, 3600, 100.2,"
    " NULL, NULL, NULL, NULL, 0.75, 0, NULL),"
    "('E001', '2025', 'KUC', 'AHMAD BIN ALI', '800101-14-5678', 'X1', '1', '2', 2, 4000, 45000.40, 3000, 1200.99,"
    " NULL, 0, 2400.5, 0, 0.75, 5280.44, 12.5, 1234.565, 350),"
    "('E004', '2025', 'KL', 'SITI AMINAH BINTI OMAR', '900202-13-1234', NULL, '1', '2', NULL, 500, 36000, 0, NULL,"
    " NULL, NULL, NULL, NULL, NULL, 3960, NULL, 1500, NULL),"
    "('E005', '2024', 'KUC', 'LAST YEAR', '1', NULL, '1', '2', NULL, NULL, 100, NULL, NULL, NULL, NULL, NULL, NULL,"
    " NULL, NULL, NULL, NULL, NULL),"
    "('E009', '2025', 'KUC', 'NO EMPLOYEE ROW', '2', NULL, '1', '2', NULL, NULL, 100, NULL, NULL, NULL, NULL, NULL,"
    " NULL, NULL, NULL, NULL, NULL, NULL)",
};

class BorangEFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousHome = qgetenv("HOME");
    qputenv("HOME", folder.Path().toUtf8());
    const QString path = folder.File(QStringLiteral("company.db"));
    demo::schemas::CreateDatabase(path, demo::schemas::CompanySql());
    DBConnection::CompanyConnection().OpenFile(path);
    for (const char* sql : kCompany) DBConnection::CompanyConnection().ExecuteNative(sql);
    SystemFunction::CompanyId = "ACME";
    ui = &FreshScriptedUi();
    desktop = OutputEPFSOCSOTAXToDisk::GetDesktopPath();
    QDir().mkpath(desktop);
  }
  void TearDown() override {
    DBConnection::CompanyConnection().Close();
    SystemFunction::CompanyId.clear();
    qputenv("HOME", previousHome);
  }

  // Runs the export, answering Yes.
  void Export(const QString& taxArea, const QString& year = "2025") {
    ui->Answer(forms::vbYes);
    BorangE::WriteFile(year, taxArea);
  }
  QString Desktop(const char* name) const { return QDir(desktop).filePath(QString::fromLatin1(name)); }
  // The message that ends the run, naming the file written.
  QString Done(const char* name) const { return QString(kDone) + "\n\nThe file was written to:\n" + Desktop(name); }
  // The end of a 2025 run of the Kuching file, which names E006.
  QString DoneNamingE006() const {
    return Done(kKuchingFile) +
           "\n\nLeft out of the file: an employee's year of 2025 is declared on one statement only, that of the tax "
           "area the employee is in now or, where there is none, the one statement of another area.\nE006 x (now in "
           "KUC): paid in 2025, and the employee's statement of KUC holds no amount: Generate EA for 2025 in KUC fills "
           "it";
  }
  QString LastMessage() const { return ui->Prompts().back().text; }
  // The refusal of a run with no line to write.
  static QString NothingToFile(const QString& year, const QString& areas) {
    return QStringLiteral("No record to proceed with.  Operation cancelled.\n\nNo statement of %1 of %2 holds an "
                          "amount, so no file was written. Check the Year on the screen of the EA/EC Form button, or "
                          "make the year's statements with Generate EA.")
        .arg(year, areas);
  }

  TempFolder folder;
  QByteArray previousHome;
  forms::ScriptedUi* ui = nullptr;
  QString desktop;
};

TEST_F(BorangEFileTest, WritesEveryKuchingStatementOfTheYearByEmployeeNumber) {
  Export("KUC");
  EXPECT_EQ(Read(Desktop(kKuchingFile)), Expected(kKuchingFile));
  ASSERT_EQ(ui->Prompts().size(), 2u);
  EXPECT_EQ(ui->Prompts().front().text, kConfirm);
  EXPECT_EQ(ui->Prompts().front().title, "Borang E Return");
  EXPECT_EQ(LastMessage(), DoneNamingE006());
}

// The Kuala Lumpur number has eleven digits and names the file whole.
TEST_F(BorangEFileTest, KualaLumpurStatementsGoToTheirOwnNumbersFile) {
  Export("KL");
  EXPECT_EQ(Read(Desktop(kKualaLumpurFile)), Expected(kKualaLumpurFile));
  EXPECT_FALSE(QFile::exists(Desktop(kKuchingFile)));
}

// The 2026 statements hold values just below and at whole numbers. Every
// field is taken from the figure to the sen the statement prints of each
// column (the gross of its two columns' figures summed): a whole-number
// field is its whole part, so 2400.999, printed 2,401.00, is 2401, 0.999 is
// 1, -0.001 leaves the field empty, -2400.999 is -2401 and a floating-point
// 1001.00 stays 1001; a two-decimal field is the figure unless it is 0.00,
// so 0.995 is 1.00 and -0.995 -1.00; the children's fields round the
// figure: 1999.495, printed 1,999.50, is 2000.
TEST_F(BorangEFileTest, EachFieldIsTakenFromTheFigureTheStatementPrints) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Passport_No, "
      "Category_Of_Employee, Tax_Borne_By_Employee, Number_Of_Children, Qualifying_Child_Relief_Amt, "
      "Gross_Salary_Amt, Bonus_Amt, Benefits_Amt, Values_Of_Living_Amt, Employee_Share_Amt, Tax_Exempt_Amt, "
      "Relief_Amt, Zakat_Other_Amt, Amount_Compulsory_EPF, Zakat_Amt, Monthly_Tax_Amt, CP_38_Amt) VALUES "
      "('E001', '2026', 'KUC', 'JUST BELOW', '800101-14-5678', NULL, '1', '2', 2.5, 1999.495, 1200.996, 1200.003,"
      " 2400.999, 1001.00, 0.999, 1000.9999999999999, -0.001, 0.995, 2400.999, 0.999, 1, 2400.999),"
      "('E002', '2026', 'MIRI', 'AT WHOLE', '-', 'A1', '2', '1', 1, 2000.5, 1001.00, NULL, 1, 0.5, 1001.001, 2400,"
      " -2400.999, -0.995, 999.9999, 1.005, 1234.565, 0.995)");

  Export("KUC", "2026");

  EXPECT_EQ(Read(Desktop("P0123456708_2026.TXT")), Expected("P0123456708_2026.TXT"));
  EXPECT_EQ(LastMessage(), Done("P0123456708_2026.TXT"));
}

// A second run replaces the year's file once the clerk agrees: every line
// once, not twice.
TEST_F(BorangEFileTest, ASecondRunWritesTheFileAfresh) {
  Export("KUC");
  Export("KUC");
  EXPECT_EQ(Read(Desktop(kKuchingFile)), Expected(kKuchingFile));
  const auto& prompts = ui->Prompts();
  ASSERT_EQ(prompts.size(), 5u);
  EXPECT_EQ(prompts[3].text, "The file " + Desktop(kKuchingFile) + " already exists. Replace it?");
  EXPECT_EQ(LastMessage(), DoneNamingE006());
}

// A statement changed while the clerk is asked whether to replace the
// year's file is written as it stands then: the file holds the year's
// statements as the payroll holds them when it is written.
TEST_F(BorangEFileTest, AStatementChangedWhileAskedToReplaceIsWrittenAsItStandsThen) {
  Export("KUC");
  const QString database = DBConnection::CompanyConnection().DatabasePath();
  ui->Answer(forms::vbYes);
  ui->Answer(forms::vbYes, [database] {
    db::Connection other;
    other.OpenFile(database);
    other.ExecuteNative(
        "UPDATE EA_Form_New SET Employee_Name = 'AHMAD BIN ALI HASSAN' WHERE Employee_No = 'E001' AND EA_Year = '2025'");
  });
  BorangE::WriteFile("2025", "KUC");
  EXPECT_EQ(Read(Desktop(kKuchingFile)),
            Expected(kKuchingFile).replace("AHMAD BIN ALI|", "AHMAD BIN ALI HASSAN|"));
  EXPECT_EQ(LastMessage(), DoneNamingE006());
}

// MIRI files under Kuching's number: its file is the same file, and holds
// the KUC statements too.
TEST_F(BorangEFileTest, MiriWritesTheSameFileAsKuching) {
  Export("KUC");
  Export("MIRI");
  EXPECT_EQ(Read(Desktop(kKuchingFile)), Expected(kKuchingFile));
  EXPECT_EQ(LastMessage(), DoneNamingE006());
}

// A name holding "|", or a line break in the identity number, would split
// its line: the run is refused naming the employee, and the file of the
// last run stays as it was.
TEST_F(BorangEFileTest, AValueThatWouldSplitALineRefusesTheRun) {
  Export("KUC");
  struct Case {
    const char* update;
    const char* field;
  };
  const Case cases[] = {
      {"UPDATE EA_Form_New SET Employee_Name = 'TAN|MEI LING' WHERE Employee_No = 'E002'", "name"},
      {"UPDATE EA_Form_New SET Employee_Name = 'TAN MEI LING', IC_No = '80' || char(13) || '01' "
       "WHERE Employee_No = 'E002'",
       "identity number"},
      {"UPDATE EA_Form_New SET IC_No = '-', Passport_No = 'A1' || char(10) WHERE Employee_No = 'E002'",
       "identity number"},
  };
  for (const Case& c : cases) {
    DBConnection::CompanyConnection().ExecuteNative(QString::fromLatin1(c.update));
    Export("KUC");
    EXPECT_TRUE(LastMessage().contains("employee E002")) << LastMessage().toStdString();
    EXPECT_TRUE(LastMessage().contains(QLatin1String(c.field))) << LastMessage().toStdString();
    EXPECT_EQ(Read(Desktop(kKuchingFile)), Expected(kKuchingFile));
  }
}

// The file declares each employee's name as his statement holds it: a
// statement to be written whose name is none (Null, or blanks alone)
// refuses the run, every such statement of the areas filing under the
// number named in the one message with where the name is entered, and the
// file of the last run stays as it was. A statement not written (E006's,
// which holds no amount) refuses nothing.
TEST_F(BorangEFileTest, StatementsWithoutANameRefuseTheRunNamedTogether) {
  Export("KUC");
  struct Case {
    const char* update;
    const char* refusal;
  };
  const Case cases[] = {
      {"UPDATE EA_Form_New SET Employee_Name = NULL WHERE Employee_No = 'E001'",
       "The KUC statement of 2025 of employee E001 holds no name, and the Borang E file declares the name of each "
       "employee it carries: enter the employee's name in the employee's record in the payroll, then press Generate "
       "EA for 2025 in KUC, which writes it on the statement, and ask for the file again. No file was written."},
      {"UPDATE EA_Form_New SET Employee_Name = CASE Employee_No WHEN 'E001' THEN '   ' ELSE char(9) END "
       "WHERE Employee_No IN ('E001', 'E002')",
       "These 2 statements of 2025 hold no name, and the Borang E file declares the name of each employee it "
       "carries:\nemployee E001, of KUC;\nemployee E002, of MIRI.\nEnter each employee's name in the employee's "
       "record in the payroll, then press Generate EA for 2025 in each statement's tax area, which writes it there, "
       "and ask for the file again. No file was written."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.update);
    DBConnection::CompanyConnection().ExecuteNative(QString::fromLatin1(c.update));
    Export("KUC");
    EXPECT_EQ(LastMessage().toStdString(), c.refusal);
    EXPECT_EQ(Read(Desktop(kKuchingFile)), Expected(kKuchingFile));
    DBConnection::CompanyConnection().ExecuteNative(
        "UPDATE EA_Form_New SET Employee_Name = CASE Employee_No WHEN 'E001' THEN 'AHMAD BIN ALI' ELSE "
        "'TAN MEI LING' END WHERE Employee_No IN ('E001', 'E002')");
  }
}

// An amount below zero is cut toward zero as one above it is; an amount
// whose stored digits run past the fifteen the file can write exactly is
// refused, naming the employee, the field and the amount, and the file of
// the last run stays as it was.
TEST_F(BorangEFileTest, AmountsAreWrittenExactlyOrRefused) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Gross_Salary_Amt, Bonus_Amt,"
      " Relief_Amt, Monthly_Tax_Amt) VALUES ('E001', '2027', 'KUC', 'AHMAD BIN ALI', '1', -45000.40, 3000, -0.5,"
      " 1234.5)");
  Export("KUC", "2027");
  EXPECT_EQ(Read(Desktop("P0123456708_2027.TXT")), "AHMAD BIN ALI|01023456708|1|||||-42000|||||||||1234.50|\r\n");

  struct Case {
    const char* column;
    const char* field;
    const char* amount;
  };
  const Case cases[] = {
      {"Monthly_Tax_Amt", "monthly tax deductions", "RM 123456789012345.67"},
      {"Gross_Salary_Amt", "gross remuneration", "RM 123456789012345.67 + RM 3000"},
      {"Relief_Amt", "relief claimed via Form TP1", "RM 123456789012345.67"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    DBConnection::CompanyConnection().ExecuteNative(
        "UPDATE EA_Form_New SET Gross_Salary_Amt = -45000.40, Relief_Amt = -0.5, Monthly_Tax_Amt = 1234.5 "
        "WHERE EA_Year = '2027'");
    DBConnection::CompanyConnection().ExecuteNative(
        QStringLiteral("UPDATE EA_Form_New SET %1 = 123456789012345.67 WHERE EA_Year = '2027'").arg(c.column));
    Export("KUC", "2027");
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("The %1 of the statement of employee E001, %2, does not fit "
                                                        "its field")
                                             .arg(c.field, c.amount)))
        << LastMessage().toStdString();
    EXPECT_EQ(Read(Desktop("P0123456708_2027.TXT")), "AHMAD BIN ALI|01023456708|1|||||-42000|||||||||1234.50|\r\n");
  }
}

// The clerk chose KUC; a value that refuses the run in a statement of MIRI,
// which files under the same employer number, names that area, so that
// the statement is found where it is. Chosen as MIRI, it is the clerk's
// own area and needs no naming.
TEST_F(BorangEFileTest, ARefusalOfAnotherAreasStatementNamesThatArea) {
  Export("KUC");
  DBConnection::CompanyConnection().ExecuteNative(
      "UPDATE EA_Form_New SET Employee_Name = 'TAN|MEI LING' WHERE Employee_No = 'E002'");
  const QString otherArea =
      " That statement is of the tax area MIRI, which files under the same employer tax number as KUC.";

  Export("KUC");
  EXPECT_TRUE(LastMessage().contains("employee E002")) << LastMessage().toStdString();
  EXPECT_TRUE(LastMessage().endsWith(otherArea + " No file was written.")) << LastMessage().toStdString();

  Export("MIRI");
  EXPECT_TRUE(LastMessage().contains("employee E002")) << LastMessage().toStdString();
  EXPECT_FALSE(LastMessage().contains("tax area")) << LastMessage().toStdString();
  EXPECT_TRUE(LastMessage().endsWith(". No file was written.")) << LastMessage().toStdString();
  EXPECT_EQ(Read(Desktop(kKuchingFile)), Expected(kKuchingFile));
}

// An employee's year is written once, on the statement that declares it. In
// 2028 E007 moved from MIRI to KUC and has a statement in each, each summing
// his whole year (gross 14,132.69, EPF 1,554.60, monthly tax 250); E008
// moved from KUC to KL and has only his KUC statement (gross 9,000, EPF
// 990). The Kuching file, of KUC and MIRI, holds E007's KUC statement and
// E008's KUC one, each once, and names nobody: it holds both years. The
// Kuala Lumpur run has no line to write: it writes no file, and names E008,
// now in KL, with the area whose statement declares his year.
TEST_F(BorangEFileTest, AnEmployeesYearIsWrittenOnceOnTheStatementThatDeclaresIt) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO Employee (Employee_No, Employee_Name, Tax_Code, Tax_Area) VALUES "
      "('E007', 'LIM AH KOW', 'SG 2233445566', 'KUC'), ('E008', 'RAJU A/L MUTHU', 'SG 3344556677', 'KL');"
      "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date) VALUES ('P71', 'E007', '2028-03-31 00:00:00'), "
      "('P81', 'E008', '2028-03-31 00:00:00');"
      "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Category_Of_Employee, "
      "Tax_Borne_By_Employee, Gross_Salary_Amt, Amount_Compulsory_EPF, Monthly_Tax_Amt) VALUES "
      "('E007', '2028', 'MIRI', 'LIM AH KOW', '750505-13-5151', '1', '2', 14132.69, 1554.60, 250),"
      "('E007', '2028', 'KUC', 'LIM AH KOW', '750505-13-5151', '1', '2', 14132.69, 1554.60, 250),"
      "('E008', '2028', 'KUC', 'RAJU A/L MUTHU', '800808-13-8080', '2', '2', 9000, 990, 0)");
  const QString e008 = QStringLiteral(
      "\n\nLeft out of the file: an employee's year of 2028 is declared on one statement only, that of the tax "
      "area the employee is in now or, where there is none, the one statement of another area.\n"
      "E008 RAJU A/L MUTHU (now in KL): declared on the statement of KUC");
  const QByteArray kuching =
      "LIM AH KOW|02233445566|750505135151|1|2|||14132|||||||1554||250.00|\r\n"
      "RAJU A/L MUTHU|03344556677|800808138080|2|2|||9000|||||||990|||\r\n";
  struct Case {
    const char* area;
    const char* file;
    QByteArray lines;
    QString leftOut;
  };
  const Case cases[] = {
      {"KUC", "P0123456708_2028.TXT", kuching, ""},
      {"MIRI", "P0123456708_2028.TXT", kuching, ""},
      {"KL", "P12345678901_2028.TXT", "<missing " + Desktop("P12345678901_2028.TXT").toUtf8() + ">", e008},
  };
  for (const Case& c : cases) {
    Export(QString::fromLatin1(c.area), "2028");
    EXPECT_EQ(Read(Desktop(c.file)), c.lines) << c.area;
    const QString told = c.lines.startsWith("<missing") ? NothingToFile("2028", "KL") : Done(c.file);
    EXPECT_EQ(LastMessage(), told + c.leftOut) << c.area << ": " << LastMessage().toStdString();
  }
}

// No Kota Kinabalu number, or an area without a number of its own: nothing
// to name the file after, so nothing is written.
TEST_F(BorangEFileTest, AnAreaWithoutAnEmployerNumberWritesNothing) {
  for (const char* area : {"KK", "TST", "kuc"}) {
    Export(QString::fromLatin1(area));
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("tax area %1 holds no digit").arg(area)))
        << LastMessage().toStdString();
  }
  EXPECT_TRUE(QDir(desktop).entryList(QDir::Files).isEmpty());
}

// A run with no line to write (no statement of the year, as when the wrong
// year was typed, or only statements that hold nothing) is refused: no
// file is written, a former file of that name stays as it was, and the
// clerk is told why.
TEST_F(BorangEFileTest, AYearWithNothingToFileWritesNoFileAndSaysWhy) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, Gross_Salary_Amt, Benefits_Amt, "
      "Tax_Exempted_Amout_1) VALUES ('E001', '2031', 'KUC', 'AHMAD BIN ALI', 0, NULL, 0), "
      "('E002', '2031', 'MIRI', 'TAN MEI LING', NULL, 0, NULL)");
  struct Case {
    const char* year;
    const char* area;
    const char* file;
    QByteArray former;  // "" for none
  };
  const Case cases[] = {
      {"2030", "KUC", "P0123456708_2030.TXT", ""},
      {"2031", "MIRI", "P0123456708_2031.TXT", ""},
      {"2031", "KUC", "P0123456708_2031.TXT", "AHMAD BIN ALI|01023456708|1|||||100|||||||||\r\n"},
  };
  for (const Case& c : cases) {
    const QString path = Desktop(c.file);
    QFile::remove(path);
    if (!c.former.isEmpty()) {
      QFile former(path);
      ASSERT_TRUE(former.open(QIODevice::WriteOnly));
      former.write(c.former);
    }
    Export(QString::fromLatin1(c.area), QString::fromLatin1(c.year));
    EXPECT_EQ(LastMessage(), NothingToFile(c.year, "KUC or MIRI")) << c.year << " " << c.area;
    EXPECT_EQ(ui->Prompts().back().title, "Borang E Return");
    EXPECT_EQ(Read(path), c.former.isEmpty() ? "<missing " + path.toUtf8() + ">" : c.former) << c.year << " " << c.area;
  }
}

// An employee paid in the year whose statements all hold nothing (Generate
// EA has not been run for him) is in no print or file of the year: the
// Borang E run and the print of his present area name him with what makes
// his year's statement, as they name one paid without any statement. One
// not paid in the year whose statement holds nothing is named by neither.
// In 2029, all of KUC: E021's KUC statement holds nothing; E022's of KUC
// and MIRI hold nothing; E023 has an empty one of MIRI only; E024, paid in
// 2028 only, has an empty one of KUC; E025's is filed; E026's holds the
// remainder 0.0000001 only; E027 has none.
TEST_F(BorangEFileTest, APaidEmployeeWhoseStatementsHoldNothingIsNamedWithTheRemedy) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO Employee (Employee_No, Employee_Name, Tax_Code, Tax_Area) VALUES ('E021', 'NUR', 'SG 21', 'KUC'), "
      "('E022', 'ONG', 'SG 22', 'KUC'), ('E023', 'PUA', 'SG 23', 'KUC'), ('E024', 'RAHIM', 'SG 24', 'KUC'), "
      "('E025', 'SAMY', 'SG 25', 'KUC'), ('E026', 'TAY', 'SG 26', 'KUC'), ('E027', 'UMI', 'SG 27', 'KUC');"
      "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date) VALUES ('Q21', 'E021', '2029-01-31 00:00:00'), "
      "('Q22', 'E022', '2029-02-28 00:00:00'), ('Q23', 'E023', '2029-12-31 00:00:00'), "
      "('Q24', 'E024', '2028-12-31 00:00:00'), ('Q25', 'E025', '2029-03-31 00:00:00'), "
      "('Q26', 'E026', '2029-03-31 00:00:00'), ('Q27', 'E027', '2029-03-31 00:00:00');"
      "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Gross_Salary_Amt, "
      "Benefits_Amt) VALUES ('E021', '2029', 'KUC', 'NUR', '1', 0, NULL), ('E022', '2029', 'KUC', 'ONG', '1', 0, 0), "
      "('E022', '2029', 'MIRI', 'ONG', '1', NULL, NULL), ('E023', '2029', 'MIRI', 'PUA', '1', 0, 0), "
      "('E024', '2029', 'KUC', 'RAHIM', '1', 0, 0), ('E025', '2029', 'KUC', 'SAMY', '1', 1000, NULL), "
      "('E026', '2029', 'KUC', 'TAY', '1', 0.0000001, 0)");
  const QString named = QStringLiteral(
      "Left out of %1: an employee's year of 2029 is declared on one statement only, that of the tax area the employee "
      "is in now or, where there is none, the one statement of another area.\nE021 NUR (now in KUC): paid in 2029, and "
      "the employee's statement of KUC holds no amount: Generate EA for 2029 in KUC fills it\nE022 ONG (now in KUC): "
      "paid in 2029, and the employee's statements of KUC and MIRI hold no amount: Generate EA for 2029 in KUC fills "
      "the employee's statement of KUC\nE023 PUA (now in KUC): paid in 2029, and the employee's statement of MIRI "
      "holds no amount: Generate EA for 2029 in KUC makes the employee's statement of KUC\nE026 TAY (now in KUC): paid "
      "in 2029, and the employee's statement of KUC holds no amount: Generate EA for 2029 in KUC fills it\nE027 UMI "
      "(now in KUC): no statement of 2029: Generate EA for 2029 in KUC makes it");
  struct Case {
    const char* output;
    std::function<void()> run;
    QString told;  // "" for nothing
  };
  const Case cases[] = {
      {"the Borang E file of KUC", [&] { Export("KUC", "2029"); },
       Done("P0123456708_2029.TXT") + "\n\n" + named.arg("the file")},
      {"the Borang E file of MIRI", [&] { Export("MIRI", "2029"); },
       Done("P0123456708_2029.TXT") + "\n\n" + named.arg("the file")},
      {"the print of KUC", [] { annual::TellLeftOut("2029", "KUC", {}, "this print", "EA/EC Form"); },
       named.arg("this print")},
      {"the print of MIRI", [] { annual::TellLeftOut("2029", "MIRI", {}, "this print", "EA/EC Form"); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    ui->Clear();
    c.run();
    const QString told = ui->Prompts().empty() ? QString() : LastMessage();
    EXPECT_EQ(told.toStdString(), c.told.toStdString());
    EXPECT_EQ(Read(Desktop("P0123456708_2029.TXT")), "SAMY|00000000025|1|||||1000||||||||||\r\n");
  }
}

// An amount counts when it shows in the file or on the print: at least a
// sen once rounded to the sen. A statement holding only a remainder of a
// computation (0.0000001) or less than half a sen is in no file, and the
// run writes none; half a sen, which prints as 0.01, is written: as 0.01 in
// a field of two decimals, and as its whole part, 0, in the gross. Beside
// an amount that counts, a gross remuneration that rounds to no sen is left
// empty, as an empty one is, where it would write "0".
TEST_F(BorangEFileTest, AnAmountCountsWhenItShowsToTheSen) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No) VALUES "
      "('E001', '2032', 'KUC', 'AHMAD BIN ALI', '1')");
  const char* const kFile = "P0123456708_2032.TXT";
  struct Case {
    const char* typed;
    QByteArray line;  // "" for no file
  };
  const Case cases[] = {
      {"Gross_Salary_Amt = 0.0000001", ""},
      {"Gross_Salary_Amt = 0.0049", ""},
      {"Tax_Exempted_Amout_4 = -0.0049", ""},
      {"Gross_Salary_Amt = 0.005", "AHMAD BIN ALI|01023456708|1|||||0||||||||||\r\n"},
      {"Benefits_Amt = -0.005", "AHMAD BIN ALI|01023456708|1|||||||||||||||\r\n"},
      {"Gross_Salary_Amt = 0.0000001, Benefits_Amt = 500", "AHMAD BIN ALI|01023456708|1||||||500|||||||||\r\n"},
      {"Zakat_Amt = 0.004", ""},
      {"Zakat_Amt = 0.0049999", ""},
      {"Zakat_Amt = 0.005", "AHMAD BIN ALI|01023456708|1|||||||||||||0.01||\r\n"},
      {"Monthly_Tax_Amt = 0.005, CP_38_Amt = -0.005, Zakat_Other_Amt = 0.0049999",
       "AHMAD BIN ALI|01023456708|1||||||||||||||0.01|-0.01\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    QFile::remove(Desktop(kFile));
    DBConnection::CompanyConnection().ExecuteNative(
        QStringLiteral("UPDATE EA_Form_New SET Gross_Salary_Amt = NULL, Benefits_Amt = NULL, Tax_Exempted_Amout_4 = "
                       "NULL, Zakat_Amt = NULL, Monthly_Tax_Amt = NULL, CP_38_Amt = NULL, Zakat_Other_Amt = NULL "
                       "WHERE EA_Year = '2032'; UPDATE EA_Form_New SET %1 WHERE EA_Year = '2032'")
            .arg(QLatin1String(c.typed)));
    Export("KUC", "2032");
    if (c.line.isEmpty()) {
      EXPECT_EQ(LastMessage(), NothingToFile("2032", "KUC or MIRI"));
      EXPECT_FALSE(QFile::exists(Desktop(kFile)));
    } else {
      EXPECT_EQ(LastMessage(), Done(kFile));
      EXPECT_EQ(Read(Desktop(kFile)), c.line);
    }
  }
}

// An amount stored as text, as another program may write one, is the
// amount the one reading of a typed amount takes it for; one that is no
// amount refuses the run naming the employee and the box it stands in on
// the statement screen, and the file of the last run stays as it was.
TEST_F(BorangEFileTest, AnAmountStoredAsTextIsReadAsTheClerkWouldTypeIt) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Gross_Salary_Amt, "
      "Benefits_Amt, Zakat_Amt) VALUES ('E001', '2033', 'KUC', 'AHMAD BIN ALI', '1', '12,000.50', '1,200.00', "
      "' 12.5 ')");
  const char* const kFile = "P0123456708_2033.TXT";
  const QByteArray line = "AHMAD BIN ALI|01023456708|1|||||12000|1200|||||||12.50||\r\n";
  Export("KUC", "2033");
  EXPECT_EQ(Read(Desktop(kFile)), line);

  const struct {
    const char* stored;
    const char* box;
  } cases[] = {
      {"Benefits_Amt = '1,2,3'", "Benefits-in-kind"},
      {"Zakat_Amt = '0,123'", "Zakat paid via salary deduction"},
      {"Gross_Salary_Amt = 'RM 12,000.50'", "Gross salary"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    DBConnection::CompanyConnection().ExecuteNative(
        "UPDATE EA_Form_New SET Gross_Salary_Amt = '12,000.50', Benefits_Amt = '1,200.00', Zakat_Amt = ' 12.5 ' "
        "WHERE EA_Year = '2033'");
    DBConnection::CompanyConnection().ExecuteNative(
        QStringLiteral("UPDATE EA_Form_New SET %1 WHERE EA_Year = '2033'").arg(QLatin1String(c.stored)));
    Export("KUC", "2033");
    const QString stored = QString::fromLatin1(c.stored).section('\'', 1, 1);
    EXPECT_EQ(LastMessage().toStdString(),
              QStringLiteral("The statement of employee E001 holds \"%1\" in its box %2, which is no amount: type on "
                             "the statement screen the amount it stands for, and save. No file was written.")
                  .arg(stored, QLatin1String(c.box))
                  .toStdString());
    EXPECT_EQ(Read(Desktop(kFile)), line);
  }
}

TEST_F(BorangEFileTest, AnsweringNoWritesNothing) {
  ui->Answer(forms::vbNo);
  BorangE::WriteFile("2025", "KUC");
  EXPECT_EQ(ui->Prompts().size(), 1u);
  EXPECT_TRUE(QDir(desktop).entryList(QDir::Files).isEmpty());
}

}  // namespace
