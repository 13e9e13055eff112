#pragma once

#include <QPointer>

#include "platform/forms/Control.h"
#include "platform/forms/Field.h"

class QLineEdit;
class QPlainTextEdit;

namespace forms {

enum ScrollBarsConstant : int { vbSBNone = 0, vbHorizontal = 1, vbVertical = 2, vbBoth = 3 };

// A text box: one line (a QLineEdit) or, with MultiLine, several (a
// QPlainTextEdit whose lines the program sees ending in CR LF). Change is
// raised whenever the text changes, by the user or by the program. What the
// user types or pastes into a box of one line is judged by OneLineEntry (no
// line break or tab, and MaxLength); MaxLength limits what is typed into one
// of several lines. Neither judges what the program writes.
class TextBox : public Control, public Field {
 public:
  TextBox(Container container, const QString& name, int index = -1);

  QString Name() const override { return Control::Name(); }
  QString Text() const override;
  void SetText(const QString& text) override;
  int SelStart() const override;
  void SetSelStart(int position) override;
  int SelLength() const override;
  void SetSelLength(int length) override;
  QString SelText() const;
  void SetSelText(const QString& text);
  int MaxLength() const override { return maxLength_; }
  void SetMaxLength(int length) override;
  long BackColor() const override { return Control::BackColor(); }
  void SetBackColor(long colour) override { Control::SetBackColor(colour); }
  void SetFocus() override { Control::SetFocus(); }

  bool Locked() const { return locked_; }
  void SetLocked(bool locked);
  QString PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(const QString& character);
  // A design setting: switching takes a new editor, keeping the text.
  bool MultiLine() const;
  void SetMultiLine(bool multiLine);
  int ScrollBars() const { return scrollBars_; }
  void SetScrollBars(int scrollBars);
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment);
  // 0 without a border, 1 with one.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);

  void CopyFrom(const TextBox& source);

  Event<> Change;

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Base; }
  QPalette::ColorRole ForeRole() const override { return QPalette::Text; }
  bool TakesEnter() const override { return MultiLine(); }
  bool TypeCharacter(int keyAscii) override;
  bool WholeTextSelected() const override;
  bool SelectWholeText() override;

 private:
  void TakeEditor(QWidget* frame, QWidget* editor);
  void ApplySettings();
  void TextEdited();

  QPointer<QLineEdit> line_;
  QPointer<QPlainTextEdit> lines_;
  QString lastText_;
  int maxLength_ = 0;
  bool locked_ = false;
  QString passwordChar_;
  int scrollBars_ = vbSBNone;
  int alignment_ = 0;
  int borderStyle_ = 1;
};

}  // namespace forms
