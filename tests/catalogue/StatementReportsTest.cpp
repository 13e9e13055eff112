#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "HandedBasic.h"
#include "LayoutTexts.h"
#include "LauncherFixture.h"
#include "PassedParameters.h"
#include "PdfText.h"
#include "StatementYearsAndAreas.h"
#include "annual/frmEA_Form.h"
#include "annual/frmEA_Period.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"

namespace {

const std::string kCompany = "DEMO PLANTATION & ENGINEERING SDN BHD";
const std::string kCompanyLine = "DEMO PLANTATION & ENGINEERING SDN BHD (200801012345)";

// The year 2024, which the demo company does not pay, in the tax areas KUC
// and MIRI: EA1 is paid twice in it, EA2 once, EA3 is of MIRI, EA4 has a
// statement that holds nothing and is paid only in 2023. Gross salaries
// 40,000, 20,000 and 50,000; monthly tax on EA1 and EA3 only.
const char* const kStatements[] = {
    "INSERT INTO Employee (Employee_No, Employee_Name, Tax_Area, Tax_Code) VALUES "
    "('EA1', 'ALPHA', 'KUC', 'SG 1'), ('EA2', 'BRAVO', 'KUC', 'SG 2'), ('EA3', 'CHARLIE', 'MIRI', 'SG 3'), "
    "('EA4', 'DELTA', 'KUC', 'SG 4')",
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date) VALUES "
    "('EAP1', 'EA1', '2024-01-31 00:00:00'), ('EAP2', 'EA1', '2024-02-29 00:00:00'), "
    "('EAP3', 'EA2', '2024-03-31 00:00:00'), ('EAP4', 'EA3', '2024-03-31 00:00:00'), "
    "('EAP5', 'EA4', '2023-12-31 00:00:00')",
    "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, Gross_Salary_Amt, Monthly_Tax_Amt) "
    "VALUES ('EA1', '2024', 'KUC', 'ALPHA', 40000, 1200), ('EA2', '2024', 'KUC', 'BRAVO', 20000, 0), "
    "('EA3', '2024', 'MIRI', 'CHARLIE', 50000, 900), ('EA4', '2024', 'KUC', 'DELTA', 0, NULL)",
};

// A statement amount of the rows handed to a print, which hold it in whole
// sen, as ringgit ("1200", "5620.5"); "" for Null.
QString HandedRinggit(const QVariant& sen) {
  return db::Recordset::IsNull(sen) ? QString() : QString::number(static_cast<double>(sen.toLongLong()) / 100, 'g', 15);
}

// The statement screen as the launcher leaves it for the year and tax area,
// its list holding the employees given, ticked as asked.
class StatementReportsTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    launcher = &Launch("EA/EC Form");
    for (const char* sql : kStatements) DBConnection::CompanyConnection().ExecuteNative(sql);
    screen = &forms::Forms::get<frmEA_Form>();
    ChooseArea("KUC");
  }
  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    LauncherTest::TearDown();
  }

  void ChooseArea(const QString& area, const QString& year = "2024") {
    if (!launcher->TextField.Exists(1)) launcher->TextField.Load(1);
    if (!launcher->ComboBoxField.Exists(1)) launcher->ComboBoxField.Load(1);
    launcher->TextField(1).SetText(year);
    launcher->ComboBoxField(1).SetText(area);
    screen->txtYear.SetText(year);
    screen->txtTax_Area.SetText(area);
  }

  void List(const QStringList& ticked, const QStringList& unticked = {}) {
    forms::ListItemCollection& rows = screen->ListViewEAForm.ListItems();
    rows.Clear();
    for (const QString& number : ticked + unticked) {
      forms::ListItem& item = rows.Add(QString::number(rows.Count() + 1));
      item.SetSubItems(1, number);
      item.SetChecked(ticked.contains(number));
    }
  }

  // The employee numbers of the rows handed to the report, in order.
  static QStringList HandedEmployees() {
    QStringList employees;
    const auto& rows = ReportDeclare::CurrentReport()->HandedRows();
    if (!rows) return {"(no rows)"};
    const int column = rows->FieldIndex("Employee_No");
    for (const db::Recordset::Row& row : rows->Rows()) employees << row[column].toString();
    return employees;
  }

  // The rows handed to the statements, a run of rows of one statement as
  // "employee xrows gross designation".
  static QStringList HandedStatements() {
    const auto& rows = ReportDeclare::CurrentReport()->HandedRows();
    if (!rows) return {"(no rows)"};
    const int employee = rows->FieldIndex("Employee_No");
    const int gross = rows->FieldIndex("Gross_Salary_Amt");
    const int designation = rows->FieldIndex("Job_Designation");
    QStringList statements;
    QString last;
    int count = 0;
    for (const db::Recordset::Row& row : rows->Rows()) {
      const QString statement = row[employee].toString() + " x%1 " + HandedRinggit(row[gross]) + " " +
                                (designation < 0 ? QStringLiteral("(no designation)") : row[designation].toString());
      if (statement != last && count > 0) statements << last.arg(count);
      count = statement == last ? count + 1 : 1;
      last = statement;
    }
    if (count > 0) statements << last.arg(count);
    return statements;
  }

  static QString Query() { return ReportDeclare::CurrentReport()->SQLQueryString(); }

  // A statement of KUC for the year, of the employee's name, holding the
  // amounts given (an SQL assignment list).
  static void StoreStatement(const QString& employee, const QString& year, const QString& amounts,
                             const QString& icNo = {}) {
    DBConnection::CompanyConnection().ExecuteNative(
        QStringLiteral("INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No) VALUES "
                       "('%1', '%2', 'KUC', (SELECT Employee_Name FROM Employee WHERE Employee_No = '%1'), %3); "
                       "UPDATE EA_Form_New SET %4 WHERE Employee_No = '%1'")
            .arg(employee, year, icNo.isNull() ? QStringLiteral("NULL") : "'" + icNo + "'", amounts));
  }

  // The employee names of the C.P. 8D lines the viewer shows, with their
  // gross salaries when asked.
  QStringList BorangENames(bool withGross = false) {
    QStringList names;
    const auto& content = forms::Forms::get<frmCrystal_Report>().Content();
    if (!content) return {"(no content)"};
    const db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(Query());
    for (const db::Recordset::Row& row : rows.Rows())
      names << row[0].toString() + (withGross ? " " + row[6].toString() : QString());
    return names;
  }

  static void SetBorangE(const QString& threshold, const QString& showMtd) {
    DBConnection::CompanyConnection().ExecuteNative(
        QStringLiteral("UPDATE tblSystem_Parameter SET Annual_Gross_Remuneration = '%1', ShowMTDMoreThan0 = '%2'")
            .arg(threshold, showMtd));
  }

// The message that names the statements a print left out; "" for none.
  QString LeftOutMessage() const {
    for (const forms::ScriptedUi::Prompt& prompt : ui->Prompts(forms::PromptKind::MsgBox))
      if (prompt.text.startsWith("Left out of this print")) return prompt.text;
    return {};
  }

  // The statement screen of the year and area, as the launcher's EA/EC
  // Form button opens it.
  void OpenArea(const QString& area, const QString& year) {
    launcher->TextField(1).SetText(year);
    launcher->ComboBoxField(1).SetText(area);
    launcher->cmdOther.Click();
    screen = &forms::Forms::get<frmEA_Form>();
  }

  // The messages shown that start so, apart by "--".
  QString Messages(const QString& start) const {
    QStringList texts;
    for (const forms::ScriptedUi::Prompt& prompt : ui->Prompts(forms::PromptKind::MsgBox))
      if (prompt.text.startsWith(start)) texts << prompt.text;
    return texts.join("\n--\n");
  }

  // Presses Disk and checks what it wrote at the desktop path given: the
  // lines, or, with no line to write, no file and the clerk told why. The
  // message that ended the run.
  QString WriteBorangE(const QString& path, const QByteArray& lines, const std::string& name) {
    ui->Clear();
    ui->Answer(forms::vbYes);
    screen->cmdDisk.Press();
    QFile written(folder.File(path));
    const QString told = ui->Prompts(forms::PromptKind::MsgBox).back().text;
    if (lines.isEmpty()) {
      EXPECT_FALSE(written.exists()) << name;
      EXPECT_TRUE(told.startsWith("No record to proceed with.")) << name << ": " << told.toStdString();
    } else {
      EXPECT_TRUE(written.open(QIODevice::ReadOnly)) << name;
      const QByteArray got = written.readAll();
      EXPECT_EQ(got, lines) << name << "\n" << got.toStdString();
      written.remove();
    }
    return told;
  }

  // The employee numbers the details listing of the launcher's year and
  // area exports to a PDF, those matching the pattern, in order.
  QStringList ListedNumbers(const QString& name, const QString& pattern) {
    ui->Clear();
    const QString pdf = folder.File(name);
    ui->AnswerSave(pdf, 3);
    forms::Forms::get<frmCrystal_Report>().Show();
    launcher->mnEADetailsReport_Click();
    QStringList numbers;
    const QRegularExpression number(pattern);
    for (const QString& page : PdfPages(pdf + ".pdf"))
      for (auto it = number.globalMatch(page); it.hasNext();) numbers << it.next().captured();
    return numbers;
  }

  frmReport* launcher = nullptr;
  frmEA_Form* screen = nullptr;
};

// The EA statements of the area that hold an amount, one row per payslip
// of the year, the area compared as chosen ("KUC", not "KUC "); the employer's
// particulars by position; the Tag cleared.
TEST_F(StatementReportsTest, EaStatementsCoverTheAreasEmployeesPaidInTheYear) {
  List({}, {"EA1", "EA2", "EA4"});
  screen->cmdPrint.Press();

  EXPECT_EQ(PassedParameters(), (Parameters{"2024", "KUC", kCompanyLine, "E 9123456708", "LIM SOON HOCK",
                                            "FINANCE MANAGER", "082-333888"}));
  EXPECT_EQ(HandedEmployees(), (QStringList{"EA1", "EA1", "EA2"}));
  EXPECT_TRUE(Query().contains("`EA_Form_New`.`TAX_Area`='KUC' AND")) << Query().toStdString();
  EXPECT_EQ(launcher->Tag(), "");
  ASSERT_TRUE(forms::Forms::get<frmCrystal_Report>().Content().has_value())
      << forms::Forms::get<frmCrystal_Report>().lblNoReport.Caption().toStdString();
  EXPECT_EQ(forms::Forms::get<frmCrystal_Report>().Content()->title, "EA Form");
}

