#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

#include "PageImage.h"
#include "PdfText.h"
#include "ReportFileFixture.h"
#include "platform/report/engine/DataRows.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/formula/JetCondition.h"
#include "platform/report/formula/Parser.h"
#include "platform/winenv/Clock.h"

namespace {

// The first half of 2024. E002 pays in January, February, twice in March
// (the two add up to one month) and on the last second of June; his July
// lies past the range. E001, who has only an old-style IC number, pays in
// April and gets one ringgit back in May; her December 2023 lies before the
// range. E003 is ticked but paid in a unit that is not; E004 is not ticked.
constexpr const char* kDeductions = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, New_IC_No, IC_No, BF_Code) VALUES
    ('E001', 'NUR AISYAH BINTI HASSAN', NULL, '950315135566', 'BF1000002'),
    ('E002', 'AHMAD BIN ALI', '800101-13-5678', '800101135678', 'BF1000001'),
    ('E003', 'ZAINAL BIN OMAR', '770707-13-7777', NULL, NULL),
    ('E004', 'MOHD FAIZ BIN RAZAK', '820202-13-2222', NULL, 'BF1000004');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, BF) VALUES
    ('P01', 'E002', '2024-01-31 00:00:00', 'KCH', 5),
    ('P02', 'E002', '2024-02-29 00:00:00', 'KCH', 5),
    ('P03', 'E002', '2024-03-31 00:00:00', 'KCH', 5),
    ('P04', 'E002', '2024-03-15 00:00:00', 'KCH', 2.5),
    ('P05', 'E002', '2024-06-30 23:59:59', 'KCH', 5),
    ('P06', 'E002', '2024-07-01 00:00:00', 'KCH', 5),
    ('P07', 'E001', '2024-04-30 00:00:00', 'KCH', 3),
    ('P08', 'E001', '2024-05-31 00:00:00', 'KCH', -1),
    ('P09', 'E001', '2023-12-31 00:00:00', 'KCH', 3),
    ('P10', 'E003', '2024-02-29 00:00:00', 'BTU', 4),
    ('P11', 'E004', '2024-02-29 00:00:00', 'KCH', 4);
)";

class BaitumalReturnReportTest : public testing::Test {
 protected:
  // The return is signed on the day it is printed.
  void SetUp() override {
    fixture.Insert(QString::fromLatin1(kDeductions));
    winenv::Clock::Fix(QDateTime(QDate(2024, 7, 5), QTime(9, 0)));
  }
  void TearDown() override { winenv::Clock::Release(); }

  // The return as the Baitumal fund screen asks for it: the first half of
  // 2024, E002 ticked in two months, E001 and E003 in one each.
  static report::ReportDocument Open(const QString& sortBy = "Employee Name", const QString& periodFrom = "2024-01",
                                     const QString& periodTo = "2024-06") {
    report::ReportDocument document = ReportFileFixture::OpenReport("Monthly BF Return.rpt");
    EXPECT_EQ(document.ParameterCount(), 10);
    const std::pair<int, QString> values[] = {
        {1, periodFrom},   {2, "E002"},           {2, "E001"},         {2, "E002"},
        {2, "E003"},      {3, "SYARIKAT CONTOH SDN BHD"},             {4, "12 JALAN PADUNGAN, KUCHING"},
        {5, "BF0001234"}, {6, "FINANCE MANAGER"}, {7, periodTo},      {8, sortBy},
        {9, "KCH"},       {10, "LIM AH KOW"}};
    for (const auto& [position, value] : values) document.ParameterFields(position).AddValue(value);
    return document;
  }

  ReportFileFixture fixture;
  TempFolder folder;
};

TEST_F(BaitumalReturnReportTest, OneLinePerEmployeeWithTheHalfYearsMonthsAndTotals) {
  EXPECT_EQ(fixture.RenderText(Open()).toStdString(),
            ReportFileFixture::ExpectedText("Monthly BF Return.txt").toStdString());
}

