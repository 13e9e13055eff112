#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "ReportFileFixture.h"
#include "Schemas.h"
#include "TempFolder.h"
#include "foundation/UnitsWithoutRow.h"
#include "platform/report/engine/DataRows.h"
#include "platform/report/engine/TextRenderer.h"
#include "platform/report/formula/Evaluator.h"
#include "platform/report/formula/Parser.h"
#include "platform/winenv/Clock.h"

namespace {

// Every definition file, walked: a unit or project code (a payslip's
// BU_Code or Project, an employee's Category or Project, the copies'
// columns of them) that is Null prints, selects and groups exactly as the
// blank code does, and the blank code is named as every list names it.

// A field that holds a business unit or a project code.
const QRegularExpression kCodeField(
    QStringLiteral(R"(\{([A-Za-z_ ]+)\.(BU_Code|Project|Category|Business Unit|BU)\})"));

struct FileLines {
  QString name;
  QStringList lines;        // the file's lines but its comments
  QString selection;        // its selection, continuation lines joined
  QStringList groups;       // its group keys
  QStringList printed;      // the lines of its elements (text, field, column)
};

QList<FileLines> DefinitionFiles() {
  QList<FileLines> files;
  const QDir folder(QStringLiteral(REPORTS_DIR));
  for (const QString& name : folder.entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name)) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    FileLines read{name, {}, {}, {}, {}};
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    bool inSelection = false;
    for (const QString& line : lines) {
      if (line.startsWith('#')) continue;
      read.lines << line;
      if (line.startsWith(QLatin1String("selection:"))) {
        read.selection = line.mid(10);
        inSelection = true;
        continue;
      }
      if (inSelection && line.startsWith(QLatin1String("  "))) {
        read.selection += ' ' + line.trimmed();
        continue;
      }
      inSelection = false;
      if (line.startsWith(QLatin1String("group:"))) read.groups << line.mid(6).section('|', 0, 0).trimmed();
      static const QRegularExpression element(QStringLiteral("^(text|field|column):"));
      if (element.match(line).hasMatch()) read.printed << line;
    }
    files << read;
  }
  return files;
}

// A row whose every field is Null but the code fields, which hold the code.
class CodeRow : public report::formula::Row {
 public:
  explicit CodeRow(QVariant code) : code_(std::move(code)) {}
  std::optional<QVariant> FieldValue(const QString&, const QString& column) const override {
    static const QStringList codes = {"BU_Code", "Project", "Category", "Business Unit", "BU"};
    return codes.contains(column) ? code_ : QVariant();
  }

 private:
  QVariant code_;
};

// No element prints a code as it stands: each prints it through a formula,
// which names a Null and a blank code as the lists and headings do, and
// another code as it is.
TEST(NoCodeFilesTest, EveryFileNamesTheBlankUnitAndProjectAsTheListsDo) {
  const QString blank = SystemFunction::kBlankCodeShown;
  int named = 0;
  for (const FileLines& file : DefinitionFiles()) {
    SCOPED_TRACE(file.name.toStdString());
    for (const QString& line : file.printed)
      EXPECT_FALSE(kCodeField.match(line).hasMatch()) << "prints a code as it stands: " << line.toStdString();
    const report::ReportDocument document = ReportFileFixture::OpenReport(file.name);
    const report::DocumentDefinitions definitions(document);
    for (const report::FormulaDefinition& formula : document.Definition().formulas) {
      const QString reference = "{@" + formula.name + "}";
      const bool printed = std::any_of(file.printed.begin(), file.printed.end(),
                                       [&](const QString& line) { return line.contains(reference); });
      if (!printed || !kCodeField.match(formula.text).hasMatch()) continue;
      SCOPED_TRACE(formula.name.toStdString());
      const report::formula::ExpressionPtr parsed = report::formula::Parse(formula.text);
      const auto shown = [&](const QVariant& code) {
        return report::formula::Evaluate(*parsed, definitions, CodeRow(code)).toString().toStdString();
      };
      EXPECT_EQ(shown(QVariant()), blank.toStdString());
      EXPECT_EQ(shown(QString()), blank.toStdString());
      EXPECT_EQ(shown(QStringLiteral("UA")), "UA");
      ++named;
    }
  }
  EXPECT_GT(named, 0);
}

