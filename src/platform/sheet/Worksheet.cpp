/*
 * Stores a sheet's cells in a map of rows, each row a column-sorted vector of cells. Texts are
 * interned in the workbook's TextList and styles in its StyleList, so a cell holds only numbers.
 * The setters check their arguments and throw SheetError, and Put places the cell. RowAt caches
 * the row last used, so filling row by row avoids a map lookup per cell. Frame restyles an
 * existing cell or writes an empty framed one.
 */
#include "platform/sheet/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sheet/SheetError.h"

namespace sheet {

namespace {

void CheckRow(const QString& sheet, int row) {
  if (row < 0 || row >= Worksheet::kRowCount)
    throw SheetError(QString("Row %1 is outside sheet \"%2\" (rows 0 to %3).").arg(row).arg(sheet).arg(Worksheet::kRowCount - 1));
}

void CheckColumn(const QString& sheet, int column) {
  if (column < 0 || column >= Worksheet::kColumnCount)
    throw SheetError(
        QString("Column %1 is outside sheet \"%2\" (columns 0 to %3).").arg(column).arg(sheet).arg(Worksheet::kColumnCount - 1));
}

}  // namespace

Worksheet::Worksheet(QString name, StyleList& styles, TextList& texts)
    : name_(std::move(name)), styles_(styles), texts_(texts) {}

void Worksheet::SetText(int row, int column, const QString& text, const CellStyle& style) {
  SetText(row, column, text, StyleNumber(style));
}

void Worksheet::SetNumber(int row, int column, double value, const CellStyle& style) {
  SetNumber(row, column, value, StyleNumber(style));
}

// A text over 32767 characters throws before it is interned.
void Worksheet::SetText(int row, int column, const QString& text, int styleNumber) {
  if (text.size() > kMaxTextLength)
    throw SheetError(QString("A cell text in sheet \"%1\" is longer than %2 characters.").arg(name_).arg(kMaxTextLength));
  Put(row, column, TextNumber{texts_.Intern(text)}, styleNumber);
}

void Worksheet::SetNumber(int row, int column, double value, int styleNumber) {
  if (!std::isfinite(value))
    throw SheetError(QString("Cell %1,%2 of sheet \"%3\" is not a finite number.").arg(row).arg(column).arg(name_));
  Put(row, column, value, styleNumber);
}

void Worksheet::SetColumnWidth(int column, double characters) {
  CheckColumn(name_, column);
  // The negated test also rejects NaN, which fails both comparisons.
  if (!(characters >= 0 && characters <= 255))
    throw SheetError(QString("Column width %1 in sheet \"%2\" is outside 0 to 255 characters.").arg(characters).arg(name_));
  columnWidths_[column] = characters;
}

void Worksheet::SetRowHeight(int row, double points) {
  CheckRow(name_, row);
  if (!(points >= 0 && points <= 409))
    throw SheetError(QString("Row height %1 in sheet \"%2\" is outside 0 to 409 points.").arg(points).arg(name_));
  RowAt(row).heightPoints = points;
}

void Worksheet::Merge(int firstRow, int firstColumn, int lastRow, int lastColumn) {
  CheckRow(name_, firstRow);
  CheckRow(name_, lastRow);
  CheckColumn(name_, firstColumn);
  CheckColumn(name_, lastColumn);
  if (firstRow > lastRow || firstColumn > lastColumn)
    throw SheetError(QString("The merged range in sheet \"%1\" ends before it starts.").arg(name_));
  merged_.push_back({firstRow, firstColumn, lastRow, lastColumn});
}

Worksheet::Row& Worksheet::RowAt(int row) {
  // Moving to another row folds the previous row's cell count into widestRow_. last_ stays valid
  // across later inserts because std::map never moves its elements.
  if (row != lastRow_) {
    if (last_ != nullptr) widestRow_ = std::max(widestRow_, last_->cells.size());
    // A row after every row written goes at the end without a search.
    last_ = rows_.empty() || row > rows_.rbegin()->first ? &rows_.emplace_hint(rows_.end(), row, Row{})->second
                                                          : &rows_[row];
    lastRow_ = row;
  }
  return *last_;
}

void Worksheet::Frame(int row, int column) {
  CheckRow(name_, row);
  CheckColumn(name_, column);
  // Searches the map directly, leaving last_ and widestRow_ untouched when the cell already
  // exists.
  const auto written = rows_.find(row);
  if (written != rows_.end())
    for (auto& [at, cell] : written->second.cells)
      if (at == column) {
        // Copies the cell's current style and replaces only its borders, so every other field
        // stays. The newly interned number replaces the old one.
        CellStyle style = styles_.Styles()[cell.style];
        style.borders = Borders::All();
        cell.style = styles_.Intern(style);
        return;
      }
  CellStyle framed;
  framed.borders = Borders::All();
  SetText(row, column, QString(), framed);
}

void Worksheet::Put(int row, int column, std::variant<TextNumber, double> value, int styleNumber) {
  CheckRow(name_, row);
  CheckColumn(name_, column);
  Cell cell{std::move(value), styleNumber};
  auto& cells = RowAt(row).cells;
  // Most rows of a sheet hold alike many cells: room for as many as the
  // widest row before, rather than growing cell by cell.
  if (cells.empty()) cells.reserve(widestRow_);
  // Cells written left to right land at the end in constant time. Otherwise a binary search finds
  // the column. With cells at 0, 3 and 5, a new cell at 3 replaces the existing one, while a new
  // cell at 4 is inserted before 5.
  if (cells.empty() || cells.back().first < column) {
    cells.emplace_back(column, std::move(cell));
    return;
  }
  const auto at = std::lower_bound(cells.begin(), cells.end(), column,
                                   [](const std::pair<int, Cell>& each, int c) { return each.first < c; });
  if (at != cells.end() && at->first == column)
    at->second = std::move(cell);
  else
    cells.emplace(at, column, std::move(cell));
}

}  // namespace sheet
