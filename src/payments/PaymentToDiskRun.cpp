#include "payments/PaymentToDiskRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FailureText.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "diskfiles/LeftOutLines.h"
#include "diskfiles/RefusedLines.h"
#include "diskfiles/RowsWhenWritten.h"
#include "diskfiles/WrittenFile.h"
#include "diskfiles/WrittenFileShown.h"
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/DateText.h"
#include "foundation/SystemGlobals.h"
#include "payments/BankRoute.h"
#include "payments/NothingToPay.h"
#include "payments/PaymentToDiskAmounts.h"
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
        QStringLiteral("The payment date %1 is not a date written dd-mm-yyyy. No file was written.")
            .arg(diskfiles::QuotedValue(text)));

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

// What the clerk does about a value of a payment: the employee's bank
// account is read from the payroll's employee records as the file is
// written, the disk amount from this screen, where the first tab edits it.
const diskfiles::Corrections kCorrections{
    QStringLiteral("correct the employee's bank account in the payroll's employee records"),
    QStringLiteral("give the employee's bank account its holder in the payroll's employee records"),
    QStringLiteral("correct the holder's identity card numbers of the employee's bank account in the payroll's "
                   "employee records"),
    QStringLiteral("click its line, correct its Disk Amount and press Update"),
    QStringLiteral("correct the codes of the employee's bank in the payroll's bank codes"),
    QStringLiteral("correct it in the payroll's records"),
    QStringLiteral("enter the employee's name in the employee's record in the payroll")};

QString RemedyOf(const DiskFileJob& job, diskfiles::LineValue value) {
  const QString correction = value == diskfiles::LineValue::Amount && job.heldTab
                                 ? QStringLiteral("click its line on the Payment tab, correct its Disk Amount and "
                                                  "press Update")
                                 : kCorrections.Of(value);
  return correction + (job.ticked ? QStringLiteral("; or untick it")
                                  : QStringLiteral("; or click its line, set its Disk Amount to 0.00 and press "
                                                   "Update"));
}

// A chosen row as the clerk finds it on the screen.
QString RowName(const ChosenRow& row) {
  const QString named =
      QStringLiteral("line No. %1 of employee %2, payslip %3")
          .arg(row.shownNo, diskfiles::ShownValue(row.employeeNo), diskfiles::ShownValue(row.payslipNo));
  const QString name = row.employeeName.trimmed();
  return name.isEmpty() ? named : QStringLiteral("%1 (%2)").arg(named, diskfiles::ShownValue(name));
}

// The chosen rows by payslip, to name a payment as its row does.
QHash<QString, const ChosenRow*> RowsByPayslip(const DiskFileJob& job) {
  QHash<QString, const ChosenRow*> rows;
  rows.reserve(static_cast<qsizetype>(job.rows.size()));
  for (const ChosenRow& row : job.rows) rows.insert(row.payslipNo, &row);
  return rows;
}

void RefuseFaults(const DiskFileJob& job, const std::vector<DiskPayment>& payments) {
  const QHash<QString, const ChosenRow*> rows = RowsByPayslip(job);
  std::vector<std::pair<const ChosenRow*, std::pair<const DiskPayment*, diskfiles::LineFaults>>> faulty;
  for (const DiskPayment& payment : payments) {
    diskfiles::LineFaults faults = job.faults(payment);
    if (!faults.empty()) faulty.push_back({rows.value(payment.payslipNo), {&payment, std::move(faults)}});
  }
  // Named in the order the screen shows them.
  std::stable_sort(faulty.begin(), faulty.end(),
                   [](const auto& a, const auto& b) { return a.first->shownNo.toInt() < b.first->shownNo.toInt(); });
  diskfiles::RefusedLines refused;
  for (const auto& [row, fault] : faulty)
    refused.Add(QStringLiteral("line No. %1 of employee %2, %3, RM %4")
                    .arg(row->shownNo, diskfiles::ShownValue(fault.first->employeeNo), Named(*fault.first),
                         diskfiles::ShownRinggit(fault.first->sen)),
                fault.second, [&job](diskfiles::LineValue value) { return RemedyOf(job, value); });
  refused.RefuseAny();
}

