#pragma once

#include <QString>

namespace SystemFunction {

// The codes of a payslip column (business unit, project) that hold no row
// of their look-up table, as the UNION part of a two-column query of codes:
// the code, and a Null description. A list that offers only the codes with
// a row would leave such payslips out of every output it chooses. The blank
// code "" is offered too when payslips carry it and it has no row, so that
// a list ticked whole chooses every payslip. A Null code, no code at all,
// cannot be chosen by a code.
// payslipCondition narrows the payslips read ("" for all of them).
QString PaidCodesWithoutRow(const QString& payslipColumn, const QString& table, const QString& codeColumn,
                            const QString& payslipCondition);

// The business units that payslips carry and Category holds no row of. The
// access filter's condition (" IN (...)", or "") narrows them as it narrows
// the units with a row.
QString PaidUnitsWithoutRow(const QString& accessFilter, const QString& payslipCondition = QString());

}  // namespace SystemFunction
