#pragma once

#include <vector>

#include "platform/sheet/CellStyle.h"

namespace sheet {

// The distinct cell styles of a workbook; each cell keeps only the number of
// its style, so a sheet of many cells in few styles stays small.
class StyleList {
 public:
  int Intern(const CellStyle& style);
  const std::vector<CellStyle>& Styles() const { return styles_; }

 private:
  std::vector<CellStyle> styles_;
  int lastHit_ = -1;
};

}  // namespace sheet