// The ticked rows limit the statements; EC passes the address eighth, and
// the branch tax number follows the area.
TEST_F(StatementReportsTest, TickedRowsLimitTheStatementsAndEcPassesTheAddress) {
  struct Case {
    QString area;
    QStringList ticked;
    QStringList handed;
    std::string taxNumber;
  };
  const Case cases[] = {
      {"KUC", {"EA2"}, {"EA2"}, "E 9123456708"},
      {"MIRI", {"EA3"}, {"EA3"}, "E 9123456708"},
      {"KL", {}, {}, "E 9123456716"},
      {"KK", {}, {}, "E 9123456724"},
  };
  for (const Case& c : cases) {
    ChooseArea(c.area);
    List(c.ticked, {"EA1"});
    screen->cmdPrint.SetCaption("Print EC Form");
    screen->cmdPrint.Press();
    EXPECT_EQ(PassedParameters(), (Parameters{"2024", c.area.toStdString(), kCompanyLine, c.taxNumber,
                                              "LIM SOON HOCK", "FINANCE MANAGER", "082-333888",
                                              "LOT 1234, JALAN DATUK ABANG ABDUL RAHIM"}));
    EXPECT_EQ(HandedEmployees(), c.handed) << c.area.toStdString();
    EXPECT_EQ(forms::Forms::get<frmCrystal_Report>().Content()->title, "EC Form");
  }
}

// An empty list prints nothing; C.P. 8D still runs.
TEST_F(StatementReportsTest, AnEmptyListPrintsNoStatements) {
  List({});
  screen->cmdPrint.Press();
  EXPECT_FALSE(ReportDeclare::CurrentReport().has_value());
}

// C.P. 8D: the statements of the year and area at or above the least gross
// remuneration, or, when the setting says "YES", those with monthly tax;
// the branch parameters; the Tag kept. Like the EA forms, it holds the
// statements that hold an amount only: never DELTA's.
TEST_F(StatementReportsTest, BorangEListsTheStatementsTheSettingChooses) {
  struct Case {
    const char* threshold;
    const char* showMtd;
    QStringList ticked;
    QStringList names;
  };
  const Case cases[] = {
      {"34000", "NO", {}, {"ALPHA"}},
      {"34000", "Yes", {"EA2", "EA4"}, {}},
      {"", "NO", {}, {"ALPHA", "BRAVO"}},
      {"abc", "NO", {}, {"ALPHA", "BRAVO"}},
      {"34000", "YES", {}, {"ALPHA"}},
  };
  for (const Case& c : cases) {
    SetBorangE(c.threshold, c.showMtd);
    List(c.ticked, {"EA1"});
    screen->cmdBorangE.Press();
    EXPECT_EQ(PassedParameters(), (Parameters{"2024", "KUC", kCompany, "E 9123456708", "KUC"}));
    EXPECT_EQ(BorangENames(), c.names) << c.threshold << " " << c.showMtd;
    EXPECT_EQ(launcher->Tag(), "Borang E");
  }
}

// With the setting "YES", C.P. 8D lists the statements whose monthly tax
// shows on it: a remainder of a computation below half a sen is none.
TEST_F(StatementReportsTest, BorangEOfMonthlyTaxTakesOnlyTaxThatShows) {
  struct Case {
    const char* bravoTax;
    QStringList names;
  };
  const Case cases[] = {
      {"0.0000001", {"ALPHA"}},
      {"0.0049", {"ALPHA"}},
      {"0.005", {"ALPHA", "BRAVO"}},
  };
  SetBorangE("", "YES");
  for (const Case& c : cases) {
    DBConnection::CompanyConnection().ExecuteNative(
        QStringLiteral("UPDATE EA_Form_New SET Monthly_Tax_Amt = %1 WHERE Employee_No = 'EA2'").arg(c.bravoTax));
    List({}, {"EA1"});
    screen->cmdBorangE.Press();
    EXPECT_EQ(BorangENames(), c.names) << c.bravoTax;
  }
}

// The launcher's own View Report prints C.P. 8D of the Year and Branch it
// shows: the statement screen's ticks limit it only when the screen lists
// that year and area, as its own C.P. 8D does whatever the launcher shows.
TEST_F(StatementReportsTest, TheLaunchersBorangETakesTheScreensTicksOnlyForTheAreaTheScreenLists) {
  struct Case {
    const char* launcherArea;
    QStringList names;
  };
  const Case cases[] = {
      {"KUC", {"BRAVO"}},
      {"MIRI", {"CHARLIE"}},
  };
  SetBorangE("", "NO");
  screen->txtTax_Area.SetText("KUC");
  List({"EA2"}, {"EA1"});
  for (const Case& c : cases) {
    launcher->ComboBoxField(1).SetText(c.launcherArea);
    launcher->cmdViewReport.Press();
    EXPECT_EQ(BorangENames(), c.names) << c.launcherArea;
    EXPECT_EQ(PassedParameters()[1], c.launcherArea);
    screen->cmdBorangE.Press();
    EXPECT_EQ(BorangENames(), QStringList{"BRAVO"}) << "the screen's own, with " << c.launcherArea << " shown";
    EXPECT_EQ(PassedParameters()[1], "KUC");
  }
}

// Two statement years, and an employee moved from KL to KUC in 2023 with a
// statement in each of 2023, each summing her whole year, and one of 2022 in
// KL only: her 2023 prints once, under KUC, where she is now, with her KUC
// statement's gross and designation and her payslips of the year once; her
// 2022 prints under KL, whose statement alone holds it. A print of either
// area that leaves her year out names her with the area that declares it; a
// print that holds it names nothing. Each statement prints its own
// designation: KL1's 2023 one, though no position of 2023 is stored. C.P.
// 8D, by the threshold or by monthly tax, follows the same rule.
TEST_F(StatementReportsTest, AnEmployeesYearPrintsOnceOnTheStatementThatDeclaresIt) {
  DBConnection::CompanyConnection().ExecuteNative(QString::fromLatin1(kStatementYearsAndAreas));
  const QString lead = QStringLiteral(
      "Left out of this print: an employee's year of %1 is declared on one statement only, that of the tax area "
      "the employee is in now or, where there is none, the one statement of another area.\n"
      "MV1 AINA BINTI MOHD (now in KUC): declared on the statement of %2");
  struct Case {
    const char* year;
    const char* area;
    QStringList statements;
    QStringList borangE;
    QStringList withMonthlyTax;
    QString leftOut;
  };
  const Case cases[] = {
      // EA4, paid in KUC in 2023, has a statement of 2024 only.
      {"2023",
       "KUC",
       {"MV1 x4 10000 SUPERVISOR", "WK1 x5 1600 HARVESTER"},
       {"AINA BINTI MOHD 10000", "BUDIMAN 1600"},
       {"AINA BINTI MOHD 10000"},
       lead.section('\n', 0, 0).arg("2023") +
           "\nEA4 DELTA (now in KUC): no statement of 2023: Generate EA for 2023 in KUC makes it"},
      {"2023", "KL", {"KL1 x2 6000 CLERK"}, {"CHONG WEI 6000"}, {"CHONG WEI 6000"}, lead.arg("2023", "KUC")},
      {"2022",
       "KL",
       {"MV1 x2 4000 TECHNICIAN"},
       {"AINA BINTI MOHD 4000"},
       {"AINA BINTI MOHD 4000"},
       ""},
      {"2022", "KUC", {"WK1 x2 560 GENERAL WORKER"}, {"BUDIMAN 560"}, {}, lead.arg("2022", "KL")},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.year) + " " + c.area;
    ChooseArea(c.area, c.year);
    List({"MV1", "WK1", "KL1"});
    for (const char* caption : {"Print EA Form", "Print EC Form"}) {
      ui->Clear();
      screen->cmdPrint.SetCaption(caption);
      screen->cmdPrint.Press();
      EXPECT_EQ(HandedStatements(), c.statements) << name << " " << caption;
      EXPECT_EQ(LeftOutMessage(), c.leftOut) << name;
    }
    for (const auto& [showMtd, lines] : {std::pair{"NO", c.borangE}, {"YES", c.withMonthlyTax}}) {
      ui->Clear();
      SetBorangE("", showMtd);
      screen->cmdBorangE.Press();
      EXPECT_EQ(BorangENames(true), lines) << name << " monthly tax only: " << showMtd;
      EXPECT_EQ(LeftOutMessage(), c.leftOut) << name << " C.P. 8D";
    }
  }
}

// The details listing goes straight to the format and file the user picks,
// with the viewer hidden; nothing is shown.
TEST_F(StatementReportsTest, TheDetailsListingIsExportedWithThePrompt) {
  const QString path = folder.File("listing.xls");
  ui->AnswerSave(path, 1);
  forms::Forms::get<frmCrystal_Report>().Show();
  launcher->mnEADetailsReport_Click();
  ASSERT_EQ(ui->Prompts(forms::PromptKind::SaveDialog).size(), 1u);
  EXPECT_EQ(ui->Prompts(forms::PromptKind::SaveDialog).front().text, "EA Details Report Listing");
  EXPECT_EQ(PassedParameters(), (Parameters{"2024", "KUC", kCompany, "E 9123456708", "KUC"}));
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_FALSE(forms::Forms::get<frmCrystal_Report>().Visible());
  EXPECT_FALSE(forms::Forms::get<frmCrystal_Report>().Content().has_value());
}