// March 2025. Every payslip, employee and copy row is ticked and paid in
// every kind a report reads; X3, the row whose code each run sets, is BONG's
// second payslip of the same day as his blank-coded B2, so that a Null code
// beside the blank one shows in a line that a query sums by code, and
// CHANDRAN's unit and project are set with it.
//   A1 AISYAH  unit UA  project PX   B2 BONG  unit ""  project ""
//   X3 BONG    (set)                 C4 CHANDRAN  unit UB  project PY
constexpr const char* kCompany = R"(
  INSERT INTO Category (Category_Code, Description, IDD) VALUES ('UA', 'Ulu Estate', 1), ('UB', 'Ulu Baram', 2);
  INSERT INTO Project (Project_Code, Description) VALUES ('PX', 'Planting'), ('PY', 'Yard');
  INSERT INTO Pay_Type (Pay_Type, Description) VALUES ('B', 'Bank');
  INSERT INTO Bank (Bank_Code, Description) VALUES ('MBB', 'MALAYAN BANKING');
  INSERT INTO Advance_Type (Advance_Code, Description) VALUES ('PT', 'PTPTN'), ('TH', 'Tabung Haji');
  INSERT INTO Bonus_Type (Bonus_Code, Description) VALUES ('IN', 'Harvest Incentive');
  INSERT INTO Employee (Employee_No, Employee_Name, IC_No, New_IC_No, EPF_Code, SOCSO_Code, BF_Code, Pay_Mode,
                        Pay_Type, Bank, Bank_Account_No, Category, Project, Grade, Commencing_Date, Tax_Area) VALUES
    ('N01', 'AISYAH BINTI OMAR', '800101015001', '800101-01-5001', 'E1', 'S1', 'B1', 'M', 'B', 'MBB', '111', 'UA',
     'PX', 'G1', '2020-01-01 00:00:00', 'KUC'),
    ('N02', 'BONG KOK WAH', '800202025002', '800202-02-5002', 'E2', 'S2', 'B2', 'M', 'B', 'MBB', '222', '', '',
     'G1', '2020-01-01 00:00:00', 'KUC'),
    ('N03', 'CHANDRAN A/L RAMU', '800303035003', '800303-03-5003', 'E3', 'S3', 'B3', 'M', 'B', 'MBB', '333', 'UB',
     'PY', 'G1', '2020-01-01 00:00:00', 'KUC');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date, Pay_Period, BU_Code, Project, Basic)
    VALUES ('A1', 'N01', 'M1', 'M', '2025-03-31 00:00:00', '2025-03-01 00:00:00', 'UA', 'PX', 1000),
           ('B2', 'N02', 'M1', 'M', '2025-03-31 00:00:00', '2025-03-01 00:00:00', '', '', 200),
           ('X3', 'N02', 'M1', 'M', '2025-03-31 00:00:00', '2025-03-01 00:00:00', '', '', 300),
           ('C4', 'N03', 'M1', 'M', '2025-03-31 00:00:00', '2025-03-01 00:00:00', 'UB', 'PY', 500);
  UPDATE Payslip SET Overtime = Basic / 10, OT_Hours = 2, Bonus = 0, "Allowance" = 0, AdjPay = 0, LeavePay = 0,
    Others = 0, Advance = 0, Deduction = 0, EPF_Base = Basic, SOCSO_Base = Basic, EESEPF = Basic * 0.11,
    EEREPF = Basic * 0.13, EESSOCSO = Basic * 0.005, EERSOCSO = Basic * 0.0175, EESSIP = Basic * 0.002,
    EERSIP = Basic * 0.002, BF = Basic / 100, HRDF = Basic / 100, HRDF_Base = Basic, TaxAfterZakat = Basic / 50, CP38 = 0,
    ThisZakat = 0, No_Days = 26;
  INSERT INTO Payslip_Detail_Advance (ID, PaySlip_No, Employee_No, Advance_Code, Amount)
    SELECT rowid, PaySlip_No, Employee_No, 'PT', -Basic / 20 FROM Payslip;
  INSERT INTO Payslip_Detail_Advance (ID, PaySlip_No, Employee_No, Advance_Code, Amount)
    SELECT rowid + 10, PaySlip_No, Employee_No, 'TH', -Basic / 40 FROM Payslip;
  INSERT INTO Payslip_Detail_Bonus_Pay (ID, PaySlip_No, Employee_No, Bonus_Code, Amount)
    SELECT rowid, PaySlip_No, Employee_No, 'IN', Basic / 5 FROM Payslip;
  INSERT INTO tblPayment_Listing_Header (Payment_Ref_No, Pay_Date_From, Pay_Date_To)
    VALUES ('R1', '2025-03-01', '2025-03-31');
  INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, Amount, Bank, Account_No,
                                          Account_Holder, Pay_Type, IDD)
    SELECT 'R1', PaySlip_No, Employee_No, Basic, 'MBB', '999' || PaySlip_No, 'HOLDER', 'B', PaySlip_No FROM Payslip;
  INSERT INTO Monthly_Manpower_Cost_Report (Category, CatDes, IDD, Pay_Date, Pay_Mode, Employee_No, Employee_Name,
                                            PositionDes, Gross, EEREPF, EERSOCSO, TotalCost)
    SELECT p.BU_Code, c.Description, p.rowid, '2025-03-31', 'M', p.Employee_No, e.Employee_Name, 'CLERK',
           ROUND(p.Basic * 100), ROUND(p.EEREPF * 100), ROUND(p.EERSOCSO * 100),
           ROUND(p.Basic * 100) + ROUND(p.EEREPF * 100) + ROUND(p.EERSOCSO * 100) + ROUND(p.EERSIP * 100)
    FROM Payslip p JOIN Employee e USING (Employee_No) LEFT JOIN Category c ON c.Category_Code = p.BU_Code;
)";

