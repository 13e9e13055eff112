/*
 * Checks that report content written as a legacy .xls workbook reads back as the expected cells,
 * formats, sheet names and column widths through a reader independent of the writer. Each fixture
 * test builds content from a fixture report, an inline report text or a single hand-made line
 * (OneLine), renders it with RenderWorkbook and reads it back through RenderAndRead. Dump flattens
 * what was read into text compared against expected files. SetUp skips every fixture test when the
 * reader is missing. Tests that fix the clock release it right after Compute, so only the computed
 * content carries the fixed date.
 */
#include "platform/report/engine/SheetRenderer.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "EngineFixture.h"
#include "TempFolder.h"
#include "WorkbookReader.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/sheet/SheetError.h"
#include "platform/winenv/Clock.h"
#include "platform/winenv/FileAtName.h"

namespace {

using report::Alignment;
using report::ReportContent;
using report::SheetLayout;

// Zero-based row and column to an A1 name, e.g. row 0, column 2 gives "C1"; the column is a single
// letter counted from 'A'.
QString CellName(int row, int column) { return QChar('A' + column) + QString::number(row + 1); }

// What the reader found, one line per cell in sheet order, then the column
// widths in whole characters:
// "A1 | Text | value | format | plain, bold or bold bottom border", "width | A | 8".
QString Dump(const ReadWorkbook& book) {
  // Each cell becomes one line whose fields are joined by this separator, the same layout the
  // expected text files hold.
  const QString separator = QStringLiteral(" | ");
  QStringList lines;
  // Each place is (sheet, row, column); the sheet is not written, so cells of every sheet run
  // together in the reader's order.
  for (const auto& [place, cell] : book.cells) {
    const auto& [sheet, row, column] = place;
    QStringList style;
    if (cell.bold) style << QStringLiteral("bold");
    // The fourth comma-separated field of borders is taken as the bottom border; a list shorter
    // than four fields yields an empty string, which differs from "0" and so also reads as a
    // bottom border.
    if (cell.borders.split(QLatin1Char(',')).value(3) != QLatin1String("0")) style << QStringLiteral("bottom border");
    if (style.isEmpty()) style << QStringLiteral("plain");
    // The style word is never empty, because "plain" stands in when neither bold nor border was
    // found.
    lines << QStringList{CellName(row, column), cell.type, cell.value, cell.format, style.join(QLatin1Char(' '))}.join(separator);
  }
  // Widths are rounded to whole characters, and place.second is the zero-based column turned into
  // a letter.
  for (const auto& [place, width] : book.columnWidths)
    lines << QStringList{QStringLiteral("width"), QString(QChar('A' + place.second)), QString::number(qRound(width))}.join(separator);
  // Ends with a newline so the last line is terminated like the others.
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Content with no layout: one left-aligned column of width 10 per cell, captioned C1, C2 and so
// on, and a single detail line. An empty line gives content with no columns at all.
ReportContent OneLine(const QString& title, const report::CellLine& cells) {
  ReportContent content;
  content.title = title;
  for (size_t c = 0; c < cells.size(); ++c) content.columns.push_back({QStringLiteral("C%1").arg(c + 1), 10, Alignment::Left});
  content.body.details.push_back(cells);
  return content;
}

class SheetRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here means no test of this fixture runs or fails when the reader cannot be started.
    if (!WorkbookReaderAvailable()) GTEST_SKIP() << "perl with Spreadsheet::ParseExcel is not installed";
  }

  // The advance summary: two units, each with its vouchers subreport, a
  // count under Employee and a money sum under Advance.
  ReportContent Advance() {
    // Both the main table and the Vouchers subreport's table need a connection before Compute can
    // read rows.
    report::ReportDocument document = report::ReportDocument::Open(EngineFixture::FixtureFile(QStringLiteral("Advance.rpt")));
    document.Tables()[0].AddConnectionProperty(QStringLiteral("DSN"), QStringLiteral("CO1"));
    document.OpenSubreport(QStringLiteral("Vouchers")).Tables()[0].SetLogOnInfo(QStringLiteral("CO1"), QStringLiteral("CO1.mdb"), {}, {});
    // Parameter 1 takes one value and parameter 2 takes two ("D" and "M").
    document.ParameterFields(1).AddValue(QStringLiteral("03-2025"));
    document.ParameterFields(2).AddValue(QStringLiteral("D"));
    document.ParameterFields(2).AddValue(QStringLiteral("M"));
    return document.Compute();
  }

