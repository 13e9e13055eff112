#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <vector>

#include "diskfiles/FixedWidthRecord.h"
#include "diskfiles/LineRules.h"

// The records of the two Maybank files of a home allotment batch: the
// diskette file (header, a credit record per payment, the company's contra
// record, trailer) and the online upload file (header, a "SALARY" record per
// payment, trailer with the hash total). Every field takes its full width; a
// value that cannot be written (a negative amount, a total too wide) is a
// DiskFileError. An account number is never cut: one cut short pays another
// account.
namespace MaybankAllotment {

// The places of an employee's account number: the diskette's field holds it
// as stored, the online file's holds it trimmed; dashes stay, so they count.
inline constexpr int kDiskAccountWidth = 12;
inline constexpr int kOnlineAccountWidth = 20;

// An employee's account as each file writes it: the diskette's as stored,
// the online file's without its outer blanks.
QString DiskAccountAsWritten(const QString& accountNo);
QString OnlineAccountAsWritten(const QString& accountNo);
// Both keep the dashes between the digits.
inline constexpr diskfiles::AccountWriting kDiskAccountWriting{&DiskAccountAsWritten, "-"};
inline constexpr diskfiles::AccountWriting kOnlineAccountWriting{&OnlineAccountAsWritten, "-"};

// What the company is at the bank. The account and the originator id may be
// empty: the records then carry neither.
struct Company {
  QString corporateCode;  // the company's code in both headers, 5 characters
  QString diskBatchCode;  // the diskette header's batch code, 3 characters
  QString accountNo;      // the account debited, written whole
  QString originatorId;   // the company's originator id for online uploads
  QString contraName;     // the name on the diskette's contra record
};

// One payment as the files take it.
struct Payment {
  QString accountNo;  // as stored on the line; one that fits the file's field
  qint64 sen = 0;
  QString holder;
  QString holderOldIc;
  QString holderNewIc;
  QString onlineBankCode;
  QString whose;  // what names the payment's line in a refusal: "of line 3 (AHMAD BIN ALI)"
};

// Who is paid, as a refusal names them: the line paid ("line 3", "payslip
// P001"), the employee's number and name.
struct Payee {
  QString line;
  QString employeeNo;
  QString employeeName;
};

// "line 3 of employee E003 (NUR AINA)".
QString Named(const Payee& payee);

// Why each file cannot carry the payment: its account as the file writes it
// in its field (the online file's hash total made from its last six
// digits), its amount, a holder without a name, a code or identity card
// number holding a line break, or (online) no bank code to route it by.
diskfiles::LineFaults DiskFaults(const Payment& payment);
diskfiles::LineFaults OnlineFaults(const Payment& payment);

diskfiles::FixedWidthRecord DiskHeader(const QDate& paymentDate, const Company& company);
diskfiles::FixedWidthRecord DiskCredit(const Payment& payment);
diskfiles::FixedWidthRecord DiskContra(qint64 totalSen, const Company& company);
diskfiles::FixedWidthRecord DiskTrailer(int count, qint64 totalSen);

// time: the run's time, hhmmss.
diskfiles::FixedWidthRecord OnlineHeader(const QDate& paymentDate, const QString& time, bool confidential,
                                         const Company& company);
diskfiles::FixedWidthRecord OnlinePayment(const Payment& payment, const QDate& paymentDate, const Company& company);
// The account as the online hash reads it: the record's 20-character account
// field without its dashes and outer blanks.
QString OnlineHashAccount(const QString& accountNo);
diskfiles::FixedWidthRecord OnlineTrailer(int count, qint64 totalSen, qint32 hashTotal);

}  // namespace MaybankAllotment
