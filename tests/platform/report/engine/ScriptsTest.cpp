#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <utility>

#include "EngineFixture.h"
#include "PageImage.h"
#include "PdfText.h"
#include "TempFolder.h"
#include "platform/report/engine/FontFace.h"
#include "platform/report/engine/LineShaper.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/engine/ReportDocument.h"

namespace {

// Names as Malaysians write them, in faces that have no Han or Tamil: a
// romanised name followed by its characters, a name in Han alone in bold,
// Tamil names with vowel signs written before their consonant (லெ, ஜே),
// split around it (கோ) and conjuncts (ந்தி, ஸ்ரீ), and a character no face
// has (U+0378, not assigned).
constexpr const char* kNames = R"(title: Names
table: Payslip
query: SELECT Payslip.PaySlip_No FROM Payslip WHERE Payslip.PaySlip_No = 'P1'
page: A4 portrait | margins 10, 10, 10, 10
band: report header | height 60
text: 0, 0, 190, 6 | TAN WEI MING 陈伟明 | font Liberation Sans 10
text: 0, 10, 190, 6 | 林美玲 | font Liberation Sans 10 bold
text: 0, 20, 190, 6 | ராஜேந்திரன் கோபால் | font Liberation Sans 10
text: 0, 30, 190, 6 | லெட்சுமி ஸ்ரீதேவி | right | font Liberation Serif 10 bold
text: 0, 40, 190, 6 | A͸B | font Liberation Sans 10
)";

QString Tool(const QString& tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) ADD_FAILURE() << tool.toStdString() << " (poppler-utils) is not installed";
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(-1);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The leftmost and rightmost dark columns between two heights (millimetres)
// of a page drawn at 150 dots per inch.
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

const report::FontFace& Face(const char* family, bool bold = false) {
  report::FontDefinition font;
  font.family = QString::fromLatin1(family);
  font.bold = bold;
  return report::FontFace::Of(font);
}

// The glyph numbers of a shaped line, run by run, with each run's face.
std::vector<std::pair<QString, std::vector<uint16_t>>> Glyphs(const QString& text, const report::FontFace& face) {
  report::LineShaper shaper;
  shaper.Shape(text, face, 10);
  std::vector<std::pair<QString, std::vector<uint16_t>>> runs;
  for (const report::GlyphRun& run : shaper.Runs()) {
    std::vector<uint16_t> glyphs;
    for (size_t k = run.first; k < run.last; ++k) glyphs.push_back(shaper.Glyphs()[k].glyph);
    runs.emplace_back(run.face->PostScriptName(), glyphs);
  }
  return runs;
}

class ScriptsTest : public testing::Test {
 protected:
  report::ReportContent Names() {
    report::ReportDocument document =
        report::ReportDocument::Open(fixture.WriteReport(QStringLiteral("Names.rpt"), QString::fromUtf8(kNames)));
    document.Tables()[0].AddConnectionProperty(QStringLiteral("DSN"), QStringLiteral("CO1"));
    return document.Compute();
  }

  QString WritePdf(const report::ReportContent& content) {
    const QString path = folder.File(QStringLiteral("names.pdf"));
    report::RenderPdf(content, path);
    return path;
  }

  EngineFixture fixture;
  TempFolder folder;
};

TEST_F(ScriptsTest, HanAndTamilNamesReadBackFromThePdf) {
  const QStringList pages = PdfPages(WritePdf(Names()));
  ASSERT_EQ(pages.size(), 1);
  for (const char* name : {"TAN WEI MING 陈伟明", "林美玲", "ராஜேந்திரன் கோபால்", "லெட்சுமி ஸ்ரீதேவி"})
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8(name))) << name << "\n" << pages[0].toStdString();
}

