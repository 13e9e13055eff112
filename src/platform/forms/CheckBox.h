#pragma once

#include "platform/forms/Control.h"

class QCheckBox;

namespace forms {

enum CheckBoxValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// A check box. Click is raised whenever Value changes, by the user or by the
// program. The user only ticks and unticks; grey comes from the program.
class CheckBox : public Control {
 public:
  CheckBox(Container container, const QString& name, int index = -1);

  QString Caption() const;
  void SetCaption(const QString& caption);
  int Value() const;
  void SetValue(int value);
  // 0 puts the box left of the caption, 1 right of it.
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment);

  void CopyFrom(const CheckBox& source);

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Window; }
  bool ClicksByMouse() const override { return false; }

 private:
  QCheckBox* box_;
  int alignment_ = 0;
};

}  // namespace forms
