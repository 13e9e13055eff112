#include "platform/report/engine/ReportLayout.h"

namespace report {

const LayoutPage* ReportLayout::Page(int index) const {
  while (index >= source_->Finished() && source_->Advance()) {
  }
  return index >= 0 && index < source_->Finished() ? &source_->Layout().pages[index] : nullptr;
}

bool ReportLayout::LayOutMore() const { return source_->Advance(); }

const PageLayout& ReportLayout::Whole() const {
  while (source_->Advance()) {
  }
  return source_->Layout();
}

}  // namespace report
