#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "payments/SavedLines.h"
#include "diskfiles/LineRules.h"

// The Public Bank bulk-payment workbook: the payment date, the bank's column
// headings with their field notes, one row per payment line (each with its
// own account, holder and identification) and a total row.
namespace sheet {
class Worksheet;
}

namespace PublicBankWorkbook {

// A beneficiary's account as the workbook holds it: as stored.
QString AccountAsWritten(const QString& accountNo);
inline constexpr diskfiles::AccountWriting kAccountWriting{&AccountAsWritten, "-"};

// Why the workbook cannot carry the line: its account, its amount, or a
// code or number holding a line break.
diskfiles::LineFaults Faults(const payments::SavedLine& line);

// The company's debit account number, kept in its profile's address line 3,
// without surrounding blanks; a line that is not an account number (digits
// alone) refuses the workbook (DiskFileError), since it names the file.
QString DebitAccount(const QString& addressLine3);

// The workbook's name: the debit account, "PR", the listing's last pay date
// ("dd-mm-yyyy") written yyMMdd, "01" and ".xls".
QString FileName(const QString& debitAccount, const QString& payDateTo);

// Writes the payment row of the line at row RowCount (from 0) of the sheet:
// the columns A to U each framed, the amount a number of two decimals; a
// value the workbook cannot carry refuses it.
void InsertLine(const payments::SavedLine& line, sheet::Worksheet& oSheet, int RowCount);

// Saves the workbook at path (a path of this machine), through a temporary
// file beside it; a SheetError leaves no file. The bank reads the first
// sheet alone: lines that would run past it are refused (DiskFileError)
// before anything is written.
void Save(const QString& path, const QDate& today, const std::vector<payments::SavedLine>& lines);

}  // namespace PublicBankWorkbook
