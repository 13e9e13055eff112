// Loads the payslips of a pay-date range onto the payment-to-disk screen.
#include "payments/PaymentToDiskLoad.h"
#include "platform/db/SqlText.h"

#include <QSet>
#include <QStringList>

#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/NumericText.h"
#include "foundation/Quoting.h"
#include "foundation/SystemGlobals.h"
#include "foundation/ValueText.h"
#include "payments/frmPaymentToDisk.h"
#include "platform/db/DbError.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/Clock.h"

namespace OutputEPFSOCSOTAXToDisk {
namespace {

using db::Recordset;

const QString kNothingFound = QStringLiteral("No record to proceed with.  Operation cancelled.");

// Summed amounts that make up the net pay; the advance is paid out with it.
const char* const kPaidSums[] = {"Basic1", "Overtime1", "Allowance1", "LeavePay1",
                                 "Bonus1", "AdjPay1",   "Others1",    "Advance1"};
const char* const kDeductedSums[] = {"EESEPF1", "EESSOCSO1", "TaxAfterZakat1", "BF1",
                                     "Deduction1", "CP381", "ThisZakat1"};

const char* const kAuditColumns[] = {"Add_User", "Add_Date", "Add_Time", "Update_User", "Update_Date", "Update_Time"};


QString Text(const Recordset& row, const char* field) { return SystemFunction::DatabaseValueText(row.Fields(field)); }

// A Null status, batch or amount reads as the payment not yet made.
QString TextOrN(const Recordset& row, const char* field) {
  return Recordset::IsNull(row.Fields(field)) ? QStringLiteral("N") : Text(row, field);
}

// Thousands separated, two decimals, rounded half away from zero.
QString Standard(double amount) {
  return SystemFunction::NumericText::Format(QString::number(amount, 'f', 10), "Standard");
}

double StandardValue(QString text) { return text.remove(',').toDouble(); }

double NetPay(const Recordset& row) {
  double pay = 0;
  for (const char* sum : kPaidSums) pay += row.Fields(sum).toDouble();
  for (const char* sum : kDeductedSums) pay -= row.Fields(sum).toDouble();
  return pay;
}

// The stored stamps, or the current user and the server clock for a payment
// that has none yet.
QStringList AuditValues(const Recordset& row) {
  QStringList values;
  const bool stored = !Text(row, "Add_User").isEmpty();
  for (int i = 0; i < 6; ++i) {
    if (stored) values << Text(row, kAuditColumns[i]);
    else values << (i % 3 == 0 ? SystemFunction::UserId : i % 3 == 1 ? SystemFunction::ServerDate
                                                                       : SystemFunction::ServerTime);
  }
  return values;
}

// The launcher's ticked business units as a condition; "" when none is
// ticked, so that every unit counts.
QString BusinessUnitCondition() {
  QStringList codes;
  for (forms::Form* form : forms::Forms::All()) {
    if (form->Name() != QLatin1String("frmReport")) continue;
    auto* units = dynamic_cast<forms::ListView*>(form->FindControl("ListViewBusinessUnit"));
    if (!units) break;
    for (int i = 1; i <= units->ListItems().Count(); ++i)
      if (units->ListItems()(i).Checked()) codes << "'" + db::SqlText(units->ListItems()(i).Text()) + "'";
  }
  return codes.isEmpty() ? QString() : " and Payslip.BU_Code in (" + codes.join(", ") + ")";
}

// The payslips paid through a bank, one row per payslip with its sums and
// its Payment_To_Disk row if it has one. The second tab also shows the pay
// date and the employee's own identity numbers. The account number is the
// employee's: the bank has a company account number of its own.
QString PaymentsSql(QString& payMode, QString& dateFrom, QString& dateTo, QString& batch, QString& employeeFrom,
                    QString& employeeTo, bool secondTab) {
  const bool daily = payMode == QLatin1String("D");
  const QString batchCondition = batch.trimmed().isEmpty()
                                     ? QString()
                                     : " Payslip.Batch = '" + SystemFunction::DoubleApostrophe(batch) + "' AND ";
  return "SELECT Payslip.Payslip_No, Payslip.Employee_No, [Employee_Name], Employee.[Pay_Mode] As Pay_Mode, [Batch], "
         "Employee.[Bank_Account_No], " +
         QString(secondTab ? "Payslip.Pay_Date, Employee.Old_IC_No, Employee.New_IC_No, " : "") +
         "Sum([Basic]) As Basic1, Sum([Overtime]) As Overtime1, Sum([Allowance]) As Allowance1, Sum([LeavePay]) As "
         "LeavePay1, Sum([Bonus]) As Bonus1, Sum([AdjPay]) As AdjPay1, Sum([Others]) As Others1, Sum([Advance]) As "
         "Advance1, Sum([EESEPF]) As EESEPF1, Sum([EESSOCSO]) AS EESSOCSO1, Sum([TaxAfterZakat]) As TaxAfterZakat1, "
         "Sum([BF]) As BF1, Sum([Deduction]) As Deduction1, Sum([CP38]) As CP381, Sum([ThisZakat]) As ThisZakat1, "
         "Employee.Category, Bank_Account_Name_Holder, Account_Holder_Old_IC, Account_Holder_New_IC, "
         "Payment_To_Disk.Status, Payment_To_Disk.Amount, Payment_To_Disk.Remark, Payment_To_Disk.Add_User, "
         "Payment_To_Disk.Add_Date, Payment_To_Disk.Add_Time, Payment_To_Disk.Update_User, "
         "Payment_To_Disk.Update_Date, Payment_To_Disk.Update_Time "
         "FROM ((Employee INNER JOIN Bank ON Employee.Bank = Bank.Bank_Code) INNER JOIN Payslip ON "
         "Employee.Employee_No = Payslip.Employee_No) LEFT JOIN Payment_To_Disk ON Payslip.PaySlip_No = "
         "Payment_To_Disk.Payslip_No " +
         (daily ? "WHERE  " : "WHERE Employee.Pay_Type ='2' AND  ") + batchCondition +
         "  Format(Pay_Date, 'yyyy-mm-dd') Between '" + db::SqlText(dateFrom) + "' AND '" + db::SqlText(dateTo) + "' AND " +
         (daily ? "Employee.Pay_Type ='2' AND Employee.Employee_Name Between '" : "Employee.Employee_Name Between '") +
         SystemFunction::DoubleApostrophe(employeeFrom) + "' AND '" + SystemFunction::DoubleApostrophe(employeeTo) +
         "'" + BusinessUnitCondition() +
         " GROUP BY Payslip.Payslip_No, Payslip.Employee_No, Employee_Name, Employee.Category, Employee.Pay_Mode, "
         "Payslip.Batch, " +
         (secondTab ? "Payslip.Pay_Date, " : "") +
         "Employee.Bank_Account_No, Employee.Employee_Name, Employee.Old_IC_No, Employee.New_IC_No, "
         "Employee.Passport_No, Bank_Account_Name_Holder, Account_Holder_Old_IC, Account_Holder_New_IC, "
         "Payment_To_Disk.Status, Payment_To_Disk.Amount, Payment_To_Disk.Remark, Payment_To_Disk.Add_User, "
         "Payment_To_Disk.Add_Date, Payment_To_Disk.Add_Time, Payment_To_Disk.Update_User, "
         "Payment_To_Disk.Update_Date, Payment_To_Disk.Update_Time Order By Employee_Name;";
}

QString DiskAmount(const Recordset& row, double netPay) {
  const QVariant amount = row.Fields("Amount");
  return Standard(Recordset::IsNull(amount) ? netPay : amount.toDouble());
}

QString PayslipNo(const Recordset& row) { return Text(row, "Payslip_No").trimmed(); }

// The payment row of the first tab, columns 1 to 17.
QStringList PaymentColumns(const Recordset& row, double netPay) {
  const QString remark = Text(row, "Remark");
  return QStringList{TextOrN(row, "Status"),
                     Text(row, "Employee_No"),
                     Text(row, "Employee_Name"),
                     DiskAmount(row, netPay),
                     Standard(netPay),
                     remark == QLatin1String("?-") ? QString() : remark,
                     Text(row, "Bank_Account_Name_Holder"),
                     Text(row, "Account_Holder_Old_IC"),
                     Text(row, "Account_Holder_New_IC"),
                     Text(row, "Bank_Account_No")} +
         AuditValues(row) + QStringList{PayslipNo(row)};
}

// The payment row of the second tab, columns 1 to 19.
QStringList SecondTabColumns(const Recordset& row, double netPay) {
  return QStringList{Text(row, "Pay_Date"),
                     TextOrN(row, "Batch"),
                     TextOrN(row, "Status"),
                     Text(row, "Employee_No"),
                     Text(row, "Employee_Name"),
                     DiskAmount(row, netPay),
                     Standard(netPay),
                     Text(row, "Remark"),
                     Text(row, "Bank_Account_Name_Holder"),
                     Text(row, "Old_IC_No"),
                     Text(row, "New_IC_No"),
                     Text(row, "Bank_Account_No")} +
         AuditValues(row) + QStringList{PayslipNo(row)};
}

// The listed payslips that already have a Payment_To_Disk row, in one read.
QSet<QString> PayslipsWithPayment(const Recordset& rows) {
  const int column = rows.FieldIndex("Payslip_No");
  QStringList numbers;
  for (const Recordset::Row& row : rows.Rows())
    numbers << "'" + db::SqlText(SystemFunction::DatabaseValueText(row[column])) + "'";
  Recordset stored = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Payslip_No FROM [Payment_To_Disk] WHERE Payslip_No IN (" + numbers.join(", ") + ")");
  QSet<QString> found;
  for (; !stored.Eof(); stored.MoveNext()) found << SystemFunction::DatabaseValueText(stored.Fields(0)).trimmed();
  return found;
}

// A new payment as the first tab lists it: not yet sent, the disk amount
// shown, the row's remark and stamps.
void InsertPayment(const forms::ListItem& item) {
  const auto quoted = [&item](int column) { return "'" + db::SqlText(item.SubItems(column)) + "'"; };
  QStringList values{quoted(17), quoted(1), QString::number(StandardValue(item.SubItems(4)), 'g', 15), quoted(6)};
  for (int column = 11; column <= 16; ++column) values << quoted(column);
  DBConnection::CompanyConnection().Execute("INSERT INTO Payment_To_Disk VALUES(" + values.join(", ") + ") ");
}

// Rows not yet sent are ticked for payment.
void TickUnsentPayments(forms::ListView& list) {
  for (int i = 1; i <= list.ListItems().Count(); ++i)
    list.ListItems()(i).SetChecked(list.ListItems()(i).SubItems(1) == QLatin1String("N"));
}

bool Load(QString& payMode, QString& dateFrom, QString& dateTo, QString& batch, QString& employeeFrom,
          QString& employeeTo, bool secondTab) {
  frmPaymentToDisk& screen = forms::Forms::get<frmPaymentToDisk>();
  screen.cmdSave.SetEnabled(true);
  Recordset rows = DBConnection::CompanyConnection().OpenRecordset(
      PaymentsSql(payMode, dateFrom, dateTo, batch, employeeFrom, employeeTo, secondTab));
  if (rows.Eof()) {
    if (!secondTab) forms::Ui::Current().MsgBox(kNothingFound, forms::vbInformation, " ");
    return false;
  }
  if (!secondTab) {
    screen.Show();
    screen.txtPayment_Date.SetText(winenv::Clock::Now().date().toString("dd-MM-yyyy"));
  }
  SystemFunction::GetServerDateTime();
  forms::ListView& list = secondTab ? screen.ListViewPaymentToDisk2 : screen.ListViewPaymentToDisk;
  const QSet<QString> stored = secondTab ? QSet<QString>() : PayslipsWithPayment(rows);
  for (; !rows.Eof(); rows.MoveNext()) {
    const double netPay = NetPay(rows);
    const QString number = QString::number(list.ListItems().Count() + 1);
    SystemFunction::AddListViewRow(list, number, secondTab ? SecondTabColumns(rows, netPay) : PaymentColumns(rows, netPay));
    if (!secondTab && !stored.contains(PayslipNo(rows))) InsertPayment(list.ListItems()(list.ListItems().Count()));
  }
  if (!secondTab) TickUnsentPayments(list);
  return true;
}

}  // namespace

bool LoadPaymentToDisk(QString& PayMode, QString& DateFrom, QString& DateTo, QString& Batch, QString& EmployeeFrom,
                       QString& EmployeeTo, QString& TabName, bool&, QString&, QString&) {
  try {
    return Load(PayMode, DateFrom, DateTo, Batch, EmployeeFrom, EmployeeTo, TabName == QLatin1String("Tab2"));
  } catch (const db::DbError& error) {
    forms::Ui::Current().MsgBox(error.Text(), forms::vbOKOnly);
    return false;
  }
}

}  // namespace OutputEPFSOCSOTAXToDisk