// The copies of the payroll the summaries, the details export and the
// variance report read, in the temporary database.
constexpr const char* kCopies = R"(
  INSERT INTO Report_Payslip_Summary_Temp (PaySlip_No, Pay_Date, Pay_Mode, Employee_No, Employee_Name, BU_Code,
                                           Project, Basic, Overtime, Gross, EESEPF, EEREPF, TotalDeduction, NettPay)
    VALUES ('A1', '2025-03-31 00:00:00', 'M', 'N01', 'AISYAH BINTI OMAR', 'UA', 'PX', 1000, 100, 1100, 110, 130,
            110, 990),
           ('B2', '2025-03-31 00:00:00', 'M', 'N02', 'BONG KOK WAH', '', '', 200, 20, 220, 22, 26, 22, 198),
           ('X3', '2025-03-31 00:00:00', 'M', 'N02', 'BONG KOK WAH', '', '', 300, 30, 330, 33, 39, 33, 297),
           ('C4', '2025-03-31 00:00:00', 'M', 'N03', 'CHANDRAN A/L RAMU', 'UB', 'PY', 500, 50, 550, 55, 65, 55, 495);
  INSERT INTO Employee_Details_Export ("PaySlip No", "Pay Date", "Pay Mode", "Business Unit", "Employee No",
                                       "Employee Name", Basic, Gross, NettPay)
    SELECT PaySlip_No, Pay_Date, Pay_Mode, BU_Code, Employee_No, Employee_Name, Basic, Gross, NettPay
    FROM Report_Payslip_Summary_Temp;
  INSERT INTO Variance_Report (BU_Code, BU_Description, Company_Code, Employee_No, Employee_Name, Element_Sort,
                               Element_Decription, Type, Present_Month, Previous_Month, Variance, Variance_Side)
    SELECT p.BU_Code, NULL, 'CO', p.Employee_No || p.PaySlip_No, p.Employee_Name, '01', 'BASIC', 'E', p.Basic * 100,
           0, p.Basic * 100, 'P'
    FROM Report_Payslip_Summary_Temp p;
)";