// Disk writes the Borang E file of the launcher's year and tax area: MIRI
// files under Kuching's number, with the KUC statements that hold an amount
// (DELTA's does not).
TEST_F(StatementReportsTest, DiskWritesTheFileOfTheLaunchersYearAndArea) {
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", folder.Path().toUtf8());
  QDir().mkpath(folder.File("Desktop"));
  ChooseArea("MIRI");
  ui->Answer(forms::vbYes);
  screen->cmdDisk.Press();
  qputenv("HOME", home);
  QFile file(folder.File("Desktop/P9123456708_2024.TXT"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[0].startsWith("ALPHA|00000000001|")) << lines[0].toStdString();
  EXPECT_TRUE(lines[2].startsWith("CHARLIE|00000000003|")) << lines[2].toStdString();
}

// The year 2029 of six employees, each paid 2 months (Basic, monthly tax
// on the payslips; the statements sum the whole year):
// - D01 ANIS, moved from MIRI to KUC, with a statement of KUC only;
// - D02 BAKAR, moved from KUC to KL, with a statement of KUC only;
// - D03 CHAN, moved from MIRI to KUC, with a statement in each;
// - D04 DEVI, moved to KL from KUC and MIRI, with a statement in each of
//   those two and none of KL;
// - D05 EMRAN, moved from MIRI to KUC, with a statement of MIRI only;
// - D06 FARID, in KUC, with a statement of KUC, his position code without
//   a position row.
// All but D06 are PLANTERs; D06's statement reads MILL HAND.
const char* const kMovedEmployees = R"(
  INSERT INTO "Position" (Position_Code, Position_Description) VALUES ('DYP', 'PLANTER');
  INSERT INTO Employee (Employee_No, Employee_Name, Tax_Area, Tax_Code, New_IC_No, IC_No, Position, Pay_Mode,
      Terminate_Date) VALUES
    ('D01', 'ANIS', 'KUC', 'SG 20000000010', '900101-13-0001', '900101-13-0001', 'DYP', 'M', ''),
    ('D02', 'BAKAR', 'KL', 'SG 20000000020', '900202-13-0002', '900202-13-0002', 'DYP', 'M', ''),
    ('D03', 'CHAN', 'KUC', 'SG 20000000030', '900303-13-0003', '900303-13-0003', 'DYP', 'M', ''),
    ('D04', 'DEVI', 'KL', 'SG 20000000040', '900404-13-0004', '900404-13-0004', 'DYP', 'M', ''),
    ('D05', 'EMRAN', 'KUC', 'SG 20000000050', '900505-13-0005', '900505-13-0005', 'DYP', 'M', ''),
    ('D06', 'FARID', 'KUC', 'SG 20000000060', '900606-13-0006', '900606-13-0006', 'GONE', 'M', '');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Pay_Period, Basic, TaxAfterZakat) VALUES
    ('DY11', 'D01', 'M', '2029-01-31 00:00:00', '2029-01-01 00:00:00', 1000, 25),
    ('DY12', 'D01', 'M', '2029-02-28 00:00:00', '2029-02-01 00:00:00', 1000, 25),
    ('DY21', 'D02', 'M', '2029-01-31 00:00:00', '2029-01-01 00:00:00', 1500, 40),
    ('DY22', 'D02', 'M', '2029-02-28 00:00:00', '2029-02-01 00:00:00', 1500, 40),
    ('DY31', 'D03', 'M', '2029-01-31 00:00:00', '2029-01-01 00:00:00', 2000, 50),
    ('DY32', 'D03', 'M', '2029-02-28 00:00:00', '2029-02-01 00:00:00', 2000, 50),
    ('DY41', 'D04', 'M', '2029-01-31 00:00:00', '2029-01-01 00:00:00', 2500, 60),
    ('DY42', 'D04', 'M', '2029-02-28 00:00:00', '2029-02-01 00:00:00', 2500, 60),
    ('DY51', 'D05', 'M', '2029-01-31 00:00:00', '2029-01-01 00:00:00', 3000, 60),
    ('DY52', 'D05', 'M', '2029-02-28 00:00:00', '2029-02-01 00:00:00', 3000, 60),
    ('DY61', 'D06', 'M', '2029-01-31 00:00:00', '2029-01-01 00:00:00', 3500, 70),
    ('DY62', 'D06', 'M', '2029-02-28 00:00:00', '2029-02-01 00:00:00', 3500, 70);
  INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Job_Designation,
      Category_Of_Employee, Tax_Borne_By_Employee, Gross_Salary_Amt, Amount_Compulsory_EPF, Monthly_Tax_Amt) VALUES
    ('D01', '2029', 'KUC', 'ANIS', '900101-13-0001', 'PLANTER', '1', '2', 2000, 220, 50),
    ('D02', '2029', 'KUC', 'BAKAR', '900202-13-0002', 'PLANTER', '1', '2', 3000, 330, 80),
    ('D03', '2029', 'MIRI', 'CHAN', '900303-13-0003', 'PLANTER', '1', '2', 4000, 440, 100),
    ('D03', '2029', 'KUC', 'CHAN', '900303-13-0003', 'PLANTER', '1', '2', 4000, 440, 100),
    ('D04', '2029', 'KUC', 'DEVI', '900404-13-0004', 'PLANTER', '1', '2', 5000, 550, 120),
    ('D04', '2029', 'MIRI', 'DEVI', '900404-13-0004', 'PLANTER', '1', '2', 5000, 550, 120),
    ('D05', '2029', 'MIRI', 'EMRAN', '900505-13-0005', 'PLANTER', '1', '2', 6000, 660, 120),
    ('D06', '2029', 'KUC', 'FARID', '900606-13-0006', 'MILL HAND', '1', '2', 7000, 770, 140);
)";

