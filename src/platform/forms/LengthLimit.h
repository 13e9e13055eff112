#pragma once

#include <QValidator>
#include <functional>

class QLineEdit;

namespace forms {

class Control;

// The most characters the clerk may put into a box. A character typed past
// the limit the box refuses itself, with the bell, as the clerk sees it not
// come. What comes in at once (a paste, a drop) is never cut without a word:
// a box that holds one value (an amount, a date, a number, a code; its
// WholeValue) takes none of it and keeps what it had, since part of a value
// is another value; a box of free text takes the start that fits. Either way
// the box tells the clerk, naming itself by its accessible name ("this box"
// without one). The program's own writes are not limited, and a box already
// over its limit may still be shortened.
class LengthLimit : public QValidator {
 public:
  using Tell = std::function<void(const QString& message)>;
  LengthLimit(QLineEdit* edit, int limit, const Control& box, Tell tell);
  State validate(QString& input, int& position) const override;

 private:
  int limit_;
  const Control& box_;
  Tell tell_;
  // The text before the edit being validated, and where the edit began.
  QString committed_;
  qsizetype editStart_ = 0;
};

// Writes the program's text into a box, past any limit.
void SetTextUnlimited(QLineEdit* edit, const QString& text);

}  // namespace forms