  // Renders to the same file name on every call, then reads it back with the independent reader.
  ReadWorkbook RenderAndRead(const ReportContent& content, SheetLayout layout) {
    const QString path = folder.File(QStringLiteral("report.xls"));
    // A test renders one name again and again, as a clerk who agrees to
    // replace the file each time.
    winenv::AgreeToReplace(path);
    // Rendering happens only after AgreeToReplace, so a file from an earlier call in the same test
    // can be overwritten.
    report::RenderWorkbook(content, layout, path);
    QString error;
    const std::optional<ReadWorkbook> book = ReadWithIndependentReader(path, &error);
    // A refused workbook records a failure and yields an empty ReadWorkbook, so the expectations
    // that follow fail on values rather than on a missing optional.
    if (!book) ADD_FAILURE() << "the reader refused the workbook: " << error.toStdString();
    return book.value_or(ReadWorkbook{});
  }

  EngineFixture fixture;
  TempFolder folder;
};

// Both layouts are rendered from one computed content, so any difference between the two expected
// files comes from the layout alone.
TEST_F(SheetRendererTest, LayoutsMatchTheirExpectedCells) {
  const ReportContent content = Advance();
  const struct {
    SheetLayout layout;
    const char* expected;
  } cases[] = {
      {SheetLayout::Formatted, "SheetRendererFormatted.txt"},
      {SheetLayout::DataOnly, "SheetRendererDataOnly.txt"},
  };
  for (const auto& c : cases) {
    const ReadWorkbook book = RenderAndRead(content, c.layout);
    EXPECT_EQ(book.sheets, QStringList{QStringLiteral("Advance Summary")}) << c.expected;
    EXPECT_EQ(Dump(book).toStdString(), EngineFixture::ExpectedText(QString::fromLatin1(c.expected)).toStdString()) << c.expected;
  }
}

// The banded Slips report (see LayoutTest): rows and columns where its texts
// and fields are printed, or its detail bands only.
TEST_F(SheetRendererTest, BandedLayoutsMatchTheirExpectedCells) {
  // The date the report prints comes from this fixed clock; it is released once the content is
  // computed.
  winenv::Clock::Fix(QDateTime(QDate(2025, 4, 30), QTime(9, 0)));
  report::ReportDocument document = report::ReportDocument::Open(EngineFixture::FixtureFile(QStringLiteral("Slips.rpt")));
  document.Tables()[0].AddConnectionProperty(QStringLiteral("DSN"), QStringLiteral("CO1"));
  const ReportContent content = document.Compute();
  winenv::Clock::Release();
  const struct {
    SheetLayout layout;
    const char* expected;
  } cases[] = {
      {SheetLayout::Formatted, "SlipsSheetFormatted.txt"},
      {SheetLayout::DataOnly, "SlipsSheetDataOnly.txt"},
  };
  for (const auto& c : cases) {
    const ReadWorkbook book = RenderAndRead(content, c.layout);
    EXPECT_EQ(book.sheets, QStringList{QStringLiteral("Slips")}) << c.expected;
    EXPECT_EQ(Dump(book).toStdString(), EngineFixture::ExpectedText(QString::fromLatin1(c.expected)).toStdString()) << c.expected;
  }
}

