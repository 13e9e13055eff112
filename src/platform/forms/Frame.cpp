#include "platform/forms/Frame.h"

#include <QGroupBox>

#include "platform/forms/Colors.h"

namespace forms {

Frame::Frame(Container container, const QString& name, int index)
    : Control(container, name, index, vbButtonFace, vbButtonText), box_(new QGroupBox) {
  Attach(box_);
}

QString Frame::Caption() const { return box_->title(); }
void Frame::SetCaption(const QString& caption) { box_->setTitle(caption); }

void Frame::SetBorderStyle(int style) {
  borderStyle_ = style;
  box_->setFlat(style == 0);
}

}  // namespace forms
