/*
 * Maps an alignment constant to a Qt horizontal alignment; any other value gives left.
 */
#include "platform/forms/Alignment.h"

namespace forms {

Qt::Alignment HorizontalAlignmentOf(int alignment) {
  switch (alignment) {
    case vbRightJustify: return Qt::AlignRight;
    case vbCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

}  // namespace forms
