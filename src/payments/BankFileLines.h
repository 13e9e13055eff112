#pragma once

#include <functional>
#include <vector>

#include "diskfiles/UnpayablePayments.h"
#include "payments/SavedLines.h"

class frmPrint_Payment_Listing;

// The lines of the saved listing shown on the payment listing screen that a
// bank file pays, as the print screen's list chooses them. Every bank file
// of the print screen takes its lines here, under one rule: a row it takes
// must still find its saved line, and a bank must be able to pay the line
// (diskfiles/UnpayablePayments.h); otherwise the file is refused before
// anything is written, naming every such row or line.
namespace payments {

// The reference of the listing shown on the payment listing screen.
QString ShownReference();

// Which rows of the list a bank file pays: the ticked ones, or every bank
// transfer, ticked or not. What the clerk can do about a line the bank
// cannot pay depends on it: unticking leaves a line out of the first kind
// only.
enum class RowsPaid { Ticked, EveryBankTransfer };

// Whether a pay type, as the list shows it ("Bank Transfer (B)"), names a
// bank transfer: "BANK" in its text, in any case.
bool NamesBankTransfer(const QString& payType);

// The lines of the ticked rows with the fields asked for, in the order asked
// for. account: how the file writes the account, which the check of the
// lines looks through.
std::vector<SavedLine> TickedLines(const frmPrint_Payment_Listing& screen, LineFields fields, LineOrder order,
                                   diskfiles::AccountWriting account);

// The lines of every row, ticked or not, whose pay type names a bank
// transfer, with the fields asked for.
std::vector<SavedLine> BankTransferLines(const frmPrint_Payment_Listing& screen, LineFields fields,
                                         diskfiles::AccountWriting account);

// The lines of the rows taken (LinesOfRows), read with the employee's name
// besides the fields asked for. A row taken that finds no saved line (the
// listing was saved again since the list was shown) refuses the file,
// naming every such row: paying the others alone would leave it unpaid
// without a word.
std::vector<SavedLine> ChosenLines(const frmPrint_Payment_Listing& screen, LineOrder order, LineFields fields,
                                   const std::function<bool(const forms::ListItem&)>& take);

// Refuses the file when a bank cannot pay one of the lines (no account
// number as the file writes it, or an amount below zero), naming every such
// line with its employee, its amount and the remedy that works for it in a
// file that pays those rows: a cash or cheque line is left out by its tick
// or the pay type chosen, a bank transfer gets its account corrected in the
// employee's records and the listing made again.
void RefuseUnpayable(const std::vector<SavedLine>& lines, diskfiles::AccountWriting account, RowsPaid rows);

bool AnyRowTicked(const frmPrint_Payment_Listing& screen);

}  // namespace payments
