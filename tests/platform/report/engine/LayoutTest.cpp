#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <map>
#include <vector>

#include "EngineFixture.h"
#include "PageImage.h"
#include "PdfText.h"
#include "TempFolder.h"
#include "platform/report/engine/LayoutText.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportError.h"
#include "platform/report/engine/FontFace.h"
#include "platform/report/engine/LineShaper.h"
#include "platform/report/engine/TextGap.h"
#include "platform/report/engine/TextFit.h"
#include "platform/report/engine/TextMeasure.h"
#include "platform/report/engine/TextPlacement.h"
#include "platform/report/engine/TextRenderer.h"
#include "platform/report/engine/ValueText.h"
#include "platform/winenv/Clock.h"

using report::ReportDocument;

namespace {

QString FixtureText(const QString& name) {
  QFile file(EngineFixture::FixtureFile(name));
  file.open(QIODevice::ReadOnly);
  return QString::fromUtf8(file.readAll());
}

struct GroupOptions {
  const char* options;
  const char* expected;
};

}  // namespace

class LayoutTest : public testing::TestWithParam<GroupOptions> {
 protected:
  LayoutTest() { winenv::Clock::Fix(QDateTime(QDate(2025, 4, 30), QTime(9, 0))); }
  ~LayoutTest() override { winenv::Clock::Release(); }

  ReportDocument Open(const QString& text) {
    ReportDocument document = ReportDocument::Open(fixture.WriteReport(QStringLiteral("Slips.rpt"), text));
    document.Tables()[0].AddConnectionProperty(QStringLiteral("DSN"), QStringLiteral("CO1"));
    return document;
  }

  EngineFixture fixture;
};

