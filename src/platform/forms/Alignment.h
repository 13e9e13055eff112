#pragma once

#include <Qt>

namespace forms {

// Text alignment of text boxes, labels and check boxes.
enum AlignmentConstant : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

Qt::Alignment HorizontalAlignmentOf(int alignment);

}  // namespace forms
