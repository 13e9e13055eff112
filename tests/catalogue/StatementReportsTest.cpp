#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "LauncherFixture.h"
#include "PassedParameters.h"
#include "StatementYearsAndAreas.h"
#include "annual/frmEA_Form.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"

namespace {

const std::string kCompany = "DEMO PLANTATION & ENGINEERING SDN BHD";
const std::string kCompanyLine = "DEMO PLANTATION & ENGINEERING SDN BHD (200801012345)";

// The year 2024, which the demo company does not pay, in the tax areas KUC
// and MIRI: EA1 is paid twice in it, EA2 once, EA3 is of MIRI, EA4 has a
// statement but is paid only in 2023. Gross salaries 40,000, 20,000, 50,000
// and 36,000; monthly tax on EA1 and EA3 only.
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
    "('EA3', '2024', 'MIRI', 'CHARLIE', 50000, 900), ('EA4', '2024', 'KUC', 'DELTA', 36000, NULL)",
};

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
      const QString statement = row[employee].toString() + " x%1 " + row[gross].toString() + " " +
                                (designation < 0 ? QStringLiteral("(no designation)") : row[designation].toString());
      if (statement != last && count > 0) statements << last.arg(count);
      count = statement == last ? count + 1 : 1;
      last = statement;
    }
    if (count > 0) statements << last.arg(count);
    return statements;
  }

  static QString Query() { return ReportDeclare::CurrentReport()->SQLQueryString(); }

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

  frmReport* launcher = nullptr;
  frmEA_Form* screen = nullptr;
};

// The EA statements of the area's employees paid in the year, one row per
// payslip, the area compared as chosen ("KUC", not "KUC "); the employer's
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
// the branch parameters; the Tag kept.
TEST_F(StatementReportsTest, BorangEListsTheStatementsTheSettingChooses) {
  struct Case {
    const char* threshold;
    const char* showMtd;
    QStringList ticked;
    QStringList names;
  };
  const Case cases[] = {
      {"34000", "NO", {}, {"ALPHA", "DELTA"}},
      {"34000", "Yes", {"EA2", "EA4"}, {"DELTA"}},
      {"", "NO", {}, {"ALPHA", "BRAVO", "DELTA"}},
      {"abc", "NO", {}, {"ALPHA", "BRAVO", "DELTA"}},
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
      {"2023",
       "KUC",
       {"MV1 x4 10000 SUPERVISOR", "WK1 x5 1600 HARVESTER"},
       {"AINA BINTI MOHD 10000", "BUDIMAN 1600"},
       {"AINA BINTI MOHD 10000"},
       ""},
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
// files under Kuching's number, with the KUC statements.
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
  ASSERT_EQ(lines.size(), 5);
  EXPECT_TRUE(lines[0].startsWith("ALPHA|00000000001|")) << lines[0].toStdString();
  EXPECT_TRUE(lines[2].startsWith("CHARLIE|00000000003|")) << lines[2].toStdString();
}

}  // namespace