// Each run sets X3's codes (and CHANDRAN's) to the value.
QString SetCodes(const QString& value) {
  return QStringLiteral(
             "UPDATE Payslip SET BU_Code = %1, Project = %1 WHERE PaySlip_No = 'X3';"
             "UPDATE Employee SET Category = %1, Project = %1 WHERE Employee_No = 'N03';"
             "UPDATE Monthly_Manpower_Cost_Report SET Category = %1, CatDes = NULL WHERE IDD = 3;")
      .arg(value);
}

QString SetCopiedCodes(const QString& value) {
  return QStringLiteral(
             "UPDATE Report_Payslip_Summary_Temp SET BU_Code = %1, Project = %1 WHERE PaySlip_No = 'X3';"
             "UPDATE Employee_Details_Export SET \"Business Unit\" = %1 WHERE \"PaySlip No\" = 'X3';"
             "UPDATE Variance_Report SET BU_Code = %1 WHERE Employee_No = 'N02X3';")
      .arg(value);
}

// What the screens pass for March 2025, by the parameters' names: every
// employee ticked, and the blank unit with UA (so UB's C4 is left out).
QVariant ParameterValue(const report::ParameterDefinition& parameter) {
  static const QHash<QString, QVariant> values = {
      {"pay period", "03-2025"},
      {"employees", QStringList{"N01", "N02", "N03"}},
      {"business units", QStringList{"", "UA"}},
      {"period from", "2025-03"},
      {"period to", "2025-03"},
      {"year", "2025"},
      {"month", "03"},
      {"paymode", "M"},
      {"pay mode", "M"},
      {"paytype", "Bank"},
      {"kind", "*"},
      {"paydatefrom", "2025-03-01"},
      {"paydateto", "2025-03-31"},
      {"pay date from", "2025-03-01"},
      {"pay date to", "2025-03-31"},
      {"empnamefrom", "A"},
      {"empnameto", "ZZZ"},
      {"employeenofrom", "N00"},
      {"employeenoto", "N99"},
      {"employee no from", "N00"},
      {"employee no to", "N99"},
      {"sort by", "Employee Name"},
      {"fromperiod", "03-2025"},
      {"period", "03-2025"},
      {"months", "1"},
      {"tax area", "KUC"},
  };
  const auto known = values.constFind(parameter.name.toLower());
  if (known != values.constEnd()) return *known;
  if (parameter.type == report::ParameterType::Number) return 1;
  return parameter.multiValue ? QVariant(QStringList{"X"}) : QVariant(QStringLiteral("X"));
}

bool ReadsCode(const QString& text) { return kCodeField.match(text).hasMatch(); }

class NoCodeRunsTest : public testing::Test {
 protected:
  NoCodeRunsTest() { winenv::Clock::Fix(QDateTime(QDate(2025, 4, 2), QTime(9, 0))); }
  ~NoCodeRunsTest() override { winenv::Clock::Release(); }

  void SetUp() override {
    fixture.Insert(QString::fromLatin1(kCompany));
    const QString path = folder.File(QStringLiteral("temp.db"));
    demo::schemas::CreateDatabase(path, demo::schemas::TempDatabaseSql());
    temp.OpenFile(path);
    temp.ExecuteNative(QString::fromLatin1(kCopies));
  }

  // The file run with X3's codes set to the value (an SQL literal).
  report::ReportContent Run(const FileLines& file, const QString& code) {
    fixture.Insert(SetCodes(code));
    temp.ExecuteNative(SetCopiedCodes(code));
    report::ReportDocument document = ReportFileFixture::OpenReport(file.name);
    for (int i = 1; i <= document.ParameterCount(); ++i)
      ReportFileFixture::SetParameter(document.ParameterFields(i),
                                      ParameterValue(document.ParameterFields(i).Definition()));
    const bool copied = file.lines.contains(QStringLiteral("table: Report_Payslip_Summary_Temp")) ||
                        file.lines.contains(QStringLiteral("table: Employee_Details_Export")) ||
                        file.lines.contains(QStringLiteral("table: Variance_Report"));
    db::Connection& data = copied ? temp : fixture.Company();
    if (document.SQLQueryString().trimmed().isEmpty()) {
      const QString table = document.Definition().tables.front();
      document.SetDataSource(data.OpenRecordset("SELECT * FROM [" + table + "]"));
    }
    return document.Compute(&data);
  }

