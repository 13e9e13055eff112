#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <sched.h>

#include <optional>
#include <utility>

#include "EngineFixture.h"
#include "FullDisk.h"
#include "PageImage.h"
#include "PdfText.h"
#include "TempFolder.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportError.h"

namespace {

constexpr double kPointsPerMillimetre = 72 / 25.4;

// One page with margins of 10 mm: texts left, centred and right across the
// page's 190 mm, a text wider than its box, a red box without a border, and
// a text in another face with characters beyond ASCII.
constexpr const char* kPage = R"(title: Slip of KÉDAI
table: Payslip
query: SELECT Payslip.PaySlip_No FROM Payslip WHERE Payslip.PaySlip_No = 'P1'
page: A4 portrait | margins 10, 10, 10, 10
band: report header | height 80
text: 0, 0, 80, 6 | Left text | font Liberation Sans 10
text: 0, 10, 190, 6 | Centred words | centre
text: 0, 20, 190, 6 | RM 1,234.50 | right | font Liberation Sans 9 bold
text: 0, 30, 30, 6 | Text beyond its box | font Liberation Sans 12 | shrink
box: 100, 40, 50, 10 | pen 0 | fill #FF0000
text: 0, 60, 190, 6 | KÉDAI O'BRIEN Sdn. Bhd. | font Liberation Serif 10 bold italic underline
)";

QString Tool(const QString& tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) ADD_FAILURE() << tool.toStdString() << " (poppler-utils) is not installed";
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(-1);
  return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word {
  double xMin, yMin, xMax, yMax;  // points from the page's top left
};

// The words pdftotext reads off the PDF's first page, with their boxes.
std::vector<std::pair<QString, Word>> Words(const QString& pdf) {
  const QString html = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
  static const QRegularExpression word(
      QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<std::pair<QString, Word>> words;
  for (auto match = word.globalMatch(html); match.hasNext();) {
    const auto found = match.next();
    words.push_back({found.captured(5), {found.captured(1).toDouble(), found.captured(2).toDouble(), found.captured(3).toDouble(),
                                         found.captured(4).toDouble()}});
  }
  return words;
}

std::optional<Word> Find(const std::vector<std::pair<QString, Word>>& words, const QString& text) {
  for (const auto& [word, box] : words)
    if (word == text) return box;
  return std::nullopt;
}

// The PDF's first page as pdftoppm draws it at 150 dots per inch, the
// resolution of the screen's PageImage.
QImage PdfImage(const QString& pdf, const TempFolder& folder) {
  const QString stem = folder.File(QStringLiteral("page"));
  Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                   QStringLiteral("-l"), QStringLiteral("1"), pdf, stem});
  return QImage(stem + QStringLiteral(".png"));
}

