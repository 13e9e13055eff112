#pragma once

#include <QPixmap>

#include "platform/forms/Control.h"

class QLabel;

namespace forms {

// A picture box: a container that shows a picture behind its controls.
class PictureBox : public Control {
 public:
  PictureBox(Container container, const QString& name, int index = -1);

  QPixmap Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);
  // 0 without a border, 1 with one.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);

 protected:
  QLabel* Surface() const { return surface_; }

 private:
  QLabel* surface_;
  QPixmap picture_;
  int borderStyle_ = 1;
};

// An image: a picture, drawn at its own size or, with Stretch, at the
// control's.
class Image : public Control {
 public:
  Image(Container container, const QString& name, int index = -1);

  QPixmap Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);

  void CopyFrom(const Image& source);

 private:
  QLabel* surface_;
  QPixmap picture_;
  bool stretch_ = false;
};

}  // namespace forms
