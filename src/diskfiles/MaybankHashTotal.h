#pragma once

#include <QString>
#include <QtGlobal>

namespace diskfiles {

// Maybank's check total over the payment lines of an upload file: line n (1
// for the first, in file order) of S sen into an account whose last six
// characters are the digits of digit sum D adds (S mod 2000 + n) + (2 x D +
// n), the remainder taking the sign of S; the total is kept as a 32-bit
// signed whole number, wrapping as such.
class MaybankHashTotal {
 public:
  // Adds the next line. account: the account text the file carries, whose
  // last six characters must be digits; otherwise a DiskFileError, and the
  // total stays as it was.
  void Add(qint64 sen, const QString& account);
  // Adds the next line whose number's digit sum the caller worked out, for
  // files that read their numbers more leniently.
  void AddDigitSum(qint64 sen, qint64 digitSum);

  qint32 Total() const { return total_; }
  int Lines() const { return lines_; }

 private:
  qint32 total_ = 0;
  int lines_ = 0;
};

}  // namespace diskfiles
