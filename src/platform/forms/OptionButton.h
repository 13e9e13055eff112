#pragma once

#include "platform/forms/Control.h"

class QButtonGroup;
class QRadioButton;

namespace forms {

// An option button; the option buttons of one container exclude each other.
// Click is raised when it becomes the chosen one, by the user or by the
// program.
class OptionButton : public Control {
 public:
  OptionButton(Container container, const QString& name, int index = -1);

  QString Caption() const;
  void SetCaption(const QString& caption);
  bool Value() const;
  void SetValue(bool value);

  void CopyFrom(const OptionButton& source);

 protected:
  bool ClicksByMouse() const override { return false; }

 private:
  QRadioButton* button_;
  QButtonGroup* group_;
};

}  // namespace forms
