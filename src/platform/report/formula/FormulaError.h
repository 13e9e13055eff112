#pragma once

#include <QString>
#include <stdexcept>

namespace report::formula {

// A formula that cannot be read or evaluated. The text names the position
// (counted from 1) where it can, and what was expected there.
class FormulaError : public std::runtime_error {
 public:
  explicit FormulaError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  FormulaError(int position, const QString& what)
      : FormulaError(QStringLiteral("Formula error at %1: %2").arg(position).arg(what)) {}

  const QString& Text() const { return text_; }

 private:
  QString text_;
};

}  // namespace report::formula