// Each employee's year is printed and written once, on the statement that
// declares it, by every output, and every print and file of an area that
// leaves it out names him, whatever is ticked. Generate EA of MIRI is run
// first, before any of KUC: it keeps EMRAN's MIRI statement whole (his KUC
// holds none) and DEVI's (her KL holds none), and removes CHAN's (his KUC
// statement declares his year). The statement lists of KUC and MIRI are
// those the launcher hands over, FARID's statement listed though his
// position has no row; KL is printed with its two employees listed by hand,
// since opening its statements would first make theirs.
TEST_F(StatementReportsTest, EachYearIsPrintedAndWrittenOnceAndWhoeverIsLeftOutIsNamed) {
  DBConnection::CompanyConnection().ExecuteNative(QString::fromLatin1(kMovedEmployees));
  const QString elsewhere = QStringLiteral("declared on the statement of %1");
  const QString nowhere = QStringLiteral(
      "declared on no statement, those of KUC and MIRI being of areas left; Generate EA for 2029 in KL declares "
      "the year");
  struct Employee {
    const char* number;
    const char* name;
    const char* present;
    const char* printedUnder;  // "" where no output holds the year
    const char* gross;
    const char* designation;
    int monthlyTax;            // of the statement printed
    const char* basic;         // of the payslips of the year
    QByteArray fileLine;       // of the Borang E file that holds the year
    QMap<QString, QString> named;  // by the prints of an area that leave the year out
  };
  const Employee employees[] = {
      {"D01", "ANIS", "KUC", "KUC", "2000", "PLANTER", 50, "2000",
       "ANIS|20000000010|900101130001|1|2|||2000|||||||220||50.00|\r\n", {}},
      {"D02", "BAKAR", "KL", "KUC", "3000", "PLANTER", 80, "3000",
       "BAKAR|20000000020|900202130002|1|2|||3000|||||||330||80.00|\r\n", {{"KL", elsewhere.arg("KUC")}}},
      {"D03", "CHAN", "KUC", "KUC", "4000", "PLANTER", 100, "4000",
       "CHAN|20000000030|900303130003|1|2|||4000|||||||440||100.00|\r\n", {}},
      {"D04", "DEVI", "KL", "", "", "", 0, "", "", {{"KUC", nowhere}, {"MIRI", nowhere}, {"KL", nowhere}}},
      {"D05", "EMRAN", "KUC", "MIRI", "6000", "PLANTER", 120, "6000",
       "EMRAN|20000000050|900505130005|1|2|||6000|||||||660||120.00|\r\n", {{"KUC", elsewhere.arg("MIRI")}}},
      {"D06", "FARID", "KUC", "KUC", "7000", "MILL HAND", 140, "7000",
       "FARID|20000000060|900606130006|1|2|||7000|||||||770||140.00|\r\n", {}},
  };
  // The note of a print or file of the areas: whom one of them names and
  // none of them holds.
  const auto note = [&](const QString& leftOutOf, const QStringList& areas) {
    QStringList lines;
    for (const Employee& e : employees) {
      const auto named = std::find_if(areas.cbegin(), areas.cend(), [&](const QString& a) { return e.named.contains(a); });
      if (named != areas.cend() && !areas.contains(QLatin1String(e.printedUnder)))
        lines << QStringLiteral("%1 %2 (now in %3): %4").arg(e.number, e.name, e.present, e.named[*named]);
    }
    if (lines.isEmpty()) return QString();
    return "Left out of " + leftOutOf +
           ": an employee's year of 2029 is declared on one statement only, that of the tax area the employee is "
           "in now or, where there is none, the one statement of another area.\n" + lines.join('\n');
  };
  const auto message = [&](const QString& start) { return Messages(start); };
  const auto openArea = [&](const char* area) { OpenArea(QString::fromLatin1(area), "2029"); };
  const auto listedNumbers = [&] {
    QStringList numbers;
    const forms::ListItemCollection& rows = screen->ListViewEAForm.ListItems();
    for (int i = 1; i <= rows.Count(); ++i) numbers << rows(i).SubItems(1);
    return numbers;
  };

  openArea("MIRI");
  screen->chkOnly_Generate_EAForm_For_Employee_Work_This_Year.SetValue(forms::vbChecked);
  ui->AnswerModal([](forms::Form& form) {
    auto& chooser = dynamic_cast<frmEA_Period&>(form);
    chooser.cboPeriod_From.SetText("01-2029");
    chooser.cboPeriod_To.SetText("12-2029");
    chooser.cmdOK_Click();
  });
  screen->cmdProcess.Click();
  screen->chkOnly_Generate_EAForm_For_Employee_Work_This_Year.SetValue(forms::vbUnchecked);

  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", folder.Path().toUtf8());
  QDir().mkpath(folder.File("Desktop"));
  for (const char* area : {"KUC", "MIRI", "KL"}) {
    const std::string name = area;
    const bool kuching = QLatin1String(area) != QLatin1String("KL");
    QStringList listed, statements, cp8d, withTax, summary, listing;
    QByteArray file;
    for (const Employee& e : employees) {
      if (QLatin1String(e.printedUnder) == QLatin1String(area)) {
        statements << QStringLiteral("%1 x2 %2 %3").arg(e.number, e.gross, e.designation);
        cp8d << QStringLiteral("%1 %2").arg(e.name, e.gross);
        if (e.monthlyTax > 0) withTax << QStringLiteral("%1 %2").arg(e.name, e.gross);
        summary << QStringLiteral("%1 %2 x2").arg(e.number, e.basic);
        listing << e.number;
      }
      const bool inFile = kuching ? QByteArray(e.printedUnder) == "KUC" || QByteArray(e.printedUnder) == "MIRI"
                                  : QByteArray(e.printedUnder) == "KL";
      if (inFile) file += e.fileLine;
    }
    cp8d.sort();
    withTax.sort();
    if (kuching) {
      openArea(area);
      listed = listedNumbers();
    } else {
      ChooseArea(area, "2029");
      List({"D02", "D04"});
    }
    if (kuching) {
      QStringList stored;
      for (const Employee& e : employees)
        if (demotest::Scalar(DBConnection::CompanyConnection(),
                             QStringLiteral("SELECT count(*) FROM EA_Form_New WHERE EA_Year = '2029' AND "
                                            "Employee_No = '%1' AND TAX_Area = '%2'").arg(e.number, area)).toInt())
          stored << e.number;
      EXPECT_EQ(listed, stored) << name << ": the list holds every stored statement of the area";
    }

    for (const char* caption : {"Print EA Form", "Print EC Form"}) {
      ui->Clear();
      screen->cmdPrint.SetCaption(caption);
      screen->cmdPrint.Press();
      EXPECT_EQ(HandedStatements(), statements) << name << " " << caption;
      EXPECT_EQ(message("Left out"), note("this print", {area})) << name << " " << caption;
    }
    for (const auto& [showMtd, lines] : {std::pair{"NO", cp8d}, {"YES", withTax}}) {
      ui->Clear();
      SetBorangE("", showMtd);
      screen->cmdBorangE.Press();
      QStringList printed = BorangENames(true);
      printed.sort();
      EXPECT_EQ(printed, lines) << name << " C.P. 8D, monthly tax only: " << showMtd;
      EXPECT_EQ(message("Left out"), note("this print", {area})) << name << " C.P. 8D " << showMtd;
    }

    EXPECT_EQ(ListedNumbers(QStringLiteral("listing-%1").arg(area), QStringLiteral("\\bD0\\d\\b")), listing)
        << name << " listing";
    EXPECT_EQ(message("Left out"), note("this listing", {area})) << name << " listing";

    const QString done =
        WriteBorangE(kuching ? "Desktop/P9123456708_2029.TXT" : "Desktop/P9123456716_2029.TXT", file, name);
    const QString fileNote = note("the file", kuching ? QStringList{"KUC", "MIRI"} : QStringList{"KL"});
    if (fileNote.isEmpty())
      EXPECT_FALSE(done.contains("Left out")) << name << ": " << done.toStdString();
    else
      EXPECT_TRUE(done.endsWith("\n\n" + fileNote)) << name << ": " << done.toStdString();
  }
  qputenv("HOME", home);

  // Whatever is ticked, a print names whoever its area leaves out.
  openArea("KUC");
  List({"D01"});
  ui->Clear();
  screen->cmdPrint.SetCaption("Print EA Form");
  screen->cmdPrint.Press();
  EXPECT_EQ(HandedStatements(), QStringList{"D01 x2 2000 PLANTER"});
  EXPECT_EQ(message("Left out"), note("this print", {"KUC"}));

  Restart();
  frmReport& summaryLauncher = Launch("EA Summary Return");
  for (const char* area : {"KUC", "MIRI", "KL"}) {
    QStringList summary;
    for (const Employee& e : employees)
      if (QLatin1String(e.printedUnder) == QLatin1String(area))
        summary << QStringLiteral("%1 %2 x2").arg(e.number, e.basic);
    summaryLauncher.TextField(1).SetText("2029");
    summaryLauncher.ComboBoxField(1).SetText(QString::fromLatin1(area));
    ui->Clear();
    summaryLauncher.cmdViewReport_Click();
    EXPECT_EQ(HandedBasicByEmployee(), summary) << area << " EA summary";
    EXPECT_EQ(message("Left out"), note("this summary", {area})) << area << " EA summary";
  }
}

// The year 2030 in KUC, whose one statement (ANAK's, designated WELDER
// though his position has no row) is made before Generate EA of KUC adds
// the others; paid in January and February of it, each with his basic,
// monthly tax and EPF share:
const char* const kNewcomersAndMovers = R"(
  INSERT INTO "Position" (Position_Code, Position_Description) VALUES ('GPL', 'PLANTER');
  INSERT INTO Employee (Employee_No, Employee_Name, Tax_Area, Tax_Code, New_IC_No, IC_No, Position, Pay_Mode,
      Terminate_Date, M_Status, No_Children) VALUES
    ('G01', 'ANAK', 'KUC', 'SG 30000000010', '910101-13-0001', '910101-13-0001', 'GONE', 'M', '', 'S', 0),
    ('G02', 'BALA', 'KUC', 'SG 30000000020', '910202-13-0002', '910202-13-0002', 'GPL', 'M', '', 'S', 0),
    ('G03', 'CITRA', 'KUC', 'SG 30000000030', '910303-13-0003', '910303-13-0003', 'GONE', 'M', '', 'S', 0),
    ('G04', 'DAUD', 'KUC', 'SG 30000000040', '910404-13-0004', '910404-13-0004', 'GPL', 'M', '', 'S', 0),
    ('G05', 'ELLA', 'KUC', 'SG 30000000050', '910505-13-0005', '910505-13-0005', 'GPL', 'M', '', 'S', 0),
    ('G06', 'FAIZ', 'KUC', 'SG 30000000060', '910606-13-0006', '910606-13-0006', 'GPL', 'M', '', 'S', 0),
    ('G07', 'GINA', 'MIRI', 'SG 30000000070', '910707-13-0007', '910707-13-0007', 'GPL', 'M', '', 'S', 0);
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Pay_Period, Basic, TaxAfterZakat, EESEPF) VALUES
    ('GY11', 'G01', 'M', '2030-01-31 00:00:00', '2030-01-01 00:00:00', 1000, 20, 110),
    ('GY12', 'G01', 'M', '2030-02-28 00:00:00', '2030-02-01 00:00:00', 1000, 20, 110),
    ('GY21', 'G02', 'M', '2030-01-31 00:00:00', '2030-01-01 00:00:00', 1500, 30, 165),
    ('GY22', 'G02', 'M', '2030-02-28 00:00:00', '2030-02-01 00:00:00', 1500, 30, 165),
    ('GY31', 'G03', 'M', '2030-01-31 00:00:00', '2030-01-01 00:00:00', 2000, 40, 220),
    ('GY32', 'G03', 'M', '2030-02-28 00:00:00', '2030-02-01 00:00:00', 2000, 40, 220),
    ('GY41', 'G04', 'M', '2031-01-31 00:00:00', '2031-01-01 00:00:00', 1200, 0, 132),
    ('GY51', 'G05', 'M', '2030-01-31 00:00:00', '2030-01-01 00:00:00', 2500, 50, 275),
    ('GY52', 'G05', 'M', '2030-02-28 00:00:00', '2030-02-01 00:00:00', 2500, 50, 275),
    ('GY61', 'G06', 'M', '2030-01-31 00:00:00', '2030-01-01 00:00:00', 3000, 60, 330),
    ('GY62', 'G06', 'M', '2030-02-28 00:00:00', '2030-02-01 00:00:00', 3000, 60, 330),
    ('GY71', 'G07', 'M', '2030-01-31 00:00:00', '2030-01-01 00:00:00', 3500, 70, 385),
    ('GY72', 'G07', 'M', '2030-02-28 00:00:00', '2030-02-01 00:00:00', 3500, 70, 385);
  INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Job_Designation, Benefits,
      Benefits_Amt, Gratuity_Amt, Category_Of_Employee, Tax_Borne_By_Employee, Gross_Salary_Amt,
      Amount_Compulsory_EPF, Monthly_Tax_Amt) VALUES
    ('G01', '2030', 'KUC', 'ANAK', '910101-13-0001', 'WELDER', '', 0, 0, '1', '2', 2000, 220, 40),
    ('G05', '2030', 'KL', 'ELLA', '910505-13-0005', 'PLANTER', 'CAR', 1400, 0, '1', '2', 5000, 550, 100),
    ('G06', '2030', 'KL', 'FAIZ', '910606-13-0006', 'PLANTER', 'HOUSE', 1400, 0, '1', '2', 6000, 660, 120),
    ('G06', '2030', 'MIRI', 'FAIZ', '910606-13-0006', 'PLANTER', '', 0, 500, '1', '2', 6000, 660, 120);
)";

const QString kLeftOutLead = QStringLiteral(
    "Left out of %1: an employee's year of %2 is declared on one statement only, that of the tax area the "
    "employee is in now or, where there is none, the one statement of another area.");
const QString kTypedLead = QStringLiteral(
    "Typed on statements of %1 that do not declare the employee's year, and so on no print or file until the clerk "
    "moves them on the statement screen as told; Generate EA removes a statement left holding no typed amount.");
