#include <gtest/gtest.h>

#include <QRegularExpression>

#include "PageImage.h"
#include "PdfText.h"
#include "ReportFileFixture.h"
#include "TempFolder.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/winenv/Clock.h"

namespace {

// March 2025 over two business units. T1 and T7 lie a day outside it; E2 is
// paid twice in it; E4 has no Employee row.
//   E2  EPF 220 + 220 = 440.00, 260 + 260 = 520.00; SOCSO 10.25 + 10.25 = 20.50,
//       35.85 + 35.85 = 71.70; EIS 4.10 + 4.10 = 8.20 each; CP38 0 + 50 = 50.00;
//       zakat 30 + 30 = 60.00
//   HQ  330 + 440 = 770.00, 390 + 520 = 910.00, 14.75 + 20.50 = 35.25,
//       51.65 + 71.70 = 123.35, 5.90 + 8.20 = 14.10 (both), PCB 120.00, CP38 50.00, zakat 60.00
//   KL  550 + 110 = 660.00, 650 + 130 = 780.00, 19.75 + 5.25 = 25.00,
//       69.15 + 18.35 = 87.50, 7.90 + 2.10 = 10.00 (both), PCB 200.00
//   all 770 + 660 = 1,430.00, 910 + 780 = 1,690.00, 35.25 + 25 = 60.25,
//       123.35 + 87.50 = 210.85, 14.10 + 10 = 24.10 (both), PCB 320.00, CP38 50.00, zakat 60.00
constexpr const char* kPayslips = R"(
  INSERT INTO Category (Category_Code, Description) VALUES ('HQ', 'Head Office'), ('KL', 'Kuala Lumpur');
  INSERT INTO Employee (Employee_No, Employee_Name) VALUES
    ('E1', 'AHMAD BIN ALI'), ('E2', 'TAN MEI LING'), ('E3', 'RAVI A/L MUTHU');
  INSERT INTO Payslip (PaySlip_No, Employee_No, BU_Code, Pay_Date, EESEPF, EEREPF, EESSOCSO, EERSOCSO, EESSIP, EERSIP,
                       TaxAfterZakat, CP38, ThisZakat) VALUES
    ('T1', 'E1', 'HQ', '2025-02-28 00:00:00', 999, 999, 99, 99, 9, 9, 999, 99, 99),
    ('T2', 'E1', 'HQ', '2025-03-01 00:00:00', 330, 390, 14.75, 51.65, 5.9, 5.9, 120, 0, 0),
    ('T3', 'E2', 'HQ', '2025-03-15 00:00:00', 220, 260, 10.25, 35.85, 4.1, 4.1, 0, 0, 30),
    ('T4', 'E2', 'HQ', '2025-03-31 00:00:00', 220, 260, 10.25, 35.85, 4.1, 4.1, 0, 50, 30),
    ('T5', 'E3', 'KL', '2025-03-31 00:00:00', 550, 650, 19.75, 69.15, 7.9, 7.9, 200, 0, 0),
    ('T6', 'E4', 'KL', '2025-03-20 00:00:00', 110, 130, 5.25, 18.35, 2.1, 2.1, 0, 0, 0),
    ('T7', 'E3', 'KL', '2025-04-01 00:00:00', 999, 999, 99, 99, 9, 9, 999, 99, 99);
)";

class StatutoryPayrollSummaryTest : public testing::Test {
 protected:
  StatutoryPayrollSummaryTest() { winenv::Clock::Fix(QDateTime(QDate(2025, 4, 2), QTime(9, 0))); }
  ~StatutoryPayrollSummaryTest() override { winenv::Clock::Release(); }
  void SetUp() override { fixture.Insert(QString::fromLatin1(kPayslips)); }

