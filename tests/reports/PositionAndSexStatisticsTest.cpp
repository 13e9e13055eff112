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

// Still employed: no cease date, an empty or blank one, or "-". E5 and E7
// have ceased, so P04 has no one left; E4's sex is written in lower case;
// E6 has no sex recorded and a position that the Position table lacks.
//   P01 Clerk   E1 M, E2 F, E3 F        male 1, female 2, total 3
//   P02 Driver  E4 m                    male 1, female 0, total 1
//   P03 (none)  E6                      male 0, female 0, total 1
//   totals      male 1 + 1 = 2, female 2, employees 3 + 1 + 1 = 5
constexpr const char* kEmployees = R"(
  INSERT INTO "Position" VALUES ('P01', 'Clerk'), ('P02', 'Driver'), ('P04', 'Welder');
  INSERT INTO Employee (Employee_No, "Position", Sex, Terminate_Date) VALUES
    ('E1', 'P01', 'M', NULL), ('E2', 'P01', 'F', ''), ('E3', 'P01', 'F', '-'),
    ('E4', 'P02', 'm', '  '), ('E5', 'P02', 'F', '15-01-2025'),
    ('E6', 'P03', '', NULL), ('E7', 'P04', 'M', '30-06-2024');
)";

class PositionAndSexStatisticsTest : public testing::Test {
 protected:
  PositionAndSexStatisticsTest() { winenv::Clock::Fix(QDateTime(QDate(2025, 4, 2), QTime(9, 0))); }
  ~PositionAndSexStatisticsTest() override { winenv::Clock::Release(); }
  void SetUp() override { fixture.Insert(QString::fromLatin1(kEmployees)); }

  ReportFileFixture fixture;
};

TEST_F(PositionAndSexStatisticsTest, CountsEmployeesStillEmployedPerPositionAndSex) {
  const report::ReportDocument document = ReportFileFixture::OpenReport(kReport);
  EXPECT_EQ(document.ParameterCount(), 0);
  EXPECT_EQ(fixture.RenderText(document).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Position And Sex Statistics.txt")).toStdString());
}

TEST_F(PositionAndSexStatisticsTest, PdfShowsEachPositionsCountsAndTheTotals) {
  TempFolder folder;
  const QString path = folder.File(QStringLiteral("statistics.pdf"));
  const report::ReportContent content = fixture.Compute(ReportFileFixture::OpenReport(kReport));
  report::RenderPdf(content, path);
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  for (const char* pattern : {R"(P01\s+Clerk\s+1\s+2\s+3)", R"(P02\s+Driver\s+1\s+0\s+1)",
                              R"(Total employees in service\s+2\s+2\s+5)", R"(Page 1 of 1)"}) {
    EXPECT_TRUE(pages.first().contains(QRegularExpression(QString::fromLatin1(pattern))))
        << pattern << "\n" << pages.first().toStdString();
  }
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Position And Sex Statistics-page1.png"));
}

}  // namespace
