#include "platform/report/engine/PageRenderer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "EngineFixture.h"
#include "FullDisk.h"
#include "PageImage.h"
#include "TempFolder.h"
#include "PageImage.h"
#include "PdfText.h"
#include "platform/report/engine/ColumnPages.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportError.h"
#include "platform/report/engine/TextMeasure.h"
#include "platform/report/engine/TextRenderer.h"
#include "platform/report/engine/ValueText.h"

namespace {

using report::Alignment;
using report::ReportContent;

QString Row(int number) { return QStringLiteral("R%1").arg(number, 4, 10, QLatin1Char('0')); }

// A report of rowCount rows in one group, with a count under the first column.
ReportContent Rows(int rowCount) {
  ReportContent content;
  content.title = QStringLiteral("Long List");
  content.pageHeader = QStringLiteral("Company One");
  content.columns = {{QStringLiteral("Row"), 6, Alignment::Left}, {QStringLiteral("Amount"), 12, Alignment::Right}};
  report::GroupContent group;
  group.header = QStringLiteral("Unit HQ");
  for (int i = 1; i <= rowCount; ++i) group.details.push_back({{Row(i), {}}, {QVariant(double(i)), QStringLiteral("#,##0.00")}});
  group.totals = {{QVariant(rowCount), {}}, {}};
  content.body.totals = group.totals;
  content.body.groups.push_back(group);
  return content;
}

class PageRendererTest : public ::testing::Test {
 protected:
  ReportContent Advance() {
    report::ReportDocument document = report::ReportDocument::Open(EngineFixture::FixtureFile(QStringLiteral("Advance.rpt")));
    document.Tables()[0].AddConnectionProperty(QStringLiteral("DSN"), QStringLiteral("CO1"));
    document.OpenSubreport(QStringLiteral("Vouchers")).Tables()[0].SetLogOnInfo(QStringLiteral("CO1"), QStringLiteral("CO1.mdb"), {}, {});
    document.ParameterFields(1).AddValue(QStringLiteral("03-2025"));
    document.ParameterFields(2).AddValue(QStringLiteral("D"));
    document.ParameterFields(2).AddValue(QStringLiteral("M"));
    return document.Compute();
  }

  EngineFixture fixture;
  TempFolder folder;
};

// A pipe at the PDF's name is neither written over nor waited on: the
// export is refused, and the pipe stays.
TEST_F(PageRendererTest, APipeAtThePdfsNameIsRefused) {
  const QString path = folder.File(QStringLiteral("report.pdf"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  try {
    report::RenderPdf(Rows(1), path);
    ADD_FAILURE() << "a PDF was written over a pipe";
  } catch (const report::ReportError& error) {
    EXPECT_EQ(error.Text(), "Cannot write " + path + ": something that is not a file (a pipe or a device) has that name.");
  }
  struct stat held {};
  ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &held), 0);
  EXPECT_TRUE(S_ISFIFO(held.st_mode));
}

TEST_F(PageRendererTest, PageCountGrowsWithTheRows) {
  const ReportContent none, one = Rows(1), some = Rows(250), more = Rows(500);
  EXPECT_EQ(report::PageRenderer(none).PageCount(), 1);
  EXPECT_EQ(report::PageRenderer(one).PageCount(), 1);
  const int many = report::PageRenderer(some).PageCount();
  EXPECT_GE(many, 4);
  EXPECT_GT(report::PageRenderer(more).PageCount(), many);
}

TEST_F(PageRendererTest, LongReportPrintsEveryRowOnceWithHeaderAndFooterOnEachPage) {
  const ReportContent content = Rows(250);
  const int pageCount = report::PageRenderer(content).PageCount();
  const QString path = folder.File(QStringLiteral("long.pdf"));
  report::RenderPdf(content, path);

  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), pageCount);
  const QString all = pages.join(QLatin1Char('\n'));
  for (int i = 1; i <= 250; ++i) EXPECT_EQ(all.count(Row(i)), 1) << Row(i).toStdString();
  for (int page = 1; page <= pageCount; ++page) {
    const QString& text = pages[page - 1];
    EXPECT_TRUE(text.contains(QStringLiteral("Company One"))) << page;
    EXPECT_TRUE(text.contains(QStringLiteral("Amount"))) << page;
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pageCount))) << page;
    EXPECT_EQ(text.contains(QStringLiteral("Long List")), page == 1) << page;
  }
  EXPECT_TRUE(pages.first().contains(QStringLiteral("Unit HQ")));
  EXPECT_TRUE(pages.last().contains(Row(250)));
  EXPECT_TRUE(pages.last().contains(QStringLiteral("250.00")));
}

