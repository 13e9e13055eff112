/*
 * Converts return amounts between text and whole sen; the disk files' reader parses the text, and
 * its error is read as no amount.
 */
#include "catalogue/ReturnAmounts.h"

#include <cstdlib>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/SenAmount.h"
#include "platform/report/engine/PrintedSum.h"

namespace ReturnAmounts {

std::optional<long long> ToSen(const QString& text) {
  try {
    return diskfiles::SenOfText(text);
  } catch (const diskfiles::DiskFileError&) {
    return std::nullopt;
  }
}

QString SenText(long long sen) {
  // The sign is dropped here and added once at the end: -123450 gives the digits "1234".
  const QString digits = QString::number(std::llabs(sen / 100));
  QString grouped;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that starts a group of three from the right, so "1234"
    // becomes "1,234".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  const QString cents = QStringLiteral("%1").arg(std::llabs(sen % 100), 2, 10, QLatin1Char('0'));
  return (sen < 0 ? QStringLiteral("-") : QString()) + grouped + '.' + cents;
}

QString TotalText(const std::optional<long long>& sen) { return sen ? SenText(*sen) : report::PrintedSum::kTooLarge; }

}  // namespace ReturnAmounts
