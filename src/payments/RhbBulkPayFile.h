#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "diskfiles/FixedWidthRecord.h"
#include "payments/SavedLines.h"
#include "diskfiles/LineRules.h"

// The RHB BulkPay file: comma-separated records, a header when the company
// has a profile, one detail record per payment above zero and a footer with
// the count, the total and the RHB hash total of the records written.
namespace RhbBulkPayFile {

struct Company {
  QString organisationId;  // Company_Address_Line_2
  QString name;
  QString debitAccount;  // Company_Address_Line_3
  QString registrationNo;
};

struct Batch {
  std::optional<Company> company;  // none: the profile has no row, no header
  QString payrollCode;             // W_Payslip_Code.Payslip_Code
  QString payDate;                 // DDMMYYYY as typed
  QString batchStamp;              // ddMMyyyyHHmm of the local clock
  QString reference;               // the listing's description
};

// What the footer and the PDF listing carry.
struct Totals {
  int count = 0;
  qint64 totalSen = 0;
  qint64 hashTotal = 10;
};

// The account as the file writes it: blanks and dashes removed, "0" for
// none. Digits only, however many, and all of them: leading zeros are part of
// the account, and a longer number is never cut or turned to an exponent.
QString AccountAsWritten(const QString& accountNo);
inline constexpr diskfiles::AccountWriting kAccountWriting{&AccountAsWritten, ""};

// The line's account as written; one that is not digits refuses the file
// naming the employee.
QString AccountNumber(const payments::SavedLine& line);

// Why the file cannot carry the line: its account, its amount, or a value
// holding a line break, or both a comma and a double quote.
diskfiles::LineFaults Faults(const payments::SavedLine& line);

// The lines written (amounts above zero) and their totals, the hash
// (S x 24 + 2994) / 285 rounded down, where S adds up, per line, the number
// of the account's last six digits times that of the last six digits of its
// whole ringgit.
Totals TotalsOf(const std::vector<payments::SavedLine>& written);

// The lines of the file among those chosen, in order: a payment of zero (or
// of no amount) is left out; one below zero stays, for Faults to refuse.
std::vector<payments::SavedLine> Payable(const std::vector<payments::SavedLine>& chosen);

// A value is quoted when it holds a comma; a line break, or a double quote
// in a value that needs quoting, refuses the file.
std::vector<diskfiles::FixedWidthRecord> Records(const Batch& batch, const std::vector<payments::SavedLine>& written);

}  // namespace RhbBulkPayFile
