#pragma once

#include <QSet>
#include <QString>
#include <vector>

#include "platform/db/DbError.h"

namespace db {

// The values that amount_sen met as no amount on one connection, kept until
// the statement that read them has read every row; each where it is stored,
// once. A statement marks where its own begin (statements may run inside
// another's reading of rows), fails naming them when it ends, and takes
// them away however it ends.
class NoAmountLog {
 public:
  void Add(StoredNoAmount noAmount);
  size_t Mark() const { return entries_.size(); }
  // Throws the DbError that names what was added since mark, if anything.
  void ThrowSince(size_t mark) const;
  void TakeBackTo(size_t mark);

 private:
  std::vector<StoredNoAmount> entries_;
  QSet<QString> keys_;
  int more_ = 0;  // past what is kept
};

// One statement's watch over the log: it fails the statement at its end
// when the statement met a value that is no amount, and leaves the log as
// it found it.
class NoAmountWatch {
 public:
  explicit NoAmountWatch(NoAmountLog* log) : log_(log), mark_(log ? log->Mark() : 0) {}
  ~NoAmountWatch() {
    if (log_) log_->TakeBackTo(mark_);
  }
  NoAmountWatch(const NoAmountWatch&) = delete;
  NoAmountWatch& operator=(const NoAmountWatch&) = delete;
  // Called once the statement has read every row.
  void Finish() const {
    if (log_) log_->ThrowSince(mark_);
  }

 private:
  NoAmountLog* log_;
  size_t mark_;
};

}  // namespace db
