#include "platform/forms/LengthLimit.h"

#include <QLineEdit>
#include <algorithm>

#include "platform/forms/Bell.h"

namespace forms {

// The box has taken the edit already when it asks; the length before it is
// the one of its last change.
LengthLimit::LengthLimit(QLineEdit* edit, int limit)
    : QValidator(edit), limit_(limit), committed_(edit->text().size()) {
  connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { committed_ = text.size(); });
}

QValidator::State LengthLimit::validate(QString& input, int& position) const {
  const qsizetype before = committed_;
  if (input.size() <= limit_ || input.size() <= before) return Acceptable;
  const qsizetype excess = std::min(input.size() - std::max<qsizetype>(limit_, before), qsizetype(position));
  // What is cut from a paste is told, as a refused typed character is.
  if (excess > 0) Bell();
  input.remove(position - excess, excess);
  position -= static_cast<int>(excess);
  return input.size() <= std::max<qsizetype>(limit_, before) ? Acceptable : Invalid;
}

void SetTextUnlimited(QLineEdit* edit, const QString& text) {
  const QValidator* limit = edit->validator();
  edit->setValidator(nullptr);
  edit->setText(text);
  edit->setValidator(limit);
}

}  // namespace forms
