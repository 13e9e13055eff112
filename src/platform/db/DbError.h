#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// A failure of the database layer: an unknown data source, a missing file, or
// the engine's own message for a statement it refused. Text() is what the user
// is shown.
class DbError : public std::runtime_error {
 public:
  // Locked: another program holds the database, so the statement itself
  // was never refused. NotAnAmount: the statement read as an amount a stored
  // value that is none (StoredAmount.h).
  enum class Cause { Other, Locked, NotAnAmount };

  explicit DbError(const QString& text, Cause cause = Cause::Other)
      : std::runtime_error(text.toStdString()), text_(text), cause_(cause) {}
  const QString& Text() const { return text_; }
  bool Locked() const { return cause_ == Cause::Locked; }
  bool NotAnAmount() const { return cause_ == Cause::NotAnAmount; }

 private:
  QString text_;
  Cause cause_;
};

}  // namespace db
