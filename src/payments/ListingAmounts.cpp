#include "payments/ListingAmounts.h"

#include <cmath>

namespace payments {
namespace {

// The decimal text of a value rounded to two places, halves away from zero:
// nine digits after the point are exact for the amounts a payroll stores.
Sen RoundedSen(double value) {
  const bool negative = value < 0;
  const QString text = QString::number(std::abs(value), 'f', 9);
  const int point = text.indexOf('.');
  Sen sen = text.left(point).toLongLong() * 100 + text.mid(point + 1, 2).toLongLong();
  if (text.at(point + 3) >= QChar('5')) ++sen;
  return negative ? -sen : sen;
}

}  // namespace

Sen ToSen(const QVariant& value) {
  if (value.isNull() || !value.isValid()) return 0;
  bool ok = false;
  const double number = value.toString().trimmed().toDouble(&ok);
  return ok ? RoundedSen(number) : 0;
}

QString AmountText(Sen amount) {
  const Sen whole = std::llabs(amount) / 100;
  QString digits = QString::number(whole);
  for (int at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, ',');
  return (amount < 0 ? "-" : "") + digits + '.' + QString::number(std::llabs(amount) % 100).rightJustified(2, '0');
}

Sen SenOfText(const QString& text) { return ToSen(QString(text).remove(',')); }

QString AmountNumber(Sen amount) {
  const QString sign = amount < 0 ? "-" : "";
  const Sen cents = std::llabs(amount) % 100;
  QString number = sign + QString::number(std::llabs(amount) / 100);
  if (cents != 0) {
    QString decimals = QString::number(cents).rightJustified(2, '0');
    if (decimals.endsWith('0')) decimals.chop(1);
    number += '.' + decimals;
  }
  return number;
}

}  // namespace payments
