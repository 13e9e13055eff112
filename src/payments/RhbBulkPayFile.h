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

// The bank's hash total of the lines written: (S x 24 + 2994) / 285
// rounded down, where S adds up, per line, the number of the account's last
// six digits times that of the last six digits of its whole ringgit; 10
// without a line.
qint64 RhbHashTotal(const std::vector<payments::SavedLine>& written);

// The lines written (amounts above zero), their total and their hash total.
Totals TotalsOf(const std::vector<payments::SavedLine>& written);

// The lines of the file among those chosen, in order: a payment of zero (or
// of no amount) is left out; one below zero stays, for Faults to refuse.
std::vector<payments::SavedLine> Payable(const std::vector<payments::SavedLine>& chosen);

// The records of the file, one each. A value is quoted when it holds a
// comma; a line break, or a double quote in a value that needs quoting,
// refuses the file.
// The header "00" of the company, with the batch's pay date and stamp.
diskfiles::FixedWidthRecord Generate_Header(const Company& company, const Batch& batch);
// The detail "10" of the line written at sequence (from 1) of the payroll
// code's file; reference is the listing's description as the file holds it.
diskfiles::FixedWidthRecord Generate_Transaction(const QString& payrollCode, int sequence,
                                                 const payments::SavedLine& line, const QString& reference);
// The footer "99": the batch's stamp, and the count, total and hash total.
diskfiles::FixedWidthRecord Generate_Footer(const QString& batchStamp, const Totals& totals);

// Every record: the header when the company has a profile, a detail per
// line written and the footer.
std::vector<diskfiles::FixedWidthRecord> Records(const Batch& batch, const std::vector<payments::SavedLine>& written);

}  // namespace RhbBulkPayFile
