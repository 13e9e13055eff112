#include "payments/ListingAmounts.h"

#include <cmath>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/SenAmount.h"
#include "foundation/NumericText.h"

namespace payments {

// The one conversion of the bank files, so that a row of a list and the
// saved line it shows always agree on the sen.
Sen ToSen(const QVariant& value) {
  try {
    return diskfiles::SenOf(value);
  } catch (const diskfiles::DiskFileError&) {
    return 0;
  }
}

QString AmountText(Sen amount) { return diskfiles::ShownRinggit(amount); }

Sen SenOfText(const QString& text) {
  try {
    return diskfiles::SenOfText(SystemFunction::NumericText::PlainAmount(text).value_or(text));
  } catch (const diskfiles::DiskFileError&) {
    return 0;
  }
}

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
