#pragma once

#include <QString>

#include "platform/report/engine/PageLayout.h"

namespace report {

// The laid-out pages as a list of what is drawn where, one item a line in
// millimetres; a font or alignment is named only where it is not the default
// (Liberation Sans 9, left). For example:
//   page 1 of 2, 210 x 297
//   text 15 15 60 5 "Unit KL" bold
//   field 150 15 45 5 "1,234.50" right
//   line 15 21 195 21 pen 0.2
//   box 15 15 180 8 pen 0.3 fill #e0e0e0
QString RenderLayoutText(const PageLayout& layout);

}  // namespace report
