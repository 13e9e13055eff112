// Loads the payslips of a pay-date range onto the payment-to-disk screen.
#include "payments/PaymentToDiskLoad.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "diskfiles/UnreadAmounts.h"
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/SystemGlobals.h"
#include "foundation/UnitsWithoutRow.h"
#include "foundation/ValueText.h"
#include "payments/PaymentToDiskAmounts.h"
#include "payments/PayslipNetPay.h"
#include "payments/PaymentToDiskRun.h"
#include "payments/frmPaymentToDisk.h"
#include "platform/db/BoundQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/Clock.h"

namespace OutputEPFSOCSOTAXToDisk {
namespace {

using db::Recordset;
using PaymentToDiskAmounts::StandardSen;

const QString kNothingFound = QStringLiteral("No record to proceed with.  Operation cancelled.");
const long kDarkBlue = forms::RGB(0, 0, 128);
const long kRed = forms::RGB(255, 0, 0);

const char* const kAuditColumns[] = {"Add_User", "Add_Date", "Add_Time", "Update_User", "Update_Date", "Update_Time"};

// A failure of the load, told once in its own words.
class LoadFailure : public std::runtime_error {
 public:
  explicit LoadFailure(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

QString Text(const Recordset& row, const char* field) { return SystemFunction::DatabaseValueText(row.Fields(field)); }

// A Null status or batch reads as the payment not yet made.
QString TextOrN(const Recordset& row, const char* field) {
  return Recordset::IsNull(row.Fields(field)) ? QStringLiteral("N") : Text(row, field);
}

// The payslip's number as stored: it is the key of its payment, and "QT " is
// another payslip than "QT".
QString PayslipNo(const Recordset& row) { return Text(row, "Payslip_No"); }

// The net pay as the payslip prints it, in whole sen.
qint64 NetPay(const Recordset& row) { return row.Fields("Net_Pay_Sen").toLongLong(); }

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

// The launcher's ticked business units; none ticked: every unit counts.
QStringList TickedBusinessUnits() {
  QStringList codes;
  for (forms::Form* form : forms::Forms::All()) {
    if (form->Name() != QLatin1String("frmReport")) continue;
    auto* units = dynamic_cast<forms::ListView*>(form->FindControl("ListViewBusinessUnit"));
    if (!units) break;
    for (int i = 1; i <= units->ListItems().Count(); ++i)
      if (units->ListItems()(i).Checked()) codes << units->ListItems()(i).Text();
  }
  return codes;
}

// The day after a "yyyy-MM-dd" date, so that the range is read on the
// indexed pay date; "" for a text that is no date, which matches nothing.
QString DayAfter(const QString& date) {
  const QDate day = QDate::fromString(date, "yyyy-MM-dd");
  return day.isValid() ? day.addDays(1).toString("yyyy-MM-dd") : QString();
}

struct LoadRequest {
  QString payMode;
  QString dateFrom;
  QString dateTo;
  QString batch;
  QString employeeFrom;
  QString employeeTo;
  bool secondTab = false;
};

// The payslips of the listing's pay mode paid through a bank (pay type "2"),
// one row per payslip with its Payment_To_Disk row if it has one; the second
// tab lists the payments held back, whose disk amount is zero or less. A
// bank code the payroll's bank list lacks still lists its payslip, which
// the files then name as left out. Every value the clerk chose is bound,
// none is pasted.
Recordset Payments(const LoadRequest& request) {
  QVariantList values{request.payMode == QLatin1String("D") ? "D" : "M", request.dateFrom, DayAfter(request.dateTo),
                      request.employeeFrom, request.employeeTo};
  QString conditions;
  // A batch of blanks only is none; any other is the batch as stored.
  if (!request.batch.trimmed().isEmpty()) {
    conditions += " AND Payslip.Batch = ?";
    values << request.batch;
  }
  const QStringList units = TickedBusinessUnits();
  if (!units.isEmpty()) {
    QStringList marks;
    for (const QString& unit : units) {
      marks << "?";
      values << unit;
    }
    // The blank unit holds the payslips without a unit code.
    const bool blank = std::any_of(units.cbegin(), units.cend(), SystemFunction::IsBlankCode);
    conditions += " AND (Payslip.BU_Code IN (" + marks.join(", ") + ")" +
                  (blank ? QStringLiteral(" OR Payslip.BU_Code IS NULL)") : QStringLiteral(")"));
  }
  if (request.secondTab) conditions += " AND Payment_To_Disk.Amount <= 0";
  return db::OpenBound(DBConnection::CompanyConnection(), 
      "SELECT Payslip.Payslip_No, Payslip.Employee_No, Employee.Employee_Name, Payslip.Batch, Payslip.Pay_Date, "
      "Employee.Bank_Account_No, Employee.Old_IC_No, Employee.New_IC_No, " +
          payments::PayslipNetPaySenSql(QStringLiteral("Payslip")) +
          " AS Net_Pay_Sen, Employee.Bank_Account_Name_Holder, Employee.Account_Holder_Old_IC, "
      "Employee.Account_Holder_New_IC, Employee.Bank, Bank.Online_Bank_Code, Bank.Description AS Bank_Name, "
      "Payment_To_Disk.Payslip_No AS Stored_Payslip_No, Payment_To_Disk.Status, "
      "Payment_To_Disk.Amount, Payment_To_Disk.Remark, Payment_To_Disk.Add_User, Payment_To_Disk.Add_Date, "
      "Payment_To_Disk.Add_Time, Payment_To_Disk.Update_User, Payment_To_Disk.Update_Date, "
      "Payment_To_Disk.Update_Time FROM Employee INNER JOIN "
      "Payslip ON Employee.Employee_No = Payslip.Employee_No LEFT JOIN Payment_To_Disk ON Payslip.PaySlip_No = "
      "Payment_To_Disk.Payslip_No LEFT JOIN Bank ON Bank.Bank_Code = Employee.Bank "
      "WHERE Employee.Pay_Type = '2' AND Employee.Pay_Mode = ? AND Payslip.Pay_Date >= ? "
      "AND Payslip.Pay_Date < ? AND Employee.Employee_Name BETWEEN ? AND ?" +
          conditions + " ORDER BY Employee.Employee_Name, Payslip.Payslip_No",
      values);
}

QString DiskAmount(const Recordset& row, qint64 netPay) {
  const QVariant amount = row.Fields("Amount");
  return Recordset::IsNull(amount) ? StandardSen(netPay) : PaymentToDiskAmounts::ShownStored(amount);
}

// The payment row of the first tab, columns 1 to 17.
QStringList PaymentColumns(const Recordset& row, qint64 netPay) {
  const QString remark = Text(row, "Remark");
  return QStringList{TextOrN(row, "Status"),
                     Text(row, "Employee_No"),
                     Text(row, "Employee_Name"),
                     DiskAmount(row, netPay),
                     StandardSen(netPay),
                     remark == QLatin1String("?-") ? QString() : remark,
                     Text(row, "Bank_Account_Name_Holder"),
                     Text(row, "Account_Holder_Old_IC"),
                     Text(row, "Account_Holder_New_IC"),
                     Text(row, "Bank_Account_No")} +
         AuditValues(row) + QStringList{PayslipNo(row)};
}

// The payment row of the second tab, columns 1 to 19.
QStringList HeldColumns(const Recordset& row, qint64 netPay) {
  return QStringList{Text(row, "Pay_Date"),
                     TextOrN(row, "Batch"),
                     TextOrN(row, "Status"),
                     Text(row, "Employee_No"),
                     Text(row, "Employee_Name"),
                     DiskAmount(row, netPay),
                     StandardSen(netPay),
                     Text(row, "Remark"),
                     Text(row, "Bank_Account_Name_Holder"),
                     Text(row, "Old_IC_No"),
                     Text(row, "New_IC_No"),
                     Text(row, "Bank_Account_No")} +
         AuditValues(row) + QStringList{PayslipNo(row)};
}

// The payments not yet stored, added in one transaction: not yet sent, the
// net pay to two decimals as the disk amount, no remark, and the stamps the
// row shows.
void StoreNewPayments(const std::vector<QStringList>& rows) {
  db::Connection& company = DBConnection::CompanyConnection();
  db::Transaction transaction(company);
  const auto insert = company.Prepare("INSERT OR IGNORE INTO Payment_To_Disk (Payslip_No, Status, Amount, Remark, "
                                      "Add_User, Add_Date, Add_Time, Update_User, Update_Date, Update_Time) VALUES "
                                      "(?, 'N', ?, '', ?, ?, ?, ?, ?, ?)");
  for (const QStringList& columns : rows) {
    insert->Bind(1, columns[16]);
    insert->Bind(2, PaymentToDiskAmounts::AmountOf(columns[3]));
    for (int i = 0; i < 6; ++i) insert->Bind(3 + i, columns[10 + i]);
    insert->Run();
  }
  transaction.Commit();
}

// Not yet sent: ticked; an account holder who is not the employee: dark
// blue; a net pay below zero: red.
void MarkRows(forms::ListView& list, bool secondTab) {
  const int name = secondTab ? frmPaymentToDisk::kHeldEmployeeName : frmPaymentToDisk::kEmployeeName;
  const int holder = secondTab ? frmPaymentToDisk::kHeldHolder : frmPaymentToDisk::kHolder;
  const int last = secondTab ? frmPaymentToDisk::kHeldPayslipNo : frmPaymentToDisk::kPayslipNo;
  const int payslipAmount = secondTab ? frmPaymentToDisk::kHeldPayslipAmount : frmPaymentToDisk::kPayslipAmount;
  for (int i = 1; i <= list.ListItems().Count(); ++i) {
    forms::ListItem& row = list.ListItems()(i);
    if (!secondTab) row.SetChecked(row.SubItems(frmPaymentToDisk::kStatus) == QLatin1String("N"));
    if (row.SubItems(name).trimmed() != row.SubItems(holder).trimmed())
      for (int column = holder; column <= last; ++column) row.SetForeColorOf(column, kDarkBlue);
    if (PaymentToDiskAmounts::AmountOf(row.SubItems(payslipAmount)) < 0) {
      row.SetForeColorOf(payslipAmount, kRed);
      if (secondTab) row.SetForeColorOf(frmPaymentToDisk::kHeldDiskAmount, kRed);
    }
  }
}

// The payments of the request; an amount of a payslip stored as no amount
// has no net pay, and each such amount is named where it is stored.
Recordset PaymentsOrNamedUnread(const LoadRequest& request) {
  try {
    return Payments(request);
  } catch (const db::DbError& error) {
    if (error.NoAmounts().empty()) throw;
    std::vector<diskfiles::UnreadAmount> unread;
    for (const db::StoredNoAmount& amount : error.NoAmounts())
      unread.push_back({amount.employeeNo, {}, amount.payslipNo, amount.column, amount.shown, {}});
    throw LoadFailure(diskfiles::UnreadAmountsText(
        unread, QStringLiteral("An amount of a payslip of the range is stored as no amount, so its net pay cannot "
                               "be worked out:"),
        QStringLiteral("load the payments again")));
  }
}

bool Load(const LoadRequest& request) {
  frmPaymentToDisk& screen = forms::Forms::get<frmPaymentToDisk>();
  screen.cmdSave.SetEnabled(true);
  Recordset rows = PaymentsOrNamedUnread(request);
  if (rows.Eof()) {
    if (!request.secondTab) forms::Ui::Current().MsgBox(kNothingFound, forms::vbInformation, " ");
    return false;
  }
  SystemFunction::GetServerDateTime();
  std::vector<QStringList> listed;
  QStringList tags;  // what each row is listed with that it does not show
  std::vector<QStringList> unstored;
  qint64 payslipSen = 0;
  for (; !rows.Eof(); rows.MoveNext()) {
    const qint64 netPay = NetPay(rows);
    listed.push_back(request.secondTab ? HeldColumns(rows, netPay) : PaymentColumns(rows, netPay));
    tags << PaymentToDiskRun::ListedTag({Text(rows, "Bank"), Text(rows, "Account_Holder_Old_IC"),
                                         Text(rows, "Account_Holder_New_IC"), Text(rows, "Online_Bank_Code"),
                                         Text(rows, "Bank_Name")});
    payslipSen += netPay;
    if (!request.secondTab && Recordset::IsNull(rows.Fields("Stored_Payslip_No"))) unstored.push_back(listed.back());
  }
  if (!unstored.empty()) StoreNewPayments(unstored);

  // A load shows the range asked for: what the tab listed before goes, and
  // with it the row open for Update and its boxes.
  forms::ListView& list = request.secondTab ? screen.ListViewPaymentToDisk2 : screen.ListViewPaymentToDisk;
  list.ListItems().Clear();
  (request.secondTab ? screen.cmdAdd2 : screen.cmdAdd).SetEnabled(false);
  (request.secondTab ? screen.txtDiskAmount2 : screen.txtDiskAmount).SetText("0.00");
  (request.secondTab ? screen.txtRemark2 : screen.txtRemark).SetText("");
  for (size_t i = 0; i < listed.size(); ++i)
    if (forms::ListItem* row = SystemFunction::AddListViewRow(list, QString::number(i + 1), listed[i]))
      row->SetTag(tags[static_cast<qsizetype>(i)]);
  MarkRows(list, request.secondTab);
  (request.secondTab ? screen.lblTotalPayslipAmt2 : screen.lblTotalPayslipAmt)
      .SetCaption(PaymentToDiskAmounts::StandardSen(payslipSen));
  if (request.secondTab) {
    TotalPaymentToDiskAmount2();
  } else {
    screen.txtPayment_Date.SetText(winenv::Clock::Now().date().toString("dd-MM-yyyy"));
    screen.lblPayMode.SetCaption(request.payMode);
    screen.lblBatch.SetCaption(request.batch);
    screen.lblFrom.SetCaption(request.dateFrom);
    screen.lblTo.SetCaption(request.dateTo);
    screen.lblEmpFrom.SetCaption(request.employeeFrom);
    screen.lblEmpTo.SetCaption(request.employeeTo);
    TotalPaymentToDiskAmount();
    screen.Show();
  }
  return true;
}

}  // namespace

bool LoadPaymentToDisk(QString& PayMode, QString& DateFrom, QString& DateTo, QString& Batch, QString& EmployeeFrom,
                       QString& EmployeeTo, QString& TabName, bool&, QString&, QString&) {
  try {
    return Load({PayMode, DateFrom, DateTo, Batch, EmployeeFrom, EmployeeTo, TabName == QLatin1String("Tab2")});
  } catch (const LoadFailure& failure) {
    forms::Ui::Current().MsgBox(failure.Text() + "\nNothing was loaded.", forms::vbOKOnly);
  } catch (const db::DbError& error) {
    forms::Ui::Current().MsgBox("The payments could not be loaded: " + error.Text(), forms::vbOKOnly);
  }
  return false;
}

}  // namespace OutputEPFSOCSOTAXToDisk
