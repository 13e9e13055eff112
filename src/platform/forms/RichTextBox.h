#pragma once

#include "platform/forms/Control.h"

class QPlainTextEdit;

namespace forms {

// A box for a long text such as a script: several lines, which the program
// sees ending in CR LF, in one font. Change is raised whenever the text
// changes, by the user or by the program.
class RichTextBox : public Control {
 public:
  RichTextBox(Container container, const QString& name, int index = -1);

  QString Text() const;
  void SetText(const QString& text);
  int SelStart() const;
  void SetSelStart(int position);
  int SelLength() const;
  void SetSelLength(int length);
  QString SelText() const;
  void SetSelText(const QString& text);
  bool Locked() const;
  void SetLocked(bool locked);

  Event<> Change;

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Base; }
  QPalette::ColorRole ForeRole() const override { return QPalette::Text; }
  bool TakesEnter() const override { return true; }

 private:
  QPlainTextEdit* edit_;
  QString lastText_;
};

}  // namespace forms
