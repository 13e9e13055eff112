/*
 * Keeps the stored values that were found to be no amount, one entry for each employee, payslip
 * and column, and turns those added since a mark into a single DbError. Add keeps at most a
 * thousand entries and only counts the rest in more_. ThrowSince reads the log without changing
 * it; TakeBackTo removes entries back to a mark.
 */
#include "platform/db/NoAmountLog.h"

#include <QStringList>

namespace db {
namespace {

// A statement of a whole payroll of such values is named by its first ones.
constexpr size_t kKeptAtMost = 1000;
constexpr int kShownAtMost = 15;

QString Line(const StoredNoAmount& a) {
  const QString where = a.payslipNo.isEmpty() ? QStringLiteral("employee %1").arg(a.employeeNo)
                                              : QStringLiteral("payslip %1 of employee %2").arg(a.payslipNo, a.employeeNo);
  return QStringLiteral("%1 of %2 holds \"%3\"").arg(a.column, where, a.shown);
}

// The NUL separators keep the fields apart, so employee "1" with payslip "23" and employee "12"
// with payslip "3" get different keys.
QString Key(const StoredNoAmount& a) { return a.employeeNo + QChar(0) + a.payslipNo + QChar(0) + a.column; }

}  // namespace

void NoAmountLog::Add(StoredNoAmount noAmount) {
  const QString key = Key(noAmount);
  if (keys_.contains(key)) return;
  // A duplicate returns before this cap is checked, so it never adds to more_.
  if (entries_.size() >= kKeptAtMost) {
    ++more_;
    return;
  }
  keys_.insert(key);
  entries_.push_back(std::move(noAmount));
}

void NoAmountLog::ThrowSince(size_t mark) const {
  if (entries_.size() <= mark && more_ == 0) return;
  std::vector<StoredNoAmount> met(entries_.begin() + static_cast<std::ptrdiff_t>(mark), entries_.end());
  QStringList lines{QStringLiteral("Type mismatch: a stored amount is no amount:")};
  for (size_t i = 0; i < met.size() && i < kShownAtMost; ++i) lines << Line(met[i]);
  // For example, 20 entries met and more_ 3 give 20 − 15 + 3 = 8 more.
  const qsizetype unshown = static_cast<qsizetype>(met.size()) - kShownAtMost + more_;
  if (unshown > 0) lines << QStringLiteral("and %1 more.").arg(unshown);
  throw DbError(lines.join('\n'), std::move(met));
}

void NoAmountLog::TakeBackTo(size_t mark) {
  while (entries_.size() > mark) {
    keys_.remove(Key(entries_.back()));
    entries_.pop_back();
  }
  // more_ belongs to no mark, so only taking the log back to 0 clears it.
  if (mark == 0) more_ = 0;
}

}  // namespace db
