#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <map>
#include <tuple>

#include "PageImage.h"
#include "ReportFileFixture.h"
#include "Schemas.h"
#include "TempFolder.h"
#include "platform/report/engine/TextRenderer.h"
#include "platform/winenv/Clock.h"

namespace {

// March 2025's daily payroll as the builders leave it in the temporary
// database (in whole sen: written here in ringgit, then staged as sen by
// kInSen), the loans as the payslips carry them: negative advance lines
// that the pay adds to the nett pay.
//   payslip       gross  deductions                                                  nett
//   P1 T01 TA PX1  480   EPF 53, SOCSO 6, EIS 1, other deduction 15 = 75              405
//   P2 T01 TA PX2  520   EPF 57, SOCSO 6, EIS 1, BF 2, salary advance 200 = 266       254
//   P3 T02 TA PX1  375   EPF 41, SOCSO 5, EIS 1, PTPTN 25, Tabung Haji 30 = 102       273
//   P4 T03 TB PX2  590   EPF 65, SOCSO 7, EIS 1, tax 10 + CP38 5, zakat 3,
//                        Bank Rakyat 100 = 191                                         399
// By business unit: T01 gross 1,000.00, EPF 110.00, SOCSO 12.00, EIS 2.00,
// other deductions 15 + 2 + 200 = 217.00, nett 659.00; T02 375.00 less
// 41 + 5 + 1 + 25 + 30 is 273.00; TA 1,375.00 (other 217.00) to 932.00; T03
// in TB 590.00 less 65 + 7 + 1 + 15 + 3 + 100 is 399.00; grand total
// 1,965.00 less 216 + 24 + 4 + 15 + 3 + 25 + 30 + 100 + 217 is 1,331.00.
constexpr const char* kSummary = R"(
  INSERT INTO Report_Payslip_Summary_Temp (PaySlip_No, Pay_Date, Pay_Mode, Employee_No, Employee_Name, BU_Code,
      BU_Description, Project, Project_Description, Gross, Advance, EESEPF, EEREPF, EESSOCSO, EERSOCSO, EESSIP,
      EERSIP, BF, ThisZakat, TaxAfterZakat, CP38, Deduction, TotalDeduction, NettPay, PTPTN, Tabung_Haji,
      Bank_Rakyat) VALUES
    ('P1', '2025-03-07 00:00:00', 'D', 'T01', 'ALI BIN ABU', 'TA', 'Tawau Estate', 'PX1', 'Palm Oil Mill',
     480, 0, 53, 63, 6, 20, 1, 1, 0, 0, 0, 0, 15, 75, 405, NULL, NULL, NULL),
    ('P2', '2025-03-14 00:00:00', 'D', 'T01', 'ALI BIN ABU', 'TA', 'Tawau Estate', 'PX2', 'Jetty Repair',
     520, -200, 57, 68, 6, 20, 1, 1, 2, 0, 0, 0, 0, 266, 254, NULL, NULL, NULL),
    ('P3', '2025-03-14 00:00:00', 'D', 'T02', 'CHONG WEI', 'TA', 'Tawau Estate', 'PX1', 'Palm Oil Mill',
     375, -55, 41, 49, 5, 15, 1, 1, 0, 0, 0, 0, 0, 102, 273, -25, -30, NULL),
    ('P4', '2025-03-21 00:00:00', 'D', 'T03', 'DEVI A/P RAJU', 'TB', 'Bintulu Yard', 'PX2', 'Jetty Repair',
     590, -100, 65, 77, 7, 24, 1, 1, 0, 3, 10, 5, 0, 191, 399, NULL, NULL, -100);
)";

// The builders stage every amount in whole sen.
constexpr const char* kInSen = R"(
  UPDATE Report_Payslip_Summary_Temp SET Gross = Gross * 100, Advance = Advance * 100, EESEPF = EESEPF * 100,
    EEREPF = EEREPF * 100, EESSOCSO = EESSOCSO * 100, EERSOCSO = EERSOCSO * 100, EESSIP = EESSIP * 100,
    EERSIP = EERSIP * 100, BF = BF * 100, ThisZakat = ThisZakat * 100, TaxAfterZakat = TaxAfterZakat * 100,
    CP38 = CP38 * 100, Deduction = Deduction * 100, TotalDeduction = TotalDeduction * 100, NettPay = NettPay * 100,
    PTPTN = PTPTN * 100, Tabung_Haji = Tabung_Haji * 100, Bank_Rakyat = Bank_Rakyat * 100;
)";

