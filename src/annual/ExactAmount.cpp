#include "annual/ExactAmount.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "diskfiles/AmountText.h"
#include "platform/db/DecimalDigits.h"

namespace BorangE {
namespace {

using diskfiles::NotAnAmount;

// A magnitude's digits with one added, one digit longer when all were 9.
std::string PlusOne(std::string digits) {
  int i = static_cast<int>(digits.size()) - 1;
  while (i >= 0 && digits[i] == '9') digits[i--] = '0';
  if (i < 0)
    digits.insert(digits.begin(), '1');
  else
    ++digits[i];
  return digits;
}

// Two magnitudes' digits of the same length, the first digit of each zero so
// that the sum keeps that length.
std::string Sum(const std::string& a, const std::string& b) {
  std::string sum(a.size(), '0');
  int carry = 0;
  for (int i = static_cast<int>(a.size()) - 1; i >= 0; --i) {
    const int digit = (a[i] - '0') + (b[i] - '0') + carry;
    sum[i] = static_cast<char>('0' + digit % 10);
    carry = digit / 10;
  }
  return sum;
}

// Two magnitudes' digits of the same length, the larger first.
std::string Difference(const std::string& larger, const std::string& smaller) {
  std::string difference(larger.size(), '0');
  int borrow = 0;
  for (int i = static_cast<int>(larger.size()) - 1; i >= 0; --i) {
    int digit = (larger[i] - '0') - (smaller[i] - '0') - borrow;
    borrow = digit < 0 ? 1 : 0;
    difference[i] = static_cast<char>('0' + digit + 10 * borrow);
  }
  return difference;
}

// A value's sign and digits, and how many of the digits stand after the
// point.
struct Written {
  bool negative = false;
  std::string digits;
  int decimals = 0;
};

// The fifteen significant digits a floating-point value stands for.
Written OfDouble(double value) {
  if (!std::isfinite(value)) NotAnAmount(QString::number(value));
  const db::DecimalDigits shown = db::DecimalDigits::FromDouble(std::fabs(value));
  Written written{value < 0, {}, std::max(0, shown.Count() - shown.Point())};
  for (int i = std::min(0, shown.Point()); i < std::max(shown.Point(), shown.Count()); ++i)
    written.digits += shown.DigitAt(i);
  return written;
}

Written OfText(const QString& stored) {
  const diskfiles::AmountText read = diskfiles::ReadAmountText(stored);
  return {read.negative, (read.whole + read.fraction).toStdString(), static_cast<int>(read.fraction.size())};
}

}  // namespace

ExactAmount::ExactAmount(bool negative, std::string digits, int decimals)
    : negative_(negative), digits_(std::move(digits)), decimals_(decimals) {
  const int least = decimals_ + 1;
  if (static_cast<int>(digits_.size()) < least) digits_.insert(0, least - digits_.size(), '0');
  while (decimals_ > 0 && digits_.back() == '0') {
    digits_.pop_back();
    --decimals_;
  }
  const size_t spare = digits_.size() - decimals_ - 1;
  size_t zeros = 0;
  while (zeros < spare && digits_[zeros] == '0') ++zeros;
  digits_.erase(0, zeros);
  if (IsZero()) negative_ = false;
}

ExactAmount ExactAmount::Of(const QVariant& stored) {
  if (!stored.isValid() || stored.isNull()) return ExactAmount(false, "0", 0);
  Written written;
  switch (stored.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      written = OfDouble(stored.toDouble());
      break;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::QString:
      written = OfText(stored.toString());
      break;
    default:
      NotAnAmount(stored.toString());
  }
  return ExactAmount(written.negative, std::move(written.digits), written.decimals);
}

ExactAmount ExactAmount::operator+(const ExactAmount& other) const {
  const int decimals = std::max(decimals_, other.decimals_);
  std::string a = digits_ + std::string(decimals - decimals_, '0');
  std::string b = other.digits_ + std::string(decimals - other.decimals_, '0');
  const size_t length = std::max(a.size(), b.size()) + 1;
  a.insert(0, length - a.size(), '0');
  b.insert(0, length - b.size(), '0');
  if (negative_ == other.negative_) return ExactAmount(negative_, Sum(a, b), decimals);
  if (a >= b) return ExactAmount(negative_, Difference(a, b), decimals);
  return ExactAmount(other.negative_, Difference(b, a), decimals);
}

bool ExactAmount::IsZero() const { return digits_ == "0"; }

std::string ExactAmount::WholeDigits() const { return digits_.substr(0, digits_.size() - decimals_); }

std::string ExactAmount::Fraction(int decimals) const {
  std::string fraction = digits_.substr(digits_.size() - decimals_);
  fraction.resize(decimals, '0');
  return fraction;
}

// A fraction left after normalising is never zero: below zero, it takes the
// whole part one further from zero.
QString ExactAmount::WholePart() const {
  const std::string whole = negative_ && decimals_ > 0 ? PlusOne(WholeDigits()) : WholeDigits();
  return QString::fromStdString((negative_ ? "-" : "") + whole);
}

QString ExactAmount::Rounded(int decimals) const {
  std::string kept = WholeDigits() + Fraction(decimals);
  if (decimals_ > decimals && digits_[digits_.size() - decimals_ + decimals] >= '5') kept = PlusOne(kept);
  const bool zero = kept.find_first_not_of('0') == std::string::npos;
  std::string text = (negative_ && !zero ? "-" : "") + kept.substr(0, kept.size() - decimals);
  if (decimals > 0) text += "." + kept.substr(kept.size() - decimals);
  return QString::fromStdString(text);
}

}  // namespace BorangE
