#pragma once

#include <QString>
#include <vector>

#include "payments/RhbBulkPayFile.h"
#include "payments/SavedLines.h"
#include "platform/report/engine/ReportContent.h"

// The PDF listing of an RHB BulkPay file: the report "RHB_BulkPay_Listing"
// of the program's Report folder over exactly the lines the file pays.
namespace RhbBulkPayListing {

struct Values {
  QString companyName;
  QString bulkPayFile;  // the file's name without its folder and ".csv"
  QString payDate;      // DDMMYYYY
  QString debitAccount;
  QString reference;
  QString paymentRefNo;
};

// Where the listing of the file at csvPath goes: ".csv" made ".pdf", or
// ".pdf" added to a name without ".csv", so that it never takes the file's
// own path.
QString PdfPath(const QString& csvPath);

// The listing computed over the company database.
report::ReportContent Listing(const Values& values, const RhbBulkPayFile::Totals& totals,
                              const std::vector<payments::SavedLine>& written);

// The listing as a PDF document. Failures are ReportErrors.
QByteArray Pdf(const Values& values, const RhbBulkPayFile::Totals& totals,
               const std::vector<payments::SavedLine>& written);

}  // namespace RhbBulkPayListing
