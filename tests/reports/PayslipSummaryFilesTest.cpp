#include <gtest/gtest.h>

#include <QRegularExpression>

#include "PageImage.h"
#include "PdfText.h"
#include "PrintedSums.h"
#include "ReportFileFixture.h"
#include "TempFolder.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/winenv/Clock.h"

namespace {

// Daily-paid payslips of March 2024 in two business units, in three weekly
// batches, with the amounts each summary adds up. The month runs from
// 01-03-2024 to 31-03-2024; P4 is paid on its last day.
//   P1 E001 KCH 09-03 batch D20240309: basic 500 + overtime 60 + allowance 20
//      = gross 580; EPF 62 + SOCSO 2.75 + EIS 1.10 + advance 50 = 115.85;
//      net 464.15. Employer EPF 65, SOCSO 9.65, EIS 1.10, HRDF 5.00.
//   P2 E001 KCH 16-03 batch D20240316: basic 480 = gross 480; EPF 53 + SOCSO
//      2.75 + EIS 1.10 = 56.85; net 423.15. Employer 58, 9.65, 1.10, 4.80.
//   P3 E002 KCH 09-03 batch D20240309: basic 400 + leave pay 40 = gross 440;
//      EPF 49 + SOCSO 2.25 + EIS 0.90 + other 10 = 62.15; net 377.85.
//      Employer 53, 7.85, 0.90, 4.40.
//   P4 E003 BTU 31-03 batch D20240331: basic 600 + overtime 90.50 + other pay
//      15 = gross 705.50; EPF 78 + SOCSO 3.25 + EIS 1.30 + PCB 12.50 + CP38
//      5 = 100.05; net 605.45. Employer 85, 11.35, 1.30, 7.06.
// Left out of every summary: P5 (February), P6 (monthly-paid, in the month)
// and P7 (April).
constexpr const char* kPayslips = R"(
  INSERT INTO Category (Category_Code, Description) VALUES ('KCH', 'KUCHING OFFICE'), ('BTU', 'BINTULU ESTATE');
  INSERT INTO "Position" (Position_Code, Position_Description) VALUES ('GW', 'GENERAL WORKER'), ('HV', 'HARVESTER'),
    ('CLK', 'PAYROLL CLERK');
  INSERT INTO Employee (Employee_No, Employee_Name, Grade) VALUES
    ('E001', 'AHMAD BIN ALI', 'G5'), ('E002', 'TAN MEI LING', 'G7'), ('E003', 'RAVI A/L MUTHU', 'G7'),
    ('E004', 'SITI AMINAH BINTI YUSOF', 'G3');
  INSERT INTO Batch (Batch, Description, Add_Date) VALUES
    ('D20240309', 'Daily Paid Week Ending 09-03-2024', '2024-03-09 00:00:00'),
    ('D20240316', 'Daily Paid Week Ending 16-03-2024', '2024-03-16 00:00:00'),
    ('D20240331', 'Daily Paid Week Ending 31-03-2024', '2024-03-31 00:00:00');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date, Position_Code, BU_Code,
                       Basic, Overtime, Bonus, "Allowance", AdjPay, LeavePay, Others, Advance, Deduction,
                       EESEPF, EESSOCSO, EESSIP, TaxAfterZakat, CP38, ThisZakat, BF,
                       EEREPF, EERSOCSO, EERSIP, HRDF, No_Days, OT_Hours) VALUES
    ('P1', 'E001', 'D20240309', 'D', '2024-03-09 00:00:00', 'GW', 'KCH',
     500, 60, 0, 20, 0, 0, 0, -50, 0, 62, 2.75, 1.1, 0, 0, 0, 0, 65, 9.65, 1.1, 5, 6, 8),
    ('P2', 'E001', 'D20240316', 'D', '2024-03-16 00:00:00', 'GW', 'KCH',
     480, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 53, 2.75, 1.1, NULL, NULL, NULL, NULL,
     58, 9.65, 1.1, 4.8, 6, NULL),
    ('P3', 'E002', 'D20240309', 'D', '2024-03-09 00:00:00', 'HV', 'KCH',
     400, NULL, 0, 0, 0, 40, 0, 0, 10, 49, 2.25, 0.9, 0, 0, 0, 0, 53, 7.85, 0.9, 4.4, 5.5, NULL),
    ('P4', 'E003', 'D20240331', 'D', '2024-03-31 00:00:00', 'HV', 'BTU',
     600, 90.5, 0, 0, 0, 0, 15, 0, 0, 78, 3.25, 1.3, 12.5, 5, 0, 0, 85, 11.35, 1.3, 7.06, 6, 12.5),
    ('P5', 'E001', 'D20240224', 'D', '2024-02-24 00:00:00', 'GW', 'KCH',
     999, 0, 0, 0, 0, 0, 0, 0, 0, 99, 9, 9, 0, 0, 0, 0, 99, 9, 9, 9, 6, 0),
    ('P6', 'E004', 'M202403', 'M', '2024-03-31 00:00:00', 'CLK', 'KCH',
     3000, 0, 0, 0, 0, 0, 0, 0, 0, 330, 14.75, 5.9, 50, 0, 0, 0, 390, 51.65, 5.9, 30, 26, 0),
    ('P7', 'E003', 'D20240406', 'D', '2024-04-06 00:00:00', 'HV', 'BTU',
     999, 0, 0, 0, 0, 0, 0, 0, 0, 99, 9, 9, 0, 0, 0, 0, 99, 9, 9, 9, 6, 0);
)";

