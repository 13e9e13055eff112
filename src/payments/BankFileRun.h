#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "diskfiles/FixedWidthRecord.h"
#include "diskfiles/RowsWhenWritten.h"
#include "payments/BankFileLines.h"

// What every bank file of the payment listing does around its records.
namespace payments {

// Runs a bank file's step; a file, workbook or database failure, or a
// refused value, is shown with its text under the title, and the step ends
// with no file in place.
void RunShowingFailure(const QString& title, const std::function<void()>& step);

// Refreshes the local clock; its date and time as file names carry them,
// ddMMyyyyhhmmss.
QString LocalStamp();

// The path of this machine for a file of that name on the desktop.
QString DesktopFile(const QString& name);

// A bank file's lines as read, and its records made of them (none without
// a line).
struct BankRecords {
  FileLines chosen;
  std::vector<diskfiles::FixedWidthRecord> records;
};
using FileRecords = diskfiles::RowsWhenWritten<BankRecords>;
using MakeRecords = std::function<std::vector<diskfiles::FixedWidthRecord>(const std::vector<SavedLine>& lines)>;

// The lines `read` chooses and the records `make` makes of them, so that a
// line the file refuses is refused before the clerk is asked anything, and
// read again when the payroll changed before the file is written.
FileRecords ReadRecords(const std::function<FileLines()>& read, const MakeRecords& make);

// What a file of every bank transfer line (Public Bank's, CIMB's) pays,
// which the clerk's ticks do not choose: "This file pays every bank
// transfer line of the listing, ticked or not: 222 payments, RM
// 1,191,450.67."
QString PaysEveryTransfer(const std::vector<SavedLine>& lines);

// Whether the clerk agrees, asked under the title, to write such a file of
// those lines, told what it pays (PaysEveryTransfer).
bool MayPayEveryTransfer(const std::vector<SavedLine>& lines, const QString& title);

// The bank file of `file`'s records at path. Without a record the clerk is
// told noRecord (under noRecordTitle) with the lines left out, and nothing
// is written. Otherwise the records of the lines as the payroll holds them
// when the file is written (FileRecords::Now), each line ended by CR LF, go
// into a temporary file beside path, put in place when complete; a file of
// that path is replaced only when the clerk agrees (asked under the title),
// and the completion names the lines left out. A file of every bank
// transfer line (rows) is written only once the clerk agrees to what it
// pays, and its completion tells what it paid. A file left without a
// record by what changed while the clerk was asked is refused, saying
// noRecord and naming the lines left out.
void WriteBankFile(const QString& path, FileRecords& file, const QString& title, const QString& noRecord,
                   const QString& noRecordTitle, RowsPaid rows = RowsPaid::Ticked);

// One column of the company profile's first row, "" when there is none.
QString CompanyProfile(const QString& column);

}  // namespace payments
