#pragma once

#include <QString>

// Whether the bank listing of a pay-date range, batch, pay mode, range of
// employee names and range of business units has a payslip to list:
// employees paid into a bank (pay type other than "2"), their payslips of the
// batch in the range. Every value is matched as text, never read as SQL.
namespace BankListingRows {

struct Choice {
  QString dateFrom, dateTo;  // "dd-mm-yyyy", both inclusive
  QString batch;
  QString payMode;
  QString nameFrom, nameTo;
  QString unitFrom, unitTo;
};

// A date that is not "dd-mm-yyyy" and database errors throw db::DbError.
bool AnyRow(const Choice& choice);

}  // namespace BankListingRows
