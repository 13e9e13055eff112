#include <gtest/gtest.h>

#include "ReportFileFixture.h"

namespace {

const QString kReport = QStringLiteral("Position And Sex Statistics.rpt");

// Still employed: no cease date, an empty or blank one, or "-". E5 and E7
// have ceased, so P04 has no one left; E4's sex is written in lower case;
// E6 has no sex recorded and a position that the Position table lacks.
constexpr const char* kEmployees = R"(
  INSERT INTO "Position" VALUES ('P01', 'Clerk'), ('P02', 'Driver'), ('P04', 'Welder');
  INSERT INTO Employee (Employee_No, "Position", Sex, Terminate_Date) VALUES
    ('E1', 'P01', 'M', NULL), ('E2', 'P01', 'F', ''), ('E3', 'P01', 'F', '-'),
    ('E4', 'P02', 'm', '  '), ('E5', 'P02', 'F', '15-01-2025'),
    ('E6', 'P03', '', NULL), ('E7', 'P04', 'M', '30-06-2024');
)";

TEST(PositionAndSexStatisticsTest, CountsEmployeesStillEmployedPerPositionAndSex) {
  ReportFileFixture fixture;
  fixture.Insert(QString::fromLatin1(kEmployees));
  const report::ReportDocument document = ReportFileFixture::OpenReport(kReport);
  EXPECT_EQ(document.ParameterCount(), 0);
  EXPECT_EQ(fixture.RenderText(document).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Position And Sex Statistics.txt")).toStdString());
}

}  // namespace
