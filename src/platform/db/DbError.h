#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

namespace db {

// A stored value read as an amount that is none, where the statement read
// it (amount_sen's keys: AmountSen.h).
struct StoredNoAmount {
  QString employeeNo;
  QString payslipNo;
  QString column;
  QString shown;  // the value as a message shows it
};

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
  // A statement that read as amounts values that are none, each where it
  // is stored.
  DbError(const QString& text, std::vector<StoredNoAmount> noAmounts)
      : std::runtime_error(text.toStdString()),
        text_(text),
        cause_(Cause::NotAnAmount),
        noAmounts_(std::move(noAmounts)) {}
  const QString& Text() const { return text_; }
  bool Locked() const { return cause_ == Cause::Locked; }
  bool NotAnAmount() const { return cause_ == Cause::NotAnAmount; }
  // Those amount_sen met, each once; empty for a reading that names only
  // the value (stored_amount, stored_sum).
  const std::vector<StoredNoAmount>& NoAmounts() const { return noAmounts_; }

 private:
  QString text_;
  Cause cause_;
  std::vector<StoredNoAmount> noAmounts_;
};

}  // namespace db