// A total too wide for its column stands a line lower, its box reaching
// over the column beside it: in the sheet it stays under its heading, on
// its own row, and the box's left edge makes no column of its own.
TEST_F(SheetRendererTest, ATotalReachingOverTheColumnBesideItStaysUnderItsHeading) {
  // The footer's total field starts at 20 mm with width 50, spanning the Advance column at 40 mm;
  // it sits 5 mm down, so it lands on the row below "Total".
  const ReportContent content = fixture
                                    .OpenOnCompany(QStringLiteral("Reaching.rpt"),
                                                   QStringLiteral("title: Reaching\n"
                                                                  "table: Payslip\n"
                                                                  "query: SELECT PaySlip_No, Advance FROM Payslip ORDER BY PaySlip_No\n"
                                                                  "page: A4 portrait | margins 10, 10, 10, 10\n"
                                                                  "total: Advance | sum | {Payslip.Advance}\n"
                                                                  "band: page header | height 5\n"
                                                                  "text: 0, 0, 30, 5 | Slip\n"
                                                                  "text: 40, 0, 30, 5 | Advance | right\n"
                                                                  "text: 80, 0, 30, 5 | Again | right\n"
                                                                  "band: detail | height 5\n"
                                                                  "text: 0, 0, 30, 5 | {Payslip.PaySlip_No}\n"
                                                                  "field: 40, 0, 30, 5 | {Payslip.Advance} | format #,##0.00 | right\n"
                                                                  "field: 80, 0, 30, 5 | {Payslip.Advance} | format #,##0.00 | right\n"
                                                                  "band: report footer | height 10\n"
                                                                  "text: 0, 0, 18, 5 | Total\n"
                                                                  "field: 20, 5, 50, 5 | {#Advance} | format #,##0.00 | right\n"
                                                                  "field: 80, 0, 30, 5 | {#Advance} | format #,##0.00 | right\n"))
                                    .Compute();
  const ReadWorkbook book = RenderAndRead(content, SheetLayout::Formatted);
  QStringList cells;
  for (const auto& [place, cell] : book.cells) {
    // Numeric cells are printed with up to 15 significant digits, so 1315.5 reads as "1315.5"
    // whatever text the reader gives for it.
    const QString value = cell.type == QLatin1String("Numeric") ? QString::number(cell.value.toDouble(), 'g', 15) : cell.value;
    cells << CellName(std::get<1>(place), std::get<2>(place)) + QLatin1Char(' ') + value;
  }
  // Row 7 holds "Total" and the 80 mm total in C; the wide total drops to row 8 and lands in
  // column B under "Advance", and its 20 mm left edge adds no column.
  EXPECT_EQ(cells.join(QLatin1Char('\n')).toStdString(),
            "A1 Slip\nB1 Advance\nC1 Again\n"
            "A2 P1\nB2 1250\nC2 1250\nA3 P2\nB3 20\nC3 20\nA4 P3\nB4 0\nC4 0\n"
            "A5 P4\nB5 30.5\nC5 30.5\nA6 P5\nB6 15\nC6 15\n"
            "A7 Total\nC7 1315.5\nB8 1315.5");
}

TEST_F(SheetRendererTest, OnlyNumberValuesBecomeNumberCells) {
  const struct {
    const char* what;
    report::Cell cell;
    // A null type marks a value that must leave its cell empty.
    const char* type;  // none: no cell
    const char* value;
  } cases[] = {
      {"a code that looks like a number", {QStringLiteral("00123"), QString()}, "Text", "00123"},
      {"an integer", {7, QString()}, "Numeric", "7"},
      {"a formatted real", {-1234.5, QStringLiteral("#,##0.00")}, "Numeric", "-1234.5"},
      {"a date, as the report shows it", {QDate(2025, 3, 5), QStringLiteral("dd-MM-yyyy")}, "Text", "05-03-2025"},
      {"a Yes/No value", {true, QString()}, "Text", "True"},
      {"Null", {QVariant(), QString()}, nullptr, nullptr},
  };
  report::CellLine cells;
  for (const auto& c : cases) cells.push_back(c.cell);

  // Row 0 holds the captions, so the values are read from row 1, one column per case.
  const ReadWorkbook book = RenderAndRead(OneLine(QStringLiteral("Values"), cells), SheetLayout::DataOnly);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const ReadCell* cell = book.Cell(QStringLiteral("Values"), 1, i);
    // Null writes no cell at all, so the reader returns nullptr there.
    if (!cases[i].type) {
      EXPECT_EQ(cell, nullptr) << cases[i].what;
      continue;
    }
    ASSERT_NE(cell, nullptr) << cases[i].what;
    EXPECT_EQ(cell->type.toStdString(), cases[i].type) << cases[i].what;
    EXPECT_EQ(cell->value.toStdString(), cases[i].value) << cases[i].what;
  }
}

