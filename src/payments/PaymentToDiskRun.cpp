#include "payments/PaymentToDiskRun.h"

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FailureText.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "diskfiles/LeftOutLines.h"
#include "diskfiles/RefusedLines.h"
#include "diskfiles/WrittenFile.h"
#include "diskfiles/WrittenFileShown.h"
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/DateText.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/BoundQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlTextList.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/WinEnv.h"

namespace PaymentToDiskRun {
namespace {

using diskfiles::DiskFileError;

const QString kTitle = QStringLiteral("Payment to Disk");

QString Text(const QVariant& value) { return db::Recordset::IsNull(value) ? QString() : value.toString(); }

QDate PaymentDate(const QString& text) {
  const QDate date = QDate::fromString(text.trimmed(), SystemFunction::DateText::kDayMonthYear);
  if (!date.isValid())
    throw DiskFileError(
        QStringLiteral("The payment date \"%1\" is not a date written dd-mm-yyyy. No file was written.").arg(text));
  return date;
}

// The payslips written, marked sent with the user and the server clock.
void MarkSent(const QSet<QString>& payslips) {
  const auto update = DBConnection::CompanyConnection().Prepare(
      "UPDATE Payment_To_Disk SET Status = 'Y', Update_User = ?1, Update_Date = ?2, Update_Time = ?3 "
      "WHERE Payslip_No = ?4");
  for (const QString& payslip : payslips) {
    update->Bind(1, SystemFunction::UserId);
    update->Bind(2, SystemFunction::ServerDate);
    update->Bind(3, SystemFunction::ServerTime);
    update->Bind(4, payslip);
    update->Run();
  }
}

const QString kNoneMarked = QStringLiteral("No payment was marked as sent.");

QString NothingDone(const DiskFileJob& job) {
  return job.markSent ? QStringLiteral(" No file was written and no payment was marked as sent.")
                      : QStringLiteral(" No file was written.");
}

// The file, and the payments written marked sent with it: both or neither.
void WriteFile(const DiskFileJob& job, const QString& path, const std::vector<diskfiles::FixedWidthRecord>& records,
               const QSet<QString>& written) {
  diskfiles::StatutoryFileOutput output(path);
  for (const diskfiles::FixedWidthRecord& record : records) output.Write(record);
  if (!job.markSent) {
    output.Commit();
    return;
  }
  SystemFunction::GetServerDateTime();
  output.CommitWith(DBConnection::CompanyConnection(), [&written] { MarkSent(written); }, kNoneMarked);
}

// What the clerk does about a value of a payment: the employee's bank
// account is read from the payroll's employee records as the file is
// written, the disk amount from this screen.
const diskfiles::Corrections kCorrections{
    QStringLiteral("correct the employee's bank account in the payroll's employee records"),
    QStringLiteral("give the employee's bank account its holder in the payroll's employee records"),
    QStringLiteral("correct the holder's identity card numbers of the employee's bank account in the payroll's "
                   "employee records"),
    QStringLiteral("correct its Disk Amount on this screen and press Update"),
    QStringLiteral("correct the codes of the employee's bank in the payroll's bank codes"),
    QStringLiteral("correct it in the payroll's records")};

QString RemedyOf(const DiskFileJob& job, diskfiles::LineValue value) {
  return kCorrections.Of(value) + (job.ticked ? QStringLiteral("; or untick it")
                                              : QStringLiteral("; or set its Disk Amount to 0.00 on this screen "
                                                               "and press Update"));
}

void RefuseFaults(const DiskFileJob& job, const std::vector<DiskPayment>& payments) {
  diskfiles::RefusedLines refused;
  for (const DiskPayment& payment : payments)
    refused.Add(QStringLiteral("employee %1, %2, RM %3")
                    .arg(diskfiles::ShownValue(payment.employeeNo), Named(payment), diskfiles::ShownRinggit(payment.sen)),
                job.faults(payment), [&job](diskfiles::LineValue value) { return RemedyOf(job, value); });
  refused.RefuseAny();
}

// The rows chosen whose payslips the file does not hold, with their disk
// amounts as the list shows them; and whether one of them shows an amount
// above zero, which only a payslip its employee's bank leaves out has.
struct LeftOutRows {
  diskfiles::LeftOut rows;
  bool aboveZero = false;
};

LeftOutRows LeftOutOf(const DiskFileJob& job, const QSet<QString>& written) {
  LeftOutRows left;
  for (const ChosenRow& row : job.rows) {
    qint64 sen = 0;
    try {
      sen = diskfiles::SenOfText(QString(row.diskAmount).remove(','));
    } catch (const DiskFileError&) {
      // A row shows its amount as the screen formats it; one it could not is
      // counted without it.
    }
    ++left.rows.chosen;
    left.rows.chosenSen += sen;
    if (written.contains(row.payslipNo)) continue;
    ++left.rows.leftOut;
    left.rows.leftOutSen += sen;
    left.aboveZero = left.aboveZero || sen > 0;
  }
  return left;
}

QString LeftOutSentence(const DiskFileJob& job, const QSet<QString>& written) {
  const LeftOutRows left = LeftOutOf(job, written);
  const QString why = left.aboveZero ? QStringLiteral("a payslip is written only when its Disk Amount is above zero "
                                                      "and its employee's bank is in the payroll's bank codes")
                                     : QStringLiteral("a payslip is written only when its Disk Amount is above zero");
  return diskfiles::LeftOutSentence(
      left.rows, job.ticked ? QStringLiteral("ticked payslip") : QStringLiteral("listed payslip"), why);
}

QStringList Payslips(const DiskFileJob& job) {
  QStringList payslips;
  for (const ChosenRow& row : job.rows) payslips << row.payslipNo;
  return payslips;
}

void Write(const DiskFileJob& job) {
  const QDate paymentDate = PaymentDate(job.paymentDateText);
  const std::vector<DiskPayment> payments = PaymentsOf(Payslips(job));
  if (payments.empty()) {
    const QString none = LeftOutSentence(job, {});
    forms::Ui::Current().MsgBox(
        QStringLiteral("No record to output to disk.") + (none.isEmpty() ? QString() : "\n\n" + none),
        forms::vbInformation, QStringLiteral(" "));
    return;
  }
  RefuseFaults(job, payments);
  const std::vector<diskfiles::FixedWidthRecord> records = job.records(payments, paymentDate);
  const QString path = winenv::MapPath(job.windowsPath);
  // A file of the same name is replaced only when the clerk agrees.
  if (!diskfiles::MayReplace(path, kTitle)) return;
  QSet<QString> written;
  for (const DiskPayment& payment : payments) written.insert(payment.payslipNo);
  try {
    WriteFile(job, path, records, written);
  } catch (const diskfiles::WholeFailure&) {
    throw;
  } catch (const DiskFileError& error) {
    throw DiskFileError(diskfiles::Sentence(error.Text()) + NothingDone(job));
  } catch (const db::DbError& error) {
    throw DiskFileError(diskfiles::Sentence(error.Text()) + NothingDone(job));
  }
  if (job.markRows) job.markRows(written);
  const QString leftOut = LeftOutSentence(job, written);
  diskfiles::ShowWrittenFile(
      QStringLiteral("Operation completed.") + (leftOut.isEmpty() ? QString() : "\n\n" + leftOut), path,
      forms::vbOKOnly);
}

}  // namespace

// The payslips go bound as one text the query reads as a table: a mark per
// payslip would pass the engine's limit of marks in a large company.
std::vector<DiskPayment> PaymentsOf(const QStringList& payslips) {
  const db::Recordset rows = db::OpenBound(DBConnection::CompanyConnection(),
      "SELECT Payslip.Payslip_No, Employee.[Employee_Name], Employee.[Bank_Account_No], Payment_To_Disk.[Amount], "
      "Bank.Online_Bank_Code, Employee.Bank_Account_Name_Holder, Employee.Account_Holder_Old_IC, "
      "Employee.Account_Holder_New_IC, Employee.Employee_No FROM Employee, Payslip, Bank, Payment_To_Disk WHERE "
      "Employee.Employee_No = Payslip.Employee_No AND Employee.Bank = Bank.Bank_Code AND "
      "Payment_To_Disk.Payslip_No = Payslip.Payslip_No AND Payment_To_Disk.[Amount] > 0 AND "
      "Payment_To_Disk.Payslip_No IN (SELECT value FROM json_each(?)) "
      "ORDER BY Employee.Employee_Name, Payslip.Payslip_No",
      {db::JsonTextList(payslips)});
  std::vector<DiskPayment> payments;
  payments.reserve(static_cast<size_t>(rows.RecordCount()));
  for (const db::Recordset::Row& row : rows.Rows()) {
    DiskPayment payment{Text(row[0]), Text(row[1]), Text(row[2]), Text(row[5]), Text(row[6]), Text(row[7]),
                        Text(row[4]), db::Recordset::IsNull(row[5]), 0,
                        Text(row[8])};
    try {
      payment.sen = diskfiles::SenOf(row[3]);
    } catch (const DiskFileError& error) {
      throw DiskFileError(QStringLiteral("The amount of %1 cannot be written: %2").arg(Named(payment), error.Text()));
    }
    payments.push_back(payment);
  }
  return payments;
}

QString Named(const DiskPayment& payment) {
  return QStringLiteral("payslip %1 (%2)")
      .arg(diskfiles::ShownValue(payment.payslipNo), diskfiles::ShownValue(payment.employeeName.trimmed()));
}

void Run(const DiskFileJob& job) {
  if (job.rows.empty()) {
    forms::Ui::Current().MsgBox(QStringLiteral("No record to export"), forms::vbInformation, kTitle);
    return;
  }
  if (forms::Ui::Current().MsgBox(QStringLiteral("Confirm to export records to disk "), forms::vbOKCancel, kTitle) !=
      forms::vbOK)
    return;
  try {
    Write(job);
  } catch (const DiskFileError& error) {
    forms::Ui::Current().MsgBox(error.Text(), forms::vbOKOnly);
  } catch (const db::DbError& error) {
    forms::Ui::Current().MsgBox(error.Text(), forms::vbOKOnly);
  }
}

}  // namespace PaymentToDiskRun
