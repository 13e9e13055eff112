/*
 * Reads and advances a format row's day and running number in two steps. Propose reads
 * Last_Print_Date and Last_Number by the row's IDD and keeps them in the proposal beside the next
 * number. Take reads the same row again. It writes the proposed day and number only if the row's
 * presence is unchanged and both columns still equal what was read; otherwise it throws
 * NumberTaken. NoneFor is the proposal of a missing row, which Take accepts only while the row
 * stays missing.
 */
#include "returns/RhbFormatNumber.h"

#include <cmath>

#include "diskfiles/DiskFileError.h"
#include "foundation/NumericText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace RhbFormatNumber {
namespace {

// The key is a number: only a number is put into the statement.
db::Recordset Read(db::Connection& company, qlonglong key) {
  return company.OpenNative(
      QStringLiteral("SELECT Last_Print_Date, Last_Number FROM tblEPF_SOCSO_Disk WHERE IDD = %1").arg(key));
}

}  // namespace

Proposal NoneFor(const QString& today) {
  Proposal none;
  none.day = today;
  return none;
}

Proposal Propose(db::Connection& company, qlonglong key, const QString& today) {
  const db::Recordset row = Read(company, key);
  if (row.RecordCount() == 0) return NoneFor(today);
  // The number starts at "1" and is replaced only when the stored date's text equals today and the
  // trimmed last number is numeric. For example, "12" gives "13", and "4.6" rounds to 5 and gives
  // "6".
  Proposal proposal{today, true, row.Fields(0), row.Fields(1), QStringLiteral("1")};
  const QString last = proposal.lastNumber.toString().trimmed();
  // A stored number with decimals is taken as the whole number it rounds to.
  if (proposal.lastDate.toString() == today && SystemFunction::NumericText::IsNumeric(last))
    proposal.number = QString::number(static_cast<qlonglong>(std::nearbyint(last.toDouble())) + 1);
  return proposal;
}

void Take(db::Connection& company, qlonglong key, const Proposal& proposal) {
  const db::Recordset row = Read(company, key);
  const bool found = row.RecordCount() > 0;
  if (found != proposal.found || (found && (row.Fields(0) != proposal.lastDate || row.Fields(1) != proposal.lastNumber)))
    throw diskfiles::NumberTaken(
        (found ? QStringLiteral("While this file was being saved, another file of this format took the running "
                                "number %1.")
                     .arg(row.Fields(1).toString())
               : QStringLiteral("While this file was being saved, its format was removed from the list."))
        + QStringLiteral(" This file was not written and no number was used: make it again to write it under the "
                         "next number."));
  if (!found) return;
  const auto update =
      company.Prepare("UPDATE tblEPF_SOCSO_Disk SET Last_Print_Date = ?1, Last_Number = ?2 WHERE IDD = ?3");
  update->Bind(1, proposal.day);
  update->Bind(2, proposal.number);
  update->Bind(3, key);
  update->Run();
}

}  // namespace RhbFormatNumber
