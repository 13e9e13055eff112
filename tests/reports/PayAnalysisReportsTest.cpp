#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "LayoutTexts.h"
#include "PageImage.h"
#include "PdfText.h"
#include "ReportFileFixture.h"
#include "platform/report/engine/DataRows.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/engine/QueryCondition.h"
#include "platform/report/formula/JetCondition.h"
#include "platform/report/formula/Parser.h"
#include "platform/winenv/Clock.h"

namespace {

// March 2024, payslips carrying what was deducted as negative advances:
//   P1 E001 monthly, clerk, basic 2,500.00: salary advance 500.00 (V101) and
//      PTPTN 100.00, advance -600.00
//   P2 E002 daily, harvester, basic 390.00: salary advance 50.00 (V102)
//   P3 E002 daily, harvester, basic 325.50: company loan 80.00 (V103)
//   P4 E003 monthly, driver, basic 1,800.00: company loan 300.00 (V104),
//      Tabung Haji 200.00 and Bank Rakyat 400.00, advance -900.00
//   P6 E004 monthly, clerk, basic 2,100.00, no advance
//   P7 E002 daily, harvester, basic 259.50: 30.00 of salary advance paid back
//      (a positive advance)
//   P8 E005 monthly, driver, basic 2,000.00, no advance
//   P10 E006 monthly, security guard, basic 1,600.00
// and outside the month P5 (February, salary advance 999.00, V105) and P9
// (April, clerk, basic 9,999.00).
constexpr const char* kPayslips = R"(
  INSERT INTO "Position" (Position_Code, Position_Description) VALUES
    ('CLK', 'PAYROLL CLERK'), ('DRV', 'DRIVER'), ('HRV', 'HARVESTER'), ('MGR', 'MANAGER'), ('SEC', 'SECURITY GUARD');
  INSERT INTO Employee (Employee_No, Employee_Name) VALUES
    ('E001', 'AHMAD BIN ALI'), ('E002', 'TAN MEI LING'), ('E003', 'NUR AISYAH BINTI HASSAN'),
    ('E004', 'SITI AMINAH BINTI YUSOF'), ('E005', 'RAJU A/L MUTHU'), ('E006', 'WONG KAH WAI');
  INSERT INTO Advance_Type (Advance_Code, Description) VALUES
    ('SA', 'Salary Advance'), ('CL', 'Company Loan'), ('PT', 'PTPTN'), ('TH', 'Tabung Haji'),
    ('BR', 'Bank Rakyat Loan');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Position_Code, Basic, Advance) VALUES
    ('P1', 'E001', 'M', '2024-03-31 00:00:00', 'CLK', 2500, -600),
    ('P2', 'E002', 'D', '2024-03-09 00:00:00', 'HRV', 390, -50),
    ('P3', 'E002', 'D', '2024-03-16 00:00:00', 'HRV', 325.5, -80),
    ('P4', 'E003', 'M', '2024-03-31 00:00:00', 'DRV', 1800, -900),
    ('P5', 'E003', 'M', '2024-02-29 00:00:00', 'DRV', 1750, -999),
    ('P6', 'E004', 'M', '2024-03-31 00:00:00', 'CLK', 2100, 0),
    ('P7', 'E002', 'D', '2024-03-23 00:00:00', 'HRV', 259.5, 30),
    ('P8', 'E005', 'M', '2024-03-31 00:00:00', 'DRV', 2000, 0),
    ('P9', 'E001', 'M', '2024-04-30 00:00:00', 'CLK', 9999, 0),
    ('P10', 'E006', 'M', '2024-03-31 00:00:00', 'SEC', 1600, 0);
  INSERT INTO Payslip_Detail_Advance (ID, PaySlip_No, Employee_No, Advance_Code, Amount, Voucher) VALUES
    (1, 'P1', 'E001', 'SA', -500, 'V101'),
    (2, 'P1', 'E001', 'PT', -100, ''),
    (3, 'P2', 'E002', 'SA', -50, 'V102'),
    (4, 'P3', 'E002', 'CL', -80, 'V103'),
    (5, 'P4', 'E003', 'CL', -300, 'V104'),
    (6, 'P4', 'E003', 'TH', -200, ''),
    (7, 'P4', 'E003', 'BR', -400, ''),
    (8, 'P5', 'E003', 'SA', -999, 'V105'),
    (9, 'P7', 'E002', 'SA', 30, 'V106');
)";

