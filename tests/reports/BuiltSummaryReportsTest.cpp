#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "LayoutTexts.h"
#include "PageImage.h"
#include "PrintedSums.h"
#include "ShippedReportsLauncherTest.h"
#include "WorkbookReader.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "Schemas.h"
#include "platform/report/engine/TextRenderer.h"
#include "platform/winenv/WinEnv.h"

namespace {

using forms::Forms;

// Every band a report printed, one printing a line: the band's kind and its
// texts joined by " | ". The page header is left out: it is the same on
// every page, and its texts are checked where the selection is.
QString BandLines(const report::ReportContent& content) {
  const std::pair<report::BandKind, const char*> kinds[] = {
      {report::BandKind::GroupHeader, "group header"}, {report::BandKind::Detail, "detail"},
      {report::BandKind::GroupFooter, "group footer"}, {report::BandKind::ReportFooter, "report footer"}};
  QString text;
  if (!content.layout) return text;
  int instance = -1;
  report::BandKind band = report::BandKind::PageHeader;
  for (const report::LayoutPage& page : content.layout->pages) {
    for (const report::LayoutItem& item : page.items) {
      if (item.kind != report::ElementKind::Text && item.kind != report::ElementKind::Field) continue;
      const auto kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return k.first == item.band; });
      if (kind == std::end(kinds)) continue;
      if (item.instance != instance || item.band != band) {
        text += (instance == -1 ? QString() : QStringLiteral("\n")) + kind->second + ':';
        instance = item.instance;
        band = item.band;
      }
      text += ' ' + item.text + " |";
    }
  }
  return text + '\n';
}

QString ExpectedText(const QString& fileName) {
  QFile file(QStringLiteral(REPORT_FILES_TEST_DIR "/expected/") + fileName);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(no expected file %1)").arg(fileName);
  return QString::fromUtf8(file.readAll());
}

// The page header's texts of the first page.
QStringList PageHeaderTexts(const report::ReportContent& content) {
  const std::vector<QStringList> headers = BandTexts(content, report::BandKind::PageHeader);
  return headers.empty() ? QStringList() : headers.front();
}

// The amounts of a payslip that the tests leave out are 0, as the payroll
// writes them.
const char* const kAmounts[] = {
    "Basic", "Overtime", "\"Allowance\"", "LeavePay", "Bonus", "AdjPay", "Advance", "Others", "EESEPF", "EEREPF",
    "EESSOCSO", "EERSOCSO", "EESSIP", "EERSIP", "ThisTax", "BF", "Deduction", "CP38", "ThisZakat", "MTDTaxBase",
    "MTDTax", "TaxAfterZakat", "YTDGross", "YTDTax", "Current_Normal_Remuneration", "Current_Additional_Remuneration",
    "Current_Zakat", "Current_EPF_Normal_Remuneration", "Current_EPF_Additional_Remuneration",
    "Current_Optional_Deduction", "Previous_Accum_Normal_Additional_Remuneration", "Previous_Accum_Tax_Pay",
    "Previous_Accum_Zakat", "Previous_Accum_EPF_Normal_Additional_Remuneration", "Previous_Accum_Opt_Deduction",
    "Spouse_Deduction", "Child_Deduction"};

