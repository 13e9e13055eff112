#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "diskfiles/FixedWidthRecord.h"
#include "payments/SavedLines.h"
#include "diskfiles/LineRules.h"

// The HSBC payment file ("IFILE"): comma-separated lines, a file header, a
// batch header with the count and total of the lines written, and one line
// per payment. Nothing is quoted, so a comma or a line break in a value
// refuses the file.
namespace HsbcPaymentFile {

struct Batch {
  QString connectCustomerId;
  QString netCustomerId;
  QString debitAccount;
  QString reference;
  QString valueDate;  // yyyyMMdd
  QString companyName;
  QDateTime created;  // the local clock when the file is made
};

// The beneficiary's account as the payment line writes it: every "-"
// removed, nothing else.
QString AccountAsWritten(const QString& accountNo);
inline constexpr diskfiles::AccountWriting kAccountWriting{&AccountAsWritten, ""};

// Why the file cannot carry the line: its account, its amount, or a value
// holding a comma or a line break.
diskfiles::LineFaults Faults(const payments::SavedLine& line);

std::vector<diskfiles::FixedWidthRecord> Records(const Batch& batch, const std::vector<payments::SavedLine>& lines);

}  // namespace HsbcPaymentFile