// Every case writes 1234.5; only the format differs, so the reader's format is the only thing that
// can vary.
TEST_F(SheetRendererTest, NumberCellsTakeTheirVbFormatWhenTheSheetCanShowIt) {
  const struct {
    const char* vbFormat;
    const char* sheetFormat;
  } cases[] = {
      {"#,##0.00", "#,##0.00"},
      {"###0.00", "###0.00"},
      {"0", "0"},
      {"0.00%", "0.00%"},
      {"#,##0.00;(#,##0.00)", "#,##0.00;(#,##0.00)"},
      {"Standard", "#,##0.00"},
      {"fixed", "0.00"},
      {"Percent", "0.00%"},
      {"General Number", "General"},
      {"", "General"},
      {"dd-MM-yyyy", "General"},
      {"Yes/No", "General"},
  };
  report::CellLine cells;
  // Named formats ("Standard", "fixed", "Percent") become sheet formats, while date, Yes/No, empty
  // and "General Number" fall back to General.
  for (const auto& c : cases) cells.emplace_back(1234.5, QString::fromLatin1(c.vbFormat));

  const ReadWorkbook book = RenderAndRead(OneLine(QStringLiteral("Formats"), cells), SheetLayout::DataOnly);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const ReadCell* cell = book.Cell(QStringLiteral("Formats"), 1, i);
    ASSERT_NE(cell, nullptr) << cases[i].vbFormat;
    EXPECT_EQ(cell->type.toStdString(), "Numeric") << cases[i].vbFormat;
    EXPECT_EQ(cell->format.toStdString(), cases[i].sheetFormat) << cases[i].vbFormat;
  }
}

TEST_F(SheetRendererTest, SheetIsNamedAfterTheTitle) {
  const struct {
    QString title;
    QString sheet;
  } cases[] = {
      {QString(), QStringLiteral("Report")},
      {QStringLiteral("   "), QStringLiteral("Report")},
      {QStringLiteral("Payroll 03/2025: [HQ] *?\\"), QStringLiteral("Payroll 03_2025_ _HQ_ ___")},
      {QStringLiteral("Monthly Payslip Summary By Business Unit"), QStringLiteral("Monthly Payslip Summary By Busi")},
      {QStringLiteral("'Quoted'"), QStringLiteral("_Quoted_")},
      {QStringLiteral("Employee's Listing"), QStringLiteral("Employee's Listing")},
  };
  for (const auto& c : cases) {
    // One text cell whose format is "x" is enough to produce a sheet.
    const ReadWorkbook book = RenderAndRead(OneLine(c.title, {{QStringLiteral("x"), QStringLiteral("x")}}), SheetLayout::Formatted);
    EXPECT_EQ(book.sheets, QStringList{c.sheet}) << c.title.toStdString();
  }
}

// With the captions, one row more than a sheet holds: the last line goes on
// a second sheet under the captions repeated.
TEST_F(SheetRendererTest, RowsPastASheetGoOnOnANextSheetUnderTheCaptions) {
  // 65536 detail lines plus the caption row make 65537 rows, one more than the first sheet takes.
  ReportContent content = OneLine(QStringLiteral("Long"), {{QStringLiteral("x"), QString()}, {1.5, QString()}});
  // resize copies the first line into every new slot, and then only the last slot is replaced, so
  // "last" is the single row that must overflow.
  content.body.details.resize(65536, content.body.details.front());
  content.body.details.back() = {{QStringLiteral("last"), QString()}, {2.5, QString()}};
  const ReadWorkbook book = RenderAndRead(content, SheetLayout::DataOnly);
  ASSERT_EQ(book.sheets, (QStringList{"Long", "Long (2)"}));
  const struct {
    const char* sheet;
    int row;
    const char* first;
    const char* second;
  } cases[] = {
      {"Long", 0, "C1", "C2"},     {"Long", 1, "x", "1.5"},         {"Long", 65535, "x", "1.5"},
      {"Long (2)", 0, "C1", "C2"}, {"Long (2)", 1, "last", "2.5"},
  };
  for (const auto& c : cases) {
    for (int column = 0; column < 2; ++column) {
      const ReadCell* cell = book.Cell(QString::fromLatin1(c.sheet), c.row, column);
      ASSERT_NE(cell, nullptr) << c.sheet << " " << c.row << " " << column;
      EXPECT_EQ(cell->value.toStdString(), column == 0 ? c.first : c.second) << c.sheet << " " << c.row;
    }
  }
  // The second sheet holds only the repeated captions and "last", so row 2 is empty.
  EXPECT_EQ(book.Cell(QStringLiteral("Long (2)"), 2, 0), nullptr);
  // The repeated captions keep their bold style.
  EXPECT_TRUE(book.Cell(QStringLiteral("Long (2)"), 0, 0)->bold);
}

