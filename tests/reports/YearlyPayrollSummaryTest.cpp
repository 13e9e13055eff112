#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>

#include "ReportFileFixture.h"

namespace {

// E1 is paid monthly, E2 daily (twice in November 2024, counted once). October 2024 and
// April 2025 lie outside the range of the expected rendering; February 2025
// has no payslip.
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
  void SetUp() override { fixture.Insert(QString::fromLatin1(kPayslips)); }

  report::ReportDocument Open(const char* from, const char* to, const char* payMode) const {
    report::ReportDocument document = ReportFileFixture::OpenReport(QStringLiteral("Yearly Payroll Summary.rpt"));
    document.ParameterFields(1).SetValue(QString::fromLatin1(from));
    document.ParameterFields(2).SetValue(QString::fromLatin1(to));
    document.ParameterFields(3).SetValue(QString::fromLatin1(payMode));
    return document;
  }

  ReportFileFixture fixture;
};

TEST_F(YearlyPayrollSummaryTest, TotalsEachMonthOfTheRangeAndTheWholeRange) {
  EXPECT_EQ(fixture.RenderText(Open("11-2024", "03-2025", "ALL")).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Yearly Payroll Summary.txt")).toStdString());
}

struct PeriodCase {
  const char* from;
  const char* to;
  const char* payMode;
  const char* months;  // the months listed, blank-separated
};

void PrintTo(const PeriodCase& c, std::ostream* out) { *out << c.from << " to " << c.to << " " << c.payMode; }

class YearlyPayrollSummaryRangeTest : public YearlyPayrollSummaryTest,
                                      public testing::WithParamInterface<PeriodCase> {};

TEST_P(YearlyPayrollSummaryRangeTest, ListsTheMonthsOfTheRangeAndPayMode) {
  const PeriodCase& c = GetParam();
  const report::ReportContent content = fixture.Compute(Open(c.from, c.to, c.payMode));
  QStringList months;
  for (const report::CellLine& line : content.body.details) months << line[0].Text();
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