const QString kCompany = QStringLiteral("SYARIKAT CONTOH SDN BHD");

class PayAnalysisReportsTest : public testing::Test {
 protected:
  PayAnalysisReportsTest() { winenv::Clock::Fix(QDateTime(QDate(2024, 4, 2), QTime(9, 0))); }
  ~PayAnalysisReportsTest() override { winenv::Clock::Release(); }
  void SetUp() override { fixture.Insert(QString::fromLatin1(kPayslips)); }

  // The summary as the advance step leaves it: its selection for the voucher
  // and pay mode asked for, the period and company, the voucher when given,
  // and the pay mode the selection takes.
  static report::ReportDocument AdvanceSummary(const QString& voucher, const QString& payMode) {
    report::ReportDocument document = ReportFileFixture::OpenReport(QStringLiteral("Monthly Advance Summary.rpt"));
    QString formula = QStringLiteral("Totext({Payslip.Pay_Date}, 'MM-yyyy') = {?PayDate} and {Payslip.Advance} > 0.00 ");
    if (!voucher.isEmpty()) formula += QStringLiteral("and {Payslip_Detail_Advance.Voucher} = {?Voucher} ");
    if (payMode != QLatin1String("ALL")) formula += "and {Payslip.Pay_Mode} = '" + payMode.left(1) + "' ";
    document.SetRecordSelectionFormula(
        formula + "AND IIf({Advance_Type.Description} in ['Bank Rakyat Loan', 'PTPTN', 'Tabung Haji'], 1, 0) = 0 ");
    document.ParameterFields(1).AddValue(QStringLiteral("03-2024"));
    document.ParameterFields(2).AddValue(kCompany);
    if (!voucher.isEmpty()) document.ParameterFields(3).AddValue(voucher);
    document.ParameterFields(4).AddValue(payMode == QLatin1String("ALL") ? payMode : payMode.left(1));
    return document;
  }

  // The report as the average-pay step leaves it: the month, the company,
  // the sum of the averages and the range of positions.
  static report::ReportDocument AveragePay(const QVariant& totalAverage) {
    report::ReportDocument document =
        ReportFileFixture::OpenReport(QStringLiteral("Average-Pay By Position Report.rpt"));
    document.ParameterFields(1).AddValue(QStringLiteral("03-2024"));
    document.ParameterFields(2).AddValue(kCompany);
    document.ParameterFields(3).AddValue(totalAverage);
    document.ParameterFields(4).AddValue(QStringLiteral("CLK"));
    document.ParameterFields(5).AddValue(QStringLiteral("HRV"));
    return document;
  }

  // The vouchers of the lines listed, in order.
  QStringList ListedVouchers(const report::ReportDocument& document) {
    QStringList vouchers;
    static const QRegularExpression voucher(QStringLiteral("^text 151 \\S+ 20 5 \"(V\\d+)\"$"),
                                            QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : voucher.globalMatch(fixture.RenderText(document)))
      vouchers << match.captured(1);
    return vouchers;
  }

  ReportFileFixture fixture;
  TempFolder folder;
};

