#pragma once

#include <QString>
#include <vector>

#include "diskfiles/FixedWidthRecord.h"
#include "payments/SavedLines.h"
#include "diskfiles/LineRules.h"

// The Maybank payroll upload file: pipe-delimited lines, a header, one
// detail line per payment and a trailer with the count, the total and the
// Maybank hash total of the lines written.
namespace MaybankPayrollFile {

struct Company {
  QString organisationId;  // SA_Company_Profile.Company_Address_Line_2
  QString debitAccount;    // SA_Company_Profile.Company_Address_Line_3
};

// The account as the detail line writes it: every "-" removed, nothing else.
QString AccountAsWritten(const QString& accountNo);
inline constexpr diskfiles::AccountWriting kAccountWriting{&AccountAsWritten, ""};

// Why the file cannot carry the line: its account (its last six characters
// make the hash total), its amount, or a value holding "|" or a line break.
diskfiles::LineFaults Faults(const payments::SavedLine& line);

// The header, the detail lines in the order given and the trailer.
// stamp: local date and time ddMMyyyyhhmmss; the header takes its first ten
// characters, the detail lines its date. A value holding "|" or a line
// break, or an account whose last six characters are not digits, refuses
// the file (payments::Refuse).
std::vector<diskfiles::FixedWidthRecord> Records(const Company& company, const QString& stamp,
                                                 const std::vector<payments::SavedLine>& lines);

}  // namespace MaybankPayrollFile
