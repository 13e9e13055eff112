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

// The lines of the ticked rows with the fields asked for, in the order asked
// for. accountAsWritten: the file's form of the account, which the check
// of the lines looks through.
std::vector<SavedLine> TickedLines(const frmPrint_Payment_Listing& screen, LineFields fields, LineOrder order,
                                   diskfiles::AccountForm accountAsWritten);

// The lines of every row, ticked or not, whose pay type names a bank
// transfer ("BANK" in its text, in any case), with the fields asked for.
std::vector<SavedLine> BankTransferLines(const frmPrint_Payment_Listing& screen, LineFields fields,
                                         diskfiles::AccountForm accountAsWritten);

// The lines of the rows taken (LinesOfRows), read with the employee's name
// besides the fields asked for. A row taken that finds no saved line (the
// listing was saved again since the list was shown) refuses the file,
// naming every such row: paying the others alone would leave it unpaid
// without a word.
std::vector<SavedLine> ChosenLines(const frmPrint_Payment_Listing& screen, LineOrder order, LineFields fields,
                                   const std::function<bool(const forms::ListItem&)>& take);

// Refuses the file when a bank cannot pay one of the lines (no account as
// the file writes it, or an amount below zero), naming every such line with
// its employee and amount.
void RefuseUnpayable(const std::vector<SavedLine>& lines, diskfiles::AccountForm accountAsWritten);

bool AnyRowTicked(const frmPrint_Payment_Listing& screen);

}  // namespace payments