// The lines follow the screen's Sort By; the months' headings the half year.
TEST_F(BaitumalReturnReportTest, SortAndHalfYearFollowTheScreen) {
  const struct {
    const char* sortBy;
    const char* periodFrom;
    const char* periodTo;
    QStringList order;
    const char* firstMonth;
  } cases[] = {
      {"Employee Name", "2024-01", "2024-06", {"E002", "E001"}, "Jan"},
      {"Employee No.", "2024-01", "2024-06", {"E001", "E002"}, "Jan"},
      {"Employee No.", "2024-07", "2024-12", {"E002"}, "Jul"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sortBy) + " " + c.periodTo);
    const QString text = fixture.RenderText(Open(c.sortBy, c.periodFrom, c.periodTo));
    QStringList order;
    const QRegularExpression number(QStringLiteral("\"(E00\\d)\""));
    for (auto match = number.globalMatch(text); match.hasNext();) order << match.next().captured(1);
    EXPECT_EQ(order, c.order);
    EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(c.firstMonth))) << text.toStdString();
  }
}

TEST_F(BaitumalReturnReportTest, PdfShowsTheTotalAndTheFirstPageIsDrawn) {
  const report::ReportContent content = fixture.Compute(Open());
  const QString path = folder.File(QStringLiteral("return.pdf"));
  report::RenderPdf(content, path);
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages.first().contains(QRegularExpression(QStringLiteral("AHMAD BIN ALI .*22\\.50"))))
      << pages.first().toStdString();
  EXPECT_TRUE(pages.first().contains(QRegularExpression(QStringLiteral("Total .*24\\.50"))))
      << pages.first().toStdString();
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Monthly BF Return-page1.png"));
}

// The figures a report prints from the row of a text down to the next row:
// the fields that start from that text's height to `height` below it, from
// the left column to the right.
QStringList FiguresFrom(const QString& rendered, const QString& text, double height) {
  const QRegularExpression item(QStringLiteral(R"x(^(text|field) ([\d.]+) ([\d.]+) ([\d.]+) [\d.]+ "(.*)")x"));
  std::optional<double> top;
  std::vector<std::pair<double, QString>> figures;  // by the column's right edge
  const QStringList lines = rendered.split('\n');
  for (const QString& line : lines) {
    const QRegularExpressionMatch match = item.match(line);
    if (match.hasMatch() && match.captured(1) == "text" && match.captured(5) == text) top = match.captured(3).toDouble();
  }
  if (!top) return {QStringLiteral("(no %1)").arg(text)};
  for (const QString& line : lines) {
    const QRegularExpressionMatch match = item.match(line);
    const double y = match.captured(3).toDouble();
    if (match.hasMatch() && match.captured(1) == "field" && y >= *top && y < *top + height)
      figures.emplace_back(match.captured(2).toDouble() + match.captured(4).toDouble(), match.captured(5));
  }
  std::sort(figures.begin(), figures.end());
  QStringList texts;
  for (const auto& figure : figures) texts << figure.second;
  return texts;
}

