#include <gtest/gtest.h>

#include <QRegularExpression>

#include "LayoutTexts.h"
#include "PageImage.h"
#include "PdfText.h"
#include "ReportFileFixture.h"
#include "TempFolder.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/winenv/Clock.h"

namespace {

// Two employees paid in March 2024, their lines in Payslip_Detail_Temp as
// the payslip step leaves them (advances negative). E002 has only an old IC
// number and no SOCSO or tax number; E003 is paid but none of the lines are
// his, so he gets no slip.
//   P1: earnings 2,500.00 + 187.50 + 150.00 = 2,837.50; deductions advance
//       300.00 + EPF 275.00 + SOCSO 14.75 + EIS 5.90 + PCB 120.50 = 716.15;
//       net 2,121.35.
//   P2: earnings 1,500.00 + 100.00 = 1,600.00; deductions EPF 165.00 + SOCSO
//       8.25 + EIS 3.30 + other 50.00 = 226.55; net 1,373.45.
constexpr const char* kPayslips = R"(
  INSERT INTO Category (Category_Code, Description) VALUES ('KCH', 'KUCHING OFFICE');
  INSERT INTO "Position" (Position_Code, Position_Description) VALUES ('CLK', 'PAYROLL CLERK'), ('DRV', 'DRIVER');
  INSERT INTO Employee (Employee_No, Employee_Name, New_IC_No, IC_No, EPF_Code, SOCSO_Code, Tax_Code) VALUES
    ('E001', 'AHMAD BIN ALI', '800101-14-5678', '800101145678', '12345678', '800101145678', 'SG 1023456708'),
    ('E002', 'TAN MEI LING', NULL, 'A1234567', '23456789', NULL, NULL),
    ('E003', 'DEVI A/P RAJU', '920202-02-0202', NULL, '56789012', NULL, NULL);
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Pay_Period, Position_Code, BU_Code,
                       EESEPF, EESSOCSO, EESSIP, TaxAfterZakat, CP38, ThisZakat, BF, Deduction,
                       EEREPF, EERSOCSO, EERSIP) VALUES
    ('P1', 'E001', 'M', '2024-03-31 00:00:00', '2024-03-01 00:00:00', 'CLK', 'KCH',
     275, 14.75, 5.9, 120.5, 0, 0, 0, 0, 325, 51.65, 5.9),
    ('P2', 'E002', 'M', '2024-03-31 00:00:00', '2024-03-01 00:00:00', 'DRV', 'KCH',
     165, 8.25, 3.3, 0, NULL, NULL, NULL, 50, 195, 28.85, 3.3),
    ('P3', 'E003', 'M', '2024-03-31 00:00:00', '2024-03-01 00:00:00', 'DRV', 'KCH',
     99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99);
  INSERT INTO Payslip_Detail_Temp (PaySlip_No, Employee_No, Adjust_Pay_Code, Description, Amount, Voucher, ID, Type, SorID)
  VALUES
    ('P1', 'E001', 'ADV', 'Salary Advance', -300, 'PV0001', 1, 'Advance', 1),
    ('P1', 'E001', 'TRV', 'Travel Allowance', 150, '', 1, 'Allowance', 1),
    ('P1', 'E001', 'BASIC', 'Basic Pay', 2500, '', 1, 'Basic', 1),
    ('P1', 'E001', 'OT15', 'Overtime 1.5', 187.5, '', 1, 'Overtime', 1),
    ('P2', 'E002', 'MEAL', 'Meal Allowance', 100, '', 1, 'Allowance', 1),
    ('P2', 'E002', 'BASIC', 'Basic Pay', 1500, '', 1, 'Basic', 1);
)";

class PayslipFilesTest : public testing::Test {
 protected:
  PayslipFilesTest() { winenv::Clock::Fix(QDateTime(QDate(2024, 4, 2), QTime(9, 0))); }
  ~PayslipFilesTest() override { winenv::Clock::Release(); }
  void SetUp() override { fixture.Insert(QString::fromLatin1(kPayslips)); }

