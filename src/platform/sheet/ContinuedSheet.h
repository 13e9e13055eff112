#pragma once

#include <QString>
#include <map>
#include <vector>

#include "platform/sheet/CellStyle.h"
#include "platform/sheet/Worksheet.h"

namespace sheet {

class Workbook;

// A worksheet that goes on over further sheets, as users of long reports
// expect: rows past what one sheet holds continue on a next sheet, named
// after the first with its number ("Report (2)"), under a copy of the
// first sheet's header rows. Rows are counted over the whole run, from 0,
// and may be written in any order.
class ContinuedSheet {
 public:
  // `rowsPerSheet` is what one sheet holds (fewer only to test the
  // continuation on a few rows).
  ContinuedSheet(Workbook& book, const QString& name, int rowsPerSheet = Worksheet::kRowCount);
  ContinuedSheet(const ContinuedSheet&) = delete;
  ContinuedSheet& operator=(const ContinuedSheet&) = delete;

  // The rows repeated at the top of every further sheet: `count` rows from
  // `first`, which must end before the first sheet's last row (else none
  // are). Set before a row past the first sheet is written; none by default.
  void RepeatRows(int first, int count);

  int StyleNumber(const CellStyle& style) { return sheets_.front()->StyleNumber(style); }
  void SetText(int row, int column, const QString& text, int styleNumber);
  void SetText(int row, int column, const QString& text, const CellStyle& style = {});
  void SetNumber(int row, int column, double value, int styleNumber);
  void SetNumber(int row, int column, double value, const CellStyle& style = {});
  // The width on every sheet.
  void SetColumnWidth(int column, double characters);

  // Copies the header rows and the column widths onto the further sheets;
  // once every cell is written.
  void Finish();

 private:
  struct Place {
    Worksheet* sheet;
    int row;
  };
  Place PlaceOf(int row);

  Workbook& book_;
  QString name_;
  int rowsPerSheet_;
  int repeatFirst_ = 0;
  int repeatCount_ = 0;
  std::vector<Worksheet*> sheets_;
  std::map<int, double> widths_;
};

}  // namespace sheet
