#pragma once

#include "platform/forms/Control.h"

class QLabel;

namespace forms {

enum BackStyleConstant : int { vbTransparent = 0, vbOpaque = 1 };

// A label. An "&" in the caption marks the next letter and is not shown;
// "&&" shows one "&".
class Label : public Control {
 public:
  Label(Container container, const QString& name, int index = -1);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int style);
  bool WordWrap() const;
  void SetWordWrap(bool wrap);
  // 0 without a border, 1 with a single line.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);

  void CopyFrom(const Label& source);
  // The label is the caption the clerk knows the box beside it by: the box
  // takes it as its accessible name (NameOfCaption), which the program's
  // messages about the box name it by.
  void Names(Control& box) const;

  Event<> Change;

 protected:
  bool FillsBackground() const override { return backStyle_ == vbOpaque; }

 private:
  void Fit();

  QLabel* label_;
  QString caption_;
  int alignment_ = 0;
  bool autoSize_ = false;
  int backStyle_ = vbOpaque;
  int borderStyle_ = 0;
};

// A caption as shown: without its mnemonic marks.
QString ShownCaption(const QString& caption);

// A caption as a name in a sentence: as shown, without a closing ":" or the
// "*" that marks a required box.
QString NameOfCaption(const QString& caption);

}  // namespace forms