namespace {

// The total of the amounts' column (its lines read together) and the last
// row's figure above it, each found on the first page, the total placed in
// the row's column.
std::pair<const report::LayoutItem*, const report::LayoutItem*> TotalUnderItsColumn(const report::ReportLayout& pages,
                                                                                    const QString& text) {
  const report::LayoutItem* total = nullptr;
  const report::LayoutItem* row = nullptr;
  for (const report::LayoutItem& item : pages.Page(0)->items) {
    if (QString(item.text).remove(QLatin1Char('\n')) == text) total = &item;
    if (item.text == QLatin1String("3.00")) row = &item;
  }
  if (total && row) {
    EXPECT_EQ(total->rect.left(), row->rect.left());
    EXPECT_EQ(total->rect.width(), row->rect.width());
  }
  return {total, row};
}

}  // namespace

// A total wider than its column loses no character: on the page it is set
// in a font of its own that fits the column, one character clear of the
// next; in plain text its column widens to hold it.
TEST_F(PageRendererTest, ATotalWiderThanItsColumnIsPrintedWhole) {
  ReportContent content = Rows(3);
  const QString wide = QStringLiteral("12,345,678,901.00");  // 17 characters in a column of 12
  content.body.totals = {{QVariant(3), {}}, {QVariant(12345678901.0), QStringLiteral("#,##0.00")}};
  const report::ReportLayout pages = report::ColumnPages(content);
  const auto [total, row] = TotalUnderItsColumn(pages, wide);
  ASSERT_TRUE(total && row);
  EXPECT_LT(total->style->font.size, row->style->font.size);
  report::TextMeasure measure;
  EXPECT_LE(measure.Width(total->text, total->style->font), total->rect.width());

  const QStringList lines = report::RenderText(content).split(QLatin1Char('\n'));
  EXPECT_TRUE(lines.contains(QStringLiteral("3      12,345,678,901.00"))) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("R0003               3.00"))) << lines.join(QLatin1Char('\n')).toStdString();
}

// A page let go (once written or shown) is made again as it was when it is
// asked for again, and the pages around it are left as they were.
// A name wider than its column runs onto further lines of its row at the
// report's size, rather than be set smaller; the next line of the report
// starts under its last line.
// A total so much wider than its column that it would be set under the
// smallest readable size stands at the report's font on as many lines of
// its row as it takes, broken after its group separators, each within its
// column; read together they are the total.
TEST_F(PageRendererTest, ATotalTooWideToReadSetSmallerWrapsAtItsGroupSeparators) {
  ReportContent content = Rows(3);
  const QString wide = report::ValueText(QVariant(92233720368547758.07), QStringLiteral("#,##0.00"));
  content.body.totals = {{QVariant(3), {}}, {QVariant(92233720368547758.07), QStringLiteral("#,##0.00")}};
  const report::ReportLayout pages = report::ColumnPages(content);
  const auto [total, row] = TotalUnderItsColumn(pages, wide);
  ASSERT_TRUE(total && row);
  EXPECT_EQ(total->style->font.size, row->style->font.size);
  report::TextMeasure measure;
  const QStringList lines = total->text.split(QLatin1Char('\n'));
  ASSERT_GT(lines.size(), 1) << total->text.toStdString();
  for (const QString& line : lines) EXPECT_LE(measure.Width(line, total->style->font), total->rect.width()) << line.toStdString();
  for (int i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].endsWith(QLatin1Char(','))) << lines[i].toStdString();
}

TEST_F(PageRendererTest, ANameWiderThanItsColumnWrapsOntoFurtherLinesOfItsRow) {
  ReportContent content = Rows(2);
  content.columns[0].width = 12;
  content.body.groups.front().details[0][0] = report::Cell(QVariant(QStringLiteral("SHARIFAH NORLIZA BINTI SULAIMAN")), QString());
  const report::ReportLayout pages = report::ColumnPages(content);
  const report::LayoutItem* name = nullptr;
  const report::LayoutItem* next = nullptr;
  for (const report::LayoutItem& item : pages.Page(0)->items) {
    if (item.text.startsWith(QLatin1String("SHARIFAH"))) name = &item;
    if (item.text == QLatin1String("R0002")) next = &item;
  }
  ASSERT_TRUE(name && next);
  EXPECT_EQ(name->text, QStringLiteral("SHARIFAH\nNORLIZA\nBINTI\nSULAIMAN"));
  EXPECT_EQ(name->style->font.size, next->style->font.size);
  EXPECT_GT(next->rect.top(), name->rect.bottom());
}