// The look's faces and, for the characters they lack, the faces fontconfig
// finds in the same look (bold for bold), each embedded as a subset that
// reads back to its characters; a character no face has leaves no face.
TEST_F(ScriptsTest, FacesThatHaveTheCharactersAreEmbedded) {
  const QString fonts = Tool(QStringLiteral("pdffonts"), {WritePdf(Names())});
  const QStringList lines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
  const auto line = [&](const QString& name) {
    for (const QString& found : lines)
      if (QRegularExpression(QStringLiteral("^[A-Z]{6}\\+") + name + QStringLiteral(" ")).match(found).hasMatch()) return found;
    return QString();
  };
  const QString cff = QStringLiteral(R"( +CID Type 0C +Identity-H +yes yes yes)");
  const QString trueType = QStringLiteral(R"( +CID TrueType +Identity-H +yes yes yes)");
  EXPECT_TRUE(line(QStringLiteral("NotoSansCJKsc-Regular")).contains(QRegularExpression(cff))) << fonts.toStdString();
  EXPECT_TRUE(line(QStringLiteral("NotoSansCJKsc-Bold")).contains(QRegularExpression(cff))) << fonts.toStdString();
  EXPECT_TRUE(line(QStringLiteral("NotoSansTamil\\S*-Regular")).contains(QRegularExpression(trueType))) << fonts.toStdString();
  EXPECT_TRUE(line(QStringLiteral("NotoSansTamil\\S*-Bold")).contains(QRegularExpression(trueType))) << fonts.toStdString();
  EXPECT_TRUE(line(QStringLiteral("LiberationSans")).contains(QRegularExpression(trueType))) << fonts.toStdString();
  EXPECT_TRUE(line(QStringLiteral("LiberationSerif-Bold")).contains(QRegularExpression(trueType))) << fonts.toStdString();
  // Liberation Sans Bold is the look of 林美玲's line, though it draws none of it.
  EXPECT_EQ(lines.size(), 7) << fonts.toStdString();
}

// Tamil takes HarfBuzz's shaping: a vowel sign written after its consonant
// is drawn before it (லெ), one in two parts on either side (கோ: ே, க, ா), a
// conjunct as one glyph of its own (ஸ்ரீ), none of which a glyph per
// character gives.
TEST_F(ScriptsTest, TamilIsShaped) {
  const report::FontFace& look = Face("Liberation Sans");
  const report::FontFace* tamil = look.Fallback(U'க');
  ASSERT_NE(tamil, nullptr);
  const auto glyph = [&](char32_t character) { return tamil->Glyph(character); };

  const auto le = Glyphs(QStringLiteral("லெ"), look);
  ASSERT_EQ(le.size(), 1u);
  EXPECT_EQ(le[0].first, tamil->PostScriptName());
  EXPECT_EQ(le[0].second, (std::vector<uint16_t>{glyph(U'ெ'), glyph(U'ல')}));

  const auto ko = Glyphs(QStringLiteral("கோ"), look);
  ASSERT_EQ(ko.size(), 1u);
  EXPECT_EQ(ko[0].second, (std::vector<uint16_t>{glyph(U'ே'), glyph(U'க'), glyph(U'ா')}));

  const auto sri = Glyphs(QStringLiteral("ஸ்ரீ"), look);
  ASSERT_EQ(sri.size(), 1u);
  ASSERT_EQ(sri[0].second.size(), 1u) << "one conjunct glyph";
  for (char32_t character : {U'ஸ', U'்', U'ர', U'ீ'}) EXPECT_NE(sri[0].second[0], glyph(character));

  // A Latin name beside it keeps the look's face, a glyph per character.
  const auto mixed = Glyphs(QStringLiteral("KUMAR குமார்"), look);
  ASSERT_EQ(mixed.size(), 2u);
  EXPECT_EQ(mixed[0].first, look.PostScriptName());
  EXPECT_EQ(mixed[0].second.size(), 6u);
  EXPECT_EQ(mixed[1].first, tamil->PostScriptName());
}

// Qt draws the stand-in faces on the screen as the PDF draws them: the same
// face (so the same glyph numbers), and each line's ink starting and ending
// within a dot of the PDF's.
TEST_F(ScriptsTest, ScreenAndPdfDrawTheNamesAlike) {
  const report::FontFace& look = Face("Liberation Sans");
  for (char32_t character : {U'陈', U'க'}) {
    const report::FontFace* face = look.Fallback(character);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Raw().fontTable("head"), face->Table("head")) << face->PostScriptName().toStdString();
    EXPECT_EQ(face->Raw().glyphIndexesForString(QString::fromUcs4(&character, 1)).value(0), face->Glyph(character));
  }

  const report::ReportContent content = Names();
  const QString pdf = WritePdf(content);
  const QString stem = folder.File(QStringLiteral("names"));
  Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
  const QImage printed(stem + QStringLiteral(".png"));
  const QImage screen = PageImage(content, 1, Qt::white);
  SaveRender(printed, QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("names-pdf.png"));
  SaveRender(screen, QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("names-screen.png"));
  ASSERT_EQ(printed.width(), screen.width());
  for (double top : {10.0, 20.0, 30.0, 40.0}) {
    const auto [pdfLeft, pdfRight] = InkAcross(printed, top, top + 6);
    const auto [screenLeft, screenRight] = InkAcross(screen, top, top + 6);
    EXPECT_NEAR(pdfLeft, screenLeft, 1) << top;
    EXPECT_NEAR(pdfRight, screenRight, 1) << top;
  }
}

}  // namespace