// Every chosen row the file does not write, named in the list's order with
// why.
QString LeftOutText(const DiskFileJob& job, const Payments& payments) {
  std::vector<diskfiles::LeftOutLine> lines;
  if (!payments.leftOut.isEmpty()) {
    for (const ChosenRow& row : job.rows) {
      const auto left = payments.leftOut.constFind(row.payslipNo);
      if (left == payments.leftOut.constEnd()) continue;
      const QString amount = left->sen ? diskfiles::ShownRinggit(*left->sen) : row.diskAmount.trimmed();
      lines.push_back({RowName(row) + ", RM " + amount, left->why});
    }
  }
  return diskfiles::LeftOutLinesText(static_cast<int>(job.rows.size()),
                                     job.ticked ? QStringLiteral("ticked payslip") : QStringLiteral("listed payslip"),
                                     lines);
}

// What of a written payment is stored otherwise than its row shows it, or
// than it was listed with, of the values the file writes or routes it by.
QStringList ChangedValues(const DiskFileJob& job, const ChosenRow& row, const DiskPayment& stored) {
  QStringList changed;
  const auto compare = [&changed](bool compared, const char* name, const QString& shown, const QString& now) {
    if (compared && shown != now) changed << ShownOtherwise(QLatin1String(name), shown, now);
  };
  compare(job.writesEmployeeName, "Employee Name", row.employeeName, stored.employeeName);
  compare(job.writesHolder, "A/c Holder", row.holder, stored.holder);
  compare(true, "A/c Holder Old IC", row.holderOldIc, stored.holderOldIc);
  compare(true, "A/c Holder New IC", row.holderNewIc, stored.holderNewIc);
  compare(true, "A/c No.", row.accountNo, stored.accountNo);
  compare(job.routesByBank, "employee's bank code", row.bank, stored.bank);
  // The bank's own row, changed since the list was loaded: its online code
  // where the file writes it; its name where the own-bank rule now reads it
  // as Maybank where it did not (or the other way), which would pay another
  // bank's account as a Maybank credit. An employee moved to another bank is
  // told by his bank code alone.
  if (row.bank != stored.bank) return changed;
  compare(job.writesBankCode, "bank's online code", row.onlineBankCode, stored.onlineBankCode);
  const auto maybank = [](const QString& name) { return payments::IsOwnBank(name, payments::OwnBank::Maybank); };
  compare(job.maybankOnly && maybank(row.bankName) != maybank(stored.bankName), "bank's name", row.bankName,
          stored.bankName);
  return changed;
}

// How a refusal names what it refuses: "The file cannot be written", what
// the button pressed again does ("write the file"), and what was not done.
struct Wording {
  QString cannot;
  QString again;
  QString nothingDone;
};

