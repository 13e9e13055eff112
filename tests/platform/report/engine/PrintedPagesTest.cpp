// A print of some pages: only those pages go to paper, and the rows it puts
// on paper are those whose every line the pages hold, which is what the
// monthly returns mark as printed.
#include <gtest/gtest.h>

#include <QDir>
#include <QPdfWriter>
#include <vector>

#include "EngineFixture.h"
#include "PdfText.h"
#include "TempFolder.h"
#include "platform/report/engine/ColumnPages.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportError.h"

namespace {

using Rows = std::vector<int>;

// The fixture's five payslips, P1 to P5 in that order, laid out by `bands`
// on pages whose body runs from 10 to 287 mm.
QString Slips(const QString& bands) {
  return QStringLiteral(
             "title: Slips\ntable: Payslip\n"
             "query: SELECT Payslip.PaySlip_No, Payslip.BU_Code, Payslip.Advance FROM Payslip "
             "ORDER BY Payslip.PaySlip_No\n"
             "page: A4 portrait | margins 10, 10, 10, 10\n") +
         bands;
}

// Each a row of 50 mm under a heading of 10 mm: four fill the first page, and
// P5 is taken along onto the second by the footer.
const QString kOneLinePerRow = Slips(QStringLiteral(
    "formula: All = \"All\"\n"
    "group: {@All} | repeat header\n"
    "band: group header | height 10\ntext: 0, 0, 190, 5 | All slips\n"
    "band: detail | height 50\ntext: 0, 0, 60, 5 | {Payslip.PaySlip_No}\n"
    "band: report footer | height 30\ntext: 0, 0, 190, 5 | End\n"));

// One line per unit, its footer, each unit on a page of its own: the rows
// in print order are HQ's P1 and P4, KL's P2 and P3, PG's P5.
const QString kOneLinePerUnit = Slips(QStringLiteral(
    "group: {Payslip.BU_Code} | new page after\n"
    "total: Unit | sum | {Payslip.Advance} | group\n"
    "band: group footer | height 5\ntext: 0, 0, 100, 5 | Unit {Payslip.BU_Code}: {#Unit}\n"));

// Two lines of 50 mm per row from the body's top at 10 mm: P3's second line
// runs onto the second page.
const QString kTwoLinesPerRow = Slips(QStringLiteral(
    "band: detail | height 50\ntext: 0, 0, 60, 5 | {Payslip.PaySlip_No}\n"
    "band: detail | height 50\ntext: 0, 0, 60, 5 | {Payslip.PaySlip_No} again\n"));

class PrintedPagesTest : public ::testing::Test {
 protected:
  report::ReportContent Compute(const QString& text) {
    report::ReportDocument document =
        report::ReportDocument::Open(fixture.WriteReport(QStringLiteral("Slips.rpt"), text));
    document.Tables()[0].AddConnectionProperty(QStringLiteral("DSN"), QStringLiteral("CO1"));
    return document.Compute();
  }

  static std::vector<Rows> RowsByPage(const report::ReportLayout& layout) {
    std::vector<Rows> pages;
    for (int index = 0; layout.Page(index); ++index) pages.push_back(layout.RowsOn(index));
    return pages;
  }