// Company loans 80.00 + 300.00 = 380.00 (2), salary advances 500.00 + 50.00
// = 550.00 (2), grand total 930.00 (4). PTPTN, Tabung Haji and Bank Rakyat
// are left to their own lists; the 30.00 paid back on P7 is no deduction, and
// P5 belongs to February.
TEST_F(PayAnalysisReportsTest, AdvanceSummaryListsTheAdvancesDeductedInThePeriod) {
  EXPECT_EQ(fixture.RenderText(AdvanceSummary("", "ALL")).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Monthly Advance Summary.txt")).toStdString());
}

// An advance whose kind has no row is still counted, grouped and named by
// its code: the grand total stays 4 advances of 930.00 whichever kinds'
// rows are deleted.
TEST_F(PayAnalysisReportsTest, AdvanceSummaryKeepsAnAdvanceWhoseKindHasNoRow) {
  const std::pair<const char*, const char*> cases[] = {
      {"'SA'", "\"SA (SA)\""},
      {"'SA', 'CL'", "\"CL (CL)\""},
  };
  for (const auto& [kinds, header] : cases) {
    SCOPED_TRACE(kinds);
    fixture.Insert("DELETE FROM Advance_Type WHERE Advance_Code IN (" + QString::fromLatin1(kinds) + ");");
    const QString text = fixture.RenderText(AdvanceSummary("", "ALL"));
    EXPECT_TRUE(text.contains(QString::fromLatin1(header))) << text.toStdString();
    static const QRegularExpression grandTotal(
        QStringLiteral("\"Grand total\".*\n.*\"No\\. of advances: 4\".*\n.*\"930\\.00\""));
    EXPECT_TRUE(text.contains(grandTotal)) << text.toStdString();
  }
}

struct AdvanceCase {
  const char* voucher;
  const char* payMode;
  QStringList vouchers;
};

// The step's selection for each choice of voucher and pay mode: daily E002's
// advances are P2 and P3; a pay mode text whose first letter is D means daily.
TEST_F(PayAnalysisReportsTest, AdvanceSummarySelectsByVoucherAndPayMode) {
  const AdvanceCase cases[] = {
      {"", "ALL", {"V103", "V104", "V101", "V102"}},
      {"", "D", {"V103", "V102"}},
      {"", "Daily", {"V103", "V102"}},
      {"V104", "ALL", {"V104"}},
      {"V102", "D", {"V102"}},
      {"V101", "D", {}},
      {"V105", "ALL", {}},
  };
  for (const AdvanceCase& c : cases) {
    SCOPED_TRACE(std::string(c.voucher) + " " + c.payMode);
    EXPECT_EQ(ListedVouchers(AdvanceSummary(QString::fromLatin1(c.voucher), QString::fromLatin1(c.payMode))),
              c.vouchers);
  }
}

// The heading names the pay mode the selection took.
TEST_F(PayAnalysisReportsTest, AdvanceSummaryHeadingNamesThePayMode) {
  const std::pair<const char*, const char*> cases[] = {
      {"ALL", "Pay mode: ALL"}, {"D", "Pay mode: Daily"}, {"Daily", "Pay mode: Daily"}, {"M", "Pay mode: Monthly"}};
  for (const auto& [payMode, shown] : cases) {
    SCOPED_TRACE(payMode);
    const QString text = fixture.RenderText(AdvanceSummary("", QString::fromLatin1(payMode)));
    EXPECT_TRUE(text.contains(QStringLiteral("\"Pay period: 03-2024     %1\"").arg(QString::fromLatin1(shown))))
        << text.toStdString();
  }
}

// CLK: 2,500.00 + 2,100.00 = 4,600.00 over 2 payslips, 2,300.00 each;
// DRV: 1,800.00 + 2,000.00 = 3,800.00 over 2, 1,900.00; HRV: 390.00 +
// 325.50 + 259.50 = 975.00 over 3, 325.00. SEC lies outside the range, MGR
// has no payslip, P9 is April's. Totals: 7 payslips, 9,375.00, and the sum
// of the averages the step passes, 2,300.00 + 1,900.00 + 325.00 = 4,525.00.
TEST_F(PayAnalysisReportsTest, AveragePayListsEachPositionOfTheRangeWithItsAverage) {
  EXPECT_EQ(fixture.RenderText(AveragePay(4525.0)).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Average-Pay By Position Report.txt")).toStdString());
}

// Three payslips of 1,000.00 together in each of two positions of their own
// make averages of 333.333...: each prints 333.33, and their sum prints
// 666.66, the averages printed added, not 666.67, whatever sum is passed.
TEST_F(PayAnalysisReportsTest, TheSumOfTheAveragesIsTheAveragesPrintedAdded) {
  fixture.Insert(R"(
    INSERT INTO "Position" (Position_Code, Position_Description) VALUES ('AV1', 'FIRST THIRD'), ('AV2', 'SECOND THIRD');
    INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Position_Code, Basic) VALUES
      ('A1', 'E001', 'M', '2024-03-31 00:00:00', 'AV1', 500), ('A2', 'E002', 'M', '2024-03-31 00:00:00', 'AV1', 300),
      ('A3', 'E003', 'M', '2024-03-31 00:00:00', 'AV1', 200), ('A4', 'E004', 'M', '2024-03-31 00:00:00', 'AV2', 500),
      ('A5', 'E005', 'M', '2024-03-31 00:00:00', 'AV2', 300), ('A6', 'E006', 'M', '2024-03-31 00:00:00', 'AV2', 200);
  )");
  report::ReportDocument document = AveragePay(2000.0 / 3);
  document.ParameterFields(4).SetValue(QStringLiteral("AV1"));
  document.ParameterFields(5).SetValue(QStringLiteral("AV2"));
  const report::ReportContent content = fixture.Compute(document);
  QStringList averages;
  for (const QStringList& line : BandTexts(content, report::BandKind::Detail)) averages << line.last();
  EXPECT_EQ(averages, (QStringList{"333.33", "333.33"}));
  const std::vector<QStringList> footer = BandTexts(content, report::BandKind::ReportFooter);
  ASSERT_EQ(footer.size(), 1u);
  EXPECT_EQ(footer[0].last(), QStringLiteral("666.66"));
}

struct PdfCase {
  const char* name;
  std::function<report::ReportDocument()> open;
  const char* totalLine;
};

TEST_F(PayAnalysisReportsTest, PdfShowsTheTotalsAndTheFirstPageIsDrawn) {
  const PdfCase cases[] = {
      {"Monthly Advance Summary", [] { return AdvanceSummary("", "ALL"); },
       "Grand total +No\\. of advances: 4 +930\\.00"},
      {"Average-Pay By Position Report", [] { return AveragePay(4525.0); }, "Total +7 +9,375\\.00 +4,525\\.00"},
  };
  for (const PdfCase& c : cases) {
    SCOPED_TRACE(c.name);
    const report::ReportContent content = fixture.Compute(c.open());
    const QString path = folder.File(QStringLiteral("report.pdf"));
    report::RenderPdf(content, path);
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.first().contains(QRegularExpression(QString::fromLatin1(c.totalLine))))
        << pages.first().toStdString();
    SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR),
               QString::fromLatin1(c.name) + QStringLiteral("-page1.png"));
  }
}

