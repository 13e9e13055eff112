#include "builders/BankListingRows.h"

#include <QDate>

#include "diskfiles/ShownValue.h"
#include "foundation/DBConnection.h"
#include "foundation/TrimBlanks.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

namespace BankListingRows {
namespace {

QString SortableDate(const QString& text) {
  const QDate date = QDate::fromString(text, QStringLiteral("dd-MM-yyyy"));
  if (!date.isValid())
    throw db::DbError(QStringLiteral("%1 is not a date of the form dd-mm-yyyy.").arg(diskfiles::QuotedValue(text)));
  return db::SqlLiteral(date.toString(QStringLiteral("yyyy-MM-dd")));
}

QString Trimmed(const QString& text) { return db::SqlLiteral(SystemFunction::TrimBlanks(text)); }

}  // namespace

// An employee without a unit is the blank unit's, in the range as in a
// report's selection. Only the pay type "2" is left out: an employee whose pay type holds
// nothing is of no pay type, not of that one.
bool AnyRow(const Choice& choice) {
  return DBConnection::CompanyConnection()
             .OpenRecordset(
                 "SELECT TOP 1 Payslip.Payslip_No FROM (Employee LEFT JOIN Bank ON Employee.Bank = Bank.Bank_Code) "
                 "INNER JOIN Payslip ON Employee.Employee_No = Payslip.Employee_No WHERE Nz(Employee.Category, '') BETWEEN " +
                 db::SqlLiteral(choice.unitFrom) + " AND " + db::SqlLiteral(choice.unitTo) +
                 " AND Employee.Pay_Mode = " + db::SqlLiteral(choice.payMode) +
                 " AND Format(Pay_Date, \"yyyy-mm-dd\") Between " + SortableDate(choice.dateFrom) + " AND " +
                 SortableDate(choice.dateTo) + " AND Payslip.Batch = " + Trimmed(choice.batch) +
                 " AND Nz(Employee.Pay_Type, '') <> '2' AND Employee.Employee_Name Between " + Trimmed(choice.nameFrom) +
                 " AND " + Trimmed(choice.nameTo))
             .RecordCount() > 0;
}

}  // namespace BankListingRows
