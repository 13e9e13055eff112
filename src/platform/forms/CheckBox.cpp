/*
 * Wraps a Qt check box as a Control whose Value maps to the three check states. Every state
 * change, whether by the user or through SetValue, raises Click through the stateChanged
 * connection.
 */
#include "platform/forms/CheckBox.h"

#include <QCheckBox>

#include "platform/forms/Colors.h"

namespace forms {
namespace {

// A click on a grey box ticks it, and never turns a box grey.
class TwoStateCheckBox : public QCheckBox {
 protected:
  void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

// Values other than vbChecked and vbGrayed give unticked, so out-of-range input clears the box.
Qt::CheckState CheckStateOf(int value) {
  switch (value) {
    case vbChecked: return Qt::Checked;
    case vbGrayed: return Qt::PartiallyChecked;
    default: return Qt::Unchecked;
  }
}

}  // namespace

CheckBox::CheckBox(Container container, const QString& name, int index)
    : Control(container, name, index, vbButtonFace, vbButtonText), box_(new TwoStateCheckBox) {
  connect(box_, &QCheckBox::stateChanged, this, [this] { Click(); });
  Attach(box_);
}

QString CheckBox::Caption() const { return box_->text(); }
void CheckBox::SetCaption(const QString& caption) { box_->setText(caption); }

int CheckBox::Value() const {
  switch (box_->checkState()) {
    case Qt::Checked: return vbChecked;
    case Qt::PartiallyChecked: return vbGrayed;
    default: return vbUnchecked;
  }
}

void CheckBox::SetValue(int value) { box_->setCheckState(CheckStateOf(value)); }

void CheckBox::SetAlignment(int alignment) {
  alignment_ = alignment;
  // Any value but 1 leaves the box left of its caption; alignment_ keeps the number as given, so
  // Alignment reads back whatever was set.
  box_->setLayoutDirection(alignment == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

void CheckBox::CopyFrom(const CheckBox& source) {
  CopyCommonFrom(source);
  SetCaption(source.Caption());
  SetAlignment(source.alignment_);
  // The value is set last; Click fires on the copy only if this changes its current state.
  SetValue(source.Value());
}

}  // namespace forms
