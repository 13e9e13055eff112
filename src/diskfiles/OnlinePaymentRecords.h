#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include "diskfiles/FixedWidthRecord.h"
#include "diskfiles/LineRules.h"

// The records of the online payment upload file, a layout made for one
// customer, whose originator code, names and debit account are constants of
// the layout: a header of 380 characters, a detail record of 380 per
// payment, a trailer of 181.
namespace OnlinePaymentRecords {

// The file's name for the day: "C:\38254ddMMyyyy.TXT".
QString FileName(const QDate& today);

// The employee's account as the detail record writes it: without its dashes
// and outer blanks.
QString AccountAsWritten(const QString& accountNo);
inline constexpr diskfiles::AccountWriting kAccountWriting{&AccountAsWritten, ""};

// Why the detail record cannot carry the payment: its account or bank code
// as the record writes them in their fields (a payment to no bank code would
// reach no bank), its amount, or an identity card number holding a line
// break.
diskfiles::LineFaults Faults(const QString& holderOldIc, const QString& holderNewIc, const QString& onlineBankCode,
                             const QString& accountNo, qint64 sen);

// total: the sum of the payments written.
diskfiles::FixedWidthRecord Header(const QDate& paymentDate, qint64 totalSen);
// A bank code or an account number longer than its field is a
// DiskFileError; shorter ones are filled with blanks. An identity card
// number, a bank code or an account number holding a control character is a
// DiskFileError that leaves it to the caller to name the payment.
diskfiles::FixedWidthRecord Detail(const QString& holder, const QString& holderOldIc, const QString& holderNewIc,
                                   const QString& onlineBankCode, const QString& accountNo, qint64 sen);
diskfiles::FixedWidthRecord Trailer(int count, qint64 totalSen);

}  // namespace OnlinePaymentRecords
