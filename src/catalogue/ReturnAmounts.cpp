#include "catalogue/ReturnAmounts.h"

#include <cstdlib>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/SenAmount.h"

namespace ReturnAmounts {
namespace {

// Twelve digits of ringgit are enough for any payroll, and a list of 32,767
// such amounts still adds up within a long long of sen.
constexpr long long kSenLimit = 100'000'000'000'000LL;

}  // namespace

std::optional<long long> ToSen(const QString& text) {
  try {
    const long long sen = diskfiles::SenOfText(text);
    if (std::llabs(sen) >= kSenLimit) return std::nullopt;
    return sen;
  } catch (const diskfiles::DiskFileError&) {
    return std::nullopt;
  }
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
