#include "diskfiles/SenAmount.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <string>

#include "diskfiles/AmountText.h"
#include "diskfiles/DiskFileError.h"
#include "platform/db/DecimalDigits.h"

namespace diskfiles {
namespace {

// 16 digits of ringgit stay clear of the end of a 64-bit number of sen.
constexpr int kMostRinggitDigits = 16;
// The first whole number of ringgit of more digits than that.
constexpr qint64 kFirstRinggitTooLong = 10'000'000'000'000'000;

// Below a thousand million ringgit a double's fifteen digits hold six
// decimals or more: when a hundred times the value lies within a millionth
// of a whole number, the fifteen digits of the value, moved two places, lie
// within a thousandth of it too, far from any half, and round to it. The
// amounts of a payroll are such values; the others take the digits' way.
constexpr double kQuickRinggit = 1e9;
constexpr double kQuickSenDistance = 1e-6;

// From ten million million ringgit on, fifteen significant digits no longer
// reach the sen, while a double still tells the sen apart up to about a
// hundred million million: such a value is read as the shortest digits that
// give it back, which are the digits it was stored as.
constexpr double kSenBeyondFifteenDigits = 1e13;

}  // namespace

qint64 SenOfReal(double ringgit) {
  if (!std::isfinite(ringgit)) NotAnAmount(QString::number(ringgit));
  if (std::fabs(ringgit) < kQuickRinggit) {
    const double sen = ringgit * 100;
    const double whole = std::nearbyint(sen);
    if (std::fabs(sen - whole) <= kQuickSenDistance) return static_cast<qint64>(whole);
  }
  if (std::fabs(ringgit) >= kSenBeyondFifteenDigits)
    return SenOfText(QString::number(ringgit, 'f', QLocale::FloatingPointShortest));
  db::DecimalDigits digits = db::DecimalDigits::FromDouble(std::fabs(ringgit));
  digits.Shift(2);
  digits.RoundToDecimals(0, db::DecimalDigits::Tie::AwayFromZero);
  const std::string sen = digits.IntegerDigits();
  if (sen.size() > kMostRinggitDigits + 2) NotAnAmount(QString::number(ringgit, 'g', 17));
  const qint64 magnitude = sen.empty() ? 0 : std::stoll(sen);
  return ringgit < 0 ? -magnitude : magnitude;
}

// Whole ringgit of no more digits than an amount keeps are their sen at
// once; a longer number is refused as its text is.
qint64 SenOfWhole(qint64 ringgit) {
  if (ringgit > -kFirstRinggitTooLong && ringgit < kFirstRinggitTooLong) return ringgit * 100;
  return SenOfText(QString::number(ringgit));
}

qint64 SenOfText(const QString& ringgit) {
  const AmountText read = ReadAmountText(ringgit);
  if (read.whole.size() > kMostRinggitDigits) NotAnAmount(ringgit);
  qint64 sen = read.whole.toLongLong() * 100 + read.fraction.leftJustified(2, '0').left(2).toLongLong();
  if (read.fraction.size() > 2 && read.fraction[2] >= '5') ++sen;
  return read.negative ? -sen : sen;
}

qint64 SenOf(const QVariant& ringgit) {
  if (!ringgit.isValid() || ringgit.isNull()) return 0;
  switch (ringgit.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      return SenOfReal(ringgit.toDouble());
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
      return SenOfWhole(ringgit.toLongLong());
    case QMetaType::QString:
      return SenOfText(ringgit.toString());
    default:
      NotAnAmount(ringgit.toString());
  }
}

qint64 SharesSen(const QVariant& first, const QVariant& second) {
  return AddedSen(SenOf(first), SenOf(second));
}

// Written for every line of a bank file, so digit by digit into one buffer
// on the stack.
QString RinggitText(qint64 sen) { return SenChars(sen, SenChars::Point::BeforeSen).Text(); }

bool IsRinggitText(QStringView text, qint64 sen) { return text == SenChars(sen, SenChars::Point::BeforeSen).Text(); }

SenChars::SenChars(qint64 sen, Point point) {
  quint64 magnitude = sen < 0 ? 0 - static_cast<quint64>(sen) : static_cast<quint64>(sen);
  // At least the sen's two digits and one of ringgit with a point, two of
  // ringgit without.
  const int fewest = point == Point::BeforeSen ? 3 : 4;
  for (int written = 0; magnitude != 0 || written < fewest; ++written) {
    if (written == 2 && point == Point::BeforeSen) text_[--first_] = '.';
    text_[--first_] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  if (sen < 0) text_[--first_] = '-';
}

QString ShownRinggit(qint64 sen) {
  QString text = RinggitText(sen);
  const qsizetype firstDigit = sen < 0 ? 1 : 0;
  for (qsizetype at = text.size() - 6; at > firstDigit; at -= 3) text.insert(at, ',');
  return text;
}

QString PlainRinggit(qint64 sen) {
  QString text = RinggitText(sen);
  while (text.endsWith('0')) text.chop(1);
  if (text.endsWith('.')) text.chop(1);
  return text;
}

QString NothingToTheSen(const QString& contribution, const QString& payPeriod) {
  return QStringLiteral("the employee's %1 contribution of %2 comes to 0.00 to the sen, and the file carries no "
                        "contribution of nothing")
      .arg(contribution, payPeriod);
}

QString NothingToTheSen(const QString& first, const QString& second, const QString& payPeriod) {
  return QStringLiteral("the employee's %1 and %2 contributions of %3 come to 0.00 to the sen, and the file "
                        "carries no contribution of nothing")
      .arg(first, second, payPeriod);
}

qint64 AddedSen(qint64 totalSen, qint64 sen) {
  qint64 sum = 0;
  if (__builtin_add_overflow(totalSen, sen, &sum))
    throw DiskFileError(QStringLiteral("The amounts of the file's lines add up to more than %1, the most a total can "
                                       "hold: check the amounts of the lines chosen.")
                            .arg(ShownRinggit(std::numeric_limits<qint64>::max())));
  return sum;
}

}  // namespace diskfiles
