#pragma once

#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/sheet/CellStyle.h"
#include "platform/sheet/StyleList.h"
#include "platform/sheet/TextList.h"

namespace sheet {

struct CellRange {
  int firstRow;
  int firstColumn;
  int lastRow;
  int lastColumn;
};

// One sheet of a workbook. Rows and columns count from 0; a sheet holds at
// most 65536 rows and 256 columns. Writing a cell again replaces it.
class Worksheet {
 public:
  // A text cell holds the number of its text in the workbook's TextList.
  struct TextNumber {
    quint32 number;
  };
  struct Cell {
    std::variant<TextNumber, double> value;
    int style;
  };
  // A row's cells by column, in column order: rows are written left to
  // right, so a cell is nearly always added at the end.
  struct Row {
    std::vector<std::pair<int, Cell>> cells;
    std::optional<double> heightPoints;
  };

  static constexpr int kRowCount = 65536;
  static constexpr int kColumnCount = 256;
  static constexpr int kMaxTextLength = 32767;

  Worksheet(QString name, StyleList& styles, TextList& texts);
  Worksheet(const Worksheet&) = delete;
  Worksheet& operator=(const Worksheet&) = delete;

  const QString& Name() const { return name_; }

  void SetText(int row, int column, const QString& text, const CellStyle& style = {});
  void SetNumber(int row, int column, double value, const CellStyle& style = {});
  // The same with a style already numbered by StyleNumber, for a writer of
  // many cells in few styles.
  int StyleNumber(const CellStyle& style) { return styles_.Intern(style); }
  void SetText(int row, int column, const QString& text, int styleNumber);
  void SetNumber(int row, int column, double value, int styleNumber);
  // Width in characters, as the spreadsheet program's column width shows it:
  // digits of the default font (Arial 10) that fit, 0 to 255. The program
  // keeps whole pixels, so a width comes back to about 1/7 of a character.
  void SetColumnWidth(int column, double characters);
  // Height in points (0 to 409, kept to 1/20 of a point).
  void SetRowHeight(int row, double points);
  // Joins the cells of the range into one; the top left cell's value shows.
  void Merge(int firstRow, int firstColumn, int lastRow, int lastColumn);
  // A thin line on each of the cell's four edges, its value and its other
  // looks kept; a cell not written yet is written empty, framed.
  void Frame(int row, int column);

  const std::map<int, Row>& Rows() const { return rows_; }
  const std::map<int, double>& ColumnWidths() const { return columnWidths_; }
  const std::vector<CellRange>& MergedRanges() const { return merged_; }
  const QString& Text(TextNumber text) const { return texts_.Text(text.number); }

 private:
  void Put(int row, int column, std::variant<TextNumber, double> value, int styleNumber);

  QString name_;
  StyleList& styles_;
  TextList& texts_;
  Row& RowAt(int row);

  std::map<int, Row> rows_;
  int lastRow_ = -1;
  Row* last_ = nullptr;  // the row of lastRow_: cells come row by row
  size_t widestRow_ = 0;  // the most cells of a row before last_
  std::map<int, double> columnWidths_;
  std::vector<CellRange> merged_;
};

}  // namespace sheet