// An output pays or prints what the list shows: a row whose payment is
// stored otherwise than it shows (changed on the other tab, or by another
// clerk, since the list was loaded) refuses it, naming every such row with
// what it shows and what is stored, as a bank file refuses a row whose saved
// line changed; its disk amount is compared whether a file writes it or
// leaves it out, the payee's values where the output writes or prints them
// (everyRow: for every row, not only those a file writes), and a report
// refuses a row whose payment is gone. The list is then shown as stored, so
// that the clerk sees what the button pressed again would take.
void RefuseChangedRows(const DiskFileJob& job, const Payments& payments, const Wording& wording, bool everyRow) {
  QHash<QString, qint64> storedSen;
  QHash<QString, const DiskPayment*> compared;
  for (const DiskPayment& payment : payments.written) {
    storedSen.insert(payment.payslipNo, payment.sen);
    compared.insert(payment.payslipNo, &payment);
  }
  for (auto left = payments.leftOut.cbegin(); left != payments.leftOut.cend(); ++left) {
    if (left->sen) storedSen.insert(left.key(), *left->sen);
    if (everyRow && left->payment) compared.insert(left.key(), &*left->payment);
  }
  QStringList changed;
  for (const ChosenRow& row : job.rows) {
    QStringList values;
    const auto left = payments.leftOut.constFind(row.payslipNo);
    if (everyRow && left != payments.leftOut.constEnd() && !left->payment) values << left->why;
    const auto sen = storedSen.constFind(row.payslipNo);
    if (sen != storedSen.constEnd() && *sen != PaymentToDiskAmounts::SenOfShown(row.diskAmount))
      values << AmountShownOtherwise(QStringLiteral("Disk Amount"), row.diskAmount.trimmed(),
                                     diskfiles::ShownRinggit(*sen));
    if (const DiskPayment* payment = compared.value(row.payslipNo)) values << ChangedValues(job, row, *payment);
    if (!values.isEmpty()) changed << RowName(row) + ": " + values.join(QStringLiteral(", "));
  }
  if (changed.isEmpty()) return;
  if (job.showStored) job.showStored();
  const bool one = changed.size() == 1;
  const QString otherwise =
      job.ticked ? (one ? QStringLiteral("untick it") : QStringLiteral("untick them"))
                 : (one ? QStringLiteral("click its line, set its Disk Amount to 0.00 and press Update")
                        : QStringLiteral("click each line, set its Disk Amount to 0.00 and press Update"));
  throw DiskFileError(
      QStringLiteral("%1: %2 since the list was loaded: %3. The list now shows %4 as stored: look %4 over and press "
                     "%5 again to %6 as the list shows it, or %7.")
          .arg(wording.cannot,
               one ? QStringLiteral("a row of the list was changed")
                   : QStringLiteral("%1 rows of the list were changed").arg(changed.size()),
               changed.join(QStringLiteral("; ")), one ? QStringLiteral("it") : QStringLiteral("them"),
               job.confirmButton, wording.again, otherwise) +
      wording.nothingDone);
}

QStringList Payslips(const DiskFileJob& job) {
  QStringList payslips;
  for (const ChosenRow& row : job.rows) payslips << row.payslipNo;
  return payslips;
}

// What the file writes of the chosen payslips, as read: their payments, and
// the records and payslips of those it writes, each checked.
struct PaidFile {
  Payments payments;
  std::vector<diskfiles::FixedWidthRecord> records;
  QSet<QString> written;
};

PaidFile ReadPaid(const DiskFileJob& job, const QDate& paymentDate) {
  PaidFile file{PaymentsOf(Payslips(job), job.maybankOnly), {}, {}};
  RefuseChangedRows(job, file.payments,
                    {QStringLiteral("The file cannot be written"), QStringLiteral("write the file"), NothingDone(job)},
                    false);
  if (file.payments.written.empty()) return file;
  RefuseFaults(job, file.payments.written);
  // A value no field of the file holds (a total too wide among them)
  // refuses the file before anything is written, and says so.
  try {
    file.records = job.records(file.payments.written, paymentDate);
  } catch (const DiskFileError& error) {
    throw DiskFileError(diskfiles::Sentence(error.Text()) + NothingDone(job));
  }
  for (const DiskPayment& payment : file.payments.written) file.written.insert(payment.payslipNo);
  return file;
}

QString NoRecord(const DiskFileJob& job, const Payments& payments) {
  const QString none = LeftOutText(job, payments);
  return QStringLiteral("No record to output to disk.") + (none.isEmpty() ? QString() : "\n\n" + none);
}

