#include "platform/report/engine/PrintedSum.h"

#include <cmath>
#include <optional>

#include "platform/db/VbFormat.h"
#include "platform/report/engine/ValueText.h"

namespace report {

const QString PrintedSum::kTooLarge = QStringLiteral("Too large to total");

void PrintedSum::Add(double value) {
  const std::optional<int64_t> units = db::VbFormat::RoundedUnits(value, places_);
  tooLarge_ = tooLarge_ || !units || __builtin_add_overflow(units_, static_cast<qint64>(*units), &units_);
}

std::optional<qint64> PrintedSum::Units() const { return tooLarge_ ? std::nullopt : std::optional<qint64>(units_); }

QVariant PrintedSum::Value() const {
  if (tooLarge_) return kTooLarge;
  return static_cast<double>(units_) * std::pow(10.0, -places_);
}

QString PrintedSum::Text(const QString& format) const { return tooLarge_ ? kTooLarge : ScaledText(units_, places_, format); }

}  // namespace report
