#pragma once

#include <QString>

// A payslip's amount as the builders stage it, in SQL: in whole sen by the
// one reading of a stored amount (amount_sen), the payslip's employee and
// number and the column as the clerk finds it naming one that is no amount.
// `payslip` is the alias of the row that holds the amount's employee and
// payslip number; Null stays Null.
inline QString SenAmountSql(const QString& amount, const QString& column, const QString& payslip = QStringLiteral("p")) {
  return "amount_sen(" + amount + ", " + payslip + ".Employee_No, " + payslip + ".PaySlip_No, '" + column + "')";
}
