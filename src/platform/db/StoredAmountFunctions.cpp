// stored_amount and stored_sum (StoredAmount.h).
#include <cstdint>
#include <string>

#include "platform/db/JetFunctionSupport.h"
#include "platform/db/StoredAmount.h"
#include "platform/db/StoredValue.h"

namespace db::jet {
namespace {

// Fails the call with SQLITE_MISMATCH. Only NoAmount values come here, so a float is an infinity
// and any other non-text value is a blob.
void NotAnAmount(sqlite3_context* context, sqlite3_value* value) {
  const int type = sqlite3_value_type(value);
  const QString shown = type == SQLITE_TEXT || type == SQLITE_FLOAT ? '"' + ShownStoredValue(value) + '"'
                                                                    : QStringLiteral("a value of no text or number");
  const std::string message =
      QStringLiteral("Type mismatch: the stored amount %1 is no amount.").arg(shown).toStdString();
  // sqlite3_result_error copies the message, so the local string may go when this returns.
  sqlite3_result_error(context, message.c_str(), static_cast<int>(message.size()));
  // Set after the message, because sqlite3_result_error sets the generic error code and this
  // replaces it.
  sqlite3_result_error_code(context, SQLITE_MISMATCH);
}

// A whole number stays an integer result; a double or a read text is a double, so '1,200.00' gives
// 1200.0.
void StoredAmount(sqlite3_context* context, int, sqlite3_value** argv) {
  const StoredValue value = ReadStoredValue(argv[0]);
  switch (value.kind) {
    case StoredValue::Kind::Nothing: return sqlite3_result_null(context);
    case StoredValue::Kind::Whole: return sqlite3_result_int64(context, value.whole);
    case StoredValue::Kind::Real: return sqlite3_result_double(context, value.real);
    case StoredValue::Kind::NoAmount: return NotAnAmount(context, argv[0]);
  }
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
  // The engine zero-fills this block on a group's first step, so every field starts at 0 or false.
  auto* sum = static_cast<StoredSum*>(sqlite3_aggregate_context(context, sizeof(StoredSum)));
  if (!sum) {
    sqlite3_result_error_nomem(context);
    return;
  }
  const StoredValue value = ReadStoredValue(argv[0]);
  switch (value.kind) {
    // Nulls and blank texts are neither added nor counted.
    case StoredValue::Kind::Nothing: return;
    case StoredValue::Kind::Whole:
      ++sum->count;
      sum->real += static_cast<double>(value.whole);
      // After a double or an overflow, whole stops changing. An overflow while every value was
      // whole fails the group at its end.
      if (!sum->approximate && !sum->overflow && __builtin_add_overflow(sum->whole, value.whole, &sum->whole))
        sum->approximate = sum->overflow = true;
      return;
    case StoredValue::Kind::Real:
      ++sum->count;
      sum->real += value.real;
      sum->approximate = true;
      return;
    case StoredValue::Kind::NoAmount: return NotAnAmount(context, argv[0]);
  }
}

void StoredSumFinal(sqlite3_context* context) {
  // Size 0 allocates nothing, so a group with no rows gets null here and, like an all-Null group,
  // a Null result.
  const auto* sum = static_cast<StoredSum*>(sqlite3_aggregate_context(context, 0));
  if (!sum || sum->count == 0) {
    sqlite3_result_null(context);
  } else if (sum->overflow) {
    ResultError(context, "integer overflow");
  } else if (sum->approximate) {
    // Any double in the group makes the result the double sum: 1 and 2.5 give 3.5.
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
