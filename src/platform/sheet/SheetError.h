#pragma once

#include <QString>
#include <stdexcept>

namespace sheet {

// A workbook that cannot be built or saved: a cell outside the sheet, a bad
// sheet name, a target that cannot be written. Text() is what the user is shown.
class SheetError : public std::runtime_error {
 public:
  explicit SheetError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

}  // namespace sheet
