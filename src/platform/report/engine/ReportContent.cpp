/*
 * Formats a cell's value by its format on first read, then caches it.
 */
#include "platform/report/engine/ReportContent.h"

#include "platform/report/engine/ValueText.h"

namespace report {

const QString& Cell::Text() const {
  if (!text_) text_ = ValueText(value, format);
  return *text_;
}

}  // namespace report
