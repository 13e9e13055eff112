/*
 * Tests ContinuedSheet, which spreads the rows of one logical sheet over several workbook sheets
 * of a fixed row count. Each further sheet repeats the header rows and is named "Name (n)", with
 * the name shortened so the whole fits 31 characters. Rows are written out of order and laid out
 * by Finish. The saved file is read back through the ReadBackTest fixture.
 */
#include "platform/sheet/ContinuedSheet.h"

#include <gtest/gtest.h>

#include "ReadBackFixture.h"

namespace {

using ContinuedSheetTest = ReadBackTest;

// A missing cell reads "(none)", so the case table can expect empty places and a failure prints
// readably.
QString TextAt(const ReadWorkbook& book, const QString& sheet, int row, int column) {
  const ReadCell* cell = book.Cell(sheet, row, column);
  return cell ? cell->value : QStringLiteral("(none)");
}

// Sheets of four rows: a title row, a header row repeated on every further
// sheet, and eight lines written last first; the further sheets hold three
// lines each under the header.
TEST_F(ContinuedSheetTest, RowsPastASheetGoOnUnderTheHeaderRowOnFurtherSheets) {
  sheet::Workbook book;
  sheet::ContinuedSheet sheet(book, QStringLiteral("Lines"), 4);
  sheet.RepeatRows(1, 1);
  sheet::CellStyle bold;
  bold.font.bold = true;
  sheet.SetText(0, 0, QStringLiteral("Title"));
  for (int line = 8; line >= 1; --line) {
    sheet.SetText(line + 1, 0, QStringLiteral("line %1").arg(line));
    sheet.SetNumber(line + 1, 1, line * 1.5);
  }
  // The header is written after the lines, so the repeated copies must come from the rows as they
  // stand at Finish, not from the order of the writes.
  sheet.SetText(1, 0, QStringLiteral("Line"), bold);
  sheet.SetText(1, 1, QStringLiteral("Amount"), bold);
  sheet.SetColumnWidth(1, 20);
  sheet.Finish();

  const ReadWorkbook read = SaveAndRead(book);
  ASSERT_EQ(read.sheets, (QStringList{"Lines", "Lines (2)", "Lines (3)"}));
  const struct {
    const char* sheet;
    int row;
    const char* line;
    const char* amount;
  } cases[] = {
      {"Lines", 0, "Title", "(none)"},   {"Lines", 1, "Line", "Amount"},       {"Lines", 2, "line 1", "1.5"},
      {"Lines", 3, "line 2", "3"},       {"Lines (2)", 0, "Line", "Amount"},   {"Lines (2)", 1, "line 3", "4.5"},
      {"Lines (2)", 2, "line 4", "6"},   {"Lines (2)", 3, "line 5", "7.5"},    {"Lines (3)", 0, "Line", "Amount"},
      {"Lines (3)", 1, "line 6", "9"},   {"Lines (3)", 2, "line 7", "10.5"},   {"Lines (3)", 3, "line 8", "12"},
  };
  for (const auto& c : cases) {
    const QString where = QStringLiteral("%1 row %2").arg(QString::fromLatin1(c.sheet)).arg(c.row);
    EXPECT_EQ(TextAt(read, c.sheet, c.row, 0).toStdString(), c.line) << where.toStdString();
    EXPECT_EQ(TextAt(read, c.sheet, c.row, 1).toStdString(), c.amount) << where.toStdString();
  }
  EXPECT_EQ(TextAt(read, "Lines (3)", 4, 0), QStringLiteral("(none)"));
  for (const QString name : {"Lines", "Lines (2)", "Lines (3)"}) {
    ASSERT_NE(read.Cell(name, name == "Lines" ? 1 : 0, 0), nullptr);
    EXPECT_TRUE(read.Cell(name, name == "Lines" ? 1 : 0, 0)->bold) << name.toStdString();
    // The bold of the header and the width of column 1 must reach every further sheet.
    EXPECT_NEAR(read.columnWidths.at({name, 1}), 20, 0.2) << name.toStdString();
  }
}

// A further sheet's name keeps its number within the 31 characters a sheet
// name may have; a sheet that never runs over stays alone.
TEST_F(ContinuedSheetTest, FurtherSheetsAreNumberedWithinTheLongestName) {
  const struct {
    QString name;
    int rows;
    QStringList sheets;
  } cases[] = {
      {QStringLiteral("Monthly Payslip Summary By Busi"), 5,
       {"Monthly Payslip Summary By Busi", "Monthly Payslip Summary By (2)", "Monthly Payslip Summary By (3)"}},
      {QStringLiteral("Short"), 2, {"Short"}},
  };
  for (const auto& c : cases) {
    sheet::Workbook book;
    // Two rows per sheet with no repeated header. Five rows fill rows 0-1, 2-3 and 4, giving three
    // sheets, and two rows fit on one. The 31-character name is shortened to 26 characters so that
    // " (2)" fits.
    sheet::ContinuedSheet sheet(book, c.name, 2);
    for (int row = 0; row < c.rows; ++row) sheet.SetNumber(row, 0, row);
    sheet.Finish();
    EXPECT_EQ(SaveAndRead(book).sheets, c.sheets) << c.name.toStdString();
  }
}

}  // namespace
