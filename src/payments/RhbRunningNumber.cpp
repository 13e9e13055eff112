/*
 * Keeps the day's running number for RHB BulkPay file names in the first row of W_Payslip_Code.
 * Propose reads the last date and number and suggests the next. Take, called later inside the
 * caller's write transaction, rereads the row, refuses with NumberTaken if it changed since
 * Propose, and otherwise stores the proposed number with today's date.
 */
#include "payments/RhbRunningNumber.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace RhbRunningNumber {
namespace {

const QString kRead = QStringLiteral("SELECT Last_Date, Last_No FROM W_Payslip_Code LIMIT 1");

}  // namespace

Proposal Propose(db::Connection& company, const QString& today) {
  const db::Recordset first = company.OpenNative(kRead);
  // No row: the default Proposal, not numbered, with an empty number.
  if (first.RecordCount() == 0) return {};
  Proposal proposal{true, first.Fields(0), first.Fields(1), QStringLiteral("1")};
  // A different last date starts the day again at "1".
  if (proposal.lastDate.toString() == today) {
    const int next = proposal.lastNo.toString().trimmed().toInt() + 1;
    // A last number of "9" gives 10, which wraps to "1".
    proposal.number = QString::number(next >= 10 ? 1 : next);
  }
  return proposal;
}

void Take(db::Connection& company, const Proposal& proposal, const QString& today) {
  const db::Recordset first = company.OpenNative(kRead);
  const bool numbered = first.RecordCount() > 0;
  // Both the presence of the row and its exact date and number must match what Propose read.
  if (numbered != proposal.numbered ||
      (numbered && (first.Fields(0) != proposal.lastDate || first.Fields(1) != proposal.lastNo))) {
    const QString taken = numbered ? QStringLiteral(" took the running number %1").arg(first.Fields(1).toString())
                                   : QStringLiteral(" changed the running numbers");
    throw NumberTaken("While this file was being saved, another RHB BulkPay file" + taken +
                      ". This file was not written and no number was used: run RHB BulkPay again to write it under "
                      "the next number.");
  }
  if (!numbered) return;
  // No WHERE clause, so every row of the table is updated.
  const auto update = company.Prepare("UPDATE W_Payslip_Code SET Last_No = ?1, Last_Date = ?2");
  update->Bind(1, proposal.number);
  update->Bind(2, today);
  update->Run();
}

}  // namespace RhbRunningNumber
