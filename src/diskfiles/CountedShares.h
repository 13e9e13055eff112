#pragma once

#include <QString>

// The payslips of a month that the EPF, SOCSO and EIS returns count, in
// their lists, prints and files alike: those whose employee's and
// employer's shares come to more than nothing. A share that holds nothing
// counts as nothing, so that a payslip missing one share still counts by
// the other. Each is a condition over the table Payslip that reads the same
// in the Jet dialect and natively, with the engine's own ifnull rather
// than a function of ours called for every payslip.
namespace diskfiles {

inline const QString kEpfSharesCounted = QStringLiteral("ifnull(Payslip.EESEPF, 0) + ifnull(Payslip.EEREPF, 0) > 0");
inline const QString kSocsoSharesCounted = QStringLiteral("ifnull(Payslip.EESSOCSO, 0) + ifnull(Payslip.EERSOCSO, 0) > 0");
inline const QString kEisSharesCounted = QStringLiteral("ifnull(Payslip.EESSIP, 0) + ifnull(Payslip.EERSIP, 0) > 0");

}  // namespace diskfiles
