#pragma once

#include <QString>
#include <QVariant>

#include "diskfiles/DiskFileError.h"

namespace db {
class Connection;
}

// The running number of the day that an RHB BulkPay file's name carries,
// "1" to "9" and then "1" again, kept with the date of the last file in the
// first row of W_Payslip_Code. The number is proposed when the clerk is
// asked for the file's name and taken when the file is put in place, in the
// write transaction that puts it there: a second writer on the company
// waits for that transaction and finds the number taken, so no two files of
// a day carry one number and no file replaces one just completed.
namespace RhbRunningNumber {

// What the table held when the name was proposed, and the number proposed.
struct Proposal {
  bool numbered = false;  // the table has a row; without one there is no number
  QVariant lastDate;      // as read
  QVariant lastNo;
  QString number;  // "" when not numbered
};

// The next number of today ("yyyyMMdd") as the table holds it now.
Proposal Propose(db::Connection& company, const QString& today);

// Another file took a number after this one's name was proposed.
using NumberTaken = diskfiles::NumberTaken;

// Stores the proposed number with today's date, in every row of the table.
// Runs inside the caller's write transaction, taken before the table is
// read again: throws NumberTaken, storing nothing, when the table no longer
// holds what the proposal read.
void Take(db::Connection& company, const Proposal& proposal, const QString& today);

}  // namespace RhbRunningNumber