  // A payslip file with its values in the order the payslip step passes
  // them.
  static report::ReportDocument Open(const QString& file, const QStringList& values) {
    report::ReportDocument document = ReportFileFixture::OpenReport(file);
    EXPECT_EQ(document.ParameterCount(), values.size());
    for (int i = 0; i < values.size(); ++i) document.ParameterFields(i + 1).SetValue(values[i]);
    return document;
  }

  static report::ReportDocument MonthlyPayslip() {
    return Open(QStringLiteral("Monthly PaySlip.rpt"),
                {"2024-03-01", "2024-03-31", "00000000", "ZZZZZZZZ", "SYARIKAT CONTOH SDN BHD"});
  }

  ReportFileFixture fixture;
};

// Each file takes the company at the place its step passes it (first for
// the daily payslips, second after the batch, last for the monthly ones);
// all lay out the same slips over the same lines.
TEST_F(PayslipFilesTest, PayslipsLayOutOneSlipPerEmployeeAsWorkedOutByHand) {
  struct FileCase {
    const char* file;
    QStringList values;
  };
  const FileCase cases[] = {
      {"Monthly PaySlip.rpt", {"2024-03-01", "2024-03-31", "00000000", "ZZZZZZZZ", "SYARIKAT CONTOH SDN BHD"}},
      {"Daily PaySlip.rpt", {"SYARIKAT CONTOH SDN BHD", "2024-03-01", "2024-03-31", "00000000", "ZZZZZZZZ"}},
      {"Daily PaySlip Batch.rpt", {"B2403", "SYARIKAT CONTOH SDN BHD"}},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(fixture.RenderText(Open(QString::fromLatin1(c.file), c.values)).toStdString(),
              ReportFileFixture::ExpectedText(QStringLiteral("PaySlip.txt")).toStdString());
  }
}

// The PDF's text: each employee's slip on a page of its own, numbered apart,
// and its net pay the earnings less the deductions it lists.
TEST_F(PayslipFilesTest, MonthlyPayslipPdfShowsANetPayThatTheLinesAddUpTo) {
  TempFolder folder;
  const QString path = folder.File(QStringLiteral("Monthly PaySlip.pdf"));
  const report::ReportContent content = fixture.Compute(MonthlyPayslip());
  report::RenderPdf(content, path);
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("AHMAD BIN ALI"))) << pages[0].toStdString();
  EXPECT_TRUE(pages[1].contains(QStringLiteral("TAN MEI LING"))) << pages[1].toStdString();
  for (const QString& page : pages) EXPECT_TRUE(page.contains(QStringLiteral("Page 1 of 1"))) << page.toStdString();

  // Every amount printed after a label on the first slip, by label.
  auto amount = [&](const QString& label) {
    const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral(R"(\s+([0-9,]+\.[0-9]{2}))"));
    const QRegularExpressionMatch match = pattern.match(pages[0]);
    EXPECT_TRUE(match.hasMatch()) << label.toStdString() << "\n" << pages[0].toStdString();
    return QString(match.captured(1)).remove(QLatin1Char(',')).toDouble();
  };
  const double earnings = amount("Basic Pay") + amount("Overtime 1.5") + amount("Travel Allowance");
  const double deductions = amount("Salary Advance") + amount("EPF") + amount("SOCSO") + amount("EIS") +
                            amount("Income Tax (PCB)");
  EXPECT_DOUBLE_EQ(amount("Total Earnings"), earnings);
  EXPECT_DOUBLE_EQ(amount("Total Deductions"), deductions);
  EXPECT_NEAR(amount("NET PAY (RM)"), earnings - deductions, 0.001);
  EXPECT_DOUBLE_EQ(amount("NET PAY (RM)"), 2121.35);

  // For the eye: the first slip as it prints.
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Monthly PaySlip-page1.png"));
}

