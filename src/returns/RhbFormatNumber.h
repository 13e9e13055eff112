#pragma once

#include <QString>
#include <QVariant>

namespace db {
class Connection;
}

// The day's running number of an RHB output format, kept with the date of
// its last output in the format's row of tblEPF_SOCSO_Disk. The number is
// proposed when the clerk is asked for the file's name and taken in the
// write transaction that puts the file in place: a second writer of the
// format waits for that transaction and finds the number taken, so no two
// files of a day carry one number of a format.
namespace RhbFormatNumber {

// What the format row held when the name was proposed, and the number proposed.
struct Proposal {
  QString day;         // the day proposed for, "yyyyMMdd"
  bool found = false;  // the row exists; without it there is no number
  QVariant lastDate;   // as read
  QVariant lastNumber;
  QString number;  // "" when not found
};

// The next number of today ("yyyyMMdd") of the format row as it holds it now:
// 1 for the first of a day or after a stored number that is not one.
Proposal Propose(db::Connection& company, qlonglong key, const QString& today);

// The proposal of a day for a format row that does not exist: no number.
Proposal NoneFor(const QString& today);

// Stores the proposed number with the day proposed for in the format row.
// Runs inside the caller's write transaction: throws diskfiles::NumberTaken,
// storing nothing, when the row no longer holds what the proposal read.
void Take(db::Connection& company, qlonglong key, const Proposal& proposal);

}  // namespace RhbFormatNumber