// A moved employee's line of that note: the amounts typed on his statement
// of an area left, to be moved to his statement of his present area.
const QString kTypedLine = QStringLiteral(
    "%1 (now in %2): the employee's statement of %3 holds %4: add each to the box of its kind on the employee's "
    "statement of %2, which declares the employee's year, then empty that box on the employee's statement of %3.");
const QString kCar = QStringLiteral("Benefits-in-kind \"CAR\" 1,400.00");
const QString kHouse = QStringLiteral("Benefits-in-kind \"HOUSE\" 1,400.00");
const QString kGratuity = QStringLiteral("Gratuity 500.00");

// The tax return holds the people the EA forms hold, and nothing the clerk
// typed is lost: each statement, by the EA print of its area, the Kuching
// (KUC and MIRI) or Kuala Lumpur Borang E file, the notes of the prints and
// files, and Generate's closing message.
TEST_F(StatementReportsTest, TheReturnHoldsThePeopleTheFormsHoldAndNothingTypedIsLost) {
  DBConnection::CompanyConnection().ExecuteNative(QString::fromLatin1(kNewcomersAndMovers));
  struct Typed {
    const char* area;
    QString amount;
  };
  struct Statement {
    const char* number;
    const char* name;
    const char* present;
    const char* printedUnder;        // "" where no print or file holds the year
    const char* printed;             // gross, benefits-in-kind and designation printed
    QByteArray fileLine;
    QMap<QString, QString> leftOut;  // named by the prints of an area that leave the year out
    std::vector<Typed> typed;        // amounts named as typed on another area's statement only
  };
  const QString declaredInKuc = QStringLiteral("declared on the statement of KUC");
  const Statement statements[] = {
      // made before, his position without a row: his designation stays
      {"G01", "ANAK", "KUC", "KUC", "2000 0 WELDER", "ANAK|30000000010|910101130001|1|2|||2000|||||||220||40.00|\r\n",
       {}, {}},
      // a new hire
      {"G02", "BALA", "KUC", "KUC", "3000 0 PLANTER", "BALA|30000000020|910202130002|1|2|||3000|||||||330||60.00|\r\n",
       {}, {}},
      // a new hire whose position has no row: made, the designation blank
      {"G03", "CITRA", "KUC", "KUC", "4000 0 ", "CITRA|30000000030|910303130003|1|2|||4000|||||||440||80.00|\r\n",
       {}, {}},
      // a new hire first paid the next year: made, printed and written nowhere
      {"G04", "DAUD", "KUC", "", "", "", {}, {}},
      // moved from KL: his designation carried to KUC, the car typed there
      // named until the clerk moves it
      {"G05", "ELLA", "KUC", "KUC", "5000 0 PLANTER", "ELLA|30000000050|910505130005|1|2|||5000|||||||550||100.00|\r\n",
       {{"KL", declaredInKuc}}, {{"KL", kCar}}},
      // moved from KL and MIRI: nothing carried, what was typed named
      {"G06", "FAIZ", "KUC", "KUC", "6000 0 PLANTER", "FAIZ|30000000060|910606130006|1|2|||6000|||||||660||120.00|\r\n",
       {{"KL", declaredInKuc}, {"MIRI", declaredInKuc}},
       {{"KL", kHouse}, {"MIRI", kGratuity}}},
      // paid, with a statement in no area
      {"G07", "GINA", "MIRI", "", "", "",
       {{"MIRI", "no statement of 2030: Generate EA for 2030 in MIRI makes it"}}, {}},
  };
  const auto note = [&](const QString& leftOutOf, const QStringList& areas) {
    QStringList leftOut, typed;
    for (const Statement& e : statements) {
      const auto named =
          std::find_if(areas.cbegin(), areas.cend(), [&](const QString& a) { return e.leftOut.contains(a); });
      if (named != areas.cend() && !areas.contains(QLatin1String(e.printedUnder)))
        leftOut << QStringLiteral("%1 %2 (now in %3): %4").arg(e.number, e.name, e.present, e.leftOut[*named]);
      for (const Typed& t : e.typed)
        if (areas.contains(QLatin1String(t.area)) || areas.contains(QLatin1String(e.present)))
          typed << kTypedLine.arg(QStringLiteral("%1 %2").arg(e.number, e.name), QLatin1String(e.present),
                                  QLatin1String(t.area), t.amount);
    }
    QStringList parts;
    if (!leftOut.isEmpty()) parts << kLeftOutLead.arg(leftOutOf, "2030") + "\n" + leftOut.join('\n');
    if (!typed.isEmpty()) parts << kTypedLead.arg("2030") + "\n" + typed.join('\n');
    return parts.join("\n\n");
  };
  const auto printed = [] {
    QStringList rows;
    const auto& handed = ReportDeclare::CurrentReport()->HandedRows();
    if (!handed) return QStringList{"(no rows)"};
    const int columns[] = {handed->FieldIndex("Employee_No"), handed->FieldIndex("Gross_Salary_Amt"),
                           handed->FieldIndex("Benefits_Amt"), handed->FieldIndex("Job_Designation")};
    for (const db::Recordset::Row& row : handed->Rows()) {
      QStringList texts;
      for (const int column : columns)
        texts << (column == columns[1] || column == columns[2] ? HandedRinggit(row[column]) : row[column].toString());
      if (rows.isEmpty() || rows.last() != texts.join(' ')) rows << texts.join(' ');
    }
    return rows;
  };

  OpenArea("KUC", "2030");
  ui->Clear();
  ui->Answer(forms::vbOK);
  screen->cmdProcess.Click();
  EXPECT_EQ(Messages("EA has been"), "EA has been successfully generated.\n\n" + note("", {"KUC"}));

  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", folder.Path().toUtf8());
  QDir().mkpath(folder.File("Desktop"));
  for (const char* area : {"KUC", "MIRI", "KL"}) {
    const std::string name = area;
    const bool kuching = QLatin1String(area) != QLatin1String("KL");
    if (kuching) {
      OpenArea(QString::fromLatin1(area), "2030");
    } else {
      ChooseArea(area, "2030");
      List({"G05", "G06"});
    }
    QStringList print;
    QByteArray file;
    for (const Statement& e : statements) {
      if (QLatin1String(e.printedUnder) == QLatin1String(area))
        print << QStringLiteral("%1 %2").arg(e.number, e.printed);
      if (kuching != (QLatin1String(e.printedUnder) == QLatin1String("KL"))) file += e.fileLine;
    }
    ui->Clear();
    screen->cmdPrint.SetCaption("Print EA Form");
    screen->cmdPrint.Press();
    EXPECT_EQ(printed(), print) << name;
    EXPECT_EQ(Messages(""), note("this print", {area})) << name;

    const QString done =
        WriteBorangE(kuching ? "Desktop/P9123456708_2030.TXT" : "Desktop/P9123456716_2030.TXT", file, name);
    EXPECT_TRUE(done.endsWith("\n\n" + note("the file", kuching ? QStringList{"KUC", "MIRI"} : QStringList{"KL"})))
        << name << ": " << done.toStdString();
  }
  qputenv("HOME", home);
}

// The launcher's first seed of a year makes every statement of the area's
// employees paid in it, a position without a row included, and carries to
// the statement of an employee who moved the designation his position
// cannot give from the one statement of another area that declared his
// year; from two areas nothing is carried. An amount typed there is never
// carried, which would leave it on two statements: it is named, on the
// statement it stands on, for the clerk to move.
TEST_F(StatementReportsTest, TheFirstSeedCarriesTheDesignationAndNamesTheAmountsTypedElsewhere) {
  DBConnection::CompanyConnection().ExecuteNative(QStringLiteral(R"(
    INSERT INTO "Position" (Position_Code, Position_Description) VALUES ('GPL', 'PLANTER');
    INSERT INTO Employee (Employee_No, Employee_Name, Tax_Area, Tax_Code, New_IC_No, Position, Terminate_Date,
        M_Status, No_Children) VALUES
      ('S01', 'SAMAD', 'KUC', 'SG 1', '1', 'GONE', '', 'S', 0), ('S02', 'TINA', 'KUC', 'SG 2', '2', 'GONE', '', 'S', 0),
      ('S03', 'UMAR', 'KUC', 'SG 3', '3', 'GPL', '', 'S', 0);
    INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Basic) VALUES
      ('SY1', 'S01', 'M', '2031-03-31 00:00:00', 1000), ('SY2', 'S02', 'M', '2031-03-31 00:00:00', 2000),
      ('SY3', 'S03', 'M', '2031-03-31 00:00:00', 3000);
    INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, Job_Designation, Benefits, Benefits_Amt,
        Gratuity_Amt) VALUES
      ('S02', '2031', 'KL', 'TINA', 'WELDER', 'CAR', 1400, 0),
      ('S03', '2031', 'KL', 'UMAR', 'PLANTER', 'HOUSE', 1400, 0),
      ('S03', '2031', 'MIRI', 'UMAR', 'PLANTER', '', 0, 500);
  )"));
  struct Made {
    const char* employee;
    const char* statement;  // designation, benefits-in-kind and its amount
  };
  const Made made[] = {
      {"S01", "||0.00"},
      {"S02", "WELDER||0.00"},
      {"S03", "PLANTER||0.00"},
  };
  OpenArea("KUC", "2031");
  for (const Made& m : made)
    EXPECT_EQ(demotest::Scalar(DBConnection::CompanyConnection(),
                               QStringLiteral("SELECT ifnull(Job_Designation, '') || '|' || ifnull(Benefits, '') || "
                                              "'|' || printf('%.2f', Benefits_Amt) FROM EA_Form_New WHERE EA_Year = "
                                              "'2031' AND TAX_Area = 'KUC' AND Employee_No = '%1'")
                                   .arg(m.employee))
                  .toString(),
              m.statement)
        << m.employee;
  ui->Clear();
  screen->cmdPrint.SetCaption("Print EA Form");
  screen->cmdPrint.Press();
  EXPECT_EQ(Messages(""), kTypedLead.arg("2031") + "\n" + kTypedLine.arg("S02 TINA", "KUC", "KL", kCar) + "\n" +
                              kTypedLine.arg("S03 UMAR", "KUC", "KL", kHouse) + "\n" +
                              kTypedLine.arg("S03 UMAR", "KUC", "MIRI", kGratuity));
}

