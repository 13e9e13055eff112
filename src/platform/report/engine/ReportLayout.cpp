/*
 * Forwards page requests to the shared PageSource and advances it until enough pages are finished.
 */
#include "platform/report/engine/ReportLayout.h"

namespace report {

// For example, Page(3) with two pages finished advances until four are finished or nothing is
// left. A negative index gives null.
const LayoutPage* ReportLayout::Page(int index) const {
  while (index >= source_->Finished() && source_->Advance()) {
  }
  return index >= 0 && index < source_->Finished() ? &source_->FinishedPage(index) : nullptr;
}

bool ReportLayout::LayOutMore() const { return source_->Advance(); }

void ReportLayout::Release(int index) const {
  if (index >= 0 && index < source_->Finished()) source_->Release(index);
}

const PageLayout& ReportLayout::Whole() const {
  while (source_->Advance()) {
  }
  // Remakes released pages so that the returned layout holds every page's items.
  for (int index = 0; index < source_->Finished(); ++index) source_->FinishedPage(index);
  return source_->Layout();
}

}  // namespace report
