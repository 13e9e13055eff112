/*
 * Wraps a QLabel as a control. The caption is stored with its "&" marks, while the QLabel shows it
 * with them removed. Each setter stores its property and applies it to the QLabel. An auto-sized
 * label resizes to its text after any change that can alter the text's size. The caption also
 * gives the accessible name that a label hands to the box it names.
 */
#include "platform/forms/Label.h"

#include <QLabel>

#include "platform/forms/Alignment.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Twips.h"

namespace forms {

QString ShownCaption(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // "&&" keeps its second "&", while a lone "&" at the end is kept as it is: "A&&B&" shows as
    // "A&B&".
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

QString NameOfCaption(const QString& caption) {
  QString name = ShownCaption(caption).trimmed();
  while (name.endsWith(':') || name.endsWith('*')) name = name.chopped(1).trimmed();
  return name;
}

Label::Label(Container container, const QString& name, int index)
    : Control(container, name, index, vbButtonFace, vbButtonText), label_(new QLabel) {
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A caption is shown as written: one that looks like markup ("<B>  1.")
  // must not be read as markup.
  label_->setTextFormat(Qt::PlainText);
  label_->setAutoFillBackground(false);
  Attach(label_);
}

void Label::SetCaption(const QString& caption) {
  // Setting the same caption again neither refits the label nor raises Change.
  if (caption == caption_) return;
  caption_ = caption;
  label_->setText(ShownCaption(caption));
  Fit();
  Change();
}

void Label::SetAlignment(int alignment) {
  alignment_ = alignment;
  label_->setAlignment(HorizontalAlignmentOf(alignment) | Qt::AlignTop);
}

void Label::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  Fit();
}

void Label::SetBackStyle(int style) {
  backStyle_ = style;
  // An opaque label in the button-face colour leaves its background unfilled.
  label_->setAutoFillBackground(style == vbOpaque && BackColor() != vbButtonFace);
}

bool Label::WordWrap() const { return label_->wordWrap(); }

void Label::SetWordWrap(bool wrap) {
  label_->setWordWrap(wrap);
  Fit();
}

void Label::SetBorderStyle(int style) {
  borderStyle_ = style;
  label_->setFrameShape(style != 0 ? QFrame::Box : QFrame::NoFrame);
}

// An auto-sized label takes the size of its caption.
void Label::Fit() {
  if (!autoSize_) return;
  // The size hint is in pixels and is converted to twips.
  const QSize size = label_->sizeHint();
  SetWidth(Twips::FromPixels(size.width()));
  SetHeight(Twips::FromPixels(size.height()));
}

void Label::CopyFrom(const Label& source) {
  CopyCommonFrom(source);
  SetAlignment(source.alignment_);
  SetBorderStyle(source.borderStyle_);
  SetWordWrap(source.WordWrap());
  SetAutoSize(source.autoSize_);
  SetBackStyle(source.backStyle_);
  // The caption is copied last, so its Fit and Change run after wrap and auto-size are already
  // copied.
  SetCaption(source.caption_);
}

void Label::Names(Control& box) const { box.SetAccessibleName(NameOfCaption(caption_)); }

}  // namespace forms
