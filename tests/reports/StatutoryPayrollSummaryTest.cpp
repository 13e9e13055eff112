#include <gtest/gtest.h>

#include "ReportFileFixture.h"

namespace {

// March 2025 over two business units. T1 and T7 lie a day outside it; E2 is
// paid twice in it; E4 has no Employee row.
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

TEST(StatutoryPayrollSummaryTest, SumsEachEmployeesDeductionsOfTheRangePerBusinessUnit) {
  ReportFileFixture fixture;
  fixture.Insert(QString::fromLatin1(kPayslips));
  report::ReportDocument document = ReportFileFixture::OpenReport(QStringLiteral("Statutory Payroll Summary.rpt"));
  document.ParameterFields(1).SetValue(QStringLiteral("01-03-2025"));
  document.ParameterFields(2).SetValue(QStringLiteral("31-03-2025"));
  EXPECT_EQ(fixture.RenderText(document).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Statutory Payroll Summary.txt")).toStdString());
}

}  // namespace
