/*
 * Builds workbooks through Workbook and Worksheet, saves each with SaveAndRead, and checks what
 * the independent reader finds. The checks cover sheet names, cell types and values, doubles that
 * must come back bit for bit, number format codes, font, alignment and border styles, column
 * widths, row heights, merged areas, text beyond Latin-1, and files large enough to need more of
 * the file structure. Each test saves once and then looks cells up by sheet, row and column.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

#include "ReadBackFixture.h"

namespace {

using sheet::CellStyle;
using sheet::Workbook;
using sheet::Worksheet;

using WorkbookContentTest = ReadBackTest;

TEST_F(WorkbookContentTest, SheetsTextsAndNumbersComeBackWithTheirTypes) {
  Workbook book;
  Worksheet& first = book.AddSheet("Summary");
  Worksheet& second = book.AddSheet("Details");
  first.SetText(0, 0, "Employee");
  first.SetText(0, 1, "");
  first.SetText(2, 3, "12345");  // digits written as text stay text
  first.SetNumber(2, 4, 12345);
  // Row 65535, column 255 is the last cell the tests write, so the writer must handle the far
  // corner.
  first.SetText(65535, 255, "last cell");
  second.SetText(0, 0, "Employee");  // the same text again, shared
  second.SetNumber(1, 0, 0);

  const ReadWorkbook read = SaveAndRead(book);
  EXPECT_EQ(read.sheets, QStringList({"Summary", "Details"}));
  struct Expected {
    QString sheet;
    int row, column;
    QString type, value;
  };
  const Expected cases[] = {
      {"Summary", 0, 0, "Text", "Employee"}, {"Summary", 0, 1, "Text", ""},
      {"Summary", 2, 3, "Text", "12345"},    {"Summary", 2, 4, "Numeric", "12345"},
      {"Summary", 65535, 255, "Text", "last cell"}, {"Details", 0, 0, "Text", "Employee"},
      {"Details", 1, 0, "Numeric", "0"},
  };
  for (const Expected& e : cases) {
    const ReadCell* cell = read.Cell(e.sheet, e.row, e.column);
    ASSERT_NE(cell, nullptr) << e.sheet.toStdString() << " " << e.row << "," << e.column;
    EXPECT_EQ(cell->type, e.type) << e.row << "," << e.column;
    EXPECT_EQ(cell->value, e.value) << e.row << "," << e.column;
  }
  // A cell that was never set is absent, while the empty text at 0,1 exists as a Text cell.
  EXPECT_EQ(read.Cell("Summary", 1, 0), nullptr);
}

TEST_F(WorkbookContentTest, NumbersComeBackExactly) {
  // Integers and hundredths that fit take the short form; the rest are
  // written in full. Either way the reader must get the very same double.
  const double values[] = {0,          1,           -7,         42,          1234.56,      -1234.56,
                           0.07,       0.1 + 0.2,   1.0 / 3,    1e-9,        1e10,         123456789.123,
                           536870911,  536870912,   -536870912, -536870913,  5368709.11,   5368709.12,
                           99999999.99, -0.5,       2.675,      1e300,
                           // a hundredfold that rounds to a whole number, though the value
                           // is not that number of hundredths
                           std::nextafter(100.01, 0.0)};
  Workbook book;
  Worksheet& s = book.AddSheet("Amounts");
  // The pairs either side of 2^29 = 536870912, and 5368709.11 and 5368709.12 (the same two counts
  // in hundredths), test both sides of where a short form can apply.
  for (int i = 0; i < static_cast<int>(std::size(values)); ++i) s.SetNumber(i, 0, values[i]);

  const ReadWorkbook read = SaveAndRead(book);
  for (int i = 0; i < static_cast<int>(std::size(values)); ++i) {
    const ReadCell* cell = read.Cell("Amounts", i, 0);
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_EQ(cell->type, "Numeric");
    // The comparison is exact, with no tolerance, so any rounding in either form fails.
    EXPECT_EQ(cell->value.toDouble(), values[i]) << "row " << i << " read " << cell->value.toStdString();
  }
}

TEST_F(WorkbookContentTest, NumberFormatsAsTheReaderReportsThem) {
  const struct {
    QString code;
    QString reported;
  } cases[] = {
      {"", "General"},         {"General", "General"}, {"@", "@"},
      {"0", "0"},              {"#,##0.00", "#,##0.00"}, {"###0.00", "###0.00"},
      {"dd/mm/yyyy", "dd/mm/yyyy"}, {"0.0000", "0.0000"},
  };
  Workbook book;
  Worksheet& s = book.AddSheet("Formats");
  int row = 0;
  for (const auto& c : cases) {
    CellStyle style;
    style.numberFormat = c.code;
    s.SetNumber(row++, 0, 1234.5, style);
  }
  const ReadWorkbook read = SaveAndRead(book);
  row = 0;
  for (const auto& c : cases) {
    const ReadCell* cell = read.Cell("Formats", row++, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->format, c.reported) << "code " << c.code.toStdString();
  }
}

TEST_F(WorkbookContentTest, FontsAlignmentWrapAndBorders) {
  Workbook book;
  Worksheet& s = book.AddSheet("Styles");
  CellStyle heading;
  heading.font.bold = true;
  heading.font.name = "Times New Roman";
  heading.font.points = 12;
  heading.horizontal = sheet::HorizontalAlignment::Centre;
  heading.vertical = sheet::VerticalAlignment::Top;
  heading.wrap = true;
  heading.borders = sheet::Borders::All();
  CellStyle note;
  note.font.italic = true;
  note.font.underline = true;
  note.font.colour = 0xFF0000;  // a standard colour
  note.horizontal = sheet::HorizontalAlignment::Right;
  note.borders.bottom = true;
  CellStyle ownColour;
  ownColour.font.colour = 0x123456;  // not in the standard palette
  s.SetText(0, 0, "Heading", heading);
  s.SetText(1, 0, "Note", note);
  s.SetText(2, 0, "Plain");
  s.SetText(3, 0, "Own colour", ownColour);
  s.SetNumber(4, 0, 1, ownColour);

  const ReadWorkbook read = SaveAndRead(book);
  const ReadCell* h = read.Cell("Styles", 0, 0);
  const ReadCell* n = read.Cell("Styles", 1, 0);
  const ReadCell* p = read.Cell("Styles", 2, 0);
  const ReadCell* o1 = read.Cell("Styles", 3, 0);
  const ReadCell* o2 = read.Cell("Styles", 4, 0);
  ASSERT_TRUE(h && n && p && o1 && o2);

  EXPECT_TRUE(h->bold);
  EXPECT_FALSE(h->italic);
  EXPECT_EQ(h->fontName, "Times New Roman");
  EXPECT_EQ(h->fontPoints, 12);
  // These are the reader's codes: Centre is 2 and Right is 3 horizontally, with 0 when nothing is
  // set. Top is 0 vertically, while the unset default is 2.
  EXPECT_EQ(h->horizontal, 2);
  EXPECT_EQ(h->vertical, 0);
  EXPECT_TRUE(h->wrap);
  // The bottom-only style reads "0,0,0,1", so the bottom border is the fourth field.
  EXPECT_EQ(h->borders, "1,1,1,1");

  EXPECT_FALSE(n->bold);
  EXPECT_TRUE(n->italic);
  EXPECT_TRUE(n->underline);
  EXPECT_EQ(n->fontColour, 10);
  EXPECT_EQ(n->horizontal, 3);
  EXPECT_EQ(n->borders, "0,0,0,1");

  EXPECT_FALSE(p->bold);
  EXPECT_EQ(p->fontName, "Arial");
  EXPECT_EQ(p->fontPoints, 10);
  EXPECT_EQ(p->horizontal, 0);
  EXPECT_EQ(p->vertical, 2);
  EXPECT_FALSE(p->wrap);
  EXPECT_EQ(p->borders, "0,0,0,0");

  // A colour outside the standard palette gets a palette index from 8 to 63 that is not the
  // standard colour's 10. Both cells using it share the same index.
  EXPECT_GE(o1->fontColour, 8);
  EXPECT_LE(o1->fontColour, 63);
  EXPECT_NE(o1->fontColour, 10);
  EXPECT_EQ(o1->fontColour, o2->fontColour);
}

TEST_F(WorkbookContentTest, ColumnWidthsRowHeightsAndMergedCells) {
  Workbook book;
  Worksheet& s = book.AddSheet("Layout");
  const struct {
    int column;
    double characters;
  } widths[] = {{0, 8.43}, {1, 30}, {2, 1}, {5, 0.5}, {255, 100}};
  for (const auto& w : widths) s.SetColumnWidth(w.column, w.characters);
  const struct {
    int row;
    double points;
  } heights[] = {{0, 25.5}, {3, 9.75}, {65535, 30}};
  for (const auto& h : heights) s.SetRowHeight(h.row, h.points);
  s.SetText(0, 0, "Bank payment");
  s.Merge(0, 0, 0, 3);
  s.Merge(5, 1, 7, 2);

  const ReadWorkbook read = SaveAndRead(book);
  // Widths may differ by up to 0.005 characters, including the 0.5 width and the last column, 255.
  for (const auto& w : widths) {
    const auto found = read.columnWidths.find({"Layout", w.column});
    ASSERT_NE(found, read.columnWidths.end()) << w.column;
    EXPECT_NEAR(found->second, w.characters, 0.005) << "column " << w.column;
  }
  // Column 3 lies inside the merged area but was never given a width, so it has no entry.
  EXPECT_EQ(read.columnWidths.count({"Layout", 3}), 0u);
  for (const auto& h : heights) {
    const auto found = read.rowHeights.find({"Layout", h.row});
    ASSERT_NE(found, read.rowHeights.end()) << h.row;
    // Heights must come back exactly, including 9.75 and the last row, 65535.
    EXPECT_EQ(found->second, h.points) << "row " << h.row;
  }
  // Each area is listed as the sheet name followed by the four Merge arguments in call order.
  EXPECT_EQ(read.mergedAreas, (std::vector<QString>{"Layout 0 0 0 3", "Layout 5 1 7 2"}));
}

TEST_F(WorkbookContentTest, TextsBeyondLatin1AreKept) {
  const QString texts[] = {
      QString::fromUtf8("Zakat – Muhammad Nur’s"),
      QString::fromUtf8("Café Ünal"),  // one byte a character
      QString::fromUtf8("زكاة 2025"),
      QString::fromUtf8("工资单 €"),
      QString::fromUtf8("Pay \xF0\x9F\x92\xB0 slip"),  // outside the 16-bit range
  };
  Workbook book;
  // The sheet name itself holds an en dash and a curly apostrophe, so sheet names must keep
  // characters outside Latin-1.
  Worksheet& s = book.AddSheet(QString::fromUtf8("Zakat – Nur’s"));
  for (int i = 0; i < static_cast<int>(std::size(texts)); ++i) s.SetText(i, 0, texts[i]);

  const ReadWorkbook read = SaveAndRead(book);
  EXPECT_EQ(read.sheets, QStringList({QString::fromUtf8("Zakat – Nur’s")}));
  for (int i = 0; i < static_cast<int>(std::size(texts)); ++i) {
    const ReadCell* cell = read.Cell(QString::fromUtf8("Zakat – Nur’s"), i, 0);
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_EQ(cell->value, texts[i]) << i;
  }
}

TEST_F(WorkbookContentTest, WorkbooksOfEverySizeAreRead) {
  // Small enough for the mini stream, past one record of shared strings,
  // and past the 109 allocation sectors the file header can list.
  const struct {
    const char* what;
    int rows;
    int textLength;
  } cases[] = {
      {"one cell", 1, 4},
      {"2000 rows", 2000, 12},
      {"long texts", 260, 32000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Workbook book;
    Worksheet& s = book.AddSheet("Data");
    for (int row = 0; row < c.rows; ++row) {
      // Alternate one-byte and two-byte characters, so texts are cut both ways.
      const QChar fill = row % 2 ? QChar(0x0436) : QChar('e');
      s.SetText(row, 0, QString::number(row) + QString(c.textLength, fill));
      s.SetNumber(row, 1, row * 1.25);
    }
    const ReadWorkbook read = SaveAndRead(book);
    int found = 0;
    for (int row = 0; row < c.rows; ++row) {
      const ReadCell* text = read.Cell("Data", row, 0);
      const ReadCell* number = read.Cell("Data", row, 1);
      // A missing cell is skipped rather than failing at once, so a bad file shows up as a count
      // below c.rows.
      if (!text || !number) continue;
      const QChar fill = row % 2 ? QChar(0x0436) : QChar('e');
      // The comparison adds 1 for each row whose text and number both match.
      found += text->value == QString::number(row) + QString(c.textLength, fill) && number->value.toDouble() == row * 1.25;
    }
    EXPECT_EQ(found, c.rows);
  }
}

}  // namespace
