#pragma once

#include <QString>

// The bank payment of employees' net pay, prepared on the payment-to-disk
// screen.
namespace OutputEPFSOCSOTAXToDisk {

// Lists the payslips paid through a bank (pay type "2", a known bank) of the
// listing's pay mode (PayMode "D" the daily-paid, anything else the
// monthly-paid) whose pay date lies between DateFrom and DateTo
// ("yyyy-MM-dd", both included), of employees named from EmployeeFrom to
// EmployeeTo, of the batch when one is given and of the business units ticked
// on the launcher (all units when none is ticked), one row per payslip with
// its net pay, on the tab of frmPaymentToDisk that TabName names ("Tab2" the
// second tab, anything else the first). The second tab lists the payments
// held back: those whose stored disk amount is zero or less. A load replaces
// what the tab listed. A first-tab load adds the missing Payment_To_Disk rows
// and shows the screen.
//
// Returns false when nothing is found (a first-tab load then says so) or
// when a failure was shown, once, with its text; nothing is stored then.
// MaybankFlag, BankCode and Flag are not read; no argument is changed.
bool LoadPaymentToDisk(QString& PayMode, QString& DateFrom, QString& DateTo, QString& Batch, QString& EmployeeFrom,
                       QString& EmployeeTo, QString& TabName, bool& MaybankFlag, QString& BankCode, QString& Flag);

}  // namespace OutputEPFSOCSOTAXToDisk
