#pragma once

#include <vector>

#include "payments/SavedLines.h"

class frmPrint_Payment_Listing;

// The lines of the saved listing shown on the payment listing screen that a
// bank file pays, as the print screen's list chooses them.
namespace payments {

// The reference of the listing shown on the payment listing screen.
QString ShownReference();

// The lines of the ticked rows with the fields asked for, in the order asked
// for.
std::vector<SavedLine> TickedLines(const frmPrint_Payment_Listing& screen, LineFields fields, LineOrder order);

// The lines of every row, ticked or not, whose pay type names a bank
// transfer ("BANK" in its text, in any case), with the fields asked for.
std::vector<SavedLine> BankTransferLines(const frmPrint_Payment_Listing& screen, LineFields fields);

bool AnyRowTicked(const frmPrint_Payment_Listing& screen);

}  // namespace payments
