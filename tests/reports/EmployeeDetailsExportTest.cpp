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

// Three payslips of March 2024 in the export's work table of a temporary
// database, handed to the report as the export step hands them:
//   KCH: E001 basic 2,500.00, gross 2,837.50, deductions 716.15, nett
//        2,121.35; E002 basic 1,500.00, gross 1,600.00, deductions 226.55,
//        nett 1,373.45; unit totals 4,000.00, 4,437.50, 942.70, 3,494.80
//   MRI: E003 basic 390.00, gross 425.00, deductions 12.50, nett 412.50
//   grand totals: 3 payslips, 4,390.00, 4,862.50, 955.20, 3,907.30
constexpr const char* kExport = R"(
  INSERT INTO Employee_Details_Export ("PaySlip No", "Pay Date", "Business Unit", "Business Unit Description",
      "Employee No", "Employee Name", "Position Description", Basic, Gross, TotalDeduction, NettPay) VALUES
    ('P3', '30-03-2024', 'MRI', 'MIRI ESTATE', 'E003', 'NUR AISYAH BINTI HASSAN', 'HARVESTER', 390, 425, 12.5, 412.5),
    ('P1', '31-03-2024', 'KCH', 'KUCHING OFFICE', 'E001', 'AHMAD BIN ALI', 'PAYROLL CLERK', 2500, 2837.5, 716.15, 2121.35),
    ('P2', '31-03-2024', 'KCH', 'KUCHING OFFICE', 'E002', 'TAN MEI LING', 'DRIVER', 1500, 1600, 226.55, 1373.45);
)";

class EmployeeDetailsExportTest : public testing::Test {
 protected:
  EmployeeDetailsExportTest() { winenv::Clock::Fix(QDateTime(QDate(2024, 4, 2), QTime(9, 0))); }
  ~EmployeeDetailsExportTest() override { winenv::Clock::Release(); }

  void SetUp() override {
    const QString path = folder.File(QStringLiteral("Temp.mdb"));
    demo::schemas::CreateDatabase(path, demo::schemas::TempDatabaseSql());
    temp.OpenFile(path);
    temp.ExecuteNative(QString::fromLatin1(kExport));
  }

  report::ReportContent Computed() {
    report::ReportDocument document = ReportFileFixture::OpenReport(QStringLiteral("Employee Details Export.rpt"));
    document.SetDataSource(temp.OpenRecordset(QStringLiteral("SELECT * FROM Employee_Details_Export")));
    return document.Compute(&temp);
  }

  TempFolder folder;
  db::Connection temp;
};

// Units in order of their codes, each with its payslips and totals.
TEST_F(EmployeeDetailsExportTest, ListsThePayslipsPerBusinessUnitWithTotals) {
  EXPECT_EQ(report::RenderText(Computed()).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Employee Details Export.txt")).toStdString());
}

TEST_F(EmployeeDetailsExportTest, PdfShowsTheGrandTotalsAndTheFirstPageIsDrawn) {
  const report::ReportContent content = Computed();
  const QString path = folder.File(QStringLiteral("export.pdf"));
  report::RenderPdf(content, path);
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages.first().contains(
      QRegularExpression(QStringLiteral("Grand total +3 +payslips +4,390\\.00 +4,862\\.50 +955\\.20 +3,907\\.30"))))
      << pages.first().toStdString();
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Employee Details Export-page1.png"));
}

}  // namespace
