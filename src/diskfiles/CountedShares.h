#pragma once

#include <QString>

// The payslips of a month that the EPF, SOCSO and EIS returns count, in
// their lists, prints and files alike: those whose employee's and
// employer's shares come to more than nothing. A share that holds nothing
// counts as nothing, so that a payslip missing one share still counts by
// the other; a share stored as text counts as the amount it reads as, and
// one that reads as no amount fails the reading, to be named
// (db/StoredAmount.h), rather than counting as its leading digits. Each is
// a condition over the table Payslip that reads the same in the Jet dialect
// and natively.
namespace diskfiles {

inline const QString kEpfSharesCounted =
    QStringLiteral("ifnull(stored_amount(Payslip.EESEPF), 0) + ifnull(stored_amount(Payslip.EEREPF), 0) > 0");
inline const QString kSocsoSharesCounted =
    QStringLiteral("ifnull(stored_amount(Payslip.EESSOCSO), 0) + ifnull(stored_amount(Payslip.EERSOCSO), 0) > 0");
inline const QString kEisSharesCounted =
    QStringLiteral("ifnull(stored_amount(Payslip.EESSIP), 0) + ifnull(stored_amount(Payslip.EERSIP), 0) > 0");

}  // namespace diskfiles