// The file of the payments as the payroll holds them when it is written,
// and the payments written marked sent with it: both or neither.
void WriteFile(const DiskFileJob& job, const QString& path, diskfiles::RowsWhenWritten<PaidFile>& file) {
  diskfiles::StatutoryFileOutput output(path);
  const auto writeNow = [&]() -> const PaidFile& {
    const PaidFile& now = diskfiles::RefusedWhole([&]() -> const PaidFile& {
      const PaidFile& read = file.Now();
      if (read.payments.written.empty()) throw DiskFileError(NoRecord(job, read.payments));
      return read;
    });
    for (const diskfiles::FixedWidthRecord& record : now.records) output.Write(record);
    return now;
  };
  if (!job.markSent) {
    writeNow();
    output.Commit();
    return;
  }
  SystemFunction::GetServerDateTime();
  output.CommitWith(DBConnection::CompanyConnection(), [&] { MarkSent(writeNow().written); }, kNoneMarked);
}

void Write(const DiskFileJob& job) {
  const QDate paymentDate = PaymentDate(job.paymentDateText);
  diskfiles::RowsWhenWritten<PaidFile> file(DBConnection::CompanyConnection(),
                                            [&] { return ReadPaid(job, paymentDate); });
  if (file->payments.written.empty()) {
    forms::Ui::Current().MsgBox(NoRecord(job, file->payments), forms::vbInformation, QStringLiteral(" "));
    return;
  }
  const QString path = winenv::MapPath(job.windowsPath);
  // A file of the same name is replaced only when the clerk agrees.
  if (!diskfiles::MayReplace(path, kTitle)) return;
  try {
    WriteFile(job, path, file);
  } catch (const diskfiles::WholeFailure&) {
    throw;
  } catch (const DiskFileError& error) {
    throw DiskFileError(diskfiles::Sentence(error.Text()) + NothingDone(job));
  } catch (const db::DbError& error) {
    throw DiskFileError(diskfiles::Sentence(error.Text()) + NothingDone(job));
  }
  if (job.markRows) job.markRows(file->written);
  const QString leftOut = LeftOutText(job, file->payments);
  diskfiles::ShowWrittenFile(
      QStringLiteral("Operation completed.") + (leftOut.isEmpty() ? QString() : "\n\n" + leftOut), path,
      forms::vbOKOnly);
}

}  // namespace

// Why a chosen payslip is not written, each reason the first of these that
// holds: a payment below zero is named apart from the salaries.
const QString kGone =
    QStringLiteral("its payslip, its employee or its stored payment is no longer in the company's records");
const QString kBelowZero = QStringLiteral("its Disk Amount is below zero, and a bank pays no negative amount");
const QString kNoAmount = QStringLiteral(
    "it has no Disk Amount stored: click its line on the Payment tab and press Update to store the one it shows");
const QString kNothingToPay = payments::NothingToPay(QStringLiteral("Disk Amount"));
const QString kOtherBank = QStringLiteral(
    "its employee's bank in the payroll's employee records is not Maybank (Malayan Banking), and this file pays "
    "only Maybank accounts");