// Both cases share the fixture's bands: a detail band suppressed on a zero
// advance, a text that wraps and grows its band, totals per group, running
// and over the report, and page numbers per group.
TEST_P(LayoutTest, PlacesBandsAsWorkedOutByHand) {
  const QString text = FixtureText(QStringLiteral("Slips.rpt"))
                           .replace(QStringLiteral("| repeat header | reset page numbers"), QString::fromUtf8(GetParam().options));
  EXPECT_EQ(report::RenderText(Open(text).Compute()).toStdString(),
            EngineFixture::ExpectedText(QString::fromUtf8(GetParam().expected)).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Groups, LayoutTest,
    testing::Values(
        // The unit's header again where it runs onto a new page; a page footer
        // counts the pages of the page's last unit.
        GroupOptions{"| repeat header | reset page numbers", "SlipsRepeatHeader.txt"},
        // A unit that does not fit the rest of a page starts the next one.
        GroupOptions{"| keep together | reset page numbers", "SlipsKeepTogether.txt"}));

namespace {

// The texts of the units' headers each page holds, then its page footer's.
std::vector<QString> UnitsByPage(const report::ReportContent& content) {
  std::vector<QString> pages;
  for (const report::LayoutPage& page : content.layout->pages) {
    QStringList texts;
    for (const report::LayoutItem& item : page.items) {
      if (item.text.startsWith(QLatin1String("Unit ")) || item.text.startsWith(QLatin1String("Page "))) texts << item.text;
    }
    pages.push_back(texts.join(QLatin1String(", ")));
  }
  return pages;
}

}  // namespace

TEST_F(LayoutTest, NewPageBeforeOrAfterEachGroup) {
  QString text = FixtureText(QStringLiteral("Slips.rpt"));
  text.replace(QStringLiteral("band: group header | height 100"), QStringLiteral("band: group header | height 5"));
  text.replace(QStringLiteral("band: detail | height 60"), QStringLiteral("band: detail | height 5"));
  // Without page numbers reset "Page N of M" counts the whole report.
  // Before: the report header keeps its page to itself.
  EXPECT_EQ(UnitsByPage(Open(QString(text).replace(QStringLiteral("| repeat header | reset page numbers"), QStringLiteral("| new page before"))).Compute()),
            (std::vector<QString>{QStringLiteral("Page 1 of 4"), QStringLiteral("Unit HQ: 1280.5, Page 2 of 4"),
                                  QStringLiteral("Unit KL: 20, Page 3 of 4"), QStringLiteral("Unit PG: 15, Page 4 of 4")}));
  // After: the report footer follows the last unit on its page.
  EXPECT_EQ(UnitsByPage(Open(QString(text).replace(QStringLiteral("| repeat header | reset page numbers"), QStringLiteral("| new page after"))).Compute()),
            (std::vector<QString>{QStringLiteral("Unit HQ: 1280.5, Page 1 of 3"), QStringLiteral("Unit KL: 20, Page 2 of 3"),
                                  QStringLiteral("Unit PG: 15, Page 3 of 3")}));
}

// A unit's heading never stands alone at a page's foot: where its first row
// does not fit under it, the heading starts the next page with that row.
// Worked out on the body from 20 to 277 mm, the report header ending at 40:
// each unit's heading takes 5 mm, a row the case's height, a unit's footer 20.
TEST_F(LayoutTest, AGroupsHeadingGoesToTheNextPageWithItsFirstRow) {
  struct Case {
    const char* row;     // a row's height
    const char* options;  // the group's
    std::vector<QString> pages;
  };
  const Case cases[] = {
      // HQ ends at 225; KL's heading would end at 230, its row at 310.
      {"80", "| repeat header", {QStringLiteral("Unit HQ: 1280.5, Page 1 of 2"), QStringLiteral("Unit KL: 20, Unit PG: 15, Page 2 of 2")}},
      {"80", "", {QStringLiteral("Unit HQ: 1280.5, Page 1 of 2"), QStringLiteral("Unit KL: 20, Unit PG: 15, Page 2 of 2")}},
      // KL's row fits under its heading (190 to 250); PG's heading would
      // end at 275, its row at 335.
      {"60", "| repeat header", {QStringLiteral("Unit HQ: 1280.5, Unit KL: 20, Page 1 of 2"), QStringLiteral("Unit PG: 15, Page 2 of 2")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + c.options);
    QString text = FixtureText(QStringLiteral("Slips.rpt"));
    text.replace(QStringLiteral("| repeat header | reset page numbers"), QString::fromUtf8(c.options));
    text.replace(QStringLiteral("band: group header | height 100"), QStringLiteral("band: group header | height 5"));
    text.replace(QStringLiteral("band: detail | height 60"), QStringLiteral("band: detail | height ") + QString::fromUtf8(c.row));
    text.replace(QStringLiteral("{Payslip.Employee_No} aaaa aaaa | font Liberation Sans 10 | grow"), QStringLiteral("{Payslip.Employee_No}"));
    EXPECT_EQ(UnitsByPage(Open(text).Compute()), c.pages);
  }
}

// The viewer keeps a report's pages after the document that laid them out is
// closed: the items' fonts, alignments and formats must live with the pages.
TEST_F(LayoutTest, PagesKeepTheirLooksAfterTheirDocumentIsGone) {
  const QString text = FixtureText(QStringLiteral("Slips.rpt"));
  const QString whileOpen = report::RenderText(Open(text).Compute());
  const report::ReportContent content = Open(text).Compute();
  EXPECT_EQ(report::RenderText(content).toStdString(), whileOpen.toStdString());
}

// A text wider than its box is set just small enough to fit it, to a tenth
// of a point, and is never cut; one that fits keeps its font.
TEST_F(LayoutTest, AShrinkingTextFitsItsBoxWhole) {
  QString text = FixtureText(QStringLiteral("Slips.rpt"));
  text.replace(QStringLiteral("text: 0, 0, 190, 10 | {#Slips} slips | centre"),
               QStringLiteral("text: 0, 0, 30, 5 | {#Slips} slips over the whole report | shrink\n"
                              "text: 0, 5, 30, 5 | {#Slips} slips | shrink"));
  const report::ReportContent content = Open(text).Compute();
  const report::LayoutItem* longer = nullptr;
  const report::LayoutItem* shorter = nullptr;
  for (const report::LayoutItem& item : content.layout->pages.front().items) {
    if (item.text.endsWith(QLatin1String("slips over the whole report"))) longer = &item;
    if (item.text.endsWith(QLatin1String(" slips"))) shorter = &item;
  }
  ASSERT_TRUE(longer && shorter);
  report::TextMeasure measure;
  EXPECT_LT(longer->style->font.size, 9);
  EXPECT_LE(measure.Width(longer->text, longer->style->font), 30);
  report::FontDefinition larger = longer->style->font;
  larger.size += 0.1;
  EXPECT_GT(measure.Width(longer->text, larger), 30);
  EXPECT_EQ(longer->rect.width(), 30);
  EXPECT_EQ(shorter->style->font.size, 9);
}

// Without the option too, no text is cut at its box's edge: a figure and a
// page number each too wide for their boxes are printed whole in a font that
// fits, the page number once it is known; a heading too wide for its box in
// a band that grows wraps onto a second line at its own size instead.
TEST_F(LayoutTest, EveryTextTooWideForItsBoxIsPrintedWholeInAFontThatFits) {
  QString text = FixtureText(QStringLiteral("Slips.rpt"));
  text.replace(QStringLiteral("field: 150, 0, 40, 5 | {#Running} | format #,##0.00 | right"),
               QStringLiteral("field: 150, 0, 8, 5 | {#Running} | format #,##0.00 | right"));
  text.replace(QStringLiteral("text: 0, 0, 190, 10 | {#Slips} slips | centre"),
               QStringLiteral("text: 0, 0, 12, 5 | Employee Number | font Liberation Sans 7 bold"));
  text.replace(QStringLiteral("text: 0, 5, 190, 5 | Page {Page} of {Pages} | right"),
               QStringLiteral("text: 180, 5, 10, 5 | Page {Page} of {Pages} | right"));
  const report::ReportContent content = Open(text).Compute();
  report::TextMeasure measure;
  int running = 0, headings = 0, pageNumbers = 0;
  for (const report::LayoutPage& page : content.layout->pages)
    for (const report::LayoutItem& item : page.items) {
      const bool isRunning = item.kind == report::ElementKind::Field && item.rect.width() == 8;
      const bool isHeading = item.text == QLatin1String("Employee\nNumber");
      const bool isPageNumber = item.text.startsWith(QLatin1String("Page "));
      if (!isRunning && !isHeading && !isPageNumber) continue;
      running += isRunning;
      headings += isHeading;
      pageNumbers += isPageNumber;
      EXPECT_LE(measure.Width(item.text, item.style->font), item.rect.width()) << item.text.toStdString();
      if (isRunning) {
        EXPECT_EQ(item.text, report::ValueText(item.value, QStringLiteral("#,##0.00")));
      }
      if (isPageNumber) {
        EXPECT_FALSE(item.text.contains(QChar(1)));
      }
      if (isHeading) EXPECT_EQ(item.style->font.size, 7);
      else EXPECT_LT(item.style->font.size, 9) << item.text.toStdString();
    }
  EXPECT_GT(running, 0);
  EXPECT_EQ(headings, 1);
  EXPECT_EQ(pageNumbers, static_cast<int>(content.layout->pages.size()));
}

// A name too wide for its box beside the position after it, kept on its
// line (`shrink`): set smaller, it is drawn whole (no line of it cut at the box's edge, which kerned
// widths would leave a letter beyond), and it stands on the baseline of the
// text beside it rather than raised above it.
TEST_F(LayoutTest, ANameSetSmallerIsDrawnWholeOnItsNeighboursBaseline) {
  const QString text = QStringLiteral(
      "title: Staff\ntable: Payslip\n"
      "query: SELECT Payslip.PaySlip_No FROM Payslip WHERE Payslip.PaySlip_No = 'P1'\n"
      "page: A4 landscape | margins 12, 12, 12, 12\n"
      "band: detail | height 5\n"
      "text: 24, 0, 44, 5 | DAYANG NORMAH BINTI MATUSIN | shrink\n"
      "text: 70, 0, 31, 5 | Clerk\n");
  const report::ReportContent content = Open(text).Compute();
  report::LineShaper shaper;
  std::map<QString, std::vector<report::PlacedLine>> lines;
  for (const report::LayoutItem& item : content.layout->pages.front().items)
    report::ForEachPlacedLine(item, report::FontFace::Of(item.style->font), shaper,
                              [&](const report::PlacedLine& line) { lines[item.text].push_back(line); });
  const auto& name = lines[QStringLiteral("DAYANG NORMAH BINTI MATUSIN")];
  const auto& position = lines[QStringLiteral("Clerk")];
  ASSERT_EQ(name.size(), 1u);
  ASSERT_EQ(position.size(), 1u);
  EXPECT_FALSE(name[0].clipped) << name[0].width << " mm drawn in " << name[0].box.width() << " mm";
  EXPECT_LE(name[0].x + name[0].width, 12 + 24 + 44 + 1e-6);
  EXPECT_NEAR(name[0].baseline, position[0].baseline, 1e-6);
}

// A text that wraps breaks at its spaces: a name runs on at a space, and a
// nationality wider than its narrow column is set smaller and printed whole
// rather than cut inside its word ("BANGLADES" over "HI"), but never under
// the smallest size a clerk reads: a word wider than its box even at that
// size is broken at the box's edge. Every line keeps within its box.
TEST_F(LayoutTest, AWrappedTextBreaksAtItsSpacesAndNeverInsideAWordThatFitsReadably) {
  const QString text = QStringLiteral(
      "title: Staff\ntable: Payslip\n"
      "query: SELECT Payslip.PaySlip_No FROM Payslip WHERE Payslip.PaySlip_No = 'P1'\n"
      "page: A4 landscape | margins 12, 12, 12, 12\n"
      "band: detail | height 5\n"
      "text: 0, 0, 22, 4 | ABDUL KARIM BIN SALLEH | font Liberation Sans 8 | grow\n"
      "text: 24, 0, 16, 4 | BANGLADESHI | font Liberation Sans 8 | grow\n"
      "text: 42, 0, 14, 4 | SRI LANKAN NATIONAL | font Liberation Sans 8 | grow\n"
      "text: 58, 0, 10, 4 | BANGLADESHI | font Liberation Sans 8 | grow\n");
  const report::ReportContent content = Open(text).Compute();
  report::TextMeasure measure;
  QStringList printed;
  for (const report::LayoutItem& item : content.layout->pages.front().items) {
    for (const QString& line : item.text.split(QLatin1Char('\n')))
      EXPECT_LE(measure.Width(line, item.style->font), item.rect.width() + 1e-6) << line.toStdString();
    EXPECT_GE(item.style->font.size, 6) << item.text.toStdString();
    printed << item.text;
  }
  EXPECT_EQ(printed, (QStringList{QStringLiteral("ABDUL KARIM\nBIN SALLEH"), QStringLiteral("BANGLADESHI"),
                                  QStringLiteral("SRI\nLANKAN\nNATIONAL"), QStringLiteral("BANGLA\nDESHI")}));
}

// A name too long for its box on a row that can grow wraps onto a second
// line of its row at its own size rather than be set smaller, and the row
// grows by that line: the next row stands as far below the name's last line
// as a row stands below a name of one line. A name that may `shrink` is set
// smaller only down to the smallest size a clerk reads, and wraps beyond it,
// its lines standing at that size; a name that fits stays on its line.
TEST_F(LayoutTest, ALongNameWrapsOntoASecondLineOfItsRowBeforeItIsSetSmaller) {
  const QString text = QStringLiteral(
      "title: Statements\ntable: Payslip\n"
      "query: SELECT Payslip.PaySlip_No FROM Payslip WHERE Payslip.PaySlip_No IN ('P1', 'P2') ORDER BY Payslip.PaySlip_No\n"
      "page: A4 landscape | margins 10, 10, 10, 10\n"
      "band: detail | height 5\n"
      "text: 0, 0.6, 29.6, 3.8 | {Payslip.PaySlip_No} SHARIFAH NORLIZA BINTI SULAIMAN | font Liberation Sans 6.5\n"
      "text: 40, 0.6, 29.6, 3.8 | {Payslip.PaySlip_No} SHARIFAH NORLIZA BINTI SULAIMAN | font Liberation Sans 6.5 | shrink\n"
      "text: 80, 0.6, 29.6, 3.8 | {Payslip.PaySlip_No} ALI | font Liberation Sans 6.5\n");
  const report::ReportContent content = Open(text).Compute();
  const double line = 6.5 * 1.2 * 25.4 / 72;
  std::map<std::pair<double, QString>, const report::LayoutItem*> items;  // by left edge and payslip
  for (const report::LayoutItem& item : content.layout->pages.front().items) items[{item.rect.left(), item.text.left(2)}] = &item;
  ASSERT_EQ(items.size(), 6u);
  const report::LayoutItem& plain = *items[{10, QStringLiteral("P1")}];
  const report::LayoutItem& shrunk = *items[{50, QStringLiteral("P1")}];
  const report::LayoutItem& fits = *items[{90, QStringLiteral("P1")}];
  EXPECT_EQ(plain.text, QStringLiteral("P1 SHARIFAH NORLIZA\nBINTI SULAIMAN"));
  EXPECT_EQ(plain.style->font.size, 6.5);
  EXPECT_NEAR(plain.rect.height(), 3.8 + line, 1e-6) << "the box grows by one line, keeping its room under it";
  EXPECT_EQ(shrunk.text.count(QLatin1Char('\n')), 1) << shrunk.text.toStdString();
  EXPECT_EQ(shrunk.style->font.size, 6);
  EXPECT_NEAR(shrunk.rect.height(), report::GrownHeight(3.8, 2, 6 * 1.2 * 25.4 / 72), 1e-6)
      << "its lines stand at the size it is set, not at its declared one";
  EXPECT_EQ(fits.text, QStringLiteral("P1 ALI"));
  EXPECT_EQ(fits.style->font.size, 6.5);
  const report::LayoutItem& next = *items[{10, QStringLiteral("P2")}];
  EXPECT_NEAR(next.rect.top(), 10.6 + 5 + line, 1e-6);
  EXPECT_NEAR(next.rect.top() - (plain.rect.top() + 2 * line), 5 - line, 1e-6)
      << "the next row stands as far below the last line as below a line of a row of one";
}

// A report footer that does not fit under the last row takes that row along
// to the next page, under the header its group repeats, so that the footer
// never stands alone on its page; the page before keeps the other rows.
TEST_F(LayoutTest, AReportFooterKeepsTheLastRowWithIt) {
  const QString text = QStringLiteral(
      "title: Slips\ntable: Payslip\n"
      "query: SELECT Payslip.PaySlip_No FROM Payslip ORDER BY Payslip.PaySlip_No\n"
      "page: A4 portrait | margins 10, 10, 10, 10\n"
      "formula: All = \"All\"\n"
      "group: {@All} | repeat header\n"
      "band: group header | height 10\ntext: 0, 0, 190, 5 | All slips\n"
      "band: detail | height 50\ntext: 0, 0, 60, 5 | {Payslip.PaySlip_No}\n"
      "band: report footer | height 30\ntext: 0, 0, 190, 5 | End\n");
  EXPECT_EQ(report::RenderText(Open(text).Compute()).toStdString(),
            "page 1 of 2, 210 x 297\n"
            "text 10 10 190 5 \"All slips\"\n"
            "text 10 20 60 5 \"P1\"\ntext 10 70 60 5 \"P2\"\ntext 10 120 60 5 \"P3\"\ntext 10 170 60 5 \"P4\"\n"
            "page 2 of 2, 210 x 297\n"
            "text 10 10 190 5 \"All slips\"\n"
            "text 10 20 60 5 \"P5\"\n"
            "text 10 70 190 5 \"End\"\n");
}

// Two figures whose boxes stand half a millimetre apart, each filling its
// box: their ink keeps the gap between texts, each in a box narrowed on the
// side facing the other and set small enough to fit it. A figure whose ink
// keeps clear of its neighbour's prints in its own box, as it was.
TEST_F(LayoutTest, FiguresSideBySideKeepTheGapBetweenTheirInk) {
  QString text = FixtureText(QStringLiteral("Slips.rpt"));
  text.replace(QStringLiteral("field: 100, 0, 40, 5 | {Payslip.Advance} | format #,##0.00 | right"),
               QStringLiteral("field: 100, 0, 20, 5 | {Payslip.Advance} | format #,##0.00 | right | font Liberation Sans 20\n"
                              "field: 150, 0, 20, 5 | {Payslip.Advance} | format #,##0.00\n"
                              "text: 170.5, 0, 10, 5 | end"));
  text.replace(QStringLiteral("field: 150, 0, 40, 5 | {#Running} | format #,##0.00 | right"),
               QStringLiteral("field: 120.5, 0, 20, 5 | {#Running} | format #,##0.00 | right | font Liberation Sans 20"));
  const report::ReportContent content = Open(text).Compute();
  report::TextMeasure measure;
  const auto ink = [&](const report::LayoutItem& item) {
    const double width = measure.Width(item.text, item.style->font);
    return item.style->alignment == report::Alignment::Right ? std::pair(item.rect.right() - width, item.rect.right())
                                                             : std::pair(item.rect.left(), item.rect.left() + width);
  };
  int printings = 0;
  for (const report::LayoutPage& page : content.layout->pages) {
    const report::LayoutItem* advance = nullptr;
    const report::LayoutItem* running = nullptr;
    for (const report::LayoutItem& item : page.items) {
      if (item.band != report::BandKind::Detail || item.kind != report::ElementKind::Field) continue;
      const double left = item.rect.left() - 10;  // the page's margin
      if (left >= 100 && left < 120) advance = &item;
      if (left > 120 && left < 142) running = &item;
      if (left >= 149 && left < 151) {
        EXPECT_EQ(item.rect.left() - 10, 150);
        EXPECT_EQ(item.rect.width(), 20);
        EXPECT_EQ(item.style->font.size, 9);
      }
      if (!advance || !running) continue;
      ++printings;
      EXPECT_GE(ink(*running).first - ink(*advance).second, report::kTextGap - 1e-6) << advance->text.toStdString();
      EXPECT_LE(ink(*advance).second, advance->rect.right() + 1e-6);
      EXPECT_GE(ink(*running).first, running->rect.left() - 1e-6);
      EXPECT_LT(running->rect.width(), 20);
      advance = running = nullptr;
    }
  }
  EXPECT_EQ(printings, 4);
}

// A figure of a row too wide for its box at the smallest readable size,
// beside another as wide, stands at that size on as many lines of its row
// as it takes, broken after its group separators, the last line holding the
// most digits; the row grows by its lines and the rows below move down, and
// the count of pages ahead sees it (five rows of 54 mm fill the page's 270
// but for P1's second line), an amount read as a double or in whole sen
// alike. A figure set smaller that still reads stays on its line; a total
// never wraps, as the pages are counted without it.
TEST_F(LayoutTest, AFigureOfARowTooWideToReadWrapsAtItsGroupSeparators) {
  fixture.Database().ExecuteNative(QStringLiteral("UPDATE Payslip SET Advance = 9999999999999.99 WHERE PaySlip_No = 'P1';"
                                                  "UPDATE Payslip SET Advance = 1234567.89 WHERE PaySlip_No = 'P4';"));
  const std::pair<const char*, const char*> readings[] = {
      {"SELECT Payslip.PaySlip_No, Payslip.Advance FROM Payslip ORDER BY Payslip.PaySlip_No\n", "double"},
      {"SELECT Payslip.PaySlip_No, Round(Payslip.Advance * 100) AS Advance FROM Payslip ORDER BY Payslip.PaySlip_No\n"
       "sen: Advance\n",
       "sen"}};
  for (const auto& [query, reading] : readings) {
    SCOPED_TRACE(reading);
    const QString text = QStringLiteral(
        "title: Wide figures\ntable: Payslip\n"
        "query: %1"
        "page: A4 portrait | margins 10, 10, 10, 10\n"
        "total: Running | running sum | {Payslip.Advance}\n"
        "band: detail | height 54\n"
        "text: 0, 0, 10, 5 | {Payslip.PaySlip_No}\n"
        "field: 20, 0, 16, 5 | {Payslip.Advance} | format #,##0.00 | right | font Liberation Sans 8\n"
        "field: 36, 0, 16, 5 | {Payslip.Advance} | format #,##0.00 | right | font Liberation Sans 8\n"
        "field: 60, 0, 10, 5 | {#Running} | format #,##0.00 | right | font Liberation Sans 8\n"
        "text: 0, 10, 10, 5 | below\n"
        "band: page footer | height 7\n"
        "text: 0, 2, 190, 5 | Page {Page} of {Pages} | right\n").arg(QString::fromLatin1(query));
    const report::ReportContent content = Open(text).Compute();
    ASSERT_EQ(content.layout->pages.size(), 2u);
    report::TextMeasure measure;
    const double line = 6 * 1.2 * 25.4 / 72;
    std::map<QString, std::vector<const report::LayoutItem*>> rows;  // by payslip: its figures, running total and text below
    QString payslip;
    QStringList footers;
    for (const report::LayoutPage& page : content.layout->pages)
      for (const report::LayoutItem& item : page.items) {
        if (item.band == report::BandKind::PageFooter) footers << item.text;
        if (item.band != report::BandKind::Detail) continue;
        if (item.rect.left() == 10 && item.text != QLatin1String("below")) payslip = item.text;
        else rows[payslip].push_back(&item);
      }
    EXPECT_EQ(footers.join(QLatin1String(" | ")).toStdString(), "Page 1 of 2 | Page 2 of 2");
    ASSERT_EQ(rows[QStringLiteral("P1")].size(), 4u);
    for (const report::LayoutItem* figure : {rows[QStringLiteral("P1")][0], rows[QStringLiteral("P1")][1]}) {
      const QStringList lines = figure->text.split(QLatin1Char('\n'));
      EXPECT_EQ(figure->style->font.size, 6);
      EXPECT_EQ(lines.join(QString()), QStringLiteral("9,999,999,999,999.99"));
      ASSERT_EQ(lines.size(), 2) << figure->text.toStdString();
      EXPECT_TRUE(lines[0].endsWith(QLatin1Char(','))) << lines[0].toStdString();
      for (const QString& each : lines) EXPECT_LE(measure.Width(each, figure->style->font), figure->rect.width() + 1e-6);
      EXPECT_GT(measure.Width(QStringLiteral("999,") + lines[1], figure->style->font), figure->rect.width())
          << "the last line holds as many groups as fit";
      EXPECT_NEAR(figure->rect.height(), report::GrownHeight(5, 2, line), 1e-6);
    }
    const report::LayoutItem& running = *rows[QStringLiteral("P1")][2];
    EXPECT_FALSE(running.text.contains(QLatin1Char('\n')));
    EXPECT_LT(running.style->font.size, 6) << "a total stays on its line";
    EXPECT_NEAR(rows[QStringLiteral("P1")][3]->rect.top(), 10 + 10 + line, 1e-6) << "the text below moves down a line";
    for (const report::LayoutItem* figure : {rows[QStringLiteral("P4")][0], rows[QStringLiteral("P4")][1]}) {
      EXPECT_FALSE(figure->text.contains(QLatin1Char('\n'))) << figure->text.toStdString();
      EXPECT_GE(figure->style->font.size, 6);
    }
  }
}

TEST_F(LayoutTest, FieldTheDataLacksIsNamed) {
  QString text = FixtureText(QStringLiteral("Slips.rpt"));
  text.replace(QStringLiteral("{Payslip.Employee_No} aaaa"), QStringLiteral("{Payslip.Employee_Name} aaaa"));
  try {
    Open(text).Compute();
    FAIL();
  } catch (const report::ReportError& error) {
    EXPECT_EQ(error.Text(), QStringLiteral("Slips.rpt: the field {Payslip.Employee_Name} is not in the report's data"));
  }
}

TEST_F(LayoutTest, PdfTextCanBeReadBackPageByPage) {
  TempFolder folder;
  const QString path = folder.File(QStringLiteral("Slips.pdf"));
  report::RenderPdf(Open(FixtureText(QStringLiteral("Slips.rpt"))).Compute(), path);
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 4);
  for (const char* expected : {"5 slips", "Unit HQ: 1280.5", "E1", "1,250.00", "30.50", "1,280.50", "Slips of HQ", "30-04-2025", "Page 1 of 2"})
    EXPECT_TRUE(pages[0].contains(QString::fromLatin1(expected))) << expected << "\n" << pages[0].toStdString();
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Page 2 of 2")));
  EXPECT_TRUE(pages[2].contains(QStringLiteral("Page 1 of 1")));
  EXPECT_TRUE(pages[3].contains(QStringLiteral("End")));
  EXPECT_FALSE(pages[2].contains(QStringLiteral("E3"))) << "the suppressed detail band of a zero advance";

  // A landscape layout turns the PDF's pages.
  const QString wide = folder.File(QStringLiteral("Wide.pdf"));
  report::RenderPdf(Open(FixtureText(QStringLiteral("Slips.rpt")).replace(QStringLiteral("A4 portrait"), QStringLiteral("A4 landscape"))).Compute(), wide);
  QProcess info;
  info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {wide});
  info.waitForFinished(-1);
  const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(infoText.contains(QRegularExpression(QStringLiteral("Page size: +842 x 595 pts")))) << infoText.toStdString();
}