// March 2025's payroll of three employees of two business units, in place
// of the demo company's own. P6 and P7 lie a day outside the month; P5 is
// the month's only monthly payslip. P2 holds a bonus line, P3 a PTPTN
// deduction (its Advance is the deduction with its sign turned).
//
//   payslip  gross                       deductions                               nett
//   P1 T01   400 + 50 + 20 + 10 = 480    EPF 53, SOCSO 6 + EIS 1, other 15 = 75   405
//   P2 T01   400 + 20 + 100 = 520        EPF 57, SOCSO 6 + EIS 1 = 64             456
//   P3 T02   350 + 25 = 375              EPF 41, SOCSO 5 + EIS 1, PTPTN 25 = 72   303
//   P4 T03   500 + 40 + 30 + 20 = 590    EPF 65, SOCSO 7 + EIS 1, tax 10 + 5 = 88 502
//   P5 T03   2000 + 100 = 2100 (M)       EPF 231, SOCSO 10 + EIS 4, tax 50 = 295  1805
constexpr const char* kPayroll = R"(
  DELETE FROM Payslip; DELETE FROM Payslip_Detail_Bonus_Pay; DELETE FROM Payslip_Detail_Allowance;
  DELETE FROM Payslip_Detail_Advance;
  INSERT INTO Category (Category_Code, Description, IDD) VALUES ('TA', 'Tawau Estate', 91), ('TB', 'Bintulu Yard', 92);
  INSERT INTO Project (Project_Code, Description) VALUES ('PX1', 'Palm Oil Mill'), ('PX2', 'Jetty Repair');
  INSERT INTO "Position" (Position_Code, Position_Description) VALUES ('PS1', 'General Worker');
  INSERT INTO Employee (Employee_No, Employee_Name) VALUES
    ('T01', 'ALI BIN ABU'), ('T02', 'CHONG WEI'), ('T03', 'DEVI A/P RAJU');
  INSERT INTO Bonus_Type (Bonus_Code, Description) VALUES ('ZB1', 'Project Bonus');
  INSERT INTO Advance_Type (Advance_Code, Description) VALUES ('ZA1', 'PTPTN');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date, Pay_Period, Project, Position_Code, BU_Code,
                       Basic, Overtime, "Allowance", Bonus, LeavePay, Others, EESEPF, EEREPF, EESSOCSO, EERSOCSO,
                       EESSIP, EERSIP, TaxAfterZakat, CP38, Deduction, Advance) VALUES
    ('P1', 'T01', 'B1', 'D', '2025-03-07 00:00:00', '2025-03-01 00:00:00', 'PX1', 'PS1', 'TA',
     400, 50, 20, 0, 0, 10, 53, 63, 6, 20, 1, 1, 0, 0, 15, 0),
    ('P2', 'T01', 'B2', 'D', '2025-03-14 00:00:00', '2025-03-01 00:00:00', 'PX2', 'PS1', 'TA',
     400, 0, 20, 100, 0, 0, 57, 68, 6, 20, 1, 1, 0, 0, 0, 0),
    ('P3', 'T02', 'B2', 'D', '2025-03-14 00:00:00', '2025-03-01 00:00:00', 'PX1', 'PS1', 'TA',
     350, 25, 0, 0, 0, 0, 41, 49, 5, 15, 1, 1, 0, 0, 0, -25),
    ('P4', 'T03', 'B3', 'D', '2025-03-21 00:00:00', '2025-03-01 00:00:00', 'PX2', 'PS1', 'TB',
     500, 40, 30, 0, 20, 0, 65, 77, 7, 24, 1, 1, 10, 5, 0, 0),
    ('P5', 'T03', 'M1', 'M', '2025-03-31 00:00:00', '2025-03-01 00:00:00', 'PX2', 'PS1', 'TB',
     2000, 0, 100, 0, 0, 0, 231, 273, 10, 35, 4, 4, 50, 0, 0, 0),
    ('P6', 'T02', 'B0', 'D', '2025-02-28 00:00:00', '2025-02-01 00:00:00', 'PX1', 'PS1', 'TA',
     999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    ('P7', 'T02', 'B4', 'D', '2025-04-01 00:00:00', '2025-04-01 00:00:00', 'PX1', 'PS1', 'TA',
     999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  INSERT INTO Payslip_Detail_Bonus_Pay (ID, PaySlip_No, Employee_No, Bonus_Code, Amount) VALUES (1, 'P2', 'T01', 'ZB1', 100);
  INSERT INTO Payslip_Detail_Advance (ID, PaySlip_No, Employee_No, Advance_Code, Amount) VALUES (1, 'P3', 'T02', 'ZA1', 25);
)";

// The shipped reports' launcher with the payroll of these tests.
class BuiltSummaryReportsTest : public ShippedReportsLauncherTest {
 protected:
  void WritePayroll() {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    connection.ExecuteNative(QString::fromLatin1(kPayroll));
    for (const char* amount : kAmounts)
      connection.ExecuteNative(QStringLiteral("UPDATE Payslip SET %1 = IFNULL(%1, 0)").arg(QString::fromLatin1(amount)));
  }

  // View Report's request with the Tag a menu item sets.
  void Request(const QString& reportName, const QString& tag) {
    frmReport& launcher = Forms::get<frmReport>();
    launcher.SetTag(tag);
    SystemFunction::ReportName = reportName;
    Forms::get<frmCrystal_Report>().Show();
    launcher.OpenReport();
  }

  // The opened report computed on the data source it was logged on to.
  static report::ReportContent Computed() {
    report::ReportDocument& opened = ReportDeclare::OpenedReport();
    return opened.Compute(&DBConnection::TempDbConnection());
  }

  static QString OpenedFile() {
    return ReportDeclare::CurrentReport() ? ReportDeclare::CurrentReport()->Definition().fileName : QString();
  }

  // The payslips of the payroll summary the builders left.
  static QStringList SummaryPayslips() {
    QStringList payslips;
    const db::Recordset rows = DBConnection::TempDbConnection().OpenNative(
        "SELECT PaySlip_No FROM Report_Payslip_Summary_Temp ORDER BY PaySlip_No");
    for (const db::Recordset::Row& row : rows.Rows()) payslips << row[0].toString();
    return payslips;
  }

  static void TickOnly(const QStringList& units) {
    forms::ListItemCollection& rows = Forms::get<frmReport>().ListViewBusinessUnit.ListItems();
    for (int index = 1; index <= rows.Count(); ++index) rows(index).SetChecked(units.contains(rows(index).Text()));
  }

};

TEST_F(BuiltSummaryReportsTest, TheDailySummaryByBusinessUnitShowsTheBuiltPayrollOfTheScreensMonth) {
  WritePayroll();
  Launch(QStringLiteral("Daily PaySlip Summary By Project"));
  Request(QStringLiteral("Daily PaySlip Summary By Project"), QStringLiteral("DailyPayslipSummaryByBU"));
  ASSERT_EQ(OpenedFile(), QStringLiteral("Daily PaySlip Summary By BU.rpt"));
  const report::ReportContent content = Computed();
  EXPECT_EQ(BandLines(content).toStdString(), ExpectedText(QStringLiteral("Daily PaySlip Summary By BU.txt")).toStdString());
  const QStringList header = PageHeaderTexts(content);
  for (const char* text : {"Daily PaySlip Summary By Business Unit", "Pay date 01-03-2025 to 31-03-2025     Employee no. 00000000 to ZZZZZZZZ",
                           "Business units: All"})
    EXPECT_TRUE(header.contains(QString::fromLatin1(text))) << text << "\n" << header.join('\n').toStdString();
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Daily PaySlip Summary By BU-page1.png"));
}

// Each field of the screen that selects changes the payslips the builders
// leave for the report.
TEST_F(BuiltSummaryReportsTest, EachSelectingFieldOfTheScreenChangesThePayslips) {
  WritePayroll();
  struct Case {
    const char* reportName;
    const char* dateFrom;
    const char* dateTo;
    const char* employeeFrom;
    const char* employeeTo;
    QStringList units;  // ticked; empty: every unit stays ticked
    QStringList payslips;
  };
  const Case cases[] = {
      {"Daily PaySlip Summary By Project", "01-03-2025", "31-03-2025", "00000000", "ZZZZZZZZ", {}, {"P1", "P2", "P3", "P4"}},
      {"Monthly PaySlip Summary", "01-03-2025", "31-03-2025", "00000000", "ZZZZZZZZ", {}, {"P5"}},
      {"Daily PaySlip Summary By Project", "28-02-2025", "07-03-2025", "00000000", "ZZZZZZZZ", {}, {"P1", "P6"}},
      {"Daily PaySlip Summary By Project", "14-03-2025", "01-04-2025", "00000000", "ZZZZZZZZ", {}, {"P2", "P3", "P4", "P7"}},
      {"Daily PaySlip Summary By Project", "01-03-2025", "31-03-2025", "T02", "T03", {}, {"P3", "P4"}},
      {"Daily PaySlip Summary By Project", "01-03-2025", "31-03-2025", "00000000", "T01", {}, {"P1", "P2"}},
      {"Daily PaySlip Summary By Project", "01-03-2025", "31-03-2025", "00000000", "ZZZZZZZZ", {"TB"}, {"P4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.reportName) + " " + c.dateFrom + " " + c.employeeFrom + " " + c.units.join(',').toStdString());
    Restart();
    frmReport& launcher = Launch(QString::fromLatin1(c.reportName));
    launcher.TextField(1).SetText(QString::fromLatin1(c.dateFrom));
    launcher.TextField(2).SetText(QString::fromLatin1(c.dateTo));
    launcher.ComboBoxField(1).SetText(QString::fromLatin1(c.employeeFrom));
    launcher.ComboBoxField(2).SetText(QString::fromLatin1(c.employeeTo));
    if (!c.units.isEmpty()) TickOnly(c.units);
    Request(QString::fromLatin1(c.reportName), QStringLiteral("DailyPayslipSummaryByProject"));
    EXPECT_EQ(SummaryPayslips(), c.payslips);
    EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
  }
}

// A copy that cannot be made is told, and no report is shown: neither one
// of nothing nor the payroll of the request before under this request's
// heading.
TEST_F(BuiltSummaryReportsTest, ACopyThatFailsShowsNoReport) {
  WritePayroll();
  frmReport& launcher = Launch(QStringLiteral("Daily PaySlip Summary By Project"));
  Request(QStringLiteral("Daily PaySlip Summary By Project"), QStringLiteral("DailyPayslipSummaryByBU"));
  ASSERT_EQ(SummaryPayslips().size(), 4);
  ASSERT_TRUE(Forms::IsLoaded<frmCrystal_Report>());
  launcher.TextField(1).SetText(QStringLiteral("31-02-2025"));
  Request(QStringLiteral("Daily PaySlip Summary By Project"), QStringLiteral("DailyPayslipSummaryByBU"));
  EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>());
  const auto messages = ui->Prompts(forms::PromptKind::MsgBox);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QStringLiteral("31-02-2025"))) << messages[0].text.toStdString();
}

