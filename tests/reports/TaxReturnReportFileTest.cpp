#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

#include "PageImage.h"
#include "PdfText.h"
#include "ReportFileFixture.h"
#include "platform/report/engine/DataRows.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/winenv/Clock.h"
#include "platform/report/formula/JetCondition.h"
#include "platform/report/formula/Parser.h"

namespace {

// December 2025 in the tax area KUC. E001 is paid twice in it (tax on both,
// CP38 on the second), and in November 2025 and January 2026; E002 has CP38
// only and an old IC number; E003 is a foreign worker with a passport; E004
// is of the tax area KL; E005 is not ticked; E006's payslip carries Nulls.
constexpr const char* kPayslips = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, Tax_Code, New_IC_No, Old_IC_No, Passport_No, Tax_Area) VALUES
    ('E001', 'AHMAD BIN ALI', 'SG 10234567080', '800101-14-5678', NULL, NULL, 'KUC'),
    ('E002', 'TAN MEI LING', 'SG 20345678090', NULL, 'A1234567', NULL, 'KUC'),
    ('E003', 'JOKO PRASETYO', 'SG 62646487921', NULL, NULL, 'B7537889', 'KUC'),
    ('E004', 'SITI AMINAH', 'SG 1', '900202-13-1234', NULL, NULL, 'KL'),
    ('E005', 'ZAINAB BINTI OMAR', 'SG 2', '910101-01-0101', NULL, NULL, 'KUC'),
    ('E006', 'NULL AMOUNTS', 'SG 3', '920202-02-0202', NULL, NULL, 'KUC');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, TaxAfterZakat, CP38) VALUES
    ('P1', 'E001', '2025-12-15 00:00:00', 100, 0),
    ('P2', 'E001', '2025-12-31 23:59:59', 50, 30),
    ('P3', 'E001', '2025-11-30 00:00:00', 999, 999),
    ('P4', 'E001', '2026-01-01 00:00:00', 888, 888),
    ('P5', 'E002', '2025-12-31 00:00:00', 0, 200),
    ('P6', 'E003', '2025-12-01 00:00:00', 1234.56, 0),
    ('P7', 'E004', '2025-12-31 00:00:00', 77, 0),
    ('P8', 'E005', '2025-12-31 00:00:00', 66, 0),
    ('P9', 'E006', '2025-12-31 00:00:00', NULL, NULL);
)";

// The return's twenty-one values, with the sort; the units ticked are the
// blank one, whose are the payslips here, which carry no unit.
QVariantList ReturnParameters(const QString& sortBy) {
  return {"12-2025",
          QStringList{"E001", "E002", "E003", "E004", "E006"},
          "Null",
          "KUC",
          "SYARIKAT CONTOH SDN BHD",
          "12 JALAN AMPANG, KUCHING",
          "E 9123456708",
          "LHDN, JALAN SIMPANG TIGA, KUCHING",
          "200801012345",
          "CHQ 004512",
          "MAYBANK KUCHING",
          "14-01-2026",
          2,
          2,
          "LIM AH KOW",
          "700707-07-7070",
          "FINANCE MANAGER",
          "082-333802",
          "082-333899",
          sortBy,
          QStringList{""}};
}

class TaxReturnReportFileTest : public testing::Test {
 protected:
  void SetUp() override {
    fixture.Insert(QString::fromLatin1(kPayslips));
    winenv::Clock::Fix(QDateTime(QDate(2026, 1, 14), QTime(9, 5, 7)));
  }
  void TearDown() override { winenv::Clock::Release(); }

  static report::ReportDocument Open(const QVariantList& parameters) {
    return ReportFileFixture::OpenReport(QStringLiteral("Monthly TAX Return.rpt"), parameters);
  }

  ReportFileFixture fixture;
  TempFolder folder;
};

TEST_F(TaxReturnReportFileTest, ListsTheMonthsTaxAndCp38OfTheTickedEmployeesOfTheArea) {
  const report::ReportDocument document = Open(ReturnParameters("Employee Name"));
  EXPECT_EQ(fixture.RenderText(document).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Monthly TAX Return.txt")).toStdString());
}

// The month is named in English whatever the machine's language.
TEST_F(TaxReturnReportFileTest, TheMonthIsNamedInEnglishWhateverTheLocale) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::Malay, QLocale::Malaysia));
  const QString text = fixture.RenderText(Open(ReturnParameters("Employee Name")));
  QLocale::setDefault(previous);
  EXPECT_TRUE(text.contains("\": December 2025 (12-2025)\"")) << text.toStdString();
}