const QString kCompany = QStringLiteral("SYARIKAT CONTOH SDN BHD");

// The selection the summary's data step sets, with and without a grade range.
const QString kSummaryStart = QStringLiteral(
    "{View_Monthly_PaySlip_Summary.Pay_Mode} = {?PayMode} and {@PayDate} in {?PayDateFrom} to {?PayDateTo} and "
    "{View_Monthly_PaySlip_Summary.Employee_No} in {?EmployeeNoFrom} to {?EmployeeNoTo}");
const QString kSummaryGrades = kSummaryStart + " and {View_Monthly_PaySlip_Summary.Grade} in {?GradeFrom} to {?GradeTo}";

// A report file with the values its data step passes, in its order, and the
// selection the step sets (none: the file's own).
struct SummaryRun {
  const char* file;
  QStringList values;
  QString selection;
};

const SummaryRun kDailySummary{
    "Daily PaySlip Summary.rpt",
    {kCompany, "D", "2024-03-01", "2024-03-31", "00000000", "ZZZZZZZZ", "", ""},
    kSummaryStart};
const SummaryRun kExpenseSummary{"Daily PaySlip Expense Summary.rpt", {kCompany, "D", "2024-03-01", "2024-03-31"}, {}};
const SummaryRun kBatchSummary{
    "Daily PaySlip Summary By Batch.rpt", {"Empty", kCompany, "01-03-2024", "31-03-2024"}, {}};

class PayslipSummaryFilesTest : public testing::Test {
 protected:
  PayslipSummaryFilesTest() { winenv::Clock::Fix(QDateTime(QDate(2024, 4, 2), QTime(9, 0))); }
  ~PayslipSummaryFilesTest() override { winenv::Clock::Release(); }
  void SetUp() override { fixture.Insert(QString::fromLatin1(kPayslips)); }

  static report::ReportDocument Open(const SummaryRun& run) {
    report::ReportDocument document = ReportFileFixture::OpenReport(QString::fromLatin1(run.file));
    EXPECT_EQ(document.ParameterCount(), run.values.size());
    for (int i = 0; i < run.values.size(); ++i) document.ParameterFields(i + 1).SetValue(run.values[i]);
    if (!run.selection.isEmpty()) document.SetRecordSelectionFormula(run.selection);
    return document;
  }

  ReportFileFixture fixture;
};

TEST_F(PayslipSummaryFilesTest, SummariesAddUpThePayslipsAsWorkedOutByHand) {
  struct FileCase {
    SummaryRun run;
    const char* expected;
  };
  // Daily PaySlip Summary: E001 is P1 + P2 (basic 980, overtime 60, others
  // 20, gross 1,060; EPF 115, SOCSO 5.50, EIS 2.20, others 50, deductions
  // 172.70; net 887.30); E002 is P3; KCH adds them (gross 1,500, deductions
  // 234.85, net 1,265.15); BTU is E003's P4 (PCB 12.50 + 5 = 17.50); the
  // grand total gross 2,205.50 less 334.90 is net 1,870.60.
  // Expense Summary: KCH on 09-03 is P1 + P3 (2 payslips, gross 1,020, EPF
  // 118, SOCSO 17.50, EIS 2.00, HRDF 9.40, expense 1,166.90), on 16-03 P2
  // (553.55), KCH 1,720.45; BTU on 31-03 P4 (705.50 + 85 + 11.35 + 1.30 +
  // 7.06 = 810.21); grand total 2,530.66 over 4 payslips.
  // By Batch, every batch: D20240309 holds P1 and P3 (days 11.5, gross
  // 1,020, deductions 178.00, net 842.00), D20240316 P2, D20240331 P4; the
  // grand total is the summary's (gross 2,205.50, net 1,870.60, days 23.5,
  // overtime hours 20.5).
  const FileCase cases[] = {
      {kDailySummary, "Daily PaySlip Summary.txt"},
      {kExpenseSummary, "Daily PaySlip Expense Summary.txt"},
      {kBatchSummary, "Daily PaySlip Summary By Batch.txt"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.run.file);
    EXPECT_EQ(fixture.RenderText(Open(c.run)).toStdString(),
              ReportFileFixture::ExpectedText(QString::fromLatin1(c.expected)).toStdString());
  }
}