// The year 2032 in KUC and KL; each employee's statements, of one area or
// two, sum his whole year:
// - T01 ANUAR, paid twice in the year;
// - T02 BETTY, gone in 2031 and not paid in 2032, her company car typed on
//   her statement (benefits-in-kind 1,400.00);
// - T03 CHONG, never paid by the payroll, a gratuity paid outside it typed
//   on his statement, and a tax-exempt allowance;
// - T04 DIANA, not paid in the year, her statement holding nothing;
// - T05 EDDY, moved from KL to KUC and not paid in the year: his KL
//   statement holds the car typed there, the KUC one made for him nothing;
// - T06 FATIMAH, moved from KL to KUC and paid in the year, with both
//   statements.
const char* const kHoldingStatements = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, Tax_Area, Tax_Code, New_IC_No, IC_No, Terminate_Date) VALUES
    ('T01', 'ANUAR', 'KUC', 'SG 40000000010', '920101-13-0001', '920101-13-0001', ''),
    ('T02', 'BETTY', 'KUC', 'SG 40000000020', '920202-13-0002', '920202-13-0002', '2031-12-31'),
    ('T03', 'CHONG', 'KUC', 'SG 40000000030', '920303-13-0003', '920303-13-0003', ''),
    ('T04', 'DIANA', 'KUC', 'SG 40000000040', '920404-13-0004', '920404-13-0004', ''),
    ('T05', 'EDDY', 'KUC', 'SG 40000000050', '920505-13-0005', '920505-13-0005', ''),
    ('T06', 'FATIMAH', 'KUC', 'SG 40000000060', '920606-13-0006', '920606-13-0006', '');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Pay_Period, Basic, TaxAfterZakat) VALUES
    ('TY11', 'T01', 'M', '2032-01-31 00:00:00', '2032-01-01 00:00:00', 1000, 20),
    ('TY12', 'T01', 'M', '2032-02-29 00:00:00', '2032-02-01 00:00:00', 1000, 20),
    ('TY21', 'T02', 'M', '2031-12-31 00:00:00', '2031-12-01 00:00:00', 1500, 30),
    ('TY41', 'T04', 'M', '2031-06-30 00:00:00', '2031-06-01 00:00:00', 900, 0),
    ('TY61', 'T06', 'M', '2032-01-31 00:00:00', '2032-01-01 00:00:00', 3000, 60);
  INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Category_Of_Employee,
      Tax_Borne_By_Employee, Gross_Salary_Amt, Monthly_Tax_Amt, Benefits, Benefits_Amt, Gratuity_Amt,
      Tax_Exempted_Amout_1) VALUES
    ('T01', '2032', 'KUC', 'ANUAR', '920101-13-0001', '1', '2', 2000, 40, '', 0, 0, 0),
    ('T02', '2032', 'KUC', 'BETTY', '920202-13-0002', '1', '2', 0, 0, 'CAR', 1400, 0, 0),
    ('T03', '2032', 'KUC', 'CHONG', '920303-13-0003', '1', '2', NULL, NULL, '', NULL, 5000, 250),
    ('T04', '2032', 'KUC', 'DIANA', '920404-13-0004', '1', '2', 0, 0, '', 0, 0, 0),
    ('T05', '2032', 'KL', 'EDDY', '920505-13-0005', '1', '2', 0, 0, 'CAR', 1400, 0, 0),
    ('T05', '2032', 'KUC', 'EDDY', '920505-13-0005', '1', '2', 0, 0, '', 0, 0, 0),
    ('T06', '2032', 'KL', 'FATIMAH', '920606-13-0006', '1', '2', 3000, 60, '', 0, 0, 0),
    ('T06', '2032', 'KUC', 'FATIMAH', '920606-13-0006', '1', '2', 3000, 60, '', 0, 0, 0);
)";

// A statement is printed and written when it holds any amount, paid or
// typed, by every output alike: the EA and EC prints, C.P. 8D by the
// threshold and by monthly tax, the EA summary, the details listing and the
// Borang E file; one that holds nothing is in none and named by no note. A
// moved employee's year goes where his statement holding it is, and the
// other area's outputs name him. A year with nothing to file writes no
// Borang E file and says why.
TEST_F(StatementReportsTest, EveryStatementThatHoldsAnAmountIsInEveryOutput) {
  DBConnection::CompanyConnection().ExecuteNative(QString::fromLatin1(kHoldingStatements));
  struct Statement {
    const char* number;
    const char* name;
    const char* printedUnder;  // "" where no output holds the year
    bool monthlyTax;           // on the statement printed
    int payslips;              // rows the EA summary sums
    QByteArray fileLine;
    const char* namedUnder;    // the area whose outputs name him as declared elsewhere
  };
  const Statement statements[] = {
      {"T01", "ANUAR", "KUC", true, 2, "ANUAR|40000000010|920101130001|1|2|||2000|||||||||40.00|\r\n", ""},
      {"T02", "BETTY", "KUC", false, 1, "BETTY|40000000020|920202130002|1|2||||1400|||||||||\r\n", ""},
      {"T03", "CHONG", "KUC", false, 1, "CHONG|40000000030|920303130003|1|2|||||||||||||\r\n", ""},
      {"T04", "DIANA", "", false, 0, "", ""},
      {"T05", "EDDY", "KL", false, 1, "EDDY|40000000050|920505130005|1|2||||1400|||||||||\r\n", "KUC"},
      {"T06", "FATIMAH", "KUC", true, 1, "FATIMAH|40000000060|920606130006|1|2|||3000|||||||||60.00|\r\n", "KL"},
  };
  const QStringList listed{"T01", "T02", "T03", "T04", "T05", "T06"};
  const auto note = [&](const QString& leftOutOf, const QString& area) {
    QStringList lines;
    for (const Statement& e : statements)
      if (QLatin1String(e.namedUnder) == area)
        lines << QStringLiteral("%1 %2 (now in KUC): declared on the statement of %3").arg(e.number, e.name,
                                                                                          e.printedUnder);
    return lines.isEmpty() ? QString() : kLeftOutLead.arg(leftOutOf, "2032") + "\n" + lines.join('\n');
  };
  const auto distinct = [](QStringList people) {
    people.removeDuplicates();
    return people;
  };

  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", folder.Path().toUtf8());
  QDir().mkpath(folder.File("Desktop"));
  for (const char* area : {"KUC", "KL"}) {
    const std::string name = area;
    QStringList people, names, withTax, summary;
    QByteArray file;
    for (const Statement& e : statements)
      if (QLatin1String(e.printedUnder) == QLatin1String(area)) {
        people << e.number;
        names << e.name;
        if (e.monthlyTax) withTax << e.name;
        summary << QStringLiteral("%1 x%2").arg(e.number).arg(e.payslips);
        file += e.fileLine;
      }
    names.sort();
    withTax.sort();
    ChooseArea(area, "2032");
    List(listed);

    for (const char* caption : {"Print EA Form", "Print EC Form"}) {
      ui->Clear();
      screen->cmdPrint.SetCaption(caption);
      screen->cmdPrint.Press();
      EXPECT_EQ(distinct(HandedEmployees()), people) << name << " " << caption;
      EXPECT_EQ(Messages("Left out"), note("this print", area)) << name << " " << caption;
    }
    for (const auto& [showMtd, lines] : {std::pair{"NO", names}, {"YES", withTax}}) {
      ui->Clear();
      SetBorangE("", showMtd);
      screen->cmdBorangE.Press();
      QStringList printed = BorangENames();
      printed.sort();
      EXPECT_EQ(printed, lines) << name << " C.P. 8D, monthly tax only: " << showMtd;
      EXPECT_EQ(Messages("Left out"), note("this print", area)) << name << " C.P. 8D " << showMtd;
    }

    EXPECT_EQ(ListedNumbers(QStringLiteral("holding-%1").arg(area), QStringLiteral("\\bT0\\d\\b")), people)
        << name << " listing";

    const QString done = WriteBorangE(
        area == std::string("KL") ? "Desktop/P9123456716_2032.TXT" : "Desktop/P9123456708_2032.TXT", file, name);
    const QString fileNote = note("the file", area);
    EXPECT_TRUE(done.startsWith("Process Complete.")) << name << ": " << done.toStdString();
    EXPECT_EQ(done.contains("Left out"), !fileNote.isEmpty()) << name << ": " << done.toStdString();
    if (!fileNote.isEmpty()) { EXPECT_TRUE(done.endsWith("\n\n" + fileNote)) << name << ": " << done.toStdString(); }
  }

  // The wrong year: nothing to file, no file, and the reason.
  ChooseArea("KUC", "2033");
  ui->Clear();
  ui->Answer(forms::vbYes);
  screen->cmdDisk.Press();
  EXPECT_TRUE(QDir(folder.File("Desktop")).entryList(QDir::Files).isEmpty());
  const QString refused = ui->Prompts(forms::PromptKind::MsgBox).back().text;
  EXPECT_TRUE(refused.startsWith("No record to proceed with.  Operation cancelled.\n\nNo statement of 2033 of KUC or "
                                 "MIRI holds an amount, so no file was written."))
      << refused.toStdString();
  qputenv("HOME", home);

  Restart();
  frmReport& summaryLauncher = Launch("EA Summary Return");
  for (const char* area : {"KUC", "KL"}) {
    QStringList summary;
    for (const Statement& e : statements)
      if (QLatin1String(e.printedUnder) == QLatin1String(area))
        summary << QStringLiteral("%1 x%2").arg(e.number).arg(e.payslips);
    summaryLauncher.TextField(1).SetText("2032");
    summaryLauncher.ComboBoxField(1).SetText(QString::fromLatin1(area));
    ui->Clear();
    summaryLauncher.cmdViewReport_Click();
    QStringList handed;
    for (const QString& sums : HandedBasicByEmployee()) handed << sums.section(' ', 0, 0) + " " + sums.section(' ', 2);
    EXPECT_EQ(handed, summary) << area << " EA summary";
    EXPECT_EQ(Messages("Left out"), note("this summary", area)) << area << " EA summary";
  }
}

