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

// Without a border the frame draws none at all, only its controls: a flat
// group box would still draw its frame around them.
void Frame::SetBorderStyle(int style) {
  borderStyle_ = style;
  box_->setFlat(style == 0);
  box_->setStyleSheet(style == 0 ? QStringLiteral("QGroupBox { border: none; margin: 0px; padding: 0px; }") : QString());
}

}  // namespace forms
