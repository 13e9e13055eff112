#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "Workforce.h"

namespace db {
class Connection;
}

namespace demo {

// The bank the payment files call "ODBC Bank".
inline const QString kOdbcBankCode = "ODBC";

// Moves some bank-paid monthly staff to the "ODBC Bank" and gives some
// others two standing allotments, a percentage then a fixed amount, to other
// holders at the other banks, so that payment listings split net pay and
// the six banks' files each have lines. Drawn from a random sequence of its
// own, so the rest of the company stays as it is.
void AddPaymentAccounts(std::vector<Employee>& employees, std::uint64_t seed);

// The "ODBC Bank" row of the Bank table.
void WriteOdbcBank(db::Connection& connection);

// One saved payment listing, "yyyy/MM/001" of the day the company is
// written: the last monthly batch, each payslip's net pay on the employee's
// own account or split over the standing allotments, the rest on the own
// account.
void WriteSavedListing(db::Connection& connection, const QDate& lastMonth, const QDateTime& now);

// The lines of employees who joined the batch after that listing was
// written, after its lines.
void AddToSavedListing(db::Connection& connection, const QDate& lastMonth, const QDateTime& now,
                       const QStringList& employees);

}  // namespace demo
