#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// A failure of the database layer: an unknown data source, a missing file, or
// the engine's own message for a statement it refused. Text() is what the user
// is shown.
class DbError : public std::runtime_error {
 public:
  explicit DbError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

}  // namespace db
