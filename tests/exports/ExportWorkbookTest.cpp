// The export's workbook, read back by the independent reader: the result
// table's rows under their column names, numbers as numbers, going on over
// further sheets that repeat the names.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "ExportFixture.h"
#include "WorkbookReader.h"
#include "exports/ExportWorkbook.h"

namespace {

// Every cell the reader finds, one line each: "sheet row,column type value".
QString Cells(const ReadWorkbook& book) {
  QStringList lines;
  for (const auto& [place, cell] : book.cells) {
    const auto& [sheet, row, column] = place;
    lines << QString("%1 %2,%3 %4 %5").arg(sheet).arg(row).arg(column).arg(cell.type, cell.value);
  }
  return lines.join('\n');
}

}  // namespace

class ExportWorkbookTest : public ExportTest {
 protected:
  void SetUp() override {
    if (!WorkbookReaderAvailable()) GTEST_SKIP() << "perl with Spreadsheet::ParseExcel is not installed";
    ExportTest::SetUp();
  }
};

// Five rows on sheets that hold three: the names and two rows on the first,
// the names again and two rows on the second, the names and the last row on
// the third. A number stays a number, a text that reads as one stays text,
// and an empty or Null value leaves its cell empty.
TEST_F(ExportWorkbookTest, RowsGoUnderTheirNamesOntoFurtherSheets) {
  temp.ExecuteNative("DROP TABLE BreltPayrollExport");
  temp.ExecuteNative(
      "CREATE TABLE BreltPayrollExport (\"Employee No\" TEXT, \"Employee Name\" TEXT, Basic REAL, \"Meal(A01)\" TEXT)");
  temp.ExecuteNative(
      "INSERT INTO BreltPayrollExport VALUES ('E1', 'O''Brien Lee', 2500.5, '150'), ('E2', '', 0, NULL), "
      "('E3', 'Siti', NULL, '80.50'), ('E4', 'Ah Kow', 1200, ''), ('0005', 'Tan', 3000, '20')");

  const QString path = folder.File("Book1.xls");
  ExportWorkbook::Write(temp, path, 3);
  QString error;
  const std::optional<ReadWorkbook> book = ReadWithIndependentReader(path, &error);
  ASSERT_TRUE(book) << error.toStdString();

  EXPECT_EQ(book->sheets,
            (QStringList{"BreltPayrollExport", "BreltPayrollExport (2)", "BreltPayrollExport (3)"}));
  EXPECT_EQ(Cells(*book).toStdString(),
            "BreltPayrollExport 0,0 Text Employee No\n"
            "BreltPayrollExport 0,1 Text Employee Name\n"
            "BreltPayrollExport 0,2 Text Basic\n"
            "BreltPayrollExport 0,3 Text Meal(A01)\n"
            "BreltPayrollExport 1,0 Text E1\n"
            "BreltPayrollExport 1,1 Text O'Brien Lee\n"
            "BreltPayrollExport 1,2 Numeric 2500.5\n"
            "BreltPayrollExport 1,3 Text 150\n"
            "BreltPayrollExport 2,0 Text E2\n"
            "BreltPayrollExport 2,2 Numeric 0\n"
            "BreltPayrollExport (2) 0,0 Text Employee No\n"
            "BreltPayrollExport (2) 0,1 Text Employee Name\n"
            "BreltPayrollExport (2) 0,2 Text Basic\n"
            "BreltPayrollExport (2) 0,3 Text Meal(A01)\n"
            "BreltPayrollExport (2) 1,0 Text E3\n"
            "BreltPayrollExport (2) 1,1 Text Siti\n"
            "BreltPayrollExport (2) 1,3 Text 80.50\n"
            "BreltPayrollExport (2) 2,0 Text E4\n"
            "BreltPayrollExport (2) 2,1 Text Ah Kow\n"
            "BreltPayrollExport (2) 2,2 Numeric 1200\n"
            "BreltPayrollExport (3) 0,0 Text Employee No\n"
            "BreltPayrollExport (3) 0,1 Text Employee Name\n"
            "BreltPayrollExport (3) 0,2 Text Basic\n"
            "BreltPayrollExport (3) 0,3 Text Meal(A01)\n"
            "BreltPayrollExport (3) 1,0 Text 0005\n"
            "BreltPayrollExport (3) 1,1 Text Tan\n"
            "BreltPayrollExport (3) 1,2 Numeric 3000\n"
            "BreltPayrollExport (3) 1,3 Text 20");
}

// A workbook that cannot be written (its folder is missing) is refused
// without a file left behind.
TEST_F(ExportWorkbookTest, AWorkbookThatCannotBeWrittenThrows) {
  const QString path = folder.File("missing/Book1.xls");
  EXPECT_ANY_THROW(ExportWorkbook::Write(temp, path));
  EXPECT_FALSE(QFileInfo::exists(path));
}