// One figure to the sen from the statement screen to its EA page, its C.P.
// 8D line and its Borang E line, each rounded once as the EA statement rounds
// a stored amount (fifteen significant digits, a half sen away from
// nothing), and every C.P. 8D total the sum of the figures printed above
// it. A statement whose only amount is under half a sen holds nothing: it
// is on no page, line or file.
TEST_F(StatementReportsTest, OneFigureToTheSenFromStatementToPageLineAndFile) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO Employee (Employee_No, Employee_Name, Tax_Area, Tax_Code) VALUES "
      "('H1', 'HALF ONE', 'KUC', 'SG 1'), ('H2', 'HALF TWO', 'KUC', 'SG 2'), ('H3', 'NEAR NOTHING', 'KUC', 'SG 3'), "
      "('H4', 'JUST BELOW', 'KUC', 'SG 4'), ('H5', 'ROUNDS UP', 'KUC', 'SG 5'), ('H6', 'SEN GROSS', 'KUC', 'SG 6')");
  struct Statement {
    const char* number;
    const char* amounts;  // as stored
    std::vector<std::pair<const char*, const char*>> page;  // its EA page: caption, figure
    QStringList line;     // its C.P. 8D line: gross, zakat, MTD, CP 38
    QByteArray fileLine;  // "" for none
  };
  const char* const gross = "1. (a) Gross salary, wages or leave pay (including overtime pay)";
  const char* const mtd = "1. Monthly tax deductions (MTD) remitted to LHDNM";
  const char* const cp38 = "2. CP 38 deductions";
  const char* const zakat = "3. Zakat paid via salary deduction";
  const Statement statements[] = {
      {"H1", "Zakat_Amt = 0.005", {{zakat, "0.01"}, {gross, "0.00"}}, {"", "0.01", "", ""},
       "HALF ONE|00000000001|1|||||||||||||0.01||\r\n"},
      {"H2", "Zakat_Amt = 0.005", {{zakat, "0.01"}}, {"", "0.01", "", ""},
       "HALF TWO|00000000002|2|||||||||||||0.01||\r\n"},
      {"H3", "Zakat_Amt = 0.004", {}, {}, ""},
      {"H4", "Zakat_Amt = 0.0049999", {}, {}, ""},
      {"H5", "Monthly_Tax_Amt = 2.675, CP_38_Amt = 0.005", {{mtd, "2.68"}, {cp38, "0.01"}}, {"", "", "2.68", "0.01"},
       "ROUNDS UP|00000000005|5||||||||||||||2.68|0.01\r\n"},
      {"H6", "Gross_Salary_Amt = 0.005", {{gross, "0.01"}}, {"0.01", "", "", ""},
       "SEN GROSS|00000000006|6|||||0||||||||||\r\n"},
  };
  QStringList listed, pages, lines;
  QByteArray file;
  for (const Statement& s : statements) {
    StoreStatement(s.number, "2027", s.amounts, QString(s.number).mid(1));
    listed << s.number;
    if (s.page.empty()) continue;
    QStringList page;
    for (const auto& [caption, figure] : s.page) page << QStringLiteral("%1 %2").arg(caption, figure);
    pages << page.join(" | ");
    lines << s.line.join(" | ");
    file += s.fileLine;
  }
  ChooseArea("KUC", "2027");
  List(listed);
  // The statement screen shows the figures its print shows.
  const std::pair<const char*, forms::TextBox frmEA_Form::*> shown[] = {
      {"H1", &frmEA_Form::txtZakat_Amt}, {"H4", &frmEA_Form::txtZakat_Amt},
      {"H5", &frmEA_Form::txtMonthly_Tax_Amt}, {"H5", &frmEA_Form::txtCp_38_Amt},
      {"H6", &frmEA_Form::txtGross_Salary_Amt}};
  QStringList boxes;
  for (const auto& [employee, box] : shown) {
    forms::ListItem& row = screen->ListViewEAForm.ListItems()(static_cast<int>(listed.indexOf(employee)) + 1);
    screen->ListViewEAForm.SetSelectedItem(&row);
    screen->ListViewEAForm.ItemClick(row);
    boxes << (screen->*box).Text();
  }
  EXPECT_EQ(boxes, QStringList({"0.01", "0.00", "2.68", "0.01", "0.01"}));

  screen->cmdPrint.SetCaption("Print EA Form");
  screen->cmdPrint.Press();
  const auto& ea = forms::Forms::get<frmCrystal_Report>().Content();
  ASSERT_TRUE(ea.has_value());
  QStringList printedPages;
  std::size_t at = 0;
  for (const Statement& s : statements) {
    if (s.page.empty()) continue;
    ASSERT_LT(at, ea->layout->pages.size());
    QStringList page;
    for (const auto& [caption, figure] : s.page)
      page << QStringLiteral("%1 %2").arg(caption, TextBeside(ea->layout->pages[at], caption));
    printedPages << page.join(" | ");
    ++at;
  }
  EXPECT_EQ(ea->layout->pages.size(), at) << "one page a statement that holds an amount";
  EXPECT_EQ(printedPages, pages);

  SetBorangE("", "NO");
  screen->cmdBorangE.Press();
  const auto& cp8d = forms::Forms::get<frmCrystal_Report>().Content();
  ASSERT_TRUE(cp8d.has_value());
  // A line's texts: number, name, tax number, identity, category, tax borne,
  // children, child relief, gross, benefits, living, ESOS, exempt, TP1
  // relief, TP1 zakat, EPF, zakat, MTD, CP 38.
  const auto columns = [](const QStringList& texts) {
    return QStringList{texts.value(8), texts.value(16), texts.value(17), texts.value(18)}.join(" | ");
  };
  QStringList printedLines;
  for (const QStringList& line : BandTexts(*cp8d, report::BandKind::Detail)) printedLines << columns(line);
  EXPECT_EQ(printedLines, lines);
  const std::vector<QStringList> footer = BandTexts(*cp8d, report::BandKind::ReportFooter);
  ASSERT_EQ(footer.size(), 1u);
  // The footer's texts: "Total", then the totals of child relief, gross,
  // benefits, living, ESOS, exempt, TP1 relief, TP1 zakat, EPF, zakat, MTD
  // and CP 38.
  EXPECT_EQ(QStringList({footer[0].value(2), footer[0].value(10), footer[0].value(11), footer[0].value(12)}),
            QStringList({"0.01", "0.02", "2.68", "0.01"}));

  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", folder.Path().toUtf8());
  QDir().mkpath(folder.File("Desktop"));
  WriteBorangE("Desktop/P9123456708_2027.TXT", file, "the Borang E file");
  qputenv("HOME", home);
}

