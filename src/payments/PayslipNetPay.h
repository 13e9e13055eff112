#pragma once

#include <QString>

// The net pay of a payslip as the payslip prints it, in SQL, so that every
// payment worked out from a payslip's amounts (the payment listing's lines,
// payment to disk's list, its report and its files) pays that figure: the
// earnings the slip prints (basic pay, overtime, bonus, allowances,
// adjustments, leave pay) less the deductions it prints (the employee's EPF,
// SOCSO and EIS shares, the tax and CP38, zakat, the Baitumal fund, other
// deductions, and the advance, which the payroll keeps as a negative amount
// and the slip prints as the amount taken). Others is no figure of the slip
// and is not paid. Each amount is read by the one reading of a stored
// amount in whole sen (db's amount_sen: an amount that holds nothing counts
// as nothing, and one stored as no amount fails the statement naming its
// employee, payslip and column), so that the net pay is the sum of the
// figures printed, added in whole sen. The expressions read in both
// dialects, the Jet one and the engine's own; payslip names the payslip's
// table or its alias.
namespace payments {

// The earnings, in whole sen.
QString PayslipEarningsSenSql(const QString& payslip);

// The deductions, the advance among them, in whole sen.
QString PayslipDeductionsSenSql(const QString& payslip);

// The earnings less the deductions, in whole sen.
QString PayslipNetPaySenSql(const QString& payslip);

}  // namespace payments
