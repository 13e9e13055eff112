#pragma once

#include <QString>

// Copies a pay-date range of the payroll into the temporary database: the
// payslips of the range, pay-mode pattern and business units, their
// employees (each with the columns of the company's employee row that the
// temporary table has), the bonus, allowance and advance type tables, the
// business units, and the bonus, allowance and advance lines of the copied
// payslips. The nine temporary tables are replaced in one transaction: a
// failure leaves them as they were and passes to the caller as db::DbError.
namespace PayrollSummaryCopy {

// businessUnits is blank (every unit) or the units' codes in apostrophes,
// each followed by a comma and a blank; when not blank it is replaced by the
// condition " AND BU_Code IN (...) ". dateFrom and dateTo are "dd-mm-yyyy",
// both inclusive; payMode is a LIKE pattern, "%" taking every payslip, a
// Null pay mode too (SystemFunction::PayModeCondition).
void Copy(const QString& payMode, QString& businessUnits, const QString& dateFrom, const QString& dateTo);

}  // namespace PayrollSummaryCopy
