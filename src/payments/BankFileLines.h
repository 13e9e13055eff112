#pragma once

#include <functional>
#include <vector>

#include "diskfiles/RefusedLines.h"
#include "payments/SavedLines.h"

class frmPrint_Payment_Listing;

// The lines of the saved listing shown on the payment listing screen that a
// bank file pays, as the print screen's list chooses them. Every bank file
// of the print screen takes its lines here, under one rule: a row it takes
// must still find its saved line, and the file must be able to carry the
// line under its rules (diskfiles/RefusedLines.h); otherwise the file is
// refused before anything is written, naming every such row or line.
namespace payments {

// The reference of the listing shown on the payment listing screen.
QString ShownReference();

// Which rows of the list a bank file pays: the ticked ones, or every bank
// transfer, ticked or not. What the clerk can do about a line the bank
// cannot pay depends on it: unticking leaves a line out of the first kind
// only.
enum class RowsPaid { Ticked, EveryBankTransfer };

// How a correction in the payroll reaches the files: the listing made again
// and shown anew.
extern const QString kListingMadeAgain;

// How the print screen's list comes to show the listing as it is stored now:
// the screen closed and opened again, which lists the rows anew, ticked.
extern const QString kListShownAgain;

// The codes of a row's bank that the files write (its online, ACH and
// routing codes), as the payroll's bank codes held them when the list was
// filled. The list does not show them; each row keeps them in its tag, so
// that a file refuses a row whose bank's code changed since, as it refuses
// one whose bank's name did.
QString ListedBankTag(const QString& onlineBankCode, const QString& achCode, const QString& routingId);

// The correction of a line's bank code that names no bank: the employee's,
// or his allotment's, in the payroll's employee records.
QString BankCodeCorrection(const SavedLine& line);

// Whether a pay type, as the list shows it ("Bank Transfer (B)"), names a
// bank transfer: "BANK" in its text, in any case.
bool NamesBankTransfer(const QString& payType);

// The faults of a line under a bank file's rules.
using LineCheck = diskfiles::LineFaults (*)(const SavedLine& line);

// The lines a file pays, and the naming of the chosen lines it leaves out
// (diskfiles/LeftOutLines.h), for the file's completion to tell: "" when it
// holds every line chosen. A line whose amount comes to 0.00 to the sen pays
// nothing, and is left out (NothingToPay.h).
struct FileLines {
  std::vector<SavedLine> lines;
  QString leftOut;
};

// The lines of the ticked rows with the fields asked for, in the order asked
// for, each looked at under the file's rules (RefuseLines).
FileLines TickedLines(const frmPrint_Payment_Listing& screen, LineFields fields, LineOrder order, LineCheck check);

// The lines of every row, ticked or not, whose pay type names a bank
// transfer, with the fields asked for, looked at alike; a line whose pay
// type has no row cannot be told a transfer or not, and refuses the file.
// Every ticked line of another pay type is left out and named, as the file
// does not hold it, among the ticked lines; a bank transfer of nothing to
// the sen unticked is named among the ticked lines and the bank transfers.
FileLines BankTransferLines(const frmPrint_Payment_Listing& screen, LineFields fields, LineCheck check);

// How a refusal of the rows taken names what it refuses, what the clerk
// does to take the rows as now stored, and what was not done: "The file
// cannot be written", "To pay the rows as now stored, close ...", "No file
// was written.".
struct Refusal {
  QString cannot;
  QString remedy;
  QString nothingDone;
};
extern const Refusal kFileRefusal;

// The lines of the rows taken (LinesOfRows), read with the employee's name
// and whether and what bank the line's code names, besides the fields asked
// for. A row taken that finds no saved line (the listing was saved again
// since the list was loaded) refuses the file, naming every such row and
// whether its line is gone from the listing or which of its values changed,
// as shown and as stored: paying the others alone would leave it unpaid
// without a word; so does a row
// whose bank is named otherwise now, or whose bank's code the fields ask for
// changed since it was listed. The rows are named by their "No.", in the
// order the screen numbers them.
std::vector<SavedLine> ChosenLines(const frmPrint_Payment_Listing& screen, LineOrder order, LineFields fields,
                                   const std::function<bool(const forms::ListItem&)>& take,
                                   const Refusal& refusal = kFileRefusal);

// Refuses the file when it cannot carry one of the lines under its rules,
// naming every such line by the "No." the screen shows it under, with its
// employee, its amount, each reason and the remedy that works for it in a
// file that pays those rows. The listing holds
// the values it was made with, and nothing on the listing's screens edits a
// line: a cash or cheque line is left out by its tick or the pay type
// chosen; a bank transfer's value is corrected in the payroll's records and
// the listing made again, or the line left out by its tick where the file
// pays the ticked rows, and by its pay type made cash or cheque where the
// file pays every bank transfer.
void RefuseLines(const frmPrint_Payment_Listing& screen, const std::vector<SavedLine>& lines, LineCheck check,
                 RowsPaid rows);

// Refuses the file when two of the lines it pays are of one payslip whose
// number they write two ways (PayslipWrittenTwoWays.h): it would pay the
// payslip twice. Each such payslip is named with its lines, and the remedy
// that makes the listing anew, with one number for each payslip; where the
// file pays the ticked rows, unticking all but one of the lines is the
// other.
void RefusePayslipsWrittenTwoWays(const std::vector<SavedLine>& lines, RowsPaid rows);

// "line No. 4 of employee E003 (Chong Wei)", as the screen shows the line;
// of an employee without a name, "line No. 4 of employee E003".
QString LineName(const SavedLine& line);

bool AnyRowTicked(const frmPrint_Payment_Listing& screen);

}  // namespace payments