  // Every pay mode and every business unit, as the heading names them.
  static report::ReportDocument March2025() {
    report::ReportDocument document = ReportFileFixture::OpenReport(QStringLiteral("Statutory Payroll Summary.rpt"));
    document.ParameterFields(1).SetValue(QStringLiteral("01-03-2025"));
    document.ParameterFields(2).SetValue(QStringLiteral("31-03-2025"));
    document.ParameterFields(3).SetValue(QStringLiteral("SYARIKAT CONTOH SDN BHD"));
    document.ParameterFields(4).SetValue(QStringLiteral("ALL"));
    document.ParameterFields(5).SetValue(QStringLiteral("All"));
    return document;
  }

  // The PDF's pages of the month's summary.
  QStringList PdfOfMarch(const QString& render = {}) {
    const report::ReportContent content = fixture.Compute(March2025());
    const QString path = folder.File(QStringLiteral("summary.pdf"));
    report::RenderPdf(content, path);
    if (!render.isEmpty()) SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), render);
    return PdfPages(path);
  }

  ReportFileFixture fixture;
  TempFolder folder;
};

TEST_F(StatutoryPayrollSummaryTest, SumsEachEmployeesDeductionsOfTheRangePerBusinessUnit) {
  EXPECT_EQ(fixture.RenderText(March2025()).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Statutory Payroll Summary.txt")).toStdString());
}

TEST_F(StatutoryPayrollSummaryTest, PdfShowsTheUnitTotalsAndTheGrandTotal) {
  const QStringList pages = PdfOfMarch(QStringLiteral("Statutory Payroll Summary-page1.png"));
  ASSERT_EQ(pages.size(), 1);
  for (const char* pattern :
       {R"(Pay date 01-03-2025 to 31-03-2025)", R"(Business unit HQ\s+Head Office)",
        R"(E2\s+TAN MEI LING\s+440\.00\s+520\.00\s+20\.50\s+71\.70\s+8\.20\s+8\.20\s+0\.00\s+50\.00\s+60\.00)",
        // The totals read a line at a time: the employees' shares, PCB and
        // zakat stand a line below the employer's and CP38.
        R"(Total for HQ\s+910\.00\s+123\.35\s+14\.10\s+50\.00\n\s+770\.00\s+35\.25\s+14\.10\s+120\.00\s+60\.00)",
        R"(Grand total\s+1,690\.00\s+210\.85\s+24\.10\s+50\.00\n\s+1,430\.00\s+60\.25\s+24\.10\s+320\.00\s+60\.00)"}) {
    EXPECT_TRUE(pages.first().contains(QRegularExpression(QString::fromLatin1(pattern))))
        << pattern << "\n" << pages.first().toStdString();
  }
}

// Thirty-nine employees in one unit fill more than a landscape page: the
// next page repeats the headings and the unit's name above the lines that go
// on, and the unit's total follows its last line.
TEST_F(StatutoryPayrollSummaryTest, AUnitLongerThanAPageRepeatsItsHeadingOnTheNextPage) {
  fixture.Insert(QStringLiteral(R"(
    INSERT INTO Category (Category_Code, Description) VALUES ('ZZ', 'Plantation');
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 39)
    INSERT INTO Payslip (PaySlip_No, Employee_No, BU_Code, Pay_Date, EESEPF, EEREPF)
      SELECT printf('Z%02d', i), printf('Z%02d', i), 'ZZ', '2025-03-31 00:00:00', 10, 12 FROM n;
  )"));
  const QStringList pages = PdfOfMarch();
  ASSERT_EQ(pages.size(), 2);
  // 39 lines of 10.00 and 12.00; the employer's total stands a line above
  // the employees'.
  for (const char* pattern : {R"(Page 2 of 2)", R"(Pay date 01-03-2025 to 31-03-2025)", R"(Business unit ZZ\s+Plantation)",
                              R"(SOCSO)", R"(Z39\s+10\.00\s+12\.00)", R"(Total for ZZ\s+468\.00[^\n]*\n\s+390\.00)"}) {
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QString::fromLatin1(pattern)))) << pattern << "\n" << pages[1].toStdString();
  }
}

}  // namespace
