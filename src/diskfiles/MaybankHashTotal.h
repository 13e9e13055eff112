#pragma once

#include <QString>
#include <QtGlobal>

namespace diskfiles {

// The Maybank check total over the detail lines of a file, in file order:
// line n adds (S mod 2000 + n) + (2 x D + n), where S is the line's amount
// in sen (the remainder keeps the sign of S) and D the sum of the last six
// characters of the beneficiary account as written in the line.
class MaybankHashTotal {
 public:
  // The term of the next line. An account whose last six characters are
  // not six digits cannot give D: a DiskFileError, and nothing is added.
  void Add(qint64 sen, const QString& account);

  qint64 Total() const { return total_; }
  int Lines() const { return lines_; }

 private:
  qint64 total_ = 0;
  int lines_ = 0;
};

}  // namespace diskfiles