// By number the lines run E001, E002, E003, and are numbered so.
TEST_F(TaxReturnReportFileTest, SortByEmployeeNumberOrdersTheLines) {
  const QString text = fixture.RenderText(Open(ReturnParameters("Employee No.")));
  const qsizetype first = text.indexOf("\"AHMAD BIN ALI\"");
  const qsizetype second = text.indexOf("\"TAN MEI LING\"");
  const qsizetype third = text.indexOf("\"JOKO PRASETYO\"");
  ASSERT_GT(first, 0);
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
}

TEST_F(TaxReturnReportFileTest, PdfShowsTheTotalsAndTheFirstPageIsDrawn) {
  const report::ReportContent content = fixture.Compute(Open(ReturnParameters("Employee Name")));
  const QString path = folder.File(QStringLiteral("tax.pdf"));
  report::RenderPdf(content, path);
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  // The CP38 total stands a line lower, under its column.
  EXPECT_TRUE(pages.first().contains(QRegularExpression("Total +1,384.56 +1,614.56\\n +230.00")))
      << pages.first().toStdString();
  EXPECT_TRUE(pages.first().contains("December 2025 (12-2025)")) << pages.first().toStdString();
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Monthly TAX Return-page1.png"));
}

// A name too long for its column runs onto a second line of its row, and the
// next row stands clear of that line as rows of one line stand apart: its
// first line starts 1 mm or more below the name's last ("JOHARI ARUMUGAM A/L
// SUPPIAH" read as one name with the next when the two touched), a Tamil
// name's too, whose letters stand taller.
TEST_F(TaxReturnReportFileTest, AWrappedNameKeepsTheNextRowClearOfItsSecondLine) {
  const QString tamil = QStringLiteral(u"\u0bae\u0bc1\u0ba4\u0bcd\u0ba4\u0bc1\u0b95\u0bcd\u0b95\u0bc1\u0bae\u0bbe\u0bb0\u0bcd "
                                       u"A/L \u0b87\u0bb0\u0bbe\u0bae\u0b9a\u0bbe\u0bae\u0bbf \u0baa\u0bbf\u0bb3\u0bcd\u0bb3\u0bc8");
  fixture.Insert(QStringLiteral("UPDATE Employee SET Employee_Name = 'JOHARI ARUMUGAM A/L SUPPIAH' WHERE Employee_No = 'E003';"
                                "UPDATE Employee SET Employee_Name = '%1' WHERE Employee_No = 'E001';").arg(tamil));
  const struct {
    const char* sortBy;
    QString wrapped, next;
  } cases[] = {{"Employee Name", QStringLiteral("JOHARI ARUMUGAM A/L SUPPIAH"), QStringLiteral("TAN MEI LING")},
               {"Employee No.", tamil, QStringLiteral("TAN MEI LING")}};
  const double line = 9 * 1.2 * 25.4 / 72;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sortBy);
    const report::ReportContent content = fixture.Compute(Open(ReturnParameters(QString::fromLatin1(c.sortBy))));
    const report::LayoutItem* name = nullptr;
    const report::LayoutItem* next = nullptr;
    for (const report::LayoutItem& item : content.layout->pages.front().items) {
      if (QString(item.text).replace(QLatin1Char('\n'), QLatin1Char(' ')) == c.wrapped) name = &item;
      if (item.text == c.next) next = &item;
    }
    ASSERT_TRUE(name && next);
    const int lines = static_cast<int>(name->text.count(QLatin1Char('\n'))) + 1;
    EXPECT_EQ(lines, 2) << name->text.toStdString();
    EXPECT_EQ(name->style->font.size, 9) << "wrapped, not set smaller";
    EXPECT_GE(next->rect.top() - (name->rect.top() + lines * line), 1 - 1e-6);
    if (c.wrapped == tamil)
      SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Monthly TAX Return-long-names-page1.png"));
  }
}

// The database finds the month's payslips by the pay date's index and the
// employees as an IN list, not row by row over every payslip.
TEST_F(TaxReturnReportFileTest, TheSelectionIsWrittenIntoTheQuery) {
  const report::ReportDocument document = Open(ReturnParameters("Employee Name"));
  const report::DocumentDefinitions definitions(document);
  const std::optional<QString> condition =
      report::formula::JetCondition(*report::formula::Parse(document.RecordSelectionFormula()), definitions);
  ASSERT_TRUE(condition);
  const QString translated = fixture.Company().Translate("SELECT * FROM Payslip WHERE " + *condition);
  EXPECT_TRUE(translated.contains("'2025-12-01'")) << translated.toStdString();
  EXPECT_TRUE(translated.contains("'2026-01-01'")) << translated.toStdString();
  EXPECT_TRUE(translated.contains("IN ('E001', 'E002', 'E003', 'E004', 'E006')")) << translated.toStdString();
}

}  // namespace