// A unit's heading never stands alone at a page's foot. With 25 more
// daily-paid in BTU, paid on 31-03, BTU's 26 lines and total end at 189 mm of the
// body's 43 to 200: KCH's heading would end at 196 and its first line at
// 201, so the heading starts the second page with E001's line.
TEST_F(PayslipSummaryFilesTest, AUnitsHeadingStartsThePageOfItsFirstLine) {
  QString more;
  for (int n = 101; n <= 125; ++n)
    more += QStringLiteral(
                "INSERT INTO Employee (Employee_No, Employee_Name, Grade) VALUES ('E%1', 'HARVESTER %1', 'G7');"
                "INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date, Position_Code, BU_Code, Basic) "
                "VALUES ('Q%1', 'E%1', 'D20240331', 'D', '2024-03-31 00:00:00', 'HV', 'BTU', 100);")
                .arg(n);
  fixture.Insert(more);
  const QStringList pages = fixture.RenderText(Open(kDailySummary)).split(QStringLiteral("\npage "));
  ASSERT_EQ(pages.size(), 2);
  const QRegularExpression heading(QStringLiteral("\"Business unit KCH +KUCHING OFFICE\""));
  EXPECT_FALSE(pages[0].contains(heading)) << pages[0].toStdString();
  const QStringList second = pages[1].split(QLatin1Char('\n'));
  ASSERT_GT(second.size(), 2);
  EXPECT_TRUE(second[1].contains(heading)) << pages[1].toStdString();
  EXPECT_TRUE(second[2].contains(QStringLiteral("\"E001\""))) << pages[1].toStdString();
}

// Who is in a summary follows the ranges passed: the grade range only
// when the step sets it, the employee range, one batch.
TEST_F(PayslipSummaryFilesTest, RangesPassedChooseThePayslips) {
  struct RangeCase {
    const char* name;
    SummaryRun run;
    QStringList shown;
    QStringList left;
  };
  const RangeCase cases[] = {
      {"grades G7 to G7",
       {kDailySummary.file, {kCompany, "D", "2024-03-01", "2024-03-31", "00000000", "ZZZZZZZZ", "G7", "G7"},
        kSummaryGrades},
       {"TAN MEI LING", "RAVI A/L MUTHU"},
       {"AHMAD BIN ALI"}},
      {"grade to given, grade from empty: every grade",
       {kDailySummary.file, {kCompany, "D", "2024-03-01", "2024-03-31", "00000000", "ZZZZZZZZ", "", "G5"},
        kSummaryStart},
       {"AHMAD BIN ALI", "TAN MEI LING", "RAVI A/L MUTHU"},
       {}},
      {"employees E002 to E003",
       {kDailySummary.file, {kCompany, "D", "2024-03-01", "2024-03-31", "E002", "E003", "", ""}, kSummaryStart},
       {"TAN MEI LING", "RAVI A/L MUTHU"},
       {"AHMAD BIN ALI"}},
      {"one batch",
       {kBatchSummary.file, {"D20240316", kCompany, "01-03-2024", "31-03-2024"}, {}},
       {"AHMAD BIN ALI", "Batch D20240316"},
       {"TAN MEI LING", "RAVI A/L MUTHU", "D20240309"}},
      {"every batch of a week",
       {kBatchSummary.file, {"Empty", kCompany, "10-03-2024", "16-03-2024"}, {}},
       {"AHMAD BIN ALI", "All batches"},
       {"TAN MEI LING", "RAVI A/L MUTHU"}},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString text = fixture.RenderText(Open(c.run));
    for (const QString& name : c.shown) EXPECT_TRUE(text.contains(name)) << name.toStdString();
    for (const QString& name : c.left) EXPECT_FALSE(text.contains(name)) << name.toStdString();
  }
}

