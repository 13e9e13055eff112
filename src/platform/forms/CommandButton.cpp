/*
 * Wraps a QPushButton as a form control whose Click comes from the button's own clicked signal.
 * Default and Cancel are kept here and also passed to the form, which routes Enter and Escape to
 * those buttons. Enter typed while the button has the focus presses it through TypeCharacter.
 * Press is the single path for program-made presses and does nothing while the button is disabled.
 */
#include "platform/forms/CommandButton.h"

#include <QPushButton>

#include "platform/forms/Colors.h"
#include "platform/forms/Form.h"
#include "platform/forms/KeyCodes.h"

namespace forms {

CommandButton::CommandButton(Container container, const QString& name, int index)
    : Control(container, name, index, vbButtonFace, vbButtonText), button_(new QPushButton) {
  // Keeps the toolkit from making the button a default one just because it takes the focus, so
  // that only SetDefault marks one.
  button_->setAutoDefault(false);
  // clicked covers the mouse and the space bar. This is why ClicksByMouse answers false: otherwise
  // a mouse click would raise Click twice.
  connect(button_, &QPushButton::clicked, this, [this] { Click(); });
  Attach(button_);
}

QString CommandButton::Caption() const { return button_->text(); }
void CommandButton::SetCaption(const QString& caption) { button_->setText(caption); }

void CommandButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  button_->setDefault(isDefault);
  // The form is told too, because Enter and Escape anywhere on the form are resolved there.
  Parent().SetDefaultButton(this, isDefault);
}

void CommandButton::SetCancel(bool isCancel) {
  cancel_ = isCancel;
  Parent().SetCancelButton(this, isCancel);
}

QIcon CommandButton::Picture() const { return button_->icon(); }

void CommandButton::SetPicture(const QIcon& picture) {
  // Giving a picture switches Style to graphical. CopyFrom sets the icon directly, so it keeps the
  // source's style instead.
  style_ = vbButtonGraphical;
  button_->setIcon(picture);
}

void CommandButton::SetValue(bool pressed) {
  if (pressed) Press();
}

void CommandButton::Press() {
  if (button_->isEnabled()) Click();
}

bool CommandButton::TypeCharacter(int keyAscii) {
  // Only Enter is swallowed; every other character goes on to the toolkit.
  if (keyAscii != vbKeyReturn) return false;
  Press();
  return true;
}

void CommandButton::CopyFrom(const CommandButton& source) {
  CopyCommonFrom(source);
  SetCaption(source.Caption());
  style_ = source.style_;
  button_->setIcon(source.Picture());
}

}  // namespace forms
