#pragma once

#include <QString>

namespace db {
class Connection;
}

// One line without an amount per payslip of a pay-date range and per bonus
// type (View_Bonus_Summary_A), and per allowance type
// (View_Allowance_Summary_A), in the database of the connection given. The
// two tables are replaced in one transaction; a failure leaves them as they
// were and passes to the caller as db::DbError.
namespace BonusAllowanceLines {

// dateFrom and dateTo are "dd-mm-yyyy", both inclusive.
void Rebuild(db::Connection& database, const QString& dateFrom, const QString& dateTo);

}  // namespace BonusAllowanceLines
