#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The floors of the "Monthly PaySlip" benchmark: statements written for the
// engine directly as a good SQLite user would write them, the month as a
// range of the indexed pay date.

// The lines of the payslips paid in the month to the employees of the range,
// copied into Payslip_Detail_Temp: the table emptied, then one INSERT ...
// SELECT over the seven kinds of line.
QStringList PayslipLinesInsert(const QDate& month, const QString& employeeFrom, const QString& employeeTo);

// What the slips print from Payslip_Detail_Temp: one row per slip (the
// employee, the payslip's figures and the lines' sums), the earnings lines,
// and the deduction lines that are not nought, each in print order.
QStringList PayslipPrintQueries();
