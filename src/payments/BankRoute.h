#pragma once

#include <QString>
#include <initializer_list>

#include "diskfiles/RefusedLines.h"
#include "payments/SavedLines.h"

// Whether a bank file can route a line of the listing to its bank. A file
// routes a payment by codes of the bank's row (its online code, its ACH
// code, its routing code); a line whose bank code names no bank, names one
// without a row, or whose bank's row lacks a code the file writes has no
// route, and is never written with an empty code or another bank's.
namespace payments {

// A code of the bank's row that a file writes: "online bank code (BIC)".
struct RouteCode {
  const char* name;
  QString SavedLine::*value;
};

// Adds to the line's faults why the file cannot route it. ownBank: the line
// pays into the file's own bank, which the file routes without a code (the
// codes are then not asked for). The line must be read with kBankRow and
// kBankName.
void CheckRoute(diskfiles::LineFaults& faults, const SavedLine& line, std::initializer_list<RouteCode> codes,
                bool ownBank = false);

// The banks whose files pay their own accounts apart from the others'.
enum class OwnBank { Maybank, Rhb, Cimb };

// Whether a bank's name in the payroll's bank codes (its description) is
// the given bank's: every file, report and screen knows its own bank by this
// one rule. The description, its leading blanks aside, begins with one of the
// bank's names as a whole word, its ASCII letters in any case: Maybank's
// "MAYBANK" or "MALAYAN" (Malayan Banking), RHB's "RHB", CIMB's "CIMB". A
// bank's Islamic arm ("MAYBANK ISLAMIC BERHAD") is the bank's; a name that
// merely holds the word ("UNITED MALAYAN BANKING CORP") or runs on past it
// ("RHBANK") is another bank's.
bool IsOwnBank(const QString& bankName, OwnBank bank);

// The same rule as an SQL condition on the description column `column`, for
// the reports that split a bank's lines from the others': the company's bank
// descriptions that IsOwnBank takes, listed. False (not true) on a Null
// description.
QString OwnBankCondition(const QString& column, OwnBank bank);

// Whether the fault of the line's bank lies in the employee's records (his
// bank code) rather than in the bank's row.
bool BankCodeAtFault(const SavedLine& line);

}  // namespace payments