TEST_F(BuiltSummaryReportsTest, TheMonthlyPayrollSummaryByBusinessUnitTakesThePayModeOfTheScreen) {
  WritePayroll();
  frmReport& launcher = Launch(QStringLiteral("Monthly Payroll Summary"));
  Request(QStringLiteral("Monthly Payroll Summary"), QStringLiteral("Monthly Payroll Summary By BU"));
  ASSERT_EQ(OpenedFile(), QStringLiteral("Monthly Payroll Summary By BU.rpt"));
  const report::ReportContent content = Computed();
  EXPECT_EQ(BandLines(content).toStdString(),
            ExpectedText(QStringLiteral("Monthly Payroll Summary By BU.txt")).toStdString());
  EXPECT_TRUE(PageHeaderTexts(content).contains(
      QStringLiteral("Pay date 01-03-2025 to 31-03-2025     Pay mode: ALL")));
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Monthly Payroll Summary By BU-page1.png"));

  launcher.ComboBoxField(1).SetText(QStringLiteral("M"));
  Request(QStringLiteral("Monthly Payroll Summary"), QStringLiteral("Monthly Payroll Summary"));
  EXPECT_EQ(OpenedFile(), QStringLiteral("Monthly Payroll Summary.rpt"));
  EXPECT_EQ(SummaryPayslips(), QStringList{QStringLiteral("P5")});
}

