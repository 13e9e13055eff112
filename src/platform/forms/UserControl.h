#pragma once

#include "platform/forms/Control.h"

namespace forms {

// The base of a control made of other controls (a caption, an entry box, an
// icon): its widget is a plain container, ready before the derived class's
// members, which are created with the user control as their container.
// Resize is raised when the program sets its size.
class UserControl : public Control {
 public:
  UserControl(Container container, const QString& name, int index = -1);

  Event<> Resize;

 protected:
  void Resized() override { Resize(); }
};

}  // namespace forms
