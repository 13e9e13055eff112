#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "diskfiles/DiskFileError.h"
#include "platform/db/Connection.h"
#include "platform/db/ReadWatch.h"

namespace diskfiles {

// What a file writes, read before the clerk is asked where to write it (or
// whether to replace a file), so that a file with nothing to write, or a
// value it refuses, is told before any question; and what it writes when it
// writes: Now() reads it again, in one transaction, when anything was
// committed on the database since the read, so that a value changed while a
// dialog was open is written as the payroll holds it then, or compared with
// the list the clerk was shown and left out by name, as every change since
// Display is. Called inside the transaction that stores what goes with the
// file (StatutoryFileOutput::CommitWith), it keeps the rows the payroll's
// until the file is in place. A database nobody changed is not read again.
//
// read builds the whole of what the file writes and tells: its lines, those
// it leaves out and why, each compared with the list.
template <class Rows>
class RowsWhenWritten {
 public:
  RowsWhenWritten(db::Connection& connection, std::function<Rows()> read)
      : connection_(connection), read_(std::move(read)) {
    Read();
  }

  // The rows as last read.
  const Rows& operator*() const { return *rows_; }
  const Rows* operator->() const { return rows_.get(); }

  // The rows as the database holds them now.
  const Rows& Now() {
    if (watch_->Changed()) {
      db::Transaction consistent(connection_);
      Read();
      consistent.Commit();
      readAgain_ = true;
    }
    return *rows_;
  }

  // Whether Now() found the database changed and read the rows again: what
  // was made of the first reading does not stand for them any more. False
  // after Now(): the database was then as it was when they were first read.
  bool ReadAgain() const { return readAgain_; }

 private:
  void Read() {
    auto watch = std::make_unique<db::ReadWatch>(connection_);
    auto rows = std::make_unique<Rows>(read_());
    watch->End();
    watch_ = std::move(watch);
    rows_ = std::move(rows);
  }

  db::Connection& connection_;
  std::function<Rows()> read_;
  std::unique_ptr<db::ReadWatch> watch_;
  std::unique_ptr<Rows> rows_;
  bool readAgain_ = false;
};

// Runs `refusing`, a reading of the rows when the file is written that may
// refuse them with the words the writer tells before its dialog, which say
// themselves what was not done: its refusal is passed on whole
// (WholeFailure), for the writer to add nothing to it.
template <class Step>
decltype(auto) RefusedWhole(Step refusing) {
  try {
    return refusing();
  } catch (const WholeFailure&) {
    throw;
  } catch (const DiskFileError& refusal) {
    throw WholeFailure(refusal.Text());
  }
}

}  // namespace diskfiles
