#include "platform/forms/OptionButton.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "platform/forms/Colors.h"

namespace forms {
namespace {

// The option buttons of one container, held by the container's widget.
QButtonGroup* GroupOf(QWidget* container) {
  static const QString kName = QStringLiteral("forms.options");
  if (auto* group = container->findChild<QButtonGroup*>(kName, Qt::FindDirectChildrenOnly)) return group;
  auto* group = new QButtonGroup(container);
  group->setObjectName(kName);
  return group;
}

}  // namespace

OptionButton::OptionButton(Container container, const QString& name, int index)
    : Control(container, name, index, vbButtonFace, vbButtonText),
      button_(new QRadioButton),
      group_(GroupOf(container.Widget())) {
  group_->addButton(button_);
  connect(button_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Click();
  });
  Attach(button_);
}

QString OptionButton::Caption() const { return button_->text(); }
void OptionButton::SetCaption(const QString& caption) { button_->setText(caption); }
bool OptionButton::Value() const { return button_->isChecked(); }
// An exclusive button does not let go of its mark by itself; the program
// may still clear it.
void OptionButton::SetValue(bool value) {
  if (value) {
    button_->setChecked(true);
    return;
  }
  group_->setExclusive(false);
  button_->setChecked(false);
  group_->setExclusive(true);
}

void OptionButton::CopyFrom(const OptionButton& source) {
  CopyCommonFrom(source);
  SetCaption(source.Caption());
}

}  // namespace forms