// The EC declares every amount its statement holds, as the EA declares it:
// each EC line prints what the EA prints on the line of the same caption,
// and the EC's salary line, "Salary, including leave pay, bonus, taxable
// allowances and others", the EA's figures the EC has no line of its own
// for (bonus first among them) added as the EA prints them, each to the
// sen. A statement of a bonus alone declares its bonus.
TEST_F(StatementReportsTest, TheEcDeclaresEveryAmountTheEaDeclares) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO Employee (Employee_No, Employee_Name, Tax_Area, Tax_Code) VALUES "
      "('EC1', 'ECHO A', 'KUC', 'SG 81'), ('EC2', 'ECHO B', 'KUC', 'SG 82'), ('EC3', 'ECHO C', 'KUC', 'SG 83')");
  struct Statement {
    const char* number;
    const char* amounts;  // as stored
    const char* salary;   // the EC's salary line
  };
  const Statement statements[] = {
      // E00001's year: a salary and a bonus.
      {"EC1", "Gross_Salary_Amt = 14085.52, Bonus_Amt = 2280", "16,365.52"},
      // A bonus alone, half a sen on it: 1,000.01 as the EA prints it.
      {"EC2", "Bonus_Amt = 1000.005", "1,000.01"},
      // Every amount the EC has no line of its own for, each with half a
      // sen: 100.01 + 200.01 + 300.01 + 400.01 + 500.01 + 600.01 + 700.01 +
      // 800.01 + 900.01 + 1,000.01; the other lines as the EA's.
      {"EC3",
       "Gross_Salary_Amt = 100.005, Bonus_Amt = 200.005, Gross_Tip_Amt = 300.005, Income_Tax_Amt = 400.005, "
       "Employee_Share_Amt = 500.005, Values_Of_Living_Amt = 600.005, Refund_From_Amt = 700.005, "
       "Compensation_Amt = 800.005, Pension_Amt = 900.005, Annuities_Amt = 1000.005, Gratuity_Amt = 11.005, "
       "Type_Of_Income_Amt = 12.005, Benefits_Amt = 13.005, Monthly_Tax_Amt = 14.005, CP_38_Amt = 15.005, "
       "Zakat_Amt = 16.005, Approved_Donations = 17.005, Relief_Amt = 18.005, Zakat_Other_Amt = 19.005, "
       "Qualifying_Child_Relief_Amt = 20.005, Amount_Compulsory_EPF = 21.005, SOCSO_Amt = 22.005",
       "5,500.10"},
  };
  QStringList listed;
  for (const Statement& s : statements) {
    StoreStatement(s.number, "2028", s.amounts);
    listed << s.number;
  }
  ChooseArea("KUC", "2028");
  List(listed);
  const auto print = [&](const char* caption) {
    screen->cmdPrint.SetCaption(caption);
    screen->cmdPrint.Press();
    const auto& content = forms::Forms::get<frmCrystal_Report>().Content();
    EXPECT_TRUE(content.has_value());
    return content ? content->layout->pages : std::vector<report::LayoutPage>();
  };
  const std::vector<report::LayoutPage> ea = print("Print EA Form");
  const std::vector<report::LayoutPage> ec = print("Print EC Form");
  ASSERT_EQ(ea.size(), std::size(statements));
  ASSERT_EQ(ec.size(), std::size(statements));
  // The EA's lines the EC declares in its salary line, and those the two
  // forms print under one caption.
  const char* const inSalary[] = {"1. (a) Gross salary, wages or leave pay (including overtime pay)",
                                  "(b) Fees (including director fees), commission or bonus",
                                  "(d) Income tax borne by the employer in respect of the employee",
                                  "(e) Employee Share Option Scheme (ESOS) benefit",
                                  "5. Refund from unapproved provident / pension fund",
                                  "6. Compensation for loss of employment",
                                  "1. Pensions",
                                  "2. Annuities or other periodical payments"};
  const std::pair<const char*, const char*> alike[] = {
      {"(f) Gratuity for the period from  to ", "(b) Gratuity for the period from  to "},
      {"Type of income: (a)    (b) ", "Type of income: (a)    (b) "},
      {"3. Benefits-in-kind (specify: )", "3. Benefits-in-kind (specify: )"},
      {"1. Monthly tax deductions (MTD) remitted to LHDNM", "1. Monthly tax deductions (MTD) remitted to LHDNM"},
      {"2. CP 38 deductions", "2. CP 38 deductions"},
      {"3. Zakat paid via salary deduction", "3. Zakat paid via salary deduction"},
      {"4. Approved donations / gifts / contributions via salary deduction",
       "4. Approved donations / gifts / contributions via salary deduction"},
      {"(a) Relief", "(a) Relief"},
      {"(b) Zakat other than that paid via monthly salary deduction",
       "(b) Zakat other than that paid via monthly salary deduction"},
      {"6. Total qualifying child relief", "6. Total qualifying child relief"},
      {"Amount of compulsory contribution paid (the employee's share only)",
       "1. Provident / pension fund: amount of compulsory contribution paid (the employee's share only)"},
      {"2. SOCSO: amount of compulsory contribution paid (the employee's share only)",
       "2. SOCSO: amount of compulsory contribution paid (the employee's share only)"}};
  const QString salaryLine = QStringLiteral("1. (a) Salary, including leave pay, bonus, taxable allowances and others");
  for (std::size_t i = 0; i < std::size(statements); ++i) {
    SCOPED_TRACE(statements[i].number);
    EXPECT_EQ(TextBeside(ec[i], salaryLine), QString::fromLatin1(statements[i].salary));
    for (const auto& [eaCaption, ecCaption] : alike) {
      EXPECT_EQ(TextBeside(ec[i], ecCaption), TextBeside(ea[i], eaCaption)) << ecCaption;
      EXPECT_FALSE(TextBeside(ea[i], eaCaption).startsWith("(no ")) << eaCaption;
    }
    // The salary line is the EA's figures added: the captions above, the
    // tips, perquisites and allowances (c) and the living accommodation (4),
    // whose captions run on with the statement's texts.
    qint64 declared = 0;
    const auto sen = [](const QString& figure) { return qRound64(QString(figure).remove(',').toDouble() * 100); };
    for (const char* caption : inSalary) declared += sen(TextBeside(ea[i], caption));
    for (const report::LayoutItem& item : ea[i].items)
      if (item.text.startsWith("(c) Gross tips") || item.text.startsWith("4. Value of living accommodation"))
        for (const report::LayoutItem& figure : ea[i].items)
          if (figure.kind == report::ElementKind::Field && qAbs(figure.rect.top() - item.rect.top()) < 0.01)
            declared += sen(figure.text);
    EXPECT_EQ(sen(TextBeside(ec[i], salaryLine)), declared);
  }
}

// An amount another program stored as text is read by every reader of the
// statements as the one reading of a typed amount takes it: "1,200.00" is
// 1,200.00 to Generate EA, the statement screen, the EA statement, C.P. 8D
// and the Borang E file. One that is no amount ("1,2,3") stops none of
// them for the rest of the area: Generate EA names the employee and the
// box, the screen shows it as stored and says which box to correct, the
// prints leave that statement out and name it, and the Borang E file is
// refused naming it, until the clerk types the amount on the screen.
TEST_F(StatementReportsTest, AnAmountStoredAsTextIsReadByEveryReader) {
  DBConnection::CompanyConnection().ExecuteNative(R"(
    INSERT INTO Employee (Employee_No, Employee_Name, Tax_Area, Tax_Code, Terminate_Date) VALUES
      ('TX1', 'TEXT ONE', 'KUC', 'SG 71', ''), ('TX2', 'TEXT TWO', 'KUC', 'SG 72', ''),
      ('TX3', 'TEXT THREE', 'KUC', 'SG 73', ''), ('TX4', 'TEXT FOUR', 'MIRI', 'SG 74', '');
    INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Basic) VALUES
      ('TXP3', 'TX3', 'M', '2034-03-31 00:00:00', 3000), ('TXP4', 'TX4', 'M', '2034-03-31 00:00:00', 4000);
    INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Benefits, Benefits_Amt) VALUES
      ('TX1', '2034', 'KUC', 'TEXT ONE', '71', 'CAR', '1,200.00'),
      ('TX2', '2034', 'KUC', 'TEXT TWO', '72', 'HOUSE', '1,2,3'),
      ('TX3', '2034', 'KUC', 'TEXT THREE', '73', '', 0),
      ('TX4', '2034', 'KUC', 'TEXT FOUR', '74', 'PHONE', '1,200.00');
    INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Gross_Salary_Amt) VALUES
      ('TX4', '2034', 'MIRI', 'TEXT FOUR', '74', 4000);
  )");
  const QString named =
      QStringLiteral("TX2 TEXT TWO, the employee's statement of KUC: Benefits-in-kind holds \"1,2,3\"");
  OpenArea("KUC", "2034");
  ui->Clear();
  ui->Answer(forms::vbOK);
  screen->cmdProcess.Click();
  // TX4, moved to MIRI, leaves the list of KUC: his statement there is kept
  // for the amount typed on it.
  const QString generated = Messages("EA has been");
  EXPECT_TRUE(generated.contains("\n" + named)) << generated.toStdString();
  EXPECT_TRUE(generated.contains(
      "\nTX4 TEXT FOUR (now in MIRI): the employee's statement of KUC holds Benefits-in-kind \"PHONE\" "
      "1,200.00: on the statement screen, add each to the box of its kind on the employee's statement "
      "of MIRI, which declares the employee's year, then empty that box on this one; Generate EA for "
      "2034 in KUC then removes this one."))
      << generated.toStdString();
  EXPECT_EQ(demotest::Scalar(DBConnection::CompanyConnection(),
                             "SELECT Gross_Salary_Amt FROM EA_Form_New WHERE EA_Year = '2034' AND Employee_No = 'TX3'")
                .toDouble(),
            3000.0);

  const auto show = [&](const char* employee) {
    forms::ListItemCollection& rows = screen->ListViewEAForm.ListItems();
    for (int i = 1; i <= rows.Count(); ++i)
      if (rows(i).SubItems(1) == QLatin1String(employee)) {
        screen->ListViewEAForm.SetSelectedItem(&rows(i));
        screen->ListViewEAForm.ItemClick(rows(i));
      }
    return screen->txtBenefits_Amt.Text();
  };
  ui->Clear();
  EXPECT_EQ(show("TX1"), "1200.00");
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
  EXPECT_EQ(show("TX2"), "1,2,3");
  EXPECT_TRUE(Messages("").endsWith("\n" + named)) << Messages("").toStdString();

  const QStringList ticked{"TX1", "TX2", "TX3"};
  const auto printed = [&] {
    QStringList rows;
    const auto& handed = ReportDeclare::CurrentReport()->HandedRows();
    const int employee = handed->FieldIndex("Employee_No"), benefits = handed->FieldIndex("Benefits_Amt");
    for (const db::Recordset::Row& row : handed->Rows()) {
      const QString text = row[employee].toString() + " " + HandedRinggit(row[benefits]);
      if (!rows.contains(text)) rows << text;
    }
    return rows;
  };
  const QString leftOut = "Left out of this print, as an amount of the statement of 2034 is stored as no amount: on "
                          "the statement screen, type in each box named the amount it stands for, and save.\n" + named;
  List(ticked);
  ui->Clear();
  screen->cmdPrint.SetCaption("Print EA Form");
  screen->cmdPrint.Press();
  EXPECT_EQ(printed(), QStringList({"TX1 1200", "TX3 0"}));
  EXPECT_TRUE(Messages("Left out").startsWith(leftOut)) << Messages("Left out").toStdString();
  ui->Clear();
  SetBorangE("", "NO");
  screen->cmdBorangE.Press();
  EXPECT_EQ(printed(), QStringList({"TX1 1200", "TX3 0"}));
  EXPECT_TRUE(Messages("Left out").startsWith(leftOut)) << Messages("Left out").toStdString();

  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", folder.Path().toUtf8());
  QDir().mkpath(folder.File("Desktop"));
  ui->Clear();
  ui->Answer(forms::vbYes);
  screen->cmdDisk.Press();
  EXPECT_FALSE(QFile::exists(folder.File("Desktop/P9123456708_2034.TXT")));
  EXPECT_EQ(ui->Prompts(forms::PromptKind::MsgBox).back().text,
            "The statement of employee TX2 holds \"1,2,3\" in its box Benefits-in-kind, which is no amount: type on "
            "the statement screen the amount it stands for, and save. No file was written.");

  // The clerk types the amount it stands for.
  show("TX2");
  screen->txtBenefits_Amt.SetText("1230.00");
  ui->Clear();
  ui->Answer(forms::vbOK);
  screen->cmdSave.Click();
  WriteBorangE("Desktop/P9123456708_2034.TXT",
               "TEXT ONE|00000000071|||||||1200|||||||||\r\n"
               "TEXT TWO|00000000072||3|2||||1230|||||||||\r\n"
               "TEXT THREE|00000000073||3|2|||3000||||||||||\r\n"
               "TEXT FOUR|00000000074|74|||||4000||||||||||\r\n",
               "the Borang E file");
  qputenv("HOME", home);
}

}  // namespace