// A report whose line of columns is too wide to be read on an upright page
// (it would be set under 6 points) turns its pages across and is set at a
// size a clerk reads; one that reads upright stays upright.
TEST_F(PageRendererTest, AReportTooWideToReadUprightTurnsItsPagesAcross) {
  ReportContent wide = Rows(3);
  for (int i = 0; i < 14; ++i) wide.columns.push_back({QStringLiteral("Amount %1").arg(i), 12, Alignment::Right});
  for (report::CellLine& line : wide.body.groups.front().details) line.resize(wide.columns.size());
  const report::ReportLayout across = report::ColumnPages(wide);
  const QSizeF paper = across.Paper();
  EXPECT_GT(paper.width(), paper.height());
  for (const report::LayoutItem& item : across.Page(0)->items)
    if (item.kind == report::ElementKind::Text) { EXPECT_GE(item.style->font.size, 6) << item.text.toStdString(); }
  const QSizeF upright = report::ColumnPages(Rows(3)).Paper();
  EXPECT_LT(upright.width(), upright.height());
}

TEST_F(PageRendererTest, AReleasedPageIsMadeAgainAsItWas) {
  const ReportContent content = Rows(250);
  const report::ReportLayout pages = report::ColumnPages(content);
  ASSERT_GE(pages.PagesLaidOut(), 3);
  EXPECT_TRUE(pages.Complete());
  const auto texts = [&](int index) {
    QStringList found;
    for (const report::LayoutItem& item : pages.Page(index)->items) found << item.text;
    return found;
  };
  const QStringList first = texts(0), second = texts(1);
  EXPECT_TRUE(second.contains(QStringLiteral("Page 2 of %1").arg(pages.PagesLaidOut()))) << second.join(" ").toStdString();
  EXPECT_FALSE(second.contains(QStringLiteral("Long List")));
  pages.Release(1);
  EXPECT_EQ(texts(1), second);
  EXPECT_EQ(texts(0), first);
  EXPECT_EQ(pages.Page(pages.PagesLaidOut()), nullptr);
}

TEST_F(PageRendererTest, AdvancePdfHoldsParametersRowsAndTotals) {
  const QString path = folder.File(QStringLiteral("Advance.pdf"));
  report::RenderPdf(Advance(), path);
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  const QString& text = pages.first();
  const QRegularExpression row(QStringLiteral("P1 +E1 +05-03-2025 +1,250\\.00"));
  EXPECT_TRUE(text.contains(row)) << text.toStdString();
  for (const char* expected : {"Advance Summary", "Advances for 03-2025", "Unit HQ", "Unit KL", "P4", "02-04-2025", "30.50",
                               "28-03-2025", "End of HQ", "1,280.50", "1,300.50", "Vouchers", "V1", "V2", "V3", "End of report",
                               "Page 1 of 1"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
  EXPECT_FALSE(text.contains(QStringLiteral("E5"))) << "a row the selection leaves out";
}

TEST_F(PageRendererTest, PageDrawsOntoAnImage) {
  const ReportContent content = Advance();
  const QImage image = PageImage(content);
  SaveRender(image, QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Advance-page1.png"));
  auto inkIn = [&](int top, int bottom) {
    int dark = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100;
    return dark;
  };
  EXPECT_EQ(image.pixel(5, 5), QColor(Qt::white).rgb()) << "the page is painted white";
  EXPECT_GT(inkIn(60, 200), 0) << "title and headers at the top";
  EXPECT_GT(inkIn(1640, 1700), 0) << "footer at the bottom";
  EXPECT_EQ(inkIn(1000, 1600), 0) << "nothing between the last line and the footer";
}

TEST_F(PageRendererTest, PdfReplacesTheTargetOnlyWhenComplete) {
  const QString path = folder.File(QStringLiteral("out.pdf"));
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  report::RenderPdf(Rows(3), path);
  EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{QStringLiteral("out.pdf")});
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_TRUE(old.readAll().startsWith("%PDF"));

  const QString missing = folder.File(QStringLiteral("no such folder/out.pdf"));
  EXPECT_THROW(report::RenderPdf(Rows(3), missing), report::ReportError);
  EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(PageRendererTest, PdfOnAFullDiskIsToldAsSuchAndLeavesNoFile) {
  FullDisk disk(folder.File(QStringLiteral("full")));
  if (!disk.Mounted()) GTEST_SKIP() << "no right to mount a small disk";
  const QString path = disk.File(QStringLiteral("out.pdf"));
  try {
    report::RenderPdf(Rows(3), path);
    ADD_FAILURE() << "written";
  } catch (const report::ReportError& error) {
    EXPECT_TRUE(error.Text().startsWith("Cannot write " + path + ": the disk is full (the file needs "))
        << error.Text().toStdString();
  }
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
