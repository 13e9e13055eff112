#pragma once

#include <QValidator>

class QLineEdit;

namespace forms {

// The most characters the user may type or paste into a box; what goes past
// the limit is cut from what was inserted. The program's own writes are not
// limited, and a box already over its limit may still be shortened.
class LengthLimit : public QValidator {
 public:
  LengthLimit(QLineEdit* edit, int limit);
  State validate(QString& input, int& position) const override;

 private:
  int limit_;
  // The length of the text before the edit being validated.
  qsizetype committed_;
};

// Writes the program's text into a box, past any limit.
void SetTextUnlimited(QLineEdit* edit, const QString& text);

}  // namespace forms
