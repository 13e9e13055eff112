#pragma once

#include <QString>
#include <QtGlobal>

// Amounts as the payment-to-disk screen shows them: the standard form, a
// thousands separator "," and two decimals (1,234.50; 0.00; -12.00), read
// back with the separator accepted.
namespace PaymentToDiskAmounts {

// Rounded half away from zero to two decimals.
QString Standard(double amount);
QString StandardSen(qint64 sen);
// A shown amount as a number; an empty or unreadable text is 0.
double AmountOf(const QString& shown);
// A shown amount in whole sen; an empty or unreadable text is 0.
qint64 SenOfShown(const QString& shown);
// The amount as a plain number, without separators or trailing zeros: 1234.5,
// 0, -20.
QString PlainNumber(double amount);

}  // namespace PaymentToDiskAmounts
