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

// A failure of a complete file whose Text() tells the whole of it: what is
// on the disk and what is not stored. A caller adds nothing to it, so that
// the clerk reads each thing once.
class WholeFailure : public DiskFileError {
 public:
  using DiskFileError::DiskFileError;
};

// The file was complete and in place, but what goes with it (marks, dates,
// a running number) could not be committed, so the file was taken away
// again.
class CommitFailure : public WholeFailure {
 public:
  using WholeFailure::WholeFailure;
};

// The file was complete, but the name held a file the clerk had not agreed
// to replace (one saved there after the name was chosen): it was not put in
// place and nothing was stored with it.
class FileNotReplaced : public WholeFailure {
 public:
  using WholeFailure::WholeFailure;
};

// Another file took the running number that this one's name carries after
// the name was proposed: the file was not written and no number was used.
class NumberTaken : public DiskFileError {
 public:
  using DiskFileError::DiskFileError;
};

}  // namespace diskfiles
