#pragma once

#include <QIcon>

#include "platform/forms/Control.h"

class QPushButton;

namespace forms {

enum ButtonStyleConstant : int { vbButtonStandard = 0, vbButtonGraphical = 1 };

// A push button; with a picture it is the small picture button that screens
// put beside a field. Click comes from the mouse, the space bar, Enter while
// the button has the focus, Enter anywhere on the form for the Default
// button and Escape for the Cancel button.
class CommandButton : public Control {
 public:
  CommandButton(Container container, const QString& name, int index = -1);

  QString Caption() const;
  void SetCaption(const QString& caption);
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool isCancel);
  QIcon Picture() const;
  void SetPicture(const QIcon& picture);
  int Style() const { return style_; }
  void SetStyle(int style) { style_ = style; }
  // Setting Value to true presses the button.
  void SetValue(bool pressed);
  // Raises Click as a press of the button does, when it is enabled.
  void Press();

  void CopyFrom(const CommandButton& source);

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Button; }
  QPalette::ColorRole ForeRole() const override { return QPalette::ButtonText; }
  bool ClicksByMouse() const override { return false; }
  bool TakesEnter() const override { return true; }
  bool TypeCharacter(int keyAscii) override;

 private:
  friend class Form;
  void ClearDefault() { default_ = false; }
  void ClearCancel() { cancel_ = false; }

  QPushButton* button_;
  bool default_ = false;
  bool cancel_ = false;
  int style_ = vbButtonStandard;
};

}  // namespace forms
