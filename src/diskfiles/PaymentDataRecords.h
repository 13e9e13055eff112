#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include "diskfiles/FixedWidthRecord.h"
#include "diskfiles/LineRules.h"

// The records of the payment data file "A:\DATAFILE", a bank diskette layout
// made for one customer, whose account number and name are constants of the
// layout. Every record is 79 characters: a header, a detail record per
// payment, a trailer with the count, the total and the account check total.
namespace PaymentDataRecords {

// The employee's account as the detail record holds it: without its dashes
// and outer blanks.
QString AccountAsWritten(const QString& accountNo);
inline constexpr diskfiles::AccountWriting kAccountWriting{&AccountAsWritten, ""};

// Why the detail record cannot carry the payment: its account as the record
// writes it in its field (the trailer's check total made from its last nine
// digits), its amount, or an identity card number holding a line break.
diskfiles::LineFaults Faults(const QString& accountNo, qint64 sen, const QString& holderNewIc,
                             const QString& holderOldIc);
// That account, checked: an account number that cannot stand in the 14 places of its field, whose
// last nine characters are not digits or that holds a control character is a
// DiskFileError.
QString AccountField(const QString& accountNo);
// What the account adds to the trailer's check total: its last nine digits.
qint64 CheckPart(const QString& accountField);

diskfiles::FixedWidthRecord Header(const QDate& paymentDate);
// The holder's new identity-card number, or the old one when the new one is
// blank; one holding a control character is a DiskFileError that leaves it
// to the caller to name the payment.
diskfiles::FixedWidthRecord Detail(const QString& accountField, qint64 sen, const QString& employeeName,
                                   const QString& holderNewIc, const QString& holderOldIc);
// The check total takes 12 places: a sum of more digits is written as its
// first 12 digits.
diskfiles::FixedWidthRecord Trailer(int count, qint64 totalSen, qint64 checkTotal);

}  // namespace PaymentDataRecords
