#pragma once

#include "platform/forms/Control.h"

class QGroupBox;

namespace forms {

// A frame with a caption, a container: controls created with the frame as
// their container sit inside it, placed from its top left corner.
class Frame : public Control {
 public:
  Frame(Container container, const QString& name, int index = -1);

  QString Caption() const;
  void SetCaption(const QString& caption);
  // 0 without a border, 1 with one.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);

 private:
  QGroupBox* box_;
  int borderStyle_ = 1;
};

}  // namespace forms