const QVariantList kParameters{"SYARIKAT CONTOH SDN BHD", "Daily", "01-03-2025", "31-03-2025",
                               "00000000",                "ZZZZZZZZ", "All"};

// The employee's deductions among a line's figures, in their printed order:
// gross pay, EPF, EPF employer, SOCSO, SOCSO employer, EIS, EIS employer,
// income tax, zakat, PTPTN, Tabung Haji, Bank Rakyat, other deductions,
// nett pay.
constexpr int kFigures = 14;
constexpr int kEmployeeDeductions[] = {1, 3, 5, 7, 8, 9, 10, 11, 12};

class OlderPayslipSummaryLayoutsTest : public testing::Test {
 protected:
  OlderPayslipSummaryLayoutsTest() { winenv::Clock::Fix(QDateTime(QDate(2025, 4, 2), QTime(9, 0))); }
  ~OlderPayslipSummaryLayoutsTest() override { winenv::Clock::Release(); }

  void SetUp() override {
    const QString path = folder.File(QStringLiteral("temp.db"));
    demo::schemas::CreateDatabase(path, demo::schemas::TempDatabaseSql());
    temp.OpenFile(path);
    temp.ExecuteNative(QString::fromLatin1(kSummary));
    temp.ExecuteNative(QString::fromLatin1(kInSen));
  }

  report::ReportContent Computed(const QString& file) {
    report::ReportDocument document = ReportFileFixture::OpenReport(file);
    for (int i = 0; i < kParameters.size(); ++i) document.ParameterFields(i + 1).SetValue(kParameters[i]);
    return document.Compute(&temp);
  }

  TempFolder folder;
  db::Connection temp;
};

// The figures of every printed line (an employee's, a unit's or project's
// total, the grand total), left to right by where each ends: every second
// total stands on a line of its own under its column.
std::vector<std::vector<double>> PrintedLines(const report::ReportContent& content) {
  std::map<std::tuple<int, int, int>, std::vector<std::pair<double, double>>> lines;
  int pageNumber = 0;
  for (const report::LayoutPage& page : content.layout->pages) {
    ++pageNumber;
    for (const report::LayoutItem& item : page.items) {
      if (item.kind != report::ElementKind::Field || item.band == report::BandKind::PageHeader) continue;
      const double figure = QString(item.text).remove(QLatin1Char(',')).toDouble();
      lines[{pageNumber, static_cast<int>(item.band), item.instance}].push_back({item.rect.right(), figure});
    }
  }
  std::vector<std::vector<double>> figures;
  for (auto& [line, placed] : lines) {
    std::sort(placed.begin(), placed.end());
    std::vector<double> row;
    for (const auto& [left, figure] : placed) row.push_back(figure);
    figures.push_back(row);
  }
  return figures;
}

// Every line's deductions make up its gross pay less its nett pay.
TEST_F(OlderPayslipSummaryLayoutsTest, EveryLineOfBothLayoutsAddsUpToItsNettPay) {
  // By business unit: three employees' lines, two units' totals and the
  // grand total; by project, T01 has a line under each of his two projects.
  const std::pair<const char*, size_t> files[] = {{"Daily PaySlip Summary By BU A.rpt", 6},
                                                  {"Daily PaySlip Summary By Project A.rpt", 7}};
  for (const auto& [file, printed] : files) {
    SCOPED_TRACE(file);
    const std::vector<std::vector<double>> lines = PrintedLines(Computed(QString::fromLatin1(file)));
    EXPECT_EQ(lines.size(), printed);
    for (const std::vector<double>& line : lines) {
      ASSERT_EQ(static_cast<int>(line.size()), kFigures);
      double deducted = 0;
      for (const int column : kEmployeeDeductions) {
        EXPECT_GE(line[column], 0) << "column " << column;
        deducted += line[column];
      }
      EXPECT_NEAR(line[0] - deducted, line[kFigures - 1], 0.005) << "a line of gross pay " << line[0];
    }
  }
}

TEST_F(OlderPayslipSummaryLayoutsTest, TheLayoutByBusinessUnitPrintsTheFiguresWorkedOutByHand) {
  const report::ReportContent content = Computed(QStringLiteral("Daily PaySlip Summary By BU A.rpt"));
  EXPECT_EQ(report::RenderText(content).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Daily PaySlip Summary By BU A.txt")).toStdString());
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Daily PaySlip Summary By BU A-page1.png"));
}

}  // namespace
