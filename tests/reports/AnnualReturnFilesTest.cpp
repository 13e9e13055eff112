#include <gtest/gtest.h>

#include <QRegularExpression>

#include "PageImage.h"
#include "PdfText.h"
#include "QtPrint.h"
#include "ReportFileFixture.h"
#include "StatementYearsAndAreas.h"
#include "platform/report/engine/PageRenderer.h"

namespace {

// March 2024: E001 (Bumiputra, clerk, monthly) is paid on 31 March with 22
// days and 10 overtime hours, and in December 2024; E002 (foreign worker,
// harvester, daily) is paid twice in March; E003 is paid in April only. E001
// and E002 have statements of 2024 holding their pay of it.
constexpr const char* kCompany = R"(
  INSERT INTO Nationality (Nationality_Code, Description) VALUES ('MY', 'MALAYSIAN'), ('ID', 'INDONESIAN');
  INSERT INTO Race (Race_Code, Description, Category_Code) VALUES ('ML', 'MALAY', 'BUMIPURA');
  INSERT INTO Category (Category_Code, Description) VALUES ('KCH', 'KUCHING OFFICE'), ('MRI', 'MIRI ESTATE');
  INSERT INTO "Position" (Position_Code, Position_Description) VALUES ('CLK', 'CLERK'), ('HVT', 'HARVESTER');
  INSERT INTO Employee (Employee_No, Employee_Name, IC_No, Tax_Code, Sex, DOB, Commencing_Date, Terminate_Date,
      Nationality, Race, State, Foreign_Workers, Tax_Area) VALUES
    ('E001', 'AHMAD BIN ALI', '800101-14-5678', 'SG 10234567080', 'M', '1980-01-01 00:00:00',
     '2015-04-01 00:00:00', NULL, 'MY', 'ML', 'SARAWAK', 0, 'KUC'),
    ('E002', 'JOKO PRASETYO', 'B7537889', 'SG 62646487921', 'M', '1990-05-05 00:00:00', '2023-01-09 00:00:00',
     NULL, 'ID', NULL, 'SARAWAK', -1, 'KUC'),
    ('E003', 'TAN MEI LING', '850505-13-5050', 'OG 20345678090', 'F', '1985-05-05 00:00:00',
     '2024-04-01 00:00:00', NULL, 'MY', NULL, 'SARAWAK', 0, 'KUC');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, Pay_Mode, Position_Code, BU_Code, Basic, Overtime,
      Allowance, LeavePay, Bonus, AdjPay, Others, EESEPF, TaxAfterZakat, ThisZakat) VALUES
    ('P1', 'E001', '2024-03-31 00:00:00', 'M', 'CLK', 'KCH', 2500, 120.5, 200, 0, 0, 0, 0, 297, 85.5, 20),
    ('P2', 'E001', '2024-12-31 00:00:00', 'M', 'CLK', 'KCH', 2500, 0, 200, 100, 1000, 0, 0, 418, 120, 20),
    ('P3', 'E002', '2024-03-15 00:00:00', 'D', 'HVT', 'MRI', 600, 45, 0, 0, 0, 0, 0, 12, 0, 0),
    ('P4', 'E002', '2024-03-30 00:00:00', 'D', 'HVT', 'MRI', 650, 50, 0, 0, 0, 0, 0, 13, 0, 0),
    ('P5', 'E003', '2024-04-30 00:00:00', 'M', 'CLK', 'KCH', 1800, 0, 0, 0, 0, 0, 0, 198, 0, 0);
  INSERT INTO Payslip_Detail_Basic (PaySlip_No, Employee_No, Total_Unit) VALUES
    ('P1', 'E001', 22), ('P3', 'E002', 12), ('P4', 'E002', 13);
  INSERT INTO Payslip_Detail_Overtime (PaySlip_No, Employee_No, OT_Hrs) VALUES ('P1', 'E001', 10);
  INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Gross_Salary_Amt, Bonus_Amt) VALUES
    ('E001', '2024', 'KUC', 5620.5, 1000), ('E002', '2024', 'KUC', 1345, 0);
)";

class AnnualReturnFilesTest : public testing::Test {
 protected:
  void SetUp() override { fixture.Insert(QString::fromLatin1(kCompany)); }

  // The text the PDF of the report carries, and the render of its first
  // page.
  QStringList PdfOf(const report::ReportDocument& document, const QString& name) {
    const report::ReportContent content = fixture.Compute(document);
    const QString path = folder.File(name + ".pdf");
    report::RenderPdf(content, path);
    SaveRender(PageImage(content), QStringLiteral(ANNUAL_RENDER_DIR), name + "-page1.png");
    return PdfPages(path);
  }

  void Check(const report::ReportDocument& document, const QString& name) {
    EXPECT_EQ(fixture.RenderText(document).toStdString(), ReportFileFixture::ExpectedText(name + ".txt").toStdString());
  }

  ReportFileFixture fixture;
  TempFolder folder;
};

