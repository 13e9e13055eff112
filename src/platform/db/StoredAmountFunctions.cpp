// stored_amount and stored_sum (StoredAmount.h).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/db/JetFunctionSupport.h"
#include "platform/db/PlainAmount.h"
#include "platform/db/StoredAmount.h"

namespace db::jet {
namespace {

// How much of a stored text the error shows.
constexpr int kShownCharacters = 40;

// The amount a stored text reads as; nothing for a text that is no amount.
std::optional<double> TextAmount(sqlite3_value* value) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
  const QString text = QString::fromUtf8(bytes ? bytes : "", sqlite3_value_bytes(value));
  const std::optional<QString> plain = PlainAmountText(text);
  if (!plain) return std::nullopt;
  bool read = false;
  const double amount = plain->toDouble(&read);
  return read ? std::optional(amount) : std::nullopt;
}

void NotAnAmount(sqlite3_context* context, sqlite3_value* value) {
  QString shown;
  if (sqlite3_value_type(value) == SQLITE_TEXT) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    shown = QString::fromUtf8(bytes ? bytes : "", sqlite3_value_bytes(value));
    if (shown.size() > kShownCharacters) shown = shown.left(kShownCharacters) + "...";
    shown = '"' + shown + '"';
  } else {
    shown = QStringLiteral("a value of no text or number");
  }
  const std::string message =
      QStringLiteral("Type mismatch: the stored amount %1 is no amount.").arg(shown).toStdString();
  sqlite3_result_error(context, message.c_str(), static_cast<int>(message.size()));
  sqlite3_result_error_code(context, SQLITE_MISMATCH);
}

void StoredAmount(sqlite3_context* context, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: sqlite3_result_value(context, argv[0]); return;
    case SQLITE_TEXT:
      if (const std::optional<double> amount = TextAmount(argv[0])) {
        sqlite3_result_double(context, *amount);
        return;
      }
      break;
    default: break;
  }
  NotAnAmount(context, argv[0]);
}

// The sum as the engine's Sum keeps it: whole numbers added exactly while
// they are all whole and fit, every value added as a double besides.
struct StoredSum {
  double real;
  int64_t whole;
  int64_t count;
  bool approximate;
  bool overflow;
};

void StoredSumStep(sqlite3_context* context, int, sqlite3_value** argv) {
  auto* sum = static_cast<StoredSum*>(sqlite3_aggregate_context(context, sizeof(StoredSum)));
  if (!sum) {
    sqlite3_result_error_nomem(context);
    return;
  }
  sqlite3_value* value = argv[0];
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: return;
    case SQLITE_INTEGER: {
      const int64_t whole = sqlite3_value_int64(value);
      ++sum->count;
      sum->real += static_cast<double>(whole);
      if (!sum->approximate && !sum->overflow && __builtin_add_overflow(sum->whole, whole, &sum->whole))
        sum->approximate = sum->overflow = true;
      return;
    }
    case SQLITE_FLOAT:
      ++sum->count;
      sum->real += sqlite3_value_double(value);
      sum->approximate = true;
      return;
    case SQLITE_TEXT:
      if (const std::optional<double> amount = TextAmount(value)) {
        ++sum->count;
        sum->real += *amount;
        sum->approximate = true;
        return;
      }
      break;
    default: break;
  }
  NotAnAmount(context, value);
}

void StoredSumFinal(sqlite3_context* context) {
  const auto* sum = static_cast<StoredSum*>(sqlite3_aggregate_context(context, 0));
  if (!sum || sum->count == 0) {
    sqlite3_result_null(context);
  } else if (sum->overflow) {
    ResultError(context, "integer overflow");
  } else if (sum->approximate) {
    sqlite3_result_double(context, sum->real);
  } else {
    sqlite3_result_int64(context, sum->whole);
  }
}

}  // namespace

void RegisterStoredAmountFunctions(sqlite3* handle) {
  RegisterScalar(handle, {kStoredAmount, 1, StoredAmount});
  RegisterAggregate(handle, kStoredSum, 1, StoredSumStep, StoredSumFinal);
}

}  // namespace db::jet