// The leftmost and rightmost dark columns between two heights (millimetres).
std::pair<int, int> InkAcross(const QImage& image, double top, double bottom) {
  const double dots = 150 / 25.4;
  int left = image.width(), right = -1;
  for (int y = qRound(top * dots); y < qRound(bottom * dots); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return {left, right};
}

// A report of columns, drawn in the fixed-pitch face: names in Han and in
// Tamil (vowel signs drawn before their consonant, a conjunct) beside a
// plain one, amounts to the right and their total.
report::ReportContent Columns() {
  report::ReportContent content;
  content.title = QStringLiteral("Staff Advances");
  content.pageHeader = QStringLiteral("Company One");
  content.columns = {{QStringLiteral("Name"), 30, report::Alignment::Left}, {QStringLiteral("Advance"), 12, report::Alignment::Right}};
  const std::pair<const char*, double> rows[] = {
      {"TAN WEI MING 陈伟明", 1250.5}, {"GOPAL A/L SEKAR கோபால் சேகர்", 80}, {"LIM AH KOW", 30.25}};
  for (const auto& [name, amount] : rows)
    content.body.details.push_back({report::Cell(QString::fromUtf8(name)), report::Cell(amount, QStringLiteral("#,##0.00"))});
  content.body.totals = {report::Cell(), report::Cell(1360.75, QStringLiteral("#,##0.00"))};
  content.body.rowCount = 3;
  return content;
}

class PdfWriterTest : public testing::Test {
 protected:
  report::ReportContent Page() {
    report::ReportDocument document = report::ReportDocument::Open(fixture.WriteReport(QStringLiteral("Page.rpt"), QString::fromUtf8(kPage)));
    document.Tables()[0].AddConnectionProperty(QStringLiteral("DSN"), QStringLiteral("CO1"));
    return document.Compute();
  }

  EngineFixture fixture;
  TempFolder folder;
};

// Positions by hand: the page's margin is 10 mm = 28.346 pt, so a left text
// starts there, a right one ends at 200 mm = 566.929 pt and a centred one
// has its middle at 105 mm = 297.638 pt; each line is centred in its line
// height of 1.2 times its size, the first 10 pt line's middle at 28.346 + 6 pt.
TEST_F(PdfWriterTest, TextsSitWhereTheirAlignmentPutsThem) {
  const QString path = folder.File(QStringLiteral("page.pdf"));
  report::RenderPdf(Page(), path);
  const auto words = Words(path);
  const auto left = Find(words, QStringLiteral("Left"));
  const auto centredFrom = Find(words, QStringLiteral("Centred"));
  const auto centredTo = Find(words, QStringLiteral("words"));
  const auto amount = Find(words, QStringLiteral("1,234.50"));
  ASSERT_TRUE(left && centredFrom && centredTo && amount);
  EXPECT_NEAR(left->xMin, 28.346, 0.02);
  EXPECT_NEAR((left->yMin + left->yMax) / 2, 34.346, 0.02);
  EXPECT_NEAR((centredFrom->xMin + centredTo->xMax) / 2, 297.638, 0.02);
  EXPECT_NEAR(amount->xMax, 566.929, 0.02);
}

TEST_F(PdfWriterTest, FontsAreEmbeddedSubsetsThatReadBackAsWritten) {
  const QString path = folder.File(QStringLiteral("page.pdf"));
  report::RenderPdf(Page(), path);
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  for (const char* expected : {"Left text", "Centred words", "RM 1,234.50", "KÉDAI O'BRIEN Sdn. Bhd."})
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8(expected))) << expected << "\n" << pages[0].toStdString();

  // Three faces (regular, bold, bold italic serif), each a TrueType subset
  // with its map back to the characters; the whole page stays small.
  const QStringList fonts = Tool(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
  ASSERT_EQ(fonts.size(), 3) << fonts.join(QLatin1Char('\n')).toStdString();
  for (const QString& font : fonts)
    EXPECT_TRUE(font.contains(QRegularExpression(QStringLiteral(R"(^[A-Z]{6}\+\S+ +CID TrueType +Identity-H +yes yes yes)"))))
        << font.toStdString();
  EXPECT_LT(QFileInfo(path).size(), 60 * 1024);

  const QString info = Tool(QStringLiteral("pdfinfo"), {path});
  EXPECT_TRUE(info.contains(QStringLiteral("Title:           Slip of KÉDAI"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size: +595 x 842 pts")))) << info.toStdString();
}

// The PDF and the screen draw from one placement: at 150 dots per inch each
// line's ink starts and ends within a dot of the other's, and a text wider
// than its box is set small enough to end at the box's edge in both.
TEST_F(PdfWriterTest, PdfAndScreenPutInkAtTheSamePlaces) {
  const report::ReportContent content = Page();
  const QString path = folder.File(QStringLiteral("page.pdf"));
  report::RenderPdf(content, path);
  const QImage pdf = PdfImage(path, folder);
  const QImage screen = PageImage(content, 1, Qt::white);
  // The PDF's page is whole points high (842), a dot more than A4's 297 mm at 150 dots per inch.
  ASSERT_EQ(pdf.width(), screen.width());
  ASSERT_NEAR(pdf.height(), screen.height(), 1);
  for (double top : {10.0, 20.0, 30.0, 40.0, 70.0}) {
    const auto [pdfLeft, pdfRight] = InkAcross(pdf, top, top + 6);
    const auto [screenLeft, screenRight] = InkAcross(screen, top, top + 6);
    EXPECT_NEAR(pdfLeft, screenLeft, 1) << top;
    EXPECT_NEAR(pdfRight, screenRight, 1) << top;
  }
  const double dots = 150 / 25.4;
  EXPECT_LE(InkAcross(pdf, 40, 46).second, qRound(40 * dots)) << "the text too wide for its box ends at the box's edge, 40 mm";
  EXPECT_GT(InkAcross(pdf, 40, 46).second, qRound(35 * dots));
  EXPECT_EQ(QColor(pdf.pixel(qRound(135 * dots), qRound(55 * dots))), QColor(Qt::red)) << "inside the filled box";
  EXPECT_EQ(QColor(pdf.pixel(qRound(135 * dots), qRound(48 * dots))), QColor(Qt::white)) << "above the box";
}

// A report of columns is written as its pages are drawn on the screen: its
// names read back as written (the Tamil shaped), its faces are embedded
// subsets of the fixed-pitch one with the stand-ins for Han and Tamil, and
// each line's ink starts and ends within a dot of the screen's.
TEST_F(PdfWriterTest, AColumnReportIsWrittenAsItsPagesAreDrawn) {
  const report::ReportContent content = Columns();
  const QString path = folder.File(QStringLiteral("columns.pdf"));
  report::RenderPdf(content, path);

  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  for (const char* expected : {"Staff Advances", "Company One", "TAN WEI MING 陈伟明", "GOPAL A/L SEKAR கோபால் சேகர்",
                               "LIM AH KOW", "1,250.50", "1,360.75", "Page 1 of 1"})
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8(expected))) << expected << "\n" << pages[0].toStdString();
  const QString fonts = Tool(QStringLiteral("pdffonts"), {path});
  for (const char* face : {"LiberationMono ", "LiberationMono-Bold ", "NotoSansMonoCJKsc-Regular ", "NotoSansTamil"})
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral(R"([A-Z]{6}\+)") + QString::fromLatin1(face))))
        << face << "\n" << fonts.toStdString();

  const QImage pdf = PdfImage(path, folder);
  const QImage screen = PageImage(content, 1, Qt::white);
  SaveRender(pdf, QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Columns-pdf.png"));
  SaveRender(screen, QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Columns-screen.png"));
  ASSERT_EQ(pdf.width(), screen.width());
  // Lines of 9 pt type 12.15 pt apart from the 36 pt margin, each baseline
  // 8.47 pt below its line's top: across the lower part of each line's
  // letters (clear of the tops of capitals, which a dot's rounding may keep
  // out of one drawing and not the other), the title, the page header, the
  // captions, the three rows, the total, and the footer's page number.
  for (double top : {14.1, 18.4, 22.7, 31.2, 35.5, 39.8, 48.4, 281.4}) {
    const auto [pdfLeft, pdfRight] = InkAcross(pdf, top, top + 1.4);
    const auto [screenLeft, screenRight] = InkAcross(screen, top, top + 1.4);
    EXPECT_LT(pdfLeft, pdfRight) << "no ink at " << top << " mm";
    EXPECT_NEAR(pdfLeft, screenLeft, 1) << top;
    EXPECT_NEAR(pdfRight, screenRight, 1) << top;
  }
}

// The calling thread kept to its first processor while it lives, as a
// program started on one processor is.
class OneProcessor {
 public:
  OneProcessor() {
    sched_getaffinity(0, sizeof all_, &all_);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (!CPU_ISSET(cpu, &all_)) continue;
      CPU_SET(cpu, &one);
      break;
    }
    sched_setaffinity(0, sizeof one, &one);
  }
  ~OneProcessor() { sched_setaffinity(0, sizeof all_, &all_); }
  OneProcessor(const OneProcessor&) = delete;
  OneProcessor& operator=(const OneProcessor&) = delete;

 private:
  cpu_set_t all_;
};