  EngineFixture fixture;
  TempFolder folder;
};

TEST_F(PrintedPagesTest, EachPageHoldsTheRowsWhoseLinesItPrints) {
  EXPECT_EQ(RowsByPage(Compute(kOneLinePerRow).layout), (std::vector<Rows>{{0, 1, 2, 3}, {4}}))
      << "the last row goes with the report footer";
  EXPECT_EQ(RowsByPage(Compute(kOneLinePerUnit).layout), (std::vector<Rows>{{0, 1}, {2, 3}, {4}}))
      << "a unit's line is its rows'";
  EXPECT_EQ(RowsByPage(Compute(kTwoLinesPerRow).layout), (std::vector<Rows>{{0, 1, 2}, {2, 3, 4}}))
      << "a row on two pages is on both";
}

// The rows stay known once the pages' items are let go, as a PDF lets each
// page go once written.
TEST_F(PrintedPagesTest, APageLetGoKeepsItsRows) {
  const report::ReportContent content = Compute(kOneLinePerUnit);
  ASSERT_NE(content.layout.Page(2), nullptr);
  for (int index = 0; index < 3; ++index) content.layout.Release(index);
  EXPECT_EQ(content.layout.RowsOn(1), (Rows{2, 3}));
  EXPECT_EQ(RowsByPage(content.layout), (std::vector<Rows>{{0, 1}, {2, 3}, {4}}));
}

TEST_F(PrintedPagesTest, APdfOfSomePagesHoldsThemAndTheRowsWhollyOnThem) {
  const struct {
    const QString* report;
    const char* chosen;
    Rows pages;
    Rows rows;
    QStringList paper;  // a text of each page printed
  } cases[] = {
      {&kOneLinePerUnit, "2", {2}, {2, 3}, {"Unit KL: 20"}},
      {&kOneLinePerUnit, "1,3", {1, 3}, {0, 1, 4}, {"Unit HQ: 1280.5", "Unit PG: 15"}},
      {&kOneLinePerUnit, "2-9", {2, 3}, {2, 3, 4}, {"Unit KL: 20", "Unit PG: 15"}},
      {&kOneLinePerUnit, "", {1, 2, 3}, {0, 1, 2, 3, 4}, {"Unit HQ", "Unit KL", "Unit PG"}},
      {&kTwoLinesPerRow, "1", {1}, {0, 1}, {"P3"}},
      {&kTwoLinesPerRow, "2", {2}, {3, 4}, {"P3 again"}},
      {&kTwoLinesPerRow, "1-2", {1, 2}, {0, 1, 2, 3, 4}, {"P3", "P3 again"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    const QString path = folder.File(QStringLiteral("Slips.pdf"));
    const report::PrintedPages printed =
        report::RenderPdf(Compute(*c.report), path, QPageRanges::fromString(QString::fromLatin1(c.chosen)));
    EXPECT_EQ(printed.pages, c.pages);
    EXPECT_EQ(printed.rows, c.rows);
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), c.paper.size());
    for (int i = 0; i < pages.size(); ++i) EXPECT_TRUE(pages[i].contains(c.paper[i])) << pages[i].toStdString();
  }
}

// Pages drawn on a printer: the same pages, the same rows.
TEST_F(PrintedPagesTest, APrinterPrintsThePagesChosen) {
  const QString path = folder.File(QStringLiteral("printer.pdf"));
  report::PrintedPages printed;
  {
    QPdfWriter printer(path);
    printed = report::PaintPages(Compute(kOneLinePerUnit), printer, QPageRanges::fromString(QStringLiteral("3")));
  }
  EXPECT_EQ(printed.pages, (Rows{3}));
  EXPECT_EQ(printed.rows, (Rows{4}));
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Unit PG"))) << pages[0].toStdString();
}

// Pages of which the report has none print nothing, and say so, before a
// file is begun.
TEST_F(PrintedPagesTest, PagesTheReportLacksAreRefusedBeforeAnythingIsWritten) {
  const QString path = folder.File(QStringLiteral("Slips.pdf"));
  try {
    report::RenderPdf(Compute(kOneLinePerUnit), path, QPageRanges::fromString(QStringLiteral("4-6")));
    ADD_FAILURE() << "printed";
  } catch (const report::ReportError& error) {
    EXPECT_EQ(error.Text(), "The report has 3 pages, and the pages chosen to print (4-6) are not among them: nothing "
                            "was printed. Choose pages from 1 to 3, or all pages.");
  }
  EXPECT_TRUE(QDir(folder.Path()).entryList(QDir::Files).isEmpty());
  QPdfWriter printer(folder.File(QStringLiteral("printer.pdf")));
  EXPECT_THROW(report::PaintPages(Compute(kOneLinePerUnit), printer, QPageRanges::fromString(QStringLiteral("9"))),
               report::ReportError);
}

// A report of columns: its rows in print order flow over the pages, each on
// the page its line is on.
TEST_F(PrintedPagesTest, AColumnReportsPagesHoldTheirRows) {
  report::ReportContent content;
  content.title = QStringLiteral("Long List");
  content.columns = {{QStringLiteral("Row"), 6, report::Alignment::Left}};
  report::GroupContent group;
  group.header = QStringLiteral("Unit HQ");
  for (int i = 0; i < 250; ++i)
    group.details.push_back({report::Cell(QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')))});
  content.body.groups.push_back(group);
  const report::ReportLayout layout = report::ColumnPages(content);
  Rows all;
  for (const Rows& page : RowsByPage(layout)) all.insert(all.end(), page.begin(), page.end());
  Rows expected(250);
  for (int i = 0; i < 250; ++i) expected[i] = i;
  EXPECT_EQ(all, expected);

  const QString path = folder.File(QStringLiteral("List.pdf"));
  const report::PrintedPages printed = report::RenderPdf(content, path, QPageRanges::fromString(QStringLiteral("2")));
  const Rows onSecond = layout.RowsOn(1);
  EXPECT_EQ(printed.rows, onSecond);
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  ASSERT_FALSE(onSecond.empty());
  EXPECT_TRUE(pages[0].contains(QStringLiteral("R%1").arg(onSecond.front(), 4, 10, QLatin1Char('0'))));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("R%1").arg(onSecond.back(), 4, 10, QLatin1Char('0'))));
  EXPECT_FALSE(pages[0].contains(QStringLiteral("R%1").arg(onSecond.back() + 1, 4, 10, QLatin1Char('0'))));
}

}  // namespace
