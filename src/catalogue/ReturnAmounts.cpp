#include "catalogue/ReturnAmounts.h"

#include <cstdlib>

#include "foundation/TrimBlanks.h"

namespace ReturnAmounts {
namespace {

// Enough for any payroll; a list of 32,767 such amounts still adds up
// within a long long of sen.
constexpr int kMostWholeDigits = 12;

bool IsDigit(QChar c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<long long> ToSen(const QString& text) {
  const QString amount = SystemFunction::TrimBlanks(text);
  qsizetype at = 0;
  const bool negative = at < amount.size() && amount[at] == '-';
  if (at < amount.size() && (amount[at] == '-' || amount[at] == '+')) ++at;

  long long whole = 0;
  int wholeDigits = 0;
  for (; at < amount.size() && amount[at] != '.'; ++at) {
    const QChar c = amount[at];
    if (!IsDigit(c) || ++wholeDigits > kMostWholeDigits) return std::nullopt;
    whole = whole * 10 + c.digitValue();
  }

  int cents = 0;
  int decimals = 0;
  bool roundUp = false;
  if (at < amount.size()) ++at;  // the decimal point
  for (; at < amount.size(); ++at, ++decimals) {
    const QChar c = amount[at];
    if (!IsDigit(c)) return std::nullopt;
    if (decimals < 2) cents = cents * 10 + c.digitValue();
    if (decimals == 2) roundUp = c.digitValue() >= 5;
  }
  if (wholeDigits + decimals == 0) return std::nullopt;
  for (int missing = decimals; missing < 2; ++missing) cents *= 10;

  const long long sen = whole * 100 + cents + (roundUp ? 1 : 0);
  return negative ? -sen : sen;
}

QString SenText(long long sen) {
  const QString digits = QString::number(std::llabs(sen / 100));
  QString grouped;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  const QString cents = QStringLiteral("%1").arg(std::llabs(sen % 100), 2, 10, QLatin1Char('0'));
  return (sen < 0 ? QStringLiteral("-") : QString()) + grouped + '.' + cents;
}

}  // namespace ReturnAmounts
