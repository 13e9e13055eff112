#include "platform/db/StoredValue.h"

#include <cmath>

#include "platform/db/PlainAmount.h"
#include "platform/db/VbFormat.h"

namespace db::jet {
namespace {

// How much of a stored text a message shows.
constexpr int kShownCharacters = 40;

QString StoredText(sqlite3_value* value) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
  // A null text pointer reads as empty, which TextValue takes as nothing.
  return QString::fromUtf8(bytes ? bytes : "", sqlite3_value_bytes(value));
}

StoredValue TextValue(sqlite3_value* value) {
  const QString text = StoredText(value);
  if (text.trimmed().isEmpty()) return {};
  const std::optional<QString> plain = PlainAmountText(text);
  bool read = false;
  // A text PlainAmountText rejects leaves read false and is NoAmount, as is one reading as
  // infinity.
  const double amount = plain ? plain->toDouble(&read) : 0;
  if (!read || !std::isfinite(amount)) return {StoredValue::Kind::NoAmount};
  return {StoredValue::Kind::Real, 0, amount};
}

}  // namespace

StoredValue ReadStoredValue(sqlite3_value* value) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return {StoredValue::Kind::Whole, sqlite3_value_int64(value)};
    case SQLITE_FLOAT: {
      const double real = sqlite3_value_double(value);
      if (!std::isfinite(real)) return {StoredValue::Kind::NoAmount};
      return {StoredValue::Kind::Real, 0, real};
    }
    case SQLITE_TEXT: return TextValue(value);
    default: return {StoredValue::Kind::NoAmount};
  }
}

std::optional<int64_t> SenOf(const StoredValue& value) {
  switch (value.kind) {
    case StoredValue::Kind::Whole: {
      int64_t sen = 0;
      // 12 becomes 1200; a whole number whose sen overflow 64 bits gives nothing.
      if (__builtin_mul_overflow(value.whole, int64_t{100}, &sen)) return std::nullopt;
      return sen;
    }
    case StoredValue::Kind::Real: return VbFormat::RoundedUnits(value.real, 2);
    default: return std::nullopt;
  }
}

QString ShownStoredValue(sqlite3_value* value) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_TEXT: {
      const QString text = StoredText(value);
      // Longer texts keep their first 40 characters and gain "...".
      return text.size() > kShownCharacters ? text.left(kShownCharacters) + "..." : text;
    }
    case SQLITE_BLOB: return QStringLiteral("a blob of %1 bytes").arg(sqlite3_value_bytes(value));
    case SQLITE_NULL: return {};
    // An integer or float prints in the engine's own text form.
    default: return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)));
  }
}

}  // namespace db::jet
