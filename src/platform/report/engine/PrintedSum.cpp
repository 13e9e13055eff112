/*
 * Adds up values as they print. Addend holds a value as exact sen while it can and falls back to a
 * double when sen overflow or mix with other numbers. PrintedSum keeps whole units at places_
 * decimals: doubles are rounded by VbFormat::RoundedUnits, and sen are rescaled by AddUnits. Any
 * overflow sets tooLarge_ for good, and then Units, Value and Text report the total as too large.
 */
#include "platform/report/engine/PrintedSum.h"

#include <cmath>
#include <optional>

#include "platform/db/VbFormat.h"
#include "platform/report/formula/SenValue.h"
#include "platform/report/formula/Values.h"

namespace report {

std::optional<Addend> Addend::Of(const QVariant& value) {
  // A double, the most common figure, needs no further question.
  if (value.typeId() == QMetaType::Double) return Addend{std::nullopt, *static_cast<const double*>(value.constData())};
  if (!Counts(value)) return std::nullopt;
  if (const std::optional<qint64> sen = formula::SenUnits(value)) return Addend{*sen, 0};
  return Addend{std::nullopt, value.toDouble()};
}

bool Addend::Counts(const QVariant& value) { return value.typeId() == QMetaType::Double || !formula::IsNull(value); }

Addend& Addend::operator+=(const Addend& other) {
  qint64 both = 0;
  // Both sides must be sen and their sum must fit. Otherwise the total becomes a double, for
  // example 150 sen counting as 1.5.
  if (sen && other.sen && !__builtin_add_overflow(*sen, *other.sen, &both)) {
    sen = both;
    return *this;
  }
  const auto number = [](const Addend& a) { return a.sen ? static_cast<double>(*a.sen) / 100.0 : a.number; };
  this->number = number(*this) + number(other);
  sen.reset();
  return *this;
}

const QString PrintedSum::kTooLarge = QStringLiteral("Too large to total");

void PrintedSum::Add(double value) {
  const std::optional<int64_t> units = db::VbFormat::RoundedUnits(value, places_);
  // Once too large, the short-circuit keeps it so. A double that RoundedUnits cannot round also
  // makes the total too large.
  tooLarge_ = tooLarge_ || !units || __builtin_add_overflow(units_, static_cast<qint64>(*units), &units_);
}

void PrintedSum::Add(const QVariant& value) {
  if (const std::optional<Addend> addend = Addend::Of(value)) Add(*addend);
}

void PrintedSum::Add(const Addend& value) {
  if (value.sen) return AddUnits(*value.sen, kSenPlaces);
  Add(value.number);
}

void PrintedSum::AddUnits(qint64 units, int unitPlaces) {
  qint64 scaled = units;
  // Scales up to the sum's places: sen, which have 2 places, added to a 4-place sum are multiplied
  // by 100.
  for (int place = unitPlaces; place < places_ && !tooLarge_; ++place)
    tooLarge_ = __builtin_mul_overflow(scaled, qint64{10}, &scaled);
  if (unitPlaces > places_) {
    qint64 divisor = 1;
    for (int place = places_; place < unitPlaces; ++place) divisor *= 10;
    // Half a unit of the sum's last place away from zero.
    const qint64 rest = scaled % divisor;
    // Rounds half away from zero. For example, 12345 sen added to a 1-place sum gives divisor 10
    // and rest 5, and 2×5 ≥ 10, so the result is 1235. Likewise, -12345 gives -1235.
    scaled = scaled / divisor + (2 * (rest < 0 ? -rest : rest) >= divisor ? (units < 0 ? -1 : 1) : 0);
  }
  tooLarge_ = tooLarge_ || __builtin_add_overflow(units_, scaled, &units_);
}

std::optional<qint64> PrintedSum::Units() const { return tooLarge_ ? std::nullopt : std::optional<qint64>(units_); }

QVariant PrintedSum::Value() const {
  if (tooLarge_) return kTooLarge;
  // For example, 12345 units at 2 places give 123.45.
  return static_cast<double>(units_) * std::pow(10.0, -places_);
}

QString PrintedSum::Text(const QString& format) const { return tooLarge_ ? kTooLarge : ScaledText(units_, places_, format); }

}  // namespace report
