#include "platform/sheet/StyleList.h"

namespace sheet {

int StyleList::Intern(const CellStyle& style) {
  // Cells are mostly written in runs of one style: try the last one first.
  if (lastHit_ >= 0 && styles_[lastHit_] == style) return lastHit_;
  for (int i = 0; i < static_cast<int>(styles_.size()); ++i) {
    if (styles_[i] == style) return lastHit_ = i;
  }
  styles_.push_back(style);
  return lastHit_ = static_cast<int>(styles_.size()) - 1;
}

}  // namespace sheet