// Half a sen on every amount of the month's payslips: each summary rounds
// each amount to the sen once, half a sen away from zero, so that every line
// adds across (the gross pay its earnings, the deductions theirs, the net
// pay the one less the other, the cost its parts) and the lines add down to
// the grand total.
TEST_F(PayslipSummaryFilesTest, EveryLineAndTotalAddsTheFiguresPrinted) {
  fixture.Insert(QStringLiteral(
      "UPDATE Payslip SET Basic = Basic + 0.005, Overtime = IFNULL(Overtime, 0) + 0.005, "
      "\"Allowance\" = IFNULL(\"Allowance\", 0) + 0.004, LeavePay = IFNULL(LeavePay, 0) + 0.005, "
      "Others = IFNULL(Others, 0) + 0.005, Advance = IFNULL(Advance, 0) - 0.005, "
      "Deduction = IFNULL(Deduction, 0) + 0.005, EESEPF = EESEPF + 0.005, EESSOCSO = EESSOCSO + 0.005, "
      "EESSIP = EESSIP + 0.004, TaxAfterZakat = IFNULL(TaxAfterZakat, 0) + 0.004, CP38 = IFNULL(CP38, 0) + 0.001, "
      "EEREPF = EEREPF + 0.005, EERSOCSO = EERSOCSO + 0.005, EERSIP = EERSIP + 0.005, HRDF = HRDF + 0.005"));
  using printedsums::AddsAcross;
  struct SumsCase {
    SummaryRun run;
    int figures;
    std::vector<AddsAcross> rows;
  };
  // Basic, overtime, other earnings, gross, EPF, SOCSO, EIS, tax, other
  // deductions, deductions, net; gross, the employer's EPF, SOCSO and EIS,
  // HRDF, cost; basic, overtime, other earnings, gross, deductions, net.
  const SumsCase cases[] = {
      {kDailySummary, 11, {{3, {{0, 1}, {1, 1}, {2, 1}}}, {9, {{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}},
                           {10, {{3, 1}, {9, -1}}}}},
      {kExpenseSummary, 6, {{5, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}}}},
      {kBatchSummary, 6, {{3, {{0, 1}, {1, 1}, {2, 1}}}, {5, {{3, 1}, {4, -1}}}}},
  };
  for (const SumsCase& c : cases) {
    SCOPED_TRACE(c.run.file);
    const QStringList faults = printedsums::Faults(fixture.Compute(Open(c.run)), c.figures, c.rows);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  }
}

// The PDF's text: the grand totals read back as the figures worked out
// above, and the first page drawn for the eye.
TEST_F(PayslipSummaryFilesTest, PdfShowsTheGrandTotalsAndTheFirstPageIsDrawn) {
  struct PdfCase {
    SummaryRun run;
    const char* grandTotals;  // the grand-total lines, blanks between figures
    const char* render;
  };
  const PdfCase cases[] = {
      // Every second total a line lower, under its column.
      {kDailySummary,
       "GRAND TOTAL (employees: 3) 150.50 2,205.50 11.00 17.50 334.90\n 1,980.00 75.00 242.00 4.40 60.00 1,870.60",
       "Daily PaySlip Summary-page1.png"},
      {kExpenseSummary, "GRAND TOTAL 4 261.00 4.40 2,530.66\n 2,205.50 38.50 21.26", "Daily PaySlip Expense Summary-page1.png"},
      {kBatchSummary, "GRAND TOTAL (payslips: 4) 23.50 1,980.00 75.00 334.90\n 20.50 150.50 2,205.50 1,870.60",
       "Daily PaySlip Summary By Batch-page1.png"},
  };
  for (const PdfCase& c : cases) {
    SCOPED_TRACE(c.run.file);
    TempFolder folder;
    const QString path = folder.File(QStringLiteral("summary.pdf"));
    const report::ReportContent content = fixture.Compute(Open(c.run));
    report::RenderPdf(content, path);
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    const QString page = QString(pages.first()).replace(QRegularExpression(QStringLiteral("[ \\t]+")), " ");
    EXPECT_TRUE(page.contains(QString::fromLatin1(c.grandTotals))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Page 1 of 1"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Printed on 02-04-2024"))) << page.toStdString();
    SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QString::fromLatin1(c.render));
  }
}

}  // namespace
