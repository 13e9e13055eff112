/*
 * Copies the result table of the temporary database into a new workbook. The column names fill
 * sheet row 0, and each table row follows in rowid order. The continued sheet carries rows past
 * rowsPerSheet onto further sheets before the book is saved.
 */
#include "exports/ExportWorkbook.h"

#include "exports/ExportSql.h"
#include "platform/db/Connection.h"
#include "platform/sheet/ContinuedSheet.h"
#include "platform/sheet/NumberCell.h"
#include "platform/sheet/Workbook.h"

namespace ExportWorkbook {
namespace {

const QString kResultTable = QStringLiteral("BreltPayrollExport");

}  // namespace

void Write(db::Connection& temp, const QString& path, int rowsPerSheet) {
  sheet::Workbook book;
  sheet::ContinuedSheet rows(book, QString::fromLatin1(kSheetName), rowsPerSheet);
  const QStringList columns = temp.ColumnsOf(kResultTable);
  for (int c = 0; c < columns.size(); ++c) rows.SetText(0, c, columns[c]);
  // Row 0 is marked to repeat, so each further sheet opens with the names.
  rows.RepeatRows(0, 1);
  int row = 1;
  temp.ReadNative("SELECT * FROM main." + ExportSql::Name(kResultTable) + " ORDER BY rowid",
                  [&](const db::RowView& values) {
                    for (int c = 0; c < columns.size(); ++c) {
                      // A Null cell is skipped, as is an empty text, leaving the cell empty.
                      if (values.IsNull(c)) continue;
                      const QVariant value = values.Value(c);
                      if (sheet::IsNumber(value))
                        rows.SetNumber(row, c, value.toDouble());
                      else if (const QString text = value.toString(); !text.isEmpty())
                        rows.SetText(row, c, text);
                    }
                    ++row;
                  });
  rows.Finish();
  book.Save(path);
}

}  // namespace ExportWorkbook