// Each month of an employee is his deductions of the month added, to the
// sen; his total is the sum of his months as printed, and each total under
// them the sum of the figures printed above it, however the sen fall: S01's
// two months of 0.004 print nothing and add to nothing; S02's and S03's
// January of 2.504 print 2.50 each, whose total is 5.00, not the 5.01 of
// what they hold; S03's two March payslips of 0.003 are one month of 0.01.
TEST_F(BaitumalReturnReportTest, EveryTotalIsTheSumOfTheFiguresPrintedAboveIt) {
  fixture.Insert(R"(
    INSERT INTO Employee (Employee_No, Employee_Name, New_IC_No, BF_Code) VALUES
      ('S01', 'SUB SEN ONE', '800101-13-0001', 'BF2000001'), ('S02', 'SUB SEN TWO', '800101-13-0002', 'BF2000002'),
      ('S03', 'SUB SEN THREE', '800101-13-0003', 'BF2000003');
    INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, BF) VALUES
      ('S1', 'S01', '2024-01-31 00:00:00', 'KCH', 0.004), ('S2', 'S01', '2024-02-29 00:00:00', 'KCH', 0.004),
      ('S3', 'S02', '2024-01-31 00:00:00', 'KCH', 2.504), ('S4', 'S03', '2024-01-31 00:00:00', 'KCH', 2.504),
      ('S5', 'S03', '2024-03-15 00:00:00', 'KCH', 0.003), ('S6', 'S03', '2024-03-31 00:00:00', 'KCH', 0.003);
  )");
  report::ReportDocument document = ReportFileFixture::OpenReport("Monthly BF Return.rpt");
  const std::pair<int, QString> values[] = {{1, "2024-01"}, {2, "S01"}, {2, "S01"}, {2, "S02"}, {2, "S03"},
                                            {2, "S03"},     {3, "SYARIKAT CONTOH SDN BHD"}, {4, "KUCHING"},
                                            {5, "BF0001234"}, {6, "FINANCE MANAGER"},       {7, "2024-06"},
                                            {8, "Employee No."}, {9, "KCH"},                {10, "LIM AH KOW"}};
  for (const auto& [position, value] : values) document.ParameterFields(position).AddValue(value);
  const QString rendered = fixture.RenderText(document);
  const struct {
    const char* row;
    double height;
    QStringList figures;  // January to June, then the total
  } rows[] = {
      {"S01", 5, {"-", "-", "-", "-", "-", "-", "0.00"}},
      {"S02", 5, {"2.50", "-", "-", "-", "-", "-", "2.50"}},
      {"S03", 5, {"2.50", "-", "0.01", "-", "-", "-", "2.51"}},
      {"Total", 12, {"5.00", "-", "0.01", "-", "-", "-", "5.01"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.row);
    EXPECT_EQ(FiguresFrom(rendered, row.row, row.height), row.figures) << rendered.toStdString();
  }
}

// The IC number a line lists is the new one when the employee's record holds
// one, else the old one: an empty new number is none.
TEST_F(BaitumalReturnReportTest, TheLineListsTheNewIcNumberElseTheOldOne) {
  fixture.Insert(R"(
    INSERT INTO Employee (Employee_No, Employee_Name, New_IC_No, IC_No, BF_Code) VALUES
      ('I01', 'NO NEW NUMBER', NULL, 'A1111111', 'BF3000001'), ('I02', 'EMPTY NEW NUMBER', '', 'A2222222', 'BF3000002'),
      ('I03', 'NEW NUMBER', '800101-13-0003', 'A3333333', 'BF3000003');
    INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, BF) VALUES
      ('I1', 'I01', '2024-01-31 00:00:00', 'KCH', 1), ('I2', 'I02', '2024-01-31 00:00:00', 'KCH', 1),
      ('I3', 'I03', '2024-01-31 00:00:00', 'KCH', 1);
  )");
  report::ReportDocument document = ReportFileFixture::OpenReport("Monthly BF Return.rpt");
  const std::pair<int, QString> values[] = {{1, "2024-01"}, {2, "I01"}, {2, "I02"}, {2, "I03"},
                                            {3, "SYARIKAT CONTOH SDN BHD"}, {4, "KUCHING"},
                                            {5, "BF0001234"}, {6, "FINANCE MANAGER"}, {7, "2024-06"},
                                            {8, "Employee No."}, {9, "KCH"}, {10, "LIM AH KOW"}};
  for (const auto& [position, value] : values) document.ParameterFields(position).AddValue(value);
  const QString rendered = fixture.RenderText(document);
  // The IC number's column of a line, on its second line under the name.
  const auto icOf = [&](const QString& employee) {
    const QRegularExpression line(QStringLiteral(R"x(^text [\d.]+ ([\d.]+) [\d.]+ [\d.]+ "%1"$)x").arg(employee),
                                  QRegularExpression::MultilineOption);
    const double top = line.match(rendered).captured(1).toDouble();
    const QRegularExpression ic(QStringLiteral(R"x(^text 32 ([\d.]+) 28 5 "(.*)"$)x"), QRegularExpression::MultilineOption);
    for (QRegularExpressionMatchIterator it = ic.globalMatch(rendered); it.hasNext();) {
      const QRegularExpressionMatch match = it.next();
      if (std::abs(match.captured(1).toDouble() - (top + 4.5)) < 0.01) return match.captured(2);
    }
    return QString();
  };
  EXPECT_EQ(icOf("I01"), "A1111111") << rendered.toStdString();
  EXPECT_EQ(icOf("I02"), "A2222222") << rendered.toStdString();
  EXPECT_EQ(icOf("I03"), "800101-13-0003") << rendered.toStdString();
}