// The selections go into the queries, so that the database picks the rows,
// the month as a range of pay dates, which the index serves: for the advance
// summary on the payslips read with their advance turned, for the average
// pay before the payslips are grouped by position.
TEST_F(PayAnalysisReportsTest, TheMonthIsARangeOfPayDatesInTheQuery) {
  const report::ReportDocument documents[] = {AdvanceSummary("V101", "D"), AveragePay(4525.0)};
  const QRegularExpression range(
      QStringLiteral("\\(\"Payslip\"\\.\"Pay_Date\" >= '2024-03-01' AND \"Payslip\"\\.\"Pay_Date\" < '2024-04-01'\\)"));
  for (const report::ReportDocument& document : documents) {
    SCOPED_TRACE(document.Definition().title.toStdString());
    const report::DocumentDefinitions definitions(document);
    const std::optional<QString> condition =
        report::formula::JetCondition(*report::formula::Parse(document.RecordSelectionFormula()), definitions);
    ASSERT_TRUE(condition);
    const std::optional<QString> query = report::WithCondition(document.SQLQueryString(), *condition);
    ASSERT_TRUE(query);
    const QString translated = fixture.Company().Translate(*query);
    EXPECT_TRUE(translated.contains(range)) << translated.toStdString();
  }
}

}  // namespace
