#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "diskfiles/FixedWidthRecord.h"
#include "payments/SavedLines.h"
#include "diskfiles/LineRules.h"

// The "ODBC Bank" payment file: fixed-width records, a header, a detail and a
// reference record per payment line, and a trailer with the count and total
// in sen of the lines written.
namespace OdbcBankFile {

struct Company {
  QString name;
  QString account;
  QString branch;
};

// The text without the characters the bank refuses: - blank / \ . * + | ~ #
// _ and the apostrophe.
QString ReplaceInvalidCharacter(const QString& GetStr);

// The account as the detail record writes it: cleaned of those characters
// and trimmed, so no separator stays.
QString AccountAsWritten(const QString& accountNo);
inline constexpr diskfiles::AccountWriting kAccountWriting{&AccountAsWritten, ""};

// Why the file cannot carry the line: its account or amount wider than its
// field, or a code holding a line break.
diskfiles::LineFaults Faults(const payments::SavedLine& line);

// today: the day the file is made (its day number); paymentDate: the day the
// payments are made. An account or amount that does not fit its field
// refuses the file naming the employee.
std::vector<diskfiles::FixedWidthRecord> Records(const Company& company, const QDate& today, const QDate& paymentDate,
                                                 const std::vector<payments::SavedLine>& lines);

}  // namespace OdbcBankFile