// Half a sen on most amounts of every payslip: each figure is rounded to
// the sen once, half a sen away from zero, so that no line holds a figure
// its neighbours do not add up to.
constexpr const char* kHalfSen = R"(
  UPDATE Payslip SET Basic = Basic + 0.005, Overtime = Overtime + 0.005, "Allowance" = "Allowance" + 0.005,
    LeavePay = LeavePay + 0.005, Others = Others + 0.005, AdjPay = AdjPay + 0.004, EESEPF = EESEPF + 0.005,
    EEREPF = EEREPF + 0.005, EESSOCSO = EESSOCSO + 0.005, EESSIP = EESSIP + 0.004, TaxAfterZakat = TaxAfterZakat + 0.004,
    CP38 = CP38 + 0.001, ThisZakat = ThisZakat + 0.005, Deduction = Deduction + 0.005;
  UPDATE Payslip_Detail_Advance SET Amount = Amount + 0.005;
)";

using printedsums::AddsAcross;

struct HalfSenCase {
  const char* reportName;
  const char* tag;
  const char* oldLayout;
  const char* file;
  int figures;  // the amounts at the end of each line
  std::vector<AddsAcross> rows;
};

// Gross, deductions and nett of the layouts of basic, overtime, allowance,
// bonus, other pay, gross, EPF, SOCSO and EIS, tax, other deductions, total
// deductions and nett; and of gross, EPF, SOCSO and EIS each employee's and
// employer's, tax, zakat, PTPTN, Tabung Haji, Bank Rakyat, other deductions
// and nett; and of basic, overtime, allowance, bonus, other pay, gross,
// total deductions, nett, the employer's EPF, SOCSO and EIS and his cost.
const std::vector<AddsAcross> kByPay{{5, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
                                     {10, {{6, 1}, {7, 1}, {8, 1}, {9, 1}}},
                                     {11, {{5, 1}, {10, -1}}}};
const std::vector<AddsAcross> kByCost{{5, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
                                      {7, {{5, 1}, {6, -1}}},
                                      {11, {{5, 1}, {8, 1}, {9, 1}, {10, 1}}}};
const std::vector<AddsAcross> kByShare{
    {13, {{0, 1}, {1, -1}, {3, -1}, {5, -1}, {7, -1}, {8, -1}, {9, -1}, {10, -1}, {11, -1}, {12, -1}}}};

const HalfSenCase kHalfSenCases[] = {
    {"Daily PaySlip Summary By Project", "DailyPayslipSummaryByBU", "", "Daily PaySlip Summary By BU.rpt", 12, kByPay},
    {"Daily PaySlip Summary By Project", "DailyPayslipSummaryByBUWithoutDetail", "",
     "Daily PaySlip Summary By BU Without Detail.rpt", 12, kByPay},
    {"Daily PaySlip Summary By Project", "DailyPayslipSummaryByProject", "", "Daily PaySlip Summary By Project.rpt", 12,
     kByPay},
    {"Daily PaySlip Summary By Project", "DailyPayslipSummaryByProject", "OLD", "Daily PaySlip Summary By Project A.rpt",
     14, kByShare},
    {"Daily PaySlip Summary By Project", "DailyPayslipSummaryByBU", "OLD", "Daily PaySlip Summary By BU A.rpt", 14,
     kByShare},
    {"Monthly Payroll Summary", "Monthly Payroll Summary", "", "Monthly Payroll Summary.rpt", 12, kByCost},
    {"Monthly Payroll Summary", "Monthly Payroll Summary By BU", "", "Monthly Payroll Summary By BU.rpt", 12, kByCost},
};

// Every line of every payslip summary adds across, its lines add up to its
// totals, and its grand total adds across as its lines do: with half a sen
// on the payroll, no figure is rounded otherwise than the others.
TEST_F(BuiltSummaryReportsTest, EveryLineAndTotalOfTheSummariesAddsThePrintedFigures) {
  WritePayroll();
  {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    connection.ExecuteNative(QString::fromLatin1(kHalfSen));
  }
  for (const HalfSenCase& c : kHalfSenCases) {
    SCOPED_TRACE(c.file);
    Restart();
    Launch(QString::fromLatin1(c.reportName));
    SystemFunction::OldLayoutFlag = QString::fromLatin1(c.oldLayout);
    Request(QString::fromLatin1(c.reportName), QString::fromLatin1(c.tag));
    SystemFunction::OldLayoutFlag.clear();
    ASSERT_EQ(OpenedFile(), QString::fromLatin1(c.file));
    const QStringList faults = printedsums::Faults(Computed(), c.figures, c.rows);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  }
}

// "Export to Excel" writes the summary without detail as a workbook of one
// row of headings and a row per business unit, its figures number cells.
TEST_F(BuiltSummaryReportsTest, TheExportWithoutDetailIsAWorkbookOfTheUnitsRows) {
  WritePayroll();
  frmReport& launcher = Launch(QStringLiteral("Daily PaySlip Summary By Project"));
  launcher.ComboBoxField(5).SetText(QStringLiteral("Yes"));
  Request(QStringLiteral("Daily PaySlip Summary By Project"), QStringLiteral("DailyPayslipSummaryByBUWithoutDetail"));
  ASSERT_EQ(OpenedFile(), QStringLiteral("Daily PaySlip Summary By BU Without Detail Export.rpt"));
  QString error;
  const std::optional<ReadWorkbook> read =
      ReadWithIndependentReader(winenv::MapPath(QStringLiteral("C:\\Book-01-03-2025.xls")), &error);
  ASSERT_TRUE(read) << error.toStdString();
  QString cells;
  for (const auto& [place, cell] : read->cells) {
    const bool number = cell.type == QLatin1String("Numeric");
    cells += QStringLiteral("%1,%2 %3 %4\n")
                 .arg(std::get<1>(place))
                 .arg(std::get<2>(place))
                 .arg(cell.type, number ? QString::number(cell.value.toDouble(), 'g', 15) : cell.value);
  }
  EXPECT_EQ(cells.toStdString(),
            ExpectedText(QStringLiteral("Daily PaySlip Summary By BU Without Detail Export.cells")).toStdString());
}

// The head counts as the builder leaves them, the sister company's beside
// the company's own:
//   KQLC  executive permanent 2 + 1, non-executive contract 1 (daily-paid 2) = 6
//   KWNC  executive contract 3 = 3
//   race: Executive KQLC Bumiputra 1, Chinese 1; KQLC "Contract Workders" Indian 2;
//         Non-Executive KWNC Foreigner 1, Others 1; an empty group under KWNC Bumiputra 1
constexpr const char* kHeadCounts = R"(
  INSERT INTO Manpower_Position_Report_Part_1 VALUES
    ('KQLC', 'Brelt Marine Sdn Bhd', 2, 0, 0, 0), ('KQLC', 'Brelt Marine Sdn Bhd', 1, 0, 0, 0),
    ('KQLC', 'Brelt Marine Sdn Bhd', 0, 0, 0, 1), ('KQLC', 'Brelt Marine Sdn Bhd', 0, 0, 0, 2),
    ('KWNC', 'Brelt Engineering Service Sdn Bhd', 0, 3, 0, 0);
  INSERT INTO Manpower_Position_Report_Part_2 VALUES
    ('Executive', 'KQLC', 1, 0, 0, 0, 0), ('Executive', 'KQLC', 0, 1, 0, 0, 0),
    ('Contract Workders', 'KQLC', 0, 0, 1, 0, 0), ('Contract Workders', 'KQLC', 0, 0, 1, 0, 0),
    ('Non-Executive', 'KWNC', 0, 0, 0, 0, 1), ('Non-Executive', 'KWNC', 0, 0, 0, 1, 0),
    ('', 'KWNC', 1, 0, 0, 0, 0);
)";

TEST(ManpowerPositionReportFileTest, PrintsEachPartsCountsPerCompanyWithTheirTotals) {
  TempFolder folder;
  const QString path = folder.File(QStringLiteral("temp.db"));
  demo::schemas::CreateDatabase(path, demo::schemas::TempDatabaseSql());
  db::Connection temp;
  temp.OpenFile(path);
  temp.ExecuteNative(QString::fromLatin1(kHeadCounts));
  winenv::Clock::Fix(QDateTime(QDate(2025, 4, 2), QTime(9, 0)));
  report::ReportDocument document =
      report::ReportDocument::Open(QStringLiteral(REPORTS_DIR "/Manpower Position Report.rpt"));
  document.ParameterFields(1).SetValue(QStringLiteral("01-03-2025"));
  document.ParameterFields(2).SetValue(QStringLiteral("31-03-2025"));
  const report::ReportContent content = document.Compute(&temp);
  winenv::Clock::Release();
  EXPECT_EQ(BandLines(content).toStdString(), ExpectedText(QStringLiteral("Manpower Position Report.txt")).toStdString());
  EXPECT_TRUE(PageHeaderTexts(content).contains(QStringLiteral("Pay date 01-03-2025 to 31-03-2025")));
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Manpower Position Report-page1.png"));
}

// Every file of the builders' reports, asked for from its screen with the
// screen's defaults on the demo company (its last pay month, June 2025),
// shows rows; its first page is drawn for the eye.
struct DemoRequest {
  const char* reportName;
  const char* tag;
  const char* field5;  // "Export to Excel" of the payslip summaries; "" where the screen has none
  const char* oldLayout;
  const char* file;
};

class BuiltSummaryDemoTest : public BuiltSummaryReportsTest, public testing::WithParamInterface<DemoRequest> {};

TEST_P(BuiltSummaryDemoTest, ShowsTheDemoCompanysMonth) {
  const DemoRequest& request = GetParam();
  winenv::Clock::Fix(QDateTime(QDate(2025, 6, 15), QTime(10, 0)));
  frmReport& launcher = Launch(QString::fromLatin1(request.reportName));
  if (*request.field5) launcher.ComboBoxField(5).SetText(QString::fromLatin1(request.field5));
  SystemFunction::OldLayoutFlag = QString::fromLatin1(request.oldLayout);
  Request(QString::fromLatin1(request.reportName), QString::fromLatin1(request.tag));
  SystemFunction::OldLayoutFlag.clear();
  ASSERT_EQ(OpenedFile(), QString::fromLatin1(request.file));
  const report::ReportContent content = Computed();
  EXPECT_GT(content.body.rowCount, 0);
  QString render = QString::fromLatin1(request.file);
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), render.replace(".rpt", "-demo-page1.png"));
}