// Half a sen on each of the first slip's lines and amounts: each line prints
// to the sen, and its totals and net pay are those printed lines added, on
// every payslip file.
TEST_F(PayslipFilesTest, TheTotalsAndNetPayAddTheLinesAsPrinted) {
  fixture.Insert(QStringLiteral(
      "UPDATE Payslip_Detail_Temp SET Amount = Amount + IIF(Amount < 0, -0.005, 0.005) WHERE PaySlip_No = 'P1';"
      "UPDATE Payslip SET EESEPF = 275.005, EESSOCSO = 14.755, EESSIP = 5.904, TaxAfterZakat = 120.505 "
      "WHERE PaySlip_No = 'P1'"));
  const std::pair<const char*, QStringList> files[] = {
      {"Monthly PaySlip.rpt", {"2024-03-01", "2024-03-31", "00000000", "ZZZZZZZZ", "SYARIKAT CONTOH SDN BHD"}},
      {"Daily PaySlip.rpt", {"SYARIKAT CONTOH SDN BHD", "2024-03-01", "2024-03-31", "00000000", "ZZZZZZZZ"}},
      {"Daily PaySlip Batch.rpt", {"B2403", "SYARIKAT CONTOH SDN BHD"}},
  };
  for (const auto& [file, values] : files) {
    SCOPED_TRACE(file);
    TempFolder folder;
    const QString path = folder.File(QStringLiteral("slips.pdf"));
    report::RenderPdf(fixture.Compute(Open(QString::fromLatin1(file), values)), path);
    const QString page = PdfPages(path).value(0);
    const auto sen = [&](const QString& label) {
      const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral(R"(\s+([0-9,]+)\.([0-9]{2}))"));
      const QRegularExpressionMatch match = pattern.match(page);
      EXPECT_TRUE(match.hasMatch()) << label.toStdString() << "\n" << page.toStdString();
      return QString(match.captured(1)).remove(QLatin1Char(',')).toLongLong() * 100 + match.captured(2).toLongLong();
    };
    const qint64 earnings = sen("Basic Pay") + sen("Overtime 1.5") + sen("Travel Allowance");
    const qint64 deductions = sen("Salary Advance") + sen("EPF") + sen("SOCSO") + sen("EIS") + sen("Income Tax (PCB)");
    EXPECT_EQ(earnings, 283753);   // 2,500.01 + 187.51 + 150.01
    EXPECT_EQ(deductions, 71619);  // 300.01 + 275.01 + 14.76 + 5.90 + 120.51
    EXPECT_EQ(sen("Total Earnings"), earnings);
    EXPECT_EQ(sen("Total Deductions"), deductions);
    EXPECT_EQ(sen("NET PAY (RM)"), earnings - deductions);
  }
}

// The payment-to-disk list prints each payslip's earnings and deductions as
// the payslip prints them, an amount that holds nothing counting as nothing:
// P2 earns 1,500.00 + 100.00 with no overtime or bonus, and has EPF 165.00 +
// SOCSO 8.25 + EIS 3.30 + 50.00 deducted with no CP38, zakat or Baitumal,
// the one less the other its net pay of 1,373.45.
TEST_F(PayslipFilesTest, ThePaymentListCountsAnAmountThatHoldsNothingAsNothing) {
  fixture.Insert(QStringLiteral(
      "UPDATE Payslip SET Basic = 1500, \"Allowance\" = 100, Overtime = NULL, Bonus = NULL WHERE PaySlip_No = 'P2';"
      "INSERT INTO Payment_To_Disk (Payslip_No, Status, Amount) VALUES ('P2', 'Y', 1373.45)"));
  const report::ReportContent content = fixture.Compute(
      Open(QStringLiteral("Online Payment To Disk.rpt"),
           {"SYARIKAT CONTOH SDN BHD", "FINANCE MANAGER", "LIM AH KOW", "01-03-2024", "31-03-2024", ""}));
  const std::vector<QStringList> lines = BandTexts(content, report::BandKind::Detail);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].contains("1,600.00")) << lines[0].join(" | ").toStdString();
  EXPECT_TRUE(lines[0].contains("226.55")) << lines[0].join(" | ").toStdString();
}

}  // namespace
