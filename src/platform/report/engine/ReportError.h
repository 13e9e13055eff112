#pragma once

#include <QString>
#include <stdexcept>

namespace report {

// A report that cannot be read or produced: a definition file that does not
// parse (the text names the file and line), a field the data does not have,
// a parameter value of the wrong kind, a data source that cannot be opened.
class ReportError : public std::runtime_error {
 public:
  explicit ReportError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

}  // namespace report