INSTANTIATE_TEST_SUITE_P(
    BuiltSummaries, BuiltSummaryDemoTest,
    testing::Values(
        DemoRequest{"Daily PaySlip Summary By Project", "DailyPayslipSummaryByBU", "No", "", "Daily PaySlip Summary By BU.rpt"},
        DemoRequest{"Daily PaySlip Summary By Project", "DailyPayslipSummaryByBU", "No", "OLD", "Daily PaySlip Summary By BU A.rpt"},
        DemoRequest{"Monthly PaySlip Summary", "DailyPayslipSummaryByBU", "Yes", "", "Daily PaySlip Summary By BU Export.rpt"},
        DemoRequest{"Monthly PaySlip Summary", "DailyPayslipSummaryByBUWithoutDetail", "No", "", "Daily PaySlip Summary By BU Without Detail.rpt"},
        DemoRequest{"Daily PaySlip Summary By Project", "DailyPayslipSummaryByBUWithoutDetail", "Yes", "", "Daily PaySlip Summary By BU Without Detail Export.rpt"},
        DemoRequest{"Daily PaySlip Summary By Project", "DailyPayslipSummaryByProject", "No", "", "Daily PaySlip Summary By Project.rpt"},
        DemoRequest{"Monthly PaySlip Summary", "DailyPayslipSummaryByProject", "No", "OLD", "Daily PaySlip Summary By Project A.rpt"},
        DemoRequest{"Monthly PaySlip Summary", "DailyPayslipSummaryByProject", "Yes", "", "Daily PaySlip Summary By Project Export.rpt"},
        DemoRequest{"Monthly Payroll Summary", "Monthly Payroll Summary", "", "", "Monthly Payroll Summary.rpt"},
        DemoRequest{"Monthly Payroll Summary", "Monthly Payroll Summary By BU", "", "", "Monthly Payroll Summary By BU.rpt"},
        DemoRequest{"Manpower Position Report", "", "", "", "Manpower Position Report.rpt"}),
    [](const testing::TestParamInfo<DemoRequest>& info) {
      QString name = QString::fromLatin1(info.param.file).remove(".rpt");
      name.remove(' ');
      return name.toStdString();
    });