TEST_F(LayoutTest, FirstPageDrawsOntoAnImageOnItsPaper) {
  const report::ReportContent content = Open(FixtureText(QStringLiteral("Slips.rpt"))).Compute();
  const QImage image = PageImage(content);
  SaveRender(image, QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Slips-page1.png"));
  const double dotsPerMillimetre = 150 / 25.4;
  auto at = [&](double x, double y) { return QColor(image.pixel(qRound(x * dotsPerMillimetre), qRound(y * dotsPerMillimetre))); };
  EXPECT_EQ(at(1, 1), QColor(Qt::white)) << "the page is painted white";
  EXPECT_EQ(at(100, 100), QColor(0xe0, 0xe0, 0xe0)) << "inside the unit's filled box";
  EXPECT_EQ(at(100, 158.4), QColor(Qt::black)) << "the rule pushed down by the wrapped text";

  const QString landscape = FixtureText(QStringLiteral("Slips.rpt")).replace(QStringLiteral("A4 portrait"), QStringLiteral("A4 landscape"));
  const report::ReportContent wide = Open(landscape).Compute();
  EXPECT_EQ(report::PageRenderer(wide).PaperSize().toSize(), QSize(842, 595));
}

TEST_F(LayoutTest, SubreportsSideBySideInOneBand) {
  ReportDocument document = ReportDocument::Open(EngineFixture::FixtureFile(QStringLiteral("Units.rpt")));
  document.Tables()[0].AddConnectionProperty(QStringLiteral("DSN"), QStringLiteral("CO1"));
  const report::ReportContent content = document.Compute();
  EXPECT_EQ(report::RenderText(content).toStdString(), EngineFixture::ExpectedText(QStringLiteral("Units.txt")).toStdString());

  // For the eye: the two lists beside each other on the page.
  QImage image(1240, 1754, QImage::Format_RGB32);
  QPainter painter(&image);
  report::PageRenderer(content).DrawPage(painter, 1, QRectF(image.rect()));
  painter.end();
  ASSERT_TRUE(QDir().mkpath(QStringLiteral(REPORT_RENDER_DIR)));
  EXPECT_TRUE(image.save(QStringLiteral(REPORT_RENDER_DIR "/Units-page1.png")));
}

// Each row of the report finds its own rows of each subreport, by that
// subreport's link: in the subreport's order (not the order they were
// written in), texts without regard to case, a number beside texts that read
// as numbers; a key that only the report has, and a Null key on either
// side, find nothing.
TEST_F(LayoutTest, EachSubreportFindsTheRowsOfItsOwnLink) {
  fixture.Database().ExecuteNative(QStringLiteral(R"(
    INSERT INTO Payslip VALUES ('P6', 'E6', '2025-03-12 00:00:00', NULL, 'M', NULL);
    CREATE TABLE Line (PaySlip_No TEXT COLLATE NOCASE, Seq INTEGER, Text TEXT);
    INSERT INTO Line VALUES ('p1', 2, 'Overtime'), ('P2', 1, 'Basic P2'), ('P1', 1, 'Basic'), ('P1', 3, 'Bonus'),
                            (NULL, 5, 'Orphan'), ('P9', 4, 'No slip');
    CREATE TABLE Unit (Code TEXT COLLATE NOCASE, Name TEXT);
    INSERT INTO Unit VALUES ('hq', 'Head Office'), ('KL', 'Kuala Lumpur'), ('KL', 'Klang branch'), ('JB', 'Johor Bahru');
    CREATE TABLE Rate (Seq INTEGER, Amount TEXT, Name TEXT);
    INSERT INTO Rate VALUES (1, '20.0', 'Twenty'), (2, ' 15', 'Fifteen'), (3, '030.5', 'Thirty and a half'),
                            (4, '1250', 'Full'), (5, NULL, 'Nothing');
  )"));
  ReportDocument document = ReportDocument::Open(EngineFixture::FixtureFile(QStringLiteral("Links.rpt")));
  document.Tables()[0].AddConnectionProperty(QStringLiteral("DSN"), QStringLiteral("CO1"));
  EXPECT_EQ(report::RenderText(document.Compute()).toStdString(), EngineFixture::ExpectedText(QStringLiteral("Links.txt")).toStdString());
}

// Five slips three to a row across 190 mm, then the report footer below the
// second, unfinished row.
TEST_F(LayoutTest, DetailBandInColumnsFillsRowsAcrossThePage) {
  const QString text = QStringLiteral(
      "title: Slips\ntable: Payslip\n"
      "query: SELECT Payslip.PaySlip_No FROM Payslip ORDER BY Payslip.PaySlip_No\n"
      "page: A4 portrait | margins 10, 10, 10, 10\n"
      "band: detail | height 20 | columns 3\ntext: 0, 0, 60, 5 | {Payslip.PaySlip_No}\n"
      "band: report footer | height 5\ntext: 0, 0, 190, 5 | End\n");
  EXPECT_EQ(report::RenderText(Open(text).Compute()).toStdString(),
            "page 1 of 1, 210 x 297\n"
            "text 10 10 60 5 \"P1\"\ntext 73.33 10 60 5 \"P2\"\ntext 136.67 10 60 5 \"P3\"\n"
            "text 10 30 60 5 \"P4\"\ntext 73.33 30 60 5 \"P5\"\n"
            "text 10 50 190 5 \"End\"\n");
}

// A subreport in a band has no pages of its own, so its groups break none.
TEST_F(LayoutTest, SubreportInABandFlowsOverItsGroupsPageBreaks) {
  QString text = FixtureText(QStringLiteral("Units.rpt"));
  text.replace(QStringLiteral("total: Advance"), QStringLiteral("group: {Payslip.Employee_No} | new page before | keep together\ntotal: Advance"));
  EXPECT_EQ(report::RenderText(Open(text).Compute()).toStdString(), EngineFixture::ExpectedText(QStringLiteral("Units.txt")).toStdString());
}

// Two units share the second page; with their page numbers reset each says
// "page 1 of 1" of itself, as two payslips on one sheet do.
TEST_F(LayoutTest, PageNumbersPerGroupOnASharedPage) {
  QString text = FixtureText(QStringLiteral("Slips.rpt"));
  text.replace(QStringLiteral("Unit {Payslip.BU_Code}: {#Unit}"), QStringLiteral("Unit {Payslip.BU_Code} page {Page} of {Pages}"));
  text.replace(QStringLiteral("band: group header | height 100"), QStringLiteral("band: group header | height 80"));
  text.replace(QStringLiteral("band: detail | height 60"), QStringLiteral("band: detail | height 5"));
  const QString reset = QString(text).replace(QStringLiteral("| repeat header | reset page numbers"), QStringLiteral("| keep together | reset page numbers"));
  EXPECT_EQ(UnitsByPage(Open(reset).Compute()),
            (std::vector<QString>{QStringLiteral("Unit HQ page 1 of 1, Page 1 of 1"),
                                  QStringLiteral("Unit KL page 1 of 1, Unit PG page 1 of 1, Page 1 of 1")}));
  const QString whole = QString(text).replace(QStringLiteral("| repeat header | reset page numbers"), QStringLiteral("| keep together"));
  EXPECT_EQ(UnitsByPage(Open(whole).Compute()),
            (std::vector<QString>{QStringLiteral("Unit HQ page 1 of 2, Page 1 of 2"),
                                  QStringLiteral("Unit KL page 2 of 2, Unit PG page 2 of 2, Page 2 of 2")}));
}

namespace {

struct OnDemandCase {
  const char* options;  // the group's options in the fixture
  int laidOutFirst;     // pages laid out once the first is asked for
};

// A page of a layout in the plain-text rendering.
std::string PageText(const QSizeF& paper, const report::LayoutPage& page) {
  return report::RenderLayoutText(report::PageLayout{paper, {page}}).toStdString();
}

}  // namespace

class OnDemandLayoutTest : public testing::TestWithParam<OnDemandCase> {
 protected:
  OnDemandLayoutTest() { winenv::Clock::Fix(QDateTime(QDate(2025, 4, 30), QTime(9, 0))); }
  ~OnDemandLayoutTest() override { winenv::Clock::Release(); }

  ReportDocument Open(const QString& text) {
    ReportDocument document = ReportDocument::Open(fixture.WriteReport(QStringLiteral("Slips.rpt"), text));
    document.Tables()[0].AddConnectionProperty(QStringLiteral("DSN"), QStringLiteral("CO1"));
    return document;
  }

  EngineFixture fixture;
};

// A page asked for before the rest of the report is laid out is the same
// page the whole layout holds, its group's "Page N of M" included; asking
// for the first page lays out only as far as its page numbers need.
TEST_P(OnDemandLayoutTest, APageAskedForFirstEqualsTheSamePageOfTheWholeLayout) {
  QString text = FixtureText(QStringLiteral("Slips.rpt"));
  text.replace(QStringLiteral("band: group header | height 100"), QStringLiteral("band: group header | height 5"));
  text.replace(QStringLiteral("band: detail | height 60"), QStringLiteral("band: detail | height 5"));
  text.replace(QStringLiteral("| repeat header | reset page numbers"), QString::fromUtf8(GetParam().options));
  const report::ReportContent whole = Open(text).Compute();
  const std::vector<report::LayoutPage>& expected = whole.layout->pages;

  const report::ReportContent asked = Open(text).Compute();
  EXPECT_EQ(asked.layout.PagesLaidOut(), GetParam().laidOutFirst);
  EXPECT_EQ(asked.layout.Complete(), GetParam().laidOutFirst == static_cast<int>(expected.size()));
  for (int index : {1, 0, 2}) {
    const report::LayoutPage* page = asked.layout.Page(index);
    ASSERT_NE(page, nullptr) << index;
    EXPECT_EQ(PageText(asked.layout.Paper(), *page), PageText(whole.layout.Paper(), expected[index])) << index;
  }
  EXPECT_EQ(asked.layout.Page(static_cast<int>(expected.size())), nullptr);
  EXPECT_TRUE(asked.layout.Complete());
  EXPECT_EQ(RenderLayoutText(*asked.layout).toStdString(), RenderLayoutText(*whole.layout).toStdString());
}

// A page let go (written to a PDF, or left by the viewer) is laid out again
// when it is asked for: the same page, whether it is asked for next, again
// after a later one, or after the whole report was laid out; the whole
// layout holds every page again. The pages let go while the layout is still
// laid out count as well.
TEST_P(OnDemandLayoutTest, APageLetGoIsLaidOutAgainTheSame) {
  QString text = FixtureText(QStringLiteral("Slips.rpt"));
  text.replace(QStringLiteral("band: group header | height 100"), QStringLiteral("band: group header | height 5"));
  text.replace(QStringLiteral("band: detail | height 60"), QStringLiteral("band: detail | height 5"));
  text.replace(QStringLiteral("| repeat header | reset page numbers"), QString::fromUtf8(GetParam().options));
  const report::ReportContent whole = Open(text).Compute();
  const std::vector<report::LayoutPage>& expected = whole.layout->pages;
  const int count = static_cast<int>(expected.size());
  ASSERT_GE(count, 3);

  const report::ReportContent released = Open(text).Compute();
  released.layout.Release(0);
  for (int index : {0, 1, 0, 2, 1, 0, 2, 2}) {
    const report::LayoutPage* page = released.layout.Page(index);
    ASSERT_NE(page, nullptr) << index;
    EXPECT_EQ(PageText(released.layout.Paper(), *page), PageText(whole.layout.Paper(), expected[index])) << index;
    for (int other = 0; other < released.layout.PagesLaidOut(); ++other) released.layout.Release(other);
  }
  EXPECT_EQ(RenderLayoutText(*released.layout).toStdString(), RenderLayoutText(*whole.layout).toStdString());
  for (int index = count - 1; index >= 0; --index) released.layout.Release(index);
  EXPECT_EQ(PageText(released.layout.Paper(), *released.layout.Page(count - 1)),
            PageText(whole.layout.Paper(), expected[count - 1]));
  EXPECT_EQ(RenderLayoutText(*released.layout).toStdString(), RenderLayoutText(*whole.layout).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Groups, OnDemandLayoutTest,
    testing::Values(
        // Each unit on pages of its own numbered apart: the report header's
        // page is done once the first unit starts the next.
        OnDemandCase{"| new page before | reset page numbers", 1},
        // "Page 1 of 4" counts the whole report: the pages are counted
        // from the bands' heights ahead, and the first is laid out alone.
        OnDemandCase{"| new page before", 1},
        OnDemandCase{"| new page after | reset page numbers", 1}));

// A formula that fails only on rows past the first page fails the report
// when those rows are laid out, naming the report's file.
QString SlipsFailingPastTheFirstPage(const QString& slips) {
  QString text = slips;
  text.replace(QStringLiteral("total: Unit |"),
               QStringLiteral("formula: Failing = IIf({Payslip.BU_Code} = \"PG\", Totext({Payslip.Advance}, \"dd-MM-yyyy\"), \"\")\n"
                              "total: Unit |"));
  text.replace(QStringLiteral("Unit {Payslip.BU_Code}: {#Unit}"), QStringLiteral("Unit {Payslip.BU_Code}: {@Failing}"));
  return text;
}

TEST_F(LayoutTest, AFormulaFailingOnALaterPageFailsWhenThatPageIsLaidOut) {
  const report::ReportContent content = Open(SlipsFailingPastTheFirstPage(FixtureText(QStringLiteral("Slips.rpt")))).Compute();
  ASSERT_NE(content.layout.Page(0), nullptr);
  try {
    content.layout.Whole();
    FAIL();
  } catch (const report::ReportError& error) {
    EXPECT_TRUE(error.Text().startsWith(QStringLiteral("Slips.rpt: "))) << error.Text().toStdString();
  }
}

// The PDF lays out the pages the viewer has not yet while it writes the
// pages before them: a page that fails then fails the PDF, and no file is
// left behind, not even the pages already written.
TEST_F(LayoutTest, APdfWhoseLaterPageFailsIsNotWritten) {
  const report::ReportContent content = Open(SlipsFailingPastTheFirstPage(FixtureText(QStringLiteral("Slips.rpt")))).Compute();
  TempFolder folder;
  const QString path = folder.File(QStringLiteral("Slips.pdf"));
  try {
    report::RenderPdf(content, path);
    FAIL();
  } catch (const report::ReportError& error) {
    EXPECT_TRUE(error.Text().startsWith(QStringLiteral("Slips.rpt: "))) << error.Text().toStdString();
  }
  EXPECT_TRUE(QDir(folder.Path()).entryList(QDir::Files).isEmpty());
}

// A distinct count counts each different value of its rows once (texts
// without regard to case), over the report and per group, where a count
// counts every row: one person paid in two units is one person.
TEST_F(LayoutTest, ADistinctCountCountsEachValueOnce) {
  const QString text = QStringLiteral(
      "title: Modes\n"
      "table: Payslip\n"
      "query: SELECT Payslip.PaySlip_No, Payslip.BU_Code, Payslip.Pay_Mode FROM Payslip ORDER BY Payslip.PaySlip_No\n"
      "page: A4 portrait | margins 10, 10, 10, 10\n"
      "group: {Payslip.BU_Code}\n"
      "total: Unit Modes | distinct count | {Payslip.Pay_Mode} | group\n"
      "total: Unit Slips | count | {Payslip.Pay_Mode} | group\n"
      "total: Modes | distinct count | {Payslip.Pay_Mode}\n"
      "total: Slips | count | {Payslip.Pay_Mode}\n"
      "band: group footer | height 5\n"
      "text: 0, 0, 100, 5 | {Payslip.BU_Code}: {#Unit Modes} of {#Unit Slips}\n"
      "band: report footer | height 5\n"
      "text: 0, 0, 100, 5 | All: {#Modes} of {#Slips}\n");
  const report::ReportContent content = Open(text).Compute();
  QStringList texts;
  for (const report::LayoutPage& page : content.layout->pages)
    for (const report::LayoutItem& item : page.items) texts << item.text;
  // HQ: D and d; KL: M and D; PG: X.
  EXPECT_EQ(texts, (QStringList{"HQ: 1 of 2", "KL: 2 of 2", "PG: 1 of 1", "All: 3 of 5"}));
}