// Twelve ticked employees, each on two lines, fill page 1 so far that the
// total fits under their rows and the signatory's block does not: the last
// row goes on to the next page with the total and the block, so that
// neither page 2 holds the block alone nor the total leaves the rows it
// adds up.
TEST_F(BaitumalReturnReportTest, TheTotalAndTheSignatureKeepTheLastRowWithThem) {
  report::ReportDocument document = ReportFileFixture::OpenReport("Monthly BF Return.rpt");
  const std::pair<int, QString> values[] = {{1, "2024-01"},         {3, "SYARIKAT CONTOH SDN BHD"},
                                            {4, "KUCHING"},         {5, "BF0001234"},
                                            {6, "FINANCE MANAGER"}, {7, "2024-06"},
                                            {8, "Employee No."},    {9, "KCH"},
                                            {10, "LIM AH KOW"}};
  for (const auto& [position, value] : values) document.ParameterFields(position).AddValue(value);
  for (int n = 101; n <= 112; ++n) {
    const QString number = QStringLiteral("E%1").arg(n);
    fixture.Insert(QStringLiteral("INSERT INTO Employee (Employee_No, Employee_Name, New_IC_No, BF_Code) VALUES "
                                  "('%1', 'STAFF %1', '800101-13-0%2', 'BF%2');"
                                  "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, BF) VALUES "
                                  "('Q%2', '%1', '2024-01-31 00:00:00', 'KCH', 1);")
                       .arg(number)
                       .arg(n));
    document.ParameterFields(2).AddValue(number);
  }
  const report::ReportContent content = fixture.Compute(document);
  ASSERT_TRUE(content.layout);
  const auto pageOf = [&content](const QString& text) {
    const auto& pages = content.layout->pages;
    for (size_t page = 0; page < pages.size(); ++page)
      for (const report::LayoutItem& item : pages[page].items)
        if (item.text == text) return static_cast<int>(page) + 1;
    return 0;
  };
  EXPECT_EQ(pageOf("E111"), 1);
  EXPECT_EQ(pageOf("E112"), 2) << "the last row goes along with the total and the signature";
  EXPECT_EQ(pageOf("Total"), 2);
  EXPECT_EQ(pageOf("12.00"), 2);
  EXPECT_EQ(pageOf("Signature"), 2);
  EXPECT_EQ(content.layout->pages.size(), 2u);
  SaveRender(PageImage(content, 1), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Monthly BF Return-20-page1.png"));
  SaveRender(PageImage(content, 2), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Monthly BF Return-20-page2.png"));
}

// The range is tested by the database as a range of pay dates, not row by
// row over every deduction ever made.
TEST_F(BaitumalReturnReportTest, TheRangeIsSelectedInTheQuery) {
  const report::ReportDocument document = Open();
  const report::DocumentDefinitions definitions(document);
  const std::optional<QString> condition =
      report::formula::JetCondition(*report::formula::Parse(document.RecordSelectionFormula()), definitions);
  ASSERT_TRUE(condition);
  const QString translated = fixture.Company().Translate("SELECT * FROM Payslip WHERE " + *condition);
  EXPECT_TRUE(translated.contains("'2024-01-01'")) << translated.toStdString();
  EXPECT_TRUE(translated.contains("'2024-07-01'")) << translated.toStdString();
}

}  // namespace
