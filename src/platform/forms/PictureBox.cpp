/*
 * Two controls that show a QPixmap on a QLabel, each keeping its own copy so Picture returns what
 * was last set. PictureBox draws a sunken panel frame until its border style is set to 0. Image
 * has no frame and can scale the picture to the label's size with Stretch.
 */
#include "platform/forms/PictureBox.h"

#include <QLabel>

#include "platform/forms/Colors.h"

namespace forms {

PictureBox::PictureBox(Container container, const QString& name, int index)
    : Control(container, name, index, vbButtonFace, vbButtonText), surface_(new QLabel) {
  surface_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // This matches borderStyle_'s starting value of 1, so a new box shows the border that
  // BorderStyle reports.
  surface_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Attach(surface_);
}

void PictureBox::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  surface_->setPixmap(picture);
}

void PictureBox::SetBorderStyle(int style) {
  borderStyle_ = style;
  // Any nonzero style counts as 1 here, though the field keeps the number as it was given.
  surface_->setFrameStyle(style != 0 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
}

Image::Image(Container container, const QString& name, int index)
    : Control(container, name, index, vbButtonFace, vbButtonText), surface_(new QLabel) {
  surface_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Attach(surface_);
}

void Image::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  surface_->setPixmap(picture);
}

void Image::SetStretch(bool stretch) {
  stretch_ = stretch;
  surface_->setScaledContents(stretch);
}

void Image::CopyFrom(const Image& source) {
  CopyCommonFrom(source);
  SetStretch(source.stretch_);
  SetPicture(source.picture_);
}

}  // namespace forms