// A line per employee with a statement, summing the year's payslips.
TEST_F(AnnualReturnFilesTest, EaSummarySumsEachEmployeesYear) {
  const report::ReportDocument document =
      ReportFileFixture::OpenReport(QStringLiteral("EA Summary Return.rpt"), {"2024", "YES"});
  Check(document, QStringLiteral("EA Summary Return"));
  const QStringList pages = PdfOf(document, QStringLiteral("EA Summary Return"));
  ASSERT_EQ(pages.size(), 1);
  // An employee's figures on his number's line, his name on the line under it.
  EXPECT_TRUE(pages[0].contains(
      QRegularExpression("E001 +5,000\\.00 +120\\.50 +400\\.00 +100\\.00 +1,000\\.00[^\\n]*\\n +AHMAD BIN ALI")))
      << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains(QRegularExpression("Total +6,250\\.00"))) << pages[0].toStdString();
}

// The payslips of the month, with the days and overtime hours worked.
TEST_F(AnnualReturnFilesTest, PersonsEmployedListsTheMonthsPayslips) {
  const report::ReportDocument document = ReportFileFixture::OpenReport(
      QStringLiteral("Return Of Persons Employed.rpt"), {"03-2024", "00000000", "ZZZZZZZZ", "*"});
  Check(document, QStringLiteral("Return Of Persons Employed"));
}

// A payslip with several overtime or basic lines prints on one line, its
// hours and days added up, and its pay counts once in the totals: P1 has a
// second overtime line, P3 two, P4 a second basic line.
TEST_F(AnnualReturnFilesTest, PersonsEmployedCountsEachPayslipOnceWhateverItsLines) {
  fixture.Insert(QStringLiteral(R"(
    INSERT INTO Payslip_Detail_Overtime (PaySlip_No, Employee_No, OT_Hrs) VALUES
      ('P1', 'E001', 2.5), ('P3', 'E002', 4), ('P3', 'E002', 3.5);
    INSERT INTO Payslip_Detail_Basic (PaySlip_No, Employee_No, Total_Unit) VALUES ('P4', 'E002', 1);
  )"));
  const report::ReportDocument document = ReportFileFixture::OpenReport(
      QStringLiteral("Return Of Persons Employed.rpt"), {"03-2024", "00000000", "ZZZZZZZZ", "*"});
  Check(document, QStringLiteral("Return Of Persons Employed Several Lines"));
}

// The payslips of the dates by class and position: the foreign worker's
// after the Bumiputra clerk's.
TEST_F(AnnualReturnFilesTest, MonthsWorkedListsThePayslipsOfTheDates) {
  report::ReportDocument document = ReportFileFixture::OpenReport(
      QStringLiteral("Months Worked Report.rpt"),
      {"SYARIKAT CONTOH SDN BHD", "2024-03-01", "2024-03-31", "00000000", "ZZZZZZZZ", ""});
  Check(document, QStringLiteral("Months Worked Report"));
}

// The summary's own query reads the statements of every area: each area on
// a page of its own, named in its heading, with its own totals; the employee
// with statements in KL and KUC in 2023 counts once, under KUC, where she is
// now, her four payslips once.
TEST(EaSummaryAreasTest, EachAreaPrintsOnItsOwnPageWithEachEmployeesYearOnce) {
  ReportFileFixture fixture;
  fixture.Insert(QString::fromLatin1(kStatementYearsAndAreas));
  const report::ReportContent content =
      fixture.Compute(ReportFileFixture::OpenReport(QStringLiteral("EA Summary Return.rpt"), {"2023", "NO"}));
  ASSERT_TRUE(content.layout);
  // Each page: its heading, then each line as its first text and its Basic
  // (an employee's number and sum, or "Total" and the area's sum).
  std::vector<QStringList> pages;
  for (const report::LayoutPage& page : content.layout->pages) {
    QStringList heading;
    std::vector<QStringList> footers;
    int instance = -1;
    for (const report::LayoutItem& item : page.items) {
      if (item.kind != report::ElementKind::Text && item.kind != report::ElementKind::Field) continue;
      if (item.band == report::BandKind::PageHeader && heading.isEmpty()) heading << item.text;
      if (item.band != report::BandKind::GroupFooter) continue;
      if (item.instance != instance) footers.emplace_back();
      instance = item.instance;
      footers.back() << item.text;
    }
    for (const QStringList& footer : footers)
      heading << footer.value(0) + " " + footer.value(footer.value(0) == QLatin1String("Total") ? 1 : 6);
    pages.push_back(heading);
  }
  EXPECT_EQ(pages, (std::vector<QStringList>{
                       {"EA SUMMARY RETURN FOR THE YEAR 2023, BRANCH KL", "KL1 6,000.00", "Total 6,000.00"},
                       {"EA SUMMARY RETURN FOR THE YEAR 2023, BRANCH KUC", "MV1 10,000.00", "WK1 1,600.00",
                        "Total 11,600.00"},
                   }));
}

}  // namespace
