/*
 * Checks the Yearly Payroll Summary report against a fixed set of payslips, with the clock set to
 * 2 April 2025. Each test opens the report file and fills its four parameters through Open. The
 * first test compares the rendered text with a stored expected text. The second renders a PDF,
 * searches its single page for the month and total lines, and saves a page image. The
 * parameterised test computes the report for each PeriodCase and compares the months listed in the
 * detail bands with the case's expectation.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <ostream>

#include "LayoutTexts.h"
#include "PageImage.h"
#include "PdfText.h"
#include "ReportFileFixture.h"
#include "TempFolder.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/winenv/Clock.h"

namespace {

// E1 is paid monthly, E2 daily (twice in November 2024, counted once). October 2024 and
// April 2025 lie outside the range of the expected rendering; February 2025
// has no payslip. Over November 2024 to March 2025, every pay mode:
//   11-2024  gross 3,000 + 400 + 500 = 3,900.00; EPF 330 + 44 + 55 = 429.00, 390 + 52 + 65 = 507.00;
//            SOCSO 14.75 + 2 + 2.50 = 19.25, 51.65 + 7 + 8.75 = 67.40; EIS 5.90 + 0.80 + 1 = 7.70 (both);
//            tax 50.00; net (3,000 - 330 - 14.75 - 5.90 - 50) + (400 - 44 - 2 - 0.80)
//            + (500 - 55 - 2.50 - 1) = 2,599.35 + 353.20 + 441.50 = 3,394.05; staff 2
//   12-2024  gross 4,000.00; tax 150 + 100 = 250.00; net 4,000 - 440 - 14.75 - 5.90 - 250 = 3,289.35
//   01-2025  gross 3,000.00; net 2,599.35
//   03-2025  gross 450.00; net 450 - 50 - 2.25 - 0.90 = 396.85
//   totals   gross 11,350.00; EPF 1,249.00 and 1,476.00; SOCSO 51.00 and 178.55; EIS 20.40 (both);
//            tax 350.00; net 3,394.05 + 3,289.35 + 2,599.35 + 396.85 = 9,679.60
constexpr const char* kPayslips = R"(
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Basic, Bonus, EESEPF, EEREPF, EESSOCSO, EERSOCSO,
                       EESSIP, EERSIP, TaxAfterZakat, CP38) VALUES
    ('S1', 'E1', 'M', '2024-10-31 00:00:00', 1000, NULL, 110, 130, 5, 17.5, 2, 2, 10, NULL),
    ('S2', 'E1', 'M', '2024-11-30 00:00:00', 3000, NULL, 330, 390, 14.75, 51.65, 5.9, 5.9, 50, 0),
    ('S3', 'E2', 'D', '2024-11-09 00:00:00', 400, NULL, 44, 52, 2, 7, 0.8, 0.8, NULL, NULL),
    ('S4', 'E2', 'D', '2024-11-16 00:00:00', 500, NULL, 55, 65, 2.5, 8.75, 1, 1, NULL, NULL),
    ('S5', 'E1', 'M', '2024-12-31 00:00:00', 3000, 1000, 440, 520, 14.75, 51.65, 5.9, 5.9, 150, 100),
    ('S6', 'E1', 'M', '2025-01-31 00:00:00', 3000, NULL, 330, 390, 14.75, 51.65, 5.9, 5.9, 50, 0),
    ('S7', 'E2', 'D', '2025-03-08 00:00:00', 450, NULL, 50, 59, 2.25, 7.85, 0.9, 0.9, NULL, NULL),
    ('S8', 'E1', 'M', '2025-04-30 00:00:00', 3000, NULL, 330, 390, 14.75, 51.65, 5.9, 5.9, 50, 0);
)";

class YearlyPayrollSummaryTest : public testing::Test {
 protected:
  // The clock is fixed in the constructor, so it is already in place when SetUp inserts the
  // payslips. The destructor releases it so that later tests see the real time.
  YearlyPayrollSummaryTest() { winenv::Clock::Fix(QDateTime(QDate(2025, 4, 2), QTime(9, 0))); }
  ~YearlyPayrollSummaryTest() override { winenv::Clock::Release(); }
  void SetUp() override { fixture.Insert(QString::fromLatin1(kPayslips)); }

  // Parameters go by position: 1 is the start period, 2 the end period, 3 the pay mode and 4 the
  // company name. All are set as text exactly as passed. Each call reopens the report file, so no
  // values carry over between calls.
  report::ReportDocument Open(const char* from, const char* to, const char* payMode) const {
    report::ReportDocument document = ReportFileFixture::OpenReport(QStringLiteral("Yearly Payroll Summary.rpt"));
    document.ParameterFields(1).SetValue(QString::fromLatin1(from));
    document.ParameterFields(2).SetValue(QString::fromLatin1(to));
    document.ParameterFields(3).SetValue(QString::fromLatin1(payMode));
    document.ParameterFields(4).SetValue(QStringLiteral("KEBUN MAJU SDN BHD"));
    return document;
  }

  ReportFileFixture fixture;
};

// The range covers every pay mode and every month from November 2024 to March 2025.
TEST_F(YearlyPayrollSummaryTest, TotalsEachMonthOfTheRangeAndTheWholeRange) {
  EXPECT_EQ(fixture.RenderText(Open("11-2024", "03-2025", "ALL")).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Yearly Payroll Summary.txt")).toStdString());
}

// The folder is local to this test, so the PDF is deleted when the test ends.
TEST_F(YearlyPayrollSummaryTest, PdfShowsEachMonthAndTheRangesTotals) {
  TempFolder folder;
  const QString path = folder.File(QStringLiteral("summary.pdf"));
  const report::ReportContent content = fixture.Compute(Open("11-2024", "03-2025", "ALL"));
  report::RenderPdf(content, path);
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  // The patterns use \s+ between columns because spacing in the PDF's extracted text varies. A
  // failure prints the pattern together with the page text.
  for (const char* pattern :
       {R"(KEBUN MAJU SDN BHD)", R"(Pay totals by month, periods 11-2024 to 03-2025, pay mode ALL)", R"(11-2024\s+2\s+3,900\.00\s+429\.00\s+507\.00)",
        R"(03-2025\s+1\s+450\.00.*396\.85)",
        // The totals read a line at a time: every second stands a line lower.
        R"(Total\s+1,249\.00\s+51\.00\s+20\.40\s+350\.00\n\s+11,350\.00\s+1,476\.00\s+178\.55\s+20\.40\s+9,679\.60)"}) {
    EXPECT_TRUE(pages.first().contains(QRegularExpression(QString::fromLatin1(pattern))))
        << pattern << "\n" << pages.first().toStdString();
  }
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Yearly Payroll Summary-page1.png"));
}

// payMode is passed as typed; the cases try "all", "M", "D", "Daily", "Monthly" and an unknown
// "X". An empty months string means the report lists no month.
struct PeriodCase {
  const char* from;
  const char* to;
  const char* payMode;
  const char* months;  // the months listed, blank-separated
};

// Gives googletest a readable name for a failing case, such as "11-2024 to 03-2025 D", instead of
// a dump of the struct's bytes.
void PrintTo(const PeriodCase& c, std::ostream* out) { *out << c.from << " to " << c.to << " " << c.payMode; }

// Inherits the fixture, so every case starts from the same payslips and the same fixed clock.
class YearlyPayrollSummaryRangeTest : public YearlyPayrollSummaryTest,
                                      public testing::WithParamInterface<PeriodCase> {};

TEST_P(YearlyPayrollSummaryRangeTest, ListsTheMonthsOfTheRangeAndPayMode) {
  const PeriodCase& c = GetParam();
  const report::ReportContent content = fixture.Compute(Open(c.from, c.to, c.payMode));
  QStringList months;
  // The first cell of each detail line is its period. An empty list joins to "", which the
  // no-month cases expect.
  for (const QStringList& line : BandTexts(content, report::BandKind::Detail)) months << line.first();
  EXPECT_EQ(months.join(' ').toStdString(), c.months);
}

// Periods order by year first, though their texts begin with the month.
INSTANTIATE_TEST_SUITE_P(
    Ranges, YearlyPayrollSummaryRangeTest,
    testing::Values(PeriodCase{"12-2024", "01-2025", "all", "12-2024 01-2025"},
                    PeriodCase{"01-2025", "12-2025", "ALL", "01-2025 03-2025 04-2025"},
                    PeriodCase{"10-2024", "12-2024", "ALL", "10-2024 11-2024 12-2024"},
                    PeriodCase{"12-2023", "05-2026", "M", "10-2024 11-2024 12-2024 01-2025 04-2025"},
                    PeriodCase{"11-2024", "03-2025", "D", "11-2024 03-2025"},
                    PeriodCase{"11-2024", "03-2025", "Daily", "11-2024 03-2025"},
                    PeriodCase{"11-2024", "03-2025", "Monthly", "11-2024 12-2024 01-2025"},
                    PeriodCase{"02-2025", "02-2025", "ALL", ""},
                    PeriodCase{"03-2025", "11-2024", "ALL", ""},
                    PeriodCase{"11-2024", "03-2025", "X", ""}));

}  // namespace
