#include <gtest/gtest.h>

#include <QRegularExpression>

#include "PageImage.h"
#include "PdfText.h"
#include "ReportFileFixture.h"
#include "Schemas.h"
#include "TempFolder.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/engine/TextRenderer.h"
#include "platform/winenv/Clock.h"

namespace {

// Both sides' rows of the variance table, as Print leaves them (the amounts
// in whole sen):
//   KCH E001: basic 2,500.00 against 2,400.00 (100.00); the allowance lines
//     Car 300.00 and 50.00 this period (one line, 350.00) and Meal 120.00 in
//     the compared one (-120.00); EPF 275.00 against 264.00 (11.00)
//   KCH E002: basic only in the compared period, 1,500.00 (-1,500.00)
//   MRI E003: basic 390.00 in both (0.00); tax 12.50 this period only
constexpr const char* kRows = R"(
  INSERT INTO Variance_Report (BU_Code, BU_Description, Company_Code, Employee_No, Employee_Name, Element_Sort,
      Element_Decription, Type, Present_Month, Previous_Month, Variance, Variance_Side) VALUES
    ('MRI', 'MIRI ESTATE', 'DEMO', 'E003', 'NUR AISYAH BINTI HASSAN', '01-01', 'Basic', 'Earnings', 39000, 0, 39000, 'Present'),
    ('MRI', 'MIRI ESTATE', 'DEMO', 'E003', 'NUR AISYAH BINTI HASSAN', '16-01', 'Tax After Zakat', 'Deductions', 1250, 0, 1250, 'Present'),
    ('KCH', 'KUCHING OFFICE', 'DEMO', 'E001', 'AHMAD BIN ALI', '01-01', 'Basic', 'Earnings', 250000, 0, 250000, 'Present'),
    ('KCH', 'KUCHING OFFICE', 'DEMO', 'E001', 'AHMAD BIN ALI', '04-01', 'Car', 'Earnings', 30000, 0, 30000, 'Present'),
    ('KCH', 'KUCHING OFFICE', 'DEMO', 'E001', 'AHMAD BIN ALI', '04-02', 'Car', 'Earnings', 5000, 0, 5000, 'Present'),
    ('KCH', 'KUCHING OFFICE', 'DEMO', 'E001', 'AHMAD BIN ALI', '10-01', 'Employee''s EPF', 'EPF', 27500, 0, 27500, 'Present'),
    ('KCH', 'KUCHING OFFICE', 'DEMO', 'E001', 'AHMAD BIN ALI', '01-01', 'Basic', 'Earnings', 0, 240000, -240000, 'Previous'),
    ('KCH', 'KUCHING OFFICE', 'DEMO', 'E001', 'AHMAD BIN ALI', '04-01', 'Meal', 'Earnings', 0, 12000, -12000, 'Previous'),
    ('KCH', 'KUCHING OFFICE', 'DEMO', 'E001', 'AHMAD BIN ALI', '10-01', 'Employee''s EPF', 'EPF', 0, 26400, -26400, 'Previous'),
    ('KCH', 'KUCHING OFFICE', 'DEMO', 'E002', 'TAN MEI LING', '01-01', 'Basic', 'Earnings', 0, 150000, -150000, 'Previous'),
    ('MRI', 'MIRI ESTATE', 'DEMO', 'E003', 'NUR AISYAH BINTI HASSAN', '01-01', 'Basic', 'Earnings', 0, 39000, -39000, 'Previous');
)";

class VarianceReportTest : public testing::Test {
 protected:
  VarianceReportTest() { winenv::Clock::Fix(QDateTime(QDate(2024, 4, 2), QTime(9, 0))); }
  ~VarianceReportTest() override { winenv::Clock::Release(); }

  void SetUp() override {
    const QString path = folder.File(QStringLiteral("Temp.mdb"));
    demo::schemas::CreateDatabase(path, demo::schemas::TempDatabaseSql());
    temp.OpenFile(path);
    temp.ExecuteNative(QString::fromLatin1(kRows));
  }

  // The report reads the table itself, as the catalogue opens it, with the
  // company's name and the screen's periods, March to April 2024 against
  // January to February, and the screen's other choices as it names them.
  report::ReportContent Computed() {
    return ReportFileFixture::OpenReport(QStringLiteral("Monthly Variance Report.rpt"),
                                         {"SYARIKAT CONTOH SDN BHD", "03-2024", "04-2024", "01-2024", "02-2024", "Monthly",
                                          "KCH, MRI", "All", "All"})
        .Compute(&temp);
  }

  TempFolder folder;
  db::Connection temp;
};

// One line per element of an employee with both sides added up, lines of
// one pay code as one; units and employees in order of their codes; every
// page names the company and the two periods compared.
TEST_F(VarianceReportTest, ShowsEachElementOfAnEmployeeOnceWithBothPeriodsAndTheVariance) {
  EXPECT_EQ(report::RenderText(Computed()).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Monthly Variance Report.txt")).toStdString());
}

TEST_F(VarianceReportTest, PdfShowsTheVariancesAndTheFirstPageIsDrawn) {
  const report::ReportContent content = Computed();
  const QString path = folder.File(QStringLiteral("variance.pdf"));
  report::RenderPdf(content, path);
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages.first().contains(QRegularExpression(QStringLiteral("Basic +Earnings +0\\.00 +1,500\\.00 +-1,500\\.00"))))
      << pages.first().toStdString();
  EXPECT_TRUE(pages.first().contains(QRegularExpression(QStringLiteral("Car +Earnings +350\\.00 +0\\.00 +350\\.00"))))
      << pages.first().toStdString();
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Monthly Variance Report-page1.png"));
}

}  // namespace
