/*
 * Reads and writes numbers held as text, without passing their decimals through binary fractions.
 * IsNumeric and DigitsValue check the text character by character, and PlainAmount passes the
 * reading of an amount to db::PlainAmountText. FitsStored and Format both round first, on the
 * decimal digits themselves, so the digits counted and the figure formatted are those of the
 * amount as the box shows it.
 */
#include "foundation/NumericText.h"

#include <string>

#include "platform/db/PlainAmount.h"
#include "platform/db/VbFormat.h"

namespace SystemFunction::NumericText {

bool IsNumeric(const QString& text) {
  qsizetype i = 0;
  // A lone sign, "." or "" never sees a digit and is refused. ".5" and "5." both pass.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool point = false;
  bool digit = false;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

std::optional<QString> PlainAmount(const QString& text) { return db::PlainAmountText(text); }

std::optional<long long> DigitsValue(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  // "007" gives 7. Digits beyond the range of long long make toLongLong fail, and nothing is
  // returned.
  for (const QChar c : text)
    if (c < '0' || c > '9') return std::nullopt;
  bool ok = false;
  const long long value = text.toLongLong(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

namespace {

// The decimals a number pattern shows: those after its point; "Standard"
// shows two.
int DecimalsOf(const char* pattern) {
  const QLatin1String text(pattern);
  // "0.00" gives 2, "0" gives 0, "#,##0.00" gives 2.
  if (text == QLatin1String("Standard")) return 2;
  const qsizetype point = text.indexOf('.');
  return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

// A numeric text rounded half away from zero on its decimal digits to that
// many decimals, never through a binary fraction: 104.00499999999998 is
// 104.00, as the files read it, and not 104.01.
QString RoundedOnDigits(const QString& numeric, int decimals) {
  const qsizetype point = numeric.indexOf('.');
  if (point < 0 || numeric.size() - point - 1 <= decimals) return numeric;
  // The sign is set aside, so the rounding works on the size of the number and goes half away from
  // zero for either sign: "-0.005" to 2 decimals becomes "-0.01".
  const qsizetype signs = numeric.startsWith('-') || numeric.startsWith('+') ? 1 : 0;
  QString digits = numeric.mid(signs, point - signs) + numeric.mid(point + 1, decimals);
  if (numeric[point + 1 + decimals] >= '5') {
    qsizetype at = digits.size() - 1;
    // The carry runs left through the nines. "9.995" to 2 decimals keeps "999", all of them turn
    // to "000", a 1 is put in front, and the result is "10.00".
    for (; at >= 0 && digits[at] == '9'; --at) digits[at] = '0';
    if (at < 0)
      digits.prepend('1');
    else
      digits[at] = QChar(digits[at].unicode() + 1);
  }
  const qsizetype whole = digits.size() - decimals;
  // With no whole digits left, as for ".5" to 0 decimals, which keeps "" and carries to "1", a "0"
  // stands in front of the point.
  QString rounded = numeric.left(signs) + (whole > 0 ? digits.left(whole) : QStringLiteral("0"));
  if (decimals > 0) rounded += '.' + digits.mid(whole);
  return rounded;
}

// Nines grouped by threes: 9,999,999.
QString GroupedNines(int digits) {
  QString nines(digits, '9');
  // Commas go in from the right in steps of three, and the places to the left are not moved by
  // them: 13 nines give 9,999,999,999,999.
  for (qsizetype at = nines.size() - 3; at > 0; at -= 3) nines.insert(at, ',');
  return nines;
}

}  // namespace

bool FitsStored(const QString& plain, int decimals) {
  const QString rounded = RoundedOnDigits(plain, decimals);
  qsizetype first = rounded.startsWith('-') || rounded.startsWith('+') ? 1 : 0;
  const qsizetype point = rounded.indexOf('.');
  const qsizetype wholeEnd = point < 0 ? rounded.size() : point;
  while (first < wholeEnd && rounded[first] == '0') ++first;
  // The count is taken after rounding. With 2 decimals, "9999999999999.995" becomes
  // "10000000000000.00", which has 14 whole digits against the 13 allowed, so it is refused.
  return wholeEnd - first <= kMostDigits - decimals;
}

QString TooLongReason(int decimals) {
  const int whole = kMostDigits - decimals;
  if (decimals == 0)
    return QStringLiteral("has more digits than a number keeps: type at most %1 digits, up to %2")
        .arg(whole)
        .arg(GroupedNines(whole));
  return QStringLiteral("has more digits than an amount keeps: type at most %1 digits before the decimal point, up "
                        "to %2.%3")
      .arg(whole)
      .arg(GroupedNines(whole), QString(decimals, '9'));
}

QString Format(const QString& numericText, const char* pattern) {
  // A text that is not numeric goes to the pattern unrounded, exactly as it came.
  const QString rounded = IsNumeric(numericText) ? RoundedOnDigits(numericText, DecimalsOf(pattern)) : numericText;
  const std::string utf8 = rounded.toStdString();
  db::JetValue value;
  value.kind = db::JetValue::Kind::Text;
  value.text = utf8;
  std::string out;
  db::VbFormat(pattern).Apply(value, out);
  return QString::fromStdString(out);
}

}  // namespace SystemFunction::NumericText
