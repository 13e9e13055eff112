#pragma once

#include <QString>
#include <vector>

#include "diskfiles/FixedWidthRecord.h"
#include "payments/SavedLines.h"
#include "diskfiles/LineRules.h"

// The CIMB payment file: fixed-width records, a header, one detail record
// per payment line and a trailer with the count and the total in sen of the
// lines written.
namespace CimbPaymentFile {

struct Company {
  QString organisationCode;  // SA_Company_Profile.Company_Address_Line_2
  QString name;
};

// The account as the detail record writes it: as stored, dashes and all.
QString AccountAsWritten(const QString& accountNo);
inline constexpr diskfiles::AccountWriting kAccountWriting{&AccountAsWritten, "-"};

// Why the file cannot carry the line: its account, identity number, amount
// or routing code, each as the record writes it in its fixed field, or a
// line to another holder that names none.
diskfiles::LineFaults Faults(const payments::SavedLine& line);

// paymentDate: "dd-mm-yyyy" as the dialog holds it; description: the
// dialog's payment description. A value that does not fit its field (an
// account, an identity number, an amount, a routing code) refuses the file
// naming the employee; a holder's name is cut to its width.
std::vector<diskfiles::FixedWidthRecord> Records(const Company& company, const QString& paymentDate,
                                                 const QString& description,
                                                 const std::vector<payments::SavedLine>& lines);

}  // namespace CimbPaymentFile
