/*
 * Converts amounts between doubles, whole sen and the shown standard text. Reading a text goes
 * through NumericText::PlainAmount and then diskfiles::SenOfText, with each failure turned into 0
 * or nullopt as the caller needs. Stored values are shown through diskfiles::SenOf, and ShownTotal
 * adds shown texts in sen with a flag for overflow.
 */
#include "payments/PaymentToDiskAmounts.h"

#include <limits>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/SenAmount.h"
#include "foundation/NumericText.h"
#include "foundation/ShownValue.h"

namespace PaymentToDiskAmounts {

QString Standard(double amount) {
  // Fixed notation with ten decimals gives Format a plain digit text, never an exponent form.
  return SystemFunction::NumericText::Format(QString::number(amount, 'f', 10), "Standard");
}

QString StandardSen(qint64 sen) { return diskfiles::ShownRinggit(sen); }

double AmountOf(const QString& shown) { return static_cast<double>(SenOfShown(shown)) / 100; }

namespace {

std::optional<qint64> SenOfPlain(const std::optional<QString>& plain) {
  if (!plain) return std::nullopt;
  // A text that SenOfText cannot read becomes nullopt rather than an error.
  try {
    return diskfiles::SenOfText(*plain);
  } catch (const diskfiles::DiskFileError&) {
    return std::nullopt;
  }
}

}  // namespace

qint64 SenOfShown(const QString& shown) {
  return SenOfPlain(SystemFunction::NumericText::PlainAmount(shown)).value_or(0);
}

QString ShownStored(const QVariant& stored) {
  try {
    return StandardSen(diskfiles::SenOf(stored));
  } catch (const diskfiles::DiskFileError&) {
    return Standard(stored.toDouble());
  }
}

std::optional<qint64> SenOfTyped(const QString& typed) {
  const std::optional<QString> plain = SystemFunction::NumericText::PlainAmount(typed);
  // A figure too long to store is refused before reading, so it is nullopt even if SenOfText could
  // read it.
  if (plain && !SystemFunction::NumericText::FitsStored(*plain, 2)) return std::nullopt;
  return SenOfPlain(plain);
}

QString NotAnAmount(const QString& box, const QString& typed, const QString& button) {
  if (SystemFunction::NumericText::PlainAmount(typed))
    return QStringLiteral("The %1 %2 %3, and press %4 again. Nothing was stored.")
        .arg(box, SystemFunction::QuotedValue(typed), SystemFunction::NumericText::TooLongReason(2), button);
  return QStringLiteral("The %1 %2 is not an amount: type it in digits with at most one decimal point, such as "
                        "3955.25, and a comma only between groups of three digits, such as 1,000.00, and press %3 "
                        "again. Nothing was stored.")
      .arg(box, SystemFunction::QuotedValue(typed), button);
}

// Rounds to sen first, then 'g' with 15 significant digits drops trailing zeros: 1234.50 prints as
// 1234.5.
QString PlainNumber(double amount) { return QString::number(diskfiles::SenOfText(QString::number(amount, 'f', 10)) / 100.0, 'g', 15); }

void ShownTotal::Add(const QString& shown) {
  // Once an addition overflows, beyond_ stays set and Text no longer shows sen_.
  beyond_ = beyond_ || __builtin_add_overflow(sen_, SenOfShown(shown), &sen_);
}

QString ShownTotal::Text() const { return beyond_ ? QStringLiteral("Too large to total") : StandardSen(sen_); }

// The minimum qint64 gives the longest text: a minus sign and nineteen digits with separators.
QString ShownTotal::Widest() { return StandardSen(std::numeric_limits<qint64>::min()); }

}  // namespace PaymentToDiskAmounts
