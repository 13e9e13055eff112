/*
 * A text box of several lines over a QPlainTextEdit that stores line breaks as LF, while the
 * program reads and writes CR LF. Every text and selection accessor converts through CrLfText, so
 * positions the program gives or gets count each line break as two units. Change comes from the
 * editor's textChanged, and only when the CR LF text differs from the last one seen.
 */
#include "platform/forms/RichTextBox.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

#include "platform/forms/Colors.h"
#include "platform/forms/CrLfText.h"

namespace forms {

RichTextBox::RichTextBox(Container container, const QString& name, int index)
    : Control(container, name, index, vbWindowBackground, vbWindowText), edit_(new QPlainTextEdit) {
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit_->setTabChangesFocus(true);
  connect(edit_, &QPlainTextEdit::textChanged, this, [this] {
    const QString text = Text();
    // textChanged can fire without the text differing, so comparing with lastText_ keeps Change to
    // real differences.
    if (text == lastText_) return;
    lastText_ = text;
    Change();
  });
  Attach(edit_);
}

QString RichTextBox::Text() const { return CrLfText::WithCrLf(edit_->toPlainText()); }

void RichTextBox::SetText(const QString& text) {
  // Equal text is skipped, because setPlainText would reset the cursor and the undo history and
  // fire textChanged.
  if (text != Text()) edit_->setPlainText(CrLfText::WithoutCr(text));
}

int RichTextBox::SelStart() const {
  return CrLfText::ToCrLf(edit_->toPlainText(), edit_->textCursor().selectionStart());
}

int RichTextBox::SelLength() const {
  const QString plain = edit_->toPlainText();
  const QTextCursor cursor = edit_->textCursor();
  return CrLfText::ToCrLf(plain, cursor.selectionEnd()) - CrLfText::ToCrLf(plain, cursor.selectionStart());
}

void RichTextBox::SetSelStart(int position) {
  QTextCursor cursor = edit_->textCursor();
  cursor.setPosition(CrLfText::FromCrLf(edit_->toPlainText(), std::max(position, 0)));
  edit_->setTextCursor(cursor);
}

void RichTextBox::SetSelLength(int length) {
  const QString plain = edit_->toPlainText();
  QTextCursor cursor = edit_->textCursor();
  const int start = CrLfText::ToCrLf(plain, cursor.selectionStart());
  // The start is taken in CR LF units and mapped back, so a length of 2 that starts at a line
  // break selects just that break.
  cursor.setPosition(CrLfText::FromCrLf(plain, start));
  cursor.setPosition(CrLfText::FromCrLf(plain, start + std::max(length, 0)), QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
}

QString RichTextBox::SelText() const {
  // selectedText marks line breaks with U+2029, so they become LF before the CR LF conversion.
  return CrLfText::WithCrLf(edit_->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'));
}

void RichTextBox::SetSelText(const QString& text) {
  QTextCursor cursor = edit_->textCursor();
  cursor.insertText(CrLfText::WithoutCr(text));
  edit_->setTextCursor(cursor);
}

bool RichTextBox::Locked() const { return edit_->isReadOnly(); }
void RichTextBox::SetLocked(bool locked) { edit_->setReadOnly(locked); }

}  // namespace forms
