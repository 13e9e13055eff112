#pragma once

#include <QString>
#include <stdexcept>

namespace diskfiles {

// A failure while a statutory or bank file is made: a value that cannot be
// written in its field, or a file that cannot be written. Text() is what the
// user is shown.
class DiskFileError : public std::runtime_error {
 public:
  explicit DiskFileError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

// The file was complete and in place, but what goes with it (marks, dates,
// a running number) could not be committed, so the file was taken away
// again. Text() tells the whole of it: what is on the disk and what is not
// stored; a caller adds nothing to it.
class CommitFailure : public DiskFileError {
 public:
  using DiskFileError::DiskFileError;
};

}  // namespace diskfiles
