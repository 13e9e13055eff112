/*
 * Wraps SQLite's registration so that a failed call throws DbError naming the function, and gives
 * the Jet functions shared helpers for their arguments and results. Each argument reader converts
 * a value through ReadValue and NumberOf or DateOf. When it returns false it has already set the
 * result: Null, or a VB error text. So a caller only checks the boolean and returns. WholeArgument
 * builds on NumberArgument and RoundHalfToEven.
 */
#include "platform/db/JetFunctionSupport.h"

#include <cmath>

#include "platform/db/DbError.h"

namespace db::jet {

namespace {

// Any code other than SQLITE_OK throws, and the message carries the connection's latest error
// text.
void Require(int rc, sqlite3* handle, const char* name) {
  if (rc != SQLITE_OK)
    throw DbError(QString("Could not register the function %1: %2")
                      .arg(QString::fromUtf8(name), QString::fromUtf8(sqlite3_errmsg(handle))));
}

}  // namespace

void RegisterScalar(sqlite3* handle, const ScalarEntry& entry, void* userData) {
  // SQLITE_DETERMINISTIC lets SQLite treat calls with equal arguments as giving equal results;
  // entries are deterministic unless they say otherwise.
  const int flags = SQLITE_UTF8 | (entry.deterministic ? SQLITE_DETERMINISTIC : 0);
  Require(sqlite3_create_function_v2(handle, entry.name, entry.argumentCount, flags, userData, entry.function, nullptr,
                                     nullptr, nullptr),
          handle, entry.name);
}

void RegisterAggregate(sqlite3* handle, const char* name, int argumentCount, ScalarFunction step,
                       void (*final)(sqlite3_context*)) {
  // A null scalar function with step and final functions makes this an aggregate; it gets no user
  // data.
  Require(sqlite3_create_function_v2(handle, name, argumentCount, SQLITE_UTF8, nullptr, nullptr, step, final, nullptr),
          handle, name);
}

void ResultText(sqlite3_context* context, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes before returning, so text may point into a buffer
  // local to the caller and need not end in a terminator.
  sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void ResultNumber(sqlite3_context* context, const JetNumber& number) {
  if (number.integral)
    sqlite3_result_int64(context, number.integer);
  else
    sqlite3_result_double(context, number.real);
}

void ResultDate(sqlite3_context* context, const JetDate& date) {
  char text[kIsoDateLength];
  WriteIsoDate(date, text);
  // The buffer holds exactly kIsoDateLength characters with no terminator, so the length is passed
  // explicitly.
  sqlite3_result_text(context, text, kIsoDateLength, SQLITE_TRANSIENT);
}

void ResultError(sqlite3_context* context, const char* text) { sqlite3_result_error(context, text, -1); }

std::optional<int64_t> RoundHalfToEven(const JetNumber& number) {
  if (number.integral) return number.integer;
  // The default rounding mode rounds half to even, as VB does.
  const double rounded = std::nearbyint(number.real);
  const JetNumber whole = JetNumber::FromDouble(rounded);
  // A rounded value that FromDouble does not give back as a whole number has no int64 to return;
  // WholeArgument reports it as Overflow.
  if (!whole.integral) return std::nullopt;
  return whole.integer;
}

bool NumberArgument(sqlite3_context* context, sqlite3_value* argument, JetNumber& number) {
  const JetValue value = ReadValue(argument);
  // Null is checked before conversion, so a Null argument gives Null rather than Type mismatch.
  if (value.IsNull()) {
    sqlite3_result_null(context);
    return false;
  }
  const auto converted = NumberOf(value);
  if (!converted) {
    ResultError(context, kTypeMismatch);
    return false;
  }
  number = *converted;
  return true;
}

bool WholeArgument(sqlite3_context* context, sqlite3_value* argument, int64_t& whole) {
  JetNumber number;
  if (!NumberArgument(context, argument, number)) return false;
  const auto rounded = RoundHalfToEven(number);
  if (!rounded) {
    ResultError(context, kOverflow);
    return false;
  }
  whole = *rounded;
  return true;
}

bool DateArgument(sqlite3_context* context, sqlite3_value* argument, JetDate& date) {
  const JetValue value = ReadValue(argument);
  if (value.IsNull()) {
    sqlite3_result_null(context);
    return false;
  }
  const auto converted = DateOf(value);
  if (!converted) {
    ResultError(context, kTypeMismatch);
    return false;
  }
  date = *converted;
  return true;
}

}  // namespace db::jet