// A report and what its data step hands it for a screen of 01-03-2025 to
// 31-03-2025, every pay mode, every employee and unit: its heading prints
// the dates as the screen showed them, never in the form the selection is
// handed, and the choice ALL as a word, never "*".
struct HeadingCase {
  const char* file;
  bool temp;  // read from the temporary database, else the company's
  QStringList handed;
};

const HeadingCase kHeadings[] = {
    {"Months Worked Report.rpt", false,
     {"SYARIKAT CONTOH SDN BHD", "2025-03-01", "2025-03-31", "00000000", "ZZZZZZZZ", ""}},
    {"Daily PaySlip Summary By BU.rpt", true,
     {"SYARIKAT CONTOH SDN BHD", "Daily", "01-03-2025", "31-03-2025", "00000000", "ZZZZZZZZ", "All"}},
    {"Daily PaySlip Summary By Project.rpt", true,
     {"SYARIKAT CONTOH SDN BHD", "Monthly", "01-03-2025", "31-03-2025", "00000000", "ZZZZZZZZ", "All"}},
    {"Monthly Payroll Summary.rpt", true, {"SYARIKAT CONTOH SDN BHD", "01-03-2025", "31-03-2025", "ALL", "All"}},
    {"Manpower Position Report.rpt", true, {"01-03-2025", "31-03-2025"}},
    {"Race And Sex Statistics Report.rpt", true, {"SYARIKAT CONTOH SDN BHD", "01-03-2025", "31-03-2025", "ALL"}},
    {"Online Payment To Disk.rpt", false,
     {"SYARIKAT CONTOH SDN BHD", "MANAGER", "LIM AH KOW", "01-03-2025", "31-03-2025", ""}},
};

TEST(ScreenHeadingsTest, HeadingsPrintTheDatesAndChoicesAsTheScreenShowedThem) {
  TempFolder folder;
  for (const HeadingCase& c : kHeadings) {
    SCOPED_TRACE(c.file);
    const QString path = folder.File(QString::fromLatin1(c.file) + ".db");
    demo::schemas::CreateDatabase(path, c.temp ? demo::schemas::TempDatabaseSql() : demo::schemas::CompanySql());
    db::Connection database;
    database.OpenFile(path);
    report::ReportDocument document = report::ReportDocument::Open(QStringLiteral(REPORTS_DIR "/") + c.file);
    for (int position = 1; position <= c.handed.size(); ++position)
      document.ParameterFields(position).SetValue(c.handed[position - 1]);
    const QString text = report::RenderText(document.Compute(&database));
    EXPECT_TRUE(text.contains(QStringLiteral("01-03-2025")) && text.contains(QStringLiteral("31-03-2025")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("2025-03-|\"\\*\"| \\*\\W")))) << text.toStdString();
  }
}

}  // namespace