// The Slips layout on sheets of six rows: each further sheet starts under
// the first page's page header ("Slips of HQ" and the print date), then the
// rows of the one-sheet workbook (SlipsSheetFormatted.txt) carry on, five a
// sheet.
TEST_F(SheetRendererTest, ALaidOutReportGoesOnUnderItsPageHeader) {
  winenv::Clock::Fix(QDateTime(QDate(2025, 4, 30), QTime(9, 0)));
  report::ReportDocument document = report::ReportDocument::Open(EngineFixture::FixtureFile(QStringLiteral("Slips.rpt")));
  document.Tables()[0].AddConnectionProperty(QStringLiteral("DSN"), QStringLiteral("CO1"));
  const ReportContent content = document.Compute();
  winenv::Clock::Release();
  const QString path = folder.File(QStringLiteral("slips.xls"));
  // The fourth argument caps each sheet at six rows, so the one-sheet layout is split across three
  // sheets.
  report::RenderWorkbook(content, SheetLayout::Formatted, path, 6);
  QString error;
  const std::optional<ReadWorkbook> book = ReadWithIndependentReader(path, &error);
  ASSERT_TRUE(book) << error.toStdString();
  ASSERT_EQ(book->sheets, (QStringList{"Slips", "Slips (2)", "Slips (3)"}));
  const struct {
    const char* sheet;
    int row;
    // Columns A and C are checked on each row; a missing cell compares equal to "".
    const char* a;  // "" for no cell
    const char* c;
  } cases[] = {
      {"Slips", 0, "Slips of HQ", "30-04-2025"},
      {"Slips", 1, "5 slips", ""},
      {"Slips", 5, "Unit HQ: 1280.5", ""},
      {"Slips (2)", 0, "Slips of HQ", "30-04-2025"},
      {"Slips (2)", 1, "Unit KL: 20", ""},
      {"Slips (2)", 2, "E2\naaaa\naaaa", "1300.5"},
      {"Slips (2)", 4, "E5\naaaa\naaaa", "1315.5"},
      {"Slips (2)", 5, "End", ""},
      {"Slips (3)", 0, "Slips of HQ", "30-04-2025"},
      {"Slips (3)", 1, "Page 1 of 1", ""},
  };
  for (const auto& c : cases) {
    // Only columns A (0) and C (2) are compared; column B is not looked at here.
    for (const auto& [column, expected] : {std::pair{0, c.a}, std::pair{2, c.c}}) {
      const ReadCell* cell = book->Cell(QString::fromLatin1(c.sheet), c.row, column);
      EXPECT_EQ(cell ? cell->value.toStdString() : std::string(), expected) << c.sheet << " " << c.row << " " << column;
    }
  }
  EXPECT_EQ(book->Cell(QStringLiteral("Slips (3)"), 2, 0), nullptr);
  // The third sheet holds only the header and one line, yet column C there still has a width of
  // about 20 characters.
  EXPECT_NEAR(book->columnWidths.at({QStringLiteral("Slips (3)"), 2}), 20, 0.2);
}

TEST(SheetRendererWriteTest, WorkbookThatCannotBeWrittenThrowsAndLeavesTheFolderAsItWas) {
  TempFolder folder;
  // A file placed beforehand, so the test can see that a failed render leaves it intact.
  const QString existing = folder.File(QStringLiteral("old.xls"));
  QFile old(existing);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();

  const struct {
    const char* what;
    QString path;
    ReportContent content;
  } cases[] = {
      {"missing folder", folder.File(QStringLiteral("no such folder/report.xls")), OneLine(QStringLiteral("R"), {})},
      {"target is a folder", folder.Path(), OneLine(QStringLiteral("R"), {})},
  };
  for (const auto& c : cases) {
    // Both cases must throw SheetError rather than write anything.
    EXPECT_THROW(report::RenderWorkbook(c.content, SheetLayout::DataOnly, c.path), sheet::SheetError) << c.what;
    // After each failure the folder lists only old.xls, so no partial or temporary file is left
    // behind.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("old.xls")}) << c.what;
  }
  // The old file still holds its three bytes.
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old"));
}

}  // namespace
