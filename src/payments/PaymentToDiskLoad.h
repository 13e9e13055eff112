#pragma once

#include <QString>

// The bank payment of employees' net pay, prepared on the payment-to-disk
// screen.
namespace OutputEPFSOCSOTAXToDisk {

// Lists the payslips paid through a bank (pay type "2") whose pay date lies
// between DateFrom and DateTo ("yyyy-MM-dd", both included), of employees
// named from EmployeeFrom to EmployeeTo, of the batch when one is given and of
// the business units ticked on the launcher (all units when none is ticked),
// one row per payslip with its net pay, on the tab of frmPaymentToDisk that
// TabName names ("Tab2" the second tab, anything else the first), and makes
// the screen visible. A first-tab load also adds the missing Payment_To_Disk
// rows. Rows are added to what the tab already lists.
//
// Returns false when nothing is found (a first-tab load then says so) or
// when a failure was shown with its text; true when the tab was filled. The
// pay mode only chooses the wording of the query; MaybankFlag, BankCode and
// Flag are not read. Batch and, on a first-tab load, EmployeeFrom and
// EmployeeTo come back with their apostrophes doubled.
bool LoadPaymentToDisk(QString& PayMode, QString& DateFrom, QString& DateTo, QString& Batch, QString& EmployeeFrom,
                       QString& EmployeeTo, QString& TabName, bool& MaybankFlag, QString& BankCode, QString& Flag);

}  // namespace OutputEPFSOCSOTAXToDisk
