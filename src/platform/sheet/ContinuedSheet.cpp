/*
 * Spreads rows counted over a whole run across the first sheet and numbered further sheets:
 * PlaceOf maps a run row to a sheet and a row on it, creating sheets as needed, and Finish then
 * copies the repeated header rows and remembered widths onto every further sheet. RepeatRows
 * changes that mapping, so it must come before any row beyond the first sheet.
 */
#include "platform/sheet/ContinuedSheet.h"

#include "platform/sheet/Workbook.h"

namespace sheet {
namespace {

constexpr int kSheetNameLength = 31;

// The name of the sheet counted from 1: the first's own, a further one's
// cut (and the blanks it then ends with dropped) to leave room for its number.
QString NumberedName(const QString& name, int number) {
  // A 31-character name as sheet 12 keeps 26 characters before " (12)".
  if (number == 1) return name;
  const QString suffix = QStringLiteral(" (%1)").arg(number);
  QString cut = name.left(kSheetNameLength - suffix.size());
  while (cut.endsWith(QLatin1Char(' '))) cut.chop(1);
  return cut + suffix;
}

}  // namespace

ContinuedSheet::ContinuedSheet(Workbook& book, const QString& name, int rowsPerSheet)
    : book_(book), name_(name), rowsPerSheet_(rowsPerSheet) {
  // The first sheet exists from the start, so sheets_.front() is always valid.
  sheets_.push_back(&book_.AddSheet(name_));
}

void ContinuedSheet::RepeatRows(int first, int count) {
  // Requiring first + count below rowsPerSheet_ leaves each further sheet at least one new row, so
  // PlaceOf never divides by zero.
  const bool onFirstSheet = first >= 0 && count >= 0 && first + count < rowsPerSheet_;
  repeatFirst_ = onFirstSheet ? first : 0;
  repeatCount_ = onFirstSheet ? count : 0;
}

ContinuedSheet::Place ContinuedSheet::PlaceOf(int row) {
  if (row < rowsPerSheet_) return {sheets_.front(), row};
  const int perFurtherSheet = rowsPerSheet_ - repeatCount_;
  // With 10 rows per sheet and 2 repeated, further sheets take 8 new rows under the copies: row 10
  // lands on index 1 row 2, row 18 on index 2 row 2.
  const size_t index = 1 + static_cast<size_t>((row - rowsPerSheet_) / perFurtherSheet);
  while (sheets_.size() <= index) sheets_.push_back(&book_.AddSheet(NumberedName(name_, static_cast<int>(sheets_.size()) + 1)));
  return {sheets_[index], repeatCount_ + (row - rowsPerSheet_) % perFurtherSheet};
}

void ContinuedSheet::SetText(int row, int column, const QString& text, int styleNumber) {
  const Place place = PlaceOf(row);
  place.sheet->SetText(place.row, column, text, styleNumber);
}

void ContinuedSheet::SetText(int row, int column, const QString& text, const CellStyle& style) {
  SetText(row, column, text, StyleNumber(style));
}

void ContinuedSheet::SetNumber(int row, int column, double value, int styleNumber) {
  const Place place = PlaceOf(row);
  place.sheet->SetNumber(place.row, column, value, styleNumber);
}

void ContinuedSheet::SetNumber(int row, int column, double value, const CellStyle& style) {
  SetNumber(row, column, value, StyleNumber(style));
}

void ContinuedSheet::SetColumnWidth(int column, double characters) {
  sheets_.front()->SetColumnWidth(column, characters);
  // Remembered for sheets not yet created; Finish applies the last width set per column.
  widths_[column] = characters;
}

void ContinuedSheet::Finish() {
  const auto& firstRows = sheets_.front()->Rows();
  for (size_t s = 1; s < sheets_.size(); ++s) {
    Worksheet& sheet = *sheets_[s];
    for (int r = 0; r < repeatCount_; ++r) {
      const auto header = firstRows.find(repeatFirst_ + r);
      if (header == firstRows.end()) continue;
      for (const auto& [column, cell] : header->second.cells) {
        // Text cells hold a number into the first sheet's texts, so the text is read back and
        // written afresh on the further sheet.
        if (const auto* text = std::get_if<Worksheet::TextNumber>(&cell.value))
          sheet.SetText(r, column, sheets_.front()->Text(*text), cell.style);
        else
          sheet.SetNumber(r, column, std::get<double>(cell.value), cell.style);
      }
    }
    for (const auto& [column, width] : widths_) sheet.SetColumnWidth(column, width);
  }
}

}  // namespace sheet
