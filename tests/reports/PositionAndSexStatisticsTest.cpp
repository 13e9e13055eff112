#include <gtest/gtest.h>

#include <QRegularExpression>

#include "PageImage.h"
#include "PdfText.h"
#include "ReportFileFixture.h"
#include "TempFolder.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/winenv/Clock.h"

namespace {

const QString kReport = QStringLiteral("Position And Sex Statistics.rpt");

// The employees the program kept for the screen's choices (it selects the
// people paid; the file counts every employee it is given). E4's sex is
// written in lower case; E6 has no sex recorded and a position that the
// Position table lacks.
//   P01 Clerk   E1 M, E2 F, E3 F        male 1, female 2, total 3
//   P02 Driver  E4 m, E5 F              male 1, female 1, total 2
//   P03 (none)  E6                      male 0, female 0, total 1
//   P04 Welder  E7 M                    male 1, female 0, total 1
//   totals      male 1 + 1 + 1 = 3, female 2 + 1 = 3, employees 3 + 2 + 1 + 1 = 7
constexpr const char* kEmployees = R"(
  INSERT INTO "Position" VALUES ('P01', 'Clerk'), ('P02', 'Driver'), ('P04', 'Welder');
  INSERT INTO Employee (Employee_No, "Position", Sex, Terminate_Date) VALUES
    ('E1', 'P01', 'M', NULL), ('E2', 'P01', 'F', ''), ('E3', 'P01', 'F', '-'),
    ('E4', 'P02', 'm', '  '), ('E5', 'P02', 'F', '15-01-2025'),
    ('E6', 'P03', '', NULL), ('E7', 'P04', 'M', '30-06-2024');
)";

// The screen's choices, as the program passes them for the heading.
const QVariantList kChoices{QStringLiteral("DEMO PLANTATION & ENGINEERING SDN BHD"), QStringLiteral("01-03-2025"),
                            QStringLiteral("31-03-2025"), QStringLiteral("Daily")};

class PositionAndSexStatisticsTest : public testing::Test {
 protected:
  PositionAndSexStatisticsTest() { winenv::Clock::Fix(QDateTime(QDate(2025, 4, 2), QTime(9, 0))); }
  ~PositionAndSexStatisticsTest() override { winenv::Clock::Release(); }
  void SetUp() override { fixture.Insert(QString::fromLatin1(kEmployees)); }

  ReportFileFixture fixture;
};

TEST_F(PositionAndSexStatisticsTest, CountsTheEmployeesGivenPerPositionAndSexUnderTheChoices) {
  const report::ReportDocument document = ReportFileFixture::OpenReport(kReport, kChoices);
  EXPECT_EQ(document.ParameterCount(), 4);
  EXPECT_EQ(fixture.RenderText(document).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Position And Sex Statistics.txt")).toStdString());
}

TEST_F(PositionAndSexStatisticsTest, PdfShowsEachPositionsCountsAndTheTotals) {
  TempFolder folder;
  const QString path = folder.File(QStringLiteral("statistics.pdf"));
  const report::ReportContent content = fixture.Compute(ReportFileFixture::OpenReport(kReport, kChoices));
  report::RenderPdf(content, path);
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  for (const char* pattern : {R"(P01\s+Clerk\s+1\s+2\s+3)", R"(P02\s+Driver\s+1\s+1\s+2)",
                              R"(Pay date 01-03-2025 to 31-03-2025\s+Pay mode: Daily)",
                              R"(Total employees paid\s+3\s+3\s+7)", R"(Page 1 of 1)"}) {
    EXPECT_TRUE(pages.first().contains(QRegularExpression(QString::fromLatin1(pattern))))
        << pattern << "\n" << pages.first().toStdString();
  }
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Position And Sex Statistics-page1.png"));
}

}  // namespace
