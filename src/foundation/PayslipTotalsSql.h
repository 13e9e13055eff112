#pragma once

#include <QString>
#include <QStringList>

// A payslip's totals as the payroll adds them (the gross pay with Others
// among it, the deductions with the advance, which the payroll keeps
// negative, taken off them, the nett pay, the EPF and SOCSO shares of both
// sides), in SQL over its amounts already read in whole sen by the one
// reading of a stored amount (amount_sen) and staged under their column
// names: the readers stage each amount once and add those sen, so that
// every total is the figures printed beside it added, however large. An
// amount staged as Null counts as nothing.
namespace PayslipTotalsSql {

enum class Total { Gross, Deductions, Nett, Epf, Socso };

// The payslip's columns a total is made of.
QStringList AmountsOf(Total total);

// The total over the staged amounts of `staged` (an alias), written for
// the engine's own dialect.
QString Sql(Total total, const QString& staged);

}  // namespace PayslipTotalsSql