// On one processor the pages are drawn by the thread that lays them out,
// on several by threads of their own: the file is the same byte for byte,
// its pages in order, every glyph a page drew (the stand-ins for Han and
// Tamil on some pages only) in its fonts.
TEST_F(PdfWriterTest, APdfIsTheSameOnOneProcessorAsOnSeveral) {
  cpu_set_t mine;
  sched_getaffinity(0, sizeof mine, &mine);
  if (CPU_COUNT(&mine) < 2) GTEST_SKIP() << "one processor to run on";
  // Names in Han and Tamil on the first page alone, 240 rows over five pages.
  report::ReportContent content = Columns();
  const std::vector<report::CellLine> three = content.body.details;
  content.body.details.clear();
  for (int row = 0; row < 240; ++row) {
    report::CellLine line = three[row < 30 ? row % 3 : 2];
    line[0] = report::Cell(line[0].Text() + QStringLiteral(" %1").arg(row));
    content.body.details.push_back(line);
  }
  content.body.rowCount = static_cast<int>(content.body.details.size());
  const QString several = folder.File(QStringLiteral("several.pdf"));
  const QString one = folder.File(QStringLiteral("one.pdf"));
  report::RenderPdf(content, several);
  {
    const OneProcessor kept;
    report::RenderPdf(content, one);
  }
  QFile a(several), b(one);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), b.readAll());
  const QStringList pages = PdfPages(one);
  ASSERT_GE(pages.size(), 4);
  for (const char* expected : {"TAN WEI MING 陈伟明 27", "GOPAL A/L SEKAR கோபால் சேகர் 28"})
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8(expected))) << expected << "\n" << pages[0].toStdString();
  EXPECT_TRUE(pages.last().contains(QStringLiteral("LIM AH KOW 239"))) << pages.last().toStdString();
}

TEST_F(PdfWriterTest, WriteFailuresNameThePathAndLeaveNoFile) {
  const report::ReportContent content = Page();
  const QString missing = folder.File(QStringLiteral("no such folder/page.pdf"));
  EXPECT_THROW(report::RenderPdf(content, missing), report::ReportError);
  EXPECT_FALSE(QFile::exists(missing));

  FullDisk disk(folder.File(QStringLiteral("full")));
  if (!disk.Mounted()) GTEST_SKIP() << "no right to mount a small disk";
  const QString path = disk.File(QStringLiteral("page.pdf"));
  try {
    report::RenderPdf(content, path);
    ADD_FAILURE() << "written";
  } catch (const report::ReportError& error) {
    EXPECT_TRUE(error.Text().startsWith("Cannot write " + path + ": the disk is full (the file needs "))
        << error.Text().toStdString();
  }
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