  ReportFileFixture fixture;
  TempFolder folder;
  db::Connection temp;
};

// The top-level groups whose key is Null or the blank text.
int BlankGroups(const report::ReportContent& content) {
  return static_cast<int>(std::count_if(content.body.groups.begin(), content.body.groups.end(),
                                        [](const report::GroupContent& group) {
                                          return !group.key.isValid() || group.key.isNull() ||
                                                 group.key.toString().isEmpty();
                                        }));
}

// Every file that selects or groups by a unit or project code, run with X3's
// code Null, blank and another: Null prints exactly what blank prints (the
// same lines, groups and totals, one group of the blank code), and neither
// prints what another code does, so X3 is in the print as the screens list
// it, under the blank code.
TEST_F(NoCodeRunsTest, ANullCodePrintsExactlyAsTheBlankCodeInEveryFileThatSelectsOrGroupsByCode) {
  QStringList walked;
  for (const FileLines& file : DefinitionFiles()) {
    const bool selects = ReadsCode(file.selection);
    const bool groups = std::any_of(file.groups.begin(), file.groups.end(), ReadsCode);
    if (!selects && !groups) continue;
    SCOPED_TRACE(file.name.toStdString());
    walked << file.name;
    try {
      const report::ReportContent null = Run(file, QStringLiteral("NULL"));
      const report::ReportContent blank = Run(file, QStringLiteral("''"));
      const report::ReportContent other = Run(file, QStringLiteral("'UZ'"));
      const QString nullText = report::RenderText(null);
      const QString blankText = report::RenderText(blank);
      EXPECT_EQ(nullText.toStdString(), blankText.toStdString());
      EXPECT_NE(blankText.toStdString(), report::RenderText(other).toStdString());
      // A column report keeps its groups in the content; a banded one lays
      // them out, where the equal texts above show them one.
      if (!null.body.groups.empty() && !file.groups.isEmpty() && ReadsCode(file.groups.front())) {
        EXPECT_EQ(BlankGroups(null), 1);
        EXPECT_EQ(BlankGroups(blank), 1);
      }
      if (std::any_of(file.printed.begin(), file.printed.end(), [](const QString& line) {
            return line.contains(QLatin1String("{@Unit Shown}")) || line.contains(QLatin1String("{@Project Shown}"));
          })) {
        EXPECT_TRUE(nullText.contains(SystemFunction::kBlankCodeShown));
      }
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
  // The returns the issue named are among the files walked.
  for (const char* named : {"Monthly EPF Return.rpt", "Borang BBCD.rpt", "Monthly SOCSO Return.rpt",
                            "Monthly SOCSO Return Without Revemue.rpt", "SIP.rpt", "SIP Without Revemue.rpt",
                            "Lampiran A.rpt", "Monthly BF Return.rpt", "Monthly TAX Return.rpt",
                            "Print Incentive Pay.rpt",
                            "Pembangunan Sumber Manusia - Contribution.rpt"})
    EXPECT_TRUE(walked.contains(QString::fromLatin1(named))) << named;
}

// The EPF return of a Null unit's payslip, worked out by hand: with X3
// Null and the blank unit ticked with UA, the lines are AISYAH's A1 (wages
// 1,000.00, 240.00) and BONG's B2 and X3 (200.00 + 300.00, 120.00), so the
// return is 360.00 on 1,500.00, as the screen lists it; CHANDRAN's UB is not
// ticked.
TEST_F(NoCodeRunsTest, TheEpfReturnOfANullUnitsPayslipAddsItAsTheScreenDoes) {
  for (const FileLines& file : DefinitionFiles()) {
    if (file.name != QLatin1String("Monthly EPF Return.rpt")) continue;
    const QString text = report::RenderText(Run(file, QStringLiteral("NULL")));
    EXPECT_TRUE(text.contains(QLatin1String("\"1,500.00\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("\"360.00\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("\"500.00\""))) << text.toStdString();
    return;
  }
  ADD_FAILURE() << "no EPF return file";
}

}  // namespace
