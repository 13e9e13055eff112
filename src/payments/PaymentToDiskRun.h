#pragma once

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "diskfiles/FixedWidthRecord.h"
#include "diskfiles/RefusedLines.h"

// The sequence the payment-to-disk screen's three bank files share: the
// chosen payslips, the clerk's confirmation, the payments that qualify, the
// records, the file and the marks. A file is written whole or not at all,
// and the payments it holds are marked sent in the same step: both or
// neither. Whatever fails is told once, with its text, and nothing is left.
namespace PaymentToDiskRun {

// A payment as the files take it: a listed payslip whose disk amount is above
// zero, of an employee whose bank is known.
struct DiskPayment {
  QString payslipNo;
  QString employeeName;
  QString accountNo;
  QString holder;
  QString holderOldIc;
  QString holderNewIc;
  QString onlineBankCode;
  bool holderMissing = false;  // Null in the database
  qint64 sen = 0;
  QString employeeNo;
  QString bank;  // the employee's bank code
  QString bankName;  // the description of the employee's bank
};

// What names a payment to the clerk when it cannot be written: "payslip
// P001 (AHMAD BIN ALI)", or "payslip P001" of an employee without a name.
QString Named(const DiskPayment& payment);

// What a row of the lists was loaded with that a file writes or routes by
// but the row does not show on every tab: the employee's bank code, the
// holder's identity numbers (the second tab shows the employee's own), and
// his bank's row as the payroll's bank codes held it (the online code a file
// writes, the description the own-bank rule reads). The loader keeps it in
// the row's tag, and every showing of what is stored renews it, so that a
// file compares it as it compares what the row shows.
struct ListedValues {
  QString bank;
  QString holderOldIc;
  QString holderNewIc;
  QString onlineBankCode;
  QString bankName;
};
QString ListedTag(const ListedValues& values);
// The values a tag holds; a row without one was listed with none.
ListedValues ListedOf(const QString& tag);

// A row of the screen's list that a file takes: the number the list shows it
// under, its payslip, employee, disk amount and the bank account it pays
// into, as the list shows them or was loaded with.
struct ChosenRow {
  QString shownNo;
  QString payslipNo;
  QString employeeNo;
  QString employeeName;
  QString diskAmount;
  QString accountNo;
  QString holder;
  QString holderOldIc;
  QString holderNewIc;
  QString bank;
  QString onlineBankCode;  // of the employee's bank, as the row was listed with them
  QString bankName;
};

// How a refusal names one value a row shows, or was listed with, stored
// otherwise since, in the one wording of every payment screen, whose lists
// are loaded: "its A/c No. is "124" in the payroll now, not "123" as when
// the list was loaded". AmountShownOtherwise says an amount so, in ringgit,
// each given as a list shows it ("1,500.00").
QString ShownOtherwise(const QString& name, const QString& shown, const QString& stored);
QString AmountShownOtherwise(const QString& name, const QString& shown, const QString& stored);

// The payments of the chosen payslips a file can write, by employee name, and
// why each other payslip is left out, by payslip number. maybankOnly: the
// file writes every payment into a Maybank account.
struct LeftOutPayment {
  std::optional<qint64> sen;  // the disk amount stored; none: named as the list shows it
  QString why;
  std::optional<DiskPayment> payment;  // as stored; none where it is no longer stored
};
struct Payments {
  std::vector<DiskPayment> written;
  QHash<QString, LeftOutPayment> leftOut;
};
Payments PaymentsOf(const QStringList& payslips, bool maybankOnly);

struct DiskFileJob {
  std::vector<ChosenRow> rows;  // the rows chosen, in list order
  // Whether the file takes the ticked rows, or every row listed: a payment it
  // cannot carry is left out by its tick, or by its disk amount set to 0.
  bool ticked = true;
  // The rows are those of the second tab, where a payment above zero is not
  // edited: its Disk Amount is corrected on the first.
  bool heldTab = false;
  // The file credits Maybank accounts alone: another bank's payment is left out.
  bool maybankOnly = false;
  // Which of the values a row shows or was listed with the file writes, or
  // routes the payment by, besides the account, the holder's identity
  // numbers and the amount, which every file writes: a row stored otherwise
  // in one of them since the list was loaded refuses the file.
  bool writesEmployeeName = false;
  bool writesHolder = false;
  bool routesByBank = false;
  // The file writes the online code of the employee's bank (and chooses the
  // transaction by it): a bank's row whose code changed since the list was
  // loaded refuses the file. A file that credits Maybank accounts alone
  // compares what the own-bank rule reads of the bank's description.
  bool writesBankCode = false;
  QString confirmButton = QStringLiteral("Confirm");  // the button that writes the file
  QString paymentDateText;  // dd-mm-yyyy
  QString windowsPath;
  bool markSent = false;
  // Why the file cannot carry a payment, under its rules; every payment is
  // looked at before anything is written.
  std::function<diskfiles::LineFaults(const DiskPayment&)> faults;
  // The records of the file; a payment that cannot be written is a
  // DiskFileError that names it.
  std::function<std::vector<diskfiles::FixedWidthRecord>(const std::vector<DiskPayment>&, const QDate&)> records;
  // The screen's marks of the payslips written, once file and marks stand.
  std::function<void(const QSet<QString>&)> markRows;
  // Shows on the screen what is stored of every payment listed: a file
  // refused for rows stored otherwise than they show leaves them showing it.
  std::function<void()> showStored;
};

void Run(const DiskFileJob& job);

// A report of the rows of the job prints them as the list shows them: a row
// whose payment is stored otherwise than it shows (its Disk Amount, or the
// employee's name, account, holder or the holder's identity numbers, as the
// job compares them), or is no longer stored, refuses it, naming every such
// row, a DiskFileError; the list then shows what is stored. The job's
// confirmButton names the button that prints.
void RefuseReport(const DiskFileJob& job);

}  // namespace PaymentToDiskRun