// The payslips are read as a table (db::TextRows), not a mark per
// payslip, which would pass the engine's limit of marks in a large company. Every
// chosen payslip comes back, with what it lacks, so that each one the file
// does not write is named with why; one read, in the file's order.
Payments PaymentsOf(const QStringList& payslips, bool maybankOnly) {
  const db::BoundTextRows chosen = db::TextRows(payslips);
  const db::Recordset rows = db::OpenBound(DBConnection::CompanyConnection(),
      "SELECT Chosen.value, Employee.[Employee_Name], Employee.[Bank_Account_No], Payment_To_Disk.[Amount], "
      "Bank.Online_Bank_Code, Employee.Bank_Account_Name_Holder, Employee.Account_Holder_Old_IC, "
      "Employee.Account_Holder_New_IC, Employee.Employee_No, Employee.Bank, Bank.Bank_Code, Bank.Description, "
      "Payment_To_Disk.Payslip_No FROM (SELECT DISTINCT value FROM (" + chosen.sql + ")) AS Chosen "
      "LEFT JOIN Payment_To_Disk ON Payment_To_Disk.Payslip_No = Chosen.value "
      "LEFT JOIN Payslip ON Payslip.Payslip_No = Payment_To_Disk.Payslip_No "
      "LEFT JOIN Employee ON Employee.Employee_No = Payslip.Employee_No "
      "LEFT JOIN Bank ON Employee.Bank = Bank.Bank_Code "
      "ORDER BY Employee.Employee_Name, Payslip.Payslip_No",
      chosen.values);
  Payments payments;
  payments.written.reserve(static_cast<size_t>(rows.RecordCount()));
  for (const db::Recordset::Row& row : rows.Rows()) {
    DiskPayment payment{Text(row[0]), Text(row[1]), Text(row[2]), Text(row[5]), Text(row[6]), Text(row[7]),
                        Text(row[4]), db::Recordset::IsNull(row[5]), 0,
                        Text(row[8]), Text(row[9]), Text(row[11])};
    const auto leaveOut = [&](std::optional<qint64> sen, const QString& why) {
      payments.leftOut.insert(payment.payslipNo, {sen, why, payment});
    };
    if (db::Recordset::IsNull(row[12]) || db::Recordset::IsNull(row[8])) {
      payments.leftOut.insert(payment.payslipNo, {std::nullopt, kGone, std::nullopt});
      continue;
    }
    if (db::Recordset::IsNull(row[3])) {
      leaveOut(std::nullopt, kNoAmount);
      continue;
    }
    try {
      payment.sen = diskfiles::SenOf(row[3]);
    } catch (const DiskFileError& error) {
      throw DiskFileError(QStringLiteral("The amount of %1 cannot be written: %2").arg(Named(payment), error.Text()));
    }
    if (payment.sen < 0)
      leaveOut(payment.sen, kBelowZero);
    else if (!diskfiles::Counts(payment.sen))
      leaveOut(payment.sen, kNothingToPay);
    else if (db::Recordset::IsNull(row[10]))
      leaveOut(payment.sen, diskfiles::WithoutBankRow(Text(row[9])) + QStringLiteral(", then write the file again"));
    else if (maybankOnly && !payments::IsOwnBank(Text(row[11]), payments::OwnBank::Maybank))
      leaveOut(payment.sen, kOtherBank);
    else
      payments.written.push_back(payment);
  }
  return payments;
}

QString ListedTag(const ListedValues& values) {
  return QString::fromUtf8(QJsonDocument(QJsonArray{values.bank, values.holderOldIc, values.holderNewIc,
                                                    values.onlineBankCode, values.bankName})
                               .toJson(QJsonDocument::Compact));
}

ListedValues ListedOf(const QString& tag) {
  const QJsonArray values = QJsonDocument::fromJson(tag.toUtf8()).array();
  return {values.at(0).toString(), values.at(1).toString(), values.at(2).toString(), values.at(3).toString(),
          values.at(4).toString()};
}

namespace {

QString ChangedSinceLoaded(const QString& name, const QString& now, const QString& then) {
  return QStringLiteral("its %1 is %2 in the payroll now, not %3 as when the list was loaded").arg(name, now, then);
}

}  // namespace

QString ShownOtherwise(const QString& name, const QString& shown, const QString& stored) {
  return ChangedSinceLoaded(name, diskfiles::QuotedValue(stored), diskfiles::QuotedValue(shown));
}

QString AmountShownOtherwise(const QString& name, const QString& shown, const QString& stored) {
  return ChangedSinceLoaded(name, "RM " + stored, "RM " + shown);
}

QString Named(const DiskPayment& payment) {
  const QString payslip = "payslip " + diskfiles::ShownValue(payment.payslipNo);
  const QString name = payment.employeeName.trimmed();
  return name.isEmpty() ? payslip : QStringLiteral("%1 (%2)").arg(payslip, diskfiles::ShownValue(name));
}

void RefuseReport(const DiskFileJob& job) {
  RefuseChangedRows(job, PaymentsOf(Payslips(job), false),
                    {QStringLiteral("The report cannot be printed"), QStringLiteral("print the report"),
                     QStringLiteral(" Nothing was printed.")},
                    true);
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
